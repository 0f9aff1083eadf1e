// The process parameter group and its five blocks, online and offline.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Online menu procedures for the group and its five blocks, each building its entries through a
// shared builder.
Ref<IHartMenu> ComputeMenuAttrs_ProcessGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock10_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock15_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock21_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock32_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Offline twins of the same six menus; each uses the same builder as its online menu.
Ref<IHartMenu> ComputeMenuAttrs_ProcessGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock10_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock15_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock21_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock32_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Twelve entries: the six online menus, then their offline twins under the same name with the
// _OFFLINE suffix. A new block needs both an online and an offline entry here, and its name must
// also be added to the group builder.
inline constexpr frame::MenuProcedure kProcessMenus[] = {
    {"ProcessGroup_Menu", ComputeMenuAttrs_ProcessGroup_Menu},
    {"procParaBlock5_Menu", ComputeMenuAttrs_procParaBlock5_Menu},
    {"procParaBlock10_Menu", ComputeMenuAttrs_procParaBlock10_Menu},
    {"procParaBlock15_Menu", ComputeMenuAttrs_procParaBlock15_Menu},
    {"procParaBlock21_Menu", ComputeMenuAttrs_procParaBlock21_Menu},
    {"procParaBlock32_Menu", ComputeMenuAttrs_procParaBlock32_Menu},
    {"ProcessGroup_Menu_OFFLINE", ComputeMenuAttrs_ProcessGroup_Menu_OFFLINE},
    {"procParaBlock5_Menu_OFFLINE", ComputeMenuAttrs_procParaBlock5_Menu_OFFLINE},
    {"procParaBlock10_Menu_OFFLINE", ComputeMenuAttrs_procParaBlock10_Menu_OFFLINE},
    {"procParaBlock15_Menu_OFFLINE", ComputeMenuAttrs_procParaBlock15_Menu_OFFLINE},
    {"procParaBlock21_Menu_OFFLINE", ComputeMenuAttrs_procParaBlock21_Menu_OFFLINE},
    {"procParaBlock32_Menu_OFFLINE", ComputeMenuAttrs_procParaBlock32_Menu_OFFLINE},
};

// Only menus; the variables these blocks list are registered by other tables.
inline constexpr frame::SubsystemItems kProcessMenuItems{.menus = kProcessMenus};

}  // namespace tarvelo::measurement
