// The universal and common-practice commands: their layouts, operations and response codes, command 2's
// two values found through dynamic_variables, and how a command object is filled.
#include "commands/hart_commands.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "command_view.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "recording_command_objects.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using host::IHartCommand;
using host::IHartItemArray;
using host::IHartKernel;
using platform::CreateInstance;
using platform::MakeRef;
using refhost::ReferenceHost;
using testing::Codes;
using testing::Transactions;
using testing::TransactionView;
using testing_support::Elements;
using testing_support::EventLog;
using testing_support::Members;
using testing_support::ModelDouble;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::Reference;
using Lines = std::vector<std::string>;
using CodeList = std::vector<std::pair<std::int32_t, std::int32_t>>;

// ---- The fixed commands ----

const Lines kIdentityReply = {
    "response_code",
    "device_status",
    "const 254",
    "manufacturer_id",
    "device_type",
    "request_preambles",
    "universal_revision",
    "transmitter_revision",
    "software_revision",
    "hardware_revision mask 248",
    "physical_signaling_code mask 7",
    "device_flags",
    "device_id",
};

// Each fixed command must have its number, its operation, a single transaction 0 with the listed
// request and reply lines, and its response codes as (value, class) pairs.
TEST(HartCommandsTest, FixedCommandsHaveTheirLayoutsAndResponseCodes) {
  struct Case {
    const char* name;
    std::int32_t number;
    std::int32_t operation;
    Lines request;
    Lines reply;
    CodeList codes;
  };
  // Code lists shared by several read commands and several write commands.
  const CodeList kRead = {{0, 0}, {6, 6}, {16, 4}};
  const CodeList kWrite = {{0, 0}, {5, 6}, {6, 6}, {7, 4}, {16, 4}};
  const Case cases[] = {
      {"read_unique_identifier", 0, 0, {}, kIdentityReply, kRead},
      {"write_polling_address",
       6,
       1,
       {"polling_address"},
       {"response_code", "device_status", "polling_address"},
       {{0, 0}, {2, 3}, {5, 6}, {6, 6}, {7, 4}, {16, 4}}},
      {"read_unique_identifier_with_tag", 11, 2, {"tag"}, kIdentityReply, {{0, 0}, {5, 6}, {6, 6}, {16, 4}}},
      {"read_message", 12, 0, {}, {"response_code", "device_status", "message"}, kRead},
      {"read_tag_descriptor_date", 13, 0, {}, {"response_code", "device_status", "tag", "descriptor", "date"}, kRead},
      {"read_pv_output_info",
       15,
       0,
       {},
       {"response_code", "device_status", "ALARMSELECTCODEDUMMY", "transfer_function", "dummy_unit INFO",
        "UPPERRANGEVALDUMMY", "LOWERRANGEVALDUMMY", "CURROUTPTIMECONST1", "write_protect", "private_label_distributor"},
       kRead},
      {"read_final_assembly_number", 16, 0, {}, {"response_code", "device_status", "final_assembly_number"}, kRead},
      {"write_message", 17, 1, {"message"}, {"response_code", "device_status", "message"}, kWrite},
      {"write_tag_descriptor_date",
       18,
       1,
       {"tag", "descriptor", "date"},
       {"response_code", "device_status", "tag", "descriptor", "date"},
       kWrite},
      {"write_final_assembly_number",
       19,
       1,
       {"final_assembly_number"},
       {"response_code", "device_status", "final_assembly_number"},
       kWrite},
      {"reset_configuration_change_flag",
       38,
       2,
       {},
       {"response_code", "device_status"},
       {{0, 0}, {6, 6}, {7, 4}, {16, 4}}},
      {"read_additional_transmitter_status",
       48,
       0,
       {},
       {"response_code",           "device_status",           "xmtr_specific_status_0",  "xmtr_specific_status_1",
        "xmtr_specific_status_2",  "xmtr_specific_status_3",  "xmtr_specific_status_4",  "xmtr_specific_status_5",
        "xmtr_specific_status_6",  "xmtr_specific_status_7",  "xmtr_specific_status_8",  "xmtr_specific_status_9",
        "xmtr_specific_status_10", "xmtr_specific_status_11", "xmtr_specific_status_12", "xmtr_specific_status_13",
        "xmtr_specific_status_14", "xmtr_specific_status_15", "xmtr_specific_status_16", "xmtr_specific_status_17",
        "xmtr_specific_status_18", "xmtr_specific_status_19", "xmtr_specific_status_20", "xmtr_specific_status_21",
        "xmtr_specific_status_22"},
       {{0, 0}, {6, 6}, {8, 2}, {16, 4}}},
  };
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto command = host.ComputeCmdAttrs(c.name);
    EXPECT_EQ(command->get_Number(), c.number);
    EXPECT_EQ(command->get_Operation(), c.operation);
    // The lines follow the format of Show in command_view.hpp.
    EXPECT_EQ(Transactions(command), (std::vector<TransactionView>{{0, c.request, c.reply}}));
    EXPECT_EQ(Codes(command), c.codes);
  }
  // No command may log an error while it is built.
  EXPECT_TRUE(host.ErrorLog().empty());
}

