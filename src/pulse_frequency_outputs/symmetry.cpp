#include "pulse_frequency_outputs/symmetry.hpp"

#include "frame/methods.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

constexpr int kPulseFrequencyModule = 68;

// A flag kept by the host: written only by its method, never validated or handled here.
Ref<IHartVariable> LocalFlag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {12});
  UnsignedType(obj);
  return obj;
}

Ref<IHartMethod> FlagMethod(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj, std::string_view label) {
  obj->put_Label(std::string(label));
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

// The flags' methods neither send nor ask: every communication error and status bit is ignored.
void IgnoreCommunication(MethodRun& run) {
  run->SetCommErrorAction(0);
  run->SetDeviceStatusAction(255, 0);
  run->SetXmtrCommErrorAction(0);
  run->SetXmtrStatusAction(255, 0);
}

// The presence rule read through the method services; both slots are read every time.
bool ChannelPresentInMethod(MethodRun& run, int n) {
  const bool slot2 = run->IntegerValue("HWBLOCKTABLEENTRY2") == kPulseFrequencyModule;
  const bool slot3 = run->IntegerValue("HWBLOCKTABLEENTRY3") == kPulseFrequencyModule;
  return n == 1 ? Any({slot2, slot3}) : All({slot2, slot3});
}

// The flag of the channel's current mode is 1 while that mode's assignment is not OFF; the other
// modes' flags keep the 0 written before.
void RecordAssignment(MethodRun& run, int n) {
  if (!ChannelPresentInMethod(run, n)) return;
  const std::int16_t mode = run->IntegerValue(Numbered("PULSEFREQOUTPOPERATIONMODE", n));
  std::string_view assignment;
  std::string_view flag;
  if (mode == kPulseMode) {
    assignment = "PULSEOUTPASSIGN";
    flag = "is_PulseAssign";
  } else if (mode == kFrequencyMode) {
    assignment = "FREQOUTPASSIGN";
    flag = "is_FreqAssign";
  } else if (mode == kStatusMode) {
    assignment = "STATEOUTPASSIGN";
    flag = "is_StateAssign";
  } else {
    return;
  }
  const bool assigned = run->IntegerValue(Numbered(assignment, n)) != 0;
  run->AssignUnsigned(Numbered(flag, n), assigned ? 1 : 0);
}

// The symmetry test of one output: the flag is 1 unless the output is present, qualifies and its two
// values lie on both sides of zero. The values are compared as the device holds them, in single
// precision.
template <class Qualifies>
void SymmetryTest(MethodRun& run, int n, const std::string& flag, Qualifies&& qualifies, const std::string& low,
                  const std::string& high) {
  run.Begin();
  int result = 1;
  run->AssignUnsigned(flag, result);
  IgnoreCommunication(run);
  if (ChannelPresentInMethod(run, n)) {
    if (qualifies()) {
      const float l = static_cast<float>(run->FloatValue(low));
      const float h = static_cast<float>(run->FloatValue(high));
      result = Any({All({l <= 0.0F, h <= 0.0F}), All({l >= 0.0F, h >= 0.0F})}) ? 1 : 0;
    }
    run->AssignUnsigned(flag, result);
  }
  run->SaveValues();
  IgnoreCommunication(run);
}

void FrequencySymmetry(MethodRun& run, int n) {
  SymmetryTest(
      run, n, Numbered("is_Freq", n) + "Symmetry",
      [&] { return run->IntegerValue(Numbered("FREQOUTPASSIGN", n)) != 0; }, Numbered("FREQOUTPSTARTVAL", n),
      Numbered("FREQOUTPENDVAL", n));
}

// Only the limit assignments with both switch points qualify: 7 to 21 and 30 to 89 (not the flow
// direction, which has no off value, nor the viscosity limits).
void StatusSymmetry(MethodRun& run, int n) {
  const std::string assignment = Numbered("STATEOUTPASSIGN", n);
  SymmetryTest(
      run, n, Numbered("is_State", n) + "Symmetry",
      [&] {
        return Any({All({run->IntegerValue(assignment) >= 7, run->IntegerValue(assignment) <= 21}),
                    All({run->IntegerValue(assignment) >= 30, run->IntegerValue(assignment) <= 89})});
      },
      Numbered("STATEOUTPONVAL", n), Numbered("STATEOUTPOFFVAL", n));
}

}  // namespace

