// The reference conditions of the corrected volume and the pressure correction.
//
// The corrected volume uses either a reference density computed from expansion coefficients and a
// reference temperature, or a fixed one; only the values of the chosen way exist.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// The attrs procedures for the two modes and the five dependent values, each returning the object
// it filled.
Ref<IHartVariable> ComputeVarAttrs_PROCPARAREFERENCEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAFIXREFDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAEXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAREFERENCETEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSUREMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_PROCPARAPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Both mode procedures are always valid. The fixed density follows reference mode 1, the two
// coefficients and the reference temperature follow mode 0, and the pressure follows pressure mode
// 1.
Ref<IHartVariable> ComputeVarValidity_PROCPARAREFERENCEMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAFIXREFDENSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAEXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAEXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAREFERENCETEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSUREMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_PROCPARAPRESSURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Seven entries. The names PROCPARAREFERENCEMODE and PROCPARAPRESSUREMODE are the same strings the
// predicates pass to Eq, so renaming either item means changing both places.
inline constexpr frame::VariableProcedures kReferenceConditionVariables[] = {
    {"PROCPARAREFERENCEMODE", ComputeVarAttrs_PROCPARAREFERENCEMODE, ComputeVarValidity_PROCPARAREFERENCEMODE},
    {"PROCPARAFIXREFDENSITY", ComputeVarAttrs_PROCPARAFIXREFDENSITY, ComputeVarValidity_PROCPARAFIXREFDENSITY},
    {"PROCPARAEXPCOEFLIN", ComputeVarAttrs_PROCPARAEXPCOEFLIN, ComputeVarValidity_PROCPARAEXPCOEFLIN},
    {"PROCPARAEXPCOEFSQR", ComputeVarAttrs_PROCPARAEXPCOEFSQR, ComputeVarValidity_PROCPARAEXPCOEFSQR},
    {"PROCPARAREFERENCETEMP", ComputeVarAttrs_PROCPARAREFERENCETEMP, ComputeVarValidity_PROCPARAREFERENCETEMP},
    {"PROCPARAPRESSUREMODE", ComputeVarAttrs_PROCPARAPRESSUREMODE, ComputeVarValidity_PROCPARAPRESSUREMODE},
    {"PROCPARAPRESSURE", ComputeVarAttrs_PROCPARAPRESSURE, ComputeVarValidity_PROCPARAPRESSURE},
};

// Variables only; the menus listing these items are registered separately.
inline constexpr frame::SubsystemItems kReferenceConditionItems{.variables = kReferenceConditionVariables};

}  // namespace tarvelo::measurement
