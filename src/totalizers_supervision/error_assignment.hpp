// The supervision configuration: which system or process error is looked at, whether it reports as a
// notice or a fault, the acknowledgement of faults and the alarm delay. The system error list offers
// only the errors the fitted channels, their modes and the diagnostics can raise.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// Each variable gets two procedures of the same shape: one fills in its attributes and one answers
// its validity. Both take the host object by reference and hand it back, which is the function
// type the table entries below store.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONASSIGNSYSERROR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONASSIGNSYSERROR(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
// The category of a system error is a variable of its own, next to the assignment it classifies;
// the process error repeats the same pair of assignment and category.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONCATEGORYSYSERROR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONCATEGORYSYSERROR(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONASSIGNPROCERROR(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONASSIGNPROCERROR(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONCATEGORYPROCERROR(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONCATEGORYPROCERROR(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj);
// The acknowledgement of faults and the alarm delay each stand alone, with no category variable of
// their own.
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONRECEIPTFAILURE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONRECEIPTFAILURE(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SUPERVISIONALARMDELAY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SUPERVISIONALARMDELAY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Each entry pairs a variable name with its attribute and validity procedures, six entries in the
// order of the declarations above. A variable left out of this table gets none of these
// procedures, and its requests come back unchanged.
inline constexpr frame::VariableProcedures kErrorAssignmentVariables[] = {
    {"SUPERVISIONASSIGNSYSERROR", ComputeVarAttrs_SUPERVISIONASSIGNSYSERROR,
     ComputeVarValidity_SUPERVISIONASSIGNSYSERROR},
    {"SUPERVISIONCATEGORYSYSERROR", ComputeVarAttrs_SUPERVISIONCATEGORYSYSERROR,
     ComputeVarValidity_SUPERVISIONCATEGORYSYSERROR},
    {"SUPERVISIONASSIGNPROCERROR", ComputeVarAttrs_SUPERVISIONASSIGNPROCERROR,
     ComputeVarValidity_SUPERVISIONASSIGNPROCERROR},
    {"SUPERVISIONCATEGORYPROCERROR", ComputeVarAttrs_SUPERVISIONCATEGORYPROCERROR,
     ComputeVarValidity_SUPERVISIONCATEGORYPROCERROR},
    {"SUPERVISIONRECEIPTFAILURE", ComputeVarAttrs_SUPERVISIONRECEIPTFAILURE,
     ComputeVarValidity_SUPERVISIONRECEIPTFAILURE},
    {"SUPERVISIONALARMDELAY", ComputeVarAttrs_SUPERVISIONALARMDELAY, ComputeVarValidity_SUPERVISIONALARMDELAY},
};

// Only variables are filled in. Unlike the supervision items, this part sets no relations, so that
// field is left at its default.
inline constexpr frame::SubsystemItems kErrorAssignmentItems{.variables = kErrorAssignmentVariables};

}  // namespace tarvelo::totalizers_supervision
