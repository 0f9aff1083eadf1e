// A minimal host of the installed component, built against the installed headers and the platform
// library only (see tests/install/run.sh, which builds and runs it).
//
// It does what every host does first: loads the server file with dlopen, registers it and finds its two
// classes by ProgID, creates KernelInformation and DDDataModel through the server's class factories,
// has the component register all items with it, then asks for one variable's attributes.
//
// The host objects here are the fewest that this needs, each a plain holder of what is put into it:
// the item registry, references and reference lists, the seven item objects (only variables keep their
// attributes; the other six take their reference and nothing else), the variable type with its
// enumeration entries, the class set, the error log, the kernel (it answers Variable lookups only) and
// the component model. A member that this host does not offer raises E_NOTIMPL with the member's name,
// so that a request that needs more shows at once what is missing.
//
// Usage: host SERVER_FILE. Prints what it found, one fact per line; exit 0, or 1 with a message.
#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/components.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "platform/ref.hpp"
#include "platform/variant.hpp"
#include "server/server.hpp"

namespace {

using namespace tarvelo::host;  // the host interfaces: IHartVariable, IDDDataModel, ...
using tarvelo::platform::Guid;
using tarvelo::platform::HostError;
using tarvelo::platform::HRESULT;
using tarvelo::platform::IUnknown;
using tarvelo::platform::QueryInterface;
using tarvelo::platform::Ref;
using tarvelo::platform::Variant;
namespace platform = tarvelo::platform;

// Marked [[noreturn]], so each stub below that returns a value can end in this call with no return
// statement. The HostError carries E_NOTIMPL and the member name, which main prints as the error
// source.
[[noreturn]] void NotOffered(const char* member) {
  throw HostError(platform::E_NOTIMPL, member, "this host does not offer it");
}

// ---- References, lists, flags ------------------------------------------------------------------------

class Reference final : public IHartReference {
 public:
  // Sets name and kind together; a Reference that was never initialised has an empty name and kind
  // 0.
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

class ReferenceList final : public IHartReferenceList {
 public:
  // Position 0 appends, 1 inserts at the front.
  void Add(Ref<IHartReference> ref, std::int32_t position, std::int32_t) override {
    // Any position other than kInsertFront appends, and the third argument is ignored. Because
    // front inserts shift every held reference, Add(a, front) followed by Add(b, front) leaves the
    // list as b, a.
    refs_.insert(position == kInsertFront ? refs_.begin() : refs_.end(), std::move(ref));
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(refs_.size()); }
  // An index outside 0 to Count-1 throws std::out_of_range from at(), which main reports through
  // its std::exception handler.
  Ref<IHartReference> get_Item(std::int32_t index) override { return refs_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<Ref<IHartReference>> refs_;
};

// Class flags 0 to 12.
class ClassSet final : public IHartClassSet {
 public:
  // Flags are indexed by class number; an index outside 0 to 12 throws std::out_of_range rather
  // than growing the set.
  void put_Flag(std::int32_t index, bool value) override { flags_.at(static_cast<std::size_t>(index)) = value; }
  bool get_Flag(std::int32_t index) override { return flags_.at(static_cast<std::size_t>(index)); }

 private:
  // Value-initialised, so all 13 flags start false.
  std::array<bool, 13> flags_{};
};

// ---- Variable type and enumeration entries -----------------------------------------------------------

class EnumValue final : public IHartEnumValue {
 public:
  void put_Value(std::int32_t v) override { value_ = v; }
  std::int32_t get_Value() override { return value_; }
  void put_Description(const std::string& text) override { description_ = text; }
  std::string get_Description() override { return description_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }

