// The index variables of the member-of-array commands: varIdx11 ... varIdx16 hold the parameter index
// that a command sends, one per parameter array, with that array's element indices as their valid
// values; varSubIdx receives the subindex that every reply carries back.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Declared apart from the seven varIdx procedures because its attributes come from no array.
Ref<IHartVariable> ComputeVarAttrs_varSubIdx(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Declared in the order 11, 21, then 12 to 16, which is also the order of the table entries below.
Ref<IHartVariable> ComputeVarAttrs_varIdx11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_varIdx16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The eight keep the validity the host's object holds.
Ref<IHartVariable> ComputeVarValidity_varSubIdx(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_varIdx16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Eight entries, each binding a name to its attribute and validity procedures. Nothing ties a name
// string to its functions except this pairing, so a swapped pair would give one variable another's
// array.
inline constexpr frame::VariableProcedures kIndexVariables[] = {
    {"varSubIdx", ComputeVarAttrs_varSubIdx, ComputeVarValidity_varSubIdx},
    {"varIdx11", ComputeVarAttrs_varIdx11, ComputeVarValidity_varIdx11},
    {"varIdx21", ComputeVarAttrs_varIdx21, ComputeVarValidity_varIdx21},
    {"varIdx12", ComputeVarAttrs_varIdx12, ComputeVarValidity_varIdx12},
    {"varIdx13", ComputeVarAttrs_varIdx13, ComputeVarValidity_varIdx13},
    {"varIdx14", ComputeVarAttrs_varIdx14, ComputeVarValidity_varIdx14},
    {"varIdx15", ComputeVarAttrs_varIdx15, ComputeVarValidity_varIdx15},
    {"varIdx16", ComputeVarAttrs_varIdx16, ComputeVarValidity_varIdx16},
};

// Sets only the variables member, and the other members of frame::SubsystemItems keep their
// defaults. This mirrors kHartCommandItems, which sets only commands.
inline constexpr frame::SubsystemItems kIndexVariableItems{.variables = kIndexVariables};

}  // namespace tarvelo::commands
