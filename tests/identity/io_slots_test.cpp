// The I/O slot table, the command dummies and the configuration-change methods, as a host asks for them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "identity/io_slots.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartMethod;
using host::IHartVariable;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::Describe;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingFlags;
using testing_support::RecordingVariable;

// Collects the indices 0 to 12 whose class flag is set, in ascending order, so a whole class set
// compares with one vector. For example, flags 2 and 8 set give {2, 8}. The range reaches 12 so
// that every flag Dirty sets is seen.
std::vector<int> VariableClasses(const Ref<IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// The same as VariableClasses but over indices 0 to 10. This is the same range the method
// procedures clear, one "Flag i false" event per index.
std::vector<int> MethodClasses(const Ref<IHartMethod>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 10; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// One enumeration entry reduced to plain values, so a full entry list compares with a single
// EXPECT_EQ. The defaulted == compares value, description and help.
struct EnumShown {
  std::int32_t value;
  std::string description;
  std::string help;
  bool operator==(const EnumShown&) const = default;
};

// Lets gtest print a readable entry when an enumeration comparison fails.
std::ostream& operator<<(std::ostream& out, const EnumShown& e) {
  return out << e.value << " \"" << e.description << "\" help \"" << e.help << "\"";
}

// Copies the entries in the order the type returns them. A comparison against an expected vector
// therefore checks order and count too, so duplicates added by a repeated compute would show.
std::vector<EnumShown> EnumEntries(const Ref<IHartVariable>& obj) {
  std::vector<EnumShown> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) shown.push_back({e->get_Value(), e->get_Description(), e->get_Help()});
  return shown;
}

// Each test gets a new fixture, so the host and its data model start fresh and SetUp runs InitAll
// before any lookup.
class IoSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // Both lookups return the host's own item object. Changes a procedure makes through the host are
  // then visible on the object a test holds.
  Ref<IHartVariable> Variable(const std::string& name) { return host.FindItem(name, host::kItemVariable)->AsVariable(); }
  Ref<IHartMethod> Method(const std::string& name) { return host.FindItem(name, host::kItemMethod)->AsMethod(); }

  // What an earlier request or the host left in a variable object.
  void Dirty(const Ref<IHartVariable>& obj, bool validity) {
    // Flags 0, 2, 7 and 12 are set; the expected sets hold only 8 or 2, so an exact match shows
    // old flags were cleared. For dummy_unit, whose set is only {12}, it shows 0, 2 and 7 were
    // cleared. Handling is set opposite to read-only (write on, read off), so a read-only result
    // proves the handling was rewritten.
    obj->put_Validity(validity);
    for (int i : {0, 2, 7, 12}) obj->get_Classes()->put_Flag(i, true);
    obj->put_Handling(host::kHandlingWrite, true);
    obj->put_Handling(host::kHandlingRead, false);
    obj->put_Help("the host's help");
    obj->put_Unit("the host's unit");
  }

  // A fresh data model for every fixture instance keeps values set by one test out of the next.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Variables ----

TEST_F(IoSlotsTest, ModuleCodesAreReadOnlySignedBytesOfClassEightThatLeaveTheirValidityAlone) {
  struct Case {
    const char* name;
    const char* label;
  };
  // Three module-code variables share one expected shape and differ only in name and label.
  const Case cases[] = {{"HWBLOCKTABLEENTRY2", "|en|HWBlockTableEntry2"},
                        {"HWBLOCKTABLEENTRY3", "|en|HWBlockTableEntry3"},
                        {"HWBLOCKTABLEENTRY4", "|en|HWBlockTableEntry4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both validity values are tried, so a validity that survives the compute cannot be a
    // coincidence of the default.
    for (bool validity : {true, false}) {
      auto obj = Variable(c.name);
      Dirty(obj, validity);
      // Kept to show the compute installs a new type object instead of editing the one already
      // there.
      auto earlier_type = obj->get_Type();
      auto returned = host.ComputeVarAttrs(c.name);
      // The procedure must hand back the very object it was given, not a copy.
      EXPECT_TRUE(returned == obj);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(VariableClasses(obj), std::vector<int>{8});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
      auto type = obj->get_Type();
      EXPECT_FALSE(type == earlier_type);
      EXPECT_EQ(type->get_TypeCode(), host::kTypeSigned);
      EXPECT_EQ(type->get_Size(), 1);
      EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
      EXPECT_EQ(type->get_DisplayFormat(), "%G");
      EXPECT_EQ(type->get_EditFormat(), "%G");
      EXPECT_TRUE(type->HasAttribute("NumericFlag"));
      EXPECT_EQ(type->get_NumericFlag(), 0);
      // A module code carries no range or enumeration or bit limits, so none of these attributes
      // may exist on the new type.
      for (const char* attribute : {"MinValue", "MaxValue", "EnumLimit", "BitLimit"}) {
        EXPECT_FALSE(type->HasAttribute(attribute)) << attribute;
      }
      // Neither procedure touches the validity; no help, unit or action lists.
      EXPECT_EQ(obj->get_Validity(), validity);
      // ComputeVarValidity reports whatever the object holds, here the value Dirty stored.
      EXPECT_EQ(host.ComputeVarValidity(c.name), validity);
      EXPECT_EQ(obj->get_Help(), "the host's help");
      EXPECT_EQ(obj->get_Unit(), "the host's unit");
      // No post-edit action list is attached; the pointer stays null.
      EXPECT_EQ(obj->get_PostEditActions(), nullptr);
    }
  }
}

TEST_F(IoSlotsTest, RangeDummiesAreReadOnlyFloatsOfClassEightWithoutRange) {
  struct Case {
    const char* name;
    const char* label;
  };
  // Both range dummies share one expected shape: float, class 8, read-only, no min or max.
  const Case cases[] = {{"UPPERRANGEVALDUMMY", "|en|UP RANGE VALUE (dummy)"},
                        {"LOWERRANGEVALDUMMY", "|en|LOW RANGE VALUE (dummy)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool validity : {true, false}) {
      auto obj = Variable(c.name);
      Dirty(obj, validity);
      auto earlier_type = obj->get_Type();
      host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(VariableClasses(obj), std::vector<int>{8});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
      auto type = obj->get_Type();
      // As with the module codes, the compute replaces the type object.
      EXPECT_FALSE(type == earlier_type);
      EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
      EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
      EXPECT_EQ(type->get_DisplayFormat(), "%G");
      EXPECT_EQ(type->get_EditFormat(), "%G");
      EXPECT_TRUE(type->HasAttribute("NumericFlag"));
      EXPECT_EQ(type->get_NumericFlag(), 0);
      EXPECT_FALSE(type->HasAttribute("MinValue"));
      EXPECT_FALSE(type->HasAttribute("MaxValue"));
      EXPECT_EQ(obj->get_Validity(), validity);
      EXPECT_EQ(host.ComputeVarValidity(c.name), validity);
      EXPECT_EQ(obj->get_Unit(), "the host's unit");
    }
  }
}

// Unlike the read-only variables, this one is made valid by its attribute compute, even after
// Dirty stored false.
TEST_F(IoSlotsTest, AlarmSelectionCodeDummyIsValidOfClassTwoWithItsSevenEntries) {
  auto obj = Variable("ALARMSELECTCODEDUMMY");
  Dirty(obj, false);
  // Locking 0 is fixed here so the handling branch taken is known; its effect is checked
  // separately below.
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  auto type = obj->get_Type();
  host.ComputeVarAttrs("ALARMSELECTCODEDUMMY");
  EXPECT_TRUE(obj->get_Validity());
  EXPECT_EQ(obj->get_Label(), "|en|ALARM SELECT CODE (dummy)");
  EXPECT_EQ(VariableClasses(obj), std::vector<int>{2});
  // Here the existing type object is kept and filled in, in contrast to the module codes and range
  // dummies.
  EXPECT_TRUE(obj->get_Type() == type);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(type->get_Size(), 1);
  // The limit equals 253, the largest entry value in the list below.
  EXPECT_EQ(type->get_EnumLimit(), 253);
  const std::vector<EnumShown> entries = {
      {0, "|en|HIGH", ""},          {1, "|en|LOW", ""},     {239, "|en|HOLD LAST OUTPUT", ""},
      {250, "|en|NOT USED", ""},    {251, "|en|NONE", ""},  {252, "|en|UNKNOWN", ""},
      {253, "|en|SPECIAL", ""},
  };
  EXPECT_EQ(EnumEntries(obj), entries);
  // Asked again, it gives the same entries once.
  host.ComputeVarAttrs("ALARMSELECTCODEDUMMY");
  EXPECT_EQ(EnumEntries(obj), entries);

  // Clearing the validity first shows the validity procedure sets it to true rather than just
  // reporting it.
  obj->put_Validity(false);
  EXPECT_TRUE(host.ComputeVarValidity("ALARMSELECTCODEDUMMY"));
  EXPECT_TRUE(obj->get_Validity());
}

// Write handling follows HMISTATELOCKING on every compute: 0 leaves the variable read-only, and 1
// to 3 make it writable. Read handling stays on throughout.
TEST_F(IoSlotsTest, AlarmSelectionCodeDummyIsWritableWhileNotLocked) {
  struct Case {
    int locking;
    bool writable;
  };
  // In the order 3, 0: a recompute depends only on the current state.
  const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {0, false}};
  auto obj = Variable("ALARMSELECTCODEDUMMY");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locking);
    // The value is passed as a 16-bit integer; the host reads it when the compute runs.
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(c.locking)));
    host.ComputeVarAttrs("ALARMSELECTCODEDUMMY");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.writable);
  }
}

