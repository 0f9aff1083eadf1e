/*
 * Supplies the attribute and validity answers for the maintenance variables of the advanced
 * diagnostics, plus one refresh relation. Each variable has a ComputeVarAttrs function, which sets
 * validity, label, type and actions on the host object it is given. It also has a
 * ComputeVarValidity function, which sets validity alone. Both pass the same condition to
 * ValidWith, so the two answers agree for the same kernel values. VERSIONINFOFCHIPADVDIG must be 1
 * for any of these variables to be valid, and MAINTENANCEACQUSIITIONMODE, itself one of them,
 * further gates the period and the single-shot variable.
 */
#include "totalizers_supervision/diagnostics_control.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "totalizers_supervision/parameter_steps.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary

namespace {

// The gate for every variable in this file: true only when the kernel value equals 1.
bool HasAdvancedDiagnostics(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1); }

// Both terms are read even when the option is missing.
bool PeriodicalAcquisition(KernelArg kernel) {
  // True when the option is present and the mode is 1, the PERIODICAL entry of the mode's
  // enumeration below.
  return All({HasAdvancedDiagnostics(kernel), Eq(kernel, "MAINTENANCEACQUSIITIONMODE", 1)});
}
bool SingleShotAcquisition(KernelArg kernel) {
  // The same test with mode 2, the SINGLE SHOT entry. With mode 0 (OFF), neither this nor the
  // periodical condition holds, so the period and DO ACQUISITION are both invalid.
  return All({HasAdvancedDiagnostics(kernel), Eq(kernel, "MAINTENANCEACQUSIITIONMODE", 2)});
}

// Adapts a plain condition function to ValidWhile, which takes a callable. The lambda captures
// kernel and condition by reference, and the function returns what ValidWhile returns.
Ref<IHartVariable> ValidWith(KernelArg kernel, Ref<IHartVariable>& obj, bool (*condition)(KernelArg)) {
  return ValidWhile(obj, [&] { return condition(kernel); });
}

