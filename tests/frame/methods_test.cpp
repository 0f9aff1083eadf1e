// Method conventions: class flags, validity of the online-only methods, message texts, and the run of a
// method body with its abort test and abort path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "frame/methods.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartMethodContext;
using host::IHartReference;
using platform::HostError;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingFlags;

TEST(JoinTextsTest, JoinsEnglishFrenchGermanAndJapaneseInThatOrderLeavingOutMissingParts) {
  struct Case {
    const char* english;
    const char* french;
    const char* german;
    const char* japanese;
    const char* joined;
  };
  const Case cases[] = {
      {"Multisnsr dev", "App multicapteur", "Mehrsensorengerät", "marutisennsa- debaisu",
       "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu"},
      {"Device status", "", "Gerätestatus", "", "Device status|de|Gerätestatus"},
      {"Only English", "", "", "", "Only English"},
      {"", "Seulement", "", "", "|fr|Seulement"},
      {"", "", "", ".b.Acromag.e.", "|kt|.b.Acromag.e."},
      {"Line one\r\nLine two", "", "Zeile", "", "Line one\r\nLine two|de|Zeile"},
      {"", "", "", "", ""},
  };
  // Each non-empty translation after the English part is appended behind its tag in the order
  // |fr|, |de|, |kt|. An empty part drops out together with its tag. An empty English part makes
  // the joined text begin with a tag, so French alone gives "|fr|Seulement". Line breaks pass
  // through unchanged, and four empty parts join to an empty string.
  for (const Case& c : cases) EXPECT_EQ(JoinTexts(c.english, c.french, c.german, c.japanese), c.joined);
}

// Writes the method object of every BeginMethod to a list, and hands the call on to the host.
class ObservedModel : public IHartComponentModel {
 public:
  explicit ObservedModel(Ref<IHartComponentModel> inner) : inner_(std::move(inner)) {}
  Ref<host::IHartItemRegistry> get_Items() override { return inner_->get_Items(); }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return inner_->get_ErrorLog(); }
  // The method object is recorded before the call is forwarded, so a context that fails to open
  // still leaves its entry. Tests compare entries with == against a known object to see whose
  // object opened each context.
  Ref<IHartMethodContext> BeginMethod(Ref<IHartMethod> method, const std::string& name) override {
    begun_with.push_back(method);
    return inner_->BeginMethod(method, name);
  }
  // One entry per BeginMethod, in call order; a nested abort method's BeginMethod lands after its
  // caller's.
  std::vector<Ref<IHartMethod>> begun_with;

 private:
  Ref<IHartComponentModel> inner_;
};

// Writes every kernel call of Method to a list, with how many service calls the host had seen then.
class MethodKernel : public refhost::KernelWrapper {
 public:
  // Holds the host by reference, so the host must outlive this wrapper; the fixture declares host
  // before method_kernel for that reason.
  MethodKernel(Ref<IHartKernel> target, const ReferenceHost& host) : KernelWrapper(std::move(target)), host_(host) {}
  // Records name, kind and the length of the host transcript at this moment. Tests use the length
  // to place the kernel request among the service calls, for example "after 9" means after the
  // ninth recorded call.
  Ref<IHartMethod> Method(Ref<IHartReference> ref) override {
    calls.push_back(ref->get_Name() + "/" + std::to_string(ref->get_Kind()) + " after " +
                    std::to_string(host_.Transcript().size()) + " service calls");
    return KernelWrapper::Method(ref);
  }
  std::vector<std::string> calls;

 private:
  const ReferenceHost& host_;
};

class MethodRunTest : public ::testing::Test {
 protected:
  // InitAll registers every item kind; without it FindItem finds no method named TrimmCurrOutp1.
  void SetUp() override {
    host.InitAll();
    obj = host.FindItem("TrimmCurrOutp1", host::kItemMethod)->AsMethod();
  }

