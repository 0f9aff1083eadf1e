// The steps of a variable-attribute procedure.
//
// A procedure is a short sequence of these steps in the description's order, e.g.
//
//   Ref<IHartVariable> ComputeVarAttrs_ALARMSELECTCODEDUMMY(KernelArg kernel, ModelArg model,
//                                                          Ref<IHartVariable>& obj) {
//     SetValidity(obj, true);
//     SetClasses(kernel, model, obj, {2});
//     SetLabel(obj, "|en|ALARM SELECT CODE (dummy)");
//     LockDependentHandling(kernel, model, obj);
//     EnumeratedType(obj, 1, {Entry(0, "|en|HIGH"), Entry(1, "|en|LOW")});
//     return obj;
//   }
//
// Each step writes only its own attributes and resets what it owns first: class flags and handling are
// cleared before they are set, float and signed-integer types get a new type object, action lists are
// new lists. Nothing is cached between requests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::frame {

// ---- Validity ----
inline void SetValidity(const Ref<IHartVariable>& obj, bool valid) { obj->put_Validity(valid); }

// A validity without a condition.
inline Ref<IHartVariable> AlwaysValid(const Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Valid first, then valid exactly while the condition holds: the condition reads its values after the
// first setting. Attribute and validity procedures of one item call it with the same condition.
template <class Condition>
Ref<IHartVariable> ValidWhile(const Ref<IHartVariable>& obj, Condition&& holds) {
  SetValidity(obj, true);
  SetValidity(obj, holds());
  return obj;
}

// The same for a rule over the kernel's values.
inline Ref<IHartVariable> ValidWhile(KernelArg kernel, const Ref<IHartVariable>& obj, bool (*rule)(KernelArg)) {
  return ValidWhile(obj, [&] { return rule(kernel); });
}

// ---- Class flags ----
// Clears the 13 class flags, 0 to 12 in ascending order.
void ResetVarClass(KernelArg kernel, ModelArg model, const Ref<host::IHartClassSet>& class_set);
// ResetVarClass, then the variable's own flags, each set True in the order given.
void SetClasses(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::initializer_list<int> flags);

// ---- Texts ----
inline void SetLabel(const Ref<IHartVariable>& obj, std::string_view text) { obj->put_Label(std::string(text)); }
inline void SetHelp(const Ref<IHartVariable>& obj, std::string_view text) { obj->put_Help(std::string(text)); }
inline void SetUnit(const Ref<IHartVariable>& obj, std::string_view text) { obj->put_Unit(std::string(text)); }

// ---- Handling ----
// Clears both handling flags: write (index 0), then read (index 1).
void ResetVarHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj);
// ResetVarHandling; read.
void ReadOnlyHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj);
// ResetVarHandling; read; write.
void ReadWriteHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj);
// ResetVarHandling; write only.
void WriteOnlyHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj);
// ResetVarHandling; the condition is read; read; write while it holds. The condition is evaluated after
// the reset, as the description orders it.
template <class Condition>
void HandlingWhen(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, Condition&& writable) {
  ResetVarHandling(kernel, model, obj);
  const bool write = writable();
  obj->put_Handling(host::kHandlingRead, true);
  if (write) obj->put_Handling(host::kHandlingWrite, true);
}
// Writable while HMISTATELOCKING > 0, read only while locked.
void LockDependentHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj);

// ---- Action lists ----
// A new list holding `methods` in the order given. The host list inserts at the front, so the methods
// are added last to first.
Ref<host::IHartReferenceList> ActionList(std::initializer_list<std::string_view> methods);
inline void PreEditActions(const Ref<IHartVariable>& obj, std::initializer_list<std::string_view> methods) {
  obj->put_PreEditActions(ActionList(methods));
}
inline void PostEditActions(const Ref<IHartVariable>& obj, std::initializer_list<std::string_view> methods) {
  obj->put_PostEditActions(ActionList(methods));
}
inline void PostReadActions(const Ref<IHartVariable>& obj, std::initializer_list<std::string_view> methods) {
  obj->put_PostReadActions(ActionList(methods));
}
inline void PostWriteActions(const Ref<IHartVariable>& obj, std::initializer_list<std::string_view> methods) {
  obj->put_PostWriteActions(ActionList(methods));
}

// ---- Type descriptions ----

// A limit or scaling constant of the constant's own kind: 16-bit (0, 100, 30000), 32-bit (16777215) or
// double (1e21, 0.01).
struct Number {
  platform::Variant value;
  constexpr Number() = default;
  Number(int v);     // NOLINT(google-explicit-constructor): 16-bit when it fits, else 32-bit
  Number(double v);  // NOLINT(google-explicit-constructor)
};

struct Range {
  std::optional<Number> min{};
  std::optional<Number> max{};
};

// The commonest float range: -1e21 to 1e21, as doubles.
Range FullFloatRange();

// New type object; float; scaling 1; "%G" display and edit formats; numeric flag 0; then the own
// format (without "%", for display and edit), the limits at range index 0, the own scaling factor.
struct FloatSpec {
  std::string_view format{};  // empty: keeps "%G"
  Range range{};
  std::optional<Number> scaling{};
};
void FloatType(const Ref<IHartVariable>& obj, const FloatSpec& spec = {});

// New type object; signed integer; size 1; scaling 1; "%G", "%G"; numeric flag 0.
void SignedType(const Ref<IHartVariable>& obj);

// Existing type object; unsigned integer of `size`; scaling 1; "%G", "%G"; numeric flag 0; then the
// limits and, where given, an own edit format.
struct UnsignedSpec {
  std::int16_t size = 1;
  Range range{};
  std::string_view edit_format{};
};
void UnsignedType(const Ref<IHartVariable>& obj, const UnsignedSpec& spec = {});

// Existing type object; the type code and the size.
void AsciiType(const Ref<IHartVariable>& obj, std::int16_t size);
void PackedAsciiType(const Ref<IHartVariable>& obj, std::int16_t size);
void DateType(const Ref<IHartVariable>& obj, std::int16_t size);

// Existing type object; index of size 2 into the item array `array_name`: the indexed array, then a new
// list of valid indices holding, in the order the host yields them, the index of every element of the
// array read back from the type (into the list read back from it).
void IndexType(KernelArg kernel, const Ref<IHartVariable>& obj, std::string_view array_name);

}  // namespace tarvelo::frame
