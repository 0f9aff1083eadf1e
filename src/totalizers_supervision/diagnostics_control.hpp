// Steering of the advanced diagnostics: how and when values are acquired, the history reset, the
// user reference condition and its selection, the warning mode, and the re-read of the reference
// values when the selection changes. All of it exists only with the advanced diagnostics option.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each control variable gets a pair of procedures of one shape, taking kernel, model and a
// reference to the variable and returning Ref<IHartVariable>. The pair is bound to the item's name
// in kDiagnosticsControlVariables below.
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEACQUSIITIONMODE(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEACQUSITIONPERIODE(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEDOACQUISITION(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCERESETHISTORY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEREFCONDUSER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// MAINTENANCESELECTREFCOND chooses which reference values are valid: 0 makes the factory reference
// values valid and 1 the user ones, as ValidityOf in diagnostics_values.cpp checks.
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCESELECTREFCOND(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The warning levels of all six quantities are valid only while MAINTENANCEWARNINGMODE is 0 and
// the VERSIONINFOFCHIPADVDIG option bit is 1.
Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEWARNINGMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The acquisition mode's value matters elsewhere too: while it is 0, DeviationsSupervised in
// error_assignment.cpp is false and the deviation limit entries 92 to 97 drop out of
// SUPERVISIONASSIGNSYSERROR.
Ref<IHartVariable> ComputeVarValidity_MAINTENANCEACQUSIITIONMODE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCEACQUSITIONPERIODE(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCEDOACQUISITION(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCERESETHISTORY(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCEREFCONDUSER(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCESELECTREFCOND(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MAINTENANCEWARNINGMODE(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj);

// This is the only relation here and it belongs to the reference selector. It fills a
// Ref<IHartRefreshRelation> rather than a variable and is registered under the item name with the
// _Refresh suffix.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_MAINTENANCESELECTREFCOND_Refresh(KernelArg kernel, ModelArg model,
                                                                                   Ref<IHartRefreshRelation>& obj);

// Seven rows, one per control variable. Each row's name string matches the suffix of its
// procedures exactly, spellings such as MAINTENANCEACQUSIITIONMODE and
// MAINTENANCEACQUSITIONPERIODE included, so a rename must change both.
inline constexpr frame::VariableProcedures kDiagnosticsControlVariables[] = {
    {"MAINTENANCEACQUSIITIONMODE", ComputeVarAttrs_MAINTENANCEACQUSIITIONMODE,
     ComputeVarValidity_MAINTENANCEACQUSIITIONMODE},
    {"MAINTENANCEACQUSITIONPERIODE", ComputeVarAttrs_MAINTENANCEACQUSITIONPERIODE,
     ComputeVarValidity_MAINTENANCEACQUSITIONPERIODE},
    {"MAINTENANCEDOACQUISITION", ComputeVarAttrs_MAINTENANCEDOACQUISITION, ComputeVarValidity_MAINTENANCEDOACQUISITION},
    {"MAINTENANCERESETHISTORY", ComputeVarAttrs_MAINTENANCERESETHISTORY, ComputeVarValidity_MAINTENANCERESETHISTORY},
    {"MAINTENANCEREFCONDUSER", ComputeVarAttrs_MAINTENANCEREFCONDUSER, ComputeVarValidity_MAINTENANCEREFCONDUSER},
    {"MAINTENANCESELECTREFCOND", ComputeVarAttrs_MAINTENANCESELECTREFCOND, ComputeVarValidity_MAINTENANCESELECTREFCOND},
    {"MAINTENANCEWARNINGMODE", ComputeVarAttrs_MAINTENANCEWARNINGMODE, ComputeVarValidity_MAINTENANCEWARNINGMODE},
};

inline constexpr frame::RelationProcedure kDiagnosticsControlRelations[] = {
    {"MAINTENANCESELECTREFCOND_Refresh", ComputeRefreshSpecifier_MAINTENANCESELECTREFCOND_Refresh},
};

// Gathers both tables into one item set. Members not named in the designated initializer, such as
// .menus, are left at their defaults.
inline constexpr frame::SubsystemItems kDiagnosticsControlItems{.variables = kDiagnosticsControlVariables,
                                                                .relations = kDiagnosticsControlRelations};

}  // namespace tarvelo::totalizers_supervision
