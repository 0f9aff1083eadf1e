// Conditions over the current values of other variables: fresh reads for every term, evaluation order,
// if-expressions, comparison semantics, and the I/O module presence tests.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/conditions.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;

// These are the three I/O slot variables. Each read of one appears in the log as "Variable "
// followed by its name.
constexpr const char* kSlot2 = "HWBLOCKTABLEENTRY2";
constexpr const char* kSlot3 = "HWBLOCKTABLEENTRY3";
constexpr const char* kSlot4 = "HWBLOCKTABLEENTRY4";

// Members are initialised in declaration order. The recorder needs both host.Kernel() and log, and
// kernel wraps the recorder, so moving the declarations around would hand the recorder members
// that are not yet built. The conditions are given kernel, so every read they make is logged.
class ConditionsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // The reads made so far, and forget them.
  std::vector<std::string> Reads() {
    // The log is copied and then cleared, so each check sees only the reads made since the
    // previous call.
    auto reads = *log;
    log->clear();
    return reads;
  }
  // The slots are written in the order 2, 3, 4. The values bypass the recorder, so writing them
  // adds nothing to the log.
  void Slots(const Variant& slot2, const Variant& slot3, const Variant& slot4) {
    host.SetValue(kSlot2, slot2);
    host.SetValue(kSlot3, slot3);
    host.SetValue(kSlot4, slot4);
  }

  ReferenceHost host{MakeRef<DDDataModel>()};
  EventLog log = NewLog();
  std::shared_ptr<RecordingKernel> recorder = std::make_shared<RecordingKernel>(host.Kernel(), log);
  Ref<IHartKernel> kernel{recorder};
};

// The terms are written as a braced list. The expected log holds all three reads in written order,
// even though the first term already decides each result, so evaluation that stopped early would
// show up as a shorter log.
TEST_F(ConditionsTest, EveryTermOfAllAndAnyIsReadInWrittenOrderEvenWhenTheResultIsDecided) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  host.SetValue(kSlot2, Variant::Integer(96));

  // The first term decides And (false) and Or (true); the other terms are still read, in order.
  EXPECT_FALSE(All({Gt(kernel, "HMISTATELOCKING", 0), Eq(kernel, kSlot2, 96), Eq(kernel, kSlot3, 96)}));
  EXPECT_EQ(Reads(), (std::vector<std::string>{"Variable HMISTATELOCKING", std::string("Variable ") + kSlot2,
                                               std::string("Variable ") + kSlot3}));

  EXPECT_TRUE(Any({Eq(kernel, kSlot2, 96), Eq(kernel, kSlot4, 76), Eq(kernel, "HMISTATELOCKING", 0)}));
  EXPECT_EQ(Reads(), (std::vector<std::string>{std::string("Variable ") + kSlot2, std::string("Variable ") + kSlot4,
                                               "Variable HMISTATELOCKING"}));
}

// Two terms that name the same slot each read it. Count is cumulative, so the later check expects
// 3 after one more evaluation.
TEST_F(ConditionsTest, AVariableNamedTwiceIsReadTwiceThroughFreshReferences) {
  host.SetValue(kSlot2, Variant::Integer(72));
  EXPECT_TRUE(Any({Eq(kernel, kSlot2, 96), Eq(kernel, kSlot2, 72)}));
  EXPECT_EQ(recorder->Count("Variable", kSlot2), 2);

  // A second evaluation reads again: nothing is carried over.
  host.SetValue(kSlot2, Variant::Integer(96));
  EXPECT_TRUE(Eq(kernel, kSlot2, 96));
  EXPECT_EQ(recorder->Count("Variable", kSlot2), 3);

  // The recorder keeps one reference per read. The three are unequal in every pair, which shows
  // that each read builds a new reference instead of reusing one.
  const auto& refs = recorder->references();
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_FALSE(refs[0] == refs[1]);
  EXPECT_FALSE(refs[1] == refs[2]);
  EXPECT_FALSE(refs[0] == refs[2]);
}

// If receives the inner condition as a callable. With the test false, the log holds only the
// locking-state read. With the test true, the slot read follows it.
TEST_F(ConditionsTest, IfReadsItsInnerConditionOnlyWhenItsTestHolds) {
  host.SetValue(kSlot2, Variant::Integer(96));
  auto inner = [&] { return Eq(kernel, kSlot2, 96); };

  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  EXPECT_FALSE(If(Eq(kernel, "HMISTATELOCKING", 2), inner));
  EXPECT_EQ(Reads(), std::vector<std::string>{"Variable HMISTATELOCKING"});

  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  EXPECT_TRUE(If(Eq(kernel, "HMISTATELOCKING", 2), inner));
  EXPECT_EQ(Reads(), (std::vector<std::string>{"Variable HMISTATELOCKING", std::string("Variable ") + kSlot2}));

  // The test holds but the inner condition fails.
  host.SetValue(kSlot2, Variant::Integer(68));
  EXPECT_FALSE(If(Eq(kernel, "HMISTATELOCKING", 2), inner));
}