// dummy_unit has neither a handling step nor a validity step. Only its label, class and type are
// rewritten, so both Dirty validities must survive.
TEST_F(IoSlotsTest, DummyUnitIsOneEntryOfClassTwelveWithoutHandlingOrValidity) {
  for (bool validity : {true, false}) {
    SCOPED_TRACE(validity);
    auto obj = Variable("dummy_unit");
    Dirty(obj, validity);
    host.ComputeVarAttrs("dummy_unit");
    EXPECT_EQ(obj->get_Label(), "|en|Dummy unit");
    EXPECT_EQ(VariableClasses(obj), std::vector<int>{12});
    // No handling step: what the host held stays.
    EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingRead));
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(type->get_Size(), 1);
    // The limit 251 is the value of the single entry.
    EXPECT_EQ(type->get_EnumLimit(), 251);
    EXPECT_EQ(EnumEntries(obj), (std::vector<EnumShown>{{251, "|en|None", ""}}));
    EXPECT_EQ(obj->get_Validity(), validity);
    EXPECT_EQ(host.ComputeVarValidity("dummy_unit"), validity);
  }
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // The step name is the event's first word; for example "Label |en|x" gives "Label".
    std::string step = event.substr(0, event.find(' '));
    // Reading and writing the type both count as the type step, so a get followed by a put
    // collapses into one "type".
    if (event == "put Type" || event == "get Type") step = "type";
    if (step == "Validity") step = "validity";
    if (step == "Classes") step = "classes";
    if (step == "Label") step = "label";
    if (step == "Handling") step = "handling";
    // Consecutive events of one step merge. For example, Validity, Classes, Classes, Label gives
    // validity, classes, label.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

