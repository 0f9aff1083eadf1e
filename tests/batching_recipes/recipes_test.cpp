// The batch selector, the recipe names and assignments, and the recipe rules every batching item uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "batching_recipes/recipe_rules.hpp"
#include "batching_view.hpp"

namespace tarvelo::batching_recipes {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Ref;
using refhost::ReferenceHost;
using testing::EnumShown;
using testing::Family;
using testing::Handling;
using testing::Set;
using testing::SetAll;

// Each test starts with the option on, locking 1 and recipe 1 selected, with no recipe in use.
class RecipesTest : public ::testing::Test {
 protected:
  RecipesTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"HMISTATELOCKING", 1}, {"BATCHINGBATCHSELECTOR", 0}});
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 0);
  }

  // Which of the twelve recipe variables are valid, by validity procedure and by attributes procedure
  // (both must agree).
  std::vector<std::string> ValidRecipeVariables() {
    std::vector<std::string> valid;
    for (const std::string stem : {"BATCHINGBATCHNAME", "BATCHINGASSIGN"}) {
      for (const auto& name : Family(stem)) {
        // The validity procedure decides membership. A mismatch from the attributes fails the test
        // but does not stop the loop, and names come back in family order: names first, then
        // assignments.
        const bool by_validity = host.ComputeVarValidity(name);
        EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
        if (by_validity) valid.push_back(name);
      }
    }
    return valid;
  }

  ReferenceHost host;
};

TEST_F(RecipesTest, OnlyTheSelectedRecipesNameAndAssignmentApply) {
  // Selector 3 picks recipe 4, since recipe = selector + 1. Its name and assignment are valid even
  // though BATCHINGASSIGN4 is still 0, so these two do not need the recipe to be in use.
  Set(host, "BATCHINGBATCHSELECTOR", 3);
  EXPECT_EQ(ValidRecipeVariables(), (std::vector<std::string>{"BATCHINGBATCHNAME4", "BATCHINGASSIGN4"}));
  EXPECT_TRUE(host.ComputeVarValidity("BATCHINGBATCHSELECTOR"));
  EXPECT_TRUE(host.ComputeVarAttrs("BATCHINGBATCHSELECTOR")->get_Validity());

  // A selector outside 0..5 selects nothing.
  for (int selector : {6, -1}) {
    Set(host, "BATCHINGBATCHSELECTOR", selector);
    EXPECT_EQ(ValidRecipeVariables(), std::vector<std::string>{}) << selector;
  }
}

TEST_F(RecipesTest, WithoutTheBatchingOptionNothingApplies) {
  // Every assignment is in use here, which shows the option alone decides validity.
  Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
  for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 2);
  EXPECT_EQ(ValidRecipeVariables(), std::vector<std::string>{});
  EXPECT_FALSE(host.ComputeVarValidity("BATCHINGBATCHSELECTOR"));
  EXPECT_FALSE(host.ComputeVarAttrs("BATCHINGBATCHSELECTOR")->get_Validity());
  EXPECT_FALSE(CurrentBatchValid(host.Kernel()));
}

