// The measured values: read-only floats with the unit of their system unit variable; OFFVALUE; and the
// method SetFloatValToZero.
#include "measurement/measured_values.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using platform::VarType;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::Describe;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using Lines = std::vector<std::string>;

class MeasuredValuesTest : public ::testing::Test {
 protected:
  MeasuredValuesTest() {
    host.InitAll();
    // The viscosity option is on by default; the viscosity test turns it off to see both
    // viscosities become invalid.
    host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(1));
    // Administrator access: measured values stay read only all the same.
    host.SetValue("HMISTATELOCKING", Variant::Integer(3));
    // These customer unit texts are what the unit test expects back for the customer codes (mass
    // flow 24, 25 and 27, volume flow 84 and 87, density 20), so they are set apart from every
    // table text.
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bags"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("casks"));
    host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("bag/cask"));
  }

  // Returns the set class flags among indices 0 to 12 in ascending order; flags above 12 are never
  // inspected. A measured value gives {2, 9} and OFFVALUE gives {12}.
  std::vector<int> Classes(const Ref<host::IHartVariable>& v) {
    std::vector<int> set;
    for (int i = 0; i <= 12; ++i) {
      if (v->get_Classes()->get_Flag(i)) set.push_back(i);
    }
    return set;
  }

  // Each test gets its own data model and host, so values set in one test never reach another.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// One expected row for a measured value: code is written to unit_variable before the attributes
// are computed, then unit, format and min are compared with what the host reports.
struct Sheet {
  const char* name;
  const char* label;
  const char* unit_variable;
  std::int16_t code;
  const char* unit;
  const char* format;
  const char* min;  // as Describe shows the limit
};