 private:
  // Value 0 and empty texts until the component puts them.
  std::int32_t value_ = 0;
  std::string description_;
  std::string help_;
};

// Keeps the type code, size and enumeration; the other attributes are not offered.
class VarType final : public IHartVarType {
 public:
  void put_TypeCode(std::int32_t code) override { code_ = code; }
  std::int32_t get_TypeCode() override { return code_; }
  void put_Size(std::int16_t size) override { size_ = size; }
  std::int16_t get_Size() override { return size_; }
  void put_EnumLimit(std::int32_t limit) override { enum_limit_ = limit; }
  std::int32_t get_EnumLimit() override { return enum_limit_; }
  // An entry of a value already held replaces it in place.
  void put_EnumEntry(std::int32_t value, Ref<IHartEnumValue> entry) override {
    // The match compares each held entry's own value with the value argument. After entries 0 and
    // 1, put_EnumEntry(1, e) replaces the second and keeps its position; an unmatched value
    // appends, so each put scans every held entry.
    for (auto& held : entries_) {
      if (held->get_Value() == value) {
        held = std::move(entry);
        return;
      }
    }
    entries_.push_back(std::move(entry));
  }
  Ref<IHartEnumValue> get_EnumEntry(std::int32_t value) override {
    // Linear search in insertion order; a value that was never put raises E_INVALIDARG naming the
    // value instead of returning null.
    for (const auto& held : entries_) {
      if (held->get_Value() == value) return held;
    }
    throw HostError(platform::E_INVALIDARG, "IHartVarType_EnumEntry", "no entry " + std::to_string(value));
  }
  // Returns a copy of the held list, in the order entries were first put, which is the order Run
  // prints them.
  std::vector<Ref<IHartEnumValue>> EnumEntries() override { return entries_; }

  // Every attribute from here down is a stub. A component that sets or reads any of them stops the
  // run with E_NOTIMPL naming that attribute.
  void put_NumericFlag(std::int16_t) override { NotOffered("IHartVarType_NumericFlag"); }
  std::int16_t get_NumericFlag() override { NotOffered("IHartVarType_NumericFlag"); }
  void put_ScalingFactor(const Variant&) override { NotOffered("IHartVarType_ScalingFactor"); }
  Variant get_ScalingFactor() override { NotOffered("IHartVarType_ScalingFactor"); }
  void put_DisplayFormat(const std::string&) override { NotOffered("IHartVarType_DisplayFormat"); }
  std::string get_DisplayFormat() override { NotOffered("IHartVarType_DisplayFormat"); }
  void put_EditFormat(const std::string&) override { NotOffered("IHartVarType_EditFormat"); }
  std::string get_EditFormat() override { NotOffered("IHartVarType_EditFormat"); }
  void put_MinValue(std::int32_t, const Variant&) override { NotOffered("IHartVarType_MinValue"); }
  Variant get_MinValue(std::int32_t) override { NotOffered("IHartVarType_MinValue"); }
  void put_MaxValue(std::int32_t, const Variant&) override { NotOffered("IHartVarType_MaxValue"); }
  Variant get_MaxValue(std::int32_t) override { NotOffered("IHartVarType_MaxValue"); }
  void put_BitLimit(std::int32_t) override { NotOffered("IHartVarType_BitLimit"); }
  std::int32_t get_BitLimit() override { NotOffered("IHartVarType_BitLimit"); }
  void put_BitEntry(std::int32_t, Ref<IHartBitEnumValue>) override { NotOffered("IHartVarType_BitEntry"); }
  Ref<IHartBitEnumValue> get_BitEntry(std::int32_t) override { NotOffered("IHartVarType_BitEntry"); }
  std::vector<Ref<IHartBitEnumValue>> BitEntries() override { NotOffered("IHartVarType_BitEntries"); }
  void put_IndexedArray(Ref<IHartItemArray>) override { NotOffered("IHartVarType_IndexedArray"); }
  Ref<IHartItemArray> get_IndexedArray() override { NotOffered("IHartVarType_IndexedArray"); }
  void put_ValidIndices(Ref<IHartValueList>) override { NotOffered("IHartVarType_ValidIndices"); }
  Ref<IHartValueList> get_ValidIndices() override { NotOffered("IHartVarType_ValidIndices"); }
  bool HasAttribute(const std::string&) override { NotOffered("IHartVarType_HasAttribute"); }

