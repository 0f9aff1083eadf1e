/*
 * Builds the attributes of the status assignment for status channels 1 and 2: validity, class,
 * label, lock handling, an update notice after edits, and the list of assignments offered. Each
 * public procedure passes its channel number to one shared builder. The validity procedures reuse
 * the check that the builder applies first, so both paths set the same validity. Most list entries
 * are gated by conditions on device options, recipe data, totalizer assignments and the density
 * function. The refresh relations tie each channel's assignment to that channel's switch-on and
 * switch-off values.
 */
#include "pulse_frequency_outputs/status_assignment.hpp"

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "measurement/concentration_conditions.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// The condition is true only while channel n's operation mode equals kStatusMode. ChannelValidity
// receives the channel number and this condition, and the same reference comes back, which the
// validity procedures return as is.
Ref<IHartVariable>& AssignmentValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj,
                         [&] { return Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kStatusMode); });
}

// A batch valve exists while some recipe has at least `stages` (1: two stages, 2: three stages), with
// batching present; the valves are offered in service access only.
bool BatchValve(KernelArg kernel, int stages) {
  // One of the six recipes reaching `stages` is enough, but the batching option and service access
  // must also both hold. Example: recipe 4 at 2 stages, with the batching option and service
  // access, makes BatchValve true for both 1 and 2, so valves 2 and 3 are both offered.
  return All({Any({Ge(kernel, "BATCHINGBATCHSTAGES1", stages), Ge(kernel, "BATCHINGBATCHSTAGES2", stages),
                   Ge(kernel, "BATCHINGBATCHSTAGES3", stages), Ge(kernel, "BATCHINGBATCHSTAGES4", stages),
                   Ge(kernel, "BATCHINGBATCHSTAGES5", stages), Ge(kernel, "BATCHINGBATCHSTAGES6", stages)}),
              Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1), ServiceAccess(kernel)});
}

// Density function k with the density function option; this list reads the option first.
bool DensityFunction(KernelArg kernel, int k) {
  return All({Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 1), Eq(kernel, "DENSITYPARADENSFUNCTIONASSIGN", k)});
}

