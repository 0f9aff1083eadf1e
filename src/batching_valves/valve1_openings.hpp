// The opening point of valve 1 of each recipe: used at every number of stages.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_valves {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Item names end in the valve number and then the recipe index, so BATCHINGOPENVALVE14 is valve 1
// of recipe 4.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Validity takes the same three arguments as attributes so both fit one table entry; the
// definition leaves model unused.
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Each recipe gets one pair of declarations, attributes before validity, in recipe order.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Recipe 6 is the highest index any valve item takes.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGOPENVALVE16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_BATCHINGOPENVALVE16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Six entries in recipe order, each pairing the item name with its attributes and validity
// procedures. items.hpp lists this table first in kParts. The name string is what links a request
// to its procedures, so if its digits do not match the index the procedures pass, requests for
// that item reach another recipe's settings.
inline constexpr frame::VariableProcedures kValve1OpeningVariables[] = {
    {"BATCHINGOPENVALVE11", ComputeVarAttrs_BATCHINGOPENVALVE11, ComputeVarValidity_BATCHINGOPENVALVE11},
    {"BATCHINGOPENVALVE12", ComputeVarAttrs_BATCHINGOPENVALVE12, ComputeVarValidity_BATCHINGOPENVALVE12},
    {"BATCHINGOPENVALVE13", ComputeVarAttrs_BATCHINGOPENVALVE13, ComputeVarValidity_BATCHINGOPENVALVE13},
    {"BATCHINGOPENVALVE14", ComputeVarAttrs_BATCHINGOPENVALVE14, ComputeVarValidity_BATCHINGOPENVALVE14},
    {"BATCHINGOPENVALVE15", ComputeVarAttrs_BATCHINGOPENVALVE15, ComputeVarValidity_BATCHINGOPENVALVE15},
    {"BATCHINGOPENVALVE16", ComputeVarAttrs_BATCHINGOPENVALVE16, ComputeVarValidity_BATCHINGOPENVALVE16},
};

}  // namespace tarvelo::batching_valves
