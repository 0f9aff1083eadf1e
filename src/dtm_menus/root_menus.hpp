// The entry points of the host's device views: the online and offline root menus with the header
// values, the block selection, the offline DTM menu, the device data, the hot keys and the header.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

Ref<IHartMenu> ComputeMenuAttrs_root_menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_offline_root_menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_MainMenu4Line_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_OfflineMenuDTM(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_GroupSelect_Menu1(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_GroupSelect_Menu1_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_DeviceData_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hot_key(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Header(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

inline constexpr frame::MenuProcedure kRootMenus[] = {
    {"root_menu", ComputeMenuAttrs_root_menu},
    {"offline_root_menu", ComputeMenuAttrs_offline_root_menu},
    {"MainMenu4Line_Menu", ComputeMenuAttrs_MainMenu4Line_Menu},
    {"OfflineMenuDTM", ComputeMenuAttrs_OfflineMenuDTM},
    {"GroupSelect_Menu1", ComputeMenuAttrs_GroupSelect_Menu1},
    {"GroupSelect_Menu1_OFFLINE", ComputeMenuAttrs_GroupSelect_Menu1_OFFLINE},
    {"DeviceData_Menu", ComputeMenuAttrs_DeviceData_Menu},
    {"hot_key", ComputeMenuAttrs_hot_key},
    {"menu_Header", ComputeMenuAttrs_menu_Header},
};

inline constexpr frame::SubsystemItems kRootMenuItems{.menus = kRootMenus};

}  // namespace tarvelo::dtm_menus
