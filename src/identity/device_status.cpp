/*
 * Sets the attributes of the HART reply status variables, and defines a method that condenses them
 * into a 0-or-1 header status, plus two menus. device_status gets eight bit texts and names
 * header_status_update as its post-read action. That method reads device_status and
 * __KVX__LASTCOMMUNICATIONSTATUS, writes header_state and copies it into header_status. Each time
 * header_status's attributes are computed, its handling is chosen from those same two values. Each
 * menu is filled by a builder callback, and the supervision group's offline variant reuses the
 * online builder.
 */
#include "identity/device_status.hpp"

#include <cstdint>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"
#include "identity/transmitter_status.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

namespace {

// Shared by device_status, header_state and header_status, so all three show one label. The
// segments after the first are tagged with a language code, as are the other texts in this file.
constexpr std::string_view kDeviceStatusLabel = "Device status|de|Gerätestatus";

}  // namespace

// ---- Response code, device status, communication status ----

Ref<IHartVariable> ComputeVarAttrs_response_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // JoinTexts takes one help text per language in a fixed order. Here the first three texts carry
  // the same sentence in English, French and German.
  SetHelp(obj, JoinTexts("Command Specific Response Code- Data that is returned in the Field Device response, "
                         "that indicates the relative success of the Command sent in the Host request. This "
                         "information may relate to the Data of the Host request or to the command itself.",
                         "Code réponse spécifique à la commande- Données renvoyées dans la réponse de "
                         "l'instrument, qui indiquent le succès relatif de la commande envoyée dans la requête "
                         "de l'hôte. Cette information peut concerner les données de la requête de l'hôte ou "
                         "la commande elle-même.",
                         "Befehlsspezifischer Antwortcode- Daten in der Antwort des Feldgerätes, die den "
                         "relativen Erfolg des in der Anfrage des Hosts gesendeten Befehls anzeigen. Diese "
                         "Information kann sich auf die Daten der Anfrage des Hosts oder auf den Befehl selbst "
                         "beziehen.",
                         ""));
  SetClasses(kernel, model, obj, {7, 10});
  // Only success has a text here; the other codes are each command's own.
  EnumeratedType(obj, 1, {Entry(0, "Success|fr|Succès|de|Erfolg|kt|seikou")});
  return obj;
}

// Changes the host's object in place and returns the same reference, as every ComputeVarAttrs
// function here does.
Ref<IHartVariable> ComputeVarAttrs_device_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, kDeviceStatusLabel);
  SetHelp(obj, JoinTexts("Field Device Status- Data indicating that the Field Device has detected condition(s) in "
                         "the Field Device relating to: its hardware / the validity of a variable / its "
                         "operating status / an internal process.",
                         "État de l'instrument- Données indiquant que l'instrument a détecté une ou plusieurs "
                         "conditions relatives à : son matériel / la validité d'une variable / son état de "
                         "fonctionnement / un procédé interne.",
                         "Feldgerätestatus- Daten, die anzeigen, dass das Feldgerät Zustände erkannt hat, die "
                         "sich beziehen auf: seine Hardware / die Gültigkeit einer Variablen / seinen "
                         "Betriebszustand / einen internen Prozess.",
                         "fwi-rudodebaisu sute-tasu - fwi-rudodebaisuga tugini kannrennsuru zyoutaiwo "
                         "kenntisitakotowo simesu de-tadesu: ha-dowhea / hennsuuno yuukousei / dousazyoutai / "
                         "naibu purosesu."));
  ReadOnlyHandling(kernel, model, obj);
  SetClasses(kernel, model, obj, {7, 9, 10});
  // Has one entry per bit of the status byte, from 0x01 to 0x80, so every bit has a text. Each
  // text starts with English and then gives the tagged translations. The 0x40 entry has no kt
  // segment.
  const BitEntry bits[] = {
      {0x01,
       "Process applied to the primary variable is outside the operating limits of the field device|fr|Variable "
       "primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des "
       "Feldgeräts|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
       {},
       {{0, false, true}}},
      {0x02,
       "Process applied to the non-primary variable is outside the operating limits of the field device|fr|"
       "Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des "
       "Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
       {},
       {{0, false, true}}},
      {0x04,
       "Analog output 1 and its digital representation are outside the operating range limits, and not "
       "responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind "
       "außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
       "opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
       {},
       {{2, false, true}}},
      {0x08,
       "Analog output 1 and its digital representation are in fixed mode, and not responsive to input "
       "changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf Festwert, "
       "keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni "
       "naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
       {},
       {{2, true, false}}},
      {0x10,
       "Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr "
       "Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
       {13},
       {}},
      {0x20,
       "A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|"
       "Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen|kt|"
       "fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
       {5},
       {}},
      {0x40,
       "A modification has been made to the configuration of the field device|fr|La configuration a changé|de|"
       "Feldgerät Konfiguration wurde verändert",
       {5, 15},
       {}},
      {0x80,
       "Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement instr.|de|"
       "Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha "
       "kosyounotame seizyounidousasimasenn",
       {13},
       {}},
  };
  BitEnumeratedType(obj, 128, bits);
  // Every reply carries the device status, so the header status follows every reply.
  PostReadActions(obj, {"header_status_update"});
  return obj;
}

