// The batching menus: the group menu BATCH FUNCTION and its five blocks (configuration, valve parameter,
// supervision, operation, information), each with its offline twin. The group decides which blocks
// exist; the blocks list every recipe's items and leave it to each item's validity whether it applies.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// Each pair wraps one builder of menus.cpp, the first through OnlineMenu, the _OFFLINE one through
// OfflineTwin.
Ref<IHartMenu> ComputeMenuAttrs_BatchingGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_BatchingGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The blocks by number: 17 configuration, 27 valve parameter, 239 supervision, 163 operation, 170
// information.
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock17_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock17_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock27_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock27_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock239_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock239_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock163_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock163_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock170_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock170_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Keys are the menu names requested; each must stay next to its own procedure, and a menu left out
// gets no procedure here. The group builder refers to the block names through m.Menu, so renaming
// a block means changing both places.
inline constexpr frame::MenuProcedure kBatchingMenus[] = {
    {"BatchingGroup_Menu", ComputeMenuAttrs_BatchingGroup_Menu},
    {"BatchingGroup_Menu_OFFLINE", ComputeMenuAttrs_BatchingGroup_Menu_OFFLINE},
    {"batchingBlock17_Menu", ComputeMenuAttrs_batchingBlock17_Menu},
    {"batchingBlock17_Menu_OFFLINE", ComputeMenuAttrs_batchingBlock17_Menu_OFFLINE},
    {"batchingBlock27_Menu", ComputeMenuAttrs_batchingBlock27_Menu},
    {"batchingBlock27_Menu_OFFLINE", ComputeMenuAttrs_batchingBlock27_Menu_OFFLINE},
    {"batchingBlock239_Menu", ComputeMenuAttrs_batchingBlock239_Menu},
    {"batchingBlock239_Menu_OFFLINE", ComputeMenuAttrs_batchingBlock239_Menu_OFFLINE},
    {"batchingBlock163_Menu", ComputeMenuAttrs_batchingBlock163_Menu},
    {"batchingBlock163_Menu_OFFLINE", ComputeMenuAttrs_batchingBlock163_Menu_OFFLINE},
    {"batchingBlock170_Menu", ComputeMenuAttrs_batchingBlock170_Menu},
    {"batchingBlock170_Menu_OFFLINE", ComputeMenuAttrs_batchingBlock170_Menu_OFFLINE},
};

// Only menus are set; this table joins the others in kParts.
inline constexpr frame::SubsystemItems kBatchingMenuItems{.menus = kBatchingMenus};

}  // namespace tarvelo::batching_recipes