TEST_F(RecipesTest, CurrentBatchNeedsTheSelectedRecipeInUse) {
  struct Case {
    int option, selector;
    std::vector<int> assignments;
    bool expected;
  };
  // Traced: selector 1 picks recipe 2. That recipe's assignment alone decides the result, so the
  // others being 2 does not help. In {1,5,…,1}, recipe 6 has value 1, which is missing from every
  // assignment list, yet any non-zero value counts as in use.
  const std::vector<Case> cases = {
      {1, 1, {0, 0, 0, 0, 0, 0}, false}, {1, 1, {2, 0, 2, 2, 2, 2}, false},  // recipe 2 off
      {1, 1, {0, 5, 0, 0, 0, 0}, true},  {1, 1, {2, 5, 2, 2, 2, 2}, true},
      {1, 6, {2, 2, 2, 2, 2, 2}, false}, {1, 5, {0, 0, 0, 0, 0, 1}, true},  // 1: not offered, still in use
      {0, 1, {0, 5, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", c.option}, {"BATCHINGBATCHSELECTOR", c.selector}});
    for (int k = 1; k <= 6; ++k) Set(host, RecipeItem("BATCHINGASSIGN", k), c.assignments[static_cast<size_t>(k - 1)]);
    EXPECT_EQ(CurrentBatchValid(host.Kernel()), c.expected) << c.option << " " << c.selector;
  }
}

// Every term is read, in the written order, even where the result is already known.
TEST_F(RecipesTest, RulesReadEveryTermInOrder) {
  // The option is 0 and selector 9 is out of range, so the result is false from the first term.
  // The test still expects all thirteen reads.
  Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
  Set(host, "BATCHINGBATCHSELECTOR", 9);
  auto log = testing_support::NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log)};

  EXPECT_FALSE(CurrentBatchValid(kernel));
  std::vector<std::string> expected{"Variable VERSIONINFOFCHIPBATCHFCT"};
  for (int k = 1; k <= 6; ++k) {
    expected.push_back("Variable BATCHINGBATCHSELECTOR");
    expected.push_back("Variable BATCHINGASSIGN" + std::to_string(k));
  }
  EXPECT_EQ(*log, expected);

  struct FormCase {
    RecipeForm form;
    std::vector<std::string> reads;
  };
  // Every form reads the option and the selector first. Each form then adds its own recipe-3
  // items: kBase adds nothing, and the stage forms both add BATCHSTAGES3.
  const std::vector<FormCase> forms = {
      {RecipeForm::kBase, {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR"}},
      {RecipeForm::kInUse,
       {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN3"}},
      {RecipeForm::kCompensated,
       {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN3",
        "Variable BATCHINGCOMPENSATIONMODE3"}},
      {RecipeForm::kTwoStage,
       {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN3",
        "Variable BATCHINGBATCHSTAGES3"}},
      {RecipeForm::kThreeStage,
       {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN3",
        "Variable BATCHINGBATCHSTAGES3"}},
  };
  for (const FormCase& f : forms) {
    // The log is cleared before each form, so it holds only that form's reads.
    log->clear();
    EXPECT_FALSE(RecipeValid(kernel, 3, f.form));
    EXPECT_EQ(*log, f.reads) << static_cast<int>(f.form);
  }
}

TEST_F(RecipesTest, RecipeFormsAddTheirTerms) {
  // The option is already on from the fixture, and selector 2 picks recipe 3.
  SetAll(host, {{"BATCHINGBATCHSELECTOR", 2},
                {"BATCHINGASSIGN3", 0},
                {"BATCHINGCOMPENSATIONMODE3", 1},
                {"BATCHINGBATCHSTAGES3", 1}});
  auto k = host.Kernel();
  // kBase needs only the option and recipe 3 to be selected. kInUse and kCompensated fail while
  // ASSIGN3 is 0.
  EXPECT_TRUE(RecipeValid(k, 3, RecipeForm::kBase));
  EXPECT_FALSE(RecipeValid(k, 3, RecipeForm::kInUse));
  EXPECT_FALSE(RecipeValid(k, 3, RecipeForm::kCompensated));
  Set(host, "BATCHINGASSIGN3", 4);  // not in the list, but not 0: in use
  EXPECT_TRUE(RecipeValid(k, 3, RecipeForm::kInUse));
  EXPECT_TRUE(RecipeValid(k, 3, RecipeForm::kCompensated));
  // With BATCHSTAGES3 at 1, the two-stage form holds and the three-stage form does not.
  EXPECT_TRUE(RecipeValid(k, 3, RecipeForm::kTwoStage));
  EXPECT_FALSE(RecipeValid(k, 3, RecipeForm::kThreeStage));
  // Recipe 2 fails even kBase because it is not the selected recipe.
  EXPECT_FALSE(RecipeValid(k, 2, RecipeForm::kBase));
  Set(host, "BATCHINGCOMPENSATIONMODE3", 0);
  EXPECT_FALSE(RecipeValid(k, 3, RecipeForm::kCompensated));

  for (int selector = 0; selector <= 5; ++selector) {
    Set(host, "BATCHINGBATCHSELECTOR", selector);
    // Selector values 0 to 5 give recipes 1 to 6. Selector 6 gives 0, meaning no recipe.
    EXPECT_EQ(SelectedRecipe(k), selector + 1);
  }
  Set(host, "BATCHINGBATCHSELECTOR", 6);
  EXPECT_EQ(SelectedRecipe(k), 0);
}

TEST_F(RecipesTest, LockingMakesEveryRecipeVariableReadOnly) {
  // Thirteen variables are checked: the selector plus six names and six assignments.
  std::vector<std::string> names{"BATCHINGBATCHSELECTOR"};
  for (const std::string stem : {"BATCHINGBATCHNAME", "BATCHINGASSIGN"}) {
    for (const auto& name : Family(stem)) names.push_back(name);
  }
  for (int locking = 0; locking <= 3; ++locking) {
    Set(host, "HMISTATELOCKING", locking);
    for (const auto& name : names) {
      auto obj = host.ComputeVarAttrs(name);
      // The first Handling field is set whenever HMISTATELOCKING is above zero, for 1, 2 and 3
      // alike. The second field stays true. The class flags are {2} at every level.
      EXPECT_EQ(testing::HandlingOf(obj), (Handling{locking > 0, true})) << name << " " << locking;
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2}) << name;
    }
  }
}

TEST_F(RecipesTest, SelectorReadsTheNamesBeforeEditing) {
  auto obj = host.ComputeVarAttrs("BATCHINGBATCHSELECTOR");
  EXPECT_EQ(obj->get_Label(), "|en|BATCH SELECTOR|de|FÜLL AUSWAHL|fr|BATCH SELECTOR|it|BATCH SELECTOR");
  // Before any edit, the six name readers run in recipe order, so the entry texts can come from
  // the device.
  EXPECT_EQ(
      view::Actions(obj->get_PreEditActions()),
      (std::vector<std::string>{"rd_BATCHINGBATCHNAME1/4", "rd_BATCHINGBATCHNAME2/4", "rd_BATCHINGBATCHNAME3/4",
                                "rd_BATCHINGBATCHNAME4/4", "rd_BATCHINGBATCHNAME5/4", "rd_BATCHINGBATCHNAME6/4"}));
  EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
  EXPECT_EQ(obj->get_Type()->get_Size(), 1);
  EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 5);
  // Value 0 shows "BATCH 1", which matches recipe = selector + 1. The enum limit of 5 is the
  // highest value.
  EXPECT_EQ(testing::EnumEntries(obj), (std::vector<EnumShown>{{0, "BATCH 1", ""},
                                                               {1, "BATCH 2", ""},
                                                               {2, "BATCH 3", ""},
                                                               {3, "BATCH 4", ""},
                                                               {4, "BATCH 5", ""},
                                                               {5, "BATCH 6", ""}}));
}

TEST_F(RecipesTest, NameIsEightCharactersWithoutActions) {
  for (const auto& name : Family("BATCHINGBATCHNAME")) {
    auto obj = host.ComputeVarAttrs(name);
    // Only two language texts are expected, unlike the selector's four.
    EXPECT_EQ(obj->get_Label(), "|en|BATCH NAME|de|FÜLL NAME");
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 7);
    EXPECT_EQ(obj->get_Type()->get_Size(), 8);
    EXPECT_EQ(view::Actions(obj->get_PreEditActions()), std::vector<std::string>{});
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{});
  }
}