// Unlike device_status, comm_status gets no post-read action, so reading it alone does not
// recompute header_state.
Ref<IHartVariable> ComputeVarAttrs_comm_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetHelp(obj, JoinTexts("Communications Error Summary- The Field Device has detected the following error "
                         "condition while attempting to receive the Host request. Therefore the Command was not "
                         "accepted, and the Host request caused no change to occur in the Field Device.",
                         "Résumé erreurs de communication- L'instrument a détecté l'erreur suivante en recevant "
                         "la requête de l'hôte. La commande n'a donc pas été acceptée, et la requête de l'hôte "
                         "n'a provoqué aucune modification dans l'instrument.",
                         "Zusammenfassung Kommunikationsfehler- Das Feldgerät hat beim Empfang der Anfrage des "
                         "Hosts den folgenden Fehler festgestellt. Der Befehl wurde daher nicht angenommen, und "
                         "die Anfrage des Hosts hat im Feldgerät keine Änderung bewirkt.",
                         "tuusinn era- sama- - fwi-rudodebaisuha hosutono rikuesutowo zyusinnsuru aidani tugino "
                         "era-wo kenntisimasita. sitagaltute komanndoha ukeirerarezu, hosutono rikuesutoniyoru "
                         "fwi-rudodebaisuno hennkouha arimasenn."));
  SetClasses(kernel, model, obj, {7, 9, 10});
  // Bits 0x01, 0x04 and 0x80 have no meaning here.
  const BitEntry bits[] = {
      {0x02, "Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", {0, 9}, {}},
      {0x08, "Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", {0, 9}, {}},
      {0x10, "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", {0, 9}, {}},
      {0x20, "Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", {0, 9}, {}},
      {0x40, "Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", {0, 9}, {}},
  };
  BitEnumeratedType(obj, 64, bits);
  return obj;
}

// ---- The header status ----

Ref<IHartVariable> ComputeVarAttrs_header_state(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // header_status_update only ever writes 0 or 1 here. This variable has no enumeration;
  // header_status carries the texts for the same value.
  SetLabel(obj, kDeviceStatusLabel);
  SetClasses(kernel, model, obj, {12});
  SignedType(obj);
  return obj;
}

// Read by both header_status_update and HeaderStatusHandling. Nothing in this file writes it; only
// its label, classes and signed type are set.
Ref<IHartVariable> ComputeVarAttrs___KVX__LASTCOMMUNICATIONSTATUS(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj) {
  SetLabel(obj, "Last Communication Status");
  SetClasses(kernel, model, obj, {12});
  SignedType(obj);
  return obj;
}

namespace {

// Three outcomes: a failed last communication makes it read and write; otherwise it is write only
// while the header state is 0 and read only while it is not. header_state is read only when the last
// communication went well.
void HeaderStatusHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj) {
  // ResetVarHandling is called before the branch, so the flags put below depend on the two values
  // as they stand at this computation.
  ResetVarHandling(kernel, model, obj);
  // Example: last status 0 and header_state 1 make header_status read only. Last status 0 and
  // header_state 0 make it write only. Last status 3 makes it read and write, whatever
  // header_state holds.
  if (Eq(kernel, "__KVX__LASTCOMMUNICATIONSTATUS", 0)) {
    if (Eq(kernel, "header_state", 0)) {
      obj->put_Handling(host::kHandlingWrite, true);
    } else {
      obj->put_Handling(host::kHandlingRead, true);
    }
  } else {
    obj->put_Handling(host::kHandlingRead, true);
    obj->put_Handling(host::kHandlingWrite, true);
  }
}

}  // namespace

