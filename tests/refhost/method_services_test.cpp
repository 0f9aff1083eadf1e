// The reference host's method context: the transcript of service calls, the value store behind the
// value services, the scripted device and user, and multi-language text resolution.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fake_model.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::refhost {
namespace {

using fake::FakeModel;
using fake::Raised;
using host::IHartMethodServices;
using platform::CreateInstance;
using platform::DISP_E_BADINDEX;
using platform::QueryInterface;
using platform::Variant;
using platform::VarType;
namespace clsid = host::clsid;

// "Kind value", so that a transcript shows the kind of every argument as well as its value.
std::string Describe(const Variant& v) {
  // Drives the reference host's method context over FakeModel and checks what each service records
  // and stores. Every service call lands in the host's transcript, which Transcript renders with
  // Describe as Service(Kind value, ...). StoredValue renders an entry of the value store the same
  // way, so both the call log and the stored kinds compare as plain strings. host.Script() holds
  // what a test scripts before opening a context: the abort point, response and status bytes,
  // typed answers and language. Open begins m_run and returns the services view of the new
  // context.
  std::ostringstream text;
  switch (v.type()) {
    case VarType::Integer:
      text << "Integer " << v.asInteger();
      break;
    case VarType::Long:
      text << "Long " << v.asLong();
      break;
    case VarType::Double:
      text << "Double " << v.asDouble();
      break;
    case VarType::String:
      text << "String \"" << v.asString() << '"';
      break;
    case VarType::Boolean:
      text << "Boolean " << (v.asBoolean() ? "true" : "false");
      break;
    case VarType::Empty:
      text << "Empty";
      break;
    // Other kinds fall back to their numeric tag, so a transcript never drops an argument it
    // cannot name.
    default:
      text << "kind " << static_cast<int>(v.type());
      break;
  }
  return text.str();
}

std::string Describe(const ServiceCall& call) {
  std::string text = call.service + "(";
  // Arguments are joined by ", " with nothing before the first one: for example,
  // SendCommandTrans(Long 180, Long 2).
  for (std::size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + Describe(call.args[i]);
  return text + ")";
}

class MethodServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  Ref<IHartMethodServices> Open() {
    auto method = host.FindItem("m_run", host::kItemMethod)->AsMethod();
    return QueryInterface<IHartMethodServices>(host.ComponentModel()->BeginMethod(method, "m_run"));
  }
  std::vector<std::string> Transcript() const {
    std::vector<std::string> calls;
    for (const auto& call : host.Transcript()) calls.push_back(Describe(call));
    return calls;
  }
  std::string StoredValue(const std::string& name) const { return Describe(host.GetValue(name)); }

  // Declared before host, so it is constructed first and is ready when host is built with it; the
  // shared pointer lets a test set model->body later.
  std::shared_ptr<FakeModel> model = std::make_shared<FakeModel>();
  ReferenceHost host{model};
};

TEST_F(MethodServicesTest, BeginMethodOpensAFreshContextWithBothViews) {
  auto method = host.FindItem("m_run", host::kItemMethod)->AsMethod();
  auto first = host.ComponentModel()->BeginMethod(method, "m_run");
  auto second = host.ComponentModel()->BeginMethod(method, "m_abort");
  EXPECT_TRUE(QueryInterface<IHartMethodServices>(first));
  // Each BeginMethod yields a distinct context object, and each call is recorded with the method
  // name it was given.
  EXPECT_FALSE(first == second);
  EXPECT_EQ(Transcript(),
            (std::vector<std::string>{R"(BeginMethod(String "m_run"))", R"(BeginMethod(String "m_abort"))"}));
}

TEST_F(MethodServicesTest, ExecuteMethodRunsTheBodyOutsideAbort) {
  std::string seen_name;
  // Starts as true, so the expectation proves the host passed false.
  bool seen_in_abort = true;
  model->body = [&](const Ref<IHartMethodServices>& services, const std::string& name, bool in_abort) {
    seen_name = name;
    seen_in_abort = in_abort;
    services->SaveValues();
  };
  host.ExecuteMethod("m_run");
  EXPECT_EQ(seen_name, "m_run");
  EXPECT_FALSE(seen_in_abort);
  EXPECT_EQ(Transcript(), (std::vector<std::string>{R"(BeginMethod(String "m_run"))", "SaveValues()"}));
}

TEST_F(MethodServicesTest, ServicesAreRecordedInCallOrderAndWorkOnTheValueStore) {
  host.SetValue("FLOW", Variant::Double(2.5));
  host.SetValue("TEMP", Variant::Double(3.5));
  host.SetValue("SEL", Variant::Long(7));
  auto s = Open();
  // Cleared after Open, so the BeginMethod entry is left out of the expected list.
  host.ClearTranscript();

  s->SetDeviceStatusAction(255, 0);
  EXPECT_EQ(s->IntegerValue("FLOW"), 2);  // 2.5 rounds half to even
  EXPECT_EQ(s->LongValue("TEMP"), 4);     // 3.5 rounds half to even
  EXPECT_EQ(s->FloatValue("SEL"), 7.0);
  // A name that was never set reads as 0 rather than raising an error.
  EXPECT_EQ(s->IntegerValue2("NEVER_SET"), 0);
  EXPECT_EQ(s->AssignInteger("A", 5), 0);
  // B is stored as Long, the kind the transcript shows for the argument; A from AssignInteger
  // stays Integer, and CopyValue carries that kind over to E.
  EXPECT_EQ(s->AssignUnsigned("B", 40000), 0);
  bool long_ok = false;
  bool float_ok = false;
  EXPECT_EQ(s->AssignLong("C", -3, long_ok), 0);
  EXPECT_EQ(s->AssignFloat("D", 0.25, float_ok), 0);
  // The destination comes first: E receives A's value.
  EXPECT_EQ(s->CopyValue("E", "A"), 0);
  EXPECT_EQ(s->SendCommand(38), 0);
  EXPECT_EQ(s->SendCommandTrans(180, 2), 0);
  EXPECT_EQ(s->Acknowledge("press OK", 0), 0);
  EXPECT_EQ(s->DisplayResponseStatus(38, 5), 0);
  s->SetResponseCodeAction(127, 1);
  s->SetNoDeviceAction(1);
  s->SetCommErrorAction(0);
  s->SetXmtrStatusAction(255, 0);
  s->SetXmtrCommErrorAction(0);
  EXPECT_EQ(s->SaveValues(), 0);
  // FloatFunction hands back its argument unchanged.
  EXPECT_EQ(s->FloatFunction(1.5), 1.5);

  EXPECT_TRUE(long_ok);
  EXPECT_TRUE(float_ok);
  EXPECT_EQ(StoredValue("A"), "Integer 5");
  EXPECT_EQ(StoredValue("B"), "Long 40000");
  EXPECT_EQ(StoredValue("C"), "Long -3");
  EXPECT_EQ(StoredValue("D"), "Double 0.25");
  EXPECT_EQ(StoredValue("E"), "Integer 5");
  EXPECT_EQ(Transcript(), (std::vector<std::string>{
                              "SetDeviceStatusAction(Long 255, Long 0)",
                              R"(IntegerValue(String "FLOW"))",
                              R"(LongValue(String "TEMP"))",
                              R"(FloatValue(String "SEL"))",
                              R"(IntegerValue2(String "NEVER_SET"))",
                              R"(AssignInteger(String "A", Integer 5))",
                              R"(AssignUnsigned(String "B", Long 40000))",
                              R"(AssignLong(String "C", Long -3))",
                              R"(AssignFloat(String "D", Double 0.25))",
                              R"(CopyValue(String "E", String "A"))",
                              "SendCommand(Long 38)",
                              "SendCommandTrans(Long 180, Long 2)",
                              R"(Acknowledge(String "press OK", Long 0))",
                              "DisplayResponseStatus(Long 38, Long 5)",
                              "SetResponseCodeAction(Long 127, Long 1)",
                              "SetNoDeviceAction(Long 1)",
                              "SetCommErrorAction(Long 0)",
                              "SetXmtrStatusAction(Long 255, Long 0)",
                              "SetXmtrCommErrorAction(Long 0)",
                              "SaveValues()",
                              "FloatFunction(Double 1.5)",
                          }));
}

TEST_F(MethodServicesTest, AbortedReportsTrueFromTheScriptedQueryOn) {
  struct Case {
    int abort_at;
    std::vector<bool> answers;
  };
  const Case cases[] = {
      {0, {false, false, false, false}},
      {1, {true, true, true, true}},
      {3, {false, false, true, true}},
  };
  for (const auto& c : cases) {
    // abort_at counts Aborted queries from 1 within one run, and 0 never reports an abort. With 3,
    // the first two queries answer false and every later one true.
    host.Script().abort_at = c.abort_at;
    auto s = Open();  // every run counts its own queries
    std::vector<bool> answers;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      bool aborted = !c.answers[i];  // starts wrong, so that an untouched flag shows
      s->Aborted(aborted);
      answers.push_back(aborted);
    }
    EXPECT_EQ(answers, c.answers) << "abort_at " << c.abort_at;
  }
  EXPECT_EQ(Transcript().back(), "Aborted()");
}