// OFFVALUE serves as a scratch variable. Some traced rules: an Empty value compares as 0 for =, >=
// and <=, yet is neither < 0 nor > 0. Boolean true equals -1. A string that does not read as a
// number, and Null, make every comparison false except <>.
TEST_F(ConditionsTest, ComparisonsFollowTheVariantRules) {
  enum Op { kEq, kNe, kGt, kGe, kLe, kLt };
  struct Case {
    const char* what;
    std::optional<Variant> value;  // nullopt: never set (Empty)
    Op op;
    Constant constant;
    bool expected;
  };
  const Case cases[] = {
      {"Empty equals 0", std::nullopt, kEq, 0, true},
      {"Empty is not greater than 0", std::nullopt, kGt, 0, false},
      {"Empty is >= 0", std::nullopt, kGe, 0, true},
      {"Empty is <= 0", std::nullopt, kLe, 0, true},
      {"Empty differs from 1", std::nullopt, kNe, 1, true},
      {"Integer 2 equals 2", Variant::Integer(2), kEq, 2, true},
      {"Integer 2 differs from 3", Variant::Integer(2), kNe, 3, true},
      {"Integer 2 is not <> 2", Variant::Integer(2), kNe, 2, false},
      {"Long 3 > 2", Variant::Long(3), kGt, 2, true},
      {"Double 2.5 > 2", Variant::Double(2.5), kGt, 2, true},
      {"Double 2.5 <= 2 fails", Variant::Double(2.5), kLe, 2, false},
      {"Double 96 equals Integer 96", Variant::Double(96.0), kEq, 96, true},
      {"Byte 255 equals 255", Variant::Byte(255), kEq, 255, true},
      {"Integer -1 is not 255", Variant::Integer(-1), kEq, 255, false},
      {"Boolean True equals -1", Variant::Boolean(true), kEq, -1, true},
      {"Boolean True is not > 0", Variant::Boolean(true), kGt, 0, false},
      {"numeric string equals its number", Variant::String("96"), kEq, 96, true},
      {"numeric string with blanks", Variant::String(" 2 "), kGe, 2, true},
      {"non-numeric string is unequal", Variant::String("abc"), kEq, 0, false},
      {"non-numeric string differs", Variant::String("abc"), kNe, 0, true},
      {"non-numeric string is not greater", Variant::String("abc"), kGt, 0, false},
      {"non-numeric string is not >=", Variant::String("abc"), kGe, 0, false},
      {"non-numeric string is not <=", Variant::String("abc"), kLe, 0, false},
      {"empty string is no number", Variant::String(""), kEq, 0, false},
      {"Null is unequal", Variant::Null(), kEq, 0, false},
      {"Null differs", Variant::Null(), kNe, 0, true},
      {"double constant 0.9: 1 >= 0.9", Variant::Integer(1), kGe, 0.9, true},
      {"double constant 1.1: 1.2 <= 1.1 fails", Variant::Double(1.2), kLe, 1.1, false},
      {"double constant is not rounded: 1 = 0.9 fails", Variant::Integer(1), kEq, 0.9, false},
      {"Empty is not < 0", std::nullopt, kLt, 0, false},
      {"Integer -1 < 0", Variant::Integer(-1), kLt, 0, true},
      {"Integer 2 is not < 2", Variant::Integer(2), kLt, 2, false},
      {"non-numeric string is not <", Variant::String("abc"), kLt, 5, false},
      // A whole number beyond 16 bits is compared as itself, not wrapped into 16 bits.
      {"Long 65536 equals 65536", Variant::Long(65536), kEq, 65536, true},
      {"0 is not 65536", Variant::Integer(0), kEq, 65536, false},
      {"Long 40000 <= 65535", Variant::Long(40000), kLe, 65535, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The nullopt case stores a default Variant, the Empty value.
    if (c.value) {
      host.SetValue("OFFVALUE", *c.value);
    } else {
      host.SetValue("OFFVALUE", Variant());
    }
    bool got = false;
    // Each operator maps to its free function. got starts false, so an unhandled enumerator would
    // read as false.
    switch (c.op) {
      case kEq: got = Eq(kernel, "OFFVALUE", c.constant); break;
      case kNe: got = Ne(kernel, "OFFVALUE", c.constant); break;
      case kGt: got = Gt(kernel, "OFFVALUE", c.constant); break;
      case kGe: got = Ge(kernel, "OFFVALUE", c.constant); break;
      case kLe: got = Le(kernel, "OFFVALUE", c.constant); break;
      case kLt: got = Lt(kernel, "OFFVALUE", c.constant); break;
    }
    EXPECT_EQ(got, c.expected);
  }
}

// Unlocked holds only for values above 0. Empty, 0 and -1 all count as locked, and each call reads
// the locking state exactly once.
TEST_F(ConditionsTest, UnlockedWhileTheLockingStateIsAboveZero) {
  struct Case {
    std::optional<Variant> value;
    bool unlocked;
  };
  const Case cases[] = {{std::nullopt, false},       {Variant::Integer(0), false}, {Variant::Integer(1), true},
                        {Variant::Integer(2), true}, {Variant::Integer(3), true},  {Variant::Integer(-1), false}};
  for (const Case& c : cases) {
    host.SetValue("HMISTATELOCKING", c.value ? *c.value : Variant());
    EXPECT_EQ(Unlocked(kernel), c.unlocked) << (c.value ? testing_support::Describe(*c.value) : "never set");
    EXPECT_EQ(Reads(), std::vector<std::string>{"Variable HMISTATELOCKING"});
  }
}

// ---- Which channels the modules in I/O slots 2 to 4 provide ----

struct Presence {
  // There is one flag per channel test. The defaulted == compares all seven flags, so a single
  // EXPECT_EQ checks a whole row.
  bool current2, current3, pulse1, pulse2, relay1, relay2, status_input;
  bool operator==(const Presence&) const = default;
};

// This lets gtest print a failing Presence field by field instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Presence& p) {
  return out << "{current2 " << p.current2 << ", current3 " << p.current3 << ", pulse1 " << p.pulse1 << ", pulse2 "
             << p.pulse2 << ", relay1 " << p.relay1 << ", relay2 " << p.relay2 << ", status input "
             << p.status_input << "}";
}

