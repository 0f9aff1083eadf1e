// Counted object references.
//
// Every object that crosses a host interface derives from IUnknown and is held through a Ref<T>, a
// counted reference (std::shared_ptr underneath). Ref differs from a bare shared_ptr in one way that
// matters: using a null Ref raises a HostError (E_POINTER) instead of dereferencing null, so a host
// that hands in "nothing" where an object is needed gets a clear error back, never a crash.
//
// QueryInterface<T>(ref) stands for COM's QueryInterface: it gives another view of the same object,
// or a null Ref when the object does not implement T.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/error.hpp"

namespace tarvelo::platform {

// Base of every interface. Interfaces derive from it virtually, so an object that implements several
// interfaces has one IUnknown.
class IUnknown {
 public:
  virtual ~IUnknown();
};

[[noreturn]] void ThrowNullReference(const char* type_name);

template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  Ref(std::shared_ptr<T> p) noexcept : p_(std::move(p)) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) noexcept : p_(other.shared()) {}  // NOLINT(google-explicit-constructor)
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(std::shared_ptr<U> p) noexcept : p_(std::move(p)) {}  // NOLINT(google-explicit-constructor)

  T* operator->() const {
    if (!p_) ThrowNullReference(typeid(T).name());
    return p_.get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const noexcept { return static_cast<bool>(p_); }
  T* get() const noexcept { return p_.get(); }
  const std::shared_ptr<T>& shared() const noexcept { return p_; }

  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
    return static_cast<const void*>(dynamic_cast<const IUnknown*>(a.get())) ==
           static_cast<const void*>(dynamic_cast<const IUnknown*>(b.get()));
  }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.p_; }

 private:
  std::shared_ptr<T> p_;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Another view of the same object; null when the object does not implement T (or is null itself).
template <class T, class U>
Ref<T> QueryInterface(const Ref<U>& from) {
  return Ref<T>(std::dynamic_pointer_cast<T>(from.shared()));
}

}  // namespace tarvelo::platform
