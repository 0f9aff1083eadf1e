// The totals the device keeps: the sum and overflow of each totalizer, in the unit of the quantity it
// sums, and the inventory counter, which always counts in kilograms and is shown to service staff only.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attribute and validity procedure pairs for the six per-totalizer totals and the two inventory
// totals. Each attribute procedure also sets validity by the same rule as its validity procedure.
Ref<IHartVariable> ComputeVarAttrs_TOTSUM1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTSUM1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTSUM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTSUM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTSUM3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTSUM3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTSUMINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTSUMINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOWINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOWINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Name-to-procedure table for the totals. The names must match those used elsewhere; for example,
// the value collection of TOTSUM1 refers to "TOTSUM1".
inline constexpr frame::VariableProcedures kTotalizerSumVariables[] = {
    {"TOTSUM1", ComputeVarAttrs_TOTSUM1, ComputeVarValidity_TOTSUM1},
    {"TOTSUM2", ComputeVarAttrs_TOTSUM2, ComputeVarValidity_TOTSUM2},
    {"TOTSUM3", ComputeVarAttrs_TOTSUM3, ComputeVarValidity_TOTSUM3},
    {"TOTOVERFLOW1", ComputeVarAttrs_TOTOVERFLOW1, ComputeVarValidity_TOTOVERFLOW1},
    {"TOTOVERFLOW2", ComputeVarAttrs_TOTOVERFLOW2, ComputeVarValidity_TOTOVERFLOW2},
    {"TOTOVERFLOW3", ComputeVarAttrs_TOTOVERFLOW3, ComputeVarValidity_TOTOVERFLOW3},
    {"TOTSUMINVENT", ComputeVarAttrs_TOTSUMINVENT, ComputeVarValidity_TOTSUMINVENT},
    {"TOTOVERFLOWINVENT", ComputeVarAttrs_TOTOVERFLOWINVENT, ComputeVarValidity_TOTOVERFLOWINVENT},
};

// Registers variables only; unlike the mode items, these totals have no refresh relations.
inline constexpr frame::SubsystemItems kTotalizerSumItems{.variables = kTotalizerSumVariables};

}  // namespace tarvelo::totalizers_supervision
