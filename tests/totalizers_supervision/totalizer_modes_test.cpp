// Counting modes, resets and the failsafe mode of the totalizers.
#include "totalizers_supervision/totalizer_modes.hpp"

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
using Names = std::vector<std::string>;

// Locking 1 is set in SetUp so that handling starts writable; the assignments keep their initial
// values unless a test sets them.
class TotalizerModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    Set("HMISTATELOCKING", 1);
  }
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(TotalizerModesTest, ModeAndResetExistWhileTheirOwnTotalizerIsAssigned) {
  // Totalizer 1 is assigned and totalizer 3 is not, so the two loops below show that each mode and
  // reset reads only its own totalizer's assignment.
  Set("TOTASSIGN1", 2);
  Set("TOTASSIGN2", 0);
  Set("TOTASSIGN3", 0);
  for (const char* name : {"TOTMODE1", "TOTRST1"}) {
    EXPECT_TRUE(host.ComputeVarAttrs(name)->get_Validity()) << name;
    EXPECT_TRUE(host.ComputeVarValidity(name)) << name;
  }
  for (const char* name : {"TOTMODE3", "TOTRST3"}) {
    EXPECT_FALSE(host.ComputeVarAttrs(name)->get_Validity()) << name;
    EXPECT_FALSE(host.ComputeVarValidity(name)) << name;
  }
  // Any value but 0 counts as assigned, also one outside the assignment list.
  Set("TOTASSIGN3", 40);
  // 40 is one above the enum limit of 39 that the assignment type reports.
  EXPECT_TRUE(host.ComputeVarValidity("TOTMODE3"));
  // The commands for all totalizers exist with every totalizer off.
  Set("TOTASSIGN1", 0);
  // The commands for all totalizers are checked once through the attributes and once through the
  // direct validity query.
  EXPECT_TRUE(host.ComputeVarAttrs("TOTALLRST")->get_Validity());
  EXPECT_TRUE(host.ComputeVarValidity("TOTALLFAILSAFEMODE"));
}

TEST_F(TotalizerModesTest, LabelsEntriesAndLimits) {
  struct Case {
    const char* name;
    const char* label;
    int limit;
    Values entries;
  };
  // TOTALLFAILSAFEMODE reports limit 3 but offers only 0 to 2 at locking 1; entry 3 is added only
  // at state 3 in the next test.
  const Case cases[] = {
      {"TOTMODE2", "|en|TOTALIZER MODE|de|ZÄHLERMODUS|fr|MODE TOTALISAT.|it|MODAL.TOTALIZZ.", 2, {0, 1, 2}},
      {"TOTRST3", "|en|RESET TOTAL.|de|RESET ZÄHLER|fr|RAZ TOTALIS.|it|RESET TOTALIZZ.", 1, {0, 1}},
      {"TOTALLRST", "|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT.", 1, {0, 1}},
      {"TOTALLFAILSAFEMODE",
       "|en|FAILSAFE ALL TOT|de|FEHLERVERHALTEN|fr|MODE DEFAUT TOT.|it|SICUR.TUTTI TOT.",
       3,
       {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(view::ClassFlags(v), Values{2});
    EXPECT_EQ(v->get_Label(), c.label);
    // None of these carry post-edit actions, unlike the assignment and unit variables, which give
    // the update notice.
    EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{});
    EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(v->get_Type()->get_Size(), 1);
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), c.limit);
    EXPECT_EQ(view::EnumValues(v), c.entries);
  }
  auto mode = host.ComputeVarAttrs("TOTMODE1");
  EXPECT_EQ(view::EntryText(mode, 2), "|en|REVERSE|de|RÜCKWÄRTS|fr|NEGATIF|it|INVERSAINDIETRO");
  EXPECT_EQ(view::EntryText(host.ComputeVarAttrs("TOTRST1"), 1), "|en|YES|de|JA|fr|OUI|it|SI");
}

TEST_F(TotalizerModesTest, FailsafeOffOnlyForTheAdministratorAndWritableWhileUnlocked) {
  const struct {
    int state;
    Values entries;
    const char* handling;
  } cases[] = {{0, {0, 1, 2}, "r"}, {1, {0, 1, 2}, "rw"}, {2, {0, 1, 2}, "rw"}, {3, {0, 1, 2, 3}, "rw"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Set("HMISTATELOCKING", c.state);
    auto v = host.ComputeVarAttrs("TOTALLFAILSAFEMODE");
    EXPECT_EQ(view::EnumValues(v), c.entries);
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(view::HandlingLetters(v), c.handling);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs("TOTRST2")), c.handling);
  }
  // The loop leaves locking at 3, the only state that offers entry 3, whose text reads OFF.
  EXPECT_EQ(view::EntryText(host.ComputeVarAttrs("TOTALLFAILSAFEMODE"), 3), "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
}

TEST_F(TotalizerModesTest, EachResetCommandReReadsItself) {
  const struct {
    const char* relation;
    const char* command;
  } cases[] = {{"TOTRST1_Refresh", "TOTRST1/0"},
               {"TOTRST2_Refresh", "TOTRST2/0"},
               {"TOTRST3_Refresh", "TOTRST3/0"},
               {"TOTRSTALL_Refresh", "TOTALLRST/0"}};
  // In each relation the refreshed list and the trigger list are the same single command, so
  // writing a reset re-reads it; the all-reset relation is named TOTRSTALL_Refresh while its item
  // is TOTALLRST.
  for (const auto& c : cases) {
    auto r = host.ComputeRefreshSpecifier(c.relation);
    EXPECT_EQ(view::Names(r->get_RefreshedItems()), Names{c.command}) << c.relation;
    EXPECT_EQ(view::Names(r->get_TriggerItems()), Names{c.command}) << c.relation;
  }
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
