// The host's services around the items: the item registry, the evaluation-error log, the kernel and
// the component model.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/variant.hpp"
#include "refhost/host_internal.hpp"

namespace tarvelo::refhost {

using host::IHartCollection;
using host::IHartItemArray;
using host::IHartMethod;
using host::IHartMethodContext;
using host::IHartVariable;
using platform::E_INVALIDARG;

namespace {

std::string Describe(const std::string& name, std::int32_t kind) {
  return "item '" + name + "' of kind " + std::to_string(kind);
}

}  // namespace

// ---- Item registry ---------------------------------------------------------------------------------

void ItemRegistryObject::Add(Ref<IHartItem> item) {
  auto ref = item->get_Reference();
  if (!ref) throw HostError(E_INVALIDARG, "IHartItemRegistry_Add", "the item has no reference to register it by");
  auto key = std::make_pair(ref->get_Name(), ref->get_Kind());
  auto found = positions_.find(key);
  if (found != positions_.end()) {
    items_[found->second] = std::move(item);
    return;
  }
  positions_.emplace(std::move(key), items_.size());
  items_.push_back(std::move(item));
}

Ref<IHartItem> ItemRegistryObject::Item(Ref<IHartReference> ref) {
  auto name = ref->get_Name();
  auto kind = ref->get_Kind();
  auto item = Find(name, kind);
  if (!item) throw HostError(E_INVALIDARG, "IHartItemRegistry_Item", Describe(name, kind) + " is not registered");
  return item;
}

std::int32_t ItemRegistryObject::get_Count() { return static_cast<std::int32_t>(items_.size()); }

Ref<IHartItem> ItemRegistryObject::get_ItemAt(std::int32_t index) {
  CheckIndex(index, items_.size(), "IHartItemRegistry_ItemAt");
  return items_[static_cast<std::size_t>(index)];
}

Ref<IHartItem> ItemRegistryObject::Find(const std::string& name, std::int32_t kind) const {
  auto found = positions_.find(std::make_pair(name, kind));
  return found == positions_.end() ? nullptr : items_[found->second];
}

namespace {

// ---- Error log -------------------------------------------------------------------------------------

class ErrorLogObject : public host::IHartErrorLog {
 public:
  explicit ErrorLogObject(StateRef state) : state_(std::move(state)) {}
  void Add(const std::string& text) override { LockState(state_, "IHartErrorLog_Add")->error_log.push_back(text); }

 private:
  StateRef state_;
};

// ---- Kernel ----------------------------------------------------------------------------------------

// The typed view of a registered item; raises when the item is of another kind.
template <class T>
Ref<T> RequireView(Ref<T> view, const Ref<IHartReference>& ref, const char* source, const char* what) {
  if (!view) throw HostError(E_INVALIDARG, source, Describe(ref->get_Name(), ref->get_Kind()) + " is not " + what);
  return view;
}

// Live items come straight from the registry, but item arrays and collections are computed first, as
// a real host would, so that their elements and members follow the current values.
class KernelObject : public host::IHartKernel {
 public:
  explicit KernelObject(StateRef state) : state_(std::move(state)) {}

  Ref<IHartVariable> Variable(Ref<IHartReference> ref) override {
    return RequireView(Registered(ref, "IHartKernel_Variable")->AsVariable(), ref, "IHartKernel_Variable",
                       "a variable");
  }
  Ref<IHartMethod> Method(Ref<IHartReference> ref) override {
    return RequireView(Registered(ref, "IHartKernel_Method")->AsMethod(), ref, "IHartKernel_Method", "a method");
  }
  Ref<IHartItemArray> ItemArray(Ref<IHartReference> ref) override {
    RequireView(Registered(ref, "IHartKernel_ItemArray")->AsItemArray(), ref, "IHartKernel_ItemArray", "an item array");
    return State("IHartKernel_ItemArray")->ComputeArrayAttrs(ref->get_Name());
  }
  Ref<IHartCollection> Collection(Ref<IHartReference> ref) override {
    RequireView(Registered(ref, "IHartKernel_Collection")->AsCollection(), ref, "IHartKernel_Collection",
                "a collection");
    return State("IHartKernel_Collection")->ComputeCollectionAttrs(ref->get_Name());
  }

