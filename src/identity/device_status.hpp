// The HART status of the device: response code, field device status and communication status of
// every reply, the header status derived from them after every read of the device status, the menu
// of the transmitter-specific status bytes and the version-information group of the supervision menu.
#pragma once

#include <string>

#include "frame/procedures.hpp"
#include "identity/io_slots.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

// Each attribute procedure fills the host's variable object in place and returns that reference.
// Each name after the ComputeVarAttrs_ prefix matches an entry in kDeviceStatusVariables.
Ref<IHartVariable> ComputeVarAttrs_response_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_device_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_comm_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_header_state(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_header_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__LASTCOMMUNICATIONSTATUS(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);

void ExecuteMethodBody_header_status_update(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                            bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_header_status_update(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

Ref<IHartMenu> ComputeMenuAttrs_flow_root_status(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SupervisionInfoGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SupervisionInfoGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);

// Every item here leaves its validity as the host holds it.
inline constexpr frame::VariableProcedures kDeviceStatusVariables[] = {
    {"response_code", ComputeVarAttrs_response_code, ComputeVarValidity_Unchanged},
    {"device_status", ComputeVarAttrs_device_status, ComputeVarValidity_Unchanged},
    {"comm_status", ComputeVarAttrs_comm_status, ComputeVarValidity_Unchanged},
    {"header_state", ComputeVarAttrs_header_state, ComputeVarValidity_Unchanged},
    {"header_status", ComputeVarAttrs_header_status, ComputeVarValidity_Unchanged},
    {"__KVX__LASTCOMMUNICATIONSTATUS", ComputeVarAttrs___KVX__LASTCOMMUNICATIONSTATUS, ComputeVarValidity_Unchanged},
};

// Each _OFFLINE name has its own entry, even though its procedure reuses the online builder and
// name.
inline constexpr frame::MenuProcedure kDeviceStatusMenus[] = {
    {"flow_root_status", ComputeMenuAttrs_flow_root_status},
    {"SupervisionInfoGroup_Menu", ComputeMenuAttrs_SupervisionInfoGroup_Menu},
    {"SupervisionInfoGroup_Menu_OFFLINE", ComputeMenuAttrs_SupervisionInfoGroup_Menu_OFFLINE},
};

// This name must stay equal to the string device_status passes to PostReadActions. Otherwise,
// reading the status no longer updates header_state and header_status.
inline constexpr frame::MethodProcedures kDeviceStatusMethods[] = {
    {"header_status_update", ExecuteMethodBody_header_status_update, ComputeMethodAttrs_header_status_update,
     ComputeMethodValidity_Unchanged},
};

// In C++, designated initializers must follow the declaration order of SubsystemItems's members.
// The three tables above are bound here by member name.
inline constexpr frame::SubsystemItems kDeviceStatusItems{
    .variables = kDeviceStatusVariables, .menus = kDeviceStatusMenus, .methods = kDeviceStatusMethods};

}  // namespace tarvelo::identity
