// Customer-defined units: a unit name of up to four characters for mass, volume, density and
// concentration with its conversion factor, and the readers that fetch the mass, volume and density
// names from the device before the user picks a unit (pre-edit actions of the unit variables).
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

// Attribute procedures for the four unit names and their four factors; each is referenced by its
// row in kCustomUnitVariables, so a renamed function must be renamed there too.
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYCONC(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The factor declarations mirror the names: one per quantity, each paired by name with the unit
// name it scales.
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYMASSFACTOR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYVOLFACTOR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYDENSITYFACTOR(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITARBITRARYCONCFACTOR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);

// Validity procedures, one per variable; the declarations name kernel and model although the
// definitions leave both unnamed and ignore them.
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYCONC(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Validity of the four factors, declared after the names in the same quantity order.
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYMASSFACTOR(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYVOLFACTOR(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYDENSITYFACTOR(KernelArg kernel, ModelArg model,
                                                                    Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITARBITRARYCONCFACTOR(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);

// Method bodies exist for mass, volume and density; the concentration name has attrs and validity
// rows but no method row.
void ExecuteMethodBody_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort);
void ExecuteMethodBody_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, std::string& name,
                                              Ref<IHartMethod>& obj, bool& in_abort);
void ExecuteMethodBody_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model, std::string& name,
                                                  Ref<IHartMethod>& obj, bool& in_abort);
// Attribute procedures of the three readers, each forwarding to the shared parameter-method code
// with its own row name.
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// Validity procedures of the three readers; all three share one implementation and differ only in
// name.
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYMASS(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYVOL(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_rd_SYSUNITARBITRARYDENSITY(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMethod>& obj);

// Maps each variable name string to its attrs and validity procedures. Only this row ties the
// string to the functions, so the name must match the variable the functions are written for. Rows
// pair each unit name with its factor in the order mass, volume, density, concentration, eight
// rows in all.
inline constexpr frame::VariableProcedures kCustomUnitVariables[] = {
    {"SYSUNITARBITRARYMASS", ComputeVarAttrs_SYSUNITARBITRARYMASS, ComputeVarValidity_SYSUNITARBITRARYMASS},
    {"SYSUNITARBITRARYMASSFACTOR", ComputeVarAttrs_SYSUNITARBITRARYMASSFACTOR,
     ComputeVarValidity_SYSUNITARBITRARYMASSFACTOR},
    {"SYSUNITARBITRARYVOL", ComputeVarAttrs_SYSUNITARBITRARYVOL, ComputeVarValidity_SYSUNITARBITRARYVOL},
    {"SYSUNITARBITRARYVOLFACTOR", ComputeVarAttrs_SYSUNITARBITRARYVOLFACTOR,
     ComputeVarValidity_SYSUNITARBITRARYVOLFACTOR},
    {"SYSUNITARBITRARYDENSITY", ComputeVarAttrs_SYSUNITARBITRARYDENSITY, ComputeVarValidity_SYSUNITARBITRARYDENSITY},
    {"SYSUNITARBITRARYDENSITYFACTOR", ComputeVarAttrs_SYSUNITARBITRARYDENSITYFACTOR,
     ComputeVarValidity_SYSUNITARBITRARYDENSITYFACTOR},
    {"SYSUNITARBITRARYCONC", ComputeVarAttrs_SYSUNITARBITRARYCONC, ComputeVarValidity_SYSUNITARBITRARYCONC},
    {"SYSUNITARBITRARYCONCFACTOR", ComputeVarAttrs_SYSUNITARBITRARYCONCFACTOR,
     ComputeVarValidity_SYSUNITARBITRARYCONCFACTOR},
};

// Each row gives a method name, then its body, attrs and validity procedures, in that order; the
// name string must equal the one passed to ParameterMethodRow in the matching .cpp functions.
inline constexpr frame::MethodProcedures kCustomUnitMethods[] = {
    {"rd_SYSUNITARBITRARYMASS", ExecuteMethodBody_rd_SYSUNITARBITRARYMASS, ComputeMethodAttrs_rd_SYSUNITARBITRARYMASS,
     ComputeMethodValidity_rd_SYSUNITARBITRARYMASS},
    {"rd_SYSUNITARBITRARYVOL", ExecuteMethodBody_rd_SYSUNITARBITRARYVOL, ComputeMethodAttrs_rd_SYSUNITARBITRARYVOL,
     ComputeMethodValidity_rd_SYSUNITARBITRARYVOL},
    {"rd_SYSUNITARBITRARYDENSITY", ExecuteMethodBody_rd_SYSUNITARBITRARYDENSITY,
     ComputeMethodAttrs_rd_SYSUNITARBITRARYDENSITY, ComputeMethodValidity_rd_SYSUNITARBITRARYDENSITY},
};

// Bundles both tables through designated fields and is fixed at compile time;
// kDensityCoefficientItems sets only .variables, while this bundle fills .methods as well.
inline constexpr frame::SubsystemItems kCustomUnitItems{.variables = kCustomUnitVariables,
                                                        .methods = kCustomUnitMethods};

}  // namespace tarvelo::measurement