// Traced from the rows: {96, 68, 76} gives current output 2, pulse output 1 and the status input.
// Current output 3 needs 96 in both slot 2 and slot 3. Relay 2 needs 72 in two slots, while a
// single 72 gives relay 1 only.
TEST_F(ConditionsTest, ChannelsFollowTheModuleCodesOfTheSlots) {
  struct Case {
    int slot2, slot3, slot4;
    Presence expected;
  };
  // current2 current3 pulse1 pulse2 relay1 relay2 status_input
  const Case cases[] = {
      // No module anywhere: only current output 1, which needs no test.
      {255, 255, 255, {false, false, false, false, false, false, false}},
      {0, 0, 0, {false, false, false, false, false, false, false}},
      // Current output 2, pulse/frequency output 1 and the status input.
      {96, 68, 76, {true, false, true, false, false, false, true}},
      // Three relay modules: both relays, no status input.
      {72, 72, 72, {false, false, false, false, true, true, false}},
      {96, 96, 255, {true, true, false, false, false, false, false}},
      {255, 96, 255, {true, false, false, false, false, false, false}},
      {68, 68, 255, {false, false, true, true, false, false, false}},
      {255, 68, 255, {false, false, true, false, false, false, false}},
      // Slot 4 provides neither current nor pulse/frequency outputs; only slot 4 the status input.
      {255, 255, 96, {false, false, false, false, false, false, false}},
      {255, 255, 68, {false, false, false, false, false, false, false}},
      {76, 76, 255, {false, false, false, false, false, false, false}},
      // Relay 1 in any slot; relay 2 for each of the three pairs.
      {72, 255, 255, {false, false, false, false, true, false, false}},
      {255, 72, 255, {false, false, false, false, true, false, false}},
      {255, 255, 72, {false, false, false, false, true, false, false}},
      {72, 72, 76, {false, false, false, false, true, true, true}},
      {255, 72, 72, {false, false, false, false, true, true, false}},
      {72, 68, 72, {false, false, true, false, true, true, false}},
      // Near misses match nothing.
      {95, 97, 77, {false, false, false, false, false, false, false}},
      {-1, -1, -1, {false, false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + " " + std::to_string(c.slot3) + " " + std::to_string(c.slot4));
    // The codes, including -1 and 255, fit in 16 bits and are stored as Integer values.
    Slots(Variant::Integer(static_cast<std::int16_t>(c.slot2)), Variant::Integer(static_cast<std::int16_t>(c.slot3)),
          Variant::Integer(static_cast<std::int16_t>(c.slot4)));
    const Presence got{HasCurrentOutput2(kernel), HasCurrentOutput3(kernel), HasPulseFreqOutput1(kernel),
                       HasPulseFreqOutput2(kernel), HasRelayOutput1(kernel),  HasRelayOutput2(kernel),
                       HasStatusInput(kernel)};
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(ConditionsTest, SlotCodesOfOtherValueKindsCompareAsNumbers) {
  // A code given as a 32-bit integer, a double or a text that reads as a number matches like a 16-bit one.
  Slots(Variant::Long(96), Variant::Double(96.0), Variant::String("76"));
  // Current output 3 needs slots 2 and 3 both at 96, so Long 96 and Double 96.0 each compare as
  // 96. The status input finds the text "76" in slot 4.
  EXPECT_TRUE(HasCurrentOutput3(kernel));
  EXPECT_TRUE(HasStatusInput(kernel));
  // A text that is no number matches no code.
  Slots(Variant::String("x96"), Variant::String(""), Variant::String("seventy-six"));
  EXPECT_FALSE(HasCurrentOutput2(kernel));
  EXPECT_FALSE(HasStatusInput(kernel));
}

// The read lists are fixed for each test and do not depend on the slot values. Relay 2 reads slots
// 2, 3 and 4 twice each, one pair at a time.
TEST_F(ConditionsTest, PresenceTestsReadEverySlotTheyNameInWrittenOrder) {
  const std::string s2 = std::string("Variable ") + kSlot2;
  const std::string s3 = std::string("Variable ") + kSlot3;
  const std::string s4 = std::string("Variable ") + kSlot4;
  struct Case {
    const char* what;
    bool (*test)(KernelArg);
    std::vector<std::string> reads;
  };
  const Case cases[] = {
      {"current output 2", HasCurrentOutput2, {s2, s3}},
      {"current output 3", HasCurrentOutput3, {s2, s3}},
      {"pulse/frequency output 1", HasPulseFreqOutput1, {s2, s3}},
      {"pulse/frequency output 2", HasPulseFreqOutput2, {s2, s3}},
      {"relay output 1", HasRelayOutput1, {s2, s3, s4}},
      // The pairs (2, 3), (3, 4), (2, 4), every term read although the first pair decides.
      {"relay output 2", HasRelayOutput2, {s2, s3, s3, s4, s2, s4}},
      {"status input", HasStatusInput, {s4}},
  };
  // Whichever term decides the result, every term is read.
  for (int code : {255, 72, 96, 68, 76}) {
    Slots(Variant::Integer(static_cast<std::int16_t>(code)), Variant::Integer(static_cast<std::int16_t>(code)),
          Variant::Integer(static_cast<std::int16_t>(code)));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", every slot " + std::to_string(code));
      // The result is discarded: this case checks only which slots are read and in what order.
      c.test(kernel);
      EXPECT_EQ(Reads(), c.reads);
    }
  }
}

// SlotHoldsModule is true only for 96, 68, 72 and 76. It reads the slot four times, once per code,
// even when the first comparison already matches.
TEST_F(ConditionsTest, ASlotHoldsAModuleForEachOfTheFourCodesOnly) {
  struct Case {
    std::optional<Variant> code;
    bool holds;
  };
  const Case cases[] = {{Variant::Integer(96), true},  {Variant::Integer(68), true},  {Variant::Integer(72), true},
                        {Variant::Integer(76), true},  {Variant::Integer(255), false}, {Variant::Integer(0), false},
                        {Variant::Integer(69), false}, {std::nullopt, false}};
  for (int slot = 2; slot <= 4; ++slot) {
    const std::string name = "HWBLOCKTABLEENTRY" + std::to_string(slot);
    for (const Case& c : cases) {
      // The other slots are reset to 255 so that only the slot under test holds the code.
      Slots(Variant::Integer(255), Variant::Integer(255), Variant::Integer(255));
      host.SetValue(name, c.code ? *c.code : Variant());
      // This clears the log, so the check below counts only the reads made by SlotHoldsModule.
      Reads();
      EXPECT_EQ(SlotHoldsModule(kernel, slot), c.holds)
          << "slot " << slot << ": " << (c.code ? testing_support::Describe(*c.code) : "never set");
      // One read of that slot per code compared, and no other slot is read.
      EXPECT_EQ(Reads(), std::vector<std::string>(4, "Variable " + name));
    }
  }
}

}  // namespace
}  // namespace tarvelo::frame
