// The totalizer menus: per totalizer a group with its configuration block and, while it is assigned,
// its operation block; the inventory block and the handling block of all totalizers. Each menu has an
// offline twin without the reset commands and with the sums read only.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Group menu procedures for totalizers 1 to 3. Each group links its configuration block and, while
// assigned, its operation block.
Ref<IHartMenu> ComputeMenuAttrs_Tot1Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_Tot1Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_Tot2Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_Tot2Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_Tot3Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_Tot3Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Configuration blocks. The trailing digit after totBlock7 is the totalizer number.
Ref<IHartMenu> ComputeMenuAttrs_totBlock71_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock71_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock72_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock72_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock73_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock73_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Operation blocks. The trailing digit after totBlock14 is the totalizer number, so totBlock142
// belongs to totalizer 2.
Ref<IHartMenu> ComputeMenuAttrs_totBlock141_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock141_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock142_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock142_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock143_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock143_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Inventory block procedures. They have no totalizer number.
Ref<IHartMenu> ComputeMenuAttrs_totBlock18_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock18_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Handling block procedures.
Ref<IHartMenu> ComputeMenuAttrs_totBlock25_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_totBlock25_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Maps each menu name, plain and with "_OFFLINE", to its procedure. The plain names must equal
// those TotGroupMenu builds from TotalizerItem, or the group would link to a name not listed here.
inline constexpr frame::MenuProcedure kTotalizerMenus[] = {
    {"Tot1Group_Menu", ComputeMenuAttrs_Tot1Group_Menu},
    {"Tot1Group_Menu_OFFLINE", ComputeMenuAttrs_Tot1Group_Menu_OFFLINE},
    {"Tot2Group_Menu", ComputeMenuAttrs_Tot2Group_Menu},
    {"Tot2Group_Menu_OFFLINE", ComputeMenuAttrs_Tot2Group_Menu_OFFLINE},
    {"Tot3Group_Menu", ComputeMenuAttrs_Tot3Group_Menu},
    {"Tot3Group_Menu_OFFLINE", ComputeMenuAttrs_Tot3Group_Menu_OFFLINE},
    {"totBlock71_Menu", ComputeMenuAttrs_totBlock71_Menu},
    {"totBlock71_Menu_OFFLINE", ComputeMenuAttrs_totBlock71_Menu_OFFLINE},
    {"totBlock72_Menu", ComputeMenuAttrs_totBlock72_Menu},
    {"totBlock72_Menu_OFFLINE", ComputeMenuAttrs_totBlock72_Menu_OFFLINE},
    {"totBlock73_Menu", ComputeMenuAttrs_totBlock73_Menu},
    {"totBlock73_Menu_OFFLINE", ComputeMenuAttrs_totBlock73_Menu_OFFLINE},
    {"totBlock141_Menu", ComputeMenuAttrs_totBlock141_Menu},
    {"totBlock141_Menu_OFFLINE", ComputeMenuAttrs_totBlock141_Menu_OFFLINE},
    {"totBlock142_Menu", ComputeMenuAttrs_totBlock142_Menu},
    {"totBlock142_Menu_OFFLINE", ComputeMenuAttrs_totBlock142_Menu_OFFLINE},
    {"totBlock143_Menu", ComputeMenuAttrs_totBlock143_Menu},
    {"totBlock143_Menu_OFFLINE", ComputeMenuAttrs_totBlock143_Menu_OFFLINE},
    {"totBlock18_Menu", ComputeMenuAttrs_totBlock18_Menu},
    {"totBlock18_Menu_OFFLINE", ComputeMenuAttrs_totBlock18_Menu_OFFLINE},
    {"totBlock25_Menu", ComputeMenuAttrs_totBlock25_Menu},
    {"totBlock25_Menu_OFFLINE", ComputeMenuAttrs_totBlock25_Menu_OFFLINE},
};

// Registers only menus for this subsystem. The totalizer variables and relations are bundled in
// kTotalizerAssignmentItems.
inline constexpr frame::SubsystemItems kTotalizerMenuItems{.menus = kTotalizerMenus};

}  // namespace tarvelo::totalizers_supervision
