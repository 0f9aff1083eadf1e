// Private parts of the reference host: the state its objects share and the factories of those objects.
//
// Ownership: the ReferenceHost owns one State; the State owns the registry, the kernel, the component
// model and the two host lists. Every host object that needs the state (variables for their values,
// the kernel, the component model, method contexts) holds it weakly, so nothing keeps the state alive
// in a cycle, and an object used after its host is gone raises E_FAIL instead of touching freed data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/hart.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::refhost {

using host::IHartItem;
using host::IHartReference;
using platform::HostError;

// The item registry: items by name and kind, in registration order.
class ItemRegistryObject : public host::IHartItemRegistry {
 public:
  // A second item of the same name and kind replaces the first one in place: it takes the first one's
  // position in the registration order, and the first one is no longer found.
  void Add(Ref<IHartItem> item) override;
  Ref<IHartItem> Item(Ref<IHartReference> ref) override;
  std::int32_t get_Count() override;
  Ref<IHartItem> get_ItemAt(std::int32_t index) override;

  // The registered item of that name and kind, or null.
  Ref<IHartItem> Find(const std::string& name, std::int32_t kind) const;

 private:
  std::vector<Ref<IHartItem>> items_;
  std::map<std::pair<std::string, std::int32_t>, std::size_t> positions_;
};

struct ReferenceHost::State {
  Ref<IDDDataModel> model;
  std::map<std::string, Variant> values;
  std::vector<std::string> error_log;
  std::vector<ServiceCall> transcript;
  MethodScript script;

  std::shared_ptr<ItemRegistryObject> registry;
  Ref<host::IHartKernel> kernel;
  Ref<host::IHartComponentModel> component_model;
  Ref<host::IHartReferenceList> command_list;
  Ref<host::IHartReferenceList> relation_list;

  // The registered item of that name and kind; raises E_INVALIDARG when there is none.
  Ref<IHartItem> Registered(const std::string& name, std::int32_t kind) const;

  // The requests behind ReferenceHost's Compute members, shared with the kernel.
  Ref<host::IHartItemArray> ComputeArrayAttrs(const std::string& name);
  Ref<host::IHartCollection> ComputeCollectionAttrs(const std::string& name);
};

using StateRef = std::weak_ptr<ReferenceHost::State>;

// The state behind `state`; raises E_FAIL, naming `source`, when its host no longer exists.
std::shared_ptr<ReferenceHost::State> LockState(const StateRef& state, const char* source);

// Raises DISP_E_BADINDEX unless 0 <= index < count.
void CheckIndex(std::int32_t index, std::size_t count, const char* source);

// ---- Factories of the host objects ----

Ref<IHartReference> NewReference(const std::string& name, std::int32_t kind);
Ref<host::IHartReferenceList> NewReferenceList();
Ref<host::IHartKernel> NewKernel(StateRef state);
Ref<host::IHartComponentModel> NewComponentModel(StateRef state);
Ref<host::IHartErrorLog> NewErrorLog(StateRef state);
// A fresh method context; the object also implements IHartMethodServices.
Ref<host::IHartMethodContext> NewMethodContext(StateRef state);

// Registers a factory for every class identifier of host::clsid with the platform's creation
// service, and removes them again.
void RegisterHostClasses(const StateRef& state);
void UnregisterHostClasses();

// ---- Leftovers of an earlier request ----

// Removes the enumeration and bit entries of the variable's current type object.
void StripEarlierEntries(const Ref<host::IHartVariable>& variable);
// Empties the command's transaction list and removes its response-code list.
void StripEarlierLists(const Ref<host::IHartCommand>& command);

}  // namespace tarvelo::refhost
