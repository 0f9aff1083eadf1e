// The density-function menus: the group menu with its one block of the nineteen density-function
// variables, and their offline twins.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// These are the online and offline procedures of the group menu; the offline one is registered
// under the _OFFLINE name.
Ref<IHartMenu> ComputeMenuAttrs_DensFctGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_DensFctGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The same pair exists for the configuration block.
Ref<IHartMenu> ComputeMenuAttrs_densityParaBlock9_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_densityParaBlock9_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                               Ref<IHartMenu>& obj);

// There are four rows, each menu name with and without _OFFLINE, keyed to its procedure.
inline constexpr frame::MenuProcedure kDensityMenus[] = {
    {"DensFctGroup_Menu", ComputeMenuAttrs_DensFctGroup_Menu},
    {"DensFctGroup_Menu_OFFLINE", ComputeMenuAttrs_DensFctGroup_Menu_OFFLINE},
    {"densityParaBlock9_Menu", ComputeMenuAttrs_densityParaBlock9_Menu},
    {"densityParaBlock9_Menu_OFFLINE", ComputeMenuAttrs_densityParaBlock9_Menu_OFFLINE},
};

// Holds menus only, with no variables or relations.
inline constexpr frame::SubsystemItems kDensityMenuItems{.menus = kDensityMenus};

}  // namespace tarvelo::measurement
