// The host framework's object model, as the component sees it.
//
// These abstract classes stand in for the interfaces of the host's type libraries (KVXHartComps and
// KVXHartTypes). Naming: an interface member `IHartX_Member` is the C++ member `Member` of class
// `IHartX`. A property has a getter `get_Member` and, where it is writable, a setter `put_Member`; an
// indexed property takes its index first (`put_Flag(index, value)`). Methods keep their names (`Init`,
// `Add`, `BeginMethod`). Booleans cross these interfaces as C++ bool; where one becomes a Variant it is
// the platform's Boolean, -1 as a number.
//
// Members marked "host side" are not used by the component: hosts and tools use them to read back what
// the component filled (list enumeration and the like).
//
// Every member may raise platform::HostError; the component passes such errors on unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com.hpp"
#include "platform/ref.hpp"
#include "platform/variant.hpp"

namespace tarvelo::host {

using platform::ICollection;
using platform::IUnknown;
using platform::Ref;
using platform::Variant;

// ---- Code tables ---------------------------------------------------------------------------------

enum HartItemKind : std::int32_t {
  // The kind codes are the host's numbers and are not contiguous: 6 and 7 have no name here. A
  // kind read back through IHartReference::get_Kind is a plain int32 and may fall outside these
  // enumerators.
  kItemVariable = 0,
  kItemCommand = 1,
  kItemMenu = 2,
  kItemEditDisplay = 3,
  kItemMethod = 4,
  kItemRefreshRelation = 5,
  kItemItemArray = 8,
  kItemCollection = 9,
};

// Type codes also have gaps (1, 9 and 10 are unnamed). The enumeration is unscoped with an int32
// base, so each enumerator converts directly to the std::int32_t that put_TypeCode takes.
enum HartTypeCode : std::int32_t {
  kTypeFloat = 0,
  kTypeSigned = 2,
  kTypeUnsigned = 3,
  kTypeEnumerated = 4,
  kTypeBitEnumerated = 5,
  kTypeIndex = 6,
  kTypeAscii = 7,
  kTypePackedAscii = 8,
  kTypeDate = 11,
};

// Write is index 0 and read is index 1. ResetVarHandling clears them in that order, and
// HandlingWhen sets kHandlingRead before kHandlingWrite.
enum HartHandlingIndex : std::int32_t { kHandlingWrite = 0, kHandlingRead = 1 };

// Values for IHartCommand::put_Operation, which takes a plain int32.
enum HartCommandOperation : std::int32_t { kOperationRead = 0, kOperationWrite = 1, kOperationCommand = 2 };

// Values for IHartDataItem::put_Kind, which takes a plain int32.
enum HartDataItemKind : std::int32_t { kDataItemConstant = 0, kDataItemReference = 1 };

// Response classes are passed through as numbers; their meaning is the host's.
using HartResponseClass = std::int32_t;

// Insertion positions of the positional lists.
inline constexpr std::int32_t kAppend = 0;
// ActionList in variable_attrs.hpp relies on front insertion. For methods {A, B, C} it inserts C,
// then B, then A at the front, and the list ends as A, B, C.
inline constexpr std::int32_t kInsertFront = 1;

// ---- Forward declarations ------------------------------------------------------------------------

class IHartItem;
// These declarations let IHartItem's As* views and the element and kernel interfaces name the item
// interfaces before those are defined below.
class IHartVariable;
class IHartCommand;
class IHartMenu;
class IHartMethod;
class IHartRefreshRelation;
class IHartCollection;
class IHartItemArray;

// ---- References and lists of references ----------------------------------------------------------

class IHartReference : public virtual IUnknown {
 public:
  ~IHartReference() override;
  // Sets name and kind together. The registry matches a reference on both, so a variable and a
  // method with the same name are different references.
  virtual void Init(const std::string& name, std::int32_t kind) = 0;
  virtual std::string get_Name() = 0;
  virtual std::int32_t get_Kind() = 0;
};

class IHartReferenceList : public virtual IUnknown {
 public:
  ~IHartReferenceList() override;
  // position 0 appends, 1 inserts at the front; the third argument is the host's (always 0 here).
  virtual void Add(Ref<IHartReference> ref, std::int32_t position, std::int32_t reserved) = 0;
  virtual std::int32_t get_Count() = 0;
  // Valid indices run from 0 to get_Count() - 1.
  virtual Ref<IHartReference> get_Item(std::int32_t index) = 0;  // 0-based, host order
};

// ---- Generic item view and registry --------------------------------------------------------------

class IHartItem : public virtual IUnknown {
 public:
  ~IHartItem() override;
  // Each typed view below returns null for the wrong kind, so a caller must test the result, or
  // know the kind, before using it.
  virtual Ref<IHartReference> get_Reference() = 0;
  // Typed views; null when the item is of another kind.
  virtual Ref<IHartVariable> AsVariable() = 0;
  virtual Ref<IHartCommand> AsCommand() = 0;
  virtual Ref<IHartMenu> AsMenu() = 0;
  virtual Ref<IHartMethod> AsMethod() = 0;
  virtual Ref<IHartRefreshRelation> AsRefreshRelation() = 0;
  virtual Ref<IHartCollection> AsCollection() = 0;
  virtual Ref<IHartItemArray> AsItemArray() = 0;
};

class IHartItemRegistry : public virtual IUnknown {
 public:
  ~IHartItemRegistry() override;
  // Item() looks up entries added here by their reference's name and kind.
  virtual void Add(Ref<IHartItem> item) = 0;
  // The registered item for a reference (matched by name and kind); raises when there is none.
  virtual Ref<IHartItem> Item(Ref<IHartReference> ref) = 0;
  virtual std::int32_t get_Count() = 0;                 // host side
  virtual Ref<IHartItem> get_ItemAt(std::int32_t index) = 0;  // host side, registration order
};

class IHartErrorLog : public virtual IUnknown {
 public:
  ~IHartErrorLog() override;
  // Takes one text per call; the interface declares no way to read entries back.
  virtual void Add(const std::string& text) = 0;
};

// ---- Class sets ----------------------------------------------------------------------------------

class IHartClassSet : public virtual IUnknown {
 public:
  ~IHartClassSet() override;
  // For variables, indices 0 to 12 are used: ResetVarClass clears all thirteen, then SetClasses
  // puts True on the listed ones.
  virtual void put_Flag(std::int32_t index, bool value) = 0;
  virtual bool get_Flag(std::int32_t index) = 0;
};

// This has the same shape as IHartClassSet but is a distinct C++ type, so a method's class set
// cannot be passed where a variable's is expected.
class IHartMethodClassSet : public virtual IUnknown {
 public:
  ~IHartMethodClassSet() override;
  virtual void put_Flag(std::int32_t index, bool value) = 0;
  virtual bool get_Flag(std::int32_t index) = 0;
};

// ---- Variable type description -------------------------------------------------------------------

class IHartEnumValue : public virtual IUnknown {
 public:
  ~IHartEnumValue() override;
  // An enumerated entry keeps its value, description and help here. IHartVarType::put_EnumEntry
  // stores it under the same value as its key.
  virtual void put_Value(std::int32_t v) = 0;
  virtual std::int32_t get_Value() = 0;
  virtual void put_Description(const std::string& text) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
};

// An output class carries one int32 output number plus its own indexed flags. Such classes are
// collected in an IHartOutputClassList hung on a status class set.
class IHartOutputClass : public virtual IUnknown {
 public:
  ~IHartOutputClass() override;
  virtual void put_Output(std::int32_t output) = 0;
  virtual std::int32_t get_Output() = 0;
  virtual void put_Flag(std::int32_t index, bool value) = 0;
  virtual bool get_Flag(std::int32_t index) = 0;
};

class IHartOutputClassList : public virtual IUnknown {
 public:
  ~IHartOutputClassList() override;
  virtual void Add(Ref<IHartOutputClass> entry) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartOutputClass> get_Item(std::int32_t index) = 0;
};

class IHartStatusClassSet : public virtual IUnknown {
 public:
  ~IHartStatusClassSet() override;
  virtual void put_Flag(std::int32_t index, bool value) = 0;
  virtual bool get_Flag(std::int32_t index) = 0;
  // Returns only the indices set True, ascending: after put_Flag(4, true) and put_Flag(1, true) it
  // yields {1, 4}.
  virtual std::vector<std::int32_t> SetFlags() = 0;  // host side: the indices set True, ascending
  virtual void put_OutputClasses(Ref<IHartOutputClassList> list) = 0;
  virtual Ref<IHartOutputClassList> get_OutputClasses() = 0;
};

// Beyond IHartEnumValue's value, description and help, a bit entry also carries an action
// reference, a functional class set and status classes.
class IHartBitEnumValue : public virtual IUnknown {
 public:
  ~IHartBitEnumValue() override;
  virtual void put_Value(std::int32_t v) = 0;
  virtual std::int32_t get_Value() = 0;
  virtual void put_Description(const std::string& text) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
  virtual void put_Action(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Action() = 0;
  virtual void put_FunctionalClass(Ref<IHartClassSet> set) = 0;
  virtual Ref<IHartClassSet> get_FunctionalClass() = 0;
  virtual void put_StatusClasses(Ref<IHartStatusClassSet> set) = 0;
  virtual Ref<IHartStatusClassSet> get_StatusClasses() = 0;
};

// Holds Variants, so an entry keeps whatever numeric kind it was added with. IndexType fills a new
// list of this kind with element indices.
class IHartValueList : public virtual IUnknown {
 public:
  ~IHartValueList() override;
  virtual void Add(const Variant& v) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Variant get_Item(std::int32_t index) = 0;
};

// A type object is attached with IHartVariable::put_Type. FloatType and SignedType build a new
// one, while UnsignedType, AsciiType, PackedAsciiType, DateType and IndexType write to the one
// already on the variable.
class IHartVarType : public virtual IUnknown {
 public:
  ~IHartVarType() override;
  virtual void put_TypeCode(std::int32_t code) = 0;
  virtual std::int32_t get_TypeCode() = 0;
  // Size is 16-bit, matching the std::int16_t sizes that UnsignedSpec and the ASCII and date steps
  // pass.
  virtual void put_Size(std::int16_t size) = 0;
  virtual std::int16_t get_Size() = 0;
  virtual void put_NumericFlag(std::int16_t flag) = 0;
  virtual std::int16_t get_NumericFlag() = 0;
  // The scaling factor is a Variant, so it keeps the kind that Number chose: for example 1 is
  // stored as a 16-bit integer and 0.01 as a double.
  virtual void put_ScalingFactor(const Variant& v) = 0;
  virtual Variant get_ScalingFactor() = 0;
  virtual void put_DisplayFormat(const std::string& f) = 0;
  virtual std::string get_DisplayFormat() = 0;
  virtual void put_EditFormat(const std::string& f) = 0;
  virtual std::string get_EditFormat() = 0;
  // Limits are kept per range index. FloatType writes only range index 0, so reading another index
  // gives Empty unless something else set it.
  virtual void put_MinValue(std::int32_t range_index, const Variant& v) = 0;
  virtual Variant get_MinValue(std::int32_t range_index) = 0;  // Empty when never set
  virtual void put_MaxValue(std::int32_t range_index, const Variant& v) = 0;
  virtual Variant get_MaxValue(std::int32_t range_index) = 0;
  virtual void put_EnumLimit(std::int32_t limit) = 0;
  virtual std::int32_t get_EnumLimit() = 0;
  // Entries are keyed by value; EnumEntries still reports them in the order they were added, not
  // sorted by value.
  virtual void put_EnumEntry(std::int32_t value, Ref<IHartEnumValue> entry) = 0;
  // Raises when the type holds no entry of that value.
  virtual Ref<IHartEnumValue> get_EnumEntry(std::int32_t value) = 0;
  virtual std::vector<Ref<IHartEnumValue>> EnumEntries() = 0;  // host side, in order of addition
  virtual void put_BitLimit(std::int32_t limit) = 0;
  virtual std::int32_t get_BitLimit() = 0;
  virtual void put_BitEntry(std::int32_t value, Ref<IHartBitEnumValue> entry) = 0;
  virtual Ref<IHartBitEnumValue> get_BitEntry(std::int32_t value) = 0;
  virtual std::vector<Ref<IHartBitEnumValue>> BitEntries() = 0;  // host side, in order of addition
  // IndexType sets the indexed array first and then a new valid-index list, reading both back
  // through these getters.
  virtual void put_IndexedArray(Ref<IHartItemArray> array) = 0;
  virtual Ref<IHartItemArray> get_IndexedArray() = 0;
  virtual void put_ValidIndices(Ref<IHartValueList> list) = 0;
  virtual Ref<IHartValueList> get_ValidIndices() = 0;
  // host side: which of the optional attributes were ever set on this object
  virtual bool HasAttribute(const std::string& attribute) = 0;
};

// ---- Variables -----------------------------------------------------------------------------------

class IHartVariable : public virtual IUnknown {
 public:
  ~IHartVariable() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  // ValidWhile writes true here first and then the condition's result, so the condition runs while
  // the variable reads as valid.
  virtual void put_Validity(bool v) = 0;
  virtual bool get_Validity() = 0;
  // There is no put_Classes. Flags are changed in place on the returned set, which is why
  // ResetVarClass must clear every flag before SetClasses sets the new ones.
  virtual Ref<IHartClassSet> get_Classes() = 0;
  virtual void put_Label(const std::string& text) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
  virtual void put_Unit(const std::string& text) = 0;
  virtual std::string get_Unit() = 0;
  // index is a HartHandlingIndex value: 0 for write, 1 for read.
  virtual void put_Handling(std::int32_t index, bool v) = 0;
  virtual bool get_Handling(std::int32_t index) = 0;
  virtual void put_Type(Ref<IHartVarType> type) = 0;
  virtual Ref<IHartVarType> get_Type() = 0;
  // Each action list is replaced as a whole object. The helpers in variable_attrs.hpp always pass
  // a freshly built list, so no entries carry over between requests.
  virtual void put_PreEditActions(Ref<IHartReferenceList> list) = 0;
  virtual Ref<IHartReferenceList> get_PreEditActions() = 0;
  virtual void put_PostEditActions(Ref<IHartReferenceList> list) = 0;
  virtual Ref<IHartReferenceList> get_PostEditActions() = 0;
  virtual void put_PostReadActions(Ref<IHartReferenceList> list) = 0;
  virtual Ref<IHartReferenceList> get_PostReadActions() = 0;
  virtual void put_PostWriteActions(Ref<IHartReferenceList> list) = 0;
  virtual Ref<IHartReferenceList> get_PostWriteActions() = 0;
  // The value is a Variant and is not tied to the type code held in get_Type.
  virtual void put_Value(const Variant& v) = 0;
  virtual Variant get_Value() = 0;
};

// ---- Menus ---------------------------------------------------------------------------------------

class IHartMenuItem : public virtual IUnknown {
 public:
  ~IHartMenuItem() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual void put_Flag(std::int32_t index, bool value) = 0;
  virtual bool get_Flag(std::int32_t index) = 0;
};

class IHartMenuItemList : public virtual IUnknown {
 public:
  ~IHartMenuItemList() override;
  // Same insertion arguments as IHartReferenceList::Add: position 0 appends and 1 inserts at the
  // front.
  virtual void Add(Ref<IHartMenuItem> item, std::int32_t position, std::int32_t reserved) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartMenuItem> get_Item(std::int32_t index) = 0;
};

class IHartMenu : public virtual IUnknown {
 public:
  ~IHartMenu() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_Label(const std::string& text) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Items(Ref<IHartMenuItemList> list) = 0;
  virtual Ref<IHartMenuItemList> get_Items() = 0;
};

// ---- Commands ------------------------------------------------------------------------------------

class IHartDataItem : public virtual IUnknown {
 public:
  ~IHartDataItem() override;
  // A HartDataItemKind value; constant and reference items are both stored on this one interface.
  virtual void put_Kind(std::int32_t kind) = 0;
  virtual std::int32_t get_Kind() = 0;
  virtual void put_Constant(const Variant& v) = 0;
  virtual Variant get_Constant() = 0;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual void put_Mask(std::int32_t mask) = 0;
  virtual std::int32_t get_Mask() = 0;
  virtual void put_InfoFlag(bool v) = 0;
  virtual bool get_InfoFlag() = 0;
  virtual void put_IndexFlag(bool v) = 0;
  virtual bool get_IndexFlag() = 0;
};

class IHartDataItemList : public virtual IUnknown {
 public:
  ~IHartDataItemList() override;
  // Data-item, menu-item and element lists take a position argument. The transaction,
  // response-code, member, output-class and relation-side lists take only the entry.
  virtual void Add(Ref<IHartDataItem> item, std::int32_t position, std::int32_t reserved) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartDataItem> get_Item(std::int32_t index) = 0;
};

class IHartTransaction : public virtual IUnknown {
 public:
  ~IHartTransaction() override;
  virtual void put_Number(std::int32_t n) = 0;
  virtual std::int32_t get_Number() = 0;
  virtual void put_Request(Ref<IHartDataItemList> list) = 0;
  virtual Ref<IHartDataItemList> get_Request() = 0;
  virtual void put_Reply(Ref<IHartDataItemList> list) = 0;
  virtual Ref<IHartDataItemList> get_Reply() = 0;
};

class IHartTransactionList : public virtual IUnknown {
 public:
  ~IHartTransactionList() override;
  virtual void Add(Ref<IHartTransaction> t) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartTransaction> get_Item(std::int32_t index) = 0;
};

class IHartResponseCode : public virtual IUnknown {
 public:
  ~IHartResponseCode() override;
  virtual void put_Value(std::int32_t v) = 0;
  virtual std::int32_t get_Value() = 0;
  // The class is an int32 passed through unchanged; HartResponseClass gives it no named values.
  virtual void put_Class(HartResponseClass c) = 0;
  virtual HartResponseClass get_Class() = 0;
  virtual void put_Description(const std::string& text) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
};

class IHartResponseCodeList : public virtual IUnknown {
 public:
  ~IHartResponseCodeList() override;
  virtual void Add(Ref<IHartResponseCode> code) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartResponseCode> get_Item(std::int32_t index) = 0;
};

class IHartCommand : public virtual IUnknown {
 public:
  ~IHartCommand() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_Number(std::int32_t n) = 0;
  virtual std::int32_t get_Number() = 0;
  virtual void put_Operation(std::int32_t op) = 0;
  virtual std::int32_t get_Operation() = 0;
  // Transactions have a getter only, so they are added to the list the command already owns
  // instead of being replaced.
  virtual Ref<IHartTransactionList> get_Transactions() = 0;
  virtual void put_ResponseCodes(Ref<IHartResponseCodeList> list) = 0;
  virtual Ref<IHartResponseCodeList> get_ResponseCodes() = 0;
};

// ---- Methods -------------------------------------------------------------------------------------

class IHartMethod : public virtual IUnknown {
 public:
  ~IHartMethod() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_Label(const std::string& text) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
  virtual void put_Validity(bool v) = 0;
  virtual bool get_Validity() = 0;
  // Methods use IHartMethodClassSet, not the variable's IHartClassSet.
  virtual Ref<IHartMethodClassSet> get_Classes() = 0;
};

// A method local: a byte buffer or a text buffer, sized before the method context opens.
class IHartMethodLocal : public virtual IUnknown {
 public:
  ~IHartMethodLocal() override;
  // Set the size before writing bytes. For the three-byte status local that SendCommandExt fills,
  // valid byte indices are 0, 1 and 2.
  virtual void put_Size(std::int32_t size) = 0;
  virtual std::int32_t get_Size() = 0;
  virtual void put_Byte(std::int32_t index, std::int32_t value) = 0;  // raises outside 0..Size-1
  virtual std::int32_t get_Byte(std::int32_t index) = 0;
  // With a size of 4, putting "ABCDEF" keeps at most four characters.
  virtual void put_Text(const std::string& text) = 0;  // kept to at most Size characters
  virtual std::string get_Text() = 0;
};

// One run's context; the component takes this view and never calls it.
class IHartMethodContext : public virtual IUnknown {
 public:
  // Declares nothing beyond its destructor; the callable services are reached through
  // IHartMethodServices on the same object.
  ~IHartMethodContext() override;
};

// The services of a method context. Results of sends, assignments, dialogs and saves are status
// codes (0 = success) that the component receives and never tests.
class IHartMethodServices : public virtual IUnknown {
 public:
  ~IHartMethodServices() override;
  virtual std::int32_t SendCommand(std::int32_t number) = 0;
  virtual std::int32_t SendCommandTrans(std::int32_t number, std::int32_t transaction) = 0;
  // Leaves the response code in byte 0, the device status in byte 1 and the communication status in
  // byte 2 of `status` (a three-byte local).
  virtual std::int32_t SendCommandExt(std::int32_t number, Ref<IHartMethodLocal> status) = 0;
  // The read widths differ by member: IntegerValue and IntegerValue2 return 16-bit values,
  // LongValue 32-bit and FloatValue double.
  virtual std::int16_t IntegerValue(const std::string& name) = 0;
  virtual std::int16_t IntegerValue2(const std::string& name) = 0;
  virtual std::int32_t LongValue(const std::string& name) = 0;
  virtual double FloatValue(const std::string& name) = 0;
  virtual std::int32_t AssignInteger(const std::string& name, std::int16_t value) = 0;
  virtual std::int32_t AssignUnsigned(const std::string& name, std::int32_t value) = 0;
  // AssignLong and AssignFloat report through a bool reference in addition to the status code;
  // AssignInteger and AssignUnsigned have only the status code.
  virtual std::int32_t AssignLong(const std::string& name, std::int32_t value, bool& ok) = 0;
  virtual std::int32_t AssignFloat(const std::string& name, double value, bool& ok) = 0;
  virtual std::int32_t CopyValue(const std::string& destination, const std::string& source) = 0;
  virtual std::string ResolveText(const std::string& text) = 0;
  // Hands a platform collection of locals to the method context.
  virtual void SetLocals(Ref<ICollection> locals) = 0;
  virtual std::int32_t Acknowledge(const std::string& text, std::int32_t options) = 0;
  virtual std::int32_t GetDeviceVariableValue(const std::string& prompt, std::int32_t options,
                                              const std::string& name) = 0;
  virtual std::int32_t DisplayResponseStatus(std::int32_t command, std::int32_t response_code) = 0;
  virtual void SetResponseCodeAction(std::int32_t code, std::int32_t action) = 0;
  virtual void SetNoDeviceAction(std::int32_t action) = 0;
  virtual void SetCommErrorAction(std::int32_t action) = 0;
  virtual void SetDeviceStatusAction(std::int32_t mask, std::int32_t action) = 0;
  virtual void SetXmtrStatusAction(std::int32_t mask, std::int32_t action) = 0;
  virtual void SetXmtrCommErrorAction(std::int32_t action) = 0;
  // AddAbortMethod reports through `ok`; AbortMethods returns the abort methods as a reference
  // list.
  virtual void AddAbortMethod(const std::string& name, bool& ok) = 0;
  // Gives its answer through the reference parameter, not as a return value.
  virtual void Aborted(bool& aborted) = 0;
  virtual Ref<IHartReferenceList> AbortMethods() = 0;
  virtual std::int32_t SaveValues() = 0;
  virtual double FloatFunction(double value) = 0;
};

// ---- Refresh relations ---------------------------------------------------------------------------

class IHartRelationSide : public virtual IUnknown {
 public:
  ~IHartRelationSide() override;
  // A refresh relation holds two separate sides, its trigger items and its refreshed items, each a
  // list of references.
  virtual void Add(Ref<IHartReference> ref) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartReference> get_Item(std::int32_t index) = 0;
};

class IHartRefreshRelation : public virtual IUnknown {
 public:
  ~IHartRefreshRelation() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_RefreshedItems(Ref<IHartRelationSide> side) = 0;
  virtual Ref<IHartRelationSide> get_RefreshedItems() = 0;
  virtual void put_TriggerItems(Ref<IHartRelationSide> side) = 0;
  virtual Ref<IHartRelationSide> get_TriggerItems() = 0;
};

// ---- Collections ---------------------------------------------------------------------------------

class IHartMember : public virtual IUnknown {
 public:
  ~IHartMember() override;
  // A member has both its own name and a reference to the item it names; CollectionMember looks
  // members up by this name.
  virtual void put_Name(const std::string& name) = 0;
  virtual std::string get_Name() = 0;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual void put_Description(const std::string& text) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
};

class IHartMemberList : public virtual IUnknown {
 public:
  ~IHartMemberList() override;
  virtual void Add(Ref<IHartMember> member) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartMember> get_Item(std::int32_t index) = 0;
};

class IHartCollection : public virtual IUnknown {
 public:
  ~IHartCollection() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_Label(const std::string& text) = 0;
  virtual std::string get_Label() = 0;
  virtual void put_Members(Ref<IHartMemberList> list) = 0;
  virtual Ref<IHartMemberList> get_Members() = 0;
};

// ---- Item arrays ---------------------------------------------------------------------------------

class IHartElement : public virtual IUnknown {
 public:
  ~IHartElement() override;
  // ArrayElement compares a caller's value with this index using Variant equality, so the index
  // must be an int32 that such values can match.
  virtual void put_Index(std::int32_t index) = 0;
  virtual std::int32_t get_Index() = 0;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual void put_Description(const std::string& text) = 0;
  virtual std::string get_Description() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
};

class IHartElementList : public virtual IUnknown {
 public:
  ~IHartElementList() override;
  virtual void Add(Ref<IHartElement> element, std::int32_t position, std::int32_t reserved) = 0;
  virtual std::int32_t get_Count() = 0;
  virtual Ref<IHartElement> get_Item(std::int32_t index) = 0;
};

class IHartItemArray : public virtual IUnknown {
 public:
  ~IHartItemArray() override;
  virtual void put_Reference(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartReference> get_Reference() = 0;
  virtual Ref<IHartItem> get_Item() = 0;
  virtual void put_Help(const std::string& text) = 0;
  virtual std::string get_Help() = 0;
  virtual void put_Elements(Ref<IHartElementList> list) = 0;
  virtual Ref<IHartElementList> get_Elements() = 0;
};

// ---- Kernel and component model ------------------------------------------------------------------

class IHartKernel : public virtual IUnknown {
 public:
  ~IHartKernel() override;
  // Live items for a reference; raise when the item does not exist.
  virtual Ref<IHartVariable> Variable(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartItemArray> ItemArray(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartCollection> Collection(Ref<IHartReference> ref) = 0;
  virtual Ref<IHartMethod> Method(Ref<IHartReference> ref) = 0;
  // The element of `array` whose index equals `index`, or the member `name` of `collection`; null when
  // there is none. The index is a value as the caller read it, compared with each element's index as a
  // condition compares (Variant Equal): 2, 2.0 and "2" find element 2; 1.5, "abc", Null and a number
  // beyond the 32-bit range find none.
  virtual Ref<IHartItem> ArrayElement(Ref<IHartItemArray> array, const Variant& index) = 0;
  // Matches by member name as a string.
  virtual Ref<IHartItem> CollectionMember(Ref<IHartCollection> collection, const std::string& name) = 0;
};

class IHartComponentModel : public virtual IUnknown {
 public:
  ~IHartComponentModel() override;
  // The registry that Init members fill and IHartItemRegistry::Item reads.
  virtual Ref<IHartItemRegistry> get_Items() = 0;
  virtual Ref<IHartErrorLog> get_ErrorLog() = 0;
  // Opens the context of one method run; the object also implements IHartMethodServices.
  virtual Ref<IHartMethodContext> BeginMethod(Ref<IHartMethod> method, const std::string& name) = 0;
};

// ---- Class identifiers of the host objects the component creates --------------------------------

namespace clsid {
using platform::Guid;
// Guid::Literal is used in constexpr initializers, so each text is converted at compile time.
inline constexpr Guid Reference = Guid::Literal("{65488EEC-01BE-11D5-8151-00E0291221F9}");
inline constexpr Guid Variable = Guid::Literal("{9439C1CD-5332-4AA2-B705-0C7CE8D76C5C}");
inline constexpr Guid Command = Guid::Literal("{7FE08CD9-8894-42E4-A37C-0BBC3F9039AC}");
inline constexpr Guid Menu = Guid::Literal("{895D9BBF-60CF-43B4-99AC-1D859886F197}");
inline constexpr Guid Method = Guid::Literal("{8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0}");
inline constexpr Guid RefreshRelation = Guid::Literal("{96B5A483-EC4D-49DD-930F-7C717C321345}");
inline constexpr Guid ItemArray = Guid::Literal("{BE1E614C-0FA8-4638-B34B-10CA56119801}");
inline constexpr Guid Collection = Guid::Literal("{C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4}");
// The host's other creatable objects. The host's type library fixes their identifiers; these are the
// ones our host layer uses.
inline constexpr Guid ReferenceList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F001}");
inline constexpr Guid VarType = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F002}");
inline constexpr Guid EnumValue = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F003}");
inline constexpr Guid BitEnumValue = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F004}");
inline constexpr Guid StatusClassSet = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F005}");
inline constexpr Guid OutputClassList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F006}");
inline constexpr Guid OutputClass = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F007}");
inline constexpr Guid ValueList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F008}");
inline constexpr Guid MenuItemList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F009}");
inline constexpr Guid MenuItem = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00A}");
inline constexpr Guid Transaction = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00B}");
inline constexpr Guid DataItemList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00C}");
inline constexpr Guid DataItem = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00D}");
inline constexpr Guid ResponseCodeList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00E}");
inline constexpr Guid ResponseCode = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F00F}");
inline constexpr Guid RelationSide = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F010}");
inline constexpr Guid MemberList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F011}");
inline constexpr Guid Member = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F012}");
inline constexpr Guid ElementList = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F013}");
inline constexpr Guid Element = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F014}");
inline constexpr Guid MethodLocal = Guid::Literal("{5A0C7E10-3B1F-4D2A-9C61-0A7E21C3F015}");
}  // namespace clsid

}  // namespace tarvelo::host
