// The totalizer group, configuration, operation, inventory and handling menus and their offline twins.
#include "totalizers_supervision/totalizer_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using Names = std::vector<std::string>;

// No locking value is set, so the menus are computed from initial values apart from the
// assignments that each test writes.
class TotalizerMenusTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  Names Entries(const std::string& menu) { return view::MenuEntries(host.ComputeMenuAttrs(menu)); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(TotalizerMenusTest, GroupShowsTheOperationBlockWhileItsTotalizerIsAssigned) {
  // TOTASSIGN1 is 1 while TOTASSIGN2 is 0, and group 2 still shows only its configuration block,
  // so the group reads its own totalizer's assignment.
  Set("TOTASSIGN1", 1);
  Set("TOTASSIGN2", 0);
  EXPECT_EQ(Entries("Tot2Group_Menu"), Names{"totBlock72_Menu/2"});
  EXPECT_EQ(Entries("Tot2Group_Menu_OFFLINE"), Names{"totBlock72_Menu_OFFLINE/2"});
  // Assigning totalizer 2 appends the operation block after the configuration block, online and
  // offline alike.
  Set("TOTASSIGN2", 1);
  EXPECT_EQ(Entries("Tot2Group_Menu"), (Names{"totBlock72_Menu/2", "totBlock142_Menu/2"}));
  EXPECT_EQ(Entries("Tot2Group_Menu_OFFLINE"), (Names{"totBlock72_Menu_OFFLINE/2", "totBlock142_Menu_OFFLINE/2"}));
  // Totalizer 3 reads its own assignment only.
  Set("TOTASSIGN3", 0);
  EXPECT_EQ(Entries("Tot3Group_Menu"), Names{"totBlock73_Menu/2"});
  // 77 is above the assignment limit of 39, yet group 3 still grows to two entries, so any nonzero
  // value counts.
  Set("TOTASSIGN3", 77);
  EXPECT_EQ(Entries("Tot3Group_Menu").size(), 2u);

  auto group = host.ComputeMenuAttrs("Tot1Group_Menu");
  EXPECT_EQ(group->get_Label(), "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1");
  // The group label is shared by the online menu and its offline twin, as shown here for totalizer
  // 3 offline.
  EXPECT_EQ(host.ComputeMenuAttrs("Tot3Group_Menu_OFFLINE")->get_Label(),
            "|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3");
}

TEST_F(TotalizerMenusTest, ConfigurationBlocksListAllUnitsAndTheTwinDropsTheReset) {
  // The online configuration block lists the assignment, the three unit variables, the mode and
  // the reset.
  EXPECT_EQ(Entries("totBlock73_Menu"),
            (Names{"TOTASSIGN3/0", "TOTUNITVOL3/0", "TOTUNITMASS3/0", "TOTUNITSTDVOL3/0", "TOTMODE3/0", "TOTRST3/0"}));
  // The offline twin keeps the first five entries and drops only TOTRST3; block 71 offline has
  // five entries too.
  EXPECT_EQ(Entries("totBlock73_Menu_OFFLINE"),
            (Names{"TOTASSIGN3/0", "TOTUNITVOL3/0", "TOTUNITMASS3/0", "TOTUNITSTDVOL3/0", "TOTMODE3/0"}));
  EXPECT_EQ(Entries("totBlock71_Menu_OFFLINE").size(), 5u);
  auto config = host.ComputeMenuAttrs("totBlock72_Menu_OFFLINE");
  EXPECT_EQ(config->get_Label(), "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
}

TEST_F(TotalizerMenusTest, OfflineSumsAreReadOnlyButTheInventoryIsNot) {
  // The offline operation twin keeps both sum entries but tags them with "[1]".
  EXPECT_EQ(Entries("totBlock142_Menu"), (Names{"TOTSUM2/0", "TOTOVERFLOW2/0"}));
  EXPECT_EQ(Entries("totBlock142_Menu_OFFLINE"), (Names{"TOTSUM2/0 [1]", "TOTOVERFLOW2/0 [1]"}));
  EXPECT_EQ(host.ComputeMenuAttrs("totBlock141_Menu_OFFLINE")->get_Label(),
            "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  EXPECT_EQ(Entries("totBlock18_Menu"), (Names{"TOTSUMINVENT/0", "TOTOVERFLOWINVENT/0"}));
  // The inventory twin is identical to the online menu, with no tags and no dropped entries.
  EXPECT_EQ(Entries("totBlock18_Menu_OFFLINE"), (Names{"TOTSUMINVENT/0", "TOTOVERFLOWINVENT/0"}));
  EXPECT_EQ(host.ComputeMenuAttrs("totBlock18_Menu_OFFLINE")->get_Label(),
            "|en|INVENTORY|de|INVENTARZÄHLER|fr|TOTALIS. GENERAL|it|ELENCO");
}

TEST_F(TotalizerMenusTest, HandlingTwinOffersTheFailsafeModeAlone) {
  EXPECT_EQ(Entries("totBlock25_Menu"), (Names{"TOTALLRST/0", "TOTALLFAILSAFEMODE/0"}));
  // The offline handling twin drops TOTALLRST and keeps the failsafe mode as its only entry.
  EXPECT_EQ(Entries("totBlock25_Menu_OFFLINE"), Names{"TOTALLFAILSAFEMODE/0"});
  EXPECT_EQ(host.ComputeMenuAttrs("totBlock25_Menu")->get_Label(),
            "|en|HANDLING TOTAL.|de|ZÄHLERVERWALTUNG|fr|FONCTIO. TOTAL.|it|GESTIONE TOTAL.");
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