// Each procedure is called directly with a null kernel and a null model; finishing without raising
// shows that it uses neither.
TEST(HartCommandsTest, FixedCommandsReadNothingThroughTheKernelOrTheComponentModel) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  const Ref<IHartKernel> no_kernel;
  const Ref<host::IHartComponentModel> no_model;
  using Procedure = Ref<IHartCommand> (*)(frame::KernelArg, frame::ModelArg, Ref<IHartCommand>&);
  const std::pair<const char*, Procedure> procedures[] = {
      {"read_unique_identifier", ComputeCmdAttrs_read_unique_identifier},
      {"write_polling_address", ComputeCmdAttrs_write_polling_address},
      {"read_unique_identifier_with_tag", ComputeCmdAttrs_read_unique_identifier_with_tag},
      {"read_message", ComputeCmdAttrs_read_message},
      {"read_tag_descriptor_date", ComputeCmdAttrs_read_tag_descriptor_date},
      {"read_pv_output_info", ComputeCmdAttrs_read_pv_output_info},
      {"read_final_assembly_number", ComputeCmdAttrs_read_final_assembly_number},
      {"write_message", ComputeCmdAttrs_write_message},
      {"write_tag_descriptor_date", ComputeCmdAttrs_write_tag_descriptor_date},
      {"write_final_assembly_number", ComputeCmdAttrs_write_final_assembly_number},
      {"reset_configuration_change_flag", ComputeCmdAttrs_reset_configuration_change_flag},
      {"read_additional_transmitter_status", ComputeCmdAttrs_read_additional_transmitter_status},
  };
  for (const auto& [name, procedure] : procedures) {
    // A fresh command object with an empty transaction list.
    auto obj = CreateInstance<IHartCommand>(host::clsid::Command);
    // A null kernel or model raises as soon as it is used.
    auto returned = procedure(no_kernel, no_model, obj);
    // The procedure returns the same object it filled, not a new one.
    EXPECT_TRUE(returned == obj) << name;
    EXPECT_EQ(obj->get_Transactions()->get_Count(), 1) << name;
  }
}

// ---- Filling the host's command object ----

TEST(HartCommandsTest, TransactionsAreAppendedToTheHostsListAndResponseCodesReplaced) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  auto model = MakeRef<frame::DDDataModel>();
  // The host's registered object for the command.
  auto obj = host.FindItem("read_message", host::kItemCommand)->AsCommand();
  // What the host's object held before: one transaction of its own.
  auto own = CreateInstance<host::IHartTransaction>(host::clsid::Transaction);
  // The host's own transaction has no request or reply lists, so it shows as "(no list)".
  own->put_Number(99);
  obj->get_Transactions()->Add(own);

  std::string name = "read_message";
  // Building twice shows the rule: each call appends one more transaction, and each call installs
  // a new response code list.
  model->ComputeCmdAttrs(host.Kernel(), host.ComponentModel(), name, obj);
  auto first_codes = obj->get_ResponseCodes();
  model->ComputeCmdAttrs(host.Kernel(), host.ComponentModel(), name, obj);

  const Lines reply = {"response_code", "device_status", "message"};
  EXPECT_EQ(Transactions(obj),
            (std::vector<TransactionView>{{99, {"(no list)"}, {"(no list)"}}, {0, {}, reply}, {0, {}, reply}}));
  // The second call puts in another list object, while the first list still holds its three codes.
  EXPECT_FALSE(obj->get_ResponseCodes() == first_codes);
  EXPECT_EQ(Codes(obj), (CodeList{{0, 0}, {6, 6}, {16, 4}}));
  EXPECT_EQ(first_codes->get_Count(), 3);
}

