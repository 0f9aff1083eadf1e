// The value range of the frequency outputs: validity by channel, mode and assignment, and the unit
// that follows the frequency assignment.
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

// The value is narrowed to 16 bits before wrapping; every value used in this file fits.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Four-language labels shared by both channels' start and end values.
const char* const kStartLabel = "|en|VALUE f LOW|de|WERT f MIN|fr|VAL. FREQ. MIN|it|INIZIO SCALA FRE";
const char* const kEndLabel = "|en|VALUE f HIGH|de|WERT f MAX|fr|VAL. FREQ. MAX|it|FONDO SCALA FREQ";

// A stand-alone fixture. Both slots are 68, the access state is 1, and both channels are in mode
// 1, the one mode in which the validity cases make the scale values valid.
class FrequencyScaleValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("HWBLOCKTABLEENTRY2", Int(68));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(68));
    host.SetValue("PULSEFREQOUTPOPERATIONMODE1", Int(1));
    host.SetValue("PULSEFREQOUTPOPERATIONMODE2", Int(1));
  }

  // The unit a host shows after it had another one from an earlier request.
  std::string UnitOf(const std::string& name) {
    // Writes "stale" into the stored unit first, so an empty or changed result proves the host
    // overwrote it rather than keeping the earlier one.
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// With both slots at 255 every value is invalid. Label, class flag, read handling, post-edit
// action, empty unit and unbounded float shape stay the same for access states 0 to 3. Only write
// handling follows the state, and it is writable above 0.
TEST_F(FrequencyScaleValuesTest, EveryValueIsAWritableFloatParameterWithTheEditNotice) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FREQOUTPSTARTVAL1", kStartLabel},
      {"FREQOUTPENDVAL1", kEndLabel},
      {"FREQOUTPSTARTVAL2", kStartLabel},
      {"FREQOUTPENDVAL2", kEndLabel},
  };
  host.SetValue("HWBLOCKTABLEENTRY2", Int(255));
  host.SetValue("HWBLOCKTABLEENTRY3", Int(255));
  for (const auto& [name, label] : cases) {
    for (int state : {0, 1, 2, 3}) {
      SCOPED_TRACE(name + " at access state " + std::to_string(state));
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_FALSE(obj->get_Validity());
      EXPECT_EQ(obj->get_Label(), label);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(obj->get_Unit(), "");
      EXPECT_EQ(view::FloatShape(obj), view::kUnboundedFloat);
    }
  }
}

// Slots 255/68 and 68/255 leave only channel 1, 68/68 keeps both, and 96/72 keeps neither. On a
// present channel, validity also needs mode 1 and a nonzero assignment.
TEST_F(FrequencyScaleValuesTest, ValidityFollowsChannelModeAndAssignment) {
  struct Case {
    int slot2, slot3, mode, assignment;
    bool channel1, channel2;
  };
  const std::vector<Case> cases = {
      {255, 68, 1, 2, true, false},                                // only slot 3: channel 1 alone
      {68, 255, 1, 2, true, false},                                // only slot 2
      {68, 68, 1, 2, true, true},   {68, 68, 2, 5, false, false},  // status mode
      {68, 68, 0, 5, false, false},                                // pulse mode
      {68, 68, 1, 0, false, false},                                // nothing assigned
      {68, 68, 1, 59, true, true},                                 // a code without unit is still an assignment
      {96, 72, 1, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot2 << "/" << c.slot3 << " mode " << c.mode << " assign " << c.assignment);
    host.SetValue("HWBLOCKTABLEENTRY2", Int(c.slot2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(c.slot3));
    // Both channels get the same mode and assignment, so any difference between channel 1 and
    // channel 2 comes from the slots alone.
    for (int n : {1, 2}) {
      host.SetValue("PULSEFREQOUTPOPERATIONMODE" + std::to_string(n), Int(c.mode));
      host.SetValue("FREQOUTPASSIGN" + std::to_string(n), Int(c.assignment));
    }
    for (const char* value : {"STARTVAL", "ENDVAL"}) {
      const std::string name1 = std::string("FREQOUTP") + value + "1";
      const std::string name2 = std::string("FREQOUTP") + value + "2";
      // Each value is checked by both the attributes and the validity procedure, which must agree.
      EXPECT_EQ(host.ComputeVarAttrs(name1)->get_Validity(), c.channel1) << name1;
      EXPECT_EQ(host.ComputeVarValidity(name1), c.channel1) << name1;
      EXPECT_EQ(host.ComputeVarAttrs(name2)->get_Validity(), c.channel2) << name2;
      EXPECT_EQ(host.ComputeVarValidity(name2), c.channel2) << name2;
    }
  }
}

// Assignments 2, 11, 16 and 51 follow mass flow, and 5, 13 and 18 follow volume flow. Assignments
// 6, 15 and 20 follow std volume flow. 28 takes the concentration string as entered. Codes 0, 1,
// 3, 4, 10, 29, 50 and 59 give no unit. Other entries map to density, temperature, viscosity,
// percent or a fixed scale unit.
TEST_F(FrequencyScaleValuesTest, UnitFollowsTheFrequencyAssignment) {
  host.SetValue("SYSUNITMASSFLOW", Int(6));
  host.SetValue("SYSUNITVOLFLOW", Int(10));
  host.SetValue("SYSUNITSTDVOLFLOW", Int(4));
  host.SetValue("SYSUNITDENSITY", Int(11));
  host.SetValue("SYSUNITSTDDENSITY", Int(2));
  host.SetValue("SYSUNITTEMPERATURE", Int(0));
  host.SetValue("SYSUNITVISCOSITY", Int(3));
  host.SetValue("SYSUNITCINVISCOSITY", Int(2));
  host.SetValue("SYSUNITARBITRARYCONC", Variant::String("g/hl"));
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(0));  // entry 11 no longer offered: its unit stays
  const std::vector<std::pair<int, std::string>> cases = {
      {0, ""},
      {1, ""},
      {2, "|en|kg/h"},
      {3, ""},
      {4, ""},
      {5, "|en|m³/h"},
      {6, "|en|Nm³/s"},
      {7, "|en|lb/cf"},
      {8, "|en|kg/Nm³"},
      {9, "|en|°C"},
      {10, ""},
      {11, "|en|kg/h"},
      {12, "|en|%"},
      {13, "|en|m³/h"},
      {14, "|en|%"},
      {15, "|en|Nm³/s"},
      {16, "|en|kg/h"},
      {17, "|en|%"},
      {18, "|en|m³/h"},
      {19, "|en|%"},
      {20, "|en|Nm³/s"},
      {21, "|en|%"},
      {22, "|en|°BAUME"},
      {23, "|en|°BAUME"},
      {24, "|en|°API"},
      {25, "|en|°PLATO"},
      {26, "|en|°BALLING"},
      {27, "|en|°BRIX"},
      {28, "g/hl"},
      {29, ""},
      {50, ""},
      {51, "|en|kg/h"},
      {52, "|en|%"},
      {53, "|en|%"},
      {54, "|en|°C"},
      {55, "|en|%"},
      {56, "|en|%"},
      {57, "|en|mPas"},
      {58, "|en|cSt"},
      {59, ""},
  };
  // Every assignment is applied to both channels, and start and end values of both must show the
  // same unit.
  for (const auto& [assignment, unit] : cases) {
    host.SetValue("FREQOUTPASSIGN1", Int(assignment));
    host.SetValue("FREQOUTPASSIGN2", Int(assignment));
    for (const char* name : {"FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1", "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2"}) {
      EXPECT_EQ(UnitOf(name), unit) << name << " assignment " << assignment;
    }
  }
}

