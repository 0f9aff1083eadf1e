// The quantities of the six recipes: batch, compensation, minimum, maximum and progress-note quantity,
// and the rule that gives every batching quantity its unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "batching_quantities/quantity_unit.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::batching_quantities {
namespace {

using platform::MakeRef;
using platform::Variant;
using platform::VarType;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// The five item families. Each has six members with suffixes 1 to 6, one per recipe.
const std::vector<std::string> kFamilies = {"BATCHINGBATCHQTY", "BATCHINGCOMPENSATIONQTY", "BATCHINGMINBATCHQTY",
                                            "BATCHINGMAXBATCHQTY", "BATCHINGPROGRESSNOTEQTY"};
// The families that show percent while their recipe is in %-input.
const std::vector<std::string> kPercentFamilies = {"BATCHINGMINBATCHQTY", "BATCHINGMAXBATCHQTY",
                                                   "BATCHINGPROGRESSNOTEQTY"};

// Example: ("BATCHINGASSIGN", 4) gives "BATCHINGASSIGN4".
std::string Item(const std::string& family, int k) { return family + std::to_string(k); }

// Each test starts from a baseline: the option is on, the locking state is nonzero, recipe 1 is
// selected, and every recipe has assignment 0, input format 0 and 0 stages. All system unit codes
// are 0, and the user texts "kgX" and "bbX" make customer-defined units recognisable in results.
class RecipeQuantitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Value 1 is the option setting under which the validity test expects items to be valid; 0
    // makes every item invalid.
    Set("VERSIONINFOFCHIPBATCHFCT", 1);
    Set("HMISTATELOCKING", 1);
    Set("BATCHINGBATCHSELECTOR", 0);
    for (int k = 1; k <= 6; ++k) {
      Set(Item("BATCHINGASSIGN", k), 0);
      Set(Item("BATCHINGINPUTFORMAT", k), 0);
      Set(Item("BATCHINGBATCHSTAGES", k), 0);
    }
    Set("SYSUNITMASS", 0);
    Set("SYSUNITVOL", 0);
    Set("SYSUNITSTDVOL", 0);
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("kgX"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("bbX"));
  }

  // Every integer item is stored as a 16-bit Integer Variant.
  void Set(const std::string& name, int value) {
    host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value)));
  }
  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Recipe k selected and assigned, option on.
  void SelectRecipe(int k, int assignment) {
    // The selector is zero-based: recipe k is selector k - 1, so 6 selects no recipe.
    Set("BATCHINGBATCHSELECTOR", k - 1);
    Set(Item("BATCHINGASSIGN", k), assignment);
  }
  // The item names the kernel reads while computing attributes, in order, as TraceVarRequest
  // records them.
  std::vector<std::string> AttrReads(const std::string& name) {
    return TraceVarRequest(host, name, VarAspect::kAttrs, Trace::kReads);
  }

  // The host and this model are separate DDDataModel instances. StepsRunInTheDescribedOrder drives
  // the model directly, using the host's kernel and component model.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
  Ref<host::IDDDataModel> model = MakeRef<frame::DDDataModel>();
};

// ---- The unit rule ----

TEST_F(RecipeQuantitiesTest, AssignmentPicksTheUnitOfTheFilledQuantity) {
  struct Case {
    int assignment;
    const char* unit_variable;
    int code;
    const char* unit;
  };
  // Each case sets recipe 3's assignment and one system unit code, and expects that unit on all
  // five families. Assignments 2, 7 and 10 read SYSUNITMASS; 5, 8 and 11 read SYSUNITVOL; 6, 9 and
  // 12 read SYSUNITSTDVOL. A code past the end of its table gives an empty unit.
  const Case cases[] = {
      {2, "SYSUNITMASS", 0, "|en|g"},
      {7, "SYSUNITMASS", 1, "|en|kg"},
      {10, "SYSUNITMASS", 5, "|en|ton"},
      {2, "SYSUNITMASS", 6, "kgX"},  // customer-defined: the user's text, untagged
      {10, "SYSUNITMASS", 7, ""},    // past the table
      {5, "SYSUNITVOL", 2, "|en|m³"},
      {8, "SYSUNITVOL", 9, "|en|ft³"},
      {11, "SYSUNITVOL", 20, "|en|imp.bbl PETROCH."},
      {11, "SYSUNITVOL", 21, "bbX"},
      {5, "SYSUNITVOL", 22, ""},
      {6, "SYSUNITSTDVOL", 0, "|en|Nl"},
      {9, "SYSUNITSTDVOL", 1, "|en|Nm³"},
      {12, "SYSUNITSTDVOL", 3, "|en|Scf"},
      {9, "SYSUNITSTDVOL", 4, ""},
      // OFF and codes outside the batch assignment list fill nothing.
      {0, "SYSUNITMASS", 1, ""},
      {1, "SYSUNITMASS", 1, ""},
      {3, "SYSUNITVOL", 2, ""},
      {4, "SYSUNITMASS", 1, ""},
      {13, "SYSUNITSTDVOL", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.assignment) + " " + c.unit_variable + " " + std::to_string(c.code));
    // Reselecting recipe 3 on every case also rewrites its assignment, so the cases do not depend
    // on one another.
    SelectRecipe(3, c.assignment);
    Set(c.unit_variable, c.code);
    for (const std::string& family : kFamilies) {
      SCOPED_TRACE(family);
      EXPECT_EQ(host.ComputeVarAttrs(Item(family, 3))->get_Unit(), c.unit);
    }
  }
}

