// The five read-only quantities of the batch in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "batching_view.hpp"

namespace tarvelo::batching_recipes {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing::Family;
using testing::Handling;
using testing::Set;
using testing::SetAll;

// Holds each quantity's item name and its expected label.
struct Value {
  std::string name, label;
};
// The first entry is the reference that Unit and Valid compare the others against.
const std::vector<Value> kValues = {
    {"BATCHINGINTSWITCHPOINTV1", "|en|INT. SWITCH V-1|de|INT. SCHALT. V-1|fr|INT. SWITCH V-1|it|INT. SWITCH V-1"},
    {"BATCHINGBATCHSUM", "|en|BATCH SUM|de|GESAMT FÜLLMENGE|fr|BATCH SUM|it|BATCH SUM"},
    {"BATCHINGBATCHSUMUP", "|en|BATCH UPWARDS|de|FÜLLUNG AUFWÄRTS|fr|BATCH UPWARDS|it|BATCH UPWARDS"},
    {"BATCHINGDRIPQUANTITYRAM", "|en|DRIP.QUANTITY|de|NACHLAUFMENGE|fr|DRIP.QUANTITY|it|DRIP.QUANTITY"},
    {"BATCHINGBATCHSUMDOWN", "|en|BATCH DOWNWARDS|de|FÜLLUNG ABWÄRTS|fr|BATCH DOWNWARDS|it|BATCH DOWNWARDS"},
};

class RunningBatchTest : public ::testing::Test {
 protected:
  // The unit codes below are what the expected unit strings in these tests rely on. The input
  // formats are all 0 to start.
  RunningBatchTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1},
                  {"HMISTATELOCKING", 1},
                  {"BATCHINGBATCHSELECTOR", 0},
                  {"SYSUNITMASS", 1},
                  {"SYSUNITVOL", 4},
                  {"SYSUNITSTDVOL", 1}});
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 0);
    for (const auto& name : Family("BATCHINGINPUTFORMAT")) Set(host, name, 0);
  }

  // The unit every one of the five shows (they must agree), each computed by both procedures.
  std::string Unit() {
    // The first value sets the expected unit. All five, the first included, are then compared with
    // it.
    const std::string unit = host.ComputeVarAttrs(kValues[0].name)->get_Unit();
    for (const Value& v : kValues) EXPECT_EQ(host.ComputeVarAttrs(v.name)->get_Unit(), unit) << v.name;
    return unit;
  }
  bool Valid() {
    // Each value is checked with both the validity procedure and the attributes against the first
    // value's result.
    const bool valid = host.ComputeVarValidity(kValues[0].name);
    for (const Value& v : kValues) {
      EXPECT_EQ(host.ComputeVarValidity(v.name), valid) << v.name;
      EXPECT_EQ(host.ComputeVarAttrs(v.name)->get_Validity(), valid) << v.name;
    }
    return valid;
  }

  ReferenceHost host;
};

TEST_F(RunningBatchTest, UnitOfTheSelectedRecipesFlow) {
  // Selector 1 picks recipe 2, whose assignment is 5 (volume flow). With SYSUNITVOL 4 the unit
  // shows as "|en|l".
  SetAll(host, {{"BATCHINGBATCHSELECTOR", 1}, {"BATCHINGASSIGN2", 5}});
  EXPECT_TRUE(Valid());
  EXPECT_EQ(Unit(), "|en|l");

  // Only the selected recipe counts, and percent input does not apply.
  SetAll(host,
         {{"BATCHINGBATCHSELECTOR", 2}, {"BATCHINGASSIGN1", 2}, {"BATCHINGASSIGN3", 8}, {"BATCHINGINPUTFORMAT3", 1}});
  EXPECT_EQ(Unit(), "|en|l");

  SetAll(host, {{"BATCHINGBATCHSELECTOR", 0}, {"BATCHINGASSIGN1", 7}, {"SYSUNITMASS", 6}});
  // With mass flow (7) and SYSUNITMASS 6, the unit is this free text, shown with no language tag.
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("bag"));
  EXPECT_EQ(Unit(), "bag");

  // Corrected carrier volume flow (12) takes the standard-volume unit: code 3 shows "|en|Scf" and
  // code 4 shows nothing.
  SetAll(host, {{"BATCHINGBATCHSELECTOR", 5}, {"BATCHINGASSIGN6", 12}, {"SYSUNITSTDVOL", 3}});
  EXPECT_EQ(Unit(), "|en|Scf");
  Set(host, "SYSUNITSTDVOL", 4);
  EXPECT_EQ(Unit(), "");
}

TEST_F(RunningBatchTest, NoUnitWithoutASelectedFlow) {
  // None of these assignments is a flow with a unit. Validity needs only a non-zero assignment, so
  // only 0 makes the values invalid.
  for (int assignment : {0, 1, 3, 4, 13}) {
    Set(host, "BATCHINGASSIGN1", assignment);
    EXPECT_EQ(Unit(), "") << assignment;
    EXPECT_EQ(Valid(), assignment != 0) << assignment;
  }
  for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 2);
  // An out-of-range selector picks no recipe, so all assignments being 2 still gives no unit and
  // no validity.
  for (int selector : {6, -1}) {
    Set(host, "BATCHINGBATCHSELECTOR", selector);
    EXPECT_EQ(Unit(), "") << selector;
    EXPECT_FALSE(Valid()) << selector;
  }
}

TEST_F(RunningBatchTest, InvalidWithoutTheOptionButStillInItsUnit) {
  // The unit does not check the option: recipe 1's mass flow still gives kg while the values are
  // invalid.
  SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 0}, {"BATCHINGASSIGN1", 2}});
  EXPECT_FALSE(Valid());
  EXPECT_EQ(Unit(), "|en|kg");
}

TEST_F(RunningBatchTest, ReadOnlyFloatsDifferingOnlyInTheLabel) {
  Set(host, "BATCHINGASSIGN1", 2);
  // Unlike the recipe variables, these stay at Handling {false, true} at every locking level.
  for (int locking = 0; locking <= 3; ++locking) {
    Set(host, "HMISTATELOCKING", locking);
    for (const Value& v : kValues) {
      SCOPED_TRACE(v.name + " locking " + std::to_string(locking));
      auto obj = host.ComputeVarAttrs(v.name);
      EXPECT_EQ(obj->get_Label(), v.label);
      EXPECT_EQ(view::ClassFlags(obj), (std::vector<int>{2, 9}));
      EXPECT_EQ(testing::HandlingOf(obj), (Handling{false, true}));
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{});
      auto type = obj->get_Type();
      // Every value is a float with format 5.4f and a range from integer 0 to 1e21.
      EXPECT_EQ(type->get_TypeCode(), 0);
      EXPECT_EQ(type->get_DisplayFormat(), "5.4f");
      EXPECT_EQ(type->get_EditFormat(), "5.4f");
      EXPECT_EQ(type->get_MinValue(0), Variant::Integer(0));
      EXPECT_EQ(type->get_MaxValue(0), Variant::Double(1e21));
    }
  }
}

}  // namespace
}  // namespace tarvelo::batching_recipes
