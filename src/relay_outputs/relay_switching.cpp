/*
 * Builds the attributes and validity of each relay's timing and state parameters: the switch-on
 * and switch-off delays, the time constant, the measuring mode and the actual contact state. Each
 * exported procedure picks a Relay descriptor and hands it to one shared builder, so both relays
 * follow one rule set and differ only in the names and presence test the descriptor carries. Every
 * attribute builder first applies the same validity rule that its paired ComputeVarValidity
 * procedure applies, then sets classes, label, handling and type. The measuring mode depends on
 * relay_symmetry: its option list reads a flag that a test method fills before each edit.
 */
#include "relay_outputs/relay_switching.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Names one relay's variables and methods by string. The symmetry_test and symmetry_flag strings
// must match the method and variable names registered for the symmetry test, or the pre-edit
// action and the SYMMETRY condition refer to nothing.
struct Relay {
  // Presence test of the relay's hardware, passed to ValidWhilePresent together with each
  // parameter's own condition.
  bool (*present)(KernelArg);
  // Name of the variable that holds what the relay is assigned to; every validity condition below
  // reads it.
  std::string_view assignment;
  std::string_view symmetry_test;  // run before the measuring mode is edited
  std::string_view symmetry_flag;  // what the test found
};
// Both descriptors are constexpr, so the builders can hold them by reference for the whole call,
// including inside the lambdas they create.
constexpr Relay kRelay1{HasRelayOutput1, "STATERELOUTPASSIGN1", "IsRel1Symmetry", "is_Rel1Symmetry"};
constexpr Relay kRelay2{HasRelayOutput2, "STATERELOUTPASSIGN2", "IsRel2Symmetry", "is_Rel2Symmetry"};

// Which assignments use a parameter: the limits (with flow direction on the switch-on side), or any
// assignment at all for the contact state.
enum class UsedBy { kSwitchOnLimits, kSwitchOffLimits, kAnyAssignment };

// Hands the relay's presence test and one extra condition to ValidWhilePresent, which writes into
// obj, and returns the result. The condition is a lambda, so ValidWhilePresent evaluates it rather
// than this function. Switch-on and switch-off parameters ask LimitAssigned about the matching
// side; the contact state only asks that the assignment is not 0.
Ref<IHartVariable> ParameterValidity(KernelArg k, Ref<IHartVariable>& obj, const Relay& relay, UsedBy used_by) {
  return ValidWhilePresent(k, obj, relay.present, [&] {
    switch (used_by) {
      case UsedBy::kSwitchOnLimits:
        return LimitAssigned(k, relay.assignment, SwitchSide::kOn);
      case UsedBy::kSwitchOffLimits:
        return LimitAssigned(k, relay.assignment, SwitchSide::kOff);
      case UsedBy::kAnyAssignment:
        // This case breaks instead of returning, so it reaches the nonzero-assignment test below,
        // as any unlisted UsedBy value would.
        break;
    }
    return Ne(k, relay.assignment, 0);
  });
}

// A delay or the time constant: seconds, 0 to 100.
Ref<IHartVariable> Seconds(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay, UsedBy used_by,
                           std::string_view label, std::string_view format) {
  // The return value is dropped: the call is made for what it sets on obj, before the other
  // attributes, exactly as the matching ComputeVarValidity procedure does.
  ParameterValidity(k, obj, relay, used_by);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(k, model, obj);
  SetUnit(obj, "|en|s");
  // Only the format string tells the three callers apart on display: the delays use 5.4f and the
  // time constant uses 5.2f. All three share the 0 to 100 range check.
  FloatType(obj, {.format = format, .range = {.min = 0, .max = 100}});
  return obj;
}

// Each label string holds one segment per language, each opened by a tag such as |en|, all in a
// single string.
constexpr std::string_view kPickupLabel =
    "|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.";
constexpr std::string_view kDropoutLabel =
    "|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.";
constexpr std::string_view kTimeConstLabel = "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO";

