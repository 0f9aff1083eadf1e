// The group menus of the three current outputs and their blocks, online and offline.
#include "current_outputs/menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using Lines = std::vector<std::string>;

// "NAME/kind", followed by " [f]" for every qualifier flag set on the item.
Lines Items(const Ref<host::IHartMenu>& menu) {
  Lines lines;
  // A null item list returns an empty result, so a menu without a list and one with an empty list
  // look the same here; the presence test asserts non-null separately before comparing.
  auto items = menu->get_Items();
  if (!items) return lines;
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    // The kind is printed as a number; the expectations show 2 for nested menus such as
    // "currOutpBlock71_Menu/2" and 0 for variables such as "CURROUTPSPAN1/0", so a change of item
    // kind shows up as a changed line.
    std::string line = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    // Flags 0 to 15 are tested in ascending order and each set one is appended, so an item with
    // only flag 1 reads "CURROUTPSIMVAL1/0 [1]" and an item with no flags carries no suffix.
    for (std::int32_t flag = 0; flag < 16; ++flag) {
      if (item->get_Flag(flag)) line += " [" + std::to_string(flag) + "]";
    }
    lines.push_back(line);
  }
  return lines;
}

// Shared labels of the block menus: each output's 7x block uses the configuration label, its 15x
// block the operation label and its 22x block the information label, whatever the output number.
const std::string kConfiguration = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
const std::string kOperation = "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE";
const std::string kInformation = "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI";

class CurrentOutputMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test starts from initialised values and then sets only the ones it depends on.
    host.InitAll();
    // 255 in both slots means neither slot holds a module (only 96 marks a current output module),
    // so by default outputs 2 and 3 are absent and only output 1 shows blocks.
    Slots(host, 255, 255);
    // A non-zero assignment on every output, so the operation blocks appear wherever the output is
    // present unless a test sets the assignment to 0.
    for (const char* name : {"CURROUTPASSIGN1", "CURROUTPASSIGN2", "CURROUTPASSIGN3"}) host.SetValue(name, Int(2));
  }

  // Fetches the registered menu object by name with the menu item kind; Reads hands it to the
  // procedure under test to fill.
  Ref<host::IHartMenu> Registered(const std::string& name) { return host.FindItem(name, host::kItemMenu)->AsMenu(); }

  // The variable reads a procedure makes, in order.
  Lines Reads(frame::MenuAttrsProc procedure, const std::string& menu) {
    // The log is shared: RecordingKernel wraps the host's kernel and appends one entry per access,
    // such as "Variable HWBLOCKTABLEENTRY2", so after the call *log holds the reads in order.
    EventLog log = NewLog();
    Ref<host::IHartKernel> kernel = MakeRef<RecordingKernel>(host.Kernel(), log);
    auto obj = Registered(menu);
    // The procedure is called directly with the recording kernel instead of through
    // host.ComputeMenuAttrs, so only the accesses this one procedure makes are logged.
    procedure(kernel, host.ComponentModel(), obj);
    return *log;
  }

  // gtest builds a new fixture for each test, so every test gets a host over a new data model and
  // no value set in one test carries over to another.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(CurrentOutputMenusTest, EveryMenuAndItsTwinCarryTheLabelOfItsKind) {
  struct Case {
    std::string menu, label;
  };
  const std::vector<Case> cases = {
      {"CurrOutp1Group_Menu", "|en|CURRENT OUTPUT 1|de|STROMAUSGANG   1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1"},
      {"CurrOutp2Group_Menu", "|en|CURRENT OUTPUT 2|de|STROMAUSGANG   2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2"},
      {"CurrOutp3Group_Menu", "|en|CURRENT OUTPUT 3|de|STROMAUSGANG   3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3"},
      {"currOutpBlock71_Menu", kConfiguration},  {"currOutpBlock72_Menu", kConfiguration},
      {"currOutpBlock73_Menu", kConfiguration},  {"currOutpBlock151_Menu", kOperation},
      {"currOutpBlock152_Menu", kOperation},     {"currOutpBlock153_Menu", kOperation},
      {"currOutpBlock221_Menu", kInformation},   {"currOutpBlock222_Menu", kInformation},
      {"currOutpBlock223_Menu", kInformation},
  };
  // Labels do not depend on presence: absent outputs keep theirs.
  for (int slots : {255, 96}) {
    Slots(host, slots, slots);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.menu + " slots " + std::to_string(slots));
      // The online menu and its _OFFLINE twin must carry the same label for each slot setting,
      // even with 255 where outputs 2 and 3 are absent.
      EXPECT_EQ(host.ComputeMenuAttrs(c.menu)->get_Label(), c.label);
      EXPECT_EQ(host.ComputeMenuAttrs(c.menu + "_OFFLINE")->get_Label(), c.label);
    }
  }
}

