// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "batching_valves/close_valve1.hpp"
#include "batching_valves/valve1_openings.hpp"
#include "batching_valves/valve2_points.hpp"
#include "batching_valves/valve3_points.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_valves {

inline constexpr std::array kParts{
    frame::SubsystemItems{.variables = kValve1OpeningVariables},
    frame::SubsystemItems{.variables = kValve2PointVariables},
    frame::SubsystemItems{.variables = kValve3PointVariables},
    frame::SubsystemItems{.variables = kCloseValve1Variables},
};

}  // namespace tarvelo::batching_valves
