// Name lookups: exact matching, unknown names, and the dispatch to item procedures.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/dispatch.hpp"
#include "frame/entry_classes.hpp"
#include "frame/lookup.hpp"
#include "frame/name_table.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::HostError;
using platform::MakeRef;
using refhost::ReferenceHost;

// The original routing compared the name with every entry in registration order; the hash table must
// give the same answer for every string.
template <std::size_t N>
int LinearFind(const std::array<ItemName, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

template <std::size_t N>
void ExpectSameAsLinearChain(const NameTable<N>& table, const std::array<ItemName, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string name(names[i].name);
    ASSERT_EQ(table.Find(name), static_cast<int>(i)) << name;
    // Near misses: case, blanks, a letter more or less, a changed last letter.
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::vector<std::string> variants = {lower,          " " + name,   name + " ", name.substr(0, name.size() - 1),
                                         name + "_",     name + '\0',  name.substr(1)};
    std::string changed = name;
    changed.back() = static_cast<char>(changed.back() ^ 1);
    variants.push_back(changed);
    for (const std::string& v : variants) EXPECT_EQ(table.Find(v), LinearFind(names, v)) << "'" << v << "'";
  }
}

TEST(NameTableTest, AgreesWithACompareChainForEveryNameAndItsNearMisses) {
  ExpectSameAsLinearChain(kVariableTable, kVariableNames);
  ExpectSameAsLinearChain(kCommandTable, kCommandNames);
  ExpectSameAsLinearChain(kMenuTable, kMenuNames);
  ExpectSameAsLinearChain(kMethodTable, kMethodNames);
  ExpectSameAsLinearChain(kRelationTable, kRelationNames);
  ExpectSameAsLinearChain(kCollectionTable, kCollectionNames);
  ExpectSameAsLinearChain(kArrayTable, kArrayNames);
}

// The hash reads only three windows of a name and its length, so names that differ elsewhere share a
// probe run; the full compare must still tell them apart.
template <std::size_t N>
void ExpectMiddleChangesAreNotFound(const NameTable<N>& table, const std::array<ItemName, N>& names) {
  for (const ItemName& item : names) {
    const std::string name(item.name);
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
      for (char replacement : {'I', 'x', '_', '\0'}) {
        std::string changed = name;
        if (changed[i] == replacement) continue;
        changed[i] = replacement;
        EXPECT_EQ(table.Find(changed), LinearFind(names, changed)) << "'" << changed << "'";
      }
    }
  }
}

TEST(NameTableTest, NamesThatDifferOnlyInTheMiddleAreTold) {
  ExpectMiddleChangesAreNotFound(kVariableTable, kVariableNames);
  ExpectMiddleChangesAreNotFound(kMenuTable, kMenuNames);
  ExpectMiddleChangesAreNotFound(kMethodTable, kMethodNames);
  ExpectMiddleChangesAreNotFound(kRelationTable, kRelationNames);
  ExpectMiddleChangesAreNotFound(kCollectionTable, kCollectionNames);
  // Same length, same first and last eight letters as a registered name: the correctly spelt word.
  EXPECT_EQ(kVariableTable.Find("MAINTENANCEACQUISITIONMODE"), -1);
  EXPECT_EQ(kVariableTable.Find("MAINTENANCEACQUSIITIONMODE"), 306);
  EXPECT_EQ(kVariableTable.Find("VERSIONINFOSUBINPOUTPHWREV1"), 627);
  EXPECT_EQ(kVariableTable.Find("VERSIONINFOSUBINPOUTPHWREV9"), -1);
}

// The word-wise compare sees a change of any one byte, at every length around the word size.
TEST(NameTableTest, SameNameSeesEveryByte) {
  const std::string base = "VERSIONINFOSUBINPOUTPHWREV1";
  for (std::size_t n = 0; n <= base.size(); ++n) {
    const std::string name = base.substr(0, n);
    EXPECT_TRUE(SameName(name, std::string(name)));
    EXPECT_FALSE(SameName(name, name + "1"));
    for (std::size_t i = 0; i < n; ++i) {
      std::string changed = name;
      changed[i] = static_cast<char>(changed[i] ^ 0x20);
      EXPECT_FALSE(SameName(name, changed)) << "'" << name << "' at " << i;
    }
  }
}

