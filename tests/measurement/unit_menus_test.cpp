// The system-unit and special-unit menus, online and offline.
#include "measurement/unit_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

// "name/kind" per entry, with "!f" for every qualifier flag set.
std::vector<std::string> Entries(const Ref<host::IHartMenu>& menu) {
  // Each entry's reference is read twice, once for the name and once for the kind, and the two are
  // joined with "/". A menu item comes out as "sysUnitBlock5_Menu/2" and a variable item as
  // "SYSUNITMASS/0".
  std::vector<std::string> out;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    std::string text = item->get_Reference()->get_Name() + "/" + std::to_string(item->get_Reference()->get_Kind());
    // Only flags 0 to 3 are probed, so an expected string with no "!" proves just those four are
    // clear. For example, an item "X" of kind 0 with flag 2 set would read "X/0!2" and fail every
    // case below.
    for (int flag = 0; flag < 4; ++flag) {
      if (item->get_Flag(flag)) text += "!" + std::to_string(flag);
    }
    out.push_back(text);
  }
  return out;
}

// One menu's expected label, matched verbatim, and its entries in order as Entries formats them.
struct MenuCase {
  const char* name;
  const char* label;
  std::vector<std::string> entries;
};

// Each block list is shared by a menu and its _OFFLINE twin in kMenus, so the test requires both
// to list the same variables in the same order.
const std::vector<std::string> kBlock5 = {"SYSUNITMASSFLOW/0", "SYSUNITMASS/0",       "SYSUNITVOLFLOW/0",
                                          "SYSUNITVOL/0",      "SYSUNITSTDVOLFLOW/0", "SYSUNITSTDVOL/0"};
const std::vector<std::string> kBlock12 = {"SYSUNITDENSITY/0",         "SYSUNITSTDDENSITY/0", "SYSUNITTEMPERATURE/0",
                                           "SYSUNITNOMINALDIAMETER/0", "SYSUNITPRESSURE/0",   "SYSUNITVISCOSITY/0",
                                           "SYSUNITCINVISCOSITY/0"};
const std::vector<std::string> kBlock21 = {"SYSUNITARBITRARYMASS/0",    "SYSUNITARBITRARYMASSFACTOR/0",
                                           "SYSUNITARBITRARYVOL/0",     "SYSUNITARBITRARYVOLFACTOR/0",
                                           "SYSUNITARBITRARYDENSITY/0", "SYSUNITARBITRARYDENSITYFACTOR/0",
                                           "SYSUNITARBITRARYCONC/0",    "SYSUNITARBITRARYCONCFACTOR/0"};

// Labels are compared as whole strings, language tags included, so the double spaces in the
// Italian parts must match exactly.
const char* const kSysLabel = "|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA  SISTEMA";
const char* const kBlock5Label = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
const char* const kBlock12Label = "|en|ADDITIONAL CONF.|de|ZUSATZ-EINSTELL.|fr|CONFIGURAT. ADD.|it|CONFIGUR. ADDIZ.";
const char* const kSpecLabel = "|en|SPECIAL-UNITS|de|SPEZIALEINHEITEN|fr|UNITES SPECIALES|it|UNITA  SPECIALI";
const char* const kBlock21Label = "|en|ARBITRARY UNIT|de|FREIE EINHEIT|fr|UNITE UTILISATEU|it|ALTRE UNITA";

// Each group menu's entries are of kind 2 and name block menus that have their own rows further
// down. The OFFLINE group points only to OFFLINE blocks, while a block and its twin share one
// label and one entry list.
const std::vector<MenuCase> kMenus = {
    {"SysUnitGroup_Menu", kSysLabel, {"sysUnitBlock5_Menu/2", "sysUnitBlock12_Menu/2"}},
    {"SysUnitGroup_Menu_OFFLINE", kSysLabel, {"sysUnitBlock5_Menu_OFFLINE/2", "sysUnitBlock12_Menu_OFFLINE/2"}},
    {"sysUnitBlock5_Menu", kBlock5Label, kBlock5},
    {"sysUnitBlock5_Menu_OFFLINE", kBlock5Label, kBlock5},
    {"sysUnitBlock12_Menu", kBlock12Label, kBlock12},
    {"sysUnitBlock12_Menu_OFFLINE", kBlock12Label, kBlock12},
    {"SpecUnitGroup_Menu", kSpecLabel, {"sysUnitBlock21_Menu/2"}},
    {"SpecUnitGroup_Menu_OFFLINE", kSpecLabel, {"sysUnitBlock21_Menu_OFFLINE/2"}},
    {"sysUnitBlock21_Menu", kBlock21Label, kBlock21},
    {"sysUnitBlock21_Menu_OFFLINE", kBlock21Label, kBlock21},
};

// A fresh data model is wrapped by the reference host, and InitAll runs before any value is set.
TEST(UnitMenusTest, MenusAndTwinsListTheirEntriesWhateverTheDevice) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // no viscosity option, locked: nothing of the menus changes
  for (int option : {0, 1}) {
    // Variant::Integer takes a 16-bit value, so the loop int is narrowed explicitly.
    host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(static_cast<std::int16_t>(option)));
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(option)));
    for (const MenuCase& c : kMenus) {
      // The trace names the menu and the option, so a failure inside the 20 checks points to its
      // case.
      SCOPED_TRACE(std::string(c.name) + " option " + std::to_string(option));
      auto menu = host.ComputeMenuAttrs(c.name);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(Entries(menu), c.entries);
    }
  }
  // Checked once after all menus at both option values, so any error raised while computing them
  // fails the test.
  EXPECT_TRUE(host.ErrorLog().empty());
}

}  // namespace
}  // namespace tarvelo::measurement
