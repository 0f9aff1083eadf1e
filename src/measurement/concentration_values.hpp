// The concentration measured values: target and carrier flows and their percentages, the black-liquor
// percentage, the six degree-scale readings and OTHERS. The device computes them; each is valid only
// while the selected density function yields it.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Target mass flow and its percentage, both valid under TargetCarrierMass.
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Target volume flow and its percentage, both valid under TargetCarrierVolume.
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Target corrected volume flow, valid only for function 1; it has no matching percentage.
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Carrier mass flow and its percentage, under the same condition as the target mass pair.
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRPERCMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRPERCMASSFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Carrier volume flow and its percentage, under the same condition as the target volume pair.
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRPERCVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRPERCVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Carrier corrected volume flow, valid for function 1 only.
Ref<IHartVariable> ComputeVarAttrs_MEASVARCARRSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARCARRSTDVOLFLOW(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Black-liquor percentage, valid for function 2.
Ref<IHartVariable> ComputeVarAttrs_MEASVARTARGPERCMASSFLOW2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARTARGPERCMASSFLOW2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Degree-scale readings, one function value each: 3 and 4 Baumé, 5 API, 6 Plato, 7 Balling and 8
// Brix.
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_MEASVARDEGREESPECFCT6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDEGREESPECFCT6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// OTHERS is valid under FLEXIBLE in mode 4 or 5, and its unit is the arbitrary concentration unit.
Ref<IHartVariable> ComputeVarAttrs_MEASVARDENSFCTOTHER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_MEASVARDENSFCTOTHER(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Eighteen entries, each binding a value's name to its attribute and validity procedures. An
// inline constexpr variable has a single definition shared by every translation unit that includes
// this header.
inline constexpr frame::VariableProcedures kConcentrationValueVariables[] = {
    {"MEASVARTARGMASSFLOW", ComputeVarAttrs_MEASVARTARGMASSFLOW, ComputeVarValidity_MEASVARTARGMASSFLOW},
    {"MEASVARTARGPERCMASSFLOW", ComputeVarAttrs_MEASVARTARGPERCMASSFLOW, ComputeVarValidity_MEASVARTARGPERCMASSFLOW},
    {"MEASVARTARGVOLFLOW", ComputeVarAttrs_MEASVARTARGVOLFLOW, ComputeVarValidity_MEASVARTARGVOLFLOW},
    {"MEASVARTARGPERCVOLFLOW", ComputeVarAttrs_MEASVARTARGPERCVOLFLOW, ComputeVarValidity_MEASVARTARGPERCVOLFLOW},
    {"MEASVARTARGSTDVOLFLOW", ComputeVarAttrs_MEASVARTARGSTDVOLFLOW, ComputeVarValidity_MEASVARTARGSTDVOLFLOW},
    {"MEASVARCARRMASSFLOW", ComputeVarAttrs_MEASVARCARRMASSFLOW, ComputeVarValidity_MEASVARCARRMASSFLOW},
    {"MEASVARCARRPERCMASSFLOW", ComputeVarAttrs_MEASVARCARRPERCMASSFLOW, ComputeVarValidity_MEASVARCARRPERCMASSFLOW},
    {"MEASVARCARRVOLFLOW", ComputeVarAttrs_MEASVARCARRVOLFLOW, ComputeVarValidity_MEASVARCARRVOLFLOW},
    {"MEASVARCARRPERCVOLFLOW", ComputeVarAttrs_MEASVARCARRPERCVOLFLOW, ComputeVarValidity_MEASVARCARRPERCVOLFLOW},
    {"MEASVARCARRSTDVOLFLOW", ComputeVarAttrs_MEASVARCARRSTDVOLFLOW, ComputeVarValidity_MEASVARCARRSTDVOLFLOW},
    {"MEASVARTARGPERCMASSFLOW2", ComputeVarAttrs_MEASVARTARGPERCMASSFLOW2, ComputeVarValidity_MEASVARTARGPERCMASSFLOW2},
    {"MEASVARDEGREESPECFCT", ComputeVarAttrs_MEASVARDEGREESPECFCT, ComputeVarValidity_MEASVARDEGREESPECFCT},
    {"MEASVARDEGREESPECFCT2", ComputeVarAttrs_MEASVARDEGREESPECFCT2, ComputeVarValidity_MEASVARDEGREESPECFCT2},
    {"MEASVARDEGREESPECFCT3", ComputeVarAttrs_MEASVARDEGREESPECFCT3, ComputeVarValidity_MEASVARDEGREESPECFCT3},
    {"MEASVARDEGREESPECFCT4", ComputeVarAttrs_MEASVARDEGREESPECFCT4, ComputeVarValidity_MEASVARDEGREESPECFCT4},
    {"MEASVARDEGREESPECFCT5", ComputeVarAttrs_MEASVARDEGREESPECFCT5, ComputeVarValidity_MEASVARDEGREESPECFCT5},
    {"MEASVARDEGREESPECFCT6", ComputeVarAttrs_MEASVARDEGREESPECFCT6, ComputeVarValidity_MEASVARDEGREESPECFCT6},
    {"MEASVARDENSFCTOTHER", ComputeVarAttrs_MEASVARDENSFCTOTHER, ComputeVarValidity_MEASVARDENSFCTOTHER},
};

// Only variables are listed, because no relation is defined for these values. The designated
// initializer leaves .relations at its default.
inline constexpr frame::SubsystemItems kConcentrationValueItems{.variables = kConcentrationValueVariables};

}  // namespace tarvelo::measurement
