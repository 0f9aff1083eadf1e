// The pulse output: assignment list, validity, unit per pulse and the assignment's relation.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

using Values = std::vector<std::int32_t>;

class PulseOutputTest : public PulseFrequencyTest {
 protected:
  // Both operation modes start at 0, the mode in which the validity cases make pulse items valid.
  // The density option, function and flex mode start at 0, which leaves the assignment list at its
  // base entries until a test changes them.
  void SetUp() override {
    PulseFrequencyTest::SetUp();
    Set("VERSIONINFOFCHIPDENSFCT", 0);
    Set("DENSITYPARADENSFUNCTIONASSIGN", 0);
    Set("DENSITYPARAFLEXDENSMODE", 0);
    Set("PULSEFREQOUTPOPERATIONMODE1", 0);
    Set("PULSEFREQOUTPOPERATIONMODE2", 0);
  }
  // Stems without the channel digit; tests append "1" or "2". Unlike the assignment itself, these
  // also need a nonzero assignment to be valid, as the case with slots 68/68 and assignment 0
  // shows.
  const std::vector<std::string> dependents_ = {"PULSEOUTPVAL", "PULSEOUTPWIDTH", "PULSEOUTPMEASURINGMODE",
                                                "PULSEOUTPSIGNAL", "PULSEOUTPFAILSAFEMODE"};
};

// Option 0 leaves only the base entries 0, 2, 5, 6. With option 1 and function 9, flex 0 or 2 adds
// 11 and 16, flex 1 or 3 adds 13 and 18, and flex 4 adds nothing. Function 1 with flex 4 adds all
// six, and functions 0 and 2 add none. Channel 2 is used for the list; channel 1 only for label
// and action.
TEST_F(PulseOutputTest, AssignmentListWithFixedLimit) {
  struct Case {
    int option, function, flex_mode;
    Values expected;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, {0, 2, 5, 6}},
      {1, 1, 4, {0, 2, 5, 6, 11, 13, 15, 16, 18, 20}},
      {1, 9, 0, {0, 2, 5, 6, 11, 16}},
      {1, 9, 2, {0, 2, 5, 6, 11, 16}},
      {1, 9, 1, {0, 2, 5, 6, 13, 18}},
      {1, 9, 3, {0, 2, 5, 6, 13, 18}},
      {1, 9, 4, {0, 2, 5, 6}},
      {1, 2, 0, {0, 2, 5, 6}},
      {1, 0, 0, {0, 2, 5, 6}},
  };
  for (const Case& c : cases) {
    // Tags any failure with option/function/flex, so a broken case can be told apart inside the
    // loop.
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.function) + "/" + std::to_string(c.flex_mode));
    Set("VERSIONINFOFCHIPDENSFCT", c.option);
    Set("DENSITYPARADENSFUNCTIONASSIGN", c.function);
    Set("DENSITYPARAFLEXDENSMODE", c.flex_mode);
    auto obj = host.ComputeVarAttrs("PULSEOUTPASSIGN2");
    EXPECT_EQ(view::EnumValues(obj), c.expected);
    // The limit stays 93 in every case, even though no entry offered here is above 20.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 93);
  }
  auto obj = host.ComputeVarAttrs("PULSEOUTPASSIGN1");
  EXPECT_EQ(obj->get_Label(), "|en|ASSIGN PULSE|de|ZUORDNG.IMPULS|fr|ASSIGN PULSE|it|ASSEGN.IMPULSO");
  EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
}

