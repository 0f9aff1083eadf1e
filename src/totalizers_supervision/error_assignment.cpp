/*
 * Sets up the supervision parameters: two selectors that assign a system or a process error, a
 * category for each selector, fault acknowledgement and the alarm delay. Each selector's
 * enumeration is built from fixed Entry items and When groups, whose entries appear when their
 * condition on the kernel holds. The offered codes therefore follow the device options, the fitted
 * outputs and the output assignments. The system selector runs IsPulseFreqAssign before editing so
 * that the is_ flags its When groups read are current, and both selectors run give_update_notice
 * after editing. A category is valid only while its selector is nonzero.
 */
#include "totalizers_supervision/error_assignment.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"
#include "totalizers_supervision/parameter_steps.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary

namespace {

// One label serves both categories, so the system and the process category show the same text.
constexpr std::string_view kCategoryLabel =
    "|en|ERROR CATEGORY|de|FEHLER KATEGORIE|fr|CATEGOR.ERREUR|it|CATEGORIA ERRORE";

// The pulse/frequency entries follow the flags the pre-edit method last computed from each output's
// mode and assignment; a flag not yet written fails like 0.
bool Flag(KernelArg kernel, std::string_view flag) { return Eq(kernel, flag, 1); }

// The deviation limits exist while the advanced diagnostics acquire.
bool DeviationsSupervised(KernelArg kernel) {
  // Both terms must hold, and Ne lets any acquisition mode other than 0 count. For example, option
  // bit 1 with acquisition mode 0 gives false, and the deviation limit entries 92 to 97 are not
  // offered.
  return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Ne(kernel, "MAINTENANCEACQUSIITIONMODE", 0)});
}

// A category exists while its selector has picked an error.
Ref<IHartVariable> CategoryValidity(KernelArg kernel, Ref<IHartVariable>& obj, std::string_view selector) {
  // Value 0 is CANCEL in both selectors, so a category is invalid while its selector shows CANCEL
  // and valid for any other code, for example 19.
  return ValidWhile(obj, [&] { return Ne(kernel, selector, 0); });
}

Ref<IHartVariable> Category(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view selector) {
  // Validity is set first through the same function the category's validity procedure calls, so
  // both procedures agree for the same selector value.
  CategoryValidity(kernel, obj, selector);
  DeviceParameter(kernel, model, obj, kCategoryLabel);
  // Both category variables offer the same two codes, 0 and 1, whichever error their selector
  // holds.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL"),
                  Entry(1, "|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO")});
  return obj;
}

}  // namespace