  // A method body as the subsystems write one: queue the abort methods, send a command, run the abort
  // test, and save.
  void Run(const std::vector<std::string>& queue, bool in_abort = false) {
    std::string name = "TrimmCurrOutp1";
    bool abort_flag = in_abort;
    // MethodRun receives the wrapped kernel and model, so every kernel request and every
    // BeginMethod passes through the recorders. The name and flag are passed as named locals.
    MethodRun run(kernel, model, name, obj, abort_flag);
    // Begin opens the context; it is the "BeginMethod" entry at the head of each transcript.
    run.Begin();
    for (const std::string& method : queue) {
      bool ok = false;
      // The ok result is not checked; an unregistered name only fails later on the abort path.
      run->AddAbortMethod(method, ok);
    }
    run->SendCommand(175);
    // On a cancel, Aborted has already run the abort path (AbortMethods and any queued methods),
    // and the body must stop here so SaveValues never reaches the host.
    if (run.Aborted()) return;
    run->SaveValues();
  }

  // Member order matters: observed and method_kernel are initialised from host, so host must be
  // declared first.
  ReferenceHost host{MakeRef<DDDataModel>()};
  // The shared_ptr keeps typed access to begun_with while model hands the same object to
  // MethodRun.
  std::shared_ptr<ObservedModel> observed = std::make_shared<ObservedModel>(host.ComponentModel());
  Ref<IHartComponentModel> model{observed};
  std::shared_ptr<MethodKernel> method_kernel = std::make_shared<MethodKernel>(host.Kernel(), host);
  Ref<IHartKernel> kernel{method_kernel};
  Ref<IHartMethod> obj;
};

// Without a cancel, the transcript holds exactly the four body calls and the context is opened
// once, with the trim's own object. The kernel is never asked for a method.
TEST_F(MethodRunTest, WithoutCancelTheBodyGoesOnAfterTheAbortTest) {
  Run({});
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"TrimmCurrOutp1\")", "SendCommand(Long 175)",
                                                   "Aborted()", "SaveValues()"}));
  ASSERT_EQ(observed->begun_with.size(), 1u);
  EXPECT_TRUE(observed->begun_with[0] == obj);
  EXPECT_TRUE(method_kernel->calls.empty());
}

TEST_F(MethodRunTest, OnCancelTheQueuedAbortMethodRunsAsAbortMethodWithTheAbortedMethodsObject) {
  host.Script().abort_at = 1;  // every context reports the cancel at its first abort test
  Run({"reset_config_change_flag"});
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"TrimmCurrOutp1\")",
                             "AddAbortMethod(String \"reset_config_change_flag\")",
                             "SendCommand(Long 175)",
                             "Aborted()",
                             "AbortMethods()",
                             // The abort method's own body, running with InAbort true: its cancelled
                             // abort test does not start another abort path.
                             "BeginMethod(String \"reset_config_change_flag\")",
                             "SendCommand(Long 38)",
                             "Aborted()",
                             "AbortMethods()",
                             // and no SaveValues
                         }));
  // Two contexts are opened: one for the trim and one for its abort method.
  ASSERT_EQ(observed->begun_with.size(), 2u);
  EXPECT_TRUE(observed->begun_with[1] == obj);  // the trim's object, not the abort method's own
  // The kernel hears of the abort method once, after it ran and after the list was taken again.
  EXPECT_EQ(method_kernel->calls, std::vector<std::string>{"reset_config_change_flag/4 after 9 service calls"});
}

// give_update_notice opens its context but makes no further service calls before
// reset_config_change_flag begins. The 11 counted below are all entries of this list, so the
// kernel is asked for both methods only after the last abort method has finished, in queue order.
// The "/4" is the method kind.
TEST_F(MethodRunTest, SeveralQueuedAbortMethodsRunInQueueOrderThenTheKernelHearsOfEach) {
  host.Script().abort_at = 1;
  Run({"give_update_notice", "reset_config_change_flag"});
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"TrimmCurrOutp1\")",
                             "AddAbortMethod(String \"give_update_notice\")",
                             "AddAbortMethod(String \"reset_config_change_flag\")",
                             "SendCommand(Long 175)",
                             "Aborted()",
                             "AbortMethods()",
                             "BeginMethod(String \"give_update_notice\")",
                             "BeginMethod(String \"reset_config_change_flag\")",
                             "SendCommand(Long 38)",
                             "Aborted()",
                             "AbortMethods()",
                         }));
  EXPECT_EQ(method_kernel->calls, (std::vector<std::string>{"give_update_notice/4 after 11 service calls",
                                                            "reset_config_change_flag/4 after 11 service calls"}));
}

// With an empty queue AbortMethods is still read twice, and no method is run or looked up in the
// kernel.
TEST_F(MethodRunTest, ACancelWithNothingQueuedStillEndsTheMethod) {
  host.Script().abort_at = 1;
  Run({});
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"TrimmCurrOutp1\")", "SendCommand(Long 175)",
                                                   "Aborted()", "AbortMethods()", "AbortMethods()"}));
  EXPECT_TRUE(method_kernel->calls.empty());
}

// With in_abort true, the cancelled abort test does not stop the body: SaveValues follows Aborted,
// and the queued method is never begun.
TEST_F(MethodRunTest, AMethodRunningAsAbortMethodNeverTakesTheAbortPath) {
  host.Script().abort_at = 1;
  Run({"reset_config_change_flag"}, /*in_abort=*/true);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"TrimmCurrOutp1\")",
                                                   "AddAbortMethod(String \"reset_config_change_flag\")",
                                                   "SendCommand(Long 175)", "Aborted()", "SaveValues()"}));
  EXPECT_TRUE(method_kernel->calls.empty());
}

// The HostError escapes Run and MethodRun unchanged. AbortMethods is the last service call, and no
// BeginMethod follows for the unknown name.
TEST_F(MethodRunTest, AQueuedAbortMethodThatIsNotRegisteredEndsTheRunWithTheHostsError) {
  host.Script().abort_at = 1;
  bool raised = false;
  try {
    Run({"no_such_method"});
  } catch (const HostError&) {
    raised = true;
  }
  EXPECT_TRUE(raised);
  const auto calls = Calls(host);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "AbortMethods()");
  EXPECT_TRUE(method_kernel->calls.empty());
}

// NewLocal sizes each local and makes no service call, which shows it works before Begin. Each
// call yields a distinct object.
TEST_F(MethodRunTest, LocalsAreSizedBeforeTheContextOpensAndTheResponseCodeIsTheLowByte) {
  std::string name = "TrimmCurrOutp1";
  bool in_abort = false;
  MethodRun run(kernel, model, name, obj, in_abort);
  auto status = run.NewLocal(3);
  auto text = run.NewLocal(60);
  EXPECT_EQ(status->get_Size(), 3);
  EXPECT_EQ(text->get_Size(), 60);
  EXPECT_TRUE(host.Transcript().empty());
  EXPECT_FALSE(status == text);

  struct Case {
    std::int32_t stored;
    std::int32_t code;
  };
  // ResponseCode keeps the low eight bits of byte 0: 0x110 gives 0x10, 256 gives 0, and -1 gives
  // 0xFF.
  const Case cases[] = {{0, 0}, {16, 16}, {255, 255}, {256, 0}, {0x110, 0x10}, {0x1FF, 0xFF}, {-1, 0xFF}};
  for (const Case& c : cases) {
    status->put_Byte(0, c.stored);
    EXPECT_EQ(MethodRun::ResponseCode(status), c.code) << c.stored;
  }
}

// The collection keeps the given order and keys entries by their names. Item is indexed from 1, so
// Item(1) is status and Item(3) is slen1. A plain Long can stand next to local objects.
TEST(LocalsCollectionTest, KeysEveryLocalByItsNameInTheGivenOrder) {
  ReferenceHost host{MakeRef<DDDataModel>()};
  auto status = platform::CreateInstance<IHartMethodLocal>(host::clsid::MethodLocal);
  auto disp = platform::CreateInstance<IHartMethodLocal>(host::clsid::MethodLocal);
  auto locals = LocalsCollection({{"status", Variant::Object(status)},
                                  {"disp_string1", Variant::Object(disp)},
                                  {"slen1", Variant::Long(60)}});
  ASSERT_EQ(locals->Count(), 3);
  EXPECT_TRUE(locals->ItemByKey("status") == Variant::Object(status));
  EXPECT_TRUE(locals->ItemByKey("disp_string1") == Variant::Object(disp));
  EXPECT_TRUE(locals->Item(1) == Variant::Object(status));
  EXPECT_TRUE(locals->Item(3) == Variant::Long(60));
  // A fresh collection each time.
  auto again = LocalsCollection({{"status", Variant::Object(status)}});
  EXPECT_FALSE(again == locals);
  EXPECT_EQ(again->Count(), 1);
}

// ---- Attributes ----

class MethodAttrsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<DDDataModel>()};
  Ref<IHartKernel> kernel = host.Kernel();
  Ref<IHartComponentModel> model = host.ComponentModel();
};

// RecordingFlags logs every put_Flag. ResetMethodClass must write flags 0 through 10 as false,
// once each and in ascending order, and nothing else.
TEST_F(MethodAttrsTest, ResetMethodClassClearsTheElevenFlagsInAscendingOrder) {
  EventLog log = NewLog();
  Ref<host::IHartMethodClassSet> flags{std::make_shared<RecordingFlags<host::IHartMethodClassSet>>(log)};
  ResetMethodClass(kernel, model, flags);
  std::vector<std::string> expected;
  for (int i = 0; i <= 10; ++i) expected.push_back("Flag " + std::to_string(i) + " false");
  EXPECT_EQ(*log, expected);
}

TEST_F(MethodAttrsTest, TheOneClassOfAMethodReplacesTheFlagsOfAnEarlierRequest) {
  auto obj = host.FindItem("SetFloatValToZero", host::kItemMethod)->AsMethod();
  // Flags set before the call, including ones on both sides of 8, show that SetMethodClass clears
  // them instead of leaving them set.
  for (int i : {0, 1, 9, 10}) obj->get_Classes()->put_Flag(i, true);
  SetMethodClass(kernel, model, obj, 8);
  // Afterwards flag 8 is the only one set.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 8) << i;
}

// Notes the method's validity at the moment the online state is read.
class ValiditySnoop : public refhost::KernelWrapper {
 public:
  ValiditySnoop(Ref<IHartKernel> target, Ref<IHartMethod> obj) : KernelWrapper(std::move(target)), obj_(std::move(obj)) {}
  // Records whether the method is valid at the moment each variable is fetched through the kernel,
  // then forwards the fetch.
  Ref<IHartVariable> Variable(Ref<IHartReference> ref) override {
    reads.push_back(ref->get_Name() + (obj_->get_Validity() ? " while valid" : " while invalid"));
    return KernelWrapper::Variable(ref);
  }
  std::vector<std::string> reads;

 private:
  Ref<IHartMethod> obj_;
};

// In every case the online variable is read once, and the method is already valid at that moment.
// The final validity is true only for Integer 1 and 2; an unset value, 0, -1 and Boolean true
// leave the method invalid.
TEST_F(MethodAttrsTest, AnOnlineOnlyMethodIsFirstValidThenValidWhileTheDeviceIsOnline) {
  struct Case {
    std::optional<Variant> online;
    bool valid;
  };
  const Case cases[] = {{std::nullopt, false},       {Variant::Integer(0), false}, {Variant::Integer(1), true},
                        {Variant::Integer(2), true}, {Variant::Integer(-1), false}, {Variant::Boolean(true), false}};
  for (const Case& c : cases) {
    // A default Variant stands for a value that was never set.
    host.SetValue("__KVX__DTM_is_online", c.online ? *c.online : Variant());
    auto obj = host.FindItem("rd_BATCHINGBATCHNAME1", host::kItemMethod)->AsMethod();
    // Starting from false shows that OnlineOnlyValidity itself marks the method valid before the
    // read.
    obj->put_Validity(false);
    // A new snoop per case keeps reads limited to this one call.
    auto snoop = std::make_shared<ValiditySnoop>(kernel, obj);
    OnlineOnlyValidity(Ref<IHartKernel>(snoop), obj);
    EXPECT_EQ(snoop->reads, std::vector<std::string>{"__KVX__DTM_is_online while valid"});
    EXPECT_EQ(obj->get_Validity(), c.valid) << (c.online ? testing_support::Describe(*c.online) : "never set");
  }
}

}  // namespace
}  // namespace tarvelo::frame
