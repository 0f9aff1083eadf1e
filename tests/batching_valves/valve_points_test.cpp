// The valve switch points of the six recipes, and the closing point of valve 1 in the running batch.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::batching_valves {
namespace {

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using platform::VarType;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// One family of per-recipe valve points, expanded to six items by Item with recipe numbers 1 to 6.
// Its stages value is compared with BATCHINGBATCHSTAGESk, where -1 means validity never depends on
// the stage value and that variable is not read. Its closing flag selects the lower limit that
// ExpectFloat checks: a double of -1e21 instead of an integer 0.
struct Family {
  std::string prefix;
  int stages;  // the stage value the family needs; -1: any
  std::string label;
  bool closing;  // closing points of valves 2 and 3 reach below 0
};
// Five families are listed. BATCHINGCLOSEVALVE1 is a single item with no recipe number, so it is
// tested on its own in the last section.
const std::vector<Family> kFamilies = {
    {"BATCHINGOPENVALVE1", -1, "|en|OPEN VALVE 1|de|öFFNEN VENTIL 1|fr|OPEN VALVE 1|it|OPEN VALVE 1", false},
    {"BATCHINGOPENVALVE2", 1, "|en|OPEN VALVE 2|de|öFFNEN VENTIL 2|fr|OPEN VALVE 2|it|OPEN VALVE 2", false},
    {"BATCHINGCLOSEVALVE2", 1, "|en|CLOSE VALVE 2|de|SCHLIESSEN V-2|fr|CLOSE VALVE 2|it|CLOSE VALVE 2", true},
    {"BATCHINGOPENVALVE3", 2, "|en|OPEN VALVE 3|de|öFFNEN VENTIL 3|fr|OPEN VALVE 3|it|OPEN VALVE 3", false},
    {"BATCHINGCLOSEVALVE3", 2, "|en|CLOSE VALVE 3|de|SCHLIESSEN V-3|fr|CLOSE VALVE 3|it|CLOSE VALVE 3", true},
};

// Appends the number without a separator, so Item("BATCHINGASSIGN", 3) gives "BATCHINGASSIGN3" and
// Item("BATCHINGOPENVALVE2", 3) gives "BATCHINGOPENVALVE23".
std::string Item(const std::string& family, int k) { return family + std::to_string(k); }

class ValvePointsTest : public ::testing::Test {
 protected:
  // SetUp gives every variable that the point computations read a defined value, so each test only
  // sets what it varies. Selector 0 selects recipe 1, the option is on, access state 1 allows
  // writing, and every recipe starts unassigned with input format 0 and stage value 0.
  void SetUp() override {
    host.InitAll();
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
    // The arbitrary units are stored as strings, and the unit comes back exactly as stored, with
    // no language tag (see the "bbX" case below).
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("kgX"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("bbX"));
  }

  // The value is narrowed to a 16-bit integer; every value the tests use fits.
  void Set(const std::string& name, int value) {
    host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value)));
  }
  // Returns the host's registered variable object, so a test can inspect the attributes that
  // ComputeVarAttrs wrote into it.
  Ref<host::IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Traces the variables read while computing the full attributes or only the validity. Each read
  // appears as "Variable NAME", in read order.
  std::vector<std::string> Reads(const std::string& name, bool attrs) {
    return TraceVarRequest(host, name, attrs ? VarAspect::kAttrs : VarAspect::kValidity, Trace::kReads);
  }
  // Checks the float type description of a point. The type of the lower limit is asserted before
  // the values are compared, so a type mismatch stops the check instead of comparing unlike
  // variants.
  void ExpectFloat(const Ref<host::IHartVariable>& obj, const Variant& lower_limit) {
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
    EXPECT_EQ(type->get_DisplayFormat(), "5.4f");
    EXPECT_EQ(type->get_EditFormat(), "5.4f");
    EXPECT_EQ(type->get_NumericFlag(), 0);
    EXPECT_EQ(type->get_ScalingFactor().type(), VarType::Integer);
    EXPECT_EQ(type->get_ScalingFactor().asInteger(), 1);
    const Variant min = type->get_MinValue(0);
    ASSERT_EQ(min.type(), lower_limit.type());
    EXPECT_TRUE(platform::Equal(min, lower_limit));
    const Variant max = type->get_MaxValue(0);
    ASSERT_EQ(max.type(), VarType::Double);
    EXPECT_EQ(max.asDouble(), 1e21);
  }

  // The host gets its own DDDataModel. The separate model is called directly in
  // StepsRunInTheDescribedOrder, so that a recording variable, not the host's object, receives the
  // writes.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
  Ref<host::IDDDataModel> model = MakeRef<frame::DDDataModel>();
};

