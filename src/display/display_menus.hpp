// The display and operation menus: the operation group (basic settings, locking, display test) and one
// group per display line with a block for its assignment and one for its multiplex assignment, each
// with its offline twin (the display test has none).
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::display {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Each procedure builds the menu named in its suffix by passing that name and one content function
// to OnlineMenu or OfflineTwin.
Ref<IHartMenu> ComputeMenuAttrs_OperationGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_OperationGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// hmiBlock5, hmiBlock12 and hmiBlock16 are the basic settings, locking and display test blocks of
// the operation group.
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock12_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock12_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Unlike every other menu declared here, the display test has no offline procedure.
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock16_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_MainLineGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_MainLineGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_AddLineGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_AddLineGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_InfoLineGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_InfoLineGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// The six line blocks, in the same order as the rows of kLineBlocks: hmiBlock20 reads row 0 and
// hmiBlock50 reads row 5.
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock20_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock20_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock26_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock26_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock32_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock32_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock38_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock38_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock44_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock44_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock50_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock50_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Maps each menu name to its procedure, 25 entries in all, with each _OFFLINE entry directly after
// its online entry. These names are the strings the group menus reference, so renaming a menu
// means changing both places.
inline constexpr frame::MenuProcedure kDisplayMenus[] = {
    {"OperationGroup_Menu", ComputeMenuAttrs_OperationGroup_Menu},
    {"OperationGroup_Menu_OFFLINE", ComputeMenuAttrs_OperationGroup_Menu_OFFLINE},
    {"hmiBlock5_Menu", ComputeMenuAttrs_hmiBlock5_Menu},
    {"hmiBlock5_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock5_Menu_OFFLINE},
    {"hmiBlock12_Menu", ComputeMenuAttrs_hmiBlock12_Menu},
    {"hmiBlock12_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock12_Menu_OFFLINE},
    {"hmiBlock16_Menu", ComputeMenuAttrs_hmiBlock16_Menu},
    {"MainLineGroup_Menu", ComputeMenuAttrs_MainLineGroup_Menu},
    {"MainLineGroup_Menu_OFFLINE", ComputeMenuAttrs_MainLineGroup_Menu_OFFLINE},
    {"hmiBlock20_Menu", ComputeMenuAttrs_hmiBlock20_Menu},
    {"hmiBlock20_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock20_Menu_OFFLINE},
    {"hmiBlock26_Menu", ComputeMenuAttrs_hmiBlock26_Menu},
    {"hmiBlock26_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock26_Menu_OFFLINE},
    {"AddLineGroup_Menu", ComputeMenuAttrs_AddLineGroup_Menu},
    {"AddLineGroup_Menu_OFFLINE", ComputeMenuAttrs_AddLineGroup_Menu_OFFLINE},
    {"hmiBlock32_Menu", ComputeMenuAttrs_hmiBlock32_Menu},
    {"hmiBlock32_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock32_Menu_OFFLINE},
    {"hmiBlock38_Menu", ComputeMenuAttrs_hmiBlock38_Menu},
    {"hmiBlock38_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock38_Menu_OFFLINE},
    {"InfoLineGroup_Menu", ComputeMenuAttrs_InfoLineGroup_Menu},
    {"InfoLineGroup_Menu_OFFLINE", ComputeMenuAttrs_InfoLineGroup_Menu_OFFLINE},
    {"hmiBlock44_Menu", ComputeMenuAttrs_hmiBlock44_Menu},
    {"hmiBlock44_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock44_Menu_OFFLINE},
    {"hmiBlock50_Menu", ComputeMenuAttrs_hmiBlock50_Menu},
    {"hmiBlock50_Menu_OFFLINE", ComputeMenuAttrs_hmiBlock50_Menu_OFFLINE},
};

// Supplies menus only; this subsystem's variables come from kAccessStateItems, kLineDisplayItems
// and kDisplaySettingItems.
inline constexpr frame::SubsystemItems kDisplayMenuItems{.menus = kDisplayMenus};

}  // namespace tarvelo::display
