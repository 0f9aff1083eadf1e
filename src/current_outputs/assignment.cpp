/*
 * Builds the attributes of CURROUTPASSIGN1 to 3, the enumerated variable that picks the quantity
 * each current output carries, and their refresh relations. Each exported procedure passes its
 * output number to one shared builder, so the three outputs differ only in validity and item
 * names. OFF and the basic quantities are always in the code list. Further codes appear only while
 * the device options, the density function with its flexible mode, the access state or the
 * acquisition mode allow them. Changing an assignment re-reads that output's two scale values and
 * its simulation switch.
 */
#include "current_outputs/assignment.hpp"

#include <string>

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::current_outputs {

using namespace frame;  // the attribute vocabulary

namespace {

// These are the item names read by the concentration predicates below. Each predicate also
// requires kDensityOption to be 1 before the function or the mode counts.
constexpr std::string_view kDensityOption = "VERSIONINFOFCHIPDENSFCT";
constexpr std::string_view kDensityFunction = "DENSITYPARADENSFUNCTIONASSIGN";
constexpr std::string_view kFlexibleMode = "DENSITYPARAFLEXDENSMODE";

// Target and carrier values in mass: %-MASS/%-VOLUME, or FLEXIBLE in a mass mode (0 or 2).
bool MassConcentration(KernelArg k) {
  // Example: function 9 with mode 2 is true here and false in VolumeConcentration. Function 1 is
  // true in both, because that branch never consults the mode.
  return All({Eq(k, kDensityOption, 1),
              Any({Eq(k, kDensityFunction, 1),
                   All({Eq(k, kDensityFunction, 9), Any({Eq(k, kFlexibleMode, 0), Eq(k, kFlexibleMode, 2)})})})});
}

// The same in volume: FLEXIBLE in a volume mode (1 or 3).
bool VolumeConcentration(KernelArg k) {
  // For function 9, each mode from 0 to 5 satisfies exactly one of MassConcentration,
  // VolumeConcentration and OtherConcentration.
  return All({Eq(k, kDensityOption, 1),
              Any({Eq(k, kDensityFunction, 1),
                   All({Eq(k, kDensityFunction, 9), Any({Eq(k, kFlexibleMode, 1), Eq(k, kFlexibleMode, 3)})})})});
}

// The density function d is selected (with the option).
bool DensityFunction(KernelArg k, int d) { return All({Eq(k, kDensityOption, 1), Eq(k, kDensityFunction, d)}); }

// FLEXIBLE in one of the other modes (4 or 5).
bool OtherConcentration(KernelArg k) {
  // Unlike the two predicates above, this one does not accept function 1; it needs function 9
  // exactly.
  return All({Eq(k, kDensityOption, 1), Eq(k, kDensityFunction, 9),
              Any({Eq(k, kFlexibleMode, 4), Eq(k, kFlexibleMode, 5)})});
}

// The three assignments differ only in their validity: output 1 always exists.
Ref<IHartVariable> Assignment(KernelArg k, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Validity is set first, by the same call the validity procedure makes, so an attributes request
  // and a validity request always agree.
  ValidWhilePresent(k, obj, n);
  SetClasses(k, model, obj, {2});
  SetLabel(obj, "|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SOR.COUR.|it|ASSEGN. CORRENTE");
  // Handling here follows only the lock rule. No assignment code restricts it, unlike the scale
  // values, which also refuse edits for codes 52 and 53.
  LockDependentHandling(k, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // Codes 0, 2 and 5 to 9 are always listed; each When adds its entries only while its test holds.
  // Example: option 1, function 9, mode 0 adds 12, 13, 17 and 18 but not 14, 15, 19, 20 or 29.
  // Function 1 satisfies both concentration tests and DensityFunction(k, 1), which adds 12 to 21.
  // Codes without an entry in kScaleUnits in scale_values.cpp, such as 0 and 11, leave the scale
  // values with an empty unit.
  EnumeratedType(
      obj, 1,
      {
          Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
          Entry(2, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
          Entry(5, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
          Entry(6, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
          Entry(7, "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"),
          Entry(8, "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."),
          Entry(9, "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"),
          When([&] { return AdministratorAccess(k); },
               {Entry(11, "|en|TESTPOINTS|de|TESTPUNKTE|fr|POINTS TEST|it|PUNTI DI PROVA")}),
          When([&] { return MassConcentration(k); },
               {Entry(12, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET"),
                Entry(13, "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG")}),
          When([&] { return VolumeConcentration(k); },
               {Entry(14, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET"),
                Entry(15, "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG")}),
          When([&] { return DensityFunction(k, 1); },
               {Entry(16, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG")}),
          When([&] { return MassConcentration(k); },
               {Entry(17, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR"),
                Entry(18, "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR")}),
          When([&] { return VolumeConcentration(k); },
               {Entry(19, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR."),
                Entry(20, "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR")}),
          When([&] { return DensityFunction(k, 1); },
               {Entry(21, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR")}),
          When([&] { return DensityFunction(k, 2); }, {Entry(22, "|en|%-BLACK LIQUOR")}),
          When([&] { return DensityFunction(k, 3); }, {Entry(23, "|en|°BAUME")}),
          When([&] { return DensityFunction(k, 4); }, {Entry(24, "|en|°BAUME")}),
          When([&] { return DensityFunction(k, 5); }, {Entry(25, "|en|°API")}),
          When([&] { return DensityFunction(k, 6); }, {Entry(26, "|en|°PLATO")}),
          When([&] { return DensityFunction(k, 7); }, {Entry(27, "|en|°BALLING")}),
          When([&] { return DensityFunction(k, 8); }, {Entry(28, "|en|°BRIX")}),
          When([&] { return OtherConcentration(k); }, {Entry(29, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI")}),
          When([&] { return Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1); },
               {Entry(52, "|en|BATCH UPWARDS|de|FÜLLUNG AUFWÄRTS|fr|BATCH UPWARDS|it|BATCH CRESCENTE"),
                Entry(53, "|en|BATCH DOWNWARDS|de|FÜLLUNG ABWÄRTS|fr|BATCH DOWNWARDS|it|BATCH DECRESCEN")}),
          When([&] { return All({Eq(k, "VERSIONINFOFCHIPADVDIG", 1), Ne(k, "MAINTENANCEACQUSIITIONMODE", 0)}); },
               {Entry(58, "|en|MASSFLOW DEV.|de|ABWEICH. MASSEFL|fr|MASSFLOW DEV.|it|DEV PORT MASS"),
                Entry(59, "|en|DENSITY DEV.|de|ABWEICH. DICHTE|fr|DENSITY DEV.|it|DEV DENSITA"),
                Entry(60, "|en|REF.DENSITY DEV.|de|ABW. NORMDICHTE|fr|REF.DENSITY DEV.|it|DEV DENS RIFER"),
                Entry(61, "|en|TEMPERATURE DEV.|de|ABWEICHUNG TEMP.|fr|TEMPERATURE DEV.|it|DEV.TEMPERATURA"),
                Entry(62, "|en|TUBE DAMP.DEV.|de|ABWEICH.ROHRDÄMP|fr|TUBE DAMP.DEV.|it|DEV DAMP TUBO"),
                Entry(63, "|en|EL.DYN.SENS.DEV.|de|ABW.EL.DY.SENSOR|fr|EL.DYN.SENS.DEV.|it|DEV.SENS.EL.DIN")}),
          When([&] { return Eq(k, "VERSIONINFOFCHIPVISCOSITY", 1); },
               {Entry(64, "|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY"),
                Entry(65, "|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY")}),
      });
  return obj;
}

// A new assignment re-reads the two scale values (their unit follows it) and the simulation switch.
Ref<IHartRefreshRelation> AssignmentRefresh(Ref<IHartRefreshRelation>& obj, int n) {
  // For n = 2 these are CURROUTPASSIGNEDVAL04MA2, CURROUTPASSIGNEDVAL20MA2 and CURROUTPSIMMODE2,
  // re-read when CURROUTPASSIGN2 changes.
  const std::string low = ItemOf("CURROUTPASSIGNEDVAL04MA", n);
  const std::string high = ItemOf("CURROUTPASSIGNEDVAL20MA", n);
  const std::string simulation = ItemOf("CURROUTPSIMMODE", n);
  const std::string assignment = ItemOf("CURROUTPASSIGN", n);
  // The first list holds the items re-read and the second holds the item whose change triggers it.
  // No kernel is consulted, so the relation is fixed per output.
  return RefreshRelation(obj, {low, high, simulation}, {assignment});
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 1);
}
// Only the validity part of Assignment runs here. For output 1 this reads no item and builds no
// code list.
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 1);
}
// Kernel and model are unused; the output number alone selects the names.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN1_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return AssignmentRefresh(obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 2);
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN2_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return AssignmentRefresh(obj, 2);
}

// Output 3's validity comes from frame::HasCurrentOutput3 through OutputPresent.
Ref<IHartVariable> ComputeVarAttrs_CURROUTPASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_CURROUTPASSIGN3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhilePresent(kernel, obj, 3);
}
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_CURROUTPASSIGN3_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return AssignmentRefresh(obj, 3);
}

}  // namespace tarvelo::current_outputs
