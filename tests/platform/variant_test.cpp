// Tests of the platform Variant: comparison semantics, conversions and text forms (variant.hpp).
#include "platform/variant.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <compare>
#include <limits>
#include <string>
#include <vector>

namespace tarvelo::platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Dummy implements only IUnknown and serves as the object stored in Object variants.
class Dummy : public virtual IUnknown {};

// Expected outcome of Compare(a, b).
enum class Order { Less, Equal, Greater, Unordered };

// Describe turns an Order into text, so a failed EXPECT_EQ prints words. "?" is returned only for
// values outside the enum.
std::string Describe(Order o) {
  switch (o) {
    case Order::Less:
      return "less";
    case Order::Equal:
      return "equal";
    case Order::Greater:
      return "greater";
    case Order::Unordered:
      return "unordered";
  }
  return "?";
}

// Any partial_ordering other than less, greater or equivalent counts as unordered.
Order Of(std::partial_ordering p) {
  if (p == std::partial_ordering::less) return Order::Less;
  if (p == std::partial_ordering::greater) return Order::Greater;
  if (p == std::partial_ordering::equivalent) return Order::Equal;
  return Order::Unordered;
}

// Less and Greater swap. Equal and Unordered are symmetric and stay as they are.
Order Reverse(Order o) {
  if (o == Order::Less) return Order::Greater;
  if (o == Order::Greater) return Order::Less;
  return o;
}

struct CompareCase {
  // what labels the case in the scoped trace of a failure.
  const char* what;
  Variant a;
  Variant b;
  Order expected;
};

// Checks Compare and every operator helper for (a, b) and for (b, a).
void ExpectOrder(const CompareCase& c) {
  // Each case runs twice with its operands swapped, so every table row also checks that Compare is
  // symmetric.
  for (int flip = 0; flip < 2; ++flip) {
    const Variant& a = flip ? c.b : c.a;
    const Variant& b = flip ? c.a : c.b;
    Order expected = flip ? Reverse(c.expected) : c.expected;
    SCOPED_TRACE(std::string(c.what) + (flip ? " (reversed)" : "") + ", expected " + Describe(expected));
    EXPECT_EQ(Describe(Of(Compare(a, b))), Describe(expected));
    // For an Unordered pair, NotEqual is true while Equal and all four order helpers are false.
    // The helpers follow Compare rather than negating one another.
    EXPECT_EQ(Equal(a, b), expected == Order::Equal);
    EXPECT_EQ(NotEqual(a, b), expected != Order::Equal);
    EXPECT_EQ(Less(a, b), expected == Order::Less);
    EXPECT_EQ(LessEqual(a, b), expected == Order::Less || expected == Order::Equal);
    EXPECT_EQ(Greater(a, b), expected == Order::Greater);
    EXPECT_EQ(GreaterEqual(a, b), expected == Order::Greater || expected == Order::Equal);
  }
}

