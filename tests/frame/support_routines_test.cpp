// Tests of the support routines: BinaryShift.RShift, BinaryShift.LShift and IsNaNOrInfinite, at the
// edges of each operand width and count, plus the boundaries of the algorithm.
#include "frame/support_routines.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/error.hpp"
#include "platform/variant.hpp"

namespace tarvelo::frame {
namespace {

using platform::HostError;
using platform::Ref;
using platform::Variant;
using platform::VarType;

// This is the one int32 count whose negation overflows. The rows using it expect zero, or an error
// naming the called routine, rather than the shift in the other direction.
constexpr std::int32_t kMinCount = std::numeric_limits<std::int32_t>::min();

// Renders a variant as its kind followed by its text, so a mismatch in kind shows even when the
// text is equal. Kinds other than the three integer widths print their numeric type code.
std::string Show(const Variant& v) {
  switch (v.type()) {
    case VarType::Byte:
      return "Byte " + platform::ToText(v);
    case VarType::Integer:
      return "Integer " + platform::ToText(v);
    case VarType::Long:
      return "Long " + platform::ToText(v);
    default:
      return "type " + std::to_string(static_cast<int>(v.type())) + " " + platform::ToText(v);
  }
}

// Selects the routine a table row calls: R goes to RShift and L goes to LShift, through Shift.
enum class Routine { R, L };

// One table row for a call that returns normally. Its expected result must match the result in
// kind as well as in value.
struct ShiftCase {
  Routine routine;
  Variant operand;
  std::int32_t count;
  Variant expected;  // kind and value (operator== is identity of kind and content)
};

// Dispatches a row to the routine it names, so both routines share one table and one checking
// loop.
Variant Shift(Routine r, const Variant& v, std::int32_t count) {
  return r == Routine::R ? RShift(v, count) : LShift(v, count);
}

// The rows below cover each operand kind, with expected kinds checked as well as values. Two
// traced examples: Integer -1 is the pattern 0xFFFF, and a right shift by 1 fills with a zero bit
// to give 0x7FFF, which is 32767 rather than -1. Integer 16384 is 0x4000, and a left shift by 1
// gives 0x8000, which reads back as -32768 in the 16-bit kind.
TEST(BinaryShift, EdgeCases) {
  const std::vector<ShiftCase> cases = {
      // RShift: the documented examples.
      {Routine::R, Variant::Byte(180), 2, Variant::Byte(45)},
      {Routine::R, Variant::Integer(-1), 1, Variant::Integer(32767)},
      {Routine::R, Variant::Integer(-32768), 15, Variant::Integer(1)},
      {Routine::R, Variant::Integer(7), 1, Variant::Integer(3)},
      {Routine::R, Variant::Long(-1), 1, Variant::Long(2147483647)},
      {Routine::R, Variant::Long(-1), 31, Variant::Long(1)},
      // LShift: the documented examples.
      {Routine::L, Variant::Byte(255), 1, Variant::Byte(254)},
      {Routine::L, Variant::Integer(16384), 1, Variant::Integer(-32768)},
      {Routine::L, Variant::Integer(32767), 1, Variant::Integer(-2)},
      {Routine::L, Variant::Integer(1), 15, Variant::Integer(-32768)},
      {Routine::L, Variant::Long(1), 31, Variant::Long(-2147483647 - 1)},
      // A count of the width or more yields zero of the operand's type; so does a negative count of
      // that magnitude.
      {Routine::R, Variant::Byte(255), 8, Variant::Byte(0)},
      {Routine::L, Variant::Byte(255), 8, Variant::Byte(0)},
      {Routine::R, Variant::Integer(-1), 16, Variant::Integer(0)},
      {Routine::L, Variant::Integer(-1), 16, Variant::Integer(0)},
      {Routine::R, Variant::Long(-1), 32, Variant::Long(0)},
      {Routine::L, Variant::Long(-1), 32, Variant::Long(0)},
      {Routine::R, Variant::Byte(1), -8, Variant::Byte(0)},
      {Routine::L, Variant::Byte(128), -8, Variant::Byte(0)},
      {Routine::R, Variant::Integer(1), -16, Variant::Integer(0)},
      {Routine::L, Variant::Integer(-32768), -16, Variant::Integer(0)},
      {Routine::R, Variant::Long(1), -32, Variant::Long(0)},
      {Routine::L, Variant::Long(-1), -32, Variant::Long(0)},
      {Routine::R, Variant::Long(-1), 2147483647, Variant::Long(0)},
      {Routine::L, Variant::Long(-1), -2147483647, Variant::Long(0)},
      // The count -2147483648, which has no positive counterpart: zero of the operand's type.
      {Routine::R, Variant::Byte(255), kMinCount, Variant::Byte(0)},
      {Routine::L, Variant::Integer(-1), kMinCount, Variant::Integer(0)},
      {Routine::R, Variant::Long(-1), kMinCount, Variant::Long(0)},
      {Routine::L, Variant::Long(1), kMinCount, Variant::Long(0)},
      // Just below the width.
      {Routine::R, Variant::Byte(128), 7, Variant::Byte(1)},
      {Routine::L, Variant::Byte(1), 7, Variant::Byte(128)},
      {Routine::L, Variant::Byte(3), 7, Variant::Byte(128)},
      {Routine::R, Variant::Integer(-32768), 1, Variant::Integer(16384)},
      {Routine::R, Variant::Integer(-2), 15, Variant::Integer(1)},
      {Routine::L, Variant::Integer(3), 15, Variant::Integer(-32768)},
      {Routine::L, Variant::Integer(2), 15, Variant::Integer(0)},
      {Routine::R, Variant::Long(-2147483647 - 1), 31, Variant::Long(1)},
      {Routine::R, Variant::Long(-2147483647 - 1), 1, Variant::Long(1073741824)},
      {Routine::L, Variant::Long(3), 31, Variant::Long(-2147483647 - 1)},
      {Routine::L, Variant::Long(-1), 1, Variant::Long(-2)},
      {Routine::L, Variant::Long(0x40000000), 1, Variant::Long(-2147483647 - 1)},
      {Routine::L, Variant::Long(0x7FFFFFFF), 4, Variant::Long(-16)},
      // Operand zero keeps its type.
      {Routine::R, Variant::Byte(0), 3, Variant::Byte(0)},
      {Routine::L, Variant::Integer(0), 3, Variant::Integer(0)},
      {Routine::L, Variant::Long(0), 3, Variant::Long(0)},
      // Positive operands: plain truncated quotient and product.
      {Routine::R, Variant::Integer(32767), 14, Variant::Integer(1)},
      {Routine::R, Variant::Long(1000), 3, Variant::Long(125)},
      {Routine::L, Variant::Long(1000), 3, Variant::Long(8000)},
      {Routine::L, Variant::Integer(-3), 2, Variant::Integer(-12)},
      // Negative counts delegate.
      {Routine::R, Variant::Byte(1), -3, Variant::Byte(8)},
      {Routine::L, Variant::Byte(64), -3, Variant::Byte(8)},
      {Routine::R, Variant::Integer(-1), -15, Variant::Integer(-32768)},
      {Routine::L, Variant::Integer(-1), -1, Variant::Integer(32767)},
      // A count of 0 returns a copy, whatever the type.
      {Routine::R, Variant::Byte(7), 0, Variant::Byte(7)},
      {Routine::L, Variant::Integer(-7), 0, Variant::Integer(-7)},
      {Routine::R, Variant::String("abc"), 0, Variant::String("abc")},
      {Routine::L, Variant::String("abc"), 0, Variant::String("abc")},
      {Routine::R, Variant::Double(2.5), 0, Variant::Double(2.5)},
      {Routine::L, Variant::Double(2.5), 0, Variant::Double(2.5)},
      {Routine::R, Variant(), 0, Variant()},
      {Routine::L, Variant(), 0, Variant()},
      {Routine::R, Variant::Null(), 0, Variant::Null()},
      {Routine::L, Variant::Boolean(true), 0, Variant::Boolean(true)},
  };
  // Each row runs under a trace naming the call, so a failed expectation reports the routine, the
  // operand with its kind, and the count.
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(std::string(c.routine == Routine::R ? "RShift(" : "LShift(") + Show(c.operand) + ", " +
                 std::to_string(c.count) + ")");
    Variant got = Shift(c.routine, c.operand, c.count);
    // The rendered forms are compared first so that a failure prints kind and value readably. The
    // next line then checks operator==, which also requires the same kind.
    EXPECT_EQ(Show(got), Show(c.expected));
    EXPECT_TRUE(got == c.expected);
  }
}

// For every operand, a count of -3 must give exactly what the opposite routine gives with a count
// of 3.
TEST(BinaryShift, NegativeCountIsTheOtherShift) {
  for (const Variant& v : {Variant::Byte(0xA5), Variant::Integer(-12345), Variant::Integer(12345),
                           Variant::Long(-123456789), Variant::Long(123456789)}) {
    SCOPED_TRACE(Show(v));
    EXPECT_TRUE(RShift(v, -3) == LShift(v, 3));
    EXPECT_TRUE(LShift(v, -3) == RShift(v, 3));
  }
}

// Checks both routines against a plain unsigned model for every count in a span that passes each
// width, in both directions where negative counts are tried.
TEST(BinaryShift, EveryCountMatchesTheUnsignedPattern) {
  // Against a plain model: the pattern of the operand's width, shifted as an unsigned number.
  const std::vector<std::int32_t> longs = {0, 1, -1, 2147483647, -2147483647 - 1, 0x12345678, -0x12345678};
  for (std::int32_t value : longs) {
    for (std::int32_t count = -40; count <= 40; ++count) {
      // Takes the Long value's 32-bit pattern, widened to 64 bits, so a left shift of up to 31
      // loses nothing before the mask. For example, -1 becomes 0xFFFFFFFF.
      auto pattern = static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
      std::uint64_t shifted = 0;
      // Counts 0 to 31 shift left and keep the low 32 bits, so 0x12345678 shifted by 4 gives
      // 0x123456780, masked to 0x23456780. Counts of 32 and above leave the model at zero.
      if (count >= 0 && count < 32) shifted = (pattern << count) & 0xFFFFFFFFu;
      // A count from -1 to -31 shifts right, unsigned, by its magnitude, so no sign bit is copied
      // in. Counts of -32 and below stay zero.
      if (count < 0 && count > -32) shifted = pattern >> -count;
      // The cast back to int32 reads the kept pattern as two's complement, as the Long kind holds
      // it.
      EXPECT_EQ(LShift(Variant::Long(value), count).asLong(), static_cast<std::int32_t>(shifted))
          << value << " << " << count;
    }
  }
  // Steps through the 16-bit range from -32768 in strides of 257, which covers both signs without
  // trying all 65536 values. Counts 0 to 17 reach past the width of 16.
  for (int value = -32768; value <= 32767; value += 257) {
    for (std::int32_t count = 0; count <= 17; ++count) {
      // Takes the operand's 16-bit pattern, so -1 becomes 0xFFFF and a right shift by 1 gives
      // 0x7FFF.
      auto pattern = static_cast<std::uint32_t>(static_cast<std::uint16_t>(value));
      std::uint32_t right = count < 16 ? pattern >> count : 0;
      // The mask keeps the low 16 bits. Counts 16 and 17 must give zero in both directions.
      std::uint32_t left = count < 16 ? (pattern << count) & 0xFFFFu : 0;
      auto operand = Variant::Integer(static_cast<std::int16_t>(value));
      EXPECT_EQ(RShift(operand, count).asInteger(), static_cast<std::int16_t>(right)) << value << " >> " << count;
      EXPECT_EQ(LShift(operand, count).asInteger(), static_cast<std::int16_t>(left)) << value << " << " << count;
    }
  }
  // Tries every byte value with counts 0 to 9, which pass the width of 8. For example, 255 shifted
  // left by 1 is 510, masked with 0xFF to 254.
  for (int value = 0; value <= 255; ++value) {
    for (std::int32_t count = 0; count <= 9; ++count) {
      auto operand = Variant::Byte(static_cast<std::uint8_t>(value));
      EXPECT_EQ(RShift(operand, count).asByte(), count < 8 ? value >> count : 0);
      EXPECT_EQ(LShift(operand, count).asByte(), count < 8 ? (value << count) & 0xFF : 0);
    }
  }
}

// A row that must raise a HostError. Its source holds the routine name the error is expected to
// report.
struct FailureCase {
  Routine routine;
  Variant operand;
  std::int32_t count;
  const char* source;
};

// Operands outside the three integer kinds must fail for any non-zero count. The Single row uses
// count 40, beyond every width, and still expects the type error rather than a zero.
TEST(BinaryShift, WrongDataType) {
  const std::vector<FailureCase> cases = {
      {Routine::R, Variant::Double(4.0), 1, "BinaryShift.RShift"},
      {Routine::L, Variant::Double(4.0), 1, "BinaryShift.LShift"},
      {Routine::R, Variant::Boolean(true), 1, "BinaryShift.RShift"},
      {Routine::L, Variant::Boolean(true), 1, "BinaryShift.LShift"},
      {Routine::R, Variant::String("8"), 1, "BinaryShift.RShift"},
      {Routine::L, Variant::String("8"), 1, "BinaryShift.LShift"},
      {Routine::R, Variant::Single(1.0f), 40, "BinaryShift.RShift"},
      {Routine::L, Variant(), 1, "BinaryShift.LShift"},
      {Routine::R, Variant::Null(), 1, "BinaryShift.RShift"},
      {Routine::L, Variant::Object(Ref<platform::IUnknown>()), 1, "BinaryShift.LShift"},
      // A negative count reports the other routine.
      {Routine::R, Variant::Double(4.0), -1, "BinaryShift.LShift"},
      {Routine::L, Variant::Double(4.0), -1, "BinaryShift.RShift"},
      {Routine::R, Variant::Boolean(false), -1, "BinaryShift.LShift"},
      {Routine::L, Variant::Boolean(false), -1, "BinaryShift.RShift"},
      {Routine::R, Variant::String("x"), -1, "BinaryShift.LShift"},
      {Routine::L, Variant::String("x"), -1, "BinaryShift.RShift"},
      {Routine::R, Variant::Double(1.0), -2147483647, "BinaryShift.LShift"},
      // The count -2147483648: the routine that was called.
      {Routine::R, Variant::Double(1.0), kMinCount, "BinaryShift.RShift"},
      {Routine::L, Variant::String("x"), kMinCount, "BinaryShift.LShift"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(std::string(c.routine == Routine::R ? "RShift(" : "LShift(") + Show(c.operand) + ", " +
                 std::to_string(c.count) + ")");
    // A call that returns normally is recorded as a failure. A call that raises must carry the
    // listed code, the expected routine as source, and the fixed description.
    try {
      Shift(c.routine, c.operand, c.count);
      ADD_FAILURE() << "no error raised";
    } catch (const HostError& e) {
      EXPECT_EQ(static_cast<std::uint32_t>(e.code()), 0x80070057u);
      EXPECT_EQ(e.source(), c.source);
      EXPECT_EQ(e.description(), "wrong data type");
    }
  }
}

// RShift takes its operand by const reference. The operand must still hold -1 afterwards while the
// result holds 32767.
TEST(BinaryShift, OperandIsOnlyRead) {
  const Variant operand = Variant::Integer(-1);
  Variant result = RShift(operand, 1);
  EXPECT_TRUE(operand == Variant::Integer(-1));
  EXPECT_TRUE(result == Variant::Integer(32767));
}

// The result depends only on the 11 exponent bits of an IEEE 754 double: it is true when all of
// them are set, for either sign and any mantissa. Zero, subnormal and largest finite values stay
// false.
TEST(IsNaNOrInfinite, ExponentBitsDecide) {
  EXPECT_TRUE(IsNaNOrInfinite(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(IsNaNOrInfinite(-std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(IsNaNOrInfinite(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(IsNaNOrInfinite(-std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(IsNaNOrInfinite(std::numeric_limits<double>::signaling_NaN()));
  EXPECT_TRUE(IsNaNOrInfinite(std::bit_cast<double>(std::uint64_t{0xFFF0000000000001u})));  // negative NaN
  EXPECT_TRUE(IsNaNOrInfinite(std::bit_cast<double>(std::uint64_t{0x7FF8000000000000u})));
  EXPECT_FALSE(IsNaNOrInfinite(0.0));
  EXPECT_FALSE(IsNaNOrInfinite(-0.0));
  EXPECT_FALSE(IsNaNOrInfinite(DBL_MAX));
  EXPECT_FALSE(IsNaNOrInfinite(-DBL_MAX));
  EXPECT_FALSE(IsNaNOrInfinite(std::numeric_limits<double>::denorm_min()));
  EXPECT_FALSE(IsNaNOrInfinite(1.0));
  // This is the pattern of DBL_MAX: the exponent is one below all ones and the mantissa is full.
  // It must not count as infinite.
  EXPECT_FALSE(IsNaNOrInfinite(std::bit_cast<double>(std::uint64_t{0x7FEFFFFFFFFFFFFFu})));
}

}  // namespace
}  // namespace tarvelo::frame
