// References resolved at run time through item arrays and collections, and the evaluation-error texts
// they write when the kernel finds nothing or an item of the wrong kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/evaluation_errors.hpp"
#include "frame/menus.hpp"
#include "frame/resolved_refs.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::CreateInstance;
using platform::HostError;
using refhost::ReferenceHost;
using testing_support::Elements;
using testing_support::EventLog;
using testing_support::Members;
using testing_support::ModelDouble;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::Reference;
namespace errors = evaluation_errors;

// The texts, typed as the log must receive them. In the universal description's path every separator
// is two backslash characters.
constexpr std::string_view kNothing15595 = "11/51/0301x/qv510301x.ddl:15595, 32: reference evaluates to Nothing";
// The wrong-kind text for menu entries ends in a blank after "methods"; the comparison at the end
// of the first test checks that blank.
constexpr std::string_view kWrongKind15595 =
    "11/51/0301x/qv510301x.ddl:15595, 32: reference must evaluate to variables, menus, edit displays, or methods ";
// In memory the separator is two backslash characters, because each escaped pair in the literal
// yields one backslash. After the path the first number is padded to four characters (" 694") and
// the second to three ("131").
constexpr std::string_view kNothingPercentRange = "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference evaluates to Nothing";
// Unlike the menu wrong-kind text, this variable-only text has no trailing blank.
constexpr std::string_view kWrongKindPercentRange = "00\\\\02\\\\0501\\\\UNIV5.DDL: 694,131: reference must evaluate to variable";
// This is the same text as errors::kAt2203_30; the element-not-found test compares the error log
// against it.
constexpr std::string_view kNothing2203 = "11/51/0301x/qv510301x.ddl:2203, 30: reference evaluates to Nothing";

