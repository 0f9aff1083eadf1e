// The measured-value menus: the group menu with its three blocks (main values, the additional values
// of the density functions, the viscosities), and the offline twin of each.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Offers the additional values only while a density function is active, the viscosities only with the
// viscosity option.
Ref<IHartMenu> ComputeMenuAttrs_MeasValuesGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_MeasValuesGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The blocks test nothing: each value's own validity says whether it applies.
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock7_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock7_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock24_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock24_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock25_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock25_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

inline constexpr frame::MenuProcedure kMeasuredValueMenuProcedures[] = {
    {"MeasValuesGroup_Menu", ComputeMenuAttrs_MeasValuesGroup_Menu},
    {"MeasValuesGroup_Menu_OFFLINE", ComputeMenuAttrs_MeasValuesGroup_Menu_OFFLINE},
    {"measVarBlock7_Menu", ComputeMenuAttrs_measVarBlock7_Menu},
    {"measVarBlock7_Menu_OFFLINE", ComputeMenuAttrs_measVarBlock7_Menu_OFFLINE},
    {"measVarBlock24_Menu", ComputeMenuAttrs_measVarBlock24_Menu},
    {"measVarBlock24_Menu_OFFLINE", ComputeMenuAttrs_measVarBlock24_Menu_OFFLINE},
    {"measVarBlock25_Menu", ComputeMenuAttrs_measVarBlock25_Menu},
    {"measVarBlock25_Menu_OFFLINE", ComputeMenuAttrs_measVarBlock25_Menu_OFFLINE},
};

inline constexpr frame::SubsystemItems kMeasuredValueMenuItems{.menus = kMeasuredValueMenuProcedures};

}  // namespace tarvelo::measurement
