// tarvelo-dd: see tool/cli.hpp and `tarvelo-dd --help`.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tool/cli.hpp"

int main(int argc, char** argv) {
  // RunCli turns every std::exception into an exit code. This catch is the last resort for what might
  // still escape (an exception of another type, or one raised while reporting an error): it writes
  // with the C library, which needs no allocation, rather than let the program abort.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = tarvelo::tool::RunCli(args, std::cout, std::cerr);
    // Output that could not be written (a full disk, a closed pipe) must not pass for success.
    if (!std::cout.flush()) {
      std::fputs("tarvelo-dd: cannot write the output\n", stderr);
      return code == tarvelo::tool::kExitOk ? tarvelo::tool::kExitUnexpected : code;
    }
    return code;
  } catch (const std::exception& e) {
    std::fputs("tarvelo-dd: unexpected error: ", stderr);
    std::fputs(e.what(), stderr);
    std::fputs("\n", stderr);
    return tarvelo::tool::kExitUnexpected;
  } catch (...) {
    std::fputs("tarvelo-dd: unexpected error of unknown kind\n", stderr);
    return tarvelo::tool::kExitUnexpected;
  }
}