 private:
  // Zero until the component sets them; Run prints all three after ComputeVarAttrs.
  std::int32_t code_ = 0;
  std::int16_t size_ = 0;
  std::int32_t enum_limit_ = 0;
  std::vector<Ref<IHartEnumValue>> entries_;
};

// ---- Item objects ------------------------------------------------------------------------------------

// The reference and the generic view that every item object has. The generic view is the object
// itself, so its typed views are exactly the interfaces the object implements.
template <class Typed>
class Item : public Typed, public IHartItem, public std::enable_shared_from_this<Item<Typed>> {
 public:
  void put_Reference(Ref<IHartReference> ref) override { reference_ = std::move(ref); }
  Ref<IHartReference> get_Reference() override { return reference_; }
  // get_Item hands out the object itself, so every As... call below asks the same object for
  // another of its interfaces.
  Ref<IHartItem> get_Item() override { return Self(); }
  // Only the interface the object implements gives a non-empty result, so AsVariable on a Command
  // gives none; Server::Create treats an empty QueryInterface result the same way.
  Ref<IHartVariable> AsVariable() override { return QueryInterface<IHartVariable>(Self()); }
  Ref<IHartCommand> AsCommand() override { return QueryInterface<IHartCommand>(Self()); }
  Ref<IHartMenu> AsMenu() override { return QueryInterface<IHartMenu>(Self()); }
  Ref<IHartMethod> AsMethod() override { return QueryInterface<IHartMethod>(Self()); }
  Ref<IHartRefreshRelation> AsRefreshRelation() override { return QueryInterface<IHartRefreshRelation>(Self()); }
  Ref<IHartCollection> AsCollection() override { return QueryInterface<IHartCollection>(Self()); }
  Ref<IHartItemArray> AsItemArray() override { return QueryInterface<IHartItemArray>(Self()); }

 private:
  // shared_from_this needs the object to be owned by a shared pointer already. Creatable makes
  // every item with make_shared; an item built any other way would throw std::bad_weak_ptr on its
  // first view.
  Ref<IHartItem> Self() { return Ref<IHartItem>(this->shared_from_this()); }

  // Null until the component puts it; ItemRegistry matches items by this reference's name and
  // kind.
  Ref<IHartReference> reference_;
};

// A variable keeps its attributes and its value.
class Variable final : public Item<IHartVariable> {
 public:
  void put_Validity(bool v) override { validity_ = v; }
  bool get_Validity() override { return validity_; }
  Ref<IHartClassSet> get_Classes() override { return classes_; }
  void put_Label(const std::string& text) override { label_ = text; }
  std::string get_Label() override { return label_; }
  void put_Help(const std::string& text) override { help_ = text; }
  std::string get_Help() override { return help_; }
  void put_Unit(const std::string& text) override { unit_ = text; }
  std::string get_Unit() override { return unit_; }
  // Two handling flags, indexed by kHandlingWrite and kHandlingRead; any other index throws
  // std::out_of_range.
  void put_Handling(std::int32_t index, bool v) override { handling_.at(static_cast<std::size_t>(index)) = v; }
  bool get_Handling(std::int32_t index) override { return handling_.at(static_cast<std::size_t>(index)); }
  void put_Type(Ref<IHartVarType> type) override { type_ = std::move(type); }
  Ref<IHartVarType> get_Type() override { return type_; }
  // The four action lists share one array: 0 pre-edit, 1 post-edit, 2 post-read, 3 post-write.
  // Each stays null until the component puts a list, which the adjustment test checks for
  // pre-edit.
  void put_PreEditActions(Ref<IHartReferenceList> list) override { actions_[0] = std::move(list); }
  Ref<IHartReferenceList> get_PreEditActions() override { return actions_[0]; }
  void put_PostEditActions(Ref<IHartReferenceList> list) override { actions_[1] = std::move(list); }
  Ref<IHartReferenceList> get_PostEditActions() override { return actions_[1]; }
  void put_PostReadActions(Ref<IHartReferenceList> list) override { actions_[2] = std::move(list); }
  Ref<IHartReferenceList> get_PostReadActions() override { return actions_[2]; }
  void put_PostWriteActions(Ref<IHartReferenceList> list) override { actions_[3] = std::move(list); }
  Ref<IHartReferenceList> get_PostWriteActions() override { return actions_[3]; }
  void put_Value(const Variant& v) override { value_ = v; }
  Variant get_Value() override { return value_; }

