// The scale values: valid while the output carries a quantity, read only for batch progress or while
// locked, and shown in the unit of the assigned quantity.
#include "current_outputs/scale_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using platform::MakeRef;
using refhost::ReferenceHost;

class ScaleValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // State 1 lets the scale values be written, as the write test shows, so tests that do not set
    // the state start from a writable case.
    host.SetValue("HMISTATELOCKING", Int(1));
    // No module in either slot: outputs 2 and 3 start absent.
    Slots(host, 255, 255);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(ScaleValuesTest, LabelsTypeAndActions) {
  host.SetValue("CURROUTPASSIGN1", Int(2));
  // All three outputs must have the same labels, type and actions; only output 1 is assigned, so
  // none of these depend on assignment or presence.
  for (const char* n : {"1", "2", "3"}) {
    auto low = host.ComputeVarAttrs(std::string("CURROUTPASSIGNEDVAL04MA") + n);
    auto high = host.ComputeVarAttrs(std::string("CURROUTPASSIGNEDVAL20MA") + n);
    EXPECT_EQ(low->get_Label(), "|en|VALUE 0_4mA|de|WERT 0_4mA|fr|VALEUR 0_4mA|it|VALORE 0-4mA");
    EXPECT_EQ(high->get_Label(), "|en|VALUE 20mA|de|WERT 20mA|fr|VALEUR 20mA|it|VALORE 20mA");
    for (const auto& v : {low, high}) {
      // Of class flags 0 to 12, only flag 2 is set.
      for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(v->get_Classes()->get_Flag(flag), flag == 2) << flag;
      EXPECT_EQ(v->get_Help(), "");
      EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
      EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{});
      auto type = v->get_Type();
      EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
      EXPECT_EQ(type->get_DisplayFormat(), "5.4f");
      EXPECT_EQ(type->get_EditFormat(), "5.4f");
      // The range is fixed at -1e21 to 1e21 as doubles, whatever quantity is assigned.
      EXPECT_TRUE(platform::Equal(type->get_MinValue(0), Variant::Double(-1e21)));
      EXPECT_TRUE(platform::Equal(type->get_MaxValue(0), Variant::Double(1e21)));
    }
  }
}

TEST_F(ScaleValuesTest, ValidWhilePresentAndAssigned) {
  struct Case {
    int slot2, slot3, assign;
    bool first, second, third;
  };
  // Output 1 is valid whenever assigned, whatever the slots; output 2 needs 96 in either slot
  // (68/96, 96/0), output 3 in both; 72/76 leaves only output 1; assignment 0 makes all three
  // invalid.
  const Case cases[] = {
      {255, 255, 0, false, false, false}, {255, 255, 2, true, false, false}, {68, 96, 2, true, true, false},
      {96, 0, 2, true, true, false},      {96, 96, 2, true, true, true},     {96, 96, 0, false, false, false},
      {72, 76, 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + "/" + std::to_string(c.slot3) + " assign " + std::to_string(c.assign));
    Slots(host, c.slot2, c.slot3);
    // All three outputs get the same assignment, so presence alone separates them.
    for (const char* n : {"1", "2", "3"}) host.SetValue(std::string("CURROUTPASSIGN") + n, Int(c.assign));
    const bool expected[] = {c.first, c.second, c.third};
    for (int n = 1; n <= 3; ++n) {
      for (const char* end : {"04MA", "20MA"}) {
        const std::string name = std::string("CURROUTPASSIGNEDVAL") + end + std::to_string(n);
        EXPECT_EQ(host.ComputeVarValidity(name), expected[n - 1]) << name;
        // The validity from ComputeVarValidity and the one in the full attributes must agree.
        EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), expected[n - 1]) << name;
      }
    }
  }
}

TEST_F(ScaleValuesTest, WritableUnlessLockedOrBatchProgress) {
  struct Case {
    int assign, state;
    bool writable;
  };
  // State 0 blocks writing for any assignment; assignment 52 in state 2 and 53 in state 3 stay
  // read-only, while 66 in state 2 and the others in state 1 or 3 can be written.
  const Case cases[] = {{2, 0, false}, {2, 1, true}, {2, 3, true}, {0, 1, true},  {52, 2, false},
                        {53, 3, false}, {11, 1, true}, {30, 1, true}, {66, 2, true}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("assign " + std::to_string(c.assign) + " state " + std::to_string(c.state));
    host.SetValue("CURROUTPASSIGN1", Int(c.assign));
    host.SetValue("HMISTATELOCKING", Int(c.state));
    auto v = host.ComputeVarAttrs("CURROUTPASSIGNEDVAL20MA1");
    // Reading is allowed in every case; only writing changes.
    EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
    EXPECT_EQ(v->get_Handling(host::kHandlingWrite), c.writable);
  }
}

