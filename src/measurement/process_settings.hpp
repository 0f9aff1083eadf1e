// Steps shared by the process parameters: the device settings of the cut-off, empty-pipe detection,
// adjustments, reference conditions and pressure correction.
//
// Each is a device parameter of class 2, writable while the device is not locked. The choices among
// them (modes, assignments, start items) notify the operator after an edit; the values do not.
#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/enumerations.hpp"
#include "frame/procedures.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Class 2, the label, lock-dependent handling.
void ProcessSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label);

// ProcessSetting, then the post-edit notice give_update_notice.
void NotifiedSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label);

// A choice: NotifiedSetting, no unit, an enumeration of size 1 with the entries given.
Ref<IHartVariable> ChoiceSetting(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                                 std::initializer_list<frame::EnumNode> entries);

// Every item of this folder that is valid always or under one rule takes these validity steps.
using frame::AlwaysValid;
using frame::ValidWhile;

}  // namespace tarvelo::measurement
