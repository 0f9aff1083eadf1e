// Command line of tarvelo-dd: runs the component on the reference host and prints what a host would
// get back. The usage text (kUsage in cli.cpp, printed by `tarvelo-dd --help`) documents the commands.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.hpp"

namespace tarvelo::tool {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitHostError = 1;   // a host call raised platform::HostError
inline constexpr int kExitBadInput = 2;    // bad command line, unknown name, malformed value or file
inline constexpr int kExitUnexpected = 3;  // unwritable output, or any other exception: a fault of the tool

// Runs one invocation. `args` are the arguments after the program name. Results go to `out`,
// messages and the usage text to `err`; the result is the exit code. Every exception derived from
// std::exception ends here as an exit code and a message.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The VALUE of `--set NAME=VALUE`: an integer that fits 32 bits gives a Long, a decimal number (with
// a point or an exponent) a Double, and text between double quotes a String (taken as written, no
// escapes). Anything else is malformed: nullopt.
std::optional<platform::Variant> ParseSetValue(std::string_view text);

}  // namespace tarvelo::tool
