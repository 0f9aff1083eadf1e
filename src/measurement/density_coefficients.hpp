// The coefficients of the density functions: the flexible function's A0..A4 and B1..B3, the target and
// carrier reference densities and expansion coefficients, the common expansion coefficients of the
// degree scales, and the reference temperature. Each exists only under its concentration condition.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Declarations come in attrs/validity pairs, in the same order as the rows of
// kDensityCoefficientVariables, starting with the flexible function's A terms.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSA4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSA4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The B terms of the flexible function; their procedures use the Flexible3D condition rather than
// FlexibleFunction.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAFLEXDENSB3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAFLEXDENSB3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Target and carrier expansion coefficients, linear then square for each; all four share the
// TargetCarrierReference condition.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATAREXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATAREXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATAREXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATAREXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACAREXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACAREXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACAREXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACAREXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Common expansion coefficients, valid under DegreeScale; same linear and square pattern as the
// target and carrier pairs.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAEXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAEXPCOEFLIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAEXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAEXPCOEFSQR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Reference densities: non-negative values whose unit text follows the density unit table.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARATARGETREFDENS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARATARGETREFDENS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARACARRIERREFDENS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARACARRIERREFDENS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Reference temperature: the only coefficient with its own condition, ReferenceTemperature, and
// the temperature unit table.
Ref<IHartVariable> ComputeVarAttrs_DENSITYPARAREFTEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_DENSITYPARAREFTEMP(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Maps each variable name string to its attrs and validity procedures; only this row ties the
// string to the functions, so a misspelled name here leaves the functions unused for that
// variable. There are seventeen rows, one per pair declared above, in the same order.
inline constexpr frame::VariableProcedures kDensityCoefficientVariables[] = {
    {"DENSITYPARAFLEXDENSA0", ComputeVarAttrs_DENSITYPARAFLEXDENSA0, ComputeVarValidity_DENSITYPARAFLEXDENSA0},
    {"DENSITYPARAFLEXDENSA1", ComputeVarAttrs_DENSITYPARAFLEXDENSA1, ComputeVarValidity_DENSITYPARAFLEXDENSA1},
    {"DENSITYPARAFLEXDENSA2", ComputeVarAttrs_DENSITYPARAFLEXDENSA2, ComputeVarValidity_DENSITYPARAFLEXDENSA2},
    {"DENSITYPARAFLEXDENSA3", ComputeVarAttrs_DENSITYPARAFLEXDENSA3, ComputeVarValidity_DENSITYPARAFLEXDENSA3},
    {"DENSITYPARAFLEXDENSA4", ComputeVarAttrs_DENSITYPARAFLEXDENSA4, ComputeVarValidity_DENSITYPARAFLEXDENSA4},
    {"DENSITYPARAFLEXDENSB1", ComputeVarAttrs_DENSITYPARAFLEXDENSB1, ComputeVarValidity_DENSITYPARAFLEXDENSB1},
    {"DENSITYPARAFLEXDENSB2", ComputeVarAttrs_DENSITYPARAFLEXDENSB2, ComputeVarValidity_DENSITYPARAFLEXDENSB2},
    {"DENSITYPARAFLEXDENSB3", ComputeVarAttrs_DENSITYPARAFLEXDENSB3, ComputeVarValidity_DENSITYPARAFLEXDENSB3},
    {"DENSITYPARATAREXPCOEFLIN", ComputeVarAttrs_DENSITYPARATAREXPCOEFLIN, ComputeVarValidity_DENSITYPARATAREXPCOEFLIN},
    {"DENSITYPARATAREXPCOEFSQR", ComputeVarAttrs_DENSITYPARATAREXPCOEFSQR, ComputeVarValidity_DENSITYPARATAREXPCOEFSQR},
    {"DENSITYPARACAREXPCOEFLIN", ComputeVarAttrs_DENSITYPARACAREXPCOEFLIN, ComputeVarValidity_DENSITYPARACAREXPCOEFLIN},
    {"DENSITYPARACAREXPCOEFSQR", ComputeVarAttrs_DENSITYPARACAREXPCOEFSQR, ComputeVarValidity_DENSITYPARACAREXPCOEFSQR},
    {"DENSITYPARAEXPCOEFLIN", ComputeVarAttrs_DENSITYPARAEXPCOEFLIN, ComputeVarValidity_DENSITYPARAEXPCOEFLIN},
    {"DENSITYPARAEXPCOEFSQR", ComputeVarAttrs_DENSITYPARAEXPCOEFSQR, ComputeVarValidity_DENSITYPARAEXPCOEFSQR},
    {"DENSITYPARATARGETREFDENS", ComputeVarAttrs_DENSITYPARATARGETREFDENS, ComputeVarValidity_DENSITYPARATARGETREFDENS},
    {"DENSITYPARACARRIERREFDENS", ComputeVarAttrs_DENSITYPARACARRIERREFDENS, ComputeVarValidity_DENSITYPARACARRIERREFDENS},
    {"DENSITYPARAREFTEMP", ComputeVarAttrs_DENSITYPARAREFTEMP, ComputeVarValidity_DENSITYPARAREFTEMP},
};

// Only .variables is set; .methods keeps its default because no coefficient has a method here,
// unlike kCustomUnitItems, which fills both fields.
inline constexpr frame::SubsystemItems kDensityCoefficientItems{.variables = kDensityCoefficientVariables};

}  // namespace tarvelo::measurement