// The table is built when the component is compiled and probed when it runs: both must hash a name
// alike, whatever the byte order of the machine.
template <std::size_t N>
consteval std::array<std::uint32_t, N> CompiledHashes(const std::array<ItemName, N>& names) {
  std::array<std::uint32_t, N> hashes{};
  for (std::size_t i = 0; i < N; ++i) hashes[i] = HashName(names[i].name);
  return hashes;
}

TEST(NameTableTest, ARunningProbeHashesAsTheCompiledTableDid) {
  constexpr auto compiled = CompiledHashes(kVariableNames);
  for (std::size_t i = 0; i < kVariableNames.size(); ++i) {
    const std::string name(kVariableNames[i].name);
    EXPECT_EQ(HashName(name), compiled[i]) << name;
  }
  constexpr auto compiled_menus = CompiledHashes(kMenuNames);
  for (std::size_t i = 0; i < kMenuNames.size(); ++i) {
    EXPECT_EQ(HashName(std::string(kMenuNames[i].name)), compiled_menus[i]) << kMenuNames[i].name;
  }
  // An empty view without storage hashes like the empty name.
  EXPECT_EQ(HashName(std::string_view()), HashName(""));
  EXPECT_EQ(kVariableTable.Find(std::string_view()), -1);
}

TEST(NameTableTest, FindsNothingForOtherNames) {
  const char* cases[] = {"", "hmilanguage", "HMILANGUAGE ", " HMILANGUAGE", "HMILANGUAG", "flow_root_hart",
                         "__KVX__status_display", "header_status_update", "DTMData"};
  for (const char* name : cases) EXPECT_EQ(kVariableTable.Find(name), -1) << name;
  EXPECT_EQ(kVariableTable.Find("HMILANGUAGE"), 267);
  EXPECT_EQ(kMenuTable.Find("flow_root_hart"), 0);
  EXPECT_EQ(kMenuTable.Find("__KVX__status_display"), -1);
  EXPECT_EQ(kCollectionTable.Find("DTMData"), 35);
}

// ---- The dispatch mechanism, on a table of its own ----

constexpr std::array<ItemName, 3> kTestNames{{{"alpha", 0}, {"beta", 0}, {"gamma", 0}}};
constexpr NameTable kTestTable{kTestNames};

Ref<IHartVariable> GammaAttrs(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  obj->put_Label("|en|GAMMA");
  // Reading a variable the host does not have fails, as any host call may.
  auto ref = platform::CreateInstance<host::IHartReference>(host::clsid::Reference);
  ref->Init("NO_SUCH_VARIABLE", host::kItemVariable);
  kernel->Variable(ref)->get_Value();
  obj->put_Help("never reached");
  return obj;
}

Ref<IHartVariable> AlphaAttrs(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  obj->put_Label("|en|ALPHA");
  return obj;
}

constexpr VariableProcedures kTestProcedures[] = {{"gamma", &GammaAttrs, nullptr}, {"alpha", &AlphaAttrs, nullptr}};
constexpr SubsystemItems kTestSubsystem{.variables = kTestProcedures};
constexpr std::array<SubsystemItems, 1> kTestSubsystems{kTestSubsystem};
constexpr auto kTestLayout = LayOut(kTestTable, std::span<const SubsystemItems>(kTestSubsystems),
                                    &SubsystemItems::variables);

static_assert(kTestLayout[0] == &kTestProcedures[1]);
static_assert(kTestLayout[1] == nullptr);
static_assert(kTestLayout[2] == &kTestProcedures[0]);

class LookupTest : public ::testing::Test {
 protected:
  Ref<DDDataModel> model = MakeRef<DDDataModel>();
  ReferenceHost host{model};
  void SetUp() override { host.InitAll(); }
  Ref<IHartVariable> Variable(const char* name) { return host.FindItem(name, host::kItemVariable)->AsVariable(); }
};

TEST_F(LookupTest, DispatchCallsTheProcedureOfTheName) {
  auto obj = Variable("header_status");
  auto same = obj;
  Dispatch(kTestTable, kTestLayout, &VariableProcedures::attrs, host.Kernel(), host.ComponentModel(), "alpha", obj);
  EXPECT_EQ(obj->get_Label(), "|en|ALPHA");
  EXPECT_TRUE(obj == same);
  // A registered name without procedure, and an unknown name, leave the object as it was.
  obj->put_Label("kept");
  Dispatch(kTestTable, kTestLayout, &VariableProcedures::attrs, host.Kernel(), host.ComponentModel(), "beta", obj);
  Dispatch(kTestTable, kTestLayout, &VariableProcedures::attrs, host.Kernel(), host.ComponentModel(), "Alpha", obj);
  EXPECT_EQ(obj->get_Label(), "kept");
}

