// The access state, the codes around it and the code entry, as a host asks for them and runs them.
#include "display/access_state.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "recorded_requests.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
namespace view = testing_support::view;

// Narrows to a 16-bit integer variant; every value passed here fits, so none wraps.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Fixture for the access tests: a fresh host per test, locked (state 0), offline, with private
// code 4711.
class AccessStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(0));
    host.SetValue("__KVX__DTM_is_online", Int(0));
    host.SetValue("HMIPRIVATECODE", Variant::Double(4711));
  }

  // Asks for validity by both routes, the validity request and the Validity of the full
  // attributes, fails the test if they disagree, and returns the first one.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // Types a code into the entry field and lets the host run its post-edit method.
  void Enter(double code) {
    // The entry value is set before the transcript is cleared, and the method is run directly, so
    // Calls holds only the method's own calls.
    host.SetValue("HMIACCESSCODE_LOCAL", Variant::Double(code));
    host.ClearTranscript();
    host.ExecuteMethod("set_locking_state_offline");
  }

  std::int32_t State() { return platform::ToInt32(host.GetValue("HMISTATELOCKING")); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Write handling is switched on before each computation, so the test shows the attributes clear it
// again in every state; type code 4 with enum limit 3 and four entries.
TEST_F(AccessStateTest, TheStateIsAReadOnlyEnumerationInEveryState) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    auto obj = host.FindItem("HMISTATELOCKING", host::kItemVariable)->AsVariable();
    obj->put_Handling(host::kHandlingWrite, true);
    host.ComputeVarAttrs("HMISTATELOCKING");
    EXPECT_TRUE(Valid("HMISTATELOCKING"));
    EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
    EXPECT_EQ(obj->get_Label(), "|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(view::EnumEntries(obj),
              (std::vector<std::string>{"0 |en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO",
                                        "1 |en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE",
                                        "2 |en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE",
                                        "3 |en|ACCESS ADMINISTR"}));
  }
}

// Both code fields stay valid and writable at state 0 from SetUp; only the local field runs
// set_locking_state_offline after an edit, and both share the 0..9999 float shape.
TEST_F(AccessStateTest, TheCodeFieldsAreWritableEvenWhileLocked) {
  struct Case {
    std::string name;
    std::vector<int> classes;
    std::vector<std::string> post_edit;
  };
  for (const Case& c :
       {Case{"HMIACCESSCODE", {2}, {}}, Case{"HMIACCESSCODE_LOCAL", {12}, {"set_locking_state_offline/4"}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Valid(c.name));
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(view::ClassFlags(obj), c.classes);
    EXPECT_EQ(obj->get_Label(), "|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(obj->get_Unit(), "|en|");
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), c.post_edit);
    EXPECT_EQ(view::FloatShape(obj), "code 0, 4.0f/4.0f, Integer 0 .. Integer 9999, scaling Integer 1, numeric 0");
  }
}

// The private code is hidden when locked, writable only at customer access (1), and shown
// read-only at 2 and 3; its range goes up to 1e21, unlike the entry field's 9999.
TEST_F(AccessStateTest, OnlyTheCustomerMayChangeThePrivateCode) {
  struct Case {
    int state;
    bool valid;
    bool writable;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false}, Case{3, true, false}}) {
    SCOPED_TRACE("access state " + std::to_string(c.state));
    host.SetValue("HMISTATELOCKING", Int(c.state));
    EXPECT_EQ(Valid("HMIPRIVATECODE"), c.valid);
    auto obj = host.ComputeVarAttrs("HMIPRIVATECODE");
    EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
    EXPECT_EQ(obj->get_Label(), "|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.writable);
    EXPECT_EQ(obj->get_Unit(), "|en|");
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
    EXPECT_EQ(view::FloatShape(obj), "code 0, 4.0f/4.0f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0");
  }
}

