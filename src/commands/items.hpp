// The item procedures of this subsystem, kind by kind. An item's procedures are added to this table
// when they are built; until then its requests come back unchanged.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

inline constexpr frame::SubsystemItems kItems{};

}  // namespace tarvelo::commands