TEST(VariantCompare, SemanticsTable) {
  Ref<IUnknown> object = MakeRef<Dummy>();
  // The table encodes these rules. Numbers compare by value across kinds, and True counts as -1.
  // Empty acts as 0 against numbers and as "" against strings. Two strings compare bytewise with
  // bytes unsigned. A string against a number is parsed, blanks and tabs around it allowed, and is
  // unordered when it is not a number. "1e400" parses to infinity, so it exceeds DBL_MAX. Null,
  // Object and NaN are unordered with everything, themselves included.
  const std::vector<CompareCase> cases = {
      // Numbers across kinds.
      {"Byte 1 vs Integer 1", Variant::Byte(1), Variant::Integer(1), Order::Equal},
      {"Integer 2 vs Long 3", Variant::Integer(2), Variant::Long(3), Order::Less},
      {"Long 1 vs Double 1", Variant::Long(1), Variant::Double(1.0), Order::Equal},
      {"Single 0.5 vs Double 0.5", Variant::Single(0.5f), Variant::Double(0.5), Order::Equal},
      {"Double 2.5 vs Long 2", Variant::Double(2.5), Variant::Long(2), Order::Greater},
      {"Byte 255 vs Integer -1", Variant::Byte(255), Variant::Integer(-1), Order::Greater},
      {"Double -inf vs Long min", Variant::Double(-kInf), Variant::Long(-2147483647 - 1), Order::Less},
      // Booleans are -1 and 0 as numbers.
      {"True vs Integer -1", Variant::Boolean(true), Variant::Integer(-1), Order::Equal},
      {"True vs Long 1", Variant::Boolean(true), Variant::Long(1), Order::Less},
      {"False vs Double 0", Variant::Boolean(false), Variant::Double(0.0), Order::Equal},
      {"True vs False", Variant::Boolean(true), Variant::Boolean(false), Order::Less},
      {"True vs \"-1\"", Variant::Boolean(true), Variant::String("-1"), Order::Equal},
      // Empty.
      {"Empty vs Empty", Variant(), Variant(), Order::Equal},
      {"Empty vs Integer 0", Variant(), Variant::Integer(0), Order::Equal},
      {"Empty vs Double 0", Variant(), Variant::Double(0.0), Order::Equal},
      {"Empty vs False", Variant(), Variant::Boolean(false), Order::Equal},
      {"Empty vs Long 1", Variant(), Variant::Long(1), Order::Less},
      {"Empty vs Long -1", Variant(), Variant::Long(-1), Order::Greater},
      {"Empty vs \"\"", Variant(), Variant::String(""), Order::Equal},
      {"Empty vs \"a\"", Variant(), Variant::String("a"), Order::Less},
      {"Empty vs \"0\" (string comparison)", Variant(), Variant::String("0"), Order::Less},
      // Strings: binary, case-sensitive.
      {"\"abc\" vs \"abc\"", Variant::String("abc"), Variant::String("abc"), Order::Equal},
      {"\"abc\" vs \"abd\"", Variant::String("abc"), Variant::String("abd"), Order::Less},
      {"\"B\" vs \"a\"", Variant::String("B"), Variant::String("a"), Order::Less},
      {"\"ab\" vs \"abc\"", Variant::String("ab"), Variant::String("abc"), Order::Less},
      {"\"\\xE4\" vs \"z\" (bytes as unsigned)", Variant::String("\xE4"), Variant::String("z"), Order::Greater},
      {"\"12\" vs \"12.0\" (strings stay strings)", Variant::String("12"), Variant::String("12.0"), Order::Less},
      // A string and a number.
      {"\"12\" vs Integer 12", Variant::String("12"), Variant::Integer(12), Order::Equal},
      {"\" 12 \" vs Long 12", Variant::String(" 12 "), Variant::Long(12), Order::Equal},
      {"\"\\t12\" vs Long 12", Variant::String("\t12"), Variant::Long(12), Order::Equal},
      {"\"12.5\" vs Double 12.5", Variant::String("12.5"), Variant::Double(12.5), Order::Equal},
      {"\"1e3\" vs Long 1000", Variant::String("1e3"), Variant::Long(1000), Order::Equal},
      {"\"-.5\" vs Double -0.5", Variant::String("-.5"), Variant::Double(-0.5), Order::Equal},
      {"\"+7\" vs Byte 7", Variant::String("+7"), Variant::Byte(7), Order::Equal},
      {"\"9\" vs Integer 10 (numeric, not text)", Variant::String("9"), Variant::Integer(10), Order::Less},
      {"\"abc\" vs Integer 1", Variant::String("abc"), Variant::Integer(1), Order::Unordered},
      {"\"abc\" vs Integer 0", Variant::String("abc"), Variant::Integer(0), Order::Unordered},
      {"\"\" vs Integer 0", Variant::String(""), Variant::Integer(0), Order::Unordered},
      {"\"  \" vs Integer 0", Variant::String("  "), Variant::Integer(0), Order::Unordered},
      {"\"12abc\" vs Integer 12", Variant::String("12abc"), Variant::Integer(12), Order::Unordered},
      {"\"1,5\" vs Double 1.5", Variant::String("1,5"), Variant::Double(1.5), Order::Unordered},
      {"\"nan\" vs Double 0", Variant::String("nan"), Variant::Double(0.0), Order::Unordered},
      {"\"inf\" vs Double inf", Variant::String("inf"), Variant::Double(kInf), Order::Unordered},
      {"\"1e\" vs Integer 1", Variant::String("1e"), Variant::Integer(1), Order::Unordered},
      {"\".\" vs Integer 0", Variant::String("."), Variant::Integer(0), Order::Unordered},
      {"\"True\" vs True", Variant::String("True"), Variant::Boolean(true), Order::Unordered},
      {"\"1e400\" vs Double max", Variant::String("1e400"), Variant::Double(DBL_MAX), Order::Greater},
      // Null, Object, NaN: unordered with everything.
      {"Null vs Null", Variant::Null(), Variant::Null(), Order::Unordered},
      {"Null vs Empty", Variant::Null(), Variant(), Order::Unordered},
      {"Null vs Integer 0", Variant::Null(), Variant::Integer(0), Order::Unordered},
      {"Null vs \"\"", Variant::Null(), Variant::String(""), Order::Unordered},
      {"Object vs same Object", Variant::Object(object), Variant::Object(object), Order::Unordered},
      {"Object vs Integer 0", Variant::Object(object), Variant::Integer(0), Order::Unordered},
      {"Object vs Empty", Variant::Object(nullptr), Variant(), Order::Unordered},
      {"NaN vs NaN", Variant::Double(kNaN), Variant::Double(kNaN), Order::Unordered},
      {"NaN vs Double 0", Variant::Double(kNaN), Variant::Double(0.0), Order::Unordered},
      {"NaN vs Empty", Variant::Double(kNaN), Variant(), Order::Unordered},
      {"NaN vs \"1\"", Variant::Double(kNaN), Variant::String("1"), Order::Unordered},
      {"Single NaN vs Long 0", Variant::Single(std::numeric_limits<float>::quiet_NaN()), Variant::Long(0),
       Order::Unordered},
  };
  for (const CompareCase& c : cases) ExpectOrder(c);
}