TEST_F(LookupTest, AHostErrorInsideAProcedureReachesTheCallerWithTheObjectAsFarAsFilled) {
  auto obj = Variable("header_status");
  auto before = obj;
  EXPECT_THROW(Dispatch(kTestTable, kTestLayout, &VariableProcedures::attrs, host.Kernel(), host.ComponentModel(),
                        "gamma", obj),
               HostError);
  EXPECT_TRUE(obj == before);
  EXPECT_EQ(obj->get_Label(), "|en|GAMMA");
  EXPECT_EQ(obj->get_Help(), "");
}

TEST_F(LookupTest, UnknownNamesComeBackUnchanged) {
  auto kernel = host.Kernel();
  auto cm = host.ComponentModel();
  auto var = Variable("HMILANGUAGE");
  var->put_Label("as passed");
  for (std::string name : {"hmilanguage", "HMILANGUAGE ", "HMILANGUAG", "flow_root_hart", ""}) {
    auto obj = var;
    EXPECT_TRUE(model->ComputeVarAttrs(kernel, cm, name, obj) == var);
    EXPECT_EQ(obj->get_Label(), "as passed");
  }
  auto menu = host.FindItem("root_menu", host::kItemMenu)->AsMenu();
  std::string status_display = "__KVX__status_display";
  EXPECT_TRUE(model->ComputeMenuAttrs(kernel, cm, status_display, menu) ==
              host.FindItem("root_menu", host::kItemMenu)->AsMenu());
}

TEST_F(LookupTest, ValidityOfAnUnknownNameIsTheValidityTheObjectHad) {
  auto kernel = host.Kernel();
  auto cm = host.ComponentModel();
  std::string unknown = "NOT_A_VARIABLE";
  for (bool validity : {true, false}) {
    auto var = Variable("HMILANGUAGE");
    var->put_Validity(validity);
    EXPECT_EQ(model->ComputeVarValidity(kernel, cm, unknown, var), validity);
    auto method = host.FindItem("header_status_update", host::kItemMethod)->AsMethod();
    method->put_Validity(validity);
    EXPECT_EQ(model->ComputeMethodValidity(kernel, cm, unknown, method), validity);
  }
}

TEST_F(LookupTest, AMissingObjectFailsInTheValidityLookupsAndPassesThroughTheOthers) {
  auto kernel = host.Kernel();
  auto cm = host.ComponentModel();
  std::string unknown = "NOT_AN_ITEM";
  Ref<IHartVariable> no_variable;
  Ref<IHartMethod> no_method;
  Ref<IHartMenu> no_menu;
  EXPECT_THROW(model->ComputeVarValidity(kernel, cm, unknown, no_variable), HostError);
  EXPECT_THROW(model->ComputeMethodValidity(kernel, cm, unknown, no_method), HostError);
  EXPECT_FALSE(model->ComputeMenuAttrs(kernel, cm, unknown, no_menu));
  EXPECT_FALSE(model->ComputeVarAttrs(kernel, cm, unknown, no_variable));
}

// Fresh item objects of every aspect, each carrying marks that any item procedure would overwrite.
struct MarkedObjects {
  Ref<IHartVariable> variable = platform::CreateInstance<IHartVariable>(host::clsid::Variable);
  Ref<IHartMenu> menu = platform::CreateInstance<IHartMenu>(host::clsid::Menu);
  Ref<IHartCommand> command = platform::CreateInstance<IHartCommand>(host::clsid::Command);
  Ref<IHartMethod> method = platform::CreateInstance<IHartMethod>(host::clsid::Method);
  Ref<IHartRefreshRelation> relation = platform::CreateInstance<IHartRefreshRelation>(host::clsid::RefreshRelation);
  Ref<IHartCollection> collection = platform::CreateInstance<IHartCollection>(host::clsid::Collection);
  Ref<IHartItemArray> array = platform::CreateInstance<IHartItemArray>(host::clsid::ItemArray);
  Ref<host::IHartVarType> type = platform::CreateInstance<host::IHartVarType>(host::clsid::VarType);
  Ref<host::IHartRelationSide> side = platform::CreateInstance<host::IHartRelationSide>(host::clsid::RelationSide);
  Ref<host::IHartMenuItemList> menu_items =
      platform::CreateInstance<host::IHartMenuItemList>(host::clsid::MenuItemList);
  Ref<host::IHartMemberList> members = platform::CreateInstance<host::IHartMemberList>(host::clsid::MemberList);
  Ref<host::IHartElementList> elements = platform::CreateInstance<host::IHartElementList>(host::clsid::ElementList);

