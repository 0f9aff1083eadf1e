// The rules every batching item rests on: which recipe is selected, whether a recipe's items apply, and
// whether the running batch exists.
//
// The device keeps six recipes, k = 1..6 (the last digit of every per-recipe item name). The selector
// BATCHINGBATCHSELECTOR holds k - 1 for the selected recipe; a recipe is in use while its assignment
// BATCHINGASSIGNk is not 0. Every rule reads the current values afresh on each call, all of its terms,
// in the order written below; nothing is remembered between calls.
#pragma once

#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;

inline constexpr int kRecipeCount = 6;

// The name of recipe k's member of a family: RecipeItem("BATCHINGASSIGN", 3) is "BATCHINGASSIGN3".
std::string RecipeItem(std::string_view family, int k);

// VERSIONINFOFCHIPBATCHFCT == 1: the device has the batching function.
bool BatchingOption(KernelArg kernel);

// The forms of the recipe validity condition; each adds one term to the one before it, except that the
// two stage forms both extend the in-use form.
enum class RecipeForm {
  kBase,         // option, selector == k - 1
  kInUse,        // ... and BATCHINGASSIGNk != 0
  kCompensated,  // ... and BATCHINGCOMPENSATIONMODEk != 0
  kTwoStage,     // in-use, and BATCHINGBATCHSTAGESk == 1 (valve 2 items)
  kThreeStage,   // in-use, and BATCHINGBATCHSTAGESk == 2 (valve 3 items)
};

// Recipe k's items apply: its terms read in the order option, selector, assignment, then the
// compensation mode or the stages.
bool RecipeValid(KernelArg kernel, int k, RecipeForm form);

// Some recipe is selected and in use: for k = 1..6, selector == k - 1 and BATCHINGASSIGNk != 0, all six
// pairs read (selector, then assignment), joined by Or. No option term.
bool SelectedRecipeInUse(KernelArg kernel);

// The running batch exists: the option, then SelectedRecipeInUse. The validity of the items of the
// running batch.
bool CurrentBatchValid(KernelArg kernel);

// The selected recipe's index 1..6, or 0 when the selector names none: the selector is read once and
// compared with 0..5 in this order.
int SelectedRecipe(KernelArg kernel);

}  // namespace tarvelo::batching_recipes
