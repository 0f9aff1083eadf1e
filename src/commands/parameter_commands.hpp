// The device's own commands 174 to 183: read or write one device parameter, addressed by a parameter
// index (held in an index variable) and a fixed subindex. The parameter's variable is the element of
// the parameter array at the index variable's current value, so a command's definition follows the
// index that a method has just written.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCommand;
using platform::Ref;

Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_2(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_2(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_3(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_3(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_4(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_4(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_5(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_5(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);

inline constexpr frame::CommandProcedure kParameterCommands[] = {
    {"read_member_of_array", ComputeCmdAttrs_read_member_of_array},
    {"write_member_of_array", ComputeCmdAttrs_write_member_of_array},
    {"read_member_of_array_2", ComputeCmdAttrs_read_member_of_array_2},
    {"write_member_of_array_2", ComputeCmdAttrs_write_member_of_array_2},
    {"read_member_of_array_3", ComputeCmdAttrs_read_member_of_array_3},
    {"write_member_of_array_3", ComputeCmdAttrs_write_member_of_array_3},
    {"read_member_of_array_4", ComputeCmdAttrs_read_member_of_array_4},
    {"write_member_of_array_4", ComputeCmdAttrs_write_member_of_array_4},
    {"read_member_of_array_5", ComputeCmdAttrs_read_member_of_array_5},
    {"write_member_of_array_5", ComputeCmdAttrs_write_member_of_array_5},
};

inline constexpr frame::SubsystemItems kParameterCommandItems{.commands = kParameterCommands};

}  // namespace tarvelo::commands
