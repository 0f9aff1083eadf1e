// The measuring mode of the three current outputs and the symmetry test that decides whether SYMMETRY
// is offered: inline for output 1, through a pre-edit method and a local flag for outputs 2 and 3.
#pragma once

#include <string>

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The flag variables exist only for outputs 2 and 3; the tables below list no such flag or method
// for output 1.
Ref<IHartVariable> ComputeVarAttrs_is_Curr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Curr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Curr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Curr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Body, attributes and validity of the method behind output 2's flag; the method for output 3
// below has the same shape.
void ExecuteMethodBody_IsCurr2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsCurr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsCurr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_IsCurr3Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsCurr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsCurr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Five rows, each binding an item name to its attribute and validity procedures. A row's name and
// procedures must refer to the same output, since nothing here checks that.
inline constexpr frame::VariableProcedures kSymmetryVariables[] = {
    {"CURROUTPMEASURINGMODE1", ComputeVarAttrs_CURROUTPMEASURINGMODE1, ComputeVarValidity_CURROUTPMEASURINGMODE1},
    {"CURROUTPMEASURINGMODE2", ComputeVarAttrs_CURROUTPMEASURINGMODE2, ComputeVarValidity_CURROUTPMEASURINGMODE2},
    {"CURROUTPMEASURINGMODE3", ComputeVarAttrs_CURROUTPMEASURINGMODE3, ComputeVarValidity_CURROUTPMEASURINGMODE3},
    {"is_Curr2Symmetry", ComputeVarAttrs_is_Curr2Symmetry, ComputeVarValidity_is_Curr2Symmetry},
    {"is_Curr3Symmetry", ComputeVarAttrs_is_Curr3Symmetry, ComputeVarValidity_is_Curr3Symmetry},
};

// Two rows; unlike the variable rows, each also carries the method body.
inline constexpr frame::MethodProcedures kSymmetryMethods[] = {
    {"IsCurr2Symmetry", ExecuteMethodBody_IsCurr2Symmetry, ComputeMethodAttrs_IsCurr2Symmetry, ComputeMethodValidity_IsCurr2Symmetry},
    {"IsCurr3Symmetry", ExecuteMethodBody_IsCurr3Symmetry, ComputeMethodAttrs_IsCurr3Symmetry, ComputeMethodValidity_IsCurr3Symmetry},
};

// Both tables bundled through designated initialisers; as inline constexpr variables, every
// translation unit that includes this header shares one definition.
inline constexpr frame::SubsystemItems kSymmetryItems{.variables = kSymmetryVariables, .methods = kSymmetryMethods};

}  // namespace tarvelo::current_outputs
