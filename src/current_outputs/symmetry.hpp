// The measuring mode of the three current outputs and the symmetry test that decides whether SYMMETRY
// is offered: inline for output 1, through a pre-edit method and a local flag for outputs 2 and 3.
#pragma once

#include <string>
#include <string_view>

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// One output's symmetry test: the flag it leaves, an optional presence test (an absent channel keeps
// the flag at 1), the rule by which the output qualifies (one that does not keeps the flag at 1), and
// the low and high ends of its range. The values are read through the method's services.
struct SymmetryTest {
  std::string_view flag;
  bool (*present)(const Ref<host::IHartMethodServices>&);
  bool (*qualifies)(const Ref<host::IHartMethodServices>&);
  std::string_view low;
  std::string_view high;
};

// The body of a symmetry method: flag 1, communication handling, the test on single-precision values,
// the result, save, and the communication handling once more.
void RunSymmetryTest(const SymmetryTest& test, KernelArg kernel, ModelArg model, std::string& name,
                     Ref<IHartMethod>& obj, bool& in_abort);

Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPMEASURINGMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Curr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Curr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Curr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Curr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
void ExecuteMethodBody_IsCurr2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsCurr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsCurr2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_IsCurr3Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                   bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsCurr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsCurr3Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

inline constexpr frame::VariableProcedures kSymmetryVariables[] = {
    {"CURROUTPMEASURINGMODE1", ComputeVarAttrs_CURROUTPMEASURINGMODE1, ComputeVarValidity_CURROUTPMEASURINGMODE1},
    {"CURROUTPMEASURINGMODE2", ComputeVarAttrs_CURROUTPMEASURINGMODE2, ComputeVarValidity_CURROUTPMEASURINGMODE2},
    {"CURROUTPMEASURINGMODE3", ComputeVarAttrs_CURROUTPMEASURINGMODE3, ComputeVarValidity_CURROUTPMEASURINGMODE3},
    {"is_Curr2Symmetry", ComputeVarAttrs_is_Curr2Symmetry, ComputeVarValidity_is_Curr2Symmetry},
    {"is_Curr3Symmetry", ComputeVarAttrs_is_Curr3Symmetry, ComputeVarValidity_is_Curr3Symmetry},
};

inline constexpr frame::MethodProcedures kSymmetryMethods[] = {
    {"IsCurr2Symmetry", ExecuteMethodBody_IsCurr2Symmetry, ComputeMethodAttrs_IsCurr2Symmetry, ComputeMethodValidity_IsCurr2Symmetry},
    {"IsCurr3Symmetry", ExecuteMethodBody_IsCurr3Symmetry, ComputeMethodAttrs_IsCurr3Symmetry, ComputeMethodValidity_IsCurr3Symmetry},
};

inline constexpr frame::SubsystemItems kSymmetryItems{.variables = kSymmetryVariables, .methods = kSymmetryMethods};

}  // namespace tarvelo::current_outputs