// The pulse/frequency flags are computed by IsPulseFreqAssign just before the user picks an error.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONASSIGNSYSERROR(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Set valid unconditionally, matching AlwaysValid in its validity procedure; only the offered
  // codes vary.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|ASSIGN SYS.ERROR|de|ZUORD. SYSTEMF.|fr|AFFEC.ERR.SYST.|it|ASS.ERRORE SIST.");
  // The flags this action writes gate codes 23, 24, 27, 28, 35, 36, 39, 40, 64, 65, 72 and 73.
  PreEditActions(obj, {"IsPulseFreqAssign"});
  // give_update_notice runs after each edit, in both selectors.
  PostEditActions(obj, {"give_update_notice"});
  // Codes are fixed numbers with gaps, not list positions. 0 cancels, 1 to 17 need ServiceAccess,
  // 19 to 21 are current ranges, 23 to 28 frequency and pulse ranges, 31 to 40 stacks, 43 to 49
  // temperature and sensor entries, 56 to 89 zero return and simulations, and 92 to 97 deviation
  // limits. Each output condition gates a column of codes: HasCurrentOutput2 gates 20, 32 and 61,
  // and is_FreqAssign1 gates 23, 35 and 64. With current output 2 fitted but not 3, 20 is offered
  // and 21 is not.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"),
                  When([&] { return ServiceAccess(kernel); },
                       {Entry(1, "|en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO"),
                        Entry(2, "|en|AMP HW-EEPROM"), Entry(3, "|en|AMP SW-EEPROM"), Entry(4, "|en|COM HW-EEPROM"),
                        Entry(5, "|en|COM SW-EEPROM"), Entry(6, "|en|SENSOR HW-DAT"), Entry(7, "|en|SENSOR SW-DAT"),
                        Entry(8, "|en|TRANSM. HW-DAT"), Entry(9, "|en|TRANSM. SW-DAT"),
                        Entry(10, "|en|A/C COMPATIB.|de|V/K KOMPATIB.|fr|COMPATIBIL.A/C|it|A/C N. COMPAT."),
                        Entry(11, "|en|HW-COMMODUL|de|HW-KOM MODUL|fr|ERR.HW.CO-MODU|it|HW-COMMODUL"),
                        Entry(12, "|en|HW-O.SUBMODUL|de|HW-A.SUBMODUL|fr|ERR.HW.MODU-S|it|HW-U.SUBMODUL"),
                        Entry(13, "|en|HW-I.SUBMODUL|de|HW-E.SUBMODUL|fr|ERR.HW.MODU-E|it|HW-I.SUBMODUL"),
                        Entry(14, "|en|CHECKSUM TOT.|de|CHECKSUM TOT.|fr|CHECKSUM TOT.|it|CHECKSUM TOT."),
                        Entry(15, "|en|LOAD T-DAT|de|T-DAT LADEN|fr|CHARGEM.T-DAT|it|CARICO T-DAT"),
                        Entry(16, "|en|SAVE T-DAT|de|T-DAT SPEICHRN|fr|SAUVEG.T-DAT|it|SALVAT.DAT-T"),
                        Entry(17, "|en|COMMUNIC.I/O|de|KOMUNIK.I/O|fr|COMMUNIC.I/O|it|COMMUNIC.I/O")}),
                  Entry(19, "|en|RANGE CUR.OUT1|de|STROMBEREICH 1|fr|GAM.SORT.COUR1|it|CAMPO COR.USC 1"),
                  When([&] { return HasCurrentOutput2(kernel); },
                       {Entry(20, "|en|RANGE CUR.OUT2|de|STROMBEREICH 2|fr|GAM.SORT.COUR2|it|CAMPO COR.USC 2")}),
                  When([&] { return HasCurrentOutput3(kernel); },
                       {Entry(21, "|en|RANGE CUR.OUT3|de|STROMBEREICH 3|fr|GAM.SORT.COUR3|it|CAMPO COR.USC 3")}),
                  When([&] { return Flag(kernel, "is_FreqAssign1"); },
                       {Entry(23, "|en|RANGE FRQ.OUT1|de|FRQ.A1 BEREICH|fr|GAM.SORT.FREQ1|it|CAMPO FREQ.USC 1")}),
                  When([&] { return Flag(kernel, "is_FreqAssign2"); },
                       {Entry(24, "|en|RANGE FRQ.OUT2|de|FRQ.A2 BEREICH|fr|GAM.SORT.FREQ2|it|CAMPO FREQ.USC 2")}),
                  When([&] { return Flag(kernel, "is_PulseAssign1"); },
                       {Entry(27, "|en|RANGE PULSE 1|de|IMPULSBEREICH1|fr|GAMME IMPULS 1|it|CAMPO IMPULSO 1")}),
                  When([&] { return Flag(kernel, "is_PulseAssign2"); },
                       {Entry(28, "|en|RANGE PULSE 2|de|IMPULSBEREICH2|fr|GAMME IMPULS 2|it|CAMPO IMPULSO 2")}),
                  Entry(31, "|en|STACK CUR.OUT 1|de|STROMSPEICHER 1|fr|STACK CUR.OUT 1|it|STACK USC. COR.1"),
                  When([&] { return HasCurrentOutput2(kernel); },
                       {Entry(32, "|en|STACK CUR.OUT 2|de|STROMSPEICHER 2|fr|STACK CUR.OUT 2|it|STACK USC. COR.2")}),
                  When([&] { return HasCurrentOutput3(kernel); },
                       {Entry(33, "|en|STACK CUR.OUT 3|de|STROMSPEICHER 3|fr|STACK CUR.OUT 3|it|STACK USC. COR.3")}),
                  When([&] { return Flag(kernel, "is_FreqAssign1"); },
                       {Entry(35, "|en|STACK FRQ.OUT.1|de|FRQ.SPEICHER 1|fr|STACK FRQ.OUT.1|it|STACK USC.FREQ.1")}),
                  When([&] { return Flag(kernel, "is_FreqAssign2"); },
                       {Entry(36, "|en|STACK FRQ.OUT.2|de|FRQ.SPEICHER 2|fr|STACK FRQ.OUT.2|it|STACK USC.FREQ.2")}),
                  When([&] { return Flag(kernel, "is_PulseAssign1"); },
                       {Entry(39, "|en|STACK PULSE 1|de|PULSSPEICHER 1|fr|STACK PULSE 1|it|STACK IMPULSI 1")}),
                  When([&] { return Flag(kernel, "is_PulseAssign2"); },
                       {Entry(40, "|en|STACK PULSE 2|de|PULSSPEICHER 2|fr|STACK PULSE 2|it|STACK IMPULSI 2")}),
                  Entry(43, "|en|FLUIDTEMP.MIN|de|MESSROHR TEMP.|fr|FLUIDTEMP.MIN|it|MIN.TEMP.FLUIDO"),
                  Entry(44, "|en|FLUIDTEMP.MIN|de|MESSROHR TEMP.|fr|FLUIDTEMP.MIN|it|MIN.TEMP.FLUIDO"),
                  Entry(45, "|en|CARR.TEMP.LIM|de|TRÄGERR.TEMP.|fr|CARR.TEMP.LIM|it|LIM.TEMP.CONTEN."),
                  Entry(46, "|en|CARR.TEMP.LIM|de|TRÄGERR.TEMP.|fr|CARR.TEMP.LIM|it|LIM.TEMP.CONTEN."),
                  Entry(47, "|en|EL.DYN.SENSOR|de|EL.DYN.SENSOR|fr|EL.DYN.SENSOR|it|SENS. ELETTRODIN"),
                  Entry(48, "|en|EL.DYN.SENSOR|de|EL.DYN.SENSOR|fr|EL.DYN.SENSOR|it|SENS. ELETTRODIN"),
                  Entry(49, "|en|EL.DYN.SENSOR|de|EL.DYN.SENSOR|fr|EL.DYN.SENSOR|it|SENS. ELETTRODIN"),
                  Entry(56, "|en|POS.ZERO-RET.|de|M.WERTUNTERDR.|fr|BLOC.MES.ACTIF|it|RIT.ZERO POSIT."),
                  Entry(60, "|en|SIM. CURR.OUT1|de|SIM.STROMAUSG1|fr|SIM.SORT.COUR1|it|SIM. COR. USC. 1"),
                  When([&] { return HasCurrentOutput2(kernel); },
                       {Entry(61, "|en|SIM. CURR.OUT2|de|SIM.STROMAUSG2|fr|SIM.SORT.COUR2|it|SIM. COR. USC. 2")}),
                  When([&] { return HasCurrentOutput3(kernel); },
                       {Entry(62, "|en|SIM. CURR.OUT3|de|SIM.STROMAUSG3|fr|SIM.SORT.COUR3|it|SIM. COR. USC. 3")}),
                  When([&] { return Flag(kernel, "is_FreqAssign1"); },
                       {Entry(64, "|en|SIM. FREQ.OUT1|de|SIM.FREQ.AUSG1|fr|SIM.SORT.FREQ1|it|SIM.FREQ. USC. 1")}),
                  When([&] { return Flag(kernel, "is_FreqAssign2"); },
                       {Entry(65, "|en|SIM. FREQ.OUT2|de|SIM.FREQ.AUSG2|fr|SIM.SORT.FREQ2|it|SIM.FREQ. USC. 2")}),
                  When([&] { return Flag(kernel, "is_StateAssign1"); },
                       {Entry(72, "|en|SIM.STAT.OUT 1|de|SIM.STAT.AUS 1|fr|SIM.SORT.ETAT1|it|SIM.STAT. USC. 1")}),
                  When([&] { return Flag(kernel, "is_StateAssign2"); },
                       {Entry(73, "|en|SIM.STAT.OUT 2|de|SIM.STAT.AUS 2|fr|SIM.SORT.ETAT2|it|SIM.STAT. USC. 2")}),
                  When([&] { return HasRelayOutput1(kernel); },
                       {Entry(76, "|en|SIM.REL.OUT 1|de|SIM.REL.AUS. 1|fr|SIM.REL.OUT 1|it|SIM.REL.USCITA 1")}),
                  When([&] { return HasRelayOutput2(kernel); },
                       {Entry(77, "|en|SIM.REL.OUT 2|de|SIM.REL.AUS. 2|fr|SIM.REL.OUT 2|it|SIM.REL.USCITA 2")}),
                  When([&] { return HasStatusInput(kernel); },
                       {Entry(84, "|en|SIM.STATUS IN1|de|SIM.STAT.EING1|fr|SIM.ENTR.AUX 1|it|SIM.INGR.STATO 1")}),
                  Entry(88, "|en|SIM.FAILSAFE|de|SIM.FEHLER|fr|SIM.MOD.DEFAUT|it|SIMUL.SICUREZZA"),
                  Entry(89, "|en|SIM. MEASURAND|de|SIM.MESSGRÖSSE|fr|SIM. MEASURAND|it|SIMULAZ. MISURA"),
                  When([&] { return DeviationsSupervised(kernel); },
                       {Entry(92, "|en|M.FL.DEV.LIMIT|de|M.FL.ABW.GRENZ|fr|M.FL.DEV.LIMIT|it|M.FL.DEV.LIMIT"),
                        Entry(93, "|en|DENS.DEV.LIMIT|de|DICHTE.ABW.GR.|fr|DENS.DEV.LIM.|it|DENS.DEV.LIM."),
                        Entry(94, "|en|REF.D.DEV.LIM.|de|NORMDIC.ABW.GR|fr|REF.D.DEV.LIM.|it|REF.D.DEV.LIM."),
                        Entry(95, "|en|TEMP.DEV.LIMIT|de|TEMP.ABW.GRENZ|fr|TEMP.DEV.LIM.|it|TEMP.DEV.LIM."),
                        Entry(96, "|en|T.DAMP.DEV.LIM.|de|R.DÄMPF.ABW.GR|fr|T.DAMP.DEV.LIM.|it|T.DAMP.DEV.LIM."),
                        Entry(97, "|en|E.D.SEN.DEV.LI|de|E.D.SEN.ABW.GR|fr|E.D.SEN.DEV.LI|it|E.D.SEN.DEV.LI")})});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONASSIGNSYSERROR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Valid regardless of the kernel, unlike the categories, which follow their selectors.
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONCATEGORYSYSERROR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  // Passes the system selector's name; both the category's validity and its attributes read that
  // variable.
  return Category(kernel, model, obj, "SUPERVISIONASSIGNSYSERROR");
}
// Reads only the kernel; the model argument is unnamed and unused.
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONCATEGORYSYSERROR(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return CategoryValidity(kernel, obj, "SUPERVISIONASSIGNSYSERROR");
}

