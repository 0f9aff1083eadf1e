// The upload menu: the whole parameter set of the device as one flat list of variables, in the order
// in which the host uploads and stores it. The same list serves the online and the offline view.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

Ref<IHartMenu> ComputeMenuAttrs_UploadMenuDTM(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

inline constexpr frame::MenuProcedure kUploadMenus[] = {
    {"UploadMenuDTM", ComputeMenuAttrs_UploadMenuDTM},
};

inline constexpr frame::SubsystemItems kUploadMenuItems{.menus = kUploadMenus};

}  // namespace tarvelo::dtm_menus
