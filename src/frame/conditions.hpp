// Reading other items and evaluating the description's conditions.
//
// Every read makes its own fresh reference and kernel call: a condition that names a variable twice
// reads it twice, and nothing is carried from one term, step or request to the next.
//
// And/Or: All({...}) and Any({...}) take their terms as a braced list, whose elements C++ evaluates in
// written order, and every term is evaluated even when the result is already decided (the description
// reads them all). An if-expression, If(test, [&] { return inner; }), evaluates its inner condition only
// when its test holds.
//
// Comparisons follow the Variant rules of the platform layer. Constants are 16-bit integers unless a
// condition says otherwise (the few doubles are written as doubles and compared as such).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"
#include "platform/variant.hpp"

namespace tarvelo::frame {

using platform::Variant;

// A fresh item reference, initialised once.
Ref<host::IHartReference> NewReference(std::string_view name, std::int32_t kind);

// The live variable the kernel gives for `name`.
Ref<IHartVariable> LiveVariable(KernelArg kernel, std::string_view name);

// The current value of variable `name`.
Variant ValueOf(KernelArg kernel, std::string_view name);

// A condition constant: a 16-bit integer, or a double where the description has one. A whole number
// that does not fit 16 bits keeps its value as a 32-bit integer rather than wrapping around.
struct Constant {
  Variant value;
  Constant(std::int16_t v) : value(Variant::Integer(v)) {}  // NOLINT(google-explicit-constructor)
  Constant(int v)  // NOLINT(google-explicit-constructor)
      : value(v >= INT16_MIN && v <= INT16_MAX ? Variant::Integer(static_cast<std::int16_t>(v)) : Variant::Long(v)) {}
  Constant(double v) : value(Variant::Double(v)) {}  // NOLINT(google-explicit-constructor)
};

// One term: the current value of `name` compared with a constant.
bool Eq(KernelArg kernel, std::string_view name, Constant c);
bool Ne(KernelArg kernel, std::string_view name, Constant c);
bool Gt(KernelArg kernel, std::string_view name, Constant c);
bool Ge(KernelArg kernel, std::string_view name, Constant c);
bool Le(KernelArg kernel, std::string_view name, Constant c);
bool Lt(KernelArg kernel, std::string_view name, Constant c);

// Every term is already evaluated when these run; they only combine.
inline bool All(std::initializer_list<bool> terms) {
  bool result = true;
  for (bool t : terms) result = result && t;
  return result;
}
inline bool Any(std::initializer_list<bool> terms) {
  bool result = false;
  for (bool t : terms) result = result || t;
  return result;
}

// if (test) inner else False; `inner` is only evaluated when `test` holds.
template <class Inner>
bool If(bool test, Inner&& inner) {
  return test ? static_cast<bool>(inner()) : false;
}

// ---- The access state and the I/O modules: tests that many items share ----

// HMISTATELOCKING > 0: not locked.
bool Unlocked(KernelArg kernel);
// Service and administrator access are equalities: administrator access (3) does not include service
// access (2).
bool ServiceAccess(KernelArg kernel);        // HMISTATELOCKING = 2
bool AdministratorAccess(KernelArg kernel);  // HMISTATELOCKING = 3

// Which output and input channels the I/O modules in slots 2 to 4 provide. Slot codes: 68
// pulse/frequency output, 72 relay output, 76 status input, 96 current output; any other code (255
// included) provides nothing. Each test is the description's expression over HWBLOCKTABLEENTRY2 to
// HWBLOCKTABLEENTRY4, every term read afresh in written order.
bool HasCurrentOutput2(KernelArg kernel);    // slot 2 or 3 holds 96
bool HasCurrentOutput3(KernelArg kernel);    // slots 2 and 3 hold 96
bool HasPulseFreqOutput1(KernelArg kernel);  // slot 2 or 3 holds 68 (also status output 1)
bool HasPulseFreqOutput2(KernelArg kernel);  // slots 2 and 3 hold 68
bool HasRelayOutput1(KernelArg kernel);      // any of slots 2 to 4 holds 72
bool HasRelayOutput2(KernelArg kernel);      // (2 and 3) or (3 and 4) or (2 and 4) hold 72
bool HasStatusInput(KernelArg kernel);       // slot 4 holds 76
// Slot n (2, 3 or 4) holds a module: 96, 68, 72 or 76 (compared in this order). Another slot number
// raises E_INVALIDARG.
bool SlotHoldsModule(KernelArg kernel, int slot);

}  // namespace tarvelo::frame
