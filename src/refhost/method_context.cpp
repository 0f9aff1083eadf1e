// The method context: the services a method body uses during one run.
//
// Every service call is written to the host's transcript, in call order, with the arguments it was
// given (out-arguments excepted). Values are read from and written to the host's value store; no
// command goes anywhere and no action list runs. The device's and the user's answers come from the
// host's MethodScript.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/com.hpp"
#include "refhost/host_internal.hpp"

namespace tarvelo::refhost {

using host::IHartMethodLocal;
using host::IHartReferenceList;
using platform::E_INVALIDARG;
using platform::HostError;
using platform::ICollection;

namespace {

// A value-entry answer as the user typed it: a number when it reads as one, Long when integral.
Variant AnswerValue(const std::string& answer) {
  double number = 0;
  if (!platform::TryNumber(Variant::String(answer), number)) return Variant::String(answer);
  // The numeric reading becomes Long only when it has no fraction and fits in 32 bits: "42" gives
  // Long 42, while "2.5" gives Double 2.5. A whole number beyond the 32-bit range also stays
  // Double. Text that does not read as a number, such as "abc", is kept as a String.
  const bool integral = std::trunc(number) == number && number >= std::numeric_limits<std::int32_t>::min() &&
                        number <= std::numeric_limits<std::int32_t>::max();
  return integral ? Variant::Long(static_cast<std::int32_t>(number)) : Variant::Double(number);
}

// Every service first calls Record, which gets the shared host state, appends the call to the
// transcript and hands the state back. The service then reads or writes values or script data
// through that state. The abort-method list and the count of Aborted queries belong to this
// context alone.
class MethodContextObject : public host::IHartMethodContext, public host::IHartMethodServices {
 public:
  explicit MethodContextObject(StateRef state) : state_(std::move(state)) {}

  // ---- Commands ----
  std::int32_t SendCommand(std::int32_t number) override {
    // Commands are only recorded. Every one of them reports 0.
    Record("SendCommand", {Variant::Long(number)});
    return 0;
  }
  std::int32_t SendCommandTrans(std::int32_t number, std::int32_t transaction) override {
    Record("SendCommandTrans", {Variant::Long(number), Variant::Long(transaction)});
    return 0;
  }
  std::int32_t SendCommandExt(std::int32_t number, Ref<IHartMethodLocal> status) override {
    // The call is recorded before the status is filled. Bytes 0 to 2 of the status come from the
    // script's response code, device status and communication status. Nothing here advances the
    // script, so every extended command in a run reports the same three bytes.
    auto state = Record("SendCommandExt", {Variant::Long(number)});
    status->put_Byte(0, state->script.response_code);
    status->put_Byte(1, state->script.device_status);
    status->put_Byte(2, state->script.comm_status);
    return 0;
  }

  // ---- Values ----
  std::int16_t IntegerValue(const std::string& name) override {
    // A name that was never stored yields an empty Variant, and that empty Variant is what gets
    // converted.
    return platform::ToInt16(ValueOf("IntegerValue", name));
  }
  std::int16_t IntegerValue2(const std::string& name) override {
    return platform::ToInt16(ValueOf("IntegerValue2", name));
  }
  std::int32_t LongValue(const std::string& name) override { return platform::ToInt32(ValueOf("LongValue", name)); }
  double FloatValue(const std::string& name) override { return platform::ToDouble(ValueOf("FloatValue", name)); }

  std::int32_t AssignInteger(const std::string& name, std::int16_t value) override {
    Assign("AssignInteger", name, Variant::Integer(value));
    return 0;
  }
  std::int32_t AssignUnsigned(const std::string& name, std::int32_t value) override {
    // The value is stored as a Long exactly as given, with no unsigned reinterpretation.
    Assign("AssignUnsigned", name, Variant::Long(value));
    return 0;
  }
  std::int32_t AssignLong(const std::string& name, std::int32_t value, bool& ok) override {
    Assign("AssignLong", name, Variant::Long(value));
    // The store accepts every assignment, so ok is always set to true.
    ok = true;
    return 0;
  }
  std::int32_t AssignFloat(const std::string& name, double value, bool& ok) override {
    Assign("AssignFloat", name, Variant::Double(value));
    ok = true;
    return 0;
  }
  std::int32_t CopyValue(const std::string& destination, const std::string& source) override {
    // When the source has no stored value, the destination is set to an empty Variant rather than
    // being left as it was.
    auto state = Record("CopyValue", {Variant::String(destination), Variant::String(source)});
    state->values[destination] = StoredValue(*state, source);
    return 0;
  }

