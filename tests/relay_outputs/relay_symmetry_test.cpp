// The symmetry test of the relays and the flags it writes.
#include <gtest/gtest.h>

#include <algorithm>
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
using testing_support::Calls;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// The four status and error action calls that the transcript shows right after the flag is first
// written and again after SaveValues; each expected transcript splices this block in at both
// points.
const std::vector<std::string> kQuiet = {
    "SetCommErrorAction(Long 0)",
    "SetDeviceStatusAction(Long 255, Long 0)",
    "SetXmtrCommErrorAction(Long 0)",
    "SetXmtrStatusAction(Long 255, Long 0)",
};

class RelaySymmetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Both flags start at 7, a value the method never writes in these cases, so a flag still
    // holding 7 shows the method left it alone.
    Slots(72, 96, 72);
    host.SetValue("is_Rel1Symmetry", Int(7));
    host.SetValue("is_Rel2Symmetry", Int(7));
  }

  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  // Runs the test of relay n with these settings; the flag it leaves.
  int Run(int n, int assignment, double on, double off) {
    const std::string r = std::to_string(n);
    host.SetValue("STATERELOUTPASSIGN" + r, Int(assignment));
    host.SetValue("STATERELOUTPVALON" + r, Variant::Double(on));
    host.SetValue("STATERELOUTPVALOFF" + r, Variant::Double(off));
    // The transcript is cleared after the settings and just before the method runs, so Calls sees
    // only the method's own host calls.
    host.ClearTranscript();
    host.ExecuteMethod("IsRel" + r + "Symmetry");
    // The result is read back from the host after the method has finished.
    return platform::ToInt32(host.GetValue("is_Rel" + r + "Symmetry"));
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(RelaySymmetryTest, TheFlagBySwitchValues) {
  struct Case {
    int assignment;
    double on, off;
    int flag;
  };
  // With assignment 7, values of opposite sign give 0, while same-sign pairs and pairs with a zero
  // on either side give 1; -1e-50 against 1 also gives 1, like a zero. With the same -5, 3 pair,
  // 18, 21, 30 and 89 can give 0, while 0, 6, 22, 29, 90, 91 and 92 give 1.
  const std::vector<Case> cases = {
      {7, -5, 3, 0},  {7, -5, -1, 1}, {7, 2, 7, 1},   {7, 0, -3, 1},  {7, 3, 0, 1},      {21, 4, -4, 0},
      {30, -1, 1, 0}, {89, 1, -1, 0}, {90, -5, 3, 1}, {91, -5, 3, 1}, {6, -5, 3, 1},     {29, -5, 3, 1},
      {0, -5, 3, 1},  {22, -5, 3, 1}, {18, -5, 3, 0}, {92, -5, 3, 1}, {7, -1e-50, 1, 1},
  };
  for (const Case& c : cases) {
    for (int n : {1, 2}) {
      EXPECT_EQ(Run(n, c.assignment, c.on, c.off), c.flag)
          << "relay " << n << " assignment " << c.assignment << " on " << c.on << " off " << c.off;
    }
  }
}

TEST_F(RelaySymmetryTest, PresentRelayWritesTwiceAndTouchesOnlyItsOwnFlag) {
  // Relay 2 present with opposite signs: the flag is first written as 1 and, after the slot reads,
  // the assignment and both switch values, it is written as 0 before SaveValues.
  EXPECT_EQ(Run(2, 7, -5, 3), 0);
  std::vector<std::string> expected = {"BeginMethod(String \"IsRel2Symmetry\")",
                                       "AssignUnsigned(String \"is_Rel2Symmetry\", Long 1)"};
  expected.insert(expected.end(), kQuiet.begin(), kQuiet.end());
  expected.insert(expected.end(), {
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY2\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY2\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                      "IntegerValue(String \"STATERELOUTPASSIGN2\")",
                                      "FloatValue(String \"STATERELOUTPVALON2\")",
                                      "FloatValue(String \"STATERELOUTPVALOFF2\")",
                                      "AssignUnsigned(String \"is_Rel2Symmetry\", Long 0)",
                                      "SaveValues()",
                                  });
  expected.insert(expected.end(), kQuiet.begin(), kQuiet.end());
  EXPECT_EQ(Calls(host), expected);
  // Relay 1's flag keeps the 7 from SetUp, so the method writes only its own relay's flag.
  EXPECT_EQ(platform::ToInt32(host.GetValue("is_Rel1Symmetry")), 7);
}

TEST_F(RelaySymmetryTest, AbsentRelayWritesOneAndStillCommits) {
  // These slot values leave relay 2 absent: the method keeps the initial 1, reads only the slot
  // entries and still calls SaveValues.
  Slots(255, 255, 72);
  EXPECT_EQ(Run(2, 7, -5, 3), 1);
  std::vector<std::string> expected = {"BeginMethod(String \"IsRel2Symmetry\")",
                                       "AssignUnsigned(String \"is_Rel2Symmetry\", Long 1)"};
  expected.insert(expected.end(), kQuiet.begin(), kQuiet.end());
  expected.insert(expected.end(), {
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY2\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY3\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY2\")",
                                      "IntegerValue(String \"HWBLOCKTABLEENTRY4\")",
                                      "SaveValues()",
                                  });
  expected.insert(expected.end(), kQuiet.begin(), kQuiet.end());
  EXPECT_EQ(Calls(host), expected);

  // With all three slots at 255 relay 1 is absent too, and its assignment is never read.
  Slots(255, 255, 255);
  EXPECT_EQ(Run(1, 7, -5, 3), 1);
  const auto calls = Calls(host);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "IntegerValue(String \"STATERELOUTPASSIGN1\")"), 0);
}

TEST_F(RelaySymmetryTest, MethodAndFlagAttributes) {
  for (const char* n : {"1", "2"}) {
    auto method = host.ComputeMethodAttrs(std::string("IsRel") + n + "Symmetry");
    EXPECT_EQ(method->get_Label(), std::string("IsRel") + n + "Symmetry");
    // Flags 0 to 10 are checked one by one; only flag 8 may be set on the method's classes.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(method->get_Classes()->get_Flag(i), i == 8) << i;

    auto flag = host.ComputeVarAttrs(std::string("is_Rel") + n + "Symmetry");
    // The flag's label carries an |en| tag, while the method's label is the bare name.
    EXPECT_EQ(flag->get_Label(), std::string("|en|is_Rel") + n + "Symmetry");
    EXPECT_EQ(view::ClassFlags(flag), std::vector<int>{12});
    EXPECT_EQ(flag->get_Type()->get_TypeCode(), host::kTypeUnsigned);
    EXPECT_EQ(flag->get_Type()->get_Size(), 1);
  }
}

// The measuring mode offers SYMMETRY after the test found the values on one side of zero.
TEST_F(RelaySymmetryTest, MeasuringModeFollowsTheTest) {
  // Opposite signs leave the flag at 0, so the measuring mode offers only STANDARD, value 0.
  Run(1, 7, -5, 3);
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("STATERELOUTPMEASURINGMODE1")), std::vector<std::int32_t>{0});
  // Both values are positive, so the flag becomes 1 and the mode offers 0 and 1.
  Run(1, 7, 5, 3);
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("STATERELOUTPMEASURINGMODE1")), (std::vector<std::int32_t>{0, 1}));
}

}  // namespace
}  // namespace tarvelo::relay_outputs
