/*
 * Builds the simulation switch and the simulated current of each current output, plus the refresh
 * relation between them. The switch follows the same assignment rule as the other settings. The
 * simulated current is valid only while SimulationOn holds, and its attributes and its validity
 * procedure both evaluate that one test, so the two agree. SimulationRefresh builds the per-output
 * item names with ItemOf and ties the simulated value to the switch.
 */
#include "current_outputs/simulation.hpp"

#include <string>

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// The simulated current counts only while the simulation is on.
bool SimulationOn(KernelArg k, int n) {
  return WhilePresent(k, n, [&] {
    // Both conditions must hold: CURROUTPASSIGN<n> non-zero and the switch at 1. An unassigned
    // output whose switch was left at 1 therefore hides the simulated current.
    return All({Ne(k, ItemOf("CURROUTPASSIGN", n), 0), Eq(k, ItemOf("CURROUTPSIMMODE", n), 1)});
  });
}

Ref<IHartVariable> SimulationMode(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|SIMULATION CURR.|de|SIMULATION STROM|fr|SIMUL.COURANT|it|SIMULAZ.CORRENTE");
  LockDependentHandling(k, model, obj);
  // Runs the give_update_notice action after each edit of the switch, whose value decides whether
  // the simulated current is valid.
  PostEditActions(obj, {"give_update_notice"});
  OffOnType(obj);
  return obj;
}

// Up to 25 mA, so that the failsafe levels outside 4 to 20 mA can be simulated too.
Ref<IHartVariable> SimulatedCurrent(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Same closure as in SimulatedCurrentValidity below; a change to when the value counts belongs
  // in SimulationOn so that both follow it.
  frame::ValidWhile(obj, [&] { return SimulationOn(k, n); });
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|VALUE SIM.CURR.|de|WERT SIMUL.STROM|fr|VALEUR.COUR.SIM.|it|VALORE SIM. CORR");
  LockDependentHandling(k, model, obj);
  SetUnit(obj, "|en|mA");
  // 0 to 25 mA with two decimals: values outside 4 to 20 mA, such as 2.00 or 22.50, are accepted.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0, .max = 25}});
  return obj;
}

Ref<IHartVariable> SimulatedCurrentValidity(KernelArg k, Ref<IHartVariable>& obj, int n) {
  return frame::ValidWhile(obj, [&] { return SimulationOn(k, n); });
}

Ref<IHartRefreshRelation> SimulationRefresh(Ref<IHartRefreshRelation>& obj, int n) {
  // For n = 1 these are CURROUTPSIMVAL1 and CURROUTPSIMMODE1, names the header's tables register.
  const std::string value = ItemOf("CURROUTPSIMVAL", n);
  const std::string mode = ItemOf("CURROUTPSIMMODE", n);
  // The simulated value goes in the first list and the switch in the second.
  return RefreshRelation(obj, {value}, {mode});
}

}  // namespace

// Public entry points pick the builder by name and the output by the trailing digit.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulationMode(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulationMode(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulationMode(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulatedCurrent(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedCurrentValidity(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulatedCurrent(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedCurrentValidity(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SimulatedCurrent(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedCurrentValidity(kernel, obj, 3);
}

// Kernel and model are unused: the relation depends only on the output number.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE1_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return SimulationRefresh(obj, 1);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE2_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return SimulationRefresh(obj, 2);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE3_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return SimulationRefresh(obj, 3);
}

}  // namespace tarvelo::current_outputs
