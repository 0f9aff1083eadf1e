#include "display/access_state.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "commands/parameter_methods.hpp"
#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"
#include "platform/com.hpp"

namespace tarvelo::display {

using namespace frame;  // the attribute vocabulary

namespace {

// The states the entry field opens: the service access code gives service access, the customer's
// private code customer access, anything else locks. Administrator access comes from the device only.
constexpr std::int32_t kAccessService = 2;
constexpr std::int32_t kAccessCustomer = 1;
constexpr std::int32_t kLocked = 0;

constexpr std::int16_t kAccessCodeParameter = 1646;
constexpr std::int16_t kLockingStateParameter = 1648;

constexpr std::string_view kAccessCodeLabel = "|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";

// The largest code the entry field and the device's code take (four decimal digits; the smallest is 0).
constexpr int kCodeMax = 9999;

// A four-digit code: float without decimals, 0 to `max`.
void CodeType(const Ref<IHartVariable>& obj, Number max) {
  FloatType(obj, {.format = "4.0f", .range = {.min = 0, .max = max}});
}

bool PrivateCodeValid(KernelArg kernel) { return Ne(kernel, "HMISTATELOCKING", 0); }

}  // namespace

// ---- The access state ----

Ref<IHartVariable> ComputeVarAttrs_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO");
  ReadOnlyHandling(kernel, model, obj);
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"),
                  Entry(1, "|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"),
                  Entry(2, "|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"),
                  Entry(3, "|en|ACCESS ADMINISTR")});
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMISTATELOCKING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// ---- The codes ----

Ref<IHartVariable> ComputeVarAttrs_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, kAccessCodeLabel);
  // Entering a code must stay possible while locked.
  ReadWriteHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  CodeType(obj, kCodeMax);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMIACCESSCODE(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_HMIACCESSCODE_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {12});
  SetLabel(obj, kAccessCodeLabel);
  ReadWriteHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  PostEditActions(obj, {"set_locking_state_offline"});
  CodeType(obj, kCodeMax);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMIACCESSCODE_LOCAL(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// Only the customer may change the customer's code; service and administrator see it read only.
Ref<IHartVariable> ComputeVarAttrs_HMIPRIVATECODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, PrivateCodeValid(kernel));
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO");
  HandlingWhen(kernel, model, obj, [&] { return Eq(kernel, "HMISTATELOCKING", 1); });
  SetUnit(obj, "|en|");
  PostEditActions(obj, {"give_update_notice"});
  CodeType(obj, 1e21);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_HMIPRIVATECODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, PrivateCodeValid(kernel));
  return obj;
}

// ---- Code entry ----

// The service access code is a secret of the maker's service staff. It is not compiled in: it is the
// setting ServiceAccessCode under kServiceCodeKey in the system registry, four decimal digits at most.
// Without a valid setting no entered code gives service access here (the device still can, online).
std::optional<std::int32_t> ServiceAccessCodeSetting() {
  const std::optional<std::string> text =
      platform::registry::GetValue(std::string(kServiceCodeKey), "ServiceAccessCode");
  if (!text || text->empty() || text->size() > 4) return std::nullopt;
  std::int32_t code = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
  }
  return code;
}

// Whether a code, as the host reads it with LongValue, lies in the entry field's range. The host
// saturates LongValue at the 32-bit limits, so every code beyond them reads as a limit, and different
// codes beyond the same limit read as equal; both limits lie outside the range, so this test sorts
// them out without a further read. A fractional code reads as the whole number the host rounds it to
// (the one the field's "4.0f" format shows), and that number is what is compared and tested here.
bool InCodeRange(std::int32_t code) { return code >= 0 && code <= kCodeMax; }

// Two codes match only when they are equal and both lie in the entry field's range.
bool CodesMatch(std::int32_t entered, std::int32_t code) {
  return InCodeRange(entered) && InCodeRange(code) && entered == code;
}

bool IsServiceAccessCode(std::int32_t entered, const std::optional<std::int32_t>& service_code) {
  return service_code.has_value() && CodesMatch(entered, *service_code);
}

// Runs after every edit of the entry field. 0 means no code was entered. Offline the state is
// decided here, the entered code read afresh for each comparison; a code outside the field's range
// matches nothing and locks. Online the device receives the code and its own state is read back, so
// the device has the last word.
void ExecuteMethodBody_set_locking_state_offline(KernelArg kernel, ModelArg model, std::string& name,
                                                 Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  if (run->LongValue("HMIACCESSCODE_LOCAL") == 0) return;

  bool ok = false;
  const std::optional<std::int32_t> service_code = ServiceAccessCodeSetting();
  if (IsServiceAccessCode(run->LongValue("HMIACCESSCODE_LOCAL"), service_code)) {
    run->AssignLong("HMISTATELOCKING", kAccessService, ok);
  } else if (const std::int32_t entered = run->LongValue("HMIACCESSCODE_LOCAL");
             CodesMatch(entered, run->LongValue("HMIPRIVATECODE"))) {
    run->AssignLong("HMISTATELOCKING", kAccessCustomer, ok);
  } else {
    run->AssignLong("HMISTATELOCKING", kLocked, ok);
  }

  if (run->IntegerValue2("__KVX__DTM_is_online") > 0) {
    run->AssignLong("HMIACCESSCODE", run->LongValue("HMIACCESSCODE_LOCAL"), ok);
    run->AssignLong("varIdx11", kAccessCodeParameter, ok);
    run->SendCommand(175);
    // The code may be the service access code: once sent, the host keeps no copy of it, neither in
    // the values it saves below nor in those it holds when the user cancels.
    run->AssignLong("HMIACCESSCODE", 0, ok);
    if (run.Aborted()) return;
    run->AssignLong("varIdx11", kLockingStateParameter, ok);
    run->SendCommand(174);
    if (run.Aborted()) return;
  }

  run->AssignLong("HMIACCESSCODE_LOCAL", 0, ok);
  run->SaveValues();
}

// The entry method is no user-facing method: the host keeps its object as it is.
Ref<IHartMethod> ComputeMethodAttrs_set_locking_state_offline(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}
Ref<IHartMethod> ComputeMethodValidity_set_locking_state_offline(KernelArg, ModelArg, Ref<IHartMethod>& obj) {
  return obj;
}

// ---- Reading and writing the code and the state ----

void ExecuteMethodBody_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                          bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("send_HMIACCESSCODE"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("send_HMIACCESSCODE"), kernel, model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_send_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                        bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_HMIACCESSCODE"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_HMIACCESSCODE"), kernel, model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

void ExecuteMethodBody_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                          bool& in_abort) {
  commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_HMISTATELOCKING"), kernel, model, name, obj,
                                       in_abort);
}
Ref<IHartMethod> ComputeMethodAttrs_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_HMISTATELOCKING"), kernel, model, obj);
}
Ref<IHartMethod> ComputeMethodValidity_rd_HMISTATELOCKING(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

}  // namespace tarvelo::display
