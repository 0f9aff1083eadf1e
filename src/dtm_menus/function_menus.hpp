// The top-level function menus below the block selection, each with its offline twin: measured
// variables, user interface, totalizers, outputs, inputs, basic and special functions, supervision,
// service and analysis, and the application group below the service menu.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Online and offline procedures are declared in pairs, and each offline name adds _OFFLINE.
Ref<IHartMenu> ComputeMenuAttrs_MeasVarMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_MeasVarMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_DisplayMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_DisplayMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_TotalizerMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_TotalizerMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The content of the output menu depends on which output channels the kernel reports as fitted.
Ref<IHartMenu> ComputeMenuAttrs_OutputMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_OutputMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_InputMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_InputMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_BasicFctMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_BasicFctMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SpecialFctMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SpecialFctMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SupervisionMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SupervisionMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_ServiceMenu_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_ServiceMenu_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// ApplicationGroup_Menu sits below the service menu, yet it is declared and registered alongside
// the top-level menus.
Ref<IHartMenu> ComputeMenuAttrs_ApplicationGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_ApplicationGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Twenty entries, one per procedure: ten menus, each under its own name and under that name plus
// _OFFLINE. The key is what the frame looks up, but the offline procedure builds with the base
// name. The two keys in a pair must therefore differ only by that suffix and stay in step with the
// names used in the source file.
inline constexpr frame::MenuProcedure kFunctionMenus[] = {
    {"MeasVarMenu_Menu", ComputeMenuAttrs_MeasVarMenu_Menu},
    {"MeasVarMenu_Menu_OFFLINE", ComputeMenuAttrs_MeasVarMenu_Menu_OFFLINE},
    {"DisplayMenu_Menu", ComputeMenuAttrs_DisplayMenu_Menu},
    {"DisplayMenu_Menu_OFFLINE", ComputeMenuAttrs_DisplayMenu_Menu_OFFLINE},
    {"TotalizerMenu_Menu", ComputeMenuAttrs_TotalizerMenu_Menu},
    {"TotalizerMenu_Menu_OFFLINE", ComputeMenuAttrs_TotalizerMenu_Menu_OFFLINE},
    {"OutputMenu_Menu", ComputeMenuAttrs_OutputMenu_Menu},
    {"OutputMenu_Menu_OFFLINE", ComputeMenuAttrs_OutputMenu_Menu_OFFLINE},
    {"InputMenu_Menu", ComputeMenuAttrs_InputMenu_Menu},
    {"InputMenu_Menu_OFFLINE", ComputeMenuAttrs_InputMenu_Menu_OFFLINE},
    {"BasicFctMenu_Menu", ComputeMenuAttrs_BasicFctMenu_Menu},
    {"BasicFctMenu_Menu_OFFLINE", ComputeMenuAttrs_BasicFctMenu_Menu_OFFLINE},
    {"SpecialFctMenu_Menu", ComputeMenuAttrs_SpecialFctMenu_Menu},
    {"SpecialFctMenu_Menu_OFFLINE", ComputeMenuAttrs_SpecialFctMenu_Menu_OFFLINE},
    {"SupervisionMenu_Menu", ComputeMenuAttrs_SupervisionMenu_Menu},
    {"SupervisionMenu_Menu_OFFLINE", ComputeMenuAttrs_SupervisionMenu_Menu_OFFLINE},
    {"ServiceMenu_Menu", ComputeMenuAttrs_ServiceMenu_Menu},
    {"ServiceMenu_Menu_OFFLINE", ComputeMenuAttrs_ServiceMenu_Menu_OFFLINE},
    {"ApplicationGroup_Menu", ComputeMenuAttrs_ApplicationGroup_Menu},
    {"ApplicationGroup_Menu_OFFLINE", ComputeMenuAttrs_ApplicationGroup_Menu_OFFLINE},
};

// Only menus are supplied; every other list of the subsystem descriptor stays at its default.
inline constexpr frame::SubsystemItems kFunctionMenuItems{.menus = kFunctionMenus};

}  // namespace tarvelo::dtm_menus
