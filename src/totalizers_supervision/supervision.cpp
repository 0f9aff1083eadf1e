/*
 * Supplies the attribute and validity procedures for the supervision variables, plus one refresh
 * relation. Each attribute procedure first settles validity, then sets a head (device parameter
 * with lock handling, or read-only) and last the value type, returning the object it was given.
 * The simulation variables share state through SUPERVISIONSIMMEASVAR: its value decides whether
 * SUPERVISIONSIMVAL is valid and which unit it shows, and the refresh relation ties the two
 * together. The reset and the present condition hang host actions on writes and reads, and several
 * enumeration entries appear only under an access level or a fitted option.
 */
#include "totalizers_supervision/supervision.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/unit_selection.hpp"
#include "platform/variant.hpp"
#include "totalizers_supervision/parameter_steps.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary
using measurement::UnitTable;

namespace {

// The unit table of each simulated measurand, 1 to 6.
std::optional<UnitTable> SimulatedQuantity(KernelArg kernel) {
  // The measurand is read once, and every comparison below reuses this value.
  const platform::Variant measurand = ValueOf(kernel, "SUPERVISIONSIMMEASVAR");
  // Indexed by code minus one, so the order must match the entries 1 to 6 of
  // SUPERVISIONSIMMEASVAR, from mass flow to temperature.
  constexpr UnitTable kTables[] = {UnitTable::kMassFlow, UnitTable::kVolumeFlow,       UnitTable::kCorrectedVolumeFlow,
                                   UnitTable::kDensity,  UnitTable::kReferenceDensity, UnitTable::kTemperature};
  for (std::int16_t code = 1; code <= 6; ++code) {
    // For example, measurand 4 matches on the fourth pass and returns kTables[3], kDensity.
    if (platform::Equal(measurand, platform::Variant::Integer(code))) return kTables[code - 1];
  }
  // OFF (0) and any code outside 1 to 6 give no table.
  return std::nullopt;
}

// The simulated value is shown in the system unit of the simulated measurand; no measurand, no unit.
void SimulatedValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj) {
  // Starting from no unit means a failed match below leaves the field empty rather than keeping
  // the unit of an earlier measurand.
  SetUnit(obj, "");
  const auto table = SimulatedQuantity(kernel);
  if (!table) {
    SetUnit(obj, "");
    return;
  }
  // MatchUnitText may find no text for the table, and then the empty unit stays.
  if (auto text = measurement::MatchUnitText(kernel, *table)) SetUnit(obj, *text);
}

// Any measurand other than 0 (OFF) counts as simulating, even a code that has no unit table.
bool Simulating(KernelArg kernel) { return Ne(kernel, "SUPERVISIONSIMMEASVAR", 0); }

// Either pulse/frequency output, or either relay output, present: every slot test is read.
bool AnyPulseFreqOutput(KernelArg kernel) { return Any({HasPulseFreqOutput1(kernel), HasPulseFreqOutput2(kernel)}); }
bool AnyRelayOutput(KernelArg kernel) { return Any({HasRelayOutput1(kernel), HasRelayOutput2(kernel)}); }

// Only service access is tested here. Unlike the reset list, administrator access alone does not
// make these variables valid.
Ref<IHartVariable> ValidInServiceAccess(KernelArg kernel, Ref<IHartVariable>& obj) {
  return ValidWhile(obj, [&] { return ServiceAccess(kernel); });
}

// A system condition: a read-only text of 17 characters that the device keeps up to date.
Ref<IHartVariable> ConditionString(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Always valid. This helper is also the whole attribute procedure of the previous condition.
  SetValidity(obj, true);
  // Class flags 2 and 9 together, whereas device parameters carry flag 2 alone.
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  // Read-only handling is used in place of the lock-dependent handling that DeviceParameter
  // applies.
  ReadOnlyHandling(kernel, model, obj);
  AsciiType(obj, 17);
  return obj;
}

// Both the attribute and the validity procedure of SUPERVISIONSIMVAL call this, so the two always
// give the same answer.
Ref<IHartVariable> ValidWhileSimulating(KernelArg kernel, Ref<IHartVariable>& obj) {
  return ValidWhile(obj, [&] { return Simulating(kernel); });
}

}  // namespace

