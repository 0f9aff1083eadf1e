// The frequency output: assignment list, frequency range, settings, simulation and their relations.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

// Tests the frequency output of both channels. It covers which assignment values are offered under
// the density, diagnostics and viscosity options, and which items are valid for a given mode,
// assignment and switch. It also covers the range, unit and writability of the float items, the
// symmetry choice of the measuring mode, and the refresh relations between assignment and
// simulation items. SetUp clears every option and density setting and puts both channels in mode
// 1, so each test starts from the plain assignment list with frequency items that can be valid.
// Each test then changes single variables and reads the attributes back.
class FrequencyOutputTest : public PulseFrequencyTest {
 protected:
  void SetUp() override {
    PulseFrequencyTest::SetUp();
    // With all three options at 0, the assignment list starts as the plain seven values.
    for (const char* option : {"VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY"}) {
      Set(option, 0);
    }
    Set("DENSITYPARADENSFUNCTIONASSIGN", 0);
    Set("DENSITYPARAFLEXDENSMODE", 0);
    Set("MAINTENANCEACQUSIITIONMODE", 0);
    // Mode 1 is the only mode in which frequency items can be valid; the validity test shows modes
    // 0, 2 and 3 leaving them all invalid.
    Set("PULSEFREQOUTPOPERATIONMODE1", 1);
    Set("PULSEFREQOUTPOPERATIONMODE2", 1);
  }
};

using Values = std::vector<std::int32_t>;

// The first twelve cases trace the density rules. With the option off, the list stays plain
// whatever the function. Function 1 with flex mode 4 adds 11 to 20. Function 9 always adds 28,
// plus 11, 12, 16, 17 for flex 0 or 2, plus 13, 14, 18, 19 for flex 1 or 3, and nothing more for
// flex 5. Functions 2, 3, 4 and 8 each add one value, 19 plus the function; for example, 3 gives
// 22.
TEST_F(FrequencyOutputTest, AssignmentListFollowsTheOptionsWithAFixedLimit) {
  // These values are offered with no option set. Every other case appends to this list.
  const Values plain = {0, 2, 5, 6, 7, 8, 9};
  // with keeps the plain values first, so the expected order matches the list's order.
  auto with = [&](Values more) {
    Values all = plain;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Case {
    int option, function, flex_mode, acquisition, advdig, viscosity;
    Values expected;
  };
  // The last five cases cover the other options. Values 51 to 56 need both an acquisition mode of
  // 1 or 2 and the diagnostics option; either one alone leaves the list plain. The viscosity
  // option adds 57 and 58.
  const std::vector<Case> cases = {
      {0, 1, 0, 0, 0, 0, plain},
      {1, 1, 4, 0, 0, 0, with({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})},
      {1, 9, 0, 0, 0, 0, with({11, 12, 16, 17, 28})},
      {1, 9, 2, 0, 0, 0, with({11, 12, 16, 17, 28})},
      {1, 9, 1, 0, 0, 0, with({13, 14, 18, 19, 28})},
      {1, 9, 3, 0, 0, 0, with({13, 14, 18, 19, 28})},
      {1, 9, 5, 0, 0, 0, with({28})},
      {1, 2, 0, 0, 0, 0, with({21})},
      {1, 3, 0, 0, 0, 0, with({22})},
      {1, 4, 0, 0, 0, 0, with({23})},
      {1, 8, 0, 0, 0, 0, with({27})},
      {0, 9, 0, 0, 0, 0, plain},
      {0, 0, 0, 1, 1, 0, with({51, 52, 53, 54, 55, 56})},
      {0, 0, 0, 2, 1, 0, with({51, 52, 53, 54, 55, 56})},
      {0, 0, 0, 0, 1, 0, plain},
      {0, 0, 0, 1, 0, 0, plain},
      {0, 0, 0, 0, 0, 1, with({57, 58})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + " function " + std::to_string(c.function) + " flex " +
                 std::to_string(c.flex_mode) + " acquisition " + std::to_string(c.acquisition));
    Set("VERSIONINFOFCHIPDENSFCT", c.option);
    Set("DENSITYPARADENSFUNCTIONASSIGN", c.function);
    Set("DENSITYPARAFLEXDENSMODE", c.flex_mode);
    Set("MAINTENANCEACQUSIITIONMODE", c.acquisition);
    Set("VERSIONINFOFCHIPADVDIG", c.advdig);
    Set("VERSIONINFOFCHIPVISCOSITY", c.viscosity);
    // Both channels must offer the same list for the same settings.
    for (const char* name : {"FREQOUTPASSIGN1", "FREQOUTPASSIGN2"}) {
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(view::EnumValues(obj), c.expected) << name;
      // The limit stays 407 in every case, however short the offered list is.
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 407) << name;
    }
  }
}

