// A reference host with the pulse/frequency channels fitted as a test chooses, and readable views of
// the computed items.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

inline Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class PulseFrequencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(68, 68);
  }

  void Slots(int slot2, int slot3) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(slot2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(slot3));
  }
  void Set(const std::string& name, int value) { host.SetValue(name, Int(value)); }

  // Validity by both procedures, which must agree.
  bool Valid(const std::string& name) {
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // The variables read by one validity request, in order.
  std::vector<std::string> ValidityReads(const std::string& name) {
    return testing_support::TraceVarRequest(host, name, testing_support::VarAspect::kValidity,
                                            testing_support::Trace::kReads);
  }

  // The variables read by one attributes request, in order, each as "Variable <name>".
  std::vector<std::string> AttrsReads(const std::string& name) {
    return testing_support::TraceVarRequest(host, name, testing_support::VarAspect::kAttrs,
                                            testing_support::Trace::kReads);
  }

  // Appends the reads of `names`, in the order given, to an expected read log.
  static void Reads(std::vector<std::string>& log, std::initializer_list<const char*> names) {
    for (const char* name : names) log.push_back(std::string("Variable ") + name);
  }

  std::vector<std::int32_t> EnumValuesOf(const std::string& name) { return view::EnumValues(host.ComputeVarAttrs(name)); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

}  // namespace tarvelo::pulse_frequency_outputs::testing