TEST(VariantCompare, AbcAgainstOneIsUnequalAndNoOrderingHolds) {
  Variant abc = Variant::String("abc");
  Variant one = Variant::Integer(1);
  // This pair shows inequality and the absence of order at once. Equal is false and NotEqual true,
  // yet no ordering helper holds.
  EXPECT_FALSE(Equal(abc, one));
  EXPECT_TRUE(NotEqual(abc, one));
  EXPECT_FALSE(Less(abc, one));
  EXPECT_FALSE(LessEqual(abc, one));
  EXPECT_FALSE(Greater(abc, one));
  EXPECT_FALSE(GreaterEqual(abc, one));
}

TEST(VariantIdentity, KindAndContent) {
  // operator== compares kind and content, unlike Compare. Integer 5 differs from Long 5 and Empty
  // from Integer 0, yet NaN equals NaN.
  EXPECT_EQ(Variant(), Variant());
  EXPECT_EQ(Variant::Null(), Variant::Null());
  EXPECT_EQ(Variant::Integer(5), Variant::Integer(5));
  EXPECT_FALSE(Variant::Integer(5) == Variant::Long(5));
  EXPECT_FALSE(Variant::Single(1.0f) == Variant::Double(1.0));
  EXPECT_FALSE(Variant() == Variant::Null());
  EXPECT_FALSE(Variant() == Variant::Integer(0));
  EXPECT_EQ(Variant::Double(kNaN), Variant::Double(kNaN));
  EXPECT_EQ(Variant::String("x"), Variant::String("x"));
  EXPECT_FALSE(Variant::String("x") == Variant::String("X"));
  EXPECT_FALSE(Variant::Boolean(true) == Variant::Boolean(false));
  Ref<IUnknown> a = MakeRef<Dummy>();
  Ref<IUnknown> b = MakeRef<Dummy>();
  // Object variants are equal only when they hold the very same object.
  EXPECT_EQ(Variant::Object(a), Variant::Object(a));
  EXPECT_FALSE(Variant::Object(a) == Variant::Object(b));
}