// The attributes take their steps in one order; only the private code reads anything, the access state
// twice: once for its validity and once, after the handling is cleared, for its write flag.
TEST_F(AccessStateTest, AttributeStepsAndReads) {
  using recorded::Log;
  using recorded::Record;
  using recorded::Request;
  using Steps = std::vector<std::string>;
  // One attribute request for one item at one access state, with the steps the log must show in
  // order.
  struct Case {
    std::string name;
    int state;
    Steps steps;
  };
  const std::vector<Case> cases = {
      {"HMISTATELOCKING", 1,
       {"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Handling 1 true", "get Type"}},
      {"HMIACCESSCODE", 0,
       {"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Handling 1 true",
        "Handling 0 true", "Unit", "put Type"}},
      {"HMIACCESSCODE_LOCAL", 0,
       {"Validity true", "Classes", "Label", "Handling 0 false", "Handling 1 false", "Handling 1 true",
        "Handling 0 true", "Unit", "PostEditActions", "put Type"}},
      {"HMIPRIVATECODE", 1,
       {"Validity true", "Variable HMISTATELOCKING", "Validity true", "Classes", "Label", "Handling 0 false",
        "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true", "Handling 0 true", "Unit",
        "PostEditActions", "put Type"}},
      {"HMIPRIVATECODE", 2,
       {"Validity true", "Variable HMISTATELOCKING", "Validity true", "Classes", "Label", "Handling 0 false",
        "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true", "Unit", "PostEditActions", "put Type"}},
      {"HMIPRIVATECODE", 0,
       {"Validity true", "Variable HMISTATELOCKING", "Validity false", "Classes", "Label", "Handling 0 false",
        "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true", "Unit", "PostEditActions", "put Type"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " at access state " + std::to_string(c.state));
    host.SetValue("HMISTATELOCKING", Int(c.state));
    // Log records each attribute step and each variable read for the request; the private code
    // reads HMISTATELOCKING once for validity and again before its write handling.
    EXPECT_EQ(Log(host, c.name, Request::kAttrs, Record::kReadsAndSettings), c.steps);
    // A validity-only request runs just the validity part, so only the private code reads the
    // access state, once, and comes out false at state 0.
    const Steps validity = c.name == "HMIPRIVATECODE"
                               ? Steps{"Validity true", "Variable HMISTATELOCKING",
                                       c.state == 0 ? "Validity false" : "Validity true"}
                               : Steps{"Validity true"};
    EXPECT_EQ(Log(host, c.name, Request::kValidity, Record::kReadsAndSettings), validity);
  }
}

// 4711 matches the private code. The first read of the field is the empty-code check, as
// NoCodeEnteredChangesNothing shows, so a match takes three reads, then the state is set to 1, the
// online flag is read, the field is cleared and values are saved.
TEST_F(AccessStateTest, OfflineThePrivateCodeOpensCustomerAccessAndClearsTheField) {
  Enter(4711);
  EXPECT_EQ(State(), 1);
  EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 0);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"set_locking_state_offline\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",  // against the service code
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",  // against the private code
                             "LongValue(String \"HMIPRIVATECODE\")",
                             "AssignLong(String \"HMISTATELOCKING\", Long 1)",
                             "IntegerValue2(String \"__KVX__DTM_is_online\")",
                             "AssignLong(String \"HMIACCESSCODE_LOCAL\", Long 0)",
                             "SaveValues()",
                         }));
  // Customer access opens the lock-dependent items and the private code itself.
  EXPECT_TRUE(host.ComputeVarAttrs("HMIPRIVATECODE")->get_Handling(host::kHandlingWrite));
  // With VERSIONINFOFCHIPADVDIG at 1, MAINTENANCERESETHISTORY becomes writable under the customer
  // access just opened.
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  EXPECT_TRUE(host.ComputeVarAttrs("MAINTENANCERESETHISTORY")->get_Handling(host::kHandlingWrite));
}

// A wrong code does not just fail: it drops customer access back to locked, and the private code
// turns invalid with it.
TEST_F(AccessStateTest, OfflineAnyOtherCodeLocks) {
  host.SetValue("HMISTATELOCKING", Int(1));
  Enter(1234);
  EXPECT_EQ(State(), 0);
  EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 0);
  EXPECT_FALSE(Valid("HMIPRIVATECODE"));
}

