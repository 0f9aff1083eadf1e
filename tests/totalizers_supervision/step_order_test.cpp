// The order in which the totalizer and supervision procedures read other items and fill their object,
// where the description departs from the usual order or reads a term more than once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;
using Steps = std::vector<std::string>;

class StepOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }

  // The kernel reads ("Variable NAME") and the settings on the object, in one log; the type's own
  // settings and the class flags are left out, consecutive repeats of a setting (not of a read) are folded.
  Steps Run(const std::string& name) {
    EventLog log = NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    Ref<host::IHartVariable> obj{
        std::make_shared<RecordingVariable>(host.FindItem(name, host::kItemVariable)->AsVariable(), log)};
    auto model = MakeRef<frame::DDDataModel>();
    std::string item = name;
    model->ComputeVarAttrs(kernel, host.ComponentModel(), item, obj);
    Steps steps;
    for (const std::string& event : *log) {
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

}  // namespace
}  // namespace tarvelo::totalizers_supervision