  explicit MarkedObjects(bool validity) {
    variable->put_Validity(validity);
    variable->put_Label("mark");
    variable->put_Type(type);
    menu->put_Label("mark");
    menu->put_Items(menu_items);
    command->put_Number(4711);
    method->put_Validity(validity);
    method->put_Label("mark");
    relation->put_RefreshedItems(side);
    relation->put_TriggerItems(side);
    collection->put_Label("mark");
    collection->put_Members(members);
    array->put_Help("mark");
    array->put_Elements(elements);
  }

  void ExpectUntouched(bool validity) const {
    EXPECT_EQ(variable->get_Validity(), validity);
    EXPECT_EQ(variable->get_Label(), "mark");
    EXPECT_TRUE(variable->get_Type() == type);
    EXPECT_EQ(type->EnumEntries().size(), 0u);
    EXPECT_EQ(menu->get_Label(), "mark");
    EXPECT_TRUE(menu->get_Items() == menu_items);
    EXPECT_EQ(menu_items->get_Count(), 0);
    EXPECT_EQ(command->get_Number(), 4711);
    EXPECT_EQ(command->get_Transactions()->get_Count(), 0);
    EXPECT_EQ(method->get_Validity(), validity);
    EXPECT_EQ(method->get_Label(), "mark");
    EXPECT_TRUE(relation->get_RefreshedItems() == side);
    EXPECT_TRUE(relation->get_TriggerItems() == side);
    EXPECT_EQ(side->get_Count(), 0);
    EXPECT_EQ(collection->get_Label(), "mark");
    EXPECT_TRUE(collection->get_Members() == members);
    EXPECT_EQ(members->get_Count(), 0);
    EXPECT_EQ(array->get_Help(), "mark");
    EXPECT_TRUE(array->get_Elements() == elements);
    EXPECT_EQ(elements->get_Count(), 0);
  }
};

// Asks the lookups of one kind for `name` with the marked objects and a missing kernel and component
// model; expects the objects back as passed and the validity they had.
void AskTheLookupsOf(int kind, DDDataModel& model, std::string& name, const MarkedObjects& marked, bool validity) {
  const Ref<IHartKernel> no_kernel;
  const Ref<IHartComponentModel> no_model;
  switch (kind) {
    case host::kItemVariable: {
      auto obj = marked.variable;
      EXPECT_TRUE(model.ComputeVarAttrs(no_kernel, no_model, name, obj) == marked.variable);
      EXPECT_TRUE(model.ComputeVarType(no_kernel, no_model, name, obj) == marked.variable);
      EXPECT_EQ(model.ComputeVarValidity(no_kernel, no_model, name, obj), validity);
      EXPECT_TRUE(obj == marked.variable);
      // The three aspects without items know no name at all.
      Ref<IUnknown> any = marked.variable;
      EXPECT_TRUE(model.ComputeEditDisplayAttrs(no_kernel, no_model, name, any) == marked.variable);
      EXPECT_TRUE(model.ComputeUnitSpecifier(no_kernel, no_model, name, any) == marked.variable);
      EXPECT_TRUE(model.ComputeWriteAsOneSpecifier(no_kernel, no_model, name, any) == marked.variable);
      break;
    }
    case host::kItemMenu: {
      auto obj = marked.menu;
      EXPECT_TRUE(model.ComputeMenuAttrs(no_kernel, no_model, name, obj) == marked.menu);
      EXPECT_TRUE(obj == marked.menu);
      break;
    }
    case host::kItemCommand: {
      auto obj = marked.command;
      EXPECT_TRUE(model.ComputeCmdAttrs(no_kernel, no_model, name, obj) == marked.command);
      EXPECT_TRUE(obj == marked.command);
      break;
    }
    case host::kItemMethod: {
      auto obj = marked.method;
      bool in_abort = false;
      model.ExecuteMethodBody(no_kernel, no_model, name, obj, in_abort);  // a body would open a context
      EXPECT_FALSE(in_abort);
      EXPECT_TRUE(model.ComputeMethodAttrs(no_kernel, no_model, name, obj) == marked.method);
      EXPECT_EQ(model.ComputeMethodValidity(no_kernel, no_model, name, obj), validity);
      EXPECT_TRUE(obj == marked.method);
      break;
    }
    case host::kItemRefreshRelation: {
      auto obj = marked.relation;
      EXPECT_TRUE(model.ComputeRefreshSpecifier(no_kernel, no_model, name, obj) == marked.relation);
      EXPECT_TRUE(obj == marked.relation);
      break;
    }
    case host::kItemCollection: {
      auto obj = marked.collection;
      EXPECT_TRUE(model.ComputeCollectionAttrs(no_kernel, no_model, name, obj) == marked.collection);
      EXPECT_TRUE(obj == marked.collection);
      break;
    }
    case host::kItemItemArray: {
      auto obj = marked.array;
      EXPECT_TRUE(model.ComputeArrayAttrs(no_kernel, no_model, name, obj) == marked.array);
      EXPECT_TRUE(obj == marked.array);
      break;
    }
    default:
      ADD_FAILURE() << "no lookups of kind " << kind;
  }
}

