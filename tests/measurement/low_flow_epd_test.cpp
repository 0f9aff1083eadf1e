// The low-flow cut-off and the empty-pipe detection, as a host asks for them.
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
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// Wraps an int as the 16-bit integer Variant that the selector and unit-code variables are written
// with.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class LowFlowEpdTest : public ::testing::Test {
 protected:
  // Each test starts at locking state 1, which the handling test shows is a writable state.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
  }

  // The unit a host shows after it had another one from an earlier request.
  std::string UnitOf(const std::string& name) {
    // Seeds the unit with "stale" so that any result other than "stale" proves the computation
    // wrote the unit. This includes an empty unit for an unknown code.
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  // Each test gets a fresh host and data model, so values set in one test never reach another.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The three values whose validity follows the low-flow assignment and which its refresh relation
// re-reads.
const std::vector<std::string> kCutOffValues = {"PROCPARALOWFLOWCUTONVAL", "PROCPARALOWFLOWCUTHYST",
                                                "PROCPARAPRESSSHOCKSUPRESSION"};
// The three values that exist only while empty-pipe detection is set to 1.
const std::vector<std::string> kEpdValues = {"PROCPARAEPDEMPTYADJUST", "PROCPARAEPDFULLADJUST",
                                             "PROCPARAEPDRESPONSETIME"};

TEST_F(LowFlowEpdTest, EveryVariableIsAClassTwoParameterWritableOnlyWhileUnlocked) {
  struct Case {
    std::string name;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"PROCPARAASSIGNLOWFLOW", "|en|ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR."},
      {"PROCPARALOWFLOWCUTONVAL", "|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.PORT"},
      {"PROCPARALOWFLOWCUTHYST", "|en|OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P."},
      {"PROCPARAPRESSSHOCKSUPRESSION",
       "|en|PRESS.SHOCK SUPP|de|DRUCKSTOSSUNTERD|fr|SUPPR.EFFET.PULS|it|SOPP.IMPUL.PRESS"},
      {"PROCPARAEPD", "|en|EMPTY PIPE DET.|de|MSÜ|fr|DET.PRES.PRODUIT|it|RILEV.TUBO VUOTO"},
      {"PROCPARAEPDEMPTYADJUST", "|en|EPD VALUE LOW|de|MSÜ WERT TIEF|fr|EPD VALUE LOW|it|VAL.INF.TUBO VUO"},
      {"PROCPARAEPDFULLADJUST", "|en|EPD VALUE HIGH|de|MSÜ WERT HOCH|fr|EPD VALUE HIGH|it|VAL.SUP.TUBO VUO"},
      {"PROCPARAEPDRESPONSETIME", "|en|EPD RESPONSETIME|de|MSÜ ANSPRECHZEIT|fr|TPS.REPONSE DPP|it|TEMPO RISP.TUB.V"},
  };
  // Write access must follow the state, off at 0 and on at 1 to 3. Read access stays on in every
  // state.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " at access state " + std::to_string(state));
      auto obj = host.FindItem(c.name, host::kItemVariable)->AsVariable();
      // Sets class flag 8 and write handling beforehand, so the checks show that the computation
      // replaces these settings rather than adding to them.
      obj->get_Classes()->put_Flag(8, true);
      obj->put_Handling(host::kHandlingWrite, true);
      // The result is not kept: the computation updates obj, the same object found above, in
      // place.
      host.ComputeVarAttrs(c.name);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
    }
  }
}

