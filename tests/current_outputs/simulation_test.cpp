// Simulation switch and simulated current.
#include "current_outputs/simulation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using testing_support::view::EnumValues;
using platform::MakeRef;
using refhost::ReferenceHost;

class SimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // State 1 allows writing, as the handling test requires for every state above 0.
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(host, 255, 255);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(SimulationTest, ValidityOfSwitchAndValue) {
  struct Case {
    int assign, mode;
    bool mode_valid, value_valid;
  };
  // The switch is valid whenever the output is assigned; the simulated current also needs the
  // switch at 1, so 2/0 gives a valid switch and an invalid value, and assignment 0 invalidates
  // both.
  const Case cases[] = {{2, 0, true, false}, {2, 1, true, true}, {0, 1, false, false}, {0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assign) + "/" + std::to_string(c.mode));
    host.SetValue("CURROUTPASSIGN1", Int(c.assign));
    host.SetValue("CURROUTPSIMMODE1", Int(c.mode));
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPSIMMODE1"), c.mode_valid);
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPSIMVAL1"), c.value_valid);
    EXPECT_EQ(host.ComputeVarAttrs("CURROUTPSIMVAL1")->get_Validity(), c.value_valid);
  }
}

TEST_F(SimulationTest, AbsentOutputThreeIsInvalidWhateverItHolds) {
  host.SetValue("CURROUTPASSIGN3", Int(2));
  host.SetValue("CURROUTPSIMMODE3", Int(1));
  // Slot 3 holds 68, so output 3 is absent and both items are invalid although assigned with
  // simulation on; with both slots at 96 they become valid.
  Slots(host, 96, 68);
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPSIMMODE3"));
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPSIMVAL3"));
  Slots(host, 96, 96);
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPSIMMODE3"));
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPSIMVAL3"));
}

TEST_F(SimulationTest, AttributesAndHandling) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const char* name : {"CURROUTPSIMMODE2", "CURROUTPSIMVAL2"}) {
      auto v = host.ComputeVarAttrs(name);
      EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
      // Both items are writable in any state above 0 and read-only in state 0.
      EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0) << name << state;
    }
  }
  auto mode = host.ComputeVarAttrs("CURROUTPSIMMODE1");
  EXPECT_EQ(mode->get_Label(), "|en|SIMULATION CURR.|de|SIMULATION STROM|fr|SIMUL.COURANT|it|SIMULAZ.CORRENTE");
  EXPECT_EQ(Names(mode->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
  EXPECT_EQ(EnumValues(mode), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(mode->get_Type()->get_EnumLimit(), 1);
  EXPECT_EQ(mode->get_Type()->get_EnumEntry(1)->get_Description(), "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO");
  auto value = host.ComputeVarAttrs("CURROUTPSIMVAL1");
  EXPECT_EQ(value->get_Label(), "|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM. CORR");
  // Unlike the switch, editing the simulated current triggers no post-edit action.
  EXPECT_EQ(Names(value->get_PostEditActions()), std::vector<std::string>{});
  EXPECT_EQ(value->get_Unit(), "|en|mA");
  EXPECT_EQ(value->get_Type()->get_DisplayFormat(), "5.2f");
  EXPECT_TRUE(platform::Equal(value->get_Type()->get_MinValue(0), Variant::Integer(0)));
  // The simulated current is limited to 0 to 25 mA.
  EXPECT_TRUE(platform::Equal(value->get_Type()->get_MaxValue(0), Variant::Integer(25)));
}

TEST_F(SimulationTest, SwitchReReadsOnlyTheSimulatedCurrent) {
  for (const char* n : {"1", "2", "3"}) {
    // The refresh relation of each switch is looked up by its name with the _Refresh suffix.
    auto relation = host.ComputeRefreshSpecifier(std::string("CURROUTPSIMMODE") + n + "_Refresh");
    // Changing the switch re-reads only the simulated current of the same output, and the switch
    // is the only trigger.
    EXPECT_EQ(Names(relation->get_RefreshedItems()), std::vector<std::string>{std::string("CURROUTPSIMVAL") + n});
    EXPECT_EQ(Names(relation->get_TriggerItems()), std::vector<std::string>{std::string("CURROUTPSIMMODE") + n});
  }
}

}  // namespace
}  // namespace tarvelo::current_outputs