// Each block reads its condition in full where it stands; the corrected-volume blocks read the option
// before the density function.
TEST_F(PulseOutputTest, AssignmentListReadsEveryTermInWrittenOrder) {
  std::vector<std::string> expected;
  // Presence (both slots) and the channel's mode come first, then the access state, before any
  // list entry's condition.
  Reads(expected, {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "PULSEFREQOUTPOPERATIONMODE1", "HMISTATELOCKING"});
  // One mass-or-volume block. Flex mode and function are each read twice because every term is
  // read where it stands, with no value kept between terms.
  const auto mass_or_volume = [&] {
    Reads(expected, {"DENSITYPARAFLEXDENSMODE", "DENSITYPARAFLEXDENSMODE", "DENSITYPARADENSFUNCTIONASSIGN",
                     "DENSITYPARADENSFUNCTIONASSIGN", "VERSIONINFOFCHIPDENSFCT"});
  };
  // Each half has two mass-or-volume blocks and then one block that reads the option before the
  // function.
  for (int half = 0; half < 2; ++half) {  // target (11, 13, 15), then carrier (16, 18, 20)
    mass_or_volume();
    mass_or_volume();
    Reads(expected, {"VERSIONINFOFCHIPDENSFCT", "DENSITYPARADENSFUNCTIONASSIGN"});
  }
  // The comparison is of the exact sequence, so reordering condition terms or reusing an earlier
  // read breaks it.
  EXPECT_EQ(AttrsReads("PULSEOUTPASSIGN1"), expected);

  // The unit rule tests the presence again, reads the assignment once and then one unit variable.
  Set("PULSEOUTPASSIGN1", 16);
  // The validity part reads slots, mode and assignment, then the access state. The unit rule
  // re-reads the slots and the assignment, and then SYSUNITMASS, because assignment 16 maps to the
  // mass unit.
  expected.clear();
  Reads(expected, {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "PULSEFREQOUTPOPERATIONMODE1", "PULSEOUTPASSIGN1",
                   "HMISTATELOCKING", "HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "PULSEOUTPASSIGN1", "SYSUNITMASS"});
  EXPECT_EQ(AttrsReads("PULSEOUTPVAL1"), expected);
}

// The assignment needs presence and mode 0 on its channel. The dependents need those and a nonzero
// assignment. Slots 255/255 and modes 1 or 2 invalidate everything.
TEST_F(PulseOutputTest, ValidityByPresenceModeAndAssignment) {
  struct Case {
    int slot2, slot3, mode, assignment;
    bool assign_valid, rest_valid;
  };
  const std::vector<Case> cases = {
      {96, 68, 0, 2, true, true}, {68, 68, 0, 0, true, false}, {68, 68, 1, 2, false, false},
      {68, 68, 2, 2, false, false}, {255, 255, 0, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + "/" + std::to_string(c.slot3) + " mode " + std::to_string(c.mode));
    Slots(c.slot2, c.slot3);
    Set("PULSEFREQOUTPOPERATIONMODE1", c.mode);
    Set("PULSEOUTPASSIGN1", c.assignment);
    EXPECT_EQ(Valid("PULSEOUTPASSIGN1"), c.assign_valid);
    // Valid also asserts that the attributes and validity procedures agree for every dependent.
    for (const auto& stem : dependents_) EXPECT_EQ(Valid(stem + "1"), c.rest_valid) << stem;
  }
  // Slots 96/68 made channel 1 valid in the first case, yet channel 2 stays invalid for the
  // assignment and every dependent, even with assignment 2.
  Slots(96, 68);
  Set("PULSEOUTPASSIGN2", 2);
  EXPECT_FALSE(Valid("PULSEOUTPASSIGN2"));
  for (const auto& stem : dependents_) EXPECT_FALSE(Valid(stem + "2")) << stem;
}

// The assignment picks the unit variable: 2, 11 and 16 use SYSUNITMASS, 5, 13 and 18 use
// SYSUNITVOL, and 6, 15 and 20 use SYSUNITSTDVOL. The code then picks a text ending in "/P". Mass
// code 6 and volume code 21 give the customer string as entered, with no suffix. Std-volume code 4
// and assignments 0 and 7 give an empty unit.
TEST_F(PulseOutputTest, UnitPerPulseFollowsTheAssignedFlow) {
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
  host.SetValue("SYSUNITARBITRARYVOL", Variant::String("cask"));
  struct Case {
    int assignment;
    std::string unit_variable;
    int code;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {2, "SYSUNITMASS", 1, "|en|kg/P"},         {16, "SYSUNITMASS", 3, "|en|oz (US)/P"},
      {2, "SYSUNITMASS", 6, "bag"},              {11, "SYSUNITMASS", 5, "|en|ton/P"},
      {18, "SYSUNITVOL", 10, "|en|ozf/P"},       {5, "SYSUNITVOL", 21, "cask"},
      {13, "SYSUNITVOL", 13, "|en|US bbl NORM.FL./P"}, {20, "SYSUNITSTDVOL", 3, "|en|Scf/P"},
      {6, "SYSUNITSTDVOL", 4, ""},               {15, "SYSUNITSTDVOL", 1, "|en|Nm³/P"},
      {0, "SYSUNITMASS", 1, ""},                 {7, "SYSUNITMASS", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("assignment " + std::to_string(c.assignment) + " code " + std::to_string(c.code));
    Set("PULSEOUTPASSIGN1", c.assignment);
    // Each case sets only its own unit variable. Values left from earlier cases are harmless
    // because the assignment selects just one variable.
    Set(c.unit_variable, c.code);
    EXPECT_EQ(host.ComputeVarAttrs("PULSEOUTPVAL1")->get_Unit(), c.expected);
  }
  // Outside PULSE mode the value is invalid but its unit still follows the assignment.
  Set("PULSEFREQOUTPOPERATIONMODE1", 1);
  Set("PULSEOUTPASSIGN1", 5);
  Set("SYSUNITVOL", 4);
  auto obj = host.ComputeVarAttrs("PULSEOUTPVAL1");
  EXPECT_FALSE(obj->get_Validity());
  EXPECT_EQ(obj->get_Unit(), "|en|l/P");
  // An absent channel has no unit.
  Slots(68, 96);
  Set("PULSEOUTPASSIGN2", 5);
  EXPECT_EQ(host.ComputeVarAttrs("PULSEOUTPVAL2")->get_Unit(), "");
}

// For every dependent: class flag 2, always readable, and writable exactly when the access state
// is above 0.
TEST_F(PulseOutputTest, ShapesAndHandling) {
  Set("PULSEOUTPASSIGN1", 2);
  for (int state : {0, 1}) {
    Set("HMISTATELOCKING", state);
    for (const auto& stem : dependents_) {
      auto obj = host.ComputeVarAttrs(stem + "1");
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2}) << stem;
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0) << stem;
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead)) << stem;
    }
  }
  // The width is bounded to 0.05..2000 and shown in ms. The pulse value is bounded to ±1e21 with a
  // different format.
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("PULSEOUTPWIDTH1")),
            "code 0, 5.2f/5.2f, Double 0.05 .. Integer 2000, scaling Integer 1, numeric 0");
  EXPECT_EQ(host.ComputeVarAttrs("PULSEOUTPWIDTH1")->get_Unit(), "|en|ms");
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("PULSEOUTPVAL1")),
            "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0");
  // The measuring mode offers 0..2 with limit 2 and no pre-edit actions. The failsafe mode on
  // channel 2 skips 1 while its limit 3 still covers it.
  auto mode = host.ComputeVarAttrs("PULSEOUTPMEASURINGMODE1");
  EXPECT_EQ(view::EnumValues(mode), Values({0, 1, 2}));
  EXPECT_EQ(mode->get_Type()->get_EnumLimit(), 2);
  EXPECT_EQ(view::Actions(mode->get_PreEditActions()), std::vector<std::string>{});
  auto failsafe = host.ComputeVarAttrs("PULSEOUTPFAILSAFEMODE2");
  EXPECT_EQ(view::EnumValues(failsafe), Values({0, 2, 3}));
  EXPECT_EQ(failsafe->get_Type()->get_EnumLimit(), 3);
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("PULSEOUTPSIGNAL2")), Values({0, 1, 2, 3}));
}

// For each channel, a change of the assignment refreshes only that channel's PULSEOUTPVAL and is
// triggered by the assignment alone.
TEST_F(PulseOutputTest, AssignmentReReadsThePulseValueOnly) {
  for (int n : {1, 2}) {
    auto rel = host.ComputeRefreshSpecifier("PULSEOUTPASSIGN" + std::to_string(n) + "_Refresh");
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()), std::vector<std::string>{"PULSEOUTPVAL" + std::to_string(n) + "/0"});
    EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{"PULSEOUTPASSIGN" + std::to_string(n) + "/0"});
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
