// The parameter commands 174 to 183: layouts and response codes, the parameter's variable found in its
// parameter array at the index variable's current value, and the evaluation error of each place when
// the array has no such element.
#include "commands/parameter_commands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "command_view.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "recording_command_objects.hpp"
#include "refhost/reference_host.hpp"
#include "tool/cli.hpp"

namespace tarvelo::commands {
namespace {

using host::IHartCommand;
using host::IHartItemArray;
using host::IHartKernel;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing::Codes;
using testing::Transactions;
using testing::TransactionView;
using testing_support::Elements;
using testing_support::EventLog;
using testing_support::ModelDouble;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::Reference;
using Lines = std::vector<std::string>;
using CodeList = std::vector<std::pair<std::int32_t, std::int32_t>>;

const CodeList kReadCodes = {{0, 0}, {2, 3}, {5, 6}, {6, 3}, {32, 2}};
const CodeList kWriteCodes = {{0, 0}, {2, 3}, {3, 3}, {4, 3}, {5, 6}, {6, 3}, {7, 4}, {32, 2}};

std::string Text(int line) {
  std::string number = std::to_string(line);
  return "11/51/0301x/qv510301x.ddl:" + std::string(4 - number.size(), ' ') + number +
         ", 27: reference evaluates to Nothing";
}

// A read transaction: request and reply as they stand with the element of `index_variable`.
TransactionView Read(std::int32_t number, const std::string& index_variable, int subindex, const std::string& element) {
  return {
      number,
      {index_variable + " INFO INDEX", "const " + std::to_string(subindex)},
      {"response_code", "device_status", index_variable + " INFO INDEX", "varSubIdx INFO", "dummy_unit INFO", element}};
}

TransactionView Write(std::int32_t number, const std::string& index_variable, int subindex,
                      const std::string& element) {
  return {
      number,
      {index_variable + " INFO INDEX", "const " + std::to_string(subindex), "dummy_unit INFO", element},
      {"response_code", "device_status", index_variable + " INFO INDEX", "varSubIdx INFO", "dummy_unit INFO", element}};
}

TEST(ParameterCommandsTest, AnIndexWithoutElementLogsEachPlaceAndLeavesTheParameterWithoutReference) {
  struct Case {
    const char* name;
    std::int32_t number;
    std::int32_t operation;
    std::vector<TransactionView> transactions;
    Lines errors;
    CodeList codes;
  };
  const Case cases[] = {
      {"read_member_of_array", 174, 0, {Read(0, "varIdx11", 1, "none")}, {Text(694)}, kReadCodes},
      {"write_member_of_array", 175, 1, {Write(0, "varIdx11", 1, "none")}, {Text(719), Text(728)}, kWriteCodes},
      {"read_member_of_array_2", 176, 0, {Read(0, "varIdx21", 1, "none")}, {Text(763)}, kReadCodes},
      {"write_member_of_array_2", 177, 1, {Write(0, "varIdx21", 1, "none")}, {Text(788), Text(797)}, kWriteCodes},
      {"read_member_of_array_3", 178, 0, {Read(0, "varIdx12", 2, "none")}, {Text(832)}, kReadCodes},
      {"write_member_of_array_3", 179, 1, {Write(0, "varIdx12", 2, "none")}, {Text(857), Text(866)}, kWriteCodes},
      {"read_member_of_array_4",
       180,
       0,
       {Read(1, "varIdx13", 3, "none"), Read(2, "varIdx14", 4, "none")},
       {Text(901), Text(920)},
       kReadCodes},
      {"write_member_of_array_4",
       181,
       1,
       {Write(1, "varIdx13", 3, "none"), Write(2, "varIdx14", 4, "none")},
       {Text(945), Text(954), Text(965), Text(974)},
       kWriteCodes},
      {"read_member_of_array_5",
       182,
       0,
       {Read(1, "varIdx15", 5, "none"), Read(2, "varIdx16", 6, "none")},
       {Text(1009), Text(1027)},
       kReadCodes},
      {"write_member_of_array_5",
       183,
       1,
       {Write(1, "varIdx15", 5, "none"), Write(2, "varIdx16", 6, "none")},
       {Text(1052), Text(1061), Text(1072), Text(1081)},
       kWriteCodes},
  };
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // Parameter indexes start at 2: no parameter array has an element 1.
  for (const char* index_variable :
       {"varIdx11", "varIdx21", "varIdx12", "varIdx13", "varIdx14", "varIdx15", "varIdx16"}) {
    host.SetValue(index_variable, Variant::Integer(1));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.ClearErrorLog();
    auto command = host.ComputeCmdAttrs(c.name);
    EXPECT_EQ(command->get_Number(), c.number);
    EXPECT_EQ(command->get_Operation(), c.operation);
    EXPECT_EQ(Transactions(command), c.transactions);
    EXPECT_EQ(host.ErrorLog(), c.errors);
    EXPECT_EQ(Codes(command), c.codes);
  }
  // The texts as they must stand, with the line right-aligned in four places.
  EXPECT_EQ(Text(694), "11/51/0301x/qv510301x.ddl: 694, 27: reference evaluates to Nothing");
  EXPECT_EQ(Text(1009), "11/51/0301x/qv510301x.ddl:1009, 27: reference evaluates to Nothing");
}

// With parameter arrays of the test's own, so that what the element is does not depend on the map.
class ParameterElementTest : public ::testing::Test {
 protected:
  ParameterElementTest() {
    model->arrays["arrVarParams1SubIdx1"] = [](const Ref<IHartItemArray>& array) {
      array->put_Elements(Elements({{888, Reference("SYSUNITARBITRARYMASS", host::kItemVariable)},
                                    {9001, Reference("flow_root_hart", host::kItemMenu)},
                                    {9002, Reference("massflow_collection", host::kItemCollection)}}));
    };
    model->arrays["arrVarParams1SubIdx3"] = [](const Ref<IHartItemArray>& array) {
      array->put_Elements(Elements({{9317, Reference("BATCHINGBATCHNAME3", host::kItemVariable)}}));
    };
    model->arrays["arrVarParams1SubIdx4"] = [](const Ref<IHartItemArray>& array) {
      array->put_Elements(Elements({{9317, Reference("BATCHINGBATCHNAME4", host::kItemVariable)}}));
    };
    host.InitAll();
  }

