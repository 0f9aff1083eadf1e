/*
 * Fills the attributes and validity of the sensor data: calibration factor, zero point, the
 * nominal diameter in two views, flow and density coefficients, the factory copies of the density
 * coefficients, and temperature limits. Helpers in the anonymous namespace give each kind of item
 * its shape, and the exported procedures pass only a label, unit, view or index. Most validity
 * procedures are AlwaysValid. The diameter views follow SYSUNITNOMINALDIAMETER and the copies
 * follow ServiceAccess, with the attrs procedures applying the same rule. Refresh relations tie
 * the two diameter views together, and four menu blocks group the items under one sensor menu,
 * each built once for online and offline.
 */
#include "measurement/sensor_data.hpp"

#include <array>
#include <string>

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/menus.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// ---- Shapes shared by the sensor data ----

// Class and label of every sensor value: a device parameter, nothing else.
void SensorHead(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  // Sets only class 2 and the label; handling, unit and type are left to each caller, which is why
  // every helper below adds its own handling step.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
}

// Calibration data of the sensor: shown, never written from here.
Ref<IHartVariable> ReadOnlyCoefficient(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                       std::string_view label, std::string_view unit) {
  // Marked valid before anything else, matching the AlwaysValid procedures of the flow
  // coefficients that use this helper.
  SetValidity(obj, true);
  SensorHead(kernel, model, obj, label);
  ReadOnlyHandling(kernel, model, obj);
  // The unit is a fixed exponent text from the caller, such as "|en|e-6" for KM, not a selection
  // from a unit table.
  SetUnit(obj, unit);
  // Full float range, so negative coefficients are accepted, unlike the K-factor, whose range
  // starts at 0.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// ---- Nominal diameter ----

enum class DiameterView { kDn, kInch };

// One row of the size list, holding both display texts of one size code.
struct DiameterSize {
  // Entry text used when the view is kDn.
  std::string_view dn;
  // Entry text for the same size in inches. Both texts of a row belong to one code, so a row must
  // stay at its code's index.
  std::string_view inch;
};

// Indexed by the size code.
constexpr std::array<DiameterSize, 26> kDiameterSizes{{
    {"|en|DN01", "|en|1/24"},        {"|en|DN02", "|en|1/12"},  {"|en|DN03", "|en|1/8"},
    {"|en|DN3.5", "|en|9/64"},       {"|en|DN04", "|en|5/32"},  {"|en|DN06", "|en|1/4"},
    {"|en|DN08", "|en|5/16"},        {"|en|DN10", "|en|3/8"},   {"|en|DN15", "|en|1/2"},
    {"|en|DN15 FB", "|en|1/2 FB"},   {"|en|DN20", "|en|3/4"},   {"|en|DN25", "|en|1"},
    {"|en|DN25 FB", "|en|1 FB"},     {"|en|DN32", "|en|1 1/4"}, {"|en|DN40", "|en|1 1/2"},
    {"|en|DN40 FB", "|en|1 1/2 FB"}, {"|en|DN50", "|en|2"},     {"|en|DN50 FB", "|en|2 FB"},
    {"|en|DN65", "|en|2 1/2"},       {"|en|DN80", "|en|3"},     {"|en|DN100", "|en|4"},
    {"|en|DN125", "|en|5"},          {"|en|DN150", "|en|6"},    {"|en|DN200", "|en|8"},
    {"|en|DN250", "|en|10"},         {"|en|DN300", "|en|12"},
}};

// One view of the size list. Eleven sizes are offered in administrator access only, each run of
// consecutive codes in its own block; the enumeration limit follows from those blocks.
void DiameterSizes(KernelArg kernel, const Ref<IHartVariable>& obj, DiameterView view) {
  // Builds the entry for one size code. The code must lie in 0 to 25, since operator[] on the
  // array does not check bounds.
  auto size = [view](std::int32_t code) {
    const DiameterSize& s = kDiameterSizes[static_cast<std::size_t>(code)];
    // The view picks which of the row's two texts becomes the entry, copied into a std::string;
    // the code is the same in both views, so switching views keeps the stored value.
    return Entry(code, std::string(view == DiameterView::kDn ? s.dn : s.inch));
  };
  // The access check is handed to When as a callable, not as a precomputed bool.
  auto admin = [&kernel] { return AdministratorAccess(kernel); };
  // Without administrator access the list offers 15 codes (0, 1, 4, 6, 8, 9, 11, 12, 14 to 17, 19,
  // 20, 22); with it, all 26 from 0 to 25 appear in ascending order. The When blocks sit between
  // the plain entries so that the order by code is kept.
  EnumeratedType(obj, 1,
                 {
                     size(0),
                     size(1),
                     When(admin, {size(2), size(3)}),
                     size(4),
                     When(admin, {size(5)}),
                     size(6),
                     When(admin, {size(7)}),
                     size(8),
                     size(9),
                     When(admin, {size(10)}),
                     size(11),
                     size(12),
                     When(admin, {size(13)}),
                     size(14),
                     size(15),
                     size(16),
                     size(17),
                     When(admin, {size(18)}),
                     size(19),
                     size(20),
                     When(admin, {size(21)}),
                     size(22),
                     When(admin, {size(23), size(24), size(25)}),
                 });
}

// The unit variable decides which of the two views exists.
bool DiameterViewShown(KernelArg kernel, DiameterView view) {
  // Example: a unit code of 0 makes only the DN view valid, 1 only the inch view, and any other
  // code leaves both invalid.
  return Eq(kernel, "SYSUNITNOMINALDIAMETER", view == DiameterView::kDn ? 0 : 1);
}

Ref<IHartVariable> NominalDiameter(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, DiameterView view) {
  SetValidity(obj, true);
  // The second call decides, so the item ends valid exactly when its view is the one the unit
  // variable selects.
  SetValidity(obj, DiameterViewShown(kernel, view));
  SensorHead(kernel, model, obj, "|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.");
  ReadOnlyHandling(kernel, model, obj);
  // The size list is built on each attrs call, so it reflects the view and the access state at the
  // time of the request.
  DiameterSizes(kernel, obj, view);
  return obj;
}

// Applies the same two steps as NominalDiameter, so the validity procedure and the attributes
// agree on which view exists.
Ref<IHartVariable> NominalDiameterValidity(KernelArg kernel, Ref<IHartVariable>& obj, DiameterView view) {
  SetValidity(obj, true);
  SetValidity(obj, DiameterViewShown(kernel, view));
  return obj;
}

// ---- Density coefficients ----

struct DensityMember {
  // Label of the working coefficient.
  std::string_view label;
  // Label of its factory copy, listed in the additional coefficients block.
  std::string_view copy_label;
  // Exponent text shared by the coefficient and its copy, so both show the same scale.
  std::string_view unit;
};

// Indexed by the coefficient number; the factory copy shows in the unit of its coefficient.
constexpr std::array<DensityMember, 6> kDensityMembers{{
    {"|en|C0", "|en|C0 Orig.", "|en|"},
    {"|en|C1", "|en|C1 Orig.", "|en|e9"},
    {"|en|C2", "|en|C2 Orig.", "|en|e6"},
    {"|en|C3", "|en|C3 Orig.", "|en|e6"},
    {"|en|C4", "|en|C4 Orig.", "|en|e15"},
    {"|en|C5", "|en|C5 Orig.", "|en|e-3"},
}};

// Shared by coefficients and copies so that both keep the same format and full range.
void CoefficientType(const Ref<IHartVariable>& obj) { FloatType(obj, {.format = "5.4f", .range = FullFloatRange()}); }

// The density adjustment sets these in the device; by hand only service access may change them.
Ref<IHartVariable> DensityCoefficient(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::size_t n) {
  // n indexes kDensityMembers and must be below 6; the exported procedures pass 0 to 5. Validity
  // is always true here.
  SetValidity(obj, true);
  SensorHead(kernel, model, obj, kDensityMembers[n].label);
  // Handling follows ServiceAccess at the time of the call, unlike the flow coefficients, which
  // are read only in every state.
  HandlingWhen(kernel, model, obj, [&] { return ServiceAccess(kernel); });
  SetUnit(obj, kDensityMembers[n].unit);
  CoefficientType(obj);
  return obj;
}

// The factory copies, from which the coefficients can be restored: shown to the service only.
Ref<IHartVariable> DensityCopy(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::size_t n) {
  // Validity is the service-access state, the same rule the copies' validity procedures apply, so
  // outside service access the copies are invalid.
  ValidWhile(kernel, obj, ServiceAccess);
  SensorHead(kernel, model, obj, kDensityMembers[n].copy_label);
  // Read only in every access state, service included.
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, kDensityMembers[n].unit);
  CoefficientType(obj);
  return obj;
}