TEST_F(FrequencyOutputTest, BaumeTextsAndAssignmentAttributes) {
  // Functions 3 and 4 both end the list with a °BAUME entry, under 22 and 23 respectively.
  Set("VERSIONINFOFCHIPDENSFCT", 1);
  Set("DENSITYPARADENSFUNCTIONASSIGN", 3);
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("FREQOUTPASSIGN1")).back(), "22 |en|°BAUME");
  Set("DENSITYPARADENSFUNCTIONASSIGN", 4);
  // Locking state 0 makes the assignment read-only.
  Set("HMISTATELOCKING", 0);
  auto obj = host.ComputeVarAttrs("FREQOUTPASSIGN1");
  EXPECT_EQ(view::EnumEntries(obj).back(), "23 |en|°BAUME");
  EXPECT_EQ(obj->get_Label(), "|en|ASSIGN FREQUENCY|de|ZUORDNG.FREQUENZ|fr|AFFECT. FREQ.|it|ASSEGN.FREQUENZA");
  EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
  EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
  EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
}

// Every condition of the list is read in full, block by block where it stands: the density function
// before its option, the acquisition mode before the diagnostics option.
TEST_F(FrequencyOutputTest, AssignmentListReadsEveryTermInWrittenOrder) {
  // The expected sequence is compared whole. Any change in which variables the list reads, or in
  // the order it reads them, fails here.
  std::vector<std::string> expected;
  // The slots, channel 2's mode and the locking state are read before the first list term.
  Reads(expected, {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "PULSEFREQOUTPOPERATIONMODE2", "HMISTATELOCKING"});
  // Each mass-or-volume block reads the flex mode twice and the density function twice, then the
  // option once. Each block covers two list values, as noted at its call.
  const auto mass_or_volume = [&] {
    Reads(expected, {"DENSITYPARAFLEXDENSMODE", "DENSITYPARAFLEXDENSMODE", "DENSITYPARADENSFUNCTIONASSIGN",
                     "DENSITYPARADENSFUNCTIONASSIGN", "VERSIONINFOFCHIPDENSFCT"});
  };
  // A single-value term reads only the density function and then its option.
  const auto function = [&] { Reads(expected, {"DENSITYPARADENSFUNCTIONASSIGN", "VERSIONINFOFCHIPDENSFCT"}); };
  mass_or_volume();  // 11, 12
  mass_or_volume();  // 13, 14
  function();        // 15
  mass_or_volume();  // 16, 17
  mass_or_volume();  // 18, 19
  for (int k = 1; k <= 9; ++k) function();  // 20, then 21 to 28
  // Values 51 to 56 read the acquisition mode before the diagnostics option. Viscosity, which
  // gates 57 and 58, is read last.
  Reads(expected, {"MAINTENANCEACQUSIITIONMODE", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY"});
  EXPECT_EQ(AttrsReads("FREQOUTPASSIGN2"), expected);
}

// Only mode 1 makes the assignment valid. The range items, settings, failsafe value and simulated
// value also need a non-zero assignment, so mode 1 with assignment 0 leaves only the assignment
// valid.
TEST_F(FrequencyOutputTest, ValidityByModeAndAssignment) {
  const std::vector<std::string> range_items = {"FREQOUTPSTARTFREQ1", "FREQOUTPENDFREQ1"};
  const std::vector<std::string> settings = {"FREQOUTPMEASURINGMODE1", "FREQOUTPSIGNAL1", "FREQOUTPTIMECONST1",
                                             "FREQOUTPFAILSAFEMODE1", "FREQOUTPNOMINALVAL1", "FREQOUTPSIMMODE1"};
  struct Case {
    int mode, assignment;
    bool assign_valid, rest_valid;
  };
  for (const Case& c : std::vector<Case>{{1, 2, true, true}, {1, 0, true, false}, {0, 2, false, false},
                                         {2, 2, false, false}, {3, 2, false, false}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " assignment " + std::to_string(c.assignment));
    Set("PULSEFREQOUTPOPERATIONMODE1", c.mode);
    Set("FREQOUTPASSIGN1", c.assignment);
    // Both switches are set to 1 so that the failsafe and simulated values follow the same rule as
    // the other items instead of being hidden by their own switch.
    Set("FREQOUTPFAILSAFEMODE1", 1);
    Set("FREQOUTPSIMMODE1", 1);
    EXPECT_EQ(Valid("FREQOUTPASSIGN1"), c.assign_valid);
    for (const auto& name : range_items) EXPECT_EQ(Valid(name), c.rest_valid) << name;
    for (const auto& name : settings) EXPECT_EQ(Valid(name), c.rest_valid) << name;
    EXPECT_EQ(Valid("FREQOUTPFAILSAFEVAL1"), c.rest_valid);
    EXPECT_EQ(Valid("FREQOUTPSIMVAL1"), c.rest_valid);
  }
}

TEST_F(FrequencyOutputTest, SwitchedValuesFollowTheirSwitches) {
  // A non-zero assignment in mode 1 keeps channel 2's items valid, so only the switches decide
  // below.
  Set("FREQOUTPASSIGN2", 5);
  for (int failsafe : {0, 1, 2, 3}) {
    Set("FREQOUTPFAILSAFEMODE2", failsafe);
    // Only failsafe mode 1 makes the value valid; modes 0, 2 and 3 do not.
    EXPECT_EQ(Valid("FREQOUTPFAILSAFEVAL2"), failsafe == 1);
  }
  for (int sim : {0, 1}) {
    Set("FREQOUTPSIMMODE2", sim);
    // The simulated value is valid only when the simulation switch is 1.
    EXPECT_EQ(Valid("FREQOUTPSIMVAL2"), sim == 1);
  }
}

TEST_F(FrequencyOutputTest, AbsentSecondChannelReadsOnlyTheSlots) {
  // Slot values 96/68 leave channel 1 present and channel 2 absent.
  Slots(96, 68);
  Set("FREQOUTPASSIGN1", 2);
  Set("FREQOUTPASSIGN2", 2);
  Set("FREQOUTPSIMMODE2", 1);
  // Channel 1 stays valid, which shows the failures below come from channel 2's absence alone.
  EXPECT_TRUE(Valid("FREQOUTPSIGNAL1"));
  const std::vector<std::string> slots = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"};
  for (const char* name : {"FREQOUTPASSIGN2", "FREQOUTPENDFREQ2", "FREQOUTPSIMVAL2", "FREQOUTPSIGNAL2"}) {
    EXPECT_FALSE(Valid(name)) << name;
    // With channel 2 absent, validity reads the two slots and stops, even though its assignment
    // and simulation switch are set.
    EXPECT_EQ(ValidityReads(name), slots) << name;
  }
  // With both slots at 68, channel 2 is present and the simulated value's validity reads further:
  // mode, then assignment, then simulation switch.
  Slots(68, 68);
  EXPECT_EQ(ValidityReads("FREQOUTPSIMVAL2"),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable PULSEFREQOUTPOPERATIONMODE2", "Variable FREQOUTPASSIGN2",
                                      "Variable FREQOUTPSIMMODE2"}));
}

