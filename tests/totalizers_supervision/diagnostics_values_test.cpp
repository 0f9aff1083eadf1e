// The 42 diagnostic values, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Same 16-bit integer helper as in the menu tests; values outside the std::int16_t range would be
// truncated.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Every diagnostic variable is named "MAINTENANCE" + kind + quantity, giving 7 × 6 = 42 names such
// as MAINTENANCEACTDEVTEMP.
const std::vector<std::string> kKinds = {"FACREFVAL", "USERREFVAL", "ACTVAL", "MINVAL",
                                         "MAXVAL",    "ACTDEV",     "WARNLEVEL"};
const std::vector<std::string> kQuantities = {"MASSFLOW", "DENS", "STDDENS", "TEMP", "TUBEDAMP", "ELDYNSENS"};

// The fixture starts from option 1, reference condition 0 and warning mode 0, with fixed unit
// codes for mass flow, density, reference density and temperature; each test overrides only the
// values it is about.
class DiagnosticValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
    host.SetValue("MAINTENANCESELECTREFCOND", Int(0));
    host.SetValue("MAINTENANCEWARNINGMODE", Int(0));
    // These codes produce the absolute units that UnitsByQuantityAndKind expects, e.g. mass flow
    // code 6 gives "|en|kg/h" and temperature code 0 gives "|en|°C".
    host.SetValue("SYSUNITMASSFLOW", Int(6));
    host.SetValue("SYSUNITDENSITY", Int(4));
    host.SetValue("SYSUNITSTDDENSITY", Int(2));
    host.SetValue("SYSUNITTEMPERATURE", Int(0));
  }

  // Asks for validity through the dedicated call and through the computed attributes, and fails
  // the test if the two disagree. It returns the dedicated result, so every validity check covers
  // both paths.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // Writes "stale" into the unit first, so the unit returned must have been set by
  // ComputeVarAttrs; an empty result means the computation cleared the unit rather than leaving it
  // as it was.
  std::string UnitOf(const std::string& name) {
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(DiagnosticValuesTest, ValidityFollowsOptionReferenceConditionAndWarningMode) {
  struct Case {
    int option, refcond, warnmode;
    bool facref, userref, running, warnlevel;
  };
  // The first three columns are option, reference condition and warning mode. The rest give the
  // expected validity of the factory reference, the user reference, the four running values and
  // the warning level. With option 1, reference condition 0 enables only the factory value, 1 only
  // the user value and 2 neither; warning mode 1 hides the warning level; option 0 hides every
  // kind.
  const std::vector<Case> cases = {
      {1, 0, 0, true, false, true, true},     {1, 1, 0, false, true, true, true},
      {1, 2, 0, false, false, true, true},    {1, 0, 1, true, false, true, false},
      {0, 0, 0, false, false, false, false},  {0, 1, 0, false, false, false, false},
  };
  // All three settings are written once per case and then checked against all six quantities, so
  // every quantity must follow the same validity rule.
  for (const Case& c : cases) {
    host.SetValue("VERSIONINFOFCHIPADVDIG", Int(c.option));
    host.SetValue("MAINTENANCESELECTREFCOND", Int(c.refcond));
    host.SetValue("MAINTENANCEWARNINGMODE", Int(c.warnmode));
    for (const auto& q : kQuantities) {
      SCOPED_TRACE(q + " option " + std::to_string(c.option) + " refcond " + std::to_string(c.refcond) +
                   " warnmode " + std::to_string(c.warnmode));
      EXPECT_EQ(Valid("MAINTENANCEFACREFVAL" + q), c.facref);
      EXPECT_EQ(Valid("MAINTENANCEUSERREFVAL" + q), c.userref);
      for (const char* k : {"ACTVAL", "MINVAL", "MAXVAL", "ACTDEV"}) {
        EXPECT_EQ(Valid(std::string("MAINTENANCE") + k + q), c.running) << k;
      }
      EXPECT_EQ(Valid("MAINTENANCEWARNLEVEL" + q), c.warnlevel);
    }
  }
}

TEST_F(DiagnosticValuesTest, LabelsClassesAndHandlingByKind) {
  struct Kind {
    std::string kind;
    std::string label;
    std::vector<int> classes;
    bool lock_dependent;
  };
  const std::string ref = "|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN";
  // Each kind gives its expected label, the class flags as listed by view::ClassFlags, and whether
  // write access depends on the access state; both reference kinds share one label.
  const std::vector<Kind> kinds = {
      {"FACREFVAL", ref, {2}, false},
      {"USERREFVAL", ref, {2}, false},
      {"ACTVAL", "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE", {2, 9}, false},
      {"MINVAL", "|en|MINIMUM VALUE|de|MINIMALER WERT|fr|MINIMUM VALUE|it|VALORE MINIMO", {2, 9}, false},
      {"MAXVAL", "|en|MAXIMUM VALUE|de|MAXIMALER WERT|fr|MAXIMUM VALUE|it|VALORE MASSIMO", {2, 9}, false},
      {"ACTDEV", "|en|ACTUAL DEVIATION|de|AKT. ABWEICHUNG|fr|ACTUAL DEVIATION|it|DEVIAZ. ATTUALE", {2, 9}, false},
      {"WARNLEVEL", "|en|WARNING LEVEL|de|WARNUNG|fr|WARNING LEVEL|it|LIVEL.ATTENZIONE", {2}, true},
  };
  // All four access states are tried; only the warning level becomes writable, and only when the
  // state is above 0.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Kind& k : kinds) {
      for (const auto& q : kQuantities) {
        const std::string name = "MAINTENANCE" + k.kind + q;
        SCOPED_TRACE(name + " at access state " + std::to_string(state));
        auto obj = host.FindItem(name, host::kItemVariable)->AsVariable();
        // Flag 0 and write handling are set on purpose beforehand, so the checks below prove that
        // ComputeVarAttrs clears them and not merely that it never sets them.
        obj->get_Classes()->put_Flag(0, true);
        obj->put_Handling(host::kHandlingWrite, true);
        // The returned object is ignored; the checks read the variable found above, so the
        // computation has to fill that same object.
        host.ComputeVarAttrs(name);
        EXPECT_EQ(obj->get_Label(), k.label);
        EXPECT_EQ(obj->get_Help(), "");
        EXPECT_EQ(view::ClassFlags(obj), k.classes);
        EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
        EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), k.lock_dependent && state > 0);
        EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{});
      }
    }
  }
}

