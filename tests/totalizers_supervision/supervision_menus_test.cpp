// The system supervision group and its configuration and operation blocks, online and offline.
#include "totalizers_supervision/supervision_menus.hpp"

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

// Each test gets its own reference host over a fresh data model, so values set in one test never
// reach another; SetUp initializes every item before any menu is computed.
class SupervisionMenusTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  // Entries flattens a computed menu into its entry strings in menu order, so each comparison also
  // checks the order of the entries.
  Names Entries(const std::string& menu) { return view::MenuEntries(host.ComputeMenuAttrs(menu)); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(SupervisionMenusTest, GroupListsTheBlocksOrTheirTwins) {
  // Nothing is set before this, so both lists are computed from initial values; the offline group
  // names the _OFFLINE twin of each block, in the same order as the online group.
  EXPECT_EQ(Entries("SupervisionSysGroup_Menu"), (Names{"supervisionBlock5_Menu/2", "supervisionBlock12_Menu/2"}));
  EXPECT_EQ(Entries("SupervisionSysGroup_Menu_OFFLINE"),
            (Names{"supervisionBlock5_Menu_OFFLINE/2", "supervisionBlock12_Menu_OFFLINE/2"}));
  // Streaming the menu name into each expectation shows which of the two groups failed, since both
  // must carry the same four-language label.
  for (const char* menu : {"SupervisionSysGroup_Menu", "SupervisionSysGroup_Menu_OFFLINE"}) {
    EXPECT_EQ(host.ComputeMenuAttrs(menu)->get_Label(), "|en|SYSTEM|de|SYSTEM|fr|SYSTEME|it|SISTEMA") << menu;
  }
}

TEST_F(SupervisionMenusTest, ConfigurationTwinMarksTheSelectorsAndCategoriesReadOnly) {
  EXPECT_EQ(Entries("supervisionBlock5_Menu"),
            (Names{"SUPERVISIONASSIGNSYSERROR/0", "SUPERVISIONCATEGORYSYSERROR/0", "SUPERVISIONASSIGNPROCERROR/0",
                   "SUPERVISIONCATEGORYPROCERROR/0", "SUPERVISIONRECEIPTFAILURE/0", "SUPERVISIONALARMDELAY/0"}));
  // The offline twin keeps the same six items in the same order but adds a "[1]" suffix to the
  // first four; the receipt failure and alarm delay entries stay as they are online.
  EXPECT_EQ(
      Entries("supervisionBlock5_Menu_OFFLINE"),
      (Names{"SUPERVISIONASSIGNSYSERROR/0 [1]", "SUPERVISIONCATEGORYSYSERROR/0 [1]", "SUPERVISIONASSIGNPROCERROR/0 [1]",
             "SUPERVISIONCATEGORYPROCERROR/0 [1]", "SUPERVISIONRECEIPTFAILURE/0", "SUPERVISIONALARMDELAY/0"}));
  // The online block and its twin share one label, checked in a loop so a mismatch names the menu.
  for (const char* menu : {"supervisionBlock5_Menu", "supervisionBlock5_Menu_OFFLINE"}) {
    EXPECT_EQ(host.ComputeMenuAttrs(menu)->get_Label(),
              "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE")
        << menu;
  }
}

TEST_F(SupervisionMenusTest, OperationTwinHasNoResetsAndReadOnlySimulation) {
  const Names online{"SUPERVISIONPRESENTSYSCONDSTRING/0",
                     "SUPERVISIONPREVIOUSSYSCONDSTRING/0",
                     "SUPERVISIONSIMFAILSAFEMODE/0",
                     "SUPERVISIONSIMMEASVAR/0",
                     "SUPERVISIONSIMVAL/0",
                     "SUPERVISIONRST/0",
                     "SUPERVISIONRSTFCTBLOCKFAILURE/0",
                     "SUPERVISIONOPERATIONHOURS/0"};
  // Whatever the access state: the entries do not depend on their validity.
  for (int state : {0, 2, 3}) {
    // The locking value is written before both menus are computed on each pass, so the loop shows
    // the online list keeps both reset entries for states 0, 2 and 3.
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    EXPECT_EQ(Entries("supervisionBlock12_Menu"), online) << state;
    // The offline twin drops both reset entries and adds "[1]" to the three simulation entries,
    // leaving six entries for every state tried.
    EXPECT_EQ(Entries("supervisionBlock12_Menu_OFFLINE"),
              (Names{"SUPERVISIONPRESENTSYSCONDSTRING/0", "SUPERVISIONPREVIOUSSYSCONDSTRING/0",
                     "SUPERVISIONSIMFAILSAFEMODE/0 [1]", "SUPERVISIONSIMMEASVAR/0 [1]", "SUPERVISIONSIMVAL/0 [1]",
                     "SUPERVISIONOPERATIONHOURS/0"}))
        << state;
  }
  // The operation block and its twin carry the same label, unlike the entry lists, which differ.
  for (const char* menu : {"supervisionBlock12_Menu", "supervisionBlock12_Menu_OFFLINE"}) {
    EXPECT_EQ(host.ComputeMenuAttrs(menu)->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE")
        << menu;
  }
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
