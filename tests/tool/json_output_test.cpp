// JSON views of host objects, built by hand on the reference host's own classes.
#include "tool/json_output.hpp"

#include <gtest/gtest.h>

#include <string>

#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::tool {
namespace {

using platform::CreateInstance;
using platform::MakeRef;
using platform::Variant;
namespace clsid = host::clsid;

// The host classes are creatable only while a reference host exists.
class JsonOutputTest : public ::testing::Test {
 protected:
  // A fresh host is built for every test, so each TEST_F body runs with a host alive on the real
  // data model for its whole duration.
  refhost::ReferenceHost host_{MakeRef<frame::DDDataModel>()};
};

// Key order is cosmetic; compare as plain JSON values.
using Json = nlohmann::json;
// The tool's json value is dumped to text and reparsed as nlohmann::json, whose objects compare by
// their key sets rather than insertion order; a whole float like 100.0 survives the round trip as
// a float.
Json Plain(const json& value) { return Json::parse(value.dump()); }

// Init sets the name and item kind that the serialisers print as "name" and, for menu items,
// "kind".
Ref<host::IHartReference> NewRef(const std::string& name, std::int32_t kind) {
  auto ref = CreateInstance<host::IHartReference>(clsid::Reference);
  ref->Init(name, kind);
  return ref;
}

// Each Variant kind must map to a JSON value of matching kind: Empty and Null both give null, Byte
// 200 stays 200, and the lowest Long keeps its full magnitude.
TEST_F(JsonOutputTest, VariantsKeepTheirKind) {
  struct Case {
    const char* what;
    Variant value;
    json expected;
  };
  // The lowest Long is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // an int.
  const Case cases[] = {
      {"Empty", Variant(), nullptr},
      {"Null", Variant::Null(), nullptr},
      {"Byte", Variant::Byte(200), 200},
      {"Integer", Variant::Integer(-3), -3},
      {"Integer 0", Variant::Integer(0), 0},
      {"Long", Variant::Long(-2147483647 - 1), -2147483648LL},
      {"Single", Variant::Single(0.1f), 0.1},
      {"Double", Variant::Double(-1e21), -1e21},
      {"whole Double", Variant::Double(100.0), 100.0},
      {"Boolean true", Variant::Boolean(true), true},
      {"Boolean false", Variant::Boolean(false), false},
      {"String", Variant::String("|en|ON|de|EIN"), "|en|ON|de|EIN"},
      {"empty String", Variant::String(""), ""},
  };
  for (const auto& c : cases) {
    // The Single case expects the double 0.1 exactly, not the widened float 0.100000001490116...,
    // so the conversion must carry the float through its short decimal form.
    const json got = VariantToJson(c.value);
    EXPECT_EQ(got, c.expected) << c.what;
    // nlohmann's equality treats 100 and 100.0 as equal across number kinds, so these two checks
    // catch a Double that comes out as an integer, or an Integer that comes out as a float.
    EXPECT_EQ(got.is_number_float(), c.expected.is_number_float()) << c.what;
    EXPECT_EQ(got.is_number_integer(), c.expected.is_number_integer()) << c.what;
  }
  // The text a reader sees: a float stays a float even when whole.
  EXPECT_EQ(VariantToJson(Variant::Double(100.0)).dump(), "100.0");
  // The integer counterpart of 100.0 prints with no decimal point.
  EXPECT_EQ(VariantToJson(Variant::Integer(0)).dump(), "0");
  // The single-precision 0.1 prints in its shortest decimal form, with no trailing float noise.
  EXPECT_EQ(VariantToJson(Variant::Single(0.1f)).dump(), "0.1");
}

// Only what is set below should appear, so the expected object has no unit, help or edit-format
// keys.
TEST_F(JsonOutputTest, EnumeratedVariableShowsWhatWasSetAndNothingElse) {
  auto variable = CreateInstance<host::IHartVariable>(clsid::Variable);
  // The reference name becomes the top-level "name".
  variable->put_Reference(NewRef("HMILANGUAGE", host::kItemVariable));
  variable->put_Validity(true);
  // Class flags print as the list of set flag indices, here [2].
  variable->get_Classes()->put_Flag(2, true);
  variable->put_Label("|en|LANGUAGE|de|SPRACHE");
  // Only read is set, yet "handling" is expected to show both keys, with write false.
  variable->put_Handling(host::kHandlingRead, true);
  auto post_edit = CreateInstance<host::IHartReferenceList>(clsid::ReferenceList);
  // The post-edit list prints each action by its reference name only.
  post_edit->Add(NewRef("give_update_notice", host::kItemMethod), host::kInsertFront, 0);
  variable->put_PostEditActions(post_edit);
  auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
  type->put_TypeCode(host::kTypeEnumerated);
  type->put_Size(1);
  for (int value = 0; value < 2; ++value) {
    auto entry = CreateInstance<host::IHartEnumValue>(clsid::EnumValue);
    entry->put_Value(value);
    entry->put_Description(value == 0 ? "|en|ENGLISH" : "|en|GERMAN");
    // The empty help is set on purpose, and no help key appears in the expected entries.
    entry->put_Help("");
    type->put_EnumEntry(value, entry);
  }
  variable->put_Type(type);

  // Type code 4 is how kTypeEnumerated prints, and the entries appear in the order of their values
  // 0 and 1.
  const Json expected = Json::parse(R"({
    "name": "HMILANGUAGE",
    "validity": true,
    "classes": [2],
    "label": "|en|LANGUAGE|de|SPRACHE",
    "handling": {"read": true, "write": false},
    "postEdit": ["give_update_notice"],
    "type": {
      "code": 4,
      "size": 1,
      "enum": [{"value": 0, "description": "|en|ENGLISH"}, {"value": 1, "description": "|en|GERMAN"}]
    }
  })");
  // Plain is applied to the result only; the expected value is already an nlohmann::json.
  EXPECT_EQ(Plain(VariableToJson(variable)), expected);
}

