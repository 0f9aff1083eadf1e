// The density-function selectors: the density function itself, the flexible mode, and the two refresh
// relations that re-read what depends on them.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Fills every attribute of the density-function selector and is reached through its row in
// kDensityFunctionVariables.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARADENSFUNCTIONASSIGN(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
// Returns only the validity, decided by the density-function option flag.
Ref<IHartVariable> ComputeVarValidity_DENSITYPARADENSFUNCTIONASSIGN(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
// These are the attrs and validity procedures of the flexible mode, the pair the second table row
// names.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSMODE(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);

// Each relation procedure returns obj filled with the items to re-read and the item whose change
// triggers them.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_DENSITYPARADENSFUNCTIONASSIGN_Refresh(
    KernelArg kernel, ModelArg model, Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_DENSITYPARAFLEXDENSMODE_Refresh(KernelArg kernel, ModelArg model,
                                                                                  Ref<IHartRefreshRelation>& obj);

// Each row holds a variable name, its attrs procedure and its validity procedure; the name must
// equal the variable the procedures serve.
inline constexpr frame::VariableProcedures kDensityFunctionVariables[] = {
    {"DENSITYPARADENSFUNCTIONASSIGN", ComputeVarAttrs_DENSITYPARADENSFUNCTIONASSIGN,
     ComputeVarValidity_DENSITYPARADENSFUNCTIONASSIGN},
    {"DENSITYPARAFLEXDENSMODE", ComputeVarAttrs_DENSITYPARAFLEXDENSMODE, ComputeVarValidity_DENSITYPARAFLEXDENSMODE},
};

// Each relation name is the trigger's variable name plus _Refresh, paired with its procedure.
inline constexpr frame::RelationProcedure kDensityFunctionRelations[] = {
    {"DENSITYPARADENSFUNCTIONASSIGN_Refresh", ComputeRefreshSpecifier_DENSITYPARADENSFUNCTIONASSIGN_Refresh},
    {"DENSITYPARAFLEXDENSMODE_Refresh", ComputeRefreshSpecifier_DENSITYPARAFLEXDENSMODE_Refresh},
};

// Gathers both arrays for kParts; the menu field stays empty because the density menus come from
// kDensityMenuItems.
inline constexpr frame::SubsystemItems kDensityFunctionItems{.variables = kDensityFunctionVariables,
                                                             .relations = kDensityFunctionRelations};

}  // namespace tarvelo::measurement
