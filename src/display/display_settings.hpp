// The display as a whole: language, damping of the shown values, LCD contrast and the display test.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::display {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures; each one starts from the shared validity, class 2, label and lock
// handling.
Ref<IHartVariable> ComputeVarAttrs_HMILANGUAGE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMILCDCONTRAST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMITST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Validity procedures; all four return their variable as always valid.
Ref<IHartVariable> ComputeVarValidity_HMILANGUAGE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMIDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMILCDCONTRAST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_HMITST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Reads back the display test switch after it changes.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMITST_Refresh(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartRefreshRelation>& obj);

// Binds each variable name to its attribute and validity procedures; these are the names that the
// basic settings and display test menus list.
inline constexpr frame::VariableProcedures kDisplaySettingVariables[] = {
    {"HMILANGUAGE", ComputeVarAttrs_HMILANGUAGE, ComputeVarValidity_HMILANGUAGE},
    {"HMIDAMPING", ComputeVarAttrs_HMIDAMPING, ComputeVarValidity_HMIDAMPING},
    {"HMILCDCONTRAST", ComputeVarAttrs_HMILCDCONTRAST, ComputeVarValidity_HMILCDCONTRAST},
    {"HMITST", ComputeVarAttrs_HMITST, ComputeVarValidity_HMITST},
};

// The only relation in this subsystem's table.
inline constexpr frame::RelationProcedure kDisplaySettingRelations[] = {
    {"HMITST_Refresh", ComputeRefreshSpecifier_HMITST_Refresh},
};

// Supplies variables and relations, with no methods or menus.
inline constexpr frame::SubsystemItems kDisplaySettingItems{.variables = kDisplaySettingVariables,
                                                            .relations = kDisplaySettingRelations};

}  // namespace tarvelo::display
