// The switch-on and switch-off values of the status outputs: validity by presence, status mode and a
// limit assignment; the unit of the assigned value on either side.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::pulse_frequency_outputs {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;
namespace view = testing_support::view;

// Checks the on and off values of both status outputs against a reference host running the data
// model. SetUp presents both hardware slots with 68 and puts both channels in operation mode 2.
// Each test then changes single inputs and reads the computed validity, label, handling and unit.
// Assign writes one code to both outputs' assignments, so every case covers both channels at once.
// UnitOf plants a marker unit before computing, so the unit it returns must come from the
// computation itself, and an expected empty string shows the computation cleared the unit.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Stored as raw multi-language text in the |tag|text form; labels are compared as the computation
// stores them, not resolved into one language.
const char* const kOnLabel = "|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ.";
const char* const kOffLabel = "|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT.";

class StatusSwitchValuesTest : public ::testing::Test {
 protected:
  // Baseline for every test: both slots at 68 and both channels in mode 2, the configuration under
  // which the table in ValidityAndUnitByAssignment marks values valid.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("HWBLOCKTABLEENTRY2", Int(68));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(68));
    host.SetValue("PULSEFREQOUTPOPERATIONMODE1", Int(2));
    host.SetValue("PULSEFREQOUTPOPERATIONMODE2", Int(2));
    host.SetValue("SYSUNITMASSFLOW", Int(6));
  }

  void Assign(int code) {
    host.SetValue("STATEOUTPASSIGN1", Int(code));
    host.SetValue("STATEOUTPASSIGN2", Int(code));
  }

  // Writing "stale" first means a computation that leaves the unit alone returns "stale" and
  // fails, so only a unit the computation actually set or cleared can match.
  std::string UnitOf(const std::string& name) {
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  // gtest builds a new fixture for each test, so every test gets its own host over a fresh data
  // model and no values carry over.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(StatusSwitchValuesTest, EveryValueIsAWritableFloatParameterWithTheEditNotice) {
  // Both slots at 255 make every value invalid even though assignment 7 validates both values when
  // the slots are at 68.
  host.SetValue("HWBLOCKTABLEENTRY2", Int(255));
  host.SetValue("HWBLOCKTABLEENTRY3", Int(255));
  Assign(7);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"STATEOUTPONVAL1", kOnLabel},
      {"STATEOUTPOFFVAL1", kOffLabel},
      {"STATEOUTPONVAL2", kOnLabel},
      {"STATEOUTPOFFVAL2", kOffLabel},
  };
  for (const auto& [name, label] : cases) {
    // States 1, 2 and 3 all allow writing; state 0 alone leaves the value read-only, which is the
    // state > 0 expectation below.
    for (int state : {0, 1, 2, 3}) {
      SCOPED_TRACE(name + " at access state " + std::to_string(state));
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_FALSE(obj->get_Validity());
      EXPECT_EQ(obj->get_Label(), label);
      // Class and post-edit action do not depend on presence or access state; every name and state
      // expects the same single class flag and notice.
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      // Empty although assignment 7 gives kg/h when the output is present: absence clears the unit
      // as well as the validity.
      EXPECT_EQ(obj->get_Unit(), "");
      EXPECT_EQ(view::FloatShape(obj), view::kUnboundedFloat);
    }
  }
}

// (on value valid, off value valid, unit of the on value, unit of the off value) per assignment.
TEST_F(StatusSwitchValuesTest, ValidityAndUnitByAssignment) {
  // Fixed viscosity settings, so that the rows for assignments 90 and 91 expect one known unit
  // each.
  host.SetValue("SYSUNITVISCOSITY", Int(0));
  host.SetValue("SYSUNITCINVISCOSITY", Int(1));
  struct Case {
    int assignment;
    bool on_valid, off_valid;
    std::string on_unit, off_unit;
  };
  // Validity is not one range of codes: 6 validates only the on value, 18 and 60 are valid with no
  // unit, and 23, 28, 29 and 92 are invalid although valid codes lie on both sides.
  const std::vector<Case> cases = {
      {0, false, false, "", ""},
      {5, false, false, "", ""},
      {6, true, false, "|en|kg/h", ""},
      {7, true, true, "|en|kg/h", "|en|kg/h"},
      {18, true, true, "", ""},
      {23, false, false, "", ""},
      {28, false, false, "", ""},
      {29, false, false, "", ""},
      {31, true, true, "|en|%", "|en|%"},
      {35, true, true, "|en|kg/h", "|en|kg/h"},
      {60, true, true, "", ""},
      {84, true, true, "|en|kg/h", "|en|kg/h"},
      {85, true, true, "|en|%", "|en|%"},
      {90, true, true, "|en|cP", "|en|cP"},
      {91, true, true, "|en|mm²/s", "|en|mm²/s"},
      {92, false, false, "", ""},
  };
  for (const Case& c : cases) {
    Assign(c.assignment);
    for (const char* n : {"1", "2"}) {
      SCOPED_TRACE(testing::Message() << "assignment " << c.assignment << " output " << n);
      // Both the validity in the attribute object and the separate validity request are checked,
      // so the two paths must agree for every code.
      EXPECT_EQ(host.ComputeVarAttrs(std::string("STATEOUTPONVAL") + n)->get_Validity(), c.on_valid);
      EXPECT_EQ(host.ComputeVarValidity(std::string("STATEOUTPONVAL") + n), c.on_valid);
      EXPECT_EQ(host.ComputeVarAttrs(std::string("STATEOUTPOFFVAL") + n)->get_Validity(), c.off_valid);
      EXPECT_EQ(host.ComputeVarValidity(std::string("STATEOUTPOFFVAL") + n), c.off_valid);
      EXPECT_EQ(UnitOf(std::string("STATEOUTPONVAL") + n), c.on_unit);
      EXPECT_EQ(UnitOf(std::string("STATEOUTPOFFVAL") + n), c.off_unit);
    }
  }
}

