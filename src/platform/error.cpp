// Errors of the platform layer.
#include "platform/error.hpp"

#include <cstdio>
#include <utility>

namespace tarvelo::platform {

namespace {

// "source: description (0x80070057)", the text that what() gives.
std::string Message(HRESULT code, const std::string& source, const std::string& description) {
  // "0x" plus 8 hex digits plus NUL is 11 bytes. For example, E_INVALIDARG from "NewPicture" reads
  // "NewPicture: negative picture size (0x80070057)".
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(static_cast<std::uint32_t>(code)));
  std::string text;
  if (!source.empty()) text += source + ": ";
  // An empty description is shown as "error"; an empty source omits the "source: " prefix.
  text += description.empty() ? std::string("error") : description;
  text += " (";
  text += hex;
  text += ")";
  return text;
}

}  // namespace

// The base class is initialized first, so Message reads source and description before they are
// moved into the members.
HostError::HostError(HRESULT code, std::string source, std::string description)
    : std::runtime_error(Message(code, source, description)),
      code_(code),
      source_(std::move(source)),
      description_(std::move(description)) {}

HostError::~HostError() = default;

}  // namespace tarvelo::platform