TEST(VariantAccess, KindsAndRawAccess) {
  EXPECT_EQ(Variant().type(), VarType::Empty);
  EXPECT_TRUE(Variant().isEmpty());
  EXPECT_TRUE(Variant::Null().isNull());
  // These checks fix the numeric kind codes, so renumbering VarType breaks them.
  EXPECT_EQ(static_cast<int>(Variant::Integer(1).type()), 2);
  EXPECT_EQ(static_cast<int>(Variant::Long(1).type()), 3);
  EXPECT_EQ(static_cast<int>(Variant::Single(1).type()), 4);
  EXPECT_EQ(static_cast<int>(Variant::Double(1).type()), 5);
  EXPECT_EQ(static_cast<int>(Variant::String("").type()), 8);
  EXPECT_EQ(static_cast<int>(Variant::Object(nullptr).type()), 9);
  EXPECT_EQ(static_cast<int>(Variant::Boolean(true).type()), 11);
  EXPECT_EQ(static_cast<int>(Variant::Byte(1).type()), 17);
  // isNumeric is true for Boolean too, and false for a String even when it holds digits.
  for (const Variant& v : {Variant::Byte(1), Variant::Integer(1), Variant::Long(1), Variant::Single(1),
                           Variant::Double(1), Variant::Boolean(true)}) {
    EXPECT_TRUE(v.isNumeric());
  }
  for (const Variant& v : {Variant(), Variant::Null(), Variant::String("1"), Variant::Object(nullptr)}) {
    EXPECT_FALSE(v.isNumeric());
  }
  EXPECT_EQ(Variant::Byte(200).asByte(), 200);
  EXPECT_EQ(Variant::Integer(-5).asInteger(), -5);
  EXPECT_EQ(Variant::Long(-70000).asLong(), -70000);
  EXPECT_EQ(Variant::Single(1.25f).asSingle(), 1.25f);
  EXPECT_EQ(Variant::Double(2.5).asDouble(), 2.5);
  EXPECT_TRUE(Variant::Boolean(true).asBoolean());
  EXPECT_EQ(Variant::String("hi").asString(), "hi");
  // Other kinds read as 0, "" and null.
  EXPECT_EQ(Variant::Integer(5).asLong(), 0);
  EXPECT_EQ(Variant::Long(5).asInteger(), 0);
  EXPECT_EQ(Variant::Integer(5).asDouble(), 0.0);
  EXPECT_EQ(Variant::Integer(5).asString(), "");
  EXPECT_FALSE(Variant::Integer(5).asObject());
  EXPECT_FALSE(Variant::Long(1).asBoolean());
  Ref<IUnknown> obj = MakeRef<Dummy>();
  EXPECT_EQ(Variant::Object(obj).asObject().get(), obj.get());
}

TEST(VariantNumber, TryNumber) {
  double d = 123.0;
  // TryNumber writes d and returns true. Empty gives 0, and Booleans give -1 and 0.
  EXPECT_TRUE(TryNumber(Variant(), d));
  EXPECT_EQ(d, 0.0);
  EXPECT_TRUE(TryNumber(Variant::Boolean(true), d));
  EXPECT_EQ(d, -1.0);
  EXPECT_TRUE(TryNumber(Variant::Boolean(false), d));
  EXPECT_EQ(d, 0.0);
  // Strings are decimal with an optional sign, fraction and exponent, and blanks around them. "5."
  // without fraction digits is accepted.
  EXPECT_TRUE(TryNumber(Variant::String("  -2.5e1 "), d));
  EXPECT_EQ(d, -25.0);
  EXPECT_TRUE(TryNumber(Variant::String("5."), d));
  EXPECT_EQ(d, 5.0);
  // Underflow gives 0 and overflow gives ±infinity, and both still return true.
  EXPECT_TRUE(TryNumber(Variant::String("1e-400"), d));
  EXPECT_EQ(d, 0.0);
  EXPECT_TRUE(TryNumber(Variant::String("-1e400"), d));
  EXPECT_EQ(d, -kInf);
  // The mantissa is tiny, but with the exponent the value still exceeds DBL_MAX. The whole number
  // is scaled before the range check, not the mantissa alone.
  EXPECT_TRUE(TryNumber(Variant::String("0.000000000000000000000000000000000000000000000000001e400"), d));
  EXPECT_EQ(d, kInf);
  // A 1 followed by 400 zeros is 1e400 written out, which overflows to infinity.
  EXPECT_TRUE(TryNumber(Variant::String("1" + std::string(400, '0')), d));
  EXPECT_EQ(d, kInf);
  // A NaN double passes through as NaN, and TryNumber still returns true.
  EXPECT_TRUE(TryNumber(Variant::Double(kNaN), d));
  EXPECT_TRUE(std::isnan(d));
  // The refused forms are: hex notations, inner blanks, doubled or lone signs, exponents without
  // digits, inf and NaN words, comma decimals and a leading newline. Blanks and tabs are skipped,
  // but newlines are not.
  for (const char* text : {"", " ", "abc", "0x10", "&H10", "1 2", "--1", "+", "-", "1e+", "e5", "1.2.3", "inf",
                           "Infinity", "NaN", "1,0", "\n1"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TryNumber(Variant::String(text), d));
  }
  // Null and Object give false.
  EXPECT_FALSE(TryNumber(Variant::Null(), d));
  EXPECT_FALSE(TryNumber(Variant::Object(MakeRef<Dummy>()), d));
}

