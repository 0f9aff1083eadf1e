// The access state of the device and the code entry that sets it: the state itself, the code as the
// device holds it, the host-only entry field, the customer's private code, the entry method, and the
// read and write methods of the code and the state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::display {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIACCESSCODE_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIPRIVATECODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartVariable> ComputeVarValidity_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMIACCESSCODE_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMIPRIVATECODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

void ExecuteMethodBody_set_locking_state_offline(KernelArg kernel, ModelArg model, std::string& name,
                                                 Ref<IHartMethod>& obj, bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_set_locking_state_offline(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_set_locking_state_offline(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartMethod>& obj);

void ExecuteMethodBody_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                          bool& in_abort);
void ExecuteMethodBody_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort);
void ExecuteMethodBody_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                          bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

inline constexpr frame::VariableProcedures kAccessStateVariables[] = {
    {"HMISTATELOCKING", ComputeVarAttrs_HMISTATELOCKING, ComputeVarValidity_HMISTATELOCKING},
    {"HMIACCESSCODE", ComputeVarAttrs_HMIACCESSCODE, ComputeVarValidity_HMIACCESSCODE},
    {"HMIACCESSCODE_LOCAL", ComputeVarAttrs_HMIACCESSCODE_LOCAL, ComputeVarValidity_HMIACCESSCODE_LOCAL},
    {"HMIPRIVATECODE", ComputeVarAttrs_HMIPRIVATECODE, ComputeVarValidity_HMIPRIVATECODE},
};

inline constexpr frame::MethodProcedures kAccessStateMethods[] = {
    {"set_locking_state_offline", ExecuteMethodBody_set_locking_state_offline,
     ComputeMethodAttrs_set_locking_state_offline, ComputeMethodValidity_set_locking_state_offline},
    {"send_HMIACCESSCODE", ExecuteMethodBody_send_HMIACCESSCODE, ComputeMethodAttrs_send_HMIACCESSCODE,
     ComputeMethodValidity_send_HMIACCESSCODE},
    {"rd_HMIACCESSCODE", ExecuteMethodBody_rd_HMIACCESSCODE, ComputeMethodAttrs_rd_HMIACCESSCODE,
     ComputeMethodValidity_rd_HMIACCESSCODE},
    {"rd_HMISTATELOCKING", ExecuteMethodBody_rd_HMISTATELOCKING, ComputeMethodAttrs_rd_HMISTATELOCKING,
     ComputeMethodValidity_rd_HMISTATELOCKING},
};

inline constexpr frame::SubsystemItems kAccessStateItems{.variables = kAccessStateVariables,
                                                         .methods = kAccessStateMethods};

// Where the service access code is configured (value "ServiceAccessCode", up to four decimal digits).
inline constexpr std::string_view kServiceCodeKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\KVXQRT_H27640201";
// The configured service access code, or nothing when the setting is absent or malformed.
std::optional<std::int32_t> ServiceAccessCodeSetting();
// Whether an entered code is the configured service access code; a code outside 0 to 9999 never is.
bool IsServiceAccessCode(std::int32_t entered, const std::optional<std::int32_t>& service_code);

}  // namespace tarvelo::display
