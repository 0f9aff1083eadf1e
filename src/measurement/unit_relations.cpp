/*
 * Builds the refresh relations that name what must be re-read after one unit variable changes.
 * Each relation has exactly one trigger, the unit variable named in its procedure. The flow,
 * density, temperature and viscosity relations go through UnitRelation, which joins shared groups
 * (display 100 % values, output set values) and a per-unit list in the order given. The mass,
 * volume and pressure relations call RefreshRelation directly with two literal names. Every
 * procedure ignores kernel and model, so the lists do not depend on device state.
 */
#include "measurement/unit_relations.hpp"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "frame/item_attrs.hpp"

namespace tarvelo::measurement {

using frame::RefreshRelation;

namespace {

// Each relation is triggered by its unit variable alone. The output set values (current outputs' 4 and
// 20 mA values, frequency start and end values, status and relay switch points) follow every flow,
// density, temperature and viscosity unit and stand in those relations in one fixed order; the flow units
// re-read the display's 100 % values before them.
constexpr std::array<std::string_view, 6> kDisplayHundredPercentValues{
    "HMIHUNDREDPERCENTVAL",        "HMIHUNDREDPERCENTVALMULTMAIN", "HMIHUNDREDPERCENTVALADD",
    "HMIHUNDREDPERCENTVALMULTADD", "HMIHUNDREDPERCENTVALINFO",     "HMIHUNDREDPERCENTVALMULTINFO"};

// Holds 18 names: the 4 mA and 20 mA values of current outputs 1 to 3, the start and end values of
// frequency outputs 1 and 2, and the on and off points of status outputs 1 and 2 and relay outputs
// 1 and 2. The declared size must match the list: extra initializers fail to compile, and too few
// leave empty names at the end.
constexpr std::array<std::string_view, 18> kOutputSetValues{
    "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
    "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1",        "FREQOUTPENDVAL1",
    "FREQOUTPSTARTVAL2",        "FREQOUTPENDVAL2",          "STATEOUTPONVAL1",          "STATEOUTPOFFVAL1",
    "STATEOUTPONVAL2",          "STATEOUTPOFFVAL2",         "STATERELOUTPVALON1",       "STATERELOUTPVALOFF1",
    "STATERELOUTPVALON2",       "STATERELOUTPVALOFF2"};

// The relation of one unit variable: the groups of values that follow it, in order, re-read when it
// changes.
Ref<IHartRefreshRelation> UnitRelation(Ref<IHartRefreshRelation>& obj,
                                       std::initializer_list<std::span<const std::string_view>> groups,
                                       std::string_view unit_variable) {
  // The list is built anew on each call. Group order is kept as passed, and nothing removes
  // duplicates, so a name placed in two groups would be listed twice.
  std::vector<std::string_view> refreshed;
  // For example, mass flow appends 6 display names, then the 18 output set values, then its own 5
  // names, giving 29 in all.
  for (std::span<const std::string_view> group : groups) refreshed.insert(refreshed.end(), group.begin(), group.end());
  // A one-element array, so the single unit variable can be passed where a list of triggers is
  // expected.
  const std::string_view triggers[] = {unit_variable};
  return RefreshRelation(obj, refreshed, triggers);
}

}  // namespace

// Mass flow is the only flow relation that adds maintenance reference and warning values to the
// shared low flow cut-on and simulation values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASSFLOW_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  static constexpr std::string_view kOwn[] = {"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL",
                                              "MAINTENANCEFACREFVALMASSFLOW", "MAINTENANCEUSERREFVALMASSFLOW",
                                              "MAINTENANCEWARNLEVELMASSFLOW"};
  // The order of the groups sets the order in the relation: display values first, then output set
  // values, then the own names.
  return UnitRelation(obj, {kDisplayHundredPercentValues, kOutputSetValues, kOwn}, "SYSUNITMASSFLOW");
}

