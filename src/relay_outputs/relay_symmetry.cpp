#include "relay_outputs/relay_symmetry.hpp"

#include <cstdint>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

constexpr std::int16_t kRelayModule = 72;

// The presence rule as the method reads it: through the method services, each term its own read.
bool Holds(const Ref<IHartMethodServices>& s, const char* slot) { return s->IntegerValue(slot) == kRelayModule; }

bool Relay1Present(const Ref<IHartMethodServices>& s) {
  return Any({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY3"), Holds(s, "HWBLOCKTABLEENTRY4")});
}
bool Relay2Present(const Ref<IHartMethodServices>& s) {
  return Any({All({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY3")}),
              All({Holds(s, "HWBLOCKTABLEENTRY3"), Holds(s, "HWBLOCKTABLEENTRY4")}),
              All({Holds(s, "HWBLOCKTABLEENTRY2"), Holds(s, "HWBLOCKTABLEENTRY4")})});
}

struct Relay {
  bool (*present)(const Ref<IHartMethodServices>&);
  const char* flag;
  const char* assignment;
  const char* on_value;
  const char* off_value;
};
constexpr Relay kRelay1{Relay1Present, "is_Rel1Symmetry", "STATERELOUTPASSIGN1", "STATERELOUTPVALON1",
                        "STATERELOUTPVALOFF1"};
constexpr Relay kRelay2{Relay2Present, "is_Rel2Symmetry", "STATERELOUTPASSIGN2", "STATERELOUTPVALON2",
                        "STATERELOUTPVALOFF2"};

void QuietCommunication(const Ref<IHartMethodServices>& s) {
  s->SetCommErrorAction(0);
  s->SetDeviceStatusAction(255, 0);
  s->SetXmtrCommErrorAction(0);
  s->SetXmtrStatusAction(255, 0);
}

// SYMMETRY stays allowed unless a limit's two switch values lie on different sides of zero; zero lies
// on both. The viscosity limits are not tested, so the flag stays 1 for them. The device holds the
// values in single precision, so the comparison is made there.
void SymmetryTest(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj, bool& in_abort,
                  const Relay& relay) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.NewLocal(3);
  run.Begin();
  std::int32_t r = 1;
  run->AssignUnsigned(relay.flag, r);
  QuietCommunication(run.services());
  if (relay.present(run.services())) {
    const std::int16_t a = run->IntegerValue(relay.assignment);
    if ((a >= 7 && a <= 21) || (a >= 30 && a <= 89)) {
      const auto on = static_cast<float>(run->FloatValue(relay.on_value));
      const auto off = static_cast<float>(run->FloatValue(relay.off_value));
      r = ((on <= 0.0F && off <= 0.0F) || (on >= 0.0F && off >= 0.0F)) ? 1 : 0;
    }
    run->AssignUnsigned(relay.flag, r);
  }
  run->SaveValues();
  QuietCommunication(run.services());
}

Ref<IHartVariable> SymmetryFlag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {12});
  UnsignedType(obj);
  return obj;
}

}  // namespace

void ExecuteMethodBody_IsRel1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort) {
  SymmetryTest(kernel, model, name, obj, in_abort, kRelay1);
}
void ExecuteMethodBody_IsRel2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort) {
  SymmetryTest(kernel, model, name, obj, in_abort, kRelay2);
}

Ref<IHartMethod> ComputeMethodAttrs_IsRel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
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
