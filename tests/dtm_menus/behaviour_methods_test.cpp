// Marking the DTM online and following a system reset with the reset counter.
#include "dtm_menus/behaviour_methods.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;

using Lines = std::vector<std::string>;

// The five prologue calls each reset method makes before its body. The online and reset-start
// methods have no prologue; their transcripts begin with BeginMethod alone.
Lines Opening(const std::string& method) {
  return {"BeginMethod(String \"" + method + "\")", "SetResponseCodeAction(Long 127, Long 1)",
          "SetNoDeviceAction(Long 1)", "SetCommErrorAction(Long 0)", "SetDeviceStatusAction(Long 255, Long 0)"};
}

// Joins two transcripts in order, `head` first.
Lines Then(Lines head, const Lines& rest) {
  head.insert(head.end(), rest.begin(), rest.end());
  return head;
}

const std::string kReadCounter = "IntegerValue2(String \"RESETING_LOCAL\")";
const std::string kReadSelection = "IntegerValue2(String \"SUPERVISIONRST\")";
// Writing -2 here is what the tests see as InvokeId() == -2, the notice to the host.
const std::string kNotifyHost = "AssignInteger(String \"__KVX__INVOKEFUNCTIONID\", Integer -2)";
std::string SetCounter(int n) { return "AssignInteger(String \"RESETING_LOCAL\", Integer " + std::to_string(n) + ")"; }

class BehaviourMethodsTest : public ::testing::Test {
 protected:
  // All three variables start at 0, so no test inherits a counter or a pending notice.
  void SetUp() override {
    host.InitAll();
    host.SetValue("RESETING_LOCAL", Variant::Integer(0));
    host.SetValue("SUPERVISIONRST", Variant::Integer(0));
    host.SetValue("__KVX__INVOKEFUNCTIONID", Variant::Integer(0));
  }

  // Clearing the transcript first makes Calls show only this run.
  void Run(const std::string& method) {
    host.ClearTranscript();
    host.ExecuteMethod(method);
  }
  int Counter() { return host.GetValue("RESETING_LOCAL").asInteger(); }
  int InvokeId() { return host.GetValue("__KVX__INVOKEFUNCTIONID").asInteger(); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The method writes 1 and saves whatever the flag held before, so running it twice is harmless.
TEST_F(BehaviourMethodsTest, ReadingTheDeviceTypeMarksTheDtmOnline) {
  for (int before : {0, 1}) {
    host.SetValue("__KVX__DTM_is_online", Variant::Integer(static_cast<std::int16_t>(before)));
    Run("set__KVX__DTM_is_online");
    EXPECT_EQ(Calls(host), (Lines{"BeginMethod(String \"set__KVX__DTM_is_online\")",
                                  "AssignInteger(String \"__KVX__DTM_is_online\", Integer 1)", "SaveValues()"}));
    EXPECT_EQ(host.GetValue("__KVX__DTM_is_online").asInteger(), 1);
  }
}

// The counter is set to 1 whatever it held, here 20.
TEST_F(BehaviourMethodsTest, WritingASystemResetStartsTheCounterAtOne) {
  host.SetValue("RESETING_LOCAL", Variant::Integer(20));
  Run("GlobalBehavior_InvokeRefreshAfterReset");
  EXPECT_EQ(Calls(host), (Lines{"BeginMethod(String \"GlobalBehavior_InvokeRefreshAfterReset\")", SetCounter(1),
                                "SaveValues()"}));
  EXPECT_EQ(Counter(), 1);
}

// The counter is followed only when it is above 0, or, for Behavior_Reseting, when the selection
// is non-zero. A followed run sends command 0, re-reads the counter and writes one less. If that
// value is not above 0, it writes -2 to the invoke id and 0 to the counter instead. Example: 3
// becomes 2, while 1 gives the notice and 0.
TEST_F(BehaviourMethodsTest, ResetBehaviourCountsDownAfterCommandZero) {
  struct Case {
    const char* method;
    int counter;
    int selection;
    Lines after_prologue;
    int counter_after;
    int invoke_after;
  };
  // Command 0, the Aborted() entry, then a second read of the counter; every followed run contains
  // this sequence.
  const Lines kFollowed = {"SendCommand(Long 0)", "Aborted()", kReadCounter};
  const Case cases[] = {
      {"GlobalBehavior_Reseting", 3, 0, Then(Then({kReadCounter}, kFollowed), {SetCounter(2), "SaveValues()"}), 2, 0},
      {"GlobalBehavior_Reseting", 1, 0,
       Then(Then({kReadCounter}, kFollowed), {kNotifyHost, SetCounter(0), "SaveValues()"}), 0, -2},
      {"GlobalBehavior_Reseting", 0, 1, {kReadCounter}, 0, 0},
      {"GlobalBehavior_Reseting", -1, 0, {kReadCounter}, -1, 0},
      {"Behavior_Reseting", 3, 0,
       Then(Then({kReadCounter, kReadSelection}, kFollowed), {SetCounter(2), "SaveValues()"}), 2, 0},
      {"Behavior_Reseting", 1, 0,
       Then(Then({kReadCounter, kReadSelection}, kFollowed), {kNotifyHost, SetCounter(0), "SaveValues()"}), 0, -2},
      {"Behavior_Reseting", 0, 0, {kReadCounter, kReadSelection}, 0, 0},
      {"Behavior_Reseting", -1, 0, {kReadCounter, kReadSelection}, -1, 0},
      // A reset selection still standing is followed although the counter was never started.
      {"Behavior_Reseting", 0, 1,
       Then(Then({kReadCounter, kReadSelection}, kFollowed), {kNotifyHost, SetCounter(0), "SaveValues()"}), 0, -2},
      {"Behavior_Reseting", -1, 2,
       Then(Then({kReadCounter, kReadSelection}, kFollowed), {kNotifyHost, SetCounter(0), "SaveValues()"}), 0, -2},
      // The lowest counter runs out like any other: one less is not above 0, it does not wrap round.
      {"Behavior_Reseting", -32768, 1,
       Then(Then({kReadCounter, kReadSelection}, kFollowed), {kNotifyHost, SetCounter(0), "SaveValues()"}), 0, -2},
  };
  // All three variables are reset for each case, so the cases do not depend on one another.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " from " + std::to_string(c.counter) + ", selection " +
                 std::to_string(c.selection));
    host.SetValue("RESETING_LOCAL", Variant::Integer(static_cast<std::int16_t>(c.counter)));
    host.SetValue("SUPERVISIONRST", Variant::Integer(static_cast<std::int16_t>(c.selection)));
    host.SetValue("__KVX__INVOKEFUNCTIONID", Variant::Integer(0));
    Run(c.method);
    EXPECT_EQ(Calls(host), Then(Opening(c.method), c.after_prologue));
    EXPECT_EQ(Counter(), c.counter_after);
    EXPECT_EQ(InvokeId(), c.invoke_after);
  }
}

