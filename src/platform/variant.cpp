// Variant: the host's value. The rules are those of variant.hpp.
#include "platform/variant.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace tarvelo::platform {

namespace {

// Indices of the alternatives of Variant::v_.
enum Slot : std::size_t { kNone = 0, kInt = 1, kReal = 2, kBool = 3, kText = 4, kObject = 5 };

// Returned by reference from asString for every non-string kind. It is allocated once and never
// deleted, so the reference stays valid for the whole run, even during static destruction.
const std::string& EmptyString() {
  static const std::string* const empty = new std::string();
  return *empty;
}

// Plays the same role for asObject: a null Ref that lives for the whole run, so a reference to it
// never dangles.
const Ref<IUnknown>& NullObject() {
  static const Ref<IUnknown>* const null = new Ref<IUnknown>();
  return *null;
}

// Only space and tab count as blanks. A newline or any other whitespace around a number makes the
// text no number.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number: optional sign, digits with an optional decimal point (at least one digit),
// optional exponent (e or E, optional sign, at least one digit), surrounded by optional blanks (space,
// tab). A number too large for a double reads as an infinity, one too small as 0 (with its sign).
bool ParseNumber(std::string_view s, double& out) noexcept {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  // An empty or all-blank string is no number.
  if (s.empty()) return false;
  bool negative = false;
  // Only one sign is taken. For "--1" the second '-' is no digit, so no digits are counted and the
  // check after the fraction part returns false.
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Validate the shape and estimate the decimal magnitude for out-of-range results.
  std::size_t i = 0;
  // These counters only serve the estimate used when from_chars reports out of range. For
  // "00120.5", int_digits is 5 and significant_int_digits is 3, counted from the '1'.
  std::size_t int_digits = 0;
  std::size_t frac_digits = 0;
  long long significant_int_digits = 0;  // integer digits from the first non-zero one
  long long leading_frac_zeros = 0;      // zeros after the point before the first non-zero digit
  bool seen_nonzero = false;
  while (i < s.size() && IsDigit(s[i])) {
    if (s[i] != '0') seen_nonzero = true;
    if (seen_nonzero) ++significant_int_digits;
    ++int_digits;
    ++i;
  }
  // For "0.00034", leading_frac_zeros ends at 3. Both ".5" and "5." pass, because one digit on
  // either side of the point is enough.
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (s[i] != '0') {
        seen_nonzero = true;
      } else if (!seen_nonzero) {
        ++leading_frac_zeros;
      }
      ++frac_digits;
      ++i;
    }
  }
  // With no digits at all, as in ".", "e5" or "-", the text is no number.
  if (int_digits + frac_digits == 0) return false;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exponent_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      exponent_negative = s[i] == '-';
      ++i;
    }
    std::size_t exponent_digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
      // Growth stops once the value reaches 1e9, so the long long stays below about 1e10 however
      // long the digit run is. Later digits are still counted so that the shape check passes.
      if (exponent < 1000000000LL) exponent = exponent * 10 + (s[i] - '0');
      ++exponent_digits;
      ++i;
    }
    // "1e" and "1e+" fail here, because an exponent needs at least one digit.
    if (exponent_digits == 0) return false;
    if (exponent_negative) exponent = -exponent;
  }
  // Any leftover character rejects the text. "1,5" stops at ',' and "&H10" stops at once.
  if (i != s.size()) return false;

  double value = 0.0;
  // The sign was stripped before this call, so a '+' never reaches from_chars, which does not
  // accept it. The shape check has already ruled out forms such as "inf" that from_chars would
  // take.
  auto result = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Magnitude of the leading digit: 10^(magnitude - 1) <= |value| < 10^magnitude.
    long long magnitude = significant_int_digits > 0 ? significant_int_digits : -leading_frac_zeros;
    value = seen_nonzero && magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc() || result.ptr != s.data() + s.size()) {
    return false;
  }
  // The sign is applied last, so "-1e400" gives -infinity and "-0" gives -0.0.
  out = negative ? -value : value;
  return true;
}

