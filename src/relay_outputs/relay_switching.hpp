// How each relay switches: the switch-on and switch-off delays, the measuring mode, the time constant,
// and the contact's actual state.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures, five per relay, in the same order as the table below. Each takes the host
// variable by reference, fills it and returns it.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPPICKUPDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPDROPOUTDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPNOMINALSTATE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Relay 2's declarations repeat relay 1's with the suffix 2; their definitions differ only in the
// descriptor they pass.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPPICKUPDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPDROPOUTDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPNOMINALSTATE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity procedures share the attribute signature, so both kinds fit the VariableProcedures
// table. Each recomputes only whether its variable is valid.
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPPICKUPDELAY1(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPDROPOUTDELAY1(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPNOMINALSTATE1(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
// Relay 2's validity procedures, in the same order as relay 1's.
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPPICKUPDELAY2(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPDROPOUTDELAY2(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPNOMINALSTATE2(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);

// Maps each variable name to its attribute and validity procedures. An entry is found by its
// string, so the string must match the variable name exactly. A name listed twice, or a pair
// crossed between relays, would attach the wrong rules. There are ten entries, five per relay.
inline constexpr frame::VariableProcedures kRelaySwitchingVariables[] = {
    {"STATERELOUTPPICKUPDELAY1", ComputeVarAttrs_STATERELOUTPPICKUPDELAY1, ComputeVarValidity_STATERELOUTPPICKUPDELAY1},
    {"STATERELOUTPDROPOUTDELAY1", ComputeVarAttrs_STATERELOUTPDROPOUTDELAY1,
     ComputeVarValidity_STATERELOUTPDROPOUTDELAY1},
    {"STATERELOUTPMEASURINGMODE1", ComputeVarAttrs_STATERELOUTPMEASURINGMODE1,
     ComputeVarValidity_STATERELOUTPMEASURINGMODE1},
    {"STATERELOUTPTIMECONST1", ComputeVarAttrs_STATERELOUTPTIMECONST1, ComputeVarValidity_STATERELOUTPTIMECONST1},
    {"STATERELOUTPNOMINALSTATE1", ComputeVarAttrs_STATERELOUTPNOMINALSTATE1,
     ComputeVarValidity_STATERELOUTPNOMINALSTATE1},
    {"STATERELOUTPPICKUPDELAY2", ComputeVarAttrs_STATERELOUTPPICKUPDELAY2, ComputeVarValidity_STATERELOUTPPICKUPDELAY2},
    {"STATERELOUTPDROPOUTDELAY2", ComputeVarAttrs_STATERELOUTPDROPOUTDELAY2,
     ComputeVarValidity_STATERELOUTPDROPOUTDELAY2},
    {"STATERELOUTPMEASURINGMODE2", ComputeVarAttrs_STATERELOUTPMEASURINGMODE2,
     ComputeVarValidity_STATERELOUTPMEASURINGMODE2},
    {"STATERELOUTPTIMECONST2", ComputeVarAttrs_STATERELOUTPTIMECONST2, ComputeVarValidity_STATERELOUTPTIMECONST2},
    {"STATERELOUTPNOMINALSTATE2", ComputeVarAttrs_STATERELOUTPNOMINALSTATE2,
     ComputeVarValidity_STATERELOUTPNOMINALSTATE2},
};

// Bundles this file's variables for registration. Only variables are set here, no methods or
// menus.
inline constexpr frame::SubsystemItems kRelaySwitchingItems{.variables = kRelaySwitchingVariables};

}  // namespace tarvelo::relay_outputs
