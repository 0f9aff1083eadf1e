// The menus the host opens for functions of its own (printing, trend observation, simulation, the
// connection settings, diagnosis and reset), and the collection of the connection data.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCollection;
using host::IHartMenu;
using platform::Ref;

// Each procedure returns what OnlineMenu yields for its menu name and builder.
Ref<IHartMenu> ComputeMenuAttrs_menu_Print_Offline(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Print_Online(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menuObserveTrend(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_1(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_2(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Channels 2 and 3 are registered unconditionally; only the Simulation menu decides whether to
// link them.
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_3(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs___KVX__connection_menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Diagnosis(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_menu_Reset(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// The only collection procedure; it defines the members the connection menu reads.
Ref<IHartCollection> ComputeCollectionAttrs_DTMData(KernelArg kernel, ModelArg model, Ref<IHartCollection>& obj);

// Ten menus, each keyed by the name its procedure passes to OnlineMenu.
inline constexpr frame::MenuProcedure kHostMenus[] = {
    {"menu_Print_Offline", ComputeMenuAttrs_menu_Print_Offline},
    {"menu_Print_Online", ComputeMenuAttrs_menu_Print_Online},
    {"menuObserveTrend", ComputeMenuAttrs_menuObserveTrend},
    {"menu_Simulation", ComputeMenuAttrs_menu_Simulation},
    {"menu_Simulation_Output_CH_1", ComputeMenuAttrs_menu_Simulation_Output_CH_1},
    {"menu_Simulation_Output_CH_2", ComputeMenuAttrs_menu_Simulation_Output_CH_2},
    {"menu_Simulation_Output_CH_3", ComputeMenuAttrs_menu_Simulation_Output_CH_3},
    {"__KVX__connection_menu", ComputeMenuAttrs___KVX__connection_menu},
    {"menu_Diagnosis", ComputeMenuAttrs_menu_Diagnosis},
    {"menu_Reset", ComputeMenuAttrs_menu_Reset},
};

// One collection, DTMData, keyed by the name the connection menu uses in its lookups.
inline constexpr frame::CollectionProcedure kHostCollections[] = {
    {"DTMData", ComputeCollectionAttrs_DTMData},
};

// Supplies menus and collections, and leaves the variable list at its default.
inline constexpr frame::SubsystemItems kHostMenuItems{.menus = kHostMenus, .collections = kHostCollections};

}  // namespace tarvelo::dtm_menus