// Called only with n = 1 or 2. The codes are not contiguous: 9 to 13, 18, 22, 29 and 48 to 83 are
// never offered. The switching settings test ranges of these codes, so place any new code with
// those ranges in mind.
Ref<IHartVariable> Assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // The mass and volume conditions are each used twice, once for the target entries (30 to 33) and
  // once for the carrier entries (35 to 38).
  const auto mass = [&] { return measurement::TargetCarrierMass(kernel); };
  const auto volume = [&] { return measurement::TargetCarrierVolume(kernel); };
  // Each call returns a new condition that keeps k by value, because the argument k no longer
  // exists once density returns. kernel is captured by reference and stays valid while Assignment
  // runs.
  const auto density = [&](int k) { return [&kernel, k] { return DensityFunction(kernel, k); }; };
  // Totalizer t's limit entry appears only while TOTASSIGN t is not 0; for example, totalizer(2)
  // gates code 20.
  const auto totalizer = [&](int t) { return [&kernel, t] { return Ne(kernel, Numbered("TOTASSIGN", t), 0); }; };
  // Validity is set first, in the same way the validity procedure sets it, so the attributes path
  // cannot leave a different validity behind.
  AssignmentValidity(kernel, n, obj);
  // Class flag 2, the label and lock-dependent handling are the steps that WritableSetting groups;
  // they are written out here so the update-notice action can follow them.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|ASSIGN STATUS|de|ZUORDNUNG STATUS|fr|AFFECT.SORT.ETAT|it|ASSEGNAZ. STATO");
  LockDependentHandling(kernel, model, obj);
  // A new assignment changes which switching settings are valid and the unit of the switch points,
  // so the update-notice action runs after each edit.
  PostEditActions(obj, {"give_update_notice"});
  // Codes 0 to 4, 6 to 8 and 14 to 17 are always listed. Codes 5, 19 to 21, 23 to 28, 30 to 47 and
  // 84 to 91 are listed only while their condition holds. Example: with the density option and
  // density function 5, codes 34 and 39 drop out and 43 is the only one of 40 to 47 that appears,
  // while the mass and volume entries follow their own conditions.
  EnumeratedType(
      obj, 1,
      {
          Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
          Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
          Entry(2, "|en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO"),
          Entry(3, "|en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL"),
          Entry(4, "|en|FAULT & NOTICE|de|STöR&HINWEISMELD|fr|DEFAUT / AVERT.|it|GUASTO & INDICAZ"),
          When([&] { return Eq(kernel, "PROCPARAEPD", 1); },
               {Entry(5, "|en|EMPTY PIPE DET.|de|MSÜ|fr|DET.PRES.PRODUIT|it|RILEV.TUBO VUOTO")}),
          Entry(6, "|en|FLOW DIRECTION|de|DURCHFL.RICHTUNG|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO"),
          Entry(7, "|en|LIMIT MASS FLOW|de|GRENZW.MASSEFL.|fr|SEUIL DEBIT MASS|it|SOGLIA PORT.MASS"),
          Entry(8, "|en|LIMIT VOL. FLOW|de|GRENZWERT VOL.FL|fr|SEUIL DEBIT VOL.|it|SOGLIA PORT.VOL."),
          Entry(14, "|en|LIMIT COR.VOL.FL|de|GRZW.NORMVOL.FL.|fr|SEUIL Q.VOL.STD.|it|SOGL.POR.VOL.STD"),
          Entry(15, "|en|LIMIT DENSITY|de|GRENZW.DICHTE|fr|SEUIL DENSITE|it|SOGLIA DENSITA"),
          Entry(16, "|en|LIM.REF.DENSITY|de|GRZW.NORMDICHTE|fr|LIM.REF.DENSITY|it|SOGLIA DENS.RIF."),
          Entry(17, "|en|LIMIT TEMPERAT.|de|GRENZW.TEMPERAT.|fr|SEUIL TEMPERAT.|it|SOGLIA TEMPERAT."),
          When(totalizer(1), {Entry(19, "|en|LIMIT TOTALIZER1|de|GRENZWERT ZÄHL.1|fr|SEUIL TOTALISAT1|it|LIMITE TOTALIZ.1")}),
          When(totalizer(2), {Entry(20, "|en|LIMIT TOTALIZER2|de|GRENZWERT ZÄHL.2|fr|SEUIL TOTALISAT2|it|LIMITE TOTALIZ.2")}),
          When(totalizer(3), {Entry(21, "|en|LIMIT TOTALIZER3|de|GRENZWERT ZÄHL.3|fr|SEUIL TOTALISAT3|it|LIMITE TOTALIZ.3")}),
          When([&] { return BatchValve(kernel, 1); },
               {Entry(23, "|en|BATCH VALVE 2|de|FÜLLVENTIL 2|fr|BATCH VALVE 2|it|VALVOLA BATCH 2")}),
          When([&] { return BatchValve(kernel, 2); },
               {Entry(24, "|en|BATCH VALVE 3|de|FÜLLVENTIL 3|fr|BATCH VALVE 3|it|VALVOLA BATCH 3")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); },
               {Entry(25, "|en|BATCH RUNNING|de|ABFÜLLUNG LÄUFT|fr|BATCH RUNNING|it|BATCH IN CORSO"),
                Entry(26, "|en|> BATCH TIME|de|> FÜLLZEIT|fr|> BATCH TIME|it|> TEMPO BATCH"),
                Entry(27, "|en|>< BATCH QUANT.|de|>< FÜLLMENGE|fr|>< BATCH QUANT.|it|>< QUANT. BATCH"),
                Entry(28, "|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|AVANZAMEN. BATCH")}),
          When(mass, {Entry(30, "|en|LIM.TARG.MASSF.|de|GRENZW ZIEL M FL|fr|LIM.TARG.MASSF.|it|LIM.PORT.MAS.TAR"),
                      Entry(31, "|en|LIM.TARG.MF.%|de|GRENZW % Z M FL|fr|LIM.TARG.MF.%|it|LIM.POR.MAS.TAR%")}),
          When(volume, {Entry(32, "|en|LIM.TARG.VF.|de|GRENZW ZIEL V FL|fr|LIM.TARG.VF.|it|LIM.POR.VOL.TAR"),
                        Entry(33, "|en|LIM.TARG.VF.%|de|GRENZW % Z V FL|fr|LIM.TARG.VF.%|it|LIM.POR.VOL.TAR%")}),
          When(density(1), {Entry(34, "|en|LIM.TARG.COR.VF|de|GRENZW Z N. V FL|fr|LIM.TARG.COR.VF|it|LIM.POR.VOL.TAR")}),
          When(mass, {Entry(35, "|en|LIM.CARR.MASSF.|de|GRENZW TR M FL|fr|LIM.CARR.MASSF.|it|LIM.POR.MAS.CARR"),
                      Entry(36, "|en|LIM.CARR.MF.%|de|GRENZW % TR M FL|fr|LIM.CARR.MF.%|it|LIM.POR.MAS.CAR%")}),
          When(volume, {Entry(37, "|en|LIM.CARR.VF.|de|GRENZW TR V FL|fr|LIM.CARR.VF.|it|LIM.POR.VOL.CARR"),
                        Entry(38, "|en|LIM.CARR.VF.%|de|GRENZW % TR V FL|fr|LIM.CARR.VF.%|it|LIM.POR.VOL.CAR%")}),
          When(density(1), {Entry(39, "|en|LIM.CARR.COR.VF|de|GREN.TRÄG.NO.VOL|fr|LIM.CARR.COR.VF|it|LIM.V.P.COR.L.TR")}),
          When(density(2), {Entry(40, "|en|LIM.%BL.LIQUOR|de|GRENZ %BL.LIQUOR|fr|LIM.%BL.LIQUOR|it|LIM.%BL.LIQUOR")}),
          When(density(3), {Entry(41, "|en|LIM BAUME >1|de|GRENZW. BAUME >1|fr|LIM BAUME >1|it|LIM BAUME >1")}),
          When(density(4), {Entry(42, "|en|LIM.BAUME <1|de|GRENZW. BAUME <1|fr|LIM.BAUME <1|it|LIM.BAUME <1")}),
          When(density(5), {Entry(43, "|en|LIM.API|de|GRENZWERT API|fr|LIM.API|it|LIM.API")}),
          When(density(6), {Entry(44, "|en|LIM.PLATO|de|GRENZWERT PLATO|fr|LIM.PLATO|it|LIM.PLATO")}),
          When(density(7), {Entry(45, "|en|LIM.BALLING|de|GRENZW. BALLING|fr|LIM.BALLING|it|LIM.BALLING")}),
          When(density(8), {Entry(46, "|en|LIM.BRIX|de|GRENZWERT BRIX|fr|LIM.BRIX|it|LIM.BRIX")}),
          // Offered in every flexible mode.
          When(density(9), {Entry(47, "|en|LIM.OTHER|de|GRENZWERT ANDERE|fr|LIM.OTHER|it|LIM.ALTRI")}),
          When([&] { return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Ne(kernel, "MAINTENANCEACQUSIITIONMODE", 0)}); },
               {Entry(84, "|en|LIMIT M.FLDev.|de|GRENZ.ABW. MASSE|fr|LIMIT M.FLDev.|it|LIM DEV.POR MASS"),
                Entry(85, "|en|LIM.DENS.DEV|de|GRENZ.ABW.DICHTE|fr|LIM.DENS.DEV|it|LIM.DEV. DENS."),
                Entry(86, "|en|LIM.REF.D.DEV.|de|GRE.ABW.N.DICHTE|fr|LIM.REF.D.DEV.|it|LIM.DEV.DENS.REF"),
                Entry(87, "|en|LIM.TEMP.DEV.|de|GRENZ. ABW. TEMP|fr|LIM.TEMP.DEV.|it|LIM.DEV.TEMP."),
                Entry(88, "|en|LIM.T.DAMP.DEV.|de|GRENZ.ABW.ROHRDÄ|fr|LIM.T.DAMP.DEV.|it|LIM.DEV. T.DAMP."),
                Entry(89, "|en|LIM.E.D.SENS.DEV|de|GZ.ABW.EL.DY.SEN|fr|LIM.E.D.SENS.DEV|it|LIM.DEV.SENS.E.D")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPVISCOSITY", 1); },
               {Entry(90, "|en|LIM.DYN.VISC.|de|GRENZ.DYN. VISK.|fr|LIM.DYN.VISC.|it|LIM.DYN.VISC."),
                Entry(91, "|en|LIM.KIN.VISC.|de|GRENZ.KIN. VISK.|fr|LIM.KIN.VISC.|it|LIM.KIN.VISC.")}),
      });
  return obj;
}

}  // namespace

// Each channel wrapper only fixes the channel number for the shared builder.
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_STATEOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 2);
}
// This procedure computes validity alone, without building the list, using the same check as the
// attributes path.
Ref<IHartVariable> ComputeVarValidity_STATEOUTPASSIGN1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_STATEOUTPASSIGN2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(kernel, 2, obj);
}

// When STATEOUTPASSIGN1 changes, STATEOUTPONVAL1 and STATEOUTPOFFVAL1 are refreshed. kernel and
// model are not needed to state this relation.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATEOUTPASSIGN1_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"STATEOUTPONVAL1", "STATEOUTPOFFVAL1"}, {"STATEOUTPASSIGN1"});
}
// This is the channel 2 counterpart; each channel refreshes only its own two switch points.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_STATEOUTPASSIGN2_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"STATEOUTPONVAL2", "STATEOUTPOFFVAL2"}, {"STATEOUTPASSIGN2"});
}

}  // namespace tarvelo::pulse_frequency_outputs
