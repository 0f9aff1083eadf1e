// The reference conditions and the pressure correction, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;

// Narrows to the 16-bit integer Variant; every code used in these tests, up to 99, fits.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class ReferenceConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Access state 1 is the default for every test; the class test sets each state itself.
    host.SetValue("HMISTATELOCKING", Int(1));
  }

  Ref<host::IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  // Asks for validity both ways, records a failure naming the variable if they disagree, and
  // returns the result of the validity query.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // Writes "stale" into the unit first, so an empty expected unit proves the attribute pass
  // overwrote the unit instead of leaving it.
  std::string UnitOf(const std::string& name) {
    Variable(name)->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Class flag 0 and write handling are preset before each compute. The expected result shows the
// pass clears flag 0, leaves class 2 only, always grants read, and grants write only in access
// states 1 to 3.
TEST_F(ReferenceConditionsTest, EveryVariableIsAClassTwoParameterWritableOnlyWhileUnlocked) {
  struct Case {
    std::string name;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"PROCPARAREFERENCEMODE", "|en|COR.VOL.CALC.|de|NORMVOL.BERECHNG|fr|VOLUME STD CALC.|it|CALCOLO VOL. STD"},
      {"PROCPARAFIXREFDENSITY", "|en|FIX. REF.DENSITY|de|FIXE NORMDICHTE|fr|DENSITE FIXE STD|it|DENS.RIFER.FISSA"},
      {"PROCPARAEXPCOEFLIN", "|en|EXP.COEF.LIN.|de|AUSD.KOEFF. LIN.|fr|EXP.COEF.LIN.|it|COEFF.ESPAN.LIN."},
      {"PROCPARAEXPCOEFSQR", "|en|EXP.COEF.SQR.|de|AUSD.KOEFF.QUADR|fr|EXP.COEF.SQR.|it|COEFF.ESP.QUADR."},
      {"PROCPARAREFERENCETEMP", "|en|VALUE REF-TEMP.|de|BEZUGSTEMPERATUR|fr|VALEUR REF-TEMP.|it|TEMPER.RIFERIM."},
      {"PROCPARAPRESSUREMODE", "|en|PRESSURE MODE|de|DRUCKMODUS|fr|PRESSURE MODE|it|MODAL. PRESSIONE"},
      {"PROCPARAPRESSURE", "|en|PRESSURE|de|DRUCK|fr|PRESSURE|it|PRESSIONE"},
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " at access state " + std::to_string(state));
      auto obj = Variable(c.name);
      obj->get_Classes()->put_Flag(0, true);
      obj->put_Handling(host::kHandlingWrite, true);
      host.ComputeVarAttrs(c.name);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
    }
  }
}