// The procedures are called directly through function pointers, with the host's object wrapped in
// a recorder. This checks the order of attribute steps, not just their final values.
TEST_F(IoSlotsTest, VariableProceduresTakeTheirStepsInOrder) {
  using Procedure = Ref<IHartVariable> (*)(frame::KernelArg, frame::ModelArg, Ref<IHartVariable>&);
  struct Case {
    const char* name;
    Procedure attrs;
    Procedure validity;
    std::vector<std::string> attr_steps;
    std::vector<std::string> validity_steps;
  };
  const std::vector<std::string> read_only = {"classes", "label", "handling", "type"};
  const Case cases[] = {
      {"HWBLOCKTABLEENTRY2", ComputeVarAttrs_HWBLOCKTABLEENTRY2, ComputeVarValidity_Unchanged, read_only, {}},
      {"HWBLOCKTABLEENTRY3", ComputeVarAttrs_HWBLOCKTABLEENTRY3, ComputeVarValidity_Unchanged, read_only, {}},
      {"HWBLOCKTABLEENTRY4", ComputeVarAttrs_HWBLOCKTABLEENTRY4, ComputeVarValidity_Unchanged, read_only, {}},
      {"UPPERRANGEVALDUMMY", ComputeVarAttrs_UPPERRANGEVALDUMMY, ComputeVarValidity_Unchanged, read_only, {}},
      {"LOWERRANGEVALDUMMY", ComputeVarAttrs_LOWERRANGEVALDUMMY, ComputeVarValidity_Unchanged, read_only, {}},
      {"ALARMSELECTCODEDUMMY", ComputeVarAttrs_ALARMSELECTCODEDUMMY, ComputeVarValidity_ALARMSELECTCODEDUMMY,
       {"validity", "classes", "label", "handling", "type"}, {"validity"}},
      // The label comes first here, and there is no handling step.
      {"dummy_unit", ComputeVarAttrs_dummy_unit, ComputeVarValidity_Unchanged, {"label", "classes", "type"}, {}},
  };
  // Locking 1 is set once before the loop so the alarm-selection compute takes the same branch
  // every time, keeping its step list fixed.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog log = NewLog();
    // The recorder forwards to the host's variable and logs every attribute access into this
    // case's own log.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(c.name), log)};
    // A copy of the reference is kept so the returned reference can be compared with the one
    // passed in, even if the procedure reassigns its argument.
    auto same = obj;
    EXPECT_TRUE(c.attrs(host.Kernel(), host.ComponentModel(), obj) == same);
    EXPECT_EQ(Steps(*log), c.attr_steps);
    // Cleared between the two calls so the validity steps are counted apart from the attribute
    // steps.
    log->clear();
    EXPECT_TRUE(c.validity(host.Kernel(), host.ComponentModel(), obj) == same);
    EXPECT_EQ(Steps(*log), c.validity_steps);
  }
}

