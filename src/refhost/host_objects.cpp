// The in-memory host objects: references, lists, type descriptions, entries and the seven item objects.
//
// Every object is a plain holder of what was put into it. Getters of attributes never set give the
// defaults: "", false, 0, an Empty value or a null reference. Lists raise DISP_E_BADINDEX for an index
// outside them and refuse a null entry, since an entry that is nothing is always a fault of the caller.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/com.hpp"
#include "refhost/host_internal.hpp"

namespace tarvelo::refhost {

using host::HartResponseClass;
using host::IHartBitEnumValue;
using host::IHartClassSet;
using host::IHartCollection;
using host::IHartCommand;
using host::IHartDataItem;
using host::IHartDataItemList;
using host::IHartElement;
using host::IHartElementList;
using host::IHartEnumValue;
using host::IHartItemArray;
using host::IHartMember;
using host::IHartMemberList;
using host::IHartMenu;
using host::IHartMenuItem;
using host::IHartMenuItemList;
using host::IHartMethod;
using host::IHartMethodClassSet;
using host::IHartMethodLocal;
using host::IHartOutputClass;
using host::IHartOutputClassList;
using host::IHartReferenceList;
using host::IHartRefreshRelation;
using host::IHartRelationSide;
using host::IHartResponseCode;
using host::IHartResponseCodeList;
using host::IHartStatusClassSet;
using host::IHartTransaction;
using host::IHartTransactionList;
using host::IHartValueList;
using host::IHartVariable;
using host::IHartVarType;
using host::kAppend;
using host::kInsertFront;
using platform::DISP_E_BADINDEX;
using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::E_POINTER;
using platform::Guid;
using platform::IUnknown;
using platform::QueryInterface;

// The negative test comes first, so the cast to size_t only ever sees a non-negative index. For
// example, index 3 with count 3 raises, and with count 0 every index raises. The message names
// both the index and the count.
void CheckIndex(std::int32_t index, std::size_t count, const char* source) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw HostError(DISP_E_BADINDEX, source,
                    "index " + std::to_string(index) + " is out of range (count " + std::to_string(count) + ")");
  }
}

namespace {

// Raises E_POINTER, which is distinct from the E_INVALIDARG that the lists use for a bad position
// or a missing key.
template <class T>
void RequireObject(const Ref<T>& entry, const char* source) {
  if (!entry) throw HostError(E_POINTER, source, "no object was given to add");
}

// ---- Lists -----------------------------------------------------------------------------------------

// A list that adds at the end.
template <class Interface, class Entry>
class AppendList : public Interface {
 public:
  // A null entry raises before anything is added, so a failed Add leaves the list as it was.
  void Add(Ref<Entry> entry) override {
    RequireObject(entry, "Add");
    entries_.push_back(std::move(entry));
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(entries_.size()); }
  // Returns the held reference itself, so a change made through it shows in the list too.
  Ref<Entry> get_Item(std::int32_t index) override {
    CheckIndex(index, entries_.size(), "get_Item");
    return entries_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<Ref<Entry>> entries_;
};

// A list that adds where the caller says: position 0 appends, 1 inserts at the front. The third
// argument of Add belongs to the host framework and means nothing here.
template <class Interface, class Entry>
class PositionalList : public Interface {
 public:
  // The null check runs before the position check, so a null entry with a bad position raises
  // E_POINTER, not E_INVALIDARG. Inserting at the front moves every earlier entry up by one index.
  void Add(Ref<Entry> entry, std::int32_t position, std::int32_t /*reserved*/) override {
    RequireObject(entry, "Add");
    if (position == kAppend) {
      entries_.push_back(std::move(entry));
    } else if (position == kInsertFront) {
      entries_.insert(entries_.begin(), std::move(entry));
    } else {
      throw HostError(E_INVALIDARG, "Add", "insertion position " + std::to_string(position) + " is neither 0 nor 1");
    }
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(entries_.size()); }
  Ref<Entry> get_Item(std::int32_t index) override {
    CheckIndex(index, entries_.size(), "get_Item");
    return entries_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<Ref<Entry>> entries_;
};

using ReferenceListObject = PositionalList<IHartReferenceList, IHartReference>;
using MenuItemListObject = PositionalList<IHartMenuItemList, IHartMenuItem>;
using DataItemListObject = PositionalList<IHartDataItemList, IHartDataItem>;
using ElementListObject = PositionalList<IHartElementList, IHartElement>;
using OutputClassListObject = AppendList<IHartOutputClassList, IHartOutputClass>;
using TransactionListObject = AppendList<IHartTransactionList, IHartTransaction>;
using ResponseCodeListObject = AppendList<IHartResponseCodeList, IHartResponseCode>;
using RelationSideObject = AppendList<IHartRelationSide, IHartReference>;
using MemberListObject = AppendList<IHartMemberList, IHartMember>;

// Takes any Variant, Empty included, with no null check, since a value cannot be missing the way
// an object can.
class ValueListObject : public IHartValueList {
 public:
  void Add(const Variant& v) override { values_.push_back(v); }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(values_.size()); }
  Variant get_Item(std::int32_t index) override {
    CheckIndex(index, values_.size(), "IHartValueList_Item");
    return values_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<Variant> values_;
};

// ---- Flags -----------------------------------------------------------------------------------------

// A fixed number of flags, indices 0 to kCount - 1, all false at first.
template <class Interface, std::size_t kCount>
class FixedFlags : public Interface {
 public:
  // Both reading and writing go through the same range check, so an index outside 0 to kCount - 1
  // raises DISP_E_BADINDEX either way.
  void put_Flag(std::int32_t index, bool value) override { flags_[Checked(index)] = value; }
  bool get_Flag(std::int32_t index) override { return flags_[Checked(index)]; }

