/*
 * Fills the host's command objects for the HART universal and common-practice commands handled
 * here. Each ComputeCmdAttrs_ procedure hands its number, operation, request and reply layouts and
 * response codes to OneTransactionCommand. That function gives the command one transaction
 * numbered 0 through AddTransaction and then sets the codes. Most layouts are constexpr tables in
 * wire order that follow the two reply status items, while command 2 resolves its two reply items
 * at run time from the primary variable's value collection.
 */
#include "commands/hart_commands.hpp"

#include <cstdint>
#include <initializer_list>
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

// kPollingAddress, kMessage and kFinalAssemblyNumber each serve as both request and reply of one
// write (commands 6, 17 and 19), so the reply repeats the written value. kMessage and
// kFinalAssemblyNumber are also the replies of reads 12 and 16, and kTag is used only as the
// request of command 11.
constexpr LayoutItem kPollingAddress[] = {Var("polling_address")};
constexpr LayoutItem kTag[] = {Var("tag")};
constexpr LayoutItem kMessage[] = {Var("message")};
// Read 13 and write 18 share this table, so reordering it changes the read reply and the write
// request and reply together.
constexpr LayoutItem kTagDescriptorDate[] = {Var("tag"), Var("descriptor"), Var("date")};
constexpr LayoutItem kFinalAssemblyNumber[] = {Var("final_assembly_number")};

// A member of the value collection that describes the primary variable: element 1 of
// dynamic_variables. It must be a variable.
Ref<IHartReference> PrimaryVariableMember(KernelArg kernel, ModelArg model, std::string_view member,
                                          const frame::evaluation_errors::CheckedTexts& texts) {
  // Looks up `member` in element 1 of dynamic_variables, passing `texts` to the check and
  // requiring a variable. The caller puts the returned reference into the reply unchanged through
  // PrependResolved.
  return frame::CheckedMemberOfElement(kernel, model, "dynamic_variables", 1, member, texts,
                                       frame::ExpectedKind::kVariable);
}

// The shape every command here shares: number, operation, its one transaction (number 0) with request and
// reply, then the response codes. The request and the reply are layout tables or functions that fill the
// list themselves (see AddTransaction).
template <class Request, class Reply>
Ref<IHartCommand> OneTransactionCommand(Ref<IHartCommand>& obj, std::int32_t number, std::int32_t operation,
                                        Request&& request, Reply&& reply_after_status,
                                        std::initializer_list<ResponseCode> codes) {
  // Number and operation are set before the transaction is built, and the response codes after it.
  // The single transaction is numbered 0.
  obj->put_Number(number);
  obj->put_Operation(operation);
  AddTransaction(obj, 0, request, reply_after_status);
  SetResponseCodes(obj, codes);
  return obj;
}

}  // namespace

Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // Sends no request data. The reply is the status items followed by the identity layout, which
  // begins with the constant 254.
  return OneTransactionCommand(obj, 0, kOperationRead, kNoItems, kIdentity,
                               {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_pv_current_and_percent_range(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartCommand>& obj) {
  namespace errors = frame::evaluation_errors;
  // The lambda captures kernel and model by reference. detail::Fill calls it inside
  // AddTransaction, before this procedure returns, so both are still live.
  return OneTransactionCommand(
      obj, 2, kOperationRead, kNoItems,
      [&](DataItems& reply) {
        // The percent of range stands last on the wire, so it is found and added first.
        reply.PrependResolved(PrimaryVariableMember(kernel, model, "PERCENT_RANGE", errors::kUnivPercentRange));
        // Added second so that it lands in front: the reply reads status, ANALOG_VALUE,
        // PERCENT_RANGE.
        reply.PrependResolved(PrimaryVariableMember(kernel, model, "ANALOG_VALUE", errors::kUnivAnalogValue));
      },
      {kNoSpecificError, kFieldDeviceSpecificError, kUpdateFail, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_write_polling_address(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // Uses the same one-item layout on both sides: the request sends polling_address and the reply
  // carries it back after the status items.
  return OneTransactionCommand(obj, 6, kOperationWrite, kPollingAddress, kPollingAddress,
                               {kNoSpecificError, kInvalidSelection, kTooFewDataBytes, kFieldDeviceSpecificError,
                                kWriteProtectMode, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_unique_identifier_with_tag(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // Registered as a command operation, not a read. The request sends the tag and the reply reuses
  // kIdentity, so an edit to that table changes commands 0 and 11 alike.
  return OneTransactionCommand(obj, 11, kOperationCommand, kTag, kIdentity,
                               {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_message(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  return OneTransactionCommand(obj, 12, kOperationRead, kNoItems, kMessage,
                               {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_tag_descriptor_date(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // This read lists three response codes; the matching write 18 adds kTooFewDataBytes and
  // kWriteProtectMode.
  return OneTransactionCommand(obj, 13, kOperationRead, kNoItems, kTagDescriptorDate,
                               {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_pv_output_info(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // dummy_unit goes in with its INFO flag set, unlike the other items of this reply.
  return OneTransactionCommand(obj, 15, kOperationRead, kNoItems, kOutputInformation,
                               {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_final_assembly_number(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  return OneTransactionCommand(obj, 16, kOperationRead, kNoItems, kFinalAssemblyNumber,
                               {kNoSpecificError, kFieldDeviceSpecificError, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_write_message(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // Writes 17, 18 and 19 share the same list of five response codes.
  return OneTransactionCommand(
      obj, 17, kOperationWrite, kMessage, kMessage,
      {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_write_tag_descriptor_date(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  return OneTransactionCommand(
      obj, 18, kOperationWrite, kTagDescriptorDate, kTagDescriptorDate,
      {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_write_final_assembly_number(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  return OneTransactionCommand(
      obj, 19, kOperationWrite, kFinalAssemblyNumber, kFinalAssemblyNumber,
      {kNoSpecificError, kTooFewDataBytes, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_reset_configuration_change_flag(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // Sends nothing, and the reply holds only the two status items. kWriteProtectMode is still among
  // its codes.
  return OneTransactionCommand(obj, 38, kOperationCommand, kNoItems, kNoItems,
                               {kNoSpecificError, kFieldDeviceSpecificError, kWriteProtectMode, kAccessRestricted});
}

Ref<IHartCommand> ComputeCmdAttrs_read_additional_transmitter_status(KernelArg, ModelArg, Ref<IHartCommand>& obj) {
  // The only command here that lists kUpdateInProgress. The reply is the status items followed by
  // the 23 status bytes, in order 0 to 22.
  return OneTransactionCommand(obj, 48, kOperationRead, kNoItems, kAdditionalStatus,
                               {kNoSpecificError, kFieldDeviceSpecificError, kUpdateInProgress, kAccessRestricted});
}

}  // namespace tarvelo::commands
