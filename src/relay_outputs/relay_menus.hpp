// The menus of the relay outputs: a group menu per relay with its CONFIGURATION, OPERATION and
// INFORMATION blocks, online and as offline twins.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Every menu has an online function and an _OFFLINE twin with the same signature, declared in
// pairs for each relay: group, configuration, operation, information.
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp1Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp1Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Relay 1's configuration block is named with 61, as kRelay1 in relay_menus.cpp records, and its
// operation and information blocks use 141 and 181.
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock61_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock61_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock141_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock141_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock181_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock181_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);
// The relay 2 declarations follow the same order and pattern as relay 1, with 62, 142 and 182 in
// the block names.
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp2Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp2Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock62_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock62_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock142_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock142_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock182_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock182_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);

// Registration table from menu name to function, with 16 entries. Each key must equal the name
// string its function passes to OnlineMenu or OfflineTwin, with offline keys adding the _OFFLINE
// suffix.
inline constexpr frame::MenuProcedure kRelayMenus[] = {
    {"RelayOutp1Group_Menu", ComputeMenuAttrs_RelayOutp1Group_Menu},
    {"RelayOutp1Group_Menu_OFFLINE", ComputeMenuAttrs_RelayOutp1Group_Menu_OFFLINE},
    {"stateRelOutpBlock61_Menu", ComputeMenuAttrs_stateRelOutpBlock61_Menu},
    {"stateRelOutpBlock61_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock61_Menu_OFFLINE},
    {"stateRelOutpBlock141_Menu", ComputeMenuAttrs_stateRelOutpBlock141_Menu},
    {"stateRelOutpBlock141_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock141_Menu_OFFLINE},
    {"stateRelOutpBlock181_Menu", ComputeMenuAttrs_stateRelOutpBlock181_Menu},
    {"stateRelOutpBlock181_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock181_Menu_OFFLINE},
    {"RelayOutp2Group_Menu", ComputeMenuAttrs_RelayOutp2Group_Menu},
    {"RelayOutp2Group_Menu_OFFLINE", ComputeMenuAttrs_RelayOutp2Group_Menu_OFFLINE},
    {"stateRelOutpBlock62_Menu", ComputeMenuAttrs_stateRelOutpBlock62_Menu},
    {"stateRelOutpBlock62_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock62_Menu_OFFLINE},
    {"stateRelOutpBlock142_Menu", ComputeMenuAttrs_stateRelOutpBlock142_Menu},
    {"stateRelOutpBlock142_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock142_Menu_OFFLINE},
    {"stateRelOutpBlock182_Menu", ComputeMenuAttrs_stateRelOutpBlock182_Menu},
    {"stateRelOutpBlock182_Menu_OFFLINE", ComputeMenuAttrs_stateRelOutpBlock182_Menu_OFFLINE},
};

// Only the menus field is set, so the other SubsystemItems fields take their defaults.
inline constexpr frame::SubsystemItems kRelayMenuItems{.menus = kRelayMenus};

}  // namespace tarvelo::relay_outputs