 private:
  static std::size_t Checked(std::int32_t index) {
    CheckIndex(index, kCount, "Flag");
    return static_cast<std::size_t>(index);
  }
  // The empty braces value-initialize the array, which makes every flag start false.
  std::array<bool, kCount> flags_{};
};

using ClassSetObject = FixedFlags<IHartClassSet, 13>;
using MethodClassSetObject = FixedFlags<IHartMethodClassSet, 11>;

// Flags whose indices are the host framework's choice: any index of 0 or more, false until set.
class OpenFlags {
 public:
  // Storing false still creates an entry, but SetIndices skips it, so putting a flag back to false
  // is the same as never setting it.
  void Put(std::int32_t index, bool value) { flags_[Checked(index)] = value; }
  // A negative index raises here too, even on a read; any other unset index reads as false.
  bool Get(std::int32_t index) const {
    auto it = flags_.find(Checked(index));
    return it != flags_.end() && it->second;
  }
  // Example: after Put(5, true), Put(2, true) and Put(3, false), the result is 2 then 5.
  std::vector<std::int32_t> SetIndices() const {
    std::vector<std::int32_t> set;
    for (const auto& [index, value] : flags_) {
      if (value) set.push_back(index);
    }
    return set;
  }

 private:
  static std::int32_t Checked(std::int32_t index) {
    if (index < 0) throw HostError(DISP_E_BADINDEX, "Flag", "flag index " + std::to_string(index) + " is negative");
    return index;
  }
  std::map<std::int32_t, bool> flags_;  // ordered, so SetIndices comes out ascending
};

// ---- References ------------------------------------------------------------------------------------

class ReferenceObject : public IHartReference {
 public:
  // Init may be called again and simply overwrites both name and kind.
  void Init(const std::string& name, std::int32_t kind) override {
    name_ = name;
    kind_ = kind;
  }
  std::string get_Name() override { return name_; }
  std::int32_t get_Kind() override { return kind_; }

 private:
  std::string name_;
  std::int32_t kind_ = 0;
};

// ---- Type description and its entries --------------------------------------------------------------

class EnumValueObject : public IHartEnumValue {
 public:
  void put_Value(std::int32_t v) override { value_ = v; }
  std::int32_t get_Value() override { return value_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }

 private:
  std::int32_t value_ = 0;
  std::string description_;
  std::string help_;
};

// Holds exactly two flags, so only indices 0 and 1 are accepted.
class OutputClassObject : public IHartOutputClass {
 public:
  void put_Output(std::int32_t output) override { output_ = output; }
  std::int32_t get_Output() override { return output_; }
  void put_Flag(std::int32_t index, bool value) override { flags_[Checked(index)] = value; }
  bool get_Flag(std::int32_t index) override { return flags_[Checked(index)]; }

