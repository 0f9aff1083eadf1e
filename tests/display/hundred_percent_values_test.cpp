// The 100 % values of the display lines, as a host asks for them.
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

// Every value the tests store goes through here, so assignments, states and unit codes reach the
// host as 16-bit integer variants.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class HundredPercentValuesTest : public ::testing::Test {
 protected:
  // The unit codes and the two text units are fixed here so that the expected unit strings below
  // follow from them; every assignment starts at 0, at which no value is valid.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("SYSUNITMASSFLOW", Int(6));
    host.SetValue("SYSUNITVOLFLOW", Int(10));
    host.SetValue("SYSUNITSTDVOLFLOW", Int(6));
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("sack"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("keg"));
    for (const char* line : {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN", "HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD",
                             "HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO"}) {
      host.SetValue(line, Int(0));
    }
  }

  // Fails the test if the validity procedure and the attribute computation disagree, and returns
  // the procedure's answer.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // Writes a stale unit before the request, so an empty result shows that the computation set the
  // unit to empty and did not just leave it unchanged.
  std::string UnitOf(const std::string& name) {
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// One flow value and one corrected volume flow value per display line, plus that line's
// assignment.
struct Member {
  std::string flow;
  std::string corrected;
  std::string assignment;
  // True on the four lines that also have display modes; there the assignments 10, 11 and 12 are
  // accepted as well.
  bool bar_graphs;
};
const std::vector<Member> kMembers = {
    {"HMIHUNDREDPERCENTVAL", "HMIHUNDREDPERCVALSTDVOLFL", "HMIASSIGNLINE", false},
    {"HMIHUNDREDPERCENTVALMULTMAIN", "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN", "HMIASSIGNLINEMULTMAIN", false},
    {"HMIHUNDREDPERCENTVALADD", "HMIHUNDREDPERCVALSTDVOLFLADD", "HMIASSIGNLINEADD", true},
    {"HMIHUNDREDPERCENTVALMULTADD", "HMIHUNDREDPERCVALSTDVOLFLMULTADD", "HMIASSIGNLINEMULTADD", true},
    {"HMIHUNDREDPERCENTVALINFO", "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIASSIGNLINEINFO", true},
    {"HMIHUNDREDPERCENTVALMULTINFO", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO", "HMIASSIGNLINEMULTINFO", true},
};

TEST_F(HundredPercentValuesTest, ValidityAndUnitFollowTheLinesOwnAssignment) {
  struct Case {
    int assignment;
    bool flow_valid;      // on a line without bar graphs
    bool flow_valid_bar;  // on a line with bar graphs
    std::string flow_unit;
    std::string flow_unit_bar;
    bool corrected_valid;
    bool corrected_valid_bar;
  };
  // For example, at 10 the additional line's flow value is valid with the mass flow unit, while on
  // the main line it is invalid and gets an empty unit. At 12 only the corrected value on a bar
  // graph line is valid.
  const std::vector<Case> cases = {
      {0, false, false, "", "", false, false},
      {2, true, true, "|en|kg/h", "|en|kg/h", false, false},
      {4, true, true, "|en|m³/h", "|en|m³/h", false, false},
      {6, false, false, "", "", true, true},
      {10, false, true, "", "|en|kg/h", false, false},
      {11, false, true, "", "|en|m³/h", false, false},
      {12, false, false, "", "", false, true},
  };
  for (const Case& c : cases) {
    for (const Member& m : kMembers) {
      SCOPED_TRACE(m.assignment + " = " + std::to_string(c.assignment));
      host.SetValue(m.assignment, Int(c.assignment));
      EXPECT_EQ(Valid(m.flow), m.bar_graphs ? c.flow_valid_bar : c.flow_valid);
      EXPECT_EQ(UnitOf(m.flow), m.bar_graphs ? c.flow_unit_bar : c.flow_unit);
      EXPECT_EQ(Valid(m.corrected), m.bar_graphs ? c.corrected_valid_bar : c.corrected_valid);
      // The corrected volume flow keeps its unit also while not shown.
      EXPECT_EQ(UnitOf(m.corrected), "|en|Nm³/h");
      // The line goes back to 0 so that each member is tested with the other lines unassigned.
      host.SetValue(m.assignment, Int(0));
    }
  }
}

TEST_F(HundredPercentValuesTest, CustomerDefinedAndUnknownUnitCodes) {
  host.SetValue("HMIASSIGNLINEADD", Int(11));
  // Volume flow codes 84 to 87 all give the customer-defined volume text stored in SetUp.
  for (int code : {84, 85, 86, 87}) {
    host.SetValue("SYSUNITVOLFLOW", Int(code));
    EXPECT_EQ(UnitOf("HMIHUNDREDPERCENTVALADD"), "keg") << code;
  }
  host.SetValue("HMIASSIGNLINEINFO", Int(10));
  // Mass flow code 24 gives the customer-defined mass text.
  host.SetValue("SYSUNITMASSFLOW", Int(24));
  EXPECT_EQ(UnitOf("HMIHUNDREDPERCENTVALINFO"), "sack");
  host.SetValue("HMIASSIGNLINE", Int(2));
  // With code 28 the value stays valid but its unit is empty.
  host.SetValue("SYSUNITMASSFLOW", Int(28));
  EXPECT_TRUE(Valid("HMIHUNDREDPERCENTVAL"));
  EXPECT_EQ(UnitOf("HMIHUNDREDPERCENTVAL"), "");
  // Code 16 gives no corrected unit, while 15 gives a named one.
  host.SetValue("SYSUNITSTDVOLFLOW", Int(16));
  EXPECT_EQ(UnitOf("HMIHUNDREDPERCVALSTDVOLFL"), "");
  host.SetValue("SYSUNITSTDVOLFLOW", Int(15));
  EXPECT_EQ(UnitOf("HMIHUNDREDPERCVALSTDVOLFL"), "|en|Scf/d");
}

TEST_F(HundredPercentValuesTest, CommonAttributes) {
  // The unit is left out here because it depends on the assignment; everything else, the float
  // layout included, is the same for all twelve values at every access state.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Member& m : kMembers) {
      for (const std::string& name : {m.flow, m.corrected}) {
        SCOPED_TRACE(name + " at access state " + std::to_string(state));
        auto obj = host.ComputeVarAttrs(name);
        EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
        EXPECT_EQ(obj->get_Label(), "|en|100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%");
        EXPECT_EQ(obj->get_Help(), "");
        EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
        EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
        EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{});
        EXPECT_EQ(view::FloatShape(obj),
                  "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0");
      }
    }
  }
}