// The limits run over a float type (printed as code 0), and each limit must keep the Variant kind
// it was stored with.
TEST_F(JsonOutputTest, LimitsKeepTheKindTheyWereGiven) {
  struct Case {
    const char* what;
    Variant min;
    Variant max;
    const char* expected_text;  // the type object as printed, compact
  };
  // Doubles print in nlohmann's exponent form, so 1e21 appears as 1e+21; the last case has no
  // lower limit at all.
  const Case cases[] = {
      {"whole-number limits", Variant::Integer(0), Variant::Integer(100), R"({"code":0,"min":0,"max":100})"},
      {"no-limit doubles", Variant::Double(-1e21), Variant::Double(1e21), R"({"code":0,"min":-1e+21,"max":1e+21})"},
      {"integer and double", Variant::Integer(0), Variant::Double(1e21), R"({"code":0,"min":0,"max":1e+21})"},
      {"upper limit only", Variant(), Variant::Integer(15), R"({"code":0,"max":15})"},
  };
  for (const auto& c : cases) {
    auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
    type->put_TypeCode(host::kTypeFloat);
    // An empty min is never passed in, so the missing "min" key comes from the limit never being
    // set.
    if (!c.min.isEmpty()) type->put_MinValue(0, c.min);
    type->put_MaxValue(0, c.max);
    const json got = VarTypeToJson(type);
    // The dump text is compared exactly, so key order is checked here too: code, then min, then
    // max.
    EXPECT_EQ(got.dump(), c.expected_text) << c.what;
    // An Integer 0 lower limit must stay an integer even when the upper limit is a Double.
    if (got.contains("min")) {
      EXPECT_EQ(got["min"].is_number_float(), c.min.type() == platform::VarType::Double) << c.what;
    }
  }
}

// The formats are set twice, and only the later "5.4f" values are expected, so the later put
// replaces the earlier one.
TEST_F(JsonOutputTest, FloatTypeCarriesFormatsScalingAndNumericFlag) {
  auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
  type->put_TypeCode(host::kTypeFloat);
  type->put_ScalingFactor(Variant::Integer(1));
  type->put_DisplayFormat("%G");
  type->put_EditFormat("%G");
  // A numeric flag of 0 is still expected in the output.
  type->put_NumericFlag(0);
  type->put_DisplayFormat("5.4f");
  type->put_EditFormat("5.4f");
  const Json expected = {
      {"code", 0}, {"numericFlag", 0}, {"displayFormat", "5.4f"}, {"editFormat", "5.4f"}, {"scaling", 1}};
  EXPECT_EQ(Plain(VarTypeToJson(type)), expected);
}

// The entry is stored under key 128, which matches both its value and the bit limit.
TEST_F(JsonOutputTest, BitEntriesCarryStatusAndOutputClasses) {
  auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
  type->put_TypeCode(host::kTypeBitEnumerated);
  type->put_BitLimit(128);
  auto entry = CreateInstance<host::IHartBitEnumValue>(clsid::BitEnumValue);
  entry->put_Value(128);
  entry->put_Description("|en|Device malfunction");
  auto status = CreateInstance<host::IHartStatusClassSet>(clsid::StatusClassSet);
  auto outputs = CreateInstance<host::IHartOutputClassList>(clsid::OutputClassList);
  // The output list is attached before its entry is added, yet the expected output lists that
  // entry, so the status set must see later additions to the list.
  status->put_OutputClasses(outputs);
  // Flags set as 13 and then 0 are expected as [0, 13], in ascending order.
  status->put_Flag(13, true);
  status->put_Flag(0, true);
  auto output = CreateInstance<host::IHartOutputClass>(clsid::OutputClass);
  output->put_Output(2);
  output->put_Flag(0, true);
  // A flag explicitly cleared to false still prints as "flag1": false.
  output->put_Flag(1, false);
  outputs->Add(output);
  entry->put_StatusClasses(status);
  type->put_BitEntry(128, entry);

  const Json expected = Json::parse(R"({
    "code": 5,
    "bitLimit": 128,
    "bits": [{"value": 128, "description": "|en|Device malfunction", "statusClasses": [0, 13],
              "outputClasses": [{"output": 2, "flag0": true, "flag1": false}]}]
  })");
  EXPECT_EQ(Plain(VarTypeToJson(type)), expected);
}

