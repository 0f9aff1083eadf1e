/*
 * Builds the host-side attributes, validity and refresh relations for the field adjustments: a
 * zero-point start item with its read-only result, and a density adjustment with its mode, two set
 * values, two measure-fluid start items, an adjustment start item and a restore choice. Each item
 * has an attributes procedure and a validity procedure. The attributes procedure sets validity
 * first and then the remaining attributes through shared helpers. The validity procedure
 * re-evaluates the same predicate, so both give the same answer. The predicates read device values
 * by name through the kernel on every call, and no state is kept here.
 */
#include "measurement/adjustments.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"
#include "platform/variant.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary
using platform::Variant;

namespace {

// A start item: the user starts the device action with START and stops it with CANCEL.
Ref<IHartVariable> StartItem(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Choice 1 (START) is the value the predicates test for: ZeroPointAdjusting is true only while
  // the zero-point start item holds 1, and CANCEL (0) makes the zero-point result invalid.
  return ChoiceSetting(kernel, model, obj, label,
                       {
                           Entry(0, "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"),
                           Entry(1, "|en|START|de|START|fr|DEPART|it|AVVIO"),
                       });
}

// A density set value: the density of the fluid in the pipe as the user knows it, in the density unit.
// Unlike the other settings, a set value takes its unit before its post-edit notice.
Ref<IHartVariable> DensitySetValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // The common setting attributes come first; the unit is then taken from the density unit table
  // through the kernel, so both set values follow the density unit the device has selected.
  ProcessSetting(kernel, model, obj, label);
  SelectUnitText(kernel, obj, UnitTable::kDensity);
  PostEditActions(obj, {"give_update_notice"});
  // Four decimals over the full float range, so the entry itself is not limited to the 10 %
  // window; that window only gates the measure-fluid start items.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// 1 is START in StartItem's choices.
bool ZeroPointAdjusting(KernelArg kernel) { return Eq(kernel, "PROCPARAZEROPOINTADJ", 1); }
// Any nonzero mode counts as on, so set value 1 and the DENSITY ADJUST start item are valid for
// every nonzero mode, while set value 2 needs exactly mode 2.
bool DensityAdjustmentOn(KernelArg kernel) { return Ne(kernel, "PROCPARADENSITYADJMODE", 0); }
bool TwoPointAdjustment(KernelArg kernel) { return Eq(kernel, "PROCPARADENSITYADJMODE", 2); }

// The measured density times a factor, with the arithmetic of the host's values: no value reads as 0,
// a numeric text as its number; a value without a number (Null, an object, any other text) gives Null,
// which fails every comparison, so the window does not hold.
Variant MeasuredDensityTimes(KernelArg kernel, double factor) {
  // Example: a measured density of 1000 gives a lower bound of 900 for factor 0.9 and an upper
  // bound of 1100 for factor 1.1.
  double density = 0.0;
  if (!platform::TryNumber(ValueOf(kernel, "MEASVARDENSITY"), density)) return Variant::Null();
  return Variant::Double(density * factor);
}

// The device accepts a fluid measurement only when the set value lies within 10 % of the measured
// density, both bounds included. Each bound is computed, then the set value read, term by term.
bool AtLeastLowerBound(KernelArg kernel, std::string_view set_value) {
  // With a measured density of 1000, a set value of 900 passes because the bound is included, and
  // 899.9 fails.
  const Variant lower = MeasuredDensityTimes(kernel, 0.9);
  return platform::GreaterEqual(ValueOf(kernel, set_value), lower);
}
bool AtMostUpperBound(KernelArg kernel, std::string_view set_value) {
  // With a measured density of 1000, set values up to 1100 pass and 1100.1 fails.
  const Variant upper = MeasuredDensityTimes(kernel, 1.1);
  return platform::LessEqual(ValueOf(kernel, set_value), upper);
}
bool InMeasureFluidWindow(KernelArg kernel, std::string_view set_value) {
  // Both bounds are computed before All combines them, because the elements of a braced list are
  // evaluated left to right ahead of the call. Against a measured 1000, a set value of 950 passes
  // both bounds, and 1200 fails only the upper one.
  return All({AtLeastLowerBound(kernel, set_value), AtMostUpperBound(kernel, set_value)});
}

// The first fluid can be measured whatever the mode; the second only in the two-point mode.
bool FirstFluidMeasurable(KernelArg kernel) { return InMeasureFluidWindow(kernel, "PROCPARADENSITYSETVAL"); }
// The window term is computed even outside mode 2, and the mode test only decides the result, so
// MEASURE FLUID 2 stays invalid in any other mode whatever set value 2 holds.
bool SecondFluidMeasurable(KernelArg kernel) {
  return All({InMeasureFluidWindow(kernel, "PROCPARADENSITYSETVAL2"), TwoPointAdjustment(kernel)});
}

}  // namespace

