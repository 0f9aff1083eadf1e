// The density-function coefficients: which exist under which function and mode, their texts, units,
// ranges and lock-dependent handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using namespace testing_support::view;  // NOLINT
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

// kMembers lists the seventeen coefficients that Valid checks, and its order fixes the order of
// every expected list.
const std::vector<std::string> kMembers = {
    "DENSITYPARAFLEXDENSA0",    "DENSITYPARAFLEXDENSA1",     "DENSITYPARAFLEXDENSA2",    "DENSITYPARAFLEXDENSA3",
    "DENSITYPARAFLEXDENSA4",    "DENSITYPARAFLEXDENSB1",     "DENSITYPARAFLEXDENSB2",    "DENSITYPARAFLEXDENSB3",
    "DENSITYPARATAREXPCOEFLIN", "DENSITYPARATAREXPCOEFSQR",  "DENSITYPARACAREXPCOEFLIN", "DENSITYPARACAREXPCOEFSQR",
    "DENSITYPARAEXPCOEFLIN",    "DENSITYPARAEXPCOEFSQR",     "DENSITYPARATARGETREFDENS", "DENSITYPARACARRIERREFDENS",
    "DENSITYPARAREFTEMP",
};

class DensityCoefficientsTest : public ::testing::Test {
 protected:
  // The baseline of option 1, function 0, mode 0 and locking 1 leaves no member valid. The density
  // and temperature unit codes are fixed so that units only change where a test changes them.
  DensityCoefficientsTest() : host_(MakeRef<frame::DDDataModel>()) {
    host_.InitAll();
    Set(1, 0, 0, 1);
    host_.SetValue("SYSUNITDENSITY", Variant::Integer(4));
    host_.SetValue("SYSUNITTEMPERATURE", Variant::Integer(0));
  }
  // Unlike the concentration fixture, Set here also writes the locking state, because the
  // reference temperature under function 8 depends on it.
  void Set(int option, int function, int mode, int locking) {
    host_.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(option)));
    host_.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(static_cast<std::int16_t>(function)));
    host_.SetValue("DENSITYPARAFLEXDENSMODE", Variant::Integer(static_cast<std::int16_t>(mode)));
    host_.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(locking)));
  }
  // The members valid by the validity procedure; the attributes procedure must agree with it.
  std::vector<std::string> Valid() {
    std::vector<std::string> valid;
    for (const auto& name : kMembers) {
      // Validity is computed both ways for each member; any disagreement fails, and the list
      // follows the validity procedure.
      const bool by_validity = host_.ComputeVarValidity(name);
      EXPECT_EQ(host_.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
      if (by_validity) valid.push_back(name);
    }
    return valid;
  }
  ReferenceHost host_;
};