TEST(VariantConvert, Int16Edges) {
  // ToInt16 rounds half to even and then clamps. 32767.5 rounds to 32768, which clamps to 32767.
  // -32767.5 goes to the even -32768, and 2.5 goes to 2.
  EXPECT_EQ(ToInt16(Variant::Double(32767.5)), 32767);
  EXPECT_EQ(ToInt16(Variant::Double(32767.4)), 32767);
  EXPECT_EQ(ToInt16(Variant::Double(-32768.5)), -32768);
  EXPECT_EQ(ToInt16(Variant::Double(-32767.5)), -32768);  // half to even
  EXPECT_EQ(ToInt16(Variant::Double(-32766.5)), -32766);
  EXPECT_EQ(ToInt16(Variant::Double(0.5)), 0);
  EXPECT_EQ(ToInt16(Variant::Double(1.5)), 2);
  EXPECT_EQ(ToInt16(Variant::Double(2.5)), 2);
  EXPECT_EQ(ToInt16(Variant::Double(-2.5)), -2);
  EXPECT_EQ(ToInt16(Variant::Double(2.5000001)), 3);
  EXPECT_EQ(ToInt16(Variant::Double(1e300)), 32767);
  EXPECT_EQ(ToInt16(Variant::Double(-1e300)), -32768);
  EXPECT_EQ(ToInt16(Variant::Double(kInf)), 32767);
  EXPECT_EQ(ToInt16(Variant::Double(-kInf)), -32768);
  // NaN converts to 0. Long 100000 clamps to 32767, while Byte 255 fits unchanged.
  EXPECT_EQ(ToInt16(Variant::Double(kNaN)), 0);
  EXPECT_EQ(ToInt16(Variant::Long(100000)), 32767);
  EXPECT_EQ(ToInt16(Variant::Byte(255)), 255);
  EXPECT_EQ(ToInt16(Variant::Boolean(true)), -1);
  EXPECT_EQ(ToInt16(Variant()), 0);
  EXPECT_EQ(ToInt16(Variant::Null()), 0);
  EXPECT_EQ(ToInt16(Variant::Object(MakeRef<Dummy>())), 0);
  // Strings are parsed, then rounded and clamped. "3.5" gives 4, non-numbers give 0 and "1e9"
  // gives 32767.
  EXPECT_EQ(ToInt16(Variant::String(" 42 ")), 42);
  EXPECT_EQ(ToInt16(Variant::String("3.5")), 4);
  EXPECT_EQ(ToInt16(Variant::String("abc")), 0);
  EXPECT_EQ(ToInt16(Variant::String("1e9")), 32767);
}

TEST(VariantConvert, Int32Edges) {
  // ToInt32 applies the same rules at 32 bits. 2147483646.5 rounds to the even 2147483646. 32767.5
  // gives 32768, showing no 16-bit clamp.
  EXPECT_EQ(ToInt32(Variant::Double(2147483647.5)), 2147483647);
  EXPECT_EQ(ToInt32(Variant::Double(-2147483648.5)), -2147483647 - 1);
  EXPECT_EQ(ToInt32(Variant::Double(-2147483647.5)), -2147483647 - 1);
  EXPECT_EQ(ToInt32(Variant::Double(2147483646.5)), 2147483646);
  EXPECT_EQ(ToInt32(Variant::Double(32767.5)), 32768);
  EXPECT_EQ(ToInt32(Variant::Double(-32768.5)), -32768);
  EXPECT_EQ(ToInt32(Variant::Double(1e300)), 2147483647);
  EXPECT_EQ(ToInt32(Variant::Double(-1e300)), -2147483647 - 1);
  EXPECT_EQ(ToInt32(Variant::Double(kInf)), 2147483647);
  EXPECT_EQ(ToInt32(Variant::Double(-kInf)), -2147483647 - 1);
  EXPECT_EQ(ToInt32(Variant::Double(kNaN)), 0);
  EXPECT_EQ(ToInt32(Variant::Single(3.5f)), 4);
  EXPECT_EQ(ToInt32(Variant::Integer(-7)), -7);
  EXPECT_EQ(ToInt32(Variant::Boolean(true)), -1);
  // "-12.5" is a tie that rounds to the even -12.
  EXPECT_EQ(ToInt32(Variant::String("-12.5")), -12);
  EXPECT_EQ(ToInt32(Variant::String("-1e400")), -2147483647 - 1);
  EXPECT_EQ(ToInt32(Variant::String("x")), 0);
  EXPECT_EQ(ToInt32(Variant::Null()), 0);
}

