#include "server/server.hpp"

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/entry_classes.hpp"
#include "frame/identity_constants.hpp"

namespace tarvelo::server {
namespace {

using platform::Guid;
using platform::HRESULT;
using platform::IUnknown;
using platform::Ref;

// ---- Module lifetime -----------------------------------------------------------------------------
// How many objects made by this module are alive, and how many LockServer locks are held. This count is
// in-process server machinery, not device logic (the device classes keep no state at all): it exists
// only so that DllCanUnloadNow can tell the host whether unloading is safe. Every object handed out here
// runs this module's code when its last reference goes (its destructor and the deleter below), so none
// may outlive the module. Atomic because a host may release objects of different apartments on
// different threads at once.
std::atomic<long> g_live_objects{0};
std::atomic<long> g_server_locks{0};

// A new T whose destruction takes it off the module's count.
template <class T, class... Args>
std::shared_ptr<T> MakeModuleObject(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  ++g_live_objects;
  // Should the shared_ptr's own allocation fail, it runs the deleter itself, so the count stays right.
  return std::shared_ptr<T>(object, [](T* p) {
    delete p;
    --g_live_objects;
  });
}

// ---- The classes this module serves --------------------------------------------------------------

struct ServedClass {
  std::string_view prog_id;
  Guid class_id;
  // The class's own default interface. It has no members; an object viewed through it is the object
  // itself, from which the host asks for the host interface.
  Guid default_iid;
  std::string_view default_interface_name;
  Guid host_iid;  // IKernelInformation or IDDDataModel
  Ref<IUnknown> (*create)();
};

Ref<IUnknown> NewKernelInformation() {
  return Ref<host::IKernelInformation>(MakeModuleObject<frame::KernelInformation>());
}

Ref<IUnknown> NewDDDataModel() { return Ref<host::IDDDataModel>(MakeModuleObject<frame::DDDataModel>()); }

constexpr std::array<ServedClass, 2> kServedClasses{{
    {frame::kKernelInformationProgId, frame::kKernelInformationClassId, frame::kKernelInformationDefaultIid,
     "_KernelInformation", frame::kIKernelInformationIid, &NewKernelInformation},
    {frame::kDDDataModelProgId, frame::kDDDataModelClassId, frame::kDDDataModelDefaultIid, "_DDDataModel",
     frame::kIDDDataModelIid, &NewDDDataModel},
}};

const ServedClass* FindServedClass(const Guid& class_id) {
  for (const ServedClass& served : kServedClasses) {
    if (served.class_id == class_id) return &served;
  }
  return nullptr;
}

class ClassFactory final : public IClassFactory {
 public:
  explicit ClassFactory(const ServedClass& served) : served_(served) {}