 private:
  // A fresh variable counts as valid until a computation says otherwise.
  bool validity_ = true;
  // Each variable owns a class set and a type made together with it, so the component can fill
  // them in place; the type can still be replaced through put_Type.
  Ref<IHartClassSet> classes_ = std::make_shared<ClassSet>();
  std::string label_;
  std::string help_;
  std::string unit_;
  std::array<bool, 2> handling_{};  // kHandlingWrite, kHandlingRead
  Ref<IHartVarType> type_ = std::make_shared<VarType>();
  std::array<Ref<IHartReferenceList>, 4> actions_;
  // Empty until the host or component puts a value; Run puts HMISTATELOCKING this way before each
  // computation.
  Variant value_;
};

// The other kinds are registered but never computed here.
class Command final : public Item<IHartCommand> {
 public:
  // The Command members only raise E_NOTIMPL. The object can still be created, registered and
  // given its reference and views through Item.
  void put_Number(std::int32_t) override { NotOffered("IHartCommand_Number"); }
  std::int32_t get_Number() override { NotOffered("IHartCommand_Number"); }
  void put_Operation(std::int32_t) override { NotOffered("IHartCommand_Operation"); }
  std::int32_t get_Operation() override { NotOffered("IHartCommand_Operation"); }
  Ref<IHartTransactionList> get_Transactions() override { NotOffered("IHartCommand_Transactions"); }
  void put_ResponseCodes(Ref<IHartResponseCodeList>) override { NotOffered("IHartCommand_ResponseCodes"); }
  Ref<IHartResponseCodeList> get_ResponseCodes() override { NotOffered("IHartCommand_ResponseCodes"); }
};

class Menu final : public Item<IHartMenu> {
 public:
  void put_Label(const std::string&) override { NotOffered("IHartMenu_Label"); }
  std::string get_Label() override { NotOffered("IHartMenu_Label"); }
  void put_Items(Ref<IHartMenuItemList>) override { NotOffered("IHartMenu_Items"); }
  Ref<IHartMenuItemList> get_Items() override { NotOffered("IHartMenu_Items"); }
};

class Method final : public Item<IHartMethod> {
 public:
  void put_Label(const std::string&) override { NotOffered("IHartMethod_Label"); }
  std::string get_Label() override { NotOffered("IHartMethod_Label"); }
  void put_Help(const std::string&) override { NotOffered("IHartMethod_Help"); }
  std::string get_Help() override { NotOffered("IHartMethod_Help"); }
  void put_Validity(bool) override { NotOffered("IHartMethod_Validity"); }
  bool get_Validity() override { NotOffered("IHartMethod_Validity"); }
  Ref<IHartMethodClassSet> get_Classes() override { NotOffered("IHartMethod_Classes"); }
};

class RefreshRelation final : public Item<IHartRefreshRelation> {
 public:
  void put_RefreshedItems(Ref<IHartRelationSide>) override { NotOffered("IHartRefreshRelation_RefreshedItems"); }
  Ref<IHartRelationSide> get_RefreshedItems() override { NotOffered("IHartRefreshRelation_RefreshedItems"); }
  void put_TriggerItems(Ref<IHartRelationSide>) override { NotOffered("IHartRefreshRelation_TriggerItems"); }
  Ref<IHartRelationSide> get_TriggerItems() override { NotOffered("IHartRefreshRelation_TriggerItems"); }
};

class Collection final : public Item<IHartCollection> {
 public:
  void put_Label(const std::string&) override { NotOffered("IHartCollection_Label"); }
  std::string get_Label() override { NotOffered("IHartCollection_Label"); }
  void put_Members(Ref<IHartMemberList>) override { NotOffered("IHartCollection_Members"); }
  Ref<IHartMemberList> get_Members() override { NotOffered("IHartCollection_Members"); }
};

class ItemArray final : public Item<IHartItemArray> {
 public:
  void put_Help(const std::string&) override { NotOffered("IHartItemArray_Help"); }
  std::string get_Help() override { NotOffered("IHartItemArray_Help"); }
  void put_Elements(Ref<IHartElementList>) override { NotOffered("IHartItemArray_Elements"); }
  Ref<IHartElementList> get_Elements() override { NotOffered("IHartItemArray_Elements"); }
};

// ---- Registry, error log, kernel, component model ----------------------------------------------------

class ItemRegistry final : public IHartItemRegistry {
 public:
  // Keeps insertion order and duplicates; nothing checks whether an item of the same name and kind
  // is already held.
  void Add(Ref<IHartItem> item) override { items_.push_back(std::move(item)); }
  // Looks up by both the name and the kind of the reference. An unknown pair raises E_INVALIDARG
  // naming the item, whereas Find returns null.
  Ref<IHartItem> Item(Ref<IHartReference> ref) override {
    auto item = Find(ref->get_Name(), ref->get_Kind());
    if (!item)
      throw HostError(platform::E_INVALIDARG, "IHartItemRegistry_Item", ref->get_Name() + " is not registered");
    return item;
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(items_.size()); }
  Ref<IHartItem> get_ItemAt(std::int32_t index) override { return items_.at(static_cast<std::size_t>(index)); }

