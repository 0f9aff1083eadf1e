// The order in which the totalizer and supervision procedures read other items and fill their object,
// where the description departs from the usual order or reads a term more than once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using Steps = std::vector<std::string>;

class StepOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }

  // The kernel reads ("Variable NAME") and the settings on the object, in one log; the type's own
  // settings and the class flags are left out, consecutive repeats of a setting (not of a read) are folded.
  Steps Run(const std::string& name) {
    Steps steps;
    for (const std::string& event : testing_support::TraceVarRequest(host, name)) {
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event;
      if (steps.empty() || steps.back() != step || step.starts_with("Variable ")) steps.push_back(step);
    }
    return steps;
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(StepOrderTest, SumSetsReadBeforeReadingTheAccessStateTwiceThenPicksItsUnit) {
  Set("TOTASSIGN2", 5);
  Set("TOTUNITVOL2", 10);
  Set("HMISTATELOCKING", 3);
  EXPECT_EQ(Run("TOTSUM2"),
            (Steps{"Validity true", "Variable TOTASSIGN2", "Validity true", "Classes", "Label", "Handling 0 false",
                   "Handling 1 false", "Handling 1 true", "Variable HMISTATELOCKING", "Variable HMISTATELOCKING",
                   "Handling 0 true", "Unit", "Variable TOTASSIGN2", "Variable TOTUNITVOL2", "Unit", "Type"}));
}

TEST_F(StepOrderTest, SumOfAnUnassignedTotalizerReadsNoUnitVariable) {
  Set("TOTASSIGN1", 0);
  Set("HMISTATELOCKING", 0);
  EXPECT_EQ(Run("TOTOVERFLOW1"),
            (Steps{"Validity true", "Variable TOTASSIGN1", "Validity false", "Classes", "Label", "Handling 0 false",
                   "Handling 1 false", "Handling 1 true", "Variable HMISTATELOCKING", "Variable HMISTATELOCKING",
                   "Unit", "Variable TOTASSIGN1", "Type"}));
}

TEST_F(StepOrderTest, UnitVariableReadsItsAssignmentOncePerComparison) {
  Set("TOTASSIGN3", 1);
  Set("HMISTATELOCKING", 1);
  EXPECT_EQ(Run("TOTUNITMASS3"), (Steps{"Validity true", "Variable TOTASSIGN3", "Variable TOTASSIGN3",
                                        "Variable TOTASSIGN3", "Validity true", "Classes", "Label", "Handling 0 false",
                                        "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true",
                                        "Handling 0 true", "PreEditActions", "PostEditActions", "Type"}));
}

TEST_F(StepOrderTest, PresentConditionGetsItsPostReadActionAfterTheType) {
  EXPECT_EQ(Run("SUPERVISIONPRESENTSYSCONDSTRING"),
            (Steps{"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Handling 1 true",
                   "Type", "PostReadActions"}));
}

TEST_F(StepOrderTest, SystemResetSetsItsEditActionBeforeItsWriteAction) {
  Set("HMISTATELOCKING", 0);
  EXPECT_EQ(
      Run("SUPERVISIONRST"),
      (Steps{"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING",
             "Handling 1 true", "PostEditActions", "PostWriteActions", "Type", "Variable HMISTATELOCKING",
             "Variable HMISTATELOCKING", "Variable HMISTATELOCKING", "Variable HMISTATELOCKING"}));
}

// Every conditional block of the system error list reads its own terms where it stands, also those a
// bare device already fails; the internal errors 1 to 17 share one test of the access state.
TEST_F(StepOrderTest, SystemErrorListReadsEveryTermOfEveryBlockInListOrder) {
  Set("HMISTATELOCKING", 0);
  for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) Set(slot, 255);
  const Steps head{"Validity true",
                   "Classes",
                   "Label",
                   "Handling 0 false",
                   "Handling 1 false",
                   "Variable HMISTATELOCKING",
                   "Handling 1 true",
                   "PreEditActions",
                   "PostEditActions",
                   "Type"};
  const Steps internal{"Variable HMISTATELOCKING"};
  // Current output 2 (slot 2 or 3), then current output 3 (slots 2 and 3).
  const Steps currents{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY2",
                       "Variable HWBLOCKTABLEENTRY3"};
  const Steps range_and_stack{"Variable is_FreqAssign1", "Variable is_FreqAssign2", "Variable is_PulseAssign1",
                              "Variable is_PulseAssign2"};
  const Steps simulated_pf{"Variable is_FreqAssign1", "Variable is_FreqAssign2", "Variable is_StateAssign1",
                           "Variable is_StateAssign2"};
  // Relay output 1, relay output 2 (slots 2 and 3, 3 and 4, 2 and 4), the status input.
  const Steps relays_and_input{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                               "Variable HWBLOCKTABLEENTRY4", "Variable HWBLOCKTABLEENTRY2",
                               "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY3",
                               "Variable HWBLOCKTABLEENTRY4", "Variable HWBLOCKTABLEENTRY2",
                               "Variable HWBLOCKTABLEENTRY4", "Variable HWBLOCKTABLEENTRY4"};
  const Steps deviations{"Variable VERSIONINFOFCHIPADVDIG", "Variable MAINTENANCEACQUSIITIONMODE"};
  Steps expected;
  for (const Steps* part : {&head, &internal, &currents, &range_and_stack, &currents, &range_and_stack, &currents,
                            &simulated_pf, &relays_and_input, &deviations}) {
    expected.insert(expected.end(), part->begin(), part->end());
  }
  EXPECT_EQ(Run("SUPERVISIONASSIGNSYSERROR"), expected);
}

