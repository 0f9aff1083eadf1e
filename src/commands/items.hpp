// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "commands/hart_commands.hpp"
#include "commands/index_variables.hpp"
#include "commands/parameter_commands.hpp"
#include "commands/parameter_map.hpp"
#include "commands/variable_arrays.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::commands {

inline constexpr std::array kParts{
    kHartCommandItems,
    kParameterCommandItems,
    kParameterMapItems,
    kIndexVariableItems,
    kVariableArrayItems,
};

}  // namespace tarvelo::commands
