// Variant: the host's value.
//
// A Variant holds one of: Empty (never set), Null, Byte (unsigned 8-bit), Integer (signed 16-bit),
// Long (signed 32-bit), Single (float), Double, Boolean, String or Object. The kind codes are those of
// the platform's VARIANT (VT_I2 = 2 and so on), because the support routines and hosts speak of them.
//
// Booleans: a Boolean Variant is True or False; used as a number it is -1 (True) or 0 (False).
//
// Comparison semantics (used by every condition of the component, see Compare):
//  * Numbers (Byte, Integer, Long, Single, Double, Boolean) compare numerically across kinds.
//  * Empty compares as 0 with a number and as "" with a string; two Empty values are equal.
//  * Two strings compare by their bytes (binary, case-sensitive).
//  * A string and a number: the string is read as a number (leading and trailing blanks ignored); a
//    string that is no number is unequal to every number and every ordering test with it is false.
//    "Reads as a number" means: optional blanks (space, tab), an optional sign, decimal digits with an
//    optional decimal point '.' (at least one digit), an optional exponent (e or E, optional sign,
//    digits), optional blanks; nothing else ("1,5", "&H10", "inf", "nan", "" and "True" are no
//    numbers). A number too large for a double reads as an infinity, one too small as 0.
//  * Null, Object, NaN: unordered with everything (unequal; every ordering test false).
// Nothing here raises an error or has undefined behaviour, whatever the inputs.
//
// Conversions (ToInt16, ToInt32, ToFloat, ToDouble) are defined for every input: numbers are rounded
// half to even and saturated to the target range, NaN and unconvertible values (Null, Object, a string
// that is no number) give 0, infinities saturate (ToDouble too: +-infinity gives +-DBL_MAX). Empty
// converts as 0, a Boolean as -1 or 0, a string that reads as a number as that number. Examples:
// ToInt16(32767.5) = 32767, ToInt16(-32768.5) = -32768, ToInt16(2.5) = 2, ToInt16(3.5) = 4,
// ToInt32(1e300) = 2147483647, ToFloat(1e300) = FLT_MAX.
//
// Text form (ToText) of a Single or Double: the shortest digits that read back to the same value (of
// the value's own precision), written in plain decimal notation when the decimal exponent of the first
// digit is -5..14 ("0.00001", "123456789012345", "0.1", "-2.5", "100") and otherwise as one digit, an
// optional point and further digits, "E", the exponent's sign and at least two exponent digits
// ("1E+15", "1E+21", "1.5E-07", "-1.7976931348623157E+308"). Negative zero gives "0"; NaN gives "NaN",
// the infinities "Infinity" and "-Infinity" (these three do not read back as numbers).
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/ref.hpp"

namespace tarvelo::platform {

enum class VarType : std::uint16_t {
  Empty = 0,
  Null = 1,
  Integer = 2,  // VT_I2
  Long = 3,     // VT_I4
  Single = 4,   // VT_R4
  Double = 5,   // VT_R8
  String = 8,   // VT_BSTR
  Object = 9,   // VT_DISPATCH
  Boolean = 11, // VT_BOOL
  Byte = 17,    // VT_UI1
};

class Variant {
 public:
  Variant() noexcept = default;  // Empty

  static Variant Null();
  static Variant Byte(std::uint8_t v);
  static Variant Integer(std::int16_t v);
  static Variant Long(std::int32_t v);
  static Variant Single(float v);
  static Variant Double(double v);
  static Variant Boolean(bool v);
  static Variant String(std::string v);
  static Variant Object(Ref<IUnknown> v);

  VarType type() const noexcept { return type_; }
  bool isEmpty() const noexcept { return type_ == VarType::Empty; }
  bool isNull() const noexcept { return type_ == VarType::Null; }
  bool isNumeric() const noexcept;  // Byte, Integer, Long, Single, Double, Boolean
  bool isString() const noexcept { return type_ == VarType::String; }
  bool isObject() const noexcept { return type_ == VarType::Object; }

  // Raw access; each is meaningful only for its own kind (else 0, "", or null).
  std::uint8_t asByte() const noexcept;
  std::int16_t asInteger() const noexcept;
  std::int32_t asLong() const noexcept;
  float asSingle() const noexcept;
  double asDouble() const noexcept;
  bool asBoolean() const noexcept;
  const std::string& asString() const noexcept;
  const Ref<IUnknown>& asObject() const noexcept;

  // Identity of kind and content (Single 1 and Double 1 differ here; compare with Compare for
  // condition semantics). Two NaNs of the same kind are identical here, and so are 0 and -0; objects
  // are identical when they are the same object (same IUnknown).
  friend bool operator==(const Variant& a, const Variant& b) noexcept;

 private:
  VarType type_ = VarType::Empty;
  std::variant<std::monostate, std::int64_t, double, bool, std::string, Ref<IUnknown>> v_;
};

// Numeric reading of a value: false when it has none (Null, Object, a string that is no number);
// otherwise true with the number in `out`: numbers as they are (Boolean -1 or 0, NaN stays NaN), Empty
// as 0, a string that reads as a number as that number (see the rules above).
bool TryNumber(const Variant& v, double& out) noexcept;

// Condition comparison: less, equivalent, greater, or unordered (see the rules above).
std::partial_ordering Compare(const Variant& a, const Variant& b) noexcept;

inline bool Equal(const Variant& a, const Variant& b) noexcept { return Compare(a, b) == 0; }
inline bool NotEqual(const Variant& a, const Variant& b) noexcept { return !Equal(a, b); }
inline bool Greater(const Variant& a, const Variant& b) noexcept { return Compare(a, b) > 0; }
inline bool GreaterEqual(const Variant& a, const Variant& b) noexcept { return Compare(a, b) >= 0; }
inline bool Less(const Variant& a, const Variant& b) noexcept { return Compare(a, b) < 0; }
inline bool LessEqual(const Variant& a, const Variant& b) noexcept { return Compare(a, b) <= 0; }

// Total conversions (see the rules above).
std::int16_t ToInt16(const Variant& v) noexcept;
std::int32_t ToInt32(const Variant& v) noexcept;
float ToFloat(const Variant& v) noexcept;
double ToDouble(const Variant& v) noexcept;
// Text form of a value: numbers in shortest round-trip form, Booleans "True"/"False", Empty and
// Null "", objects "".
std::string ToText(const Variant& v);
// A value is "true" in a condition when its numeric reading (TryNumber) exists and is not 0 (NaN
// counts as not 0); Empty, Null, objects and strings that are no number are not true.
bool IsTrue(const Variant& v) noexcept;

// Saturating, NaN-safe numeric conversions shared by the host layer: NaN gives 0, values are rounded
// half to even (SaturateToFloat: to the nearest float, ties to even) and clamped to the target range,
// infinities included.
std::int16_t SaturateToInt16(double d) noexcept;
std::int32_t SaturateToInt32(double d) noexcept;
float SaturateToFloat(double d) noexcept;

}  // namespace tarvelo::platform