// For each of the eight measured values this checks validity, label, empty help, classes 2 and 9,
// read-only handling, unit and float type after a unit code is chosen. Access state 3 from the
// fixture still gives no write handling.
TEST_F(MeasuredValuesTest, EachValueHasItsLabelUnitFormatAndRangeAndIsReadOnly) {
  const Sheet sheets[] = {
      {"MEASVARMASSFLOW", "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA", "SYSUNITMASSFLOW", 6,
       "|en|kg/h", "5.4f", "Double -1e+21"},
      {"MEASVARVOLFLOW", "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
       "SYSUNITVOLFLOW", 10, "|en|m³/h", "5.4f", "Double -1e+21"},
      {"MEASVARSTDVOLFLOW", "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD.",
       "SYSUNITSTDVOLFLOW", 6, "|en|Nm³/h", "5.4f", "Double -1e+21"},
      {"MEASVARDENSITY", "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA", "SYSUNITDENSITY", 4, "|en|kg/m³", "5.4f",
       "Integer 0"},
      {"MEASVARSTDDENSITY", "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM.",
       "SYSUNITSTDDENSITY", 2, "|en|kg/Nm³", "5.4f", "Integer 0"},
      {"MEASVARTEMPERATURE", "|fr|TEMPERATURE|it|TEMPERATURA|en|TEMPERATURE|de|TEMPERATUR", "SYSUNITTEMPERATURE",
       2, "|en|°F", "5.1f", "Double -1e+21"},
      {"MEASVARDYNVISCOSITY", "|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY",
       "SYSUNITVISCOSITY", 3, "|en|mPas", "5.4f", "Double -1e+21"},
      {"MEASVARKINVISCOSITY", "|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY",
       "SYSUNITCINVISCOSITY", 2, "|en|cSt", "5.4f", "Double -1e+21"},
  };
  for (const Sheet& s : sheets) {
    SCOPED_TRACE(s.name);
    // The unit code must be set before ComputeVarAttrs, because the unit text is taken from the
    // code when the attributes are computed. For example, SYSUNITMASSFLOW 6 gives "|en|kg/h".
    host.SetValue(s.unit_variable, Variant::Integer(s.code));
    auto v = host.ComputeVarAttrs(s.name);
    EXPECT_TRUE(v->get_Validity());
    EXPECT_EQ(v->get_Label(), s.label);
    EXPECT_EQ(v->get_Help(), "");
    EXPECT_EQ(Classes(v), (std::vector<int>{2, 9}));
    EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(v->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(v->get_Unit(), s.unit);
    auto type = v->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
    EXPECT_EQ(type->get_DisplayFormat(), s.format);
    EXPECT_EQ(type->get_EditFormat(), s.format);
    // Describe renders the type name with the value, so this requires the integer 1 and not a
    // double.
    EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
    // The two densities have the lower limit Integer 0, and the other six have Double -1e+21. All
    // eight share the upper limit Double 1e+21.
    EXPECT_EQ(Describe(type->get_MinValue(0)), s.min);
    EXPECT_EQ(Describe(type->get_MaxValue(0)), "Double 1e+21");
    // The separate validity query must agree with the validity set by the attribute pass.
    EXPECT_TRUE(host.ComputeVarValidity(s.name));
  }
  // None of the eight attribute passes may have logged a host error.
  EXPECT_TRUE(host.ErrorLog().empty());
}

// A code inside a table gives its fixed text, a customer code gives the matching SYSUNITARBITRARY*
// text from the fixture, and a code past the table gives an empty unit. For example, mass flow 23
// gives "|en|ton/d", 24, 25 and 27 give "bags", and 28 gives "".
TEST_F(MeasuredValuesTest, UnitTextFollowsTheCodeIncludingCustomerUnitsAndCodesOutsideTheTable) {
  struct Case {
    const char* name;
    const char* unit_variable;
    std::int16_t code;
    const char* unit;
  };
  // The rows sit on the boundaries: the last fixed table code, the customer codes, and the first
  // code after them.
  const Case cases[] = {
      {"MEASVARMASSFLOW", "SYSUNITMASSFLOW", 23, "|en|ton/d"},
      {"MEASVARMASSFLOW", "SYSUNITMASSFLOW", 24, "bags"},
      {"MEASVARMASSFLOW", "SYSUNITMASSFLOW", 25, "bags"},
      {"MEASVARMASSFLOW", "SYSUNITMASSFLOW", 27, "bags"},
      {"MEASVARMASSFLOW", "SYSUNITMASSFLOW", 28, ""},
      {"MEASVARVOLFLOW", "SYSUNITVOLFLOW", 83, "|en|imp.bbl/d PETR."},
      {"MEASVARVOLFLOW", "SYSUNITVOLFLOW", 84, "casks"},
      {"MEASVARVOLFLOW", "SYSUNITVOLFLOW", 87, "casks"},
      {"MEASVARVOLFLOW", "SYSUNITVOLFLOW", 88, ""},
      {"MEASVARDENSITY", "SYSUNITDENSITY", 20, "bag/cask"},
      {"MEASVARSTDDENSITY", "SYSUNITSTDDENSITY", 5, ""},
      {"MEASVARTEMPERATURE", "SYSUNITTEMPERATURE", 4, ""},
      {"MEASVARSTDVOLFLOW", "SYSUNITSTDVOLFLOW", 16, ""},
  };
  for (const Case& c : cases) {
    // The trace names both value and code, because the same value appears in several rows.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
    host.SetValue(c.unit_variable, Variant::Integer(c.code));
    EXPECT_EQ(host.ComputeVarAttrs(c.name)->get_Unit(), c.unit);
  }
  // A code outside the table is no error.
  EXPECT_TRUE(host.ErrorLog().empty());
}

// With the option off, both viscosities are invalid in both queries, yet they still get a label,
// classes, format and range.
TEST_F(MeasuredValuesTest, WithoutTheViscosityOptionTheViscositiesAreInvalidButFullyDescribed) {
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(0));
  host.SetValue("SYSUNITVISCOSITY", Variant::Integer(0));
  host.SetValue("SYSUNITCINVISCOSITY", Variant::Integer(1));
  for (const char* name : {"MEASVARDYNVISCOSITY", "MEASVARKINVISCOSITY"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(host.ComputeVarValidity(name));
    auto v = host.ComputeVarAttrs(name);
    EXPECT_FALSE(v->get_Validity());
    EXPECT_NE(v->get_Label(), "");
    EXPECT_EQ(Classes(v), (std::vector<int>{2, 9}));
    EXPECT_EQ(v->get_Type()->get_DisplayFormat(), "5.4f");
    EXPECT_EQ(Describe(v->get_Type()->get_MinValue(0)), "Double -1e+21");
  }
  // The units still follow their own codes while the values are invalid: viscosity code 0 gives
  // "|en|cP" and kinematic code 1 gives "|en|mm²/s".
  EXPECT_EQ(host.ComputeVarAttrs("MEASVARDYNVISCOSITY")->get_Unit(), "|en|cP");
  EXPECT_EQ(host.ComputeVarAttrs("MEASVARKINVISCOSITY")->get_Unit(), "|en|mm²/s");
  // The six main values do not depend on the option.
  EXPECT_TRUE(host.ComputeVarValidity("MEASVARMASSFLOW"));
  EXPECT_TRUE(host.ComputeVarAttrs("MEASVARTEMPERATURE")->get_Validity());
}

// The host's variable is wrapped in a RecordingVariable that logs each get and put. A fresh data
// model is then called directly with the host's kernel and component model, so the order of
// attribute writes can be read back from the log.
TEST_F(MeasuredValuesTest, AttributesAreSetInTheOrderValidityClassesLabelHandlingUnitType) {
  // With the option off, the kinematic viscosity ends up invalid, so its validity is first set
  // true and then false.
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(0));
  EventLog log = NewLog();
  auto inner = host.FindItem("MEASVARKINVISCOSITY", host::kItemVariable)->AsVariable();
  Ref<host::IHartVariable> obj{std::make_shared<testing_support::RecordingVariable>(inner, log)};
  auto model = MakeRef<frame::DDDataModel>();
  std::string name = "MEASVARKINVISCOSITY";
  model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
  // Consecutive settings of one attribute count as one step.
  Lines steps;
  for (const std::string& event : *log) {
    // Validity events keep their full text so that true and false stay separate steps. Other
    // events are cut at their first space. "put Type" and "get Type" are mapped to "Type", since
    // cutting them would leave only "put" or "get".
    std::string step = event.starts_with("Validity") ? event : event.substr(0, event.find(' '));
    if (event == "put Type" || event == "get Type") step = "Type";
    // Runs of the same step collapse into one entry, so repeated writes of one attribute do not
    // change the order.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  EXPECT_EQ(steps, (Lines{"Validity true", "Validity false", "Classes", "Label", "Handling", "Unit", "Type"}));
}

// OFFVALUE is checked twice, with its validity preset to false and to true. The attribute pass
// keeps the preset value and gives label "|en|OffValue", class 12 only, read-only handling, an
// empty unit, "%G" formats and no limits.
TEST_F(MeasuredValuesTest, OffValueHasNoUnitNoRangeOnlyDefaultFormatsAndKeepsTheHostsValidity) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    // The validity is written on the host's own item before computing; matching results in both
    // queries show that neither query overwrites it.
    host.FindItem("OFFVALUE", host::kItemVariable)->AsVariable()->put_Validity(held);
    auto v = host.ComputeVarAttrs("OFFVALUE");
    EXPECT_EQ(v->get_Validity(), held);
    EXPECT_EQ(host.ComputeVarValidity("OFFVALUE"), held);
    EXPECT_EQ(v->get_Label(), "|en|OffValue");
    EXPECT_EQ(Classes(v), (std::vector<int>{12}));
    EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(v->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(v->get_Unit(), "");
    auto type = v->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
    EXPECT_EQ(type->get_DisplayFormat(), "%G");
    EXPECT_EQ(type->get_EditFormat(), "%G");
    // Empty variants mean no limit at all, unlike the ±1e+21 doubles of the measured values.
    EXPECT_EQ(type->get_MinValue(0).type(), VarType::Empty);
    EXPECT_EQ(type->get_MaxValue(0).type(), VarType::Empty);
  }
}

// Running the method logs exactly two host calls, in this order: BeginMethod with the method's
// name, then FloatFunction with Double 0.
TEST_F(MeasuredValuesTest, SetFloatValToZeroOnlyOpensItsContextAndCallsTheFloatFunctionWithZero) {
  host.ExecuteMethod("SetFloatValToZero");
  EXPECT_EQ(Calls(host), (Lines{"BeginMethod(String \"SetFloatValToZero\")", "FloatFunction(Double 0)"}));

  auto method = host.ComputeMethodAttrs("SetFloatValToZero");
  EXPECT_EQ(method->get_Label(), "SetFloatValToZero");
  // Among class flags 0 to 10, only flag 8 is set; streaming i names the failing flag.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(method->get_Classes()->get_Flag(i), i == 8) << i;
  for (bool held : {false, true}) {
    // The validity preset on the method item is exactly what ComputeMethodValidity returns, for
    // both false and true.
    host.FindItem("SetFloatValToZero", host::kItemMethod)->AsMethod()->put_Validity(held);
    EXPECT_EQ(host.ComputeMethodValidity("SetFloatValToZero"), held);
  }
}

}  // namespace
}  // namespace tarvelo::measurement
