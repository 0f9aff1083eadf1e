// The flags that other items' enumerations read, and the methods that write them before an edit.
//
// IsPulseFreqAssign records which channels carry an assignment in their current operation mode, for
// the system-error selector; the symmetry methods decide whether a frequency or status output's range
// lies on one side of zero, for its measuring mode. The flags live only in the host.
#pragma once

#include <string>

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Attribute procedures for the ten flags. Each fills in the host's variable object and returns it,
// and each is reached through kSymmetryVariables under the item name it belongs to.
Ref<IHartVariable> ComputeVarAttrs_is_PulseAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_FreqAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_StateAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_PulseAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_FreqAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_StateAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Freq1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_Freq2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_State1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_is_State2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Validity procedures for the same ten flags. They return the object untouched, leaving its
// validity as the host object holds it.
Ref<IHartVariable> ComputeVarValidity_is_PulseAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_FreqAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_StateAssign1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_PulseAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_FreqAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_StateAssign2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Freq1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_Freq2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_State1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_is_State2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The body of the assignment method. It writes all six assignment flags, and in_abort is passed by
// reference into the run.
void ExecuteMethodBody_IsPulseFreqAssign(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsPulseFreqAssign(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsPulseFreqAssign(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// The bodies of the four symmetry methods. Each hands its own constant test to RunSymmetryTest
// together with the arguments it received.
void ExecuteMethodBody_IsFreq1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsFreq1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsFreq1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_IsFreq2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsFreq2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsFreq2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_IsState1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsState1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsState1Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_IsState2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_IsState2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_IsState2Symmetry(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Ten rows, each pairing an item name with its attribute and validity procedures. The channel 1
// assignment flags come first, then channel 2, then the four symmetry flags. A row's name must
// equal the item name the host asks for, or the procedures are never found.
inline constexpr frame::VariableProcedures kSymmetryVariables[] = {
    {"is_PulseAssign1", ComputeVarAttrs_is_PulseAssign1, ComputeVarValidity_is_PulseAssign1},
    {"is_FreqAssign1", ComputeVarAttrs_is_FreqAssign1, ComputeVarValidity_is_FreqAssign1},
    {"is_StateAssign1", ComputeVarAttrs_is_StateAssign1, ComputeVarValidity_is_StateAssign1},
    {"is_PulseAssign2", ComputeVarAttrs_is_PulseAssign2, ComputeVarValidity_is_PulseAssign2},
    {"is_FreqAssign2", ComputeVarAttrs_is_FreqAssign2, ComputeVarValidity_is_FreqAssign2},
    {"is_StateAssign2", ComputeVarAttrs_is_StateAssign2, ComputeVarValidity_is_StateAssign2},
    {"is_Freq1Symmetry", ComputeVarAttrs_is_Freq1Symmetry, ComputeVarValidity_is_Freq1Symmetry},
    {"is_Freq2Symmetry", ComputeVarAttrs_is_Freq2Symmetry, ComputeVarValidity_is_Freq2Symmetry},
    {"is_State1Symmetry", ComputeVarAttrs_is_State1Symmetry, ComputeVarValidity_is_State1Symmetry},
    {"is_State2Symmetry", ComputeVarAttrs_is_State2Symmetry, ComputeVarValidity_is_State2Symmetry},
};

// Five rows, each giving the method name, its body, its attribute procedure and its validity
// procedure, in the field order of MethodProcedures.
inline constexpr frame::MethodProcedures kSymmetryMethods[] = {
    {"IsPulseFreqAssign", ExecuteMethodBody_IsPulseFreqAssign, ComputeMethodAttrs_IsPulseFreqAssign, ComputeMethodValidity_IsPulseFreqAssign},
    {"IsFreq1Symmetry", ExecuteMethodBody_IsFreq1Symmetry, ComputeMethodAttrs_IsFreq1Symmetry, ComputeMethodValidity_IsFreq1Symmetry},
    {"IsFreq2Symmetry", ExecuteMethodBody_IsFreq2Symmetry, ComputeMethodAttrs_IsFreq2Symmetry, ComputeMethodValidity_IsFreq2Symmetry},
    {"IsState1Symmetry", ExecuteMethodBody_IsState1Symmetry, ComputeMethodAttrs_IsState1Symmetry, ComputeMethodValidity_IsState1Symmetry},
    {"IsState2Symmetry", ExecuteMethodBody_IsState2Symmetry, ComputeMethodAttrs_IsState2Symmetry, ComputeMethodValidity_IsState2Symmetry},
};

// Bundles both tables into one subsystem record using designated initializers, so .variables must
// come before .methods as in SubsystemItems.
inline constexpr frame::SubsystemItems kSymmetryItems{.variables = kSymmetryVariables, .methods = kSymmetryMethods};

}  // namespace tarvelo::pulse_frequency_outputs
