// The reference host: an in-memory implementation of every host interface.
//
// It is what the tests, the tarvelo-dd tool and the benchmarks run the component on. It keeps a value
// store (item values by name), the item registry, the evaluation-error log, the host lists handed to
// the Init members, and a transcript of every method service call. Kernel look-ups of item arrays,
// array elements, collections and collection members are resolved through the component's own Compute
// members on the registered objects, as a real host resolves them.
//
// Like a real host it hands every Compute request the registered item object with no lists left over
// from an earlier request (enumeration and bit entries, transactions, response codes), so an entry
// whose condition no longer holds disappears. Assignments and CopyValue change the value store only;
// they never run action lists.
//
// While a ReferenceHost exists it is the provider of the host's classes in the platform's creation
// service; only one may exist at a time (a second one raises E_FAIL).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/components.hpp"
#include "host/hart.hpp"

namespace tarvelo::refhost {

using host::IDDDataModel;
using platform::Ref;
using platform::Variant;

// One recorded call of a method service (or of IHartComponentModel_BeginMethod, recorded as
// "BeginMethod" with the method name). `service` is the member name without its interface prefix.
struct ServiceCall {
  std::string service;
  std::vector<Variant> args;
};

// Scripted behaviour of the device and the user during method runs.
struct MethodScript {
  // Answers to value-entry dialogs (GetDeviceVariableValue), taken in order (a used answer leaves the
  // list); an answer that reads as a number is stored as a Double (Long when integral), any other
  // answer as a String. When the answers are used up, the dialog leaves the value unchanged.
  std::vector<std::string> answers;
  // The user cancels at the abort_at-th Aborted query (1-based) of a method run: from that query on,
  // Aborted reports true. Each run (each BeginMethod, abort methods included) counts its own queries.
  // 0: never.
  int abort_at = 0;
  // Bytes left in the status buffer by SendCommandExt: response code, device status, comm status.
  int response_code = 0;
  int device_status = 0;
  int comm_status = 0;
  // The user's language for ResolveText.
  std::string language = "en";
};

class ReferenceHost {
 public:
  explicit ReferenceHost(Ref<IDDDataModel> model);
  ~ReferenceHost();
  ReferenceHost(const ReferenceHost&) = delete;
  ReferenceHost& operator=(const ReferenceHost&) = delete;

  // ---- Device values ----
  void SetValue(const std::string& name, const Variant& value);
  Variant GetValue(const std::string& name) const;  // Empty when never set
  const std::map<std::string, Variant>& Values() const;

  // ---- Registration ----
  // Runs every Init member of the model with this host's component model and lists.
  void InitAll();
  // Computes every registered variable once, in registration order, as a host does when it opens the
  // device. Enumerations that copy their texts from a lookup-table variable need that variable
  // computed first. An error of one variable does not stop the others.
  void ComputeAllVariables();
  Ref<host::IHartKernel> Kernel();
  Ref<host::IHartComponentModel> ComponentModel();
  Ref<host::IHartReferenceList> CommandList();
  Ref<host::IHartReferenceList> RelationList();
  // A second registration of a name and kind replaces the first in place (same registration position).
  Ref<host::IHartItemRegistry> Registry();
  // The registered item of that name and kind, or null.
  Ref<host::IHartItem> FindItem(const std::string& name, std::int32_t kind);

  // ---- Requests, as a host makes them ----
  // Each takes the registered object (raising E_INVALIDARG when the name is not registered with that
  // kind), strips the lists of an earlier request, and calls the model's member.
  Ref<host::IHartVariable> ComputeVarAttrs(const std::string& name);
  bool ComputeVarValidity(const std::string& name);
  Ref<host::IHartMenu> ComputeMenuAttrs(const std::string& name);
  Ref<host::IHartCommand> ComputeCmdAttrs(const std::string& name);
  Ref<host::IHartMethod> ComputeMethodAttrs(const std::string& name);
  bool ComputeMethodValidity(const std::string& name);
  Ref<host::IHartRefreshRelation> ComputeRefreshSpecifier(const std::string& name);
  Ref<host::IHartCollection> ComputeCollectionAttrs(const std::string& name);
  Ref<host::IHartItemArray> ComputeArrayAttrs(const std::string& name);
  // Runs the method body with InAbort false.
  void ExecuteMethod(const std::string& name);

  // ---- Records ----
  MethodScript& Script();
  const std::vector<ServiceCall>& Transcript() const;
  void ClearTranscript();
  const std::vector<std::string>& ErrorLog() const;
  void ClearErrorLog();

  // One language's part of a multi-language text: the part tagged with `language`, else the untagged
  // part, else the English part, else "".
  static std::string ResolveText(const std::string& text, const std::string& language = "en");

  struct State;  // shared with the host objects it creates

 private:
  std::shared_ptr<State> state_;
};

// Forwards every kernel call to another kernel; a test derives from it and overrides the one call it
// wants to fail or change.
class KernelWrapper : public host::IHartKernel {
 public:
  explicit KernelWrapper(Ref<host::IHartKernel> target) : target_(std::move(target)) {}
  Ref<host::IHartVariable> Variable(Ref<host::IHartReference> ref) override { return target_->Variable(ref); }
  Ref<host::IHartItemArray> ItemArray(Ref<host::IHartReference> ref) override { return target_->ItemArray(ref); }
  Ref<host::IHartCollection> Collection(Ref<host::IHartReference> ref) override {
    return target_->Collection(ref);
  }
  Ref<host::IHartMethod> Method(Ref<host::IHartReference> ref) override { return target_->Method(ref); }
  Ref<host::IHartItem> ArrayElement(Ref<host::IHartItemArray> array, const Variant& index) override {
    return target_->ArrayElement(array, index);
  }
  Ref<host::IHartItem> CollectionMember(Ref<host::IHartCollection> collection, const std::string& name) override {
    return target_->CollectionMember(collection, name);
  }

 protected:
  Ref<host::IHartKernel> target_;
};

}  // namespace tarvelo::refhost
