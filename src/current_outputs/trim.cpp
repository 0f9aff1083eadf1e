/*
 * Builds the D/A trim of three current outputs: for each output n (1 to 3) a trim-point selection
 * variable, a meter-value variable, the trim method, the selection's send method, and the shared
 * return_to_normal method run on cancel. The per-output entry points at the end only fix n and
 * forward to helpers in the anonymous namespace, which derive item names with ItemOf and index
 * kMeterValueIndex. Editing the selection sends it and then starts the trim. The trim sends
 * command 174 for the output's meter-value parameter. It then branches on the selection: it either
 * shows a note or runs TrimPoint. TrimPoint registers return_to_normal, prefills the meter value
 * with the nominal current, lets the user overwrite it, and sends command 175.
 */
#include "current_outputs/trim.hpp"

#include <cstdint>
#include <string>

#include "commands/parameter_methods.hpp"
#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Parameter indexes of the meter values in the device's parameter array (subindex 1).
constexpr std::int16_t kMeterValueIndex[] = {0, 2927, 3183, 3439};

// One message in four languages, joined by JoinTexts; Dialog picks the user's language at run time
// through ResolveText. It is shown when the selection is OFF and again by return_to_normal after a
// cancel.
std::string NoteText() {
  return JoinTexts("NOTE-Loop may be returned to automatic control",
                   "NOTA- La boucle peut être remise en mode automatique",
                   "HINWEIS- Autom. Steuerg ev. wieder einschalten",
                   ".b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai");
}
// Shown first at each trim point, before return_to_normal is registered, so a cancel at this
// warning ends the method without the reminder note.
std::string WarningText() {
  return JoinTexts("WARN-Loop should be removed from automatic control",
                   "ATTENTION- Sortir la boucle du mode automatique",
                   "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd",
                   ".b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai");
}
// Shown after the abort method is registered and before the meter value is prefilled with the
// nominal current.
std::string ConnectText() {
  return JoinTexts("Connect reference meter", "Relier indicateur de réf", "Referenzanzeige anschl.",
                   "kizyunnno sokuteikini setuzokusimasu");
}
// Shown with an entry: Dialog is given the meter-value variable's name, so the user types the
// reading into that variable while this prompt is displayed.
std::string PromptText() {
  return JoinTexts("Enter meter value", "Saisir la valeur de l'indicateur", "Wert Anzeige eing",
                   "me-ta-no suutiwo nyuuryokusitekudasai");
}

// The trim point and the meter value exist only for service staff, and only on an assigned output.
bool SelectionValid(KernelArg k, int n) {
  // ItemOf builds the assignment's name, e.g. CURROUTPASSIGN2 for n = 2; an assignment of 0 makes
  // the selection invalid even for service staff, because All needs both terms.
  return WhilePresent(k, n, [&] { return All({Ne(k, ItemOf("CURROUTPASSIGN", n), 0), ServiceAccess(k)}); });
}
bool MeterValueValid(KernelArg k, int n) {
  return WhilePresent(k, n, [&] {
    // Adds the selection itself: with OFF (0) chosen the meter value is invalid, so it is offered
    // only while a trim point (1 or 2) is selected.
    return All({Ne(k, ItemOf("CURROUTPASSIGN", n), 0), Ne(k, ItemOf("CURROUTPADJSEL", n), 0), ServiceAccess(k)});
  });
}

