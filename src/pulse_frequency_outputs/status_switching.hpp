// The status output's switching: delays, time constant, measuring mode, actual state and simulation.
//
// The switch-on side (switch-on delay, time constant) exists for the flow direction and the limit
// assignments, the switch-off side (switch-off delay, measuring mode) for the limit assignments only;
// the actual state and the simulation exist for every assignment other than OFF.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// These are attributes procedures, one per channel for each of seven settings; each one also sets
// the setting's validity.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPPICKUPDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPPICKUPDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The dropout delay builder uses the switch-off validity, the same test the measuring mode uses.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPDROPOUTDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPDROPOUTDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// All three timing settings are in seconds from 0 to 100. The time constant is shown with two
// decimal places, the delays with four.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The measuring mode runs a per-channel symmetry test before each edit and offers SYMMETRY only
// while that test's flag is 1.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// NOMINALSTATE is labelled ACTUAL STATUS. It is read-only, carries class flags 2 and 9, and offers
// NON CONDUCTIVE (0) and CONDUCTIVE (1).
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPNOMINALSTATE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPNOMINALSTATE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The simulation switch gates the simulated value: SIMVAL of a channel is valid only while
// SIMSWITCHPOINT of the same channel equals 1.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity procedures ignore the model argument; each uses the same test as its attributes
// procedure.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPPICKUPDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPPICKUPDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPDROPOUTDELAY1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPDROPOUTDELAY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPNOMINALSTATE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPNOMINALSTATE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMSWITCHPOINT1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMSWITCHPOINT2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each row links a variable name to its attributes and validity procedures only by position. The
// name, both procedures and the channel number in a row must all refer to the same setting.
inline constexpr frame::VariableProcedures kStatusSwitchingVariables[] = {
    {"STATEOUTPPICKUPDELAY1", ComputeVarAttrs_STATEOUTPPICKUPDELAY1, ComputeVarValidity_STATEOUTPPICKUPDELAY1},
    {"STATEOUTPPICKUPDELAY2", ComputeVarAttrs_STATEOUTPPICKUPDELAY2, ComputeVarValidity_STATEOUTPPICKUPDELAY2},
    {"STATEOUTPDROPOUTDELAY1", ComputeVarAttrs_STATEOUTPDROPOUTDELAY1, ComputeVarValidity_STATEOUTPDROPOUTDELAY1},
    {"STATEOUTPDROPOUTDELAY2", ComputeVarAttrs_STATEOUTPDROPOUTDELAY2, ComputeVarValidity_STATEOUTPDROPOUTDELAY2},
    {"STATEOUTPTIMECONST1", ComputeVarAttrs_STATEOUTPTIMECONST1, ComputeVarValidity_STATEOUTPTIMECONST1},
    {"STATEOUTPTIMECONST2", ComputeVarAttrs_STATEOUTPTIMECONST2, ComputeVarValidity_STATEOUTPTIMECONST2},
    {"STATEOUTPMEASURINGMODE1", ComputeVarAttrs_STATEOUTPMEASURINGMODE1, ComputeVarValidity_STATEOUTPMEASURINGMODE1},
    {"STATEOUTPMEASURINGMODE2", ComputeVarAttrs_STATEOUTPMEASURINGMODE2, ComputeVarValidity_STATEOUTPMEASURINGMODE2},
    {"STATEOUTPNOMINALSTATE1", ComputeVarAttrs_STATEOUTPNOMINALSTATE1, ComputeVarValidity_STATEOUTPNOMINALSTATE1},
    {"STATEOUTPNOMINALSTATE2", ComputeVarAttrs_STATEOUTPNOMINALSTATE2, ComputeVarValidity_STATEOUTPNOMINALSTATE2},
    {"STATEOUTPSIMSWITCHPOINT1", ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT1, ComputeVarValidity_STATEOUTPSIMSWITCHPOINT1},
    {"STATEOUTPSIMSWITCHPOINT2", ComputeVarAttrs_STATEOUTPSIMSWITCHPOINT2, ComputeVarValidity_STATEOUTPSIMSWITCHPOINT2},
    {"STATEOUTPSIMVAL1", ComputeVarAttrs_STATEOUTPSIMVAL1, ComputeVarValidity_STATEOUTPSIMVAL1},
    {"STATEOUTPSIMVAL2", ComputeVarAttrs_STATEOUTPSIMVAL2, ComputeVarValidity_STATEOUTPSIMVAL2},
};

// Only variables are registered here. The relation that refreshes the switch points belongs to
// kStatusAssignmentItems.
inline constexpr frame::SubsystemItems kStatusSwitchingItems{.variables = kStatusSwitchingVariables};

}  // namespace tarvelo::pulse_frequency_outputs