// Percent input on recipe 5 turns only the minimum, maximum and progress-note families to "%".
// That holds for any nonzero input format, even with assignment OFF. The batch and compensation
// quantities keep the kilogram unit of SYSUNITMASS code 1, or none when the recipe is unassigned.
TEST_F(RecipeQuantitiesTest, PercentInputShowsPercentOnLimitsAndProgressNoteOnly) {
  Set("SYSUNITMASS", 1);
  struct Case {
    int input_format;
    int assignment;
    const char* percent_unit;   // minimum, maximum, progress note
    const char* quantity_unit;  // batch and compensation quantity
  };
  const Case cases[] = {
      {0, 2, "|en|kg", "|en|kg"}, {1, 2, "|en|%", "|en|kg"},
      {2, 2, "|en|%", "|en|kg"},  // anything but VALUE-INPUT
      {1, 0, "|en|%", ""},        // percent whatever the assignment, OFF included
      {1, 13, "|en|%", ""},       {0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.input_format) + "/" + std::to_string(c.assignment));
    SelectRecipe(5, c.assignment);
    Set("BATCHINGINPUTFORMAT5", c.input_format);
    for (const std::string& family : kFamilies) {
      SCOPED_TRACE(family);
      // Classifies families by substring, which picks out the same three families as
      // kPercentFamilies.
      const bool percent = family.find("MIN") != std::string::npos || family.find("MAX") != std::string::npos ||
                           family.find("PROGRESS") != std::string::npos;
      EXPECT_EQ(host.ComputeVarAttrs(Item(family, 5))->get_Unit(), percent ? c.percent_unit : c.quantity_unit);
    }
  }
}

// Recipe 4 is not selected, so its items are invalid. Their unit still comes from BATCHINGASSIGN4
// (5, volume) and SYSUNITVOL code 4, which gives litres. Recipe 1's percent input does not carry
// over to recipe 4.
TEST_F(RecipeQuantitiesTest, UnitFollowsTheItemsOwnRecipeNotTheSelectedOne) {
  SelectRecipe(1, 2);
  Set("BATCHINGASSIGN4", 5);
  Set("SYSUNITVOL", 4);
  Set("BATCHINGINPUTFORMAT1", 1);
  for (const std::string& family : kFamilies) {
    SCOPED_TRACE(family);
    auto obj = host.ComputeVarAttrs(Item(family, 4));
    EXPECT_FALSE(obj->get_Validity());
    EXPECT_EQ(obj->get_Unit(), "|en|l");
  }
}

// ---- Reads ----

