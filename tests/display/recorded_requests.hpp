// One variable request made on a recording kernel (and, where asked, a recording variable), so that a
// test sees which items a procedure reads, how often, in which order, and where among its settings.
#pragma once

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display::recorded {

using Request = testing_support::VarAspect;
using Record = testing_support::Trace;

// "Variable NAME" for every kernel read; with kReadsAndSettings also "Validity true", "Classes",
// "Label", "Handling 0 false", "Unit", "PostEditActions", "put Type", ... in the one order they happen.
inline std::vector<std::string> Log(refhost::ReferenceHost& host, const std::string& item, Request request,
                                    Record record) {
  return testing_support::TraceVarRequest(host, item, request, record);
}

// `n` reads of `name`.
inline std::vector<std::string> Reads(const std::string& name, int n = 1) {
  return std::vector<std::string>(static_cast<std::size_t>(n), "Variable " + name);
}

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace tarvelo::display::recorded
