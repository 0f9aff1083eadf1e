/*
 * Describes the status input: its configuration, operating and information variables, and the
 * menus that group them. Validity comes in three levels, each built on the module's presence:
 * present only, present and assigned to a function, and assigned with simulation switched on.
 * Every attribute procedure first applies its level, the same one its validity procedure returns.
 * The group menu lists up to three block menus, and each has an online and an offline twin built
 * by the same builder function.
 */
#include "relay_outputs/status_input.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/variable_attrs.hpp"
#include "relay_outputs/block_menus.hpp"
#include "relay_outputs/limit_switch.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// The input's settings matter only while it triggers some function.
bool Assigned(KernelArg k) { return Ne(k, "STATEINPASSIGN", 0); }

// No extra condition: the variable is valid whenever the module is present.
Ref<IHartVariable> PresentValidity(KernelArg k, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(k, obj, HasStatusInput);
}

Ref<IHartVariable> AssignedValidity(KernelArg k, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(k, obj, HasStatusInput, [&] { return Assigned(k); });
}

// The simulation value needs both a nonzero assignment and STATEINPSIM equal to 1; with
// STATEINPSIM at 0 it is invalid even when assigned.
Ref<IHartVariable> SimulatedValidity(KernelArg k, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(k, obj, HasStatusInput, [&] { return All({Assigned(k), Eq(k, "STATEINPSIM", 1)}); });
}

// A two-level enumeration: LOW and HIGH.
void LevelType(const Ref<IHartVariable>& obj) {
  // Shared by the active level, the actual state and the simulation value, so all three read 0 as
  // LOW and 1 as HIGH.
  EnumeratedType(
      obj, 1,
      {Entry(0, "|en|LOW|de|TIEF|fr|BAS|it|ATTIVO BASSO"), Entry(1, "|en|HIGH|de|HOCH|fr|HAUT|it|ATTIVO ALTO")});
}

// Nothing to show without the module; no operation to show while the input triggers nothing.
void GroupMenu(MenuBuilder& m) {
  // The label is set before the presence check, so the group keeps its title even when it lists no
  // blocks.
  m.Label("|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO");
  if (!HasStatusInput(m.kernel())) return;
  m.Menu("stateInpBlock6_Menu");
  // Without an assignment the group lists only the configuration and information blocks. Assigning
  // a function adds the operation block between them.
  if (Assigned(m.kernel())) m.Menu("stateInpBlock10_Menu");
  m.Menu("stateInpBlock14_Menu");
}

void ConfigurationBlock(MenuBuilder& m) {
  // Block contents; these names must match the variables defined below.
  BlockMenu(m, kConfigurationLabel, {"STATEINPASSIGN", "STATEINPACTIVELEVEL", "STATEINPMINPULSEWIDTH"});
}
void OperationBlock(MenuBuilder& m) {
  BlockMenu(m, kOperationLabel, {"STATEINPNOMINALSTATE", "STATEINPSIM", "STATEINPSIMVAL"});
}
void InformationBlock(MenuBuilder& m) { BlockMenu(m, kInformationLabel, {"STATEINPTERMINALNO"}); }

}  // namespace

// ---- Variables ----

