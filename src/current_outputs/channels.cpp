/*
 * Implements the shared output helpers: item names ending in the output number, the presence test,
 * and the validity rules built on it.
 */
#include "current_outputs/channels.hpp"

#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

std::string ItemOf(std::string_view family, int n) { return std::string(family) + std::to_string(n); }

bool OutputPresent(KernelArg kernel, int n) {
  if (n == 2) return frame::HasCurrentOutput2(kernel);
  if (n == 3) return frame::HasCurrentOutput3(kernel);
  return true;
}

bool OutputAssigned(KernelArg kernel, int n) {
  return WhilePresent(kernel, n, [&] { return frame::Ne(kernel, ItemOf("CURROUTPASSIGN", n), 0); });
}

Ref<IHartVariable> ValidWhileAssigned(KernelArg kernel, Ref<IHartVariable>& obj, int n) {
  return frame::ValidWhile(obj, [&] { return OutputAssigned(kernel, n); });
}

Ref<IHartVariable> ValidWhilePresent(KernelArg kernel, Ref<IHartVariable>& obj, int n) {
  obj->put_Validity(true);
  // Output 1 keeps the first true without reading anything. Any n other than 2 or 3 also counts as
  // present.
  if (n != 1) obj->put_Validity(OutputPresent(kernel, n));
  return obj;
}

}  // namespace tarvelo::current_outputs