// Every error constant is compared with a literal written out in full, so any change to spacing,
// padding or separators in evaluation_errors fails here.
TEST(EvaluationErrorTextsTest, AreTheFixedTextsByteForByte) {
  // Pairs a constant from evaluation_errors with the exact text the host's error log must receive.
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  // Single-text constants cover failures that can only find nothing. The paired constants
  // (.nothing / .wrong_kind) serve checked look-ups, which can also find an item of the wrong
  // kind.
  const Case cases[] = {
      {errors::kAt694_27, "11/51/0301x/qv510301x.ddl: 694, 27: reference evaluates to Nothing"},
      {errors::kAt719_27, "11/51/0301x/qv510301x.ddl: 719, 27: reference evaluates to Nothing"},
      {errors::kAt728_27, "11/51/0301x/qv510301x.ddl: 728, 27: reference evaluates to Nothing"},
      {errors::kAt763_27, "11/51/0301x/qv510301x.ddl: 763, 27: reference evaluates to Nothing"},
      {errors::kAt788_27, "11/51/0301x/qv510301x.ddl: 788, 27: reference evaluates to Nothing"},
      {errors::kAt797_27, "11/51/0301x/qv510301x.ddl: 797, 27: reference evaluates to Nothing"},
      {errors::kAt832_27, "11/51/0301x/qv510301x.ddl: 832, 27: reference evaluates to Nothing"},
      {errors::kAt857_27, "11/51/0301x/qv510301x.ddl: 857, 27: reference evaluates to Nothing"},
      {errors::kAt866_27, "11/51/0301x/qv510301x.ddl: 866, 27: reference evaluates to Nothing"},
      {errors::kAt901_27, "11/51/0301x/qv510301x.ddl: 901, 27: reference evaluates to Nothing"},
      {errors::kAt920_27, "11/51/0301x/qv510301x.ddl: 920, 27: reference evaluates to Nothing"},
      {errors::kAt945_27, "11/51/0301x/qv510301x.ddl: 945, 27: reference evaluates to Nothing"},
      {errors::kAt954_27, "11/51/0301x/qv510301x.ddl: 954, 27: reference evaluates to Nothing"},
      {errors::kAt965_27, "11/51/0301x/qv510301x.ddl: 965, 27: reference evaluates to Nothing"},
      {errors::kAt974_27, "11/51/0301x/qv510301x.ddl: 974, 27: reference evaluates to Nothing"},
      {errors::kAt1009_27, "11/51/0301x/qv510301x.ddl:1009, 27: reference evaluates to Nothing"},
      {errors::kAt1027_27, "11/51/0301x/qv510301x.ddl:1027, 27: reference evaluates to Nothing"},
      {errors::kAt1052_27, "11/51/0301x/qv510301x.ddl:1052, 27: reference evaluates to Nothing"},
      {errors::kAt1061_27, "11/51/0301x/qv510301x.ddl:1061, 27: reference evaluates to Nothing"},
      {errors::kAt1072_27, "11/51/0301x/qv510301x.ddl:1072, 27: reference evaluates to Nothing"},
      {errors::kAt1081_27, "11/51/0301x/qv510301x.ddl:1081, 27: reference evaluates to Nothing"},
      {errors::kAt2203_30, kNothing2203},
      {errors::kAt2204_30, "11/51/0301x/qv510301x.ddl:2204, 30: reference evaluates to Nothing"},
      {errors::kAt15578_40.nothing, "11/51/0301x/qv510301x.ddl:15578, 40: reference evaluates to Nothing"},
      {errors::kAt15578_40.wrong_kind,
       "11/51/0301x/qv510301x.ddl:15578, 40: reference must evaluate to variables, menus, edit displays, or methods "},
      {errors::kAt15579_40.nothing, "11/51/0301x/qv510301x.ddl:15579, 40: reference evaluates to Nothing"},
      {errors::kAt15579_40.wrong_kind,
       "11/51/0301x/qv510301x.ddl:15579, 40: reference must evaluate to variables, menus, edit displays, or methods "},
      {errors::kAt15595_32.nothing, kNothing15595},
      {errors::kAt15595_32.wrong_kind, kWrongKind15595},
      {errors::kAt15596_40.nothing, "11/51/0301x/qv510301x.ddl:15596, 40: reference evaluates to Nothing"},
      {errors::kAt15596_40.wrong_kind,
       "11/51/0301x/qv510301x.ddl:15596, 40: reference must evaluate to variables, menus, edit displays, or methods "},
      {errors::kUnivPercentRange.nothing, kNothingPercentRange},
      {errors::kUnivPercentRange.wrong_kind, kWrongKindPercentRange},
      {errors::kUnivAnalogValue.nothing, "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference evaluates to Nothing"},
      {errors::kUnivAnalogValue.wrong_kind, "00\\\\02\\\\0501\\\\UNIV5.DDL: 694, 94: reference must evaluate to variable"},
  };
  // EXPECT_EQ rather than ASSERT_EQ, so one run reports every mismatching text, not just the
  // first.
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
  // The separators really are two characters each, and the menu texts end in a blank.
  EXPECT_EQ(kNothingPercentRange.substr(0, 19), std::string_view("00\\\\02\\\\0501\\\\UNIV5"));
  // Characters 2 and 3 are the first separator; this fails if a separator is one backslash.
  EXPECT_EQ(kNothingPercentRange.substr(2, 2), std::string(2, '\\'));
  // Only the menu-entry wrong-kind texts carry the trailing blank.
  EXPECT_EQ(errors::kAt15578_40.wrong_kind.back(), ' ');
}

