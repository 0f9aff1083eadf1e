// The display and operation menus and their offline twins.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

using Entries = std::vector<std::string>;

// Each test builds its own host over a fresh data model.
class DisplayMenusTest : public ::testing::Test {
 protected:
  // The access state and main-line assignment are set only as a known baseline; the expected menus
  // here do not change with either.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Variant::Integer(0));
    host.SetValue("HMIASSIGNLINE", Variant::Integer(0));
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The online operation group lists three blocks and its offline twin only two. The display test
// block hmiBlock16 has no offline counterpart, and the last line of the file checks that no such
// item exists.
TEST_F(DisplayMenusTest, TheDisplayTestIsOnlineOnly) {
  const std::string label = "|en|CONTROL|de|BEDIENUNG|fr|CONTR0LE|it|CONTROLLO";
  auto online = host.ComputeMenuAttrs("OperationGroup_Menu");
  EXPECT_EQ(online->get_Label(), label);
  // Group menus list other menus, each marked /2, while the block menus below list variables
  // marked /0.
  EXPECT_EQ(view::MenuEntries(online), (Entries{"hmiBlock5_Menu/2", "hmiBlock12_Menu/2", "hmiBlock16_Menu/2"}));
  auto offline = host.ComputeMenuAttrs("OperationGroup_Menu_OFFLINE");
  EXPECT_EQ(offline->get_Label(), label);
  EXPECT_EQ(view::MenuEntries(offline), (Entries{"hmiBlock5_Menu_OFFLINE/2", "hmiBlock12_Menu_OFFLINE/2"}));
  auto test = host.ComputeMenuAttrs("hmiBlock16_Menu");
  EXPECT_EQ(test->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  EXPECT_EQ(view::MenuEntries(test), Entries{"HMITST/0"});
}

// Each line group names two blocks, and its _OFFLINE twin names the _OFFLINE twins of those blocks
// under the same label.
TEST_F(DisplayMenusTest, GroupMenusNameTheirBlocksOrTheirTwins) {
  struct Case {
    std::string menu;
    std::string label;
    std::string first, second;
  };
  const std::vector<Case> cases = {
      {"MainLineGroup_Menu", "|en|MAIN LINE|de|HAUPTZEILE|fr|LIGNE PRINCIPALE|it|LINEA PRINCIPALE", "hmiBlock20_Menu",
       "hmiBlock26_Menu"},
      {"AddLineGroup_Menu", "|en|ADDITION LINE|de|ZUSATZZEILE|fr|LIGNE ADDITIONN.|it|LINEA  ADDIZION.",
       "hmiBlock32_Menu", "hmiBlock38_Menu"},
      {"InfoLineGroup_Menu", "|en|INFORMATION LINE|de|INFOZEILE|fr|INFORMAT. LIGNE|it|LINEA INFORMAZ.",
       "hmiBlock44_Menu", "hmiBlock50_Menu"},
  };
  for (const Case& c : cases) {
    // The empty suffix checks the online menu, and _OFFLINE checks its twin with the same
    // expectations.
    for (const std::string suffix : {"", "_OFFLINE"}) {
      SCOPED_TRACE(c.menu + suffix);
      auto menu = host.ComputeMenuAttrs(c.menu + suffix);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(view::MenuEntries(menu), (Entries{c.first + suffix + "/2", c.second + suffix + "/2"}));
    }
  }
}

// Unlike the group menus, an offline block lists the same online variable names as its online
// twin, with no suffix added to its entries.
TEST_F(DisplayMenusTest, BlocksAreTheSameInBothViewsWithoutFlags) {
  const std::string conf = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
  const std::string mult = "|en|MULTIPLEX|de|MULTIPLEX|fr|MULTIPLEXAGE|it|MULTIPLEX";
  struct Case {
    std::string menu;
    std::string label;
    Entries entries;
  };
  // Only the additional and info blocks, and their multiplex twins, end with a display mode entry,
  // the same four lines that have display modes in the formats tests.
  const std::vector<Case> cases = {
      {"hmiBlock5_Menu",
       "|en|BASIC CONFIG.|de|GRUNDEINSTELLUNG|fr|CONFIG. DE BASE|it|CONFIGURAZ. BASE",
       {"HMILANGUAGE/0", "HMIDAMPING/0", "HMILCDCONTRAST/0"}},
      {"hmiBlock12_Menu",
       "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO",
       {"HMIACCESSCODE_LOCAL/0", "HMIPRIVATECODE/0", "HMISTATELOCKING/0"}},
      {"hmiBlock20_Menu",
       conf,
       {"HMIASSIGNLINE/0", "HMIHUNDREDPERCENTVAL/0", "HMIHUNDREDPERCVALSTDVOLFL/0", "HMIFORMAT/0"}},
      {"hmiBlock26_Menu",
       mult,
       {"HMIASSIGNLINEMULTMAIN/0", "HMIHUNDREDPERCENTVALMULTMAIN/0", "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN/0",
        "HMIFORMATMULTMAIN/0"}},
      {"hmiBlock32_Menu",
       conf,
       {"HMIASSIGNLINEADD/0", "HMIHUNDREDPERCENTVALADD/0", "HMIHUNDREDPERCVALSTDVOLFLADD/0", "HMIFORMATADD/0",
        "HMIDISPLAYMODEADD/0"}},
      {"hmiBlock38_Menu",
       mult,
       {"HMIASSIGNLINEMULTADD/0", "HMIHUNDREDPERCENTVALMULTADD/0", "HMIHUNDREDPERCVALSTDVOLFLMULTADD/0",
        "HMIFORMATMULTADD/0", "HMIDISPLAYMODEMULTADD/0"}},
      {"hmiBlock44_Menu",
       conf,
       {"HMIASSIGNLINEINFO/0", "HMIHUNDREDPERCENTVALINFO/0", "HMIHUNDREDPERCVALSTDVOLFLINFO/0", "HMIFORMATINFO/0",
        "HMIDISPLAYMODEINFO/0"}},
      {"hmiBlock50_Menu",
       mult,
       {"HMIASSIGNLINEMULTINFO/0", "HMIHUNDREDPERCENTVALMULTINFO/0", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO/0",
        "HMIFORMATMULTINFO/0", "HMIDISPLAYMODEMULTINFO/0"}},
  };
  for (const Case& c : cases) {
    for (const std::string suffix : {"", "_OFFLINE"}) {
      SCOPED_TRACE(c.menu + suffix);
      auto menu = host.ComputeMenuAttrs(c.menu + suffix);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(view::MenuEntries(menu), c.entries);
    }
  }
}


// The menus have no condition: they are built without the kernel and the component model, with the
// entries the host's own request gives.
TEST_F(DisplayMenusTest, MenusUseNeitherKernelNorComponentModel) {
  // A second model, separate from the one inside the host, receives the direct calls below.
  auto model = MakeRef<frame::DDDataModel>();
  for (const std::string base : {"OperationGroup_Menu", "hmiBlock5_Menu", "hmiBlock12_Menu", "MainLineGroup_Menu",
                                 "hmiBlock20_Menu", "hmiBlock26_Menu", "AddLineGroup_Menu", "hmiBlock32_Menu",
                                 "hmiBlock38_Menu", "InfoLineGroup_Menu", "hmiBlock44_Menu", "hmiBlock50_Menu"}) {
    for (const std::string suffix : {"", "_OFFLINE"}) {
      std::string name = base + suffix;
      SCOPED_TRACE(name);
      // The expected entries come from the host's own request, so this test checks only that the
      // direct call gives the same entries.
      const Entries expected = view::MenuEntries(host.ComputeMenuAttrs(name));
      // The menu object is taken from the host and its items are cleared, so any entries found
      // afterwards must come from the direct call.
      platform::Ref<host::IHartMenu> obj = host.FindItem(name, host::kItemMenu)->AsMenu();
      obj->put_Items(nullptr);
      // Empty kernel and component model references: the call still succeeds because menus read no
      // values.
      model->ComputeMenuAttrs(platform::Ref<host::IHartKernel>{}, platform::Ref<host::IHartComponentModel>{}, name,
                              obj);
      EXPECT_EQ(view::MenuEntries(obj), expected);
      // Stops the comparison from passing when both lists are empty.
      EXPECT_FALSE(expected.empty());
    }
  }
  // hmiBlock16_Menu is checked on its own because it has no _OFFLINE twin to loop over.
  std::string name = "hmiBlock16_Menu";
  platform::Ref<host::IHartMenu> obj = host.FindItem(name, host::kItemMenu)->AsMenu();
  model->ComputeMenuAttrs(platform::Ref<host::IHartKernel>{}, platform::Ref<host::IHartComponentModel>{}, name, obj);
  EXPECT_EQ(view::MenuEntries(obj), Entries{"HMITST/0"});
  // FindItem gives a null reference for an item that does not exist, which tests as false.
  EXPECT_FALSE(host.FindItem("hmiBlock16_Menu_OFFLINE", host::kItemMenu));
}

}  // namespace
}  // namespace tarvelo::display