// ---- Per-recipe switch points ----

TEST_F(ValvePointsTest, OnlyTheSelectedRecipesPointsOfItsStageCountAreValid) {
  // Every recipe is assigned, so only the selector and the stage value decide validity. Stage
  // values 3 and -1 match no family's stage value.
  for (int k = 1; k <= 6; ++k) Set(Item("BATCHINGASSIGN", k), 2);
  for (int stages : {0, 1, 2, 3, -1}) {
    for (int k = 1; k <= 6; ++k) Set(Item("BATCHINGBATCHSTAGES", k), stages);
    for (int selected = 1; selected <= 6; ++selected) {
      // The selector is zero-based: selector 0 selects recipe 1.
      Set("BATCHINGBATCHSELECTOR", selected - 1);
      for (const Family& f : kFamilies) {
        for (int k = 1; k <= 6; ++k) {
          SCOPED_TRACE(Item(f.prefix, k) + " stages " + std::to_string(stages) + " selected " +
                       std::to_string(selected));
          // Example with stage value 2 and recipe 3 selected: items OPENVALVE13, OPENVALVE33 and
          // CLOSEVALVE33 are valid, while OPENVALVE23 and CLOSEVALVE23 are not. With stage value 3
          // or -1, only the OPENVALVE1 item of the selected recipe stays valid.
          const bool expected = k == selected && (f.stages < 0 || f.stages == stages);
          EXPECT_EQ(host.ComputeVarValidity(Item(f.prefix, k)), expected);
          // The validity computed alone and the validity inside the full attributes must agree.
          EXPECT_EQ(host.ComputeVarAttrs(Item(f.prefix, k))->get_Validity(), expected);
        }
      }
    }
  }
}

// Recipe 3 is selected, and each pair turns off exactly one condition: the option (with the recipe
// assigned), or the assignment (with the option on).
TEST_F(ValvePointsTest, OptionOffOrRecipeOffMakesEveryPointInvalid) {
  Set("BATCHINGBATCHSELECTOR", 2);
  for (int stages : {0, 1, 2}) {
    Set("BATCHINGBATCHSTAGES3", stages);
    for (auto [option, assignment] : {std::pair{0, 2}, std::pair{1, 0}}) {
      Set("VERSIONINFOFCHIPBATCHFCT", option);
      Set("BATCHINGASSIGN3", assignment);
      for (const Family& f : kFamilies) {
        SCOPED_TRACE(Item(f.prefix, 3) + " stages " + std::to_string(stages) + " option " + std::to_string(option));
        EXPECT_FALSE(host.ComputeVarValidity(Item(f.prefix, 3)));
      }
    }
  }
}

// Recipe 3 is selected, assigned and given stage value 2, so every family's item 3 is valid and
// the full attribute path runs.
TEST_F(ValvePointsTest, ReadsComeInStepOrderAndOnlyOnThePathTaken) {
  Set("BATCHINGBATCHSELECTOR", 2);
  Set("BATCHINGASSIGN3", 2);
  Set("BATCHINGBATCHSTAGES3", 2);
  Set("SYSUNITMASS", 6);
  // These reads are common to every family, in this order: option, selector, then the selected
  // recipe's assignment.
  const std::vector<std::string> recipe = {"Variable VERSIONINFOFCHIPBATCHFCT", "Variable BATCHINGBATCHSELECTOR",
                                           "Variable BATCHINGASSIGN3"};
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.prefix);
    std::vector<std::string> validity = recipe;
    // Only families whose validity depends on the stage value read it; OPENVALVE1 does not.
    if (f.stages >= 0) validity.push_back("Variable BATCHINGBATCHSTAGES3");
    EXPECT_EQ(Reads(Item(f.prefix, 3), false), validity);

    std::vector<std::string> attrs = validity;
    // After the validity, the attributes read the access state and the recipe's input format.
    attrs.insert(attrs.end(), {"Variable HMISTATELOCKING", "Variable BATCHINGINPUTFORMAT3"});
    Set("BATCHINGINPUTFORMAT3", 1);
    // Input format 1 gives the percent unit (see the cases of UnitFollowsTheItemsOwnRecipe), so
    // the unit lookup stops there.
    EXPECT_EQ(Reads(Item(f.prefix, 3), true), attrs);  // percent: no assignment, no unit read
    Set("BATCHINGINPUTFORMAT3", 0);
    // With input format 0, the assignment is read again. Assignment 2 then leads to the mass unit
    // code and, for code 6, the arbitrary mass string.
    attrs.insert(attrs.end(), {"Variable BATCHINGASSIGN3", "Variable SYSUNITMASS", "Variable SYSUNITARBITRARYMASS"});
    EXPECT_EQ(Reads(Item(f.prefix, 3), true), attrs);
  }
}

