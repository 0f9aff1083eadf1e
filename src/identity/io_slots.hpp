// The I/O slot table, the command dummies and the configuration-change methods.
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using platform::Ref;
using host::IHartMethod;
using host::IHartVariable;

// Attribute procedures for the three block table entries; each fills the host variable it is given
// and returns that same reference.
Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The alarm select dummy is the only variable here whose attribute procedure also sets validity.
Ref<IHartVariable> ComputeVarAttrs_ALARMSELECTCODEDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The upper and lower range dummies share one helper in the implementation and differ only by
// label.
Ref<IHartVariable> ComputeVarAttrs_UPPERRANGEVALDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_LOWERRANGEVALDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_dummy_unit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The only variable in this group with its own validity procedure; it forces validity true.
Ref<IHartVariable> ComputeVarValidity_ALARMSELECTCODEDUMMY(KernelArg kernel, ModelArg model,
                                                          Ref<IHartVariable>& obj);
// The module codes, the range dummies and dummy_unit leave their validity as the host holds it.
Ref<IHartVariable> ComputeVarValidity_Unchanged(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Method bodies receive the item name and the in_abort flag by reference next to the host object;
// the implementation wraps all of them in a MethodRun.
void ExecuteMethodBody_reset_config_change_flag(KernelArg kernel, ModelArg model, std::string& name,
                                                Ref<IHartMethod>& obj, bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs_reset_config_change_flag(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

void ExecuteMethodBody___KVX__ResetCCFMethod(KernelArg kernel, ModelArg model, std::string& name,
                                             Ref<IHartMethod>& obj, bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrs___KVX__ResetCCFMethod(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

void ExecuteMethodBody_give_update_notice(KernelArg kernel, ModelArg model, std::string& name,
                                          Ref<IHartMethod>& obj, bool& in_abort);
// The attribute procedure and the validity procedure both set give_update_notice invalid.
Ref<IHartMethod> ComputeMethodAttrs_give_update_notice(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_give_update_notice(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Methods whose validity the host's object keeps.
Ref<IHartMethod> ComputeMethodValidity_Unchanged(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Each row ties an item name to its attribute procedure and validity procedure; six of the seven
// rows share ComputeVarValidity_Unchanged.
inline constexpr frame::VariableProcedures kIoSlotVariables[] = {
    {"HWBLOCKTABLEENTRY2", ComputeVarAttrs_HWBLOCKTABLEENTRY2, ComputeVarValidity_Unchanged},
    {"HWBLOCKTABLEENTRY3", ComputeVarAttrs_HWBLOCKTABLEENTRY3, ComputeVarValidity_Unchanged},
    {"HWBLOCKTABLEENTRY4", ComputeVarAttrs_HWBLOCKTABLEENTRY4, ComputeVarValidity_Unchanged},
    {"ALARMSELECTCODEDUMMY", ComputeVarAttrs_ALARMSELECTCODEDUMMY, ComputeVarValidity_ALARMSELECTCODEDUMMY},
    {"UPPERRANGEVALDUMMY", ComputeVarAttrs_UPPERRANGEVALDUMMY, ComputeVarValidity_Unchanged},
    {"LOWERRANGEVALDUMMY", ComputeVarAttrs_LOWERRANGEVALDUMMY, ComputeVarValidity_Unchanged},
    {"dummy_unit", ComputeVarAttrs_dummy_unit, ComputeVarValidity_Unchanged},
};

// Method rows place the body procedure ahead of the attribute procedure; only give_update_notice
// has a validity procedure of its own.
inline constexpr frame::MethodProcedures kIoSlotMethods[] = {
    {"reset_config_change_flag", ExecuteMethodBody_reset_config_change_flag,
     ComputeMethodAttrs_reset_config_change_flag, ComputeMethodValidity_Unchanged},
    {"__KVX__ResetCCFMethod", ExecuteMethodBody___KVX__ResetCCFMethod, ComputeMethodAttrs___KVX__ResetCCFMethod,
     ComputeMethodValidity_Unchanged},
    {"give_update_notice", ExecuteMethodBody_give_update_notice, ComputeMethodAttrs_give_update_notice,
     ComputeMethodValidity_give_update_notice},
};

// Bundles both tables into the single value that items.hpp lists in kParts, so adding a row to
// either table needs no change there.
inline constexpr frame::SubsystemItems kIoSlotItems{.variables = kIoSlotVariables, .methods = kIoSlotMethods};

}  // namespace tarvelo::identity
