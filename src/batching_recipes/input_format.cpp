#include "batching_recipes/input_format.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_recipes {

using namespace frame;  // the attribute vocabulary

bool ThreeValveModules(KernelArg kernel) {
  const bool relay2 = HasRelayOutput2(kernel);
  const bool pulse1 = HasPulseFreqOutput1(kernel);
  const bool relay1 = HasRelayOutput1(kernel);
  const bool pulse2 = HasPulseFreqOutput2(kernel);
  // Two relays and one status output, or one relay and two status outputs.
  return Any({All({relay2, pulse1}), All({relay1, pulse2})});
}

Ref<IHartVariable> InputFormatAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  RecipeInUseValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|INPUT FORMAT|de|EINGABEFORMAT|fr|INPUT FORMAT|it|INPUT FORMAT");
  LockDependentHandling(kernel, model, obj);
  // The units of the recipe's limits, note and valve points change with it.
  PostEditActions(obj, {"give_update_notice"});
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|VALUE-INPUT|de|WERT-EINGABE|fr|VALUE-INPUT|it|VALUE-INPUT"),
                  Entry(1, "|en|%-INPUT|de|%-EINGABE|fr|%-INPUT|it|%-INPUT")});
  return obj;
}

Ref<IHartVariable> BatchStagesAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  RecipeInUseValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|BATCH STAGES|de|FÜLLSTUFEN|fr|BATCH STAGES|it|BATCH STAGES");
  LockDependentHandling(kernel, model, obj);
  // The recipe's valve items and the outputs' valve entries change with it.
  PostEditActions(obj, {"give_update_notice"});
  // Each further stage needs an output to switch its valve; three stages only in service access.
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|1 STAGE|de|1 STUFIG|fr|1 STAGE|it|1 STAGE"),
       When([&] { return HasRelayOutput2(kernel); }, {Entry(1, "|en|2 STAGES|de|2 STUFIG|fr|2 STAGES|it|2 STAGES")}),
       When(
           [&] {
             return All({ThreeValveModules(kernel), ServiceAccess(kernel)});
           },
           {Entry(2, "|en|3 STAGES|de|3 STUFIG|fr|3 STAGES|it|3 STAGES")})});
  return obj;
}

Ref<IHartVariable> MaxBatchTimeAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  RecipeInUseValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|MAX. BATCH TIME|de|MAX. FÜLLZEIT|fr|MAX. BATCH TIME|it|MAX. BATCH TIME");
  LockDependentHandling(kernel, model, obj);
  SetUnit(obj, "|en|s");
  FloatType(obj, {.format = "5.0f", .range = {.min = 0, .max = 30000}});
  return obj;
}

}  // namespace tarvelo::batching_recipes
