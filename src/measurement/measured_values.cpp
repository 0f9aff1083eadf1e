/*
 * Fills the attributes and validity of eight measured values from one constant row each, plus the
 * OFF value and a single method. Each exported procedure only passes its row to MeasuredValueAttrs
 * or MeasuredValueValidity, so all eight share one sequence of steps. Validity is always set
 * before the other attributes, and the viscosity rows read the option flag from the kernel. The
 * OFF value keeps the validity the host already holds and gets only default float formatting. The
 * method starts a MethodRun, calls FloatFunction(0) and discards the result.
 */
#include "measurement/measured_values.hpp"

#include <string_view>

#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// What distinguishes one measured value from another.
struct MeasuredValue {
  std::string_view label;
  // Unit table whose current code SelectUnitText reads to choose the unit text on each request.
  UnitTable unit;
  // Format text handed to FloatType; every row uses "5.4f" except temperature, which uses "5.1f".
  std::string_view format;
  bool non_negative;      // a density cannot be negative: its range starts at 0
  bool viscosity_option;  // exists only on devices with the viscosity option
};

// Each label holds pipe-separated language sections, each one a language tag followed by its text.
constexpr MeasuredValue kMassFlow{"|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA",
                                  UnitTable::kMassFlow, "5.4f", false, false};
constexpr MeasuredValue kVolumeFlow{"|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
                                    UnitTable::kVolumeFlow, "5.4f", false, false};
constexpr MeasuredValue kCorrectedVolumeFlow{
    "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD.", UnitTable::kCorrectedVolumeFlow,
    "5.4f", false, false};
constexpr MeasuredValue kDensity{"|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA", UnitTable::kDensity, "5.4f", true,
                                 false};
constexpr MeasuredValue kReferenceDensity{"|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM.",
                                          UnitTable::kReferenceDensity, "5.4f", true, false};
// The French part comes first, as the device description stores it.
constexpr MeasuredValue kTemperature{"|fr|TEMPERATURE|it|TEMPERATURA|en|TEMPERATURE|de|TEMPERATUR",
                                     UnitTable::kTemperature, "5.1f", false, false};
constexpr MeasuredValue kDynamicViscosity{"|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY",
                                          UnitTable::kViscosity, "5.4f", false, true};
constexpr MeasuredValue kKinematicViscosity{"|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY",
                                            UnitTable::kKinematicViscosity, "5.4f", false, true};

// Only an exact 1 counts as the option being present; 0 or any other value makes both viscosities
// invalid.
bool HasViscosityOption(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPVISCOSITY", 1); }

// Valid, or, for a viscosity, valid while the option is present.
Ref<IHartVariable> MeasuredValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, const MeasuredValue& value) {
  // The host's object may still carry an earlier validity, so it is reset to valid first. Rows
  // without the option flag therefore always end valid.
  SetValidity(obj, true);
  // For the two viscosity rows the option flag decides the final validity. Example:
  // kDynamicViscosity on a device whose flag reads 0 ends invalid.
  if (value.viscosity_option) SetValidity(obj, HasViscosityOption(kernel));
  return obj;
}

// The device measures the value, so it is read only whatever the access state, and its unit text is
// chosen afresh on every request. The attributes are filled whatever the validity gives.
Ref<IHartVariable> MeasuredValueAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                      const MeasuredValue& value) {
  // Validity is settled before the other attributes, and the same routine serves the validity
  // procedures, so both paths give the same result.
  MeasuredValueValidity(kernel, obj, value);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, value.label);
  ReadOnlyHandling(kernel, model, obj);
  // The unit text is chosen on every call, so a change of the unit code shows at the next request.
  SelectUnitText(kernel, obj, value.unit);
  // Example: kDensity and kReferenceDensity get min 0 and max 1e21, while mass flow, volume flow,
  // temperature and the viscosities take FullFloatRange, which admits negative values.
  FloatType(obj, {.format = value.format,
                  .range = value.non_negative ? Range{.min = 0, .max = 1e21} : FullFloatRange()});
  return obj;
}

}  // namespace

// Every exported attrs procedure differs only in the row it passes; the row's fields decide label,
// unit, format, range and validity.
Ref<IHartVariable> ComputeVarAttrs_MEASVARMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kMassFlow);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kVolumeFlow);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kCorrectedVolumeFlow);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kDensity);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kReferenceDensity);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kTemperature);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARDYNVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kDynamicViscosity);
}

Ref<IHartVariable> ComputeVarAttrs_MEASVARKINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeasuredValueAttrs(kernel, model, obj, kKinematicViscosity);
}

// The validity procedures ignore the model and return the same object after MeasuredValueValidity
// has set it.
Ref<IHartVariable> ComputeVarValidity_MEASVARMASSFLOW(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kMassFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARVOLFLOW(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARSTDVOLFLOW(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kCorrectedVolumeFlow);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDENSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kDensity);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARSTDDENSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kReferenceDensity);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARTEMPERATURE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kTemperature);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARDYNVISCOSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kDynamicViscosity);
}
Ref<IHartVariable> ComputeVarValidity_MEASVARKINVISCOSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeasuredValueValidity(kernel, obj, kKinematicViscosity);
}

// The DIGITAL_VALUE of the OFF device variable: no unit, no range, only the default formats, and its
// validity is whatever the host holds.
Ref<IHartVariable> ComputeVarAttrs_OFFVALUE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Class 12 only, unlike the measured values, which get classes 2 and 9.
  SetClasses(kernel, model, obj, {12});
  SetLabel(obj, "|en|OffValue");
  ReadOnlyHandling(kernel, model, obj);
  // FloatType without options gives the default format and range, and SelectUnitText is not
  // called, so no unit text is set.
  FloatType(obj);
  return obj;
}

// Returns the object untouched, so whatever validity the host holds stays.
Ref<IHartVariable> ComputeVarValidity_OFFVALUE(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

// Registered, but no menu or action list names it; its result is not used.
void ExecuteMethodBody_SetFloatValToZero(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort) {
  // MethodRun wraps all call arguments, including the abort flag reference, and Begin must run
  // before the call through run->.
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  // The result of FloatFunction(0) is cast to void and dropped.
  static_cast<void>(run->FloatFunction(0));
}

Ref<IHartMethod> ComputeMethodAttrs_SetFloatValToZero(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  // The label is a plain name put straight on the host object, not a pipe-separated language
  // string.
  obj->put_Label("SetFloatValToZero");
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

Ref<IHartMethod> ComputeMethodValidity_SetFloatValToZero(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

}  // namespace tarvelo::measurement
