// What each totalizer sums, the unit variables of its own, and the relations that re-read the on and off
// values of the status and relay outputs.
#include "totalizers_supervision/totalizer_assignment.hpp"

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

// The fixture starts every totalizer unassigned, so validity checks of the unit variables depend
// only on what each test assigns.
class TotalizerAssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Locking 1 gives the "rw" handling that the assignment test expects.
    Set("HMISTATELOCKING", 1);
    for (const char* n : {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3"}) Set(n, 0);
  }
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  // Density writes the option flag, the density function and the flex mode together, because the
  // entries TOTASSIGN2 offers depend on all three.
  void Density(int option, int function, int mode) {
    Set("VERSIONINFOFCHIPDENSFCT", option);
    Set("DENSITYPARADENSFUNCTIONASSIGN", function);
    Set("DENSITYPARAFLEXDENSMODE", mode);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(TotalizerAssignmentTest, AssignmentIsAnAlwaysValidDeviceParameterWithTheEditNotice) {
  for (const char* name : {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3"}) {
    SCOPED_TRACE(name);
    auto v = host.ComputeVarAttrs(name);
    EXPECT_TRUE(v->get_Validity());
    // Each assignment carries class flag 2 alone and a one-byte enumerated type with limit 39,
    // although far fewer values are offered.
    EXPECT_EQ(view::ClassFlags(v), Values{2});
    EXPECT_EQ(v->get_Label(), "|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
    EXPECT_EQ(view::HandlingLetters(v), "rw");
    EXPECT_EQ(view::Names(v->get_PreEditActions()), Names{});
    // No pre-edit action runs, and the post-edit update notice is the only action.
    EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{"give_update_notice/4"});
    EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(v->get_Type()->get_Size(), 1);
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 39);
    EXPECT_EQ(view::EntryText(v, 0), "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    EXPECT_TRUE(host.ComputeVarValidity(name));
  }
}

TEST_F(TotalizerAssignmentTest, TargetAndCarrierFlowsFollowTheDensityFunction) {
  struct Case {
    int option, function, mode;
    Values offered;
  };
  // With option 0 only 0 to 3 are offered. Option 1 with function 1 offers 0 to 9 in any mode.
  // Function 9 adds 4 and 7 in modes 0 and 2, adds 5 and 8 in modes 1 and 3, and adds nothing in
  // modes 4 and 5. Functions 0, 2 and 8 give the base four.
  const Case cases[] = {
      {0, 1, 0, {0, 1, 2, 3}},
      {0, 9, 0, {0, 1, 2, 3}},
      {1, 1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {1, 1, 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {1, 9, 0, {0, 1, 2, 3, 4, 7}},
      {1, 9, 2, {0, 1, 2, 3, 4, 7}},
      {1, 9, 1, {0, 1, 2, 3, 5, 8}},
      {1, 9, 3, {0, 1, 2, 3, 5, 8}},
      {1, 9, 4, {0, 1, 2, 3}},
      {1, 9, 5, {0, 1, 2, 3}},
      {1, 0, 0, {0, 1, 2, 3}},
      {1, 2, 0, {0, 1, 2, 3}},
      {1, 8, 1, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << "/" << c.function << "/" << c.mode);
    Density(c.option, c.function, c.mode);
    auto v = host.ComputeVarAttrs("TOTASSIGN2");
    EXPECT_EQ(view::EnumValues(v), c.offered);
    // The limit stays 39 in every case; only the offered entries change.
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 39);
  }
  // Entry texts 6 and 7 are read on totalizer 3 with function 1 set, the case in which entries up
  // to 9 are offered.
  Density(1, 1, 0);
  auto v = host.ComputeVarAttrs("TOTASSIGN3");
  EXPECT_EQ(view::EntryText(v, 6), "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG");
  EXPECT_EQ(view::EntryText(v, 7), "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR");
}

TEST_F(TotalizerAssignmentTest, OnlyTheUnitVariableOfTheSummedQuantityIsValid) {
  struct Case {
    int assignment;
    bool mass, volume, corrected;
  };
  // For assignments 1 to 9 the valid unit cycles through mass, volume and corrected volume, so 5
  // gives volume and 9 gives corrected volume; 0 and 10 leave all three invalid.
  const Case cases[] = {{0, false, false, false}, {1, true, false, false},  {2, false, true, false},
                        {3, false, false, true},  {4, true, false, false},  {5, false, true, false},
                        {6, false, false, true},  {7, true, false, false},  {8, false, true, false},
                        {9, false, false, true},  {10, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assignment);
    // Only TOTASSIGN2 changes; the attribute validity and the direct validity query are checked
    // side by side for each unit variable.
    Set("TOTASSIGN2", c.assignment);
    EXPECT_EQ(host.ComputeVarAttrs("TOTUNITMASS2")->get_Validity(), c.mass);
    EXPECT_EQ(host.ComputeVarValidity("TOTUNITMASS2"), c.mass);
    EXPECT_EQ(host.ComputeVarAttrs("TOTUNITVOL2")->get_Validity(), c.volume);
    EXPECT_EQ(host.ComputeVarValidity("TOTUNITVOL2"), c.volume);
    EXPECT_EQ(host.ComputeVarAttrs("TOTUNITSTDVOL2")->get_Validity(), c.corrected);
    EXPECT_EQ(host.ComputeVarValidity("TOTUNITSTDVOL2"), c.corrected);
    // The other totalizers read only their own assignment.
    EXPECT_FALSE(host.ComputeVarValidity("TOTUNITMASS1"));
    EXPECT_FALSE(host.ComputeVarValidity("TOTUNITVOL3"));
  }
}

TEST_F(TotalizerAssignmentTest, UnitVariablesOfferTheirTablesWithTheirOwnActions) {
  struct Case {
    const char* name;
    int limit;
    const char* pre_edit;
    int code;
    const char* text;
  };
  // Each totalizer has its own entry texts, so code 6 reads "Cust.U MASS" on totalizer 1 and
  // "Cust.U. MASS" on totalizer 2. The mass and volume units read their arbitrary unit before
  // editing, and the standard volume units have no pre-edit action.
  const Case cases[] = {
      {"TOTUNITMASS1", 6, "rd_SYSUNITARBITRARYMASS/4", 6, "|en|Cust.U MASS"},
      {"TOTUNITMASS2", 6, "rd_SYSUNITARBITRARYMASS/4", 6, "|en|Cust.U. MASS"},
      {"TOTUNITMASS3", 6, "rd_SYSUNITARBITRARYMASS/4", 3, "|en|oz (US)"},
      {"TOTUNITVOL1", 21, "rd_SYSUNITARBITRARYVOL/4", 21, "|en|Cust.U. VOL"},
      {"TOTUNITVOL3", 21, "rd_SYSUNITARBITRARYVOL/4", 10, "|en|oz f"},
      {"TOTUNITVOL2", 21, "rd_SYSUNITARBITRARYVOL/4", 13, "|en|US bbl NORM.FL."},
      {"TOTUNITSTDVOL1", 3, nullptr, 3, "|en|Scf"},
      {"TOTUNITSTDVOL3", 3, nullptr, 1, "|en|Nm³"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(view::ClassFlags(v), Values{2});
    EXPECT_EQ(v->get_Label(), "|en|UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA  TOTALIZZ.");
    EXPECT_EQ(v->get_Unit(), "");
    EXPECT_EQ(view::HandlingLetters(v), "rw");
    // A null pre_edit in a case stands for an empty action list.
    EXPECT_EQ(view::Names(v->get_PreEditActions()), c.pre_edit ? Names{c.pre_edit} : Names{});
    EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{"give_update_notice/4"});
    EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), c.limit);
    // Only the count is checked: the offered entries number the limit plus one, which is 7, 22 or
    // 4.
    EXPECT_EQ(view::EnumValues(v).size(), static_cast<std::size_t>(c.limit + 1));
    EXPECT_EQ(view::EntryText(v, c.code), c.text);
  }
}

TEST_F(TotalizerAssignmentTest, LockedDeviceMakesAllTwelveReadOnly) {
  // Four of the twelve variables are sampled at locking 0, covering the assignment and each of the
  // three unit kinds.
  Set("HMISTATELOCKING", 0);
  for (const char* name : {"TOTASSIGN1", "TOTUNITMASS2", "TOTUNITVOL3", "TOTUNITSTDVOL1"}) {
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs(name)), "r") << name;
  }
  // States 2 and 3 both leave a unit variable writable, so only state 0 locks it.
  for (int state : {2, 3}) {
    Set("HMISTATELOCKING", state);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs("TOTUNITVOL2")), "rw") << state;
  }
}

