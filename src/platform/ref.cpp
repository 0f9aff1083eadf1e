// Counted object references.
#include "platform/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tarvelo::platform {

IUnknown::~IUnknown() = default;

namespace {

// The readable C++ name of a type from its typeid name; the raw name when it cannot be demangled.
std::string ReadableTypeName(const char* type_name) {
  if (type_name == nullptr || *type_name == '\0') return "an object";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type_name, nullptr, nullptr, &status),
                                                   std::free);
  if (status == 0 && demangled) return demangled.get();
  return type_name;
}

}  // namespace

void ThrowNullReference(const char* type_name) {
  throw HostError(
      E_POINTER, "Ref",
      "use of a null reference to " + ReadableTypeName(type_name) + " (an object was needed and nothing was passed)");
}

}  // namespace tarvelo::platform