// Entries 8 and 9 test either pulse/frequency output and either relay output, every slot term read.
TEST_F(StepOrderTest, TroubleshootingReadsItsOptionAndSlotTermsEntryByEntry) {
  Set("HMISTATELOCKING", 2);
  EXPECT_EQ(
      Run("SUPERVISIONRSTFCTBLOCKFAILURE"),
      (Steps{"Validity true", "Variable HMISTATELOCKING", "Validity true", "Classes", "Label", "Handling 0 false",
             "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true", "Handling 0 true", "Type",
             "Variable VERSIONINFOFCHIPDENSFCT",
             // entry 8: pulse/frequency output 1 or 2
             "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY2",
             "Variable HWBLOCKTABLEENTRY3",
             // entry 9: relay output 1 or 2
             "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4",
             "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY3",
             "Variable HWBLOCKTABLEENTRY4", "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY4",
             // entry 10: the status input
             "Variable HWBLOCKTABLEENTRY4", "Variable VERSIONINFOFCHIPBATCHFCT", "Variable VERSIONINFOFCHIPADVDIG"}));
}

TEST_F(StepOrderTest, FailsafeModeReadsTheAccessStateAgainForItsLastEntry) {
  Set("HMISTATELOCKING", 0);
  EXPECT_EQ(Run("TOTALLFAILSAFEMODE"),
            (Steps{"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false",
                   "Variable HMISTATELOCKING", "Handling 1 true", "Type", "Variable HMISTATELOCKING"}));
}

// The measurand is read once for the unit; without a measurand no unit variable is read and the empty
// unit is set once more.
TEST_F(StepOrderTest, SimulatedValueReadsTheMeasurandThenOneUnitVariable) {
  Set("HMISTATELOCKING", 1);
  Set("SUPERVISIONSIMMEASVAR", 5);
  Set("SYSUNITSTDDENSITY", 1);
  EXPECT_EQ(
      Run("SUPERVISIONSIMVAL"),
      (Steps{"Validity true", "Variable SUPERVISIONSIMMEASVAR", "Validity true", "Classes", "Label", "Handling 0 false",
             "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true", "Handling 0 true", "Unit",
             "Variable SUPERVISIONSIMMEASVAR", "Variable SYSUNITSTDDENSITY", "Unit", "Type"}));
  Set("SUPERVISIONSIMMEASVAR", 0);
  EXPECT_EQ(Run("SUPERVISIONSIMVAL"),
            (Steps{"Validity true", "Variable SUPERVISIONSIMMEASVAR", "Validity false", "Classes", "Label",
                   "Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true",
                   "Handling 0 true", "Unit", "Variable SUPERVISIONSIMMEASVAR", "Unit", "Type"}));
}

// Both terms of a two-term validity are read although the option already fails; a warning level reads
// the access state after clearing its handling.
TEST_F(StepOrderTest, DiagnosticValuesReadBothValidityTermsAndTheirUnitVariableOnce) {
  Set("VERSIONINFOFCHIPADVDIG", 0);
  Set("HMISTATELOCKING", 1);
  Set("SYSUNITMASSFLOW", 6);
  EXPECT_EQ(Run("MAINTENANCEUSERREFVALMASSFLOW"),
            (Steps{"Validity true", "Variable VERSIONINFOFCHIPADVDIG", "Variable MAINTENANCESELECTREFCOND",
                   "Validity false", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Handling 1 true",
                   "Unit", "Variable SYSUNITMASSFLOW", "Unit", "Type"}));
  EXPECT_EQ(Run("MAINTENANCEWARNLEVELELDYNSENS"),
            (Steps{"Validity true", "Variable VERSIONINFOFCHIPADVDIG", "Variable MAINTENANCEWARNINGMODE",
                   "Validity false", "Classes", "Label", "Handling 0 false", "Handling 1 false",
                   "Variable HMISTATELOCKING", "Handling 1 true", "Handling 0 true", "Unit", "Type"}));
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