Ref<IHartVariable> Selection(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Validity comes from the same test that SelectionValidity uses, so the attribute pass and the
  // validity pass agree.
  frame::ValidWhile(obj, [&] { return SelectionValid(k, n); });
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|CURRENT ADJUST|de|STROMABGLEICH|fr|ADJUST.COURANT|it|REGOLAZ.CORRENTE");
  LockDependentHandling(k, model, obj);
  const std::string write = ItemOf("send_CURROUTPADJSEL", n);
  const std::string trim = ItemOf("TrimmCurrOutp", n);
  // After each edit the selection is first sent with send_CURROUTPADJSELn, then TrimmCurrOutpn
  // runs and branches on the value just chosen.
  PostEditActions(obj, {write, trim});
  // The values match the branches in Trim: 0 only shows the note, 1 trims at 4 mA, 2 trims at 20
  // mA.
  EnumeratedType(obj, 1, {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"), Entry(1, "|en|4 mA"), Entry(2, "|en|20 mA")});
  return obj;
}

// Validity-only pass: repeats the test from Selection without setting any other attribute.
Ref<IHartVariable> SelectionValidity(KernelArg k, Ref<IHartVariable>& obj, int n) {
  return frame::ValidWhile(obj, [&] { return SelectionValid(k, n); });
}

Ref<IHartVariable> MeterValue(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  frame::ValidWhile(obj, [&] { return MeterValueValid(k, n); });
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|VAL.CURR.ADJUST|de|WERT ABGLEICH|fr|AJUST.VALEUR|it|VAL. REGOL.CORR.");
  LockDependentHandling(k, model, obj);
  SetUnit(obj, "|en|mA");
  // The full float range puts no bound on the entered reading; "5.4f" shows four decimals, e.g.
  // 4.0000 for the prefilled 4 mA point.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> MeterValueValidity(KernelArg k, Ref<IHartVariable>& obj, int n) {
  return frame::ValidWhile(obj, [&] { return MeterValueValid(k, n); });
}

// The trim's locals: the status buffer and two message texts with their lengths.
struct TrimLocals {
  // Status buffer, created with size 3 in Trim and passed to the host as the local "status".
  Ref<IHartMethodLocal> status;
  // Receives each resolved message in Dialog; created with 60 characters, the same as slen1.
  Ref<IHartMethodLocal> text1;
  // Second text local, created with 60 characters, the same as slen2.
  Ref<IHartMethodLocal> text2;
  // Rebuilt at each call from the same three locals; the fixed lengths of 60 equal the sizes Trim
  // passes to NewLocal for the two texts.
  Ref<platform::ICollection> Collection() const {
    return LocalsCollection({{"status", platform::Variant::Object(status)},
                             {"disp_string1", platform::Variant::Object(text1)},
                             {"disp_string2", platform::Variant::Object(text2)},
                             {"slen1", platform::Variant::Long(60)},
                             {"slen2", platform::Variant::Long(60)}});
  }
};

// Shows `text` in the user's language through the first text local; with `entry` the user enters the
// value of that variable. Answers true when the method must end (cancelled).
bool Dialog(MethodRun& run, const Ref<IHartMethodLocal>& text_local, const Ref<platform::ICollection>& locals,
            const std::string& text, const std::string& entry = {}) {
  // The text is resolved to the user's language before it is stored, and the collection is then
  // handed to the run so the host sees the stored text.
  text_local->put_Text(run->ResolveText(text));
  run->SetLocals(locals);
  // An empty entry name means a plain acknowledgement; otherwise the user edits the named variable
  // while the text is shown.
  if (entry.empty()) {
    run->Acknowledge(text_local->get_Text(), 0);
  } else {
    run->GetDeviceVariableValue(text_local->get_Text(), 0, entry);
  }
  // Callers stop at true and return at once, so no later step of the trim runs after a cancel.
  return run.Aborted();
}

// One trim point: from the warning on, a cancel runs return_to_normal. Answers true when the method
// must end (cancelled).
bool TrimPoint(MethodRun& run, const TrimLocals& locals, int n, double nominal) {
  // Meter-value variable of output n, e.g. CURROUTPADJVAL3 for n = 3; it is prefilled, edited, and
  // then sent.
  const std::string meter = ItemOf("CURROUTPADJVAL", n);
  if (Dialog(run, locals.text1, locals.Collection(), WarningText())) return true;
  bool ok = false;
  // Registered only after the warning, so from here on a cancel runs return_to_normal, which shows
  // the note; ok receives the call's result and is not examined.
  run->AddAbortMethod("return_to_normal", ok);
  if (Dialog(run, locals.text1, locals.Collection(), ConnectText())) return true;
  // Prefills the nominal current, so a user who accepts the prompt unchanged sends exactly 4.0 or
  // 20.0.
  run->AssignFloat(meter, nominal, ok);
  if (Dialog(run, locals.text1, locals.Collection(), PromptText(), meter)) return true;
  // Sets the same index used for the read with 174 before command 175, e.g. 3183 for n = 2; the
  // table's first entry is never used because n starts at 1.
  run->AssignInteger("varIdx11", kMeterValueIndex[n]);
  run->SendCommand(175);
  return run.Aborted();
}

// Shared body of the three trim methods; the entry points below pass n as 1, 2 or 3.
void Trim(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj, bool& in_abort, int n) {
  MethodRun run(kernel, model, name, obj, in_abort);
  // Locals are created before Begin: status with size 3 and both texts with 60, matching slen1 and
  // slen2 in the collection.
  TrimLocals locals{run.NewLocal(3), run.NewLocal(60), run.NewLocal(60)};
  run.Begin();
  // Handling of device and transmitter status and communication errors is set once, before the
  // first command is sent.
  run->SetDeviceStatusAction(255, 0);
  run->SetCommErrorAction(0);
  run->SetXmtrStatusAction(255, 0);
  run->SetXmtrCommErrorAction(0);
  // A cancel during command 174 ends the method before any dialog or abort method exists.
  run->AssignInteger("varIdx11", kMeterValueIndex[n]);
  run->SendCommand(174);
  if (run.Aborted()) return;
  const std::string selection = ItemOf("CURROUTPADJSEL", n);
  // Each test reads the selection afresh; a value other than 0, 1 or 2 runs no branch, and the
  // method ends without a message.
  if (run->IntegerValue(selection) == 0) {
    if (Dialog(run, locals.text1, locals.Collection(), NoteText())) return;
  }
  if (run->IntegerValue(selection) == 1) {
    // 4 and 20 are the nominal currents in mA that TrimPoint prefills as the meter value.
    if (TrimPoint(run, locals, n, 4)) return;
  }
  if (run->IntegerValue(selection) == 2) {
    if (TrimPoint(run, locals, n, 20)) return;
  }
}

Ref<IHartMethod> TrimAttrs(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj, int n) {
  // The label is the method's own item name, e.g. TrimmCurrOutp1, not a translated text; the help
  // below holds the four-language description.
  obj->put_Label(ItemOf("TrimmCurrOutp", n));
  obj->put_Help(JoinTexts(
      "Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at "
      "the operating endpoints of the Analog Output.",
      "Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à "
      "une référence externe aux limites de la plage de fonctionnement de la sortie analogique.",
      "Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
      "Referenznormal an den Endpunkten des analogen Ausgangs.",
      ".b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
      "gaibusizikeitono kyaribure-syonnwo okonaimasu."));
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

}  // namespace

// Runs as the trim's abort method; it needs only one text local and its length, since it shows
// NoteText as a plain acknowledgement.
void ExecuteMethodBody_return_to_normal(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  auto text = run.NewLocal(60);
  run.Begin();
  auto locals = LocalsCollection({{"disp_string1", platform::Variant::Object(text)}, {"slen1", platform::Variant::Long(60)}});
  if (Dialog(run, text, locals, NoteText())) return;
}
// Sets only a label: unlike the trim methods it gets no help text and no method class.
Ref<IHartMethod> ComputeMethodAttrs_return_to_normal(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  obj->put_Label(JoinTexts("Aborting return to normal", "Abandon retour norm", "Abbruch Rückk. zu normal",
                           "no-marumo-doni modosimasu"));
  return obj;
}
// Returns the object unchanged; no condition is applied here.
Ref<IHartMethod> ComputeMethodValidity_return_to_normal(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

// Each entry point fixes n; the digit in its name and the n it passes must agree, since nothing
// else ties them.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Selection(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SelectionValidity(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Selection(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SelectionValidity(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Selection(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJSEL3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return SelectionValidity(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeterValue(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeterValueValidity(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeterValue(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeterValueValidity(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPADJVAL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MeterValue(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPADJVAL3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return MeterValueValidity(kernel, obj, 3);
}

// Trim entry points: the body, label and help all come from the shared helpers with the same n.
void ExecuteMethodBody_TrimmCurrOutp1(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                 bool& in_abort) {
  Trim(kernel, model, name, obj, in_abort, 1);
}
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return TrimAttrs(kernel, model, obj, 1);
}
// Returns the object unchanged: this procedure places no restriction on when the trim is offered.
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp1(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

void ExecuteMethodBody_TrimmCurrOutp2(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                 bool& in_abort) {
  Trim(kernel, model, name, obj, in_abort, 2);
}
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return TrimAttrs(kernel, model, obj, 2);
}
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp2(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

void ExecuteMethodBody_TrimmCurrOutp3(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                 bool& in_abort) {
  Trim(kernel, model, name, obj, in_abort, 3);
}
Ref<IHartMethod> ComputeMethodAttrs_TrimmCurrOutp3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return TrimAttrs(kernel, model, obj, 3);
}
Ref<IHartMethod> ComputeMethodValidity_TrimmCurrOutp3(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

// The parameter-method row is selected by the same string as the method's name in kTrimMethods.
void ExecuteMethodBody_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("send_CURROUTPADJSEL1"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("send_CURROUTPADJSEL1"), kernel, model, obj);
}
// Validity takes no row: all parameter methods share the same validity procedure.
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL1(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("send_CURROUTPADJSEL2"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("send_CURROUTPADJSEL2"), kernel, model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL2(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("send_CURROUTPADJSEL3"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("send_CURROUTPADJSEL3"), kernel, model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_send_CURROUTPADJSEL3(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

}  // namespace tarvelo::current_outputs