// Validity: every comparison reads the assignment. Unit: the flow value reads the assignment once more
// and then only the unit variable it names (and, for a customer-defined code, its text); the corrected
// volume flow value reads its unit variable alone.
TEST_F(HundredPercentValuesTest, ReadsInOrder) {
  using recorded::Log;
  using recorded::operator+;
  using recorded::Reads;
  using recorded::Record;
  using recorded::Request;
  using Steps = std::vector<std::string>;
  // The additional line at 11 with volume flow code 85 sends the unit through the customer-defined
  // volume text; the main line at 2 uses the mass flow unit.
  host.SetValue("HMIASSIGNLINEADD", Int(11));
  host.SetValue("SYSUNITVOLFLOW", Int(85));
  host.SetValue("HMIASSIGNLINE", Int(2));
  struct Case {
    std::string name;
    Steps validity_reads;
    Steps unit_reads;
  };
  // The validity read counts show how many comparisons each assignment value passes through: four
  // for the additional line's flow value at 11 and two for the main line's at 2.
  const std::vector<Case> cases = {
      {"HMIHUNDREDPERCENTVALADD", Reads("HMIASSIGNLINEADD", 4),
       Reads("HMIASSIGNLINEADD") + Reads("SYSUNITVOLFLOW") + Reads("SYSUNITARBITRARYVOL")},
      {"HMIHUNDREDPERCENTVAL", Reads("HMIASSIGNLINE", 2), Reads("HMIASSIGNLINE") + Reads("SYSUNITMASSFLOW")},
      {"HMIHUNDREDPERCVALSTDVOLFLADD", Reads("HMIASSIGNLINEADD", 2), Reads("SYSUNITSTDVOLFLOW")},
      {"HMIHUNDREDPERCVALSTDVOLFL", Reads("HMIASSIGNLINE"), Reads("SYSUNITSTDVOLFLOW")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Log(host, c.name, Request::kValidity, Record::kReads), c.validity_reads);
    // An attribute request repeats the validity reads, reads the access state once, and then does
    // the unit reads.
    EXPECT_EQ(Log(host, c.name, Request::kAttrs, Record::kReads),
              c.validity_reads + Reads("HMISTATELOCKING") + c.unit_reads);
  }
  // Main line at 10: the bar graph codes are not compared there, so no unit variable is read.
  host.SetValue("HMIASSIGNLINE", Int(10));
  // Two validity reads, the access state, and one more assignment read, after which no unit
  // variable is read.
  EXPECT_EQ(Log(host, "HMIHUNDREDPERCENTVAL", Request::kAttrs, Record::kReads),
            Reads("HMIASSIGNLINE", 2) + Reads("HMISTATELOCKING") + Reads("HMIASSIGNLINE"));
}

// The settings in their order: validity true then the condition, classes, label, handling, the empty
// unit then the chosen one, a new float type.
TEST_F(HundredPercentValuesTest, AttributeSteps) {
  // The info line at 10 makes its flow value valid with a mass flow unit.
  host.SetValue("HMIASSIGNLINEINFO", Int(10));
  std::vector<std::string> settings;
  for (const auto& step : recorded::Log(host, "HMIHUNDREDPERCENTVALINFO", recorded::Request::kAttrs,
                                        recorded::Record::kReadsAndSettings)) {
    // Drops every log step that begins with "Variable ", keeping only the settings.
    if (step.rfind("Variable ", 0) != 0) settings.push_back(step);
  }
  // Validity is set true twice, once before the condition is evaluated and once with its result,
  // and the unit is set twice, first emptied and then set to the chosen unit.
  EXPECT_EQ(settings, (std::vector<std::string>{"Validity true", "Validity true", "Classes", "Label",
                                                "Handling 0 false", "Handling 1 false", "Handling 1 true",
                                                "Handling 0 true", "Unit", "Unit", "put Type"}));
}

}  // namespace
}  // namespace tarvelo::display
