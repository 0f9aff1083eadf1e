// What the items of the three current outputs share: the item names, which end in the output number,
// and the tests every device variable of outputs 2 and 3 makes first.
//
// Output 1 is the device's own HART output and always exists; outputs 2 and 3 come from current output
// modules in I/O slots 2 and 3. A variable of an absent output is invalid, and none of its further
// conditions is read.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/conditions.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// The item of output n (1 to 3) in a family: ItemOf("CURROUTPASSIGN", 2) is "CURROUTPASSIGN2".
std::string ItemOf(std::string_view family, int n);

// Output 1: true without reading anything; output 2: slot 2 or 3 holds a current output module;
// output 3: both do.
bool OutputPresent(KernelArg kernel, int n);

// The output is present, and only then the inner condition is read.
template <class Inner>
bool WhilePresent(KernelArg kernel, int n, Inner&& inner) {
  return frame::If(OutputPresent(kernel, n), std::forward<Inner>(inner));
}

// The output is present and carries a quantity (its assignment is not OFF).
bool OutputAssigned(KernelArg kernel, int n);

// The two validity rules of the device variables of output n: the output carries a quantity, or it
// merely exists (output 1 always does: True alone, nothing read).
Ref<IHartVariable> ValidWhileAssigned(KernelArg kernel, Ref<IHartVariable>& obj, int n);
Ref<IHartVariable> ValidWhilePresent(KernelArg kernel, Ref<IHartVariable>& obj, int n);

}  // namespace tarvelo::current_outputs
