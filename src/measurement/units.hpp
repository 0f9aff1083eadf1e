// The device-wide unit variables: one enumerated device parameter per quantity, whose codes are the
// device's own unit codes (not HART unit codes). Values in that quantity take their unit text from the
// matching unit table (measurement/unit_selection.hpp); the nominal-diameter unit has no table and only
// decides which nominal-diameter variable exists.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Each attribute procedure takes the kernel and model arguments plus the variable handle by
// non-const reference, and returns a handle of the same IHartVariable type. There is one per unit
// variable, thirteen in all, in the same order as the rows of kUnitVariables below.
Ref<IHartVariable> ComputeVarAttrs_SYSUNITMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The nominal-diameter unit keeps the same pair of procedures as the other twelve unit variables,
// although no unit table belongs to it.
Ref<IHartVariable> ComputeVarAttrs_SYSUNITNOMINALDIAMETER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SYSUNITCINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// The validity procedures have exactly the attribute procedures' signature, which lets one
// VariableProcedures row hold one of each. Every attribute procedure above has a validity partner
// here with the same suffix.
Ref<IHartVariable> ComputeVarValidity_SYSUNITMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITMASS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDVOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITSTDDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITTEMPERATURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITNOMINALDIAMETER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SYSUNITCINVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each row ties a variable name to its attribute and validity procedures, and in every row the
// name string equals the suffix of both function names. Adding a unit variable therefore takes two
// declarations above and one row here. As an inline constexpr array, the table is a single object
// across all translation units that include this header.
inline constexpr frame::VariableProcedures kUnitVariables[] = {
    {"SYSUNITMASSFLOW", ComputeVarAttrs_SYSUNITMASSFLOW, ComputeVarValidity_SYSUNITMASSFLOW},
    {"SYSUNITMASS", ComputeVarAttrs_SYSUNITMASS, ComputeVarValidity_SYSUNITMASS},
    {"SYSUNITVOLFLOW", ComputeVarAttrs_SYSUNITVOLFLOW, ComputeVarValidity_SYSUNITVOLFLOW},
    {"SYSUNITVOL", ComputeVarAttrs_SYSUNITVOL, ComputeVarValidity_SYSUNITVOL},
    {"SYSUNITSTDVOLFLOW", ComputeVarAttrs_SYSUNITSTDVOLFLOW, ComputeVarValidity_SYSUNITSTDVOLFLOW},
    {"SYSUNITSTDVOL", ComputeVarAttrs_SYSUNITSTDVOL, ComputeVarValidity_SYSUNITSTDVOL},
    {"SYSUNITDENSITY", ComputeVarAttrs_SYSUNITDENSITY, ComputeVarValidity_SYSUNITDENSITY},
    {"SYSUNITSTDDENSITY", ComputeVarAttrs_SYSUNITSTDDENSITY, ComputeVarValidity_SYSUNITSTDDENSITY},
    {"SYSUNITTEMPERATURE", ComputeVarAttrs_SYSUNITTEMPERATURE, ComputeVarValidity_SYSUNITTEMPERATURE},
    {"SYSUNITNOMINALDIAMETER", ComputeVarAttrs_SYSUNITNOMINALDIAMETER, ComputeVarValidity_SYSUNITNOMINALDIAMETER},
    {"SYSUNITPRESSURE", ComputeVarAttrs_SYSUNITPRESSURE, ComputeVarValidity_SYSUNITPRESSURE},
    {"SYSUNITVISCOSITY", ComputeVarAttrs_SYSUNITVISCOSITY, ComputeVarValidity_SYSUNITVISCOSITY},
    {"SYSUNITCINVISCOSITY", ComputeVarAttrs_SYSUNITCINVISCOSITY, ComputeVarValidity_SYSUNITCINVISCOSITY},
};

// The designated initializer sets only the variables field, so every other field of SubsystemItems
// keeps its default. Through it, only the thirteen unit variables are listed.
inline constexpr frame::SubsystemItems kUnitVariableItems{.variables = kUnitVariables};

}  // namespace tarvelo::measurement
