// The menus of the three current outputs: a group menu per output with its CONFIGURATION, OPERATION and
// INFORMATION blocks, each with its offline twin. The group menu decides which blocks are offered; the
// blocks list their variables unconditionally and leave it to each variable's validity.
#pragma once

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// Each menu has an online procedure and an _OFFLINE one. menus.cpp builds both from the same
// template, so they differ only in the frame call that wraps the builder.
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp1Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp1Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The group menus of outputs 2 and 3 test presence before listing blocks; output 1's test reads
// nothing.
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp2Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp2Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// CurrOutp3Group_Menu is the group whose presence test reads frame::HasCurrentOutput3.
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp3Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp3Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// A block name is currOutpBlock, then a block number (7, 15 or 22), then the output number, then
// _Menu. Names 71 to 73 are the CONFIGURATION blocks.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock71_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock71_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The online and offline entries of a block share one builder instantiation; for example,
// ConfigurationBlock<2> serves both 72 names.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock72_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock72_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock73_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock73_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Names 151 to 153 are the OPERATION blocks, which a group menu lists only while its output's
// assignment is not OFF.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock151_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock151_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock152_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock152_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock153_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock153_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Names 221 to 223 are the INFORMATION blocks, listed whenever the output is present.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock221_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock221_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock222_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock222_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock223_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock223_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Maps each menu name to its procedure: 24 entries for 12 menus. A name missing here gets its
// requests back unchanged, while a group menu could still reference it. The strings must equal
// those menus.cpp passes and builds with Block, including the uppercase CurrOutp and lowercase
// currOutpBlock prefixes.
inline constexpr frame::MenuProcedure kCurrentOutputMenus[] = {
    {"CurrOutp1Group_Menu", ComputeMenuAttrs_CurrOutp1Group_Menu},
    {"CurrOutp1Group_Menu_OFFLINE", ComputeMenuAttrs_CurrOutp1Group_Menu_OFFLINE},
    {"CurrOutp2Group_Menu", ComputeMenuAttrs_CurrOutp2Group_Menu},
    {"CurrOutp2Group_Menu_OFFLINE", ComputeMenuAttrs_CurrOutp2Group_Menu_OFFLINE},
    {"CurrOutp3Group_Menu", ComputeMenuAttrs_CurrOutp3Group_Menu},
    {"CurrOutp3Group_Menu_OFFLINE", ComputeMenuAttrs_CurrOutp3Group_Menu_OFFLINE},
    {"currOutpBlock71_Menu", ComputeMenuAttrs_currOutpBlock71_Menu},
    {"currOutpBlock71_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock71_Menu_OFFLINE},
    {"currOutpBlock72_Menu", ComputeMenuAttrs_currOutpBlock72_Menu},
    {"currOutpBlock72_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock72_Menu_OFFLINE},
    {"currOutpBlock73_Menu", ComputeMenuAttrs_currOutpBlock73_Menu},
    {"currOutpBlock73_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock73_Menu_OFFLINE},
    {"currOutpBlock151_Menu", ComputeMenuAttrs_currOutpBlock151_Menu},
    {"currOutpBlock151_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock151_Menu_OFFLINE},
    {"currOutpBlock152_Menu", ComputeMenuAttrs_currOutpBlock152_Menu},
    {"currOutpBlock152_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock152_Menu_OFFLINE},
    {"currOutpBlock153_Menu", ComputeMenuAttrs_currOutpBlock153_Menu},
    {"currOutpBlock153_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock153_Menu_OFFLINE},
    {"currOutpBlock221_Menu", ComputeMenuAttrs_currOutpBlock221_Menu},
    {"currOutpBlock221_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock221_Menu_OFFLINE},
    {"currOutpBlock222_Menu", ComputeMenuAttrs_currOutpBlock222_Menu},
    {"currOutpBlock222_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock222_Menu_OFFLINE},
    {"currOutpBlock223_Menu", ComputeMenuAttrs_currOutpBlock223_Menu},
    {"currOutpBlock223_Menu_OFFLINE", ComputeMenuAttrs_currOutpBlock223_Menu_OFFLINE},
};

// Only the menus field is set; kParts in items.hpp combines it with this subsystem's other tables.
inline constexpr frame::SubsystemItems kMenuItems{.menus = kCurrentOutputMenus};

}  // namespace tarvelo::current_outputs
