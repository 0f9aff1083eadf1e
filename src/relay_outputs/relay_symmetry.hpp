// The symmetry test of each relay: whether its switch-on and switch-off values lie on one side of
// zero, which the SYMMETRY measuring mode needs. The test writes its finding into the relay's flag.
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

// Method bodies take the method's name and an abort flag by reference, in the shape
// MethodProcedures expects.
void ExecuteMethodBody_IsRel1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort);
void ExecuteMethodBody_IsRel2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                      bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsRel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_IsRel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsRel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsRel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// These flag names must equal symmetry_flag in relay_switching, which the measuring mode reads.
Ref<IHartVariable> ComputeVarAttrs_is_Rel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Rel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Rel1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Rel2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Registers both flag variables by name.
inline constexpr frame::VariableProcedures kRelaySymmetryVariables[] = {
    {"is_Rel1Symmetry", ComputeVarAttrs_is_Rel1Symmetry, ComputeVarValidity_is_Rel1Symmetry},
    {"is_Rel2Symmetry", ComputeVarAttrs_is_Rel2Symmetry, ComputeVarValidity_is_Rel2Symmetry},
};

// Each method entry pairs a name with its body, attributes and validity, in that order. The names
// must equal symmetry_test in relay_switching, which runs them before measuring-mode edits.
inline constexpr frame::MethodProcedures kRelaySymmetryMethods[] = {
    {"IsRel1Symmetry", ExecuteMethodBody_IsRel1Symmetry, ComputeMethodAttrs_IsRel1Symmetry,
     ComputeMethodValidity_IsRel1Symmetry},
    {"IsRel2Symmetry", ExecuteMethodBody_IsRel2Symmetry, ComputeMethodAttrs_IsRel2Symmetry,
     ComputeMethodValidity_IsRel2Symmetry},
};

// Unlike the switching and value subsystems, this one contributes methods as well as variables.
inline constexpr frame::SubsystemItems kRelaySymmetryItems{.variables = kRelaySymmetryVariables,
                                                           .methods = kRelaySymmetryMethods};

}  // namespace tarvelo::relay_outputs