// Half to even for a finite value.
double RoundHalfEven(double d) noexcept {
  // For a finite double, d - floor(d) is exact, so the comparisons with 0.5 see the true fraction.
  // For 2.5 the floor is 2, which is even, giving 2. For 3.5 the result is 4. For -2.5 the floor
  // is -3, fmod gives -1, so the result is -2.
  double floor = std::floor(d);
  double fraction = d - floor;  // exact
  if (fraction > 0.5) return floor + 1.0;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// Shortest round-trip text of a finite value, from its scientific form (as std::to_chars gives it):
// plain decimal notation when the decimal exponent is in -5..14, otherwise d.dddE+XX.
std::string FormatScientific(std::string_view sci) {
  // Input "-1.5e-07" gives sign "-", digits "15" and exponent -7. That is outside -5..14, so the
  // result is "-1.5E-07".
  std::string sign;
  if (!sci.empty() && sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view ex = sci.substr(e + 1);
    if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
    // The '+' is removed first because from_chars does not accept it. Input "1e+02" yields
    // exponent 2.
    std::from_chars(ex.data(), ex.data() + ex.size(), exponent);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Zero, including "-0e+00", returns "0" without its sign.
  if (digits == "0") return "0";  // also for -0
  std::string text = sign;
  // "1e-05" gives "0." followed by four zeros and "1", which is "0.00001". The upper bound 15
  // keeps 123456789012345 in plain form, while 1e15 goes to the E form.
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<std::size_t>(-exponent - 1), '0');
      text += digits;
    } else {
      // "1e+02" has int_len 3 and is padded to "100". "2.5e+00" has int_len 1 and splits into
      // "2.5".
      auto int_len = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() <= int_len) {
        text += digits;
        text.append(int_len - digits.size(), '0');
      } else {
        text += digits.substr(0, int_len);
        text += '.';
        text += digits.substr(int_len);
      }
    }
    return text;
  }
  text += digits.substr(0, 1);
  if (digits.size() > 1) {
    text += '.';
    text += digits.substr(1);
  }
  char ex[16];
  // %02d pads to at least two digits: -7 gives "E-07" and 308 gives "E+308".
  std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  text += ex;
  return text;
}

template <class Real>
std::string FormatReal(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return FormatScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

}  // namespace

// ---- Construction and access ---------------------------------------------------------------------

Variant Variant::Null() {
  Variant v;
  v.type_ = VarType::Null;
  return v;
}

// Byte, Integer and Long all store their value in the int64 slot. Only type_ tells them apart,
// which is why every accessor tests type_ and not the variant index.
Variant Variant::Byte(std::uint8_t x) {
  Variant v;
  v.type_ = VarType::Byte;
  v.v_.emplace<kInt>(x);
  return v;
}

Variant Variant::Integer(std::int16_t x) {
  Variant v;
  v.type_ = VarType::Integer;
  v.v_.emplace<kInt>(x);
  return v;
}

Variant Variant::Long(std::int32_t x) {
  Variant v;
  v.type_ = VarType::Long;
  v.v_.emplace<kInt>(x);
  return v;
}

// Widening to double is exact, so asSingle narrows back to the same float.
Variant Variant::Single(float x) {
  Variant v;
  v.type_ = VarType::Single;
  v.v_.emplace<kReal>(static_cast<double>(x));
  return v;
}

Variant Variant::Double(double x) {
  Variant v;
  v.type_ = VarType::Double;
  v.v_.emplace<kReal>(x);
  return v;
}

Variant Variant::Boolean(bool x) {
  Variant v;
  v.type_ = VarType::Boolean;
  v.v_.emplace<kBool>(x);
  return v;
}

Variant Variant::String(std::string x) {
  Variant v;
  v.type_ = VarType::String;
  v.v_.emplace<kText>(std::move(x));
  return v;
}

Variant Variant::Object(Ref<IUnknown> x) {
  Variant v;
  v.type_ = VarType::Object;
  v.v_.emplace<kObject>(std::move(x));
  return v;
}