// Reply items are inserted at the front, so status goes in first and code ends up ahead of it, and
// the JSON follows list order: response_code, then device_status.
TEST_F(JsonOutputTest, CommandShowsConstantsAndReferencesInWireOrder) {
  auto command = CreateInstance<host::IHartCommand>(clsid::Command);
  command->put_Reference(NewRef("read_tag", host::kItemCommand));
  command->put_Number(13);
  command->put_Operation(host::kOperationRead);
  auto transaction = CreateInstance<host::IHartTransaction>(clsid::Transaction);
  transaction->put_Number(0);
  auto request = CreateInstance<host::IHartDataItemList>(clsid::DataItemList);
  auto constant = CreateInstance<host::IHartDataItem>(clsid::DataItem);
  // A constant item prints "constant" in place of "name", and unset mask, index and info default
  // to 0 and false.
  constant->put_Kind(host::kDataItemConstant);
  constant->put_Constant(Variant::Integer(5));
  request->Add(constant, host::kInsertFront, 0);
  transaction->put_Request(request);
  auto reply = CreateInstance<host::IHartDataItemList>(clsid::DataItemList);
  auto status = CreateInstance<host::IHartDataItem>(clsid::DataItem);
  status->put_Kind(host::kDataItemReference);
  status->put_Reference(NewRef("device_status", host::kItemVariable));
  // The mask 0x80 prints as decimal 128.
  status->put_Mask(0x80);
  status->put_InfoFlag(true);
  auto code = CreateInstance<host::IHartDataItem>(clsid::DataItem);
  code->put_Kind(host::kDataItemReference);
  code->put_Reference(NewRef("response_code", host::kItemVariable));
  code->put_IndexFlag(true);
  // Added at the front, last to first, as the component builds these lists.
  reply->Add(status, host::kInsertFront, 0);
  reply->Add(code, host::kInsertFront, 0);
  transaction->put_Reply(reply);
  // The command supplies its own transactions list, which is filled in place rather than replaced.
  command->get_Transactions()->Add(transaction);
  auto codes = CreateInstance<host::IHartResponseCodeList>(clsid::ResponseCodeList);
  auto busy = CreateInstance<host::IHartResponseCode>(clsid::ResponseCode);
  busy->put_Value(32);
  busy->put_Class(3);
  busy->put_Description("|en|Busy");
  codes->Add(busy);
  command->put_ResponseCodes(codes);

  // Operation 0 is how kOperationRead prints.
  const Json expected = Json::parse(R"({
    "name": "read_tag",
    "number": 13,
    "operation": 0,
    "transactions": [{
      "number": 0,
      "request": [{"constant": 5, "mask": 0, "index": false, "info": false}],
      "reply": [{"name": "response_code", "mask": 0, "index": true, "info": false},
                {"name": "device_status", "mask": 128, "index": false, "info": true}]
    }],
    "responseCodes": [{"value": 32, "class": 3, "description": "|en|Busy"}]
  })");
  EXPECT_EQ(Plain(CommandToJson(command)), expected);
}

// An item with no reference prints null name and kind and an empty flag list instead of being
// dropped; kItemVariable prints as kind 0.
TEST_F(JsonOutputTest, MenuItemWithoutReferencePrintsNull) {
  auto menu = CreateInstance<host::IHartMenu>(clsid::Menu);
  menu->put_Reference(NewRef("device_menu", host::kItemMenu));
  menu->put_Label("|en|Device Data");
  auto items = CreateInstance<host::IHartMenuItemList>(clsid::MenuItemList);
  auto empty = CreateInstance<host::IHartMenuItem>(clsid::MenuItem);
  auto tag = CreateInstance<host::IHartMenuItem>(clsid::MenuItem);
  tag->put_Reference(NewRef("tag", host::kItemVariable));
  tag->put_Flag(1, true);
  // kAppend keeps insertion order, so the empty item comes first.
  items->Add(empty, host::kAppend, 0);
  items->Add(tag, host::kAppend, 0);
  menu->put_Items(items);

  const Json expected = Json::parse(R"({
    "name": "device_menu",
    "label": "|en|Device Data",
    "items": [{"name": null, "kind": null, "flags": []}, {"name": "tag", "kind": 0, "flags": [1]}]
  })");
  EXPECT_EQ(Plain(MenuToJson(menu)), expected);
}