TEST_F(TotalizerAssignmentTest, BothRelationsReReadTheEightOnAndOffValues) {
  // The two relations refresh the same eight on and off values of the two status outputs and the
  // two relay outputs.
  const Names on_off{"STATEOUTPONVAL1/0",    "STATEOUTPOFFVAL1/0",    "STATEOUTPONVAL2/0",    "STATEOUTPOFFVAL2/0",
                     "STATERELOUTPVALON1/0", "STATERELOUTPVALOFF1/0", "STATERELOUTPVALON2/0", "STATERELOUTPVALOFF2/0"};
  auto assign = host.ComputeRefreshSpecifier("TOTASSIGN_Refresh");
  EXPECT_EQ(view::Names(assign->get_RefreshedItems()), on_off);
  EXPECT_EQ(view::Names(assign->get_TriggerItems()), (Names{"TOTASSIGN1/0", "TOTASSIGN2/0", "TOTASSIGN3/0"}));
  auto unit = host.ComputeRefreshSpecifier("TOTUNIT_Refresh");
  EXPECT_EQ(view::Names(unit->get_RefreshedItems()), on_off);
  // The unit relation is triggered by all nine unit variables, grouped per totalizer, while the
  // assignment relation is triggered by the three assignments.
  EXPECT_EQ(view::Names(unit->get_TriggerItems()),
            (Names{"TOTUNITMASS1/0", "TOTUNITVOL1/0", "TOTUNITSTDVOL1/0", "TOTUNITMASS2/0", "TOTUNITVOL2/0",
                   "TOTUNITSTDVOL2/0", "TOTUNITMASS3/0", "TOTUNITVOL3/0", "TOTUNITSTDVOL3/0"}));
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
