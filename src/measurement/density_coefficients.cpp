/*
 * Gives the host the attributes and validity of seventeen density-function coefficients, each
 * valid only while its condition function holds for the kernel. Three builders share
 * CoefficientHead, which sets validity by condition, the class list, the label and lock handling.
 * Coefficient adds a fixed power-of-ten unit and an unbounded float. ReferenceDensity adds a
 * non-negative float in the selected density unit. The reference temperature builds its own tail
 * with the temperature unit. Each ComputeVarValidity_ function repeats the condition its attrs
 * procedure passes, so a pair's condition has to be changed in both places.
 */
#include "measurement/density_coefficients.hpp"

#include <string_view>

#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

using Condition = bool (*)(KernelArg);

// Every coefficient: valid under its condition (set in both procedures alike), class 2, its label,
// writable while not locked. No post-edit actions: editing a coefficient starts no method.
void CoefficientHead(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label,
                     Condition valid) {
  // The Ref that ValidWhile returns is unused here; each caller returns obj after the remaining
  // steps.
  ValidWhile(kernel, obj, valid);
  // Same class list {2} as the custom unit variables.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  // Last shared step; each builder sets unit and type only after it.
  LockDependentHandling(kernel, model, obj);
}

// The flexible coefficients and the expansion coefficients: a constant unit (the power of ten the
// device scales them by) and no range.
Ref<IHartVariable> Coefficient(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                               std::string_view unit, Condition valid) {
  CoefficientHead(kernel, model, obj, label, valid);
  // unit is one of the four constant strings below, fixed per coefficient rather than taken from a
  // unit table.
  SetUnit(obj, unit);
  // FullFloatRange sets no bound, so negative coefficients are accepted; 5.4f shows four decimals.
  // Example: B1 stored as 2.5000 with unit e-3 stands for 0.0025.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// A reference density is never negative; its unit follows the density unit.
Ref<IHartVariable> ReferenceDensity(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                    std::string_view label) {
  // The condition is fixed to TargetCarrierReference, so both reference densities are valid
  // exactly when the target and carrier expansion coefficients are.
  CoefficientHead(kernel, model, obj, label, TargetCarrierReference);
  // The unit text follows the density unit table, so it changes with the chosen density unit
  // instead of being a constant.
  SelectUnitText(kernel, obj, UnitTable::kDensity);
  // min 0 rejects negative densities; max 1e21 is the same bound the custom unit factors use.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

// The A coefficients carry the unit "|en|": an English part that is empty, not an absent unit.
constexpr std::string_view kNoPower = "|en|";
// Powers for the B and expansion coefficients: linear terms take e-3, square terms e-6, and B3
// e-9.
constexpr std::string_view kMilli = "|en|e-3";
constexpr std::string_view kMicro = "|en|e-6";
constexpr std::string_view kNano = "|en|e-9";

}  // namespace

// ---- Flexible function ----

Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA0(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // A0..A4 share FlexibleFunction and carry the empty power; B1..B3 below use Flexible3D instead.
  return Coefficient(k, m, obj, "|en|A0", kNoPower, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA0(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  // Only the kernel is needed because ValidWhile takes no model; the condition must equal the one
  // passed to Coefficient above.
  return ValidWhile(k, obj, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|A1", kNoPower, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|A2", kNoPower, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA3(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|A3", kNoPower, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA3(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA4(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|A4", kNoPower, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA4(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, FlexibleFunction);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // B1 switches the condition to Flexible3D and takes e-3; B2 and B3 follow with e-6 and e-9.
  return Coefficient(k, m, obj, "|en|B1", kMilli, Flexible3D);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB1(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, Flexible3D);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|B2", kMicro, Flexible3D);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB2(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, Flexible3D);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB3(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|B3", kNano, Flexible3D);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB3(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, Flexible3D);
}

// ---- Expansion coefficients: target and carrier (functions 1 and 2), common (the degree scales) ----

Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATAREXPCOEFLIN(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // The target and carrier pairs use TargetCarrierReference, the same condition as the reference
  // densities; linear terms take e-3.
  return Coefficient(k, m, obj, "|en|TAR.EXP.COEF.LIN|de|AUSD KOEF LIN Z|fr|TAR.EXP.COEF.LIN|it|COEF.LIN.ESP.TAR",
                     kMilli, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATAREXPCOEFLIN(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATAREXPCOEFSQR(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Square term: e-6, same condition as the linear one.
  return Coefficient(k, m, obj, "|en|TAR.EXP.COEF.SQR|de|AUSD KOEF QUAD Z|fr|TAR.EXP.COEF.SQR|it|COEF.QUA.ESP.TAR",
                     kMicro, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATAREXPCOEFSQR(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACAREXPCOEFLIN(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|CAR.EXP.COEF.LIN|de|AUSD KOEF LIN TR|fr|CAR.EXP.COEF.LIN|it|COEF.ESP.LIN.CAR",
                     kMilli, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACAREXPCOEFLIN(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACAREXPCOEFSQR(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|CAR.EXP.COEF.SQR|de|AUSD KOEF QUAD T|fr|CAR.EXP.COEF.SQR|it|COEF.ESP.QUAD.CA",
                     kMicro, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACAREXPCOEFSQR(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAEXPCOEFLIN(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Same powers as the target and carrier pairs, e-3 linear and e-6 square, but valid under
  // DegreeScale.
  return Coefficient(k, m, obj, "|en|EXP.COEF.LIN.|de|AUSD.KOEFF. LIN.|fr|EXP.COEF.LIN.|it|COEFF.ESPAN.LIN.",
                     kMilli, DegreeScale);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAEXPCOEFLIN(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, DegreeScale);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAEXPCOEFSQR(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return Coefficient(k, m, obj, "|en|EXP.COEF.SQR.|de|AUSD.KOEFF.QUADR|fr|EXP.COEF.SQR.|it|COEFF.ESP.QUADR.",
                     kMicro, DegreeScale);
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAEXPCOEFSQR(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, DegreeScale);
}

// ---- Reference densities ----

Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATARGETREFDENS(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Both reference densities go through ReferenceDensity, which fixes the condition, so their
  // validity procedures must name TargetCarrierReference too.
  return ReferenceDensity(k, m, obj, "|en|TARGET REF. DENS|de|REF DICHTE ZIEL|fr|TARGET REF. DENS|it|DENS.RIF.TARGET");
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATARGETREFDENS(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACARRIERREFDENS(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return ReferenceDensity(k, m, obj, "|en|CARRIER REF.DENS|de|REF DICHTE TR.|fr|CARRIER REF.DENS|it|DENS.RIFER.CARR.");
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACARRIERREFDENS(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(k, obj, TargetCarrierReference);
}

// ---- Reference temperature ----

// Under °BRIX the reference temperature is a service setting: only service access shows it.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAREFTEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Builds its own tail after CoefficientHead instead of using Coefficient or ReferenceDensity,
  // because it needs the temperature unit table and one decimal place.
  CoefficientHead(kernel, model, obj, "|en|REFERENCE TEMP.|de|REFERENZTEMP.|fr|REFERENCE TEMP.|it|TEMP.RIFERIMENTO",
                  ReferenceTemperature);
  SelectUnitText(kernel, obj, UnitTable::kTemperature);
  // 5.1f shows one decimal, so 20 displays as 20.0; min 0 rejects a reference temperature below
  // zero in the selected unit.
  FloatType(obj, {.format = "5.1f", .range = {.min = 0, .max = 1e21}});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAREFTEMP(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  // Same ReferenceTemperature condition as the attrs procedure above.
  return ValidWhile(k, obj, ReferenceTemperature);
}

}  // namespace tarvelo::measurement
