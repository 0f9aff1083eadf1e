// The order in which every current output variable fills its item, and which values it reads for that,
// in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::VarAspect;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;
using Lines = std::vector<std::string>;

class AttributeStepsTest : public ::testing::Test {
 protected:
  // Locking state 2 with both outputs present, and each output's assignment, simulation mode and
  // adjustment selection set, plus a mass flow unit. This puts the conditions on the paths that
  // read their inputs.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(2));
    Slots(host, 96, 96);
    for (const char* n : {"1", "2", "3"}) {
      host.SetValue(std::string("CURROUTPASSIGN") + n, Int(2));
      host.SetValue(std::string("CURROUTPSIMMODE") + n, Int(1));
      host.SetValue(std::string("CURROUTPADJSEL") + n, Int(1));
    }
    host.SetValue("SYSUNITMASSFLOW", Int(4));
  }

  // Every setting the attributes procedure of `name` makes, in order.
  Lines Events(const std::string& name) {
    // A fresh log for each call, so the result holds only the settings made for name.
    EventLog log = NewLog();
    // Wraps the host's registered variable so that every get and put on it is logged.
    Ref<host::IHartVariable> obj{
        std::make_shared<RecordingVariable>(host.FindItem(name, host::kItemVariable)->AsVariable(), log)};
    std::string item = name;
    // Runs a second, separate data model on the host's item, with the host's own kernel.
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), item, obj);
    return *log;
  }

  // The values that `procedure` reads, in order.
  Lines Reads(const std::string& name, bool validity_only = false) {
    // validity_only traces just the validity request instead of the full attributes, and only
    // reads are recorded.
    return testing_support::TraceVarRequest(host, name, validity_only ? VarAspect::kValidity : VarAspect::kAttrs,
                                            testing_support::Trace::kReads);
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
  // A separate model from the host's; Events computes with it onto the host's items.
  Ref<host::IDDDataModel> model = MakeRef<frame::DDDataModel>();
};