// The fixture builds a reference host from a model double and wraps its kernel in a recorder.
// Tests can then check the kernel calls made, the references returned and the host's error log.
class ResolvedRefsTest : public ::testing::Test {
 protected:
  // The model double maps item names to callbacks that fill an array's elements or a collection's
  // members. A test may replace a callback after SetUp, as the final test does for
  // dynamic_variables.
  void SetUp() override {
    // dynamic_variables: element 1 is a value collection, element 2 a variable, element 3 names nothing.
    model->arrays["dynamic_variables"] = [](const Ref<IHartItemArray>& array) {
      // Element 1 leads to the collection every two-step test goes through. Element 3 names
      // nothing, so it counts as not found, just like a missing index.
      array->put_Elements(Elements({{1, Reference("off_collection", host::kItemCollection)},
                                    {2, Reference("HMILANGUAGE", host::kItemVariable)},
                                    {3, nullptr}}));
    };
    // Its members name one item of every kind, and one that is not there.
    model->collections["off_collection"] = [](const Ref<IHartCollection>& collection) {
      // Each member exercises one kind against the kinds a check accepts. GHOST is present in the
      // collection, but the variable it names is not in the host.
      collection->put_Members(Members({
          {"DIGITAL_VALUE", Reference("HMILANGUAGE", host::kItemVariable)},
          {"COMMAND", Reference("read_unique_identifier", host::kItemCommand)},
          {"MENU", Reference("flow_root_hart", host::kItemMenu)},
          {"EDIT", Reference("an_edit_display", host::kItemEditDisplay)},
          {"METHOD", Reference("reset_config_change_flag", host::kItemMethod)},
          {"RELATION", Reference("SYSUNITVOLFLOW_Refresh", host::kItemRefreshRelation)},
          {"ARRAY", Reference("transmitter_variables", host::kItemItemArray)},
          {"COLLECTION", Reference("DTMData", host::kItemCollection)},
          {"GHOST", Reference("NO_SUCH_VARIABLE", host::kItemVariable)},
      }));
    };
    // An array and a collection whose lists the host does not have.
    model->arrays["transmitter_variables"] = [](const Ref<IHartItemArray>& array) { array->put_Elements(nullptr); };
    // A null member list makes every unchecked look-up in this collection throw.
    model->collections["massflow_collection"] = [](const Ref<IHartCollection>& c) { c->put_Members(nullptr); };
    // DTMData serves the unchecked tests, and it is also the target of the COLLECTION member,
    // which no check accepts.
    model->collections["DTMData"] = [](const Ref<IHartCollection>& collection) {
      collection->put_Members(Members({{"TAG", Reference("tag", host::kItemVariable)},
                                       {"ADDRESSNr", Reference("polling_address", host::kItemVariable)}}));
    };
    // Runs once all model callbacks are set, so the host sees them. The edit display is registered
    // afterwards, directly in the registry.
    host.InitAll();
    // The component has no edit displays; the host may still know one.
    auto edit_display = CreateInstance<IHartMenu>(host::clsid::Menu);
    // Without this registration, member EDIT would resolve to nothing instead of
    // an_edit_display/3.
    edit_display->put_Reference(Reference("an_edit_display", host::kItemEditDisplay));
    host.Registry()->Add(edit_display->get_Item());
  }
  // Returns the calls recorded so far and empties the log, so each check sees only the calls made
  // since the previous read.
  std::vector<std::string> KernelCalls() {
    auto calls = *log;
    log->clear();
    return calls;
  }
  // Formats a reference as name/kind number: a variable is 0, a menu 2, an edit display 3, a
  // method 4 and a collection 9, as the tests below show. A null reference gives "none".
  static std::string Show(const Ref<host::IHartReference>& ref) {
    return ref ? ref->get_Name() + "/" + std::to_string(ref->get_Kind()) : "none";
  }

  // Members are built in declaration order. The model must exist before the host that takes it,
  // and the log before the recording kernel that writes to it.
  std::shared_ptr<ModelDouble> model = std::make_shared<ModelDouble>();
  ReferenceHost host{model};
  EventLog log = NewLog();
  // Every kernel call passes through the recorder, which adds a line such as "ArrayElement 1" to
  // the log before forwarding to the host's kernel.
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  Ref<IHartComponentModel> component_model = host.ComponentModel();
};

// ---- One step: an element of an item array ----

TEST_F(ResolvedRefsTest, AnElementFoundGivesTheReferenceOfTheItemAndLogsNothing) {
  // A single step takes two kernel calls: one fetches the array by name, one fetches the element
  // by index.
  auto ref = CheckedElementReference(kernel, component_model, "dynamic_variables", 1, errors::kAt2203_30);
  EXPECT_EQ(Show(ref), "off_collection/9");
  EXPECT_TRUE(host.ErrorLog().empty());
  EXPECT_EQ(KernelCalls(), (std::vector<std::string>{"ItemArray dynamic_variables", "ArrayElement 1"}));
}

// All three failure causes produce the same single log entry and a null reference.
TEST_F(ResolvedRefsTest, AnElementNotFoundLogsItsTextOnceAndGivesNoReference) {
  struct Case {
    const char* array;
    std::int32_t index;
  };
  // Index 7 lies past the three elements, index 3 names nothing, and transmitter_variables has a
  // null element list.
  const Case cases[] = {
      {"dynamic_variables", 7},      // no such index
      {"dynamic_variables", 3},      // an element that names nothing
      {"transmitter_variables", 1},  // an array whose elements the host does not have
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.array) + " " + std::to_string(c.index));
    // The fixture persists across loop iterations, so each case clears the error log first.
    host.ClearErrorLog();
    auto ref = CheckedElementReference(kernel, component_model, c.array, c.index, errors::kAt2203_30);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(host.ErrorLog(), std::vector<std::string>{std::string(kNothing2203)});
  }
}

// ---- Two steps: a member of an element ----