// Each item goes in at the front of its list, so the reply is produced from its last wire item to its
// first: device_id first, response_code last.
TEST(HartCommandsTest, TheIdentityReplyIsAddedFromDeviceIdToResponseCode) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  EventLog log = NewLog();
  // The command objects created afterwards record their steps into log.
  testing::RecordCommandObjects(log);

  auto command = host.ComputeCmdAttrs("read_unique_identifier");
  Lines additions;
  for (const std::string& step : *log) {
    // Only the additions to lists are kept. "at 1, 0" is their arguments as the recording objects
    // show them.
    if (step.starts_with("Add ")) additions.push_back(step);
  }
  EXPECT_EQ(additions, (Lines{
                           "Add device_id at 1, 0",
                           "Add device_flags at 1, 0",
                           "Add physical_signaling_code mask 7 at 1, 0",
                           "Add hardware_revision mask 248 at 1, 0",
                           "Add software_revision at 1, 0",
                           "Add transmitter_revision at 1, 0",
                           "Add universal_revision at 1, 0",
                           "Add request_preambles at 1, 0",
                           "Add device_type at 1, 0",
                           "Add manufacturer_id at 1, 0",
                           "Add const 254 at 1, 0",
                           "Add device_status at 1, 0",
                           "Add response_code at 1, 0",
                       }));
  // Inserting each item at the front reverses the order of additions into the wire order of
  // kIdentityReply.
  EXPECT_EQ(Transactions(command), (std::vector<TransactionView>{{0, {}, kIdentityReply}}));
}

// ---- Command 2: the two values of the primary variable ----

constexpr std::string_view kPercentRangeNothing =
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference evaluates to Nothing";
// The errors about the percent of range and about the analog value differ only in the position
// part of the message. Each of the two has a form for a reference to nothing and one for a
// reference to something that is not a variable.
constexpr std::string_view kPercentRangeWrongKind =
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference must evaluate to variable";
constexpr std::string_view kAnalogValueNothing =
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference evaluates to Nothing";
constexpr std::string_view kAnalogValueWrongKind =
    "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference must evaluate to variable";

// The model double builds arrays and collections from the functions registered in its maps, so
// each test sets up dynamic_variables as it needs.
class Command2Test : public ::testing::Test {
 protected:
  Command2Test() { host.InitAll(); }

  // dynamic_variables with element 1 naming the value collection, whose members are `members`.
  void PrimaryVariable(std::vector<std::pair<std::string, Ref<host::IHartReference>>> members) {
    // Element 1 of dynamic_variables refers to the collection massflow_collection.
    model->arrays["dynamic_variables"] = [](const Ref<IHartItemArray>& array) {
      array->put_Elements(Elements({{1, Reference("massflow_collection", host::kItemCollection)}}));
    };
    // The members are captured by value, so the function still has them after PrimaryVariable
    // returns.
    model->collections["massflow_collection"] = [members](const Ref<host::IHartCollection>& collection) {
      collection->put_Members(Members(members));
    };
    // The collection is computed now, so the host holds its members before the command looks them
    // up.
    host.ComputeCollectionAttrs("massflow_collection");  // the collection as the host holds it
  }

  // The command built once on the registered object, with every kernel call recorded.
  Ref<IHartCommand> Compute() {
    auto obj = host.FindItem("read_pv_current_and_percent_range", host::kItemCommand)->AsCommand();
    std::string name = "read_pv_current_and_percent_range";
    // The recording kernel passes the calls on to the host's kernel and logs each one.
    return model->ComputeCmdAttrs(kernel, host.ComponentModel(), name, obj);
  }

  std::shared_ptr<ModelDouble> model = std::make_shared<ModelDouble>();
  // The host is built from model, and kernel from host and log, so these members must stay
  // declared in this order.
  ReferenceHost host{model};
  EventLog log = NewLog();
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
};

