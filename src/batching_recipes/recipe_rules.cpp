/*
 * Implements the recipe rules: builds per-recipe item names and evaluates, from the kernel's
 * current values, whether the batching option exists, whether recipe k's items apply in a given
 * form, whether the selected recipe is in use and which recipe is selected. Each condition is a
 * chain of Eq/Ne tests joined by All/Any. The selector's k - 1 encoding appears in RecipeValid,
 * SelectedRecipeInUse and SelectedRecipe alike, so changing it means changing all three.
 */
#include "batching_recipes/recipe_rules.hpp"

#include <cstdint>

#include "frame/conditions.hpp"
#include "platform/variant.hpp"

namespace tarvelo::batching_recipes {

using frame::All;
using frame::Any;
using frame::Eq;
using frame::Ne;

namespace {
constexpr std::string_view kSelector = "BATCHINGBATCHSELECTOR";
}  // namespace

// Appends one character, '0' + k, so k must be 1..9; k = 6 appends '6'.
std::string RecipeItem(std::string_view family, int k) {
  std::string name(family);
  name += static_cast<char>('0' + k);
  return name;
}

bool BatchingOption(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); }

bool RecipeValid(KernelArg kernel, int k, RecipeForm form) {
  const bool option = BatchingOption(kernel);
  // The selector holds k - 1: recipe 2 is selected when it reads 1.
  const bool selected = Eq(kernel, kSelector, k - 1);
  // The base form returns before the assignment is read.
  if (form == RecipeForm::kBase) return All({option, selected});
  const bool in_use = Ne(kernel, RecipeItem("BATCHINGASSIGN", k), 0);
  switch (form) {
    case RecipeForm::kCompensated:
      return All({option, selected, in_use, Ne(kernel, RecipeItem("BATCHINGCOMPENSATIONMODE", k), 0)});
    case RecipeForm::kTwoStage:
      return All({option, selected, in_use, Eq(kernel, RecipeItem("BATCHINGBATCHSTAGES", k), 1)});
    case RecipeForm::kThreeStage:
      return All({option, selected, in_use, Eq(kernel, RecipeItem("BATCHINGBATCHSTAGES", k), 2)});
    // Reached by kInUse, the only form not handled above.
    default:
      return All({option, selected, in_use});
  }
}

bool SelectedRecipeInUse(KernelArg kernel) {
  return Any({All({Eq(kernel, kSelector, 0), Ne(kernel, "BATCHINGASSIGN1", 0)}),
              All({Eq(kernel, kSelector, 1), Ne(kernel, "BATCHINGASSIGN2", 0)}),
              All({Eq(kernel, kSelector, 2), Ne(kernel, "BATCHINGASSIGN3", 0)}),
              All({Eq(kernel, kSelector, 3), Ne(kernel, "BATCHINGASSIGN4", 0)}),
              All({Eq(kernel, kSelector, 4), Ne(kernel, "BATCHINGASSIGN5", 0)}),
              All({Eq(kernel, kSelector, 5), Ne(kernel, "BATCHINGASSIGN6", 0)})});
}

bool CurrentBatchValid(KernelArg kernel) { return All({BatchingOption(kernel), SelectedRecipeInUse(kernel)}); }

// Reads the selector once; a value of 3 gives recipe 4, and any value other than 0..5 returns 0.
int SelectedRecipe(KernelArg kernel) {
  const frame::Variant selector = frame::ValueOf(kernel, kSelector);
  for (int k = 1; k <= kRecipeCount; ++k) {
    if (platform::Equal(selector, frame::Variant::Integer(static_cast<std::int16_t>(k - 1)))) return k;
  }
  return 0;
}

}  // namespace tarvelo::batching_recipes
