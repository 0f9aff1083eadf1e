// The sums and overflows of the totalizers, their units, and the inventory counter.
#include "totalizers_supervision/totalizer_sums.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using Values = std::vector<int>;

// Each test gets a fresh host over the data model with every variable initialised. Locking state
// starts at 0, and customer unit texts are set for mass ("bag") and volume ("keg") so that the
// customer-unit rows have a text to show.
class TotalizerSumsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Locking state 0 is one of the states in which the totals are read-only. Tests that need
    // write access raise it themselves.
    Set("HMISTATELOCKING", 0);
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("keg"));
  }
  // The value is narrowed to std::int16_t before it is wrapped. Every value these tests pass, from
  // 0 to 21, fits.
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(TotalizerSumsTest, UnitFollowsTheAssignedQuantityAndItsOwnUnitVariable) {
  struct Case {
    int assignment;
    const char* unit_variable;
    int code;
    const char* sum;
    const char* overflow;
  };
  // Each row picks an assignment and sets only the unit variable that assignment reads. The
  // overflow text is the sum text with "E7 " placed after the language tag, if there is one. Mass
  // code 7, standard-volume code 4 and assignments 0 and 10 give no unit at all.
  const Case cases[] = {
      {1, "TOTUNITMASS2", 1, "|en|kg", "|en|E7 kg"},
      {4, "TOTUNITMASS2", 3, "|en|oz (US)", "|en|E7 oz (US)"},
      {7, "TOTUNITMASS2", 6, "bag", "E7 bag"},
      {7, "TOTUNITMASS2", 7, "", ""},
      {2, "TOTUNITVOL2", 13, "|en|US bbl NORM.FL.", "|en|E7 US bbl NORM.FL."},
      {5, "TOTUNITVOL2", 10, "|en|ozf", "|en|E7 ozf"},
      {8, "TOTUNITVOL2", 21, "keg", "E7 keg"},
      {3, "TOTUNITSTDVOL2", 0, "|en|Nl", "|en|E7 Nl"},
      {9, "TOTUNITSTDVOL2", 3, "|en|Scf", "|en|E7 Scf"},
      {9, "TOTUNITSTDVOL2", 4, "", ""},
      {0, "TOTUNITMASS2", 1, "", ""},
      {10, "TOTUNITMASS2", 1, "", ""},
  };
  for (const Case& c : cases) {
    // A failing row is labelled like "4 TOTUNITMASS2=3".
    SCOPED_TRACE(testing::Message() << c.assignment << " " << c.unit_variable << "=" << c.code);
    // The unit variables that do not apply hold codes that would give another text.
    Set("TOTUNITMASS2", 0);
    Set("TOTUNITVOL2", 2);
    Set("TOTUNITSTDVOL2", 1);
    // The assignment and the row's code are written after the reset, so no row inherits a code
    // left by an earlier row.
    Set("TOTASSIGN2", c.assignment);
    Set(c.unit_variable, c.code);
    // For example, row {4, TOTUNITMASS2, 3} gives "|en|oz (US)" for the sum and "|en|E7 oz (US)"
    // for the overflow. The other two unit variables still hold their reset codes, which would
    // give a different text.
    EXPECT_EQ(host.ComputeVarAttrs("TOTSUM2")->get_Unit(), c.sum);
    EXPECT_EQ(host.ComputeVarAttrs("TOTOVERFLOW2")->get_Unit(), c.overflow);
  }
}

// The sum shows the customer's unit text as entered; the overflow counts in 1e7 of it, so "E7 " stands
// in front of that text, with no language tag added (an overflow of 3 reads "3 E7 QQ", not "3 QQ").
TEST_F(TotalizerSumsTest, CustomerUnitTextIsTakenAsTheUserEnteredIt) {
  Set("TOTASSIGN1", 1);
  Set("TOTUNITMASS1", 6);
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String(""));
  // With an empty customer text the sum has no unit, but the overflow still shows "E7 " with its
  // trailing space.
  EXPECT_EQ(host.ComputeVarAttrs("TOTSUM1")->get_Unit(), "");
  EXPECT_EQ(host.ComputeVarAttrs("TOTOVERFLOW1")->get_Unit(), "E7 ");
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("|en|x"));
  EXPECT_EQ(host.ComputeVarAttrs("TOTSUM1")->get_Unit(), "|en|x");
  EXPECT_EQ(host.ComputeVarAttrs("TOTOVERFLOW1")->get_Unit(), "E7 |en|x");
  // Assignment 2 with volume code 21 reads the volume customer text, so changing the mass text no
  // longer matters.
  Set("TOTASSIGN1", 2);
  Set("TOTUNITVOL1", 21);
  host.SetValue("SYSUNITARBITRARYVOL", Variant::String("QQ"));
  EXPECT_EQ(host.ComputeVarAttrs("TOTSUM1")->get_Unit(), "QQ");
  EXPECT_EQ(host.ComputeVarAttrs("TOTOVERFLOW1")->get_Unit(), "E7 QQ");
}

