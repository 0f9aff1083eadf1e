/*
 * Computes validity and attributes for the device-wide unit variables. Most validity procedures
 * set true; the two viscosity units then overwrite that with whether the viscosity option is
 * present. Each attribute procedure repeats its validity step, then passes a label, an optional
 * pre-edit reader and the enumeration entries to UnitVariable, which applies the shared steps in a
 * fixed order. The entries here are the choices the user picks from. The texts shown with values
 * come from the tables in unit_selection.cpp, and some of them differ in spelling from these
 * entries.
 */
#include "measurement/units.hpp"

#include <optional>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// What every unit variable sets after its validity: class 2, its label, writable while not locked, the
// arbitrary-unit reader that fetches the customer-defined text before the user picks a unit (where the
// quantity has one), the edit notice afterwards, and the unit codes as a one-byte enumeration.
Ref<IHartVariable> UnitVariable(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                                std::optional<std::string_view> pre_edit, std::initializer_list<EnumNode> entries) {
  // Every unit variable gets the single class 2.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  // Locking is applied after the label and before the edit actions, for every unit variable alike.
  LockDependentHandling(kernel, model, obj);
  // Only the flow, mass, volume and density units pass a reader name; every other caller passes
  // nullopt and gets no pre-edit action.
  if (pre_edit) PreEditActions(obj, {*pre_edit});
  // Every unit variable gets the update notice, whether or not it has a reader.
  PostEditActions(obj, {"give_update_notice"});
  // The size is one byte, so codes must stay within 0 to 255; the largest code here is 87, in
  // volume flow.
  EnumeratedType(obj, 1, entries);
  // Returns the same object it was given, now carrying every attribute set above.
  return obj;
}

// The viscosity units exist only on devices with the viscosity option.
bool HasViscosity(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPVISCOSITY", 1); }

}  // namespace

// ---- Validity ----

Ref<IHartVariable> ComputeVarValidity_SYSUNITMASSFLOW(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Valid without any condition, whatever options the device has.
  SetValidity(obj, true);
  return obj;
}

