// Span, time constant, failsafe mode, terminal number and actual current of the three current outputs.
#pragma once

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// Attributes of output 1's span. Its definition hands n = 1 to the span builder, which offers only
// the HART spans for this output.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Takes the model argument for the common signature that the table below needs, though the
// definition does not use it.
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Output 2's span: the list without HART.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Output 3 shares output 2's span list, because the builder checks only n == 1.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Time constant pairs, one per output; all three produce the same 0.01 to 100 s range.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Validity of output 1's time constant follows the assignment of the output, as do the span,
// failsafe mode and actual current.
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Failsafe mode pairs; all three outputs offer the same four choices.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Terminal number pairs: the only validity procedures here that gate on the presence of the output
// instead of its assignment.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Output 2's terminals come from the same four-pair list as the other outputs.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Procedures for the NOMINALCURR variables, which carry the read-only actual current in mA.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each row pairs a name with the two procedures whose names end in it. The fifteen rows are
// grouped by setting, outputs 1 to 3 within each. A new setting needs three rows plus six
// declarations above.
inline constexpr frame::VariableProcedures kSettingVariables[] = {
    {"CURROUTPSPAN1", ComputeVarAttrs_CURROUTPSPAN1, ComputeVarValidity_CURROUTPSPAN1},
    {"CURROUTPSPAN2", ComputeVarAttrs_CURROUTPSPAN2, ComputeVarValidity_CURROUTPSPAN2},
    {"CURROUTPSPAN3", ComputeVarAttrs_CURROUTPSPAN3, ComputeVarValidity_CURROUTPSPAN3},
    {"CURROUTPTIMECONST1", ComputeVarAttrs_CURROUTPTIMECONST1, ComputeVarValidity_CURROUTPTIMECONST1},
    {"CURROUTPTIMECONST2", ComputeVarAttrs_CURROUTPTIMECONST2, ComputeVarValidity_CURROUTPTIMECONST2},
    {"CURROUTPTIMECONST3", ComputeVarAttrs_CURROUTPTIMECONST3, ComputeVarValidity_CURROUTPTIMECONST3},
    {"CURROUTPFAILSAFEMODE1", ComputeVarAttrs_CURROUTPFAILSAFEMODE1, ComputeVarValidity_CURROUTPFAILSAFEMODE1},
    {"CURROUTPFAILSAFEMODE2", ComputeVarAttrs_CURROUTPFAILSAFEMODE2, ComputeVarValidity_CURROUTPFAILSAFEMODE2},
    {"CURROUTPFAILSAFEMODE3", ComputeVarAttrs_CURROUTPFAILSAFEMODE3, ComputeVarValidity_CURROUTPFAILSAFEMODE3},
    {"CURROUTPTERMINALNO1", ComputeVarAttrs_CURROUTPTERMINALNO1, ComputeVarValidity_CURROUTPTERMINALNO1},
    {"CURROUTPTERMINALNO2", ComputeVarAttrs_CURROUTPTERMINALNO2, ComputeVarValidity_CURROUTPTERMINALNO2},
    {"CURROUTPTERMINALNO3", ComputeVarAttrs_CURROUTPTERMINALNO3, ComputeVarValidity_CURROUTPTERMINALNO3},
    {"CURROUTPNOMINALCURR1", ComputeVarAttrs_CURROUTPNOMINALCURR1, ComputeVarValidity_CURROUTPNOMINALCURR1},
    {"CURROUTPNOMINALCURR2", ComputeVarAttrs_CURROUTPNOMINALCURR2, ComputeVarValidity_CURROUTPNOMINALCURR2},
    {"CURROUTPNOMINALCURR3", ComputeVarAttrs_CURROUTPNOMINALCURR3, ComputeVarValidity_CURROUTPNOMINALCURR3},
};

// Variables only; the settings bring no relations, unlike the simulation subsystem.
inline constexpr frame::SubsystemItems kSettingItems{.variables = kSettingVariables};

}  // namespace tarvelo::current_outputs