TEST_F(ValvePointsTest, UnitFollowsTheItemsOwnRecipe) {
  struct Case {
    int input_format;
    int assignment;
    const char* unit_variable;
    int code;
    const char* unit;
  };
  // The assignment selects which unit variable is read, and the code picks the unit from it. Codes
  // past a table give an empty unit, as do assignments 0, 1 and 13. Input formats 1 and 2 give "%"
  // whatever the assignment. Example: assignment 7 with mass code 1 gives "|en|kg".
  const Case cases[] = {
      {0, 7, "SYSUNITMASS", 1, "|en|kg"}, {0, 12, "SYSUNITSTDVOL", 3, "|en|Scf"},
      {0, 8, "SYSUNITVOL", 21, "bbX"},                                   // as stored, no tag
      {0, 11, "SYSUNITVOL", 2, "|en|m³"}, {0, 2, "SYSUNITMASS", 7, ""},  // codes past a table
      {0, 5, "SYSUNITVOL", 22, ""},       {0, 9, "SYSUNITSTDVOL", 4, ""},
      {0, 0, "SYSUNITMASS", 1, ""},       {0, 1, "SYSUNITMASS", 1, ""},
      {0, 13, "SYSUNITMASS", 1, ""},      {1, 2, "SYSUNITMASS", 1, "|en|%"},
      {1, 0, "SYSUNITMASS", 1, "|en|%"},  {2, 2, "SYSUNITMASS", 1, "|en|%"},
  };
  // Recipe 1 is selected: the points of recipe 4 are invalid but keep recipe 4's unit.
  Set("BATCHINGASSIGN1", 5);
  // Recipe 1, the selected recipe, is set to give "%", so a unit taken from the wrong recipe would
  // show up in the comparisons.
  Set("BATCHINGINPUTFORMAT1", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.input_format) + "/" + std::to_string(c.assignment) + " " + c.unit_variable + " " +
                 std::to_string(c.code));
    // Unit codes from earlier cases are not reset. Each expected unit depends only on the variable
    // that the assignment selects.
    Set("BATCHINGINPUTFORMAT4", c.input_format);
    Set("BATCHINGASSIGN4", c.assignment);
    Set(c.unit_variable, c.code);
    for (const Family& f : kFamilies) {
      SCOPED_TRACE(f.prefix);
      EXPECT_EQ(host.ComputeVarAttrs(Item(f.prefix, 4))->get_Unit(), c.unit);
    }
  }
}

