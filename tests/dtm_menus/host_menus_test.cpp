// The menus the host opens for its own functions, the standard menu numbers that name them, and the
// connection data.
#include "dtm_menus/host_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::KernelWrapper;
using refhost::ReferenceHost;
using testing_support::view::MenuEntries;
using Lines = std::vector<std::string>;

// A kernel whose connection data lacks one member.
class MissingMemberKernel : public KernelWrapper {
 public:
  // Wraps the real kernel and remembers the one member name it will refuse to resolve.
  MissingMemberKernel(Ref<host::IHartKernel> target, std::string member)
      : KernelWrapper(std::move(target)), member_(std::move(member)) {}
  // Returns null only for the chosen member name and forwards every other lookup unchanged, so
  // exactly one member of a collection goes missing.
  Ref<host::IHartItem> CollectionMember(Ref<host::IHartCollection> collection, const std::string& name) override {
    if (name == member_) return nullptr;
    return KernelWrapper::CollectionMember(collection, name);
  }

 private:
  std::string member_;
};

class HostMenusTest : public ::testing::Test {
 protected:
  // Unlike the function-menu tests, no slot, option or access values are set here; each test
  // writes the ones it relies on.
  void SetUp() override { host.InitAll(); }
  // Writes a 16-bit integer variable; the cast wraps values outside the int16 range.
  void Set(const char* name, int value) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value))); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The trend menu is named by both numbers 4 and 5, and each named menu must compute to at least
// one entry.
TEST_F(HostMenusTest, StandardMenuNumbersLeadToTheirMenus) {
  frame::KernelInformation info;
  const std::pair<int, const char*> named[] = {{1, "UploadMenuDTM"},       {2, "menu_Print_Offline"},
                                               {3, "menu_Print_Online"},   {4, "menuObserveTrend"},
                                               {5, "menuObserveTrend"},    {11, "menu_Simulation"},
                                               {12, "__KVX__connection_menu"}};
  // Pins the assignment and slot codes that the simulation menu reads, so its entry count does not
  // rest on InitAll's defaults; its three supervision entries are present either way.
  Set("CURROUTPASSIGN1", 0);
  Set("HWBLOCKTABLEENTRY2", 0);
  Set("HWBLOCKTABLEENTRY3", 0);
  for (const auto& [number, name] : named) {
    SCOPED_TRACE(number);
    EXPECT_EQ(info.get_StdMenuEntry(number), name);
    EXPECT_GT(host.ComputeMenuAttrs(name)->get_Items()->get_Count(), 0);
  }
  // The status display has a number but no menu: the request comes back untouched.
  EXPECT_EQ(info.get_StdMenuEntry(6), "__KVX__status_display");
  // Numbers with no standard menu, 0 included, give an empty name.
  for (int none : {0, 7, 8, 9, 10, 13}) EXPECT_EQ(info.get_StdMenuEntry(none), "") << none;
}

// The print menus have empty labels and differ only in their first entry: the offline one opens
// the offline group-select twin.
TEST_F(HostMenusTest, PrintAndTrendMenus) {
  auto offline = host.ComputeMenuAttrs("menu_Print_Offline");
  EXPECT_EQ(offline->get_Label(), "");
  EXPECT_EQ(MenuEntries(offline), (Lines{"GroupSelect_Menu1_OFFLINE/2", "DeviceData_Menu/2"}));
  auto online = host.ComputeMenuAttrs("menu_Print_Online");
  EXPECT_EQ(online->get_Label(), "");
  EXPECT_EQ(MenuEntries(online), (Lines{"GroupSelect_Menu1/2", "DeviceData_Menu/2"}));

  auto trend = host.ComputeMenuAttrs("menuObserveTrend");
  EXPECT_EQ(trend->get_Label(), "Observe");
  // Every trend entry is a variable with qualifier flag 1 set and flag 0 clear.
  EXPECT_EQ(MenuEntries(trend),
            (Lines{"MEASVARMASSFLOW/0 [1]", "MEASVARVOLFLOW/0 [1]", "MEASVARSTDVOLFLOW/0 [1]", "MEASVARDENSITY/0 [1]",
                   "MEASVARSTDDENSITY/0 [1]", "MEASVARTEMPERATURE/0 [1]", "TOTSUM1/0 [1]", "TOTSUM2/0 [1]",
                   "TOTSUM3/0 [1]", "CURROUTPNOMINALCURR1/0 [1]", "CURROUTPNOMINALCURR2/0 [1]",
                   "CURROUTPNOMINALCURR3/0 [1]", "SERVICECORIOLISEXCITERCURRENT/0 [1]"}));
}