TEST_F(LowFlowEpdTest, TheTwoChoicesNotifyAfterAnEditAndListTheirEntries) {
  auto assign = host.ComputeVarAttrs("PROCPARAASSIGNLOWFLOW");
  EXPECT_EQ(assign->get_Type()->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(assign->get_Type()->get_Size(), 1);
  // Limit 3 matches the four entries OFF, mass, volume and corrected volume flow.
  EXPECT_EQ(assign->get_Type()->get_EnumLimit(), 3);
  EXPECT_EQ(
      view::EnumEntries(assign),
      (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
                                "1 |en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA",
                                "2 |en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
                                "3 |en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."}));
  EXPECT_EQ(view::Actions(assign->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  // The assignment is a plain choice and gets an empty unit.
  EXPECT_EQ(assign->get_Unit(), "");

  auto epd = host.ComputeVarAttrs("PROCPARAEPD");
  EXPECT_EQ(epd->get_Type()->get_TypeCode(), host::kTypeEnumerated);
  // Limit 1 gives the two entries OFF and ON.
  EXPECT_EQ(epd->get_Type()->get_EnumLimit(), 1);
  EXPECT_EQ(view::EnumEntries(epd),
            (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}));
  EXPECT_EQ(view::Actions(epd->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
}

TEST_F(LowFlowEpdTest, FloatValuesHaveTheirFormatsRangesAndNoActions) {
  struct Case {
    std::string name;
    std::string shape;
  };
  const std::vector<Case> cases = {
      {"PROCPARALOWFLOWCUTONVAL", "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARALOWFLOWCUTHYST", "code 0, 4.0f/4.0f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0"},
      {"PROCPARAPRESSSHOCKSUPRESSION", "code 0, 5.2f/5.2f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0"},
      {"PROCPARAEPDEMPTYADJUST", "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAEPDFULLADJUST", "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"PROCPARAEPDRESPONSETIME", "code 0, 5.1f/5.1f, Integer 1 .. Integer 60, scaling Integer 1, numeric 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.FindItem(c.name, host::kItemVariable)->AsVariable();
    // Keeps the type object held before the computation, so the next check can compare against it.
    auto old_type = obj->get_Type();
    host.ComputeVarAttrs(c.name);
    // Floats get a new type object from each computation, unlike an object that is only updated in
    // place.
    EXPECT_NE(obj->get_Type(), old_type) << "a float gets a new type object";
    EXPECT_EQ(view::FloatShape(obj), c.shape);
    // Float values have no actions, so both action lists stay null rather than becoming empty
    // lists.
    EXPECT_EQ(obj->get_PostEditActions(), nullptr);
    EXPECT_EQ(obj->get_PreEditActions(), nullptr);
  }
  // These three units are fixed. The switch-on value and the two adjustment values take theirs
  // from other variables, as tested below.
  EXPECT_EQ(UnitOf("PROCPARALOWFLOWCUTHYST"), "|en|%");
  EXPECT_EQ(UnitOf("PROCPARAPRESSSHOCKSUPRESSION"), "|en|s");
  EXPECT_EQ(UnitOf("PROCPARAEPDRESPONSETIME"), "|en|s");
}

TEST_F(LowFlowEpdTest, CutOffValuesExistWhileAnyQuantityIsAssigned) {
  // The rule is "not OFF": a code outside the list still makes them valid.
  for (int assignment : {0, 1, 2, 3, 4}) {
    host.SetValue("PROCPARAASSIGNLOWFLOW", Int(assignment));
    for (const std::string& name : kCutOffValues) {
      SCOPED_TRACE(name + " with assignment " + std::to_string(assignment));
      EXPECT_EQ(host.ComputeVarValidity(name), assignment != 0);
      EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), assignment != 0);
    }
    // The assignment stays valid whatever value it holds.
    EXPECT_TRUE(host.ComputeVarValidity("PROCPARAASSIGNLOWFLOW"));
  }
}

TEST_F(LowFlowEpdTest, EpdValuesExistOnlyWhileDetectionIsOn) {
  // Detection uses equality with 1, unlike the cut-off's not-zero rule, so the out-of-list value 2
  // hides the EPD values.
  for (int epd : {0, 1, 2}) {
    host.SetValue("PROCPARAEPD", Int(epd));
    for (const std::string& name : kEpdValues) {
      SCOPED_TRACE(name + " with EPD " + std::to_string(epd));
      EXPECT_EQ(host.ComputeVarValidity(name), epd == 1);
      EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), epd == 1);
    }
    EXPECT_TRUE(host.ComputeVarValidity("PROCPARAEPD"));
  }
}

TEST_F(LowFlowEpdTest, ValidityDoesNotDependOnTheAccessState) {
  host.SetValue("PROCPARAASSIGNLOWFLOW", Int(1));
  host.SetValue("PROCPARAEPD", Int(1));
  // Locking 0 removes write access but, as checked here, leaves every value valid.
  host.SetValue("HMISTATELOCKING", Int(0));
  for (const auto& names : {kCutOffValues, kEpdValues}) {
    for (const std::string& name : names) EXPECT_TRUE(host.ComputeVarValidity(name)) << name;
  }
}

