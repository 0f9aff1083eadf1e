// References resolved at run time: an element of an item array, a member of a collection, or a member
// of an array element, found through the kernel when the request is made.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/evaluation_errors.hpp"
#include "frame/procedures.hpp"
#include "platform/variant.hpp"

namespace tarvelo::frame {

using host::IHartItem;
using host::IHartReference;

// The live item array / collection of that name.
Ref<IHartItemArray> LiveItemArray(KernelArg kernel, std::string_view array_name);
Ref<IHartCollection> LiveCollection(KernelArg kernel, std::string_view collection_name);

// The element at the constant `index` of the item array, or null. An index read from a variable goes to
// the kernel as the value it is (IHartKernel::ArrayElement), unconverted.
Ref<IHartItem> ArrayElement(KernelArg kernel, std::string_view array_name, std::int32_t index);
// The member `member` of the collection, or null.
Ref<IHartItem> CollectionMember(KernelArg kernel, std::string_view collection_name, std::string_view member);

// Writes one text to the evaluation-error log.
void LogEvaluationError(ModelArg model, std::string_view text);

// Single step, checked: the element's reference; when the kernel finds nothing, `nothing_text` is logged
// and the result is null (no reference), and evaluation goes on.
Ref<IHartReference> CheckedElementReference(KernelArg kernel, ModelArg model, std::string_view array_name,
                                            std::int32_t index, std::string_view nothing_text);

// What a checked two-step reference must resolve to.
enum class ExpectedKind {
  kVariable,     // a command data item
  kMenuEntry,    // a menu entry: variable, menu, edit display or method
};

// Two steps, checked: the member `member` of the element at `index`. A missing element logs the
// "nothing" text and skips the member look-up; then, whenever the result is nothing, the text is logged
// again and the result is null. A found item of the wrong kind logs the "wrong kind" text and gives null.
Ref<IHartReference> CheckedMemberOfElement(KernelArg kernel, ModelArg model, std::string_view array_name,
                                           std::int32_t index, std::string_view member,
                                           const evaluation_errors::CheckedTexts& texts, ExpectedKind expected);

// Unchecked: the member's reference as found; a missing member raises a host error.
Ref<IHartReference> UncheckedCollectionMember(KernelArg kernel, std::string_view collection_name,
                                              std::string_view member);

}  // namespace tarvelo::frame
