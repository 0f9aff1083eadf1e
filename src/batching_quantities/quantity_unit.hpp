// The unit of a batching quantity.
//
// A recipe fills by mass, volume or corrected volume, depending on the flow it is assigned to; each of
// its quantities is stated in the matching system unit (or, for the items that take it, in percent
// while the recipe is in %-input). The rule is evaluated afresh at the unit step of every item that uses
// it, over the item's own recipe or over the recipe that the batch selector picks.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_quantities {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// The unit of the recipe's assigned flow: the empty text, then the text of the mass, volume or
// corrected volume unit that the assignment picks. Never percent.
void QuantityUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe);  // recipe 1..6

// The same, but "|en|%" while the recipe's input format is anything but VALUE-INPUT; the assignment is
// then not read.
void QuantityOrPercentUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe);

// The rule over the selected recipe, for the values of the running batch: the selector is read once and
// only that recipe's variables are read. With no recipe selected the unit text stays empty.
void SelectedRecipeQuantityUnit(KernelArg kernel, const Ref<IHartVariable>& obj);

// The percent variant over the selected recipe, for the running batch's closing point of valve 1. With
// no recipe selected the empty text is set once more.
void SelectedRecipeQuantityOrPercentUnit(KernelArg kernel, const Ref<IHartVariable>& obj);

}  // namespace tarvelo::batching_quantities
