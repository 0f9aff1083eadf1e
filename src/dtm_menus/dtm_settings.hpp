// The DTM's own settings and state: the frame interface version, the connection and refresh settings,
// the online flag, the patch revision and the reset state. The host keeps their values; no HART
// command carries them, so their attributes depend on nothing the device holds.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Each attribute procedure fills in obj in place and returns the same reference, so callers can
// use either one.
Ref<IHartVariable> ComputeVarAttrs___KVX__InterfaceVersion(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__RefreshOnConnect(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__StaticAvailTime(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__DynAvailTime(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__DTM_is_online(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs___KVX__PatchRev(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The three state variables end the list; all three take their attributes from one shared helper
// in the source file.
Ref<IHartVariable> ComputeVarAttrs___KVX__INVOKEFUNCTIONID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_RESETING_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_parDisplayHidden(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The six enumerated settings leave their validity to the host's item object.
Ref<IHartVariable> ComputeVarValidity___KVX__InterfaceVersion(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity___KVX__RefreshOnConnect(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity___KVX__StaticAvailTime(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity___KVX__DynAvailTime(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity___KVX__DTM_is_online(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity___KVX__PatchRev(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Each of the last three sets validity explicitly: true for __KVX__INVOKEFUNCTIONID and
// RESETING_LOCAL, false for parDisplayHidden.
Ref<IHartVariable> ComputeVarValidity___KVX__INVOKEFUNCTIONID(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_RESETING_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_parDisplayHidden(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Holds one entry per variable, nine in all: the name the frame looks up, then the attribute
// procedure and the validity procedure. Each name is the suffix of both procedure names, so
// renaming a variable means changing all three in step. The entry order differs from the
// declaration order above.
inline constexpr frame::VariableProcedures kDtmSettingVariables[] = {
    {"__KVX__PatchRev", ComputeVarAttrs___KVX__PatchRev, ComputeVarValidity___KVX__PatchRev},
    {"__KVX__INVOKEFUNCTIONID", ComputeVarAttrs___KVX__INVOKEFUNCTIONID, ComputeVarValidity___KVX__INVOKEFUNCTIONID},
    {"RESETING_LOCAL", ComputeVarAttrs_RESETING_LOCAL, ComputeVarValidity_RESETING_LOCAL},
    {"parDisplayHidden", ComputeVarAttrs_parDisplayHidden, ComputeVarValidity_parDisplayHidden},
    {"__KVX__DTM_is_online", ComputeVarAttrs___KVX__DTM_is_online, ComputeVarValidity___KVX__DTM_is_online},
    {"__KVX__DynAvailTime", ComputeVarAttrs___KVX__DynAvailTime, ComputeVarValidity___KVX__DynAvailTime},
    {"__KVX__StaticAvailTime", ComputeVarAttrs___KVX__StaticAvailTime, ComputeVarValidity___KVX__StaticAvailTime},
    {"__KVX__RefreshOnConnect", ComputeVarAttrs___KVX__RefreshOnConnect, ComputeVarValidity___KVX__RefreshOnConnect},
    {"__KVX__InterfaceVersion", ComputeVarAttrs___KVX__InterfaceVersion, ComputeVarValidity___KVX__InterfaceVersion},
};

// Only the variable list is filled in; the designated initializer leaves every other field of the
// subsystem descriptor at its default, since this file declares no menus or collections.
inline constexpr frame::SubsystemItems kDtmSettingItems{.variables = kDtmSettingVariables};

}  // namespace tarvelo::dtm_menus