TEST_F(FrequencyOutputTest, FloatShapesAndUnits) {
  struct Case {
    std::string name, label, unit, shape;
    std::vector<int> classes;
    bool writable;
  };
  // The end frequency starts at 2 while the start frequency starts at 0. The failsafe and
  // simulated values reach 12500, above the 10000 end of the range. The actual frequency alone has
  // no fixed upper bound.
  const std::vector<Case> cases = {
      {"FREQOUTPSTARTFREQ1", "|en|START VALUE FREQ|de|ANFANGSFREQUENZ|fr|FREQUENCE MIN|it|INIZIO SCALA FR.", "|en|Hz",
       "code 0, 5.4f/5.4f, Integer 0 .. Integer 10000, scaling Integer 1", {2}, true},
      {"FREQOUTPENDFREQ2", "|en|END VALUE FREQ|de|ENDFREQUENZ|fr|FREQUENCE MAX|it|FONDO SCALA FRE.", "|en|Hz",
       "code 0, 5.4f/5.4f, Integer 2 .. Integer 10000, scaling Integer 1", {2}, true},
      {"FREQOUTPTIMECONST1", "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO", "|en|s",
       "code 0, 5.2f/5.2f, Integer 0 .. Integer 100, scaling Integer 1", {2}, true},
      {"FREQOUTPFAILSAFEVAL1", "|en|FAILSAFE VALUE|de|WERT STÖRPEGEL|fr|VALEUR SI DEF.|it|VALORE SICUREZZA", "|en|Hz",
       "code 0, 5.4f/5.4f, Integer 0 .. Integer 12500, scaling Integer 1", {2}, true},
      {"FREQOUTPNOMINALVAL2", "|en|ACTUAL FREQ.|de|ISTWERT FREQ.|fr|LECTURE FREQ.|it|FREQ.ATTUALE", "|en|Hz",
       "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1", {2, 9}, false},
      {"FREQOUTPSIMVAL1", "|en|VALUE SIM.FREQ.|de|WERT SIMUL.FREQ|fr|FREQ. SIMULEE|it|VALORE SIM.FREQ.", "|en|Hz",
       "code 0, 5.4f/5.4f, Integer 0 .. Integer 12500, scaling Integer 1", {2}, true},
  };
  // State 0 checks the read-only case, and state 2 checks the editable case.
  for (int state : {0, 2}) {
    Set("HMISTATELOCKING", state);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      auto obj = host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Unit(), c.unit);
      EXPECT_EQ(view::ClassFlags(obj), c.classes);
      // The expected shape is only a prefix: rfind from position 0 returns 0 exactly when the
      // formatted shape starts with it. The full text is printed on failure.
      EXPECT_EQ(view::FloatShape(obj).rfind(c.shape, 0), 0u) << view::FloatShape(obj);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Writing needs both an editable item and a locking state above 0. The actual frequency,
      // with class flags 2 and 9, is read-only at every state.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.writable && state > 0);
    }
  }
}