// One step per run of settings of one kind: "Handling 0 false", "Handling 1 true" are one "Handling".
Lines Steps(const Lines& events) {
  Lines steps;
  for (const std::string& event : events) {
    // "get Type" and "put Type" differ in their first word, so both are mapped to "Type". Every
    // other event is keyed by its first word.
    const std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
    // Only consecutive repeats merge: "Validity true", "Validity false", "Classes 2 true" gives
    // Validity, Classes. A kind that returns after another step is counted again.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

// Counts exact matches of the whole event text.
int Count(const Lines& events, const std::string& event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

TEST_F(AttributeStepsTest, EveryVariableFillsItsItemInTheConventionalOrder) {
  const Lines enumerated{"Validity", "Classes", "Label", "Handling", "Type"};
  const Lines edited{"Validity", "Classes", "Label", "Handling", "PostEditActions", "Type"};
  const Lines with_unit{"Validity", "Classes", "Label", "Handling", "Unit", "Type"};
  const Lines scale{"Validity", "Classes", "Label", "Handling", "PostEditActions", "Unit", "Type"};
  struct Family {
    std::string stem;
    Lines steps;
    bool new_type;         // a float gets a new type object
    int validity_of_one;   // how often output 1 sets its validity (True, then its condition)
  };
  const Family families[] = {
      {"CURROUTPASSIGN", edited, false, 1},
      {"CURROUTPASSIGNEDVAL04MA", scale, true, 2},
      {"CURROUTPASSIGNEDVAL20MA", scale, true, 2},
      {"CURROUTPSPAN", enumerated, false, 2},
      {"CURROUTPTIMECONST", with_unit, true, 2},
      {"CURROUTPFAILSAFEMODE", enumerated, false, 2},
      {"CURROUTPTERMINALNO", enumerated, false, 1},
      {"CURROUTPNOMINALCURR", with_unit, true, 2},
      {"CURROUTPSIMMODE", edited, false, 2},
      {"CURROUTPSIMVAL", with_unit, true, 2},
      {"CURROUTPMEASURINGMODE", enumerated, false, 2},
      {"CURROUTPADJSEL", edited, false, 2},
      {"CURROUTPADJVAL", with_unit, true, 2},
  };
  // Each family is checked for outputs 1 to 3.
  for (const Family& f : families) {
    for (int n = 1; n <= 3; ++n) {
      const std::string name = f.stem + std::to_string(n);
      SCOPED_TRACE(name);
      const Lines events = Events(name);
      Lines expected = f.steps;
      // the measuring modes of outputs 2 and 3 run their symmetry method before an edit
      if (f.stem == "CURROUTPMEASURINGMODE" && n > 1) expected.insert(expected.end() - 1, "PreEditActions");
      EXPECT_EQ(Steps(events), expected);
      // Outputs 2 and 3 always set validity twice; output 1 does so as many times as its family
      // says.
      EXPECT_EQ(Count(events, "Validity true") + Count(events, "Validity false"), n == 1 ? f.validity_of_one : 2);
      // Float families replace the type exactly once, and the others never do.
      EXPECT_EQ(Count(events, "put Type"), f.new_type ? 1 : 0);
      // handling: both flags cleared (write, then read), then read, then write where allowed
      const Lines handling(std::find(events.begin(), events.end(), "Handling 0 false"),
                           std::find(events.begin(), events.end(), "Handling 0 false") + 3);
      EXPECT_EQ(handling, (Lines{"Handling 0 false", "Handling 1 false", "Handling 1 true"}));
    }
  }
}

// The local flags set Label before Classes, and set neither validity nor handling.
TEST_F(AttributeStepsTest, LocalFlagsSetTheirLabelBeforeTheirClassAndNoValidityOrHandling) {
  for (const std::string name : {"is_Curr2Symmetry", "is_Curr3Symmetry"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Steps(Events(name)), (Lines{"Label", "Classes", "Type"}));
  }
}

TEST_F(AttributeStepsTest, ValuesAreReadInWrittenOrderAndOnlyWhereTheConditionNeedsThem) {
  // The two slot reads that precede each presence test for outputs 2 and 3.
  const Lines slots{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"};
  auto join = [](std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // validity, handling (assignment twice and the access state), unit (assignment, then its unit)
  EXPECT_EQ(Reads("CURROUTPASSIGNEDVAL04MA2"),
            join({slots, {"Variable CURROUTPASSIGN2"}, slots,
                  {"Variable CURROUTPASSIGN2", "Variable CURROUTPASSIGN2", "Variable HMISTATELOCKING"}, slots,
                  {"Variable CURROUTPASSIGN2", "Variable SYSUNITMASSFLOW"}}));
  // Output 1 makes no presence test, so it reads no slots.
  EXPECT_EQ(Reads("CURROUTPASSIGNEDVAL20MA1"),
            (Lines{"Variable CURROUTPASSIGN1", "Variable CURROUTPASSIGN1", "Variable CURROUTPASSIGN1",
                   "Variable HMISTATELOCKING", "Variable CURROUTPASSIGN1", "Variable SYSUNITMASSFLOW"}));
  // read only: the access state is not read
  EXPECT_EQ(Reads("CURROUTPTERMINALNO2"), slots);
  EXPECT_EQ(Reads("CURROUTPTERMINALNO1"), Lines{});
  // Nominal current of output 3 reads only its slots and its assignment.
  EXPECT_EQ(Reads("CURROUTPNOMINALCURR3"), join({slots, {"Variable CURROUTPASSIGN3"}}));
  // output 1 tests its range inline: the two ends, each read for both halves
  EXPECT_EQ(Reads("CURROUTPMEASURINGMODE1"),
            (Lines{"Variable CURROUTPASSIGN1", "Variable HMISTATELOCKING", "Variable CURROUTPASSIGNEDVAL04MA1",
                   "Variable CURROUTPASSIGNEDVAL20MA1", "Variable CURROUTPASSIGNEDVAL04MA1",
                   "Variable CURROUTPASSIGNEDVAL20MA1"}));
  // Outputs 2 and 3 read the symmetry flag instead of the two range ends.
  EXPECT_EQ(Reads("CURROUTPMEASURINGMODE3"),
            join({slots, {"Variable CURROUTPASSIGN3", "Variable HMISTATELOCKING", "Variable is_Curr3Symmetry"}}));
  // The validity of the simulation value needs its slots, its assignment and its simulation mode.
  EXPECT_EQ(Reads("CURROUTPSIMVAL3", true),
            join({slots, {"Variable CURROUTPASSIGN3", "Variable CURROUTPSIMMODE3"}}));
  // The adjustment value's validity also reads the locking state after its selection.
  EXPECT_EQ(Reads("CURROUTPADJVAL2", true),
            join({slots, {"Variable CURROUTPASSIGN2", "Variable CURROUTPADJSEL2", "Variable HMISTATELOCKING"}}));
  EXPECT_EQ(Reads("CURROUTPADJSEL1", true), (Lines{"Variable CURROUTPASSIGN1", "Variable HMISTATELOCKING"}));

  // An absent output reads its slots for each step and nothing else.
  Slots(host, 68, 255);
  // Three steps (validity, handling, unit) read only the slots each time.
  EXPECT_EQ(Reads("CURROUTPASSIGNEDVAL04MA3"), join({slots, slots, slots}));
  EXPECT_EQ(Reads("CURROUTPADJVAL3", true), slots);
}

// Limits are handed over as the constants are written: 0, 25 and 100 as 16-bit integers, 0.01 and the
// unbounded 1e21 as doubles.
TEST_F(AttributeStepsTest, RangeLimitsKeepTheKindOfTheirConstants) {
  using platform::VarType;
  struct Case {
    const char* name;
    Variant min, max;
  };
  const Case cases[] = {
      {"CURROUTPASSIGNEDVAL04MA2", Variant::Double(-1e21), Variant::Double(1e21)},
      {"CURROUTPASSIGNEDVAL20MA3", Variant::Double(-1e21), Variant::Double(1e21)},
      {"CURROUTPTIMECONST1", Variant::Double(0.01), Variant::Integer(100)},
      {"CURROUTPNOMINALCURR2", Variant::Integer(0), Variant::Double(1e21)},
      {"CURROUTPSIMVAL3", Variant::Integer(0), Variant::Integer(25)},
      {"CURROUTPADJVAL1", Variant::Double(-1e21), Variant::Double(1e21)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto type = host.ComputeVarAttrs(c.name)->get_Type();
    // Minimum and maximum are both checked, by kind and by value.
    for (const auto& [actual, expected] : {std::pair{type->get_MinValue(0), c.min}, {type->get_MaxValue(0), c.max}}) {
      // The kind is compared on its own, so an Integer 100 where a Double 100 is expected fails.
      EXPECT_EQ(actual.type(), expected.type());
      EXPECT_TRUE(platform::Equal(actual, expected)) << testing_support::Describe(actual);
    }
    // The scaling factor is an Integer in every case.
    EXPECT_EQ(type->get_ScalingFactor().type(), VarType::Integer);
  }
}

TEST_F(AttributeStepsTest, AssignmentListReadsEveryTermOfEveryBlockWhereTheBlockStands) {
  const Lines slots{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"};
  const std::string option = "Variable VERSIONINFOFCHIPDENSFCT";
  const std::string function = "Variable DENSITYPARADENSFUNCTIONASSIGN";
  const std::string mode = "Variable DENSITYPARAFLEXDENSMODE";
  // A concentration entry reads the option, the function twice and the mode twice, while a
  // density-function entry reads only the option and the function.
  const Lines concentration{option, function, function, mode, mode};
  const Lines density_function{option, function};
  Lines expected = slots;                                  // validity (output present)
  expected.push_back("Variable HMISTATELOCKING");          // handling
  expected.push_back("Variable HMISTATELOCKING");          // TESTPOINTS
  for (int block = 0; block < 2; ++block) {                // 12, 13 and 14, 15
    expected.insert(expected.end(), concentration.begin(), concentration.end());
  }
  expected.insert(expected.end(), density_function.begin(), density_function.end());  // 16
  for (int block = 0; block < 2; ++block) {                                           // 17, 18 and 19, 20
    expected.insert(expected.end(), concentration.begin(), concentration.end());
  }
  for (int block = 0; block < 8; ++block) {  // 21, then 22 to 28
    expected.insert(expected.end(), density_function.begin(), density_function.end());
  }
  // Code 29 reads the option, function and mode, and the mode a second time.
  for (const std::string& read : {option, function, mode, mode}) expected.push_back(read);  // 29
  expected.push_back("Variable VERSIONINFOFCHIPBATCHFCT");
  expected.push_back("Variable VERSIONINFOFCHIPADVDIG");
  expected.push_back("Variable MAINTENANCEACQUSIITIONMODE");
  expected.push_back("Variable VERSIONINFOFCHIPVISCOSITY");
  // After the density entries come the four option reads, in the order batch, advanced
  // diagnostics, acquisition mode, viscosity.
  EXPECT_EQ(Reads("CURROUTPASSIGN2"), expected);
  // output 1 makes no presence test
  expected.erase(expected.begin(), expected.begin() + 2);
  EXPECT_EQ(Reads("CURROUTPASSIGN1"), expected);
}

}  // namespace
}  // namespace tarvelo::current_outputs
