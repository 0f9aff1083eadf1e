// The methods that keep the DTM's state in step with the device: marking the DTM online once the
// device type has been read, and following a system reset with the reset counter RESETING_LOCAL
// until the device answers again. The counter carries the state from one run to the next.
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::dtm_menus {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using platform::Ref;

// Follows a reset while RESETING_LOCAL or SUPERVISIONRST is above 0: sends command 0 and counts
// down; e.g. counter 0 with selection 1 gives remaining -1, so the host is told at once and the
// counter is set to 0.
void ExecuteMethodBody_Behavior_Reseting(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort);
// Like Behavior_Reseting but follows only while RESETING_LOCAL is above 0; e.g. counter 3 is saved
// as 2 after command 0.
void ExecuteMethodBody_GlobalBehavior_Reseting(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort);
// Sends no command: a counter of 0 or below starts at 25, a higher one counts down, and at 1 it
// stays 1 and tells the host on each run.
void ExecuteMethodBody_GlobalBehavior_Static_Refresh(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort);
// Sets the counter to 1, so the next static refresh run tells the host at once and a reset method
// run brings it to 0.
void ExecuteMethodBody_GlobalBehavior_InvokeRefreshAfterReset(KernelArg kernel, ModelArg model, std::string& name,
                                                              Ref<IHartMethod>& obj, bool& in_abort);
// Sets __KVX__DTM_is_online to 1 and saves; unlike the reset methods it sets no prologue actions
// and sends no command.
void ExecuteMethodBody_set__KVX__DTM_is_online(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort);

// None of the five has attributes of its own: the host's method object is handed back untouched.
Ref<IHartMethod> ComputeMethodAttrs_Behavior_Reseting(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// Returns the host's object unchanged, as do the other four.
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_Reseting(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_Static_Refresh(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_InvokeRefreshAfterReset(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodAttrs_set__KVX__DTM_is_online(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
// The validity procedures likewise hand the object back without setting validity.
Ref<IHartMethod> ComputeMethodValidity_Behavior_Reseting(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_Reseting(KernelArg kernel, ModelArg model,
                                                               Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_Static_Refresh(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_InvokeRefreshAfterReset(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartMethod>& obj);
Ref<IHartMethod> ComputeMethodValidity_set__KVX__DTM_is_online(KernelArg kernel, ModelArg model,
                                                               Ref<IHartMethod>& obj);

// One row per method, joining its name with its body, attribute and validity procedure.
inline constexpr frame::MethodProcedures kBehaviourMethods[] = {
    {"Behavior_Reseting", ExecuteMethodBody_Behavior_Reseting, ComputeMethodAttrs_Behavior_Reseting,
     ComputeMethodValidity_Behavior_Reseting},
    {"GlobalBehavior_Reseting", ExecuteMethodBody_GlobalBehavior_Reseting, ComputeMethodAttrs_GlobalBehavior_Reseting,
     ComputeMethodValidity_GlobalBehavior_Reseting},
    {"GlobalBehavior_Static_Refresh", ExecuteMethodBody_GlobalBehavior_Static_Refresh,
     ComputeMethodAttrs_GlobalBehavior_Static_Refresh, ComputeMethodValidity_GlobalBehavior_Static_Refresh},
    {"GlobalBehavior_InvokeRefreshAfterReset", ExecuteMethodBody_GlobalBehavior_InvokeRefreshAfterReset,
     ComputeMethodAttrs_GlobalBehavior_InvokeRefreshAfterReset,
     ComputeMethodValidity_GlobalBehavior_InvokeRefreshAfterReset},
    {"set__KVX__DTM_is_online", ExecuteMethodBody_set__KVX__DTM_is_online, ComputeMethodAttrs_set__KVX__DTM_is_online,
     ComputeMethodValidity_set__KVX__DTM_is_online},
};

// This part offers methods only: no variables or relations.
inline constexpr frame::SubsystemItems kBehaviourItems{.methods = kBehaviourMethods};

}  // namespace tarvelo::dtm_menus
