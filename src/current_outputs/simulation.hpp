// Simulation of the three current outputs: the switch, the simulated current and the re-read of the
// current when the switch changes.
#pragma once

#include "current_outputs/channels.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::current_outputs {

// Switch of output 1; its validity follows the assignment of the output, like the other settings.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Outputs 2 and 3 repeat the same pattern; only the number differs.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Simulated current of output 1. Its validity needs the output assigned and its switch on, so it
// changes whenever the switch is written.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSIMVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_CURROUTPSIMVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Refresh specifiers take a relation object instead of a variable; each one names its output's
// simulated current and switch.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE1_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE2_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPSIMMODE3_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);

// Six rows, switch then simulated current, for outputs 1 to 3. Each name must equal the suffix of
// the procedures in its row.
inline constexpr frame::VariableProcedures kSimulationVariables[] = {
    {"CURROUTPSIMMODE1", ComputeVarAttrs_CURROUTPSIMMODE1, ComputeVarValidity_CURROUTPSIMMODE1},
    {"CURROUTPSIMMODE2", ComputeVarAttrs_CURROUTPSIMMODE2, ComputeVarValidity_CURROUTPSIMMODE2},
    {"CURROUTPSIMMODE3", ComputeVarAttrs_CURROUTPSIMMODE3, ComputeVarValidity_CURROUTPSIMMODE3},
    {"CURROUTPSIMVAL1", ComputeVarAttrs_CURROUTPSIMVAL1, ComputeVarValidity_CURROUTPSIMVAL1},
    {"CURROUTPSIMVAL2", ComputeVarAttrs_CURROUTPSIMVAL2, ComputeVarValidity_CURROUTPSIMVAL2},
    {"CURROUTPSIMVAL3", ComputeVarAttrs_CURROUTPSIMVAL3, ComputeVarValidity_CURROUTPSIMVAL3},
};

// Relations are registered apart from variables, under the switch name with a _Refresh suffix.
// Each row has one procedure and no validity procedure.
inline constexpr frame::RelationProcedure kSimulationRelations[] = {
    {"CURROUTPSIMMODE1_Refresh", ComputeRefreshSpecifier_CURROUTPSIMMODE1_Refresh},
    {"CURROUTPSIMMODE2_Refresh", ComputeRefreshSpecifier_CURROUTPSIMMODE2_Refresh},
    {"CURROUTPSIMMODE3_Refresh", ComputeRefreshSpecifier_CURROUTPSIMMODE3_Refresh},
};

// Fills both variables and relations; leaving out .relations would drop the three refresh
// relations while the switches remained.
inline constexpr frame::SubsystemItems kSimulationItems{.variables = kSimulationVariables,
                                                       .relations = kSimulationRelations};

}  // namespace tarvelo::current_outputs
