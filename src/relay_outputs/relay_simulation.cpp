/*
 * Builds the attributes and validity of each relay's switch-point simulation mode, simulated
 * contact state and terminal number. It also builds the refresh that runs when a simulation mode
 * changes. A Relay record per relay carries its presence check and the names of its assignment and
 * simulation-mode variables. Each shared builder takes that record, so relay 1 and relay 2 differ
 * only in the record passed. Validity is layered: the terminal needs only presence, the simulation
 * mode also needs a non-zero assignment, and the simulated state also needs a simulation mode of
 * 1. Each attribute builder first calls the same validity helper that its ComputeVarValidity_
 * function uses.
 */
#include "relay_outputs/relay_simulation.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// present is a function pointer, which lets the records be constexpr. assignment and simulation
// are variable names read through the kernel.
struct Relay {
  bool (*present)(KernelArg);
  std::string_view assignment;
  std::string_view simulation;
};
constexpr Relay kRelay1{HasRelayOutput1, "STATERELOUTPASSIGN1", "STATERELOUTPSIMMODE1"};
constexpr Relay kRelay2{HasRelayOutput2, "STATERELOUTPASSIGN2", "STATERELOUTPSIMMODE2"};

// A relay that switches nothing (assignment OFF) has no switch point to simulate.
Ref<IHartVariable> SimulationValidity(KernelArg k, Ref<IHartVariable>& obj, const Relay& relay) {
  // Example: a relay that is fitted with assignment 7 is valid, while assignment 0 is invalid even
  // with the relay fitted.
  return ValidWhilePresent(k, obj, relay.present, [&] { return Ne(k, relay.assignment, 0); });
}

// The simulated contact state matters only while the simulation is on.
Ref<IHartVariable> SimulatedStateValidity(KernelArg k, Ref<IHartVariable>& obj, const Relay& relay) {
  // Example: assignment 7 with simulation mode 1 is valid. Mode 0, or assignment 0 with any mode,
  // is invalid.
  return ValidWhilePresent(k, obj, relay.present, [&] {
    return All({Ne(k, relay.assignment, 0), Eq(k, relay.simulation, 1)});
  });
}

// Only presence counts, so the terminal number stays valid while the assignment is OFF.
Ref<IHartVariable> TerminalValidity(KernelArg k, Ref<IHartVariable>& obj, const Relay& relay) {
  return ValidWhilePresent(k, obj, relay.present);
}

Ref<IHartVariable> Simulation(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay) {
  SimulationValidity(k, obj, relay);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|SIM.SWITCH POINT|de|SIMUL.SCHALTPKT|fr|SIM.POINT COMMUT|it|SIMULAZ. COMMUT.");
  LockDependentHandling(k, model, obj);
  // Unlike SimulatedState, an edit of the simulation mode also runs the give_update_notice action.
  PostEditActions(obj, {"give_update_notice"});
  OffOnType(obj);
  return obj;
}

Ref<IHartVariable> SimulatedState(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay) {
  SimulatedStateValidity(k, obj, relay);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|VAL.SIM.SWIT.PNT|de|WERT SIM.SCHALTP|fr|VAL.COMMUT.SIM.|it|SIMULAZ. SCATTO");
  LockDependentHandling(k, model, obj);
  ContactStateType(obj);
  return obj;
}

Ref<IHartVariable> Terminal(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, const Relay& relay) {
  TerminalValidity(k, obj, relay);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
  // The terminal number is read-only, while both simulation variables use lock-dependent handling.
  ReadOnlyHandling(k, model, obj);
  TerminalType(obj);
  return obj;
}

}  // namespace

// ---- Relay 1 ----

Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMMODE1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // The public functions below only bind kRelay1 or kRelay2 to a builder, and relay 2's functions
  // mirror relay 1's.
  return Simulation(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMMODE1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulationValidity(k, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMVAL1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedState(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMVAL1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedStateValidity(k, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTERMINALNO1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Terminal(k, m, obj, kRelay1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTERMINALNO1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return TerminalValidity(k, obj, kRelay1);
}

// ---- Relay 2 ----

Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMMODE2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Simulation(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMMODE2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulationValidity(k, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPSIMVAL2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return SimulatedState(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPSIMVAL2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedStateValidity(k, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTERMINALNO2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Terminal(k, m, obj, kRelay2);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTERMINALNO2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return TerminalValidity(k, obj, kRelay2);
}

// Switching the simulation on or off changes whether the simulated state is in use.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPSIMMODE1_Refresh(KernelArg, ModelArg,
                                                                               Ref<IHartRefreshRelation>& obj) {
  // When a relay's simulation mode changes, only that same relay's simulated state is re-read.
  return RefreshRelation(obj, {"STATERELOUTPSIMVAL1"}, {"STATERELOUTPSIMMODE1"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPSIMMODE2_Refresh(KernelArg, ModelArg,
                                                                               Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"STATERELOUTPSIMVAL2"}, {"STATERELOUTPSIMMODE2"});
}

}  // namespace tarvelo::relay_outputs
