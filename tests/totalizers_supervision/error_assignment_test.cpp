// The error selectors, their categories, the acknowledgement of faults and the alarm delay.
#include "totalizers_supervision/error_assignment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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

// These are the fourteen system error values the fixture's bare device offers; Extra filters them
// out, so each test compares only the conditional values.
const Values kUnconditional{0, 19, 31, 43, 44, 45, 46, 47, 48, 49, 56, 60, 88, 89};

class ErrorAssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // No module fitted, no flag set, no diagnostics, customer access.
    Set("HMISTATELOCKING", 1);
    // A test that fits a module overwrites one of these slots, and writing 255 back removes it
    // again, as FittedChannelsAddTheirErrors does.
    for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) Set(slot, 255);
    // These flags are written as plain values, and tests turn single ones on to see which errors
    // each one adds.
    for (const char* flag : {"is_PulseAssign1", "is_PulseAssign2", "is_FreqAssign1", "is_FreqAssign2",
                             "is_StateAssign1", "is_StateAssign2"}) {
      Set(flag, 0);
    }
    Set("VERSIONINFOFCHIPADVDIG", 0);
    Set("MAINTENANCEACQUSIITIONMODE", 0);
    Set("VERSIONINFOFCHIPBATCHFCT", 0);
  }
  // Casts to std::int16_t, so every value written must fit in 16 bits.
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  // The values the system error list offers beyond the unconditional ones.
  Values Extra() {
    // The list is recomputed on every call, so it reflects values set since the last call. The
    // enum limit stays 1106 whatever entries are offered.
    auto v = host.ComputeVarAttrs("SUPERVISIONASSIGNSYSERROR");
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 1106);
    Values extra;
    // Keeps the order of view::EnumValues, so expected vectors must match it entry for entry.
    for (int value : view::EnumValues(v)) {
      if (std::find(kUnconditional.begin(), kUnconditional.end(), value) == kUnconditional.end()) {
        extra.push_back(value);
      }
    }
    return extra;
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The bare device offers exactly the unconditional list, with class flag 2, one pre-edit action
// and one post-edit action, both of kind 4.
TEST_F(ErrorAssignmentTest, BareDeviceOffersTheFourteenUnconditionalErrors) {
  auto v = host.ComputeVarAttrs("SUPERVISIONASSIGNSYSERROR");
  EXPECT_EQ(view::EnumValues(v), kUnconditional);
  EXPECT_EQ(v->get_Type()->get_EnumLimit(), 1106);
  EXPECT_EQ(v->get_Label(), "|en|ASSIGN SYS.ERROR|de|ZUORD. SYSTEMF.|fr|AFFEC.ERR.SYST.|it|ASS.ERRORE SIST.");
  EXPECT_EQ(view::ClassFlags(v), Values{2});
  EXPECT_EQ(view::Names(v->get_PreEditActions()), Names{"IsPulseFreqAssign/4"});
  EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{"give_update_notice/4"});
  EXPECT_EQ(view::EntryText(v, 44), "|en|FLUIDTEMP.MIN|de|MESSROHR TEMP.|fr|FLUIDTEMP.MIN|it|MIN.TEMP.FLUIDO");
  EXPECT_EQ(view::EntryText(v, 89), "|en|SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM. MEASURAND|it|SIMULAZ. MISURA");
}

