// The batching group menu and its five blocks, online and offline.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "batching_view.hpp"

namespace tarvelo::batching_recipes {
namespace {

using platform::MakeRef;
using platform::Ref;
using refhost::ReferenceHost;
using testing::Entries;
using testing::Family;
using testing::Set;
using testing::SetAll;
using Lines = std::vector<std::string>;

// "NAME/0" for each member of each family, in order.
Lines Variables(std::initializer_list<std::string> stems) {
  // Each stem is expanded through Family, so the result holds one line per recipe member, stem by
  // stem in the order given; the "/0" suffix is how Entries renders a plain variable entry, while
  // sub-menus show "/2" and read-only entries add " ro".
  Lines lines;
  for (const auto& stem : stems) {
    for (const auto& name : Family(stem)) lines.push_back(name + "/0");
  }
  return lines;
}
// Joins the parts in order and keeps duplicates; it lets a single item, such as the selector or
// BATCHINGCLOSEVALVE1, sit between whole families in an expected list.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each test starts with the batching option on, selector 0 (recipe 1) and every assignment 0, so
// no recipe is in use until a test sets one.
class BatchingMenusTest : public ::testing::Test {
 protected:
  BatchingMenusTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"BATCHINGBATCHSELECTOR", 0}});
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 0);
  }
  ReferenceHost host;
};

// The five blocks are kept in display order because each case expects only a prefix of them, with
// block17 first.
TEST_F(BatchingMenusTest, GroupListsTheBlocksOfTheRunningBatchOnlyWhileTheSelectedRecipeIsInUse) {
  const Lines all_online = {"batchingBlock17_Menu/2", "batchingBlock27_Menu/2", "batchingBlock239_Menu/2",
                            "batchingBlock163_Menu/2", "batchingBlock170_Menu/2"};
  const Lines all_offline = {"batchingBlock17_Menu_OFFLINE/2", "batchingBlock27_Menu_OFFLINE/2",
                             "batchingBlock239_Menu_OFFLINE/2", "batchingBlock163_Menu_OFFLINE/2",
                             "batchingBlock170_Menu_OFFLINE/2"};
  struct Case {
    int option, selector;
    std::vector<int> assignments;
    std::size_t blocks;
  };
  // Traced: {1,0,{2,…},5}: selector 0 picks recipe 1, assignment 2 is non-zero, so all five blocks
  // appear. {1,4,…11…,5}: selector 4 picks recipe 5, in use. {1,3,…}: recipe 4 is 0, so only
  // block17 appears. {1,6,…}: 6 selects no recipe, again one block. {0,…}: with the option off,
  // none appear.
  const std::vector<Case> cases = {
      {1, 0, {0, 0, 0, 0, 0, 0}, 1},  {1, 0, {2, 0, 0, 0, 0, 0}, 5}, {1, 4, {0, 0, 0, 0, 11, 0}, 5},
      {1, 3, {0, 0, 0, 0, 11, 0}, 1}, {1, 6, {2, 2, 2, 2, 2, 2}, 1}, {0, 0, {2, 2, 2, 2, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", c.option}, {"BATCHINGBATCHSELECTOR", c.selector}});
    // Each case must give six assignments, since recipe k reads index k-1.
    for (int k = 1; k <= 6; ++k)
      Set(host, "BATCHINGASSIGN" + std::to_string(k), c.assignments[static_cast<size_t>(k - 1)]);
    const std::string trace = "option " + std::to_string(c.option) + " selector " + std::to_string(c.selector);
    auto online = host.ComputeMenuAttrs("BatchingGroup_Menu");
    auto offline = host.ComputeMenuAttrs("BatchingGroup_Menu_OFFLINE");
    // The label does not depend on the case; it is the same with the option off and an empty menu.
    EXPECT_EQ(online->get_Label(), "|en|BATCH FUNCTION|de|ABFÜLLFUNKTION|fr|BATCH FUNCTION|it|FUNZIONE BATCH");
    EXPECT_EQ(offline->get_Label(), online->get_Label());
    // Slicing by c.blocks gives the expected entries: 1 leaves only the configuration block and 0
    // leaves none.
    EXPECT_EQ(Entries(online), Lines(all_online.begin(), all_online.begin() + static_cast<long>(c.blocks))) << trace;
    EXPECT_EQ(Entries(offline), Lines(all_offline.begin(), all_offline.begin() + static_cast<long>(c.blocks))) << trace;
  }
}

// The group reads the option first and nothing else while it is off; then every recipe's pair, in
// recipe order. The blocks read nothing at all.
TEST_F(BatchingMenusTest, GroupReadsTheOptionThenEveryRecipePair) {
  // The menu is computed through a new DDDataModel whose kernel is wrapped in a RecordingKernel.
  // The log therefore holds only the reads made for this one menu. A copy of the log is returned.
  auto reads = [&](const std::string& menu) {
    auto log = testing_support::NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log)};
    auto obj = host.FindItem(menu, host::kItemMenu)->AsMenu();
    std::string name = menu;
    MakeRef<frame::DDDataModel>()->ComputeMenuAttrs(kernel, host.ComponentModel(), name, obj);
    return *log;
  };
  // Thirteen reads are expected: the option once, then the selector and assignment for each of the
  // six recipes.
  Lines all{"Variable VERSIONINFOFCHIPBATCHFCT"};
  for (int k = 1; k <= 6; ++k) {
    all.push_back("Variable BATCHINGBATCHSELECTOR");
    all.push_back("Variable BATCHINGASSIGN" + std::to_string(k));
  }
  // Selector 0 with recipe 1 in use: the later pairs are read all the same.
  Set(host, "BATCHINGASSIGN1", 2);
  // The option is set again at the top of each pass because the previous pass ends with it at 0.
  // With the option off, the group reads only the option.
  for (const std::string menu : {"BatchingGroup_Menu", "BatchingGroup_Menu_OFFLINE"}) {
    Set(host, "VERSIONINFOFCHIPBATCHFCT", 1);
    EXPECT_EQ(reads(menu), all) << menu;
    Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
    EXPECT_EQ(reads(menu), Lines{"Variable VERSIONINFOFCHIPBATCHFCT"}) << menu;
  }
  // Both forms of every block are checked, and each must leave the log empty.
  for (const std::string block :
       {"batchingBlock17", "batchingBlock27", "batchingBlock239", "batchingBlock163", "batchingBlock170"}) {
    EXPECT_EQ(reads(block + "_Menu"), Lines{}) << block;
    EXPECT_EQ(reads(block + "_Menu_OFFLINE"), Lines{}) << block;
  }
}

