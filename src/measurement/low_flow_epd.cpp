/*
 * Builds the attributes of the low-flow cut-off and the empty-pipe detection settings. Two
 * selectors, the cut-off assignment and the EPD switch, are always valid. Three cut-off values
 * need a nonzero assignment and three EPD values need the switch at 1, each through one predicate
 * shared by its attrs and validity procedures. The switch-on value takes its unit from the
 * assigned flow quantity by way of kCutOffQuantities, and one refresh relation re-reads the
 * cut-off values when the assignment changes.
 */
#include "measurement/low_flow_epd.hpp"

#include <array>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// The cut-off values exist only while the cut-off acts on some quantity (any code but OFF).
bool CutOffAssigned(KernelArg kernel) { return Ne(kernel, "PROCPARAASSIGNLOWFLOW", 0); }

// Only ON switches the detection on; any other code counts as off.
bool EpdOn(KernelArg kernel) { return Eq(kernel, "PROCPARAEPD", 1); }

// The quantity the cut-off acts on, by assignment code, and the unit table its switch-on value follows.
struct CutOffQuantity {
  // The code of the matching PROCPARAASSIGNLOWFLOW choice; rows exist for codes 1 to 3 only.
  std::int16_t assignment;
  // The unit table whose text becomes the switch-on value's unit.
  UnitTable table;
};
// Must track the choices of PROCPARAASSIGNLOWFLOW: a choice added there without a row here leaves
// the switch-on value without a unit.
constexpr std::array<CutOffQuantity, 3> kCutOffQuantities{{
    {1, UnitTable::kMassFlow},
    {2, UnitTable::kVolumeFlow},
    {3, UnitTable::kCorrectedVolumeFlow},
}};

// The switch-on value is in the unit of the assigned quantity; OFF and unknown assignments leave it
// without unit. The assignment is read once and compared case by case.
void CutOnValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj) {
  // Cleared first, so a code that matches no row ends with the empty unit without a further
  // branch.
  SetUnit(obj, "");
  const platform::Variant assignment = ValueOf(kernel, "PROCPARAASSIGNLOWFLOW");
  for (const CutOffQuantity& quantity : kCutOffQuantities) {
    // For example, assignment 2 matches the second row and sets the volume-flow unit text, while 0
    // matches no row and the unit stays empty.
    if (platform::Equal(assignment, platform::Variant::Integer(quantity.assignment))) {
      SetUnit(obj, UnitTextOf(kernel, quantity.table));
      // Stops at the first match; the codes are distinct, so at most one row applies.
      return;
    }
  }
}

}  // namespace

// ---- The cut-off ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARAASSIGNLOWFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // This agrees with ComputeVarValidity_PROCPARAASSIGNLOWFLOW, which also always answers valid.
  SetValidity(obj, true);
  // Code 0 makes CutOffAssigned false, and codes 1 to 3 pick the row in kCutOffQuantities.
  return ChoiceSetting(kernel, model, obj,
                       "|en|ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR.",
                       {
                           Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                           Entry(1, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
                           Entry(2, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
                           Entry(3, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAASSIGNLOWFLOW(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARALOWFLOWCUTONVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Any nonzero assignment makes the value valid, including a code with no row, which still leaves
  // it without a unit.
  ValidWhile(kernel, obj, CutOffAssigned);
  ProcessSetting(kernel, model, obj,
                 "|en|ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.PORT");
  // The assignment is read on every request, so the unit follows a new assignment once the refresh
  // relation has this variable re-read.
  CutOnValueUnit(kernel, obj);
  // Shown with four decimals in a field five wide.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARALOWFLOWCUTONVAL(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Same predicate as the attrs procedure; keep both in step.
  return ValidWhile(kernel, obj, CutOffAssigned);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARALOWFLOWCUTHYST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, CutOffAssigned);
  ProcessSetting(kernel, model, obj,
                 "|en|OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P.");
  SetUnit(obj, "|en|%");
  // A percentage from 0 to 100, shown without decimals.
  FloatType(obj, {.format = "4.0f", .range = {.min = 0, .max = 100}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARALOWFLOWCUTHYST(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, CutOffAssigned);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSSHOCKSUPRESSION(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, CutOffAssigned);
  ProcessSetting(kernel, model, obj,
                 "|en|PRESS.SHOCK SUPP|de|DRUCKSTOSSUNTERD|fr|SUPPR.EFFET.PULS|it|SOPP.IMPUL.PRESS");
  SetUnit(obj, "|en|s");
  // In seconds, from 0 to 100 with two decimals.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0, .max = 100}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSSHOCKSUPRESSION(KernelArg kernel, ModelArg,
                                                                   Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, CutOffAssigned);
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_PROCPARAASSIGNLOWFLOW_Refresh(KernelArg, ModelArg,
                                                                                Ref<IHartRefreshRelation>& obj) {
  // Re-reading these three on a change of assignment updates their validity and the switch-on
  // value's unit.
  return RefreshRelation(obj, {"PROCPARALOWFLOWCUTONVAL", "PROCPARALOWFLOWCUTHYST", "PROCPARAPRESSSHOCKSUPRESSION"},
                         {"PROCPARAASSIGNLOWFLOW"});
}

// ---- Empty-pipe detection ----

Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Code 0 makes EpdOn false; only 1 makes the three EPD values valid.
  return ChoiceSetting(kernel, model, obj, "|en|EMPTY PIPE DET.|de|MSÜ|fr|DET.PRES.PRODUIT|it|RILEV.TUBO VUOTO",
                       {
                           Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                           Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
                       });
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEPD(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDEMPTYADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, EpdOn);
  ProcessSetting(kernel, model, obj, "|en|EPD VALUE LOW|de|MSÜ WERT TIEF|fr|EPD VALUE LOW|it|VAL.INF.TUBO VUO");
  // The unit comes from the density table, so both the low and the high value follow the selected
  // density unit.
  SelectUnitText(kernel, obj, UnitTable::kDensity);
  // The lower bound is 0 and the upper is 1e21, the same as for the high value.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDEMPTYADJUST(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, EpdOn);
}

// Same form as the low value; only the label differs.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDFULLADJUST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, EpdOn);
  ProcessSetting(kernel, model, obj, "|en|EPD VALUE HIGH|de|MSÜ WERT HOCH|fr|EPD VALUE HIGH|it|VAL.SUP.TUBO VUO");
  SelectUnitText(kernel, obj, UnitTable::kDensity);
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDFULLADJUST(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, EpdOn);
}

Ref<IHartVariable> ComputeVarAttrs_PROCPARAEPDRESPONSETIME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWhile(kernel, obj, EpdOn);
  ProcessSetting(kernel, model, obj, "|en|EPD RESPONSETIME|de|MSÜ ANSPRECHZEIT|fr|TPS.REPONSE DPP|it|TEMPO RISP.TUB.V");
  SetUnit(obj, "|en|s");
  // In seconds, from 1 to 60 with one decimal, so 0 lies outside the range.
  FloatType(obj, {.format = "5.1f", .range = {.min = 1, .max = 60}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_PROCPARAEPDRESPONSETIME(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, EpdOn);
}

}  // namespace tarvelo::measurement
