// The HART universal identity: who the device is (manufacturer, model, identifiers, revisions), the user
// texts it keeps (tag, message, descriptor, date, final assembly number), its polling address and
// transfer function, the percent of range, and the two small menus that show some of them.
//
// Their texts are the universal description's: an untagged English part, then French, German and
// romanised Japanese parts, joined at request time. None of these items sets its validity.
#pragma once

#include "frame/procedures.hpp"
#include "identity/io_slots.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartVariable;
using platform::Ref;

Ref<IHartVariable> ComputeVarAttrs_manufacturer_id(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_device_type(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_device_id(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_request_preambles(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_universal_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_transmitter_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_software_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_hardware_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_polling_address(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_final_assembly_number(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_tag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_message(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_descriptor(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_date(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_transfer_function(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_flow_percent_range(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

Ref<IHartMenu> ComputeMenuAttrs_flow_root_hart(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_flow_root_device_revisions(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Validity: the host's object keeps what it holds (ComputeVarValidity_Unchanged).
inline constexpr frame::VariableProcedures kHartIdentityVariables[] = {
    {"manufacturer_id", ComputeVarAttrs_manufacturer_id, ComputeVarValidity_Unchanged},
    {"device_type", ComputeVarAttrs_device_type, ComputeVarValidity_Unchanged},
    {"device_id", ComputeVarAttrs_device_id, ComputeVarValidity_Unchanged},
    {"request_preambles", ComputeVarAttrs_request_preambles, ComputeVarValidity_Unchanged},
    {"universal_revision", ComputeVarAttrs_universal_revision, ComputeVarValidity_Unchanged},
    {"transmitter_revision", ComputeVarAttrs_transmitter_revision, ComputeVarValidity_Unchanged},
    {"software_revision", ComputeVarAttrs_software_revision, ComputeVarValidity_Unchanged},
    {"hardware_revision", ComputeVarAttrs_hardware_revision, ComputeVarValidity_Unchanged},
    {"polling_address", ComputeVarAttrs_polling_address, ComputeVarValidity_Unchanged},
    {"final_assembly_number", ComputeVarAttrs_final_assembly_number, ComputeVarValidity_Unchanged},
    {"tag", ComputeVarAttrs_tag, ComputeVarValidity_Unchanged},
    {"message", ComputeVarAttrs_message, ComputeVarValidity_Unchanged},
    {"descriptor", ComputeVarAttrs_descriptor, ComputeVarValidity_Unchanged},
    {"date", ComputeVarAttrs_date, ComputeVarValidity_Unchanged},
    {"transfer_function", ComputeVarAttrs_transfer_function, ComputeVarValidity_Unchanged},
    {"flow_percent_range", ComputeVarAttrs_flow_percent_range, ComputeVarValidity_Unchanged},
};

inline constexpr frame::MenuProcedure kHartIdentityMenus[] = {
    {"flow_root_hart", ComputeMenuAttrs_flow_root_hart},
    {"flow_root_device_revisions", ComputeMenuAttrs_flow_root_device_revisions},
};

inline constexpr frame::SubsystemItems kHartIdentityItems{.variables = kHartIdentityVariables,
                                                          .menus = kHartIdentityMenus};

}  // namespace tarvelo::identity