TEST(VariantConvert, FloatAndDoubleEdges) {
  // ToFloat clamps finite overflow and infinities to ±FLT_MAX, and NaN gives 0.
  EXPECT_EQ(ToFloat(Variant::Double(1e300)), FLT_MAX);
  EXPECT_EQ(ToFloat(Variant::Double(-1e300)), -FLT_MAX);
  EXPECT_EQ(ToFloat(Variant::Double(kInf)), FLT_MAX);
  EXPECT_EQ(ToFloat(Variant::Double(-kInf)), -FLT_MAX);
  EXPECT_EQ(ToFloat(Variant::Double(kNaN)), 0.0f);
  EXPECT_EQ(ToFloat(Variant::Double(0.1)), 0.1f);
  // 16777217 lies midway between the floats 16777216 and 16777218, so the tie rounds to the even
  // 16777216.
  EXPECT_EQ(ToFloat(Variant::Long(16777217)), 16777216.0f);  // tie: to even
  EXPECT_EQ(ToFloat(Variant::String("2.5")), 2.5f);
  EXPECT_EQ(ToFloat(Variant::String("abc")), 0.0f);
  EXPECT_EQ(ToDouble(Variant::Double(kInf)), DBL_MAX);
  EXPECT_EQ(ToDouble(Variant::Double(-kInf)), -DBL_MAX);
  EXPECT_EQ(ToDouble(Variant::Double(kNaN)), 0.0);
  EXPECT_EQ(ToDouble(Variant::Double(1e300)), 1e300);
  EXPECT_EQ(ToDouble(Variant::Single(0.1f)), static_cast<double>(0.1f));
  EXPECT_EQ(ToDouble(Variant::Boolean(true)), -1.0);
  EXPECT_EQ(ToDouble(Variant::String(" 1.5 ")), 1.5);
  EXPECT_EQ(ToDouble(Variant::String("1e400")), DBL_MAX);
  // Trailing text makes the string a non-number, so the result is 0.
  EXPECT_EQ(ToDouble(Variant::String("1.5x")), 0.0);
  EXPECT_EQ(ToDouble(Variant()), 0.0);
  EXPECT_EQ(ToDouble(Variant::Null()), 0.0);
}

TEST(VariantConvert, SaturateHelpers) {
  // The Saturate helpers take a double directly and follow the same rules. For ties, 4.5 gives 4
  // and 5.5 gives 6.
  EXPECT_EQ(SaturateToInt16(32767.5), 32767);
  EXPECT_EQ(SaturateToInt16(-32768.5), -32768);
  EXPECT_EQ(SaturateToInt16(kNaN), 0);
  EXPECT_EQ(SaturateToInt16(-kInf), -32768);
  EXPECT_EQ(SaturateToInt32(kNaN), 0);
  EXPECT_EQ(SaturateToInt32(-kInf), -2147483647 - 1);
  EXPECT_EQ(SaturateToInt32(4.5), 4);
  EXPECT_EQ(SaturateToInt32(5.5), 6);
  EXPECT_EQ(SaturateToFloat(kNaN), 0.0f);
  EXPECT_EQ(SaturateToFloat(-kInf), -FLT_MAX);
  // A value just above FLT_MAX still clamps to FLT_MAX instead of becoming infinity.
  EXPECT_EQ(SaturateToFloat(static_cast<double>(FLT_MAX) * 1.0000001), FLT_MAX);
}

