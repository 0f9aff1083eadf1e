#include "measurement/unit_relations.hpp"

#include "frame/item_attrs.hpp"

namespace tarvelo::measurement {

using frame::RefreshRelation;

// Each relation is triggered by its unit variable alone. The output set values (current outputs' 4 and
// 20 mA values, frequency start and end values, status and relay switch points) follow every flow,
// density, temperature and viscosity unit and stand in those relations in one fixed order.

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASSFLOW_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// display 100 % values
       "HMIHUNDREDPERCENTVAL", "HMIHUNDREDPERCENTVALMULTMAIN", "HMIHUNDREDPERCENTVALADD", "HMIHUNDREDPERCENTVALMULTADD",
       "HMIHUNDREDPERCENTVALINFO", "HMIHUNDREDPERCENTVALMULTINFO",
       // output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2",
       "STATEOUTPOFFVAL2", "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2",
       "PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL", "MAINTENANCEFACREFVALMASSFLOW", "MAINTENANCEUSERREFVALMASSFLOW",
       "MAINTENANCEWARNLEVELMASSFLOW"},
      {"SYSUNITMASSFLOW"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOLFLOW_Refresh(KernelArg, ModelArg,
                                                                         Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// display 100 % values
       "HMIHUNDREDPERCENTVAL", "HMIHUNDREDPERCENTVALMULTMAIN", "HMIHUNDREDPERCENTVALADD", "HMIHUNDREDPERCENTVALMULTADD",
       "HMIHUNDREDPERCENTVALINFO", "HMIHUNDREDPERCENTVALMULTINFO",
       // output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2",
       "STATEOUTPOFFVAL2", "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2",
       "PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"},
      {"SYSUNITVOLFLOW"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOLFLOW_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// display 100 % values of corrected volume flow
       "HMIHUNDREDPERCVALSTDVOLFL", "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN", "HMIHUNDREDPERCVALSTDVOLFLADD",
       "HMIHUNDREDPERCVALSTDVOLFLMULTADD", "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO",
       // output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2",
       "STATEOUTPOFFVAL2", "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2",
       "PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"},
      {"SYSUNITSTDVOLFLOW"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITDENSITY_Refresh(KernelArg, ModelArg,
                                                                         Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1",        "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2",        "FREQOUTPENDVAL2",          "STATEOUTPONVAL1",          "STATEOUTPOFFVAL1",
       "STATEOUTPONVAL2",          "STATEOUTPOFFVAL2",         "STATERELOUTPVALON1",       "STATERELOUTPVALOFF1",
       "STATERELOUTPVALON2",       "STATERELOUTPVALOFF2",      "PROCPARAEPDEMPTYADJUST",   "PROCPARAEPDFULLADJUST",
       "PROCPARADENSITYSETVAL",    "PROCPARADENSITYSETVAL2",   "SUPERVISIONSIMVAL",        "DENSITYPARACARRIERREFDENS",
       "DENSITYPARATARGETREFDENS", "MAINTENANCEFACREFVALDENS", "MAINTENANCEUSERREFVALDENS"},
      {"SYSUNITDENSITY"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDDENSITY_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj,
                         {// output set values
                          "CURROUTPASSIGNEDVAL04MA1",
                          "CURROUTPASSIGNEDVAL04MA2",
                          "CURROUTPASSIGNEDVAL04MA3",
                          "CURROUTPASSIGNEDVAL20MA1",
                          "CURROUTPASSIGNEDVAL20MA2",
                          "CURROUTPASSIGNEDVAL20MA3",
                          "FREQOUTPSTARTVAL1",
                          "FREQOUTPENDVAL1",
                          "FREQOUTPSTARTVAL2",
                          "FREQOUTPENDVAL2",
                          "STATEOUTPONVAL1",
                          "STATEOUTPOFFVAL1",
                          "STATEOUTPONVAL2",
                          "STATEOUTPOFFVAL2",
                          "STATERELOUTPVALON1",
                          "STATERELOUTPVALOFF1",
                          "STATERELOUTPVALON2",
                          "STATERELOUTPVALOFF2",
                          "PROCPARAFIXREFDENSITY",
                          "SUPERVISIONSIMVAL",
                          "MAINTENANCEFACREFVALSTDDENS",
                          "MAINTENANCEUSERREFVALSTDDENS"},
                         {"SYSUNITSTDDENSITY"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITTEMPERATURE_Refresh(KernelArg, ModelArg,
                                                                             Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj,
                         {// output set values
                          "CURROUTPASSIGNEDVAL04MA1",
                          "CURROUTPASSIGNEDVAL04MA2",
                          "CURROUTPASSIGNEDVAL04MA3",
                          "CURROUTPASSIGNEDVAL20MA1",
                          "CURROUTPASSIGNEDVAL20MA2",
                          "CURROUTPASSIGNEDVAL20MA3",
                          "FREQOUTPSTARTVAL1",
                          "FREQOUTPENDVAL1",
                          "FREQOUTPSTARTVAL2",
                          "FREQOUTPENDVAL2",
                          "STATEOUTPONVAL1",
                          "STATEOUTPOFFVAL1",
                          "STATEOUTPONVAL2",
                          "STATEOUTPOFFVAL2",
                          "STATERELOUTPVALON1",
                          "STATERELOUTPVALOFF1",
                          "STATERELOUTPVALON2",
                          "STATERELOUTPVALOFF2",
                          "PROCPARAREFERENCETEMP",
                          "SENSCORIOLISPARAMINTEMPMEAS",
                          "SENSCORIOLISPARAMAXTEMPMEAS",
                          "SENSCORIOLISPARAMINTEMPCARR",
                          "SENSCORIOLISPARAMAXTEMPCARR",
                          "SUPERVISIONSIMVAL",
                          "SERVICECORIOLISCARRTUBEDAMPING",
                          "DENSITYPARAREFTEMP",
                          "MAINTENANCEFACREFVALTEMP",
                          "MAINTENANCEUSERREFVALTEMP",
                          "MAINTENANCEWARNLEVELTEMP"},
                         {"SYSUNITTEMPERATURE"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVISCOSITY_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2",
       "STATEOUTPOFFVAL2", "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2"},
      {"SYSUNITVISCOSITY"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITCINVISCOSITY_Refresh(KernelArg, ModelArg,
                                                                              Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(
      obj,
      {// output set values
       "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3", "CURROUTPASSIGNEDVAL20MA1",
       "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3", "FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1",
       "FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "STATEOUTPONVAL1", "STATEOUTPOFFVAL1", "STATEOUTPONVAL2",
       "STATEOUTPOFFVAL2", "STATERELOUTPVALON1", "STATERELOUTPVALOFF1", "STATERELOUTPVALON2", "STATERELOUTPVALOFF2"},
      {"SYSUNITCINVISCOSITY"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASS_Refresh(KernelArg, ModelArg,
                                                                      Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITMASS"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOL_Refresh(KernelArg, ModelArg,
                                                                     Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITVOL"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOL_Refresh(KernelArg, ModelArg,
                                                                        Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PULSEOUTPVAL1", "PULSEOUTPVAL2"}, {"SYSUNITSTDVOL"});
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITPRESSURE_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"PROCPARAPRESSURE", "SERVICECORIOLISPROCPARAPRESSURE"}, {"SYSUNITPRESSURE"});
}

}  // namespace tarvelo::measurement