// Shared by the entries of DO ACQUISITION and REF.COND.USER. They are kept as string_view
// constants and turned into std::string where they are passed to Entry.
constexpr std::string_view kCancel = "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA";
constexpr std::string_view kStart = "|en|START|de|START|fr|DEPART|it|AVVIO";

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEACQUSIITIONMODE(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  // Validity is set first, with the same condition the validity function below uses; the label,
  // action and type follow.
  ValidWith(kernel, obj, HasAdvancedDiagnostics);
  DeviceParameter(kernel, model, obj,
                  "|en|ACQUISITION MODE|de|AKQUISITION MOD.|fr|ACQUISITION MODE|it|MODO ACQUISIZION");
  PostEditActions(obj, {"give_update_notice"});
  // Entry values 1 and 2 are the values PeriodicalAcquisition and SingleShotAcquisition compare
  // against, so renumbering them here changes which variables are valid.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                  Entry(1, "|en|PERIODICAL|de|PERIODISCH|fr|PERIODICAL|it|PERIODICO"),
                  Entry(2, "|en|SINGLE SHOT|de|MANUELL|fr|SINGLE SHOT|it|MODO SINGOLO F.A")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCEACQUSIITIONMODE(KernelArg kernel, ModelArg,
                                                                 Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, HasAdvancedDiagnostics);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEACQUSITIONPERIODE(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj) {
  // Valid only in periodical mode, so setting the mode to OFF or SINGLE SHOT makes the period
  // invalid.
  ValidWith(kernel, obj, PeriodicalAcquisition);
  DeviceParameter(kernel, model, obj, "|en|ACQUISI.PERIODE|de|ACQUISI.PERIODE|fr|ACQUISI.PERIODE|it|ACQUIS.PERIODIC");
  SetUnit(obj, "|en|s");
  // Accepts 1 to 1000000 in the unit set just above.
  FloatType(obj, {.format = "7.6f", .range = {.min = 1, .max = 1000000.0}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCEACQUSITIONPERIODE(KernelArg kernel, ModelArg,
                                                                   Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, PeriodicalAcquisition);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEDOACQUISITION(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid only in single-shot mode. Its two entries reuse the shared CANCEL and START texts.
  ValidWith(kernel, obj, SingleShotAcquisition);
  DeviceParameter(kernel, model, obj, "|en|DO ACQUISITION|de|AKQUISI. MANUELL|fr|DO ACQUISITION|it|ACQUISIZIONE DO");
  EnumeratedType(obj, 1, {Entry(0, std::string(kCancel)), Entry(1, std::string(kStart))});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCEDOACQUISITION(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, SingleShotAcquisition);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCERESETHISTORY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWith(kernel, obj, HasAdvancedDiagnostics);
  DeviceParameter(kernel, model, obj, "|en|RESET HISTORY|de|RESET HISTORIE|fr|RESET HISTORY|it|RESET STORICO");
  EnumeratedType(obj, 1, {Entry(0, "|en|NO|de|NEIN|fr|NON|it|NO"), Entry(1, "|en|YES|de|JA|fr|OUI|it|SI")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCERESETHISTORY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, HasAdvancedDiagnostics);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEREFCONDUSER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Unlike DO ACQUISITION, it needs only the option, not a particular mode, although it uses the
  // same two entries.
  ValidWith(kernel, obj, HasAdvancedDiagnostics);
  DeviceParameter(kernel, model, obj, "|en|REF.COND.USER|de|REF.ZUST. ANWEND|fr|REF.COND.USER|it|COND USER RIFER");
  EnumeratedType(obj, 1, {Entry(0, std::string(kCancel)), Entry(1, std::string(kStart))});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCEREFCONDUSER(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, HasAdvancedDiagnostics);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCESELECTREFCOND(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWith(kernel, obj, HasAdvancedDiagnostics);
  DeviceParameter(kernel, model, obj,
                  "|en|SELECT REF.COND.|de|AUSW REF ZUSTAND|fr|SELECT REF.COND.|it|SELEZ. COND. RIF");
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|FACTORY|de|WERK|fr|FACTORY|it|FABBRICA"), Entry(1, "|en|USER|de|ANWENDER|fr|USER|it|USER")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCESELECTREFCOND(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, HasAdvancedDiagnostics);
}

Ref<IHartVariable> ComputeVarAttrs_MAINTENANCEWARNINGMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ValidWith(kernel, obj, HasAdvancedDiagnostics);
  DeviceParameter(kernel, model, obj, "|en|WARNING MODE|de|WARNUNGSMODUS|fr|WARNING MODE|it|MODAL.ATTENZIONE");
  PostEditActions(obj, {"give_update_notice"});
  // The device codes ON as 0; the list still offers OFF first.
  EnumeratedType(obj, 1,
                 {Entry(1, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"), Entry(0, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_MAINTENANCEWARNINGMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWith(kernel, obj, HasAdvancedDiagnostics);
}

// Switching between the factory and the user reference condition changes which reference values are
// valid, so all twelve are read again.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_MAINTENANCESELECTREFCOND_Refresh(KernelArg, ModelArg,
                                                                                   Ref<IHartRefreshRelation>& obj) {
  // The relation takes no kernel or model values, so it is the same in every device state. The
  // first list holds the twelve reference values, and the second list holds the selection variable
  // alone.
  return RefreshRelation(obj,
                         {"MAINTENANCEFACREFVALMASSFLOW", "MAINTENANCEUSERREFVALMASSFLOW", "MAINTENANCEFACREFVALDENS",
                          "MAINTENANCEUSERREFVALDENS", "MAINTENANCEFACREFVALSTDDENS", "MAINTENANCEUSERREFVALSTDDENS",
                          "MAINTENANCEFACREFVALTEMP", "MAINTENANCEUSERREFVALTEMP", "MAINTENANCEFACREFVALTUBEDAMP",
                          "MAINTENANCEUSERREFVALTUBEDAMP", "MAINTENANCEFACREFVALELDYNSENS",
                          "MAINTENANCEUSERREFVALELDYNSENS"},
                         {"MAINTENANCESELECTREFCOND"});
}

}  // namespace tarvelo::totalizers_supervision
