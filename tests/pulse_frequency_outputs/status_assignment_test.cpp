// The status output assignment: validity, the assignment list with its fixed limit, and the relation.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

using Values = std::vector<std::int32_t>;

class StatusAssignmentTest : public PulseFrequencyTest {
 protected:
  // Zeroes every option and input the list conditions read, including all six recipes' stages.
  // Both channels are put in mode 2, the mode in which the status assignment is valid.
  void SetUp() override {
    PulseFrequencyTest::SetUp();
    for (const char* name : {"PROCPARAEPD", "TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3", "VERSIONINFOFCHIPBATCHFCT",
                             "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY",
                             "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSMODE", "MAINTENANCEACQUSIITIONMODE"}) {
      Set(name, 0);
    }
    for (int r = 1; r <= 6; ++r) Set("BATCHINGBATCHSTAGES" + std::to_string(r), 0);
    Set("PULSEFREQOUTPOPERATIONMODE1", 2);
    Set("PULSEFREQOUTPOPERATIONMODE2", 2);
  }
  // The entries beyond the twelve that are always there.
  Values Extra(const std::string& name) {
    // Extra removes these twelve and returns what remains in the host's order. Each call also
    // asserts the limit 879.
    const Values base = {0, 1, 2, 3, 4, 6, 7, 8, 14, 15, 16, 17};
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 879);
    Values all = view::EnumValues(obj);
    Values extra;
    for (auto v : all) {
      bool in_base = false;
      for (auto b : base) in_base = in_base || b == v;
      if (!in_base) extra.push_back(v);
    }
    return extra;
  }
};

// Slots 96/96 make channel 1 invalid after only the two slot reads, and 96/68 keep channel 1 but
// not channel 2. With 68/68, channel 2 in mode 1 is invalid, so the assignment needs mode 2.
TEST_F(StatusAssignmentTest, ValidityByPresenceAndMode) {
  Slots(96, 96);
  EXPECT_FALSE(Valid("STATEOUTPASSIGN1"));
  EXPECT_EQ(ValidityReads("STATEOUTPASSIGN1"),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"}));
  Slots(96, 68);
  EXPECT_TRUE(Valid("STATEOUTPASSIGN1"));
  EXPECT_FALSE(Valid("STATEOUTPASSIGN2"));
  Slots(68, 68);
  Set("PULSEFREQOUTPOPERATIONMODE2", 1);
  EXPECT_TRUE(Valid("STATEOUTPASSIGN1"));
  EXPECT_FALSE(Valid("STATEOUTPASSIGN2"));
  auto obj = host.ComputeVarAttrs("STATEOUTPASSIGN2");
  EXPECT_EQ(obj->get_Label(), "|en|ASSIGN STATUS|de|ZUORDNUNG STATUS|fr|AFFECT.SORT.ETAT|it|ASSEGNAZ. STATO");
  EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
}

// Every block reads its condition in full where it stands: the valve stages of all six recipes before
// the batching option and the access state, the density option before the function, the diagnostics
// option before the acquisition mode.
TEST_F(StatusAssignmentTest, AssignmentListReadsEveryTermInWrittenOrder) {
  std::vector<std::string> expected;
  Reads(expected, {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "PULSEFREQOUTPOPERATIONMODE1", "HMISTATELOCKING",
                   "PROCPARAEPD", "TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3"});
  // Valves 2 and 3 each read all six recipes' stages, then the batching option, then the access
  // state.
  for (int valve = 2; valve <= 3; ++valve) {
    Reads(expected, {"BATCHINGBATCHSTAGES1", "BATCHINGBATCHSTAGES2", "BATCHINGBATCHSTAGES3", "BATCHINGBATCHSTAGES4",
                     "BATCHINGBATCHSTAGES5", "BATCHINGBATCHSTAGES6", "VERSIONINFOFCHIPBATCHFCT", "HMISTATELOCKING"});
  }
  // One more read of the batching option, for the entries that need only the option.
  Reads(expected, {"VERSIONINFOFCHIPBATCHFCT"});
  const auto mass_or_volume = [&] {
    Reads(expected, {"DENSITYPARAFLEXDENSMODE", "DENSITYPARAFLEXDENSMODE", "DENSITYPARADENSFUNCTIONASSIGN",
                     "DENSITYPARADENSFUNCTIONASSIGN", "VERSIONINFOFCHIPDENSFCT"});
  };
  const auto function = [&] { Reads(expected, {"VERSIONINFOFCHIPDENSFCT", "DENSITYPARADENSFUNCTIONASSIGN"}); };
  mass_or_volume();  // 30, 31
  mass_or_volume();  // 32, 33
  function();        // 34
  mass_or_volume();  // 35, 36
  mass_or_volume();  // 37, 38
  for (int k = 1; k <= 9; ++k) function();  // 39, then 40 to 47
  // The diagnostics option, acquisition mode and viscosity option close the sequence.
  Reads(expected, {"VERSIONINFOFCHIPADVDIG", "MAINTENANCEACQUSIITIONMODE", "VERSIONINFOFCHIPVISCOSITY"});
  EXPECT_EQ(AttrsReads("STATEOUTPASSIGN1"), expected);
}

// With everything zero, no extras appear. Index 2 of the entries is value 2 with its four-language
// text.
TEST_F(StatusAssignmentTest, PlainListAndSimpleOptions) {
  EXPECT_EQ(Extra("STATEOUTPASSIGN1"), Values{});
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("STATEOUTPASSIGN1"))[2],
            "2 |en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO");
  Set("PROCPARAEPD", 1);
  Set("TOTASSIGN2", 3);
  Set("VERSIONINFOFCHIPVISCOSITY", 1);
  // EPD 1, totaliser 2 set to 3, and the viscosity option each add entries, giving 5, 20, 90 and
  // 91.
  EXPECT_EQ(Extra("STATEOUTPASSIGN2"), (Values{5, 20, 90, 91}));
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("STATEOUTPASSIGN2")).back(), 91);
}

