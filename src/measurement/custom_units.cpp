/*
 * Gives the host the attributes and validity of eight customer-defined unit variables, and the
 * procedure sets of three unit-name readers. Two local builders shape every variable.
 * ArbitraryUnitName makes a four-character text with an edit notice. ArbitraryUnitFactor makes a
 * float with a fixed unit text. Each public ComputeVarAttrs_ function differs only in the label
 * and unit it passes. Every validity procedure ignores kernel and model and marks its variable
 * valid, which matches the SetValidity(obj, true) both builders do first, so the two procedures
 * agree. The readers hand straight on to the shared parameter-method code in commands, keyed by
 * each method's own name.
 */
#include "measurement/custom_units.hpp"

#include <string_view>

#include "commands/parameter_methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// A customer-defined unit name: four characters, writable while not locked, edit notice afterwards.
Ref<IHartVariable> ArbitraryUnitName(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                     std::string_view label) {
  // Validity is set here too, matching AlwaysValid below, so either procedure on its own leaves
  // the variable valid; if a name should ever become conditional, change both places together.
  SetValidity(obj, true);
  // Same class list {2} that ArbitraryUnitFactor and every density coefficient pass, so names and
  // factors are classed alike.
  SetClasses(kernel, model, obj, {2});
  // The label holds one part per language, each opened by a tag such as |en| or |de|; the four
  // name labels carry English and German parts only, while the factor labels add French and
  // Italian.
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
  // The action is named by string and passed on unchecked; it is the only post-edit action in this
  // file, since ArbitraryUnitFactor sets none.
  PostEditActions(obj, {"give_update_notice"});
  // Typed last, after label and lock handling, as ASCII text of length 4.
  AsciiType(obj, 4);
  // Returns the caller's Ref, now configured; the builder makes no new object.
  return obj;
}

// A conversion factor: how many customer-defined units make one base unit (the unit text names the
// base unit). The device applies it; nothing here computes with it, and it takes no notice on edit.
Ref<IHartVariable> ArbitraryUnitFactor(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                       std::string_view label, std::string_view unit) {
  // Same head as ArbitraryUnitName (valid, class list, label, lock handling), then a unit and a
  // float type in place of the post-edit action and the text type.
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
  // The unit names the base unit after a slash, so with '/kg' a stored factor of 2.2 reads as 2.2
  // custom mass units per kilogram.
  SetUnit(obj, unit);
  // Format 7.6f shows six decimals, so 0.001 displays as 0.001000; the range runs from 0 to 1e21,
  // which admits zero and excludes negative factors.
  FloatType(obj, {.format = "7.6f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

// Shared body of all eight validity procedures: marks obj valid with no condition and returns it.
Ref<IHartVariable> AlwaysValid(Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

}  // namespace

// ---- Unit names ----

Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The four name variables differ only in their label; each goes through ArbitraryUnitName.
  return ArbitraryUnitName(kernel, model, obj, "|en|TEXT ARB.MASS|de|TEXT MASSEEINH.");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ArbitraryUnitName(kernel, model, obj, "|en|TEXT ARB.VOLUME|de|TEXT VOL.EINH.");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ArbitraryUnitName(kernel, model, obj, "|en|TEXT ARB.DENSITY|de|TEXT DICHTEEINH.");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYCONC(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ArbitraryUnitName(kernel, model, obj, "|en|TEXT ARB.CONC|de|TEXT KONZENTR E.");
}

// ---- Factors ----

Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYMASSFACTOR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  // Mass factor: four-language label, unit text with an English part only.
  return ArbitraryUnitFactor(
      kernel, model, obj, "|en|FCTOR ARB. MASS|de|FAKTOR MASSEEINH|fr|FCTOR ARB. MASS|it|FATT.SPEC. MASSA", "|en|/kg");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYVOLFACTOR(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Volume factor, per litre.
  return ArbitraryUnitFactor(kernel, model, obj,
                             "|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|ALTRE UNITA  VOL", "|en|/l");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYDENSITYFACTOR(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  return ArbitraryUnitFactor(kernel, model, obj,
                             "|en|FCTOR ARB. DENS.|de|FAKTOR DICHTEEHT|fr|FCTOR ARB. DENS.|it|FATT.SPEC.DENSIT",
                             "|en|/gc");
}
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYCONCFACTOR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  // Concentration factor: the base unit is per cent.
  return ArbitraryUnitFactor(kernel, model, obj,
                             "|en|FACTOR ARB.CONC|de|FAKT KONZENTR E.|fr|FACTOR ARB.CONC|it|FATT.SPEC.CONC.", "|en|/%");
}

// ---- Validity: all eight always exist ----

Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYMASS(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Kernel and model are left unnamed because validity here depends on no device or model state.
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYVOL(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYDENSITY(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYCONC(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYMASSFACTOR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYVOLFACTOR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYDENSITYFACTOR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYCONCFACTOR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Readers of the unit names ----

void ExecuteMethodBody_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort) {
  // ParameterMethodRow is given this method's own name, spelled exactly as in kCustomUnitMethods;
  // the body and the attrs procedure must pass the same string so both refer to one row.
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_SYSUNITARBITRARYMASS"), kernel, model, name,
                                       obj, in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  // Same row name as the body above.
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_SYSUNITARBITRARYMASS"), kernel, model,
                                               obj);
}
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model,
                                                               Ref<IHartMethod>& obj) {
  // Validity takes no row: all three readers share one ComputeParameterMethodValidity call.
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, std::string& name,
                                              Ref<IHartMethod>& obj, bool& in_abort) {
  // Volume reader: same pattern as mass, with its own row name.
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_SYSUNITARBITRARYVOL"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_SYSUNITARBITRARYVOL"), kernel, model,
                                               obj);
}
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model, std::string& name,
                                                  Ref<IHartMethod>& obj, bool& in_abort) {
  // Density reader: same pattern, row name rd_SYSUNITARBITRARYDENSITY.
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_SYSUNITARBITRARYDENSITY"), kernel, model, name,
                                       obj, in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model,
                                                               Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_SYSUNITARBITRARYDENSITY"), kernel,
                                               model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

}  // namespace tarvelo::measurement