 private:
  static std::size_t Checked(std::int32_t index) {
    CheckIndex(index, 2, "IHartOutputClass_Flag");
    return static_cast<std::size_t>(index);
  }
  std::int32_t output_ = 0;
  std::array<bool, 2> flags_{};
};

// The output class list stays null until one is put; flags use open indices, not a fixed count.
class StatusClassSetObject : public IHartStatusClassSet {
 public:
  void put_Flag(std::int32_t index, bool value) override { flags_.Put(index, value); }
  bool get_Flag(std::int32_t index) override { return flags_.Get(index); }
  std::vector<std::int32_t> SetFlags() override { return flags_.SetIndices(); }
  void put_OutputClasses(Ref<IHartOutputClassList> list) override { output_classes_ = std::move(list); }
  Ref<IHartOutputClassList> get_OutputClasses() override { return output_classes_; }

 private:
  OpenFlags flags_;
  Ref<IHartOutputClassList> output_classes_;
};

// The action, functional class and status classes are held as given and stay null until set.
class BitEnumValueObject : public IHartBitEnumValue {
 public:
  void put_Value(std::int32_t v) override { value_ = v; }
  std::int32_t get_Value() override { return value_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }
  void put_Action(Ref<IHartReference> ref) override { action_ = std::move(ref); }
  Ref<IHartReference> get_Action() override { return action_; }
  void put_FunctionalClass(Ref<IHartClassSet> set) override { functional_class_ = std::move(set); }
  Ref<IHartClassSet> get_FunctionalClass() override { return functional_class_; }
  void put_StatusClasses(Ref<IHartStatusClassSet> set) override { status_classes_ = std::move(set); }
  Ref<IHartStatusClassSet> get_StatusClasses() override { return status_classes_; }

 private:
  std::int32_t value_ = 0;
  std::string description_;
  std::string help_;
  Ref<IHartReference> action_;
  Ref<IHartClassSet> functional_class_;
  Ref<IHartStatusClassSet> status_classes_;
};

// Entries keyed by their value, kept in order of addition. A second entry under the same value takes
// the first one's place.
template <class Entry>
class KeyedEntries {
 public:
  // A linear scan finds a key already present. Replacing it keeps that position, for example
  // putting 5:A, then 2:B, then 5:C makes All give C then B.
  void Put(std::int32_t value, Ref<Entry> entry, const char* source) {
    RequireObject(entry, source);
    for (auto& [key, held] : entries_) {
      if (key == value) {
        held = std::move(entry);
        return;
      }
    }
    entries_.emplace_back(value, std::move(entry));
  }
  // A missing value raises E_INVALIDARG, with `what` naming the kind of entry in the message.
  Ref<Entry> Get(std::int32_t value, const char* source, const char* what) const {
    for (const auto& [key, held] : entries_) {
      if (key == value) return held;
    }
    throw HostError(E_INVALIDARG, source,
                    std::string("the type holds no ") + what + " of value " + std::to_string(value));
  }
  // Returns a fresh vector of the same references in insertion order, so changes to the vector do
  // not reach the type.
  std::vector<Ref<Entry>> All() const {
    std::vector<Ref<Entry>> all;
    for (const auto& entry : entries_) all.push_back(entry.second);
    return all;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<std::pair<std::int32_t, Ref<Entry>>> entries_;
};

// Each put of an optional attribute also records that attribute's name, so HasAttribute can tell a
// value that was set from a default.
class VarTypeObject : public IHartVarType {
 public:
  void put_TypeCode(std::int32_t code) override { Set(type_code_, code, "TypeCode"); }
  std::int32_t get_TypeCode() override { return type_code_; }
  void put_Size(std::int16_t size) override { Set(size_, size, "Size"); }
  std::int16_t get_Size() override { return size_; }
  void put_NumericFlag(std::int16_t flag) override { Set(numeric_flag_, flag, "NumericFlag"); }
  std::int16_t get_NumericFlag() override { return numeric_flag_; }
  void put_ScalingFactor(const Variant& v) override { Set(scaling_factor_, v, "ScalingFactor"); }
  Variant get_ScalingFactor() override { return scaling_factor_; }
  void put_DisplayFormat(const std::string& f) override { Set(display_format_, f, "DisplayFormat"); }
  std::string get_DisplayFormat() override { return display_format_; }
  void put_EditFormat(const std::string& f) override { Set(edit_format_, f, "EditFormat"); }
  std::string get_EditFormat() override { return edit_format_; }
  // Any int32 range index is accepted, negative ones included, and each index is its own slot.
  // Setting any one of them marks "MinValue" as held.
  void put_MinValue(std::int32_t range_index, const Variant& v) override {
    Set(min_values_[range_index], v, "MinValue");
  }
  Variant get_MinValue(std::int32_t range_index) override { return ValueAt(min_values_, range_index); }
  void put_MaxValue(std::int32_t range_index, const Variant& v) override {
    Set(max_values_[range_index], v, "MaxValue");
  }
  Variant get_MaxValue(std::int32_t range_index) override { return ValueAt(max_values_, range_index); }
  void put_EnumLimit(std::int32_t limit) override { Set(enum_limit_, limit, "EnumLimit"); }
  std::int32_t get_EnumLimit() override { return enum_limit_; }
  // The key is the value passed here, not the entry's own get_Value, so the two can differ.
  void put_EnumEntry(std::int32_t value, Ref<IHartEnumValue> entry) override {
    enum_entries_.Put(value, std::move(entry), "IHartVarType_EnumEntry");
  }
  Ref<IHartEnumValue> get_EnumEntry(std::int32_t value) override {
    return enum_entries_.Get(value, "IHartVarType_EnumEntry", "enumeration entry");
  }
  std::vector<Ref<IHartEnumValue>> EnumEntries() override { return enum_entries_.All(); }
  void put_BitLimit(std::int32_t limit) override { Set(bit_limit_, limit, "BitLimit"); }
  std::int32_t get_BitLimit() override { return bit_limit_; }
  void put_BitEntry(std::int32_t value, Ref<IHartBitEnumValue> entry) override {
    bit_entries_.Put(value, std::move(entry), "IHartVarType_BitEntry");
  }
  Ref<IHartBitEnumValue> get_BitEntry(std::int32_t value) override {
    return bit_entries_.Get(value, "IHartVarType_BitEntry", "bit entry");
  }
  std::vector<Ref<IHartBitEnumValue>> BitEntries() override { return bit_entries_.All(); }
  void put_IndexedArray(Ref<IHartItemArray> array) override { Set(indexed_array_, std::move(array), "IndexedArray"); }
  Ref<IHartItemArray> get_IndexedArray() override { return indexed_array_; }
  void put_ValidIndices(Ref<IHartValueList> list) override { Set(valid_indices_, std::move(list), "ValidIndices"); }
  Ref<IHartValueList> get_ValidIndices() override { return valid_indices_; }
  // True once the attribute was put even if put with its default value. Enum and bit entries are
  // never recorded here, and ClearEntries does not unmark anything.
  bool HasAttribute(const std::string& attribute) override { return held_.contains(attribute); }