TEST_F(CurrentOutputMenusTest, OutputOneOffersItsOperationBlockOnlyWhileAssignedAndNeedsNoModule) {
  struct Case {
    int assignment;
    Lines online, offline;
  };
  // Assignment 0 drops operation block 151; any non-zero value, here 1 or 53, puts it between the
  // configuration and information blocks, online and offline alike.
  const std::vector<Case> cases = {
      {0, {"currOutpBlock71_Menu/2", "currOutpBlock221_Menu/2"},
       {"currOutpBlock71_Menu_OFFLINE/2", "currOutpBlock221_Menu_OFFLINE/2"}},
      {1,
       {"currOutpBlock71_Menu/2", "currOutpBlock151_Menu/2", "currOutpBlock221_Menu/2"},
       {"currOutpBlock71_Menu_OFFLINE/2", "currOutpBlock151_Menu_OFFLINE/2", "currOutpBlock221_Menu_OFFLINE/2"}},
      {53,
       {"currOutpBlock71_Menu/2", "currOutpBlock151_Menu/2", "currOutpBlock221_Menu/2"},
       {"currOutpBlock71_Menu_OFFLINE/2", "currOutpBlock151_Menu_OFFLINE/2", "currOutpBlock221_Menu_OFFLINE/2"}},
  };
  // Both slot settings must give the same lists, which shows that output 1 ignores the module
  // slots.
  for (int slots : {255, 96}) {
    Slots(host, slots, slots);
    for (const Case& c : cases) {
      SCOPED_TRACE("assignment " + std::to_string(c.assignment) + " slots " + std::to_string(slots));
      // The assignment is rewritten each round, so every case sees only its own value.
      host.SetValue("CURROUTPASSIGN1", Int(c.assignment));
      EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp1Group_Menu")), c.online);
      EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp1Group_Menu_OFFLINE")), c.offline);
    }
  }
}

TEST_F(CurrentOutputMenusTest, OutputsTwoAndThreeListTheirBlocksOnlyWhilePresent) {
  struct Case {
    int slot2, slot3;
    bool two, three;
  };
  // Output 2 is present when either slot holds 96, output 3 only when both do: for 255/96 output 2
  // lists its blocks and output 3 none; for 68/68 neither does.
  const std::vector<Case> cases = {
      {255, 255, false, false}, {96, 255, true, false}, {255, 96, true, false},
      {68, 96, true, false},    {96, 68, true, false},  {96, 96, true, true},
      {68, 68, false, false},
  };
  for (const Case& c : cases) {
    Slots(host, c.slot2, c.slot3);
    for (int n : {2, 3}) {
      const std::string s = std::to_string(n);
      const bool present = n == 2 ? c.two : c.three;
      SCOPED_TRACE("output " + s + " slots " + std::to_string(c.slot2) + "/" + std::to_string(c.slot3));
      // For s = "2" this builds currOutpBlock72_Menu/2, currOutpBlock152_Menu/2 and
      // currOutpBlock222_Menu/2; the fixture's assignment 2 keeps the 15x block in.
      const Lines online = present ? Lines{"currOutpBlock7" + s + "_Menu/2", "currOutpBlock15" + s + "_Menu/2",
                                           "currOutpBlock22" + s + "_Menu/2"}
                                   : Lines{};
      const Lines offline = present ? Lines{"currOutpBlock7" + s + "_Menu_OFFLINE/2",
                                            "currOutpBlock15" + s + "_Menu_OFFLINE/2",
                                            "currOutpBlock22" + s + "_Menu_OFFLINE/2"}
                                    : Lines{};
      for (const std::string& menu : {"CurrOutp" + s + "Group_Menu", "CurrOutp" + s + "Group_Menu_OFFLINE"}) {
        auto m = host.ComputeMenuAttrs(menu);
        // An absent output's menu still gets a fresh, empty item list.
        ASSERT_TRUE(m->get_Items()) << menu;
        // ends_with picks the offline expectation for the _OFFLINE menu, whose entries carry the
        // _OFFLINE suffix too.
        EXPECT_EQ(Items(m), menu.ends_with("_OFFLINE") ? offline : online) << menu;
      }
    }
  }
}

