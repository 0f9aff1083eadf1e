// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"
#include "pulse_frequency_outputs/channels.hpp"
#include "pulse_frequency_outputs/frequency_assignment.hpp"
#include "pulse_frequency_outputs/frequency_settings.hpp"
#include "pulse_frequency_outputs/menus.hpp"
#include "pulse_frequency_outputs/pulse_output.hpp"
#include "pulse_frequency_outputs/scale_values.hpp"
#include "pulse_frequency_outputs/status_assignment.hpp"
#include "pulse_frequency_outputs/status_switching.hpp"
#include "pulse_frequency_outputs/status_values.hpp"
#include "pulse_frequency_outputs/symmetry.hpp"

namespace tarvelo::pulse_frequency_outputs {

inline constexpr std::array kParts{
    kChannelItems,
    kFrequencyAssignmentItems,
    kFrequencySettingItems,
    kPulseOutputItems,
    kStatusAssignmentItems,
    kStatusSwitchingItems,
    kSymmetryItems,
    kPulseFrequencyMenuItems,
    kScaleValueItems,
    kStatusValueItems,
};

}  // namespace tarvelo::pulse_frequency_outputs
