// What the display lines show: the assignment of the main, addition and information line and of
// their multiplex twins, with the assignment lists offered by the fitted modules, the totalizers, the
// options and the access state; and the re-read of a line's 100 % value when its assignment changes.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::display {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// One attribute procedure per assignment variable; each multiplex twin offers the same list as its
// line, since it passes the same line kind to the shared builder.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Multiplex main line, built as HMIASSIGNLINE.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTMAIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Addition line: bar graphs, tag name and the batch values up to batch downwards.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEADD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTADD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Information line: no totalizers, and of the batch values only the batching keys.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEINFO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTINFO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Every assignment is always valid.
Ref<IHartVariable> ComputeVarValidity_LineAssignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// One refresh procedure per line, each pairing that line's 100 % value with that line's assignment
// and no other.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINE_Refresh(KernelArg kernel, ModelArg model,
                                                                        Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTMAIN_Refresh(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEADD_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTADD_Refresh(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEINFO_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTINFO_Refresh(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartRefreshRelation>& obj);

// The variable rows of this file: each name is paired with the attribute procedure of the same
// suffix, and all six share one validity procedure, so a new assignment variable needs both an
// attribute procedure and a row here.
inline constexpr frame::VariableProcedures kLineAssignmentVariables[] = {
    {"HMIASSIGNLINE", ComputeVarAttrs_HMIASSIGNLINE, ComputeVarValidity_LineAssignment},
    {"HMIASSIGNLINEMULTMAIN", ComputeVarAttrs_HMIASSIGNLINEMULTMAIN, ComputeVarValidity_LineAssignment},
    {"HMIASSIGNLINEADD", ComputeVarAttrs_HMIASSIGNLINEADD, ComputeVarValidity_LineAssignment},
    {"HMIASSIGNLINEMULTADD", ComputeVarAttrs_HMIASSIGNLINEMULTADD, ComputeVarValidity_LineAssignment},
    {"HMIASSIGNLINEINFO", ComputeVarAttrs_HMIASSIGNLINEINFO, ComputeVarValidity_LineAssignment},
    {"HMIASSIGNLINEMULTINFO", ComputeVarAttrs_HMIASSIGNLINEMULTINFO, ComputeVarValidity_LineAssignment},
};

// Each relation is named after its assignment with _Refresh appended and paired with the procedure
// of the same name.
inline constexpr frame::RelationProcedure kLineAssignmentRelations[] = {
    {"HMIASSIGNLINE_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINE_Refresh},
    {"HMIASSIGNLINEMULTMAIN_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINEMULTMAIN_Refresh},
    {"HMIASSIGNLINEADD_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINEADD_Refresh},
    {"HMIASSIGNLINEMULTADD_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINEMULTADD_Refresh},
    {"HMIASSIGNLINEINFO_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINEINFO_Refresh},
    {"HMIASSIGNLINEMULTINFO_Refresh", ComputeRefreshSpecifier_HMIASSIGNLINEMULTINFO_Refresh},
};

// The table this file adds to kParts in items.hpp; it offers variables and relations but no
// methods.
inline constexpr frame::SubsystemItems kLineAssignmentItems{.variables = kLineAssignmentVariables,
                                                            .relations = kLineAssignmentRelations};

}  // namespace tarvelo::display
