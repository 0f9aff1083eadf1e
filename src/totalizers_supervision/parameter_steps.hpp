// Steps that the totalizer, supervision and diagnostics variables share: their validity and the head of
// a device parameter (class, label, lock-dependent handling).
#pragma once

#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

using frame::AlwaysValid;
using frame::ValidWhile;

// A device parameter (class flag 2 alone) with its label, writable while the device is not locked.
inline void DeviceParameter(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  frame::SetClasses(kernel, model, obj, {2});
  frame::SetLabel(obj, label);
  frame::LockDependentHandling(kernel, model, obj);
}

// Totalizer n sums anything at all (TOTASSIGNn not 0), whatever its assignment holds.
inline bool TotalizerAssigned(KernelArg kernel, int n) { return frame::Ne(kernel, "TOTASSIGN" + std::to_string(n), 0); }

// The validity of a totalizer's mode, reset, sum and overflow.
inline Ref<IHartVariable> ValidWhileAssigned(KernelArg kernel, Ref<IHartVariable>& obj, int n) {
  return ValidWhile(obj, [&] { return TotalizerAssigned(kernel, n); });
}

// Service or administrator access: two readings of the access state, both compared.
inline bool ServiceOrAdministrator(KernelArg kernel) {
  return frame::Any({frame::ServiceAccess(kernel), frame::AdministratorAccess(kernel)});
}

}  // namespace tarvelo::totalizers_supervision