Ref<IHartVariable> ComputeVarAttrs_STATEINPASSIGN(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  PresentValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|ASSIGN STATUS IN|de|ZUORD.STATUSEING|fr|AFFECT.ENTR.AUX.|it|ASS.INGRES.STATO");
  LockDependentHandling(k, m, obj);
  // Runs give_update_notice after each edit. The assignment decides the validity of most other
  // variables in this file.
  PostEditActions(obj, {"give_update_notice"});
  // Each value is fixed per entry, not by position, so hidden entries leave gaps. Without
  // administrator access or the batch function the list is 0 to 6 and 8; with both, it runs from 0
  // to 11.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|RESET TOTAL.1|de|RESET ZÄHLER 1|fr|RAZ TOTALIS. 1|it|RESET TOTALIZZ.1"),
                     Entry(2, "|en|RESET TOTAL.2|de|RESET ZÄHLER 2|fr|RAZ TOTALIS. 2|it|RESET TOTALIZZ.2"),
                     Entry(3, "|en|RESET TOTAL.3|de|RESET ZÄHLER 3|fr|RAZ TOTALIS. 3|it|RESET TOTALIZZ.3"),
                     Entry(4, "|en|RESET ALL TOTAL.|de|RESET ALLE ZÄHL.|fr|RAZ TOUS TOTALIS|it|RESET TUTTI TOT."),
                     Entry(5, "|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|RITOR.ZERO POSIT"),
                     Entry(6, "|en|RESET FAULTMESSG|de|RESET STöRMELD.|fr|RAZ DEFAUT|it|RESET MES.GUASTO"),
                     When([&] { return AdministratorAccess(k); },
                          {Entry(7, "|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY")}),
                     Entry(8, "|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO"),
                     When([&] { return Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1); },
                          {
                              Entry(9, "|en|RUN BATCHING|de|START ABFÜLLEN|fr|RUN BATCHING|it|BATCH IN CORSO"),
                              Entry(10, "|en|HOLD BATCHING|de|PAUSE ABFÜLLEN|fr|HOLD BATCHING|it|BATCH SOSPESO"),
                              Entry(11, "|en|RESET BATCHSUM|de|RESET FÜLLMENGE|fr|RESET BATCHSUM|it|BATCHSUM RESET"),
                          }),
                 });
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPASSIGN(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  // Presence only, so the assignment stays editable while OFF, which is the only way the other
  // settings become valid.
  return PresentValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPACTIVELEVEL(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  AssignedValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|ACTIVE LEVEL|de|AKTIVER PEGEL|fr|NIVEAU ACTIVATI.|it|LIVELLO ATTIVO");
  LockDependentHandling(k, m, obj);
  LevelType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPACTIVELEVEL(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPMINPULSEWIDTH(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  AssignedValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|MIN.PULSE WIDTH|de|MIN.PULSBREITE|fr|LARG.IMPULS.MINI|it|MIN. AMP.IMPULSO");
  LockDependentHandling(k, m, obj);
  SetUnit(obj, "|en|ms");
  // The range is 20 to 100 milliseconds, unlike the relay delays, which start at 0 seconds.
  FloatType(obj, {.format = "5.4f", .range = {.min = 20, .max = 100}});
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPMINPULSEWIDTH(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPNOMINALSTATE(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  AssignedValidity(k, obj);
  // Classes 2 and 9 with read-only handling, the same pair as the relay's actual contact state.
  SetClasses(k, m, obj, {2, 9});
  SetLabel(obj, "|en|ACT. STATUS IN|de|ISTZ.STATUSEING.|fr|ETAT ENTREE AUX.|it|COND.INGR.STATO");
  ReadOnlyHandling(k, m, obj);
  LevelType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPNOMINALSTATE(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPSIM(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  AssignedValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|SIM. STATUS IN|de|SIMUL.STATUSEING|fr|SIM. ENTREE AUX.|it|SIM.INGRES.STATO");
  LockDependentHandling(k, m, obj);
  // Besides the notice, this switch gates STATEINPSIMVAL through SimulatedValidity.
  PostEditActions(obj, {"give_update_notice"});
  OffOnType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPSIM(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return AssignedValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPSIMVAL(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Uses the strictest level, so the value is offered only while simulation is on.
  SimulatedValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|VAL.SIM.STAT.IN|de|WERT SIM.ST.EING|fr|VAL.SIM ENT.ETAT|it|SIMUL.INGR.STATO");
  LockDependentHandling(k, m, obj);
  LevelType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPSIMVAL(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return SimulatedValidity(k, obj);
}

Ref<IHartVariable> ComputeVarAttrs_STATEINPTERMINALNO(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  // Presence level only, so the terminal number is shown even when the input is OFF.
  PresentValidity(k, obj);
  SetClasses(k, m, obj, {2});
  SetLabel(obj, "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
  ReadOnlyHandling(k, m, obj);
  TerminalType(obj);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_STATEINPTERMINALNO(KernelArg k, ModelArg, Ref<IHartVariable>& obj) {
  return PresentValidity(k, obj);
}

// ---- Menus ----

Ref<IHartMenu> ComputeMenuAttrs_StateInp1Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // The name string must match the one a parent menu lists. The offline twin receives the same
  // name and builder, so both show the same layout.
  return OnlineMenu(k, m, obj, "StateInp1Group_Menu", GroupMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_StateInp1Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "StateInp1Group_Menu", GroupMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock6_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // stateInpBlock6_Menu is the configuration block that GroupMenu lists first.
  return OnlineMenu(k, m, obj, "stateInpBlock6_Menu", ConfigurationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock6_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateInpBlock6_Menu", ConfigurationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock10_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateInpBlock10_Menu", OperationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock10_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateInpBlock10_Menu", OperationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock14_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateInpBlock14_Menu", InformationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_stateInpBlock14_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateInpBlock14_Menu", InformationBlock);
}

}  // namespace tarvelo::relay_outputs