TEST_F(MethodServicesTest, AbortMethodsHoldsTheReferencesQueuedInThisRunInOrder) {
  auto s = Open();
  // The queue belongs to the context: it starts empty and fills in call order, with every
  // reference of method kind.
  EXPECT_EQ(s->AbortMethods()->get_Count(), 0);
  bool ok = false;
  s->AddAbortMethod("return_to_normal", ok);
  EXPECT_TRUE(ok);
  s->AddAbortMethod("m_abort", ok);

  auto list = s->AbortMethods();
  ASSERT_EQ(list->get_Count(), 2);
  EXPECT_EQ(list->get_Item(0)->get_Name(), "return_to_normal");
  EXPECT_EQ(list->get_Item(0)->get_Kind(), host::kItemMethod);
  EXPECT_EQ(list->get_Item(1)->get_Name(), "m_abort");
  // Asked again, the list is new but the references are the queued ones.
  auto again = s->AbortMethods();
  EXPECT_FALSE(again == list);
  EXPECT_TRUE(again->get_Item(1) == list->get_Item(1));
  // Another run has a queue of its own.
  EXPECT_EQ(Open()->AbortMethods()->get_Count(), 0);

  EXPECT_EQ(Transcript(), (std::vector<std::string>{
                              R"(BeginMethod(String "m_run"))",
                              "AbortMethods()",
                              R"(AddAbortMethod(String "return_to_normal"))",
                              R"(AddAbortMethod(String "m_abort"))",
                              "AbortMethods()",
                              "AbortMethods()",
                              R"(BeginMethod(String "m_run"))",
                              "AbortMethods()",
                          }));
}

