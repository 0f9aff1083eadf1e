// The relay switching parameters: validity by presence and assignment, handling, types, and the
// SYMMETRY entry that follows the symmetry flag.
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

const std::vector<std::string> kParameters = {"PICKUPDELAY", "TIMECONST", "DROPOUTDELAY", "MEASURINGMODE",
                                              "NOMINALSTATE"};

// Fixture over a reference host built from the data model; each test starts from InitAll with the
// access state at 1 and the slot values 72, 255, 72. Under these slots both relays count as
// present, as ValidityByAssignment shows by expecting the same table for relay 1 and relay 2.
class RelaySwitchingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    // The default slots; tests that need a relay absent call Slots again after SetUp has run.
    Slots(72, 255, 72);
  }

  // Writes the three hardware block table entries that the presence checks read; relay 2's check
  // reads them in the order 2, 3, 3, 4, 2, 4, as the trace below expects.
  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  // Validity of the five parameters of relay n, in kParameters order; attributes and validity agree.
  std::vector<bool> Valid(int n) {
    std::vector<bool> valid;
    for (const std::string& p : kParameters) {
      const std::string name = "STATERELOUTP" + p + std::to_string(n);
      // Each name is asked for two ways, the validity inside the full attribute set and the
      // standalone validity request; a mismatch is reported under the name, but only the attribute
      // value goes into the result.
      const bool attrs = host.ComputeVarAttrs(name)->get_Validity();
      EXPECT_EQ(host.ComputeVarValidity(name), attrs) << name;
      valid.push_back(attrs);
    }
    return valid;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(RelaySwitchingTest, ValidityByAssignment) {
  struct Case {
    int assignment;
    std::vector<bool> valid;  // pick-up, time constant, drop-out, mode, state
  };
  // Codes sit at the edges of the runs the table expects: 0 makes all five invalid, 1 and 5 leave
  // only the actual state, 6 adds the pick-up delay and the time constant, 7 to 21 and 30 to 91
  // make all five valid, and 22, 29 and 92 fall back to the actual state alone.
  const std::vector<Case> cases = {
      {0, {false, false, false, false, false}}, {1, {false, false, false, false, true}},
      {5, {false, false, false, false, true}},  {6, {true, true, false, false, true}},
      {7, {true, true, true, true, true}},      {13, {true, true, true, true, true}},
      {21, {true, true, true, true, true}},     {22, {false, false, false, false, true}},
      {29, {false, false, false, false, true}}, {30, {true, true, true, true, true}},
      {91, {true, true, true, true, true}},     {92, {false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    // Both assignments are set before either relay is checked, so each row tests the two relays
    // under the same code.
    host.SetValue("STATERELOUTPASSIGN1", Int(c.assignment));
    host.SetValue("STATERELOUTPASSIGN2", Int(c.assignment));
    EXPECT_EQ(Valid(1), c.valid) << "relay 1, assignment " << c.assignment;
    EXPECT_EQ(Valid(2), c.valid) << "relay 2, assignment " << c.assignment;
  }
}

TEST_F(RelaySwitchingTest, OneRelayModuleLeavesRelayTwoInvalidWithoutReadingItsAssignment) {
  // With these slot values relay 1 stays present and relay 2 does not, although both assignments
  // are 7, the code that otherwise makes all five parameters valid.
  Slots(255, 72, 255);
  host.SetValue("STATERELOUTPASSIGN1", Int(7));
  host.SetValue("STATERELOUTPASSIGN2", Int(7));
  EXPECT_EQ(Valid(1), std::vector<bool>(5, true));
  EXPECT_EQ(Valid(2), std::vector<bool>(5, false));

  // Only reads are traced: relay 2's presence check reads the six slot entries and nothing after
  // them, so STATERELOUTPASSIGN2 is never read once the relay is found absent.
  EXPECT_EQ(TraceVarRequest(host, "STATERELOUTPNOMINALSTATE2", VarAspect::kAttrs, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4",
                                      "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY4"}));
}

TEST_F(RelaySwitchingTest, SecondsParameters) {
  struct Case {
    std::string name, label, shape;
  };
  // Each case holds the expected multilingual label, one piece per language tag, and the float
  // shape as view::FloatShape renders it; the time constant differs from the two delays only in
  // its 5.2f formats.
  const std::vector<Case> cases = {
      {"STATERELOUTPPICKUPDELAY2", "|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.",
       "code 0, 5.4f/5.4f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0"},
      {"STATERELOUTPDROPOUTDELAY1", "|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.",
       "code 0, 5.4f/5.4f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0"},
      {"STATERELOUTPTIMECONST1", "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO",
       "code 0, 5.2f/5.2f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0"},
  };
  for (const Case& c : cases) {
    // Access states 0 and 3 bracket the write handling: write is expected off at 0 and on at a
    // positive state, while read stays on in both.
    for (int state : {0, 3}) {
      SCOPED_TRACE(c.name + " at " + std::to_string(state));
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(obj->get_Unit(), "|en|s");
      EXPECT_EQ(view::FloatShape(obj), c.shape);
      // Neither pre- nor post-edit actions are attached to these parameters.
      EXPECT_EQ(obj->get_PreEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostEditActions(), nullptr);
    }
  }
}

TEST_F(RelaySwitchingTest, MeasuringModeOffersSymmetryOnlyWithTheFlag) {
  for (int n : {1, 2}) {
    const std::string name = "STATERELOUTPMEASURINGMODE" + std::to_string(n);
    const std::string flag = "is_Rel" + std::to_string(n) + "Symmetry";
    for (int value : {0, 1, 2}) {
      SCOPED_TRACE(name + " with flag " + std::to_string(value));
      host.SetValue(flag, Int(value));
      // The other relay's flag is set to the opposite of this one (value 1 gives 0, values 0 and 2
      // give 1), so the entry list must follow this relay's own flag and not the other's.
      host.SetValue("is_Rel" + std::to_string(3 - n) + "Symmetry", Int(1 - (value == 1 ? 1 : 0)));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Label(), "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      // The pre-edit action is the relay's own symmetry method, rendered by view::Actions as its
      // name followed by /4.
      EXPECT_EQ(view::Actions(obj->get_PreEditActions()),
                std::vector<std::string>{"IsRel" + std::to_string(n) + "Symmetry/4"});
      EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
      // The enum limit stays 1 whether or not SYMMETRY is offered; only the entry list changes.
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
      std::vector<std::string> entries = {"0 |en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"};
      // Only flag value 1 adds SYMMETRY; value 2 leaves STANDARD alone just as 0 does.
      if (value == 1) entries.push_back("1 |en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
      EXPECT_EQ(view::EnumEntries(obj), entries);
    }
  }
}

TEST_F(RelaySwitchingTest, ActualStateIsAlwaysReadOnly) {
  // States 0, 1 and 3 all leave write off here, unlike the seconds parameters, where a positive
  // state turns it on.
  for (int state : {0, 1, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    auto obj = host.ComputeVarAttrs("STATERELOUTPNOMINALSTATE2");
    EXPECT_EQ(obj->get_Label(), "|en|ACT.STATUS RELAY|de|ISTZUST. RELAIS|fr|ACT.STATUS RELAY|it|STATO RELE  ATT.");
    EXPECT_EQ(view::ClassFlags(obj), (std::vector<int>{2, 9}));
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    // The limit 3 matches the four entries numbered 0 to 3.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(view::EnumEntries(obj),
              (std::vector<std::string>{
                  "0 |en|MAKE CONT.CLOSED|de|SCHLIESS.GESCHL.|fr|CONT.TRAV.FERME|it|CONT.N.A. CHIUSO",
                  "1 |en|MAKE CONT. OPEN|de|SCHLIESSER OFFEN|fr|CONT.TRAV.OUVERT|it|CONT.N.A. APERTO",
                  "2 |en|BREAK CON.CLOSED|de|öFFNER GESCHL.|fr|CONT.REPO.FERME|it|CONT.N.C. CHIUSO",
                  "3 |en|BREAK CONT.OPEN|de|öFFNER OFFEN|fr|CONT.REPO.OUVERT|it|CONT.N.C. APERTO",
              }));
  }
}

}  // namespace
}  // namespace tarvelo::relay_outputs