TEST_F(LowFlowEpdTest, SwitchOnValueFollowsTheUnitOfTheAssignedQuantity) {
  // Arbitrary unit strings used where a unit code selects the user-defined unit.
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("Pfund/min"));
  host.SetValue("SYSUNITARBITRARYVOL", Variant::String("Fass/h"));
  struct Case {
    int assignment;
    std::string unit_variable;
    int code;
    std::string unit;
  };
  // Each assignment selects one unit variable: 1 mass, 2 volume, 3 corrected volume. Mass codes 24
  // to 27 and volume codes 84 to 87 show the arbitrary string, and the next code after each range
  // shows nothing. Corrected volume has no arbitrary range, so code 16 is empty.
  const std::vector<Case> cases = {
      {1, "SYSUNITMASSFLOW", 0, "|en|g/s"},
      {1, "SYSUNITMASSFLOW", 6, "|en|kg/h"},
      {1, "SYSUNITMASSFLOW", 23, "|en|ton/d"},
      {1, "SYSUNITMASSFLOW", 24, "Pfund/min"},
      {1, "SYSUNITMASSFLOW", 25, "Pfund/min"},
      {1, "SYSUNITMASSFLOW", 27, "Pfund/min"},
      {1, "SYSUNITMASSFLOW", 28, ""},
      {2, "SYSUNITVOLFLOW", 0, "|en|cm³/s"},
      {2, "SYSUNITVOLFLOW", 83, "|en|imp.bbl/d PETR."},
      {2, "SYSUNITVOLFLOW", 84, "Fass/h"},
      {2, "SYSUNITVOLFLOW", 87, "Fass/h"},
      {2, "SYSUNITVOLFLOW", 88, ""},
      {3, "SYSUNITSTDVOLFLOW", 0, "|en|Nl/s"},
      {3, "SYSUNITSTDVOLFLOW", 15, "|en|Scf/d"},
      {3, "SYSUNITSTDVOLFLOW", 16, ""},
      // OFF and codes outside the list choose no quantity, whatever the units hold.
      {0, "SYSUNITMASSFLOW", 6, ""},
      {4, "SYSUNITMASSFLOW", 6, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assignment) + " with " + c.unit_variable + " " + std::to_string(c.code));
    host.SetValue("PROCPARAASSIGNLOWFLOW", Int(c.assignment));
    // Restores all three unit codes to listed values before overriding one. A code from the
    // previous case therefore cannot affect the unit variable that is not under test.
    host.SetValue("SYSUNITMASSFLOW", Int(6));
    host.SetValue("SYSUNITVOLFLOW", Int(83));
    host.SetValue("SYSUNITSTDVOLFLOW", Int(15));
    host.SetValue(c.unit_variable, Int(c.code));
    EXPECT_EQ(UnitOf("PROCPARALOWFLOWCUTONVAL"), c.unit);
  }
}

TEST_F(LowFlowEpdTest, SwitchOnValueReadsOnlyTheUnitOfTheAssignedQuantity) {
  host.SetValue("PROCPARAASSIGNLOWFLOW", Int(2));
  host.SetValue("SYSUNITVOLFLOW", Int(3));
  // The expected reads, in order: the assignment, the locking state, the assignment again, and
  // then only the volume-flow unit. Neither the mass nor the corrected-volume unit is read.
  EXPECT_EQ(TraceVarRequest(host, "PROCPARALOWFLOWCUTONVAL", VarAspect::kAttrs, Trace::kReads),
            (std::vector<std::string>{"Variable PROCPARAASSIGNLOWFLOW", "Variable HMISTATELOCKING",
                                      "Variable PROCPARAASSIGNLOWFLOW", "Variable SYSUNITVOLFLOW"}));
}

TEST_F(LowFlowEpdTest, AdjustmentValuesAreInTheDensityUnit) {
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("kg/Eimer"));
  struct Case {
    int code;
    std::string unit;
  };
  const std::vector<Case> cases = {
      {0, "|en|g/cm³"}, {11, "|en|lb/cf"}, {19, "|en|lb/imp.bbl PETR."}, {20, "kg/Eimer"}, {21, ""},
  };
  for (const Case& c : cases) {
    host.SetValue("SYSUNITDENSITY", Int(c.code));
    for (const std::string name : {"PROCPARAEPDEMPTYADJUST", "PROCPARAEPDFULLADJUST"}) {
      SCOPED_TRACE(name + " with density unit " + std::to_string(c.code));
      EXPECT_EQ(UnitOf(name), c.unit);
    }
  }
}

TEST_F(LowFlowEpdTest, ChangingTheAssignmentReReadsTheThreeCutOffValues) {
  auto relation = host.ComputeRefreshSpecifier("PROCPARAASSIGNLOWFLOW_Refresh");
  // Changing the low-flow assignment re-reads exactly the three cut-off values, matching the list
  // in kCutOffValues.
  EXPECT_EQ(view::Side(relation->get_RefreshedItems()),
            (std::vector<std::string>{"PROCPARALOWFLOWCUTONVAL/0", "PROCPARALOWFLOWCUTHYST/0",
                                      "PROCPARAPRESSSHOCKSUPRESSION/0"}));
  EXPECT_EQ(view::Side(relation->get_TriggerItems()), std::vector<std::string>{"PROCPARAASSIGNLOWFLOW/0"});
}

}  // namespace
}  // namespace tarvelo::measurement
