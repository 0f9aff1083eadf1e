// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "batching_quantities/batch_limits.hpp"
#include "batching_quantities/batch_quantities.hpp"
#include "batching_quantities/progress_notes.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

inline constexpr std::array kParts{
    frame::SubsystemItems{.variables = kBatchQuantityVariables},
    frame::SubsystemItems{.variables = kBatchLimitVariables},
    frame::SubsystemItems{.variables = kProgressNoteVariables},
};

}  // namespace tarvelo::batching_quantities