// ---- Simulation ----

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMFAILSAFEMODE(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR");
  // An off/on switch. Unlike the measurand, it has no post-edit action.
  OffOnType(obj);
  return obj;
}
// Kernel and model are unnamed because validity here depends on neither.
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMFAILSAFEMODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMMEASVAR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|SIM. MEASURAND|de|SIM.MESSGRöSSE|fr|SIM.GRAND.MESURE|it|SIMULAZ. MISURA");
  // Editing the measurand gives the update notice, because the simulated value's validity and unit
  // depend on it.
  PostEditActions(obj, {"give_update_notice"});
  // Entry 0 must stay OFF, because Simulating tests for a value other than 0. Codes 1 to 6 must
  // keep the order of kTables in SimulatedQuantity.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                  Entry(1, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
                  Entry(2, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
                  Entry(3, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
                  Entry(4, "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"),
                  Entry(5, "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."),
                  Entry(6, "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA")});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMMEASVAR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONSIMVAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Validity comes first. When no measurand is simulated, the variable is invalid but its
  // attributes are still filled in.
  ValidWhileSimulating(kernel, obj);
  DeviceParameter(kernel, model, obj,
                  "|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL");
  // The unit is looked up on each attribute request, so it follows the current measurand. For
  // example, measurand 6 gives the text matched from the temperature table.
  SimulatedValueUnit(kernel, obj);
  // Any float value is accepted; the range is not tied to the measurand.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONSIMVAL(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileSimulating(kernel, obj);
}

// ---- Resets ----

// The factory resets are kept for the administrator; service staff may restore the transmitter data.
// The write starts the reset behaviour that the next condition reads carry on.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA");
  PostEditActions(obj, {"give_update_notice"});
  // This names the host action that runs after the write. The matching post-read action sits on
  // SUPERVISIONPRESENTSYSCONDSTRING.
  PostWriteActions(obj, {"GlobalBehavior_InvokeRefreshAfterReset"});
  // Entries 0 and 1 are offered to everyone. Entries 2 and 4 to 7 need administrator access, and
  // entry 3 needs service or administrator access; each When is tested on every attribute request.
  // Entry 4 has only an English label.
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|NO|de|NEIN|fr|NON|it|NO"),
       Entry(1, "|en|RESTART SYSTEM|de|NEUSTART|fr|REINITAL. SYST.|it|RIAVVIAM.SISTEMA"),
       When([&] { return AdministratorAccess(kernel); },
            {Entry(2, "|en|ORIG.SENS.DATA|de|ORIG.SENS.DATEN|fr|DATA.CAPT.ORIGI.|it|DATISENSOREORIG.")}),
       When([&] { return ServiceOrAdministrator(kernel); },
            {Entry(3, "|en|ORIG.TRANSM.DATA|de|ORIG.TRANSM.DAT.|fr|DATA.TRANS.ORIG.|it|DATITRASMET.ORIG")}),
       When([&] { return AdministratorAccess(kernel); },
            {Entry(4, "|en|PRODUCTION RESET"),
             Entry(5, "|en|DELETE S-DAT|de|DELETE S-DAT|fr|DELETE S-DAT|it|DELETE S-DAT"),
             Entry(6, "|en|DELETE T-DAT|de|DELETE T-DAT|fr|DELETE T-DAT|it|DELETE T-DAT"),
             Entry(7, "|en|DELETE AMPEEPROM|de|DELETE AMPEEPROM|fr|DELETE AMPEEPROM|it|DELETE AMPEEPROM")})});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRST(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// Only function blocks the device has can be repaired.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRSTFCTBLOCKFAILURE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  // Valid only with service access; the attribute and validity procedures use the same helper, so
  // they agree.
  ValidInServiceAccess(kernel, obj);
  DeviceParameter(kernel, model, obj, "|en|TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RICERCA GUASTI");
  // Codes are fixed, so a hidden entry leaves a gap instead of renumbering the rest, and no entry
  // has code 11. The density parameter, batch function and advanced diagnosis entries each need
  // their VERSIONINFOFCHIP flag equal to 1. The pulse/frequency, relay and status-input entries
  // need that hardware to be fitted.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"),
                  Entry(1, "|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI"),
                  Entry(2, "|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA  SISTEMA"),
                  When([&] { return Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 1); },
                       {Entry(3, "|en|DENSITY PARAM.|de|DICHTE PARAMETER|fr|PARAM. DENSITE|it|PARAM. DENSITA")}),
                  Entry(4, "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|PROGRAMM. RAPIDA"),
                  Entry(5, "|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE"),
                  Entry(6, "|en|TOTALIZER|de|SUMMENZÄHLER|fr|TOTALISATEUR|it|TOTALIZZATORE"),
                  Entry(7, "|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE"),
                  When([&] { return AnyPulseFreqOutput(kernel); },
                       {Entry(8, "|en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ")}),
                  When([&] { return AnyRelayOutput(kernel); },
                       {Entry(9, "|en|RELAY OUTPUT|de|RELAISAUSGANG|fr|RELAIS|it|USCITA RELE")}),
                  When([&] { return HasStatusInput(kernel); },
                       {Entry(10, "|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO")}),
                  Entry(12, "|en|COMMUNICATION|de|KOMMUNIKATION|fr|COMMUNICATION|it|COMUNICAZIONE"),
                  Entry(13, "|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO"),
                  Entry(14, "|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA"),
                  Entry(15, "|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE"),
                  When([&] { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); },
                       {Entry(16, "|en|BATCH FUNCTION|de|ABFÜLLFUNKTION|fr|BATCH FUNCTION|it|FUNZIONE BATCH")}),
                  When([&] { return Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1); },
                       {Entry(17, "|en|ADVAN. DIAGNOSIS|de|ERWEIT.DIAGNOSE|fr|MAINTENANC.PREV.|it|MANUTEN.PREDITT.")}),
                  Entry(18, "|en|AMP PARAMETERS"),
                  Entry(19, "|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE"),
                  Entry(20, "|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE"),
                  Entry(21, "|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI"),
                  Entry(22, "|en|PRODUCTION INFO"),
                  Entry(23, "|en|FILTER PARAMETER")});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRSTFCTBLOCKFAILURE(KernelArg kernel, ModelArg,
                                                                    Ref<IHartVariable>& obj) {
  return ValidInServiceAccess(kernel, obj);
}