// Its handling depends on header_state and __KVX__LASTCOMMUNICATIONSTATUS through
// HeaderStatusHandling. It reflects those values only as they were when the host last computed
// these attributes.
Ref<IHartVariable> ComputeVarAttrs_header_status(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, kDeviceStatusLabel);
  SetClasses(kernel, model, obj, {12});
  // The two texts cover the only two values header_status_update can copy in: 0 and 1.
  EnumeratedType(obj, 1,
                 {Entry(0, "System OK"), Entry(1, "Errors, see menu Diagnosis|de|Fehler, siehe Menü Diagnose")});
  HeaderStatusHandling(kernel, model, obj);
  return obj;
}

// Runs after every read of device_status: header_state becomes 1 when the device reports anything but
// a changed configuration, or when the last communication failed; header_status takes it over.
void ExecuteMethodBody_header_status_update(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                            bool& in_abort) {
  // Begin is called before any value is read, and SaveValues after the last assignment. All values
  // are read and written through run.
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  const std::int32_t status = run->IntegerValue2("device_status");
  // Set to 0 first, so a 1 from an earlier run does not remain once neither condition below holds.
  run->AssignInteger("header_state", 0);
  // The configuration-changed bit (0x40) alone is not an error.
  const std::int32_t masked = status & 0xBF;
  if (masked != 0) {
    run->AssignInteger("header_state", 1);
  } else if (run->IntegerValue2("__KVX__LASTCOMMUNICATIONSTATUS") != 0) {
    run->AssignInteger("header_state", 1);
  }
  // Copied only after header_state has its final value, so both variables end equal.
  run->CopyValue("header_status", "header_state");
  run->SaveValues();
}

// Sets only the label and method class. The body runs because device_status lists this method's
// name in its post-read actions.
Ref<IHartMethod> ComputeMethodAttrs_header_status_update(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  obj->put_Label("Updates header Status");
  SetMethodClass(kernel, model, obj, 0);
  return obj;
}

// ---- Menus ----

namespace {

// Adds one entry per name in kStatusByteNames, in that array's order, each with the same option
// list.
void FlowRootStatusMenu(MenuBuilder& m) {
  m.Label("|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
  for (std::string_view status_byte : kStatusByteNames) m.Variable(status_byte, {0, 1});
}

// The sub-module blocks 2 to 4 exist only while their slot holds an I/O module.
void SupervisionInfoGroupMenu(MenuBuilder& m) {
  m.Label("|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE");
  m.Menu("versionInfoBlock5_Menu");
  m.Menu("versionInfoBlock15_Menu");
  m.Menu("versionInfoBlock22_Menu");
  m.Menu("versionInfoBlock36_Menu");
  m.Menu("versionInfoBlock43_Menu");
  // SlotHoldsModule is tested each time this builder runs, so which blocks appear follows the
  // slots at the moment the menu is computed.
  if (SlotHoldsModule(m.kernel(), 2)) m.Menu("versionInfoBlock50_Menu");
  if (SlotHoldsModule(m.kernel(), 3)) m.Menu("versionInfoBlock57_Menu");
  if (SlotHoldsModule(m.kernel(), 4)) m.Menu("versionInfoBlock64_Menu");
}

}  // namespace

// flow_root_status has no offline variant; the menu table lists only its online procedure.
Ref<IHartMenu> ComputeMenuAttrs_flow_root_status(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj) {
  return OnlineMenu(kernel, model, obj, "flow_root_status", FlowRootStatusMenu);
}

Ref<IHartMenu> ComputeMenuAttrs_SupervisionInfoGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj) {
  return OnlineMenu(kernel, model, obj, "SupervisionInfoGroup_Menu", SupervisionInfoGroupMenu);
}

// Passes the online menu's name and the same builder that the online procedure uses. A change to
// SupervisionInfoGroupMenu therefore changes both variants.
Ref<IHartMenu> ComputeMenuAttrs_SupervisionInfoGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj) {
  return OfflineTwin(kernel, model, obj, "SupervisionInfoGroup_Menu", SupervisionInfoGroupMenu);
}

}  // namespace tarvelo::identity