TEST_F(CurrentOutputMenusTest, OutputsTwoAndThreeOfferTheOperationBlockOnlyWhileAssigned) {
  // Both modules are present, so only the assignment decides whether the operation block is
  // listed.
  Slots(host, 96, 96);
  for (int n : {2, 3}) {
    const std::string s = std::to_string(n);
    SCOPED_TRACE("output " + s);
    // Assignment 0 leaves only the configuration and information blocks; 17 below brings the
    // operation block back in its middle place.
    host.SetValue("CURROUTPASSIGN" + s, Int(0));
    EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp" + s + "Group_Menu")),
              (Lines{"currOutpBlock7" + s + "_Menu/2", "currOutpBlock22" + s + "_Menu/2"}));
    EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp" + s + "Group_Menu_OFFLINE")),
              (Lines{"currOutpBlock7" + s + "_Menu_OFFLINE/2", "currOutpBlock22" + s + "_Menu_OFFLINE/2"}));
    host.SetValue("CURROUTPASSIGN" + s, Int(17));
    EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp" + s + "Group_Menu")),
              (Lines{"currOutpBlock7" + s + "_Menu/2", "currOutpBlock15" + s + "_Menu/2",
                     "currOutpBlock22" + s + "_Menu/2"}));
  }
  // The other output's assignment plays no part.
  host.SetValue("CURROUTPASSIGN2", Int(0));
  // Output 3 assigned and output 2 off: output 3 lists three blocks and output 2 two, so each
  // reads its own assignment only.
  host.SetValue("CURROUTPASSIGN3", Int(5));
  EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp3Group_Menu")).size(), 3u);
  EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp2Group_Menu")).size(), 2u);
}

