// The 4 mA and 20 mA scale values of the three current outputs: the ends of the output's range in the
// unit of the quantity it carries.
#pragma once

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// Output 1 has an attributes and a validity procedure for its 4 mA end and for its 20 mA end. The
// measuring mode of output 1 compares these two values against zero. The symmetry tests of outputs
// 2 and 3 name their own pairs of the same variables.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL04MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGNEDVAL20MA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each row pairs a variable name with the two procedures whose names end in it. Rows run 4 mA then
// 20 mA for outputs 1, 2 and 3. A new variable needs both its declarations above and a row here.
inline constexpr frame::VariableProcedures kScaleValueVariables[] = {
    {"CURROUTPASSIGNEDVAL04MA1", ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA1, ComputeVarValidity_CURROUTPASSIGNEDVAL04MA1},
    {"CURROUTPASSIGNEDVAL20MA1", ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA1, ComputeVarValidity_CURROUTPASSIGNEDVAL20MA1},
    {"CURROUTPASSIGNEDVAL04MA2", ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA2, ComputeVarValidity_CURROUTPASSIGNEDVAL04MA2},
    {"CURROUTPASSIGNEDVAL20MA2", ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA2, ComputeVarValidity_CURROUTPASSIGNEDVAL20MA2},
    {"CURROUTPASSIGNEDVAL04MA3", ComputeVarAttrs_CURROUTPASSIGNEDVAL04MA3, ComputeVarValidity_CURROUTPASSIGNEDVAL04MA3},
    {"CURROUTPASSIGNEDVAL20MA3", ComputeVarAttrs_CURROUTPASSIGNEDVAL20MA3, ComputeVarValidity_CURROUTPASSIGNEDVAL20MA3},
};

// Variables only: unlike the simulation items, this subsystem registers no refresh relations.
inline constexpr frame::SubsystemItems kScaleValueItems{.variables = kScaleValueVariables};

}  // namespace tarvelo::current_outputs
