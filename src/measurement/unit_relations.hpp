// What the host re-reads after the user changes a unit variable: the set values shown in that unit
// (output scale values and switch points, display 100 % values, simulation, reference and warning
// values, set values of this subsystem). Measured values are not listed: their unit text is computed
// afresh on the next attributes request anyway. The lists hold no condition, so values of output
// channels that the device lacks stand in them too.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartRefreshRelation;
using platform::Ref;

// Each definition ignores kernel and model and returns a relation whose only trigger is the unit
// variable in its name, so the list is the same on every device.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASSFLOW_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOLFLOW_Refresh(KernelArg kernel, ModelArg model,
                                                                         Ref<IHartRefreshRelation>& obj);
// This relation uses the corrected-flow display 100 % values in place of the shared display set,
// followed by the output set values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOLFLOW_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITDENSITY_Refresh(KernelArg kernel, ModelArg model,
                                                                         Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDDENSITY_Refresh(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITTEMPERATURE_Refresh(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartRefreshRelation>& obj);
// Dynamic and kinematic viscosity both refresh just the 18 output set values.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVISCOSITY_Refresh(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITCINVISCOSITY_Refresh(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartRefreshRelation>& obj);
// The mass, volume and corrected volume relations refresh only PULSEOUTPVAL1 and PULSEOUTPVAL2.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITMASS_Refresh(KernelArg kernel, ModelArg model,
                                                                      Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITVOL_Refresh(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITSTDVOL_Refresh(KernelArg kernel, ModelArg model,
                                                                        Ref<IHartRefreshRelation>& obj);
// Pressure refreshes PROCPARAPRESSURE and SERVICECORIOLISPROCPARAPRESSURE, and nothing else.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SYSUNITPRESSURE_Refresh(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartRefreshRelation>& obj);

// There are twelve entries, one per declaration above, each keyed by the function name without
// ComputeRefreshSpecifier_. SYSUNITNOMINALDIAMETER has validity and attributes in units.cpp but no
// entry here.
inline constexpr frame::RelationProcedure kUnitRelations[] = {
    {"SYSUNITMASSFLOW_Refresh", ComputeRefreshSpecifier_SYSUNITMASSFLOW_Refresh},
    {"SYSUNITVOLFLOW_Refresh", ComputeRefreshSpecifier_SYSUNITVOLFLOW_Refresh},
    {"SYSUNITSTDVOLFLOW_Refresh", ComputeRefreshSpecifier_SYSUNITSTDVOLFLOW_Refresh},
    {"SYSUNITDENSITY_Refresh", ComputeRefreshSpecifier_SYSUNITDENSITY_Refresh},
    {"SYSUNITSTDDENSITY_Refresh", ComputeRefreshSpecifier_SYSUNITSTDDENSITY_Refresh},
    {"SYSUNITTEMPERATURE_Refresh", ComputeRefreshSpecifier_SYSUNITTEMPERATURE_Refresh},
    {"SYSUNITVISCOSITY_Refresh", ComputeRefreshSpecifier_SYSUNITVISCOSITY_Refresh},
    {"SYSUNITCINVISCOSITY_Refresh", ComputeRefreshSpecifier_SYSUNITCINVISCOSITY_Refresh},
    {"SYSUNITMASS_Refresh", ComputeRefreshSpecifier_SYSUNITMASS_Refresh},
    {"SYSUNITVOL_Refresh", ComputeRefreshSpecifier_SYSUNITVOL_Refresh},
    {"SYSUNITSTDVOL_Refresh", ComputeRefreshSpecifier_SYSUNITSTDVOL_Refresh},
    {"SYSUNITPRESSURE_Refresh", ComputeRefreshSpecifier_SYSUNITPRESSURE_Refresh},
};

// Only the relations member is set; the menus and other item lists keep their defaults.
inline constexpr frame::SubsystemItems kUnitRelationItems{.relations = kUnitRelations};

}  // namespace tarvelo::measurement
