// tarvelo-dd: see tool/cli.hpp and `tarvelo-dd --help`.
#include <iostream>
#include <string>
#include <vector>

#include "tool/cli.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tarvelo::tool::RunCli(args, std::cout, std::cerr);
}
