#include "batching_quantities/quantity_unit.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "batching_recipes/recipe_rules.hpp"
#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"
#include "platform/variant.hpp"

namespace tarvelo::batching_quantities {

namespace {

using batching_recipes::RecipeItem;
using measurement::UnitTable;
using platform::Variant;

// Assignment codes in the order they are compared: each flow, then its target and carrier variants.
struct AssignedFlow {
  std::int16_t code;
  UnitTable table;
};
constexpr AssignedFlow kAssignedFlows[] = {
    {2, UnitTable::kMass},  {5, UnitTable::kVolume},  {6, UnitTable::kCorrectedVolume},
    {7, UnitTable::kMass},  {8, UnitTable::kVolume},  {9, UnitTable::kCorrectedVolume},
    {10, UnitTable::kMass}, {11, UnitTable::kVolume}, {12, UnitTable::kCorrectedVolume},
};

// One read of the assignment; the picked table's unit variable is read only once the table is known. A
// unit code outside the table sets nothing, so the text set before stays.
void AssignedFlowUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe) {
  const Variant assignment = frame::ValueOf(kernel, RecipeItem("BATCHINGASSIGN", recipe));
  for (const AssignedFlow& flow : kAssignedFlows) {
    if (!platform::Equal(assignment, Variant::Integer(flow.code))) continue;
    if (std::optional<std::string> text = measurement::MatchUnitText(kernel, flow.table)) frame::SetUnit(obj, *text);
    return;
  }
  // OFF, or a code that fills nothing.
  frame::SetUnit(obj, "");
}

// The percent test stands before any look at the assignment.
void PercentOrAssignedFlowUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe) {
  if (frame::Ne(kernel, RecipeItem("BATCHINGINPUTFORMAT", recipe), 0)) {
    frame::SetUnit(obj, "|en|%");
    return;
  }
  AssignedFlowUnit(kernel, obj, recipe);
}

}  // namespace

void QuantityUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe) {
  frame::SetUnit(obj, "");
  AssignedFlowUnit(kernel, obj, recipe);
}

void QuantityOrPercentUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int recipe) {
  frame::SetUnit(obj, "");
  PercentOrAssignedFlowUnit(kernel, obj, recipe);
}

void SelectedRecipeQuantityUnit(KernelArg kernel, const Ref<IHartVariable>& obj) {
  frame::SetUnit(obj, "");
  if (const int recipe = batching_recipes::SelectedRecipe(kernel)) AssignedFlowUnit(kernel, obj, recipe);
}

void SelectedRecipeQuantityOrPercentUnit(KernelArg kernel, const Ref<IHartVariable>& obj) {
  frame::SetUnit(obj, "");
  if (const int recipe = batching_recipes::SelectedRecipe(kernel)) {
    PercentOrAssignedFlowUnit(kernel, obj, recipe);
  } else {
    frame::SetUnit(obj, "");
  }
}

}  // namespace tarvelo::batching_quantities
