/*
 * Builds the host attributes of the two density-function selectors and the refresh relations tied
 * to them. Each variable has two procedures. The attrs procedure sets validity, class, label, lock
 * handling, post-edit action and the enumerated choices. The validity procedure repeats the same
 * ValidWhile test on its own, so the two answers agree. The function selector depends on the
 * density-function option flag and the flexible mode on FlexibleFunction, and each relation names
 * what is re-read when one selector changes.
 */
#include "measurement/density_functions.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "measurement/process_settings.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// The function list does not depend on the option flag or the access state: a locked device still
// shows every function, read only.
bool DensityFunctionOption(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 1); }

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_DENSITYPARADENSFUNCTIONASSIGN(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  // This uses the same predicate as ComputeVarValidity_DENSITYPARADENSFUNCTIONASSIGN, so changing
  // one without the other makes the attrs and validity requests disagree.
  ValidWhile(kernel, obj, DensityFunctionOption);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA");
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // Codes 0 to 9 are the choices. Only OFF and FLEXIBLE have German, French and Italian texts; the
  // unit-style names carry only an |en| text.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|%-MASS/%-VOLUME"),
                     Entry(2, "|en|%-BLACK LIQUOR"),
                     Entry(3, "|en|°BAUME >1.0 SG"),
                     Entry(4, "|en|°BAUME <1.0 SG"),
                     Entry(5, "|en|°API"),
                     Entry(6, "|en|°PLATO"),
                     Entry(7, "|en|°BALLING"),
                     Entry(8, "|en|°BRIX"),
                     Entry(9, "|en|FLEXIBLE|de|FLEXIBEL|fr|FLEXIBLE|it|FLESSIBILE"),
                 });
  return obj;
}

// Answers a validity request on its own, with the option-flag test the attrs procedure also
// applies first.
Ref<IHartVariable> ComputeVarValidity_DENSITYPARADENSFUNCTIONASSIGN(KernelArg kernel, ModelArg,
                                                                    Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, DensityFunctionOption);
}

Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The mode's validity follows FlexibleFunction, the same test its validity procedure returns.
  ValidWhile(kernel, obj, FlexibleFunction);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|MODE|de|MODUS|fr|MODE|it|MODO");
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // There are six modes: codes 0 to 3 are the %-mass and %-volume forms in 3D and 2D, and 4 and 5
  // are the other forms.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|%MASS 3D|de|%MASSE 3D|fr|%MASS 3D|it|%MASSA 3D"),
                     Entry(1, "|en|%VOL 3D|de|%VOLUMEN 3D|fr|%VOL 3D|it|%VOL 3D"),
                     Entry(2, "|en|%MASS 2D|de|%MASSE 2D|fr|%MASS 2D|it|%MASSA 2D"),
                     Entry(3, "|en|%VOL 2D|de|%VOLUMEN 2D|fr|%VOL 2D|it|%VOL 2D"),
                     Entry(4, "|en|OTHER 3D|de|ANDERE 3D|fr|OTHER 3D|it|ALTRE 3D"),
                     Entry(5, "|en|OTHER 2D|de|ANDERE 2D|fr|OTHER 2D|it|ALTRE 2D"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, FlexibleFunction);
}

// Only the current-output and recipe assignments and the reference temperature are re-read; the other
// assignment lists pick up their concentration entries at their next request.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_DENSITYPARADENSFUNCTIONASSIGN_Refresh(
    KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  // The second list is the trigger and the first is re-read. A change of
  // DENSITYPARADENSFUNCTIONASSIGN re-reads the three current-output assignments, the six batching
  // assignments and the reference temperature, ten items in all.
  return RefreshRelation(obj,
                         {"CURROUTPASSIGN1", "CURROUTPASSIGN2", "CURROUTPASSIGN3", "BATCHINGASSIGN1",
                          "BATCHINGASSIGN2", "BATCHINGASSIGN3", "BATCHINGASSIGN4", "BATCHINGASSIGN5",
                          "BATCHINGASSIGN6", "DENSITYPARAREFTEMP"},
                         {"DENSITYPARADENSFUNCTIONASSIGN"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_DENSITYPARAFLEXDENSMODE_Refresh(KernelArg, ModelArg,
                                                                                  Ref<IHartRefreshRelation>& obj) {
  // A change of the mode re-reads the eight flexible coefficients, A0 to A4 and B1 to B3, which
  // the configuration menu lists right after the mode.
  return RefreshRelation(obj,
                         {"DENSITYPARAFLEXDENSA0", "DENSITYPARAFLEXDENSA1", "DENSITYPARAFLEXDENSA2",
                          "DENSITYPARAFLEXDENSA3", "DENSITYPARAFLEXDENSA4", "DENSITYPARAFLEXDENSB1",
                          "DENSITYPARAFLEXDENSB2", "DENSITYPARAFLEXDENSB3"},
                         {"DENSITYPARAFLEXDENSMODE"});
}

}  // namespace tarvelo::measurement
