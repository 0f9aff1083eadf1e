// The HART code tables and the identity variables that take their texts from them.
//
// Four local variables hold the tables as plain enumerations (the manufacturer list, the physical
// signaling codes, the field-device flags, the write-protect codes). Four identity variables list only
// the codes they accept and copy each entry's text, on every request, from the same-valued entry of
// their table as the host holds it: an enumeration by reference.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"
#include "identity/io_slots.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// ---- Enumeration by reference: the shared step ----

// The description of entry `value` of the lookup table variable `lookup_variable`, read afresh from
// the live variable through its item view. Raises HostError when the kernel has no such variable or
// the table holds no entry of that value.
std::string LookupDescription(KernelArg kernel, std::string_view lookup_variable, std::int32_t value);

// Existing type object: enumerated, size 1, enumeration limit `limit`; then one entry per value, in
// the order given, with the description copied from `lookup_variable` (one kernel read per entry) and
// an empty help; the table's help is never copied.
void EnumeratedByReference(KernelArg kernel, const Ref<IHartVariable>& obj, std::int32_t limit,
                           std::string_view lookup_variable, std::span<const std::int32_t> values);

// Existing type object: bit-enumerated, size 1, bit limit `bit_limit`; then one bit entry per bit, in
// the order given, with the copied description, an empty help, and no action, functional class or
// status classes.
void BitEnumeratedByReference(KernelArg kernel, const Ref<IHartVariable>& obj, std::int32_t bit_limit,
                              std::string_view lookup_variable, std::span<const std::int32_t> bits);

// ---- The lookup table variables ----
Ref<IHartVariable> ComputeVarAttrs_company_identification_code(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_physical_signaling_codes(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_flag_assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_write_protect_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- The enumerations by reference ----
Ref<IHartVariable> ComputeVarAttrs_private_label_distributor(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_physical_signaling_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_device_flags(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_write_protect(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// All eight leave their validity as the host holds it (ComputeVarValidity_Unchanged).
inline constexpr frame::VariableProcedures kLookupTableVariables[] = {
    {"company_identification_code", ComputeVarAttrs_company_identification_code, ComputeVarValidity_Unchanged},
    {"physical_signaling_codes", ComputeVarAttrs_physical_signaling_codes, ComputeVarValidity_Unchanged},
    {"flag_assignment", ComputeVarAttrs_flag_assignment, ComputeVarValidity_Unchanged},
    {"write_protect_code", ComputeVarAttrs_write_protect_code, ComputeVarValidity_Unchanged},
    {"private_label_distributor", ComputeVarAttrs_private_label_distributor, ComputeVarValidity_Unchanged},
    {"physical_signaling_code", ComputeVarAttrs_physical_signaling_code, ComputeVarValidity_Unchanged},
    {"device_flags", ComputeVarAttrs_device_flags, ComputeVarValidity_Unchanged},
    {"write_protect", ComputeVarAttrs_write_protect, ComputeVarValidity_Unchanged},
};

inline constexpr frame::SubsystemItems kLookupTableItems{.variables = kLookupTableVariables};

}  // namespace tarvelo::identity
