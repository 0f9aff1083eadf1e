// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"

namespace tarvelo::relay_outputs {

inline constexpr std::array<frame::SubsystemItems, 0> kParts{};

}  // namespace tarvelo::relay_outputs
