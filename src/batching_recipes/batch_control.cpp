/*
 * Attribute, validity, refresh and collection procedures for the running batch. Start/stop,
 * counter, counter reset and valve-1 close time share one validity rule taken from
 * CurrentBatchValid, while the progress percentage follows BatchingOption alone. Each attribute
 * procedure runs its validity step first, then classes, label, handling and type; the start/stop
 * refresh relation and the progress collection only wrap item names.
 */
#include "batching_recipes/batch_control.hpp"

#include "batching_recipes/recipe_rules.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/value_collections.hpp"

namespace tarvelo::batching_recipes {

using namespace frame;  // the attribute vocabulary

Ref<IHartVariable> RunningBatchValidity(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // CurrentBatchValid decides; the true set just before is overwritten.
  SetValidity(obj, CurrentBatchValid(kernel));
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGSTARTSTOP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  RunningBatchValidity(kernel, model, obj);
  // Class flag 2 only; the counter, close time and progress also take flag 9.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|BATCH PROCEDURE|de|FÜLLVORGANG|fr|BATCH PROCEDURE|it|BATCH PROCEDURE");
  LockDependentHandling(kernel, model, obj);
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|STOP|de|STOP|fr|STOP|it|STOP"), Entry(1, "|en|START|de|START|fr|DEPART|it|AVVIO"),
                  Entry(2, "|en|HOLD|de|PAUSE|fr|HOLD|it|HOLD"), Entry(3, "|en|GO ON|de|WEITER|fr|GO ON|it|GO ON")});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHCYCLE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  RunningBatchValidity(kernel, model, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|BATCH COUNTER|de|FÜLLMENGENZÄHLER|fr|BATCH COUNTER|it|BATCH COUNTER");
  // Read-only, unlike start/stop and the reset, which follow the lock state.
  ReadOnlyHandling(kernel, model, obj);
  // A count has no unit; the text is set all the same, and empty.
  SetUnit(obj, "|en|");
  FloatType(obj, {.format = "7.6f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGRSTBATCHCYCLE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  RunningBatchValidity(kernel, model, obj);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|RESET SUM/COUNTR|de|RESET MENGE/ZÄHL|fr|RESET SUM/COUNTR|it|RESET SUM/COUNTR");
  LockDependentHandling(kernel, model, obj);
  EnumeratedType(obj, 1, {Entry(0, "|en|NO|de|NEIN|fr|NON|it|NO"), Entry(1, "|en|YES|de|JA|fr|OUI|it|SI")});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGCLOSETIMEV1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  RunningBatchValidity(kernel, model, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|CLOSE TIME V-1|de|SCHLIESSZEIT V-1|fr|CLOSE TIME V-1|it|CLOSE TIME V-1");
  ReadOnlyHandling(kernel, model, obj);
  // The close time is shown in ms with format 5.4f, the counter with 7.6f; both are read-only and
  // span the full float range.
  SetUnit(obj, "|en|ms");
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// The progress exists with the batching function, whether or not a recipe is in use.
Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSUMUPPERCENT(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, BatchingOption(kernel));
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSUMUPPERCENT(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Reuses the progress validity rule rather than the running-batch one, so the attributes are
  // valid whenever the batching option is.
  ComputeVarValidity_BATCHINGBATCHSUMUPPERCENT(kernel, model, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|BATCH UP/DOWNWARDS|de|FÜLLUNG AUF/ABWÄRTS");
  ReadOnlyHandling(kernel, model, obj);
  // No unit is set; the range starts at 0, unlike the full range of the counter and close time.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

// The device answers a command with its new state: read it back after every change.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_BATCHINGSTARTSTOP_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  // Both the trigger list and the list to refresh name BATCHINGSTARTSTOP alone.
  return RefreshRelation(obj, {"BATCHINGSTARTSTOP"}, {"BATCHINGSTARTSTOP"});
}

// The progress as a HART value, for the current output assignments "batch upwards" and "batch downwards".
Ref<IHartCollection> ComputeCollectionAttrs_batchingbatchsumuppercent_collection(KernelArg, ModelArg,
                                                                                 Ref<IHartCollection>& obj) {
  // The collection holds the single variable BATCHINGBATCHSUMUPPERCENT under the given label.
  return measurement::ValueCollection(obj, "|en|batchingbatchsumuppercent_collection", "BATCHINGBATCHSUMUPPERCENT");
}

}  // namespace tarvelo::batching_recipes