TEST_F(ResolvedRefsTest, AMemberOfAnElementFoundGivesItsReference) {
  // A variable passes the menu-entry check. Three kernel calls are made, the last a member look-up
  // on the element's collection.
  auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 1, "DIGITAL_VALUE",
                                    errors::kAt15595_32, ExpectedKind::kMenuEntry);
  EXPECT_EQ(Show(ref), "HMILANGUAGE/0");
  EXPECT_TRUE(host.ErrorLog().empty());
  EXPECT_EQ(KernelCalls(), (std::vector<std::string>{"ItemArray dynamic_variables", "ArrayElement 1",
                                                     "CollectionMember DIGITAL_VALUE"}));
}

// When the element is missing, the Nothing text is logged twice and no member look-up follows: the
// recorded calls stop after ArrayElement 9.
TEST_F(ResolvedRefsTest, AMissingElementLogsTheNothingTextTwiceAndSkipsTheMemberLookUp) {
  auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 9, "DIGITAL_VALUE",
                                    errors::kAt15595_32, ExpectedKind::kMenuEntry);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(host.ErrorLog(), (std::vector<std::string>{std::string(kNothing15595), std::string(kNothing15595)}));
  EXPECT_EQ(KernelCalls(), (std::vector<std::string>{"ItemArray dynamic_variables", "ArrayElement 9"}));
}

// Two failure causes meet here: a member whose variable the host lacks, and a member the
// collection lacks. Both log the Nothing text once, never twice.
TEST_F(ResolvedRefsTest, AMissingMemberLogsTheNothingTextOnce) {
  for (const char* member : {"GHOST", "NOT_A_MEMBER"}) {
    SCOPED_TRACE(member);
    host.ClearErrorLog();
    // The percent-range pair is used with the variable check here, so the Nothing text starts with
    // the UNIV5 path.
    auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 1, member,
                                      errors::kUnivPercentRange, ExpectedKind::kVariable);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(host.ErrorLog(), std::vector<std::string>{std::string(kNothingPercentRange)});
  }
}

// Of the eight kinds tried, only variable, menu, edit display and method come back. Each of the
// others gives a null reference and exactly one wrong-kind text.
TEST_F(ResolvedRefsTest, AMenuEntryMustBeAVariableMenuEditDisplayOrMethod) {
  struct Case {
    const char* member;
    const char* reference;  // "none": the wrong-kind text is logged instead
  };
  const Case cases[] = {
      {"DIGITAL_VALUE", "HMILANGUAGE/0"},
      {"MENU", "flow_root_hart/2"},
      {"EDIT", "an_edit_display/3"},
      {"METHOD", "reset_config_change_flag/4"},
      {"COMMAND", "none"},
      {"RELATION", "none"},
      {"ARRAY", "none"},
      {"COLLECTION", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    host.ClearErrorLog();
    auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 1, c.member,
                                      errors::kAt15595_32, ExpectedKind::kMenuEntry);
    EXPECT_EQ(Show(ref), c.reference);
    // Case rows with "none" expect the wrong-kind text; all other rows expect an empty log.
    const bool wrong = std::string(c.reference) == "none";
    EXPECT_EQ(host.ErrorLog(), wrong ? std::vector<std::string>{std::string(kWrongKind15595)}
                                     : std::vector<std::string>{});
  }
}

// A variable check rejects even menus, edit displays and methods, which a menu entry accepts.
TEST_F(ResolvedRefsTest, ACommandDataItemMustBeAVariable) {
  struct Case {
    const char* member;
    const char* reference;
  };
  const Case cases[] = {
      {"DIGITAL_VALUE", "HMILANGUAGE/0"}, {"MENU", "none"}, {"EDIT", "none"},
      {"METHOD", "none"},                 {"COMMAND", "none"}, {"COLLECTION", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    host.ClearErrorLog();
    auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 1, c.member,
                                      errors::kUnivPercentRange, ExpectedKind::kVariable);
    EXPECT_EQ(Show(ref), c.reference);
    const bool wrong = std::string(c.reference) == "none";
    EXPECT_EQ(host.ErrorLog(), wrong ? std::vector<std::string>{std::string(kWrongKindPercentRange)}
                                     : std::vector<std::string>{});
  }
}

// ---- Unchecked: a member of a collection ----