// ---- Zero point ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARAZEROPOINTADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The start item itself is always valid, so START and CANCEL can be chosen whatever the
  // adjustment state.
  SetValidity(obj, true);
  return StartItem(kernel, model, obj,
                   "|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAZEROPOINTADJ(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// The result of the adjustment: the device's own value, never written from here.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAZEROPOINT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The result is valid only while the start item holds START (1); with CANCEL it is invalid.
  ValidWhile(kernel, obj, ZeroPointAdjusting);
  // The result is in class 2 only, whereas the concentration values take classes 2 and 9.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO");
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAZEROPOINT(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ZeroPointAdjusting);
}

// The first list names the items re-read and the second the item whose change triggers them. A
// change of the start item re-reads the item, the zero-point result and the sensor's zero point.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAZEROPOINTADJ_Refresh(KernelArg, ModelArg,
                                                                               Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PROCPARAZEROPOINTADJ", "PROCPARAZEROPOINT", "SENSCORIOLISPARAZEROPOINT"},
                         {"PROCPARAZEROPOINTADJ"});
}

// ---- Density adjustment ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYADJMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The mode is always valid because it is the switch that the validity of the other density items
  // depends on.
  SetValidity(obj, true);
  return ChoiceSetting(kernel, model, obj, "|en|DENS.ADJ.MODE|de|M DICHTEABGLEICH|fr|DENS.ADJ.MODE|it|MODO REGOL. DENS",
                       {
                           Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                           Entry(1, "|en|1-POINT|de|1 - PUNKT|fr|1-POINT|it|1-PUNTO"),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYADJMODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARADENSITYADJMODE_Refresh(KernelArg, ModelArg,
                                                                                 Ref<IHartRefreshRelation>& obj) {
  // A mode change re-reads both set values, whose validity depends on the mode. The measure-fluid
  // and adjust start items are not in this list.
  return RefreshRelation(obj, {"PROCPARADENSITYSETVAL", "PROCPARADENSITYSETVAL2"}, {"PROCPARADENSITYADJMODE"});
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYSETVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Validity is set before DensitySetValue applies the other attributes, with the same predicate
  // the validity procedure below uses.
  ValidWhile(kernel, obj, DensityAdjustmentOn);
  return DensitySetValue(kernel, model, obj,
                         "|en|DENSITY SET VAL1|de|SOLLWERT DICHTE1|fr|DENSITY SET VAL1|it|SET VAL.DENSIT.1");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYSETVAL(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, DensityAdjustmentOn);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAMEASUREFLUID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid only while set value 1 lies within the 10 % window around the measured density.
  ValidWhile(kernel, obj, FirstFluidMeasurable);
  return StartItem(kernel, model, obj, "|en|MEASURE FLUID 1|de|MESST.AUSMESSEN1|fr|MEASURE FLUID 1|it|MISURA FLUIDO 1");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAMEASUREFLUID(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, FirstFluidMeasurable);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAMEASUREFLUID_Refresh(KernelArg, ModelArg,
                                                                               Ref<IHartRefreshRelation>& obj) {
  // Only the start item itself is re-read after it changes; no sensor values are listed.
  return RefreshRelation(obj, {"PROCPARAMEASUREFLUID"}, {"PROCPARAMEASUREFLUID"});
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYSETVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Set value 2 exists only in mode 2, whereas set value 1 needs only a nonzero mode.
  ValidWhile(kernel, obj, TwoPointAdjustment);
  return DensitySetValue(kernel, model, obj,
                         "|en|DENSITY SET VAL2|de|SOLLWERT DICHTE2|fr|DENSITY SET VAL2|it|SET VAL.DENSIT.2");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYSETVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, TwoPointAdjustment);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAMEASUREFLUID2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid only when set value 2 is inside its window and the mode is 2; both terms are always
  // evaluated.
  ValidWhile(kernel, obj, SecondFluidMeasurable);
  return StartItem(kernel, model, obj, "|en|MEASURE FLUID 2|de|MESST.AUSMESSEN2|fr|MEASURE FLUID 2|it|MISURA FLUIDO 2");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAMEASUREFLUID2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, SecondFluidMeasurable);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAMEASUREFLUID2_Refresh(KernelArg, ModelArg,
                                                                                Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PROCPARAMEASUREFLUID2"}, {"PROCPARAMEASUREFLUID2"});
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARADENSITYADJ(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid for every nonzero mode, like set value 1, so starting the adjustment does not itself
  // depend on the window test.
  ValidWhile(kernel, obj, DensityAdjustmentOn);
  return StartItem(kernel, model, obj, "|en|DENSITY ADJUST|de|DICHTEABGLEICH|fr|DENSITE AJUST.|it|CORREZ.DENSITA");
}

Ref<IHartVariable> ComputeVarValidity_PROCPARADENSITYADJ(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, DensityAdjustmentOn);
}

// The adjustment rewrites the sensor's density coefficients.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARADENSITYADJ_Refresh(KernelArg, ModelArg,
                                                                             Ref<IHartRefreshRelation>& obj) {
  // Lists the start item and the six coefficients C0 to C5, all triggered by the start item.
  return RefreshRelation(obj,
                         {"PROCPARADENSITYADJ", "SENSCORIOLISPARAC0", "SENSCORIOLISPARAC1", "SENSCORIOLISPARAC2",
                          "SENSCORIOLISPARAC3", "SENSCORIOLISPARAC4", "SENSCORIOLISPARAC5"},
                         {"PROCPARADENSITYADJ"});
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARARESTOREORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Restore is always valid and does not test the adjustment mode, so it can be chosen even with
  // the adjustment OFF.
  SetValidity(obj, true);
  return ChoiceSetting(kernel, model, obj,
                       "|en|RESTORE ORIGINAL|de|ORIG.WIEDERHERST|fr|RESTORE ORIGINAL|it|RIPR.DATI ORIG.",
                       {
                           Entry(0, "|en|NO|de|NEIN|fr|NON|it|NO"),
                           Entry(1, "|en|YES|de|JA|fr|OUI|it|SI"),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARARESTOREORIG(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// Restoring puts back the factory density coefficients.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARARESTOREORIG_Refresh(KernelArg, ModelArg,
                                                                              Ref<IHartRefreshRelation>& obj) {
  // Lists the same six coefficients C0 to C5 as the DENSITY ADJUST relation, so either action
  // re-reads the full coefficient set.
  return RefreshRelation(obj,
                         {"PROCPARARESTOREORIG", "SENSCORIOLISPARAC0", "SENSCORIOLISPARAC1", "SENSCORIOLISPARAC2",
                          "SENSCORIOLISPARAC3", "SENSCORIOLISPARAC4", "SENSCORIOLISPARAC5"},
                         {"PROCPARARESTOREORIG"});
}

}  // namespace tarvelo::measurement