TEST_F(TotalizerSumsTest, TotalsExistWhileAssignedAndArePresetOnlyByServiceStaff) {
  // With no quantity assigned, both totals are invalid through both calls. They have class flags
  // {2, 9} and no unit, yet they keep the float type.
  Set("TOTASSIGN3", 0);
  for (const char* name : {"TOTSUM3", "TOTOVERFLOW3"}) {
    auto v = host.ComputeVarAttrs(name);
    EXPECT_FALSE(v->get_Validity()) << name;
    EXPECT_FALSE(host.ComputeVarValidity(name)) << name;
    EXPECT_EQ(view::ClassFlags(v), (Values{2, 9})) << name;
    EXPECT_EQ(v->get_Unit(), "") << name;
    EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeFloat) << name;
  }
  // Once a quantity is assigned, the handling depends only on the locking state. States 0 and 1
  // give "r" and states 2 and 3 give "rw", the same for the sum and the overflow.
  Set("TOTASSIGN3", 2);
  EXPECT_TRUE(host.ComputeVarValidity("TOTSUM3"));
  const struct {
    int state;
    const char* handling;
  } states[] = {{0, "r"}, {1, "r"}, {2, "rw"}, {3, "rw"}};
  for (const auto& s : states) {
    Set("HMISTATELOCKING", s.state);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs("TOTSUM3")), s.handling) << s.state;
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs("TOTOVERFLOW3")), s.handling) << s.state;
  }
}

TEST_F(TotalizerSumsTest, LabelsAndFormats) {
  Set("TOTASSIGN1", 1);
  auto sum = host.ComputeVarAttrs("TOTSUM1");
  EXPECT_EQ(sum->get_Label(), "|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1");
  EXPECT_EQ(sum->get_Type()->get_DisplayFormat(), "7.4f");
  EXPECT_EQ(sum->get_Type()->get_EditFormat(), "7.4f");
  // The range is compared as an exact double on both ends, at plus and minus 1e21.
  EXPECT_EQ(sum->get_Type()->get_MinValue(0).asDouble(), -1e21);
  EXPECT_EQ(sum->get_Type()->get_MaxValue(0).asDouble(), 1e21);
  // The sum label carries the totalizer index, while the overflow label carries none.
  EXPECT_EQ(host.ComputeVarAttrs("TOTSUM3")->get_Label(), "|en|SUM 3|de|SUMME 3|fr|SUM 3|it|SOMMA 3");
  auto overflow = host.ComputeVarAttrs("TOTOVERFLOW2");
  EXPECT_EQ(overflow->get_Label(), "|en|OVERFLOW|de|ÜBERLAUF|fr|SUR DEBIT|it|SUPERAMENTO PORT");
  EXPECT_EQ(overflow->get_Type()->get_DisplayFormat(), "7.0f");
}

TEST_F(TotalizerSumsTest, InventoryCountsKilogramsForServiceStaffAndIsNeverWritable) {
  // Volume code 4 on totalizer 1 shows that the inventory unit does not follow any totalizer's
  // unit: it stays "|en|kg".
  Set("TOTASSIGN1", 2);
  Set("TOTUNITVOL1", 4);
  for (int state : {0, 1, 2, 3}) {
    SCOPED_TRACE(state);
    Set("HMISTATELOCKING", state);
    // Only states 2 and 3 make the inventory valid. Handling stays "r" in every state, so it is
    // never writable.
    const bool service = state >= 2;
    auto sum = host.ComputeVarAttrs("TOTSUMINVENT");
    auto overflow = host.ComputeVarAttrs("TOTOVERFLOWINVENT");
    EXPECT_EQ(sum->get_Validity(), service);
    EXPECT_EQ(host.ComputeVarValidity("TOTOVERFLOWINVENT"), service);
    EXPECT_EQ(view::HandlingLetters(sum), "r");
    EXPECT_EQ(view::HandlingLetters(overflow), "r");
    EXPECT_EQ(sum->get_Unit(), "|en|kg");
    EXPECT_EQ(overflow->get_Unit(), "|en|E7 kg");
  }
  // These checks run after the loop, with locking state 3 still set.
  auto sum = host.ComputeVarAttrs("TOTSUMINVENT");
  EXPECT_EQ(sum->get_Label(), "|en|SUM INVENTORY|de|SUMME INVENTAR|fr|TOTAL GENERAL|it|SOMMA INVENTARIO");
  EXPECT_EQ(sum->get_Type()->get_DisplayFormat(), "7.4f");
  auto overflow = host.ComputeVarAttrs("TOTOVERFLOWINVENT");
  EXPECT_EQ(overflow->get_Label(), "|en|OVERFL. INVENT.|de|ÜBERLAUF INVENT.|fr|DEPASS.TOT.GEN.|it|SUPERAM.INVENT.");
  EXPECT_EQ(overflow->get_Type()->get_EditFormat(), "7.0f");
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