TEST_F(RecipeQuantitiesTest, ReadsComeInStepOrderAndOnlyOnThePathTaken) {
  // Recipe 4 gets assignment 11 (volume) and the customer-defined volume code 21, so the trace
  // covers the full unit path, including the arbitrary text.
  SelectRecipe(4, 11);
  Set("SYSUNITVOL", 21);
  const std::vector<std::string> validity = {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR",
                                             "Variable BATCHINGASSIGN4"};
  // Builds the expected attribute reads: the three validity reads, then HMISTATELOCKING for
  // handling, then whatever the unit step reads.
  auto then = [&](std::vector<std::string> more) {
    std::vector<std::string> reads = validity;
    reads.push_back("Variable HMISTATELOCKING");
    reads.insert(reads.end(), more.begin(), more.end());
    return reads;
  };
  // BATCHINGASSIGN4 is read again for the unit after the validity step has read it, because each
  // step does its own reading.
  const std::vector<std::string> assigned_unit = {"Variable BATCHINGASSIGN4", "Variable SYSUNITVOL",
                                                  "Variable SYSUNITARBITRARYVOL"};
  // The batch and compensation quantities never look at the input format.
  EXPECT_EQ(AttrReads("BATCHINGBATCHQTY4"), then(assigned_unit));
  EXPECT_EQ(AttrReads("BATCHINGCOMPENSATIONQTY4"), then(assigned_unit));
  std::vector<std::string> value_input = {"Variable BATCHINGINPUTFORMAT4"};
  value_input.insert(value_input.end(), assigned_unit.begin(), assigned_unit.end());
  for (const std::string& family : kPercentFamilies) {
    SCOPED_TRACE(family);
    // With value input, the percent families read the input format first and then the same unit
    // path. With percent input they stop after the input format.
    Set("BATCHINGINPUTFORMAT4", 0);
    EXPECT_EQ(AttrReads(Item(family, 4)), then(value_input));
    Set("BATCHINGINPUTFORMAT4", 1);
    EXPECT_EQ(AttrReads(Item(family, 4)), then({"Variable BATCHINGINPUTFORMAT4"}));
  }
  // A fixed unit code reads no arbitrary-unit text; an assignment outside the list reads no unit.
  Set("SYSUNITVOL", 2);
  EXPECT_EQ(AttrReads("BATCHINGBATCHQTY4"), then({"Variable BATCHINGASSIGN4", "Variable SYSUNITVOL"}));
  Set("BATCHINGASSIGN4", 3);
  // Assignment 3 is outside the batch list, so the unit step reads the assignment and then stops.
  EXPECT_EQ(AttrReads("BATCHINGBATCHQTY4"), then({"Variable BATCHINGASSIGN4"}));

  for (const std::string& family : kFamilies) {
    SCOPED_TRACE(family);
    // The validity procedure reads only the option, the selector and the recipe's assignment: the
    // same prefix that opens every attribute trace above.
    EXPECT_EQ(TraceVarRequest(host, Item(family, 4), VarAspect::kValidity, Trace::kReads), validity);
  }
}

// ---- Validity ----

TEST_F(RecipeQuantitiesTest, OnlyTheSelectedAssignedRecipesQuantitiesAreValid) {
  struct Case {
    const char* what;
    int option;
    int selector;
    int assignment4;
    int valid_recipe;  // 0: none
  };
  // Validity needs three things: the option on, the selector on recipe k, and recipe k's
  // assignment nonzero. An assignment outside the unit list, such as 13, still counts.
  const Case cases[] = {
      {"recipe 4 selected and assigned", 1, 3, 2, 4},
      {"assignment outside the list still counts as in use", 1, 3, 13, 4},
      {"recipe 4 off", 1, 3, 0, 0},
      {"option off", 0, 3, 2, 0},
      {"recipe 3 selected: its own quantities instead", 1, 2, 2, 3},
      {"selector outside the recipes", 1, 6, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set("VERSIONINFOFCHIPBATCHFCT", c.option);
    Set("BATCHINGBATCHSELECTOR", c.selector);
    // Every recipe gets assignment 5, so which recipe is valid can depend only on the selector and
    // on recipe 4's own assignment.
    for (int k = 1; k <= 6; ++k) Set(Item("BATCHINGASSIGN", k), 5);  // the others' assignments do not matter
    Set("BATCHINGASSIGN4", c.assignment4);
    for (const std::string& family : kFamilies) {
      for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(Item(family, k));
        const bool expected = k == c.valid_recipe;
        // Checked both ways: the validity procedure and the validity that the attribute procedure
        // leaves behind must agree.
        EXPECT_EQ(host.ComputeVarValidity(Item(family, k)), expected);
        EXPECT_EQ(host.ComputeVarAttrs(Item(family, k))->get_Validity(), expected);
      }
    }
  }
}