TEST_F(MethodServicesTest, SendCommandExtLeavesTheScriptedStatusBytes) {
  // The three scripted bytes are expected back in byte 0 (response code), byte 1 (device status)
  // and byte 2 (comm status).
  host.Script().response_code = 5;
  host.Script().device_status = 0x40;
  host.Script().comm_status = 0x82;
  auto status = CreateInstance<host::IHartMethodLocal>(clsid::MethodLocal);
  status->put_Size(3);
  auto s = Open();
  EXPECT_EQ(s->SendCommandExt(38, status), 0);
  EXPECT_EQ(status->get_Byte(0), 5);
  EXPECT_EQ(status->get_Byte(1), 0x40);
  EXPECT_EQ(status->get_Byte(2), 0x82);
  EXPECT_EQ(Transcript().back(), "SendCommandExt(Long 38)");

  auto small = CreateInstance<host::IHartMethodLocal>(clsid::MethodLocal);
  small->put_Size(2);
  // A two-byte local cannot hold all three bytes, and the call raises DISP_E_BADINDEX instead of
  // writing part of them.
  EXPECT_EQ(Raised([&] { s->SendCommandExt(38, small); }).code(), DISP_E_BADINDEX);
}

TEST_F(MethodServicesTest, ValueEntryStoresTheNextScriptedAnswer) {
  // Answers are taken from the front and parsed. Whole numbers become Long, even with the spaces
  // of " 12 " around them, decimals become Double, and anything else, including the empty answer,
  // is stored as a String.
  host.Script().answers = {"42", "2.5", "-7", " 12 ", "abc", ""};
  const std::vector<std::string> expected = {"Long 42", "Double 2.5",      "Long -7",
                                             "Long 12", R"(String "abc")", R"(String "")"};
  auto s = Open();
  for (const auto& value : expected) {
    EXPECT_EQ(s->GetDeviceVariableValue("Enter value", 0, "ENTRY"), 0);
    EXPECT_EQ(StoredValue("ENTRY"), value);
  }
  // Each entry consumed exactly one answer, so the six calls leave the script empty.
  EXPECT_TRUE(host.Script().answers.empty());
  // With the answers used up the value stays as it was.
  s->GetDeviceVariableValue("Enter value", 0, "ENTRY");
  EXPECT_EQ(StoredValue("ENTRY"), R"(String "")");
  // The call is still recorded when no answer is left.
  EXPECT_EQ(Transcript().back(), R"(GetDeviceVariableValue(String "Enter value", Long 0, String "ENTRY"))");
}

