// The in-process server: the four entry points through which a host loads the component, creates its two
// classes and (un)registers them.
//
// This is server machinery only and carries no device logic: the factories create frame::KernelInformation
// and frame::DDDataModel, and everything the device knows lives in those classes.
//
// Everything a host needs to call the entry points is in this header, inline: a host that loads the
// component with dlopen includes it for the declarations but links none of the server's code.
#pragma once

#include "platform/com.hpp"
#include "platform/error.hpp"
#include "platform/ref.hpp"

namespace tarvelo::server {

// Interface identifiers of the platform's own interfaces. The host asks DllGetClassObject for a class
// factory by either of them, and a factory for its object by kIidUnknown or by one of the class's own.
inline constexpr platform::Guid kIidUnknown = platform::Guid::Literal("{00000000-0000-0000-C000-000000000046}");
inline constexpr platform::Guid kIidClassFactory = platform::Guid::Literal("{00000001-0000-0000-C000-000000000046}");

inline constexpr platform::HRESULT E_OUTOFMEMORY = static_cast<platform::HRESULT>(0x8007000Eu);

// Creates the objects of one class. Its members report failures as result codes and never throw, since
// a host may call them across a C boundary.
class IClassFactory : public virtual platform::IUnknown {
 public:
  // Defined here rather than in a source file so that a host that never links the server still gets
  // the interface's type information (and can QueryInterface for it).
  ~IClassFactory() override = default;

  // A new object of the factory's class, viewed through `iid` (kIidUnknown, the class's host interface or
  // its default interface). E_POINTER for a null `out`, E_NOINTERFACE for any other `iid`; `*out` is null
  // on failure.
  virtual platform::HRESULT CreateInstance(const platform::Guid& iid, platform::Ref<platform::IUnknown>* out) = 0;
  // lock = true keeps the module loaded (DllCanUnloadNow answers S_FALSE) until a matching
  // LockServer(false). An unlock without a lock held is refused with E_FAIL.
  virtual platform::HRESULT LockServer(bool lock) = 0;
};

}  // namespace tarvelo::server

#define KVX_SERVER_EXPORT __attribute__((visibility("default")))

extern "C" {

// A class factory (kIidClassFactory or kIidUnknown) for the class `clsid`. CLASS_E_CLASSNOTAVAILABLE for
// a class this module does not serve, E_NOINTERFACE for another `iid`, E_POINTER for a null `out`.
KVX_SERVER_EXPORT tarvelo::platform::HRESULT DllGetClassObject(
    const tarvelo::platform::Guid& clsid, const tarvelo::platform::Guid& iid,
    tarvelo::platform::Ref<tarvelo::platform::IUnknown>* out);

// S_OK when no object made by this module is alive and no LockServer lock is held, else S_FALSE.
KVX_SERVER_EXPORT tarvelo::platform::HRESULT DllCanUnloadNow();

// Writes the registry keys of both classes, their default interfaces and the type library under
// HKEY_CLASSES_ROOT; DllUnregisterServer removes exactly those keys and what lies below them.
KVX_SERVER_EXPORT tarvelo::platform::HRESULT DllRegisterServer();
KVX_SERVER_EXPORT tarvelo::platform::HRESULT DllUnregisterServer();

}  // extern "C"
