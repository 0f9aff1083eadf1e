// Support routines; see support_routines.hpp.
#include "frame/support_routines.hpp"

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/error.hpp"

namespace tarvelo::frame {

using platform::Variant;
using platform::VarType;

namespace {

constexpr const char* kRShiftSource = "BinaryShift.RShift";
constexpr const char* kLShiftSource = "BinaryShift.LShift";
constexpr const char* kWrongType = "wrong data type";

// Marked noreturn so that ZeroOfType's default branch needs no return after it.
[[noreturn]] void ThrowWrongType(const char* source) {
  throw platform::HostError(platform::E_INVALIDARG, source, kWrongType);
}

bool IsShiftable(const Variant& v) {
  return v.type() == VarType::Byte || v.type() == VarType::Integer || v.type() == VarType::Long;
}

// Zero of the operand's type, for the count -2147483648; the type error for any other type.
Variant ZeroOfType(const Variant& operand, const char* source) {
  switch (operand.type()) {
    case VarType::Byte:
      return Variant::Byte(0);
    case VarType::Integer:
      return Variant::Integer(0);
    case VarType::Long:
      return Variant::Long(0);
    default:
      ThrowWrongType(source);
  }
}

// The operand's bit pattern of its own width, as an unsigned number, and back. The conversions to the
// signed types are modular (defined since C++20).
std::uint32_t Pattern(const Variant& v) {
  // Called only after IsShiftable, so the default branch meets only Long. An Integer goes through
  // uint16, so its pattern has no sign bits above bit 15: Integer -2 gives 0xFFFE, and shifted
  // right by 1 that is 0x7FFF, 32767.
  switch (v.type()) {
    case VarType::Byte:
      return v.asByte();
    case VarType::Integer:
      return static_cast<std::uint16_t>(v.asInteger());
    default:
      return static_cast<std::uint32_t>(v.asLong());
  }
}

// The mask keeps the operand's width: Byte 0x81 shifted left by 1 is 0x102 and comes back as Byte
// 2.
Variant FromPattern(VarType type, std::uint32_t pattern) {
  switch (type) {
    case VarType::Byte:
      return Variant::Byte(static_cast<std::uint8_t>(pattern & 0xFFu));
    case VarType::Integer:
      return Variant::Integer(static_cast<std::int16_t>(static_cast<std::uint16_t>(pattern & 0xFFFFu)));
    default:
      return Variant::Long(static_cast<std::int32_t>(pattern));
  }
}

std::int32_t Width(VarType type) {
  switch (type) {
    case VarType::Byte:
      return 8;
    case VarType::Integer:
      return 16;
    default:
      return 32;
  }
}

}  // namespace

Variant RShift(const Variant& operand, std::int32_t count) {
  if (count < 0) {
    // -2147483648 cannot be negated in int32, so it is settled here, before the type test.
    if (count == std::numeric_limits<std::int32_t>::min()) return ZeroOfType(operand, kRShiftSource);
    return LShift(operand, -count);
  }
  // A zero count returns before the type test, so an operand of any type comes back unchanged.
  if (count == 0) return operand;
  if (!IsShiftable(operand)) ThrowWrongType(kRShiftSource);
  // Needed for Long, since shifting a 32-bit value by 32 or more is undefined in C++; for Byte and
  // Integer the result is the same zero the shift and mask would give.
  if (count >= Width(operand.type())) return FromPattern(operand.type(), 0);
  return FromPattern(operand.type(), Pattern(operand) >> count);
}

Variant LShift(const Variant& operand, std::int32_t count) {
  if (count < 0) {
    if (count == std::numeric_limits<std::int32_t>::min()) return ZeroOfType(operand, kLShiftSource);
    return RShift(operand, -count);
  }
  if (count == 0) return operand;
  if (!IsShiftable(operand)) ThrowWrongType(kLShiftSource);
  if (count >= Width(operand.type())) return FromPattern(operand.type(), 0);
  return FromPattern(operand.type(), Pattern(operand) << count);  // unsigned: bits above 31 are dropped
}

bool IsNaNOrInfinite(double value) noexcept {
  // Only the high word is read: the sign bit is masked off and all eleven exponent bits must be
  // set. For example, 1.0 has 0x3FF00000 and gives false, while infinity has 0x7FF00000 and gives
  // true.
  auto high = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value) >> 32);
  return (high & 0x7FF00000u) == 0x7FF00000u;
}

}  // namespace tarvelo::frame
