// The switch-point simulation, the simulated contact state and the terminal numbers of the relays.
#include <gtest/gtest.h>

#include <cstdint>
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
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class RelaySimulationTest : public ::testing::Test {
 protected:
  // Slots 255, 72, 72 make both relays present, and locking state 1 keeps the simulation variables
  // writable.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(255, 72, 72);
  }

  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  // Validity of simulation, simulated state and terminal of relay n; attributes and validity agree.
  std::vector<bool> Valid(int n) {
    std::vector<bool> valid;
    for (const char* item : {"SIMMODE", "SIMVAL", "TERMINALNO"}) {
      const std::string name = std::string("STATERELOUTP") + item + std::to_string(n);
      // Attributes are computed first. The standalone validity request must then give the same
      // answer for each of the three variables.
      const bool attrs = host.ComputeVarAttrs(name)->get_Validity();
      EXPECT_EQ(host.ComputeVarValidity(name), attrs) << name;
      valid.push_back(attrs);
    }
    return valid;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(RelaySimulationTest, ValidityByPresenceAssignmentAndSimulation) {
  struct Case {
    int s2, s3, s4, assignment, simulation;
    std::vector<bool> relay1, relay2;
  };
  // An absent relay has all three variables invalid, the terminal included. Assignment 0 leaves
  // only the terminal valid. With an assignment, the simulation mode is valid, and the simulated
  // state is valid only when simulation is 1, not 0 or 2.
  const std::vector<Case> cases = {
      {255, 255, 255, 7, 1, {false, false, false}, {false, false, false}},
      {255, 255, 72, 7, 1, {true, true, true}, {false, false, false}},
      {72, 96, 72, 7, 1, {true, true, true}, {true, true, true}},
      {72, 72, 255, 0, 1, {false, false, true}, {false, false, true}},
      {72, 72, 255, 2, 0, {true, false, true}, {true, false, true}},
      {72, 72, 255, 2, 2, {true, false, true}, {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s2 << "/" << c.s3 << "/" << c.s4 << " assignment " << c.assignment
                                    << " simulation " << c.simulation);
    Slots(c.s2, c.s3, c.s4);
    for (const char* n : {"1", "2"}) {
      // Both relays get the same assignment and simulation in each case, so the two expectations
      // differ only by presence.
      host.SetValue(std::string("STATERELOUTPASSIGN") + n, Int(c.assignment));
      host.SetValue(std::string("STATERELOUTPSIMMODE") + n, Int(c.simulation));
    }
    EXPECT_EQ(Valid(1), c.relay1);
    EXPECT_EQ(Valid(2), c.relay2);
  }
}

TEST_F(RelaySimulationTest, AbsentRelayReadsNeitherAssignmentNorSimulation) {
  Slots(255, 255, 255);
  const std::string name = "STATERELOUTPSIMVAL1";
  // TraceVarRequest returns the variables read while validity is computed. With every slot at 255
  // only the three slot entries are read. Once relay 1 is present (slot 4 at 72), its assignment
  // and then its simulation mode are read as well.
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kValidity, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable HWBLOCKTABLEENTRY4"}));
  Slots(255, 255, 72);
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kValidity, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable HWBLOCKTABLEENTRY4", "Variable STATERELOUTPASSIGN1",
                                      "Variable STATERELOUTPSIMMODE1"}));
}

TEST_F(RelaySimulationTest, AttributesOfTheThreeVariables) {
  // Locking states 0 and 2 check that write handling follows the state for the simulation mode and
  // the simulated state, while the terminal number is never writable.
  for (int state : {0, 2}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const char* n : {"1", "2"}) {
      SCOPED_TRACE(testing::Message() << "relay " << n << " at " << state);
      auto sim = host.ComputeVarAttrs(std::string("STATERELOUTPSIMMODE") + n);
      EXPECT_EQ(sim->get_Label(), "|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
      EXPECT_EQ(view::ClassFlags(sim), std::vector<int>{2});
      EXPECT_EQ(sim->get_Handling(host::kHandlingWrite), state > 0);
      // Only the simulation mode carries the update notice. The simulated state and the terminal
      // have a null post-edit action list rather than an empty one.
      EXPECT_EQ(view::Actions(sim->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(sim->get_Type()->get_EnumLimit(), 1);
      EXPECT_EQ(view::EnumEntries(sim), (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
                                                                  "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}));

      auto val = host.ComputeVarAttrs(std::string("STATERELOUTPSIMVAL") + n);
      EXPECT_EQ(val->get_Label(), "|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
      EXPECT_EQ(view::ClassFlags(val), std::vector<int>{2});
      EXPECT_TRUE(val->get_Handling(host::kHandlingRead));
      EXPECT_EQ(val->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(val->get_PostEditActions(), nullptr);
      // The limit of 3 here matches the four entries 0 to 3 below, while the simulation mode's
      // limit of 1 matches its two entries.
      EXPECT_EQ(val->get_Type()->get_EnumLimit(), 3);
      EXPECT_EQ(view::EnumEntries(val),
                (std::vector<std::string>{
                    "0 |en|MAKE CONT.CLOSED|de|SCHLIESS.GESCHL.|fr|CONT.TRAV.FERME|it|CONT.N.A. CHIUSO",
                    "1 |en|MAKE CONT. OPEN|de|SCHLIESSER OFFEN|fr|CONT.TRAV.OUVERT|it|CONT.N.A. APERTO",
                    "2 |en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO",
                    "3 |en|BREAK CONT.OPEN|de|öFFNER OFFEN|fr|CONT.REPO.OUVERT|it|CONT.N.C. APERTO",
                }));

      auto terminal = host.ComputeVarAttrs(std::string("STATERELOUTPTERMINALNO") + n);
      EXPECT_EQ(terminal->get_Label(), "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
      EXPECT_EQ(view::ClassFlags(terminal), std::vector<int>{2});
      EXPECT_TRUE(terminal->get_Handling(host::kHandlingRead));
      EXPECT_FALSE(terminal->get_Handling(host::kHandlingWrite));
      EXPECT_EQ(terminal->get_PostEditActions(), nullptr);
      EXPECT_EQ(terminal->get_Type()->get_EnumLimit(), 3);
      // The terminal texts carry only an |en| part and no other languages.
      EXPECT_EQ(view::EnumEntries(terminal),
                (std::vector<std::string>{"0 |en|26+ / 27-", "1 |en|24+ / 25-", "2 |en|22+ / 23-", "3 |en|20+ / 21-"}));
    }
  }
}

TEST_F(RelaySimulationTest, SwitchingTheSimulationRereadsTheSimulatedState) {
  for (const char* n : {"1", "2"}) {
    // Switching simulation mode n rereads only simulated state n, and the mode is its own sole
    // trigger.
    auto rel = host.ComputeRefreshSpecifier(std::string("STATERELOUTPSIMMODE") + n + "_Refresh");
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()),
              std::vector<std::string>{std::string("STATERELOUTPSIMVAL") + n + "/0"});
    EXPECT_EQ(view::Side(rel->get_TriggerItems()),
              std::vector<std::string>{std::string("STATERELOUTPSIMMODE") + n + "/0"});
  }
}

}  // namespace
}  // namespace tarvelo::relay_outputs
