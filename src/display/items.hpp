// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "display/access_state.hpp"
#include "display/display_formats.hpp"
#include "display/display_menus.hpp"
#include "display/display_settings.hpp"
#include "display/hundred_percent_values.hpp"
#include "display/line_assignments.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::display {

inline constexpr std::array kParts{
    kAccessStateItems,
    kDisplaySettingItems,
    kLineAssignmentItems,
    kHundredPercentItems,
    kLineDisplayItems,
    kDisplayMenuItems,
};

}  // namespace tarvelo::display
