// The supervision operation: simulation of the failsafe mode and of one measured value, system reset
// and troubleshooting, the operating hours and the present and previous system condition. Writing a
// reset and reading the present condition drive the reset behaviour of the DTM.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each attribute procedure defined in supervision.cpp has a validity partner of the same shape,
// and both return the object they were given.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMFAILSAFEMODE(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMFAILSAFEMODE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
// The measurand decides the validity and the unit of the simulated value declared next; OFF makes
// that value invalid.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMMEASVAR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMMEASVAR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Which reset entries are offered depends on the access level at the moment the attributes are
// computed.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Troubleshooting is valid only with service access, and its entry list depends on the options and
// outputs that are fitted.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRSTFCTBLOCKFAILURE(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
// Reported in hours from a device count in seconds; valid only with service access.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONOPERATIONHOURS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONOPERATIONHOURS(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONPRESENTSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONPRESENTSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                      Ref<IHartVariable>& obj);
// Shares its attributes with the present condition, but has no post-read action.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONPREVIOUSSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                       Ref<IHartVariable>& obj);
// Not a variable procedure: this one fills in a refresh relation and is listed in the relations
// table below.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SUPERVISIONSIMMEASVAR_Refresh(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartRefreshRelation>& obj);

// Eight entries, each pairing a variable name with its attribute and validity procedures. A
// variable with no entry here gets none of these procedures.
inline constexpr frame::VariableProcedures kSupervisionVariables[] = {
    {"SUPERVISIONSIMFAILSAFEMODE", ComputeVarAttrs_SUPERVISIONSIMFAILSAFEMODE,
     ComputeVarValidity_SUPERVISIONSIMFAILSAFEMODE},
    {"SUPERVISIONSIMMEASVAR", ComputeVarAttrs_SUPERVISIONSIMMEASVAR, ComputeVarValidity_SUPERVISIONSIMMEASVAR},
    {"SUPERVISIONSIMVAL", ComputeVarAttrs_SUPERVISIONSIMVAL, ComputeVarValidity_SUPERVISIONSIMVAL},
    {"SUPERVISIONRST", ComputeVarAttrs_SUPERVISIONRST, ComputeVarValidity_SUPERVISIONRST},
    {"SUPERVISIONRSTFCTBLOCKFAILURE", ComputeVarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE,
     ComputeVarValidity_SUPERVISIONRSTFCTBLOCKFAILURE},
    {"SUPERVISIONOPERATIONHOURS", ComputeVarAttrs_SUPERVISIONOPERATIONHOURS,
     ComputeVarValidity_SUPERVISIONOPERATIONHOURS},
    {"SUPERVISIONPRESENTSYSCONDSTRING", ComputeVarAttrs_SUPERVISIONPRESENTSYSCONDSTRING,
     ComputeVarValidity_SUPERVISIONPRESENTSYSCONDSTRING},
    {"SUPERVISIONPREVIOUSSYSCONDSTRING", ComputeVarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING,
     ComputeVarValidity_SUPERVISIONPREVIOUSSYSCONDSTRING},
};

// One relation, named after the measurand with a _Refresh suffix. Its procedure ties
// SUPERVISIONSIMVAL to SUPERVISIONSIMMEASVAR.
inline constexpr frame::RelationProcedure kSupervisionRelations[] = {
    {"SUPERVISIONSIMMEASVAR_Refresh", ComputeRefreshSpecifier_SUPERVISIONSIMMEASVAR_Refresh},
};

// Unlike the error assignment items, this part fills in both variables and relations; kParts in
// items.hpp lists it with the other parts.
inline constexpr frame::SubsystemItems kSupervisionItems{.variables = kSupervisionVariables,
                                                         .relations = kSupervisionRelations};

}  // namespace tarvelo::totalizers_supervision
