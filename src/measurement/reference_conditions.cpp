/*
 * Fills the attributes and validity of the reference-condition and pressure-correction settings.
 * Three predicates read the two mode variables through Eq. Each dependent value's attrs procedure
 * calls ValidWhile with the same predicate its validity procedure uses, so both always agree. The
 * two modes are choices that are always valid and notify the operator after an edit. The values
 * are plain settings whose unit is either selected from a unit table or a fixed exponent text.
 */
#include "measurement/reference_conditions.hpp"

#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// Any mode other than the two listed leaves the corrected volume without reference values.
bool CalculatedReferenceDensity(KernelArg kernel) { return Eq(kernel, "PROCPARAREFERENCEMODE", 0); }
// Mode 1 selects the fixed density and mode 0 the calculated one, so for either of these two codes
// exactly one group of values is valid.
bool FixedReferenceDensity(KernelArg kernel) { return Eq(kernel, "PROCPARAREFERENCEMODE", 1); }
// Pressure mode 1 (FIX) makes the pressure valid; 0 (OFF) hides it.
bool FixedPressure(KernelArg kernel) { return Eq(kernel, "PROCPARAPRESSUREMODE", 1); }

}  // namespace

// ---- Reference conditions ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARAREFERENCEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Set valid before the choice is built; the validity procedure agrees through AlwaysValid.
  SetValidity(obj, true);
  return ChoiceSetting(kernel, model, obj,
                       "|en|COR.VOL.CALC.|de|NORMVOL.BERECHNG|fr|VOLUME STD CALC.|it|CALCOLO VOL. STD",
                       {
                           Entry(0, "|en|CALC.REF.DENSITY|de|BERCHN.N DICHTE|fr|DENSITE STD CALC|it|DENS.RIFER.CALC"),
                           Entry(1, "|en|FIX. REF.DENSITY|de|FIXE NORMDICHTE|fr|DENSITE FIXE STD|it|DENS.RIFER.FISSA"),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAREFERENCEMODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAFIXREFDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Validity comes first, then the setting steps. The unit follows the reference density table,
  // and the range starts at 0, as for the measured reference density.
  ValidWhile(kernel, obj, FixedReferenceDensity);
  ProcessSetting(kernel, model, obj, "|en|FIX. REF.DENSITY|de|FIXE NORMDICHTE|fr|DENSITE FIXE STD|it|DENS.RIFER.FISSA");
  SelectUnitText(kernel, obj, UnitTable::kReferenceDensity);
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAFIXREFDENSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, FixedReferenceDensity);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAEXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, CalculatedReferenceDensity);
  ProcessSetting(kernel, model, obj, "|en|EXP.COEF.LIN.|de|AUSD.KOEFF. LIN.|fr|EXP.COEF.LIN.|it|COEFF.ESPAN.LIN.");
  // A fixed exponent text rather than a unit table, since the coefficient has no selectable unit.
  SetUnit(obj, "|en|e-3");
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEXPCOEFLIN(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, CalculatedReferenceDensity);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAEXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, CalculatedReferenceDensity);
  ProcessSetting(kernel, model, obj, "|en|EXP.COEF.SQR.|de|AUSD.KOEFF.QUADR|fr|EXP.COEF.SQR.|it|COEFF.ESP.QUADR.");
  // Exponent text e-6 for the square coefficient, against e-3 for the linear one.
  SetUnit(obj, "|en|e-6");
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEXPCOEFSQR(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, CalculatedReferenceDensity);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAREFERENCETEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, CalculatedReferenceDensity);
  ProcessSetting(kernel, model, obj, "|en|VALUE REF-TEMP.|de|BEZUGSTEMPERATUR|fr|VALEUR REF-TEMP.|it|TEMPER.RIFERIM.");
  // The unit follows the same temperature table as the measured temperature, so both change
  // together.
  SelectUnitText(kernel, obj, UnitTable::kTemperature);
  // Shown with four decimals, where the measured temperature uses "5.1f".
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAREFERENCETEMP(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, CalculatedReferenceDensity);
}

// ---- Pressure correction ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSUREMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Codes 0 (OFF) and 1 (FIX); FixedPressure tests for 1, so adding a code here changes nothing
  // for the pressure value.
  return ChoiceSetting(kernel, model, obj, "|en|PRESSURE MODE|de|DRUCKMODUS|fr|PRESSURE MODE|it|MODAL. PRESSIONE",
                       {
                           Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                           Entry(1, "|en|FIX|de|FIX|fr|FIX|it|FISSA"),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSUREMODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, FixedPressure);
  ProcessSetting(kernel, model, obj, "|en|PRESSURE|de|DRUCK|fr|PRESSURE|it|PRESSIONE");
  SelectUnitText(kernel, obj, UnitTable::kPressure);
  // Non-negative range from 0 to 1e21.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSURE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, FixedPressure);
}

}  // namespace tarvelo::measurement