// Mass-flow code 25 gives the customer mass string as entered, with no "/h". Code 28 gives an
// empty unit, and UnitOf proves the stale text was cleared.
TEST_F(FrequencyScaleValuesTest, CustomerMassUnitIsTakenAsEnteredAndUnknownUnitCodesGiveNoUnit) {
  host.SetValue("FREQOUTPASSIGN1", Int(2));
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
  host.SetValue("SYSUNITMASSFLOW", Int(25));
  EXPECT_EQ(UnitOf("FREQOUTPSTARTVAL1"), "bag");
  host.SetValue("SYSUNITMASSFLOW", Int(28));
  EXPECT_EQ(UnitOf("FREQOUTPSTARTVAL1"), "");
}

// In status mode the values are not in use, yet they keep the unit of their frequency assignment.
TEST_F(FrequencyScaleValuesTest, UnitIgnoresTheModeButNotThePresence) {
  // Channel 2 in mode 2 makes the end value invalid, but assignment 5 with volume-flow code 10
  // still gives "|en|m³/h".
  host.SetValue("PULSEFREQOUTPOPERATIONMODE2", Int(2));
  host.SetValue("FREQOUTPASSIGN2", Int(5));
  host.SetValue("SYSUNITVOLFLOW", Int(10));
  auto obj = host.ComputeVarAttrs("FREQOUTPENDVAL2");
  EXPECT_FALSE(obj->get_Validity());
  EXPECT_EQ(obj->get_Unit(), "|en|m³/h");

  // Entry 2 at 96 leaves channel 2 with no unit even though its assignment is still 5.
  host.SetValue("HWBLOCKTABLEENTRY2", Int(96));
  EXPECT_EQ(UnitOf("FREQOUTPENDVAL2"), "");
  EXPECT_EQ(UnitOf("FREQOUTPENDVAL1"), "");  // FREQOUTPASSIGN1 never set: no unit
}

// An absent channel reads neither its mode nor its assignment, neither for validity nor for the unit.
TEST_F(FrequencyScaleValuesTest, AbsentChannelReadsOnlyTheSlots) {
  // With entry 3 at 255, the request reads the slots, the access state and the slots again. The
  // mode and assignment are never touched.
  host.SetValue("HWBLOCKTABLEENTRY3", Int(255));
  host.SetValue("FREQOUTPASSIGN2", Int(2));
  const std::string name = "FREQOUTPSTARTVAL2";
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kAttrs, Trace::kReads),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                      "Variable HMISTATELOCKING", "Variable HWBLOCKTABLEENTRY2",
                                      "Variable HWBLOCKTABLEENTRY3"}));
  // Once the channel is present, the mode and assignment are read. The unit rule then reads the
  // assignment again and SYSUNITMASSFLOW, since assignment 2 follows mass flow.
  host.SetValue("HWBLOCKTABLEENTRY3", Int(68));
  EXPECT_EQ(TraceVarRequest(host, name, VarAspect::kAttrs, Trace::kReads),
            (std::vector<std::string>{
                "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable PULSEFREQOUTPOPERATIONMODE2",
                "Variable FREQOUTPASSIGN2", "Variable HMISTATELOCKING", "Variable HWBLOCKTABLEENTRY2",
                "Variable HWBLOCKTABLEENTRY3", "Variable FREQOUTPASSIGN2", "Variable SYSUNITMASSFLOW"}));
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs
