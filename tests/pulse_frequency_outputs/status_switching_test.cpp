// The status output's switch-on and switch-off sides, actual state and simulation.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

class StatusSwitchingTest : public PulseFrequencyTest {
 protected:
  // Both channels are in mode 2 with the simulation switch point at 1, so in these tests the
  // simulated value's validity depends only on the assignment.
  void SetUp() override {
    PulseFrequencyTest::SetUp();
    Set("PULSEFREQOUTPOPERATIONMODE1", 2);
    Set("PULSEFREQOUTPOPERATIONMODE2", 2);
    Set("STATEOUTPSIMSWITCHPOINT1", 1);
    Set("STATEOUTPSIMSWITCHPOINT2", 1);
  }
};

// In mode 2, any listed nonzero assignment makes nominal state and simulation valid. The switch-on
// side is valid for 6 to 21 and 30 to 91, and the switch-off side from 7. Listed codes 1, 5, 22,
// 29 and 92 make neither side valid. Modes 0 and 1 make nothing valid.
TEST_F(StatusSwitchingTest, ValidityByAssignment) {
  struct Case {
    int mode, assignment;
    bool on, off, assigned;
  };
  const std::vector<Case> cases = {
      {2, 0, false, false, false}, {2, 1, false, false, true},  {2, 5, false, false, true},
      {2, 6, true, false, true},   {2, 7, true, true, true},    {2, 12, true, true, true},
      {2, 21, true, true, true},   {2, 22, false, false, true}, {2, 29, false, false, true},
      {2, 30, true, true, true},   {2, 60, true, true, true},   {2, 90, true, true, true},
      {2, 91, true, true, true},   {2, 92, false, false, true}, {0, 35, false, false, false},
      {1, 35, false, false, false},
  };
  for (const Case& c : cases) {
    // Each case is applied to both channels in turn. Settings from the previous case stay until
    // overwritten.
    for (int n : {1, 2}) {
      const std::string s = std::to_string(n);
      SCOPED_TRACE("output " + s + " mode " + std::to_string(c.mode) + " assignment " + std::to_string(c.assignment));
      Set("PULSEFREQOUTPOPERATIONMODE" + s, c.mode);
      Set("STATEOUTPASSIGN" + s, c.assignment);
      EXPECT_EQ(Valid("STATEOUTPPICKUPDELAY" + s), c.on);
      EXPECT_EQ(Valid("STATEOUTPTIMECONST" + s), c.on);
      EXPECT_EQ(Valid("STATEOUTPDROPOUTDELAY" + s), c.off);
      EXPECT_EQ(Valid("STATEOUTPMEASURINGMODE" + s), c.off);
      EXPECT_EQ(Valid("STATEOUTPNOMINALSTATE" + s), c.assigned);
      EXPECT_EQ(Valid("STATEOUTPSIMSWITCHPOINT" + s), c.assigned);
      EXPECT_EQ(Valid("STATEOUTPSIMVAL" + s), c.assigned);
    }
  }
}

TEST_F(StatusSwitchingTest, SimulatedStateNeedsTheSwitchAndAbsentOutputReadsOnlyTheSlots) {
  Set("STATEOUTPASSIGN1", 3);
  // Switch point 0 makes the simulated value invalid even with assignment 3.
  Set("STATEOUTPSIMSWITCHPOINT1", 0);
  EXPECT_FALSE(Valid("STATEOUTPSIMVAL1"));
  // Slots 96/68 make channel 2 absent, so its items are invalid after reading only the two slots.
  Slots(96, 68);
  Set("STATEOUTPASSIGN2", 7);
  const std::vector<std::string> slots = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"};
  for (const char* name : {"STATEOUTPPICKUPDELAY2", "STATEOUTPDROPOUTDELAY2", "STATEOUTPNOMINALSTATE2",
                           "STATEOUTPSIMVAL2"}) {
    EXPECT_FALSE(Valid(name)) << name;
    EXPECT_EQ(ValidityReads(name), slots) << name;
  }
}

// The nominal state carries the extra class flag 9 and is never writable. The others are writable
// only when the access state is above 0, checked at 0 and 3.
TEST_F(StatusSwitchingTest, AttributesAndHandling) {
  struct Case {
    std::string name, label;
    std::vector<int> classes;
    bool writable;
  };
  const std::vector<Case> cases = {
      {"STATEOUTPPICKUPDELAY1", "|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.", {2},
       true},
      {"STATEOUTPDROPOUTDELAY1", "|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.", {2},
       true},
      {"STATEOUTPTIMECONST2", "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO", {2}, true},
      {"STATEOUTPMEASURINGMODE2", "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA", {2}, true},
      {"STATEOUTPNOMINALSTATE1", "|en|ACTUAL STATUS|de|ISTZUST.STATUS|fr|ET. SORTIE ETAT|it|STATO USCITA", {2, 9},
       false},
      {"STATEOUTPSIMSWITCHPOINT2", "|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.",
       {2}, true},
      {"STATEOUTPSIMVAL1", "|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO", {2}, true},
  };
  for (int state : {0, 3}) {
    Set("HMISTATELOCKING", state);
    for (const Case& c : cases) {
      auto obj = host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label) << c.name;
      EXPECT_EQ(view::ClassFlags(obj), c.classes) << c.name;
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead)) << c.name;
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.writable && state > 0) << c.name;
    }
  }
  // The switch-on delay and time constant share the range 0..100 but differ in display format.
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("STATEOUTPPICKUPDELAY1")),
            "code 0, 5.4f/5.4f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0");
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("STATEOUTPTIMECONST1")),
            "code 0, 5.2f/5.2f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0");
  EXPECT_EQ(host.ComputeVarAttrs("STATEOUTPDROPOUTDELAY2")->get_Unit(), "|en|s");
  auto sim = host.ComputeVarAttrs("STATEOUTPSIMSWITCHPOINT1");
  EXPECT_EQ(view::Actions(sim->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  // Unlike the switch point, the simulated value has no post-edit action. It offers two states
  // with limit 1.
  auto simulated = host.ComputeVarAttrs("STATEOUTPSIMVAL1");
  EXPECT_EQ(view::Actions(simulated->get_PostEditActions()), std::vector<std::string>{});
  EXPECT_EQ(view::EnumEntries(simulated),
            (std::vector<std::string>{"0 |en|NON CONDUCTIVE|de|NICHT LEITEND|fr|NON CONDUCTEUR|it|NON CONDUCEAPER",
                                      "1 |en|CONDUCTIVE|de|LEITEND|fr|CONDUCTEUR|it|CONDUCE CHIUSO"}));
  EXPECT_EQ(simulated->get_Type()->get_EnumLimit(), 1);
}

TEST_F(StatusSwitchingTest, MeasuringModeOffersSymmetryOnTheFlagOnly) {
  // is_State2Symmetry set to 1 adds entry 1. The limit stays 1 and the pre-edit action is present
  // either way.
  for (int flag : {0, 1}) {
    Set("is_State2Symmetry", flag);
    auto obj = host.ComputeVarAttrs("STATEOUTPMEASURINGMODE2");
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
    EXPECT_EQ(view::EnumValues(obj), (flag == 1 ? std::vector<std::int32_t>{0, 1} : std::vector<std::int32_t>{0}));
    EXPECT_EQ(view::Actions(obj->get_PreEditActions()), std::vector<std::string>{"IsState2Symmetry/4"});
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
