// The index variables of the member-of-array commands and the subindex variable.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "commands/index_variables.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using platform::MakeRef;
using platform::Variant;
using platform::VarType;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;

// Fixture with one ReferenceHost built on the frame's DDDataModel; gtest makes a new fixture for
// every test, so no test sees values or flags that another test set.
class IndexVariablesTest : public ::testing::Test {
 protected:
  // Every test looks up registered objects or computes attributes, and both need the host's items,
  // so InitAll runs before each test body.
  void SetUp() override { host.InitAll(); }

  // Gives the host's own registered object for a variable, the same object that ComputeVarAttrs
  // fills in, so a test can set state on it first and check that state after a request.
  Ref<IHartVariable> Registered(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  // Lists which of the class flags 0 to 12 are set, so a test can state the whole set at once; the
  // result {12} means flag 12 is set and flags 0 to 11 are clear.
  static std::vector<int> SetClassFlags(const Ref<IHartVariable>& obj) {
    std::vector<int> set;
    for (int i = 0; i <= 12; ++i) {
      if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
    }
    return set;
  }

  // Copies the type's valid-index list into plain integers in list order; an item that is not an
  // Integer variant is a non-fatal failure, and its integer value is still read.
  static std::vector<std::int32_t> ValidIndices(const Ref<IHartVariable>& obj) {
    auto list = obj->get_Type()->get_ValidIndices();
    std::vector<std::int32_t> indices;
    for (std::int32_t i = 0; i < list->get_Count(); ++i) {
      const Variant v = list->get_Item(i);
      EXPECT_EQ(v.type(), VarType::Integer);
      indices.push_back(v.asInteger());
    }
    return indices;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// One table covers all seven index variables: label, class flags, type kept in place, type code,
// size 2, the indexed array by name, and the valid indices as count, leading values and trailing
// values.
TEST_F(IndexVariablesTest, EachIndexVariableIndexesItsArrayWithTheArraysIndicesInElementOrder) {
  struct Case {
    const char* variable;
    const char* label;
    const char* array;
    std::size_t count;
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> last;
  };
  // The expected values are the named array's element indices in element order; e.g. varIdx12's 27
  // entries start 2, 659, 668 and end 10129, which the parameter map test also gives as that
  // array's first and last index.
  const Case cases[] = {
      {"varIdx11", "|en|Index 11", "arrVarParams1SubIdx1", 240, {617, 618, 619, 620, 621, 623}, {8041, 8044, 8045}},
      {"varIdx21", "|en|Index 21", "arrVarParams2SubIdx1", 212, {9316, 9317, 9318}, {12137, 12156, 12157}},
      {"varIdx12", "|en|Index 12", "arrVarParams1SubIdx2", 27, {2, 659, 668}, {10127, 10128, 10129}},
      {"varIdx13", "|en|Index 13", "arrVarParams1SubIdx3", 26, {2, 668, 9317}, {10127, 10128, 10129}},
      {"varIdx14", "|en|Index 14", "arrVarParams1SubIdx4", 26, {2, 668, 9317}, {10127, 10128, 10129}},
      {"varIdx15", "|en|Index 15", "arrVarParams1SubIdx5", 19, {668, 9317, 9318}, {16491, 16492, 16493}},
      {"varIdx16", "|en|Index 16", "arrVarParams1SubIdx6", 19, {668, 9317, 9318}, {16491, 16492, 16493}},
  };
  for (const Case& c : cases) {
    // One loop checks all seven variables, so the trace adds the variable's name to every failure
    // message.
    SCOPED_TRACE(c.variable);
    // Taken before the request so the identity check below can show that the request changes the
    // existing type object and does not put in a new one.
    auto before = Registered(c.variable)->get_Type();
    auto obj = host.ComputeVarAttrs(c.variable);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
    auto type = obj->get_Type();
    EXPECT_TRUE(type == before);  // the variable's own type object, not a new one
    EXPECT_EQ(type->get_TypeCode(), host::kTypeIndex);
    EXPECT_EQ(type->get_Size(), 2);
    ASSERT_TRUE(type->get_IndexedArray());
    EXPECT_EQ(type->get_IndexedArray()->get_Reference()->get_Name(), c.array);
    const auto indices = ValidIndices(obj);
    // Asserted rather than expected: the slices taken from both ends below would run past a list
    // that is too short.
    ASSERT_EQ(indices.size(), c.count);
    // Compares the leading values, and the next check the trailing ones; for varIdx11 that is the
    // first six and the last three of 240.
    EXPECT_EQ(std::vector<std::int32_t>(indices.begin(), indices.begin() + c.first.size()), c.first);
    EXPECT_EQ(std::vector<std::int32_t>(indices.end() - c.last.size(), indices.end()), c.last);
  }
}

// The list keeps the array's element order: positions 17 to 21 hold 668, 669, 631, 753, 868, so
// 631 follows 669 instead of coming before it.
TEST_F(IndexVariablesTest, TheValidIndicesFollowTheArraysOrderNotAscending) {
  const auto indices = ValidIndices(host.ComputeVarAttrs("varIdx11"));
  ASSERT_EQ(indices.size(), 240u);
  // elements 17 to 21 and 50 to 53
  EXPECT_EQ(std::vector<std::int32_t>(indices.begin() + 16, indices.begin() + 21),
            (std::vector<std::int32_t>{668, 669, 631, 753, 868}));
  // Positions 50 to 53 (offsets 49 to 52) hold 1671, 1695, 1669, 1673, with 1695 ahead of 1669
  // just as in the map's element order.
  EXPECT_EQ(std::vector<std::int32_t>(indices.begin() + 49, indices.begin() + 53),
            (std::vector<std::int32_t>{1671, 1695, 1669, 1673}));
}

// The RecordingKernel logs each call passed on to the host's kernel; calling the generated
// function directly records only that function's reads, and the single entry shows it reads just
// its item array.
TEST_F(IndexVariablesTest, TheIndexVariableReadsOnlyItsArrayThroughTheKernel) {
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto obj = Registered("varIdx13");
  ComputeVarAttrs_varIdx13(kernel, host.ComponentModel(), obj);
  EXPECT_EQ(*log, std::vector<std::string>{"ItemArray arrVarParams1SubIdx3"});  // kind 8
}

// Two requests give two list objects, compared by reference, each with the 212 entries; the first
// list still counts 212 after the second request.
TEST_F(IndexVariablesTest, ASecondRequestGivesAFreshListOfTheSameLength) {
  auto obj = host.ComputeVarAttrs("varIdx21");
  auto first = obj->get_Type()->get_ValidIndices();
  obj = host.ComputeVarAttrs("varIdx21");
  EXPECT_FALSE(obj->get_Type()->get_ValidIndices() == first);
  EXPECT_EQ(first->get_Count(), 212);
  EXPECT_EQ(obj->get_Type()->get_ValidIndices()->get_Count(), 212);
}

// An array that holds no elements, or no element list at all, offers no index: the list is new and empty.
TEST(IndexVariablesEmptyArrayTest, AnArrayWithoutElementsGivesAnEmptyValidIndexList) {
  // Each entry of the double's arrays map is a callback that gets the item array object for that
  // name, so the test decides the elements of arrVarParams1SubIdx5 and arrVarParams1SubIdx6.
  auto model = std::make_shared<testing_support::ModelDouble>();
  model->arrays["arrVarParams1SubIdx5"] = [](const Ref<host::IHartItemArray>& array) {
    array->put_Elements(testing_support::Elements({}));
  };
  // This callback sets nothing, so the array is left without an element list; the index variable
  // must still yield a list, and an empty one.
  model->arrays["arrVarParams1SubIdx6"] = [](const Ref<host::IHartItemArray>&) {};  // no list set
  ReferenceHost host{model};
  host.InitAll();
  for (const char* name : {"varIdx15", "varIdx16"}) {
    SCOPED_TRACE(name);
    auto obj = host.ComputeVarAttrs(name);
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeIndex);
    // Asserted so that a missing list ends the case before its count is read.
    ASSERT_TRUE(type->get_ValidIndices());
    EXPECT_EQ(type->get_ValidIndices()->get_Count(), 0);
  }
}

// Unlike the index variables, varSubIdx gets a new type object: signed, size 1, scaling factor
// Integer 1, formats "%G", numeric flag 0, and no range attributes at all.
TEST_F(IndexVariablesTest, TheSubindexIsANewOneByteSignedIntegerWithoutRange) {
  auto before = Registered("varSubIdx")->get_Type();
  auto obj = host.ComputeVarAttrs("varSubIdx");
  EXPECT_EQ(obj->get_Label(), "|en|Subindex");
  EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
  auto type = obj->get_Type();
  EXPECT_FALSE(type == before);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeSigned);
  EXPECT_EQ(type->get_Size(), 1);
  EXPECT_TRUE(platform::Equal(type->get_ScalingFactor(), Variant::Integer(1)));
  EXPECT_EQ(type->get_DisplayFormat(), "%G");
  EXPECT_EQ(type->get_EditFormat(), "%G");
  EXPECT_EQ(type->get_NumericFlag(), 0);
  EXPECT_FALSE(type->HasAttribute("MinValue"));
  EXPECT_FALSE(type->HasAttribute("MaxValue"));
}

// The eight leave validity, help and handling as the host's object holds them, and clear the class
// flags of an earlier request.
TEST_F(IndexVariablesTest, TheEightSetNoValidityHelpOrHandling) {
  // Each of the eight runs twice, with the held values true and then false, so a match with the
  // seeded value shows the request left the value alone rather than writing a fixed one.
  for (const char* name :
       {"varSubIdx", "varIdx11", "varIdx21", "varIdx12", "varIdx13", "varIdx14", "varIdx15", "varIdx16"}) {
    SCOPED_TRACE(name);
    for (bool held : {true, false}) {
      auto obj = Registered(name);
      obj->put_Validity(held);
      obj->put_Help("help of the host's object");
      obj->put_Handling(host::kHandlingRead, held);
      obj->put_Handling(host::kHandlingWrite, held);
      // Flag 2 is set beforehand; only flag 12 being set afterwards shows the request clears
      // earlier class flags and does not just add its own.
      obj->get_Classes()->put_Flag(2, true);
      // Validity is asked before the attribute request and must equal the value held on the
      // object.
      EXPECT_EQ(host.ComputeVarValidity(name), held);
      host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Validity(), held);
      EXPECT_EQ(obj->get_Help(), "help of the host's object");
      EXPECT_EQ(obj->get_Handling(host::kHandlingRead), held);
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), held);
      EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
    }
  }
}

}  // namespace
}  // namespace tarvelo::commands