  // The array as it stands is searched: the caller computed it when it asked for it. The index is
  // matched as a value, never rounded: 1.5 or "abc" equal no element's index and find nothing.
  Ref<IHartItem> ArrayElement(Ref<IHartItemArray> array, const Variant& index) override {
    auto elements = array->get_Elements();
    if (!elements) return nullptr;
    for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
      auto element = elements->get_Item(i);
      if (platform::Equal(index, Variant::Long(element->get_Index())))
        return Current(ItemNamedBy(element->get_Reference(), "IHartKernel_ArrayElement"));
    }
    return nullptr;
  }
  Ref<IHartItem> CollectionMember(Ref<IHartCollection> collection, const std::string& name) override {
    auto members = collection->get_Members();
    if (!members) return nullptr;
    for (std::int32_t i = 0; i < members->get_Count(); ++i) {
      auto member = members->get_Item(i);
      if (member->get_Name() == name)
        return Current(ItemNamedBy(member->get_Reference(), "IHartKernel_CollectionMember"));
    }
    return nullptr;
  }

 private:
  std::shared_ptr<ReferenceHost::State> State(const char* source) const { return LockState(state_, source); }
  Ref<IHartItem> Registered(const Ref<IHartReference>& ref, const char* source) const {
    return State(source)->Registered(ref->get_Name(), ref->get_Kind());
  }
  // The registered item that `ref` names; null when there is no reference or nothing registered.
  Ref<IHartItem> ItemNamedBy(const Ref<IHartReference>& ref, const char* source) const {
    if (!ref) return nullptr;
    return State(source)->registry->Find(ref->get_Name(), ref->get_Kind());
  }

  // An element or member that is itself an item array or a collection is handed out computed, so that
  // the caller can look into it (a member of an array element) as into one it asked for by name.
  Ref<IHartItem> Current(Ref<IHartItem> item) const {
    if (!item) return item;
    auto ref = item->get_Reference();
    if (ref->get_Kind() == host::kItemItemArray) {
      State("IHartKernel_ArrayElement")->ComputeArrayAttrs(ref->get_Name());
    } else if (ref->get_Kind() == host::kItemCollection) {
      State("IHartKernel_ArrayElement")->ComputeCollectionAttrs(ref->get_Name());
    }
    return item;
  }

  StateRef state_;
};

// ---- Component model -------------------------------------------------------------------------------

class ComponentModelObject : public host::IHartComponentModel {
 public:
  explicit ComponentModelObject(StateRef state) : state_(state), error_log_(NewErrorLog(std::move(state))) {}

  Ref<host::IHartItemRegistry> get_Items() override { return LockState(state_, "IHartComponentModel_Items")->registry; }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return error_log_; }
  Ref<IHartMethodContext> BeginMethod(Ref<IHartMethod> /*method*/, const std::string& name) override {
    LockState(state_, "IHartComponentModel_BeginMethod")
        ->transcript.push_back(ServiceCall{"BeginMethod", {Variant::String(name)}});
    return NewMethodContext(state_);
  }

 private:
  StateRef state_;
  Ref<host::IHartErrorLog> error_log_;
};

}  // namespace

Ref<host::IHartErrorLog> NewErrorLog(StateRef state) { return std::make_shared<ErrorLogObject>(std::move(state)); }
Ref<host::IHartKernel> NewKernel(StateRef state) { return std::make_shared<KernelObject>(std::move(state)); }
Ref<host::IHartComponentModel> NewComponentModel(StateRef state) {
  return std::make_shared<ComponentModelObject>(std::move(state));
}

}  // namespace tarvelo::refhost