// A bare menu prints only its null name: with no label or item list set, neither key appears.
TEST_F(JsonOutputTest, MenuWithoutItemListHasNoItemsKey) {
  auto menu = CreateInstance<host::IHartMenu>(clsid::Menu);
  const json got = MenuToJson(menu);
  EXPECT_EQ(Plain(got), Json::parse(R"({"name": null})"));
}

// Four serialisers are checked on minimally filled objects; keys that were never set are expected
// to be absent, while an unset name still prints as null.
TEST_F(JsonOutputTest, MethodRelationCollectionAndArray) {
  auto method = CreateInstance<host::IHartMethod>(clsid::Method);
  method->put_Reference(NewRef("TrimmCurrOutp1", host::kItemMethod));
  method->put_Validity(true);
  method->put_Label("|en|Trim");
  method->get_Classes()->put_Flag(10, true);
  EXPECT_EQ(Plain(MethodToJson(method)),
            Json::parse(R"({"name": "TrimmCurrOutp1", "validity": true, "label": "|en|Trim", "classes": [10]})"));

  // Only refreshed items are set, and no trigger key is expected.
  auto relation = CreateInstance<host::IHartRefreshRelation>(clsid::RefreshRelation);
  auto refreshed = CreateInstance<host::IHartRelationSide>(clsid::RelationSide);
  refreshed->Add(NewRef("CURROUTSPAN1", host::kItemVariable));
  refreshed->Add(NewRef("CURROUTSPAN2", host::kItemVariable));
  relation->put_RefreshedItems(refreshed);
  EXPECT_EQ(Plain(RelationToJson(relation)),
            Json::parse(R"({"name": null, "refreshed": ["CURROUTSPAN1", "CURROUTSPAN2"]})"));

  auto collection = CreateInstance<host::IHartCollection>(clsid::Collection);
  auto members = CreateInstance<host::IHartMemberList>(clsid::MemberList);
  auto member = CreateInstance<host::IHartMember>(clsid::Member);
  // The member's own name and the name of its reference print separately, as "name" and "item".
  member->put_Name("DTM_ONLINE");
  member->put_Reference(NewRef("__KVX__Online", host::kItemVariable));
  member->put_Description("|en|Online");
  members->Add(member);
  collection->put_Members(members);
  EXPECT_EQ(Plain(CollectionToJson(collection)),
            Json::parse(R"({"name": null, "members": [{"name": "DTM_ONLINE", "item": "__KVX__Online",
                                                       "description": "|en|Online"}]})"));

  auto array = CreateInstance<host::IHartItemArray>(clsid::ItemArray);
  array->put_Help("|en|Parameters");
  auto elements = CreateInstance<host::IHartElementList>(clsid::ElementList);
  // An element without a reference prints "item": null.
  auto element = CreateInstance<host::IHartElement>(clsid::Element);
  element->put_Index(7);
  element->put_Help("|en|seven");
  elements->Add(element, host::kAppend, 0);
  array->put_Elements(elements);
  EXPECT_EQ(Plain(ItemArrayToJson(array)), Json::parse(R"({"name": null, "help": "|en|Parameters",
                            "elements": [{"index": 7, "item": null, "help": "|en|seven"}]})"));
}

// Each call prints its service name with its arguments in order; a call with no arguments still
// gets an empty "args" array.
TEST_F(JsonOutputTest, ServiceCallsAndValues) {
  const std::vector<refhost::ServiceCall> calls = {
      {"BeginMethod", {Variant::String("header_status_update")}},
      {"SendCommand", {Variant::Long(48)}},
      {"Aborted", {}},
  };
  EXPECT_EQ(Plain(ServiceCallsToJson(calls)), Json::parse(R"([
    {"service": "BeginMethod", "args": ["header_status_update"]},
    {"service": "SendCommand", "args": [48]},
    {"service": "Aborted", "args": []}
  ])"));
  // std::map orders keys by byte value, so "HMILANGUAGE" comes before "tag"; the Long 3 prints as
  // the plain integer 3.
  const std::map<std::string, Variant> values = {{"tag", Variant::String("FT-101")}, {"HMILANGUAGE", Variant::Long(3)}};
  EXPECT_EQ(Plain(ValuesToJson(values)), Json::parse(R"({"HMILANGUAGE": 3, "tag": "FT-101"})"));
}

}  // namespace
}  // namespace tarvelo::tool
