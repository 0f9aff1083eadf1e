// The opening and closing points of valve 2 of each recipe: used only in two-stage batching.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_valves {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Names end in the valve number and then the recipe index: BATCHINGOPENVALVE23 is valve 2 of
// recipe 3.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Each validity procedure takes the same three arguments as its attributes procedure so both fit
// one table entry; the definitions leave model unnamed.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Opening points for recipes 2 to 6 follow the same pattern, one attributes and one validity
// declaration per recipe.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Recipe 6 is the last opening point; there is no index above 6.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The closing points mirror the opening ones recipe by recipe, with the same form kTwoStage and a
// different description.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Declared in the same attributes-then-validity order as the opening points.
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// As for opening points, the digit after CLOSEVALVE2 is the recipe index, so this is recipe 3's
// closing point.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE23(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE24(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE25(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Recipe 6's closing point ends the declarations; each name declared here is defined once in
// valve2_points.cpp.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSEVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSEVALVE26(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Twelve entries: opening points 1 to 6, then closing points 1 to 6, each pairing the item name
// with its two procedures. The name string is the only link between a request and its procedures,
// so its digits must match the index those procedures pass. items.hpp puts this table second in
// kParts.
inline constexpr frame::VariableProcedures kValve2PointVariables[] = {
    {"BATCHINGOPENVALVE21", ComputeVarAttrs_BATCHINGOPENVALVE21, ComputeVarValidity_BATCHINGOPENVALVE21},
    {"BATCHINGOPENVALVE22", ComputeVarAttrs_BATCHINGOPENVALVE22, ComputeVarValidity_BATCHINGOPENVALVE22},
    {"BATCHINGOPENVALVE23", ComputeVarAttrs_BATCHINGOPENVALVE23, ComputeVarValidity_BATCHINGOPENVALVE23},
    {"BATCHINGOPENVALVE24", ComputeVarAttrs_BATCHINGOPENVALVE24, ComputeVarValidity_BATCHINGOPENVALVE24},
    {"BATCHINGOPENVALVE25", ComputeVarAttrs_BATCHINGOPENVALVE25, ComputeVarValidity_BATCHINGOPENVALVE25},
    {"BATCHINGOPENVALVE26", ComputeVarAttrs_BATCHINGOPENVALVE26, ComputeVarValidity_BATCHINGOPENVALVE26},
    {"BATCHINGCLOSEVALVE21", ComputeVarAttrs_BATCHINGCLOSEVALVE21, ComputeVarValidity_BATCHINGCLOSEVALVE21},
    {"BATCHINGCLOSEVALVE22", ComputeVarAttrs_BATCHINGCLOSEVALVE22, ComputeVarValidity_BATCHINGCLOSEVALVE22},
    {"BATCHINGCLOSEVALVE23", ComputeVarAttrs_BATCHINGCLOSEVALVE23, ComputeVarValidity_BATCHINGCLOSEVALVE23},
    {"BATCHINGCLOSEVALVE24", ComputeVarAttrs_BATCHINGCLOSEVALVE24, ComputeVarValidity_BATCHINGCLOSEVALVE24},
    {"BATCHINGCLOSEVALVE25", ComputeVarAttrs_BATCHINGCLOSEVALVE25, ComputeVarValidity_BATCHINGCLOSEVALVE25},
    {"BATCHINGCLOSEVALVE26", ComputeVarAttrs_BATCHINGCLOSEVALVE26, ComputeVarValidity_BATCHINGCLOSEVALVE26},
};

}  // namespace tarvelo::batching_valves
