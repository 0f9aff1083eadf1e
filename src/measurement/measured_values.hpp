// The measured values: eight read-only floats whose unit text follows the current code of their system
// unit variable, the OFF value of the device-variable list, and a method that no item calls.
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

// Each attrs procedure fills the attributes of one item on the host's object and returns that same
// object.
Ref<IHartVariable> ComputeVarAttrs_MEASVARMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDYNVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARKINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Unlike the eight measured values, OFFVALUE's attrs procedure sets no validity.
Ref<IHartVariable> ComputeVarAttrs_OFFVALUE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The six main values are always valid; the viscosities only on a device with the viscosity option.
Ref<IHartVariable> ComputeVarValidity_MEASVARMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDYNVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARKINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// OFFVALUE keeps the validity the host's object holds.
Ref<IHartVariable> ComputeVarValidity_OFFVALUE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The name and the abort flag are passed by reference into the method run, which can read or
// change them.
void ExecuteMethodBody_SetFloatValToZero(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort);
// Sets a plain label and method class 8; validity is left to the validity procedure.
Ref<IHartMethod> ComputeMethodAttrs_SetFloatValToZero(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// Keeps the validity the host's object holds.
Ref<IHartMethod> ComputeMethodValidity_SetFloatValToZero(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// Nine entries, each pairing an item name with its attrs and validity procedure. The eight
// measured values come first and OFFVALUE last. Each name string is the item the procedures are
// registered under, so a renamed item needs its string changed here.
inline constexpr frame::VariableProcedures kMeasuredValueVariables[] = {
    {"MEASVARMASSFLOW", ComputeVarAttrs_MEASVARMASSFLOW, ComputeVarValidity_MEASVARMASSFLOW},
    {"MEASVARVOLFLOW", ComputeVarAttrs_MEASVARVOLFLOW, ComputeVarValidity_MEASVARVOLFLOW},
    {"MEASVARSTDVOLFLOW", ComputeVarAttrs_MEASVARSTDVOLFLOW, ComputeVarValidity_MEASVARSTDVOLFLOW},
    {"MEASVARDENSITY", ComputeVarAttrs_MEASVARDENSITY, ComputeVarValidity_MEASVARDENSITY},
    {"MEASVARSTDDENSITY", ComputeVarAttrs_MEASVARSTDDENSITY, ComputeVarValidity_MEASVARSTDDENSITY},
    {"MEASVARTEMPERATURE", ComputeVarAttrs_MEASVARTEMPERATURE, ComputeVarValidity_MEASVARTEMPERATURE},
    {"MEASVARDYNVISCOSITY", ComputeVarAttrs_MEASVARDYNVISCOSITY, ComputeVarValidity_MEASVARDYNVISCOSITY},
    {"MEASVARKINVISCOSITY", ComputeVarAttrs_MEASVARKINVISCOSITY, ComputeVarValidity_MEASVARKINVISCOSITY},
    {"OFFVALUE", ComputeVarAttrs_OFFVALUE, ComputeVarValidity_OFFVALUE},
};

// One method entry, holding its execute, attrs and validity procedures in that order.
inline constexpr frame::MethodProcedures kMeasuredValueMethods[] = {
    {"SetFloatValToZero", ExecuteMethodBody_SetFloatValToZero, ComputeMethodAttrs_SetFloatValToZero,
     ComputeMethodValidity_SetFloatValToZero},
};

// Bundles the variable and method tables of this folder; it carries no menus.
inline constexpr frame::SubsystemItems kMeasuredValueItems{.variables = kMeasuredValueVariables,
                                                           .methods = kMeasuredValueMethods};

}  // namespace tarvelo::measurement
