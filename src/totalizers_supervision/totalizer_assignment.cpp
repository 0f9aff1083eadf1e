/*
 * Computes the attributes and validity of each totalizer's assignment variable (TOTASSIGNn) and of
 * its mass, volume and corrected volume unit variables, plus two refresh relations. The assignment
 * offers entries 0 to 9, and entries 4 to 9 are listed only while the matching density condition
 * holds. A unit variable is valid only while its totalizer's assignment equals one of its
 * quantity's three codes: mass 1, 4, 7; volume 2, 5, 8; corrected volume 3, 6, 9. So at most one
 * of the three is valid at once, and none while the assignment is 0. The attribute functions apply
 * the same validity rule as the separate validity procedures, so both give one answer.
 */
#include "totalizers_supervision/totalizer_assignment.hpp"

#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"
#include "totalizers_supervision/parameter_steps.hpp"
#include "totalizers_supervision/totalizer_units.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary

namespace {

// One label shared by all nine unit variables, whichever quantity and totalizer they belong to.
constexpr std::string_view kUnitLabel =
    "|en|UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA  TOTALIZZ.";

// The target (4 to 6) and carrier (7 to 9) flows exist only while a density function computes them.
Ref<IHartVariable> Assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The assignment is valid unconditionally, the same answer ComputeVarValidity_TOTASSIGNn gives
  // through AlwaysValid.
  SetValidity(obj, true);
  DeviceParameter(kernel, model, obj, "|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
  // Each edit triggers give_update_notice, since the unit variables and the operation menu read
  // this value.
  PostEditActions(obj, {"give_update_notice"});
  // Entries 4 and 7 share the TargetCarrierMass condition, 5 and 8 share TargetCarrierVolume, and
  // 6 and 9 share TargetCarrierCorrectedVolume, so a quantity's target and carrier flows appear or
  // vanish together. Example: with only TargetCarrierMass true, the list is 0 to 4 and 7.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                  Entry(1, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
                  Entry(2, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
                  Entry(3, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
                  When([&] { return measurement::TargetCarrierMass(kernel); },
                       {Entry(4, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET")}),
                  When([&] { return measurement::TargetCarrierVolume(kernel); },
                       {Entry(5, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET")}),
                  When([&] { return measurement::TargetCarrierCorrectedVolume(kernel); },
                       {Entry(6, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG")}),
                  When([&] { return measurement::TargetCarrierMass(kernel); },
                       {Entry(7, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR")}),
                  When([&] { return measurement::TargetCarrierVolume(kernel); },
                       {Entry(8, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR.")}),
                  When([&] { return measurement::TargetCarrierCorrectedVolume(kernel); },
                       {Entry(9, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR")})});
  return obj;
}

// A unit variable is valid while its totalizer sums one of its quantity's three flows (plain, target,
// carrier): the assignment is read once per comparison.
bool SumsQuantity(KernelArg kernel, int n, int plain, int target, int carrier) {
  // The name of totalizer n's assignment, for example TOTASSIGN2 for n = 2. It is built once and
  // reused in the three comparisons.
  const std::string assignment = TotalizerItem("TOTASSIGN", n);
  // True if the assignment equals any of the three codes. Example: assignment 5 matches the volume
  // triple (2, 5, 8) and neither other triple, so only the volume unit is valid. Assignment 0
  // matches no triple.
  return Any({Eq(kernel, assignment, plain), Eq(kernel, assignment, target), Eq(kernel, assignment, carrier)});
}
// Each triple is plain, target and carrier flow; it mirrors entries 1/4/7, 2/5/8 and 3/6/9 of the
// assignment list.
bool SumsMass(KernelArg kernel, int n) { return SumsQuantity(kernel, n, 1, 4, 7); }
bool SumsVolume(KernelArg kernel, int n) { return SumsQuantity(kernel, n, 2, 5, 8); }
bool SumsCorrectedVolume(KernelArg kernel, int n) { return SumsQuantity(kernel, n, 3, 6, 9); }

// Binds totalizer number n to one of the Sums predicates, so ValidWhile gets a test with no
// arguments. The attribute builders below and the ComputeVarValidity procedures both come through
// here.
Ref<IHartVariable> UnitValidity(Ref<IHartVariable>& obj, bool (*condition)(KernelArg, int), KernelArg kernel, int n) {
  return ValidWhile(obj, [&] { return condition(kernel, n); });
}

// The user's mass unit name is fetched from the device before a unit is picked.
Ref<IHartVariable> MassUnit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n,
                            std::string_view custom_entry) {
  // Validity is set first, using the same rule as ComputeVarValidity_TOTUNITMASSn.
  UnitValidity(obj, SumsMass, kernel, n);
  DeviceParameter(kernel, model, obj, kUnitLabel);
  // Before an edit, rd_SYSUNITARBITRARYMASS is run so the device's customer-defined mass unit is
  // current.
  PreEditActions(obj, {"rd_SYSUNITARBITRARYMASS"});
  PostEditActions(obj, {"give_update_notice"});
  // Entries 0 to 5 are fixed units. Entry 6 carries the caller's text, copied into a std::string,
  // because the totalizers spell the customer-defined entry differently.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|g"), Entry(1, "|en|kg"), Entry(2, "|en|t"), Entry(3, "|en|oz (US)"), Entry(4, "|en|lb"),
                  Entry(5, "|en|ton"), Entry(6, std::string(custom_entry))});
  return obj;
}

Ref<IHartVariable> VolumeUnit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Same order as MassUnit: validity, label, then the pre-edit read of rd_SYSUNITARBITRARYVOL for
  // the customer-defined volume unit.
  UnitValidity(obj, SumsVolume, kernel, n);
  DeviceParameter(kernel, model, obj, kUnitLabel);
  PreEditActions(obj, {"rd_SYSUNITARBITRARYVOL"});
  PostEditActions(obj, {"give_update_notice"});
  // 22 entries, 0 to 21. Only the last one, 21, is the customer-defined volume unit, and it is
  // spelled the same for every totalizer.
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|cm³"),
                  Entry(1, "|en|dm³"),
                  Entry(2, "|en|m³"),
                  Entry(3, "|en|ml"),
                  Entry(4, "|en|l"),
                  Entry(5, "|en|hl"),
                  Entry(6, "|en|Ml MEGA"),
                  Entry(7, "|en|cc"),
                  Entry(8, "|en|af"),
                  Entry(9, "|en|ft³"),
                  Entry(10, "|en|oz f"),
                  Entry(11, "|en|US gal"),
                  Entry(12, "|en|US Mgal"),
                  Entry(13, "|en|US bbl NORM.FL."),
                  Entry(14, "|en|US bbl BEER"),
                  Entry(15, "|en|US bbl PETROCH."),
                  Entry(16, "|en|US bbl TANK"),
                  Entry(17, "|en|imp.gal"),
                  Entry(18, "|en|imp.Mgal"),
                  Entry(19, "|en|imp.bbl BEER"),
                  Entry(20, "|en|imp.bbl PETROCH."),
                  Entry(21, "|en|Cust.U. VOL")});
  return obj;
}

// No customer-defined corrected volume unit: nothing to fetch before an edit.
Ref<IHartVariable> CorrectedVolumeUnit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  // Unlike the other two units, this one has no pre-edit action. It has only four fixed entries, 0
  // to 3.
  UnitValidity(obj, SumsCorrectedVolume, kernel, n);
  DeviceParameter(kernel, model, obj, kUnitLabel);
  PostEditActions(obj, {"give_update_notice"});
  EnumeratedType(obj, 1, {Entry(0, "|en|Nl"), Entry(1, "|en|Nm³"), Entry(2, "|en|Sm³"), Entry(3, "|en|Scf")});
  return obj;
}

// The on and off values of both status outputs and both relay outputs, whichever they watch.
Ref<IHartRefreshRelation> OnOffValuesRelation(Ref<IHartRefreshRelation>& obj,
                                              std::initializer_list<std::string_view> triggers) {
  // Both relations refresh the same eight values: the on and off values of the two status outputs
  // and the two relay outputs. They differ only in which variables trigger the refresh.
  return RefreshRelation(obj,
                         {"STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2", "STATEOUTPOFFVAL2",
                          "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2"},
                         triggers);
}

}  // namespace

// ---- Assignments ----

Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // All three assignments share one builder, so their entry lists and conditions stay identical.
  return Assignment(kernel, model, obj);
}
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN1(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Matches the SetValidity(obj, true) inside Assignment.
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj);
}
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN2(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_TOTASSIGN3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj);
}
Ref<IHartVariable> ComputeVarValidity_TOTASSIGN3(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Unit variables ----

// Totalizer 1 spells its customer-defined mass unit without the second dot.
Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MassUnit(kernel, model, obj, 1, "|en|Cust.U MASS");
}
// The same rule MassUnit applies to its attributes, so both procedures agree.
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsMass, kernel, 1);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VolumeUnit(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsVolume, kernel, 1);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CorrectedVolumeUnit(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsCorrectedVolume, kernel, 1);
}

Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Totalizers 2 and 3 spell the custom entry "Cust.U. MASS", with the dot.
  return MassUnit(kernel, model, obj, 2, "|en|Cust.U. MASS");
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsMass, kernel, 2);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VolumeUnit(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsVolume, kernel, 2);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CorrectedVolumeUnit(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsCorrectedVolume, kernel, 2);
}

Ref<IHartVariable> ComputeVarAttrs_TOTUNITMASS3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return MassUnit(kernel, model, obj, 3, "|en|Cust.U. MASS");
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITMASS3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsMass, kernel, 3);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VolumeUnit(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITVOL3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsVolume, kernel, 3);
}
Ref<IHartVariable> ComputeVarAttrs_TOTUNITSTDVOL3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return CorrectedVolumeUnit(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarValidity_TOTUNITSTDVOL3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return UnitValidity(obj, SumsCorrectedVolume, kernel, 3);
}

// ---- Relations ----

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTASSIGN_Refresh(KernelArg, ModelArg,
                                                                    Ref<IHartRefreshRelation>& obj) {
  // Any change to one of the three assignments re-reads the output on and off values.
  return OnOffValuesRelation(obj, {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_TOTUNIT_Refresh(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  // All nine unit variables trigger the refresh, including the ones that are not currently valid.
  return OnOffValuesRelation(obj, {"TOTUNITMASS1", "TOTUNITVOL1", "TOTUNITSTDVOL1", "TOTUNITMASS2", "TOTUNITVOL2",
                                   "TOTUNITSTDVOL2", "TOTUNITMASS3", "TOTUNITVOL3", "TOTUNITSTDVOL3"});
}

}  // namespace tarvelo::totalizers_supervision
