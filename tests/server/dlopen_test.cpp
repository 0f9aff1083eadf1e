// The component as a host sees it: a shared library loaded at run time, entered only through its four
// exported entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "host/components.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"
#include "server/server.hpp"

namespace tarvelo::server {
namespace {

namespace fs = std::filesystem;
namespace registry = platform::registry;

using host::IDDDataModel;
using host::IKernelInformation;
using platform::Guid;
using platform::HRESULT;
using platform::IUnknown;
using platform::QueryInterface;
using platform::Ref;

// These identifiers match the registry keys expected below. The two "Default" ones are registered
// under Interface as _KernelInformation and _DDDataModel. kHostTypeLibrary is used only as a class
// id that the component must refuse.
constexpr Guid kKernelInformationClass = Guid::Literal("{E240D27B-B097-4A49-8355-91317A304BB5}");
constexpr Guid kKernelInformationDefault = Guid::Literal("{F8B25C23-38F2-41AB-AE67-B25FC610E9D8}");
constexpr Guid kIKernelInformation = Guid::Literal("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
constexpr Guid kDDDataModelClass = Guid::Literal("{B566547F-A75E-4174-A1F0-B46ED09EE222}");
constexpr Guid kDDDataModelDefault = Guid::Literal("{1C1FCE58-91A0-4BDF-93EB-807448B5D066}");
constexpr Guid kIDDDataModel = Guid::Literal("{A2BFC9E3-753C-4753-9783-141CAB744611}");
constexpr Guid kTypeLibrary = Guid::Literal("{454BD3A9-59D9-481D-BF9F-85D60D960B41}");
constexpr Guid kHostTypeLibrary = Guid::Literal("{5E86A626-92F9-11D4-80F3-00E0291221F9}");

// The component's file opened with dlopen, as a host opens it, and its entry points found by name.
class LoadedComponent {
 public:
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at a
  // later call. RTLD_LOCAL keeps the library's symbols from resolving references of libraries
  // loaded after it.
  explicit LoadedComponent(const std::string& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // On failure all four pointers stay null, so Complete() is false and SetUp reports the dlerror
    // text.
    if (handle_ == nullptr) return;
    // The pointer types come from the component's own declarations, so calls through them use the
    // signatures that server.hpp gives.
    get_class_object = Find<decltype(&DllGetClassObject)>("DllGetClassObject");
    can_unload_now = Find<decltype(&DllCanUnloadNow)>("DllCanUnloadNow");
    register_server = Find<decltype(&DllRegisterServer)>("DllRegisterServer");
    unregister_server = Find<decltype(&DllUnregisterServer)>("DllUnregisterServer");
  }
  // Like a host, unloads only when the module says that nothing of it is in use: unmapping the code of
  // a live object would crash at its release.
  ~LoadedComponent() {
    // When a test leaked an object, the library stays mapped for the rest of the process instead
    // of being closed under it.
    if (handle_ != nullptr && can_unload_now != nullptr && can_unload_now() == platform::S_OK) dlclose(handle_);
  }
  LoadedComponent(const LoadedComponent&) = delete;
  LoadedComponent& operator=(const LoadedComponent&) = delete;

  // Tests call through the four pointers only after this is true, since each pointer may be null.
  bool Complete() const {
    return get_class_object != nullptr && can_unload_now != nullptr && register_server != nullptr &&
           unregister_server != nullptr;
  }

  // A class factory of `class_id`; null when the module refuses.
  Ref<IClassFactory> Factory(const Guid& class_id) const {
    Ref<IUnknown> factory;
    // The class object comes back as IUnknown through the out parameter. It is then narrowed to
    // IClassFactory, which gives null if that interface is missing.
    if (get_class_object(class_id, kIidClassFactory, &factory) != platform::S_OK) return nullptr;
    return QueryInterface<IClassFactory>(factory);
  }

  // A new object of `class_id`, as the host's creation by class id makes it; null when that fails.
  template <class Interface>
  Ref<Interface> Create(const Guid& class_id, const Guid& iid) const {
    // Follows the host's order: class object, then CreateInstance with the wanted interface id,
    // then a typed view. Any failing step gives null.
    Ref<IClassFactory> factory = Factory(class_id);
    if (!factory) return nullptr;
    Ref<IUnknown> object;
    if (factory->CreateInstance(iid, &object) != platform::S_OK) return nullptr;
    return QueryInterface<Interface>(object);
  }

  decltype(&DllGetClassObject) get_class_object = nullptr;
  decltype(&DllCanUnloadNow) can_unload_now = nullptr;
  decltype(&DllRegisterServer) register_server = nullptr;
  decltype(&DllUnregisterServer) unregister_server = nullptr;

 private:
  template <class Function>
  Function Find(const char* name) {
    // dlsym gives null for a name the library does not export, and the cast keeps it null.
    return reinterpret_cast<Function>(dlsym(handle_, name));
  }

  // Null when dlopen failed. The destructor then does nothing.
  void* handle_;
};

class LoadedComponentTest : public ::testing::Test {
 protected:
  // The library is loaded once per suite, so all tests share one mapping. This is why TearDown
  // insists that each test leaves nothing alive.
  static void SetUpTestSuite() { component_ = new LoadedComponent(KVX_COMPONENT_PATH); }
  static void TearDownTestSuite() {
    // Deleting runs the destructor, which unloads only if can_unload_now reports S_OK.
    delete component_;
    component_ = nullptr;
  }

  void SetUp() override {
    // A failed load ends the test here, so no test body calls through a null entry point.
    ASSERT_TRUE(component_->Complete()) << "cannot load " << KVX_COMPONENT_PATH << ": " << dlerror();
  }
  // Every test releases what it made, so the module must be unloadable again after each.
  void TearDown() override {
    // Checked only when loaded, because otherwise can_unload_now is null.
    if (component_->Complete()) {
      EXPECT_EQ(component_->can_unload_now(), platform::S_OK) << "an object leaked";
    }
  }

  static const LoadedComponent& dll() { return *component_; }

  static LoadedComponent* component_;
};

LoadedComponent* LoadedComponentTest::component_ = nullptr;

TEST_F(LoadedComponentTest, KernelInformationAnswersFromTheLoadedFile) {
  // Name and version are answered by the loaded file itself. ServerPath must equal the canonical
  // folder of the file named by KVX_COMPONENT_PATH.
  auto info = dll().Create<IKernelInformation>(kKernelInformationClass, kIKernelInformation);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->get_DeviceName(), "Tarvelo / 47 / V1.04.0x");
  EXPECT_EQ(info->get_GetLocalVersion(), " 1.4.188.39");
  EXPECT_EQ(info->get_ServerName(), "KVXQRT_H27640201.dll");
  EXPECT_EQ(info->get_ServerPath(), fs::canonical(KVX_COMPONENT_PATH).parent_path().string());
}

// The test program and the component's file are built into one folder; a copy of the file, under another
// name in another folder, tells the component's folder from the program's and shows that the loaded
// name does not matter.
TEST_F(LoadedComponentTest, ServerPathIsTheFolderOfTheLoadedFileWhateverItsName) {
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a string
  // literal.
  char pattern[] = "/tmp/kvx-server-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  // canonical resolves any symbolic links in the temporary folder's path, so it compares with the
  // path the component reports.
  const fs::path folder = fs::canonical(pattern);
  const fs::path copy = folder / "renamed_component.so";
  fs::copy_file(KVX_COMPONENT_PATH, copy);
  {
    // Its own scope makes the copy's destructor, and so its dlclose, run before the folder is
    // removed.
    LoadedComponent renamed(copy.string());
    ASSERT_TRUE(renamed.Complete()) << dlerror();
    auto info = renamed.Create<IKernelInformation>(kKernelInformationClass, kIKernelInformation);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get_ServerPath(), folder.string());
    // /proc/self/exe is the test program. Differing from its folder shows that the path comes from
    // the loaded file.
    EXPECT_NE(info->get_ServerPath(), fs::canonical("/proc/self/exe").parent_path().string());
    // The server name stays fixed even though the file was renamed.
    EXPECT_EQ(info->get_ServerName(), "KVXQRT_H27640201.dll");
    // The object is released first, so the copy reports unloadable and its destructor really
    // closes it.
    info = nullptr;
    EXPECT_EQ(renamed.can_unload_now(), platform::S_OK);
  }
  fs::remove_all(folder);
}

TEST_F(LoadedComponentTest, DDDataModelRegistersEveryItemWithTheHost) {
  // The model is made through the loaded file, not linked in. InitAll then registers every item
  // with the host: the sum of the counts below is 1096.
  auto model = dll().Create<IDDDataModel>(kDDDataModelClass, kIDDDataModel);
  ASSERT_TRUE(model);
  refhost::ReferenceHost host(model);
  host.InitAll();
  // 659 variables, 23 commands, 269 menus, 41 methods, 58 relations, 36 collections, 10 item arrays.
  EXPECT_EQ(host.Registry()->get_Count(), 1096);
  // The command and relation lists hold only their own kinds, so their counts match the 23 and 58
  // in that sum.
  EXPECT_EQ(host.CommandList()->get_Count(), 23);
  EXPECT_EQ(host.RelationList()->get_Count(), 58);
}

TEST_F(LoadedComponentTest, AFactoryGivesItsClassByTheClassInterfacesOrIUnknownOnly) {
  struct Case {
    const char* what;
    Guid class_id;
    Guid iid;
    HRESULT expected;
  };
  // For each class, its own interfaces and IUnknown succeed. Every other class's interfaces, the
  // factory interface and the class id itself give E_NOINTERFACE.
  const Case cases[] = {
      {"KernelInformation as IKernelInformation", kKernelInformationClass, kIKernelInformation, platform::S_OK},
      {"KernelInformation as _KernelInformation", kKernelInformationClass, kKernelInformationDefault, platform::S_OK},
      {"KernelInformation as IUnknown", kKernelInformationClass, kIidUnknown, platform::S_OK},
      {"KernelInformation as IDDDataModel", kKernelInformationClass, kIDDDataModel, platform::E_NOINTERFACE},
      {"KernelInformation as _DDDataModel", kKernelInformationClass, kDDDataModelDefault, platform::E_NOINTERFACE},
      {"KernelInformation as IClassFactory", kKernelInformationClass, kIidClassFactory, platform::E_NOINTERFACE},
      {"DDDataModel as IDDDataModel", kDDDataModelClass, kIDDDataModel, platform::S_OK},
      {"DDDataModel as _DDDataModel", kDDDataModelClass, kDDDataModelDefault, platform::S_OK},
      {"DDDataModel as IUnknown", kDDDataModelClass, kIidUnknown, platform::S_OK},
      {"DDDataModel as IKernelInformation", kDDDataModelClass, kIKernelInformation, platform::E_NOINTERFACE},
      {"DDDataModel as its class id", kDDDataModelClass, kDDDataModelClass, platform::E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto factory = dll().Factory(c.class_id);
    ASSERT_TRUE(factory);
    // Prefilled with a live object, so EXPECT_FALSE below proves that a failing CreateInstance
    // clears the out parameter rather than leaving it untouched.
    Ref<IUnknown> object = platform::NewCollection();  // a failure must not leave anything behind
    EXPECT_EQ(factory->CreateInstance(c.iid, &object), c.expected);
    if (c.expected != platform::S_OK) {
      EXPECT_FALSE(object);
      continue;
    }
    // Whatever the view asked for, the object is of the factory's class.
    const bool is_info = static_cast<bool>(QueryInterface<IKernelInformation>(object));
    const bool is_model = static_cast<bool>(QueryInterface<IDDDataModel>(object));
    EXPECT_EQ(is_info, c.class_id == kKernelInformationClass);
    EXPECT_EQ(is_model, c.class_id == kDDDataModelClass);
    // Each creation makes a new object.
    Ref<IUnknown> second;
    // A second creation with the same arguments must succeed and give a different object.
    ASSERT_EQ(factory->CreateInstance(c.iid, &second), platform::S_OK);
    EXPECT_FALSE(object == second);
  }
  // A null out pointer is refused with E_POINTER before anything is created. The factory, a
  // temporary, is released at the end of the statement.
  EXPECT_EQ(dll().Factory(kKernelInformationClass)->CreateInstance(kIidUnknown, nullptr), platform::E_POINTER);
}

TEST_F(LoadedComponentTest, GetClassObjectServesOnlyTheTwoClasses) {
  // Type library ids, interface ids and the null identifier are all refused as classes with
  // CLASS_E_CLASSNOTAVAILABLE, and the out parameter is cleared.
  const std::pair<const char*, Guid> foreign[] = {
      {"the type library", kTypeLibrary},
      {"the host's type library", kHostTypeLibrary},
      {"an interface of a class", kIKernelInformation},
      {"a default interface", kDDDataModelDefault},
      {"the null identifier", Guid{}},
  };
  for (const auto& [what, class_id] : foreign) {
    SCOPED_TRACE(what);
    Ref<IUnknown> out = platform::NewCollection();
    EXPECT_EQ(dll().get_class_object(class_id, kIidClassFactory, &out), platform::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_FALSE(out);
  }

  // A factory is asked for by the factory interface or IUnknown, never by a class interface.
  Ref<IUnknown> out;
  // Asking for the class object by IUnknown still yields something that answers as IClassFactory.
  EXPECT_EQ(dll().get_class_object(kKernelInformationClass, kIidUnknown, &out), platform::S_OK);
  EXPECT_TRUE(QueryInterface<IClassFactory>(out));
  out = nullptr;
  EXPECT_EQ(dll().get_class_object(kKernelInformationClass, kIKernelInformation, &out), platform::E_NOINTERFACE);
  EXPECT_FALSE(out);
  // A known class with a null out pointer still fails, with E_POINTER.
  EXPECT_EQ(dll().get_class_object(kDDDataModelClass, kIidClassFactory, nullptr), platform::E_POINTER);
}

TEST_F(LoadedComponentTest, CanUnloadOnlyWhenNoObjectLivesAndNoLockIsHeld) {
  // Traces the module's use count. It is S_OK with nothing alive, and S_FALSE while a factory, an
  // object or a host holding the object lives. It returns to S_OK once the host's scope ends.
  EXPECT_EQ(dll().can_unload_now(), platform::S_OK);

  auto factory = dll().Factory(kDDDataModelClass);
  ASSERT_TRUE(factory);
  EXPECT_EQ(dll().can_unload_now(), platform::S_FALSE) << "a live factory runs the module's code when released";
  Ref<IUnknown> object;
  ASSERT_EQ(factory->CreateInstance(kIDDDataModel, &object), platform::S_OK);
  factory = nullptr;
  EXPECT_EQ(dll().can_unload_now(), platform::S_FALSE) << "the object is alive";
  {
    // A host that keeps the model, as the reference host does, keeps the module in use too.
    refhost::ReferenceHost host(QueryInterface<IDDDataModel>(object));
    object = nullptr;
    EXPECT_EQ(dll().can_unload_now(), platform::S_FALSE);
  }
  EXPECT_EQ(dll().can_unload_now(), platform::S_OK);

  // A lock keeps the module loaded with no object alive; unlocking more often than locking is refused.
  auto locker = dll().Factory(kKernelInformationClass);
  ASSERT_TRUE(locker);
  // Two locks are taken and then the factory that took them is released. The module must stay in
  // use, so locks outlive the factory.
  ASSERT_EQ(locker->LockServer(true), platform::S_OK);
  ASSERT_EQ(locker->LockServer(true), platform::S_OK);
  locker = nullptr;
  EXPECT_EQ(dll().can_unload_now(), platform::S_FALSE);
  locker = dll().Factory(kKernelInformationClass);
  // A factory fetched anew unlocks both. A third unlock is refused with E_FAIL, so the count
  // cannot go below zero and make the module unloadable too early.
  EXPECT_EQ(locker->LockServer(false), platform::S_OK);
  EXPECT_EQ(locker->LockServer(false), platform::S_OK);
  EXPECT_EQ(locker->LockServer(false), platform::E_FAIL);
  locker = nullptr;
  EXPECT_EQ(dll().can_unload_now(), platform::S_OK);
}

// The registry is process-wide: each test starts from an empty one and gives the old content back.
class ServerRegistrationTest : public LoadedComponentTest {
 protected:
  using Content = std::map<std::string, std::map<std::string, std::string>>;

  // The loaded check runs first. The registry is then saved before clearing, so TearDown can put
  // back exactly what was there.
  void SetUp() override {
    LoadedComponentTest::SetUp();
    saved_ = registry::Snapshot();
    registry::Clear();
  }
  // Clears what the test wrote, replays the saved keys, then lets the base check for leaked
  // objects.
  void TearDown() override {
    registry::Clear();
    for (const auto& [key, values] : saved_) {
      for (const auto& [name, data] : values) registry::SetValue(key, name, data);
    }
    LoadedComponentTest::TearDown();
  }

 private:
  Content saved_;
};

TEST_F(ServerRegistrationTest, RegisterWritesTheServerKeysAndUnregisterRemovesExactlyThem) {
  // Keys of others: beside ours, below a parent of ours, and another version of our type library.
  const Content others = {
      {R"(HKEY_CLASSES_ROOT\Other)", {{"", "kept"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{00000000-1111-2222-3333-444444444444}\InprocServer32)",
       {{"", "/opt/other.so"}, {"ThreadingModel", "Both"}}},
      {R"(HKEY_CLASSES_ROOT\TypeLib\{454BD3A9-59D9-481D-BF9F-85D60D960B41}\2.0)", {{"", "a later version"}}},
  };
  for (const auto& [key, values] : others) {
    for (const auto& [name, data] : values) registry::SetValue(key, name, data);
  }

  ASSERT_EQ(dll().register_server(), platform::S_OK);

  // Both InprocServer32 entries and the win32 type library entry hold the canonical file path, and
  // HELPDIR holds its folder.
  const std::string file = fs::canonical(KVX_COMPONENT_PATH).string();
  const std::string folder = fs::canonical(KVX_COMPONENT_PATH).parent_path().string();
  Content expected = others;
  const Content ours = {
      {R"(HKEY_CLASSES_ROOT\CLSID\{E240D27B-B097-4A49-8355-91317A304BB5})",
       {{"", "KVXQRT_H27640201.KernelInformation"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{E240D27B-B097-4A49-8355-91317A304BB5}\InprocServer32)",
       {{"", file}, {"ThreadingModel", "Apartment"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{E240D27B-B097-4A49-8355-91317A304BB5}\ProgID)",
       {{"", "KVXQRT_H27640201.KernelInformation"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{E240D27B-B097-4A49-8355-91317A304BB5}\TypeLib)",
       {{"", "{454BD3A9-59D9-481D-BF9F-85D60D960B41}"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{E240D27B-B097-4A49-8355-91317A304BB5}\VERSION)", {{"", "1.0"}}},
      {R"(HKEY_CLASSES_ROOT\KVXQRT_H27640201.KernelInformation)", {{"", "KVXQRT_H27640201.KernelInformation"}}},
      {R"(HKEY_CLASSES_ROOT\KVXQRT_H27640201.KernelInformation\CLSID)",
       {{"", "{E240D27B-B097-4A49-8355-91317A304BB5}"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{B566547F-A75E-4174-A1F0-B46ED09EE222})", {{"", "KVXQRT_H27640201.DDDataModel"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{B566547F-A75E-4174-A1F0-B46ED09EE222}\InprocServer32)",
       {{"", file}, {"ThreadingModel", "Apartment"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{B566547F-A75E-4174-A1F0-B46ED09EE222}\ProgID)",
       {{"", "KVXQRT_H27640201.DDDataModel"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{B566547F-A75E-4174-A1F0-B46ED09EE222}\TypeLib)",
       {{"", "{454BD3A9-59D9-481D-BF9F-85D60D960B41}"}}},
      {R"(HKEY_CLASSES_ROOT\CLSID\{B566547F-A75E-4174-A1F0-B46ED09EE222}\VERSION)", {{"", "1.0"}}},
      {R"(HKEY_CLASSES_ROOT\KVXQRT_H27640201.DDDataModel)", {{"", "KVXQRT_H27640201.DDDataModel"}}},
      {R"(HKEY_CLASSES_ROOT\KVXQRT_H27640201.DDDataModel\CLSID)", {{"", "{B566547F-A75E-4174-A1F0-B46ED09EE222}"}}},
      {R"(HKEY_CLASSES_ROOT\TypeLib\{454BD3A9-59D9-481D-BF9F-85D60D960B41}\1.0)", {{"", "KVXQRT_H27640201"}}},
      {R"(HKEY_CLASSES_ROOT\TypeLib\{454BD3A9-59D9-481D-BF9F-85D60D960B41}\1.0\0\win32)", {{"", file}}},
      {R"(HKEY_CLASSES_ROOT\TypeLib\{454BD3A9-59D9-481D-BF9F-85D60D960B41}\1.0\FLAGS)", {{"", "0"}}},
      {R"(HKEY_CLASSES_ROOT\TypeLib\{454BD3A9-59D9-481D-BF9F-85D60D960B41}\1.0\HELPDIR)", {{"", folder}}},
      {R"(HKEY_CLASSES_ROOT\Interface\{F8B25C23-38F2-41AB-AE67-B25FC610E9D8})", {{"", "_KernelInformation"}}},
      {R"(HKEY_CLASSES_ROOT\Interface\{F8B25C23-38F2-41AB-AE67-B25FC610E9D8}\TypeLib)",
       {{"", "{454BD3A9-59D9-481D-BF9F-85D60D960B41}"}, {"Version", "1.0"}}},
      {R"(HKEY_CLASSES_ROOT\Interface\{1C1FCE58-91A0-4BDF-93EB-807448B5D066})", {{"", "_DDDataModel"}}},
      {R"(HKEY_CLASSES_ROOT\Interface\{1C1FCE58-91A0-4BDF-93EB-807448B5D066}\TypeLib)",
       {{"", "{454BD3A9-59D9-481D-BF9F-85D60D960B41}"}, {"Version", "1.0"}}},
  };
  // Our keys and the foreign ones are disjoint, so inserting gives the whole registry expected
  // after registering.
  expected.insert(ours.begin(), ours.end());
  EXPECT_EQ(registry::Snapshot(), expected);

  // Registering again changes nothing.
  ASSERT_EQ(dll().register_server(), platform::S_OK);
  EXPECT_EQ(registry::Snapshot(), expected);

  ASSERT_EQ(dll().unregister_server(), platform::S_OK);
  // After unregistering, exactly the foreign keys remain, including the 2.0 key under our type
  // library's id.
  EXPECT_EQ(registry::Snapshot(), others);
  // Unregistering what is not registered is no failure.
  EXPECT_EQ(dll().unregister_server(), platform::S_OK);
  EXPECT_EQ(registry::Snapshot(), others);
}

}  // namespace
}  // namespace tarvelo::server
