// The frequency output's signal forming, its failsafe behaviour, its actual frequency and its simulation.
//
// All of them exist while the channel runs as a frequency output with a quantity assigned; the
// failsafe frequency and the simulated frequency need their own switch as well.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Attribute procedures, two per item, with the channel number as the last digit. Each applies the
// item's validity before setting its label, unit and type.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The output signal procedures take their choices from the shared OutputSignalType.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIGNAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIGNAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The time constant is in seconds, limited to 0 through 100.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The failsafe mode procedures offer the choice whose value 1 makes FREQOUTPFAILSAFEVAL of the
// same channel exist.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPFAILSAFEVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The NOMINALVAL items carry the actual frequency and are the only read-only items declared here.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPNOMINALVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPNOMINALVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The simulation switches decide whether FREQOUTPSIMVAL of the same channel exists, and each has a
// refresh relation below.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures under the same item names. ModelArg is declared, but their definitions
// ignore it.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPMEASURINGMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPMEASURINGMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIGNAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIGNAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// FAILSAFEVAL validity also needs FREQOUTPFAILSAFEMODE at 1, and SIMVAL validity needs
// FREQOUTPSIMMODE at 1. The rest need only FREQUENCY mode and a nonzero assignment.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPFAILSAFEVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPNOMINALVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPNOMINALVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// One refresh relation per channel, pairing the simulated value with its simulation switch.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPSIMMODE1_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPSIMMODE2_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);

// Sixteen rows, eight items for each of the two channels. The host reaches a procedure only
// through the name in its row, so the name, the attribute procedure and the validity procedure of
// a row must all be for the same item.
inline constexpr frame::VariableProcedures kFrequencySettingVariables[] = {
    {"FREQOUTPMEASURINGMODE1", ComputeVarAttrs_FREQOUTPMEASURINGMODE1, ComputeVarValidity_FREQOUTPMEASURINGMODE1},
    {"FREQOUTPMEASURINGMODE2", ComputeVarAttrs_FREQOUTPMEASURINGMODE2, ComputeVarValidity_FREQOUTPMEASURINGMODE2},
    {"FREQOUTPSIGNAL1", ComputeVarAttrs_FREQOUTPSIGNAL1, ComputeVarValidity_FREQOUTPSIGNAL1},
    {"FREQOUTPSIGNAL2", ComputeVarAttrs_FREQOUTPSIGNAL2, ComputeVarValidity_FREQOUTPSIGNAL2},
    {"FREQOUTPTIMECONST1", ComputeVarAttrs_FREQOUTPTIMECONST1, ComputeVarValidity_FREQOUTPTIMECONST1},
    {"FREQOUTPTIMECONST2", ComputeVarAttrs_FREQOUTPTIMECONST2, ComputeVarValidity_FREQOUTPTIMECONST2},
    {"FREQOUTPFAILSAFEMODE1", ComputeVarAttrs_FREQOUTPFAILSAFEMODE1, ComputeVarValidity_FREQOUTPFAILSAFEMODE1},
    {"FREQOUTPFAILSAFEMODE2", ComputeVarAttrs_FREQOUTPFAILSAFEMODE2, ComputeVarValidity_FREQOUTPFAILSAFEMODE2},
    {"FREQOUTPFAILSAFEVAL1", ComputeVarAttrs_FREQOUTPFAILSAFEVAL1, ComputeVarValidity_FREQOUTPFAILSAFEVAL1},
    {"FREQOUTPFAILSAFEVAL2", ComputeVarAttrs_FREQOUTPFAILSAFEVAL2, ComputeVarValidity_FREQOUTPFAILSAFEVAL2},
    {"FREQOUTPNOMINALVAL1", ComputeVarAttrs_FREQOUTPNOMINALVAL1, ComputeVarValidity_FREQOUTPNOMINALVAL1},
    {"FREQOUTPNOMINALVAL2", ComputeVarAttrs_FREQOUTPNOMINALVAL2, ComputeVarValidity_FREQOUTPNOMINALVAL2},
    {"FREQOUTPSIMMODE1", ComputeVarAttrs_FREQOUTPSIMMODE1, ComputeVarValidity_FREQOUTPSIMMODE1},
    {"FREQOUTPSIMMODE2", ComputeVarAttrs_FREQOUTPSIMMODE2, ComputeVarValidity_FREQOUTPSIMMODE2},
    {"FREQOUTPSIMVAL1", ComputeVarAttrs_FREQOUTPSIMVAL1, ComputeVarValidity_FREQOUTPSIMVAL1},
    {"FREQOUTPSIMVAL2", ComputeVarAttrs_FREQOUTPSIMVAL2, ComputeVarValidity_FREQOUTPSIMVAL2},
};

// Each relation name is the simulation switch's item name plus "_Refresh".
inline constexpr frame::RelationProcedure kFrequencySettingRelations[] = {
    {"FREQOUTPSIMMODE1_Refresh", ComputeRefreshSpecifier_FREQOUTPSIMMODE1_Refresh},
    {"FREQOUTPSIMMODE2_Refresh", ComputeRefreshSpecifier_FREQOUTPSIMMODE2_Refresh},
};

// Becomes the kFrequencySettingItems entry of kParts in items.hpp. A procedure declared above but
// left out of both tables is not reached through this subsystem.
inline constexpr frame::SubsystemItems kFrequencySettingItems{.variables = kFrequencySettingVariables,
                                                              .relations = kFrequencySettingRelations};

}  // namespace tarvelo::pulse_frequency_outputs
