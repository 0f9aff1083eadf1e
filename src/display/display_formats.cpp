#include "display/display_formats.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::display {

using namespace frame;  // the attribute vocabulary

namespace {

// The assignments shown with a choice of decimal places: off, temperature, the bar graphs, the tag
// name, the condition and flow direction texts, batch name and counter and the batching keys have none.
bool NumberShown(KernelArg kernel, std::string_view a) {
  return Any({All({Ge(kernel, a, 1), Le(kernel, a, 8)}), All({Ge(kernel, a, 13), Le(kernel, a, 22)}),
              Eq(kernel, a, 53), All({Ge(kernel, a, 55), Le(kernel, a, 59)}),
              All({Ge(kernel, a, 61), Le(kernel, a, 86)})});
}

// The three bar graphs.
bool BarGraphShown(KernelArg kernel, std::string_view a) { return All({Ge(kernel, a, 10), Le(kernel, a, 12)}); }

}  // namespace

Ref<IHartVariable> LineDisplayValidity(KernelArg kernel, Ref<IHartVariable>& obj, const LineDisplaySetting& setting) {
  SetValidity(obj, true);
  SetValidity(obj, setting.display_mode ? BarGraphShown(kernel, setting.assignment)
                                        : NumberShown(kernel, setting.assignment));
  return obj;
}

Ref<IHartVariable> LineDisplayAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                    const LineDisplaySetting& setting) {
  LineDisplayValidity(kernel, obj, setting);
  SetClasses(kernel, model, obj, {2});
  if (setting.display_mode) {
    SetLabel(obj, "|en|DISPLAY MODE|de|ANZEIGEMODUS|fr|MODE AFFICHAGE|it|MODO DISPLAY");
    LockDependentHandling(kernel, model, obj);
    EnumeratedType(obj, 1,
                   {Entry(0, "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD"),
                    Entry(1, "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO")});
  } else {
    SetLabel(obj, "|en|FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO");
    LockDependentHandling(kernel, model, obj);
    // Five digit places, the decimal point after the fifth to the first.
    EnumeratedType(obj, 1,
                   {Entry(0, "|en|xxxxx."), Entry(1, "|en|xxxx.x"), Entry(2, "|en|xxx.xx"), Entry(3, "|en|xx.xxx"),
                    Entry(4, "|en|x.xxxx")});
  }
  return obj;
}

}  // namespace tarvelo::display
