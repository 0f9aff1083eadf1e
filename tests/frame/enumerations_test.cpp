// Enumerated and bit-enumerated types: the enumeration limit, conditional entries and bit entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/conditions.hpp"
#include "frame/entry_classes.hpp"
#include "frame/enumerations.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::CreateInstance;
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::Reference;
namespace clsid = host::clsid;

// Puts a block under a condition that always holds, so the EnumLimit cases test only how the list
// is built and never read the kernel.
EnumNode Always(std::initializer_list<EnumNode> block) {
  return When([] { return true; }, block);
}

// Plain entries first..last.
std::vector<EnumNode> Plain(std::int32_t first, std::int32_t last) {
  // Both bounds are included, so Plain(0, 3) gives the four entries 0, 1, 2 and 3, described
  // "|en|0" to "|en|3". If first is greater than last, the list is empty.
  std::vector<EnumNode> nodes;
  for (std::int32_t v = first; v <= last; ++v) nodes.push_back(Entry(v, "|en|" + std::to_string(v)));
  return nodes;
}

// The parts are joined flat and in order. A Plain run therefore stays at the same level as the
// blocks after it, not inside them.
std::vector<EnumNode> Join(std::initializer_list<std::vector<EnumNode>> parts) {
  std::vector<EnumNode> nodes;
  for (const auto& part : parts) nodes.insert(nodes.end(), part.begin(), part.end());
  return nodes;
}

// The cases pin down the rule EnumLimit must follow: each block adds its own limit, worked out the
// same way inside it, and plain entries add only the largest of those after the last block at
// their level. A list with no block gives its largest value. For example, 50 followed by block {1}
// gives 1, because the 50 stands before a block.
TEST(EnumLimitTest, FollowsTheStructureOfTheEntryList) {
  struct Case {
    const char* what;
    std::vector<EnumNode> list;
    std::int32_t limit;
  };
  const Case cases[] = {
      {"no entries", {}, 0},
      {"plain entries: the largest value", Plain(0, 3), 3},
      {"plain entries out of order", {Entry(5, "a"), Entry(86, "b"), Entry(2, "c")}, 86},
      // Plain 0 to 3, then six one-entry blocks 4 to 9: 4 + 5 + 6 + 7 + 8 + 9, not 9.
      {"six one-entry blocks",
       Join({Plain(0, 3),
             {Always({Entry(4, "")}), Always({Entry(5, "")}), Always({Entry(6, "")}), Always({Entry(7, "")}),
              Always({Entry(8, "")}), Always({Entry(9, "")})}}),
       39},
      // Plain 0, block 1, plain 2: 1 + 2.
      {"plain, block, plain", {Entry(0, ""), Always({Entry(1, "")}), Entry(2, "")}, 3},
      // Plain 0 to 6, block 7, plain 8, block 9 to 11: 7 + 11; the plain 8 does not count.
      {"plain entries before a block do not count",
       Join({Plain(0, 6),
             {Always({Entry(7, "")}), Entry(8, ""), Always({Entry(9, ""), Entry(10, ""), Entry(11, "")})}}),
       18},
      // A block holding the block {58, 59} and then the plain 52 to 55: 59 + 55.
      {"nested block",
       {Always({Always({Entry(58, ""), Entry(59, "")}), Entry(52, ""), Entry(53, ""), Entry(54, ""), Entry(55, "")})},
       114},
      {"a block whose entries are all lower than the plain ones before it",
       {Entry(50, ""), Always({Entry(1, "")})},
       1},
  };
  for (const Case& c : cases) {
    // Labels any failure with the case text, so a broken expectation names its case.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EnumLimit(c.list), c.limit);
  }
}

// EnumLimit must come from the list alone. The counted condition returns false, yet block {1}
// still adds 1 (1 + 2 = 3), and calls staying 0 shows that no condition was evaluated.
TEST(EnumLimitTest, DoesNotDependOnTheConditions) {
  int calls = 0;
  auto counted = [&] {
    ++calls;
    return false;
  };
  const std::vector<EnumNode> list = {Entry(0, ""), When(counted, {Entry(1, "")}), Entry(2, "")};
  EXPECT_EQ(EnumLimit(list), 3);
  EXPECT_EQ(calls, 0);
}

// A plain copy of one entry's value, description and help. Whole entry lists can then be compared
// with EXPECT_EQ, using the defaulted == over all three fields. operator<< lets gtest print any
// mismatch.
struct Shown {
  std::int32_t value;
  std::string description;
  std::string help;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.value << " \"" << s.description << "\" help \"" << s.help << "\"";
}

// Keeps the order the type returns, which the tests expect to match the order in which entries
// were added.
std::vector<Shown> EntriesOf(const Ref<IHartVariable>& obj) {
  std::vector<Shown> shown;
  for (const auto& entry : obj->get_Type()->EnumEntries()) {
    shown.push_back({entry->get_Value(), entry->get_Description(), entry->get_Help()});
  }
  return shown;
}