TEST_F(DensityCoefficientsTest, EachFunctionAndModeMakesItsMembersExist) {
  const std::vector<std::string> target_carrier = {
      "DENSITYPARATAREXPCOEFLIN", "DENSITYPARATAREXPCOEFSQR",  "DENSITYPARACAREXPCOEFLIN", "DENSITYPARACAREXPCOEFSQR",
      "DENSITYPARATARGETREFDENS", "DENSITYPARACARRIERREFDENS", "DENSITYPARAREFTEMP"};
  // degree adds the reference temperature to the two general expansion coefficients, while brix
  // drops it. This matches the conditions test, where function 8 has reftemp only at locking 2.
  const std::vector<std::string> degree = {"DENSITYPARAEXPCOEFLIN", "DENSITYPARAEXPCOEFSQR", "DENSITYPARAREFTEMP"};
  const std::vector<std::string> brix = {"DENSITYPARAEXPCOEFLIN", "DENSITYPARAEXPCOEFSQR"};
  // flex3d adds B1 to B3 to A0 to A4. In the cases below it applies for modes 0, 1 and 4, the
  // modes where Flexible3D holds.
  const std::vector<std::string> flex3d = {"DENSITYPARAFLEXDENSA0", "DENSITYPARAFLEXDENSA1", "DENSITYPARAFLEXDENSA2",
                                           "DENSITYPARAFLEXDENSA3", "DENSITYPARAFLEXDENSA4", "DENSITYPARAFLEXDENSB1",
                                           "DENSITYPARAFLEXDENSB2", "DENSITYPARAFLEXDENSB3"};
  const std::vector<std::string> flex2d = {"DENSITYPARAFLEXDENSA0", "DENSITYPARAFLEXDENSA1", "DENSITYPARAFLEXDENSA2",
                                           "DENSITYPARAFLEXDENSA3", "DENSITYPARAFLEXDENSA4"};
  struct Case {
    int option, function, mode, locking;
    std::vector<std::string> valid;
  };
  // Function 2 gives the same target and carrier members as function 1 even though mode 4 is set.
  // Under function 9, A0 to A4 remain at mode 6, where neither mass, volume nor other holds.
  const std::vector<Case> cases = {
      {1, 0, 0, 1, {}},
      {1, 1, 0, 1, target_carrier},
      {1, 2, 4, 1, target_carrier},
      {1, 3, 0, 1, degree},
      {1, 7, 0, 0, degree},
      {1, 8, 0, 1, brix},
      {1, 8, 0, 3, brix},
      {1, 8, 0, 2, degree},
      {1, 9, 0, 1, flex3d},
      {1, 9, 1, 1, flex3d},
      {1, 9, 4, 1, flex3d},
      {1, 9, 2, 1, flex2d},
      {1, 9, 3, 1, flex2d},
      {1, 9, 5, 1, flex2d},
      {1, 9, 6, 1, flex2d},
      // Without the option only the reference temperature under BRIX in service access remains.
      {0, 1, 0, 2, {}},
      {0, 9, 0, 1, {}},
      {0, 8, 0, 1, {}},
      {0, 8, 0, 2, {"DENSITYPARAREFTEMP"}},
  };
  // Set rewrites all four inputs per case, so the order of the cases does not matter.
  for (const auto& c : cases) {
    Set(c.option, c.function, c.mode, c.locking);
    EXPECT_EQ(Valid(), c.valid) << "option " << c.option << ", function " << c.function << ", mode " << c.mode
                                << ", locking " << c.locking;
  }
}

TEST_F(DensityCoefficientsTest, MembersCarryTheirLabelsUnitsAndTypes) {
  // Temperature code 2 is set so the reference temperature's unit is a non-empty built-in text.
  // Its shape uses format 5.1f and a lower limit of Integer 0.
  host_.SetValue("SYSUNITTEMPERATURE", Variant::Integer(2));
  const std::string coefficient = "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0";
  const std::string non_negative = "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0";
  const std::string temperature = "code 0, 5.1f/5.1f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0";
  struct Case {
    std::string name, label, unit, shape;
  };
  const std::vector<Case> cases = {
      {"DENSITYPARAFLEXDENSA0", "|en|A0", "|en|", coefficient},
      {"DENSITYPARAFLEXDENSA1", "|en|A1", "|en|", coefficient},
      {"DENSITYPARAFLEXDENSA2", "|en|A2", "|en|", coefficient},
      {"DENSITYPARAFLEXDENSA3", "|en|A3", "|en|", coefficient},
      {"DENSITYPARAFLEXDENSA4", "|en|A4", "|en|", coefficient},
      {"DENSITYPARAFLEXDENSB1", "|en|B1", "|en|e-3", coefficient},
      {"DENSITYPARAFLEXDENSB2", "|en|B2", "|en|e-6", coefficient},
      {"DENSITYPARAFLEXDENSB3", "|en|B3", "|en|e-9", coefficient},
      {"DENSITYPARATAREXPCOEFLIN", "|en|TAR.EXP.COEF.LIN|de|AUSD KOEF LIN Z|fr|TAR.EXP.COEF.LIN|it|COEF.LIN.ESP.TAR",
       "|en|e-3", coefficient},
      {"DENSITYPARATAREXPCOEFSQR", "|en|TAR.EXP.COEF.SQR|de|AUSD KOEF QUAD Z|fr|TAR.EXP.COEF.SQR|it|COEF.QUA.ESP.TAR",
       "|en|e-6", coefficient},
      {"DENSITYPARACAREXPCOEFLIN", "|en|CAR.EXP.COEF.LIN|de|AUSD KOEF LIN TR|fr|CAR.EXP.COEF.LIN|it|COEF.ESP.LIN.CAR",
       "|en|e-3", coefficient},
      {"DENSITYPARACAREXPCOEFSQR", "|en|CAR.EXP.COEF.SQR|de|AUSD KOEF QUAD T|fr|CAR.EXP.COEF.SQR|it|COEF.ESP.QUAD.CA",
       "|en|e-6", coefficient},
      {"DENSITYPARAEXPCOEFLIN", "|en|EXP.COEF.LIN.|de|AUSD.KOEFF. LIN.|fr|EXP.COEF.LIN.|it|COEFF.ESPAN.LIN.",
       "|en|e-3", coefficient},
      {"DENSITYPARAEXPCOEFSQR", "|en|EXP.COEF.SQR.|de|AUSD.KOEFF.QUADR|fr|EXP.COEF.SQR.|it|COEFF.ESP.QUADR.",
       "|en|e-6", coefficient},
      {"DENSITYPARATARGETREFDENS", "|en|TARGET REF. DENS|de|REF DICHTE ZIEL|fr|TARGET REF. DENS|it|DENS.RIF.TARGET",
       "|en|kg/m³", non_negative},
      {"DENSITYPARACARRIERREFDENS", "|en|CARRIER REF.DENS|de|REF DICHTE TR.|fr|CARRIER REF.DENS|it|DENS.RIFER.CARR.",
       "|en|kg/m³", non_negative},
      {"DENSITYPARAREFTEMP", "|en|REFERENCE TEMP.|de|REFERENZTEMP.|fr|REFERENCE TEMP.|it|TEMP.RIFERIMENTO",
       "|en|°F", temperature},
  };
  // Attributes are checked while the fixture's function 0 leaves every member invalid. Every
  // member shows only class flag 2, an empty help text, and read-write handling at locking 1.
  for (const auto& c : cases) {
    auto v = host_.ComputeVarAttrs(c.name);
    EXPECT_EQ(ClassFlags(v), std::vector<int>{2}) << c.name;
    EXPECT_EQ(v->get_Label(), c.label) << c.name;
    EXPECT_EQ(v->get_Help(), "") << c.name;
    EXPECT_EQ(v->get_Unit(), c.unit) << c.name;
    EXPECT_EQ(FloatShape(v), c.shape) << c.name;
    EXPECT_EQ(HandlingWord(v), "rw") << c.name;
    // Editing a coefficient starts no method.
    EXPECT_TRUE(Actions(v->get_PostEditActions()).empty()) << c.name;
  }
}