Ref<IHartVariable> PickupDelay(KernelArg k, ModelArg m, Ref<IHartVariable>& obj, const Relay& relay) {
  return Seconds(k, m, obj, relay, UsedBy::kSwitchOnLimits, kPickupLabel, "5.4f");
}
Ref<IHartVariable> DropoutDelay(KernelArg k, ModelArg m, Ref<IHartVariable>& obj, const Relay& relay) {
  return Seconds(k, m, obj, relay, UsedBy::kSwitchOffLimits, kDropoutLabel, "5.4f");
}
Ref<IHartVariable> TimeConstant(KernelArg k, ModelArg m, Ref<IHartVariable>& obj, const Relay& relay) {
  // The time constant is tied to the switch-on side, like the pickup delay, and not to the
  // switch-off side.
  return Seconds(k, m, obj, relay, UsedBy::kSwitchOnLimits, kTimeConstLabel, "5.2f");
}

// SYMMETRY is offered only where the symmetry test has found the switch points on either side of zero;
// the test runs before each edit, so the flag is current when the list is shown.
Ref<IHartVariable> MeasuringMode(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay) {
  // The measuring mode follows the switch-off side, so its validity matches DropoutDelay and not
  // TimeConstant.
  ParameterValidity(k, obj, relay, UsedBy::kSwitchOffLimits);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA");
  LockDependentHandling(k, model, obj);
  // The method name comes from the descriptor, so editing relay 1's mode triggers only relay 1's
  // test.
  PreEditActions(obj, {relay.symmetry_test});
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"),
                     When([&] { return Eq(k, relay.symmetry_flag, 1); },
                          {Entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO")}),
                 });
  return obj;
}

Ref<IHartVariable> ActualState(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay) {
  ParameterValidity(k, obj, relay, UsedBy::kAnyAssignment);
  // Class 9 is added to class 2 only for this read-only state, the same pair the status input's
  // actual state uses.
  SetClasses(k, model, obj, {2, 9});
  SetLabel(obj, "|en|ACT.STATUS RELAY|de|ISTZUST. RELAIS|fr|ACT.STATUS RELAY|it|STATO RELE  ATT.");
  // Read-only handling takes the place of the lock-dependent handling that the settable parameters
  // get.
  ReadOnlyHandling(k, model, obj);
  ContactStateType(obj);
  return obj;
}

}  // namespace

// ---- Relay 1 ----

Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPPICKUPDELAY1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Each validity procedure repeats the descriptor and UsedBy that its attribute builder applies
  // internally. Changing only one side of a pair makes the two disagree.
  return PickupDelay(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPPICKUPDELAY1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay1, UsedBy::kSwitchOnLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPDROPOUTDELAY1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return DropoutDelay(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPDROPOUTDELAY1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay1, UsedBy::kSwitchOffLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPMEASURINGMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPMEASURINGMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay1, UsedBy::kSwitchOffLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTIMECONST1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTIMECONST1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay1, UsedBy::kSwitchOnLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPNOMINALSTATE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualState(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPNOMINALSTATE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay1, UsedBy::kAnyAssignment);
}

// ---- Relay 2 ----

Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPPICKUPDELAY2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Relay 2 mirrors relay 1 line for line; only the descriptor differs.
  return PickupDelay(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPPICKUPDELAY2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay2, UsedBy::kSwitchOnLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPDROPOUTDELAY2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return DropoutDelay(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPDROPOUTDELAY2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay2, UsedBy::kSwitchOffLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPMEASURINGMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPMEASURINGMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay2, UsedBy::kSwitchOffLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTIMECONST2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTIMECONST2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay2, UsedBy::kSwitchOnLimits);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPNOMINALSTATE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualState(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPNOMINALSTATE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ParameterValidity(k, obj, kRelay2, UsedBy::kAnyAssignment);
}

}  // namespace tarvelo::relay_outputs