class EnumeratedTypeTest : public ::testing::Test {
 protected:
  // InitAll fills the reference host before each test. Kernel reads, such as the HWBLOCKTABLEENTRY
  // values, see its data until a test sets its own.
  void SetUp() override { host.InitAll(); }

  // Each call makes a new variable referencing TEST_ENUM. Every build therefore starts from a type
  // that has no entries yet.
  Ref<IHartVariable> NewVariable() {
    auto obj = CreateInstance<IHartVariable>(clsid::Variable);
    obj->put_Reference(Reference("TEST_ENUM", host::kItemVariable));
    return obj;
  }

  // Members are set up in the order they are declared. kernel reads from host, so host must stay
  // declared before it.
  ReferenceHost host{MakeRef<DDDataModel>()};
  Ref<IHartKernel> kernel = host.Kernel();
};

TEST_F(EnumeratedTypeTest, EntriesComeInTheGivenOrderWithValueDescriptionAndHelp) {
  auto obj = NewVariable();
  auto type = obj->get_Type();
  // The entries are given out of value order and are expected back in that same order. With no
  // block, the limit is simply the largest value, 239.
  EnumeratedType(obj, 1,
                 {Entry(239, "|en|HOLD LAST OUTPUT"), Entry(0, "|en|HIGH"),
                  Entry(7, "|en|SPECIAL|de|SPEZIAL", "|en|A help text")});
  EXPECT_TRUE(obj->get_Type() == type);  // the existing type object is filled
  EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(type->get_Size(), 1);
  EXPECT_EQ(type->get_EnumLimit(), 239);
  EXPECT_EQ(EntriesOf(obj), (std::vector<Shown>{{239, "|en|HOLD LAST OUTPUT", ""},
                                                {0, "|en|HIGH", ""},
                                                {7, "|en|SPECIAL|de|SPEZIAL", "|en|A help text"}}));
  // Each entry is its own object, found under its value.
  EXPECT_EQ(type->get_EnumEntry(7)->get_Value(), 7);
  // Entries with different values are different objects, not one shared object.
  EXPECT_FALSE(type->get_EnumEntry(7) == type->get_EnumEntry(0));

  auto wide = NewVariable();
  // A second variable shows that the size argument, here 2, is stored as given.
  EnumeratedType(wide, 2, {Entry(1, "|en|ONE")});
  EXPECT_EQ(wide->get_Type()->get_Size(), 2);
}

TEST_F(EnumeratedTypeTest, ConditionalEntriesAreAddedOnlyWhileTheirConditionHoldsAndTheLimitStays) {
  auto build = [&](const Ref<IHartVariable>& obj) {
    // The conditions capture kernel by reference and read host values at the moment EnumeratedType
    // reaches each block.
    EnumeratedType(obj, 1,
                   {Entry(0, "|en|OFF"), When([&] { return HasCurrentOutput2(kernel); }, {Entry(2, "|en|CURRENT 2")}),
                    Entry(1, "|en|ON"),
                    When([&] { return HasRelayOutput1(kernel); }, {Entry(4, "|en|RELAY"), Entry(5, "|en|RELAY 2")})});
  };
  struct Case {
    int slot2, slot3;
    std::vector<std::int32_t> values;
  };
  // Read from the expected values: 96 in entry 2 brings in CURRENT 2, and 72 in entry 3 brings in
  // both relay entries. 255 in either leaves that block out. Entries that are included keep their
  // list position, so 2 stands between 0 and 1.
  const Case cases[] = {
      {255, 255, {0, 1}},
      {96, 255, {0, 2, 1}},
      {255, 72, {0, 1, 4, 5}},
      {96, 72, {0, 2, 1, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + " " + std::to_string(c.slot3));
    // Both values are set before building, because the conditions are evaluated during the build,
    // not afterwards.
    host.SetValue("HWBLOCKTABLEENTRY2", Variant::Integer(static_cast<std::int16_t>(c.slot2)));
    host.SetValue("HWBLOCKTABLEENTRY3", Variant::Integer(static_cast<std::int16_t>(c.slot3)));
    auto obj = NewVariable();  // a type object without entries of an earlier request
    build(obj);
    std::vector<std::int32_t> values;
    for (const auto& e : EntriesOf(obj)) values.push_back(e.value);
    EXPECT_EQ(values, c.values);
    // Block {2}: 2; the plain 1 is followed by a block and does not count; block {4, 5}: 5.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 7);
  }
}

TEST_F(EnumeratedTypeTest, ABlockConditionIsEvaluatedOnceWhereTheBlockStands) {
  auto obj = NewVariable();
  auto type = obj->get_Type();
  std::vector<std::size_t> entries_before;  // entries present when each condition was evaluated
  // Records how many entries existed when it was called. The first block sees only entry 0 (1) and
  // the second sees 0 to 3 (4). So each condition runs exactly once, at its own place, after the
  // earlier entries were added.
  auto seen = [&] {
    entries_before.push_back(type->EnumEntries().size());
    return true;
  };
  EnumeratedType(obj, 1, {Entry(0, ""), When(seen, {Entry(1, "")}), Entry(2, ""), Entry(3, ""), When(seen, {Entry(4, "")})});
  EXPECT_EQ(entries_before, (std::vector<std::size_t>{1, 4}));
}

TEST_F(EnumeratedTypeTest, AnInnerBlockIsNotEvaluatedWhenItsOuterBlockFails) {
  int inner_calls = 0;
  auto obj = NewVariable();
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|A"), When([] { return false; },
                                          {Entry(1, "|en|B"), When([&] { return ++inner_calls > 0; }, {Entry(2, "")})}),
                  Entry(3, "|en|C")});
  // The inner condition never runs when its outer block fails, and entries 1 and 2 are both left
  // out. The plain entry 3 after the block is still added.
  EXPECT_EQ(inner_calls, 0);
  std::vector<std::int32_t> values;
  for (const auto& e : EntriesOf(obj)) values.push_back(e.value);
  EXPECT_EQ(values, (std::vector<std::int32_t>{0, 3}));
  // Block {1, block {2}}: 2; then plain 3: 2 + 3.
  EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 5);
}