// With the option both off and on, every point gets the same full description in every access
// state.
TEST_F(ValvePointsTest, EveryPointIsDescribedInFullValidOrNot) {
  for (int option : {0, 1}) {
    Set("VERSIONINFOFCHIPBATCHFCT", option);
    for (int state : {0, 1, 2, 3}) {
      Set("HMISTATELOCKING", state);
      for (const Family& f : kFamilies) {
        for (int k = 1; k <= 6; ++k) {
          SCOPED_TRACE(Item(f.prefix, k) + " option " + std::to_string(option) + " state " + std::to_string(state));
          auto obj = Variable(Item(f.prefix, k));
          // The flag set beforehand shows that ComputeVarAttrs rewrites the whole class set
          // instead of only adding flags.
          obj->get_Classes()->put_Flag(8, true);  // left over from elsewhere: cleared
          host.ComputeVarAttrs(Item(f.prefix, k));
          // Of classes 0 to 12, exactly classes 2 and 9 must be set.
          for (int i = 0; i <= 12; ++i) EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 2 || i == 9) << "class " << i;
          EXPECT_EQ(obj->get_Label(), f.label);
          EXPECT_EQ(obj->get_Help(), "");
          EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
          // Writing is allowed only when HMISTATELOCKING is above 0; state 0 makes the point
          // read-only.
          EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
          EXPECT_EQ(obj->get_PostEditActions(), nullptr);
          ExpectFloat(obj, f.closing ? Variant::Double(-1e21) : Variant::Integer(0));
        }
      }
    }
  }
}

TEST_F(ValvePointsTest, StepsRunInTheDescribedOrder) {
  for (const Family& f : kFamilies) {
    SCOPED_TRACE(f.prefix);
    EventLog log = NewLog();
    // The recording variable wraps recipe 2's host variable and logs each access into log.
    Ref<host::IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(Item(f.prefix, 2)), log)};
    std::string name = Item(f.prefix, 2);
    // The model is called directly with the host's kernel and component model, so the writes go to
    // the recording wrapper.
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // "get Type" and "put Type" both count as the Type step; any other event is keyed by its
      // first word.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      // Runs of the same step are collapsed into one. A step that came back later would appear
      // twice and fail the comparison.
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Validity", "Classes", "Label", "Handling", "Unit", "Type"}));
  }
}

// ---- The closing point of valve 1 in the running batch ----

TEST_F(ValvePointsTest, CloseValve1IsValidWhileTheSelectedRecipeIsInUse) {
  struct Case {
    const char* what;
    int option;
    int selector;
    // Selector 6 names no recipe, since recipes are selected by 0 to 5.
    int assignment;  // of the selected recipe (recipe 1 when the selector names none)
    bool valid;
  };
  const Case cases[] = {
      {"recipe 1 in use", 1, 0, 2, true},
      {"recipe 6 in use", 1, 5, 9, true},
      {"selected recipe off", 1, 3, 0, false},
      {"no recipe selected", 1, 6, 2, false},
      {"option off, recipe 1", 0, 0, 2, false},
      // The option is part of the recipe-1 term only.
      {"option off, recipe 2", 0, 1, 2, true},
      {"option off, recipe 6", 0, 5, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Set("VERSIONINFOFCHIPBATCHFCT", c.option);
    Set("BATCHINGBATCHSELECTOR", c.selector);
    // Every assignment is cleared, so only the one set next can make the point valid.
    for (int k = 1; k <= 6; ++k) Set(Item("BATCHINGASSIGN", k), 0);
    // Selectors 0 to 5 set recipe selector+1. Selector 6 sets recipe 1, and the expected result is
    // still invalid, which shows that the recipe-1 term needs selector 0 as well.
    Set(Item("BATCHINGASSIGN", c.selector <= 5 ? c.selector + 1 : 1), c.assignment);
    EXPECT_EQ(host.ComputeVarValidity("BATCHINGCLOSEVALVE1"), c.valid);
    EXPECT_EQ(host.ComputeVarAttrs("BATCHINGCLOSEVALVE1")->get_Validity(), c.valid);
  }
}

TEST_F(ValvePointsTest, CloseValve1UnitFollowsTheSelectedRecipeOnly) {
  struct Case {
    int selector;
    int input_format;
    int assignment;
    const char* unit;
  };
  // The unit codes stay fixed for every case; only the recipes change.
  Set("SYSUNITMASS", 6);
  Set("SYSUNITVOL", 2);
  Set("SYSUNITSTDVOL", 1);
  // Example: selector 5 selects recipe 6, and assignment 9 reads SYSUNITSTDVOL code 1, giving
  // "|en|Nm³". Assignment 10 gives the arbitrary mass string "kgX". Selector 6 selects no recipe
  // and gives an empty unit.
  const Case cases[] = {
      {5, 0, 9, "|en|Nm³"}, {0, 0, 9, "|en|Nm³"}, {2, 0, 10, "kgX"}, {3, 0, 11, "|en|m³"},
      {4, 1, 0, "|en|%"},   {1, 2, 2, "|en|%"},   {1, 0, 0, ""},     {6, 0, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selector) + " " + std::to_string(c.input_format) + "/" +
                 std::to_string(c.assignment));
    // Every other recipe holds values that would give another unit.
    for (int k = 1; k <= 6; ++k) {
      // Each case first resets every recipe to assignment 5 with alternating input formats, so a
      // unit taken from another recipe would differ from the one expected.
      Set(Item("BATCHINGASSIGN", k), 5);
      Set(Item("BATCHINGINPUTFORMAT", k), k % 2);
    }
    Set("BATCHINGBATCHSELECTOR", c.selector);
    // For selector 6 nothing more is set, and the other recipes' values must not leak into the
    // unit.
    if (c.selector <= 5) {
      Set(Item("BATCHINGINPUTFORMAT", c.selector + 1), c.input_format);
      Set(Item("BATCHINGASSIGN", c.selector + 1), c.assignment);
    }
    EXPECT_EQ(host.ComputeVarAttrs("BATCHINGCLOSEVALVE1")->get_Unit(), c.unit);
  }
}

