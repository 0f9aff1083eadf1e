// The host's upload list of configuration variables: a variable that depends on a setting is listed
// only while the setting's current value gives it a meaning.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

Ref<IHartMenu> ComputeMenuAttrs_upload_variables(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

inline constexpr frame::MenuProcedure kUploadListMenus[] = {
    {"upload_variables", ComputeMenuAttrs_upload_variables},
};

inline constexpr frame::SubsystemItems kUploadListItems{.menus = kUploadListMenus};

}  // namespace tarvelo::dtm_menus