// Batching option 1 alone gives 25 to 28, and option 0 gives none. Entry 23 needs recipe 4 with at
// least one stage and access state 2. Entry 24 needs two stages and access state 2, and access
// state 1 or 3 drops 23.
TEST_F(StatusAssignmentTest, BatchEntriesNeedBatchingStagesAndServiceAccess) {
  struct Case {
    int batching, stages, access;
    Values expected;
  };
  const std::vector<Case> cases = {
      {1, 0, 2, {25, 26, 27, 28}},     {1, 1, 2, {23, 25, 26, 27, 28}}, {1, 1, 3, {25, 26, 27, 28}},
      {1, 1, 1, {25, 26, 27, 28}},     {1, 2, 2, {23, 24, 25, 26, 27, 28}}, {0, 2, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.batching) + "/" + std::to_string(c.stages) + "/" + std::to_string(c.access));
    Set("VERSIONINFOFCHIPBATCHFCT", c.batching);
    Set("BATCHINGBATCHSTAGES4", c.stages);
    Set("HMISTATELOCKING", c.access);
    EXPECT_EQ(Extra("STATEOUTPASSIGN1"), c.expected);
  }
}

// Option and function must both be nonzero. Function 1 with flex 5 gives 30 to 39. Function 9
// gives one flex-dependent pair group plus 47, and flex 4 gives 47 alone. Function 2 gives 40 and
// function 8 gives 46. Entries 84 to 89 need the diagnostics option 1 and acquisition mode 2
// together.
TEST_F(StatusAssignmentTest, ConcentrationAndDeviationEntries) {
  struct Case {
    int option, function, flex, advdig, acquisition;
    Values expected;
  };
  const std::vector<Case> cases = {
      {1, 1, 5, 0, 0, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
      {1, 9, 0, 0, 0, {30, 31, 35, 36, 47}},
      {1, 9, 3, 0, 0, {32, 33, 37, 38, 47}},
      {1, 9, 4, 0, 0, {47}},
      {1, 2, 0, 0, 0, {40}},
      {1, 8, 0, 0, 0, {46}},
      {0, 1, 0, 0, 0, {}},
      {1, 0, 0, 0, 0, {}},
      {0, 0, 0, 1, 0, {}},
      {0, 0, 0, 1, 2, {84, 85, 86, 87, 88, 89}},
      {0, 0, 0, 0, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.function) + "/" + std::to_string(c.flex));
    Set("VERSIONINFOFCHIPDENSFCT", c.option);
    Set("DENSITYPARADENSFUNCTIONASSIGN", c.function);
    Set("DENSITYPARAFLEXDENSMODE", c.flex);
    Set("VERSIONINFOFCHIPADVDIG", c.advdig);
    Set("MAINTENANCEACQUSIITIONMODE", c.acquisition);
    EXPECT_EQ(Extra("STATEOUTPASSIGN1"), c.expected);
  }
}

// Write needs an access state above 0. A change of the assignment refreshes both the on and off
// values of the same channel.
TEST_F(StatusAssignmentTest, HandlingAndRelations) {
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    EXPECT_EQ(host.ComputeVarAttrs("STATEOUTPASSIGN1")->get_Handling(host::kHandlingWrite), state > 0);
  }
  for (int n : {1, 2}) {
    const std::string s = std::to_string(n);
    auto rel = host.ComputeRefreshSpecifier("STATEOUTPASSIGN" + s + "_Refresh");
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()),
              (std::vector<std::string>{"STATEOUTPONVAL" + s + "/0", "STATEOUTPOFFVAL" + s + "/0"}));
    EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{"STATEOUTPASSIGN" + s + "/0"});
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