// ---- Temperature limits ----

Ref<IHartVariable> TemperatureLimit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Always valid and read only, with the unit text selected from the temperature table on each
  // call, like the measured temperature.
  SetValidity(obj, true);
  SensorHead(kernel, model, obj, label);
  ReadOnlyHandling(kernel, model, obj);
  SelectUnitText(kernel, obj, UnitTable::kTemperature);
  // "5.0f" shows the limits without decimals, where the measured temperature uses "5.1f".
  FloatType(obj, {.format = "5.0f", .range = FullFloatRange()});
  return obj;
}

}  // namespace

// ---- Calibration factor and zero point ----

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARACALFACTOR(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SensorHead(kernel, model, obj, "|en|K-FACTOR|de|K-FAKTOR|fr|FACTEUR K|it|K-FACTOR");
  // The K-factor cannot be written from here in any access state.
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  // Six decimals, and the range from 0 to 1e21 admits no negative factor.
  FloatType(obj, {.format = "7.6f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAZEROPOINT(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SensorHead(kernel, model, obj, "|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO");
  // Unlike the K-factor, the zero point is writable, with handling that depends on the lock state.
  LockDependentHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARACALFACTOR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // The attrs procedures of these items set validity true unconditionally, and AlwaysValid keeps
  // the validity path in step.
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAZEROPOINT(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Nominal diameter ----

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERMM(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartVariable>& obj) {
  // Both diameter items go through NominalDiameter; only the view argument differs.
  return NominalDiameter(kernel, model, obj, DiameterView::kDn);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERINCH(KernelArg kernel, ModelArg model,
                                                                       Ref<IHartVariable>& obj) {
  return NominalDiameter(kernel, model, obj, DiameterView::kInch);
}

Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERMM(KernelArg kernel, ModelArg,
                                                                        Ref<IHartVariable>& obj) {
  return NominalDiameterValidity(kernel, obj, DiameterView::kDn);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERINCH(KernelArg kernel, ModelArg,
                                                                          Ref<IHartVariable>& obj) {
  return NominalDiameterValidity(kernel, obj, DiameterView::kInch);
}

// ---- Flow coefficients ----

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The flow coefficients differ only in label and exponent text: KM, KT and KD1 use e-6, while
  // KM2 and KD2 use e-9.
  return ReadOnlyCoefficient(kernel, model, obj, "|en|KM", "|en|e-6");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ReadOnlyCoefficient(kernel, model, obj, "|en|KM2", "|en|e-9");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ReadOnlyCoefficient(kernel, model, obj, "|en|KT", "|en|e-6");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKD1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ReadOnlyCoefficient(kernel, model, obj, "|en|KD1", "|en|e-6");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKD2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ReadOnlyCoefficient(kernel, model, obj, "|en|KD2", "|en|e-9");
}

Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKM(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKM2(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKT(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKD1(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKD2(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Density coefficients and their factory copies ----

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The argument is the row of kDensityMembers, with C0 to C5 mapped to 0 to 5; reordering that
  // table would swap labels and units between items.
  return DensityCoefficient(kernel, model, obj, 0);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCoefficient(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCoefficient(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCoefficient(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCoefficient(kernel, model, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCoefficient(kernel, model, obj, 5);
}

// The working coefficients exist in every access state; only their handling depends on service
// access.
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC0(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC1(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC2(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC3(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC4(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC5(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC0ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 0);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC1ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC2ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC3ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC4ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC5ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DensityCopy(kernel, model, obj, 5);
}

// Copies are valid only in service access, matching the ValidWhile step in DensityCopy.
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC0ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC1ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC2ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC3ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC4ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC5ORIG(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, ServiceAccess);
}

// ---- Temperature limits of measuring and carrier tube ----

Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMINTEMPMEAS(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  // The four limits differ only by label, and all of them come from TemperatureLimit.
  return TemperatureLimit(kernel, model, obj,
                          "|en|MIN.TEMP MEAS.|de|MIN.TEMP MESSROH|fr|MIN.TEMP MEAS.|it|MIN.TEMP.MISUR.");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPMEAS(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  return TemperatureLimit(kernel, model, obj,
                          "|en|MAX.TEMP MEAS.|de|MAX.TEMP MESSROH|fr|MAX.TEMP MEAS.|it|MAX.TEMP MISUR");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMINTEMPCARR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  return TemperatureLimit(kernel, model, obj,
                          "|en|MIN.TEMP CARR.|de|MIN.TEMP TRÄGER|fr|MIN.TEMP CARR.|it|MIN.TEMP.CONT");
}
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPCARR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  return TemperatureLimit(kernel, model, obj,
                          "|en|MAX.TEMP CARR.|de|MAX.TEMP TRÄGER|fr|MAX.TEMP CARR.|it|MAX.TEMP CONT.");
}

Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMINTEMPMEAS(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMAXTEMPMEAS(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMINTEMPCARR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMAXTEMPCARR(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Refresh relations: the two views of the nominal diameter are one device value ----

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERMM_Refresh(
    KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  // Each view gets its own relation, and the two calls mirror each other with their name lists
  // swapped, so the views are tied in both directions.
  return RefreshRelation(obj, {"SENSCORIOLISPARANOMINALDIAMETERINCH"}, {"SENSCORIOLISPARANOMINALDIAMETERMM"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh(
    KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"SENSCORIOLISPARANOMINALDIAMETERMM"}, {"SENSCORIOLISPARANOMINALDIAMETERINCH"});
}

// ---- Menus ----

namespace {

// Each block name here is the one a menu procedure below builds: sensParaBlock5 by
// SensorConfiguration, 12 by FlowCoefficients, 29 by DensityCoefficients and 36 by
// AdditionalCoefficients.
void SensorGroup(MenuBuilder& m) {
  m.Label("|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE");
  m.Menu("sensParaBlock5_Menu");
  m.Menu("sensParaBlock12_Menu");
  m.Menu("sensParaBlock29_Menu");
  m.Menu("sensParaBlock36_Menu");
}

void SensorConfiguration(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("SENSCORIOLISPARACALFACTOR");
  m.Variable("SENSCORIOLISPARAZEROPOINT");
  // Both diameter views are listed, but only the one the unit variable selects is valid at a time.
  m.Variable("SENSCORIOLISPARANOMINALDIAMETERMM");
  m.Variable("SENSCORIOLISPARANOMINALDIAMETERINCH");
}

void FlowCoefficients(MenuBuilder& m) {
  m.Label("|en|FLOW COEF.|de|DURCHFLUSS KOEF.|fr|FLOW COEF.|it|COEFF. STRUMENTO");
  m.Variable("SENSCORIOLISPARAKM");
  m.Variable("SENSCORIOLISPARAKM2");
  m.Variable("SENSCORIOLISPARAKT");
  m.Variable("SENSCORIOLISPARAKD1");
  m.Variable("SENSCORIOLISPARAKD2");
}

// Offline the coefficients are shown only: the twin table marks them read-only.
void DensityCoefficients(MenuBuilder& m) {
  m.Label("|en|DENSITY COEF.|de|DICHTE KOEFF.|fr|DENSITY COEF.|it|COEFF. DENSITA");
  m.Variable("SENSCORIOLISPARAC0");
  m.Variable("SENSCORIOLISPARAC1");
  m.Variable("SENSCORIOLISPARAC2");
  m.Variable("SENSCORIOLISPARAC3");
  m.Variable("SENSCORIOLISPARAC4");
  m.Variable("SENSCORIOLISPARAC5");
}

// Mixes the four temperature limits, which are always valid, with the six factory copies, which
// are valid only in service access.
void AdditionalCoefficients(MenuBuilder& m) {
  m.Label("|en|ADD. COEF.|de|ZUSATZ KOEFF.|fr|ADD. COEF.|it|ALTRI COEFF.");
  m.Variable("SENSCORIOLISPARAMINTEMPMEAS");
  m.Variable("SENSCORIOLISPARAMAXTEMPMEAS");
  m.Variable("SENSCORIOLISPARAMINTEMPCARR");
  m.Variable("SENSCORIOLISPARAMAXTEMPCARR");
  // The copies are listed whatever the access state; outside service access their validity is
  // false.
  m.Variable("SENSCORIOLISPARAC0ORIG");
  m.Variable("SENSCORIOLISPARAC1ORIG");
  m.Variable("SENSCORIOLISPARAC2ORIG");
  m.Variable("SENSCORIOLISPARAC3ORIG");
  m.Variable("SENSCORIOLISPARAC4ORIG");
  m.Variable("SENSCORIOLISPARAC5ORIG");
}

}  // namespace

// The online menu and its offline twin share one builder, and the twin is passed the online menu
// name.
Ref<IHartMenu> ComputeMenuAttrs_SensorGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SensorGroup_Menu", SensorGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_SensorGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SensorGroup_Menu", SensorGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sensParaBlock5_Menu", SensorConfiguration);
}
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sensParaBlock5_Menu", SensorConfiguration);
}

Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock12_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sensParaBlock12_Menu", FlowCoefficients);
}
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock12_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sensParaBlock12_Menu", FlowCoefficients);
}

Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock29_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sensParaBlock29_Menu", DensityCoefficients);
}
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock29_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sensParaBlock29_Menu", DensityCoefficients);
}

Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock36_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sensParaBlock36_Menu", AdditionalCoefficients);
}
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock36_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sensParaBlock36_Menu", AdditionalCoefficients);
}

}  // namespace tarvelo::measurement