// Both modes are one-byte enumerations with limit 1 and entries 0 and 1. Each carries the single
// post-edit action give_update_notice/4, and each is valid under the defaults.
TEST_F(ReferenceConditionsTest, TheTwoModesNotifyAfterAnEdit) {
  struct Case {
    std::string name;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"PROCPARAREFERENCEMODE",
       {"0 |en|CALC.REF.DENSITY|de|BERCHN.N DICHTE|fr|DENSITE STD CALC|it|DENS.RIFER.CALC",
        "1 |en|FIX. REF.DENSITY|de|FIXE NORMDICHTE|fr|DENSITE FIXE STD|it|DENS.RIFER.FISSA"}},
      {"PROCPARAPRESSUREMODE", {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|FIX|de|FIX|fr|FIX|it|FISSA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
    EXPECT_EQ(view::EnumEntries(obj), c.entries);
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
    EXPECT_TRUE(Valid(c.name));
  }
}

// The five floats share format 5.4f, scaling Integer 1 and upper limit Double 1e+21. The fixed
// reference density and the pressure start at Integer 0, and the other three at Double -1e+21.
TEST_F(ReferenceConditionsTest, FloatValuesHaveTheirRangesAndNoActions) {
  struct Case {
    std::string name;
    std::string shape;
  };
  const std::vector<Case> cases = {
      {"PROCPARAFIXREFDENSITY", "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAEXPCOEFLIN", "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAEXPCOEFSQR", "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAREFERENCETEMP", "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAPRESSURE", "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(view::FloatShape(obj), c.shape);
    // No post-edit actions means a null reference here, not an empty list.
    EXPECT_EQ(obj->get_PostEditActions(), nullptr);
  }
}

// Mode 0 makes the three calculation values valid and the fixed density invalid, mode 1 does the
// reverse, and mode 2 leaves all four invalid.
TEST_F(ReferenceConditionsTest, OnlyTheValuesOfTheChosenReferenceExist) {
  struct Case {
    int mode;
    bool fixed, calculated;
  };
  // Any mode but the two listed leaves all four invalid.
  const std::vector<Case> cases = {{0, false, true}, {1, true, false}, {2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("reference mode " + std::to_string(c.mode));
    host.SetValue("PROCPARAREFERENCEMODE", Int(c.mode));
    EXPECT_EQ(Valid("PROCPARAFIXREFDENSITY"), c.fixed);
    EXPECT_EQ(Valid("PROCPARAEXPCOEFLIN"), c.calculated);
    EXPECT_EQ(Valid("PROCPARAEXPCOEFSQR"), c.calculated);
    EXPECT_EQ(Valid("PROCPARAREFERENCETEMP"), c.calculated);
  }
}

// Pressure is valid under mode 1 and invalid under mode 0.
TEST_F(ReferenceConditionsTest, PressureExistsWhileItIsFixed) {
  host.SetValue("PROCPARAPRESSUREMODE", Int(0));
  EXPECT_FALSE(Valid("PROCPARAPRESSURE"));
  host.SetValue("PROCPARAPRESSUREMODE", Int(1));
  EXPECT_TRUE(Valid("PROCPARAPRESSURE"));
}

// Each item maps its own unit variable's code through its own table. The first code past the table
// gives an empty unit, and the "stale" preset in UnitOf shows the empty text was written.
TEST_F(ReferenceConditionsTest, UnitsFollowTheirTables) {
  struct Case {
    std::string item;
    std::string unit_variable;
    int code;
    std::string unit;
  };
  const std::vector<Case> cases = {
      {"PROCPARAFIXREFDENSITY", "SYSUNITSTDDENSITY", 0, "|en|g/Scc"},
      {"PROCPARAFIXREFDENSITY", "SYSUNITSTDDENSITY", 2, "|en|kg/Nm³"},
      {"PROCPARAFIXREFDENSITY", "SYSUNITSTDDENSITY", 4, "|en|lb/Scf"},
      {"PROCPARAFIXREFDENSITY", "SYSUNITSTDDENSITY", 5, ""},
      {"PROCPARAREFERENCETEMP", "SYSUNITTEMPERATURE", 0, "|en|°C"},
      {"PROCPARAREFERENCETEMP", "SYSUNITTEMPERATURE", 2, "|en|°F"},
      {"PROCPARAREFERENCETEMP", "SYSUNITTEMPERATURE", 3, "|en|R"},
      {"PROCPARAREFERENCETEMP", "SYSUNITTEMPERATURE", 4, ""},
      // Lower case, unlike the unit variable's own entries.
      {"PROCPARAPRESSURE", "SYSUNITPRESSURE", 0, "|en|bar a"},
      {"PROCPARAPRESSURE", "SYSUNITPRESSURE", 3, "|en|psi g"},
      {"PROCPARAPRESSURE", "SYSUNITPRESSURE", 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " with " + c.unit_variable + " " + std::to_string(c.code));
    host.SetValue(c.unit_variable, Int(c.code));
    EXPECT_EQ(UnitOf(c.item), c.unit);
  }
}

// The expansion coefficients keep "|en|e-3" and "|en|e-6" whatever the three unit codes are,
// including 99, which is past every table.
TEST_F(ReferenceConditionsTest, ExpansionCoefficientsKeepTheirFixedUnits) {
  for (int code : {0, 3, 99}) {
    for (const char* unit_variable : {"SYSUNITSTDDENSITY", "SYSUNITTEMPERATURE", "SYSUNITPRESSURE"}) {
      host.SetValue(unit_variable, Int(code));
    }
    EXPECT_EQ(UnitOf("PROCPARAEXPCOEFLIN"), "|en|e-3");
    EXPECT_EQ(UnitOf("PROCPARAEXPCOEFSQR"), "|en|e-6");
  }
}

}  // namespace
}  // namespace tarvelo::measurement