TEST_F(Command2Test, RepliesWithTheCurrentAndThePercentOfRangeOfThePrimaryVariable) {
  // DIGITAL_VALUE and DIGITAL_UNITS are present, but the reply uses only ANALOG_VALUE and
  // PERCENT_RANGE.
  PrimaryVariable({{"DIGITAL_VALUE", Reference("MEASVARMASSFLOW", host::kItemVariable)},
                   {"DIGITAL_UNITS", Reference("dummy_unit", host::kItemVariable)},
                   {"ANALOG_VALUE", Reference("CURROUTPNOMINALCURR1", host::kItemVariable)},
                   {"PERCENT_RANGE", Reference("flow_percent_range", host::kItemVariable)}});
  auto command = Compute();
  EXPECT_EQ(command->get_Number(), 2);
  EXPECT_EQ(command->get_Operation(), 0);
  EXPECT_EQ(Transactions(command),
            (std::vector<TransactionView>{
                {0, {}, {"response_code", "device_status", "CURROUTPNOMINALCURR1", "flow_percent_range"}}}));
  EXPECT_EQ(Codes(command), (CodeList{{0, 0}, {6, 6}, {8, 2}, {16, 4}}));
  EXPECT_TRUE(host.ErrorLog().empty());
  // The percent of range stands last on the wire, so it is found first; each value is found afresh.
  EXPECT_EQ(*log, (Lines{"ItemArray dynamic_variables", "ArrayElement 1", "CollectionMember PERCENT_RANGE",
                         "ItemArray dynamic_variables", "ArrayElement 1", "CollectionMember ANALOG_VALUE"}));
}

TEST_F(Command2Test, WithoutThePrimaryVariableBothValuesAreLoggedTwiceAndLeftWithoutReference) {
  // dynamic_variables has no element 1, so neither value can be found.
  model->arrays["dynamic_variables"] = [](const Ref<IHartItemArray>& array) { array->put_Elements(Elements({})); };
  EventLog objects = NewLog();
  testing::RecordCommandObjects(objects);
  auto command = Compute();
  EXPECT_EQ(Transactions(command),
            (std::vector<TransactionView>{{0, {}, {"response_code", "device_status", "none", "none"}}}));
  // Each of the two is still built and added, with the empty reference.
  const Lines steps = *objects;
  // Guards the slice below against a shorter log.
  ASSERT_GE(steps.size(), 15u);
  // After the first seven recorded steps, each missing value is still built as kind 1 with
  // reference none and mask 0, and added.
  EXPECT_EQ(Lines(steps.begin() + 7, steps.begin() + 15),
            (Lines{"Kind 1", "Reference none", "Mask 0", "Add none at 1, 0", "Kind 1", "Reference none", "Mask 0",
                   "Add none at 1, 0"}));
  // Each missing value is logged twice, the percent of range first.
  EXPECT_EQ(host.ErrorLog(), (Lines{std::string(kPercentRangeNothing), std::string(kPercentRangeNothing),
                                    std::string(kAnalogValueNothing), std::string(kAnalogValueNothing)}));
  EXPECT_EQ(Codes(command), (CodeList{{0, 0}, {6, 6}, {8, 2}, {16, 4}}));
}

TEST_F(Command2Test, AMemberThatIsNoVariableOrIsMissingIsLoggedOnceAndLeftWithoutReference) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Ref<host::IHartReference>>> members;
    Lines reply;
    Lines errors;
  };
  const Case cases[] = {
      {"percent of range names a menu",
       {{"ANALOG_VALUE", Reference("CURROUTPNOMINALCURR1", host::kItemVariable)},
        {"PERCENT_RANGE", Reference("flow_root_hart", host::kItemMenu)}},
       {"response_code", "device_status", "CURROUTPNOMINALCURR1", "none"},
       {std::string(kPercentRangeWrongKind)}},
      {"current names a method, percent of range is missing",
       {{"ANALOG_VALUE", Reference("reset_config_change_flag", host::kItemMethod)}},
       {"response_code", "device_status", "none", "none"},
       {std::string(kPercentRangeNothing), std::string(kAnalogValueWrongKind)}},
      {"current names a collection",
       {{"ANALOG_VALUE", Reference("massflow_collection", host::kItemCollection)},
        {"PERCENT_RANGE", Reference("flow_percent_range", host::kItemVariable)}},
       {"response_code", "device_status", "none", "flow_percent_range"},
       {std::string(kAnalogValueWrongKind)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The host persists across cases, so its error log is cleared for each one.
    host.ClearErrorLog();
    // Replaces the array and collection functions and recomputes the collection the host holds.
    PrimaryVariable(c.members);
    EXPECT_EQ(Transactions(host.ComputeCmdAttrs("read_pv_current_and_percent_range")),
              (std::vector<TransactionView>{{0, {}, c.reply}}));
    // A wrong kind, or a missing member of an existing collection, is logged once, unlike the
    // empty array above, where each value is logged twice.
    EXPECT_EQ(host.ErrorLog(), c.errors);
  }
}

}  // namespace
}  // namespace tarvelo::commands
