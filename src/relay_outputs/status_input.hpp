// The status input in I/O slot 4: the device function an external contact triggers, its level, pulse
// width, state and simulation, and its menus online and offline.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartVariable;
using platform::Ref;

// Declared before the tables below so they can take their addresses; each takes the variable by
// non-const reference alongside the kernel and model arguments and hands back a
// Ref<IHartVariable>.
Ref<IHartVariable> ComputeVarAttrs_STATEINPASSIGN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPACTIVELEVEL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPMINPULSEWIDTH(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPNOMINALSTATE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPSIM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPSIMVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_STATEINPTERMINALNO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity procedures share the attribute procedures' signature, one per variable and in the
// same order, so each table row below can pair the two for one name.
Ref<IHartVariable> ComputeVarValidity_STATEINPASSIGN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPACTIVELEVEL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPMINPULSEWIDTH(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPNOMINALSTATE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPSIM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPSIMVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_STATEINPTERMINALNO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Menu procedures come in pairs, each menu followed by its _OFFLINE variant: the one-group menu
// and the blocks 6, 10 and 14 make four pairs, eight procedures in all.
Ref<IHartMenu> ComputeMenuAttrs_StateInp1Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_StateInp1Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock6_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock6_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock10_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock10_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock14_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock14_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// One row per variable: the name string, then its attribute and validity procedures. The string is
// what ties a name to its code here, so it must match the procedures' suffix exactly, case
// included; constexpr makes the array constant-initialised, with no start-up code.
inline constexpr frame::VariableProcedures kStatusInputVariables[] = {
    {"STATEINPASSIGN", ComputeVarAttrs_STATEINPASSIGN, ComputeVarValidity_STATEINPASSIGN},
    {"STATEINPACTIVELEVEL", ComputeVarAttrs_STATEINPACTIVELEVEL, ComputeVarValidity_STATEINPACTIVELEVEL},
    {"STATEINPMINPULSEWIDTH", ComputeVarAttrs_STATEINPMINPULSEWIDTH, ComputeVarValidity_STATEINPMINPULSEWIDTH},
    {"STATEINPNOMINALSTATE", ComputeVarAttrs_STATEINPNOMINALSTATE, ComputeVarValidity_STATEINPNOMINALSTATE},
    {"STATEINPSIM", ComputeVarAttrs_STATEINPSIM, ComputeVarValidity_STATEINPSIM},
    {"STATEINPSIMVAL", ComputeVarAttrs_STATEINPSIMVAL, ComputeVarValidity_STATEINPSIMVAL},
    {"STATEINPTERMINALNO", ComputeVarAttrs_STATEINPTERMINALNO, ComputeVarValidity_STATEINPTERMINALNO},
};

// Menu names keep the case of their procedures, upper-case StateInp1Group but lower-case
// stateInpBlock, so a lookup must use the exact string; each online menu sits directly before its
// _OFFLINE twin.
inline constexpr frame::MenuProcedure kStatusInputMenus[] = {
    {"StateInp1Group_Menu", ComputeMenuAttrs_StateInp1Group_Menu},
    {"StateInp1Group_Menu_OFFLINE", ComputeMenuAttrs_StateInp1Group_Menu_OFFLINE},
    {"stateInpBlock6_Menu", ComputeMenuAttrs_stateInpBlock6_Menu},
    {"stateInpBlock6_Menu_OFFLINE", ComputeMenuAttrs_stateInpBlock6_Menu_OFFLINE},
    {"stateInpBlock10_Menu", ComputeMenuAttrs_stateInpBlock10_Menu},
    {"stateInpBlock10_Menu_OFFLINE", ComputeMenuAttrs_stateInpBlock10_Menu_OFFLINE},
    {"stateInpBlock14_Menu", ComputeMenuAttrs_stateInpBlock14_Menu},
    {"stateInpBlock14_Menu_OFFLINE", ComputeMenuAttrs_stateInpBlock14_Menu_OFFLINE},
};

// Gathers both tables as the status input's items; the designated initialisers name the two
// fields, so variables and menus cannot be swapped by position.
inline constexpr frame::SubsystemItems kStatusInputItems{.variables = kStatusInputVariables,
                                                         .menus = kStatusInputMenus};

}  // namespace tarvelo::relay_outputs
