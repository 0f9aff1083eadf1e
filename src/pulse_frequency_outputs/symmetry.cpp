/*
 * Provides the host-side flag variables and flag methods for the two pulse/frequency channels.
 * IsPulseFreqAssign first zeroes all six assignment flags. For each channel that is present, it
 * then sets the flag of the current operation mode from that mode's assignment and saves the
 * values once. Each of the four symmetry methods passes a constant SymmetryTest record to
 * RunSymmetryTest: the record names the flag, a presence test, an assignment test and two limit
 * variables. The attribute procedures give every flag a label, class and unsigned type, the
 * validity procedures return their object unchanged, and the header's tables expose all of them by
 * item name.
 */
#include "pulse_frequency_outputs/symmetry.hpp"

#include "frame/methods.hpp"
#include "frame/symmetry_test.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// Both hardware-table entries are compared with this value, so it is the one place to change if
// that module value changes.
constexpr int kPulseFrequencyModule = 68;

// A flag kept by the host: written only by its method, never validated or handled here.
Ref<IHartVariable> LocalFlag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Works on the host's object in place and returns the same reference, so the caller's obj and
  // the returned value are one object.
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {12});
  UnsignedType(obj);
  return obj;
}

// Unlike LocalFlag, sets the label directly through put_Label and gives the method class as a
// single value, not a list.
Ref<IHartMethod> FlagMethod(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj, std::string_view label) {
  obj->put_Label(std::string(label));
  SetMethodClass(kernel, model, obj, 8);
  return obj;
}

// The presence rule read through the method services; both slots are read every time.
bool ChannelPresentInMethod(const Ref<IHartMethodServices>& services, int n) {
  // Channel 1 needs the module in either slot and channel 2 in both. With slot2 matching and slot3
  // not, n = 1 gives true and n = 2 gives false. Any n other than 1 takes the All branch.
  const bool slot2 = services->IntegerValue("HWBLOCKTABLEENTRY2") == kPulseFrequencyModule;
  const bool slot3 = services->IntegerValue("HWBLOCKTABLEENTRY3") == kPulseFrequencyModule;
  return n == 1 ? Any({slot2, slot3}) : All({slot2, slot3});
}

// The flag of the channel's current mode is 1 while that mode's assignment is not OFF; the other
// modes' flags keep the 0 written before.
void RecordAssignment(MethodRun& run, int n) {
  // An absent channel returns without writing, so its three flags keep the zeros that
  // ExecuteMethodBody_IsPulseFreqAssign wrote before calling this.
  if (!ChannelPresentInMethod(run.services(), n)) return;
  // The mode selects which assignment variable is read and which flag is written. Only one of the
  // three flags per channel can become 1 in a run.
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
    // A mode that is none of the three also leaves all three flags of the channel at 0.
    return;
  }
  // Any nonzero assignment counts as assigned. For example, channel 2 in frequency mode with a
  // frequency assignment of 3 writes 1 to its frequency flag, while its pulse and status flags
  // stay 0.
  const bool assigned = run->IntegerValue(Numbered(assignment, n)) != 0;
  run->AssignUnsigned(Numbered(flag, n), assigned ? 1 : 0);
}

// The symmetry tests of the frequency and status outputs: present as above.
template <int N>
bool OutputPresent(const Ref<IHartMethodServices>& services) {
  return ChannelPresentInMethod(services, N);
}

template <int N>
bool FrequencyAssigned(const Ref<IHartMethodServices>& services) {
  // Looks only at the frequency assignment, not at the operation mode, unlike RecordAssignment.
  return services->IntegerValue(Numbered("FREQOUTPASSIGN", N)) != 0;
}

// Only the limit assignments with both switch points qualify: 7 to 21 and 30 to 89 (not the flow
// direction, which has no off value, nor the viscosity limits). Each term reads the assignment afresh.
template <int N>
bool StatusLimitAssigned(const Ref<IHartMethodServices>& services) {
  // Worked bounds: assignments 7 and 21 qualify, 22 to 29 do not, 30 and 89 qualify, and 90 or any
  // negative value does not.
  const std::string assignment = Numbered("STATEOUTPASSIGN", N);
  return Any({All({services->IntegerValue(assignment) >= 7, services->IntegerValue(assignment) <= 21}),
              All({services->IntegerValue(assignment) >= 30, services->IntegerValue(assignment) <= 89})});
}

// The fields are, in order, the flag written, the presence test, the assignment test and the two
// limit variables; the order must follow SymmetryTest's declaration. Frequency tests use start and
// end values, status tests use on and off values.
constexpr SymmetryTest kFrequency1{"is_Freq1Symmetry", OutputPresent<1>, FrequencyAssigned<1>, "FREQOUTPSTARTVAL1",
                                   "FREQOUTPENDVAL1"};
constexpr SymmetryTest kFrequency2{"is_Freq2Symmetry", OutputPresent<2>, FrequencyAssigned<2>, "FREQOUTPSTARTVAL2",
                                   "FREQOUTPENDVAL2"};
constexpr SymmetryTest kStatus1{"is_State1Symmetry", OutputPresent<1>, StatusLimitAssigned<1>, "STATEOUTPONVAL1",
                                "STATEOUTPOFFVAL1"};
constexpr SymmetryTest kStatus2{"is_State2Symmetry", OutputPresent<2>, StatusLimitAssigned<2>, "STATEOUTPONVAL2",
                                "STATEOUTPOFFVAL2"};

}  // namespace

void ExecuteMethodBody_IsPulseFreqAssign(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                         bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.NewLocal(3);  // the status local of a device method, never used by this one
  run.Begin();
  // Zeroing all six flags up front means an absent channel or an unknown mode ends at 0, and a 1
  // left by an earlier run cannot survive.
  for (int n : {1, 2}) {
    run->AssignUnsigned(Numbered("is_PulseAssign", n), 0);
    run->AssignUnsigned(Numbered("is_FreqAssign", n), 0);
    run->AssignUnsigned(Numbered("is_StateAssign", n), 0);
  }
  IgnoreCommunication(run.services());
  // Channel 1 is recorded before channel 2, and both are recorded before the single save below.
  RecordAssignment(run, 1);
  RecordAssignment(run, 2);
  // One save after both channels stores all six flags together, including the zeros of channels
  // that were skipped.
  run->SaveValues();
  IgnoreCommunication(run.services());
}

void ExecuteMethodBody_IsFreq1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  // Each symmetry body only selects its test record; the shared procedure does the reading and
  // writing.
  RunSymmetryTest(kFrequency1, kernel, model, name, obj, in_abort);
}
void ExecuteMethodBody_IsFreq2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                       bool& in_abort) {
  RunSymmetryTest(kFrequency2, kernel, model, name, obj, in_abort);
}
void ExecuteMethodBody_IsState1Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  RunSymmetryTest(kStatus1, kernel, model, name, obj, in_abort);
}
void ExecuteMethodBody_IsState2Symmetry(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  RunSymmetryTest(kStatus2, kernel, model, name, obj, in_abort);
}

// Variable labels carry the "|en|" prefix before the item name, while the method labels below are
// the bare method names.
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
// The validity procedures change nothing, so each flag keeps whatever validity its host object
// already has.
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
// Each method's attribute procedure only sets the label and method class; the matching validity
// procedure returns the object as given.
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