TEST_F(RecipesTest, AssignmentLabelsAndNotice) {
  for (const auto& name : Family("BATCHINGASSIGN")) {
    auto obj = host.ComputeVarAttrs(name);
    // The string must match exactly. BATCHINGASSIGN4 has the same four texts as the others, but
    // German comes first.
    EXPECT_EQ(obj->get_Label(),
              name == "BATCHINGASSIGN4"
                  ? "|de|ZUORD.FÜLLGRÖSSE|fr|ASSIGN BATCH VAR|it|ASSIGN BATCH VAR|en|ASSIGN BATCH VAR"
                  : "|en|ASSIGN BATCH VAR|de|ZUORD.FÜLLGRÖSSE|fr|ASSIGN BATCH VAR|it|ASSIGN BATCH VAR")
        << name;
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
  }
}

TEST_F(RecipesTest, AssignmentListFollowsTheDensityFunctions) {
  struct Case {
    int option, function, mode;
    std::vector<std::int32_t> values;
  };
  // Traced: 0, 2, 5 and 6 are always offered. With option 1, function 1 adds 7 to 12. Function 9
  // with mode 0 or 2 adds 7 and 10, and with mode 1 or 3 adds 8 and 11. Modes 4 and 5 add nothing,
  // and neither do functions 0, 2, 8 or option 0.
  const std::vector<Case> cases = {
      {0, 1, 0, {0, 2, 5, 6}},        {0, 9, 2, {0, 2, 5, 6}},        {1, 1, 4, {0, 2, 5, 6, 7, 8, 9, 10, 11, 12}},
      {1, 9, 0, {0, 2, 5, 6, 7, 10}}, {1, 9, 2, {0, 2, 5, 6, 7, 10}}, {1, 9, 1, {0, 2, 5, 6, 8, 11}},
      {1, 9, 3, {0, 2, 5, 6, 8, 11}}, {1, 9, 4, {0, 2, 5, 6}},        {1, 9, 5, {0, 2, 5, 6}},
      {1, 0, 0, {0, 2, 5, 6}},        {1, 2, 0, {0, 2, 5, 6}},        {1, 8, 1, {0, 2, 5, 6}},
  };
  for (const Case& c : cases) {
    SetAll(host, {{"VERSIONINFOFCHIPDENSFCT", c.option},
                  {"DENSITYPARADENSFUNCTIONASSIGN", c.function},
                  {"DENSITYPARAFLEXDENSMODE", c.mode}});
    for (const auto& name : Family("BATCHINGASSIGN")) {
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(view::EnumValues(obj), c.values) << name << " " << c.option << c.function << c.mode;
      // The enum limit stays 57 however many entries are offered.
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 57);
    }
  }
}

