/*
 * Builds the attributes of the two relay-output assignment variables and the refresh relations
 * that run when an assignment changes. Both attribute functions call one builder, RelayAssignment,
 * and differ only in the presence check they pass (HasRelayOutput1 or HasRelayOutput2), so both
 * relays offer the same list. The builder sets validity, classes, label, edit handling and an
 * enumeration whose entries are gated by device values read through the kernel. BatchValve and
 * Deviation are gates shared by several entry groups. The validity functions make the same
 * ValidWhilePresent call on its own, so validity agrees whichever function computes it.
 */
#include "relay_outputs/relay_assignment.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Batch valve 2 needs a recipe of two or more stages (stage code 1), valve 3 one of three (code 2);
// every recipe counts, whichever is selected.
bool BatchValve(KernelArg k, int stages) {
  // Any() is true when at least one of the six recipe stage codes reaches the given code, and
  // All() also requires the batching-function flag. Example: stage codes 0,1,0,0,0,0 with the flag
  // at 1 give true for stages 1 and false for stages 2, so valve 2 is listed and valve 3 is not.
  // With the flag at 0 both are false, whatever the stage codes.
  return All({Any({Ge(k, "BATCHINGBATCHSTAGES1", stages), Ge(k, "BATCHINGBATCHSTAGES2", stages),
                   Ge(k, "BATCHINGBATCHSTAGES3", stages), Ge(k, "BATCHINGBATCHSTAGES4", stages),
                   Ge(k, "BATCHINGBATCHSTAGES5", stages), Ge(k, "BATCHINGBATCHSTAGES6", stages)}),
              Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1)});
}

// The deviation limits exist while the advanced diagnostics acquire (periodically or single shot).
bool Deviation(KernelArg k) {
  // Both terms must hold: the advanced-diagnostics flag must equal 1 and
  // MAINTENANCEACQUSIITIONMODE must not be 0. With the flag at 1 but the mode at 0, entries 84 to
  // 89 drop out of the list.
  return All({Eq(k, "VERSIONINFOFCHIPADVDIG", 1), Ne(k, "MAINTENANCEACQUSIITIONMODE", 0)});
}

