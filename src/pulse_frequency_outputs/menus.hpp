// The menus of the two pulse/frequency outputs, online and offline.
//
// A group menu lists the CONFIGURATION, OPERATION and INFORMATION blocks of its channel; the blocks
// list the items of all three operation modes, and each item's own validity decides what is shown.
#pragma once

#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Computes the attributes of the online group menu of output 1 and receives the menu object by
// reference; the table below registers it as FreqOutp1Group_Menu.
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp1Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Each online menu procedure has an _OFFLINE twin with the same signature, and both are registered
// separately in the table below.
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp1Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp2Group_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp2Group_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The block procedures come in three numbered pairs, 71/72, 321/322 and 421/422, each with an
// online and an offline form, for six blocks in all.
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock71_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock71_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock72_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock72_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock321_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock321_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock322_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock322_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock421_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock421_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock422_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock422_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Pairs each menu name with its procedure. Each string is the function name without the
// ComputeMenuAttrs_ prefix, so keep the two in step: a mismatch binds a name to another menu's
// procedure.
inline constexpr frame::MenuProcedure kPulseFrequencyMenus[] = {
    {"FreqOutp1Group_Menu", ComputeMenuAttrs_FreqOutp1Group_Menu},
    {"FreqOutp1Group_Menu_OFFLINE", ComputeMenuAttrs_FreqOutp1Group_Menu_OFFLINE},
    {"FreqOutp2Group_Menu", ComputeMenuAttrs_FreqOutp2Group_Menu},
    {"FreqOutp2Group_Menu_OFFLINE", ComputeMenuAttrs_FreqOutp2Group_Menu_OFFLINE},
    {"pulseFreqOutpBlock71_Menu", ComputeMenuAttrs_pulseFreqOutpBlock71_Menu},
    {"pulseFreqOutpBlock71_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock71_Menu_OFFLINE},
    {"pulseFreqOutpBlock72_Menu", ComputeMenuAttrs_pulseFreqOutpBlock72_Menu},
    {"pulseFreqOutpBlock72_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock72_Menu_OFFLINE},
    {"pulseFreqOutpBlock321_Menu", ComputeMenuAttrs_pulseFreqOutpBlock321_Menu},
    {"pulseFreqOutpBlock321_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock321_Menu_OFFLINE},
    {"pulseFreqOutpBlock322_Menu", ComputeMenuAttrs_pulseFreqOutpBlock322_Menu},
    {"pulseFreqOutpBlock322_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock322_Menu_OFFLINE},
    {"pulseFreqOutpBlock421_Menu", ComputeMenuAttrs_pulseFreqOutpBlock421_Menu},
    {"pulseFreqOutpBlock421_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock421_Menu_OFFLINE},
    {"pulseFreqOutpBlock422_Menu", ComputeMenuAttrs_pulseFreqOutpBlock422_Menu},
    {"pulseFreqOutpBlock422_Menu_OFFLINE", ComputeMenuAttrs_pulseFreqOutpBlock422_Menu_OFFLINE},
};

// Only the menus field is set, so this bundle adds no variables or relations for the subsystem.
inline constexpr frame::SubsystemItems kPulseFrequencyMenuItems{.menus = kPulseFrequencyMenus};

}  // namespace tarvelo::pulse_frequency_outputs