TEST_F(RecipeQuantitiesTest, CompensationModeAndStagesDoNotMatter) {
  // Recipe 2 stays valid for all five families with compensation mode 0 and two stages set.
  SelectRecipe(2, 2);
  Set("BATCHINGCOMPENSATIONMODE2", 0);
  Set("BATCHINGBATCHSTAGES2", 2);
  for (const std::string& family : kFamilies) {
    SCOPED_TRACE(family);
    EXPECT_TRUE(host.ComputeVarValidity(Item(family, 2)));
  }
}

// ---- The other attributes ----

TEST_F(RecipeQuantitiesTest, EveryQuantityIsDescribedInFullValidOrNot) {
  struct Family {
    std::string family;
    std::string label;
    bool class9;
    Variant lower_limit;
  };
  const std::string minimum = "|en|MIN BATCH QUANT.|de|MIN. FÜLLMENGE|fr|MIN BATCH QUANT.|it|MIN BATCH QUANT.";
  // For every option, locking state and recipe, the test expects: class flags 2 always, and 9 for
  // all families except the batch quantity; write handling only for a nonzero locking state; a
  // float type of 5.4f with scaling 1 and maximum 1e21. The lower limit is Integer 0, except for
  // the compensation quantity, where it is Double -1e21.
  const Family families[] = {
      {"BATCHINGBATCHQTY", "|en|BATCH QUANTITY|de|FÜLLMENGE|fr|BATCH QUANTITY|it|BATCH QUANTITY", false,
       Variant::Integer(0)},
      {"BATCHINGCOMPENSATIONQTY", "|en|FIX COMP. QUANT.|de|FIXE KORREKTUR|fr|FIX COMP. QUANT.|it|FIX COMP. QUANT.",
       true, Variant::Double(-1e21)},
      {"BATCHINGMINBATCHQTY", minimum, true, Variant::Integer(0)},
      {"BATCHINGMAXBATCHQTY", "|en|MAX BATCH QUANT.|de|MAX. FÜLLMENGE|fr|MAX BATCH QUANT.|it|MAX BATCH QUANT.", true,
       Variant::Integer(0)},
      {"BATCHINGPROGRESSNOTEQTY", "|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|PROGRESS NOTE", true,
       Variant::Integer(0)},
  };
  for (int option : {0, 1}) {
    Set("VERSIONINFOFCHIPBATCHFCT", option);
    for (int state : {0, 1, 2, 3}) {
      Set("HMISTATELOCKING", state);
      for (const Family& f : families) {
        for (int k = 1; k <= 6; ++k) {
          SCOPED_TRACE(Item(f.family, k) + " option " + std::to_string(option) + " state " + std::to_string(state));
          // Each recipe is selected in turn with assignment 2, so the unit path runs for all of
          // them.
          SelectRecipe(k, 2);
          auto obj = Variable(Item(f.family, k));
          obj->get_Classes()->put_Flag(8, true);  // left over from elsewhere: cleared
          host.ComputeVarAttrs(Item(f.family, k));
          EXPECT_EQ(obj->get_Validity(), option == 1);
          for (int i = 0; i <= 12; ++i) {
            EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 2 || (i == 9 && f.class9)) << "class " << i;
          }
          // Recipe 2's minimum label holds the same texts with the languages in another order. The
          // comparison is on the raw string, so that order is expected exactly.
          if (f.family == "BATCHINGMINBATCHQTY" && k == 2) {
            EXPECT_EQ(obj->get_Label(),
                      "|fr|MIN BATCH QUANT.|it|MIN BATCH QUANT.|en|MIN BATCH QUANT.|de|MIN. FÜLLMENGE");
          } else {
            EXPECT_EQ(obj->get_Label(), f.label);
          }
          EXPECT_EQ(obj->get_Help(), "");
          EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
          EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
          EXPECT_EQ(obj->get_PostEditActions(), nullptr);
          auto type = obj->get_Type();
          EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
          EXPECT_EQ(type->get_DisplayFormat(), "5.4f");
          EXPECT_EQ(type->get_EditFormat(), "5.4f");
          EXPECT_EQ(type->get_NumericFlag(), 0);
          EXPECT_EQ(type->get_ScalingFactor().type(), VarType::Integer);
          EXPECT_EQ(type->get_ScalingFactor().asInteger(), 1);
          const Variant min = type->get_MinValue(0);
          // Asserted on type first, so that an Integer 0 cannot pass where a Double limit is
          // expected.
          ASSERT_EQ(min.type(), f.lower_limit.type());
          EXPECT_TRUE(platform::Equal(min, f.lower_limit));
          const Variant max = type->get_MaxValue(0);
          ASSERT_EQ(max.type(), VarType::Double);
          EXPECT_EQ(max.asDouble(), 1e21);
        }
      }
    }
  }
}