// The three supervision entries always lead, and channel menus are appended after them.
TEST_F(HostMenusTest, SimulationOffersFittedAndAssignedCurrentOutputs) {
  struct Case {
    const char* what;
    int e2, e3;
    int assign1, assign2, assign3;
    Lines channels;
  };
  // The first case shows that an assignment of 0 drops a channel even when other modules are
  // fitted. The third case shows the same for channel two alone.
  const Case cases[] = {
      {"no current output assigned, other modules", 68, 72, 0, 5, 5, {}},
      {"all three fitted and assigned", 96, 96, 1, 2, 3,
       {"menu_Simulation_Output_CH_1/2", "menu_Simulation_Output_CH_2/2", "menu_Simulation_Output_CH_3/2"}},
      {"output 2 not assigned", 96, 96, 1, 0, 3, {"menu_Simulation_Output_CH_1/2", "menu_Simulation_Output_CH_3/2"}},
      {"only output 2 fitted", 0, 96, 1, 2, 3, {"menu_Simulation_Output_CH_1/2", "menu_Simulation_Output_CH_2/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set("HWBLOCKTABLEENTRY2", c.e2);
    Set("HWBLOCKTABLEENTRY3", c.e3);
    Set("CURROUTPASSIGN1", c.assign1);
    Set("CURROUTPASSIGN2", c.assign2);
    Set("CURROUTPASSIGN3", c.assign3);
    auto menu = host.ComputeMenuAttrs("menu_Simulation");
    EXPECT_EQ(menu->get_Label(), "Simulation");
    // Appending each case's channels to the fixed head gives the full expected list.
    Lines expected = {"SUPERVISIONSIMFAILSAFEMODE/0", "SUPERVISIONSIMMEASVAR/0", "SUPERVISIONSIMVAL/0"};
    expected.insert(expected.end(), c.channels.begin(), c.channels.end());
    EXPECT_EQ(MenuEntries(menu), expected);
  }
}

// Both slots are 0 and assignment 1 is 1, so only channel one qualifies.
TEST_F(HostMenusTest, AnUnfittedOutputsAssignmentIsNotRead) {
  Set("HWBLOCKTABLEENTRY2", 0);
  Set("HWBLOCKTABLEENTRY3", 0);
  Set("CURROUTPASSIGN1", 1);
  auto log = testing_support::NewLog();
  auto recording = MakeRef<testing_support::RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel = recording;
  auto obj = host.FindItem("menu_Simulation", host::kItemMenu)->AsMenu();
  ComputeMenuAttrs_menu_Simulation(kernel, host.ComponentModel(), obj);
  // Assignments 2 and 3 are never read when their outputs are not fitted, so the slot check must
  // come before the assignment read.
  EXPECT_EQ(recording->Count("Variable", "CURROUTPASSIGN2"), 0);
  EXPECT_EQ(recording->Count("Variable", "CURROUTPASSIGN3"), 0);
  // Each of slots two and three is still read twice, once for each of the two channel checks that
  // consult it.
  EXPECT_EQ(recording->Count("Variable", "HWBLOCKTABLEENTRY2"), 2);
  EXPECT_EQ(recording->Count("Variable", "HWBLOCKTABLEENTRY3"), 2);
}

TEST_F(HostMenusTest, SimulationChannelMenus) {
  struct Case {
    const char* menu;
    const char* label;
    Lines entries;
  };
  // Each channel menu holds its own simulation mode and value variables, numbered like the
  // channel.
  const Case cases[] = {
      {"menu_Simulation_Output_CH_1", "|en|CURRENT OUTPUT 1|de|STROMAUSGANG   1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1",
       {"CURROUTPSIMMODE1/0", "CURROUTPSIMVAL1/0"}},
      {"menu_Simulation_Output_CH_2", "|en|CURRENT OUTPUT 2|de|STROMAUSGANG   2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
       {"CURROUTPSIMMODE2/0", "CURROUTPSIMVAL2/0"}},
      {"menu_Simulation_Output_CH_3", "|en|CURRENT OUTPUT 3|de|STROMAUSGANG   3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3",
       {"CURROUTPSIMMODE3/0", "CURROUTPSIMVAL3/0"}},
  };
  for (const Case& c : cases) {
    auto menu = host.ComputeMenuAttrs(c.menu);
    EXPECT_EQ(menu->get_Label(), c.label);
    EXPECT_EQ(MenuEntries(menu), c.entries);
  }
}

TEST_F(HostMenusTest, ConnectionDataAndConnectionMenu) {
  auto data = host.ComputeCollectionAttrs("DTMData");
  auto members = data->get_Members();
  // ASSERT stops the test here, so the loop below never indexes past the end if a member is
  // missing.
  ASSERT_EQ(members->get_Count(), 2);
  // Each pair holds the member name in the collection and the name of the variable it refers to.
  const std::pair<const char*, const char*> expected[] = {{"TAG", "tag"}, {"ADDRESSNr", "polling_address"}};
  for (int i = 0; i < 2; ++i) {
    auto member = members->get_Item(i);
    EXPECT_EQ(member->get_Name(), expected[i].first);
    EXPECT_EQ(member->get_Reference()->get_Name(), expected[i].second);
    EXPECT_EQ(member->get_Reference()->get_Kind(), host::kItemVariable);
    EXPECT_EQ(member->get_Description(), "");
    EXPECT_EQ(member->get_Help(), "");
  }
  // Computing the collection again must still give two members, so repeated computation does not
  // append duplicates.
  EXPECT_EQ(host.ComputeCollectionAttrs("DTMData")->get_Members()->get_Count(), 2);

  auto menu = host.ComputeMenuAttrs("__KVX__connection_menu");
  EXPECT_EQ(menu->get_Label(), "Communication|de|Kommunikation");
  // Only polling_address carries flag 1; the three host-specific entries after it are plain
  // variables.
  EXPECT_EQ(MenuEntries(menu), (Lines{"tag/0", "polling_address/0 [1]", "__KVX__DynAvailTime/0",
                                      "__KVX__StaticAvailTime/0", "__KVX__RefreshOnConnect/0"}));
  // A complete computation leaves nothing in the host's error log.
  EXPECT_TRUE(host.ErrorLog().empty());
}

// With ADDRESSNr unresolved, the connection menu procedure throws a HostError instead of logging.
TEST_F(HostMenusTest, AMissingConnectionMemberEndsTheRequestWithAnError) {
  Ref<host::IHartKernel> kernel = MakeRef<MissingMemberKernel>(host.Kernel(), "ADDRESSNr");
  auto obj = host.FindItem("__KVX__connection_menu", host::kItemMenu)->AsMenu();
  EXPECT_THROW(ComputeMenuAttrs___KVX__connection_menu(kernel, host.ComponentModel(), obj), platform::HostError);
  // The entry for tag, added before the failing lookup, stays in the menu object; nothing after it
  // is added.
  EXPECT_EQ(MenuEntries(obj), Lines{"tag/0"});
  // The failure is reported only by the exception, so the error log stays empty.
  EXPECT_TRUE(host.ErrorLog().empty());
}

TEST_F(HostMenusTest, DiagnosisAndReset) {
  auto diagnosis = host.ComputeMenuAttrs("menu_Diagnosis");
  EXPECT_EQ(diagnosis->get_Label(), "Diagnosis");
  Lines expected = {"__KVX__ResetCCFMethod/4", "device_status/0"};
  // The status entries run from 0 to 22 inclusive, 23 in all, after the reset method (kind 4) and
  // device_status.
  for (int i = 0; i <= 22; ++i) expected.push_back("xmtr_specific_status_" + std::to_string(i) + "/0");
  EXPECT_EQ(MenuEntries(diagnosis), expected);
  auto reset = host.ComputeMenuAttrs("menu_Reset");
  EXPECT_EQ(reset->get_Label(), "Reset");
  EXPECT_EQ(MenuEntries(reset), Lines{"SUPERVISIONRST/0"});
}

}  // namespace
}  // namespace tarvelo::dtm_menus