// The mass unit is valid unconditionally, like the mass flow unit.
Ref<IHartVariable> ComputeVarValidity_SYSUNITMASS(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Volume flow is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITVOLFLOW(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Volume is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITVOL(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Corrected volume flow is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDVOLFLOW(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Corrected volume is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDVOL(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Density is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITDENSITY(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Reference density is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDDENSITY(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Temperature is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITTEMPERATURE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Nominal diameter is valid unconditionally, even though UnitTable has no table for it.
Ref<IHartVariable> ComputeVarValidity_SYSUNITNOMINALDIAMETER(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Pressure is valid unconditionally.
Ref<IHartVariable> ComputeVarValidity_SYSUNITPRESSURE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_SYSUNITVISCOSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // The second call sets the final result: valid only when VERSIONINFOFCHIPVISCOSITY equals 1, so
  // 0 or any other value hides the unit.
  SetValidity(obj, HasViscosity(kernel));
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_SYSUNITCINVISCOSITY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Same test as dynamic viscosity: both viscosity units are shown or hidden together.
  SetValidity(obj, HasViscosity(kernel));
  return obj;
}

// ---- Attributes ----

Ref<IHartVariable> ComputeVarAttrs_SYSUNITMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The attribute request sets validity itself, giving the same value as the validity procedure.
  SetValidity(obj, true);
  // Codes 0 to 23 match kMassFlowCodes text for text. Codes 24 to 27 are offered as "Cust.U. MASS"
  // per time base, while values show the arbitrary mass text alone.
  return UnitVariable(kernel, model, obj,
                      "|en|UNIT MASS FLOW|de|EINHT.MASSEFLUSS|fr|UNITE DEBIT MASS|it|UNITA  PORT.MASS",
                      "rd_SYSUNITARBITRARYMASS",
                      {Entry(0, "|en|g/s"),
                       Entry(1, "|en|g/m"),
                       Entry(2, "|en|g/h"),
                       Entry(3, "|en|g/d"),
                       Entry(4, "|en|kg/s"),
                       Entry(5, "|en|kg/m"),
                       Entry(6, "|en|kg/h"),
                       Entry(7, "|en|kg/d"),
                       Entry(8, "|en|t/s"),
                       Entry(9, "|en|t/m"),
                       Entry(10, "|en|t/h"),
                       Entry(11, "|en|t/d"),
                       Entry(12, "|en|oz/s (US)"),
                       Entry(13, "|en|oz/m (US)"),
                       Entry(14, "|en|oz/h (US)"),
                       Entry(15, "|en|oz/d (US)"),
                       Entry(16, "|en|lb/s"),
                       Entry(17, "|en|lb/m"),
                       Entry(18, "|en|lb/h"),
                       Entry(19, "|en|lb/d"),
                       Entry(20, "|en|ton/s"),
                       Entry(21, "|en|ton/m"),
                       Entry(22, "|en|ton/h"),
                       Entry(23, "|en|ton/d"),
                       Entry(24, "|en|Cust.U. MASS /s"),
                       Entry(25, "|en|Cust.U. MASS /m"),
                       Entry(26, "|en|Cust.U. MASS /h"),
                       Entry(27, "|en|Cust.U. MASS /d")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // This uses the same reader as mass flow, since both read SYSUNITARBITRARYMASS. Code 6 is the
  // customer unit.
  return UnitVariable(kernel, model, obj, "|en|UNIT MASS|de|EINHEIT MASSE|fr|UNITE MASSE|it|UNITA  MASSA",
                      "rd_SYSUNITARBITRARYMASS",
                      {Entry(0, "|en|g"), Entry(1, "|en|kg"), Entry(2, "|en|t"), Entry(3, "|en|oz (US)"),
                       Entry(4, "|en|lb"), Entry(5, "|en|ton"), Entry(6, "|en|Cust.U. MASS")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // There are 88 entries, 0 to 87, matching kVolumeFlowCodes by number; 84 to 87 are the customer
  // units, and the reader is rd_SYSUNITARBITRARYVOL.
  return UnitVariable(kernel, model, obj,
                      "|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL",
                      "rd_SYSUNITARBITRARYVOL",
                      {Entry(0, "|en|cm³/s"),
                       Entry(1, "|en|cm³/m"),
                       Entry(2, "|en|cm³/h"),
                       Entry(3, "|en|cm³/d"),
                       Entry(4, "|en|dm³/s"),
                       Entry(5, "|en|dm³/m"),
                       Entry(6, "|en|dm³/h"),
                       Entry(7, "|en|dm³/d"),
                       Entry(8, "|en|m³/s"),
                       Entry(9, "|en|m³/m"),
                       Entry(10, "|en|m³/h"),
                       Entry(11, "|en|m³/d"),
                       Entry(12, "|en|ml/s"),
                       Entry(13, "|en|ml/m"),
                       Entry(14, "|en|ml/h"),
                       Entry(15, "|en|ml/d"),
                       Entry(16, "|en|l/s"),
                       Entry(17, "|en|l/m"),
                       Entry(18, "|en|l/h"),
                       Entry(19, "|en|l/d"),
                       Entry(20, "|en|hl/s"),
                       Entry(21, "|en|hl/m"),
                       Entry(22, "|en|hl/h"),
                       Entry(23, "|en|hl/d"),
                       Entry(24, "|en|Ml/s MEGA"),
                       Entry(25, "|en|Ml/m MEGA"),
                       Entry(26, "|en|Ml/h MEGA"),
                       Entry(27, "|en|Ml/d MEGA"),
                       Entry(28, "|en|cc/s"),
                       Entry(29, "|en|cc/m"),
                       Entry(30, "|en|cc/h"),
                       Entry(31, "|en|cc/d"),
                       Entry(32, "|en|af/s"),
                       Entry(33, "|en|af/m"),
                       Entry(34, "|en|af/h"),
                       Entry(35, "|en|af/d"),
                       Entry(36, "|en|ft³/s"),
                       Entry(37, "|en|ft³/m"),
                       Entry(38, "|en|ft³/h"),
                       Entry(39, "|en|ft³/d"),
                       Entry(40, "|en|ozf/s"),
                       Entry(41, "|en|ozf/m"),
                       Entry(42, "|en|ozf/h"),
                       Entry(43, "|en|ozf/d"),
                       Entry(44, "|en|US gal/s"),
                       Entry(45, "|en|US gal/m"),
                       Entry(46, "|en|US gal/h"),
                       Entry(47, "|en|US gal/d"),
                       Entry(48, "|en|US Mgal/s"),
                       Entry(49, "|en|US Mgal/m"),
                       Entry(50, "|en|US Mgal/h"),
                       Entry(51, "|en|US Mgal/d"),
                       Entry(52, "|en|US bbl/s NORM."),
                       Entry(53, "|en|US bbl/m NORM."),
                       Entry(54, "|en|US bbl/h NORM."),
                       Entry(55, "|en|US bbl/d NORM."),
                       Entry(56, "|en|US bbl/s BEER"),
                       Entry(57, "|en|US bbl/m BEER"),
                       Entry(58, "|en|US bbl/h BEER"),
                       Entry(59, "|en|US bbl/d BEER"),
                       Entry(60, "|en|US bbl/s PETR."),
                       Entry(61, "|en|US bbl/m PETR."),
                       Entry(62, "|en|US bbl/h PETR."),
                       Entry(63, "|en|US bbl/d PETR."),
                       Entry(64, "|en|US bbl/s TANK"),
                       Entry(65, "|en|US bbl/m TANK"),
                       Entry(66, "|en|US bbl/h TANK"),
                       Entry(67, "|en|US bbl/d TANK"),
                       Entry(68, "|en|imp.gal/s"),
                       Entry(69, "|en|imp.gal/m"),
                       Entry(70, "|en|imp.gal/h"),
                       Entry(71, "|en|imp.gal/d"),
                       Entry(72, "|en|imp.Mgal/s"),
                       Entry(73, "|en|imp.Mgal/m"),
                       Entry(74, "|en|imp.Mgal/h"),
                       Entry(75, "|en|imp.Mgal/d"),
                       Entry(76, "|en|imp.bbl/s BEER"),
                       Entry(77, "|en|imp.bbl/m BEER"),
                       Entry(78, "|en|imp.bbl/h BEER"),
                       Entry(79, "|en|imp.bbl/d BEER"),
                       Entry(80, "|en|imp.bbl/s PETR."),
                       Entry(81, "|en|imp.bbl/m PETR."),
                       Entry(82, "|en|imp.bbl/h PETR."),
                       Entry(83, "|en|imp.bbl/d PETR."),
                       Entry(84, "|en|Cust.U. Vol 1"),
                       Entry(85, "|en|Cust.U. Vol 2"),
                       Entry(86, "|en|Cust.U. Vol 3"),
                       Entry(87, "|en|Cust.U. Vol 4")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // This has 22 entries; code 21 is the customer unit and shares its reader with volume flow.
  return UnitVariable(kernel, model, obj, "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITE VOLUME|it|UNITA   VOLUME",
                      "rd_SYSUNITARBITRARYVOL",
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
                       Entry(21, "|en|Cust.U. Vol")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // No reader, since every one of the 16 codes is a fixed unit.
  return UnitVariable(kernel, model, obj,
                      "|en|UNIT COR.VOL.FL|de|EINHT.NORMVOL.FL|fr|UNIT COR.VOL.FL|it|UNITPOR.VOL.COM", std::nullopt,
                      {Entry(0, "|en|Nl/s"), Entry(1, "|en|Nl/m"), Entry(2, "|en|Nl/h"), Entry(3, "|en|Nl/d"),
                       Entry(4, "|en|Nm³/s"), Entry(5, "|en|Nm³/m"), Entry(6, "|en|Nm³/h"), Entry(7, "|en|Nm³/d"),
                       Entry(8, "|en|Sm³/s"), Entry(9, "|en|Sm³/m"), Entry(10, "|en|Sm³/h"), Entry(11, "|en|Sm³/d"),
                       Entry(12, "|en|Scf/s"), Entry(13, "|en|Scf/m"), Entry(14, "|en|Scf/h"), Entry(15, "|en|Scf/d")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // No reader; four fixed codes match kCorrectedVolumeCodes.
  return UnitVariable(kernel, model, obj, "|en|UNIT COR.VOLUME|de|EINHT.NORMVOL.|fr|UNIT COR.VOLUME|it|UNITA VOL.COMP.",
                      std::nullopt,
                      {Entry(0, "|en|Nl"), Entry(1, "|en|Nm³"), Entry(2, "|en|Sm³"), Entry(3, "|en|Scf")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // This has 21 entries, 0 to 20; code 20 is the customer unit read by rd_SYSUNITARBITRARYDENSITY,
  // and the codes line up with kDensityCodes.
  return UnitVariable(kernel, model, obj, "|en|UNIT DENSITY|de|EINHEIT DICHTE|fr|UNITE DENSITE|it|UNITA  DENSITA",
                      "rd_SYSUNITARBITRARYDENSITY",
                      {Entry(0, "|en|g/cm³"),
                       Entry(1, "|en|g/cc"),
                       Entry(2, "|en|kg/dm³"),
                       Entry(3, "|en|kg/l"),
                       Entry(4, "|en|kg/m³"),
                       Entry(5, "|en|SD4°C"),
                       Entry(6, "|en|SD15°C"),
                       Entry(7, "|en|SD20°C"),
                       Entry(8, "|en|SG4°C"),
                       Entry(9, "|en|SG15°C"),
                       Entry(10, "|en|SG20°C"),
                       Entry(11, "|en|lb/ft³"),
                       Entry(12, "|en|lb/US gal"),
                       Entry(13, "|en|lb/US bbl NORM."),
                       Entry(14, "|en|lb/US bbl BEER"),
                       Entry(15, "|en|lb/US bbl PETR."),
                       Entry(16, "|en|lb/US bbl TANK"),
                       Entry(17, "|en|lb/imp.gal"),
                       Entry(18, "|en|lb/imp.bbl BEER"),
                       Entry(19, "|en|lb/imp.bbl PETR."),
                       Entry(20, "|en|Cust.U. DENSITY")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // No reader; five fixed codes match kReferenceDensityCodes by number.
  return UnitVariable(kernel, model, obj,
                      "|en|UNIT REF.DENSITY|de|EINHT.NORMDICHTE|fr|UNITE DENSIT.STD|it|UNITA DENS.RIFER", std::nullopt,
                      {Entry(0, "|en|g/Scc"), Entry(1, "|en|kg/Nl"), Entry(2, "|en|kg/Nm³"), Entry(3, "|en|kg/Sm³"),
                       Entry(4, "|en|lb/Scf")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // No reader; codes 0 to 3 match kTemperatureCodes by number.
  return UnitVariable(kernel, model, obj, "|en|UNIT TEMPERATURE|de|EINHT.TEMPERATUR|fr|UNITE TEMP.|it|UNITA  TEMPERAT.",
                      std::nullopt,
                      {Entry(0, "|en|°C (CELSIUS)"), Entry(1, "|en|K (KELVIN)"), Entry(2, "|en|°F (FAHRENHEIT)"),
                       Entry(3, "|en|R (RANKINE)")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITNOMINALDIAMETER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Two codes, 0 and 1, with no reader. No UnitTable entry or refresh relation exists for this
  // variable.
  return UnitVariable(kernel, model, obj, "|en|UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA LUNGHEZZA",
                      std::nullopt, {Entry(0, "|en|MILLIMETER"), Entry(1, "|en|INCH")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // No reader; codes 0 to 3 match kPressureCodes by number.
  return UnitVariable(kernel, model, obj, "|en|UNIT PRESSURE|de|EINHEIT DRUCK|fr|UNIT PRESSURE|it|UNITA  PRESSIONE",
                      std::nullopt,
                      {Entry(0, "|en|BAR A"), Entry(1, "|en|PSI A"), Entry(2, "|en|BAR G"), Entry(3, "|en|PSI G")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Attributes are still set below when the option is absent, but the object then carries validity
  // false.
  SetValidity(obj, HasViscosity(kernel));
  // These four entries are identical to kViscosityCodes.
  return UnitVariable(kernel, model, obj,
                      "|en|UNIT DYN.VISCOSITY|de|EINH. DYN. VISK|fr|UNIT DYN.VISCOSITY|it|UNIT DYN.VISCOSITY",
                      std::nullopt, {Entry(0, "|en|cP"), Entry(1, "|en|P"), Entry(2, "|en|Pas"), Entry(3, "|en|mPas")});
}

Ref<IHartVariable> ComputeVarAttrs_SYSUNITCINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Validity follows the same option test as dynamic viscosity.
  SetValidity(obj, HasViscosity(kernel));
  // These four entries are identical to kKinematicViscosityCodes, and there is no reader.
  return UnitVariable(
      kernel, model, obj, "|en|UNIT KIN.VISCOSITY|de|EINH. KIN. VISK|fr|UNIT KIN.VISCOSITY|it|UNIT KIN.VISCOSITY",
      std::nullopt, {Entry(0, "|en|m²/s"), Entry(1, "|en|mm²/s"), Entry(2, "|en|cSt"), Entry(3, "|en|St")});
}

}  // namespace tarvelo::measurement
