// Name lookups: exact matching, unknown names, and the dispatch to item procedures.
#include <gtest/gtest.h>

#include <array>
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
