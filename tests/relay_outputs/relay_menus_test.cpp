// The relay output menus online and offline.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::relay_outputs {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::RecordingKernel;

// Values go to the host as 16-bit integers, as in the other relay tests.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }
using Entries = std::vector<std::string>;

class RelayMenusTest : public ::testing::Test {
 protected:
  // Slots 2 and 3 at 72 make both relays present, and assignment 7 on both means every group menu
  // starts with all three blocks.
  void SetUp() override {
    host.InitAll();
    Slots(72, 72, 255);
    host.SetValue("STATERELOUTPASSIGN1", Int(7));
    host.SetValue("STATERELOUTPASSIGN2", Int(7));
  }

  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  // Lists a menu's entries through its computed attributes, in the "name/kind" form of
  // MenuEntries.
  Entries Shown(const std::string& menu) { return view::MenuEntries(host.ComputeMenuAttrs(menu)); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(RelayMenusTest, GroupMenusFollowPresenceAndAssignment) {
  // The full contents of each group menu: the configuration, operation and information block menus
  // of that relay, each of kind 2.
  const Entries full1 = {"stateRelOutpBlock61_Menu/2", "stateRelOutpBlock141_Menu/2", "stateRelOutpBlock181_Menu/2"};
  const Entries full2 = {"stateRelOutpBlock62_Menu/2", "stateRelOutpBlock142_Menu/2", "stateRelOutpBlock182_Menu/2"};
  struct Case {
    int s2, s3, s4, assign1, assign2;
    Entries relay1, relay2;
  };
  // An absent relay gets an empty group menu. Assignment 0 drops only the middle (operation)
  // block, while assignments 1, 2 and 7 keep all three.
  const std::vector<Case> cases = {
      {255, 255, 255, 7, 7, {}, {}},
      {255, 255, 72, 7, 7, full1, {}},
      {255, 72, 255, 7, 7, full1, {}},
      {72, 96, 72, 7, 7, full1, full2},
      {255, 72, 72, 7, 7, full1, full2},
      {72, 72, 72, 7, 7, full1, full2},
      {72, 72, 255, 0, 2, {full1[0], full1[2]}, full2},
      {72, 72, 255, 1, 0, full1, {full2[0], full2[2]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s2 << "/" << c.s3 << "/" << c.s4 << " assigned " << c.assign1 << "/"
                                    << c.assign2);
    Slots(c.s2, c.s3, c.s4);
    host.SetValue("STATERELOUTPASSIGN1", Int(c.assign1));
    host.SetValue("STATERELOUTPASSIGN2", Int(c.assign2));
    auto menu1 = host.ComputeMenuAttrs("RelayOutp1Group_Menu");
    EXPECT_EQ(menu1->get_Label(), "|en|RELAY OUTPUT 1|de|RELAISAUSGANG 1|fr|RELAIS 1|it|RELE 1");
    EXPECT_EQ(view::MenuEntries(menu1), c.relay1);
    auto menu2 = host.ComputeMenuAttrs("RelayOutp2Group_Menu");
    EXPECT_EQ(menu2->get_Label(), "|en|RELAY OUTPUT 2|de|RELAISAUSGANG 2|fr|RELAIS 2|it|RELE 2");
    EXPECT_EQ(view::MenuEntries(menu2), c.relay2);

    // The twins: same tests, the offline blocks instead.
    Entries twin1;
    // Drops the trailing "/2" and appends "_OFFLINE/2", so "stateRelOutpBlock61_Menu/2" becomes
    // "stateRelOutpBlock61_Menu_OFFLINE/2". Only relay 1's offline entries are compared; relay 2's
    // offline menu is checked by label alone.
    for (const std::string& e : c.relay1) twin1.push_back(e.substr(0, e.size() - 2) + "_OFFLINE/2");
    EXPECT_EQ(Shown("RelayOutp1Group_Menu_OFFLINE"), twin1);
    EXPECT_EQ(host.ComputeMenuAttrs("RelayOutp2Group_Menu_OFFLINE")->get_Label(),
              "|en|RELAY OUTPUT 2|de|RELAISAUSGANG 2|fr|RELAIS 2|it|RELE 2");
  }
}

TEST_F(RelayMenusTest, AbsentRelayDoesNotReadItsAssignment) {
  Slots(255, 255, 72);
  EventLog log = testing_support::NewLog();
  // RecordingKernel wraps the host's kernel and writes each read into log. A newly made data model
  // computes the menu through it, so the log holds only the reads of this one computation.
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  Ref<host::IDDDataModel> model = MakeRef<frame::DDDataModel>();
  std::string name = "RelayOutp2Group_Menu";
  Ref<host::IHartMenu> obj = host.FindItem(name, host::kItemMenu)->AsMenu();
  model->ComputeMenuAttrs(kernel, host.ComponentModel(), name, obj);
  // With only slot 4 at 72, relay 2 is absent, and the expected reads are the slot entries alone,
  // some of them twice. STATERELOUTPASSIGN2 is never read.
  EXPECT_EQ(*log, (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                            "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4",
                                            "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY4"}));
}

TEST_F(RelayMenusTest, BlocksListEverythingWithoutConditions) {
  // With all slots absent and assignment 0, the block menus still list every item, which shows
  // they depend on neither presence nor assignment.
  Slots(255, 255, 255);
  host.SetValue("STATERELOUTPASSIGN1", Int(0));
  for (const char* n : {"1", "2"}) {
    const std::string r = n;
    const Entries configuration = {"STATERELOUTPASSIGN" + r + "/0",       "STATERELOUTPVALON" + r + "/0",
                                   "STATERELOUTPPICKUPDELAY" + r + "/0",  "STATERELOUTPVALOFF" + r + "/0",
                                   "STATERELOUTPDROPOUTDELAY" + r + "/0", "STATERELOUTPMEASURINGMODE" + r + "/0",
                                   "STATERELOUTPTIMECONST" + r + "/0"};
    const Entries operation = {"STATERELOUTPNOMINALSTATE" + r + "/0", "STATERELOUTPSIMMODE" + r + "/0",
                               "STATERELOUTPSIMVAL" + r + "/0"};
    // In the offline operation block each entry carries flag 1, shown as " [1]". The configuration
    // and information blocks are the same online and offline.
    const Entries operation_offline = {"STATERELOUTPNOMINALSTATE" + r + "/0 [1]", "STATERELOUTPSIMMODE" + r + "/0 [1]",
                                       "STATERELOUTPSIMVAL" + r + "/0 [1]"};
    const Entries information = {"STATERELOUTPTERMINALNO" + r + "/0"};
    for (const std::string suffix : {"", "_OFFLINE"}) {
      auto config = host.ComputeMenuAttrs("stateRelOutpBlock6" + r + "_Menu" + suffix);
      EXPECT_EQ(config->get_Label(), "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
      EXPECT_EQ(view::MenuEntries(config), configuration) << suffix;
      auto op = host.ComputeMenuAttrs("stateRelOutpBlock14" + r + "_Menu" + suffix);
      EXPECT_EQ(op->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
      EXPECT_EQ(view::MenuEntries(op), suffix.empty() ? operation : operation_offline);
      auto info = host.ComputeMenuAttrs("stateRelOutpBlock18" + r + "_Menu" + suffix);
      EXPECT_EQ(info->get_Label(), "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
      EXPECT_EQ(view::MenuEntries(info), information) << suffix;
    }
  }
}

}  // namespace
}  // namespace tarvelo::relay_outputs
