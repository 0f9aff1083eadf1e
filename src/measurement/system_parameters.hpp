// The system parameters: flow and density damping, the installation direction of the sensor and the
// positive zero return, with the system group menu and its configuration block (online and offline).
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures for the four parameters, paired by name with the validity procedures below
// in kSystemParameterVariables.
Ref<IHartVariable> ComputeVarAttrs_SYSPARAFLOWDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSPARADENSITYDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSPARAINSTALLEDDIRECTION(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSPARAPOSITIVEZERORETURN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures; each marks its variable valid with no condition attached.
Ref<IHartVariable> ComputeVarValidity_SYSPARAFLOWDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSPARADENSITYDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSPARAINSTALLEDDIRECTION(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSPARAPOSITIVEZERORETURN(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);

// The group menu and its configuration block, online first and then their offline twins, each twin
// built from the same builder as its online menu.
Ref<IHartMenu> ComputeMenuAttrs_SystemGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysParaBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SystemGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysParaBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Each entry's name equals the suffix of both functions it lists, so renaming a variable means
// renaming all three.
inline constexpr frame::VariableProcedures kSystemParameterVariables[] = {
    {"SYSPARAFLOWDAMPING", ComputeVarAttrs_SYSPARAFLOWDAMPING, ComputeVarValidity_SYSPARAFLOWDAMPING},
    {"SYSPARADENSITYDAMPING", ComputeVarAttrs_SYSPARADENSITYDAMPING, ComputeVarValidity_SYSPARADENSITYDAMPING},
    {"SYSPARAINSTALLEDDIRECTION", ComputeVarAttrs_SYSPARAINSTALLEDDIRECTION,
     ComputeVarValidity_SYSPARAINSTALLEDDIRECTION},
    {"SYSPARAPOSITIVEZERORETURN", ComputeVarAttrs_SYSPARAPOSITIVEZERORETURN,
     ComputeVarValidity_SYSPARAPOSITIVEZERORETURN},
};

// Keys match the function suffixes; the offline twins are registered under the _OFFLINE names,
// although their functions pass the online name.
inline constexpr frame::MenuProcedure kSystemParameterMenus[] = {
    {"SystemGroup_Menu", ComputeMenuAttrs_SystemGroup_Menu},
    {"sysParaBlock5_Menu", ComputeMenuAttrs_sysParaBlock5_Menu},
    {"SystemGroup_Menu_OFFLINE", ComputeMenuAttrs_SystemGroup_Menu_OFFLINE},
    {"sysParaBlock5_Menu_OFFLINE", ComputeMenuAttrs_sysParaBlock5_Menu_OFFLINE},
};

// No relations are given, so the designated initializer leaves that member at its default; the two
// members that are given keep the declaration order of SubsystemItems.
inline constexpr frame::SubsystemItems kSystemParameterItems{
    .variables = kSystemParameterVariables,
    .menus = kSystemParameterMenus,
};

}  // namespace tarvelo::measurement
