/*
 * Each helper builds a fresh reference from a name and kind and asks the kernel for the live item
 * on every call; nothing is cached. The checked forms write their texts to the model's error log
 * and return null so evaluation goes on. ArrayElement and CollectionMember pass on whatever the
 * kernel returns.
 */
#include "frame/resolved_refs.hpp"

#include <string>

#include "frame/conditions.hpp"

namespace tarvelo::frame {

Ref<IHartItemArray> LiveItemArray(KernelArg kernel, std::string_view array_name) {
  // The kernel's item goes through its generic view and is narrowed to an item array.
  return kernel->ItemArray(NewReference(array_name, host::kItemItemArray))->get_Item()->AsItemArray();
}

Ref<IHartCollection> LiveCollection(KernelArg kernel, std::string_view collection_name) {
  return kernel->Collection(NewReference(collection_name, host::kItemCollection))->get_Item()->AsCollection();
}

Ref<IHartItem> ArrayElement(KernelArg kernel, std::string_view array_name, std::int32_t index) {
  // The constant index reaches the kernel as a Long variant.
  return kernel->ArrayElement(LiveItemArray(kernel, array_name), Variant::Long(index));
}

Ref<IHartItem> CollectionMember(KernelArg kernel, std::string_view collection_name, std::string_view member) {
  return kernel->CollectionMember(LiveCollection(kernel, collection_name), std::string(member));
}

void LogEvaluationError(ModelArg model, std::string_view text) { model->get_ErrorLog()->Add(std::string(text)); }

Ref<IHartReference> CheckedElementReference(KernelArg kernel, ModelArg model, std::string_view array_name,
                                            std::int32_t index, std::string_view nothing_text) {
  auto element = ArrayElement(kernel, array_name, index);
  if (!element) {
    LogEvaluationError(model, nothing_text);
    return nullptr;
  }
  return element->get_Reference();
}

namespace {
bool KindAllowed(std::int32_t kind, ExpectedKind expected) {
  // kVariable accepts only variables; every other expected kind accepts the four menu-entry kinds.
  if (expected == ExpectedKind::kVariable) return kind == host::kItemVariable;
  return kind == host::kItemVariable || kind == host::kItemMenu || kind == host::kItemEditDisplay ||
         kind == host::kItemMethod;
}
}  // namespace

Ref<IHartReference> CheckedMemberOfElement(KernelArg kernel, ModelArg model, std::string_view array_name,
                                           std::int32_t index, std::string_view member,
                                           const evaluation_errors::CheckedTexts& texts, ExpectedKind expected) {
  Ref<IHartItem> found;
  auto element = ArrayElement(kernel, array_name, index);
  // With a missing element the member look-up is skipped and `found` stays null, so the nothing
  // text is logged here and again below: two entries for one failure.
  if (!element) {
    LogEvaluationError(model, texts.nothing);
  } else {
    found = kernel->CollectionMember(element->AsCollection(), std::string(member));
  }
  if (!found) {
    LogEvaluationError(model, texts.nothing);
    return nullptr;
  }
  auto ref = found->get_Reference();
  // The kind is read from the found item's reference, not from the item.
  if (!KindAllowed(ref->get_Kind(), expected)) {
    LogEvaluationError(model, texts.wrong_kind);
    return nullptr;
  }
  return ref;
}

Ref<IHartReference> UncheckedCollectionMember(KernelArg kernel, std::string_view collection_name,
                                              std::string_view member) {
  return CollectionMember(kernel, collection_name, member)->get_Reference();
}

}  // namespace tarvelo::frame
