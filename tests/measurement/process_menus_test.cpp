// The process parameter menus and their offline twins, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;

// One expected menu: the name to compute, the label to match, and the entries compared in order.
struct MenuCase {
  std::string menu;
  std::string label;
  std::vector<std::string> entries;  // "name/kind", " [1]" when read-only in the menu
};

// Six menus, each with an _OFFLINE twin. Group entries carry kind 2 and name the block menus,
// while block entries carry kind 0. The twins differ only in the group, which points to the
// _OFFLINE blocks, and in block 21, whose nine online entries shrink to five offline.
const std::vector<MenuCase> kMenus = {
    {"ProcessGroup_Menu",
     "|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO",
     {"procParaBlock5_Menu/2", "procParaBlock10_Menu/2", "procParaBlock15_Menu/2", "procParaBlock21_Menu/2",
      "procParaBlock32_Menu/2"}},
    {"ProcessGroup_Menu_OFFLINE",
     "|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO",
     {"procParaBlock5_Menu_OFFLINE/2", "procParaBlock10_Menu_OFFLINE/2", "procParaBlock15_Menu_OFFLINE/2",
      "procParaBlock21_Menu_OFFLINE/2", "procParaBlock32_Menu_OFFLINE/2"}},
    {"procParaBlock5_Menu",
     "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE",
     {"PROCPARAASSIGNLOWFLOW/0", "PROCPARALOWFLOWCUTONVAL/0", "PROCPARALOWFLOWCUTHYST/0",
      "PROCPARAPRESSSHOCKSUPRESSION/0"}},
    {"procParaBlock5_Menu_OFFLINE",
     "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE",
     {"PROCPARAASSIGNLOWFLOW/0", "PROCPARALOWFLOWCUTONVAL/0", "PROCPARALOWFLOWCUTHYST/0",
      "PROCPARAPRESSSHOCKSUPRESSION/0"}},
    {"procParaBlock10_Menu",
     "|en|EPD PARAMETER|de|MSÜ PARAMETER|fr|PARAMETRE DPP|it|PARAM.TUBO VUOTO",
     {"PROCPARAEPD/0", "PROCPARAEPDEMPTYADJUST/0", "PROCPARAEPDFULLADJUST/0", "PROCPARAEPDRESPONSETIME/0"}},
    {"procParaBlock10_Menu_OFFLINE",
     "|en|EPD PARAMETER|de|MSÜ PARAMETER|fr|PARAMETRE DPP|it|PARAM.TUBO VUOTO",
     {"PROCPARAEPD/0", "PROCPARAEPDEMPTYADJUST/0", "PROCPARAEPDFULLADJUST/0", "PROCPARAEPDRESPONSETIME/0"}},
    {"procParaBlock15_Menu",
     "|en|REF.PARAMETER|de|REF.PARAMETER|fr|REF.PARAMETER|it|PARAMET.RIFER.",
     {"PROCPARAREFERENCEMODE/0", "PROCPARAFIXREFDENSITY/0", "PROCPARAEXPCOEFLIN/0", "PROCPARAEXPCOEFSQR/0",
      "PROCPARAREFERENCETEMP/0"}},
    {"procParaBlock15_Menu_OFFLINE",
     "|en|REF.PARAMETER|de|REF.PARAMETER|fr|REF.PARAMETER|it|PARAMET.RIFER.",
     {"PROCPARAREFERENCEMODE/0", "PROCPARAFIXREFDENSITY/0", "PROCPARAEXPCOEFLIN/0", "PROCPARAEXPCOEFSQR/0",
      "PROCPARAREFERENCETEMP/0"}},
    {"procParaBlock21_Menu",
     "|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE",
     {"PROCPARAZEROPOINTADJ/0", "PROCPARAZEROPOINT/0", "PROCPARADENSITYADJMODE/0", "PROCPARADENSITYSETVAL/0",
      "PROCPARAMEASUREFLUID/0", "PROCPARADENSITYSETVAL2/0", "PROCPARAMEASUREFLUID2/0", "PROCPARADENSITYADJ/0",
      "PROCPARARESTOREORIG/0"}},
    // No start item offline; what remains is read-only, the restore included.
    {"procParaBlock21_Menu_OFFLINE",
     "|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE",
     {"PROCPARAZEROPOINT/0 [1]", "PROCPARADENSITYADJMODE/0 [1]", "PROCPARADENSITYSETVAL/0 [1]",
      "PROCPARADENSITYSETVAL2/0 [1]", "PROCPARARESTOREORIG/0 [1]"}},
    {"procParaBlock32_Menu",
     "|en|PRESSURE CORREC.|de|DRUCKKORREKTUR|fr|PRESSURE CORREC.|it|CORREZ.PRESSIONE",
     {"PROCPARAPRESSUREMODE/0", "PROCPARAPRESSURE/0"}},
    {"procParaBlock32_Menu_OFFLINE",
     "|en|PRESSURE CORREC.|de|DRUCKKORREKTUR|fr|PRESSURE CORREC.|it|CORREZ.PRESSIONE",
     {"PROCPARAPRESSUREMODE/0", "PROCPARAPRESSURE/0"}},
};

// Every test starts from a freshly initialized host of its own.
class ProcessMenusTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Low-flow assignment, EPD and density adjust mode are set to 0, and access states 0 and 2 are
// both tried. Every menu must still show its full label and entry list, so menu contents depend on
// neither these values nor the lock state.
TEST_F(ProcessMenusTest, EveryMenuListsItsEntriesWhateverTheValues) {
  // Values that make most entries invalid and the device locked: the menus still list everything.
  host.SetValue("PROCPARAASSIGNLOWFLOW", Variant::Integer(0));
  host.SetValue("PROCPARAEPD", Variant::Integer(0));
  host.SetValue("PROCPARADENSITYADJMODE", Variant::Integer(0));
  // One locked state and one service state are tried against the same table.
  for (int state : {0, 2}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const MenuCase& c : kMenus) {
      SCOPED_TRACE(c.menu + " at access state " + std::to_string(state));
      auto menu = host.ComputeMenuAttrs(c.menu);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(view::MenuEntries(menu), c.entries);
    }
  }
}

// Each menu is computed by a separate data model whose kernel is wrapped in a RecordingKernel. An
// empty log means computing the menu made no kernel call that the wrapper records.
TEST_F(ProcessMenusTest, MenusReadNoValues) {
  auto model = MakeRef<frame::DDDataModel>();
  for (const MenuCase& c : kMenus) {
    SCOPED_TRACE(c.menu);
    auto log = testing_support::NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log)};
    // Only the kernel is wrapped; the menu object and the component model come straight from the
    // host.
    auto obj = host.FindItem(c.menu, host::kItemMenu)->AsMenu();
    std::string name = c.menu;
    model->ComputeMenuAttrs(kernel, host.ComponentModel(), name, obj);
    EXPECT_TRUE(log->empty());
  }
}

}  // namespace
}  // namespace tarvelo::measurement
