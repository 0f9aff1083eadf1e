// The reference host's objects, registry, kernel, value store and requests, driven through the host
// interfaces by a small fake data model.
#include "refhost/reference_host.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fake_model.hpp"
#include "platform/com.hpp"

namespace tarvelo::refhost {
namespace {

using fake::FakeModel;
using fake::NewRef;
using fake::Raised;
using host::IHartItem;
using host::IHartReference;
using host::IHartVariable;
using platform::CreateInstance;
using platform::CreateObject;
using platform::DISP_E_BADINDEX;
using platform::E_FAIL;
using platform::E_INVALIDARG;
using platform::E_POINTER;
using platform::Guid;
using platform::IUnknown;
using platform::QueryInterface;
using platform::REGDB_E_CLASSNOTREG;
using platform::Variant;
namespace clsid = host::clsid;

// Each test gets a fresh fake model and a host built on it. A second live host raises E_FAIL (see
// the lifetime test), so these tests rely on gtest destroying each fixture before it builds the
// next.
class ReferenceHostTest : public ::testing::Test {
 protected:
  // InitAll registers the model's items before any test body runs. The registry tests below count
  // on the twelve items it leaves, in the order the model registers them.
  void SetUp() override { host.InitAll(); }

  // Goes through the kernel rather than building a variable, so the result is the registered
  // object, which reads and writes the host's value store. A name not registered as a variable
  // raises E_INVALIDARG.
  Ref<IHartVariable> LiveVariable(const std::string& name) {
    return host.Kernel()->Variable(NewRef(name, host::kItemVariable));
  }
  // Turns a missing item into the text "(null)", so found and not-found lookups can be checked
  // with one string comparison.
  std::string NameOf(const Ref<IHartItem>& item) { return item ? item->get_Reference()->get_Name() : "(null)"; }

