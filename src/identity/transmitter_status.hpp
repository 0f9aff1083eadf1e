// The 23 transmitter-specific status bytes that command 48 reads: the device's own diagnostics, one
// bit entry per defined bit with its text and status classes.
#pragma once

#include <array>
#include <string_view>

#include "frame/procedures.hpp"
#include "identity/io_slots.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// The status bytes in command order, byte 0 first.
inline constexpr std::array<std::string_view, 23> kStatusByteNames{
    "xmtr_specific_status_0",  "xmtr_specific_status_1",  "xmtr_specific_status_2",  "xmtr_specific_status_3",
    "xmtr_specific_status_4",  "xmtr_specific_status_5",  "xmtr_specific_status_6",  "xmtr_specific_status_7",
    "xmtr_specific_status_8",  "xmtr_specific_status_9",  "xmtr_specific_status_10", "xmtr_specific_status_11",
    "xmtr_specific_status_12", "xmtr_specific_status_13", "xmtr_specific_status_14", "xmtr_specific_status_15",
    "xmtr_specific_status_16", "xmtr_specific_status_17", "xmtr_specific_status_18", "xmtr_specific_status_19",
    "xmtr_specific_status_20", "xmtr_specific_status_21", "xmtr_specific_status_22",
};

// Each declaration is defined in transmitter_status.cpp as StatusByteAttrs with its own byte
// number. Its suffix, its place in kStatusByteNames and its row in kTransmitterStatusVariables
// must all agree, because each row pairs a name and a procedure by writing the same index twice.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Bytes 3 and 4 hold the save and load bits, which carry class 7 alone.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 6 takes help number 15; the help numbers 7 to 14 belong to no byte.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_7(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_8(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_9(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 10 has three entries with the same text, "AMP.FAULT", on bits 0x08, 0x04 and 0x02.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_10(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 12 has no entries for 0x08 and 0x04 but keeps bit limit 128, since its 0x80 is defined.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 16 is the last byte that gets a help text, with help number 25.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Bytes 17 to 19 get label, classes, then handling, and no help.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_17(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 18 has the only bits with classes 1 and 7.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_18(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_19(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Bytes 20 to 22 get label, handling, then classes, and no help.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_20(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Byte 22 passes bit limit 32 and has six entries, none for 0x80 or 0x40.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Every status byte leaves its validity as the host holds it (ComputeVarValidity_Unchanged).
inline constexpr frame::VariableProcedures kTransmitterStatusVariables[] = {
    {kStatusByteNames[0], ComputeVarAttrs_xmtr_specific_status_0, ComputeVarValidity_Unchanged},
    {kStatusByteNames[1], ComputeVarAttrs_xmtr_specific_status_1, ComputeVarValidity_Unchanged},
    {kStatusByteNames[2], ComputeVarAttrs_xmtr_specific_status_2, ComputeVarValidity_Unchanged},
    {kStatusByteNames[3], ComputeVarAttrs_xmtr_specific_status_3, ComputeVarValidity_Unchanged},
    {kStatusByteNames[4], ComputeVarAttrs_xmtr_specific_status_4, ComputeVarValidity_Unchanged},
    {kStatusByteNames[5], ComputeVarAttrs_xmtr_specific_status_5, ComputeVarValidity_Unchanged},
    {kStatusByteNames[6], ComputeVarAttrs_xmtr_specific_status_6, ComputeVarValidity_Unchanged},
    {kStatusByteNames[7], ComputeVarAttrs_xmtr_specific_status_7, ComputeVarValidity_Unchanged},
    {kStatusByteNames[8], ComputeVarAttrs_xmtr_specific_status_8, ComputeVarValidity_Unchanged},
    {kStatusByteNames[9], ComputeVarAttrs_xmtr_specific_status_9, ComputeVarValidity_Unchanged},
    {kStatusByteNames[10], ComputeVarAttrs_xmtr_specific_status_10, ComputeVarValidity_Unchanged},
    {kStatusByteNames[11], ComputeVarAttrs_xmtr_specific_status_11, ComputeVarValidity_Unchanged},
    {kStatusByteNames[12], ComputeVarAttrs_xmtr_specific_status_12, ComputeVarValidity_Unchanged},
    {kStatusByteNames[13], ComputeVarAttrs_xmtr_specific_status_13, ComputeVarValidity_Unchanged},
    {kStatusByteNames[14], ComputeVarAttrs_xmtr_specific_status_14, ComputeVarValidity_Unchanged},
    {kStatusByteNames[15], ComputeVarAttrs_xmtr_specific_status_15, ComputeVarValidity_Unchanged},
    {kStatusByteNames[16], ComputeVarAttrs_xmtr_specific_status_16, ComputeVarValidity_Unchanged},
    {kStatusByteNames[17], ComputeVarAttrs_xmtr_specific_status_17, ComputeVarValidity_Unchanged},
    {kStatusByteNames[18], ComputeVarAttrs_xmtr_specific_status_18, ComputeVarValidity_Unchanged},
    {kStatusByteNames[19], ComputeVarAttrs_xmtr_specific_status_19, ComputeVarValidity_Unchanged},
    {kStatusByteNames[20], ComputeVarAttrs_xmtr_specific_status_20, ComputeVarValidity_Unchanged},
    {kStatusByteNames[21], ComputeVarAttrs_xmtr_specific_status_21, ComputeVarValidity_Unchanged},
    {kStatusByteNames[22], ComputeVarAttrs_xmtr_specific_status_22, ComputeVarValidity_Unchanged},
};

// Only the variables member is set, so this constant carries just the 23 status-byte rows. The
// other members of SubsystemItems keep their default initial values under the designated
// initializer.
inline constexpr frame::SubsystemItems kTransmitterStatusItems{.variables = kTransmitterStatusVariables};

}  // namespace tarvelo::identity
