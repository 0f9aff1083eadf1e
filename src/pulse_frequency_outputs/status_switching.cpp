/*
 * Builds the attributes and validity of the switching settings of status channels 1 and 2:
 * switch-on and switch-off delay, time constant, measuring mode, actual state, simulation switch
 * and simulated state. Four validity helpers combine status mode with the channel's assignment
 * code. Each setting's attributes builder calls the same helper as its validity procedure, so both
 * give the same answer. Writable settings go through WritableSetting, while the actual state gets
 * read-only handling. The simulated state also depends on the channel's simulation switch being 1.
 */
#include "pulse_frequency_outputs/status_switching.hpp"

#include <string>

#include "frame/enumerations.hpp"
#include "pulse_frequency_outputs/settings.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// This is the same mode test that the assignment's own validity uses, so none of these settings
// exist outside status mode.
bool InStatusMode(KernelArg kernel, int n) {
  return Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kStatusMode);
}

// A limit assignment: from `lowest` to 21, or 30 to 91. FLOW DIRECTION (6) switches on only, so the
// switch-on side starts at 6 and the switch-off side at 7. Codes the list does not offer inside these
// ranges count like their neighbours.
bool LimitAssigned(KernelArg kernel, int n, int lowest) {
  // The name is built once, so all four comparisons below read the same variable.
  const std::string assignment = Numbered("STATEOUTPASSIGN", n);
  // Examples: code 6 gives true for lowest 6 and false for lowest 7. Code 25 (BATCH RUNNING) is
  // false for both, and codes 19 and 47 are true for both. Codes 0 to 5 and 22 to 29 always fall
  // outside.
  return Any({All({Ge(kernel, assignment, lowest), Le(kernel, assignment, 21)}),
              All({Ge(kernel, assignment, 30), Le(kernel, assignment, 91)})});
}

// Used by the switch-on delay and the time constant.
Ref<IHartVariable>& SwitchOnValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] { return All({InStatusMode(kernel, n), LimitAssigned(kernel, n, 6)}); });
}

// Used by the switch-off delay and the measuring mode.
Ref<IHartVariable>& SwitchOffValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] { return All({InStatusMode(kernel, n), LimitAssigned(kernel, n, 7)}); });
}

// True for any assignment other than 0 (OFF), including messages, batch valves and batch states,
// not only limits.
Ref<IHartVariable>& AssignedValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] {
    return All({InStatusMode(kernel, n), Ne(kernel, Numbered("STATEOUTPASSIGN", n), 0)});
  });
}

// Adds the channel's simulation switch being 1 to the assigned test, so the simulated state
// disappears once the switch is back at 0.
Ref<IHartVariable>& SimulatedValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] {
    return All({InStatusMode(kernel, n), Ne(kernel, Numbered("STATEOUTPASSIGN", n), 0),
                Eq(kernel, Numbered("STATEOUTPSIMSWITCHPOINT", n), 1)});
  });
}

// Delays and time constant: seconds, 0 to 100.
void Seconds(const Ref<IHartVariable>& obj, std::string_view format) {
  // The two delays and the time constant share this unit and range; only the display format passed
  // in differs.
  SetUnit(obj, "|en|s");
  FloatType(obj, {.format = format, .range = {.min = 0, .max = 100}});
}

// Validity is set before WritableSetting and the type, the same order used by every builder here.
Ref<IHartVariable> SwitchOnDelay(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SwitchOnValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|SWITCH-ON DELAY|de|EINSCHLTVERZÖGR.|fr|TEMPO. ENCLENCH.|it|RITARDO ECCITAZ.");
  // The delays get four decimal places, the time constant two.
  Seconds(obj, "5.4f");
  return obj;
}

Ref<IHartVariable> SwitchOffDelay(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SwitchOffValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|SWITCH-OFF DELAY|de|AUSSCHLTVERZÖGR.|fr|TEMPO. DECLENCH.|it|RITARDO DISECC.");
  Seconds(obj, "5.4f");
  return obj;
}

// Because the time constant uses the switch-on validity, it also exists for FLOW DIRECTION, unlike
// the switch-off side.
Ref<IHartVariable> TimeConstant(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  SwitchOnValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
  Seconds(obj, "5.2f");
  return obj;
}

