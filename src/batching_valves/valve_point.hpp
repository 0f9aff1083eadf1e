// The shape shared by the switch points of a recipe's valves: the opening point of valve 1 and the
// opening and closing points of valves 2 and 3. Each is a float parameter of recipe k, offered while
// recipe k is selected and in use (and, for valves 2 and 3, runs with enough stages to use that valve),
// writable while the device is not locked, in the recipe's quantity unit or in percent.
#pragma once

#include <string_view>

#include "batching_recipes/recipe_rules.hpp"
#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_valves {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// What one family of switch points sets of its own.
struct ValvePointFamily {
  batching_recipes::RecipeForm validity;  // kInUse, kTwoStage (valve 2) or kThreeStage (valve 3)
  std::string_view label;
  frame::Number lower_limit;  // 0 (16-bit) for opening points, -1e21 for the closing points of valves 2, 3
};

// Validity of recipe k's switch point.
Ref<IHartVariable> ValvePointValidity(KernelArg kernel, Ref<IHartVariable>& obj, int recipe,
                                      const ValvePointFamily& family);

// Every attribute, invalid or not: validity, classes 2 and 9, label, lock-dependent handling, unit
// (percent in %-input), float type.
Ref<IHartVariable> ValvePointAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int recipe,
                                   const ValvePointFamily& family);

// The float type of a switch point: "5.4f", from the lower limit up to 1e21.
void ValvePointType(const Ref<IHartVariable>& obj, const frame::Number& lower_limit);

}  // namespace tarvelo::batching_valves