  // The item of that name and kind, or null.
  Ref<IHartItem> Find(const std::string& name, std::int32_t kind) {
    // Linear scan where, among duplicates, the first added wins. Every held item needs a
    // reference, since its name and kind are read here.
    for (const auto& item : items_) {
      auto ref = item->get_Reference();
      if (ref->get_Name() == name && ref->get_Kind() == kind) return item;
    }
    return nullptr;
  }

 private:
  std::vector<Ref<IHartItem>> items_;
};

class ErrorLog final : public IHartErrorLog {
 public:
  // The lines are public so Run can count them directly after the computations.
  void Add(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Answers the component's reads of other variables from the registry.
class Kernel final : public IHartKernel {
 public:
  // Shares the registry with the ComponentModel, so every item the component registers through
  // get_Items is visible to these lookups.
  explicit Kernel(std::shared_ptr<ItemRegistry> registry) : registry_(std::move(registry)) {}

  Ref<IHartVariable> Variable(Ref<IHartReference> ref) override {
    // Only the name of the reference counts: the kind is always taken as kItemVariable, so a
    // reference of another kind still finds a variable of that name.
    auto item = registry_->Find(ref->get_Name(), kItemVariable);
    if (!item) throw HostError(platform::E_INVALIDARG, "IHartKernel_Variable", ref->get_Name() + " is no variable");
    return item->AsVariable();
  }
  Ref<IHartItemArray> ItemArray(Ref<IHartReference>) override { NotOffered("IHartKernel_ItemArray"); }
  Ref<IHartCollection> Collection(Ref<IHartReference>) override { NotOffered("IHartKernel_Collection"); }
  Ref<IHartMethod> Method(Ref<IHartReference>) override { NotOffered("IHartKernel_Method"); }
  Ref<IHartItem> ArrayElement(Ref<IHartItemArray>, const Variant&) override { NotOffered("IHartKernel_ArrayElement"); }
  Ref<IHartItem> CollectionMember(Ref<IHartCollection>, const std::string&) override {
    NotOffered("IHartKernel_CollectionMember");
  }

 private:
  std::shared_ptr<ItemRegistry> registry_;
};

class ComponentModel final : public IHartComponentModel {
 public:
  // Takes the same registry and log that Run keeps, so their counts can be read after the
  // component has used them.
  ComponentModel(std::shared_ptr<ItemRegistry> registry, std::shared_ptr<ErrorLog> log)
      : registry_(std::move(registry)), log_(std::move(log)) {}
  Ref<IHartItemRegistry> get_Items() override { return registry_; }
  Ref<IHartErrorLog> get_ErrorLog() override { return log_; }
  Ref<IHartMethodContext> BeginMethod(Ref<IHartMethod>, const std::string&) override {
    NotOffered("IHartComponentModel_BeginMethod");
  }

 private:
  std::shared_ptr<ItemRegistry> registry_;
  std::shared_ptr<ErrorLog> log_;
};

// ---- The classes the component creates through the platform's creation service ------------------------

template <class Object>
std::pair<Guid, platform::ObjectFactory> Creatable(const Guid& clsid) {
  // The lambda captures nothing and makes a new object on each call, owned by a shared pointer as
  // Item::Self requires.
  return {clsid, [] { return Ref<IUnknown>(std::make_shared<Object>()); }};
}

std::vector<std::pair<Guid, platform::ObjectFactory>> HostClasses() {
  // Builds a new list on each call; Run calls it once to register and once to unregister, matching
  // by CLSID. Only these eleven classes can be created through the platform; the host makes the
  // registry, log, kernel, model and class sets itself.
  return {Creatable<Reference>(clsid::Reference),
          Creatable<ReferenceList>(clsid::ReferenceList),
          Creatable<Variable>(clsid::Variable),
          Creatable<Command>(clsid::Command),
          Creatable<Menu>(clsid::Menu),
          Creatable<Method>(clsid::Method),
          Creatable<RefreshRelation>(clsid::RefreshRelation),
          Creatable<Collection>(clsid::Collection),
          Creatable<ItemArray>(clsid::ItemArray),
          Creatable<VarType>(clsid::VarType),
          Creatable<EnumValue>(clsid::EnumValue)};
}

// ---- The server file -----------------------------------------------------------------------------------

class Server {
 public:
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here with dlerror's
  // text. RTLD_LOCAL keeps the server's symbols out of the global namespace. All four entry points
  // are looked up at once, and any missing one throws during construction.
  explicit Server(const std::string& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) throw HostError(platform::E_FAIL, "dlopen", dlerror());
    get_class_object_ = Entry<decltype(&DllGetClassObject)>("DllGetClassObject");
    can_unload_now = Entry<decltype(&DllCanUnloadNow)>("DllCanUnloadNow");
    register_server = Entry<decltype(&DllRegisterServer)>("DllRegisterServer");
    unregister_server = Entry<decltype(&DllUnregisterServer)>("DllUnregisterServer");
  }
  // Unloads only when the server says nothing of it is in use.
  ~Server() {
    // If the server still reports objects in use, the file stays loaded for the rest of the
    // process rather than being closed under them.
    if (can_unload_now() == platform::S_OK) dlclose(handle_);
  }
  // Not copyable, since two copies would each close the same handle.
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // A new object of the class that the ProgID names in the registry, as `Interface`.
  template <class Interface>
  Ref<Interface> Create(const std::string& prog_id) {
    // The ProgID resolves to a CLSID through the key HKEY_CLASSES_ROOT\<ProgID>\CLSID, which is
    // why Run calls register_server before any Create. A missing value and one that does not parse
    // both end as REGDB_E_CLASSNOTREG.
    const auto clsid_text = platform::registry::GetValue("HKEY_CLASSES_ROOT\\" + prog_id + "\\CLSID");
    const auto clsid = clsid_text ? Guid::Parse(*clsid_text) : std::nullopt;
    if (!clsid) throw HostError(platform::REGDB_E_CLASSNOTREG, "Create", prog_id + " is not registered");
    Ref<IUnknown> unknown;
    // The class object is requested by the class-factory IID and then narrowed to IClassFactory.
    // The instance is requested as IUnknown and narrowed to Interface only afterwards, so a
    // missing interface surfaces as this host's E_NOINTERFACE naming the ProgID.
    Check(get_class_object_(*clsid, tarvelo::server::kIidClassFactory, &unknown), "DllGetClassObject");
    auto factory = QueryInterface<tarvelo::server::IClassFactory>(unknown);
    Ref<IUnknown> object;
    Check(factory->CreateInstance(tarvelo::server::kIidUnknown, &object), "IClassFactory_CreateInstance");
    auto typed = QueryInterface<Interface>(object);
    if (!typed) throw HostError(platform::E_NOINTERFACE, "Create", prog_id + " lacks the interface");
    return typed;
  }

  // Only S_OK passes; any other result, including a success code such as S_FALSE, throws with the
  // given source.
  static void Check(HRESULT result, const char* source) {
    if (result != platform::S_OK) throw HostError(result, source, "the server refused");
  }

  // These three are public so Run can call registration and the unload query directly;
  // DllGetClassObject stays private and is reached only through Create.
  decltype(&DllCanUnloadNow) can_unload_now;
  decltype(&DllRegisterServer) register_server;
  decltype(&DllUnregisterServer) unregister_server;

 private:
  template <class Function>
  Function Entry(const char* name) {
    // dlsym returns a data pointer, which is cast to the function type declared in the server
    // header. The entry's real signature must match that declaration.
    auto entry = reinterpret_cast<Function>(dlsym(handle_, name));
    if (entry == nullptr) throw HostError(platform::E_FAIL, "dlsym", std::string("no entry point ") + name);
    return entry;
  }

  void* handle_;
  decltype(&DllGetClassObject) get_class_object_;
};

const char* YesNo(bool b) { return b ? "yes" : "no"; }

void Run(const std::string& server_file) {
  // The host classes are registered before the server is loaded, so every object the component
  // asks the platform to create during the Init calls already has a factory.
  for (auto& [clsid, factory] : HostClasses()) platform::RegisterClass(clsid, std::move(factory));
  Server server(server_file);
  Server::Check(server.register_server(), "DllRegisterServer");
  {
    // Holding every server object inside this block lets all of them be released before the
    // unregister and unload checks that follow it.
    auto info = server.Create<IKernelInformation>("KVXQRT_H27640201.KernelInformation");
    std::cout << "device: " << info->get_DeviceName() << '\n'
              << "server name: " << info->get_ServerName() << '\n'
              << "server path: " << info->get_ServerPath() << '\n'
              << "version:" << info->get_GetLocalVersion() << '\n';

    auto model = server.Create<IDDDataModel>("KVXQRT_H27640201.DDDataModel");
    auto registry = std::make_shared<ItemRegistry>();
    auto log = std::make_shared<ErrorLog>();
    // Kernel and ComponentModel share one registry, so variables the component registers can be
    // read back through the kernel during ComputeVarAttrs.
    Ref<IHartKernel> kernel = std::make_shared<Kernel>(registry);
    Ref<IHartComponentModel> component_model = std::make_shared<ComponentModel>(registry, log);
    // The same two lists are passed to every Init call below, so each call can add to one command
    // list and one relation list.
    Ref<IHartReferenceList> commands = std::make_shared<ReferenceList>();
    Ref<IHartReferenceList> relations = std::make_shared<ReferenceList>();
    // The eight Init calls run in this order, each with the same model and lists; items registered
    // by earlier calls are already in the registry when later ones run.
    model->InitVariables(component_model, commands, relations);
    model->InitCommands(component_model, commands, relations);
    model->InitMenus(component_model, commands, relations);
    model->InitEditDisplays(component_model, commands, relations);
    model->InitMethods(component_model, commands, relations);
    model->InitRelations(component_model, commands, relations);
    model->InitCollections(component_model, commands, relations);
    model->InitArrays(component_model, commands, relations);
    std::cout << "items: " << registry->get_Count() << '\n'
              << "command list: " << commands->get_Count() << '\n'
              << "relation list: " << relations->get_Count() << '\n';

    // A variable whose write handling follows the value of another one, which the component reads
    // through the kernel.
    auto locking = registry->Find("HMISTATELOCKING", kItemVariable)->AsVariable();
    auto variable = registry->Find("ALARMSELECTCODEDUMMY", kItemVariable)->AsVariable();
    // The same variable is computed twice, with the lock at 0 and then at 2. Each pass rewrites
    // the one variable object, and the printed validity and handling show what the lock value
    // changed.
    for (const std::int32_t lock : {0, 2}) {
      locking->put_Value(Variant::Long(lock));
      std::string name = "ALARMSELECTCODEDUMMY";
      model->ComputeVarAttrs(kernel, component_model, name, variable);
      std::cout << name << " with HMISTATELOCKING " << lock << ": valid " << YesNo(variable->get_Validity())
                << ", read " << YesNo(variable->get_Handling(kHandlingRead)) << ", write "
                << YesNo(variable->get_Handling(kHandlingWrite)) << '\n';
    }
    std::cout << "label: " << variable->get_Label() << '\n' << "classes:";
    // Flags 0 to 12 are all that ClassSet holds; only the set ones are printed, separated by
    // spaces.
    for (std::int32_t flag = 0; flag <= 12; ++flag) {
      if (variable->get_Classes()->get_Flag(flag)) std::cout << ' ' << flag;
    }
    auto type = variable->get_Type();
    std::cout << '\n'
              << "type: code " << type->get_TypeCode() << ", size " << type->get_Size() << ", limit "
              << type->get_EnumLimit() << '\n';
    // Entries print in the order the component first put them.
    for (const auto& entry : type->EnumEntries()) {
      std::cout << "entry: " << entry->get_Value() << ' ' << entry->get_Description() << '\n';
    }
    // The number of lines the component logged through get_ErrorLog while computing.
    std::cout << "evaluation errors: " << log->lines.size() << '\n';
  }
  // Every object of the server is released: it may be unloaded.
  Server::Check(server.unregister_server(), "DllUnregisterServer");
  // Asked again after unregistering; the Server destructor asks once more and closes the file only
  // on S_OK.
  std::cout << "unloadable: " << YesNo(server.can_unload_now() == platform::S_OK) << '\n';
  // Unregisters by the same CLSIDs that were registered at the start of Run.
  for (const auto& host_class : HostClasses()) platform::UnregisterClass(host_class.first);
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong argument count returns 2, which sets it apart from the 1 used for errors raised during
  // the run.
  if (argc != 2) {
    std::cerr << "usage: host SERVER_FILE\n";
    return 2;
  }
  try {
    Run(argv[1]);
    return 0;
  } catch (const HostError& e) {
    // The code is cast to unsigned so that a failure code, which is negative as a signed HRESULT,
    // prints as plain hex digits.
    std::cerr << "host: error 0x" << std::hex << static_cast<std::uint32_t>(e.code()) << " from " << e.source() << ": "
              << e.description() << '\n';
    return 1;
  } catch (const std::exception& e) {
    // Any other exception ends here with its what() text, such as std::out_of_range from an at()
    // index or std::bad_weak_ptr.
    std::cerr << "host: " << e.what() << '\n';
    return 1;
  }
}