// SYMMETRY follows the flag that the symmetry test, run before each edit, left; a status output has no
// PULSATING FLOW.
Ref<IHartVariable> MeasuringMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // The switch-off validity means the measuring mode is not offered for FLOW DIRECTION.
  SwitchOffValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, kMeasuringModeLabel);
  // The method name is built from the channel number, so each channel's pre-edit action runs its
  // own symmetry test.
  const std::string method = Numbered("IsState", n) + "Symmetry";
  PreEditActions(obj, {method});
  // This per-channel flag is read by the SYMMETRY condition below; it has to name the flag that
  // the method above sets.
  const std::string flag = Numbered("is_State", n) + "Symmetry";
  // STANDARD (0) is always offered; SYMMETRY (1) is offered only while the flag equals 1.
  EnumeratedType(obj, 1,
                 {Entry(0, kStandardText), When([&] { return Eq(kernel, flag, 1); }, {Entry(1, kSymmetryText)})});
  return obj;
}

// The read-only actual state and the writable simulated state share these entries, so both use
// codes 0 and 1 for the same conduction states.
void ConductionStates(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|NON CONDUCTIVE|de|NICHT LEITEND|fr|NON CONDUCTEUR|it|NON CONDUCEAPER"),
                  Entry(1, "|en|CONDUCTIVE|de|LEITEND|fr|CONDUCTEUR|it|CONDUCE CHIUSO")});
}

Ref<IHartVariable> ActualState(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  AssignedValidity(kernel, n, obj);
  // The actual state gets class flags 2 and 9, whereas the writable settings get only class 2
  // through WritableSetting.
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|ACTUAL STATUS|de|ISTZUST.STATUS|fr|ET. SORTIE ETAT|it|STATO USCITA");
  // Read-only handling takes the place of the lock-dependent handling that the other settings get.
  ReadOnlyHandling(kernel, model, obj);
  ConductionStates(obj);
  return obj;
}

Ref<IHartVariable> SimulationSwitch(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  AssignedValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
  // Switching simulation on or off changes whether the simulated state is valid, so the
  // update-notice action runs after each edit.
  PostEditActions(obj, {"give_update_notice"});
  OffOnType(obj);
  return obj;
}

Ref<IHartVariable> SimulatedState(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Valid only while the simulation switch is 1. Unlike the switch itself, this setting has no
  // post-edit action.
  SimulatedValidity(kernel, n, obj);
  WritableSetting(kernel, model, obj, "|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
  ConductionStates(obj);
  return obj;
}

}  // namespace

// The public wrappers fix the channel number; channels 1 and 2 differ only in that number.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPPICKUPDELAY1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SwitchOnDelay(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPPICKUPDELAY2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SwitchOnDelay(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPDROPOUTDELAY1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SwitchOffDelay(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPDROPOUTDELAY2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SwitchOffDelay(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPTIMECONST1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPTIMECONST2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return TimeConstant(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPMEASURINGMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPMEASURINGMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return MeasuringMode(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPNOMINALSTATE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualState(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPNOMINALSTATE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ActualState(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulationSwitch(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulationSwitch(k, m, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedState(k, m, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedState(k, m, obj, 2);
}
// Each validity procedure calls the same helper as the matching attributes builder; changing one
// without the other makes the two paths disagree.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPPICKUPDELAY1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOnValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPPICKUPDELAY2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOnValidity(k, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPDROPOUTDELAY1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOffValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPDROPOUTDELAY2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOffValidity(k, 2, obj);
}
// The time constant shares the switch-on test with the pickup delay.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPTIMECONST1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOnValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPTIMECONST2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOnValidity(k, 2, obj);
}
// The measuring mode shares the switch-off test with the dropout delay.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPMEASURINGMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOffValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPMEASURINGMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SwitchOffValidity(k, 2, obj);
}
// The actual state uses only the assigned test, not the simulation switch.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPNOMINALSTATE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPNOMINALSTATE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, 2, obj);
}
// The simulation switch shares the assigned test with the actual state.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMSWITCHPOINT1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMSWITCHPOINT2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, 2, obj);
}
// Only the simulated value also needs the simulation switch to be 1.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedValidity(k, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedValidity(k, 2, obj);
}

}  // namespace tarvelo::pulse_frequency_outputs