  // Empties only the enumeration and bit entries; limits, ranges, formats and held attribute names
  // stay as they are.
  void ClearEntries() {
    enum_entries_.Clear();
    bit_entries_.Clear();
  }

 private:
  // Records the attribute under the name given by the caller, which must match the string
  // HasAttribute is queried with.
  template <class T, class V>
  void Set(T& field, V&& value, const char* attribute) {
    field = std::forward<V>(value);
    held_.insert(attribute);
  }
  // A range index that was never set reads as an Empty Variant.
  static Variant ValueAt(const std::map<std::int32_t, Variant>& values, std::int32_t range_index) {
    auto it = values.find(range_index);
    return it == values.end() ? Variant() : it->second;
  }

  std::set<std::string, std::less<>> held_;  // names of the optional attributes ever set
  std::int32_t type_code_ = 0;
  std::int16_t size_ = 0;
  std::int16_t numeric_flag_ = 0;
  Variant scaling_factor_;
  std::string display_format_;
  std::string edit_format_;
  std::map<std::int32_t, Variant> min_values_;
  std::map<std::int32_t, Variant> max_values_;
  std::int32_t enum_limit_ = 0;
  KeyedEntries<IHartEnumValue> enum_entries_;
  std::int32_t bit_limit_ = 0;
  KeyedEntries<IHartBitEnumValue> bit_entries_;
  Ref<IHartItemArray> indexed_array_;
  Ref<IHartValueList> valid_indices_;
};

// ---- Menu, command, collection and array parts -----------------------------------------------------

class MenuItemObject : public IHartMenuItem {
 public:
  // Menu item flags use open indices, so any non-negative index is allowed.
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  void put_Flag(std::int32_t index, bool value) override { flags_.Put(index, value); }
  bool get_Flag(std::int32_t index) override { return flags_.Get(index); }

 private:
  Ref<IHartReference> reference_;
  OpenFlags flags_;
};

class DataItemObject : public IHartDataItem {
 public:
  void put_Kind(std::int32_t kind) override { kind_ = kind; }
  std::int32_t get_Kind() override { return kind_; }
  void put_Constant(const Variant& v) override { constant_ = v; }
  Variant get_Constant() override { return constant_; }
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  void put_Mask(std::int32_t mask) override { mask_ = mask; }
  std::int32_t get_Mask() override { return mask_; }
  void put_InfoFlag(bool v) override { info_flag_ = v; }
  bool get_InfoFlag() override { return info_flag_; }
  void put_IndexFlag(bool v) override { index_flag_ = v; }
  bool get_IndexFlag() override { return index_flag_; }

