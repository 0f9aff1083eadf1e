// The unit settings in the menu tree: the system units (the unit variables, in two blocks) and the
// special units (the customer-defined unit names and factors), each with its offline twin.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Five menus are declared here, each twice: the plain procedure and its _OFFLINE twin. Both have
// the same signature, taking the menu object by reference and returning a Ref<IHartMenu>.
Ref<IHartMenu> ComputeMenuAttrs_SysUnitGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SysUnitGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock12_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock12_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SpecUnitGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_SpecUnitGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock21_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock21_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Pairs each menu name with its procedure. Every key is the procedure's name without the
// ComputeMenuAttrs_ prefix, with its case kept (sysUnitBlock5 starts lower case, SysUnitGroup
// upper case), so renaming a procedure means changing its key as well.
inline constexpr frame::MenuProcedure kUnitMenus[] = {
    {"SysUnitGroup_Menu", ComputeMenuAttrs_SysUnitGroup_Menu},
    {"SysUnitGroup_Menu_OFFLINE", ComputeMenuAttrs_SysUnitGroup_Menu_OFFLINE},
    {"sysUnitBlock5_Menu", ComputeMenuAttrs_sysUnitBlock5_Menu},
    {"sysUnitBlock5_Menu_OFFLINE", ComputeMenuAttrs_sysUnitBlock5_Menu_OFFLINE},
    {"sysUnitBlock12_Menu", ComputeMenuAttrs_sysUnitBlock12_Menu},
    {"sysUnitBlock12_Menu_OFFLINE", ComputeMenuAttrs_sysUnitBlock12_Menu_OFFLINE},
    {"SpecUnitGroup_Menu", ComputeMenuAttrs_SpecUnitGroup_Menu},
    {"SpecUnitGroup_Menu_OFFLINE", ComputeMenuAttrs_SpecUnitGroup_Menu_OFFLINE},
    {"sysUnitBlock21_Menu", ComputeMenuAttrs_sysUnitBlock21_Menu},
    {"sysUnitBlock21_Menu_OFFLINE", ComputeMenuAttrs_sysUnitBlock21_Menu_OFFLINE},
};

// The designated initializer sets only the menus member, so the subsystem's other item lists keep
// their default values.
inline constexpr frame::SubsystemItems kUnitMenuItems{.menus = kUnitMenus};

}  // namespace tarvelo::measurement
