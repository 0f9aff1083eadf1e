/*
 * Fills in the attributes and validity of the 42 diagnostic values from a kind and a quantity.
 * DiagnosticValueAttrs first applies the same validity as DiagnosticValueValidity. It then sets
 * classes and label by kind, handling by whether the value is a setting, and unit and number
 * format by quantity. Validity always needs the VERSIONINFOFCHIPADVDIG option bit to be 1;
 * reference values and warning levels also depend on MAINTENANCESELECTREFCOND and
 * MAINTENANCEWARNINGMODE.
 */
#include "totalizers_supervision/diagnostics_values.hpp"

#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary
using measurement::SelectUnitText;
using measurement::UnitTable;

namespace {

constexpr std::string_view kReferenceValueLabel =
    "|en|REFERENCE VALUE|de|REFERENZWERT|fr|VALEUR REFERENCE|it|VALORE RIFERIMEN";

// Both reference kinds share one label, so a factory and a user reference value of the same
// quantity look alike. Since the selector is compared with 0 for one and 1 for the other, at most
// one of the two is valid at a time.
std::string_view LabelOf(DiagnosticKind kind) {
  switch (kind) {
    case DiagnosticKind::kFactoryRef:
    case DiagnosticKind::kUserRef:
      return kReferenceValueLabel;
    case DiagnosticKind::kActual:
      return "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";
    case DiagnosticKind::kMinimum:
      return "|en|MINIMUM VALUE|de|MINIMALER WERT|fr|MINIMUM VALUE|it|VALORE MINIMO";
    case DiagnosticKind::kMaximum:
      return "|en|MAXIMUM VALUE|de|MAXIMALER WERT|fr|MAXIMUM VALUE|it|VALORE MASSIMO";
    case DiagnosticKind::kDeviation:
      return "|en|ACTUAL DEVIATION|de|AKT. ABWEICHUNG|fr|ACTUAL DEVIATION|it|DEVIAZ. ATTUALE";
    case DiagnosticKind::kWarningLevel:
      return "|en|WARNING LEVEL|de|WARNUNG|fr|WARNING LEVEL|it|LIVEL.ATTENZIONE";
  }
  // Reached only for a value outside the seven enumerators; the empty view then becomes the label.
  return {};
}

// The running values carry the measured-value flag 9 as well.
bool IsRunningValue(DiagnosticKind kind) {
  return kind == DiagnosticKind::kActual || kind == DiagnosticKind::kMinimum || kind == DiagnosticKind::kMaximum ||
         kind == DiagnosticKind::kDeviation;
}

// Every term is read, also when the option already decides.
bool ValidityOf(KernelArg kernel, DiagnosticKind kind) {
  // Three kinds add a selector condition, while the four running kinds break out and depend on the
  // option bit alone. For example, with the option at 1 and MAINTENANCESELECTREFCOND at 1,
  // kUserRef is valid and kFactoryRef is not.
  switch (kind) {
    case DiagnosticKind::kFactoryRef:
      return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Eq(kernel, "MAINTENANCESELECTREFCOND", 0)});
    case DiagnosticKind::kUserRef:
      return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Eq(kernel, "MAINTENANCESELECTREFCOND", 1)});
    case DiagnosticKind::kWarningLevel:
      return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Eq(kernel, "MAINTENANCEWARNINGMODE", 0)});
    case DiagnosticKind::kActual:
    case DiagnosticKind::kMinimum:
    case DiagnosticKind::kMaximum:
    case DiagnosticKind::kDeviation:
      break;
  }
  return Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1);
}

// Deviations and warning levels are relative (percent) except for mass flow and temperature, which
// keep the quantity's own unit; the tube damping itself has no unit.
void SetDiagnosticUnit(KernelArg kernel, const Ref<IHartVariable>& obj, DiagnosticKind kind,
                       DiagnosticQuantity quantity) {
  // Some traced cases: a density deviation gets "%". A density actual value goes through
  // SelectUnitText with UnitTable::kDensity, and so does a mass flow warning level with
  // UnitTable::kMassFlow. A tube damping actual value gets the empty unit "|en|", and every
  // kElDynSensors value gets "%" whatever its kind.
  const bool relative = kind == DiagnosticKind::kDeviation || kind == DiagnosticKind::kWarningLevel;
  switch (quantity) {
    case DiagnosticQuantity::kMassFlow:
      SelectUnitText(kernel, obj, UnitTable::kMassFlow);
      return;
    case DiagnosticQuantity::kTemperature:
      SelectUnitText(kernel, obj, UnitTable::kTemperature);
      return;
    case DiagnosticQuantity::kDensity:
      if (relative) {
        SetUnit(obj, "|en|%");
      } else {
        SelectUnitText(kernel, obj, UnitTable::kDensity);
      }
      return;
    case DiagnosticQuantity::kRefDensity:
      if (relative) {
        SetUnit(obj, "|en|%");
      } else {
        SelectUnitText(kernel, obj, UnitTable::kReferenceDensity);
      }
      return;
    case DiagnosticQuantity::kTubeDamping:
      SetUnit(obj, relative ? "|en|%" : "|en|");
      return;
    case DiagnosticQuantity::kElDynSensors:
      SetUnit(obj, "|en|%");
      return;
  }
}

}  // namespace

Ref<IHartVariable> DiagnosticValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, DiagnosticKind kind) {
  SetValidity(obj, true);
  // This replaces the true set just before, so the final validity is ValidityOf's result.
  SetValidity(obj, ValidityOf(kernel, kind));
  return obj;
}

Ref<IHartVariable> DiagnosticValueAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, DiagnosticKind kind,
                                        DiagnosticQuantity quantity) {
  // Validity comes first, so the attrs procedure ends with the same validity the validity
  // procedure would give.
  DiagnosticValueValidity(kernel, obj, kind);
  if (IsRunningValue(kind)) {
    // Class 2 applies to every value, and class 9 is added for the four running kinds that
    // IsRunningValue accepts.
    SetClasses(kernel, model, obj, {2, 9});
  } else {
    SetClasses(kernel, model, obj, {2});
  }
  SetLabel(obj, LabelOf(kind));
  // Only the warning levels are settings; everything else the device measures.
  if (kind == DiagnosticKind::kWarningLevel) {
    LockDependentHandling(kernel, model, obj);
  } else {
    ReadOnlyHandling(kernel, model, obj);
  }
  SetDiagnosticUnit(kernel, obj, kind, quantity);
  // Temperature shows one decimal ("5.1f") and every other quantity four ("5.4f"), whatever the
  // kind.
  const std::string_view format = quantity == DiagnosticQuantity::kTemperature ? "5.1f" : "5.4f";
  if (kind == DiagnosticKind::kWarningLevel) {
    // Warning levels cannot go below 0 and reach up to 1e21; all other kinds accept
    // FullFloatRange.
    FloatType(obj, {.format = format, .range = {.min = 0, .max = 1e21}});
  } else {
    FloatType(obj, {.format = format, .range = FullFloatRange()});
  }
  return obj;
}

}  // namespace tarvelo::totalizers_supervision
