/*
 * Defines, for each relay, the symmetry test method and the flag variable it fills. The method
 * side reads device values through the method services instead of the kernel conditions, so
 * presence and qualification are rewritten here as plain functions over those reads. Each relay's
 * rules are packed into a SymmetryTest descriptor, which RunSymmetryTest receives along with the
 * method call arguments. The flag and method names match those relay_switching uses for the
 * measuring mode.
 */
#include "relay_outputs/relay_symmetry.hpp"

#include <cstdint>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/methods.hpp"
#include "frame/symmetry_test.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Value each hardware-block slot is compared against; a slot that holds it counts as holding the
// relay module.
constexpr std::int16_t kRelayModule = 72;

// The presence rule as the method reads it: through the method services, each term its own read.
bool Holds(const Ref<IHartMethodServices>& s, const char* slot) { return s->IntegerValue(slot) == kRelayModule; }

// Relay 1 is present if any of slots 2 to 4 holds the module; for example, slot 3 alone is enough.
bool Relay1Present(const Ref<IHartMethodServices>& s) {
  return Any({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY3"), Holds(s, "HWBLOCKTABLEENTRY4")});
}
// Relay 2 needs at least two of the three slots to hold the module, written as the three possible
// pairs. Slots 2 and 4 give true; slot 3 alone gives false.
bool Relay2Present(const Ref<IHartMethodServices>& s) {
  return Any({All({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY3")}),
              All({Holds(s, "HWBLOCKTABLEENTRY3"), Holds(s, "HWBLOCKTABLEENTRY4")}),
              All({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY4")})});
}

// SYMMETRY stays allowed unless a limit's two switch values lie on different sides of zero. The
// viscosity limits are not tested, so the flag stays 1 for them.
// The assignment is read once.
bool LimitAssigned(const Ref<IHartMethodServices>& s, const char* assignment) {
  // The bounds are inclusive: a = 7, 21, 30 or 89 qualifies, while a = 0, 22 or 25 does not.
  const std::int16_t a = s->IntegerValue(assignment);
  return (a >= 7 && a <= 21) || (a >= 30 && a <= 89);
}
bool Relay1Qualifies(const Ref<IHartMethodServices>& s) { return LimitAssigned(s, "STATERELOUTPASSIGN1"); }
bool Relay2Qualifies(const Ref<IHartMethodServices>& s) { return LimitAssigned(s, "STATERELOUTPASSIGN2"); }

// Fields in order: the flag variable, the presence test, the qualification test, and the switch-on
// and switch-off value variables that are compared against zero.
constexpr SymmetryTest kRelay1{"is_Rel1Symmetry", Relay1Present, Relay1Qualifies, "STATERELOUTPVALON1",
                               "STATERELOUTPVALOFF1"};
constexpr SymmetryTest kRelay2{"is_Rel2Symmetry", Relay2Present, Relay2Qualifies, "STATERELOUTPVALON2",
                               "STATERELOUTPVALOFF2"};

// Sets class 12 and an unsigned type. No handling is set and validity is left as the host holds
// it, so the flag only carries the test's result.
Ref<IHartVariable> SymmetryFlag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {12});
  UnsignedType(obj);
  return obj;
}

}  // namespace

void ExecuteMethodBody_IsRel1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort) {
  // All checking happens in RunSymmetryTest; name, obj and in_abort are passed straight through.
  RunSymmetryTest(kRelay1, kernel, model, name, obj, in_abort);
}
void ExecuteMethodBody_IsRel2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort) {
  RunSymmetryTest(kRelay2, kernel, model, name, obj, in_abort);
}

Ref<IHartMethod> ComputeMethodAttrs_IsRel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  // The method label is a plain name with no language segments.
  obj->put_Label("IsRel1Symmetry");
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}
Ref<IHartMethod> ComputeMethodAttrs_IsRel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  obj->put_Label("IsRel2Symmetry");
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

// The test may always run: its validity is left as the host holds it.
Ref<IHartMethod> ComputeMethodValidity_IsRel1Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodValidity_IsRel2Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

Ref<IHartVariable> ComputeVarAttrs_is_Rel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SymmetryFlag(kernel, model, obj, "|en|is_Rel1Symmetry");
}
Ref<IHartVariable> ComputeVarAttrs_is_Rel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SymmetryFlag(kernel, model, obj, "|en|is_Rel2Symmetry");
}
Ref<IHartVariable> ComputeVarValidity_is_Rel1Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_Rel2Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

}  // namespace tarvelo::relay_outputs
