// The opening and closing points of valve 3 of each recipe: used only in three-stage batching.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_valves {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Attribute and validity procedures for the six opening points, suffixes 31 to 36, declared in
// pairs. Their bodies are not in this header, and kValve3PointVariables takes their addresses, so
// each declaration here needs a matching definition somewhere in the program or linking fails.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The validity procedure has the same signature as the attribute one, so the pair fills the two
// function slots of a frame::VariableProcedures entry.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The six closing points match the opening points one for one, with the same suffixes and the same
// pair of procedures each. Adding a point means a new pair of declarations here and a matching
// entry in the table below.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE31(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE32(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE33(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE34(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE35(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE36(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Binds each variable name to its attribute and validity procedures: the opening points first,
// then the closing points, twelve entries in all. Nothing checks that a name string matches the
// suffix of the functions beside it, so a mistyped entry would hand one variable another's
// procedures. Because the table is inline constexpr, it is built at compile time and is one object
// shared by every translation unit that includes this header.
inline constexpr frame::VariableProcedures kValve3PointVariables[] = {
    {"BATCHINGOPENVALVE31", ComputeVarAttrs_BATCHINGOPENVALVE31, ComputeVarValidity_BATCHINGOPENVALVE31},
    {"BATCHINGOPENVALVE32", ComputeVarAttrs_BATCHINGOPENVALVE32, ComputeVarValidity_BATCHINGOPENVALVE32},
    {"BATCHINGOPENVALVE33", ComputeVarAttrs_BATCHINGOPENVALVE33, ComputeVarValidity_BATCHINGOPENVALVE33},
    {"BATCHINGOPENVALVE34", ComputeVarAttrs_BATCHINGOPENVALVE34, ComputeVarValidity_BATCHINGOPENVALVE34},
    {"BATCHINGOPENVALVE35", ComputeVarAttrs_BATCHINGOPENVALVE35, ComputeVarValidity_BATCHINGOPENVALVE35},
    {"BATCHINGOPENVALVE36", ComputeVarAttrs_BATCHINGOPENVALVE36, ComputeVarValidity_BATCHINGOPENVALVE36},
    {"BATCHINGCLOSEVALVE31", ComputeVarAttrs_BATCHINGCLOSEVALVE31, ComputeVarValidity_BATCHINGCLOSEVALVE31},
    {"BATCHINGCLOSEVALVE32", ComputeVarAttrs_BATCHINGCLOSEVALVE32, ComputeVarValidity_BATCHINGCLOSEVALVE32},
    {"BATCHINGCLOSEVALVE33", ComputeVarAttrs_BATCHINGCLOSEVALVE33, ComputeVarValidity_BATCHINGCLOSEVALVE33},
    {"BATCHINGCLOSEVALVE34", ComputeVarAttrs_BATCHINGCLOSEVALVE34, ComputeVarValidity_BATCHINGCLOSEVALVE34},
    {"BATCHINGCLOSEVALVE35", ComputeVarAttrs_BATCHINGCLOSEVALVE35, ComputeVarValidity_BATCHINGCLOSEVALVE35},
    {"BATCHINGCLOSEVALVE36", ComputeVarAttrs_BATCHINGCLOSEVALVE36, ComputeVarValidity_BATCHINGCLOSEVALVE36},
};

}  // namespace tarvelo::batching_valves