// The relay assignment list; the status outputs' list has the same numbering.
Ref<IHartVariable> RelayAssignment(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, bool (*present)(KernelArg)) {
  // Uses the same presence check as the ComputeVarValidity_ functions below, so the variable gets
  // one validity answer whichever route computes it.
  ValidWhilePresent(k, obj, present);
  SetClasses(k, model, obj, {2});
  // Each label holds one text per language, each behind its |en|, |de|, |fr| or |it| tag, and the
  // entry texts below follow the same form.
  SetLabel(obj, "|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSEGNAZ. RELE");
  LockDependentHandling(k, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // Each Entry carries its own code, and the codes have gaps (9 to 13, 18, 29, 48 to 83), so
  // hiding a When group never renumbers the others. For example, with no totalizer assigned, 19 to
  // 21 drop out and 22 still means batch valve 1. Codes 0 to 4, 6 to 8 and 14 to 17 are
  // unconditional. The When lambdas capture k by reference. TargetCarrierMass, TargetCarrierVolume
  // and TargetCarrierCorrectedVolume each gate one target group and one carrier group. FixedScale
  // with arguments 2 to 9 gates one entry each, codes 40 to 47.
  EnumeratedType(
      obj, 1,
      {
          Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
          Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
          Entry(2, "|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO"),
          Entry(3, "|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL"),
          Entry(4, "|en|FAULT & NOTICE|de|STöR&HINWEISMELD|fr|DEFAUT / AVERT.|it|GUASTO & INDICAZ"),
          When([&] { return Eq(k, "PROCPARAEPD", 1); },
               {Entry(5, "|en|EMPTY PIPE DET.|de|MSÜ|fr|DET.PRES.PRODUIT|it|RILEV.TUBO VUOTO")}),
          Entry(6, "|en|FLOW DIRECTION|de|DURCHFL.RICHTUNG|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO"),
          Entry(7, "|en|LIMIT MASS FLOW|de|GRENZW.MASSEFL.|fr|SEUIL DEBIT MASS|it|SOGLIA PORT.MASS"),
          Entry(8, "|en|LIMIT VOL. FLOW|de|GRENZWERT VOL.FL|fr|SEUIL DEBIT VOL.|it|SOGLIA PORT.VOL."),
          Entry(14, "|en|LIMIT COR.VOL.FL|de|GRZW.NORMVOL.FL.|fr|SEUIL Q.VOL.STD.|it|SOGL.POR.VOL.STD"),
          Entry(15, "|en|LIMIT DENSITY|de|GRENZW.DICHTE|fr|SEUIL DENSITE|it|SOGLIA DENSITA"),
          Entry(16, "|en|LIM.REF.DENSITY|de|GRZW.NORMDICHTE|fr|LIM.REF.DENSITY|it|SOGLIA DENS.RIF."),
          Entry(17, "|en|LIMIT TEMPERAT.|de|GRENZW.TEMPERAT.|fr|SEUIL TEMPERAT.|it|SOGLIA TEMPERAT."),
          When([&] { return Ne(k, "TOTASSIGN1", 0); },
               {Entry(19, "|en|LIMIT TOTALIZER1|de|GRENZWERT ZÄHL.1|fr|SEUIL TOTALISAT1|it|LIMITE TOTALIZ.1")}),
          When([&] { return Ne(k, "TOTASSIGN2", 0); },
               {Entry(20, "|en|LIMIT TOTALIZER2|de|GRENZWERT ZÄHL.2|fr|SEUIL TOTALISAT2|it|LIMITE TOTALIZ.2")}),
          When([&] { return Ne(k, "TOTASSIGN3", 0); },
               {Entry(21, "|en|LIMIT TOTALIZER3|de|GRENZWERT ZÄHL.3|fr|SEUIL TOTALISAT3|it|LIMITE TOTALIZ.3")}),
          When([&] { return Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1); },
               {Entry(22, "|en|BATCH VALVE 1|de|FÜLLVENTIL 1|fr|BATCH VALVE 1|it|VALVOLA BATCH 1")}),
          When([&] { return BatchValve(k, 1); },
               {Entry(23, "|en|BATCH VALVE 2|de|FÜLLVENTIL 2|fr|BATCH VALVE 2|it|VALVOLA BATCH 2")}),
          When([&] { return BatchValve(k, 2); },
               {Entry(24, "|en|BATCH VALVE 3|de|FÜLLVENTIL 3|fr|BATCH VALVE 3|it|VALVOLA BATCH 3")}),
          When([&] { return Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1); },
               {
                   Entry(25, "|en|BATCH RUNNING|de|ABFÜLLUNG LÄUFT|fr|BATCH RUNNING|it|BATCH IN CORSO"),
                   Entry(26, "|en|> BATCH TIME|de|> FÜLLZEIT|fr|> BATCH TIME|it|> TEMPO BATCH"),
                   Entry(27, "|en|>< BATCH QUANT.|de|>< FÜLLMENGE|fr|>< BATCH QUANT.|it|>< QUANT. BATCH"),
                   Entry(28, "|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|AVANZAMEN. BATCH"),
               }),
          When([&] { return measurement::TargetCarrierMass(k); },
               {
                   Entry(30, "|en|LIM.TARG.MASSF.|de|GRENZW ZIEL M FL|fr|LIM.TARG.MASSF.|it|LIM.PORT.MAS.TAR"),
                   Entry(31, "|en|LIM.TARG.MF.%|de|GRENZW % Z M FL|fr|LIM.TARG.MF.%|it|LIM.POR.MAS.TAR%"),
               }),
          When([&] { return measurement::TargetCarrierVolume(k); },
               {
                   Entry(32, "|en|LIM.TARG.VF.|de|GRENZW ZIEL V FL|fr|LIM.TARG.VF.|it|LIM.POR.VOL.TAR"),
                   Entry(33, "|en|LIM.TARG.VF.%|de|GRENZW % Z V FL|fr|LIM.TARG.VF.%|it|LIM.POR.VOL.TAR%"),
               }),
          When([&] { return measurement::TargetCarrierCorrectedVolume(k); },
               {Entry(34, "|en|LIM.TARG.COR.VF|de|GRENZW Z N. V FL|fr|LIM.TARG.COR.VF|it|LIM.POR.VOL.TAR")}),
          When([&] { return measurement::TargetCarrierMass(k); },
               {
                   Entry(35, "|en|LIM.CARR.MASSF.|de|GRENZW TR M FL|fr|LIM.CARR.MASSF.|it|LIM.POR.MAS.CARR"),
                   Entry(36, "|en|LIM.CARR.MF.%|de|GRENZW % TR M FL|fr|LIM.CARR.MF.%|it|LIM.POR.MAS.CAR%"),
               }),
          When([&] { return measurement::TargetCarrierVolume(k); },
               {
                   Entry(37, "|en|LIM.CARR.VF.|de|GRENZW TR V FL|fr|LIM.CARR.VF.|it|LIM.POR.VOL.CARR"),
                   Entry(38, "|en|LIM.CARR.VF.%|de|GRENZW % TR V FL|fr|LIM.CARR.VF.%|it|LIM.POR.VOL.CAR%"),
               }),
          When([&] { return measurement::TargetCarrierCorrectedVolume(k); },
               {Entry(39, "|en|LIM.CARR.COR.VF|de|GREN.TRÄG.NO.VOL|fr|LIM.CARR.COR.VF|it|LIM.V.P.COR.L.TR")}),
          When([&] { return measurement::FixedScale(k, 2); },
               {Entry(40, "|en|LIM.%BL.LIQUOR|de|GRENZ %BL.LIQUOR|fr|LIM.%BL.LIQUOR|it|LIM.%BL.LIQUOR")}),
          When([&] { return measurement::FixedScale(k, 3); },
               {Entry(41, "|en|LIM BAUME >1|de|GRENZW. BAUME >1|fr|LIM BAUME >1|it|LIM BAUME >1")}),
          When([&] { return measurement::FixedScale(k, 4); },
               {Entry(42, "|en|LIM.BAUME <1|de|GRENZW. BAUME <1|fr|LIM.BAUME <1|it|LIM.BAUME <1")}),
          When([&] { return measurement::FixedScale(k, 5); },
               {Entry(43, "|en|LIM.API|de|GRENZWERT API|fr|LIM.API|it|LIM.API")}),
          When([&] { return measurement::FixedScale(k, 6); },
               {Entry(44, "|en|LIM.PLATO|de|GRENZWERT PLATO|fr|LIM.PLATO|it|LIM.PLATO")}),
          When([&] { return measurement::FixedScale(k, 7); },
               {Entry(45, "|en|LIM.BALLING|de|GRENZW. BALLING|fr|LIM.BALLING|it|LIM.BALLING")}),
          When([&] { return measurement::FixedScale(k, 8); },
               {Entry(46, "|en|LIM.BRIX|de|GRENZWERT BRIX|fr|LIM.BRIX|it|LIM.BRIX")}),
          When([&] { return measurement::FixedScale(k, 9); },
               {Entry(47, "|en|LIM.OTHER|de|GRENZWERT ANDERE|fr|LIM.OTHER|it|LIM.ALTRI")}),
          When([&] { return Deviation(k); },
               {
                   Entry(84, "|en|LIMIT M.FLDev.|de|GRENZ.ABW. MASSE|fr|LIMIT M.FLDev.|it|LIM DEV.POR MASS"),
                   Entry(85, "|en|LIM.DENS.DEV|de|GRENZ.ABW.DICHTE|fr|LIM.DENS.DEV|it|LIM.DEV. DENS."),
                   Entry(86, "|en|LIM.REF.D.DEV.|de|GRE.ABW.N.DICHTE|fr|LIM.REF.D.DEV.|it|LIM.DEV.DENS.REF"),
                   Entry(87, "|en|LIM.TEMP.DEV.|de|GRENZ. ABW. TEMP|fr|LIM.TEMP.DEV.|it|LIM.DEV.TEMP."),
                   Entry(88, "|en|LIM.T.DAMP.DEV.|de|GRENZ.ABW.ROHRDÄ|fr|LIM.T.DAMP.DEV.|it|LIM.DEV. T.DAMP."),
                   Entry(89, "|en|LIM.E.D.SENS.DEV|de|GZ.ABW.EL.DY.SEN|fr|LIM.E.D.SENS.DEV|it|LIM.DEV.SENS.E.D"),
               }),
          When([&] { return Eq(k, "VERSIONINFOFCHIPVISCOSITY", 1); },
               {
                   Entry(90, "|en|LIM.DYN.VISC.|de|GRENZ.DYN. VISK.|fr|LIM.DYN.VISC.|it|LIM.DYN.VISC."),
                   Entry(91, "|en|LIM.KIN.VISC.|de|GRENZ.KIN. VISK.|fr|LIM.KIN.VISC.|it|LIM.KIN.VISC."),
               }),
      });
  // The steps above change obj in place, and returning it lets callers pass it on as their own
  // result, as both ComputeVarAttrs_ functions do.
  return obj;
}

}  // namespace

