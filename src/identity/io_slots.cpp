/*
 * Builds the attributes of seven host variables and three host methods, and runs the bodies of
 * those methods. Each ComputeVarAttrs function takes the host's variable object, sets its classes,
 * label, handling and type through the frame helpers, and returns the same reference, so the
 * tables in the header can store every function with one signature. Two local helpers cover
 * entries whose steps are identical apart from the label. Each method body opens a MethodRun from
 * its arguments and calls Begin, then issues its commands, returning as soon as the run reports an
 * abort.
 */
#include "identity/io_slots.hpp"

#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

namespace {

// The three slot entries differ only in their labels.
Ref<IHartVariable> ModuleCode(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Sets the class list, label, read-only handling and signed type on the object obj refers to,
  // then hands back that same reference so each caller can return it directly.
  SetClasses(kernel, model, obj, {8});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
  SignedType(obj);
  return obj;
}

// The range dummies of command 15 differ only in their labels.
Ref<IHartVariable> RangeDummy(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Same step order as ModuleCode; only the final type call differs, float here instead of signed.
  SetClasses(kernel, model, obj, {8});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
  FloatType(obj);
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Entries 2, 3 and 4 all go through ModuleCode and differ only in the label text passed.
  return ModuleCode(kernel, model, obj, "|en|HWBlockTableEntry2");
}

Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ModuleCode(kernel, model, obj, "|en|HWBlockTableEntry3");
}

Ref<IHartVariable> ComputeVarAttrs_HWBLOCKTABLEENTRY4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ModuleCode(kernel, model, obj, "|en|HWBlockTableEntry4");
}

Ref<IHartVariable> ComputeVarAttrs_ALARMSELECTCODEDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Unlike the other variables here, this one sets validity true during the attribute pass and
  // takes lock-dependent rather than read-only handling.
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|ALARM SELECT CODE (dummy)");
  LockDependentHandling(kernel, model, obj);
  // Only the seven listed codes have descriptions: 0 and 1, then 239, then 250 to 253.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|HIGH"),
                     Entry(1, "|en|LOW"),
                     Entry(239, "|en|HOLD LAST OUTPUT"),
                     Entry(250, "|en|NOT USED"),
                     Entry(251, "|en|NONE"),
                     Entry(252, "|en|UNKNOWN"),
                     Entry(253, "|en|SPECIAL"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_ALARMSELECTCODEDUMMY(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // Sets true again on every validity request, matching the attribute pass, so a validity refresh
  // can never turn this variable false.
  SetValidity(obj, true);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_UPPERRANGEVALDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Both range dummies go through RangeDummy with only their labels differing.
  return RangeDummy(kernel, model, obj, "|en|UP RANGE VALUE (dummy)");
}

Ref<IHartVariable> ComputeVarAttrs_LOWERRANGEVALDUMMY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return RangeDummy(kernel, model, obj, "|en|LOW RANGE VALUE (dummy)");
}

Ref<IHartVariable> ComputeVarAttrs_dummy_unit(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Sets the label before the classes and sets no handling at all; 251 is the only code it
  // describes.
  SetLabel(obj, "|en|Dummy unit");
  SetClasses(kernel, model, obj, {12});
  EnumeratedType(obj, 1, {Entry(251, "|en|None")});
  return obj;
}

// Does no work; the reference passes straight back.
Ref<IHartVariable> ComputeVarValidity_Unchanged(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

// ---- reset_config_change_flag ----

void ExecuteMethodBody_reset_config_change_flag(KernelArg kernel, ModelArg model, std::string& name,
                                                Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  // Every method body here calls Begin on its run before anything else is sent or shown.
  run.Begin();
  // No local receives the reply and no error actions are set first, so this body never reads the
  // response code, unlike __KVX__ResetCCFMethod.
  run->SendCommand(38);
  // The abort check is the last step, so returning here and falling through end the body the same
  // way.
  if (run.Aborted()) return;
}

Ref<IHartMethod> ComputeMethodAttrs_reset_config_change_flag(KernelArg kernel, ModelArg model,
                                                             Ref<IHartMethod>& obj) {
  obj->put_Label("|en|Rst conf chgd flag");
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

// ---- __KVX__ResetCCFMethod ----

void ExecuteMethodBody___KVX__ResetCCFMethod(KernelArg kernel, ModelArg model, std::string& name,
                                             Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  // The local is created before Begin and later handed to SendCommandExt, which fills it so the
  // response code can be read back.
  auto status = run.NewLocal(3);
  run.Begin();
  // The four action setters run before the send to fix how the run reacts to communication errors
  // and status bytes; the body then judges the response code itself.
  run->SetCommErrorAction(0);
  run->SetXmtrCommErrorAction(0);
  run->SetDeviceStatusAction(255, 0);
  run->SetXmtrStatusAction(255, 0);
  run->SendCommandExt(38, status);
  if (run.Aborted()) return;
  // Response code 0 returns quietly; any other code, for example 7, goes to DisplayResponseStatus
  // together with command number 38.
  if (MethodRun::ResponseCode(status) == 0) return;
  run->DisplayResponseStatus(38, MethodRun::ResponseCode(status));
  if (run.Aborted()) return;
}

Ref<IHartMethod> ComputeMethodAttrs___KVX__ResetCCFMethod(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  // The label and help carry English and German texts, each introduced by its language marker.
  obj->put_Label("|en|Clear Configuration Changed Flag|de|Löschen des Konfigurationsmerkers");
  obj->put_Help(
      "|en|Clear the Configuration Changed Flag of the device. It has to be cleared manually."
      "|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). Es muss vom Anwender manuell "
      "zurückgesetzt werden.");
  SetMethodClass(kernel, model, obj, 9);
  return obj;
}

// ---- give_update_notice: the post-edit action of many writable variables ----

void ExecuteMethodBody_give_update_notice(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                          bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  // Only starts the run: no command is sent and nothing is shown.
  run.Begin();
}

Ref<IHartMethod> ComputeMethodAttrs_give_update_notice(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  // The attribute pass sets validity false and the validity pass below repeats it, so this method
  // stays invalid whatever the host held before.
  obj->put_Validity(false);
  obj->put_Help("Note to the operator that this information must be sent before further editing.");
  obj->put_Label("Edit Notice");
  return obj;
}

Ref<IHartMethod> ComputeMethodValidity_give_update_notice(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  obj->put_Validity(false);
  return obj;
}

// Hands back the reference unchanged; both reset methods use it.
Ref<IHartMethod> ComputeMethodValidity_Unchanged(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

}  // namespace tarvelo::identity
