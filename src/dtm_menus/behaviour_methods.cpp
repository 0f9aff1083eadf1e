#include "dtm_menus/behaviour_methods.hpp"

#include <cstdint>

#include "frame/methods.hpp"

namespace tarvelo::dtm_menus {

using frame::MethodRun;

namespace {

// What the host is told when the reset counter runs out.
constexpr std::int16_t kInvokeRefresh = -2;
// The number of static refresh runs that a reset is followed for.
constexpr std::int16_t kStaticRefreshStart = 25;

// Response codes, a missing device, communication errors and device status are the host's to handle
// while the reset is followed: the device may not answer for a while.
void Prologue(MethodRun& run) {
  run->SetResponseCodeAction(127, 1);
  run->SetNoDeviceAction(1);
  run->SetCommErrorAction(0);
  run->SetDeviceStatusAction(255, 0);
}

// One step of a reset behaviour method, once it has decided to follow the reset: ask the device for
// its identity; unless the user cancelled, count the counter down and, when it runs out, tell the host.
void FollowReset(MethodRun& run) {
  run->SendCommand(0);
  if (run.Aborted()) return;
  // Counted in a wider type: a counter at the 16-bit minimum must run out, not wrap round to the maximum.
  const int remaining = run->IntegerValue2("RESETING_LOCAL") - 1;
  if (remaining > 0) {
    run->AssignInteger("RESETING_LOCAL", static_cast<std::int16_t>(remaining));
  } else {
    run->AssignInteger("__KVX__INVOKEFUNCTIONID", kInvokeRefresh);
    run->AssignInteger("RESETING_LOCAL", 0);
  }
  run->SaveValues();
}

}  // namespace

void ExecuteMethodBody_Behavior_Reseting(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  Prologue(run);
  // A reset selection still standing counts as a reset to follow, even before the counter was started.
  const std::int16_t counter = run->IntegerValue2("RESETING_LOCAL");
  const std::int16_t selection = run->IntegerValue2("SUPERVISIONRST");
  if (!(counter > 0 || selection > 0)) return;
  FollowReset(run);
}

void ExecuteMethodBody_GlobalBehavior_Reseting(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  Prologue(run);
  if (!(run->IntegerValue2("RESETING_LOCAL") > 0)) return;
  FollowReset(run);
}

void ExecuteMethodBody_GlobalBehavior_Static_Refresh(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  Prologue(run);
  const std::int16_t counter = run->IntegerValue2("RESETING_LOCAL");
  if (counter > 0) {
    const auto remaining = static_cast<std::int16_t>(counter - 1);
    if (remaining > 0) {
      run->AssignInteger("RESETING_LOCAL", remaining);
    } else {
      // The counter stays at 1: the host is told again on every further run until a reset behaviour
      // method brings it to 0.
      run->AssignInteger("__KVX__INVOKEFUNCTIONID", kInvokeRefresh);
    }
  } else {
    run->AssignInteger("RESETING_LOCAL", kStaticRefreshStart);
  }
  run->SaveValues();
}

void ExecuteMethodBody_GlobalBehavior_InvokeRefreshAfterReset(KernelArg kernel, ModelArg model, std::string& name,
                                                              Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  run->AssignInteger("RESETING_LOCAL", 1);
  run->SaveValues();
}

void ExecuteMethodBody_set__KVX__DTM_is_online(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  run->AssignInteger("__KVX__DTM_is_online", 1);
  run->SaveValues();
}

Ref<IHartMethod> ComputeMethodAttrs_Behavior_Reseting(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_Reseting(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_Static_Refresh(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodAttrs_GlobalBehavior_InvokeRefreshAfterReset(KernelArg, ModelArg,
                                                                           Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodAttrs_set__KVX__DTM_is_online(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_Behavior_Reseting(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_Reseting(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_Static_Refresh(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_GlobalBehavior_InvokeRefreshAfterReset(KernelArg, ModelArg,
                                                                              Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_set__KVX__DTM_is_online(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}

}  // namespace tarvelo::dtm_menus
