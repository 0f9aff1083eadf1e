// Errors of the platform layer.
//
// A failing host call raises a HostError. The component never catches it: it leaves the item procedure,
// the name lookup and the entry member and reaches the host that made the call, exactly as an error
// raised by a COM call would.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tarvelo::platform {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

// The one error type of the host interfaces: an HRESULT-like code, the source that raised it and a
// description, as a COM error object carries them.
class HostError : public std::runtime_error {
 public:
  HostError(HRESULT code, std::string source, std::string description);
  ~HostError() override;

  HRESULT code() const noexcept { return code_; }
  const std::string& source() const noexcept { return source_; }
  const std::string& description() const noexcept { return description_; }

 private:
  HRESULT code_;
  std::string source_;
  std::string description_;
};

}  // namespace tarvelo::platform
