#include "current_outputs/channels.hpp"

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

}  // namespace tarvelo::current_outputs