// ---- Method bodies ----

TEST_F(IoSlotsTest, ResetConfigChangeFlagSendsCommand38AndTestsForAbortOnce) {
  // A plain run makes one abort check after command 38 and queries nothing more.
  host.ExecuteMethod("reset_config_change_flag");
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"reset_config_change_flag\")",
                                                   "SendCommand(Long 38)", "Aborted()"}));
  // Cancelled: the abort path finds nothing queued and the method ends.
  host.ClearTranscript();
  // With abort_at 1, the first abort check reports cancellation, which adds the two AbortMethods
  // calls seen below.
  host.Script().abort_at = 1;
  host.ExecuteMethod("reset_config_change_flag");
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"reset_config_change_flag\")",
                                                   "SendCommand(Long 38)", "Aborted()", "AbortMethods()",
                                                   "AbortMethods()"}));
}

TEST_F(IoSlotsTest, ClearConfigurationChangedFlagShowsANonZeroResponseCode) {
  // Every case begins with these calls: the error and status actions are set before command 38
  // goes out, and one abort check follows.
  const std::vector<std::string> opening = {
      "BeginMethod(String \"__KVX__ResetCCFMethod\")",
      "SetCommErrorAction(Long 0)",
      "SetXmtrCommErrorAction(Long 0)",
      "SetDeviceStatusAction(Long 255, Long 0)",
      "SetXmtrStatusAction(Long 255, Long 0)",
      "SendCommandExt(Long 38)",
      "Aborted()",
  };
  // Builds an expected transcript as the shared opening followed by the calls of one case.
  auto then = [&](std::vector<std::string> rest) {
    auto calls = opening;
    calls.insert(calls.end(), rest.begin(), rest.end());
    return calls;
  };
  struct Case {
    const char* what;
    int response_code;
    int device_status;
    int abort_at;
    std::vector<std::string> calls;
  };
  // Only the low byte of the response code counts. 0x110 masks to 16 and is displayed, while 0x100
  // masks to 0 and is treated as success. Device status bits alone, such as 0x40 with code 0,
  // display nothing. abort_at counts abort checks, so 2 cancels at the check after the display.
  const Case cases[] = {
      {"success", 0, 0, 0, opening},
      {"success with device status bits", 0, 0x40, 0, opening},
      {"response code 16", 16, 0, 0, then({"DisplayResponseStatus(Long 38, Long 16)", "Aborted()"})},
      {"response code above a byte, masked", 0x110, 0, 0, then({"DisplayResponseStatus(Long 38, Long 16)", "Aborted()"})},
      {"response code 256 masks to 0", 0x100, 0, 0, opening},
      {"cancelled during the command", 16, 0, 1, then({"AbortMethods()", "AbortMethods()"})},
      {"cancelled at the response display", 16, 0, 2,
       then({"DisplayResponseStatus(Long 38, Long 16)", "Aborted()", "AbortMethods()", "AbortMethods()"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The host lives across loop iterations, so the transcript and all three script values are
    // reset for each case.
    host.ClearTranscript();
    host.Script().response_code = c.response_code;
    host.Script().device_status = c.device_status;
    host.Script().abort_at = c.abort_at;
    host.ExecuteMethod("__KVX__ResetCCFMethod");
    EXPECT_EQ(Calls(host), c.calls);
  }
}

// Even with abort_at 1 the transcript holds only BeginMethod, since the method makes no abort
// check to cancel at.
TEST_F(IoSlotsTest, GiveUpdateNoticeOnlyOpensItsContext) {
  for (int abort_at : {0, 1}) {
    host.ClearTranscript();
    host.Script().abort_at = abort_at;
    host.ExecuteMethod("give_update_notice");
    EXPECT_EQ(Calls(host), std::vector<std::string>{"BeginMethod(String \"give_update_notice\")"});
  }
}

// ---- Method attributes ----

TEST_F(IoSlotsTest, MethodAttributesAsTheHostSeesThem) {
  struct Case {
    const char* name;
    const char* label;
    const char* help;  // nullptr: the host's help stays
    std::vector<int> classes;
  };
  // A null help means the compute writes no help, so the value the test stored must remain.
  const Case cases[] = {
      {"reset_config_change_flag", "|en|Rst conf chgd flag", nullptr, {8}},
      {"__KVX__ResetCCFMethod", "|en|Clear Configuration Changed Flag|de|Löschen des Konfigurationsmerkers",
       "|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually."
       "|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell "
       "zurückgesetzt werden.",
       {9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool validity : {true, false}) {
      auto obj = Method(c.name);
      obj->put_Validity(validity);
      obj->put_Help("the host's help");
      // Flags 0, 1 and 10 are preset; an exact result of {8} or {9} shows they were cleared first.
      for (int i : {0, 1, 10}) obj->get_Classes()->put_Flag(i, true);
      EXPECT_TRUE(host.ComputeMethodAttrs(c.name) == obj);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Help(), c.help ? c.help : "the host's help");
      EXPECT_EQ(MethodClasses(obj), c.classes);
      // The validity is never set.
      EXPECT_EQ(obj->get_Validity(), validity);
      EXPECT_EQ(host.ComputeMethodValidity(c.name), validity);
    }
  }
}

// give_update_notice sets its own validity to false and does not clear its classes.
TEST_F(IoSlotsTest, GiveUpdateNoticeIsInvalidAndHasNoClasses) {
  auto obj = Method("give_update_notice");
  obj->put_Validity(true);
  obj->get_Classes()->put_Flag(3, true);
  host.ComputeMethodAttrs("give_update_notice");
  EXPECT_FALSE(obj->get_Validity());
  EXPECT_EQ(obj->get_Label(), "Edit Notice");
  EXPECT_EQ(obj->get_Help(), "Note to the operator that this information must be sent before further editing.");
  EXPECT_EQ(MethodClasses(obj), std::vector<int>{3});  // no reset step
  // Restored to true so the validity procedure is seen to set false, not just report it.
  obj->put_Validity(true);
  EXPECT_FALSE(host.ComputeMethodValidity("give_update_notice"));
}

// A method object that writes every setting to the event log.
class RecordingMethod : public IHartMethod {
 public:
  // Every put is logged as text and getters return empty values. The class set logs into the same
  // log, so flag writes interleave with label, help and validity writes in call order. Only the
  // reference is stored and handed back.
  explicit RecordingMethod(EventLog log)
      : log_(log), classes_(std::make_shared<RecordingFlags<host::IHartMethodClassSet>>(log)) {}
  void put_Reference(Ref<host::IHartReference> ref) override { ref_ = ref; }
  Ref<host::IHartReference> get_Reference() override { return ref_; }
  Ref<host::IHartItem> get_Item() override { return nullptr; }
  void put_Label(const std::string& text) override { log_->push_back("Label " + text); }
  std::string get_Label() override { return {}; }
  void put_Help(const std::string& text) override { log_->push_back("Help " + text); }
  std::string get_Help() override { return {}; }
  void put_Validity(bool v) override { log_->push_back(std::string("Validity ") + (v ? "true" : "false")); }
  bool get_Validity() override { return false; }
  Ref<host::IHartMethodClassSet> get_Classes() override { return classes_; }

 private:
  EventLog log_;
  Ref<host::IHartMethodClassSet> classes_;
  Ref<host::IHartReference> ref_;
};

TEST_F(IoSlotsTest, MethodAttributeStepsComeInTheirOrder) {
  std::vector<std::string> reset;
  // The clearing step expected from the two procedures that reset classes: one "Flag i false"
  // event for each index 0 to 10.
  for (int i = 0; i <= 10; ++i) reset.push_back("Flag " + std::to_string(i) + " false");
  // Expected log: the events before the reset, the eleven clearing events, then the events after.
  auto with = [&](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), reset.begin(), reset.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  using Procedure = Ref<IHartMethod> (*)(frame::KernelArg, frame::ModelArg, Ref<IHartMethod>&);
  struct Case {
    const char* what;
    Procedure procedure;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"reset_config_change_flag", ComputeMethodAttrs_reset_config_change_flag,
       with({"Label |en|Rst conf chgd flag"}, {"Flag 8 true"})},
      {"__KVX__ResetCCFMethod", ComputeMethodAttrs___KVX__ResetCCFMethod,
       with({"Label |en|Clear Configuration Changed Flag|de|Löschen des Konfigurationsmerkers",
             "Help |en|Clear the Configuration Changed Flag of the device. It has to be cleared manually."
             "|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender "
             "manuell zurückgesetzt werden."},
            {"Flag 9 true"})},
      {"give_update_notice", ComputeMethodAttrs_give_update_notice,
       {"Validity false", "Help Note to the operator that this information must be sent before further editing.",
        "Label Edit Notice"}},
      {"give_update_notice validity", ComputeMethodValidity_give_update_notice, {"Validity false"}},
      {"validity left alone", ComputeMethodValidity_Unchanged, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventLog log = NewLog();
    auto recorder = std::make_shared<RecordingMethod>(log);
    Ref<IHartMethod> obj{recorder};
    // Called directly so the log holds exactly this procedure's writes. The comparison below
    // checks order as well as content.
    auto returned = c.procedure(host.Kernel(), host.ComponentModel(), obj);
    EXPECT_TRUE(returned == obj);
    EXPECT_EQ(*log, c.steps);
  }
}

}  // namespace
}  // namespace tarvelo::identity