TEST_F(BatchingMenusTest, BlocksListEveryRecipesItems) {
  const Lines configuration =
      Concat({{"BATCHINGBATCHSELECTOR/0"},
              Variables({"BATCHINGBATCHNAME", "BATCHINGASSIGN", "BATCHINGBATCHQTY", "BATCHINGCOMPENSATIONQTY",
                         "BATCHINGCOMPENSATIONMODE", "BATCHINGCALCULATIONMODE", "BATCHINGCALCULATIONRANGE",
                         "BATCHINGBATCHSTAGES", "BATCHINGINPUTFORMAT"})});
  const Lines valves =
      Concat({Variables({"BATCHINGOPENVALVE1"}),
              {"BATCHINGCLOSEVALVE1/0"},
              Variables({"BATCHINGOPENVALVE2", "BATCHINGCLOSEVALVE2", "BATCHINGOPENVALVE3", "BATCHINGCLOSEVALVE3"})});
  const Lines supervision =
      Variables({"BATCHINGMAXBATCHTIME", "BATCHINGMINBATCHQTY", "BATCHINGMAXBATCHQTY", "BATCHINGPROGRESSNOTEQTY"});
  const Lines information = {"BATCHINGINTSWITCHPOINTV1/0", "BATCHINGDRIPQUANTITYRAM/0", "BATCHINGCLOSETIMEV1/0"};
  // These sizes only hold if each family has six members: 1 + 9×6 = 55, 6 + 1 + 4×6 = 31, 4×6 =
  // 24. Only the first close valve is a single item in the valve list.
  ASSERT_EQ(configuration.size(), 55U);
  ASSERT_EQ(valves.size(), 31U);
  ASSERT_EQ(supervision.size(), 24U);

  struct Block {
    std::string menu, label;
    Lines entries;
  };
  // Block163 is left out here and checked in its own test. Each block's offline form must match
  // its online form in both label and entries.
  const std::vector<Block> blocks = {
      {"batchingBlock17_Menu", "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE", configuration},
      {"batchingBlock27_Menu", "|en|VALVE PARAMETER|de|VENTIL PARAMETER|fr|VALVE PARAMETER|it|PARAMETR.VALVOLA",
       valves},
      {"batchingBlock239_Menu", "|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE", supervision},
      {"batchingBlock170_Menu", "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI", information},
  };
  // Whatever is selected: the blocks read nothing.
  for (int selector : {0, 3, 9}) {
    Set(host, "BATCHINGBATCHSELECTOR", selector);
    for (const Block& b : blocks) {
      for (const std::string& name : {b.menu, b.menu + "_OFFLINE"}) {
        auto menu = host.ComputeMenuAttrs(name);
        EXPECT_EQ(menu->get_Label(), b.label) << name;
        EXPECT_EQ(Entries(menu), b.entries) << name;
      }
    }
  }
}

// The two forms differ only in the first entry: the start/stop item is read-only offline.
TEST_F(BatchingMenusTest, OperationBlockOfflineShowsStartStopReadOnly) {
  auto online = host.ComputeMenuAttrs("batchingBlock163_Menu");
  EXPECT_EQ(online->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  EXPECT_EQ(Entries(online), (Lines{"BATCHINGSTARTSTOP/0", "BATCHINGBATCHSUMUP/0", "BATCHINGBATCHSUMDOWN/0",
                                    "BATCHINGBATCHCYCLE/0", "BATCHINGBATCHSUM/0", "BATCHINGRSTBATCHCYCLE/0"}));
  auto offline = host.ComputeMenuAttrs("batchingBlock163_Menu_OFFLINE");
  EXPECT_EQ(offline->get_Label(), online->get_Label());
  // The reset of sum and counter stays in the offline block, an ordinary entry like the others.
  EXPECT_EQ(Entries(offline), (Lines{"BATCHINGSTARTSTOP/0 ro", "BATCHINGBATCHSUMUP/0", "BATCHINGBATCHSUMDOWN/0",
                                     "BATCHINGBATCHCYCLE/0", "BATCHINGBATCHSUM/0", "BATCHINGRSTBATCHCYCLE/0"}));
}

}  // namespace
}  // namespace tarvelo::batching_recipes