// Code 0 ends the method after one read: no state change and no save, even with a private code of
// 0, so 0 never matches.
TEST_F(AccessStateTest, NoCodeEnteredChangesNothing) {
  host.SetValue("HMISTATELOCKING", Int(2));
  host.SetValue("HMIPRIVATECODE", Variant::Double(0));
  Enter(0);
  EXPECT_EQ(State(), 2);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"set_locking_state_offline\")",
                                                   "LongValue(String \"HMIACCESSCODE_LOCAL\")"}));
}

// The service access code is a setting, not part of the program: without it, no code typed offline
// opens service access.
TEST_F(AccessStateTest, WithoutTheServiceCodeSettingNoCodeOpensServiceAccessOffline) {
  platform::registry::DeleteTree(std::string(display::kServiceCodeKey));
  host.SetValue("HMIPRIVATECODE", Variant::Double(0));
  // Tries the whole entry range against a private code of 0; ASSERT stops at the first code that
  // opens anything, instead of reporting up to 9999 failures.
  for (int code = 1; code <= 9999; ++code) {
    Enter(code);
    ASSERT_EQ(State(), 0) << code;
  }
}

// Writes the service access code under kServiceCodeKey for the object's lifetime and deletes the
// whole key on destruction, so tests that follow run without the setting.
class ServiceCodeSetting {
 public:
  explicit ServiceCodeSetting(const std::string& value) {
    platform::registry::SetValue(std::string(display::kServiceCodeKey), "ServiceAccessCode", value);
  }
  ~ServiceCodeSetting() { platform::registry::DeleteTree(std::string(display::kServiceCodeKey)); }
};

// The setting "0815" is matched by the entered 815. The service code is checked before the private
// code: only two field reads, state 2, and HMIPRIVATECODE is never read although it holds the same
// number.
TEST_F(AccessStateTest, OfflineTheConfiguredServiceCodeOpensServiceAccessEvenWhenItIsAlsoThePrivateCode) {
  ServiceCodeSetting setting("0815");
  host.SetValue("HMIPRIVATECODE", Variant::Double(815));
  Enter(815);
  EXPECT_EQ(State(), 2);
  EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 0);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"set_locking_state_offline\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",
                             "AssignLong(String \"HMISTATELOCKING\", Long 2)",
                             "IntegerValue2(String \"__KVX__DTM_is_online\")",
                             "AssignLong(String \"HMIACCESSCODE_LOCAL\", Long 0)",
                             "SaveValues()",
                         }));
  // 816 matches neither code, so the state falls from service access to locked.
  Enter(816);
  EXPECT_EQ(State(), 0);
}

// Only codes of the entry field's range, 0 to 9999, can match. The host reads codes as 32-bit numbers
// and saturates them, so without this rule two different codes beyond 2^31 would read as equal and
// open customer access. A fractional code counts as the whole number it rounds to. Each case starts at
// ACCESS ADMINISTR, a state the entry never assigns, so that every outcome shows.
TEST_F(AccessStateTest, OnlyCodesOfTheEntryRangeMatch) {
  ServiceCodeSetting setting("0815");
  struct Case {
    double entered;
    double private_code;
    int state;
  };
  const Case cases[] = {
      // beyond 2^31: different codes that read as the same saturated number
      {2147483648.0, 2147483649.0, 0},
      {1e10, 1e21, 0},
      {1e21, 1e21, 0},
      {2147483647.0, 2147483647.0, 0},
      {-1e10, -1e21, 0},
      // just outside the range, and equal
      {10000, 10000, 0},
      {-5, -5, 0},
      {70000, 70000, 0},
      // a private code beyond the 16-bit range is not matched by the number it would wrap to either
      {70000 - 65536, 70000, 0},
      // fractional codes: 9999.6 rounds to 10000, outside; 9999.4 to 9999, inside; -0.6 to -1, outside
      {9999.6, 10000, 0},
      {9999.4, 9999, 1},
      {-0.6, -1, 0},
      // inside the range nothing changes
      {9999, 9999, 1},
      {1, 1, 1},
      {4711, 4711, 1},
      {4711, 4712, 0},
      // the service access code still opens service access, whatever the private code holds
      {815, 1e21, 2},
      {815, 815, 2},
      {816, 1e21, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entered " + ::testing::PrintToString(c.entered) + ", private code " +
                 ::testing::PrintToString(c.private_code));
    host.SetValue("HMISTATELOCKING", Int(3));
    host.SetValue("HMIPRIVATECODE", Variant::Double(c.private_code));
    Enter(c.entered);
    EXPECT_EQ(State(), c.state);
    // The entry field is cleared to 0 in every case, whether or not the code matched.
    EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 0);
  }
}

