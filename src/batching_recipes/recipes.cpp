#include "batching_recipes/recipes.hpp"

#include "batching_recipes/recipe_rules.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::batching_recipes {

using namespace frame;  // the attribute vocabulary

namespace {

// The density-function settings under which the target and carrier flows exist; each entry of the
// assignment list asks afresh.
constexpr std::string_view kDensOption = "VERSIONINFOFCHIPDENSFCT";
constexpr std::string_view kDensFunction = "DENSITYPARADENSFUNCTIONASSIGN";
constexpr std::string_view kFlexMode = "DENSITYPARAFLEXDENSMODE";

// %-mass/%-volume function, or the flexible function in a %-mass mode (3D or 2D).
bool MassConcentration(KernelArg k) {
  return All(
      {Eq(k, kDensOption, 1), Any({Eq(k, kDensFunction, 1),
                                   All({Eq(k, kDensFunction, 9), Any({Eq(k, kFlexMode, 0), Eq(k, kFlexMode, 2)})})})});
}
// The same with the flexible function's two %-volume modes.
bool VolumeConcentration(KernelArg k) {
  return All(
      {Eq(k, kDensOption, 1), Any({Eq(k, kDensFunction, 1),
                                   All({Eq(k, kDensFunction, 9), Any({Eq(k, kFlexMode, 1), Eq(k, kFlexMode, 3)})})})});
}
// Corrected volumes only under the %-mass/%-volume function.
bool StandardConcentration(KernelArg k) { return All({Eq(k, kDensOption, 1), Eq(k, kDensFunction, 1)}); }

}  // namespace

// ---- Batch selector ----

Ref<IHartVariable> ComputeVarAttrs_BATCHINGBATCHSELECTOR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, BatchingOption(kernel));
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|BATCH SELECTOR|de|FÜLL AUSWAHL|fr|BATCH SELECTOR|it|BATCH SELECTOR");
  LockDependentHandling(kernel, model, obj);
  // The host reads every recipe's name from the device before the user picks one.
  PreEditActions(obj, {"rd_BATCHINGBATCHNAME1", "rd_BATCHINGBATCHNAME2", "rd_BATCHINGBATCHNAME3",
                       "rd_BATCHINGBATCHNAME4", "rd_BATCHINGBATCHNAME5", "rd_BATCHINGBATCHNAME6"});
  PostEditActions(obj, {"give_update_notice"});
  // Fixed texts: the device does not show the names here.
  EnumeratedType(obj, 1,
                 {Entry(0, "BATCH 1"), Entry(1, "BATCH 2"), Entry(2, "BATCH 3"), Entry(3, "BATCH 4"),
                  Entry(4, "BATCH 5"), Entry(5, "BATCH 6")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_BATCHINGBATCHSELECTOR(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, BatchingOption(kernel));
  return obj;
}

// ---- Recipe k ----

Ref<IHartVariable> SelectedRecipeValidity(KernelArg kernel, Ref<IHartVariable>& obj, int k) {
  SetValidity(obj, true);
  SetValidity(obj, RecipeValid(kernel, k, RecipeForm::kBase));
  return obj;
}

Ref<IHartVariable> BatchNameAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  SelectedRecipeValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|BATCH NAME|de|FÜLL NAME");
  LockDependentHandling(kernel, model, obj);
  AsciiType(obj, 8);
  return obj;
}

Ref<IHartVariable> BatchAssignAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int k) {
  SelectedRecipeValidity(kernel, obj, k);
  SetClasses(kernel, model, obj, {2});
  // Recipe 4's label has its languages in another order.
  SetLabel(obj, k == 4 ? "|de|ZUORD.FÜLLGRÖSSE|fr|ASSIGN BATCH VAR|it|ASSIGN BATCH VAR|en|ASSIGN BATCH VAR"
                       : "|en|ASSIGN BATCH VAR|de|ZUORD.FÜLLGRÖSSE|fr|ASSIGN BATCH VAR|it|ASSIGN BATCH VAR");
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // 1, 3 and 4 are not used; the target and carrier flows follow the density functions.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                  Entry(2, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
                  Entry(5, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
                  Entry(6, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
                  When([&] { return MassConcentration(kernel); },
                       {Entry(7, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET")}),
                  When([&] { return VolumeConcentration(kernel); },
                       {Entry(8, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET")}),
                  When([&] { return StandardConcentration(kernel); },
                       {Entry(9, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG")}),
                  When([&] { return MassConcentration(kernel); },
                       {Entry(10, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR")}),
                  When([&] { return VolumeConcentration(kernel); },
                       {Entry(11, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.")}),
                  When([&] { return StandardConcentration(kernel); },
                       {Entry(12, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR")})});
  return obj;
}

}  // namespace tarvelo::batching_recipes