TEST_F(FrequencyOutputTest, MeasuringModeOffersSymmetryOnlyOnTheFlag) {
  // A non-zero assignment keeps the measuring mode valid while the flag varies.
  Set("FREQOUTPASSIGN1", 2);
  for (int flag : {0, 1, 2}) {
    Set("is_Freq1Symmetry", flag);
    auto obj = host.ComputeVarAttrs("FREQOUTPMEASURINGMODE1");
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 3);
    // Value 1 is offered only when the flag is exactly 1. Flag 2 gives the same list as flag 0,
    // and the limit stays 3 either way.
    EXPECT_EQ(view::EnumValues(obj), flag == 1 ? Values({0, 1, 2}) : Values({0, 2}));
    EXPECT_EQ(view::Actions(obj->get_PreEditActions()), std::vector<std::string>{"IsFreq1Symmetry/4"});
  }
  // Each channel has its own pre-edit action, numbered after the channel.
  EXPECT_EQ(view::Actions(host.ComputeVarAttrs("FREQOUTPMEASURINGMODE2")->get_PreEditActions()),
            std::vector<std::string>{"IsFreq2Symmetry/4"});
}

TEST_F(FrequencyOutputTest, EnumeratedSettings) {
  auto signal = host.ComputeVarAttrs("FREQOUTPSIGNAL2");
  EXPECT_EQ(signal->get_Type()->get_EnumLimit(), 3);
  // Entries are in value order, so index 3 is the last entry under limit 3.
  EXPECT_EQ(view::EnumEntries(signal)[3], "3 |en|ACTIVE/NEGATIVE|de|AKTIV-NEGATIV|fr|ACTIF / NEGATIF|it|ATTIVA/NEGATIVA");
  auto failsafe = host.ComputeVarAttrs("FREQOUTPFAILSAFEMODE1");
  EXPECT_EQ(view::EnumValues(failsafe), Values({0, 1, 2, 3}));
  EXPECT_EQ(view::Actions(failsafe->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  auto sim = host.ComputeVarAttrs("FREQOUTPSIMMODE1");
  EXPECT_EQ(sim->get_Label(), "|en|SIMULATION FREQ.|de|SIMULATION FREQ.|fr|SIMUL.FREQUENCE|it|SIMULAZ.FREQUENZ");
  // Simulation is a two-state switch, so its limit is 1.
  EXPECT_EQ(sim->get_Type()->get_EnumLimit(), 1);
  EXPECT_EQ(view::Actions(sim->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
}

// A change of assignment refreshes the start value, end value and simulation switch of the same
// channel. A change of simulation switch refreshes only that channel's simulated value. Each
// relation has a single trigger.
TEST_F(FrequencyOutputTest, Relations) {
  struct Case {
    std::string relation;
    std::vector<std::string> refreshed, triggers;
  };
  const std::vector<Case> cases = {
      {"FREQOUTPASSIGN2_Refresh", {"FREQOUTPSTARTVAL2/0", "FREQOUTPENDVAL2/0", "FREQOUTPSIMMODE2/0"},
       {"FREQOUTPASSIGN2/0"}},
      {"FREQOUTPASSIGN1_Refresh", {"FREQOUTPSTARTVAL1/0", "FREQOUTPENDVAL1/0", "FREQOUTPSIMMODE1/0"},
       {"FREQOUTPASSIGN1/0"}},
      {"FREQOUTPSIMMODE1_Refresh", {"FREQOUTPSIMVAL1/0"}, {"FREQOUTPSIMMODE1/0"}},
      {"FREQOUTPSIMMODE2_Refresh", {"FREQOUTPSIMVAL2/0"}, {"FREQOUTPSIMMODE2/0"}},
  };
  for (const Case& c : cases) {
    auto rel = host.ComputeRefreshSpecifier(c.relation);
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()), c.refreshed) << c.relation;
    EXPECT_EQ(view::Side(rel->get_TriggerItems()), c.triggers) << c.relation;
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
