// The HART variable arrays: which value collection stands behind each device-variable code, the primary
// and secondary variables, and the variables of the loop warning.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartItemArray;
using platform::Ref;

// Device-variable code -> value collection; the same whatever the device's state.
Ref<IHartItemArray> ComputeArrayAttrs_transmitter_variables(KernelArg kernel, ModelArg model,
                                                            Ref<IHartItemArray>& obj);
// The primary variable follows the current assignment of current output 1, the secondary variable is
// totalizer 1; both are found through transmitter_variables on every request.
Ref<IHartItemArray> ComputeArrayAttrs_dynamic_variables(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_loop_warning_variables(KernelArg kernel, ModelArg model,
                                                             Ref<IHartItemArray>& obj);

inline constexpr frame::ArrayProcedure kVariableArrayProcedures[] = {
    {"transmitter_variables", ComputeArrayAttrs_transmitter_variables},
    {"dynamic_variables", ComputeArrayAttrs_dynamic_variables},
    {"loop_warning_variables", ComputeArrayAttrs_loop_warning_variables},
};

inline constexpr frame::SubsystemItems kVariableArrayItems{.arrays = kVariableArrayProcedures};

}  // namespace tarvelo::commands