// ---- Bit enumerations ----

TEST_F(EnumeratedTypeTest, BitEntriesCarryTheirStatusAndOutputClassesAndNothingElse) {
  // The values are given in neither ascending nor descending order. Each entry has a list of
  // status flag numbers and a list of output entries written as {output, flag 0, flag 1}.
  const BitEntry entries[] = {
      {1, "|en|Primary variable out of limits", {0, 13}, {{0, true, false}, {2, false, true}}},
      {8, "|en|Cold start", {}, {}},
      {128, "|en|Field device malfunction", {1, 2, 5, 6, 7, 9, 15}, {}},
      {4, "|en|More status", {}, {{2, true, true}}},
  };
  auto obj = NewVariable();
  auto type = obj->get_Type();
  // 128 is passed as the bit limit and is expected back unchanged from get_BitLimit.
  BitEnumeratedType(obj, 128, entries);
  EXPECT_TRUE(obj->get_Type() == type);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeBitEnumerated);
  EXPECT_EQ(type->get_Size(), 1);
  EXPECT_EQ(type->get_BitLimit(), 128);

  auto bits = type->BitEntries();
  // Stops here if the count differs, so the loop below never indexes past the end of expected.
  ASSERT_EQ(bits.size(), 4u);
  struct Output {
    std::int32_t output;
    bool flag0, flag1;
  };
  struct Expected {
    std::int32_t value;
    const char* description;
    std::vector<std::int32_t> status;
    std::vector<Output> outputs;
  };
  const Expected expected[] = {
      {1, "|en|Primary variable out of limits", {0, 13}, {{0, true, false}, {2, false, true}}},
      {8, "|en|Cold start", {}, {}},
      {128, "|en|Field device malfunction", {1, 2, 5, 6, 7, 9, 15}, {}},
      {4, "|en|More status", {}, {{2, true, true}}},
  };
  for (std::size_t i = 0; i < bits.size(); ++i) {
    SCOPED_TRACE(expected[i].value);
    const auto& bit = bits[i];
    // Looking an entry up by its value must return the same object that stands in the list.
    EXPECT_TRUE(type->get_BitEntry(expected[i].value) == bit);
    EXPECT_EQ(bit->get_Value(), expected[i].value);
    EXPECT_EQ(bit->get_Description(), expected[i].description);
    EXPECT_EQ(bit->get_Help(), "");
    // Nothing is set besides status and output classes: help is empty, and action and functional
    // class are null.
    EXPECT_EQ(bit->get_Action(), nullptr);
    EXPECT_EQ(bit->get_FunctionalClass(), nullptr);
    auto status = bit->get_StatusClasses();
    // Even an entry with no flags, such as 8, is expected to have a status set and an output list,
    // both empty.
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->SetFlags(), expected[i].status);
    auto outputs = status->get_OutputClasses();
    ASSERT_NE(outputs, nullptr);
    // Checks the count before indexing want, so a longer output list cannot read past the end of
    // expected.
    ASSERT_EQ(outputs->get_Count(), static_cast<std::int32_t>(expected[i].outputs.size()));
    for (std::int32_t j = 0; j < outputs->get_Count(); ++j) {
      const Output& want = expected[i].outputs[static_cast<std::size_t>(j)];
      auto got = outputs->get_Item(j);
      EXPECT_EQ(got->get_Output(), want.output);
      EXPECT_EQ(got->get_Flag(0), want.flag0);
      EXPECT_EQ(got->get_Flag(1), want.flag1);
    }
  }
  // Every entry has a status-class set and output-class list of its own.
  EXPECT_FALSE(bits[0]->get_StatusClasses() == bits[1]->get_StatusClasses());
  EXPECT_FALSE(bits[1]->get_StatusClasses()->get_OutputClasses() == bits[3]->get_StatusClasses()->get_OutputClasses());
}

}  // namespace
}  // namespace tarvelo::frame
