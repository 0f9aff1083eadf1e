// The advanced diagnostics menus and their offline twins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Wraps an int as a 16-bit integer variant, so every value these tests set has to fit in
// std::int16_t or the cast truncates it.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Each test starts from a host with all items initialised, access state 1 and option value 1, then
// changes single values with SetValue and recomputes the menus.
class DiagnosticsMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  }

  // gtest builds a new fixture for each test, so each test gets its own host over a fresh data
  // model and values set in one test do not carry over into another.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The group menu keeps this exact label online and offline, whether or not the option fills it.
const std::string kGroupLabel = "|en|ADV. DIAGNOSTIC|de|ERWEIT. DIAGNOSE|fr|ADV. DIAGNOSTIC|it|DIAGNOST. AVANZ.";

TEST_F(DiagnosticsMenusTest, TheGroupListsTheEightBlocksOnlyWithTheOption) {
  const std::vector<std::string> blocks = {"maintenanceBlock5_Menu",  "maintenanceBlock10_Menu", "maintenanceBlock15_Menu",
                                           "maintenanceBlock24_Menu", "maintenanceBlock33_Menu", "maintenanceBlock42_Menu",
                                           "maintenanceBlock51_Menu", "maintenanceBlock60_Menu"};
  // The empty suffix checks the online menu and "_OFFLINE" its twin; the suffix is added to the
  // menu name and to each expected entry, e.g. "maintenanceBlock5_Menu_OFFLINE/2".
  for (const std::string suffix : {"", "_OFFLINE"}) {
    SCOPED_TRACE("PredMaintenanceGroup_Menu" + suffix);
    std::vector<std::string> expected;
    for (const auto& b : blocks) expected.push_back(b + suffix + "/2");
    // The option is set back to 1 on every pass because the inner loop leaves it at 2 after the
    // first suffix.
    host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
    auto menu = host.ComputeMenuAttrs("PredMaintenanceGroup_Menu" + suffix);
    EXPECT_EQ(menu->get_Label(), kGroupLabel);
    EXPECT_EQ(view::MenuEntries(menu), expected);
    // Both 0 and 2 give an empty list, so the menu does not treat every non-zero option value as
    // on; only 1 shows the eight blocks.
    for (int other : {0, 2}) {
      host.SetValue("VERSIONINFOFCHIPADVDIG", Int(other));
      menu = host.ComputeMenuAttrs("PredMaintenanceGroup_Menu" + suffix);
      EXPECT_EQ(menu->get_Label(), kGroupLabel);
      EXPECT_EQ(view::MenuEntries(menu), std::vector<std::string>{}) << other;
    }
  }
}

TEST_F(DiagnosticsMenusTest, ControlBlocksMarkTheStartersReadOnlyOffline) {
  struct Case {
    std::string menu;
    std::string label;
    std::vector<std::string> online;
    std::vector<std::string> offline;
  };
  // The offline list differs from the online one only by the " [1]" mark, which appears on
  // MAINTENANCEREFCONDUSER in block 5 and on MAINTENANCEDOACQUISITION in block 10.
  const std::vector<Case> cases = {
      {"maintenanceBlock5_Menu",
       "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE",
       {"MAINTENANCEREFCONDUSER/0", "MAINTENANCESELECTREFCOND/0", "MAINTENANCEWARNINGMODE/0"},
       {"MAINTENANCEREFCONDUSER/0 [1]", "MAINTENANCESELECTREFCOND/0", "MAINTENANCEWARNINGMODE/0"}},
      {"maintenanceBlock10_Menu",
       "|en|ACQUISITION|de|AKQOUISITION|fr|ACQUISITION|it|ACQUISIZIONE",
       {"MAINTENANCEACQUSIITIONMODE/0", "MAINTENANCEACQUSITIONPERIODE/0", "MAINTENANCEDOACQUISITION/0",
        "MAINTENANCERESETHISTORY/0"},
       {"MAINTENANCEACQUSIITIONMODE/0", "MAINTENANCEACQUSITIONPERIODE/0", "MAINTENANCEDOACQUISITION/0 [1]",
        "MAINTENANCERESETHISTORY/0"}},
  };
  // The blocks read nothing: the option and the access state do not matter.
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  // Option 0 empties the group menu, yet the blocks still list their entries when asked for
  // directly.
  host.SetValue("HMISTATELOCKING", Int(0));
  for (const Case& c : cases) {
    auto online = host.ComputeMenuAttrs(c.menu);
    EXPECT_EQ(online->get_Label(), c.label);
    EXPECT_EQ(view::MenuEntries(online), c.online);
    // The offline twin is named by appending "_OFFLINE" and keeps the online label.
    auto offline = host.ComputeMenuAttrs(c.menu + "_OFFLINE");
    EXPECT_EQ(offline->get_Label(), c.label);
    EXPECT_EQ(view::MenuEntries(offline), c.offline);
  }
}

TEST_F(DiagnosticsMenusTest, QuantityBlocksListTheSevenValuesInBothViews) {
  struct Case {
    std::string menu;
    std::string quantity;
    std::string label;
  };
  // Each case pairs a block with the quantity suffix used in its variable names; labels are
  // compared as whole strings, so the language order matters, as in the last case, which starts
  // with "|de|".
  const std::vector<Case> cases = {
      {"maintenanceBlock15_Menu", "MASSFLOW", "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"},
      {"maintenanceBlock24_Menu", "DENS", "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"},
      {"maintenanceBlock33_Menu", "STDDENS", "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."},
      {"maintenanceBlock42_Menu", "TEMP", "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"},
      {"maintenanceBlock51_Menu", "TUBEDAMP", "|en|TUBE DAMPING|de|ROHRDÄMPFUNG|fr|TUBE DAMPING|it|SMORZAM. TUBI"},
      {"maintenanceBlock60_Menu", "ELDYNSENS", "|de|EL.DYN.SENS.|fr|EL.DYN.SENS.|it|SENS.ELETTRODIN.|en|EL.DYN.SENS."},
  };
  // Option 0 is set here as well, to show that the quantity blocks list their values without the
  // option.
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    // Builds "MAINTENANCE" + kind + quantity + "/0", e.g. "MAINTENANCEFACREFVALMASSFLOW/0", in the
    // order the menu must list the entries.
    for (const char* kind : {"FACREFVAL", "USERREFVAL", "ACTVAL", "MINVAL", "MAXVAL", "ACTDEV", "WARNLEVEL"}) {
      expected.push_back(std::string("MAINTENANCE") + kind + c.quantity + "/0");
    }
    // Unlike the control blocks, the offline view expects the same list with no " [1]" marks.
    for (const std::string suffix : {"", "_OFFLINE"}) {
      SCOPED_TRACE(c.menu + suffix);
      auto menu = host.ComputeMenuAttrs(c.menu + suffix);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(view::MenuEntries(menu), expected);
    }
  }
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