// What a name that an aspect does not know must produce in its lookups: the object as passed (the same
// object, unchanged), the validity it already had, and no call of the host at all. The kernel and the
// component model are missing, so a procedure that ran would fail at its first host call.
void ExpectNoLookupKnows(DDDataModel& model, const std::string& item, const std::vector<int>& kinds_to_ask,
                         bool validity) {
  SCOPED_TRACE("'" + item + "'");
  const MarkedObjects marked(validity);
  for (int kind : kinds_to_ask) {
    std::string name = item;
    try {
      AskTheLookupsOf(kind, model, name, marked, validity);
    } catch (const HostError& error) {
      ADD_FAILURE() << "a lookup of kind " << kind << " ran a procedure: " << error.what();
    }
    EXPECT_EQ(name, item);  // the caller's name is left as it was
  }
  marked.ExpectUntouched(validity);
}

const std::vector<int> kAllKinds = {
    host::kItemVariable,        host::kItemMenu,       host::kItemCommand,  host::kItemMethod,
    host::kItemRefreshRelation, host::kItemCollection, host::kItemItemArray};

// Every name of a kind is unknown to the lookups of every other kind, and its near misses (lower case, a
// blank before or after, the last letter missing) are unknown to its own kind too, unless the kind
// carries that name as well.
template <std::size_t N>
void ExpectOnlyItsOwnKindKnows(DDDataModel& model, const std::array<ItemName, N>& names, int own_kind) {
  std::vector<int> others;
  for (int kind : kAllKinds) {
    if (kind != own_kind) others.push_back(kind);
  }
  for (const ItemName& item : names) {
    const std::string name(item.name);
    for (bool validity : {true, false}) ExpectNoLookupKnows(model, name, others, validity);
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const std::string& miss : {lower, " " + name, name + " ", name.substr(0, name.size() - 1)}) {
      // Some shortened names are names of their own ("xmtr_specific_status_2" of "..._20").
      if (LinearFind(names, miss) < 0) ExpectNoLookupKnows(model, miss, {own_kind}, false);
    }
  }
}

TEST_F(LookupTest, NoLookupKnowsANameOfAnotherKindOrANearMissAndNoneCallsTheHost) {
  ExpectOnlyItsOwnKindKnows(*model, kVariableNames, host::kItemVariable);
  ExpectOnlyItsOwnKindKnows(*model, kMenuNames, host::kItemMenu);
  ExpectOnlyItsOwnKindKnows(*model, kCommandNames, host::kItemCommand);
  ExpectOnlyItsOwnKindKnows(*model, kMethodNames, host::kItemMethod);
  ExpectOnlyItsOwnKindKnows(*model, kRelationNames, host::kItemRefreshRelation);
  ExpectOnlyItsOwnKindKnows(*model, kCollectionNames, host::kItemCollection);
  ExpectOnlyItsOwnKindKnows(*model, kArrayNames, host::kItemItemArray);
  // Names that no item of any kind carries, standard menu 6 among them.
  for (const std::string& name : {std::string(), std::string("__KVX__status_display"), std::string("NO_SUCH_ITEM"),
                                  std::string("HMILANGUAGE\0", 12)}) {
    for (bool validity : {true, false}) ExpectNoLookupKnows(*model, name, kAllKinds, validity);
  }
}