  HRESULT CreateInstance(const Guid& iid, Ref<IUnknown>* out) override {
    if (out == nullptr) return platform::E_POINTER;
    *out = nullptr;
    if (iid != kIidUnknown && iid != served_.host_iid && iid != served_.default_iid) return platform::E_NOINTERFACE;
    try {
      *out = served_.create();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
    return platform::S_OK;
  }

  HRESULT LockServer(bool lock) override {
    if (lock) {
      ++g_server_locks;
      return platform::S_OK;
    }
    // Never below zero: an unbalanced unlock must not cancel a lock that another client holds.
    long held = g_server_locks.load();
    do {
      if (held == 0) return platform::E_FAIL;
    } while (!g_server_locks.compare_exchange_weak(held, held - 1));
    return platform::S_OK;
  }

 private:
  const ServedClass& served_;
};

// ---- Registration --------------------------------------------------------------------------------
// One table of everything the server registers, used by both DllRegisterServer (which writes the values)
// and DllUnregisterServer (which deletes each tree), so the two cannot disagree.

struct RegistryValue {
  std::string subkey;  // below the tree's root; "" for the root itself
  std::string name;    // "" for the key's default value
  std::string data;
};

struct RegistryTree {
  std::string root;
  std::vector<RegistryValue> values;
};

std::vector<RegistryTree> RegistrationTrees(const std::string& module_file) {
  const std::string classes_root = "HKEY_CLASSES_ROOT\\";
  const std::string module_folder = std::filesystem::path(module_file).parent_path().string();
  const std::string type_library = frame::kTypeLibraryId.ToString();
  const std::string version(frame::kTypeLibraryVersion);

  std::vector<RegistryTree> trees;
  for (const ServedClass& served : kServedClasses) {
    const std::string class_id = served.class_id.ToString();
    const std::string prog_id(served.prog_id);
    trees.push_back({classes_root + "CLSID\\" + class_id,
                     {
                         {"", "", prog_id},
                         {"\\InprocServer32", "", module_file},
                         // Apartment: each instance is called only on the thread of the apartment that
                         // created it, one call at a time; the classes have no locks and need none.
                         {"\\InprocServer32", "ThreadingModel", std::string(frame::kThreadingModel)},
                         {"\\ProgID", "", prog_id},
                         {"\\TypeLib", "", type_library},
                         {"\\VERSION", "", version},
                     }});
    trees.push_back({classes_root + prog_id, {{"", "", prog_id}, {"\\CLSID", "", class_id}}});
  }
  // Only this version's key: another version of the library may be registered beside it.
  trees.push_back({classes_root + "TypeLib\\" + type_library + "\\" + version,
                   {
                       {"", "", std::string(frame::kProjectName)},
                       {"\\0\\win32", "", module_file},
                       {"\\FLAGS", "", "0"},
                       {"\\HELPDIR", "", module_folder},
                   }});
  for (const ServedClass& served : kServedClasses) {
    trees.push_back({classes_root + "Interface\\" + served.default_iid.ToString(),
                     {
                         {"", "", std::string(served.default_interface_name)},
                         {"\\TypeLib", "", type_library},
                         {"\\TypeLib", "Version", version},
                     }});
  }
  return trees;
}

// The full path of this shared library, as the platform reports it.
std::string ThisModuleFile() { return platform::ModuleFileOf(reinterpret_cast<const void*>(&DllRegisterServer)); }

// Runs an entry point's work and turns whatever it raises into a result code: nothing may be thrown
// across the C boundary to a host.
template <class Work>
HRESULT Guarded(Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const platform::HostError& error) {
    return error.code();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return platform::E_FAIL;
  }
}

// ---- The entry points ----------------------------------------------------------------------------

HRESULT GetClassObject(const Guid& class_id, const Guid& iid, Ref<IUnknown>* out) {
  if (out == nullptr) return platform::E_POINTER;
  *out = nullptr;
  const ServedClass* served = FindServedClass(class_id);
  if (served == nullptr) return platform::CLASS_E_CLASSNOTAVAILABLE;
  if (iid != kIidClassFactory && iid != kIidUnknown) return platform::E_NOINTERFACE;
  return Guarded([&] {
    // A factory counts as a live object too: releasing it runs this module's code.
    *out = Ref<IClassFactory>(MakeModuleObject<ClassFactory>(*served));
    return platform::S_OK;
  });
}

HRESULT CanUnloadNow() {
  const bool in_use = g_live_objects.load() > 0 || g_server_locks.load() > 0;
  return in_use ? platform::S_FALSE : platform::S_OK;
}

HRESULT RegisterServer() {
  return Guarded([] {
    const std::string module_file = ThisModuleFile();
    if (module_file.empty()) return platform::E_FAIL;  // nowhere to point the host at
    for (const RegistryTree& tree : RegistrationTrees(module_file)) {
      for (const RegistryValue& value : tree.values) {
        platform::registry::SetValue(tree.root + value.subkey, value.name, value.data);
      }
    }
    return platform::S_OK;
  });
}

HRESULT UnregisterServer() {
  return Guarded([] {
    // The roots do not depend on the module's path, so unregistering works even from a moved file.
    for (const RegistryTree& tree : RegistrationTrees(ThisModuleFile())) platform::registry::DeleteTree(tree.root);
    return platform::S_OK;
  });
}

}  // namespace
}  // namespace tarvelo::server

extern "C" {

tarvelo::platform::HRESULT DllGetClassObject(const tarvelo::platform::Guid& clsid, const tarvelo::platform::Guid& iid,
                                             tarvelo::platform::Ref<tarvelo::platform::IUnknown>* out) {
  return tarvelo::server::GetClassObject(clsid, iid, out);
}

tarvelo::platform::HRESULT DllCanUnloadNow() { return tarvelo::server::CanUnloadNow(); }

tarvelo::platform::HRESULT DllRegisterServer() { return tarvelo::server::RegisterServer(); }

tarvelo::platform::HRESULT DllUnregisterServer() { return tarvelo::server::UnregisterServer(); }

}  // extern "C"
