/*
 * Computes the attributes of the four display-wide settings and the refresh relation of the
 * display test. Each attribute procedure first calls DisplaySetting to set validity, class, label
 * and lock handling, then adds its own unit, type and post-edit actions. Each validity procedure
 * returns AlwaysValid. The relation ties HMITST to itself.
 */
#include "display/display_settings.hpp"

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::display {

using namespace frame;  // the attribute vocabulary

namespace {

// Always valid, class 2, writable while not locked.
void DisplaySetting(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Validity is set here as well as in the validity procedures, so the attribute pass alone leaves
  // the variable valid.
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_HMILANGUAGE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  DisplaySetting(kernel, model, obj, "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA");
  // Language and the display test both run give_update_notice after an edit; damping and contrast
  // do not.
  PostEditActions(obj, {"give_update_notice"});
  // Each language is named in itself, whatever the user's language.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|ENGLISH"), Entry(1, "|en|DEUTSCH"), Entry(2, "|en|FRANCAIS"), Entry(3, "|en|ESPANOL"),
                  Entry(4, "|en|ITALIANO"), Entry(5, "|en|NEDERLANDS"), Entry(6, "|en|DANSK"), Entry(7, "|en|NORSK"),
                  Entry(8, "|en|SVENSKA"), Entry(9, "|en|SUOMI"), Entry(10, "|en|BAHASA INDONESIA"),
                  Entry(11, "|en|JAPANESE")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMILANGUAGE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_HMIDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  DisplaySetting(kernel, model, obj, "|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY");
  SetUnit(obj, "|en|s");
  // Damping in seconds from 0 to 100, shown with no decimal places.
  FloatType(obj, {.format = "3.0f", .range = {.min = 0, .max = 100}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMIDAMPING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_HMILCDCONTRAST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  DisplaySetting(kernel, model, obj, "|en|CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD");
  SetUnit(obj, "|en|%");
  // The lower bound is 10 here, not 0 as it is for damping.
  FloatType(obj, {.format = "3.0f", .range = {.min = 10, .max = 100}});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMILCDCONTRAST(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_HMITST(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  DisplaySetting(kernel, model, obj, "|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY");
  PostEditActions(obj, {"give_update_notice"});
  // An off/on switch rather than an enumeration.
  OffOnType(obj);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMITST(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return AlwaysValid(obj); }

// After every change the test switch is read back, so the host shows what the device really does.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMITST_Refresh(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  // HMITST appears in both sets of the relation.
  return RefreshRelation(obj, {"HMITST"}, {"HMITST"});
}

}  // namespace tarvelo::display
