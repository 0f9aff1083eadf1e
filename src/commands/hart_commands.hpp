// The HART universal and common-practice commands 0, 2, 6, 11, 12, 13, 15, 16, 17, 18, 19, 38 and 48.
// All but command 2 are fixed layouts; command 2 replies with the current and percent of range of the
// quantity that current output 1 carries, found at run time.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCommand;
using platform::Ref;

// Each procedure fills the command object it is given and returns that same reference. Only the
// procedure for command 2 uses kernel and model.
Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_pv_current_and_percent_range(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartCommand>& obj);
// Takes the polling-address layout for both request and reply, like the other writes declared
// below.
Ref<IHartCommand> ComputeCmdAttrs_write_polling_address(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier_with_tag(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_message(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_tag_descriptor_date(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_pv_output_info(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_final_assembly_number(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_message(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_tag_descriptor_date(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_write_final_assembly_number(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_reset_configuration_change_flag(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartCommand>& obj);
Ref<IHartCommand> ComputeCmdAttrs_read_additional_transmitter_status(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartCommand>& obj);

// Binds each name to its procedure, thirteen entries in ascending command number. Nothing ties a
// name to its procedure except this pairing, so a swapped entry would fill one command with
// another's layout and response codes.
inline constexpr frame::CommandProcedure kHartCommands[] = {
    {"read_unique_identifier", ComputeCmdAttrs_read_unique_identifier},
    {"read_pv_current_and_percent_range", ComputeCmdAttrs_read_pv_current_and_percent_range},
    {"write_polling_address", ComputeCmdAttrs_write_polling_address},
    {"read_unique_identifier_with_tag", ComputeCmdAttrs_read_unique_identifier_with_tag},
    {"read_message", ComputeCmdAttrs_read_message},
    {"read_tag_descriptor_date", ComputeCmdAttrs_read_tag_descriptor_date},
    {"read_pv_output_info", ComputeCmdAttrs_read_pv_output_info},
    {"read_final_assembly_number", ComputeCmdAttrs_read_final_assembly_number},
    {"write_message", ComputeCmdAttrs_write_message},
    {"write_tag_descriptor_date", ComputeCmdAttrs_write_tag_descriptor_date},
    {"write_final_assembly_number", ComputeCmdAttrs_write_final_assembly_number},
    {"reset_configuration_change_flag", ComputeCmdAttrs_reset_configuration_change_flag},
    {"read_additional_transmitter_status", ComputeCmdAttrs_read_additional_transmitter_status},
};

// Only the commands member is given. The designated initializer leaves every other member of
// frame::SubsystemItems at its default, so this item set holds commands alone.
inline constexpr frame::SubsystemItems kHartCommandItems{.commands = kHartCommands};

}  // namespace tarvelo::commands