// Relay 1's attributes. This function and the relay 2 function differ only in the presence check,
// so any change to the list belongs in RelayAssignment.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RelayAssignment(kernel, model, obj, HasRelayOutput1);
}
// Relay 2 counterpart, gated by HasRelayOutput2.
Ref<IHartVariable> ComputeVarAttrs_STATERELOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RelayAssignment(kernel, model, obj, HasRelayOutput2);
}
// Computes validity alone, without rebuilding the list. The model argument goes unused because
// ValidWhilePresent takes only the kernel.
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPASSIGN1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, HasRelayOutput1);
}
Ref<IHartVariable> ComputeVarValidity_STATERELOUTPASSIGN2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, HasRelayOutput2);
}

// An assignment change re-reads what carries its unit or depends on it: the two switch values and the
// switch-point simulation.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPASSIGN1_Refresh(KernelArg, ModelArg,
                                                                              Ref<IHartRefreshRelation>& obj) {
  // The first list holds the variables to re-read and the second the variable whose change
  // triggers them. Each relay's relation names only its own suffixed variables, so a relay 1 edit
  // never re-reads relay 2 values.
  return RefreshRelation(obj, {"STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPSIMMODE1"},
                         {"STATERELOUTPASSIGN1"});
}
// Mirrors relay 1, with every name ending in 2.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATERELOUTPASSIGN2_Refresh(KernelArg, ModelArg,
                                                                              Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"STATERELOUTPVALON2", "STATERELOUTPVALOFF2", "STATERELOUTPSIMMODE2"},
                         {"STATERELOUTPASSIGN2"});
}

}  // namespace tarvelo::relay_outputs