  // Declared before the host, so it is initialised first and the host receives a built model;
  // swapping the two members would hand the host an empty pointer.
  std::shared_ptr<FakeModel> model = std::make_shared<FakeModel>();
  ReferenceHost host{model};
};

// ---- Creation service ------------------------------------------------------------------------------

template <class T>
bool Implements(const Ref<IUnknown>& object) {
  // QueryInterface gives a null Ref when the object lacks interface T, so the cast reads true only
  // for objects that support it.
  return static_cast<bool>(QueryInterface<T>(object));
}

// Checks two things for each class id: the object supports the interface of its kind, and two
// creations give distinct objects rather than one shared instance.
TEST_F(ReferenceHostTest, EveryHostClassCreatesAFreshObjectOfItsInterface) {
  struct Case {
    const char* name;
    Guid clsid;
    // Kept as a std::function so one table can hold the Implements instantiations for different
    // interfaces.
    std::function<bool(const Ref<IUnknown>&)> implements;
  };
  const Case cases[] = {
      {"Reference", clsid::Reference, Implements<host::IHartReference>},
      {"Variable", clsid::Variable, Implements<host::IHartVariable>},
      {"Command", clsid::Command, Implements<host::IHartCommand>},
      {"Menu", clsid::Menu, Implements<host::IHartMenu>},
      {"Method", clsid::Method, Implements<host::IHartMethod>},
      {"RefreshRelation", clsid::RefreshRelation, Implements<host::IHartRefreshRelation>},
      {"ItemArray", clsid::ItemArray, Implements<host::IHartItemArray>},
      {"Collection", clsid::Collection, Implements<host::IHartCollection>},
      {"ReferenceList", clsid::ReferenceList, Implements<host::IHartReferenceList>},
      {"VarType", clsid::VarType, Implements<host::IHartVarType>},
      {"EnumValue", clsid::EnumValue, Implements<host::IHartEnumValue>},
      {"BitEnumValue", clsid::BitEnumValue, Implements<host::IHartBitEnumValue>},
      {"StatusClassSet", clsid::StatusClassSet, Implements<host::IHartStatusClassSet>},
      {"OutputClassList", clsid::OutputClassList, Implements<host::IHartOutputClassList>},
      {"OutputClass", clsid::OutputClass, Implements<host::IHartOutputClass>},
      {"ValueList", clsid::ValueList, Implements<host::IHartValueList>},
      {"MenuItemList", clsid::MenuItemList, Implements<host::IHartMenuItemList>},
      {"MenuItem", clsid::MenuItem, Implements<host::IHartMenuItem>},
      {"Transaction", clsid::Transaction, Implements<host::IHartTransaction>},
      {"DataItemList", clsid::DataItemList, Implements<host::IHartDataItemList>},
      {"DataItem", clsid::DataItem, Implements<host::IHartDataItem>},
      {"ResponseCodeList", clsid::ResponseCodeList, Implements<host::IHartResponseCodeList>},
      {"ResponseCode", clsid::ResponseCode, Implements<host::IHartResponseCode>},
      {"RelationSide", clsid::RelationSide, Implements<host::IHartRelationSide>},
      {"MemberList", clsid::MemberList, Implements<host::IHartMemberList>},
      {"Member", clsid::Member, Implements<host::IHartMember>},
      {"ElementList", clsid::ElementList, Implements<host::IHartElementList>},
      {"Element", clsid::Element, Implements<host::IHartElement>},
      {"MethodLocal", clsid::MethodLocal, Implements<host::IHartMethodLocal>},
  };
  // SCOPED_TRACE puts the class name into any failure message from this loop pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = CreateObject(c.clsid);
    auto second = CreateObject(c.clsid);
    EXPECT_TRUE(c.implements(first));
    // Compares object identity; equal Refs would mean the creation service hands out a cached
    // object.
    EXPECT_FALSE(first == second);
  }
}

// For each of the seven item classes, exactly one As* view of the generic item is non-null: the
// one matching its kind.
TEST_F(ReferenceHostTest, ItemObjectsGiveTheirOwnTypedViewAndNoOther) {
  struct Case {
    const char* name;
    Guid clsid;
    // Must follow the order of the views array built below: Variable 0 through ItemArray 6.
    int kind_view;  // index into the views below
  };
  const Case cases[] = {
      {"Variable", clsid::Variable, 0},   {"Command", clsid::Command, 1},          {"Menu", clsid::Menu, 2},
      {"Method", clsid::Method, 3},       {"Relation", clsid::RefreshRelation, 4}, {"Collection", clsid::Collection, 5},
      {"ItemArray", clsid::ItemArray, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = CreateObject(c.clsid);
    auto item = QueryInterface<IHartItem>(object);
    ASSERT_TRUE(item);
    const bool views[] = {static_cast<bool>(item->AsVariable()),
                          static_cast<bool>(item->AsCommand()),
                          static_cast<bool>(item->AsMenu()),
                          static_cast<bool>(item->AsMethod()),
                          static_cast<bool>(item->AsRefreshRelation()),
                          static_cast<bool>(item->AsCollection()),
                          static_cast<bool>(item->AsItemArray())};
    // The bound 7 must equal the number of views; adding a view means updating both this loop and
    // each case's index.
    for (int v = 0; v < 7; ++v) EXPECT_EQ(views[v], v == c.kind_view) << "view " << v;
  }
  // The generic view of a typed item is the same object, and its reference is the item's reference.
  auto variable = CreateInstance<IHartVariable>(clsid::Variable);
  auto ref = NewRef("FLOW", host::kItemVariable);
  // The reference is set on the typed view and then read back through the generic one, so both
  // views share one state.
  variable->put_Reference(ref);
  EXPECT_TRUE(variable->get_Item() == variable);
  EXPECT_TRUE(variable->get_Item()->get_Reference() == ref);
  EXPECT_TRUE(variable->get_Item()->AsVariable() == variable);
}

// A fresh variable has empty text, no handling or post-edit flags, and a class-flag set of fixed
// size. Out-of-range flag indexes raise DISP_E_BADINDEX instead of growing the set.
TEST_F(ReferenceHostTest, NewItemObjectsHoldDefaultsAndFixedFlagSets) {
  auto variable = CreateInstance<IHartVariable>(clsid::Variable);
  EXPECT_EQ(variable->get_Label(), "");
  EXPECT_TRUE(variable->get_Validity());  // shown until a procedure says otherwise
  EXPECT_FALSE(variable->get_Handling(host::kHandlingRead));
  EXPECT_FALSE(variable->get_PostEditActions());
  // Indexes 0 to 12 are valid, so a variable's class set holds thirteen flags; index 13 below is
  // the first that raises.
  for (int i = 0; i < 13; ++i) EXPECT_FALSE(variable->get_Classes()->get_Flag(i)) << i;
  EXPECT_EQ(Raised([&] { variable->get_Classes()->put_Flag(13, true); }).code(), DISP_E_BADINDEX);
  // Index 2 is already out of range for the handling flags.
  EXPECT_EQ(Raised([&] { variable->put_Handling(2, true); }).code(), DISP_E_BADINDEX);

  // The variable comes with a type object of its own that holds no attribute yet.
  auto type = variable->get_Type();
  ASSERT_TRUE(type);
  for (const char* attribute : {"TypeCode", "Size", "NumericFlag", "ScalingFactor", "DisplayFormat", "EditFormat",
                                "MinValue", "MaxValue", "EnumLimit", "BitLimit", "IndexedArray", "ValidIndices"}) {
    EXPECT_FALSE(type->HasAttribute(attribute)) << attribute;
  }
  // Reading an unset indexed attribute gives Empty rather than raising.
  EXPECT_TRUE(type->get_MinValue(0).isEmpty());

  auto method = CreateInstance<host::IHartMethod>(clsid::Method);
  // A method's class set holds eleven flags, indexes 0 to 10.
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(method->get_Classes()->get_Flag(i)) << i;
  EXPECT_EQ(Raised([&] { method->get_Classes()->get_Flag(11); }).code(), DISP_E_BADINDEX);

  auto command = CreateInstance<host::IHartCommand>(clsid::Command);
  // A new command starts with an empty transaction list but with no response-code list at all.
  ASSERT_TRUE(command->get_Transactions());
  EXPECT_EQ(command->get_Transactions()->get_Count(), 0);
  EXPECT_FALSE(command->get_ResponseCodes());
}

// HasAttribute records which attributes were put, not whether their values differ from the
// defaults. The attribute name is matched case-sensitively, so "size" is not "Size".
TEST_F(ReferenceHostTest, TypeObjectTellsWhichAttributesWereSet) {
  auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
  type->put_Size(0);  // setting the default value still counts as set
  type->put_MaxValue(0, Variant::Integer(100));
  // Putting a null list still marks ValidIndices as set.
  type->put_ValidIndices(nullptr);
  EXPECT_TRUE(type->HasAttribute("Size"));
  EXPECT_TRUE(type->HasAttribute("MaxValue"));
  EXPECT_TRUE(type->HasAttribute("ValidIndices"));
  EXPECT_FALSE(type->HasAttribute("MinValue"));
  EXPECT_FALSE(type->HasAttribute("TypeCode"));
  EXPECT_FALSE(type->HasAttribute("size"));
  EXPECT_EQ(type->get_MaxValue(0), Variant::Integer(100));
  // MaxValue is kept per index; only index 0 was put, so index 1 reads Empty.
  EXPECT_TRUE(type->get_MaxValue(1).isEmpty());
}

// Entries are looked up by their value. A value with no entry raises E_INVALIDARG, and the
// description carries the value (7, 64) so the log can name it.
TEST_F(ReferenceHostTest, MissingEnumerationAndBitEntriesRaiseNamingTheValue) {
  auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
  auto entry = CreateInstance<host::IHartEnumValue>(clsid::EnumValue);
  type->put_EnumEntry(3, entry);
  EXPECT_TRUE(type->get_EnumEntry(3) == entry);

  auto missing_enum = Raised([&] { type->get_EnumEntry(7); });
  EXPECT_EQ(missing_enum.code(), E_INVALIDARG);
  EXPECT_NE(missing_enum.description().find('7'), std::string::npos) << missing_enum.description();
  auto missing_bit = Raised([&] { type->get_BitEntry(64); });
  EXPECT_EQ(missing_bit.code(), E_INVALIDARG);
  EXPECT_NE(missing_bit.description().find("64"), std::string::npos) << missing_bit.description();
}

// A method local is a byte buffer of the size last put. Bytes never written read 0, and indexes
// outside 0 to size-1 raise DISP_E_BADINDEX in both directions.
TEST_F(ReferenceHostTest, MethodLocalKeepsToItsSize) {
  auto local = CreateInstance<host::IHartMethodLocal>(clsid::MethodLocal);
  local->put_Size(3);
  local->put_Byte(0, 1);
  local->put_Byte(2, 0x7F);
  EXPECT_EQ(local->get_Byte(0), 1);
  EXPECT_EQ(local->get_Byte(1), 0);
  EXPECT_EQ(local->get_Byte(2), 0x7F);
  EXPECT_EQ(Raised([&] { local->put_Byte(3, 0); }).code(), DISP_E_BADINDEX);
  EXPECT_EQ(Raised([&] { local->get_Byte(-1); }).code(), DISP_E_BADINDEX);

  // After growing to 4, "abcdef" keeps its first four bytes.
  local->put_Size(4);
  local->put_Text("abcdef");
  EXPECT_EQ(local->get_Text(), "abcd");
  local->put_Text("Gerätestatus");  // four characters, five bytes: the umlaut is not cut in half
  EXPECT_EQ(local->get_Text(), "Gerä");
  // Writing shorter text replaces the whole text instead of overlaying the start of "Gerä".
  local->put_Text("ab");
  EXPECT_EQ(local->get_Text(), "ab");
}

// ---- Lists -----------------------------------------------------------------------------------------

// Adds A at position 0, B at 1 and C at 0: a positional list then holds B, A, C.
template <class List, class Entry>
void ExpectPositionalInsertion(const Guid& list_class, const Guid& entry_class) {
  // Trace: a appended gives [a], b at the front gives [b, a], c appended gives [b, a, c].
  auto list = CreateInstance<List>(list_class);
  auto a = CreateInstance<Entry>(entry_class);
  auto b = CreateInstance<Entry>(entry_class);
  auto c = CreateInstance<Entry>(entry_class);
  list->Add(a, host::kAppend, 0);
  list->Add(b, host::kInsertFront, 0);
  list->Add(c, host::kAppend, 0);
  ASSERT_EQ(list->get_Count(), 3);
  EXPECT_TRUE(list->get_Item(0) == b);
  EXPECT_TRUE(list->get_Item(1) == a);
  EXPECT_TRUE(list->get_Item(2) == c);
  EXPECT_EQ(Raised([&] { list->get_Item(3); }).code(), DISP_E_BADINDEX);
  // Position 2 is neither append nor insert-front. It raises E_INVALIDARG, and the count check
  // after it shows that a refused Add leaves the list as it was.
  EXPECT_EQ(Raised([&] { list->Add(a, 2, 0); }).code(), E_INVALIDARG);
  EXPECT_EQ(list->get_Count(), 3);
}

// The same insertion rules are checked on all four positional list kinds. Each SCOPED_TRACE names
// the list whose check failed.
TEST_F(ReferenceHostTest, PositionalListsAppendAtZeroAndInsertAtTheFrontAtOne) {
  {
    SCOPED_TRACE("reference list");
    ExpectPositionalInsertion<host::IHartReferenceList, host::IHartReference>(clsid::ReferenceList, clsid::Reference);
  }
  {
    SCOPED_TRACE("menu-item list");
    ExpectPositionalInsertion<host::IHartMenuItemList, host::IHartMenuItem>(clsid::MenuItemList, clsid::MenuItem);
  }
  {
    SCOPED_TRACE("element list");
    ExpectPositionalInsertion<host::IHartElementList, host::IHartElement>(clsid::ElementList, clsid::Element);
  }
  {
    SCOPED_TRACE("data-item list");
    ExpectPositionalInsertion<host::IHartDataItemList, host::IHartDataItem>(clsid::DataItemList, clsid::DataItem);
  }
}

// A relation side and a value list take no position argument; entries come back by index in the
// order they were added.
TEST_F(ReferenceHostTest, OtherListsAppendInOrderAndRefuseNothing) {
  auto side = CreateInstance<host::IHartRelationSide>(clsid::RelationSide);
  side->Add(NewRef("FLOW", 0));
  side->Add(NewRef("TEMP", 0));
  ASSERT_EQ(side->get_Count(), 2);
  EXPECT_EQ(side->get_Item(0)->get_Name(), "FLOW");
  EXPECT_EQ(side->get_Item(1)->get_Name(), "TEMP");
  // A null reference is refused with E_POINTER instead of being stored.
  EXPECT_EQ(Raised([&] { side->Add(nullptr); }).code(), E_POINTER);

  auto values = CreateInstance<host::IHartValueList>(clsid::ValueList);
  values->Add(Variant::Integer(4));
  values->Add(Variant::Integer(1));
  ASSERT_EQ(values->get_Count(), 2);
  EXPECT_EQ(values->get_Item(0), Variant::Integer(4));
  EXPECT_EQ(values->get_Item(1), Variant::Integer(1));
}

// SetFlags reports set flags sorted by index, whatever order they were put in. Clearing flag 9
// takes it out, so {15, 5, 9} set and 9 cleared gives {5, 15}.
TEST_F(ReferenceHostTest, StatusClassSetListsItsSetFlagsAscending) {
  auto set = CreateInstance<host::IHartStatusClassSet>(clsid::StatusClassSet);
  set->put_Flag(15, true);
  set->put_Flag(5, true);
  set->put_Flag(9, true);
  set->put_Flag(9, false);
  EXPECT_EQ(set->SetFlags(), (std::vector<std::int32_t>{5, 15}));
  EXPECT_TRUE(set->get_Flag(15));
  EXPECT_FALSE(set->get_Flag(0));
}

// ---- Registration and registry ---------------------------------------------------------------------

TEST_F(ReferenceHostTest, InitAllRunsEveryInitMemberWithTheHostsObjects) {
  // The fake model records each Init call it receives, in order.
  std::vector<std::string> members;
  for (const auto& call : model->init_calls) {
    members.push_back(call.member);
    // Each Init member receives the host's own component model, command list and relation list,
    // not copies.
    EXPECT_TRUE(call.component_model == host.ComponentModel()) << call.member;
    EXPECT_TRUE(call.command_list == host.CommandList()) << call.member;
    EXPECT_TRUE(call.relation_list == host.RelationList()) << call.member;
  }
  // InitAll calls the eight Init members in this fixed order.
  EXPECT_EQ(members, (std::vector<std::string>{"InitVariables", "InitCommands", "InitMenus", "InitEditDisplays",
                                               "InitMethods", "InitRelations", "InitCollections", "InitArrays"}));
  // The list entry is the very reference of the registered item.
  ASSERT_EQ(host.CommandList()->get_Count(), 1);
  // Identity, not just the same name: the command list holds the very reference object of the
  // registered command.
  EXPECT_TRUE(host.CommandList()->get_Item(0) == host.FindItem("cmd_read", host::kItemCommand)->get_Reference());
  ASSERT_EQ(host.RelationList()->get_Count(), 1);
  EXPECT_EQ(host.RelationList()->get_Item(0)->get_Name(), "rel_flow");
}

// The registry reached through the component model is the host's own registry object. Lookup needs
// both the exact name and the exact kind.
TEST_F(ReferenceHostTest, RegistryFindsItemsByNameAndKindInRegistrationOrder) {
  auto registry = host.ComponentModel()->get_Items();
  EXPECT_TRUE(registry == host.Registry());

  auto flow = registry->Item(NewRef("FLOW", host::kItemVariable));
  EXPECT_EQ(flow->get_Reference()->get_Name(), "FLOW");
  EXPECT_TRUE(flow->AsVariable());

  // FLOW exists only as a variable, so asking for it as a method fails. The description says "not
  // registered".
  auto wrong_kind = Raised([&] { registry->Item(NewRef("FLOW", host::kItemMethod)); });
  EXPECT_EQ(wrong_kind.code(), E_INVALIDARG);
  EXPECT_NE(wrong_kind.description().find("not registered"), std::string::npos) << wrong_kind.description();
  // Names are matched case-sensitively: "flow" does not find "FLOW".
  EXPECT_EQ(Raised([&] { registry->Item(NewRef("flow", host::kItemVariable)); }).code(), E_INVALIDARG);

  std::vector<std::string> order;
  // get_ItemAt walks the items in the order the Init members registered them: variables first,
  // then command, menu, methods, relation, collection, array.
  for (std::int32_t i = 0; i < registry->get_Count(); ++i) order.push_back(NameOf(registry->get_ItemAt(i)));
  EXPECT_EQ(order, (std::vector<std::string>{"FLOW", "TEMP", "SEL", "LEVEL", "MODE", "cmd_read", "menu_main", "m_run",
                                             "m_abort", "rel_flow", "coll", "arr"}));
  // Twelve items give valid indexes 0 to 11.
  EXPECT_EQ(Raised([&] { registry->get_ItemAt(12); }).code(), DISP_E_BADINDEX);
}

// Adding an item whose name and kind are already registered keeps the count at 12 and puts the new
// object in the old one's slot. TEMP was second, so slot 1 now holds the replacement.
TEST_F(ReferenceHostTest, SecondRegistrationOfANameAndKindReplacesTheFirstInPlace) {
  auto registry = host.Registry();
  auto replacement = CreateInstance<IHartVariable>(clsid::Variable);
  replacement->put_Reference(NewRef("TEMP", host::kItemVariable));
  registry->Add(replacement->get_Item());

  EXPECT_EQ(registry->get_Count(), 12);
  EXPECT_TRUE(registry->Item(NewRef("TEMP", host::kItemVariable)) == replacement);
  EXPECT_TRUE(registry->get_ItemAt(1) == replacement);

  // The same name under another kind is another item.
  auto method = CreateInstance<host::IHartMethod>(clsid::Method);
  method->put_Reference(NewRef("TEMP", host::kItemMethod));
  registry->Add(method->get_Item());
  EXPECT_EQ(registry->get_Count(), 13);
  EXPECT_TRUE(host.FindItem("TEMP", host::kItemVariable) == replacement);
}

// ---- Value store -----------------------------------------------------------------------------------

TEST_F(ReferenceHostTest, VariableValueIsTheValueStoreEntryOfItsName) {
  // The value store is keyed by name alone. A name never set reads Empty, both from the host and
  // through its variable.
  EXPECT_TRUE(host.GetValue("FLOW").isEmpty());
  EXPECT_TRUE(LiveVariable("FLOW")->get_Value().isEmpty());

  host.SetValue("FLOW", Variant::Double(2.5));
  EXPECT_EQ(LiveVariable("FLOW")->get_Value(), Variant::Double(2.5));

  LiveVariable("TEMP")->put_Value(Variant::Long(7));
  EXPECT_EQ(host.GetValue("TEMP"), Variant::Long(7));
  // Only FLOW and TEMP were written, so the store holds two entries; reads of unset names did not
  // add any.
  EXPECT_EQ(host.Values().size(), 2u);

  auto unnamed = CreateInstance<IHartVariable>(clsid::Variable);
  // A variable with no reference has no name to key the store, so both reading and writing raise
  // E_FAIL.
  EXPECT_EQ(Raised([&] { unnamed->get_Value(); }).code(), E_FAIL);
  EXPECT_EQ(Raised([&] { unnamed->put_Value(Variant::Long(1)); }).code(), E_FAIL);
}

// ---- Kernel ----------------------------------------------------------------------------------------

TEST_F(ReferenceHostTest, KernelGivesRegisteredVariablesAndMethodsAndRaisesForOthers) {
  // The kernel gives back the registered objects themselves; a name that is unknown, of another
  // kind, or null raises.
  auto kernel = host.Kernel();
  EXPECT_TRUE(kernel->Variable(NewRef("FLOW", host::kItemVariable)) == host.FindItem("FLOW", host::kItemVariable));
  EXPECT_TRUE(kernel->Method(NewRef("m_abort", host::kItemMethod)) == host.FindItem("m_abort", host::kItemMethod));

  EXPECT_EQ(Raised([&] { kernel->Variable(NewRef("GHOST", host::kItemVariable)); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { kernel->Variable(NewRef("m_run", host::kItemMethod)); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { kernel->Method(NewRef("FLOW", host::kItemVariable)); }).code(), E_INVALIDARG);
  // "coll" is registered, but as a collection, so asking for it as an item array is refused.
  EXPECT_EQ(Raised([&] { kernel->ItemArray(NewRef("coll", host::kItemCollection)); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { kernel->Variable(nullptr); }).code(), E_POINTER);
}

// ItemArray asks the model afresh on each call, while ArrayElement only searches the elements the
// array already holds. In the fake model, element 1 follows SEL: FLOW while SEL is unset, TEMP
// once it is 2.
TEST_F(ReferenceHostTest, KernelComputesItemArraysAndCollectionsOnEveryRequest) {
  auto kernel = host.Kernel();
  auto array = kernel->ItemArray(NewRef("arr", host::kItemItemArray));
  EXPECT_TRUE(array == host.FindItem("arr", host::kItemItemArray));
  EXPECT_EQ(NameOf(kernel->ArrayElement(array, Variant::Long(1))), "FLOW");

  // The element follows the value it depends on once the array is asked for again.
  host.SetValue("SEL", Variant::Integer(2));
  // Looking up an element computes nothing.
  EXPECT_EQ(NameOf(kernel->ArrayElement(array, Variant::Long(1))), "FLOW");
  array = kernel->ItemArray(NewRef("arr", host::kItemItemArray));
  EXPECT_EQ(NameOf(kernel->ArrayElement(array, Variant::Long(1))), "TEMP");
  // Two ItemArray calls made two model requests; the three ArrayElement calls made none.
  EXPECT_EQ(model->array_requests, 2);

  // One Collection call makes exactly one model request; in the fake model its member "SV" names
  // TEMP.
  auto collection = kernel->Collection(NewRef("coll", host::kItemCollection));
  EXPECT_EQ(model->collection_requests, 1);
  EXPECT_EQ(NameOf(kernel->CollectionMember(collection, "SV")), "TEMP");
}

// Unlike the kernel's item lookups, ArrayElement does not raise for an element it cannot resolve;
// it gives null.
TEST_F(ReferenceHostTest, ArrayElementGivesTheNamedItemOrNothing) {
  auto kernel = host.Kernel();
  auto array = kernel->ItemArray(NewRef("arr", host::kItemItemArray));
  struct Case {
    std::int32_t index;
    const char* expected;
  };
  const Case cases[] = {
      {1, "FLOW"},   {2, "TEMP"}, {3, "(null)"},  // the element has no reference
      {4, "(null)"},                              // the element names an item that is not registered
      {5, "(null)"},                              // the element names a variable's name under the item-array kind
      {0, "(null)"},                              // no element of that index
      {9, "(null)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameOf(kernel->ArrayElement(array, Variant::Long(c.index))), c.expected) << c.index;
  }

  // A null array is the one case that raises.
  EXPECT_EQ(Raised([&] { kernel->ArrayElement(nullptr, Variant::Long(1)); }).code(), E_POINTER);
  // An array that was never computed has no elements to search.
  auto bare = CreateInstance<host::IHartItemArray>(clsid::ItemArray);
  // The array never received an element list, so the search finds nothing and gives null.
  EXPECT_FALSE(kernel->ArrayElement(bare, Variant::Long(1)));
}

// The index is a value compared with each element's index as a condition compares, never rounded or
// cut to 32 bits: a whole number of any kind (or a text that reads as one) finds its element; a fraction,
// a text that is no number, Null, NaN or a number beyond the 32-bit range finds none.
TEST_F(ReferenceHostTest, ArrayElementMatchesTheIndexAsAValue) {
  // The array is built by hand here, so the result does not depend on the fake model. Its indexes
  // include the int32 extremes and the negative -1.
  auto kernel = host.Kernel();
  auto array = CreateInstance<host::IHartItemArray>(clsid::ItemArray);
  auto elements = CreateInstance<host::IHartElementList>(clsid::ElementList);
  const std::pair<std::int32_t, const char*> entries[] = {
      {0, "FLOW"}, {-1, "TEMP"}, {2, "TEMP"}, {2147483647, "FLOW"}, {-2147483647 - 1, "TEMP"}};
  for (const auto& [index, name] : entries) {
    auto element = CreateInstance<host::IHartElement>(clsid::Element);
    element->put_Index(index);
    element->put_Reference(NewRef(name, host::kItemVariable));
    elements->Add(element, host::kAppend, 0);
  }
  array->put_Elements(elements);

  struct Case {
    const char* what;
    Variant index;
    const char* expected;
  };
  // Worked cases: if indexes were cut to 32 bits, 2^32 + 2 would become 2 and find TEMP, and 2^31
  // would wrap to -2^31 and find TEMP. Both find nothing instead. Empty and False compare as 0 and
  // find FLOW; True compares as -1 and finds TEMP.
  const Case cases[] = {
      {"Long 2", Variant::Long(2), "TEMP"},
      {"Integer 2", Variant::Integer(2), "TEMP"},
      {"Byte 2", Variant::Byte(2), "TEMP"},
      {"Double 2.0", Variant::Double(2.0), "TEMP"},
      {"Single 2.0", Variant::Single(2.0f), "TEMP"},
      {"Long 0", Variant::Long(0), "FLOW"},
      {"Long max", Variant::Long(2147483647), "FLOW"},
      {"Double 2^31 - 1", Variant::Double(2147483647.0), "FLOW"},
      {"Double -2^31", Variant::Double(-2147483648.0), "TEMP"},
      {"text 2", Variant::String("2"), "TEMP"},
      {"text 2 with blanks", Variant::String(" 2 "), "TEMP"},
      {"text 2.0", Variant::String("2.0"), "TEMP"},
      {"Empty, as 0", Variant(), "FLOW"},
      {"False, as 0", Variant::Boolean(false), "FLOW"},
      {"True, as -1", Variant::Boolean(true), "TEMP"},
      {"Double 1.5", Variant::Double(1.5), "(null)"},
      {"Double 2.5", Variant::Double(2.5), "(null)"},
      {"Single 2.25", Variant::Single(2.25f), "(null)"},
      {"Double 0.5", Variant::Double(0.5), "(null)"},
      {"Double 2^31", Variant::Double(2147483648.0), "(null)"},
      {"Double 2^32 + 2", Variant::Double(4294967298.0), "(null)"},
      {"Double -2^31 - 1", Variant::Double(-2147483649.0), "(null)"},
      {"Double 1e300", Variant::Double(1e300), "(null)"},
      {"Double infinity", Variant::Double(std::numeric_limits<double>::infinity()), "(null)"},
      {"Double NaN", Variant::Double(std::numeric_limits<double>::quiet_NaN()), "(null)"},
      {"text abc", Variant::String("abc"), "(null)"},
      {"text 2,0", Variant::String("2,0"), "(null)"},
      {"empty text", Variant::String(""), "(null)"},
      {"text 2.5", Variant::String("2.5"), "(null)"},
      {"Null", Variant::Null(), "(null)"},
      {"Long 3, no element", Variant::Long(3), "(null)"},
  };
  // The case name goes into the failure message, since several cases expect the same result.
  for (const auto& c : cases) EXPECT_EQ(NameOf(kernel->ArrayElement(array, c.index)), c.expected) << c.what;
}

// ComputeCollectionAttrs gives a collection that CollectionMember can search. Member names are
// case-sensitive, and an unknown member gives null while a null collection raises.
TEST_F(ReferenceHostTest, CollectionMemberGivesTheNamedItemOrNothing) {
  auto kernel = host.Kernel();
  auto collection = host.ComputeCollectionAttrs("coll");
  EXPECT_TRUE(kernel->CollectionMember(collection, "PV") == host.FindItem("FLOW", host::kItemVariable));
  EXPECT_FALSE(kernel->CollectionMember(collection, "pv"));
  EXPECT_FALSE(kernel->CollectionMember(collection, "TV"));
  EXPECT_EQ(Raised([&] { kernel->CollectionMember(nullptr, "PV"); }).code(), E_POINTER);
}

// A subclass that overrides only Variable still passes ItemArray and ArrayElement through to the
// wrapped kernel.
TEST_F(ReferenceHostTest, KernelWrapperForwardsWhatItDoesNotOverride) {
  class FailingVariables : public KernelWrapper {
   public:
    using KernelWrapper::KernelWrapper;
    Ref<IHartVariable> Variable(Ref<IHartReference>) override {
      // The error's code is what the Raised check below compares.
      throw platform::HostError(E_FAIL, "test", "kernel read fails");
    }
  };
  FailingVariables kernel(host.Kernel());
  EXPECT_EQ(Raised([&] { kernel.Variable(NewRef("FLOW", host::kItemVariable)); }).code(), E_FAIL);
  auto array = kernel.ItemArray(NewRef("arr", host::kItemItemArray));
  // Element 2 is TEMP whatever SEL holds, so the forwarded calls can be checked against a fixed
  // name.
  EXPECT_EQ(NameOf(kernel.ArrayElement(array, Variant::Long(2))), "TEMP");
}

// ---- Requests --------------------------------------------------------------------------------------

TEST_F(ReferenceHostTest, RequestsRaiseForNamesNotRegisteredWithTheirKind) {
  // Each request first checks that the name is registered under the kind it computes. FLOW is no
  // menu, m_run no command, cmd_read no method, and coll no array.
  EXPECT_EQ(Raised([&] { host.ComputeVarAttrs("GHOST"); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { host.ComputeMenuAttrs("FLOW"); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { host.ComputeCmdAttrs("m_run"); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { host.ExecuteMethod("cmd_read"); }).code(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { host.ComputeArrayAttrs("coll"); }).code(), E_INVALIDARG);
  // A successful request gives back the registered item itself.
  EXPECT_TRUE(host.ComputeMenuAttrs("menu_main") == host.FindItem("menu_main", host::kItemMenu));
}

// In the fake model, MODE's entries depend on LEVEL: with LEVEL 2 there are three enumeration
// entries and two bit entries, with LEVEL 0 two and one. The second request shows the old entries
// were dropped, not merged.
TEST_F(ReferenceHostTest, EachVariableRequestStartsWithoutTheEntriesOfTheLastOne) {
  host.SetValue("LEVEL", Variant::Integer(2));
  auto type = host.ComputeVarAttrs("MODE")->get_Type();
  EXPECT_EQ(type->EnumEntries().size(), 3u);
  EXPECT_EQ(type->BitEntries().size(), 2u);

  host.SetValue("LEVEL", Variant::Integer(0));
  type = host.ComputeVarAttrs("MODE")->get_Type();
  ASSERT_EQ(type->EnumEntries().size(), 2u);
  EXPECT_EQ(type->EnumEntries()[0]->get_Description(), "off");
  EXPECT_EQ(type->EnumEntries()[1]->get_Description(), "on");
  // Value 2 existed after the first request but not after the second, so asking for it now raises.
  EXPECT_EQ(Raised([&] { type->get_EnumEntry(2); }).code(), E_INVALIDARG);
  ASSERT_EQ(type->BitEntries().size(), 1u);
  EXPECT_EQ(type->BitEntries()[0]->get_Value(), 1);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);  // attributes other than entries stay
}

// Asking twice would double the lists if each request added to the last one's. The counts of 1
// show that each request starts from empty lists.
TEST_F(ReferenceHostTest, EachCommandRequestStartsWithoutTheListsOfTheLastOne) {
  host.ComputeCmdAttrs("cmd_read");
  auto command = host.ComputeCmdAttrs("cmd_read");
  EXPECT_EQ(command->get_Number(), 3);
  EXPECT_EQ(command->get_Transactions()->get_Count(), 1);
  EXPECT_EQ(command->get_ResponseCodes()->get_Count(), 1);
}

// ---- Error log and lifetime ------------------------------------------------------------------------

TEST_F(ReferenceHostTest, ErrorLogCollectsEveryText) {
  // Texts added through the component model's log come back from the host in the order they were
  // added. ClearErrorLog empties the log.
  auto log = host.ComponentModel()->get_ErrorLog();
  log->Add("a.ddl: 1, 2: reference evaluates to Nothing");
  log->Add("second");
  EXPECT_EQ(host.ErrorLog(), (std::vector<std::string>{"a.ddl: 1, 2: reference evaluates to Nothing", "second"}));
  host.ClearErrorLog();
  EXPECT_TRUE(host.ErrorLog().empty());
}

// A plain TEST with no fixture, so no other host is alive while it builds its own.
TEST(ReferenceHostLifetimeTest, OnlyOneHostAtATimeAndItsClassesLeaveWithIt) {
  Ref<IHartVariable> survivor;
  {
    ReferenceHost host(std::make_shared<FakeModel>());
    // A second host constructed while the first is alive raises E_FAIL.
    EXPECT_EQ(Raised([] { ReferenceHost second(std::make_shared<FakeModel>()); }).code(), E_FAIL);
    survivor = CreateInstance<IHartVariable>(clsid::Variable);
    survivor->put_Reference(NewRef("FLOW", host::kItemVariable));
  }
  // Destroying the host unregisters its classes, so creation fails with REGDB_E_CLASSNOTREG.
  EXPECT_EQ(Raised([] { CreateObject(clsid::Reference); }).code(), REGDB_E_CLASSNOTREG);
  // An object that outlives its host reports that instead of reaching into freed state.
  EXPECT_EQ(Raised([&] { survivor->get_Value(); }).code(), E_FAIL);
  // A new host registers the classes again, and creation works once more.
  ReferenceHost next(std::make_shared<FakeModel>());
  EXPECT_TRUE(CreateObject(clsid::Reference));
}

}  // namespace
}  // namespace tarvelo::refhost
