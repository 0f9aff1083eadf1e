// What each totalizer sums (TOTASSIGNn) and the three unit variables of its own, of which only the one
// that fits the summed quantity is valid; and the relations that re-read the on and off values of the
// status and relay outputs, whose unit follows a totalizer while they watch its limit.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each variable has an attribute procedure and a validity procedure. For the assignments, validity
// is always true.
Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The unit procedures are declared by quantity, not by totalizer. Each pair applies its quantity's
// rule to its own totalizer number.
Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Triggered by TOTASSIGN1 to TOTASSIGN3. Refreshes the on and off values of the status and relay
// outputs.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTASSIGN_Refresh(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartRefreshRelation>& obj);
// Triggered by the nine unit variables. Refreshes the same eight output values as the assignment
// relation.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTUNIT_Refresh(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartRefreshRelation>& obj);

// Maps each variable name to its attribute procedure and its validity procedure. Names must match
// those that TotalizerItem builds in the source, such as TOTASSIGN2, because the menus and the
// Sums checks look variables up by those strings. Order follows the quantity, then the totalizer.
inline constexpr frame::VariableProcedures kTotalizerAssignmentVariables[] = {
    {"TOTASSIGN1", ComputeVarAttrs_TOTASSIGN1, ComputeVarValidity_TOTASSIGN1},
    {"TOTASSIGN2", ComputeVarAttrs_TOTASSIGN2, ComputeVarValidity_TOTASSIGN2},
    {"TOTASSIGN3", ComputeVarAttrs_TOTASSIGN3, ComputeVarValidity_TOTASSIGN3},
    {"TOTUNITMASS1", ComputeVarAttrs_TOTUNITMASS1, ComputeVarValidity_TOTUNITMASS1},
    {"TOTUNITMASS2", ComputeVarAttrs_TOTUNITMASS2, ComputeVarValidity_TOTUNITMASS2},
    {"TOTUNITMASS3", ComputeVarAttrs_TOTUNITMASS3, ComputeVarValidity_TOTUNITMASS3},
    {"TOTUNITVOL1", ComputeVarAttrs_TOTUNITVOL1, ComputeVarValidity_TOTUNITVOL1},
    {"TOTUNITVOL2", ComputeVarAttrs_TOTUNITVOL2, ComputeVarValidity_TOTUNITVOL2},
    {"TOTUNITVOL3", ComputeVarAttrs_TOTUNITVOL3, ComputeVarValidity_TOTUNITVOL3},
    {"TOTUNITSTDVOL1", ComputeVarAttrs_TOTUNITSTDVOL1, ComputeVarValidity_TOTUNITSTDVOL1},
    {"TOTUNITSTDVOL2", ComputeVarAttrs_TOTUNITSTDVOL2, ComputeVarValidity_TOTUNITSTDVOL2},
    {"TOTUNITSTDVOL3", ComputeVarAttrs_TOTUNITSTDVOL3, ComputeVarValidity_TOTUNITSTDVOL3},
};

// The relation names under which the two refresh procedures are registered.
inline constexpr frame::RelationProcedure kTotalizerAssignmentRelations[] = {
    {"TOTASSIGN_Refresh", ComputeRefreshSpecifier_TOTASSIGN_Refresh},
    {"TOTUNIT_Refresh", ComputeRefreshSpecifier_TOTUNIT_Refresh},
};

// Gives the frame this subsystem's variables and relations; the totalizer menus are registered
// separately.
inline constexpr frame::SubsystemItems kTotalizerAssignmentItems{.variables = kTotalizerAssignmentVariables,
                                                                 .relations = kTotalizerAssignmentRelations};

}  // namespace tarvelo::totalizers_supervision