TEST_F(ValvePointsTest, CloseValve1ReadsTheRunningBatchThenTheSelectedRecipe) {
  // Selector 4 selects recipe 5, which is assigned.
  Set("BATCHINGBATCHSELECTOR", 4);
  Set("BATCHINGASSIGN5", 2);
  Set("SYSUNITMASS", 1);
  // Selector and assignment of recipe 1, the option, then selector and assignment of recipes 2 to 6.
  std::vector<std::string> validity = {"Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGASSIGN1",
                                       "Variable VERSIONINFOFCHIPBATCHFCT"};
  // The selector and assignment of recipes 2 to 6 are all read, even though recipe 5 already makes
  // the point valid.
  for (int k = 2; k <= 6; ++k) {
    validity.push_back("Variable BATCHINGBATCHSELECTOR");
    validity.push_back("Variable " + Item("BATCHINGASSIGN", k));
  }
  EXPECT_EQ(Reads("BATCHINGCLOSEVALVE1", false), validity);
  std::vector<std::string> attrs = validity;
  // Read only in every state: the access state is not read.
  attrs.insert(attrs.end(), {"Variable BATCHINGBATCHSELECTOR", "Variable BATCHINGINPUTFORMAT5",
                             "Variable BATCHINGASSIGN5", "Variable SYSUNITMASS"});
  // Unlike the earlier trace with mass code 6, mass code 1 leads to no read of
  // SYSUNITARBITRARYMASS.
  EXPECT_EQ(Reads("BATCHINGCLOSEVALVE1", true), attrs);
}

TEST_F(ValvePointsTest, CloseValve1IsAReadOnlyFloatInEveryState) {
  // Selector 0 makes the point valid (recipe 1 assigned, option on); selector 6 makes it invalid.
  for (int selector : {0, 6}) {
    Set("BATCHINGBATCHSELECTOR", selector);
    Set("BATCHINGASSIGN1", 2);
    for (int state : {0, 1, 2, 3}) {
      SCOPED_TRACE("selector " + std::to_string(selector) + " state " + std::to_string(state));
      Set("HMISTATELOCKING", state);
      auto obj = Variable("BATCHINGCLOSEVALVE1");
      // Write handling and class 8 are set beforehand, so the test shows that both are
      // overwritten.
      obj->put_Handling(host::kHandlingWrite, true);
      obj->get_Classes()->put_Flag(8, true);
      host.ComputeVarAttrs("BATCHINGCLOSEVALVE1");
      for (int i = 0; i <= 12; ++i) EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 2 || i == 9) << "class " << i;
      EXPECT_EQ(obj->get_Label(), "|en|CLOSE VALVE 1|de|SCHLIESSEN V-1|fr|CLOSE VALVE 1|it|CLOSE VALVE 1");
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // This point is never writable, unlike the per-recipe points in states above 0.
      EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
      ExpectFloat(obj, Variant::Integer(0));
    }
  }
}

}  // namespace
}  // namespace tarvelo::batching_valves