TEST_F(RecipeQuantitiesTest, StepsRunInTheDescribedOrder) {
  SelectRecipe(6, 2);
  for (const std::string& family : kFamilies) {
    SCOPED_TRACE(family);
    EventLog log = NewLog();
    // Wraps the host's variable in a RecordingVariable and runs the model directly, so every
    // attribute get and put is logged in order.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(Item(family, 6)), log)};
    std::string name = Item(family, 6);
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // An event's text up to its first blank names its step, with get and put of Type counted as
      // one step. Consecutive events of the same step then merge, so a step may touch the object
      // many times.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Validity", "Classes", "Label", "Handling", "Unit", "Type"}));
  }
}

// ---- The rule over the selected recipe ----

class SelectedRecipeUnitTest : public RecipeQuantitiesTest {
 protected:
  // The unit text the rule leaves on a fresh variable object, and the kernel reads it made.
  template <class Rule>
  std::string Run(Rule rule, std::vector<std::string>* reads = nullptr) {
    // Records kernel reads through a RecordingKernel. The unit is preset to "stale" so that a rule
    // which clears it can be told apart from one that never touches it.
    EventLog log = NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    auto obj = Variable("BATCHINGBATCHSUM");
    obj->put_Unit("stale");
    rule(kernel, obj);
    if (reads) *reads = *log;
    return obj->get_Unit();
  }
};

TEST_F(SelectedRecipeUnitTest, FollowsOnlyTheSelectedRecipe) {
  for (int k = 1; k <= 6; ++k) {
    Set(Item("BATCHINGASSIGN", k), 2);
    Set(Item("BATCHINGINPUTFORMAT", k), 1);
  }
  Set("SYSUNITMASS", 1);
  Set("SYSUNITVOL", 2);
  // Every recipe has percent input and assignment 2 (kilograms), but recipe 3 is selected with
  // assignment 5. Only m³ or % can therefore come from recipe 3.
  SelectRecipe(3, 5);
  std::vector<std::string> reads;
  // Without the percent variant the input format is not read, even in %-input.
  EXPECT_EQ(Run(SelectedRecipeQuantityUnit, &reads), "|en|m³");
  EXPECT_EQ(reads, (std::vector<std::string>{"Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN3",
                                             "Variable SYSUNITVOL"}));
  EXPECT_EQ(Run(SelectedRecipeQuantityOrPercentUnit, &reads), "|en|%");
  // The percent variant stops after a nonzero input format, reading neither the assignment nor a
  // unit.
  EXPECT_EQ(reads, (std::vector<std::string>{"Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGINPUTFORMAT3"}));
  Set("BATCHINGINPUTFORMAT3", 0);
  EXPECT_EQ(Run(SelectedRecipeQuantityOrPercentUnit), "|en|m³");

  // Recipe 6 is as complete as the others.
  SelectRecipe(6, 12);
  Set("BATCHINGINPUTFORMAT6", 0);
  Set("SYSUNITSTDVOL", 2);
  EXPECT_EQ(Run(SelectedRecipeQuantityUnit), "|en|Sm³");
  EXPECT_EQ(Run(SelectedRecipeQuantityOrPercentUnit), "|en|Sm³");
}

TEST_F(SelectedRecipeUnitTest, NoRecipeSelectedLeavesTheUnitEmpty) {
  // Selector 6 is past the six recipes. Both rules read only the selector and must clear the
  // preset "stale" text.
  Set("BATCHINGBATCHSELECTOR", 6);
  std::vector<std::string> reads;
  EXPECT_EQ(Run(SelectedRecipeQuantityUnit, &reads), "");
  EXPECT_EQ(reads, (std::vector<std::string>{"Variable BATCHINGBATCHSELECTOR"}));
  EXPECT_EQ(Run(SelectedRecipeQuantityOrPercentUnit, &reads), "");
  EXPECT_EQ(reads, (std::vector<std::string>{"Variable BATCHINGBATCHSELECTOR"}));
}

}  // namespace
}  // namespace tarvelo::batching_quantities