 private:
  std::int32_t kind_ = 0;
  Variant constant_;
  Ref<IHartReference> reference_;
  std::int32_t mask_ = 0;
  bool info_flag_ = false;
  bool index_flag_ = false;
};

// Request and reply lists are null until a caller puts them.
class TransactionObject : public IHartTransaction {
 public:
  void put_Number(std::int32_t n) override { number_ = n; }
  std::int32_t get_Number() override { return number_; }
  void put_Request(Ref<IHartDataItemList> list) override { request_ = std::move(list); }
  Ref<IHartDataItemList> get_Request() override { return request_; }
  void put_Reply(Ref<IHartDataItemList> list) override { reply_ = std::move(list); }
  Ref<IHartDataItemList> get_Reply() override { return reply_; }

 private:
  std::int32_t number_ = 0;
  Ref<IHartDataItemList> request_;
  Ref<IHartDataItemList> reply_;
};

class ResponseCodeObject : public IHartResponseCode {
 public:
  void put_Value(std::int32_t v) override { value_ = v; }
  std::int32_t get_Value() override { return value_; }
  void put_Class(HartResponseClass c) override { class_ = c; }
  HartResponseClass get_Class() override { return class_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }

 private:
  std::int32_t value_ = 0;
  HartResponseClass class_ = 0;
  std::string description_;
  std::string help_;
};

class MemberObject : public IHartMember {
 public:
  void put_Name(const std::string& name) override { name_ = name; }
  std::string get_Name() override { return name_; }
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }

 private:
  std::string name_;
  Ref<IHartReference> reference_;
  std::string description_;
  std::string help_;
};

class ElementObject : public IHartElement {
 public:
  void put_Index(std::int32_t index) override { index_ = index; }
  std::int32_t get_Index() override { return index_; }
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }

 private:
  std::int32_t index_ = 0;
  Ref<IHartReference> reference_;
  std::string description_;
  std::string help_;
};

// ---- Method locals ---------------------------------------------------------------------------------

// The first `count` characters of a UTF-8 text; a character is never cut in the middle.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  // Example with count 2 and the text "aé b": 'a' starts character 0, the two bytes of 'é' form
  // character 1, and the space starts character 2, so the cut falls before it and "aé" is
  // returned. A text with count or fewer characters comes back whole.
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A UTF-8 continuation byte has 10 in its top two bits, and every other byte starts a
    // character.
    const bool starts_character = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // The post-increment compares the number of characters seen before this one, so the cut lands
    // just before character number count (counted from 0).
    if (starts_character && seen++ == count) return text.substr(0, i);
  }
  return text;
}

// A local buffer of a method run. Its bytes and its text are separate stores of the same size: a
// method uses a local either as bytes or as text. Bytes keep the value as stored; readers mask it.
class MethodLocalObject : public IHartMethodLocal {
 public:
  // Growing fills the new bytes with 0 and shrinking drops the tail. The text is then cut to the
  // new size, counted in characters, so a multi-byte text can hold more bytes than the size.
  void put_Size(std::int32_t size) override {
    if (size < 0)
      throw HostError(E_INVALIDARG, "IHartMethodLocal_Size", "size " + std::to_string(size) + " is negative");
    bytes_.resize(static_cast<std::size_t>(size), 0);
    text_ = FirstCharacters(text_, bytes_.size());
  }
  std::int32_t get_Size() override { return static_cast<std::int32_t>(bytes_.size()); }
  // The whole int32 is stored, so a value like 300 reads back as 300.
  void put_Byte(std::int32_t index, std::int32_t value) override {
    CheckIndex(index, bytes_.size(), "IHartMethodLocal_Byte");
    bytes_[static_cast<std::size_t>(index)] = value;
  }
  std::int32_t get_Byte(std::int32_t index) override {
    CheckIndex(index, bytes_.size(), "IHartMethodLocal_Byte");
    return bytes_[static_cast<std::size_t>(index)];
  }
  // Size must be set first: with size 0 every text is stored as empty.
  void put_Text(const std::string& text) override { text_ = FirstCharacters(text, bytes_.size()); }
  std::string get_Text() override { return text_; }

