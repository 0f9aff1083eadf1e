// The frequency output: which quantity it carries and the frequency range it spans.
//
// The assignment exists whenever the channel runs in FREQUENCY mode; the start and end frequencies only
// while a quantity other than OFF is assigned. A new assignment re-reads the two values whose unit
// follows it and the simulation switch.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Attribute procedures for the assignment, start frequency and end frequency of output 1 and
// output 2. The trailing digit is the channel number, and the host reaches each one only through
// the name given in kFrequencyAssignmentVariables.
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// One validity procedure per item above, paired in the table below with the attribute procedure of
// the same item.
Ref<IHartVariable> ComputeVarValidity_FREQOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// One refresh relation per channel, keyed to that channel's assignment.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPASSIGN1_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPASSIGN2_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);

// Each row binds an item name to its attribute and validity procedures. A name written wrongly
// here leaves that item in no table, so its requests come back unchanged.
inline constexpr frame::VariableProcedures kFrequencyAssignmentVariables[] = {
    {"FREQOUTPASSIGN1", ComputeVarAttrs_FREQOUTPASSIGN1, ComputeVarValidity_FREQOUTPASSIGN1},
    {"FREQOUTPASSIGN2", ComputeVarAttrs_FREQOUTPASSIGN2, ComputeVarValidity_FREQOUTPASSIGN2},
    {"FREQOUTPSTARTFREQ1", ComputeVarAttrs_FREQOUTPSTARTFREQ1, ComputeVarValidity_FREQOUTPSTARTFREQ1},
    {"FREQOUTPSTARTFREQ2", ComputeVarAttrs_FREQOUTPSTARTFREQ2, ComputeVarValidity_FREQOUTPSTARTFREQ2},
    {"FREQOUTPENDFREQ1", ComputeVarAttrs_FREQOUTPENDFREQ1, ComputeVarValidity_FREQOUTPENDFREQ1},
    {"FREQOUTPENDFREQ2", ComputeVarAttrs_FREQOUTPENDFREQ2, ComputeVarValidity_FREQOUTPENDFREQ2},
};

// Each relation name is the assignment item's name plus "_Refresh", bound to its procedure.
inline constexpr frame::RelationProcedure kFrequencyAssignmentRelations[] = {
    {"FREQOUTPASSIGN1_Refresh", ComputeRefreshSpecifier_FREQOUTPASSIGN1_Refresh},
    {"FREQOUTPASSIGN2_Refresh", ComputeRefreshSpecifier_FREQOUTPASSIGN2_Refresh},
};

// Gathers both tables into this file's entry, kFrequencyAssignmentItems, of kParts in items.hpp.
inline constexpr frame::SubsystemItems kFrequencyAssignmentItems{.variables = kFrequencyAssignmentVariables,
                                                                 .relations = kFrequencyAssignmentRelations};

}  // namespace tarvelo::pulse_frequency_outputs