// The first and the last name of every table reach the procedure of their item.
TEST_F(LookupTest, TheFirstAndLastNameOfEveryTableReachTheirProcedures) {
  EXPECT_EQ(host.ComputeVarAttrs("header_status")->get_Label(), "Device status|de|Gerätestatus");
  EXPECT_EQ(host.ComputeVarAttrs("__KVX__InterfaceVersion")->get_Label(), "Interface Version");
  EXPECT_EQ(host.ComputeMenuAttrs("flow_root_hart")->get_Label(), "|en|HART output|de|HART Ausgang");
  EXPECT_EQ(host.ComputeMenuAttrs("menu_Simulation_Output_CH_3")->get_Label(),
            "|en|CURRENT OUTPUT 3|de|STROMAUSGANG   3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3");
  auto first_command = host.ComputeCmdAttrs("read_unique_identifier");
  ASSERT_GE(first_command->get_Transactions()->get_Count(), 1);
  EXPECT_EQ(first_command->get_Transactions()->get_Item(0)->get_Reply()->get_Item(0)->get_Reference()->get_Name(),
            "response_code");
  EXPECT_EQ(host.ComputeCmdAttrs("write_member_of_array_5")->get_Number(), 183);
  EXPECT_EQ(host.ComputeMethodAttrs("header_status_update")->get_Label(), "Updates header Status");
  host.ExecuteMethod("set__KVX__DTM_is_online");
  EXPECT_TRUE(platform::Equal(host.GetValue("__KVX__DTM_is_online"), platform::Variant::Long(1)));
  EXPECT_EQ(host.ComputeRefreshSpecifier("SYSUNITVOLFLOW_Refresh")->get_TriggerItems()->get_Item(0)->get_Name(),
            "SYSUNITVOLFLOW");
  EXPECT_EQ(
      host.ComputeRefreshSpecifier("MAINTENANCESELECTREFCOND_Refresh")->get_TriggerItems()->get_Item(0)->get_Name(),
      "MAINTENANCESELECTREFCOND");
  EXPECT_EQ(host.ComputeCollectionAttrs("off_collection")->get_Members()->get_Item(0)->get_Name(), "DIGITAL_UNITS");
  EXPECT_EQ(host.ComputeCollectionAttrs("DTMData")->get_Members()->get_Item(0)->get_Name(), "TAG");
  EXPECT_GE(host.ComputeArrayAttrs("arrVarParams1SubIdx1")->get_Elements()->get_Count(), 1);
  EXPECT_EQ(host.ComputeArrayAttrs("loop_warning_variables")->get_Elements()->get_Item(0)->get_Reference()->get_Name(),
            "CURROUTPASSIGN1");
}

// The validity lookups answer what the procedure left in the object.
TEST_F(LookupTest, ValidityLookupsAnswerTheValidityTheProcedureSet) {
  auto kernel = host.Kernel();
  auto cm = host.ComponentModel();
  // Reserved to service access: invalid while the device is locked.
  host.SetValue("HMISTATELOCKING", platform::Variant::Integer(0));
  std::string service_item = "VERSIONINFOAMPHWID";
  auto var = Variable("VERSIONINFOAMPHWID");
  var->put_Validity(true);
  EXPECT_FALSE(model->ComputeVarValidity(kernel, cm, service_item, var));
  host.SetValue("HMISTATELOCKING", platform::Variant::Integer(2));
  EXPECT_TRUE(model->ComputeVarValidity(kernel, cm, service_item, var));
  // The edit notice is never valid.
  std::string notice = "give_update_notice";
  auto method = host.FindItem(notice, host::kItemMethod)->AsMethod();
  method->put_Validity(true);
  EXPECT_FALSE(model->ComputeMethodValidity(kernel, cm, notice, method));
}

TEST_F(LookupTest, AnUnknownMethodRunsNothing) {
  auto method = host.FindItem("header_status_update", host::kItemMethod)->AsMethod();
  std::string name = "no_such_method";
  bool in_abort = false;
  model->ExecuteMethodBody(host.Kernel(), host.ComponentModel(), name, method, in_abort);
  EXPECT_TRUE(host.Transcript().empty());
  EXPECT_TRUE(host.ErrorLog().empty());
}

}  // namespace
}  // namespace tarvelo::frame
