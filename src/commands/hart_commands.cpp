#include "commands/hart_commands.hpp"

#include <string_view>

#include "commands/command_builder.hpp"
#include "commands/response_codes.hpp"
#include "frame/evaluation_errors.hpp"
#include "frame/resolved_refs.hpp"

namespace tarvelo::commands {

namespace {

using enum ResponseCode;
using host::kOperationCommand;
using host::kOperationRead;
using host::kOperationWrite;

// ---- Layouts, in wire order, after the two status items of a reply ----

// Commands 0 and 11. The hardware revision and the physical signaling code share one byte: bits 7 to 3
// and bits 2 to 0.
constexpr LayoutItem kIdentity[] = {
    Const(254),
    Var("manufacturer_id"),
    Var("device_type"),
    Var("request_preambles"),
    Var("universal_revision"),
    Var("transmitter_revision"),
    Var("software_revision"),
    Var("hardware_revision", 0xF8),
    Var("physical_signaling_code", 0x07),
    Var("device_flags"),
    Var("device_id"),
};

// Command 15.
constexpr LayoutItem kOutputInformation[] = {
    Var("ALARMSELECTCODEDUMMY"), Var("transfer_function"),  InfoVar("dummy_unit"), Var("UPPERRANGEVALDUMMY"),
    Var("LOWERRANGEVALDUMMY"),   Var("CURROUTPTIMECONST1"), Var("write_protect"),  Var("private_label_distributor"),
};

// Command 48: the 23 transmitter-specific status bytes.
constexpr LayoutItem kAdditionalStatus[] = {
    Var("xmtr_specific_status_0"),  Var("xmtr_specific_status_1"),  Var("xmtr_specific_status_2"),
    Var("xmtr_specific_status_3"),  Var("xmtr_specific_status_4"),  Var("xmtr_specific_status_5"),
    Var("xmtr_specific_status_6"),  Var("xmtr_specific_status_7"),  Var("xmtr_specific_status_8"),
    Var("xmtr_specific_status_9"),  Var("xmtr_specific_status_10"), Var("xmtr_specific_status_11"),
    Var("xmtr_specific_status_12"), Var("xmtr_specific_status_13"), Var("xmtr_specific_status_14"),
    Var("xmtr_specific_status_15"), Var("xmtr_specific_status_16"), Var("xmtr_specific_status_17"),
    Var("xmtr_specific_status_18"), Var("xmtr_specific_status_19"), Var("xmtr_specific_status_20"),
    Var("xmtr_specific_status_21"), Var("xmtr_specific_status_22"),
};

constexpr LayoutItem kPollingAddress[] = {Var("polling_address")};
constexpr LayoutItem kTag[] = {Var("tag")};
constexpr LayoutItem kMessage[] = {Var("message")};
constexpr LayoutItem kTagDescriptorDate[] = {Var("tag"), Var("descriptor"), Var("date")};
constexpr LayoutItem kFinalAssemblyNumber[] = {Var("final_assembly_number")};

// A member of the value collection that describes the primary variable: element 1 of
// dynamic_variables. It must be a variable.
Ref<IHartReference> PrimaryVariableMember(KernelArg kernel, ModelArg model, std::string_view member,
                                          const frame::evaluation_errors::CheckedTexts& texts) {
  return frame::CheckedMemberOfElement(kernel, model, "dynamic_variables", 1, member, texts,
                                       frame::ExpectedKind::kVariable);
}

}  // namespace

Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(0);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kIdentity);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_pv_current_and_percent_range(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartCommand>& obj) {
  namespace errors = frame::evaluation_errors;
  obj->put_Number(2);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, [&](DataItems& reply) {
    // The percent of range stands last on the wire, so it is found and added first.
    reply.PrependResolved(PrimaryVariableMember(kernel, model, "PERCENT_RANGE", errors::kUnivPercentRange));
    reply.PrependResolved(PrimaryVariableMember(kernel, model, "ANALOG_VALUE", errors::kUnivAnalogValue));
  });
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kUpdateFail, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_write_polling_address(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(6);
  obj->put_Operation(kOperationWrite);
  AddTransaction(obj, 0, kPollingAddress, kPollingAddress);
  SetResponseCodes(obj, {kNoSpecificError, kInvalidSelection, kTooFewDataBytes, kFieldDeviceSpecificError,
                         kWriteProtectMode, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier_with_tag(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(11);
  obj->put_Operation(kOperationCommand);
  AddTransaction(obj, 0, kTag, kIdentity);
  SetResponseCodes(obj, {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_message(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(12);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kMessage);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_tag_descriptor_date(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(13);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kTagDescriptorDate);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_pv_output_info(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(15);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kOutputInformation);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_final_assembly_number(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(16);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kFinalAssemblyNumber);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_write_message(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(17);
  obj->put_Operation(kOperationWrite);
  AddTransaction(obj, 0, kMessage, kMessage);
  SetResponseCodes(
      obj, {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_write_tag_descriptor_date(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(18);
  obj->put_Operation(kOperationWrite);
  AddTransaction(obj, 0, kTagDescriptorDate, kTagDescriptorDate);
  SetResponseCodes(
      obj, {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_write_final_assembly_number(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(19);
  obj->put_Operation(kOperationWrite);
  AddTransaction(obj, 0, kFinalAssemblyNumber, kFinalAssemblyNumber);
  SetResponseCodes(
      obj, {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_reset_configuration_change_flag(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(38);
  obj->put_Operation(kOperationCommand);
  AddTransaction(obj, 0, kNoItems, kNoItems);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
  return obj;
}

Ref<IHartCommand> ComputeCmdAttrs_read_additional_transmitter_status(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  obj->put_Number(48);
  obj->put_Operation(kOperationRead);
  AddTransaction(obj, 0, kNoItems, kAdditionalStatus);
  SetResponseCodes(obj, {kNoSpecificError, kFieldDeviceSpecificError, kUpdateInProgress, kAccessRestricted});
  return obj;
}

}  // namespace tarvelo::commands
