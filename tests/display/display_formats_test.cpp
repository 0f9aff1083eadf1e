// The number formats and bar graph modes of the display lines, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "recorded_requests.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Every value the tests store goes through here, so assignments and access states reach the host
// as 16-bit integer variants.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class DisplayFormatsTest : public ::testing::Test {
 protected:
  // InitAll comes first so that the values set after it are not overwritten; the access state
  // starts at 1, and all six assignments start at 0, which is in both invalid lists below, so
  // every format and display mode starts out invalid.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    for (const char* line : {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN", "HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD",
                             "HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO"}) {
      host.SetValue(line, Int(0));
    }
  }

  // Asks for validity in two ways, through the validity procedure and through the flag the full
  // attribute computation leaves behind. It fails the test if they disagree and returns the
  // procedure's answer, so each validity check below also checks that both paths agree.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // Each test gets its own host over a fresh data model, so values set in one test never reach
  // another.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Pairs a setting variable with the assignment variable whose value decides whether the setting is
// valid.
struct Setting {
  std::string name;
  std::string assignment;
};
// One number format for each of the six display lines, each paired with that line's own
// assignment.
const std::vector<Setting> kFormats = {
    {"HMIFORMAT", "HMIASSIGNLINE"},         {"HMIFORMATMULTMAIN", "HMIASSIGNLINEMULTMAIN"},
    {"HMIFORMATADD", "HMIASSIGNLINEADD"},   {"HMIFORMATMULTADD", "HMIASSIGNLINEMULTADD"},
    {"HMIFORMATINFO", "HMIASSIGNLINEINFO"}, {"HMIFORMATMULTINFO", "HMIASSIGNLINEMULTINFO"},
};
// Only four display modes: the main line and its multiplex twin have none, matching the blocks
// that list a display mode in the menu tests.
const std::vector<Setting> kModes = {
    {"HMIDISPLAYMODEADD", "HMIASSIGNLINEADD"},
    {"HMIDISPLAYMODEMULTADD", "HMIASSIGNLINEMULTADD"},
    {"HMIDISPLAYMODEINFO", "HMIASSIGNLINEINFO"},
    {"HMIDISPLAYMODEMULTINFO", "HMIASSIGNLINEMULTINFO"},
};

TEST_F(DisplayFormatsTest, ValidityAtTheBoundsOfEachCondition) {
  // The lists interleave around range edges, for example 22 valid but 23 and 24 not, 52 invalid,
  // 53 valid, 54 invalid, 55 valid. This pins each bound from both sides.
  const std::vector<int> format_valid = {1, 8, 13, 14, 20, 22, 53, 55, 58, 59, 61, 73, 86};
  const std::vector<int> format_invalid = {0, 9, 10, 11, 12, 23, 24, 26, 52, 54, 60, 87};
  const std::vector<int> mode_valid = {10, 11, 12};
  const std::vector<int> mode_invalid = {0, 1, 9, 13, 86};
  // Running at a locked state and an unlocked one shows that the access state has no part in
  // validity.
  for (int state : {0, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Setting& s : kFormats) {
      for (int a : format_valid) {
        host.SetValue(s.assignment, Int(a));
        EXPECT_TRUE(Valid(s.name)) << s.name << " at " << a;
      }
      for (int a : format_invalid) {
        host.SetValue(s.assignment, Int(a));
        EXPECT_FALSE(Valid(s.name)) << s.name << " at " << a;
      }
      // Setting the assignment back to 0 keeps the other settings invalid, so each one is tested
      // with only its own line assigned.
      host.SetValue(s.assignment, Int(0));
    }
    for (const Setting& s : kModes) {
      for (int a : mode_valid) {
        host.SetValue(s.assignment, Int(a));
        EXPECT_TRUE(Valid(s.name)) << s.name << " at " << a;
      }
      for (int a : mode_invalid) {
        host.SetValue(s.assignment, Int(a));
        EXPECT_FALSE(Valid(s.name)) << s.name << " at " << a;
      }
      host.SetValue(s.assignment, Int(0));
    }
  }
}