  std::shared_ptr<ModelDouble> model = std::make_shared<ModelDouble>();
  ReferenceHost host{model};
};

TEST_F(ParameterElementTest, TheParameterIsTheElementAtTheIndexVariablesCurrentValueWhateverItIs) {
  struct Case {
    Variant index;
    std::string element;
  };
  const Case cases[] = {
      {Variant::Integer(888), "SYSUNITARBITRARYMASS"},
      {Variant::Long(888), "SYSUNITARBITRARYMASS"},
      {Variant::Double(888.0), "SYSUNITARBITRARYMASS"},  // a whole number of any kind, or as text
      {Variant::String("888"), "SYSUNITARBITRARYMASS"},
      {Variant::Integer(9001), "flow_root_hart/2"},  // no kind test: a menu is referenced as it is
      {Variant::Integer(9002), "massflow_collection/9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    host.ClearErrorLog();
    host.SetValue("varIdx11", c.index);
    EXPECT_EQ(Transactions(host.ComputeCmdAttrs("read_member_of_array")),
              (std::vector<TransactionView>{Read(0, "varIdx11", 1, c.element)}));
    EXPECT_EQ(Transactions(host.ComputeCmdAttrs("write_member_of_array")),
              (std::vector<TransactionView>{Write(0, "varIdx11", 1, c.element)}));
    EXPECT_TRUE(host.ErrorLog().empty());
  }
}

// An index that equals no parameter index is no parameter: 888.5 and 887.5 must not address parameter 888
// (which a write would then change), nor must 2^32 + 888 by losing its upper bits.
TEST_F(ParameterElementTest, AnIndexThatEqualsNoParameterIndexLeavesTheParameterWithoutReference) {
  const std::pair<const char*, Variant> cases[] = {
      {"Double 888.5", Variant::Double(888.5)},
      {"Double 887.5", Variant::Double(887.5)},
      {"Single 888.25", Variant::Single(888.25f)},
      {"text 888.5", Variant::String("888.5")},
      {"text abc", Variant::String("abc")},
      {"Double 2^32 + 888", Variant::Double(4294968184.0)},
      {"Double 2^31 + 888", Variant::Double(2147484536.0)},
  };
  for (const auto& [what, index] : cases) {
    SCOPED_TRACE(what);
    host.ClearErrorLog();
    host.SetValue("varIdx11", index);
    EXPECT_EQ(Transactions(host.ComputeCmdAttrs("read_member_of_array")),
              (std::vector<TransactionView>{Read(0, "varIdx11", 1, "none")}));
    EXPECT_EQ(Transactions(host.ComputeCmdAttrs("write_member_of_array")),
              (std::vector<TransactionView>{Write(0, "varIdx11", 1, "none")}));
    EXPECT_EQ(host.ErrorLog(), (Lines{Text(694), Text(719), Text(728)}));
  }
}

TEST_F(ParameterElementTest, EachTransactionFindsItsOwnParameter) {
  host.SetValue("varIdx13", Variant::Integer(9317));
  host.SetValue("varIdx14", Variant::Integer(9317));
  EXPECT_EQ(Transactions(host.ComputeCmdAttrs("write_member_of_array_4")),
            (std::vector<TransactionView>{Write(1, "varIdx13", 3, "BATCHINGBATCHNAME3"),
                                          Write(2, "varIdx14", 4, "BATCHINGBATCHNAME4")}));
  EXPECT_TRUE(host.ErrorLog().empty());

  // Only the second index has no element: only its two places are logged.
  host.SetValue("varIdx14", Variant::Integer(888));
  EXPECT_EQ(
      Transactions(host.ComputeCmdAttrs("write_member_of_array_4")),
      (std::vector<TransactionView>{Write(1, "varIdx13", 3, "BATCHINGBATCHNAME3"), Write(2, "varIdx14", 4, "none")}));
  EXPECT_EQ(host.ErrorLog(), (Lines{Text(965), Text(974)}));
}

TEST_F(ParameterElementTest, TheElementIsLookedUpAfreshForTheRequestAndForTheReply) {
  host.SetValue("varIdx11", Variant::Integer(888));
  EventLog log = NewLog();
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto obj = host.FindItem("write_member_of_array", host::kItemCommand)->AsCommand();
  std::string name = "write_member_of_array";
  model->ComputeCmdAttrs(kernel, host.ComponentModel(), name, obj);
  const Lines one_lookup = {"ItemArray arrVarParams1SubIdx1", "Variable varIdx11", "ArrayElement 888"};
  Lines expected = one_lookup;
  expected.insert(expected.end(), one_lookup.begin(), one_lookup.end());
  EXPECT_EQ(*log, expected);

  // The index goes to the kernel as read, unconverted.
  log->clear();
  host.SetValue("varIdx11", Variant::Double(888.5));
  model->ComputeCmdAttrs(kernel, host.ComponentModel(), name, obj);
  EXPECT_EQ(*log, (Lines{"ItemArray arrVarParams1SubIdx1", "Variable varIdx11", "ArrayElement 888.5",
                         "ItemArray arrVarParams1SubIdx1", "Variable varIdx11", "ArrayElement 888.5"}));
}

// How one transaction is built: numbered; a new request list set and read back, filled from the
// parameter element to the index variable, every item inserted at the front; then the reply the same way.
// A reference item gets kind, reference and mask, then INFO, then INDEX; a constant its kind and value.
TEST(ParameterCommandsTest, ATransactionIsBuiltStepByStepEachListFromItsLastWireItemToItsFirst) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  host.SetValue("varIdx11", Variant::Integer(888));
  EventLog log = NewLog();
  testing::RecordCommandObjects(log);

  auto command = host.ComputeCmdAttrs("write_member_of_array");
  const Lines steps = *log;

  auto item = [](const std::string& name, Lines flags, const std::string& shown) {
    Lines lines = {"Kind 1", "Reference " + name, "Mask 0"};
    lines.insert(lines.end(), flags.begin(), flags.end());
    lines.push_back("Add " + shown + " at 1, 0");
    return lines;
  };
  const std::vector<Lines> expected = {
      {"Number 0", "New list", "Request set", "Request read"},
      item("SYSUNITARBITRARYMASS", {}, "SYSUNITARBITRARYMASS"),
      item("dummy_unit", {"INFO true"}, "dummy_unit INFO"),
      {"Kind 0", "Constant Integer 1", "Add const 1 at 1, 0"},
      item("varIdx11", {"INFO true", "INDEX true"}, "varIdx11 INFO INDEX"),
      {"New list", "Reply set", "Reply read"},
      item("SYSUNITARBITRARYMASS", {}, "SYSUNITARBITRARYMASS"),
      item("dummy_unit", {"INFO true"}, "dummy_unit INFO"),
      item("varSubIdx", {"INFO true"}, "varSubIdx INFO"),
      item("varIdx11", {"INFO true", "INDEX true"}, "varIdx11 INFO INDEX"),
      item("device_status", {}, "device_status"),
      item("response_code", {}, "response_code"),
  };
  Lines expected_steps;
  for (const Lines& part : expected) expected_steps.insert(expected_steps.end(), part.begin(), part.end());
  EXPECT_EQ(steps, expected_steps);
  // And the transaction holds both lists in wire order.
  EXPECT_EQ(Transactions(command), (std::vector<TransactionView>{Write(0, "varIdx11", 1, "SYSUNITARBITRARYMASS")}));
}

// A parameter that the array has no element for is still built step by step: kind, the empty reference,
// mask, and added at the front of its list.
TEST(ParameterCommandsTest, AnUnresolvedParameterIsGivenTheEmptyReference) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  host.SetValue("varIdx11", Variant::Integer(1));
  EventLog log = NewLog();
  testing::RecordCommandObjects(log);

