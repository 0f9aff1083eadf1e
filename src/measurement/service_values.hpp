// The service values, shown in service access only: the sensor's test points (oscillation frequency,
// exciter current, carrier tube temperature), its oscillation monitoring and the settings of its gas
// measurement; the relation that re-reads the sonic-velocity values after a change of gas type, and
// the three service blocks (online and offline).
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures: each fills in the attributes of its variable on the object it is handed
// and returns that object. In kServiceValueVariables the twelve are paired by name with the
// validity procedures below.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOSCFREQUENCY(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISEXCITERCURRENT(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISCARRTUBEDAMPING(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISMONITORINGMODE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOSCAMPLITUDE(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOGAINAMPLIFIER(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
// The gas mode, whose value the validity rules of the other five gas settings read.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISGASMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISGASTYPE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// PARAK3 and PARAK2 are the sonic velocity and its temperature coefficient, both built by one
// shared shape in the source file.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPARAK3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPARAK2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPRESSUREMODE(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
// The process pressure, valid only for gas mode 3 together with pressure mode 1.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPROCPARAPRESSURE(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj);

// Validity procedures only set whether the variable is shown. Each applies the same rule as its
// attribute procedure, and none reads the model argument, which the definitions leave unnamed.
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOSCFREQUENCY(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISEXCITERCURRENT(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISCARRTUBEDAMPING(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISMONITORINGMODE(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOSCAMPLITUDE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOGAINAMPLIFIER(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISGASMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The gas type, which the refresh relation below names as the source of the sonic-velocity values.
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISGASTYPE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPARAK3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPARAK2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPRESSUREMODE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPROCPARAPRESSURE(KernelArg kernel, ModelArg model,
                                                                      Ref<IHartVariable>& obj);

// The only refresh relation here, tying the two sonic-velocity values to the gas type.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SERVICECORIOLISGASTYPE_Refresh(KernelArg kernel, ModelArg model,
                                                                                 Ref<IHartRefreshRelation>& obj);

// Online menus, one per service block: block 7 holds the test points, block 14 the monitoring
// values and block 18 the gas measurement.
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock7_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock14_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock18_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Offline twins: each is built from the same builder as its online menu and passes the online
// menu's name.
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock7_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock14_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock18_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Each entry lists a variable name with its attribute and validity procedures. The name equals the
// suffix of both function names, and the entries follow the order of the declarations above.
inline constexpr frame::VariableProcedures kServiceValueVariables[] = {
    {"SERVICECORIOLISOSCFREQUENCY", ComputeVarAttrs_SERVICECORIOLISOSCFREQUENCY,
     ComputeVarValidity_SERVICECORIOLISOSCFREQUENCY},
    {"SERVICECORIOLISEXCITERCURRENT", ComputeVarAttrs_SERVICECORIOLISEXCITERCURRENT,
     ComputeVarValidity_SERVICECORIOLISEXCITERCURRENT},
    {"SERVICECORIOLISCARRTUBEDAMPING", ComputeVarAttrs_SERVICECORIOLISCARRTUBEDAMPING,
     ComputeVarValidity_SERVICECORIOLISCARRTUBEDAMPING},
    {"SERVICECORIOLISMONITORINGMODE", ComputeVarAttrs_SERVICECORIOLISMONITORINGMODE,
     ComputeVarValidity_SERVICECORIOLISMONITORINGMODE},
    {"SERVICECORIOLISOSCAMPLITUDE", ComputeVarAttrs_SERVICECORIOLISOSCAMPLITUDE,
     ComputeVarValidity_SERVICECORIOLISOSCAMPLITUDE},
    {"SERVICECORIOLISOGAINAMPLIFIER", ComputeVarAttrs_SERVICECORIOLISOGAINAMPLIFIER,
     ComputeVarValidity_SERVICECORIOLISOGAINAMPLIFIER},
    {"SERVICECORIOLISGASMODE", ComputeVarAttrs_SERVICECORIOLISGASMODE, ComputeVarValidity_SERVICECORIOLISGASMODE},
    {"SERVICECORIOLISGASTYPE", ComputeVarAttrs_SERVICECORIOLISGASTYPE, ComputeVarValidity_SERVICECORIOLISGASTYPE},
    {"SERVICECORIOLISPARAK3", ComputeVarAttrs_SERVICECORIOLISPARAK3, ComputeVarValidity_SERVICECORIOLISPARAK3},
    {"SERVICECORIOLISPARAK2", ComputeVarAttrs_SERVICECORIOLISPARAK2, ComputeVarValidity_SERVICECORIOLISPARAK2},
    {"SERVICECORIOLISPRESSUREMODE", ComputeVarAttrs_SERVICECORIOLISPRESSUREMODE,
     ComputeVarValidity_SERVICECORIOLISPRESSUREMODE},
    {"SERVICECORIOLISPROCPARAPRESSURE", ComputeVarAttrs_SERVICECORIOLISPROCPARAPRESSURE,
     ComputeVarValidity_SERVICECORIOLISPROCPARAPRESSURE},
};

// Registered under the relation's name with its _Refresh suffix, matching the function name.
inline constexpr frame::RelationProcedure kServiceValueRelations[] = {
    {"SERVICECORIOLISGASTYPE_Refresh", ComputeRefreshSpecifier_SERVICECORIOLISGASTYPE_Refresh},
};

// The three online menus come first, then their _OFFLINE twins; each key equals the suffix of its
// function.
inline constexpr frame::MenuProcedure kServiceValueMenus[] = {
    {"serviceBlock7_Menu", ComputeMenuAttrs_serviceBlock7_Menu},
    {"serviceBlock14_Menu", ComputeMenuAttrs_serviceBlock14_Menu},
    {"serviceBlock18_Menu", ComputeMenuAttrs_serviceBlock18_Menu},
    {"serviceBlock7_Menu_OFFLINE", ComputeMenuAttrs_serviceBlock7_Menu_OFFLINE},
    {"serviceBlock14_Menu_OFFLINE", ComputeMenuAttrs_serviceBlock14_Menu_OFFLINE},
    {"serviceBlock18_Menu_OFFLINE", ComputeMenuAttrs_serviceBlock18_Menu_OFFLINE},
};

// Bundles the three tables for this subsystem. C++ designated initializers must follow the member
// order of SubsystemItems, so variables, menus and relations must stay in this order.
inline constexpr frame::SubsystemItems kServiceValueItems{
    .variables = kServiceValueVariables,
    .menus = kServiceValueMenus,
    .relations = kServiceValueRelations,
};

}  // namespace tarvelo::measurement