// HMIASSIGNLINE at 1 makes HMIFORMAT valid, while HMIFORMATMULTMAIN stays invalid because its own
// assignment is still 0.
TEST_F(DisplayFormatsTest, EachReadsOnlyItsOwnAssignment) {
  host.SetValue("HMIASSIGNLINE", Int(1));
  EXPECT_TRUE(Valid("HMIFORMAT"));
  EXPECT_FALSE(Valid("HMIFORMATMULTMAIN"));
  // 11 is valid for a display mode but is in the format invalid list, so on this line the mode is
  // valid and the format is not.
  host.SetValue("HMIASSIGNLINEINFO", Int(11));
  // 24 is invalid for both families, so the multiplex info line stays invalid even though the info
  // line next to it is assigned.
  host.SetValue("HMIASSIGNLINEMULTINFO", Int(24));
  EXPECT_TRUE(Valid("HMIDISPLAYMODEINFO"));
  EXPECT_FALSE(Valid("HMIDISPLAYMODEMULTINFO"));
  EXPECT_FALSE(Valid("HMIFORMATINFO"));
}

TEST_F(DisplayFormatsTest, CommonAttributesWhetherValidOrNot) {
  struct Family {
    const std::vector<Setting>* members;
    std::string label;
    // The enum limit is the highest entry value, not the count: 4 for the five formats 0..4 and 1
    // for the two modes.
    std::int32_t limit;
    std::vector<std::string> entries;
  };
  const std::vector<Family> families = {
      {&kFormats,
       "|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO",
       4,
       {"0 |en|xxxxx.", "1 |en|xxxx.x", "2 |en|xxx.xx", "3 |en|xx.xxx", "4 |en|x.xxxx"}},
      {&kModes,
       "|en|DISPLAY MODE|de|ANZEIGEMODUS|fr|MODE AFFICHAGE|it|MODO DISPLAY",
       1,
       {"0 |en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD", "1 |en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO"}},
  };
  // With every assignment still at 0 from SetUp, each setting is invalid, yet its label, type and
  // entries are filled in all the same; only write handling depends on the state.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Family& f : families) {
      for (const Setting& s : *f.members) {
        SCOPED_TRACE(s.name + " at access state " + std::to_string(state));
        auto obj = host.ComputeVarAttrs(s.name);
        EXPECT_FALSE(obj->get_Validity());
        EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
        EXPECT_EQ(obj->get_Label(), f.label);
        EXPECT_EQ(obj->get_Unit(), "");
        EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
        EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
        EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
        EXPECT_EQ(obj->get_Type()->get_EnumLimit(), f.limit);
        EXPECT_EQ(view::EnumEntries(obj), f.entries);
      }
    }
  }
}


// Every comparison reads the assignment afresh: nine reads for a format, two for a display mode, in the
// attributes before the class flags and in the validity procedure alike; the access state is read once,
// after the handling is cleared.
TEST_F(DisplayFormatsTest, AttributeStepsAndReads) {
  using recorded::Log;
  using recorded::operator+;
  using recorded::Reads;
  using recorded::Record;
  using recorded::Request;
  using Steps = std::vector<std::string>;
  // 11 is in the display mode valid list and the format invalid list, so on this line the mode is
  // valid and the format is not; HMIASSIGNLINEMULTMAIN stays at 0.
  host.SetValue("HMIASSIGNLINEMULTADD", Int(11));
  struct Case {
    std::string name;
    std::string assignment;
    int reads;
    bool valid;
  };
  for (const Case& c : {Case{"HMIFORMATMULTADD", "HMIASSIGNLINEMULTADD", 9, false},
                        Case{"HMIDISPLAYMODEMULTADD", "HMIASSIGNLINEMULTADD", 2, true},
                        Case{"HMIFORMATMULTMAIN", "HMIASSIGNLINEMULTMAIN", 9, false}}) {
    SCOPED_TRACE(c.name);
    // The validity procedure first sets validity true, then reads the assignment once per
    // comparison, then sets the result.
    const Steps validity = Steps{"Validity true"} + Reads(c.assignment, c.reads) +
                           Steps{c.valid ? "Validity true" : "Validity false"};
    EXPECT_EQ(Log(host, c.name, Request::kValidity, Record::kReadsAndSettings), validity);
    const Steps rest = {"Classes",          "Label",           "Handling 0 false", "Handling 1 false",
                        "Variable HMISTATELOCKING", "Handling 1 true", "Handling 0 true", "get Type"};
    // The attribute request repeats the whole validity sequence before its own settings, so its
    // log is the validity log followed by the rest.
    EXPECT_EQ(Log(host, c.name, Request::kAttrs, Record::kReadsAndSettings), validity + rest);
  }
}

}  // namespace
}  // namespace tarvelo::display