// Every member is read-only at locking 0 and read-write at locking 1, 2 and 3, all under function
// 9 and mode 0.
TEST_F(DensityCoefficientsTest, EveryMemberIsReadOnlyWhileLockedAndWritableInEveryOtherState) {
  for (int locking : {0, 1, 2, 3}) {
    Set(1, 9, 0, locking);
    for (const auto& name : kMembers) {
      EXPECT_EQ(HandlingWord(host_.ComputeVarAttrs(name)), locking == 0 ? "r" : "rw") << name << ", locking " << locking;
    }
  }
}

TEST_F(DensityCoefficientsTest, UnitsFollowTheDensityAndTemperatureUnits) {
  // A customer density text is set so that code 20 can be seen resolving to it.
  host_.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("kg/hl"));
  struct Case {
    const char* unit_variable;
    int code;
    const char* name;
    std::string unit;
  };
  const std::vector<Case> cases = {
      {"SYSUNITDENSITY", 20, "DENSITYPARATARGETREFDENS", "kg/hl"},
      {"SYSUNITDENSITY", 20, "DENSITYPARACARRIERREFDENS", "kg/hl"},
      {"SYSUNITDENSITY", 21, "DENSITYPARACARRIERREFDENS", ""},
      {"SYSUNITDENSITY", 11, "DENSITYPARATARGETREFDENS", "|en|lb/cf"},
      {"SYSUNITTEMPERATURE", 1, "DENSITYPARAREFTEMP", "|en|K"},
      {"SYSUNITTEMPERATURE", 4, "DENSITYPARAREFTEMP", ""},
  };
  // Each case writes only its own unit variable. Code 20 gives the customer text for both
  // reference densities, and 21 gives an empty unit. Temperature code 1 gives a built-in unit,
  // while 4 gives an empty one.
  for (const auto& c : cases) {
    host_.SetValue(c.unit_variable, Variant::Integer(static_cast<std::int16_t>(c.code)));
    EXPECT_EQ(host_.ComputeVarAttrs(c.name)->get_Unit(), c.unit) << c.name << " at " << c.unit_variable << " " << c.code;
  }
}

}  // namespace
}  // namespace tarvelo::measurement