// Boolean counts as numeric. Empty does not, even though TryNumber reads it as 0.
bool Variant::isNumeric() const noexcept {
  switch (type_) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Boolean:
      return true;
    default:
      return false;
  }
}

// Because the kind is checked, asByte on an Integer returns 0, not a truncated copy of the stored
// value.
std::uint8_t Variant::asByte() const noexcept {
  return type_ == VarType::Byte ? static_cast<std::uint8_t>(std::get<kInt>(v_)) : std::uint8_t{0};
}

std::int16_t Variant::asInteger() const noexcept {
  return type_ == VarType::Integer ? static_cast<std::int16_t>(std::get<kInt>(v_)) : std::int16_t{0};
}

std::int32_t Variant::asLong() const noexcept {
  return type_ == VarType::Long ? static_cast<std::int32_t>(std::get<kInt>(v_)) : 0;
}

float Variant::asSingle() const noexcept {
  return type_ == VarType::Single ? static_cast<float>(std::get<kReal>(v_)) : 0.0f;
}

double Variant::asDouble() const noexcept { return type_ == VarType::Double ? std::get<kReal>(v_) : 0.0; }

bool Variant::asBoolean() const noexcept { return type_ == VarType::Boolean && std::get<kBool>(v_); }

// The returned reference points into v_ and stays valid only while this Variant lives and is not
// reassigned.
const std::string& Variant::asString() const noexcept {
  return type_ == VarType::String ? std::get<kText>(v_) : EmptyString();
}

const Ref<IUnknown>& Variant::asObject() const noexcept {
  return type_ == VarType::Object ? std::get<kObject>(v_) : NullObject();
}

// Kinds must match first, so Integer 1 and Long 1 are unequal here, while Compare finds them
// equivalent.
bool operator==(const Variant& a, const Variant& b) noexcept {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case VarType::Empty:
    case VarType::Null:
      return true;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
      return std::get<kInt>(a.v_) == std::get<kInt>(b.v_);
    case VarType::Single:
    case VarType::Double: {
      double x = std::get<kReal>(a.v_);
      double y = std::get<kReal>(b.v_);
      // Unlike Compare, two NaNs are equal here. 0 and -0 are equal through ==.
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    case VarType::Boolean:
      return std::get<kBool>(a.v_) == std::get<kBool>(b.v_);
    case VarType::String:
      return std::get<kText>(a.v_) == std::get<kText>(b.v_);
    case VarType::Object:
      // Ref's == compares the IUnknown addresses, so two different interface views of one object
      // are equal.
      return std::get<kObject>(a.v_) == std::get<kObject>(b.v_);
  }
  // Reached only for a type_ value outside the listed kinds.
  return false;
}

// ---- Numeric reading and comparison --------------------------------------------------------------

bool TryNumber(const Variant& v, double& out) noexcept {
  // out is written only when true is returned. For Null and Object, and for a failed string parse,
  // it is left untouched.
  switch (v.type()) {
    case VarType::Empty:
      out = 0.0;
      return true;
    case VarType::Byte:
      out = v.asByte();
      return true;
    case VarType::Integer:
      out = v.asInteger();
      return true;
    case VarType::Long:
      out = v.asLong();
      return true;
    case VarType::Single:
      out = static_cast<double>(v.asSingle());
      return true;
    case VarType::Double:
      out = v.asDouble();
      return true;
    case VarType::Boolean:
      out = v.asBoolean() ? -1.0 : 0.0;
      return true;
    case VarType::String:
      return ParseNumber(v.asString(), out);
    case VarType::Null:
    case VarType::Object:
      return false;
  }
  return false;
}