// Volume flow gives 6 + 18 + 2 = 26 refreshed names and has no maintenance values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOLFLOW_Refresh(KernelArg, ModelArg,
                                                                         Ref<IHartRefreshRelation>& obj) {
  static constexpr std::string_view kOwn[] = {"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"};
  return UnitRelation(obj, {kDisplayHundredPercentValues, kOutputSetValues, kOwn}, "SYSUNITVOLFLOW");
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOLFLOW_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  // The corrected volume flow has 100 % values of its own on the display.
  static constexpr std::string_view kDisplay[] = {"HMIHUNDREDPERCVALSTDVOLFL",     "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN",
                                                  "HMIHUNDREDPERCVALSTDVOLFLADD",  "HMIHUNDREDPERCVALSTDVOLFLMULTADD",
                                                  "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO"};
  static constexpr std::string_view kOwn[] = {"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"};
  // This is 26 names, the same count as volume flow, but it shares none of the display names in
  // kDisplayHundredPercentValues.
  return UnitRelation(obj, {kDisplay, kOutputSetValues, kOwn}, "SYSUNITSTDVOLFLOW");
}

// Density has no display group, so its relation is the 18 output set values followed by 9 own
// values, 27 in all.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITDENSITY_Refresh(KernelArg, ModelArg,
                                                                         Ref<IHartRefreshRelation>& obj) {
  static constexpr std::string_view kOwn[] = {
      "PROCPARAEPDEMPTYADJUST",   "PROCPARAEPDFULLADJUST",    "PROCPARADENSITYSETVAL",
      "PROCPARADENSITYSETVAL2",   "SUPERVISIONSIMVAL",        "DENSITYPARACARRIERREFDENS",
      "DENSITYPARATARGETREFDENS", "MAINTENANCEFACREFVALDENS", "MAINTENANCEUSERREFVALDENS"};
  // The own list covers the empty and full adjustments, both density set values, the carrier and
  // target reference densities, and the maintenance references.
  return UnitRelation(obj, {kOutputSetValues, kOwn}, "SYSUNITDENSITY");
}

// The reference density relation is 18 output set values plus 4 own values, 22 names.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDDENSITY_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  static constexpr std::string_view kOwn[] = {"PROCPARAFIXREFDENSITY", "SUPERVISIONSIMVAL",
                                              "MAINTENANCEFACREFVALSTDDENS", "MAINTENANCEUSERREFVALSTDDENS"};
  return UnitRelation(obj, {kOutputSetValues, kOwn}, "SYSUNITSTDDENSITY");
}

// Temperature has the longest own list here, 11 values, giving 18 + 11 = 29 names, including the
// sensor min and max temperatures and the carrier tube damping.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITTEMPERATURE_Refresh(KernelArg, ModelArg,
                                                                             Ref<IHartRefreshRelation>& obj) {
  static constexpr std::string_view kOwn[] = {
      "PROCPARAREFERENCETEMP",          "SENSCORIOLISPARAMINTEMPMEAS", "SENSCORIOLISPARAMAXTEMPMEAS",
      "SENSCORIOLISPARAMINTEMPCARR",    "SENSCORIOLISPARAMAXTEMPCARR", "SUPERVISIONSIMVAL",
      "SERVICECORIOLISCARRTUBEDAMPING", "DENSITYPARAREFTEMP",          "MAINTENANCEFACREFVALTEMP",
      "MAINTENANCEUSERREFVALTEMP",      "MAINTENANCEWARNLEVELTEMP"};
  return UnitRelation(obj, {kOutputSetValues, kOwn}, "SYSUNITTEMPERATURE");
}

// The viscosity relation refreshes the 18 output set values and nothing else.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVISCOSITY_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return UnitRelation(obj, {kOutputSetValues}, "SYSUNITVISCOSITY");
}

// This is the same list as dynamic viscosity, with its own unit variable as the trigger.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITCINVISCOSITY_Refresh(KernelArg, ModelArg,
                                                                              Ref<IHartRefreshRelation>& obj) {
  return UnitRelation(obj, {kOutputSetValues}, "SYSUNITCINVISCOSITY");
}

// Bypasses UnitRelation: only the two pulse output values follow the mass unit, with neither
// output set values nor display values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASS_Refresh(KernelArg, ModelArg,
                                                                      Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITMASS"});
}

// The volume unit refreshes the same two pulse output values as the mass unit.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOL_Refresh(KernelArg, ModelArg,
                                                                     Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITVOL"});
}

// The corrected volume unit also refreshes the same two pulse output values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOL_Refresh(KernelArg, ModelArg,
                                                                        Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITSTDVOL"});
}

// Pressure refreshes its process set value and its service counterpart, nothing shared.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITPRESSURE_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PROCPARAPRESSURE", "SERVICECORIOLISPROCPARAPRESSURE"}, {"SYSUNITPRESSURE"});
}

}  // namespace tarvelo::measurement
