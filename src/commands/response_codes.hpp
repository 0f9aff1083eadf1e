// The response codes of the device's commands: one catalogue for all of them. Each command lists the
// entries it has, in ascending order of value; codes 6 and 8 have two entries each, with different
// classes or texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "frame/procedures.hpp"

namespace tarvelo::commands {

// The catalogue's entries, named after their English text.
enum class ResponseCode : std::uint8_t {
  kNoSpecificError,           // 0
  kInvalidSelection,          // 2
  kValueTooHigh,              // 3
  kValueTooLow,               // 4
  kTooFewDataBytes,           // 5
  kFieldDeviceSpecificError,  // 6, class 6: the universal and common-practice commands
  kInvalidValueSelection,     // 6, class 3: the parameter commands
  kWriteProtectMode,          // 7
  kUpdateFail,                // 8: command 2
  kUpdateInProgress,          // 8: command 48
  kAccessRestricted,          // 16
  kDeviceIsBusy,              // 32
};

// Puts a new response-code list on the command and adds the entries in the order given, each with its
// value, class, joined text and the empty help.
void SetResponseCodes(const platform::Ref<host::IHartCommand>& command, std::span<const ResponseCode> codes);
void SetResponseCodes(const platform::Ref<host::IHartCommand>& command, std::initializer_list<ResponseCode> codes);

}  // namespace tarvelo::commands
