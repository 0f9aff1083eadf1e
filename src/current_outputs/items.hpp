// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "current_outputs/assignment.hpp"
#include "current_outputs/menus.hpp"
#include "current_outputs/scale_values.hpp"
#include "current_outputs/settings.hpp"
#include "current_outputs/simulation.hpp"
#include "current_outputs/symmetry.hpp"
#include "current_outputs/trim.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

inline constexpr std::array kParts{
    kAssignmentItems,
    kMenuItems,
    kScaleValueItems,
    kSettingItems,
    kSimulationItems,
    kSymmetryItems,
    kTrimItems,
};

}  // namespace tarvelo::current_outputs
