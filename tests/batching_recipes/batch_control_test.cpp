// Start/stop, counter and reset, closing time, the progress percentage with its value collection, and
// the start/stop refresh.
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
using testing::EnumShown;
using testing::Family;
using testing::Handling;
using testing::Set;
using testing::SetAll;

// The four run-control variables whose validity is decided by the selected recipe's assignment.
// The progress percentage is left out on purpose, because ProgressNeedsOnlyTheOption shows it
// ignores the assignment.
const std::vector<std::string> kRunControl = {"BATCHINGSTARTSTOP", "BATCHINGBATCHCYCLE", "BATCHINGRSTBATCHCYCLE",
                                              "BATCHINGCLOSETIMEV1"};

// Google Test builds a new fixture for each test, so every test starts from its own freshly
// initialised host.
class BatchControlTest : public ::testing::Test {
 protected:
  // The values are set after InitAll, so each test starts from this known state and not from
  // whatever InitAll leaves. The state is: option on, locking 1, selector 2.
  BatchControlTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"HMISTATELOCKING", 1}, {"BATCHINGBATCHSELECTOR", 2}});
    // Every assignment is cleared first, so only recipe 3 carries a value. Across these tests,
    // selector value k selects recipe k+1: here selector 2 together with BATCHINGASSIGN3 = 5 makes
    // the run-control variables valid.
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 0);
    Set(host, "BATCHINGASSIGN3", 5);
  }

  // Validity by both procedures, which must agree.
  bool Valid(const std::string& name) {
    // The two procedures are compared as a non-fatal expectation. The validity result is still
    // returned, so the caller's own check runs even when the two disagree.
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  ReferenceHost host;
};

// First the selected recipe 3 is assigned (5) and all four variables are valid. Then recipe 3 is
// cleared and every other recipe is given 2, and all four become invalid. This shows that only the
// selected recipe's assignment counts, not whether any recipe has one.
TEST_F(BatchControlTest, RunControlFollowsTheSelectedRecipe) {
  for (const auto& name : kRunControl) EXPECT_TRUE(Valid(name)) << name;
  Set(host, "BATCHINGASSIGN3", 0);
  for (const auto& name : Family("BATCHINGASSIGN")) {
    if (name != "BATCHINGASSIGN3") Set(host, name, 2);
  }
  for (const auto& name : kRunControl) EXPECT_FALSE(Valid(name)) << name;
}

// The percentage stays valid with recipe 3's assignment at 0. It becomes invalid only when the
// option is switched off, even though every assignment is 2 at that point. So the option alone
// decides its validity.
TEST_F(BatchControlTest, ProgressNeedsOnlyTheOption) {
  Set(host, "BATCHINGASSIGN3", 0);
  EXPECT_TRUE(Valid("BATCHINGBATCHSUMUPPERCENT"));
  for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 2);
  Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
  EXPECT_FALSE(Valid("BATCHINGBATCHSUMUPPERCENT"));
}

TEST_F(BatchControlTest, CommandsAreLockDependentAndValuesAlwaysReadOnly) {
  // Every locking level from 0 to 3 is tried. The commands are writable exactly when locking > 0.
  // The three values are never writable at any level. All five are always readable.
  for (int locking = 0; locking <= 3; ++locking) {
    Set(host, "HMISTATELOCKING", locking);
    for (const std::string name : {"BATCHINGSTARTSTOP", "BATCHINGRSTBATCHCYCLE"}) {
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(testing::HandlingOf(obj), (Handling{locking > 0, true})) << name << locking;
      // The commands carry only class flag 2. The values also carry 9, and the full vector is
      // compared, so any extra flag fails.
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2}) << name;
    }
    for (const std::string name : {"BATCHINGBATCHCYCLE", "BATCHINGCLOSETIMEV1", "BATCHINGBATCHSUMUPPERCENT"}) {
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(testing::HandlingOf(obj), (Handling{false, true})) << name << locking;
      EXPECT_EQ(view::ClassFlags(obj), (std::vector<int>{2, 9})) << name;
    }
  }
}

// The start/stop command has enum limit 3 with four entries (0..3). The reset command has limit 1
// with two entries. All entries have empty help.
TEST_F(BatchControlTest, Commands) {
  auto start = host.ComputeVarAttrs("BATCHINGSTARTSTOP");
  EXPECT_EQ(start->get_Label(), "|en|BATCH PROCEDURE|de|FÜLLVORGANG|fr|BATCH PROCEDURE|it|BATCH PROCEDURE");
  EXPECT_EQ(start->get_Type()->get_EnumLimit(), 3);
  EXPECT_EQ(testing::EnumEntries(start), (std::vector<EnumShown>{{0, "|en|STOP|de|STOP|fr|STOP|it|STOP", ""},
                                                                 {1, "|en|START|de|START|fr|DEPART|it|AVVIO", ""},
                                                                 {2, "|en|HOLD|de|PAUSE|fr|HOLD|it|HOLD", ""},
                                                                 {3, "|en|GO ON|de|WEITER|fr|GO ON|it|GO ON", ""}}));
  auto reset = host.ComputeVarAttrs("BATCHINGRSTBATCHCYCLE");
  EXPECT_EQ(reset->get_Label(), "|en|RESET SUM/COUNTR|de|RESET MENGE/ZÄHL|fr|RESET SUM/COUNTR|it|RESET SUM/COUNTR");
  EXPECT_EQ(reset->get_Type()->get_EnumLimit(), 1);
  EXPECT_EQ(testing::EnumEntries(reset),
            (std::vector<EnumShown>{{0, "|en|NO|de|NEIN|fr|NON|it|NO", ""}, {1, "|en|YES|de|JA|fr|OUI|it|SI", ""}}));
  // Neither command has post-edit actions. This differs from the compensation mode and input
  // format, which carry give_update_notice/4.
  for (const std::string name : {"BATCHINGSTARTSTOP", "BATCHINGRSTBATCHCYCLE"}) {
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{}) << name;
  }
}

