// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"
#include "relay_outputs/relay_assignment.hpp"
#include "relay_outputs/relay_menus.hpp"
#include "relay_outputs/relay_simulation.hpp"
#include "relay_outputs/relay_switching.hpp"
#include "relay_outputs/relay_symmetry.hpp"
#include "relay_outputs/relay_values.hpp"
#include "relay_outputs/status_input.hpp"

namespace tarvelo::relay_outputs {

inline constexpr std::array kParts{
    kRelayAssignmentItems,
    kRelayValueItems,
    kRelaySwitchingItems,
    kRelaySimulationItems,
    kRelaySymmetryItems,
    kRelayMenuItems,
    kStatusInputItems,
};

}  // namespace tarvelo::relay_outputs