void ExecuteMethodBody_IsPulseFreqAssign(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  for (int n : {1, 2}) {
    run->AssignUnsigned(Numbered("is_PulseAssign", n), 0);
    run->AssignUnsigned(Numbered("is_FreqAssign", n), 0);
    run->AssignUnsigned(Numbered("is_StateAssign", n), 0);
  }
  IgnoreCommunication(run);
  RecordAssignment(run, 1);
  RecordAssignment(run, 2);
  run->SaveValues();
  IgnoreCommunication(run);
}

void ExecuteMethodBody_IsFreq1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  FrequencySymmetry(run, 1);
}
void ExecuteMethodBody_IsFreq2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  FrequencySymmetry(run, 2);
}
void ExecuteMethodBody_IsState1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  StatusSymmetry(run, 1);
}
void ExecuteMethodBody_IsState2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  StatusSymmetry(run, 2);
}

Ref<IHartVariable> ComputeVarAttrs_is_PulseAssign1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_PulseAssign1");
}
Ref<IHartVariable> ComputeVarAttrs_is_FreqAssign1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_FreqAssign1");
}
Ref<IHartVariable> ComputeVarAttrs_is_StateAssign1(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_StateAssign1");
}
Ref<IHartVariable> ComputeVarAttrs_is_PulseAssign2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_PulseAssign2");
}
Ref<IHartVariable> ComputeVarAttrs_is_FreqAssign2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_FreqAssign2");
}
Ref<IHartVariable> ComputeVarAttrs_is_StateAssign2(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_StateAssign2");
}
Ref<IHartVariable> ComputeVarAttrs_is_Freq1Symmetry(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_Freq1Symmetry");
}
Ref<IHartVariable> ComputeVarAttrs_is_Freq2Symmetry(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_Freq2Symmetry");
}
Ref<IHartVariable> ComputeVarAttrs_is_State1Symmetry(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_State1Symmetry");
}
Ref<IHartVariable> ComputeVarAttrs_is_State2Symmetry(KernelArg k, ModelArg m, Ref<IHartVariable>& obj) {
  return LocalFlag(k, m, obj, "|en|is_State2Symmetry");
}
Ref<IHartVariable> ComputeVarValidity_is_PulseAssign1(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_FreqAssign1(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_StateAssign1(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_PulseAssign2(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_FreqAssign2(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_StateAssign2(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_Freq1Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_Freq2Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_State1Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_is_State2Symmetry(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_IsPulseFreqAssign(KernelArg k, ModelArg m, Ref<IHartMethod>& obj) {
  return FlagMethod(k, m, obj, "IsPulseFreqAssign");
}
Ref<IHartMethod> ComputeMethodValidity_IsPulseFreqAssign(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_IsFreq1Symmetry(KernelArg k, ModelArg m, Ref<IHartMethod>& obj) {
  return FlagMethod(k, m, obj, "IsFreq1Symmetry");
}
Ref<IHartMethod> ComputeMethodValidity_IsFreq1Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_IsFreq2Symmetry(KernelArg k, ModelArg m, Ref<IHartMethod>& obj) {
  return FlagMethod(k, m, obj, "IsFreq2Symmetry");
}
Ref<IHartMethod> ComputeMethodValidity_IsFreq2Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_IsState1Symmetry(KernelArg k, ModelArg m, Ref<IHartMethod>& obj) {
  return FlagMethod(k, m, obj, "IsState1Symmetry");
}
Ref<IHartMethod> ComputeMethodValidity_IsState1Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }
Ref<IHartMethod> ComputeMethodAttrs_IsState2Symmetry(KernelArg k, ModelArg m, Ref<IHartMethod>& obj) {
  return FlagMethod(k, m, obj, "IsState2Symmetry");
}
Ref<IHartMethod> ComputeMethodValidity_IsState2Symmetry(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

}  // namespace tarvelo::pulse_frequency_outputs