TEST_F(BatchControlTest, ValuesUnitsAndRanges) {
  struct Case {
    std::string name, label;
    // With no unit, the host's computation must not touch the unit at all, so the sentinel written
    // beforehand has to survive.
    std::optional<std::string> unit;  // none: never set
    std::string format;
    Variant min;
  };
  const std::vector<Case> cases = {
      {"BATCHINGBATCHCYCLE", "|en|BATCH COUNTER|de|FÜLLMENGENZÄHLER|fr|BATCH COUNTER|it|BATCH COUNTER", "|en|", "7.6f",
       Variant::Double(-1e21)},
      {"BATCHINGCLOSETIMEV1", "|en|CLOSE TIME V-1|de|SCHLIESSZEIT V-1|fr|CLOSE TIME V-1|it|CLOSE TIME V-1", "|en|ms",
       "5.4f", Variant::Double(-1e21)},
      {"BATCHINGBATCHSUMUPPERCENT", "|en|BATCH UP/DOWNWARDS|de|FÜLLUNG AUF/ABWÄRTS", std::nullopt, "5.4f",
       Variant::Integer(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.FindItem(c.name, host::kItemVariable)->AsVariable();
    // A sentinel unit is written before computing. This tells "set to something" apart from "never
    // set": the counter's unit comes back as "|en|" with no text after the tag, which still
    // replaces the sentinel.
    obj->put_Unit("left by the host");
    obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Unit(), c.unit.value_or("left by the host"));
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), 0);
    EXPECT_EQ(type->get_DisplayFormat(), c.format);
    EXPECT_EQ(type->get_EditFormat(), c.format);
    // The scaling factor is compared as an Integer variant, so a Double 1 would not match.
    EXPECT_EQ(type->get_ScalingFactor(), Variant::Integer(1));
    // The counter and close time both range from Double -1e21. The percentage starts at Integer 0,
    // and the variant kind is part of the comparison. The maximum is Double 1e21 for all three
    // cases.
    EXPECT_EQ(type->get_MinValue(0), c.min);
    EXPECT_EQ(type->get_MaxValue(0), Variant::Double(1e21));
  }
  // The commands leave the unit alone as well.
  for (const std::string name : {"BATCHINGSTARTSTOP", "BATCHINGRSTBATCHCYCLE"}) {
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("left by the host");
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Unit(), "left by the host") << name;
  }
}

TEST_F(BatchControlTest, StartStopIsReadBackAfterEveryChange) {
  auto relation = host.ComputeRefreshSpecifier("BATCHINGSTARTSTOP_Refresh");
  // Both counts are asserted rather than expected, so the test stops before get_Item(0) is called
  // on an empty side.
  ASSERT_EQ(relation->get_RefreshedItems()->get_Count(), 1);
  ASSERT_EQ(relation->get_TriggerItems()->get_Count(), 1);
  for (const auto& side : {relation->get_RefreshedItems(), relation->get_TriggerItems()}) {
    EXPECT_EQ(side->get_Item(0)->get_Name(), "BATCHINGSTARTSTOP");
    EXPECT_EQ(side->get_Item(0)->get_Kind(), host::kItemVariable);
  }
  // Both sides name the same variable, but they must be two distinct item objects, not one object
  // shared by both lists.
  EXPECT_NE(relation->get_RefreshedItems()->get_Item(0), relation->get_TriggerItems()->get_Item(0));
}

TEST_F(BatchControlTest, ProgressCollection) {
  // The collection is looked up by its lowercase name, and its label is that same name behind the
  // "|en|" tag.
  auto collection = host.ComputeCollectionAttrs("batchingbatchsumuppercent_collection");
  EXPECT_EQ(collection->get_Label(), "|en|batchingbatchsumuppercent_collection");
  auto members = collection->get_Members();
  // Member order is fixed. The loop compares name, referenced variable and kind position by
  // position.
  ASSERT_EQ(members->get_Count(), 4);
  const std::vector<std::pair<std::string, std::string>> expected = {{"DIGITAL_UNITS", "dummy_unit"},
                                                                     {"DIGITAL_VALUE", "BATCHINGBATCHSUMUPPERCENT"},
                                                                     {"ANALOG_VALUE", "CURROUTPNOMINALCURR1"},
                                                                     {"PERCENT_RANGE", "flow_percent_range"}};
  for (std::int32_t i = 0; i < 4; ++i) {
    auto member = members->get_Item(i);
    EXPECT_EQ(member->get_Name(), expected[static_cast<size_t>(i)].first);
    // get_Item takes a std::int32_t index. The cast only converts the same index to size_t for the
    // expected vector.
    EXPECT_EQ(member->get_Reference()->get_Name(), expected[static_cast<size_t>(i)].second);
    EXPECT_EQ(member->get_Reference()->get_Kind(), host::kItemVariable);
  }
  // Only the digital value member has an empty description. The other three carry multilingual
  // texts.
  EXPECT_EQ(members->get_Item(1)->get_Description(), "");
  EXPECT_EQ(members->get_Item(0)->get_Description(), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
  EXPECT_EQ(members->get_Item(2)->get_Description(), "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.");
  EXPECT_EQ(members->get_Item(3)->get_Description(), "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi");
  // rfind with start position 0 returns 0 only when the help text begins with this prefix, so this
  // checks a prefix rather than the whole text.
  EXPECT_EQ(members->get_Item(1)->get_Help().rfind("Field Device Variable Value- Digital value", 0), 0U);
}

}  // namespace
}  // namespace tarvelo::batching_recipes