// With abort_at set to 1 the command is cancelled. The method then calls AbortMethods twice and
// stops before the re-read, leaving the counter at 1 and sending no notice.
TEST_F(BehaviourMethodsTest, ACancelledCommandLeavesTheStateForTheNextRun) {
  for (const char* method : {"GlobalBehavior_Reseting", "Behavior_Reseting"}) {
    SCOPED_TRACE(method);
    host.SetValue("RESETING_LOCAL", Variant::Integer(1));
    host.Script().abort_at = 1;
    Run(method);
    Lines reads = {kReadCounter};
    if (std::string(method) == "Behavior_Reseting") reads.push_back(kReadSelection);
    EXPECT_EQ(Calls(host), Then(Then(Opening(method), reads),
                                {"SendCommand(Long 0)", "Aborted()", "AbortMethods()", "AbortMethods()"}));
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(InvokeId(), 0);
  }
}

// Called directly with `in_abort` true, the method still continues after the cancelled command: it
// re-reads the counter and writes 2 − 1 = 1, with no AbortMethods calls.
TEST_F(BehaviourMethodsTest, RunAsAnAbortMethodACancelledCommandIsFollowedThrough) {
  host.SetValue("RESETING_LOCAL", Variant::Integer(2));
  host.Script().abort_at = 1;
  host.ClearTranscript();
  std::string name = "GlobalBehavior_Reseting";
  auto obj = host.FindItem(name, host::kItemMethod)->AsMethod();
  bool in_abort = true;
  ExecuteMethodBody_GlobalBehavior_Reseting(host.Kernel(), host.ComponentModel(), name, obj, in_abort);
  EXPECT_EQ(Calls(host), Then(Opening(name), {kReadCounter, "SendCommand(Long 0)", "Aborted()", kReadCounter,
                                              SetCounter(1), "SaveValues()"}));
  EXPECT_EQ(Counter(), 1);
}

// A counter that is not above 0 starts at 25, for example 0 or −3. Each run lowers it by one down
// to 1. Once it reaches 1, each run sends the notice and writes nothing to the counter.
TEST_F(BehaviourMethodsTest, StaticRefreshStartsAt25AndKeepsTellingTheHostAtOne) {
  const std::string method = "GlobalBehavior_Static_Refresh";
  Run(method);
  EXPECT_EQ(Calls(host), Then(Opening(method), {kReadCounter, SetCounter(25), "SaveValues()"}));
  EXPECT_EQ(Counter(), 25);
  // Twenty-four runs take the counter from 25 down to 1 without any notice.
  for (int expected = 24; expected >= 1; --expected) {
    Run(method);
    EXPECT_EQ(Counter(), expected);
    EXPECT_EQ(InvokeId(), 0);
  }
  EXPECT_EQ(Calls(host), Then(Opening(method), {kReadCounter, SetCounter(1), "SaveValues()"}));
  for (int again = 0; again < 2; ++again) {
    Run(method);
    EXPECT_EQ(Calls(host), Then(Opening(method), {kReadCounter, kNotifyHost, "SaveValues()"}));
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(InvokeId(), -2);
  }
  // A reset behaviour method then brings the counter to 0.
  Run("GlobalBehavior_Reseting");
  EXPECT_EQ(Counter(), 0);
  host.SetValue("RESETING_LOCAL", Variant::Integer(-3));
  Run(method);
  EXPECT_EQ(Counter(), 25);
}

// The host's validity passes through unchanged, and an attribute request keeps the label and class
// flags the host wrote.
TEST_F(BehaviourMethodsTest, MethodObjectsKeepWhatTheHostGaveThem) {
  for (const char* name : {"Behavior_Reseting", "GlobalBehavior_Reseting", "GlobalBehavior_Static_Refresh",
                           "GlobalBehavior_InvokeRefreshAfterReset", "set__KVX__DTM_is_online"}) {
    SCOPED_TRACE(name);
    auto obj = host.FindItem(name, host::kItemMethod)->AsMethod();
    obj->put_Label("host label");
    obj->get_Classes()->put_Flag(3, true);
    for (bool held : {true, false}) {
      obj->put_Validity(held);
      EXPECT_EQ(host.ComputeMethodValidity(name), held);
    }
    auto same = host.ComputeMethodAttrs(name);
    EXPECT_EQ(same->get_Label(), "host label");
    EXPECT_TRUE(same->get_Classes()->get_Flag(3));
  }
}

}  // namespace
}  // namespace tarvelo::dtm_menus
