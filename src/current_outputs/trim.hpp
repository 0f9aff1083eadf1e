// The D/A trim of the three current outputs: the trim point and the reference meter's value, the write
// of the trim point, the trim dialog and the reminder shown when a trim is cancelled.
#pragma once

#include <string>

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Body, attributes and validity of the trim method for each output. The body is started after the
// selection is edited, via the selection's post-edit actions.
void ExecuteMethodBody_TrimmCurrOutp1(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_TrimmCurrOutp2(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_TrimmCurrOutp3(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// Send methods for each output's selection; their definitions forward to the commands
// parameter-method helpers with their own names.
void ExecuteMethodBody_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
void ExecuteMethodBody_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// The method TrimPoint registers through AddAbortMethod under the name "return_to_normal"; it is
// listed in kTrimMethods like the other methods.
void ExecuteMethodBody_return_to_normal(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                              bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_return_to_normal(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_return_to_normal(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Six rows: the selection and meter value for each of the three outputs. Each row's name must
// match the digit of the procedures it binds.
inline constexpr frame::VariableProcedures kTrimVariables[] = {
    {"CURROUTPADJSEL1", ComputeVarAttrs_CURROUTPADJSEL1, ComputeVarValidity_CURROUTPADJSEL1},
    {"CURROUTPADJSEL2", ComputeVarAttrs_CURROUTPADJSEL2, ComputeVarValidity_CURROUTPADJSEL2},
    {"CURROUTPADJSEL3", ComputeVarAttrs_CURROUTPADJSEL3, ComputeVarValidity_CURROUTPADJSEL3},
    {"CURROUTPADJVAL1", ComputeVarAttrs_CURROUTPADJVAL1, ComputeVarValidity_CURROUTPADJVAL1},
    {"CURROUTPADJVAL2", ComputeVarAttrs_CURROUTPADJVAL2, ComputeVarValidity_CURROUTPADJVAL2},
    {"CURROUTPADJVAL3", ComputeVarAttrs_CURROUTPADJVAL3, ComputeVarValidity_CURROUTPADJVAL3},
};

// Seven rows: three trim methods, three send methods and return_to_normal. Each row binds a name
// to its body, attributes and validity.
inline constexpr frame::MethodProcedures kTrimMethods[] = {
    {"TrimmCurrOutp1", ExecuteMethodBody_TrimmCurrOutp1, ComputeMethodAttrs_TrimmCurrOutp1, ComputeMethodValidity_TrimmCurrOutp1},
    {"TrimmCurrOutp2", ExecuteMethodBody_TrimmCurrOutp2, ComputeMethodAttrs_TrimmCurrOutp2, ComputeMethodValidity_TrimmCurrOutp2},
    {"TrimmCurrOutp3", ExecuteMethodBody_TrimmCurrOutp3, ComputeMethodAttrs_TrimmCurrOutp3, ComputeMethodValidity_TrimmCurrOutp3},
    {"send_CURROUTPADJSEL1", ExecuteMethodBody_send_CURROUTPADJSEL1, ComputeMethodAttrs_send_CURROUTPADJSEL1, ComputeMethodValidity_send_CURROUTPADJSEL1},
    {"send_CURROUTPADJSEL2", ExecuteMethodBody_send_CURROUTPADJSEL2, ComputeMethodAttrs_send_CURROUTPADJSEL2, ComputeMethodValidity_send_CURROUTPADJSEL2},
    {"send_CURROUTPADJSEL3", ExecuteMethodBody_send_CURROUTPADJSEL3, ComputeMethodAttrs_send_CURROUTPADJSEL3, ComputeMethodValidity_send_CURROUTPADJSEL3},
    {"return_to_normal", ExecuteMethodBody_return_to_normal, ComputeMethodAttrs_return_to_normal, ComputeMethodValidity_return_to_normal},
};

// Bundles both tables for the subsystem. Because the arrays are inline constexpr, every
// translation unit that includes this header refers to the same objects.
inline constexpr frame::SubsystemItems kTrimItems{.variables = kTrimVariables, .methods = kTrimMethods};

}  // namespace tarvelo::current_outputs
