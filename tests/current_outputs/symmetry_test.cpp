// The measuring mode and the symmetry test behind its SYMMETRY entry.
#include "current_outputs/symmetry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using testing_support::view::EnumValues;
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::Calls;

// Fixture for the measuring-mode tests; gtest builds a new one for each test, so each starts from
// a freshly initialised host with the access state at 1 and the slots set by Slots(host, 96, 96),
// and no value set in one test reaches another.
class SymmetryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(host, 96, 96);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// One assigned range of an output: the values at 4 mA and at 20 mA, and whether the measuring mode
// should then offer its symmetric entry.
struct Range {
  double low, high;
  bool symmetric;
};
// The rows mark a range symmetric exactly when its two ends do not lie on opposite sides of zero:
// {0, 100}, {-100, 0}, {0, 0}, {10, 20} and {-20, -10} are symmetric, while {-50, 50} and {50,
// -50} straddle zero in either order and are not.
const Range kRanges[] = {{0, 100, true}, {-100, 0, true}, {0, 0, true}, {-50, 50, false},
                         {50, -50, false}, {10, 20, true}, {-20, -10, true}};

// Output 1 decides inline: each attribute computation reads the current range, so one host can
// walk through every row, and no pre-edit method is attached to its mode.
TEST_F(SymmetryTest, OutputOneTestsItsRangeInline) {
  host.SetValue("CURROUTPASSIGN1", Int(2));
  for (const Range& r : kRanges) {
    // Tags any failure with the range under test, since all rows share one test body.
    SCOPED_TRACE(std::to_string(r.low) + " " + std::to_string(r.high));
    host.SetValue("CURROUTPASSIGNEDVAL04MA1", Variant::Double(r.low));
    host.SetValue("CURROUTPASSIGNEDVAL20MA1", Variant::Double(r.high));
    auto v = host.ComputeVarAttrs("CURROUTPMEASURINGMODE1");
    // Value 1 is dropped from the enumeration for a range that straddles zero, while the enum
    // limit stays 3 either way.
    EXPECT_EQ(EnumValues(v), (r.symmetric ? std::vector<std::int32_t>{0, 1, 2} : std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{});
  }
}

// Outputs 2 and 3 do not test their range here; their mode follows the stored is_CurrNSymmetry
// flag and carries the IsCurrNSymmetry method as its pre-edit action.
TEST_F(SymmetryTest, OutputsTwoAndThreeFollowTheirFlag) {
  for (const char* n : {"2", "3"}) {
    const std::string mode = std::string("CURROUTPMEASURINGMODE") + n;
    // Flag 0 first: the mode then offers only 0 and 2, the same list output 1 gives for a range
    // that straddles zero.
    host.SetValue(std::string("is_Curr") + n + "Symmetry", Int(0));
    auto v = host.ComputeVarAttrs(mode);
    EXPECT_EQ(EnumValues(v), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{std::string("IsCurr") + n + "Symmetry"});
    // Setting the flag to 1 on the same host brings entry 1 back, so the attributes are recomputed
    // from the flag on each call and nothing is cached.
    host.SetValue(std::string("is_Curr") + n + "Symmetry", Int(1));
    v = host.ComputeVarAttrs(mode);
    EXPECT_EQ(EnumValues(v), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(v->get_Type()->get_EnumEntry(1)->get_Description(),
              "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO");
  }
}

// Validity of the mode depends on the output's assignment and on the slots: assignment 0 hides
// output 1, assignment 5 shows output 2, and after Slots(host, 255, 255) output 2 is hidden
// despite the same assignment.
TEST_F(SymmetryTest, MeasuringModeValidityAndHandling) {
  host.SetValue("CURROUTPASSIGN1", Int(0));
  host.SetValue("CURROUTPASSIGN2", Int(5));
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPMEASURINGMODE1"));
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPMEASURINGMODE2"));
  Slots(host, 255, 255);
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPMEASURINGMODE2"));
  // Write handling follows the access state: at 0 the mode is read-only, at 2 it is writable,
  // while the label stays the same.
  for (int state : {0, 2}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    auto v = host.ComputeVarAttrs("CURROUTPMEASURINGMODE1");
    EXPECT_EQ(v->get_Label(), "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
    EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0);
  }
}

// The flag is a one-byte unsigned item whose only class flag among 0 to 12 is flag 12; the
// method's only class flag among 0 to 10 is flag 8.
TEST_F(SymmetryTest, FlagAndMethodAttributes) {
  auto flag = host.ComputeVarAttrs("is_Curr3Symmetry");
  EXPECT_EQ(flag->get_Label(), "|en|is_Curr3Symmetry");
  for (int f = 0; f < 13; ++f) EXPECT_EQ(flag->get_Classes()->get_Flag(f), f == 12) << f;
  EXPECT_EQ(flag->get_Type()->get_TypeCode(), host::kTypeUnsigned);
  EXPECT_EQ(flag->get_Type()->get_Size(), 1);
  auto method = host.ComputeMethodAttrs("IsCurr2Symmetry");
  EXPECT_EQ(method->get_Label(), "IsCurr2Symmetry");
  for (int f = 0; f < 11; ++f) EXPECT_EQ(method->get_Classes()->get_Flag(f), f == 8) << f;
}

// The four status and communication-error action calls that the symmetry method makes twice, once
// after its first flag write and again after saving.
std::vector<std::string> Prologue() {
  return {"SetCommErrorAction(Long 0)", "SetDeviceStatusAction(Long 255, Long 0)", "SetXmtrCommErrorAction(Long 0)",
          "SetXmtrStatusAction(Long 255, Long 0)"};
}

// Call order of the method: flag set to 1, prologue, assignment read, both range ends read as
// floats, flag set to the result, save, prologue again. For the row {-50, 50} it reads -50 and 50
// and writes Long 0, and the stored flag is then 0.
TEST_F(SymmetryTest, MethodWritesOneThenTheResult) {
  host.SetValue("CURROUTPASSIGN2", Int(2));
  for (const Range& r : kRanges) {
    SCOPED_TRACE(std::to_string(r.low) + " " + std::to_string(r.high));
    host.SetValue("CURROUTPASSIGNEDVAL04MA2", Variant::Double(r.low));
    host.SetValue("CURROUTPASSIGNEDVAL20MA2", Variant::Double(r.high));
    // Clearing before each run makes Calls show only this row's calls, not those of the SetValue
    // calls or earlier rows.
    host.ClearTranscript();
    host.ExecuteMethod("IsCurr2Symmetry");
    std::vector<std::string> expected{"BeginMethod(String \"IsCurr2Symmetry\")",
                                      "AssignUnsigned(String \"is_Curr2Symmetry\", Long 1)"};
    // The prologue follows the first flag write, so the flag is already 1 before any range value
    // is read.
    for (const auto& call : Prologue()) expected.push_back(call);
    expected.push_back("IntegerValue(String \"CURROUTPASSIGN2\")");
    expected.push_back("FloatValue(String \"CURROUTPASSIGNEDVAL04MA2\")");
    expected.push_back("FloatValue(String \"CURROUTPASSIGNEDVAL20MA2\")");
    expected.push_back(std::string("AssignUnsigned(String \"is_Curr2Symmetry\", Long ") + (r.symmetric ? "1" : "0") +
                       ")");
    expected.push_back("SaveValues()");
    for (const auto& call : Prologue()) expected.push_back(call);
    EXPECT_EQ(Calls(host), expected);
    EXPECT_TRUE(platform::Equal(host.GetValue("is_Curr2Symmetry"), Variant::Long(r.symmetric ? 1 : 0)));
  }
}

TEST_F(SymmetryTest, UnassignedOrAbsentOutputKeepsTheFlagAtOneWithoutReadingItsRange) {
  host.SetValue("CURROUTPASSIGN3", Int(0));
  host.SetValue("CURROUTPASSIGNEDVAL04MA3", Variant::Double(-50));
  host.SetValue("CURROUTPASSIGNEDVAL20MA3", Variant::Double(50));
  host.ExecuteMethod("IsCurr3Symmetry");
  std::vector<std::string> expected{"BeginMethod(String \"IsCurr3Symmetry\")",
                                    "AssignUnsigned(String \"is_Curr3Symmetry\", Long 1)"};
  for (const auto& call : Prologue()) expected.push_back(call);
  expected.push_back("IntegerValue(String \"CURROUTPASSIGN3\")");
  expected.push_back("AssignUnsigned(String \"is_Curr3Symmetry\", Long 1)");
  expected.push_back("SaveValues()");
  for (const auto& call : Prologue()) expected.push_back(call);
  EXPECT_EQ(Calls(host), expected);

  // no presence test of its own: an absent output runs the same steps
  Slots(host, 255, 255);
  host.SetValue("CURROUTPASSIGN3", Int(2));
  host.ClearTranscript();
  host.ExecuteMethod("IsCurr3Symmetry");
  // With assignment 2 the same range is read and, straddling zero, drives the flag to 0, although
  // slots 255 hide the output.
  EXPECT_TRUE(platform::Equal(host.GetValue("is_Curr3Symmetry"), Variant::Long(0)));
}

}  // namespace
}  // namespace tarvelo::current_outputs
