// The zero-point and density adjustments made in the field.
//
// The start items are device parameters that the user sets to START or CANCEL; after each change the
// item's relation has the host re-read the item and the sensor values the action changes.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// One attribute procedure per item. Each sets the item's validity first and then its remaining
// attributes on obj.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAZEROPOINTADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The zero-point result is read only and valid only while the zero-point start item holds START.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAZEROPOINT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYADJMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Set value 1 is valid for any nonzero adjustment mode, and set value 2 only in mode 2.
Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYSETVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The measure-fluid start items are gated by the 10 % window around the measured density; the
// second one also requires mode 2.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAMEASUREFLUID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYSETVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAMEASUREFLUID2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARARESTOREORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures recompute validity alone, with the same predicate as the matching attribute
// procedure. Three of them (zero-point start, adjustment mode and restore) are always valid.
Ref<IHartVariable> ComputeVarValidity_PROCPARAZEROPOINTADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAZEROPOINT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYADJMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYSETVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAMEASUREFLUID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYSETVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAMEASUREFLUID2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARARESTOREORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The relation procedures ignore kernel and model: each returns fixed lists whatever the device
// state, so a relation never changes at run time.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAZEROPOINTADJ_Refresh(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARADENSITYADJMODE_Refresh(KernelArg kernel, ModelArg model,
                                                                                 Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAMEASUREFLUID_Refresh(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAMEASUREFLUID2_Refresh(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARADENSITYADJ_Refresh(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARARESTOREORIG_Refresh(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartRefreshRelation>& obj);

// Nine entries, one per item, each binding the item name to its attribute and validity procedures.
// An inline constexpr variable has a single definition shared by every translation unit that
// includes this header.
inline constexpr frame::VariableProcedures kAdjustmentVariables[] = {
    {"PROCPARAZEROPOINTADJ", ComputeVarAttrs_PROCPARAZEROPOINTADJ, ComputeVarValidity_PROCPARAZEROPOINTADJ},
    {"PROCPARAZEROPOINT", ComputeVarAttrs_PROCPARAZEROPOINT, ComputeVarValidity_PROCPARAZEROPOINT},
    {"PROCPARADENSITYADJMODE", ComputeVarAttrs_PROCPARADENSITYADJMODE, ComputeVarValidity_PROCPARADENSITYADJMODE},
    {"PROCPARADENSITYSETVAL", ComputeVarAttrs_PROCPARADENSITYSETVAL, ComputeVarValidity_PROCPARADENSITYSETVAL},
    {"PROCPARAMEASUREFLUID", ComputeVarAttrs_PROCPARAMEASUREFLUID, ComputeVarValidity_PROCPARAMEASUREFLUID},
    {"PROCPARADENSITYSETVAL2", ComputeVarAttrs_PROCPARADENSITYSETVAL2, ComputeVarValidity_PROCPARADENSITYSETVAL2},
    {"PROCPARAMEASUREFLUID2", ComputeVarAttrs_PROCPARAMEASUREFLUID2, ComputeVarValidity_PROCPARAMEASUREFLUID2},
    {"PROCPARADENSITYADJ", ComputeVarAttrs_PROCPARADENSITYADJ, ComputeVarValidity_PROCPARADENSITYADJ},
    {"PROCPARARESTOREORIG", ComputeVarAttrs_PROCPARARESTOREORIG, ComputeVarValidity_PROCPARARESTOREORIG},
};

// Six relations, each named after the item that triggers it plus _Refresh. The zero-point result
// and both set values have no relation of their own; they are re-read through the relations of
// other items.
inline constexpr frame::RelationProcedure kAdjustmentRelations[] = {
    {"PROCPARAZEROPOINTADJ_Refresh", ComputeRefreshSpecifier_PROCPARAZEROPOINTADJ_Refresh},
    {"PROCPARADENSITYADJMODE_Refresh", ComputeRefreshSpecifier_PROCPARADENSITYADJMODE_Refresh},
    {"PROCPARAMEASUREFLUID_Refresh", ComputeRefreshSpecifier_PROCPARAMEASUREFLUID_Refresh},
    {"PROCPARAMEASUREFLUID2_Refresh", ComputeRefreshSpecifier_PROCPARAMEASUREFLUID2_Refresh},
    {"PROCPARADENSITYADJ_Refresh", ComputeRefreshSpecifier_PROCPARADENSITYADJ_Refresh},
    {"PROCPARARESTOREORIG_Refresh", ComputeRefreshSpecifier_PROCPARARESTOREORIG_Refresh},
};

// Groups both tables as this subsystem's items.
inline constexpr frame::SubsystemItems kAdjustmentItems{.variables = kAdjustmentVariables,
                                                        .relations = kAdjustmentRelations};

}  // namespace tarvelo::measurement