// The batching limits exist only with the batching function.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONASSIGNPROCERROR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  // Unlike the system selector it has no pre-edit action, and none of its entries read the is_
  // flags; it only runs give_update_notice after editing.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|ASSIGN PROC.ERR.|de|ZUORD.PROZESSF.|fr|AFFEC.ERR.PROC.|it|ASSEGN.ERR.PROC.");
  PostEditActions(obj, {"give_update_notice"});
  // Codes 1 to 3 do not occur here. With VERSIONINFOFCHIPBATCHFCT not equal to 1, the list is 0
  // and 6 to 14; with it at 1, codes 4 and 5 join them.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA"),
                  When([&] { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); },
                       {Entry(4, "|en|> BATCH TIME|de|> FÜLLZEIT|fr|> BATCH TIME|it|> TEMPO BATCH"),
                        Entry(5, "|en|>< BATCH QUANT.|de|>< FÜLLMENGE|fr|>< BATCH QUANT.|it|>< QUANT. BATCH")}),
                  Entry(6, "|en|OSC.AMP.LIM|de|SCHW.AMP.LIMIT|fr|OSC.AMP.LIM|it|OSCIL.AMPLIF.LIM"),
                  Entry(7, "|en|TUBE NOT OSC.|de|MESSR.SCHW.NIC|fr|TUBE NOT OSC.|it|TUBI NON OSCILL."),
                  Entry(8, "|en|NOISE LIMIT|de|STÖRPEGEL LIM.|fr|NOISE LIMIT|it|LIMITE RUMORE"),
                  Entry(9, "|en|EMPTY PIPE|de|MSÜ AKTIV|fr|EMPTY PIPE|it|TUBO VUOTO"),
                  Entry(10, "|en|EXC.CURR.LIM.|de|ERR.STROM.LIM|fr|EXC.CURR.LIM.|it|LIMITE CORR.ECC."),
                  Entry(11, "|en|FLUID INHOM.|de|MEDIUM INHOM.|fr|FLUID INHOM.|it|FLUIDO DISOMOG"),
                  Entry(12, "|en|NOISE LIMIT|de|STÖRPEGEL LIM.|fr|NOISE LIMIT|it|LIMITE RUMORE"),
                  Entry(13, "|en|NOISE LIMIT|de|STÖRPEGEL LIM.|fr|NOISE LIMIT|it|LIMITE RUMORE"),
                  Entry(14, "|en|FLOW LIMIT|de|DURCHFLUSS LIM.|fr|FLOW LIMIT|it|LIMITE PORTATA")});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONASSIGNPROCERROR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Always valid; only the offered codes vary, with the batching option.
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONCATEGORYPROCERROR(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj) {
  // Same as the system category, but following SUPERVISIONASSIGNPROCERROR.
  return Category(kernel, model, obj, "SUPERVISIONASSIGNPROCERROR");
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONCATEGORYPROCERROR(KernelArg kernel, ModelArg,
                                                                   Ref<IHartVariable>& obj) {
  return CategoryValidity(kernel, obj, "SUPERVISIONASSIGNPROCERROR");
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRECEIPTFAILURE(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Always valid, and unlike the selectors it has no edit actions.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|ACKNOWL. FAULTS|de|QUITT. STöRUNGEN|fr|ACQUI. DEFAUT|it|ACQUISIZ. GUASTO");
  OffOnType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRECEIPTFAILURE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONALARMDELAY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|ALARM DELAY|de|ALARM VERZöGER.|fr|TEMPORISAT.ALARM|it|RITARDO ALLARME");
  SetUnit(obj, "|en|s");
  // Seconds from 0 to 100, shown as whole numbers by the "5.0f" format.
  FloatType(obj, {.format = "5.0f", .range = {.min = 0, .max = 100}});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONALARMDELAY(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Valid regardless of the kernel.
  return AlwaysValid(obj);
}

}  // namespace tarvelo::totalizers_supervision