  auto command = host.ComputeCmdAttrs("write_member_of_array");
  const Lines steps = *log;
  // The four steps that follow `marker`: the request's and the reply's parameter are each the first
  // item added to their list.
  auto after = [&steps](const std::string& marker) {
    auto at = std::find(steps.begin(), steps.end(), marker);
    if (std::distance(at, steps.end()) < 5) return Lines{};
    return Lines(at + 1, at + 5);
  };
  const Lines unresolved = {"Kind 1", "Reference none", "Mask 0", "Add none at 1, 0"};
  EXPECT_EQ(after("Request read"), unresolved);
  EXPECT_EQ(after("Reply read"), unresolved);
  EXPECT_EQ(Transactions(command), (std::vector<TransactionView>{Write(0, "varIdx11", 1, "none")}));
  EXPECT_EQ(host.ErrorLog(), (Lines{Text(719), Text(728)}));
}

// ---- With the device's parameter map ----

TEST(ParameterCommandsTest, WithTheParameterMapTheCommandsEndInTheMappedVariables) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  host.SetValue("varIdx15", Variant::Integer(9317));
  host.SetValue("varIdx16", Variant::Integer(9317));
  host.SetValue("varIdx11", Variant::Integer(888));
  EXPECT_EQ(Transactions(host.ComputeCmdAttrs("read_member_of_array_5")),
            (std::vector<TransactionView>{Read(1, "varIdx15", 5, "BATCHINGBATCHNAME5"),
                                          Read(2, "varIdx16", 6, "BATCHINGBATCHNAME6")}));
  EXPECT_EQ(Transactions(host.ComputeCmdAttrs("read_member_of_array")),
            (std::vector<TransactionView>{Read(0, "varIdx11", 1, "SYSUNITARBITRARYMASS")}));
  EXPECT_TRUE(host.ErrorLog().empty());
}

TEST(ParameterCommandsTest, TheToolPrintsTheLayoutAndTheErrorOfAnIndexWithoutElement) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(tool::RunCli({"command", "read_member_of_array_5", "--set", "varIdx15=9317"}, out, err), tool::kExitOk)
      << err.str();
  const auto printed = nlohmann::json::parse(out.str());
  EXPECT_EQ(printed["number"], 182);
  ASSERT_EQ(printed["transactions"].size(), 2u);
  const auto& first = printed["transactions"][0];
  EXPECT_EQ(first["number"], 1);
  EXPECT_EQ(first["request"][0]["name"], "varIdx15");
  EXPECT_EQ(first["request"][0]["index"], true);
  EXPECT_EQ(first["request"][1]["constant"], 5);
  EXPECT_EQ(first["reply"].size(), 6u);
  EXPECT_EQ(first["reply"][5]["name"], "BATCHINGBATCHNAME5");
  // varIdx16 was not set: index 0, which the array has no element for.
  EXPECT_EQ(printed["transactions"][1]["reply"][5]["name"], nullptr);
  EXPECT_EQ(printed["errors"], nlohmann::json::array({Text(1027)}));
}

}  // namespace
}  // namespace tarvelo::commands
