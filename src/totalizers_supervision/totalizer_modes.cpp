/*
 * Describes, for the host, the counting mode and reset command of totalizers 1 to 3, and the reset
 * and failsafe mode that act on all totalizers. Each per-totalizer attribute procedure hands its
 * index n to CountingMode or Reset. Those set validity first with ValidWhileAssigned, then the
 * device-parameter attributes with a multilingual label, then the enumeration. The matching
 * validity procedure makes only that first call, so validity and attributes always agree. The
 * items for all totalizers are valid unconditionally. Each refresh relation names one reset
 * variable in both of its lists.
 */
#include "totalizers_supervision/totalizer_modes.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "totalizers_supervision/parameter_steps.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary

namespace {

// Shared attribute body for TOTMODEn. It sets validity from totalizer n's assignment first, then
// the label, then a three-entry enumeration with codes 0 to 2. It passes EnumeratedType the same
// second argument, 1, as every other enumeration in this file.
Ref<IHartVariable> CountingMode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(kernel, obj, n);
  DeviceParameter(kernel, model, obj, "|en|TOTALIZER MODE|de|ZÄHLERMODUS|fr|MODE TOTALISAT.|it|MODAL.TOTALIZZ.");
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|BALANCE|de|BILANZ|fr|SORTIE CORRIGEE|it|COMPEN.FLUS.IND."),
                  Entry(1, "|en|FORWARD|de|VORWÄRTS|fr|POSITIF|it|NORMALEFRECCIA"),
                  Entry(2, "|en|REVERSE|de|RÜCKWÄRTS|fr|NEGATIF|it|INVERSAINDIETRO")});
  return obj;
}

// Offers code 0 for no and 1 for yes. The per-totalizer resets and the reset of all totalizers all
// use it, so their codes stay identical.
void NoYes(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1, {Entry(0, "|en|NO|de|NEIN|fr|NON|it|NO"), Entry(1, "|en|YES|de|JA|fr|OUI|it|SI")});
}

// Runs the same step order as CountingMode, with the no/yes enumeration in place of the mode list.
Ref<IHartVariable> Reset(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(kernel, obj, n);
  DeviceParameter(kernel, model, obj, "|en|RESET TOTAL.|de|RESET ZÄHLER|fr|RAZ TOTALIS.|it|RESET TOTALIZZ.");
  NoYes(obj);
  return obj;
}

}  // namespace

// ---- Counting modes and resets of each totalizer ----

Ref<IHartVariable> ComputeVarAttrs_TOTMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The index passed here must equal the one in ComputeVarValidity_TOTMODE1; otherwise the
  // attributes and the validity procedure would judge different totalizers.
  return CountingMode(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_TOTMODE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Computes validity alone, with the same call that opens the attribute procedure.
  return ValidWhileAssigned(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_TOTRST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Reset(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_TOTRST1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_TOTMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CountingMode(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_TOTMODE2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_TOTRST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Reset(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_TOTRST2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_TOTMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CountingMode(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_TOTMODE3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_TOTRST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Reset(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_TOTRST3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

// ---- All totalizers ----

Ref<IHartVariable> ComputeVarAttrs_TOTALLRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid outright rather than by a condition: this item applies whatever the totalizers are
  // assigned to, as ComputeVarValidity_TOTALLRST also says.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj,
                  "|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT.");
  NoYes(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_TOTALLRST(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// Switching the totalizers off on a fault is left to the administrator.
Ref<IHartVariable> ComputeVarAttrs_TOTALLFAILSAFEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid outright, like the reset of all totalizers, and unlike the per-totalizer items, which
  // depend on an assignment.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj,
                  "|en|FAILSAFE ALL TOT|de|FEHLERVERHALTEN|fr|MODE DEFAUT TOT.|it|SICUR.TUTTI TOT.");
  // Codes 0 to 2 are always offered. Code 3 joins the list only while AdministratorAccess(kernel)
  // is true, so the offered choices depend on the access of whoever the attributes are computed
  // for.
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|STOP|de|ANHALTEN|fr|STOP|it|STOP"),
       Entry(1, "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE"),
       Entry(2, "|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE"),
       When([&] { return AdministratorAccess(kernel); }, {Entry(3, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO")})});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_TOTALLFAILSAFEMODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Each reset command re-reads itself after a change ----

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST1_Refresh(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  // Both lists name TOTRST1, so the reset variable is both the item watched and the item
  // refreshed. For that reason the order of the two lists does not matter here.
  return RefreshRelation(obj, {"TOTRST1"}, {"TOTRST1"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST2_Refresh(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"TOTRST2"}, {"TOTRST2"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRST3_Refresh(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"TOTRST3"}, {"TOTRST3"});
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTRSTALL_Refresh(KernelArg, ModelArg,
                                                                    Ref<IHartRefreshRelation>& obj) {
  // The relation is named TOTRSTALL_Refresh, but the variable it ties to itself is TOTALLRST. Keep
  // these strings in step with the variable table, not with the relation name.
  return RefreshRelation(obj, {"TOTALLRST"}, {"TOTALLRST"});
}

}  // namespace tarvelo::totalizers_supervision