TEST_F(CurrentOutputMenusTest, GroupMenusReadBothSlotsAndTheAssignmentOnlyWhilePresent) {
  struct Case {
    frame::MenuAttrsProc procedure;
    std::string menu;
    int slot2, slot3;
    Lines reads;
  };
  // The two slot reads, in this order, that every output 2 and 3 procedure makes.
  const Lines both_slots = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"};
  // Output 1 reads only its assignment, whatever the slots; outputs 2 and 3 always read both slots
  // and read their assignment only when present, so 96/255 adds CURROUTPASSIGN2 for output 2 while
  // 255/96 adds nothing for output 3, which needs both slots.
  const std::vector<Case> cases = {
      {ComputeMenuAttrs_CurrOutp1Group_Menu, "CurrOutp1Group_Menu", 255, 255, {"Variable CURROUTPASSIGN1"}},
      {ComputeMenuAttrs_CurrOutp1Group_Menu_OFFLINE, "CurrOutp1Group_Menu_OFFLINE", 96, 96,
       {"Variable CURROUTPASSIGN1"}},
      // The first slot decides the Or (and the And), yet the second is read as well.
      {ComputeMenuAttrs_CurrOutp2Group_Menu, "CurrOutp2Group_Menu", 96, 255,
       {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable CURROUTPASSIGN2"}},
      {ComputeMenuAttrs_CurrOutp2Group_Menu, "CurrOutp2Group_Menu", 255, 255, both_slots},
      {ComputeMenuAttrs_CurrOutp2Group_Menu_OFFLINE, "CurrOutp2Group_Menu_OFFLINE", 255, 255, both_slots},
      {ComputeMenuAttrs_CurrOutp3Group_Menu, "CurrOutp3Group_Menu", 255, 96, both_slots},
      {ComputeMenuAttrs_CurrOutp3Group_Menu_OFFLINE, "CurrOutp3Group_Menu_OFFLINE", 96, 255, both_slots},
      {ComputeMenuAttrs_CurrOutp3Group_Menu, "CurrOutp3Group_Menu", 96, 96,
       {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable CURROUTPASSIGN3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu + " slots " + std::to_string(c.slot2) + "/" + std::to_string(c.slot3));
    Slots(host, c.slot2, c.slot3);
    // The whole read sequence is compared, so an added, dropped or reordered read fails the case.
    EXPECT_EQ(Reads(c.procedure, c.menu), c.reads);
  }
}

TEST_F(CurrentOutputMenusTest, BlocksListTheirVariablesOnlineWithoutFlagsAndReadNothing) {
  for (int n : {1, 2, 3}) {
    const std::string s = std::to_string(n);
    SCOPED_TRACE("output " + s);
    // Seven configuration variables, all of kind 0 with no flag set, in this order.
    const Lines configuration = {"CURROUTPASSIGN" + s + "/0",          "CURROUTPSPAN" + s + "/0",
                                 "CURROUTPASSIGNEDVAL04MA" + s + "/0", "CURROUTPASSIGNEDVAL20MA" + s + "/0",
                                 "CURROUTPMEASURINGMODE" + s + "/0",   "CURROUTPTIMECONST" + s + "/0",
                                 "CURROUTPFAILSAFEMODE" + s + "/0"};
    const Lines operation = {"CURROUTPNOMINALCURR" + s + "/0", "CURROUTPSIMMODE" + s + "/0",
                             "CURROUTPSIMVAL" + s + "/0", "CURROUTPADJSEL" + s + "/0", "CURROUTPADJVAL" + s + "/0"};
    const Lines information = {"CURROUTPTERMINALNO" + s + "/0"};
    // Blocks list their items whatever the presence and assignment of the output.
    Slots(host, 255, 255);
    // Output absent and assignment 0, yet each block must still list all its variables.
    host.SetValue("CURROUTPASSIGN" + s, Int(0));
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock7" + s + "_Menu")), configuration);
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock15" + s + "_Menu")), operation);
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock22" + s + "_Menu")), information);
    // The same content offline for configuration and information.
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock7" + s + "_Menu_OFFLINE")), configuration);
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock22" + s + "_Menu_OFFLINE")), information);
  }
  // A sample across outputs and online/offline; each of these block procedures must make no
  // variable reads at all.
  const std::vector<std::pair<frame::MenuAttrsProc, std::string>> blocks = {
      {ComputeMenuAttrs_currOutpBlock71_Menu, "currOutpBlock71_Menu"},
      {ComputeMenuAttrs_currOutpBlock152_Menu_OFFLINE, "currOutpBlock152_Menu_OFFLINE"},
      {ComputeMenuAttrs_currOutpBlock223_Menu, "currOutpBlock223_Menu"},
  };
  for (const auto& [procedure, menu] : blocks) EXPECT_EQ(Reads(procedure, menu), Lines{}) << menu;
}

TEST_F(CurrentOutputMenusTest, OfflineOperationBlockShowsSimulationAndTrimReadOnlyButNotTheActualCurrent) {
  for (int n : {1, 2, 3}) {
    const std::string s = std::to_string(n);
    SCOPED_TRACE("output " + s);
    // Offline the operation block keeps the actual current flag-free but sets flag 1 on the
    // simulation and trim items.
    EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock15" + s + "_Menu_OFFLINE")),
              (Lines{"CURROUTPNOMINALCURR" + s + "/0", "CURROUTPSIMMODE" + s + "/0 [1]",
                     "CURROUTPSIMVAL" + s + "/0 [1]", "CURROUTPADJSEL" + s + "/0 [1]",
                     "CURROUTPADJVAL" + s + "/0 [1]"}));
  }
}

TEST_F(CurrentOutputMenusTest, ARequestReplacesTheItemsOfTheEarlierOne) {
  // Output 2 present: three blocks.
  Slots(host, 96, 255);
  ASSERT_EQ(Items(host.ComputeMenuAttrs("CurrOutp2Group_Menu")).size(), 3u);
  // Output 2 absent: the same menu recomputed must be empty, so the earlier three blocks must not
  // survive.
  Slots(host, 255, 255);
  EXPECT_EQ(Items(host.ComputeMenuAttrs("CurrOutp2Group_Menu")), Lines{});
  // Computing a block menu twice gives seven items both times, not fourteen: each request starts
  // from a new list.
  EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock71_Menu")).size(), 7u);
  EXPECT_EQ(Items(host.ComputeMenuAttrs("currOutpBlock71_Menu")).size(), 7u);
}

}  // namespace
}  // namespace tarvelo::current_outputs
