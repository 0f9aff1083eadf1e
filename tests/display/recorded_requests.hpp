// One variable request made on a recording kernel (and, where asked, a recording variable), so that a
// test sees which items a procedure reads, how often, in which order, and where among its settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display::recorded {

enum class Request { kAttrs, kValidity };
enum class Record { kReads, kReadsAndSettings };

// "Variable NAME" for every kernel read; with kReadsAndSettings also "Validity true", "Classes",
// "Label", "Handling 0 false", "Unit", "PostEditActions", "put Type", ... in the one order they happen.
inline std::vector<std::string> Log(refhost::ReferenceHost& host, const std::string& item, Request request,
                                    Record record) {
  testing_support::EventLog log = testing_support::NewLog();
  platform::Ref<host::IHartKernel> kernel{std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log)};
  platform::Ref<host::IHartVariable> obj = host.FindItem(item, host::kItemVariable)->AsVariable();
  if (record == Record::kReadsAndSettings) {
    obj = platform::Ref<host::IHartVariable>{std::make_shared<testing_support::RecordingVariable>(obj, log)};
  }
  auto model = platform::MakeRef<frame::DDDataModel>();
  std::string name = item;
  if (request == Request::kAttrs) {
    model->ComputeVarAttrs(kernel, host.ComponentModel(), name, obj);
  } else {
    model->ComputeVarValidity(kernel, host.ComponentModel(), name, obj);
  }
  return *log;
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
