// The counting mode and the reset command of each totalizer, which exist while it is assigned, and the
// reset and failsafe mode that act on all totalizers. A reset command re-reads itself after a change.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each item has a pair of procedures. ComputeVarAttrs_* fills every attribute of the variable
// object passed by reference, including validity, and returns that same object.
// ComputeVarValidity_* computes validity alone.
Ref<IHartVariable> ComputeVarAttrs_TOTMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTRST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTRST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTRST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTRST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTRST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTRST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTALLRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTALLRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_TOTALLFAILSAFEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_TOTALLFAILSAFEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Each relation procedure fills the source and target lists of the relation object and returns it.
// The part before _Refresh is not always the variable's name: see TOTRSTALL versus TOTALLRST.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST1_Refresh(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST2_Refresh(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST3_Refresh(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRSTALL_Refresh(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartRefreshRelation>& obj);

// Registry of this part's variables. Each entry binds an item name to its attribute and validity
// procedures. The names must be spelled exactly as the refresh relations and other lookups use
// them, because entries are keyed by these strings.
inline constexpr frame::VariableProcedures kTotalizerModeVariables[] = {
    {"TOTMODE1", ComputeVarAttrs_TOTMODE1, ComputeVarValidity_TOTMODE1},
    {"TOTMODE2", ComputeVarAttrs_TOTMODE2, ComputeVarValidity_TOTMODE2},
    {"TOTMODE3", ComputeVarAttrs_TOTMODE3, ComputeVarValidity_TOTMODE3},
    {"TOTRST1", ComputeVarAttrs_TOTRST1, ComputeVarValidity_TOTRST1},
    {"TOTRST2", ComputeVarAttrs_TOTRST2, ComputeVarValidity_TOTRST2},
    {"TOTRST3", ComputeVarAttrs_TOTRST3, ComputeVarValidity_TOTRST3},
    {"TOTALLRST", ComputeVarAttrs_TOTALLRST, ComputeVarValidity_TOTALLRST},
    {"TOTALLFAILSAFEMODE", ComputeVarAttrs_TOTALLFAILSAFEMODE, ComputeVarValidity_TOTALLFAILSAFEMODE},
};

// The relations, keyed by their own names. TOTRSTALL_Refresh is the one for the variable
// TOTALLRST.
inline constexpr frame::RelationProcedure kTotalizerModeRelations[] = {
    {"TOTRST1_Refresh", ComputeRefreshSpecifier_TOTRST1_Refresh},
    {"TOTRST2_Refresh", ComputeRefreshSpecifier_TOTRST2_Refresh},
    {"TOTRST3_Refresh", ComputeRefreshSpecifier_TOTRST3_Refresh},
    {"TOTRSTALL_Refresh", ComputeRefreshSpecifier_TOTRSTALL_Refresh},
};

// Bundles both tables by designated initializers. Any member not named, such as collections, keeps
// its default value.
inline constexpr frame::SubsystemItems kTotalizerModeItems{.variables = kTotalizerModeVariables,
                                                           .relations = kTotalizerModeRelations};

}  // namespace tarvelo::totalizers_supervision