// No malformed setting opens anything: empty, beyond 9999, non-numeric, negative or with a leading
// space. A private code of 0 makes any state change visible, and each setting is removed before
// the next is written.
TEST_F(AccessStateTest, AMalformedServiceCodeSettingOpensNothing) {
  host.SetValue("HMIPRIVATECODE", Variant::Double(0));
  for (const char* value : {"", "12345", "12a4", "-1", " 815"}) {
    ServiceCodeSetting setting(value);
    for (int code : {815, 1234, 1, 9999}) {
      Enter(code);
      EXPECT_EQ(State(), 0) << "setting '" << value << "', code " << code;
    }
  }
}

// Online, after the local state is set, the code is copied to HMIACCESSCODE and sent with index
// 1646 and command 175, then read back with index 1648, the index rd_HMISTATELOCKING reads, and
// command 174.
TEST_F(AccessStateTest, OnlineTheDeviceGetsTheCodeAndHasTheLastWord) {
  host.SetValue("__KVX__DTM_is_online", Int(1));
  Enter(4711);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"set_locking_state_offline\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",  // against the service code
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",  // against the private code
                             "LongValue(String \"HMIPRIVATECODE\")",
                             "AssignLong(String \"HMISTATELOCKING\", Long 1)",
                             "IntegerValue2(String \"__KVX__DTM_is_online\")",
                             "LongValue(String \"HMIACCESSCODE_LOCAL\")",
                             "AssignLong(String \"HMIACCESSCODE\", Long 4711)",
                             "AssignLong(String \"varIdx11\", Long 1646)",
                             "SendCommand(Long 175)",
                             "AssignLong(String \"HMIACCESSCODE\", Long 0)",  // the sent code is not kept
                             "Aborted()",
                             "AssignLong(String \"varIdx11\", Long 1648)",
                             "SendCommand(Long 174)",
                             "Aborted()",
                             "AssignLong(String \"HMIACCESSCODE_LOCAL\", Long 0)",
                             "SaveValues()",
                         }));
  // Saving is the last step, so the values saved are these: neither field holds the code.
  EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE")), 0);
  EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 0);
}

