/*
 * Builds the shared setting attributes in layers: ChoiceSetting calls NotifiedSetting, which calls
 * ProcessSetting, so every choice also gets class 2, its label and lock-dependent handling.
 */
#include "measurement/process_settings.hpp"

#include "frame/variable_attrs.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

void ProcessSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
}

void NotifiedSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  ProcessSetting(kernel, model, obj, label);
  PostEditActions(obj, {"give_update_notice"});
}

Ref<IHartVariable> ChoiceSetting(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                                 std::initializer_list<EnumNode> entries) {
  NotifiedSetting(kernel, model, obj, label);
  // Enumeration size 1, with the entries passed in the given order.
  EnumeratedType(obj, 1, entries);
  return obj;
}

}  // namespace tarvelo::measurement