TEST_F(ScaleValuesTest, AbsentOutputIsReadOnlyWithoutUnit) {
  host.SetValue("CURROUTPASSIGN2", Int(2));
  // A mass flow unit is set so that a present output would show a unit, as the check after the
  // loop confirms.
  host.SetValue("SYSUNITMASSFLOW", Int(4));
  // Every code other than 96, in both slots, leaves output 2 absent.
  for (int code : {68, 72, 76, 255}) {
    Slots(host, code, code);
    auto v = host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA2");
    EXPECT_FALSE(v->get_Validity()) << code;
    EXPECT_TRUE(v->get_Handling(host::kHandlingRead)) << code;
    EXPECT_FALSE(v->get_Handling(host::kHandlingWrite)) << code;
    EXPECT_EQ(v->get_Unit(), "") << code;
  }
  // One 96 is enough: output 2 becomes valid and shows "|en|kg/s" for assignment 2 with unit code
  // 4.
  Slots(host, 68, 96);
  auto present = host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA2");
  EXPECT_TRUE(present->get_Validity());
  EXPECT_EQ(present->get_Unit(), "|en|kg/s");
}

TEST_F(ScaleValuesTest, UnitFollowsTheAssignedQuantity) {
  // System units for each quantity; with these values assignment 2 expects "|en|kg/h" and
  // assignment 5 "|en|m³/d".
  host.SetValue("SYSUNITMASSFLOW", Int(6));
  host.SetValue("SYSUNITVOLFLOW", Int(11));
  host.SetValue("SYSUNITSTDVOLFLOW", Int(15));
  host.SetValue("SYSUNITDENSITY", Int(4));
  host.SetValue("SYSUNITSTDDENSITY", Int(2));
  host.SetValue("SYSUNITTEMPERATURE", Int(0));
  host.SetValue("SYSUNITVISCOSITY", Int(3));
  host.SetValue("SYSUNITCINVISCOSITY", Int(0));
  host.SetValue("SYSUNITARBITRARYCONC", Variant::String("ppm"));
  struct Case {
    int assign;
    const char* unit;
  };
  // Several assignments share a unit: 2, 12, 17 and 58 all show "|en|kg/h" and many show "|en|%";
  // 29 shows the custom concentration name "ppm" untagged, while 0, 11, 30 and 66 show no unit.
  const Case cases[] = {
      {0, ""},          {2, "|en|kg/h"},  {12, "|en|kg/h"},  {17, "|en|kg/h"},   {58, "|en|kg/h"},
      {5, "|en|m³/d"},  {14, "|en|m³/d"}, {19, "|en|m³/d"},  {6, "|en|Scf/d"},   {16, "|en|Scf/d"},
      {21, "|en|Scf/d"}, {7, "|en|kg/m³"}, {8, "|en|kg/Nm³"}, {9, "|en|°C"},      {61, "|en|°C"},
      {64, "|en|mPas"}, {65, "|en|m²/s"}, {13, "|en|%"},     {15, "|en|%"},      {18, "|en|%"},
      {20, "|en|%"},    {22, "|en|%"},    {52, "|en|%"},     {53, "|en|%"},      {59, "|en|%"},
      {60, "|en|%"},    {62, "|en|%"},    {63, "|en|%"},     {23, "|en|°BAUME"}, {24, "|en|°BAUME"},
      {25, "|en|°API"}, {26, "|en|°PLATO"}, {27, "|en|°BALLING"}, {28, "|en|°BRIX"}, {29, "ppm"},
      {11, ""},         {30, ""},         {66, ""},
  };
  for (const Case& c : cases) {
    host.SetValue("CURROUTPASSIGN1", Int(c.assign));
    EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA1")->get_Unit(), c.unit) << c.assign;
    EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL20MA1")->get_Unit(), c.unit) << c.assign;
  }
}

TEST_F(ScaleValuesTest, AssignmentSelectsItsUnitByEqualityAsTheHostHoldsIt) {
  host.SetValue("SYSUNITMASSFLOW", Int(6));
  host.SetValue("SYSUNITVOLFLOW", Int(11));
  struct Case {
    Variant assign;
    const char* unit;
  };
  // The assignment is matched by value, not by variant type: Double 2.0 and Long 5 select like the
  // integers 2 and 5.
  const Case cases[] = {
      {Variant::Double(2.0), "|en|kg/h"}, {Variant::Long(5), "|en|m³/d"},
      // a value between two codes is none of them: no rounding to the nearest code
      {Variant::Double(2.4), ""},         {Variant::Double(4.6), ""},
      {Variant::Double(52.5), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::Describe(c.assign));
    host.SetValue("CURROUTPASSIGN1", c.assign);
    EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA1")->get_Unit(), c.unit);
  }
}

TEST_F(ScaleValuesTest, CustomerDefinedUnitsShowTheirNamesWithoutLanguageTag) {
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("kgx"));
  host.SetValue("CURROUTPASSIGN1", Int(2));
  // Unit code 25 makes the unit the custom mass name "bag", with no language tag.
  host.SetValue("SYSUNITMASSFLOW", Int(25));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA1")->get_Unit(), "bag");
  // Code 28 yields an empty unit even though custom names are set.
  host.SetValue("SYSUNITMASSFLOW", Int(28));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL04MA1")->get_Unit(), "");
  host.SetValue("CURROUTPASSIGN1", Int(7));
  // Assignment 7 follows the density unit, and code 20 there shows the custom density name.
  host.SetValue("SYSUNITDENSITY", Int(20));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGNEDVAL20MA1")->get_Unit(), "kgx");
}

}  // namespace
}  // namespace tarvelo::current_outputs