// A cancel at either abort test ends the method: nothing is saved, the second command is not sent
// after a cancel of the first, and the entry field keeps the code. The code sent to the device is not
// left in HMIACCESSCODE on this path either.
TEST_F(AccessStateTest, CancelledOnlineTheMethodStopsWithoutSaving) {
  host.SetValue("__KVX__DTM_is_online", Int(1));
  const std::vector<std::string> until_first_abort_test = {
      "BeginMethod(String \"set_locking_state_offline\")",
      "LongValue(String \"HMIACCESSCODE_LOCAL\")",
      "LongValue(String \"HMIACCESSCODE_LOCAL\")",
      "LongValue(String \"HMIACCESSCODE_LOCAL\")",
      "LongValue(String \"HMIPRIVATECODE\")",
      "AssignLong(String \"HMISTATELOCKING\", Long 1)",
      "IntegerValue2(String \"__KVX__DTM_is_online\")",
      "LongValue(String \"HMIACCESSCODE_LOCAL\")",
      "AssignLong(String \"HMIACCESSCODE\", Long 4711)",
      "AssignLong(String \"varIdx11\", Long 1646)",
      "SendCommand(Long 175)",
      "AssignLong(String \"HMIACCESSCODE\", Long 0)",
      "Aborted()",
  };
  struct Case {
    int abort_at;
    std::vector<std::string> rest;
  };
  const std::vector<Case> cases = {
      {1, {"AbortMethods()", "AbortMethods()"}},
      {2,
       {"AssignLong(String \"varIdx11\", Long 1648)", "SendCommand(Long 174)", "Aborted()", "AbortMethods()",
        "AbortMethods()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cancelled at abort test " + std::to_string(c.abort_at));
    host.SetValue("HMIACCESSCODE", Int(0));
    host.Script().abort_at = c.abort_at;
    Enter(4711);
    std::vector<std::string> expected = until_first_abort_test;
    expected.insert(expected.end(), c.rest.begin(), c.rest.end());
    const auto calls = Calls(host);
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveValues()"), 0);
    EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE")), 0);
    // The entry field keeps 4711 because its clearing step comes after both abort tests and is
    // skipped.
    EXPECT_EQ(platform::ToInt32(host.GetValue("HMIACCESSCODE_LOCAL")), 4711);
  }
}

// Label, validity and class flag 3 set on the host's method object beforehand all survive the
// attribute computation, so it leaves them as the host set them.
TEST_F(AccessStateTest, TheEntryMethodKeepsItsObjectAsTheHostHoldsIt) {
  auto obj = host.FindItem("set_locking_state_offline", host::kItemMethod)->AsMethod();
  obj->put_Label("kept");
  obj->put_Validity(false);
  obj->get_Classes()->put_Flag(3, true);
  host.ComputeMethodAttrs("set_locking_state_offline");
  EXPECT_FALSE(host.ComputeMethodValidity("set_locking_state_offline"));
  EXPECT_EQ(obj->get_Label(), "kept");
  EXPECT_TRUE(obj->get_Classes()->get_Flag(3));
}

// Each method is invalid offline and valid online with class flag 1, and runs as one index
// assignment with command 175 to write or 174 to read, then an abort check.
TEST_F(AccessStateTest, TheReadAndWriteMethodsWorkOnlyOnline) {
  struct Case {
    std::string method;
    std::string label;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"send_HMIACCESSCODE",
       "SEND_TO_DEVICE11",
       {"AssignInteger(String \"varIdx11\", Integer 1646)", "SendCommand(Long 175)"}},
      {"rd_HMIACCESSCODE",
       "READ_FROM_DEVICE11",
       {"AssignInteger(String \"varIdx11\", Integer 1646)", "SendCommand(Long 174)"}},
      {"rd_HMISTATELOCKING",
       "READ_FROM_DEVICE11",
       {"AssignInteger(String \"varIdx11\", Integer 1648)", "SendCommand(Long 174)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The online flag is reset to 0 at the top of each case because the previous case left it at
    // 1.
    host.SetValue("__KVX__DTM_is_online", Int(0));
    EXPECT_FALSE(host.ComputeMethodValidity(c.method));
    EXPECT_FALSE(host.ComputeMethodAttrs(c.method)->get_Validity());
    host.SetValue("__KVX__DTM_is_online", Int(1));
    EXPECT_TRUE(host.ComputeMethodValidity(c.method));
    auto obj = host.ComputeMethodAttrs(c.method);
    EXPECT_TRUE(obj->get_Validity());
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_TRUE(obj->get_Classes()->get_Flag(1));
    host.ClearTranscript();
    host.ExecuteMethod(c.method);
    std::vector<std::string> expected = {"BeginMethod(String \"" + c.method + "\")"};
    expected.insert(expected.end(), c.calls.begin(), c.calls.end());
    expected.push_back("Aborted()");
    EXPECT_EQ(Calls(host), expected);
  }
}

}  // namespace
}  // namespace tarvelo::display
