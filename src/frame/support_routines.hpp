// Support routines: the module BinaryShift with RShift and LShift, and IsNaNOrInfinite.
//
// The shifts take a Byte (VT_UI1), Integer (VT_I2) or Long (VT_I4) value and a signed 32-bit count and
// return a new value of the operand's type. They work on the operand's bit pattern of its own width as
// an unsigned pattern: bits shifted out are lost, vacated bits are 0, no sign is extended. A count of
// the width or more yields zero of the operand's type. A negative count hands the operand to the other
// routine with the negated count; a count of 0 returns a copy of the operand, whatever its type.
//
// An operand of another type with a count other than 0 raises platform::HostError with code
// 0x80070057 (E_INVALIDARG), the source "BinaryShift.RShift" or "BinaryShift.LShift" of the routine
// that made the type test (so RShift with a negative count reports "BinaryShift.LShift" and vice
// versa), and the description "wrong data type".
//
// The count -2147483648 has no positive counterpart, so nothing fixes its outcome. Here it is not handed
// to the other routine: for a Byte, Integer or Long operand it yields zero of the operand's type (its
// magnitude is above every width, as for any other large negative count); for any other operand it
// raises the type error with the source of the routine that was called.
//
// No procedure of the component calls these routines; they are kept for the generated item procedures.
#pragma once

#include <cstdint>

#include "platform/variant.hpp"

namespace tarvelo::frame {

// The operand shifted right by `count` bits (logical shift).
platform::Variant RShift(const platform::Variant& operand, std::int32_t count);
// The operand shifted left by `count` bits, keeping the low bits of the operand's width.
platform::Variant LShift(const platform::Variant& operand, std::int32_t count);
// True for NaN of either sign and for both infinities: all eleven exponent bits of the double are set.
bool IsNaNOrInfinite(double value) noexcept;

}  // namespace tarvelo::frame