 private:
  std::vector<std::int32_t> bytes_;
  std::string text_;
};

// ---- Item objects ----------------------------------------------------------------------------------

// What every item object shares: its reference and its generic view. The typed views of the generic
// view are the object's own interfaces, so AsX is null exactly when the item is of another kind.
template <class Typed>
class ItemObject : public Typed, public IHartItem, public std::enable_shared_from_this<ItemObject<Typed>> {
 public:
  // Every item object is created empty and has no reference until one is put, which the variable's
  // value access needs.
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  Ref<IHartItem> get_Item() override { return Self(); }
  Ref<IHartVariable> AsVariable() override { return QueryInterface<IHartVariable>(Self()); }
  Ref<IHartCommand> AsCommand() override { return QueryInterface<IHartCommand>(Self()); }
  Ref<IHartMenu> AsMenu() override { return QueryInterface<IHartMenu>(Self()); }
  Ref<IHartMethod> AsMethod() override { return QueryInterface<IHartMethod>(Self()); }
  Ref<IHartRefreshRelation> AsRefreshRelation() override { return QueryInterface<IHartRefreshRelation>(Self()); }
  Ref<IHartCollection> AsCollection() override { return QueryInterface<IHartCollection>(Self()); }
  Ref<IHartItemArray> AsItemArray() override { return QueryInterface<IHartItemArray>(Self()); }

 protected:
  Ref<IHartReference> reference_;

 private:
  // shared_from_this works only while a shared_ptr owns the object, as every factory here ensures
  // with make_shared; otherwise it throws std::bad_weak_ptr.
  Ref<IHartItem> Self() { return Ref<IHartItem>(this->shared_from_this()); }
};

// A variable is the only item object that holds the host state, because its value lives in the
// shared value store.
class VariableObject : public ItemObject<IHartVariable> {
 public:
  explicit VariableObject(StateRef state) : state_(std::move(state)) {}

  void put_Validity(bool v) override { validity_ = v; }
  bool get_Validity() override { return validity_; }
  Ref<IHartClassSet> get_Classes() override { return classes_; }
  void put_Label(const std::string& text) override { label_ = text; }
  std::string get_Label() override { return label_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }
  void put_Unit(const std::string& text) override { unit_ = text; }
  std::string get_Unit() override { return unit_; }
  // Handling has exactly two flags, indices 0 and 1.
  void put_Handling(std::int32_t index, bool v) override { handling_[CheckedHandling(index)] = v; }
  bool get_Handling(std::int32_t index) override { return handling_[CheckedHandling(index)]; }
  void put_Type(Ref<IHartVarType> type) override { type_ = std::move(type); }
  Ref<IHartVarType> get_Type() override { return type_; }
  void put_PreEditActions(Ref<IHartReferenceList> list) override { pre_edit_ = std::move(list); }
  Ref<IHartReferenceList> get_PreEditActions() override { return pre_edit_; }
  void put_PostEditActions(Ref<IHartReferenceList> list) override { post_edit_ = std::move(list); }
  Ref<IHartReferenceList> get_PostEditActions() override { return post_edit_; }
  void put_PostReadActions(Ref<IHartReferenceList> list) override { post_read_ = std::move(list); }
  Ref<IHartReferenceList> get_PostReadActions() override { return post_read_; }
  void put_PostWriteActions(Ref<IHartReferenceList> list) override { post_write_ = std::move(list); }
  Ref<IHartReferenceList> get_PostWriteActions() override { return post_write_; }

  // The value lives in the host's value store under the variable's name, where the method services
  // and ReferenceHost::SetValue reach it too.
  void put_Value(const Variant& v) override { LockState(state_, "IHartVariable_Value")->values[ValueName()] = v; }
  // Gives an Empty Variant when no value is stored yet. Two variables whose references carry the
  // same name read and write one shared value.
  Variant get_Value() override {
    auto state = LockState(state_, "IHartVariable_Value");
    auto it = state->values.find(ValueName());
    return it == state->values.end() ? Variant() : it->second;
  }

 private:
  static std::size_t CheckedHandling(std::int32_t index) {
    CheckIndex(index, 2, "IHartVariable_Handling");
    return static_cast<std::size_t>(index);
  }
  // Needs a reference, so a value put or read before put_Reference raises E_FAIL.
  std::string ValueName() const {
    if (!reference_) throw HostError(E_FAIL, "IHartVariable_Value", "the variable has no reference, so no value");
    return reference_->get_Name();
  }