// ---- Operating hours and system condition ----

// The device counts seconds; the host shows hours through the five-digit factor.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONOPERATIONHOURS(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Shown only with service access. It is read-only, so lock handling plays no part.
  ValidInServiceAccess(kernel, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, "|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO");
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, "|en|hr");
  // The scaling turns seconds into hours: 7200 s times 0.00027778 is about 2.0 hr. Values from 0
  // up to 1e21 are accepted.
  FloatType(obj, {.format = "7.6f", .range = {.min = 0, .max = 1e21}, .scaling = 0.00027778});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONOPERATIONHOURS(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidInServiceAccess(kernel, obj);
}

// Each read of the present condition carries the reset behaviour on.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONPRESENTSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj) {
  ConditionString(kernel, model, obj,
                  "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
  // The previous condition has no such action; only reads of this variable drive the reset
  // behaviour.
  PostReadActions(obj, {"Behavior_Reseting"});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONPRESENTSYSCONDSTRING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONPREVIOUSSYSCONDSTRING(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj) {
  // Reuses the condition head unchanged, so this variable is valid, read-only and 17 characters
  // long, like the present condition.
  return ConditionString(kernel, model, obj, "|en|PREV.SYS.COND|de|ALT.SYST.ZUST|fr|DEFAUTS PREC.|it|COND.SIST.PREC.");
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONPREVIOUSSYSCONDSTRING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- The simulated value's unit follows the measurand ----

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SUPERVISIONSIMMEASVAR_Refresh(KernelArg, ModelArg,
                                                                                Ref<IHartRefreshRelation>& obj) {
  // Ties SUPERVISIONSIMVAL to SUPERVISIONSIMMEASVAR. The relation names both variables by string,
  // so renaming either one means changing it here too.
  return RefreshRelation(obj, {"SUPERVISIONSIMVAL"}, {"SUPERVISIONSIMMEASVAR"});
}

}  // namespace tarvelo::totalizers_supervision
