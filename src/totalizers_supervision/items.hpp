// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"
#include "totalizers_supervision/diagnostics_control.hpp"
#include "totalizers_supervision/diagnostics_menus.hpp"
#include "totalizers_supervision/diagnostics_values.hpp"
#include "totalizers_supervision/error_assignment.hpp"
#include "totalizers_supervision/supervision.hpp"
#include "totalizers_supervision/supervision_menus.hpp"
#include "totalizers_supervision/totalizer_assignment.hpp"
#include "totalizers_supervision/totalizer_menus.hpp"
#include "totalizers_supervision/totalizer_modes.hpp"
#include "totalizers_supervision/totalizer_sums.hpp"
#include "totalizers_supervision/value_collections.hpp"

namespace tarvelo::totalizers_supervision {

inline constexpr std::array kParts{
    kTotalizerAssignmentItems,
    kTotalizerModeItems,
    kTotalizerMenuItems,
    kTotalizerSumItems,
    kValueCollectionItems,
    kErrorAssignmentItems,
    kSupervisionItems,
    kSupervisionMenuItems,
    kDiagnosticsControlItems,
    kDiagnosticValueItems,
    kDiagnosticsMenuItems,
};

}  // namespace tarvelo::totalizers_supervision