  StateRef state_;
  bool validity_ = true;  // items whose procedures set no validity are shown
  // Each variable makes its own class set and there is no put for it, so callers set class flags
  // on the object returned by get_Classes.
  Ref<IHartClassSet> classes_ = std::make_shared<ClassSetObject>();
  std::string label_;
  std::string help_;
  std::string unit_;
  std::array<bool, 2> handling_{};
  // Starts as this file's own type object. StripEarlierEntries can empty it only while put_Type
  // has not replaced it with another implementation.
  Ref<IHartVarType> type_ = std::make_shared<VarTypeObject>();
  Ref<IHartReferenceList> pre_edit_;
  Ref<IHartReferenceList> post_edit_;
  Ref<IHartReferenceList> post_read_;
  Ref<IHartReferenceList> post_write_;
};

class CommandObject : public ItemObject<IHartCommand> {
 public:
  void put_Number(std::int32_t n) override { number_ = n; }
  std::int32_t get_Number() override { return number_; }
  void put_Operation(std::int32_t op) override { operation_ = op; }
  std::int32_t get_Operation() override { return operation_; }
  // There is no setter, so transactions are added to the list this returns.
  Ref<IHartTransactionList> get_Transactions() override { return transactions_; }
  void put_ResponseCodes(Ref<IHartResponseCodeList> list) override { response_codes_ = std::move(list); }
  Ref<IHartResponseCodeList> get_ResponseCodes() override { return response_codes_; }

  // Replaces the list instead of clearing it, so anyone still holding the old list keeps its
  // entries. The response codes go back to null, as they were before any put.
  void StripLists() {
    transactions_ = std::make_shared<TransactionListObject>();
    response_codes_ = nullptr;
  }

 private:
  std::int32_t number_ = 0;
  std::int32_t operation_ = 0;
  Ref<IHartTransactionList> transactions_ = std::make_shared<TransactionListObject>();
  Ref<IHartResponseCodeList> response_codes_;
};

class MenuObject : public ItemObject<IHartMenu> {
 public:
  void put_Label(const std::string& text) override { label_ = text; }
  std::string get_Label() override { return label_; }
  void put_Items(Ref<IHartMenuItemList> list) override { items_ = std::move(list); }
  Ref<IHartMenuItemList> get_Items() override { return items_; }

 private:
  std::string label_;
  Ref<IHartMenuItemList> items_;
};

class MethodObject : public ItemObject<IHartMethod> {
 public:
  void put_Label(const std::string& text) override { label_ = text; }
  std::string get_Label() override { return label_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }
  void put_Validity(bool v) override { validity_ = v; }
  bool get_Validity() override { return validity_; }
  Ref<IHartMethodClassSet> get_Classes() override { return classes_; }

 private:
  std::string label_;
  std::string help_;
  bool validity_ = true;  // items whose procedures set no validity are shown
  // Each method makes its own method class set with eleven flags, reachable only through
  // get_Classes.
  Ref<IHartMethodClassSet> classes_ = std::make_shared<MethodClassSetObject>();
};

class RefreshRelationObject : public ItemObject<IHartRefreshRelation> {
 public:
  // Both sides stay null until put; each side is an append-only list of references.
  void put_RefreshedItems(Ref<IHartRelationSide> side) override { refreshed_ = std::move(side); }
  Ref<IHartRelationSide> get_RefreshedItems() override { return refreshed_; }
  void put_TriggerItems(Ref<IHartRelationSide> side) override { triggers_ = std::move(side); }
  Ref<IHartRelationSide> get_TriggerItems() override { return triggers_; }

 private:
  Ref<IHartRelationSide> refreshed_;
  Ref<IHartRelationSide> triggers_;
};

class CollectionObject : public ItemObject<IHartCollection> {
 public:
  void put_Label(const std::string& text) override { label_ = text; }
  std::string get_Label() override { return label_; }
  void put_Members(Ref<IHartMemberList> list) override { members_ = std::move(list); }
  Ref<IHartMemberList> get_Members() override { return members_; }

 private:
  std::string label_;
  Ref<IHartMemberList> members_;
};

// The element list is positional, so elements can be put in front of earlier ones.
class ItemArrayObject : public ItemObject<IHartItemArray> {
 public:
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }
  void put_Elements(Ref<IHartElementList> list) override { elements_ = std::move(list); }
  Ref<IHartElementList> get_Elements() override { return elements_; }

 private:
  std::string help_;
  Ref<IHartElementList> elements_;
};

