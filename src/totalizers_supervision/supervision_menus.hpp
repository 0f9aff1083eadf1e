// The system supervision menus: the group with its configuration block (error assignment) and its
// operation block (simulation, resets, operating hours, system condition), each with an offline twin.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Group menu procedures, online and offline. Their builder links to the two blocks declared below
// by their registered names.
Ref<IHartMenu> ComputeMenuAttrs_SupervisionSysGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SupervisionSysGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Configuration block procedures. The offline form takes the same arguments and returns the menu
// reference it was given or built.
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Operation block procedures, online and offline.
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock12_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock12_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Maps each menu name to its attribute procedure. Every menu appears twice: once under its plain
// name and once with "_OFFLINE" appended, each pointing at its own function. The plain names must
// equal the ones the group menu links to and the ones passed to OnlineMenu and OfflineTwin.
inline constexpr frame::MenuProcedure kSupervisionMenus[] = {
    {"SupervisionSysGroup_Menu", ComputeMenuAttrs_SupervisionSysGroup_Menu},
    {"SupervisionSysGroup_Menu_OFFLINE", ComputeMenuAttrs_SupervisionSysGroup_Menu_OFFLINE},
    {"supervisionBlock5_Menu", ComputeMenuAttrs_supervisionBlock5_Menu},
    {"supervisionBlock5_Menu_OFFLINE", ComputeMenuAttrs_supervisionBlock5_Menu_OFFLINE},
    {"supervisionBlock12_Menu", ComputeMenuAttrs_supervisionBlock12_Menu},
    {"supervisionBlock12_Menu_OFFLINE", ComputeMenuAttrs_supervisionBlock12_Menu_OFFLINE},
};

// Hands this table to the frame as the subsystem's menus only; no variables or relations are given
// for supervision here.
inline constexpr frame::SubsystemItems kSupervisionMenuItems{.menus = kSupervisionMenus};

}  // namespace tarvelo::totalizers_supervision
