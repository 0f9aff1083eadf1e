// Control and counters of the running batch: start/stop, the batch counter and its reset, the closing
// time of valve 1, and the batch progress in percent with its value collection.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCollection;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each attribute procedure starts with its validity step, so its result carries validity as well.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGSTARTSTOP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHCYCLE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGRSTBATCHCYCLE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSETIMEV1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Progress in percent: valid with the batching option alone, read-only, range 0 to 1e21, no unit
// text set.
Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMUPPERCENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The items of the running batch exist while the selected recipe is in use.
Ref<IHartVariable> RunningBatchValidity(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Forwards to RunningBatchValidity, as do the next three; a change to that rule changes all four
// items.
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGSTARTSTOP(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHCYCLE(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGRSTBATCHCYCLE(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
inline Ref<IHartVariable> ComputeVarValidity_BATCHINGCLOSETIMEV1(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  return RunningBatchValidity(kernel, model, obj);
}
// Defined in the source file with a different rule: it follows BatchingOption, not the running
// batch.
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSUMUPPERCENT(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);

// Relation procedure with BATCHINGSTARTSTOP as both trigger and refreshed item.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_BATCHINGSTARTSTOP_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
// Wraps BATCHINGBATCHSUMUPPERCENT as a value collection so the progress can be offered as a HART
// value.
Ref<IHartCollection> ComputeCollectionAttrs_batchingbatchsumuppercent_collection(KernelArg kernel, ModelArg model,
                                                                                 Ref<IHartCollection>& obj);

// Names with their attribute and validity procedures; these names must match the strings used in
// the refresh relation and the collection, which refer to items by name.
inline constexpr frame::VariableProcedures kBatchControlVariables[] = {
    {"BATCHINGSTARTSTOP", ComputeVarAttrs_BATCHINGSTARTSTOP, ComputeVarValidity_BATCHINGSTARTSTOP},
    {"BATCHINGBATCHCYCLE", ComputeVarAttrs_BATCHINGBATCHCYCLE, ComputeVarValidity_BATCHINGBATCHCYCLE},
    {"BATCHINGRSTBATCHCYCLE", ComputeVarAttrs_BATCHINGRSTBATCHCYCLE, ComputeVarValidity_BATCHINGRSTBATCHCYCLE},
    {"BATCHINGCLOSETIMEV1", ComputeVarAttrs_BATCHINGCLOSETIMEV1, ComputeVarValidity_BATCHINGCLOSETIMEV1},
    {"BATCHINGBATCHSUMUPPERCENT", ComputeVarAttrs_BATCHINGBATCHSUMUPPERCENT,
     ComputeVarValidity_BATCHINGBATCHSUMUPPERCENT},
};
// One relation, found by the name BATCHINGSTARTSTOP_Refresh.
inline constexpr frame::RelationProcedure kBatchControlRelations[] = {
    {"BATCHINGSTARTSTOP_Refresh", ComputeRefreshSpecifier_BATCHINGSTARTSTOP_Refresh},
};
// The lowercase collection name is the lookup key; the variable it wraps is named in upper case.
inline constexpr frame::CollectionProcedure kBatchControlCollections[] = {
    {"batchingbatchsumuppercent_collection", ComputeCollectionAttrs_batchingbatchsumuppercent_collection},
};

// Bundles the three tables into one SubsystemItems through designated initializers; members not
// named stay default-initialized.
inline constexpr frame::SubsystemItems kBatchControlItems{
    .variables = kBatchControlVariables, .relations = kBatchControlRelations, .collections = kBatchControlCollections};

}  // namespace tarvelo::batching_recipes