// ---- The creation service's classes ----------------------------------------------------------------

template <class Object>
platform::ObjectFactory Plain() {
  // Each call of the factory makes a new object, so no two requests share an instance.
  return [] { return Ref<IUnknown>(std::make_shared<Object>()); };
}

struct HostClass {
  const Guid* clsid;
  platform::ObjectFactory factory;
};

// Twenty-nine classes are listed, and only the variable factory captures the state, as a weak
// reference. Class sets and the transaction list are not among them, because the item objects make
// their own.
std::vector<HostClass> HostClasses(const StateRef& state) {
  return {
      {&host::clsid::Reference, Plain<ReferenceObject>()},
      {&host::clsid::Variable, [state] { return Ref<IUnknown>(std::make_shared<VariableObject>(state)); }},
      {&host::clsid::Command, Plain<CommandObject>()},
      {&host::clsid::Menu, Plain<MenuObject>()},
      {&host::clsid::Method, Plain<MethodObject>()},
      {&host::clsid::RefreshRelation, Plain<RefreshRelationObject>()},
      {&host::clsid::ItemArray, Plain<ItemArrayObject>()},
      {&host::clsid::Collection, Plain<CollectionObject>()},
      {&host::clsid::ReferenceList, Plain<ReferenceListObject>()},
      {&host::clsid::VarType, Plain<VarTypeObject>()},
      {&host::clsid::EnumValue, Plain<EnumValueObject>()},
      {&host::clsid::BitEnumValue, Plain<BitEnumValueObject>()},
      {&host::clsid::StatusClassSet, Plain<StatusClassSetObject>()},
      {&host::clsid::OutputClassList, Plain<OutputClassListObject>()},
      {&host::clsid::OutputClass, Plain<OutputClassObject>()},
      {&host::clsid::ValueList, Plain<ValueListObject>()},
      {&host::clsid::MenuItemList, Plain<MenuItemListObject>()},
      {&host::clsid::MenuItem, Plain<MenuItemObject>()},
      {&host::clsid::Transaction, Plain<TransactionObject>()},
      {&host::clsid::DataItemList, Plain<DataItemListObject>()},
      {&host::clsid::DataItem, Plain<DataItemObject>()},
      {&host::clsid::ResponseCodeList, Plain<ResponseCodeListObject>()},
      {&host::clsid::ResponseCode, Plain<ResponseCodeObject>()},
      {&host::clsid::RelationSide, Plain<RelationSideObject>()},
      {&host::clsid::MemberList, Plain<MemberListObject>()},
      {&host::clsid::Member, Plain<MemberObject>()},
      {&host::clsid::ElementList, Plain<ElementListObject>()},
      {&host::clsid::Element, Plain<ElementObject>()},
      {&host::clsid::MethodLocal, Plain<MethodLocalObject>()},
  };
}

}  // namespace

// Sets the name and kind right away, so the reference is complete when returned.
Ref<IHartReference> NewReference(const std::string& name, std::int32_t kind) {
  auto ref = std::make_shared<ReferenceObject>();
  ref->Init(name, kind);
  return ref;
}

// Gives a positional list, so callers can append or insert at the front.
Ref<IHartReferenceList> NewReferenceList() { return std::make_shared<ReferenceListObject>(); }

void RegisterHostClasses(const StateRef& state) {
  // Each factory is moved out of the freshly built vector into the creation service.
  for (auto& host_class : HostClasses(state)) platform::RegisterClass(*host_class.clsid, std::move(host_class.factory));
}

void UnregisterHostClasses() {
  // Only the class identifiers are used here, so an empty StateRef is enough; the factories built
  // along the way are discarded.
  for (const auto& host_class : HostClasses(StateRef())) platform::UnregisterClass(*host_class.clsid);
}

// A variable whose type is still this file's VarTypeObject loses its enum and bit entries, and
// everything else about the type is kept.
void StripEarlierEntries(const Ref<IHartVariable>& variable) {
  // A type object that some other party made keeps its entries: only our own can be emptied.
  auto type = std::dynamic_pointer_cast<VarTypeObject>(variable->get_Type().shared());
  if (type) type->ClearEntries();
}

void StripEarlierLists(const Ref<IHartCommand>& command) {
  // A command of another implementation is left as it is; only a CommandObject gets a fresh
  // transaction list and loses its response codes.
  auto object = std::dynamic_pointer_cast<CommandObject>(command.shared());
  if (object) object->StripLists();
}

}  // namespace tarvelo::refhost
