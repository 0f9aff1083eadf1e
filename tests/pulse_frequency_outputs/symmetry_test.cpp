// The assignment flags and the symmetry tests, as method transcripts and the flags they leave.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs IsPulseFreqAssign and the Is*Symmetry methods on the pulse-frequency fixture, then compares
// each run's transcript of service calls and the flags it leaves with expected lists. Run clears
// the transcript, executes the method and drops the first entry, so every expectation starts after
// BeginMethod. The expected transcripts share one shape: flag defaults written first, the four
// action calls held in kIgnore, the reads and final flag write, SaveValues, then kIgnore again.
// Flag reduces a stored value to 1 or 0, and to -1 for anything equal to neither, so an unset flag
// shows as -1.
const Lines kIgnore = {"SetCommErrorAction(Long 0)", "SetDeviceStatusAction(Long 255, Long 0)",
                       "SetXmtrCommErrorAction(Long 0)", "SetXmtrStatusAction(Long 255, Long 0)"};

class FlagMethodsTest : public PulseFrequencyTest {
 protected:
  // The method's transcript without its opening BeginMethod.
  Lines Run(const std::string& method) {
    host.ClearTranscript();
    host.ExecuteMethod(method);
    Lines calls = testing_support::Calls(host);
    // An empty transcript fails the test but still returns, and the guard below keeps erase off an
    // empty vector.
    EXPECT_FALSE(calls.empty());
    if (!calls.empty()) calls.erase(calls.begin());
    return calls;
  }
  // Compares against Long values, so the result is -1 for anything else, such as an empty or unset
  // entry.
  int Flag(const std::string& name) { const Variant v = host.GetValue(name);
    return platform::Equal(v, Variant::Long(1)) ? 1 : platform::Equal(v, Variant::Long(0)) ? 0 : -1; }
  std::vector<int> AssignFlags() {
    std::vector<int> flags;
    for (const char* name : {"is_PulseAssign1", "is_FreqAssign1", "is_StateAssign1", "is_PulseAssign2",
                             "is_FreqAssign2", "is_StateAssign2"}) {
      flags.push_back(Flag(name));
    }
    return flags;
  }
  // Whether any call names the item.
  static bool Mentions(const Lines& calls, const std::string& item) {
    for (const auto& line : calls) {
      // The quotes around the name make this match a whole string argument, not a name that merely
      // contains the item as a prefix.
      if (line.find("\"" + item + "\"") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(FlagMethodsTest, AssignmentFlagsFollowEachChannelsModeAndAssignment) {
  struct Case {
    int slot2, slot3, mode1, mode2;
    std::vector<int> expected;
  };
  // Assignments fixed for every case: channel 1 has 2 on pulse and frequency and 0 on status;
  // channel 2 has 0 on pulse, 5 on frequency and 7 on status.
  Set("PULSEOUTPASSIGN1", 2);
  Set("FREQOUTPASSIGN1", 2);
  Set("STATEOUTPASSIGN1", 0);
  Set("PULSEOUTPASSIGN2", 0);
  Set("FREQOUTPASSIGN2", 5);
  Set("STATEOUTPASSIGN2", 7);
  // As the cases show, mode 0 picks the pulse flag, 1 the frequency flag and 2 the status flag,
  // and a flag is set only when the picked assignment is nonzero. Mode 3 sets none. For example,
  // 68/68 with modes 1/0 sets only is_FreqAssign1, because PULSEOUTPASSIGN2 is 0.
  const std::vector<Case> cases = {
      {68, 68, 1, 0, {0, 1, 0, 0, 0, 0}}, {68, 68, 2, 2, {0, 0, 0, 0, 0, 1}}, {96, 68, 0, 1, {1, 0, 0, 0, 0, 0}},
      {96, 96, 1, 1, {0, 0, 0, 0, 0, 0}}, {68, 68, 3, 1, {0, 0, 0, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + "/" + std::to_string(c.slot3) + " modes " + std::to_string(c.mode1) +
                 "/" + std::to_string(c.mode2));
    // All six flags are preset to 1, so each expected 0 proves the method itself cleared that
    // flag.
    for (const char* f : {"is_PulseAssign1", "is_FreqAssign1", "is_StateAssign1", "is_PulseAssign2", "is_FreqAssign2",
                          "is_StateAssign2"}) {
      Set(f, 1);
    }
    Slots(c.slot2, c.slot3);
    Set("PULSEFREQOUTPOPERATIONMODE1", c.mode1);
    Set("PULSEFREQOUTPOPERATIONMODE2", c.mode2);
    Run("IsPulseFreqAssign");
    EXPECT_EQ(AssignFlags(), c.expected);
  }
}

TEST_F(FlagMethodsTest, AssignmentMethodTranscript) {
  // Slot 2 at 96 with channel 1 in mode 1: the method zeroes all six flags, reads the slots, the
  // mode and FREQOUTPASSIGN1, and sets is_FreqAssign1. For channel 2 it reads the slots again and
  // stops there, without reading that channel's mode.
  Slots(96, 68);
  Set("PULSEFREQOUTPOPERATIONMODE1", 1);
  Set("FREQOUTPASSIGN1", 2);
  Lines expected = {"AssignUnsigned(String \"is_PulseAssign1\", Long 0)", "AssignUnsigned(String \"is_FreqAssign1\", Long 0)",
                    "AssignUnsigned(String \"is_StateAssign1\", Long 0)", "AssignUnsigned(String \"is_PulseAssign2\", Long 0)",
                    "AssignUnsigned(String \"is_FreqAssign2\", Long 0)", "AssignUnsigned(String \"is_StateAssign2\", Long 0)"};
  expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
  for (const char* line : {"IntegerValue(String \"HWBLOCKTABLEENTRY2\")", "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
                           "IntegerValue(String \"PULSEFREQOUTPOPERATIONMODE1\")", "IntegerValue(String \"FREQOUTPASSIGN1\")",
                           "AssignUnsigned(String \"is_FreqAssign1\", Long 1)", "IntegerValue(String \"HWBLOCKTABLEENTRY2\")",
                           "IntegerValue(String \"HWBLOCKTABLEENTRY3\")", "SaveValues()"}) {
    expected.emplace_back(line);
  }
  expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
  EXPECT_EQ(Run("IsPulseFreqAssign"), expected);
}

TEST_F(FlagMethodsTest, FrequencySymmetryTranscripts) {
  Set("FREQOUTPASSIGN1", 2);
  struct Case {
    double low, high;
    int result;
  };
  // Only the two ranges whose ends are negatives of each other (-10..10 and 10..-10) give 0;
  // ranges touching zero or lying on one side give 1.
  for (const Case& c : std::vector<Case>{{-10, 10, 0}, {0, 10, 1}, {-10, 0, 1}, {5, 20, 1}, {-5, -1, 1}, {10, -10, 0}}) {
    SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
    host.SetValue("FREQOUTPSTARTVAL1", Variant::Double(c.low));
    host.SetValue("FREQOUTPENDVAL1", Variant::Double(c.high));
    // The flag is first written as 1 and overwritten only at the end, after both bounds have been
    // read.
    Lines expected = {"AssignUnsigned(String \"is_Freq1Symmetry\", Long 1)"};
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    for (const std::string& line : Lines{
             "IntegerValue(String \"HWBLOCKTABLEENTRY2\")", "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
          "IntegerValue(String \"FREQOUTPASSIGN1\")", "FloatValue(String \"FREQOUTPSTARTVAL1\")",
          "FloatValue(String \"FREQOUTPENDVAL1\")",
          "AssignUnsigned(String \"is_Freq1Symmetry\", Long " + std::to_string(c.result) + ")", std::string("SaveValues()")}) {
      expected.push_back(line);
    }
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    EXPECT_EQ(Run("IsFreq1Symmetry"), expected);
    EXPECT_EQ(Flag("is_Freq1Symmetry"), c.result);
  }
  // No quantity assigned: 1 twice, the values unread.
  Set("FREQOUTPASSIGN1", 0);
  Lines calls = Run("IsFreq1Symmetry");
  EXPECT_FALSE(Mentions(calls, "FREQOUTPSTARTVAL1"));
  // The last six entries are the final flag write, SaveValues and the four kIgnore calls, so size
  // - 6 lands on that final write.
  EXPECT_EQ(calls[calls.size() - 6], "AssignUnsigned(String \"is_Freq1Symmetry\", Long 1)");
}

TEST_F(FlagMethodsTest, AbsentOutputWritesOneAndReadsNothingMore) {
  // Slot 3 at 96 makes output 2 absent. Both channel-2 methods then stop after the slot reads and
  // leave their flag at the default 1, even though assignments 2 and 7 would otherwise be checked.
  Slots(68, 96);
  Set("FREQOUTPASSIGN2", 2);
  Set("STATEOUTPASSIGN2", 7);
  for (const char* method : {"IsFreq2Symmetry", "IsState2Symmetry"}) {
    const std::string flag = std::string(method) == "IsFreq2Symmetry" ? "is_Freq2Symmetry" : "is_State2Symmetry";
    Lines expected = {"AssignUnsigned(String \"" + flag + "\", Long 1)"};
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    expected.emplace_back("IntegerValue(String \"HWBLOCKTABLEENTRY2\")");
    expected.emplace_back("IntegerValue(String \"HWBLOCKTABLEENTRY3\")");
    expected.emplace_back("SaveValues()");
    expected.insert(expected.end(), kIgnore.begin(), kIgnore.end());
    EXPECT_EQ(Run(method), expected) << method;
  }
}

TEST_F(FlagMethodsTest, StatusSymmetryQualifiesOnLimitsUpTo89) {
  // The bounds -3 and 4 are not mirrored, so any assignment that leads to reading them gives 0.
  host.SetValue("STATEOUTPONVAL1", Variant::Double(-3));
  host.SetValue("STATEOUTPOFFVAL1", Variant::Double(4));
  // Assignments 6, 22, 29, 90, 91 and 1 never read the bounds and give 1; 7, 21, 30 and 89 read
  // both bounds and give 0.
  for (int assignment : {6, 22, 29, 90, 91, 1}) {
    Set("STATEOUTPASSIGN1", assignment);
    Lines calls = Run("IsState1Symmetry");
    EXPECT_FALSE(Mentions(calls, "STATEOUTPONVAL1")) << assignment;
    EXPECT_EQ(Flag("is_State1Symmetry"), 1) << assignment;
  }
  for (int assignment : {7, 21, 30, 89}) {
    Set("STATEOUTPASSIGN1", assignment);
    Lines calls = Run("IsState1Symmetry");
    EXPECT_TRUE(Mentions(calls, "STATEOUTPONVAL1")) << assignment;
    EXPECT_TRUE(Mentions(calls, "STATEOUTPOFFVAL1")) << assignment;
    EXPECT_EQ(Flag("is_State1Symmetry"), 0) << assignment;
  }
}

TEST_F(FlagMethodsTest, FlagVariablesAndMethodAttributes) {
  for (const char* name : {"is_PulseAssign1", "is_StateAssign2", "is_Freq2Symmetry", "is_State1Symmetry"}) {
    auto obj = host.FindItem(name, host::kItemVariable)->AsVariable();
    // Validity is forced to false before computing, to show that the attribute computation leaves
    // it untouched for these flags.
    obj->put_Validity(false);
    host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Label(), std::string("|en|") + name);
    EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{12});
    EXPECT_FALSE(obj->get_Validity()) << "left as it was";
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 3);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
  }
  for (const char* name : {"IsPulseFreqAssign", "IsFreq1Symmetry", "IsState2Symmetry"}) {
    auto method = host.ComputeMethodAttrs(name);
    EXPECT_EQ(method->get_Label(), name);
    // Flags 0 to 10 of each method's classes are checked, and only flag 8 is set.
    for (int flag = 0; flag <= 10; ++flag) EXPECT_EQ(method->get_Classes()->get_Flag(flag), flag == 8) << name;
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
