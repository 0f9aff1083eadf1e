// The first steps that the read-only HART universal items share.
//
// The universal items take their steps in the universal description's own order: help, then label,
// then read-only handling, then their one class flag; the type follows in each item's own procedure.
#pragma once

#include <string_view>

#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::identity {

inline void ReadOnlyUniversalHead(frame::KernelArg kernel, frame::ModelArg model,
                                  const platform::Ref<host::IHartVariable>& obj, std::string_view help,
                                  std::string_view label, int class_flag) {
  frame::SetHelp(obj, help);
  frame::SetLabel(obj, label);
  frame::ReadOnlyHandling(kernel, model, obj);
  frame::SetClasses(kernel, model, obj, {class_flag});
}

}  // namespace tarvelo::identity