TEST(VariantText, Forms) {
  // Empty, Null and Object print as "". Booleans print as True and False, and integers in plain
  // decimal.
  EXPECT_EQ(ToText(Variant()), "");
  EXPECT_EQ(ToText(Variant::Null()), "");
  EXPECT_EQ(ToText(Variant::Object(MakeRef<Dummy>())), "");
  EXPECT_EQ(ToText(Variant::Boolean(true)), "True");
  EXPECT_EQ(ToText(Variant::Boolean(false)), "False");
  EXPECT_EQ(ToText(Variant::Byte(255)), "255");
  EXPECT_EQ(ToText(Variant::Integer(-32768)), "-32768");
  EXPECT_EQ(ToText(Variant::Long(-2147483647 - 1)), "-2147483648");
  EXPECT_EQ(ToText(Variant::String("a b")), "a b");
  // Doubles print with the shortest digits that read back exactly, so 0.1 + 0.2 needs 17 digits.
  // -0 prints as 0.
  EXPECT_EQ(ToText(Variant::Double(0.0)), "0");
  EXPECT_EQ(ToText(Variant::Double(-0.0)), "0");
  EXPECT_EQ(ToText(Variant::Double(100.0)), "100");
  EXPECT_EQ(ToText(Variant::Double(100000.0)), "100000");
  EXPECT_EQ(ToText(Variant::Double(-2.5)), "-2.5");
  EXPECT_EQ(ToText(Variant::Double(0.1)), "0.1");
  EXPECT_EQ(ToText(Variant::Double(0.1 + 0.2)), "0.30000000000000004");
  // Plain notation covers 1E-05 and up to 15 integer digits. Smaller and larger magnitudes use the
  // exponent form with E, a sign and at least two exponent digits, so 1e15 prints as 1E+15.
  EXPECT_EQ(ToText(Variant::Double(0.00001)), "0.00001");
  EXPECT_EQ(ToText(Variant::Double(0.000001)), "1E-06");
  EXPECT_EQ(ToText(Variant::Double(1.5e-7)), "1.5E-07");
  EXPECT_EQ(ToText(Variant::Double(123456789012345.0)), "123456789012345");
  EXPECT_EQ(ToText(Variant::Double(1e15)), "1E+15");
  EXPECT_EQ(ToText(Variant::Double(1e21)), "1E+21");
  EXPECT_EQ(ToText(Variant::Double(-1.25e100)), "-1.25E+100");
  EXPECT_EQ(ToText(Variant::Double(DBL_MAX)), "1.7976931348623157E+308");
  EXPECT_EQ(ToText(Variant::Double(5e-324)), "5E-324");
  // NaN and the infinities print as words, which TryNumber refuses, so they do not read back.
  EXPECT_EQ(ToText(Variant::Double(kNaN)), "NaN");
  EXPECT_EQ(ToText(Variant::Double(kInf)), "Infinity");
  EXPECT_EQ(ToText(Variant::Double(-kInf)), "-Infinity");
  // Singles in their own precision.
  EXPECT_EQ(ToText(Variant::Single(0.1f)), "0.1");
  EXPECT_EQ(ToText(Variant::Single(16777216.0f)), "16777216");
  EXPECT_EQ(ToText(Variant::Single(FLT_MAX)), "3.4028235E+38");
}

TEST(VariantText, DoublesRoundTrip) {
  // Each value printed by ToText must parse back through TryNumber to the identical double,
  // including 5e-324 and DBL_MIN. The literal 9007199254740993.0 is already the double
  // 9007199254740992.
  for (double d : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-5, 123.456, 9007199254740993.0, 1e-300, 6.02214076e23, DBL_MIN,
                   -DBL_MAX, 5e-324, 4.35, 1e14 + 0.5}) {
    SCOPED_TRACE(d);
    Variant back = Variant::String(ToText(Variant::Double(d)));
    double parsed = 0.0;
    ASSERT_TRUE(TryNumber(back, parsed));
    EXPECT_EQ(parsed, d);
  }
}

TEST(VariantTruth, IsTrue) {
  // Numbers are true when nonzero, and NaN counts as nonzero while -0.0 is false. Empty, Null and
  // Object are false. Strings are parsed, and a non-number string is false rather than an error.
  EXPECT_TRUE(IsTrue(Variant::Boolean(true)));
  EXPECT_FALSE(IsTrue(Variant::Boolean(false)));
  EXPECT_TRUE(IsTrue(Variant::Integer(2)));
  EXPECT_TRUE(IsTrue(Variant::Double(-0.5)));
  EXPECT_FALSE(IsTrue(Variant::Double(0.0)));
  EXPECT_FALSE(IsTrue(Variant::Double(-0.0)));
  EXPECT_TRUE(IsTrue(Variant::Double(kNaN)));
  EXPECT_FALSE(IsTrue(Variant()));
  EXPECT_FALSE(IsTrue(Variant::Null()));
  EXPECT_FALSE(IsTrue(Variant::Object(MakeRef<Dummy>())));
  EXPECT_TRUE(IsTrue(Variant::String("1")));
  EXPECT_FALSE(IsTrue(Variant::String("0")));
  EXPECT_FALSE(IsTrue(Variant::String("abc")));
}

}  // namespace
}  // namespace tarvelo::platform