// Null and Object are tested first, so Empty against Null is unordered and not equal.
std::partial_ordering Compare(const Variant& a, const Variant& b) noexcept {
  auto unordered_kind = [](const Variant& v) { return v.isNull() || v.isObject(); };
  if (unordered_kind(a) || unordered_kind(b)) return std::partial_ordering::unordered;
  if (a.isEmpty() && b.isEmpty()) return std::partial_ordering::equivalent;
  // Text against text (Empty counting as "" beside a string).
  if ((a.isString() || a.isEmpty()) && (b.isString() || b.isEmpty())) {
    // Empty reads as "" here, so Empty against "0" is less and Empty against "" is equivalent.
    int c = a.asString().compare(b.asString());  // char_traits<char> compares as unsigned char
    if (c < 0) return std::partial_ordering::less;
    if (c > 0) return std::partial_ordering::greater;
    return std::partial_ordering::equivalent;
  }
  // Otherwise at least one side is a number: compare numerically; a string that is no number has no
  // numeric reading and leaves the pair unordered.
  double x = 0.0;
  double y = 0.0;
  // A non-number string such as "abc" against 1 is unordered. Empty against 5 reads as 0 < 5,
  // which is less. A NaN on either side makes <=> unordered.
  if (!TryNumber(a, x) || !TryNumber(b, y)) return std::partial_ordering::unordered;
  return x <=> y;
}

// ---- Conversions ---------------------------------------------------------------------------------

std::int16_t SaturateToInt16(double d) noexcept {
  // The value is clamped before it is rounded and cast, so an out-of-range double or an infinity
  // never reaches static_cast. 32767.5 gives 32767 and -32768.5 gives -32768.
  if (std::isnan(d)) return 0;
  if (d >= 32767.0) return 32767;
  if (d <= -32768.0) return -32768;
  return static_cast<std::int16_t>(RoundHalfEven(d));
}

std::int32_t SaturateToInt32(double d) noexcept {
  if (std::isnan(d)) return 0;
  // Both limits are exactly representable as doubles, so the tests are exact. 1e300 gives
  // 2147483647.
  if (d >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (d <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(RoundHalfEven(d));
}

float SaturateToFloat(double d) noexcept {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  if (std::isnan(d)) return 0.0f;
  // Anything at or beyond FLT_MAX, infinities included, clamps to ±FLT_MAX before the narrowing
  // cast.
  if (d >= kMax) return std::numeric_limits<float>::max();
  if (d <= -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(d);  // in range: the nearest float, ties to even
}

std::int16_t ToInt16(const Variant& v) noexcept {
  double d = 0.0;
  return TryNumber(v, d) ? SaturateToInt16(d) : std::int16_t{0};
}

std::int32_t ToInt32(const Variant& v) noexcept {
  double d = 0.0;
  return TryNumber(v, d) ? SaturateToInt32(d) : 0;
}

float ToFloat(const Variant& v) noexcept {
  double d = 0.0;
  return TryNumber(v, d) ? SaturateToFloat(d) : 0.0f;
}

double ToDouble(const Variant& v) noexcept {
  double d = 0.0;
  // NaN and values with no numeric reading give 0. ±infinity becomes ±DBL_MAX.
  if (!TryNumber(v, d) || std::isnan(d)) return 0.0;
  if (std::isinf(d)) return d < 0 ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
  return d;
}

std::string ToText(const Variant& v) {
  switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Object:
      return {};
    case VarType::Byte:
      // The uint8_t promotes to int, so 65 gives "65", not a character.
      return std::to_string(v.asByte());
    case VarType::Integer:
      return std::to_string(v.asInteger());
    case VarType::Long:
      return std::to_string(v.asLong());
    case VarType::Single:
      return FormatReal(v.asSingle());
    case VarType::Double:
      return FormatReal(v.asDouble());
    case VarType::Boolean:
      return v.asBoolean() ? "True" : "False";
    case VarType::String:
      return v.asString();
  }
  return {};
}

bool IsTrue(const Variant& v) noexcept {
  double d = 0.0;
  if (!TryNumber(v, d)) return false;
  // A string such as "0.0" reads as 0 and is not true. "abc" has no reading and is not true
  // either.
  return d != 0.0;  // NaN != 0 holds, so NaN is true
}

}  // namespace tarvelo::platform