TEST_F(ErrorAssignmentTest, InternalErrorsOnlyInServiceAccess) {
  // Access states 0, 1 and 3 add nothing; only state 2 adds errors 1 to 17, and value 5 has an
  // English text only.
  for (int state : {0, 1, 3}) {
    Set("HMISTATELOCKING", state);
    EXPECT_EQ(Extra(), Values{}) << state;
  }
  Set("HMISTATELOCKING", 2);
  EXPECT_EQ(Extra(), (Values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
  EXPECT_EQ(view::EntryText(host.ComputeVarAttrs("SUPERVISIONASSIGNSYSERROR"), 5), "|en|COM SW-EEPROM");
}

TEST_F(ErrorAssignmentTest, FittedChannelsAddTheirErrors) {
  // Slots 2 and 3 at 96 add six errors; clearing slot 2 leaves 20, 32 and 61. Code 72 in slots 2
  // and 4 adds 76 and 77, and changing slot 4 to 76 replaces 77 with 84.
  Set("HWBLOCKTABLEENTRY2", 96);
  Set("HWBLOCKTABLEENTRY3", 96);
  EXPECT_EQ(Extra(), (Values{20, 21, 32, 33, 61, 62}));
  Set("HWBLOCKTABLEENTRY2", 255);
  EXPECT_EQ(Extra(), (Values{20, 32, 61}));
  Set("HWBLOCKTABLEENTRY2", 72);
  Set("HWBLOCKTABLEENTRY4", 72);
  EXPECT_EQ(Extra(), (Values{20, 32, 61, 76, 77}));
  Set("HWBLOCKTABLEENTRY4", 76);
  EXPECT_EQ(Extra(), (Values{20, 32, 61, 76, 84}));
}

TEST_F(ErrorAssignmentTest, PulseFrequencyErrorsFollowTheComputedFlags) {
  // Each flag is cleared before the next is set, so every list shows one setting alone:
  // StateAssign1 gives 72, FreqAssign1 gives 23, 35 and 64, and PulseAssign2 with StateAssign2
  // gives 28, 40 and 73.
  Set("is_StateAssign1", 1);
  EXPECT_EQ(Extra(), Values{72});
  Set("is_StateAssign1", 0);
  Set("is_FreqAssign1", 1);
  EXPECT_EQ(Extra(), (Values{23, 35, 64}));
  Set("is_FreqAssign1", 0);
  Set("is_PulseAssign2", 1);
  Set("is_StateAssign2", 1);
  EXPECT_EQ(Extra(), (Values{28, 40, 73}));
}

TEST_F(ErrorAssignmentTest, DeviationLimitsWhileTheDiagnosticsAcquire) {
  // The option alone adds nothing, and acquisition modes 1 and 2 each add 92 to 97. Clearing the
  // option removes them again while the mode is still 2.
  Set("VERSIONINFOFCHIPADVDIG", 1);
  EXPECT_EQ(Extra(), Values{});
  for (int mode : {1, 2}) {
    Set("MAINTENANCEACQUSIITIONMODE", mode);
    EXPECT_EQ(Extra(), (Values{92, 93, 94, 95, 96, 97})) << mode;
  }
  Set("VERSIONINFOFCHIPADVDIG", 0);
  EXPECT_EQ(Extra(), Values{});
}

TEST_F(ErrorAssignmentTest, ProcessErrorsWithBatchingLimitsOnlyWithBatching) {
  auto v = host.ComputeVarAttrs("SUPERVISIONASSIGNPROCERROR");
  // Without batching the process list offers 0 and 6 to 14 under limit 19 and has no pre-edit
  // action; the batching option inserts 4 and 5.
  EXPECT_EQ(view::EnumValues(v), (Values{0, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(v->get_Type()->get_EnumLimit(), 19);
  EXPECT_EQ(view::Names(v->get_PreEditActions()), Names{});
  EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{"give_update_notice/4"});
  EXPECT_EQ(v->get_Label(), "|en|ASSIGN PROC.ERR.|de|ZUORD.PROZESSF.|fr|AFFEC.ERR.PROC.|it|ASSEGN.ERR.PROC.");
  Set("VERSIONINFOFCHIPBATCHFCT", 1);
  v = host.ComputeVarAttrs("SUPERVISIONASSIGNPROCERROR");
  EXPECT_EQ(view::EnumValues(v), (Values{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(view::EntryText(v, 5), "|en|>< BATCH QUANT.|de|>< FÜLLMENGE|fr|>< BATCH QUANT.|it|>< QUANT. BATCH");
}

TEST_F(ErrorAssignmentTest, CategoryExistsWhileAnErrorIsSelected) {
  const struct {
    const char* category;
    const char* selector;
  } pairs[] = {{"SUPERVISIONCATEGORYSYSERROR", "SUPERVISIONASSIGNSYSERROR"},
               {"SUPERVISIONCATEGORYPROCERROR", "SUPERVISIONASSIGNPROCERROR"}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.category);
    // Selector value 0 makes the category invalid and 9 makes it valid, and both validity paths
    // are checked each time.
    Set(p.selector, 0);
    EXPECT_FALSE(host.ComputeVarAttrs(p.category)->get_Validity());
    EXPECT_FALSE(host.ComputeVarValidity(p.category));
    Set(p.selector, 9);
    auto v = host.ComputeVarAttrs(p.category);
    EXPECT_TRUE(v->get_Validity());
    EXPECT_TRUE(host.ComputeVarValidity(p.category));
    EXPECT_EQ(v->get_Label(), "|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE");
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 1);
    EXPECT_EQ(view::EntryText(v, 1), "|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO");
    EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{});
  }
}

TEST_F(ErrorAssignmentTest, AcknowledgementAlarmDelayAndHandling) {
  // Acknowledgement offers 0 and 1; the alarm delay is a float from 0 to 100 s shown as "5.0f" and
  // stays valid.
  auto ack = host.ComputeVarAttrs("SUPERVISIONRECEIPTFAILURE");
  EXPECT_EQ(ack->get_Label(), "|en|ACKNOWL. FAULTS|de|QUITT. STöRUNGEN|fr|ACQUI. DEFAUT|it|ACQUISIZ. GUASTO");
  EXPECT_EQ(view::EnumValues(ack), (Values{0, 1}));
  EXPECT_EQ(ack->get_Type()->get_EnumLimit(), 1);
  auto delay = host.ComputeVarAttrs("SUPERVISIONALARMDELAY");
  EXPECT_EQ(delay->get_Label(), "|en|ALARM DELAY|de|ALARM VERZöGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME");
  EXPECT_EQ(delay->get_Unit(), "|en|s");
  EXPECT_EQ(delay->get_Type()->get_TypeCode(), host::kTypeFloat);
  EXPECT_EQ(delay->get_Type()->get_DisplayFormat(), "5.0f");
  EXPECT_EQ(platform::ToDouble(delay->get_Type()->get_MinValue(0)), 0.0);
  EXPECT_EQ(platform::ToDouble(delay->get_Type()->get_MaxValue(0)), 100.0);
  EXPECT_TRUE(host.ComputeVarValidity("SUPERVISIONALARMDELAY"));
  for (const char* name : {"SUPERVISIONASSIGNSYSERROR", "SUPERVISIONCATEGORYSYSERROR", "SUPERVISIONASSIGNPROCERROR",
                           "SUPERVISIONCATEGORYPROCERROR", "SUPERVISIONRECEIPTFAILURE", "SUPERVISIONALARMDELAY"}) {
    // The access state is set inside the loop so that every item is checked at both states: 0
    // gives read only and 3 gives read and write.
    Set("HMISTATELOCKING", 0);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs(name)), "r") << name;
    Set("HMISTATELOCKING", 3);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs(name)), "rw") << name;
  }
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