TEST_F(MethodServicesTest, ResolveTextUsesTheScriptedLanguage) {
  // The language is set before Open, so the context resolves text in French.
  host.Script().language = "fr";
  auto s = Open();
  EXPECT_EQ(s->ResolveText("Hot key|fr|Touche rapide"), "Touche rapide");
  EXPECT_EQ(Transcript().back(), R"(ResolveText(String "Hot key|fr|Touche rapide"))");
}

TEST_F(MethodServicesTest, SetLocalsRecordsTheKeysOfTheLocals) {
  auto locals = platform::NewCollection();
  auto status = CreateInstance<host::IHartMethodLocal>(clsid::MethodLocal);
  auto text = CreateInstance<host::IHartMethodLocal>(clsid::MethodLocal);
  locals->Add(Variant::Object(status), "status");
  locals->Add(Variant::Object(text), "disp_string1");
  locals->Add(Variant::Long(60), "slen1");
  Open()->SetLocals(locals);
  // Only the collection's keys are recorded, in insertion order; the values and their kinds are
  // not.
  EXPECT_EQ(Transcript().back(), R"(SetLocals(String "status", String "disp_string1", String "slen1"))");
}

TEST(ResolveTextTest, PicksTheLanguageThenTheDefaultThenEnglish) {
  struct Case {
    const char* text;
    const char* language;
    const char* expected;
  };
  // Fallback order: the requested language's part, then the untagged leading text, then the en
  // part wherever it stands, and otherwise an empty string. A part that is present but empty still
  // counts as found, as the last case shows.
  const Case cases[] = {
      {"|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA", "de", "SPRACHE"},
      {"|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA", "it", "LINGUA"},
      {"Device status|de|Gerätestatus", "en", "Device status"},
      {"Device status|de|Gerätestatus", "de", "Gerätestatus"},
      {"Hot key|fr|Touche rapide", "fr", "Touche rapide"},
      {"|en|s", "de", "s"},
      {"", "en", ""},
      {"|de|IMPULS|fr|IMPULSION|it|IMPULSO|en|PULSE", "kt", "PULSE"},  // English, wherever it stands
      {"Last Communication Status", "de", "Last Communication Status"},
      {"%|kt|%", "kt", "%"},
      {"|en|", "de", ""},
      {"|de|nur Deutsch", "fr", ""},  // neither the language, a default nor English
      {"a|b|c", "en", "a|b|c"},       // "|b|" is no language tag
      {"|en||de|leer", "en", ""},     // the English part is there and empty
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReferenceHost::ResolveText(c.text, c.language), c.expected) << c.text << " in " << c.language;
  }
  EXPECT_EQ(ReferenceHost::ResolveText("Hot key|de|Schnelltaste"), "Hot key");  // English by default
}

}  // namespace
}  // namespace tarvelo::refhost