TEST_F(ResolvedRefsTest, AnUncheckedMemberIsTakenAsFound) {
  // No checked texts here: the member is returned as the kernel finds it.
  EXPECT_EQ(Show(UncheckedCollectionMember(kernel, "DTMData", "TAG")), "tag/0");
  EXPECT_EQ(Show(UncheckedCollectionMember(kernel, "DTMData", "ADDRESSNr")), "polling_address/0");
  // Nothing is cached between calls; each call fetches the collection again before the member.
  EXPECT_EQ(KernelCalls(), (std::vector<std::string>{"Collection DTMData", "CollectionMember TAG",
                                                     "Collection DTMData", "CollectionMember ADDRESSNr"}));
}

// A failed unchecked look-up throws HostError and leaves the error log empty, whether the member
// or the whole member list is missing.
TEST_F(ResolvedRefsTest, AMissingUncheckedMemberEndsTheRequestWithAnErrorAndLogsNothing) {
  EXPECT_THROW(UncheckedCollectionMember(kernel, "DTMData", "NOT_A_MEMBER"), HostError);
  // A collection whose members the host does not have.
  EXPECT_THROW(UncheckedCollectionMember(kernel, "massflow_collection", "TAG"), HostError);
  EXPECT_TRUE(host.ErrorLog().empty());
}

// The kernel finds the member of an element that is a collection among the collection's current
// members, whether or not anybody asked for that collection before; otherwise every member-of-element
// look-up (root_menu, offline_root_menu, the data items of command read_pv_current_and_percent_range)
// would find nothing in a host that has not yet shown that collection.
TEST_F(ResolvedRefsTest, AMemberOfAnElementIsFoundWithoutTheCollectionBeingAskedForFirst) {
  // Takes the host's own collection object, the one the kernel would otherwise have filled on
  // request.
  auto fresh = host.FindItem("off_collection", host::kItemCollection)->AsCollection();
  fresh->put_Members(nullptr);  // as registered, before any request for it
  auto ref = CheckedMemberOfElement(kernel, component_model, "dynamic_variables", 1, "DIGITAL_VALUE",
                                    errors::kAt15595_32, ExpectedKind::kMenuEntry);
  // The member is still found after the list was cleared, so it comes from the collection's
  // current members, not from a list kept on the object.
  EXPECT_EQ(Show(ref), "HMILANGUAGE/0");
  EXPECT_TRUE(host.ErrorLog().empty());
}

// ---- Put together: an entry of a menu resolved through an array element ----

void RootMenuContent(MenuBuilder& m) {
  // A label adds no item: the menu below ends with three items from four builder calls.
  m.Label("|en|Online");
  m.Menu("flow_root_hart");
  // The lambda captures the builder by reference and runs while the menu is built, using the
  // builder's kernel and model. The set {0, 1} turns up as flags 0 and 1 on the resulting item.
  m.Resolved(
      [&] {
        return CheckedMemberOfElement(m.kernel(), m.model(), "dynamic_variables", 1, "DIGITAL_VALUE",
                                      errors::kAt15595_32, ExpectedKind::kMenuEntry);
      },
      {0, 1});
  m.Variable("HMILANGUAGE");
}

TEST_F(ResolvedRefsTest, AMenuEntryThatResolvesToNothingIsAddedWithoutReferenceAndTheMenuGoesOn) {
  // Replaces element 1 with an empty element list after SetUp. The resolved entry then meets a
  // missing element and logs the Nothing text twice.
  model->arrays["dynamic_variables"] = [](const Ref<IHartItemArray>& array) { array->put_Elements(Elements({})); };
  auto obj = host.FindItem("root_menu", host::kItemMenu)->AsMenu();
  // Fills the root_menu object from RootMenuContent; a failed resolution must not stop the entries
  // after it.
  OnlineMenu(kernel, component_model, obj, "root_menu", RootMenuContent);
  auto items = obj->get_Items();
  // Three items: the menu, the resolved entry and the variable.
  ASSERT_EQ(items->get_Count(), 3);
  EXPECT_EQ(Show(items->get_Item(0)->get_Reference()), "flow_root_hart/2");
  // The failed entry is kept in its place, with no reference but with its flags set.
  EXPECT_EQ(items->get_Item(1)->get_Reference(), nullptr);
  EXPECT_TRUE(items->get_Item(1)->get_Flag(0));
  EXPECT_TRUE(items->get_Item(1)->get_Flag(1));
  EXPECT_EQ(Show(items->get_Item(2)->get_Reference()), "HMILANGUAGE/0");
  // These two entries come from the missing element, the same double logging as in the two-step
  // test.
  EXPECT_EQ(host.ErrorLog(), (std::vector<std::string>{std::string(kNothing15595), std::string(kNothing15595)}));
}

}  // namespace
}  // namespace tarvelo::frame