TEST_F(StatusSwitchValuesTest, OnlySlotThreeMakesOutputOneAlone) {
  // Slot 2 at 72 with slot 3 left at 68: output 1 keeps its validity and unit, while output 2
  // loses both.
  host.SetValue("HWBLOCKTABLEENTRY2", Int(72));
  Assign(7);
  EXPECT_TRUE(host.ComputeVarValidity("STATEOUTPONVAL1"));
  EXPECT_EQ(UnitOf("STATEOUTPOFFVAL1"), "|en|kg/h");
  EXPECT_FALSE(host.ComputeVarValidity("STATEOUTPONVAL2"));
  EXPECT_EQ(UnitOf("STATEOUTPONVAL2"), "");
  EXPECT_EQ(UnitOf("STATEOUTPOFFVAL2"), "");
}

// Outside status mode the values are not in use but keep the unit of their assignment.
TEST_F(StatusSwitchValuesTest, FrequencyModeMakesThemInvalidButKeepsTheUnit) {
  // Only channel 2 leaves mode 2; channel 1 and its values are untouched by this test.
  host.SetValue("PULSEFREQOUTPOPERATIONMODE2", Int(1));
  host.SetValue("STATEOUTPASSIGN2", Int(35));
  for (const char* name : {"STATEOUTPONVAL2", "STATEOUTPOFFVAL2"}) {
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_FALSE(obj->get_Validity()) << name;
    EXPECT_EQ(obj->get_Unit(), "|en|kg/h") << name;
  }
}

// A limit on a totalizer reads in the unit the totalizer itself shows: a target or carrier flow totalizer
// counts mass (4, 7) or volume (5, 8), not corrected volume.
TEST_F(StatusSwitchValuesTest, TotalizerLimitsTakeTheUnitTheTotalizerShows) {
  // Totalizer 1 is read by assignment 19 and totalizer 3 by assignment 21. Each case sets
  // TOTASSIGN of that totalizer: for example, 19 with TOTASSIGN1 = 5 expects l, the unit following
  // the volume setting, while 6 and 0 fall back to Nm³.
  host.SetValue("TOTUNITMASS1", Int(1));
  host.SetValue("TOTUNITVOL1", Int(4));
  host.SetValue("TOTUNITSTDVOL1", Int(1));
  host.SetValue("TOTUNITMASS3", Int(0));
  host.SetValue("TOTUNITVOL3", Int(10));
  host.SetValue("TOTUNITSTDVOL3", Int(3));
  const struct {
    int code, totalizer, totalized;
    const char* unit;
  } cases[] = {
      {19, 1, 4, "|en|kg"},  {19, 1, 7, "|en|kg"}, {19, 1, 5, "|en|l"},   {19, 1, 8, "|en|l"},   {19, 1, 6, "|en|Nm³"},
      {19, 1, 0, "|en|Nm³"}, {21, 3, 1, "|en|g"},  {21, 3, 5, "|en|ozf"}, {21, 3, 9, "|en|Scf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "assignment " << c.code << ", totalizer sums " << c.totalized);
    Assign(c.code);
    host.SetValue("TOTASSIGN" + std::to_string(c.totalizer), Int(c.totalized));
    // The on value of output 1 and the off value of output 2 cover both sides and both channels in
    // one pass.
    EXPECT_EQ(UnitOf("STATEOUTPONVAL1"), c.unit);
    EXPECT_EQ(UnitOf("STATEOUTPOFFVAL2"), c.unit);
  }
}

// Present output: the mode and every bound of the windows read the current values afresh.
TEST_F(StatusSwitchValuesTest, ValidityReadsModeAndEachBound) {
  Assign(7);
  const std::string name = "STATEOUTPOFFVAL2";
  // One validity request reads both slots, then the mode of channel 2, then the assignment four
  // times, with nothing cached between reads.
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kValidity, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable PULSEFREQOUTPOPERATIONMODE2", "Variable STATEOUTPASSIGN2",
                                      "Variable STATEOUTPASSIGN2", "Variable STATEOUTPASSIGN2",
                                      "Variable STATEOUTPASSIGN2"}));
  // With slot 3 at 255, the request stops after the two slot reads; neither the mode nor the
  // assignment is consulted.
  host.SetValue("HWBLOCKTABLEENTRY3", Int(255));
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kValidity, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"}));
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs
