// The parameter read and write methods: the template run on the host's registered method objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "commands/parameter_methods.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;

// Queues the given abort methods in the context of every run of `method`, as if they had been queued
// before the user cancelled; the parameter methods queue none themselves.
class QueueingModel : public host::IHartComponentModel {
 public:
  // Wraps the host's own component model and forwards to it; `method` is the name whose runs get
  // the queue, and `queue` is the abort-method names added there, in this order.
  QueueingModel(Ref<host::IHartComponentModel> inner, std::string method, std::vector<std::string> queue)
      : inner_(std::move(inner)), method_(std::move(method)), queue_(std::move(queue)) {}
  // Item and error-log access pass straight through, so only BeginMethod behaves differently from
  // the wrapped model.
  Ref<host::IHartItemRegistry> get_Items() override { return inner_->get_Items(); }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return inner_->get_ErrorLog(); }
  // Records the method object of every run begun, abort methods included, before forwarding. The
  // queue is added only after the inner model has created the context, because the services come
  // from that context. This is why the expected transcript shows the AddAbortMethod calls right
  // after BeginMethod and before the body's first step.
  Ref<host::IHartMethodContext> BeginMethod(Ref<IHartMethod> method, const std::string& name) override {
    begun_with.push_back(method);
    auto context = inner_->BeginMethod(method, name);
    if (name == method_) {
      auto services = platform::QueryInterface<host::IHartMethodServices>(context);
      for (const std::string& queued : queue_) {
        bool ok = false;
        // The success flag is ignored; the expected transcript of the queueing test is what
        // confirms that both additions reached the host.
        services->AddAbortMethod(queued, ok);
      }
    }
    return context;
  }
  // One entry per BeginMethod, in call order: the parameter method first, then each abort method
  // it runs.
  std::vector<Ref<IHartMethod>> begun_with;

 private:
  Ref<host::IHartComponentModel> inner_;
  std::string method_;
  std::vector<std::string> queue_;
};

// The row of a method named at run time.
const ParameterMethod& RowOf(const std::string& method) {
  // Linear scan of the production rows. An unknown name throws, so a mistyped name in a case table
  // fails the test instead of reading a row that does not exist.
  for (const ParameterMethod& row : kParameterMethodRows) {
    if (row.method == method) return row;
  }
  throw std::invalid_argument("no row for " + method);
}

class ParameterMethodsTest : public ::testing::Test {
 protected:
  // Runs before every test; without it the registry holds no method items for Registered to find.
  void SetUp() override { host.InitAll(); }

  Ref<IHartMethod> Registered(std::string_view method) {
    // Looks the item up by name as a method item and returns its method object; the first test
    // expects this to be non-null for every row.
    return host.FindItem(std::string(method), host::kItemMethod)->AsMethod();
  }

  // Runs the instance's body on its registered object, as the method-body lookup would.
  void Run(const ParameterMethod& row, bool in_abort = false) {
    // The name and the abort flag are copied into locals, so anything the body does to them stays
    // inside Run and never reaches the row or the caller.
    std::string name(row.method);
    auto obj = Registered(row.method);
    bool abort_flag = in_abort;
    ExecuteParameterMethodBody(row, host.Kernel(), host.ComponentModel(), name, obj, abort_flag);
  }

  // Gathers the indices 0 through 10 whose class flag is set, in ascending order. After the
  // attributes procedure the result is just {1}.
  static std::vector<int> SetClassFlags(const Ref<IHartMethod>& obj) {
    std::vector<int> set;
    for (int i = 0; i <= 10; ++i) {
      if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
    }
    return set;
  }

  // gtest builds a new fixture for each test, so every test starts from a fresh host on a new data
  // model.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The fifteen instances, each checked against the rule that forms it: its name from the variable, its
// index variable and parameter index from the array holding the variable, command, transaction and
// label from the index variable.
TEST_F(ParameterMethodsTest, EveryInstanceFollowsFromItsVariablesPlaceInTheMap) {
  // One index variable as the rows should see it: the array whose elements the parameter indices
  // pick, the read and write command numbers, the transaction used when there is one, and the
  // digits that end the label.
  struct IndexVariable {
    const char* array;
    std::int32_t read;
    std::int32_t write;
    std::optional<std::int32_t> transaction;
    const char* digits;
  };
  // varIdx13 and varIdx14 share commands 180 and 181 and differ only in transaction 1 against 2.
  // varIdx15 and varIdx16 do the same with 182 and 183.
  const std::map<std::string, IndexVariable> index_variables = {
      {"varIdx11", {"arrVarParams1SubIdx1", 174, 175, std::nullopt, "11"}},
      {"varIdx21", {"arrVarParams2SubIdx1", 176, 177, std::nullopt, "21"}},
      {"varIdx12", {"arrVarParams1SubIdx2", 178, 179, std::nullopt, "12"}},
      {"varIdx13", {"arrVarParams1SubIdx3", 180, 181, 1, "13"}},
      {"varIdx14", {"arrVarParams1SubIdx4", 180, 181, 2, "14"}},
      {"varIdx15", {"arrVarParams1SubIdx5", 182, 183, 1, "15"}},
      {"varIdx16", {"arrVarParams1SubIdx6", 182, 183, 2, "16"}},
  };
  // The loop's names are compared against this set, so row order does not matter.
  const std::set<std::string> fifteen = {
      "rd_BATCHINGBATCHNAME1", "rd_BATCHINGBATCHNAME2",   "rd_BATCHINGBATCHNAME3",  "rd_BATCHINGBATCHNAME4",
      "rd_BATCHINGBATCHNAME5", "rd_BATCHINGBATCHNAME6",   "send_HMIACCESSCODE",     "rd_HMIACCESSCODE",
      "rd_HMISTATELOCKING",    "rd_SYSUNITARBITRARYMASS", "rd_SYSUNITARBITRARYVOL", "rd_SYSUNITARBITRARYDENSITY",
      "send_CURROUTPADJSEL1",  "send_CURROUTPADJSEL2",    "send_CURROUTPADJSEL3"};

  std::set<std::string> methods;
  for (const ParameterMethod& row : kParameterMethodRows) {
    const std::string method(row.method);
    SCOPED_TRACE(method);
    methods.insert(method);
    EXPECT_TRUE(Registered(row.method));
    const bool reader = method.starts_with("rd_");
    // Any name without one of the two prefixes stops this row's checks at once.
    ASSERT_TRUE(reader || method.starts_with("send_"));
    // Drops the prefix: "rd_SYSUNITARBITRARYMASS" leaves "SYSUNITARBITRARYMASS", the name its
    // array element must carry.
    const std::string variable = method.substr(reader ? 3 : 5);

    auto found = index_variables.find(std::string(row.index_variable));
    ASSERT_NE(found, index_variables.end());
    const IndexVariable& iv = found->second;
    // For example, a reader on varIdx15 must have command 182, transaction 1 and label
    // READ_FROM_DEVICE15, while a sender on varIdx11 must have 175, no transaction and
    // SEND_TO_DEVICE11.
    EXPECT_EQ(row.command, reader ? iv.read : iv.write);
    EXPECT_EQ(row.transaction, iv.transaction);
    EXPECT_EQ(row.label, std::string(reader ? "READ_FROM_DEVICE" : "SEND_TO_DEVICE") + iv.digits);

    // The parameter index serves as the element key in the index variable's array. For
    // rd_SYSUNITARBITRARYMASS, element 888 of arrVarParams1SubIdx1 must refer to
    // SYSUNITARBITRARYMASS.
    auto array = host.Kernel()->ItemArray(testing_support::Reference(iv.array, host::kItemItemArray));
    auto element =
        host.Kernel()->ArrayElement(array->get_Item()->AsItemArray(), platform::Variant::Integer(row.parameter_index));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->get_Reference()->get_Name(), variable);
  }
  EXPECT_EQ(methods, fifteen);
}

TEST_F(ParameterMethodsTest, RowsOfSomeInstancesAsTheirOwnersGiveThem) {
  // These rows are fetched through the production lookup ParameterMethodRow rather than RowOf, and
  // their fields are pinned to literal values.
  const auto& mass = ParameterMethodRow("rd_SYSUNITARBITRARYMASS");
  EXPECT_EQ(mass.index_variable, "varIdx11");
  EXPECT_EQ(mass.parameter_index, 888);
  EXPECT_EQ(mass.command, 174);
  EXPECT_EQ(mass.transaction, std::nullopt);
  EXPECT_EQ(mass.label, "READ_FROM_DEVICE11");
  const auto& adjust = ParameterMethodRow("send_CURROUTPADJSEL3");
  EXPECT_EQ(adjust.index_variable, "varIdx11");
  EXPECT_EQ(adjust.parameter_index, 3438);
  EXPECT_EQ(adjust.command, 175);
  EXPECT_EQ(adjust.label, "SEND_TO_DEVICE11");
  const auto& name5 = ParameterMethodRow("rd_BATCHINGBATCHNAME5");
  EXPECT_EQ(name5.index_variable, "varIdx15");
  EXPECT_EQ(name5.parameter_index, 9317);
  EXPECT_EQ(name5.command, 182);
  EXPECT_EQ(name5.transaction, 1);
  EXPECT_EQ(name5.label, "READ_FROM_DEVICE15");
}

// ---- Attributes and validity ----

TEST_F(ParameterMethodsTest, ValidOnlyWhileOnlineInAttributesAndValidity) {
  struct Case {
    Variant online;
    bool valid;
  };
  // Zero and -1 give an invalid method. Every positive value tried is valid, whether it is a Long,
  // an Integer or a Double.
  const Case cases[] = {
      {Variant::Long(0), false},   {Variant::Long(1), true},   {Variant::Long(2), true},
      {Variant::Integer(7), true}, {Variant::Long(-1), false}, {Variant::Double(0.5), true},
  };
  const auto& row = ParameterMethodRow("rd_HMISTATELOCKING");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::Describe(c.online));
    host.SetValue("__KVX__DTM_is_online", c.online);
    auto obj = Registered(row.method);
    // The validity is preset to the opposite of the expected result, so a procedure that left it
    // untouched would fail.
    obj->put_Validity(!c.valid);
    // Both procedures hand back the very object they were given; the comparison is by identity.
    EXPECT_TRUE(ComputeParameterMethodValidity(host.Kernel(), host.ComponentModel(), obj) == obj);
    EXPECT_EQ(obj->get_Validity(), c.valid);
    obj->put_Validity(!c.valid);
    EXPECT_TRUE(ComputeParameterMethodAttrs(row, host.Kernel(), host.ComponentModel(), obj) == obj);
    EXPECT_EQ(obj->get_Validity(), c.valid);
  }
}

TEST_F(ParameterMethodsTest, AttributesAreTheLabelAndClassOneAfterTheClassesAreCleared) {
  host.SetValue("__KVX__DTM_is_online", Variant::Long(1));
  struct Case {
    const char* method;
    const char* label;
  };
  const Case cases[] = {
      {"rd_SYSUNITARBITRARYVOL", "READ_FROM_DEVICE11"}, {"send_HMIACCESSCODE", "SEND_TO_DEVICE11"},
      {"rd_BATCHINGBATCHNAME1", "READ_FROM_DEVICE21"},  {"rd_BATCHINGBATCHNAME2", "READ_FROM_DEVICE12"},
      {"rd_BATCHINGBATCHNAME4", "READ_FROM_DEVICE14"},  {"rd_BATCHINGBATCHNAME6", "READ_FROM_DEVICE16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    auto obj = Registered(c.method);
    // Help and the classes 0, 8 and 10 are set beforehand. Afterwards the help is unchanged and
    // only class 1 remains, which shows the procedure clears every class before it sets class 1
    // and leaves the help alone.
    obj->put_Help("help of the host's object");
    for (int flag : {0, 8, 10}) obj->get_Classes()->put_Flag(flag, true);
    ComputeParameterMethodAttrs(RowOf(c.method), host.Kernel(), host.ComponentModel(), obj);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Help(), "help of the host's object");
    EXPECT_EQ(SetClassFlags(obj), std::vector<int>{1});
  }
}

// Each procedure reads the online flag once, as a variable, and nothing else.
TEST_F(ParameterMethodsTest, EachProcedureReadsTheOnlineFlagOnce) {
  host.SetValue("__KVX__DTM_is_online", Variant::Long(1));
  EventLog log = NewLog();
  // The recording kernel logs each kernel call it forwards, so the log holds exactly what the two
  // procedures asked of the kernel.
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  const auto& row = ParameterMethodRow("send_CURROUTPADJSEL1");
  auto obj = Registered(row.method);
  ComputeParameterMethodAttrs(row, kernel, host.ComponentModel(), obj);
  ComputeParameterMethodValidity(kernel, host.ComponentModel(), obj);
  // Two identical entries: one Variable read of the online flag per procedure, and no other kernel
  // call.
  EXPECT_EQ(*log, (std::vector<std::string>{"Variable __KVX__DTM_is_online", "Variable __KVX__DTM_is_online"}));
}

// Notes, at every read of a variable, the method's validity and label at that moment.
class MethodSnoop : public refhost::KernelWrapper {
 public:
  // Wraps a kernel and watches one method object, whose state it notes whenever a variable is
  // read.
  MethodSnoop(Ref<host::IHartKernel> target, Ref<IHartMethod> obj)
      : KernelWrapper(std::move(target)), obj_(std::move(obj)) {}
  Ref<host::IHartVariable> Variable(Ref<host::IHartReference> ref) override {
    // The validity and label are sampled before the read is forwarded, so they show the object as
    // it was when the procedure asked for the flag.
    reads.push_back(ref->get_Name() + (obj_->get_Validity() ? " while valid" : " while invalid") + ", label " +
                    obj_->get_Label());
    return KernelWrapper::Variable(ref);
  }
  std::vector<std::string> reads;

 private:
  Ref<IHartMethod> obj_;
};

// Both procedures first make the method valid and only then test the online flag; the attributes
// procedure sets its label after that.
TEST_F(ParameterMethodsTest, BothProceduresSetValidityTrueBeforeTheyReadTheOnlineFlag) {
  // Offline, so both procedures end with the method invalid, which lets the test tell the early
  // validity apart from the final one.
  host.SetValue("__KVX__DTM_is_online", Variant::Long(0));
  const auto& row = ParameterMethodRow("rd_BATCHINGBATCHNAME3");
  auto obj = Registered(row.method);
  obj->put_Label("old");
  auto snoop = std::make_shared<MethodSnoop>(host.Kernel(), obj);
  const Ref<host::IHartKernel> kernel(snoop);

  obj->put_Validity(false);
  ComputeParameterMethodValidity(kernel, host.ComponentModel(), obj);
  EXPECT_FALSE(obj->get_Validity());
  obj->put_Validity(false);
  ComputeParameterMethodAttrs(row, kernel, host.ComponentModel(), obj);
  EXPECT_FALSE(obj->get_Validity());
  // The label is written even though the method ends up invalid, and the snooped reads still show
  // "old", so it is set after the flag is read.
  EXPECT_EQ(obj->get_Label(), "READ_FROM_DEVICE13");
  EXPECT_EQ(snoop->reads, (std::vector<std::string>{"__KVX__DTM_is_online while valid, label old",
                                                    "__KVX__DTM_is_online while valid, label old"}));
}

// ---- Body ----

TEST_F(ParameterMethodsTest, ABodyAssignsTheIndexSendsTheCommandAndEndsAfterTheAbortTest) {
  // Each case is the whole host transcript of one body: begin the method, assign the parameter
  // index to the row's index variable, send the command (with its transaction when the row has
  // one), then test for a cancel.
  struct Case {
    const char* method;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"rd_SYSUNITARBITRARYMASS",
       {"BeginMethod(String \"rd_SYSUNITARBITRARYMASS\")", "AssignInteger(String \"varIdx11\", Integer 888)",
        "SendCommand(Long 174)", "Aborted()"}},
      {"send_CURROUTPADJSEL2",
       {"BeginMethod(String \"send_CURROUTPADJSEL2\")", "AssignInteger(String \"varIdx11\", Integer 3182)",
        "SendCommand(Long 175)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME1",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME1\")", "AssignInteger(String \"varIdx21\", Integer 9317)",
        "SendCommand(Long 176)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME2",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME2\")", "AssignInteger(String \"varIdx12\", Integer 9317)",
        "SendCommand(Long 178)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME3",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME3\")", "AssignInteger(String \"varIdx13\", Integer 9317)",
        "SendCommandTrans(Long 180, Long 1)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME4",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME4\")", "AssignInteger(String \"varIdx14\", Integer 9317)",
        "SendCommandTrans(Long 180, Long 2)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME5",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME5\")", "AssignInteger(String \"varIdx15\", Integer 9317)",
        "SendCommandTrans(Long 182, Long 1)", "Aborted()"}},
      {"rd_BATCHINGBATCHNAME6",
       {"BeginMethod(String \"rd_BATCHINGBATCHNAME6\")", "AssignInteger(String \"varIdx16\", Integer 9317)",
        "SendCommandTrans(Long 182, Long 2)", "Aborted()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // The transcript is cleared per case, so Calls shows only this run.
    host.ClearTranscript();
    Run(RowOf(c.method));
    EXPECT_EQ(Calls(host), c.calls);  // no SaveValues
  }
  // Assigned values persist across runs. varIdx16 keeps 9317 from rd_BATCHINGBATCHNAME6, and
  // varIdx11 ends at 3182 because send_CURROUTPADJSEL2 overwrote the 888 from the earlier run.
  EXPECT_TRUE(platform::Equal(host.GetValue("varIdx16"), Variant::Integer(9317)));
  EXPECT_TRUE(platform::Equal(host.GetValue("varIdx11"), Variant::Integer(3182)));
}

TEST_F(ParameterMethodsTest, CancelledWithNothingQueuedTheAbortPathRunsNothingAndTheMethodEnds) {
  // The scripted host reports a cancel at the Aborted() test, as the expected transcript's abort
  // path shows.
  host.Script().abort_at = 1;
  Run(ParameterMethodRow("rd_HMIACCESSCODE"));
  // With an empty queue the abort path asks for the abort methods twice and begins none, and
  // nothing follows.
  EXPECT_EQ(Calls(host),
            (std::vector<std::string>{"BeginMethod(String \"rd_HMIACCESSCODE\")",
                                      "AssignInteger(String \"varIdx11\", Integer 1646)", "SendCommand(Long 174)",
                                      "Aborted()", "AbortMethods()", "AbortMethods()"}));
}

TEST_F(ParameterMethodsTest, CancelledQueuedAbortMethodsRunOnceInQueueOrderThenTheKernelHearsOfEach) {
  host.Script().abort_at = 1;
  const auto& row = ParameterMethodRow("rd_BATCHINGBATCHNAME4");
  // Adds both abort methods at the start of this row's own run, standing in for methods queued
  // before the user cancelled.
  auto queueing =
      std::make_shared<QueueingModel>(host.ComponentModel(), std::string(row.method),
                                      std::vector<std::string>{"give_update_notice", "reset_config_change_flag"});
  Ref<host::IHartComponentModel> model{queueing};
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  std::string name(row.method);
  auto obj = Registered(row.method);
  bool in_abort = false;

  ExecuteParameterMethodBody(row, kernel, model, name, obj, in_abort);

  // After the cancel, the queued methods begin in the order they were added. The later Aborted()
  // also reports a cancel, yet it starts no second round of abort methods, only a final
  // AbortMethods().
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"rd_BATCHINGBATCHNAME4\")",
                             "AddAbortMethod(String \"give_update_notice\")",  // queued by the test
                             "AddAbortMethod(String \"reset_config_change_flag\")",
                             "AssignInteger(String \"varIdx14\", Integer 9317)",
                             "SendCommandTrans(Long 180, Long 2)",
                             "Aborted()",
                             "AbortMethods()",
                             "BeginMethod(String \"give_update_notice\")",
                             "BeginMethod(String \"reset_config_change_flag\")",
                             "SendCommand(Long 38)",
                             "Aborted()",  // cancelled too, but it runs as an abort method
                             "AbortMethods()",
                         }));
  // Both abort methods ran with the parameter method's own object.
  ASSERT_EQ(queueing->begun_with.size(), 3u);
  // Entry 0 is the parameter method's own run; entries 1 and 2 are the abort methods, and they are
  // begun with that same object rather than objects of their own.
  EXPECT_TRUE(queueing->begun_with[1] == obj);
  EXPECT_TRUE(queueing->begun_with[2] == obj);
  // The kernel is told of each abort method by name, in queue order, and hears of nothing else.
  EXPECT_EQ(*log, (std::vector<std::string>{"Method give_update_notice", "Method reset_config_change_flag"}));
  // The caller's abort flag is false again once the body returns.
  EXPECT_FALSE(in_abort);
}

// Run as an abort method, a cancel still ends the body at the Aborted() test, but AbortMethods()
// is never called.
TEST_F(ParameterMethodsTest, RunningAsAnAbortMethodACancelEndsTheMethodWithoutTheAbortPath) {
  host.Script().abort_at = 1;
  Run(ParameterMethodRow("send_HMIACCESSCODE"), /*in_abort=*/true);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"send_HMIACCESSCODE\")",
                                                   "AssignInteger(String \"varIdx11\", Integer 1646)",
                                                   "SendCommand(Long 175)", "Aborted()"}));
}

}  // namespace
}  // namespace tarvelo::commands
