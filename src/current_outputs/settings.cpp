/*
 * Builds the attributes and the validity of five per-output settings of the three current outputs,
 * each from one shared builder that takes the output number n. Every public ComputeVarAttrs
 * procedure forwards to its builder. Every ComputeVarValidity procedure repeats the validity call
 * that builder makes first, so the two agree only while both use the same rule: the terminal
 * number uses the presence rule, all the others the assignment rule. Builders set validity,
 * classes, label and handling, then the value type. The model argument feeds only the class and
 * handling calls.
 */
#include "current_outputs/settings.hpp"

#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// Output 1 is the HART output: it offers only the spans with HART communication, outputs 2 and 3 only
// those without.
Ref<IHartVariable> Span(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Validity comes first and is the same call ComputeVarValidity_CURROUTPSPAN<n> makes, so
  // changing the rule here means changing it there as well.
  ValidWhileAssigned(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|CURRENT SPAN|de|STROMBEREICH|fr|GAMME COURANT|it|CAMPO USC.CORREN");
  LockDependentHandling(k, model, obj);
  // Only n == 1 takes the HART list; any other n, not just 2 and 3, falls to the list without
  // HART.
  if (n == 1) {
    // The codes of the two lists interleave without overlap (2, 5, 7, 9 here; 0, 1, 3, 4, 6, 8
    // below). A stored code therefore names one span whichever list offers it, and a code from one
    // list is not offered on the outputs that use the other.
    EnumeratedType(obj, 1,
                   {Entry(2, "|en|4-20mA(25mA)HART"), Entry(5, "|en|4-20mA HART"), Entry(7, "|en|4-20mA HART NAM."),
                    Entry(9, "|en|4-20mA HART US")});
  } else {
    EnumeratedType(obj, 1,
                   {Entry(0, "|en|0-20mA(25 mA)"), Entry(1, "|en|4-20mA(25 mA)"), Entry(3, "|en|0-20mA"),
                    Entry(4, "|en|4-20mA"), Entry(6, "|en|4-20mA NAMUR"), Entry(8, "|en|4-20mA US")});
  }
  return obj;
}

Ref<IHartVariable> TimeConstant(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|TIME CONSTANT|de|ZEITKONSTANTE|fr|CONSTANTE TEMPS|it|COSTANTE TEMPO");
  LockDependentHandling(k, model, obj);
  // Seconds with two decimals. The lower limit of 0.01 is the smallest step that format shows, so
  // zero lies outside the range; 100 s is the upper limit.
  SetUnit(obj, "|en|s");
  FloatType(obj, {.format = "5.2f", .range = {.min = 0.01, .max = 100}});
  return obj;
}

Ref<IHartVariable> FailsafeMode(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA");
  LockDependentHandling(k, model, obj);
  // Four fixed choices; unlike the span, they are the same for every output.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|MIN. CURRENT|de|MIN. STROMWERT|fr|COURANT MIN.|it|CORRENTE AL MIN."),
                  Entry(1, "|en|MAX. CURRENT|de|MAX. STROMWERT|fr|COURANT MAX.|it|CORRENTE AL MAX."),
                  Entry(2, "|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE"),
                  Entry(3, "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE")});
  return obj;
}

// The terminals are fixed by the wiring: valid while the output exists, assigned or not.
Ref<IHartVariable> TerminalNumber(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Presence, not assignment, gates this variable, matching
  // ComputeVarValidity_CURROUTPTERMINALNO<n>; it is the only builder in this file that does so.
  ValidWhilePresent(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
  // Read-only handling in place of the lock-dependent handling of the other settings, in step with
  // terminals fixed by the wiring.
  ReadOnlyHandling(k, model, obj);
  // The list does not depend on n: any output may report any of the four terminal pairs.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|26+ / 27-"), Entry(1, "|en|24+ / 25-"), Entry(2, "|en|22+ / 23-"),
                  Entry(3, "|en|20+ / 21-")});
  return obj;
}

// The current the output drives: shown, never written.
Ref<IHartVariable> ActualCurrent(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  ValidWhileAssigned(k, obj, n);
  // Class 9 is added to the class 2 that every other setting here gets.
  SetClasses(k, model, obj, {2, 9});
  SetLabel(obj, "|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
  ReadOnlyHandling(k, model, obj);
  SetUnit(obj, "|en|mA");
  // Only values below zero fall outside the range; the upper limit is 1e21.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

}  // namespace

// Public entry points: the name's suffix picks the builder and its trailing digit the output
// number passed as n.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Span(kernel, model, obj, 1);
}
// The model argument is left unnamed because validity needs only the kernel and the output number.
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Span(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPSPAN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Span(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPSPAN3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TimeConstant(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TimeConstant(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTIMECONST3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TimeConstant(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPTIMECONST3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return FailsafeMode(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return FailsafeMode(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPFAILSAFEMODE3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return FailsafeMode(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPFAILSAFEMODE3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TerminalNumber(kernel, model, obj, 1);
}
// Presence rule, as inside TerminalNumber.
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TerminalNumber(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPTERMINALNO3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TerminalNumber(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPTERMINALNO3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 3);
}

// CURROUTPNOMINALCURR<n> is built by ActualCurrent: read-only, in mA.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ActualCurrent(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ActualCurrent(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPNOMINALCURR3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ActualCurrent(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPNOMINALCURR3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

}  // namespace tarvelo::current_outputs
