// The shape shared by the quantities of a recipe: batch, compensation, minimum, maximum and
// progress-note quantity. Each is a float parameter of recipe k, offered while recipe k is selected and
// in use, writable while the device is not locked, in the unit of the recipe's assigned flow.
#pragma once

#include <string_view>

#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// What one quantity family sets of its own.
struct QuantityFamily {
  std::string_view label;
  bool class9;                    // class flag 9 besides flag 2
  bool percent_in_percent_input;  // the unit becomes "|en|%" while the recipe is in %-input
  frame::Number lower_limit;      // 0 (16-bit) for amounts, -1e21 for a signed correction
};

// Validity of recipe k's quantity: the recipe is selected and in use.
Ref<IHartVariable> RecipeQuantityValidity(KernelArg kernel, Ref<IHartVariable>& obj, int recipe);

// Every attribute, invalid or not: validity, classes, label, lock-dependent handling, unit, float type.
Ref<IHartVariable> RecipeQuantityAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int recipe,
                                       const QuantityFamily& family);

}  // namespace tarvelo::batching_quantities
