// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "batching_recipes/batch_control.hpp"
#include "batching_recipes/compensation.hpp"
#include "batching_recipes/input_format.hpp"
#include "batching_recipes/menus.hpp"
#include "batching_recipes/recipe_name_methods.hpp"
#include "batching_recipes/recipes.hpp"
#include "batching_recipes/running_batch.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

inline constexpr std::array kParts{kRecipeItems,       kRecipeNameMethodItems, kCompensationItems, kInputFormatItems,
                                   kBatchControlItems, kRunningBatchItems,     kBatchingMenuItems};

}  // namespace tarvelo::batching_recipes
