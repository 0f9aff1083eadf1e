/*
 * Helpers for method attributes and bodies: class flags, the online-only validity and joining
 * multi-language texts. MethodRun opens a method context, takes its services and, when a cancel is
 * seen, runs the queued abort methods.
 */
#include "frame/methods.hpp"

#include "frame/conditions.hpp"
#include "frame/lookup.hpp"

namespace tarvelo::frame {

using platform::CreateInstance;

void ResetMethodClass(KernelArg, ModelArg, const Ref<host::IHartMethodClassSet>& class_set) {
  // Flags 0 through 10 inclusive are all cleared before SetMethodClass sets the one it needs.
  for (std::int32_t flag = 0; flag <= 10; ++flag) class_set->put_Flag(flag, false);
}

void SetMethodClass(KernelArg kernel, ModelArg model, const Ref<IHartMethod>& obj, int flag) {
  auto class_set = obj->get_Classes();
  ResetMethodClass(kernel, model, class_set);
  class_set->put_Flag(flag, true);
}

void OnlineOnlyValidity(KernelArg kernel, const Ref<IHartMethod>& obj) {
  obj->put_Validity(true);
  // Validity is put twice, True first and then the comparison result, which is the value the
  // object keeps.
  obj->put_Validity(Gt(kernel, "__KVX__DTM_is_online", 0));
}

std::string JoinTexts(std::string_view english, std::string_view french, std::string_view german,
                      std::string_view japanese) {
  std::string text(english);
  // Each non-empty part is appended after its tag: ("Start", "", "Beginn", "") gives
  // Start|de|Beginn.
  if (!french.empty()) text.append("|fr|").append(french);
  if (!german.empty()) text.append("|de|").append(german);
  if (!japanese.empty()) text.append("|kt|").append(japanese);
  return text;
}

MethodRun::MethodRun(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj, bool& in_abort)
    : kernel_(kernel), model_(model), name_(name), obj_(obj), in_abort_(in_abort) {}

Ref<IHartMethodLocal> MethodRun::NewLocal(std::int32_t size) {
  auto local = CreateInstance<IHartMethodLocal>(host::clsid::MethodLocal);
  local->put_Size(size);
  return local;
}

void MethodRun::Begin() {
  // Must run before Aborted or operator->, because both use services_.
  context_ = model_->BeginMethod(obj_, name_);
  services_ = platform::QueryInterface<IHartMethodServices>(context_);
  if (!services_) {
    throw platform::HostError(platform::E_NOINTERFACE, "BeginMethod", "the method context offers no services");
  }
}

bool MethodRun::Aborted() {
  bool aborted = false;
  services_->Aborted(aborted);
  // When this run is itself an abort method, a cancel answers false and the abort path is not
  // entered again.
  if (!aborted || in_abort_) return false;
  AbortPath();
  return true;
}

void MethodRun::AbortPath() {
  // Run every queued abort method by name, as an abort method, with this run's own object.
  auto queued = services_->AbortMethods();
  for (std::int32_t i = 0; i < queued->get_Count(); ++i) {
    auto ref = queued->get_Item(i);
    model_->get_Items()->Item(ref)->AsMethod();  // the method must be registered
    std::string method_name = ref->get_Name();
    // The queued bodies run with in_abort set to true, so their own Aborted() calls answer false.
    bool as_abort_method = true;
    ExecuteMethodBodyByName(kernel_, model_, method_name, obj_, as_abort_method);
  }
  // Then tell the kernel about each of them.
  queued = services_->AbortMethods();
  for (std::int32_t i = 0; i < queued->get_Count(); ++i) kernel_->Method(queued->get_Item(i));
}

Ref<platform::ICollection> LocalsCollection(std::initializer_list<NamedLocal> locals) {
  auto collection = platform::NewCollection();
  for (const NamedLocal& local : locals) collection->Add(local.value, std::string(local.name));
  return collection;
}

}  // namespace tarvelo::frame
