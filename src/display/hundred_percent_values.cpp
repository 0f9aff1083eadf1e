#include "display/hundred_percent_values.hpp"

#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::display {

using namespace frame;  // the attribute vocabulary
using measurement::MatchUnitText;
using measurement::SelectUnitText;
using measurement::UnitTable;

namespace {

// Codes of the line assignments that show a flow in per cent.
constexpr int kMassFlowPercent = 2;
constexpr int kVolumeFlowPercent = 4;
constexpr int kCorrectedVolumeFlowPercent = 6;
constexpr int kMassFlowBarGraph = 10;
constexpr int kVolumeFlowBarGraph = 11;
constexpr int kCorrectedVolumeFlowBarGraph = 12;

// Every comparison is read and made.
bool Shown(KernelArg kernel, const HundredPercentValue& v) {
  const std::string_view a = v.assignment;
  if (v.corrected_volume) {
    if (!v.bar_graphs) return Eq(kernel, a, kCorrectedVolumeFlowPercent);
    return Any({Eq(kernel, a, kCorrectedVolumeFlowPercent), Eq(kernel, a, kCorrectedVolumeFlowBarGraph)});
  }
  if (!v.bar_graphs) return Any({Eq(kernel, a, kMassFlowPercent), Eq(kernel, a, kVolumeFlowPercent)});
  return Any({Eq(kernel, a, kMassFlowPercent), Eq(kernel, a, kVolumeFlowPercent), Eq(kernel, a, kMassFlowBarGraph),
              Eq(kernel, a, kVolumeFlowBarGraph)});
}

bool Is(const Variant& value, int code) { return platform::Equal(value, Variant::Integer(static_cast<std::int16_t>(code))); }

// The flow value takes the unit of the flow the line shows: the assignment is read once and its first
// matching code decides.
void FlowUnit(KernelArg kernel, const Ref<IHartVariable>& obj, const HundredPercentValue& v) {
  SetUnit(obj, "");
  const Variant a = ValueOf(kernel, v.assignment);
  UnitTable table;
  if (Is(a, kMassFlowPercent)) {
    table = UnitTable::kMassFlow;
  } else if (Is(a, kVolumeFlowPercent)) {
    table = UnitTable::kVolumeFlow;
  } else if (v.bar_graphs && Is(a, kMassFlowBarGraph)) {
    table = UnitTable::kMassFlow;
  } else if (v.bar_graphs && Is(a, kVolumeFlowBarGraph)) {
    table = UnitTable::kVolumeFlow;
  } else {
    return;
  }
  if (auto text = MatchUnitText(kernel, table)) SetUnit(obj, *text);
}

}  // namespace

Ref<IHartVariable> HundredPercentValidity(KernelArg kernel, Ref<IHartVariable>& obj, const HundredPercentValue& value) {
  SetValidity(obj, true);
  SetValidity(obj, Shown(kernel, value));
  return obj;
}

Ref<IHartVariable> HundredPercentAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                       const HundredPercentValue& value) {
  HundredPercentValidity(kernel, obj, value);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%");
  LockDependentHandling(kernel, model, obj);
  // The corrected volume flow has one unit whatever the line shows.
  if (value.corrected_volume) {
    SelectUnitText(kernel, obj, UnitTable::kCorrectedVolumeFlow);
  } else {
    FlowUnit(kernel, obj, value);
  }
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

}  // namespace tarvelo::display