  // ---- Texts and dialogs ----
  std::string ResolveText(const std::string& text) override {
    auto state = Record("ResolveText", {Variant::String(text)});
    return ReferenceHost::ResolveText(text, state->script.language);
  }
  void SetLocals(Ref<ICollection> locals) override {
    std::vector<Variant> keys;
    // The collection's keys are read from 1 through Count. Only the key names reach the
    // transcript, not their values.
    for (std::int32_t i = 1; i <= locals->Count(); ++i) keys.push_back(Variant::String(locals->Key(i)));
    Record("SetLocals", std::move(keys));
  }
  std::int32_t Acknowledge(const std::string& text, std::int32_t options) override {
    Record("Acknowledge", {Variant::String(text), Variant::Long(options)});
    return 0;
  }
  // The next scripted answer becomes the value; with no answer left the value stays as it is.
  std::int32_t GetDeviceVariableValue(const std::string& prompt, std::int32_t options,
                                      const std::string& name) override {
    auto state =
        Record("GetDeviceVariableValue", {Variant::String(prompt), Variant::Long(options), Variant::String(name)});
    auto& answers = state->script.answers;
    // The call is already in the transcript. With no answers left, the value stays as it is and 0
    // is still returned.
    if (answers.empty()) return 0;
    // Answers are consumed front first. Given answers "5" then "x", the first call stores Long 5,
    // the second stores String "x", and a third changes nothing.
    state->values[name] = AnswerValue(answers.front());
    answers.erase(answers.begin());
    return 0;
  }
  std::int32_t DisplayResponseStatus(std::int32_t command, std::int32_t response_code) override {
    Record("DisplayResponseStatus", {Variant::Long(command), Variant::Long(response_code)});
    return 0;
  }

  // ---- Handling of responses and status ----
  void SetResponseCodeAction(std::int32_t code, std::int32_t action) override {
    // Each of these action settings is only recorded. Nothing stores or applies it.
    Record("SetResponseCodeAction", {Variant::Long(code), Variant::Long(action)});
  }
  void SetNoDeviceAction(std::int32_t action) override { Record("SetNoDeviceAction", {Variant::Long(action)}); }
  void SetCommErrorAction(std::int32_t action) override { Record("SetCommErrorAction", {Variant::Long(action)}); }
  void SetDeviceStatusAction(std::int32_t mask, std::int32_t action) override {
    Record("SetDeviceStatusAction", {Variant::Long(mask), Variant::Long(action)});
  }
  void SetXmtrStatusAction(std::int32_t mask, std::int32_t action) override {
    Record("SetXmtrStatusAction", {Variant::Long(mask), Variant::Long(action)});
  }
  void SetXmtrCommErrorAction(std::int32_t action) override {
    Record("SetXmtrCommErrorAction", {Variant::Long(action)});
  }

  // ---- Abort ----
  void AddAbortMethod(const std::string& name, bool& ok) override {
    Record("AddAbortMethod", {Variant::String(name)});
    // Names are kept in the order they were added, and repeated names become repeated entries.
    abort_methods_.push_back(NewReference(name, host::kItemMethod));
    ok = true;
  }
  // The user's cancel is scripted per run: the abort_at-th query of this context and every later one
  // report true.
  void Aborted(bool& aborted) override {
    auto state = Record("Aborted", {});
    // The query is counted before the comparison. With abort_at 3, queries 1 and 2 report false,
    // and query 3 and every later one report true. An abort_at of 0 or less never reports true.
    ++aborted_queries_;
    aborted = state->script.abort_at > 0 && aborted_queries_ >= state->script.abort_at;
  }
  Ref<IHartReferenceList> AbortMethods() override {
    Record("AbortMethods", {});
    auto list = NewReferenceList();
    for (const auto& ref : abort_methods_) list->Add(ref, host::kAppend, 0);
    return list;
  }

  std::int32_t SaveValues() override {
    Record("SaveValues", {});
    return 0;
  }
  double FloatFunction(double value) override {
    Record("FloatFunction", {Variant::Double(value)});
    return value;
  }

 private:
  // service.c_str() is passed to LockState before service is moved into the transcript entry.
  // Reversing these steps would hand LockState a moved-from string.
  std::shared_ptr<ReferenceHost::State> Record(std::string service, std::vector<Variant> args) {
    auto state = LockState(state_, service.c_str());
    state->transcript.push_back(ServiceCall{std::move(service), std::move(args)});
    return state;
  }
  // An unknown name gives a default Variant, and the store is left unchanged.
  static Variant StoredValue(const ReferenceHost::State& state, const std::string& name) {
    auto it = state.values.find(name);
    return it == state.values.end() ? Variant() : it->second;
  }
  Variant ValueOf(const char* service, const std::string& name) {
    return StoredValue(*Record(service, {Variant::String(name)}), name);
  }
  void Assign(const char* service, const std::string& name, const Variant& value) {
    // The assignment is recorded first, and the value is then stored under the same state the call
    // returned.
    Record(service, {Variant::String(name), value})->values[name] = value;
  }

  StateRef state_;
  std::vector<Ref<host::IHartReference>> abort_methods_;
  // This count starts at 0 for each context. A fresh context, like the one BeginMethod creates,
  // restarts the abort_at count.
  int aborted_queries_ = 0;
};

}  // namespace

// Each call builds a separate context that shares the host state but has its own abort list and
// query count.
Ref<host::IHartMethodContext> NewMethodContext(StateRef state) {
  return std::make_shared<MethodContextObject>(std::move(state));
}

}  // namespace tarvelo::refhost