TEST_F(DiagnosticValuesTest, FormatsAndRanges) {
  for (const auto& q : kQuantities) {
    for (const auto& k : kKinds) {
      const std::string name = "MAINTENANCE" + k + q;
      SCOPED_TRACE(name);
      // Temperature uses one decimal and every other quantity four. The warning level starts at
      // Integer 0 and every other kind at Double -1e+21; all kinds end at 1e+21.
      const std::string format = q == "TEMP" ? "5.1f" : "5.4f";
      const std::string min = k == "WARNLEVEL" ? "Integer 0" : "Double -1e+21";
      EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs(name)),
                "code 0, " + format + "/" + format + ", " + min + " .. Double 1e+21, scaling Integer 1, numeric 0");
    }
  }
}

TEST_F(DiagnosticValuesTest, UnitsByQuantityAndKind) {
  // Kinds in order; the relative kinds are the last two.
  struct Case {
    std::string quantity;
    std::string absolute;
    std::string relative;
  };
  // Each case gives the unit of the five absolute kinds and of the two relative kinds. Density and
  // reference density switch to "|en|%", mass flow and temperature keep their own unit, and tube
  // damping has the empty absolute unit "|en|".
  const std::vector<Case> cases = {
      {"MASSFLOW", "|en|kg/h", "|en|kg/h"}, {"DENS", "|en|kg/m³", "|en|%"}, {"STDDENS", "|en|kg/Nm³", "|en|%"},
      {"TEMP", "|en|°C", "|en|°C"},         {"TUBEDAMP", "|en|", "|en|%"},  {"ELDYNSENS", "|en|%", "|en|%"},
  };
  for (const Case& c : cases) {
    for (const auto& k : kKinds) {
      const std::string name = "MAINTENANCE" + k + c.quantity;
      // ACTDEV and WARNLEVEL count as the relative kinds, the last two in kKinds.
      const bool relative = k == "ACTDEV" || k == "WARNLEVEL";
      EXPECT_EQ(UnitOf(name), relative ? c.relative : c.absolute) << name;
    }
  }
}

TEST_F(DiagnosticValuesTest, CustomerDefinedAndUnknownUnitCodes) {
  // The customer string becomes the unit for mass-flow codes 24 to 27, for an absolute kind and
  // for the warning level alike; code 28 then gives an empty unit.
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
  for (int code : {24, 25, 26, 27}) {
    host.SetValue("SYSUNITMASSFLOW", Int(code));
    EXPECT_EQ(UnitOf("MAINTENANCEACTVALMASSFLOW"), "bag") << code;
    EXPECT_EQ(UnitOf("MAINTENANCEWARNLEVELMASSFLOW"), "bag") << code;
  }
  host.SetValue("SYSUNITMASSFLOW", Int(28));
  EXPECT_EQ(UnitOf("MAINTENANCEACTDEVMASSFLOW"), "");

  // For density only code 20 takes the customer string and code 21 clears the unit, while the
  // relative kind keeps "|en|%" whatever the density code is.
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("grn"));
  host.SetValue("SYSUNITDENSITY", Int(20));
  EXPECT_EQ(UnitOf("MAINTENANCEMAXVALDENS"), "grn");
  host.SetValue("SYSUNITDENSITY", Int(21));
  EXPECT_EQ(UnitOf("MAINTENANCEMAXVALDENS"), "");
  EXPECT_EQ(UnitOf("MAINTENANCEACTDEVDENS"), "|en|%");

  // Reference density code 5 and temperature code 4 clear the unit; temperature code 2 gives
  // "|en|°F", also for the relative warning level.
  host.SetValue("SYSUNITSTDDENSITY", Int(5));
  EXPECT_EQ(UnitOf("MAINTENANCEFACREFVALSTDDENS"), "");
  host.SetValue("SYSUNITTEMPERATURE", Int(4));
  EXPECT_EQ(UnitOf("MAINTENANCEMINVALTEMP"), "");
  host.SetValue("SYSUNITTEMPERATURE", Int(2));
  EXPECT_EQ(UnitOf("MAINTENANCEWARNLEVELTEMP"), "|en|°F");
}

// With the fixture's option 1, reference condition 0 and warning mode 0, acquisition mode 0 leaves
// these values valid, although the same mode hides the deviation errors in the error list.
TEST_F(DiagnosticValuesTest, TheAcquisitionModeChangesNothing) {
  host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(0));
  EXPECT_TRUE(Valid("MAINTENANCEACTDEVTEMP"));
  EXPECT_TRUE(Valid("MAINTENANCEFACREFVALTUBEDAMP"));
  EXPECT_TRUE(Valid("MAINTENANCEWARNLEVELDENS"));
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