TEST_F(RecipesTest, AssignmentEntryTexts) {
  SetAll(host, {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 1}});
  // This list covers every entry: option 1 with function 1 offers all ten.
  EXPECT_EQ(testing::EnumEntries(host.ComputeVarAttrs("BATCHINGASSIGN2")),
            (std::vector<EnumShown>{
                {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO", ""},
                {2, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA", ""},
                {5, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR", ""},
                {6, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD.", ""},
                {7, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET", ""},
                {8, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET", ""},
                {9, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG", ""},
                {10, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR", ""},
                {11, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.", ""},
                {12, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR", ""},
            }));
}

// Each conditional entry asks its own density test afresh, every term read: two entries per test.
TEST_F(RecipesTest, EveryAssignmentEntryReadsItsOwnTest) {
  SetAll(host, {{"VERSIONINFOFCHIPDENSFCT", 0}, {"DENSITYPARADENSFUNCTIONASSIGN", 0}, {"DENSITYPARAFLEXDENSMODE", 0}});
  auto log = testing_support::NewLog();
  auto recording = std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel{recording};
  auto obj = host.FindItem("BATCHINGASSIGN5", host::kItemVariable)->AsVariable();
  std::string name = "BATCHINGASSIGN5";
  // The attributes are computed through a new DDDataModel on the recording kernel, so only this
  // variable's reads are counted.
  MakeRef<frame::DDDataModel>()->ComputeVarAttrs(kernel, host.ComponentModel(), name, obj);
  // The option is read six times, once for each of entries 7 to 12. Functions are read ten times
  // and modes eight times.
  EXPECT_EQ(recording->Count("Variable", "VERSIONINFOFCHIPDENSFCT"), 6);
  EXPECT_EQ(recording->Count("Variable", "DENSITYPARADENSFUNCTIONASSIGN"), 10);
  EXPECT_EQ(recording->Count("Variable", "DENSITYPARAFLEXDENSMODE"), 8);
  // The mass test of entry 7: option, function 1, function 9, then the two %-mass modes.
  const std::vector<std::string> mass{"Variable VERSIONINFOFCHIPDENSFCT", "Variable DENSITYPARADENSFUNCTIONASSIGN",
                                      "Variable DENSITYPARADENSFUNCTIONASSIGN", "Variable DENSITYPARAFLEXDENSMODE",
                                      "Variable DENSITYPARAFLEXDENSMODE"};
  auto first = std::find(log->begin(), log->end(), "Variable VERSIONINFOFCHIPDENSFCT");
  // The assert fails if fewer than five reads follow the first option read, so the five-element
  // copy below stays inside the log.
  ASSERT_LE(first + 5, log->end());
  EXPECT_EQ(std::vector<std::string>(first, first + 5), mass);
}

}  // namespace
}  // namespace tarvelo::batching_recipes
