// Method attributes and the method-body template.
//
// A body reads like the description:
//
//   void ExecuteMethodBody_reset_config_change_flag(KernelArg kernel, ModelArg model, std::string& name,
//                                                   Ref<IHartMethod>& obj, bool& in_abort) {
//     MethodRun run(kernel, model, name, obj, in_abort);
//     run.Begin();
//     run->SendCommand(38);
//     if (run.Aborted()) return;
//   }
//
// Aborted() is the abort test that follows every command send, dialog and response display: when the
// user cancelled and the method does not itself run as an abort method, it runs the queued abort
// methods (the abort path) and answers true, and the body returns without saving.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/procedures.hpp"
#include "platform/com.hpp"

namespace tarvelo::frame {

using host::IHartMethodLocal;
using host::IHartMethodServices;

// ---- Attributes ----

// Clears the 11 method class flags, 0 to 10 in ascending order.
void ResetMethodClass(KernelArg kernel, ModelArg model, const Ref<host::IHartMethodClassSet>& class_set);
// ResetMethodClass, then the method's one class.
void SetMethodClass(KernelArg kernel, ModelArg model, const Ref<IHartMethod>& obj, int flag);
// The validity of the parameter read and write methods: True, then (__KVX__DTM_is_online > 0).
void OnlineOnlyValidity(KernelArg kernel, const Ref<IHartMethod>& obj);

// ---- Multi-language message texts ----

// One text from its untagged English part and its French, German and romanised Japanese parts, joined
// in that order; a missing part (empty) is left out.
std::string JoinTexts(std::string_view english, std::string_view french, std::string_view german,
                      std::string_view japanese);

// ---- Bodies ----

class MethodRun {
 public:
  MethodRun(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj, bool& in_abort);

  // Method locals, created and sized before the context is opened.
  Ref<IHartMethodLocal> NewLocal(std::int32_t size);

  // Opens the method context with the body's own object and name.
  void Begin();

  // The context's services (valid after Begin).
  IHartMethodServices* operator->() const { return services_.operator->(); }
  const Ref<IHartMethodServices>& services() const { return services_; }

  // The abort test: reads the aborted state; when it is set and the method does not run as an abort
  // method, takes the abort path and answers true (the body then returns).
  bool Aborted();

  // Response code, device status and communication status left by SendCommandExt.
  static std::int32_t ResponseCode(const Ref<IHartMethodLocal>& status) { return status->get_Byte(0) & 0xFF; }

 private:
  void AbortPath();

  KernelArg kernel_;
  ModelArg model_;
  std::string& name_;
  Ref<IHartMethod>& obj_;
  bool& in_abort_;
  Ref<host::IHartMethodContext> context_;
  Ref<IHartMethodServices> services_;
};

// A dialog's locals, keyed by their names, for SetLocals.
struct NamedLocal {
  std::string_view name;
  platform::Variant value;
};
Ref<platform::ICollection> LocalsCollection(std::initializer_list<NamedLocal> locals);

}  // namespace tarvelo::frame
