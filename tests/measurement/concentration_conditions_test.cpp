// The concentration conditions over the option flag, the density function, the flexible mode and the
// access state; each reads all its terms, in written order, afresh.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "measurement/concentration_conditions.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::NewLog;
using testing_support::RecordingKernel;

// Setting holds the four inputs the conditions read: the option flag, the assigned density
// function, the flexible mode and the access (locking) state. Apply writes each one as a 16-bit
// integer.
struct Setting {
  int option;
  int function;
  int mode;
  int locking;
};

// Apply writes all four variables every time, so a case never inherits a value from the case
// before it in the loop. The static_cast to std::int16_t selects the 16-bit Integer variant.
void Apply(ReferenceHost& host, const Setting& s) {
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(s.option)));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(static_cast<std::int16_t>(s.function)));
  host.SetValue("DENSITYPARAFLEXDENSMODE", Variant::Integer(static_cast<std::int16_t>(s.mode)));
  host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(s.locking)));
}

// The names of the conditions that hold, in a fixed order.
std::vector<std::string> Holding(const Ref<host::IHartKernel>& k) {
  std::vector<std::string> names;
  // The order of the push_back calls fixes the order of the names, so every expected list below
  // must follow this order and not the order the conditions are declared in.
  if (DensityFunctionActive(k)) names.push_back("active");
  if (FlexibleFunction(k)) names.push_back("flexible");
  if (Flexible3D(k)) names.push_back("flexible3D");
  if (TargetCarrierMass(k)) names.push_back("mass");
  if (TargetCarrierVolume(k)) names.push_back("volume");
  if (TargetCarrierCorrectedVolume(k)) names.push_back("corrected");
  // FixedScale is asked only for function numbers 2 through 8, so "fixedN" appears exactly when
  // FixedScale(k, N) holds. For example, function 5 yields "fixed5" and no other fixed entry.
  for (int f = 2; f <= 8; ++f) {
    if (FixedScale(k, f)) names.push_back("fixed" + std::to_string(f));
  }
  if (OtherScale(k)) names.push_back("other");
  if (TargetCarrierReference(k)) names.push_back("reference");
  if (DegreeScale(k)) names.push_back("degree");
  if (ReferenceTemperature(k)) names.push_back("reftemp");
  return names;
}

// AvailabilityCase pairs one setting with the complete list of condition names that must hold, in
// Holding's order. An empty list means that no condition holds.
struct AvailabilityCase {
  Setting setting;
  std::vector<std::string> holding;
};

// One host serves every case because Apply overwrites all four inputs each time. Compare {1, 8, 0,
// 1} with {1, 8, 0, 2}: under function 8 only locking 2 adds "reftemp", while locking 1 or 3 drops
// it.
TEST(ConcentrationConditionsTest, EachSettingMakesExactlyItsConditionsHold) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  const std::vector<AvailabilityCase> cases = {
      {{1, 0, 0, 1}, {}},
      {{1, 0, 4, 2}, {}},
      {{1, 1, 0, 1}, {"active", "mass", "volume", "corrected", "reference", "reftemp"}},
      // A mode left from a flexible configuration changes nothing outside FLEXIBLE.
      {{1, 1, 5, 1}, {"active", "mass", "volume", "corrected", "reference", "reftemp"}},
      {{1, 2, 1, 1}, {"active", "fixed2", "reference", "reftemp"}},
      {{1, 3, 4, 1}, {"active", "fixed3", "degree", "reftemp"}},
      {{1, 4, 0, 1}, {"active", "fixed4", "degree", "reftemp"}},
      {{1, 5, 0, 1}, {"active", "fixed5", "degree", "reftemp"}},
      {{1, 6, 0, 1}, {"active", "fixed6", "degree", "reftemp"}},
      {{1, 7, 0, 0}, {"active", "fixed7", "degree", "reftemp"}},
      {{1, 8, 0, 1}, {"active", "fixed8", "degree"}},
      {{1, 8, 0, 3}, {"active", "fixed8", "degree"}},
      {{1, 8, 0, 2}, {"active", "fixed8", "degree", "reftemp"}},
      {{1, 9, 0, 1}, {"active", "flexible", "flexible3D", "mass"}},
      {{1, 9, 1, 1}, {"active", "flexible", "flexible3D", "volume"}},
      {{1, 9, 2, 1}, {"active", "flexible", "mass"}},
      {{1, 9, 3, 1}, {"active", "flexible", "volume"}},
      {{1, 9, 4, 1}, {"active", "flexible", "flexible3D", "other"}},
      {{1, 9, 5, 1}, {"active", "flexible", "other"}},
      {{1, 9, 6, 1}, {"active", "flexible"}},
      {{1, 9, -1, 1}, {"active", "flexible"}},
      {{1, 10, 0, 1}, {"active"}},
      // Without the option nothing holds but the reference temperature under BRIX in service access.
      {{0, 1, 0, 2}, {}},
      {{0, 9, 0, 1}, {}},
      {{2, 3, 0, 1}, {}},
      {{0, 8, 0, 1}, {}},
      {{0, 8, 0, 2}, {"reftemp"}},
  };
  // The whole list is compared, so an extra condition fails the test just as a missing one does.
  // The streamed message names the setting that failed.
  for (const auto& c : cases) {
    Apply(host, c.setting);
    EXPECT_EQ(Holding(host.Kernel()), c.holding)
        << "option " << c.setting.option << ", function " << c.setting.function << ", mode " << c.setting.mode
        << ", locking " << c.setting.locking;
  }
}

// Every term is read, in the written order, even where the outcome is already decided (option 0).
TEST(ConcentrationConditionsTest, EveryTermIsReadAfreshInWrittenOrder) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // With the option at 0 every condition is false, which the loop asserts, yet the read lists show
  // that each condition still reads all of its terms.
  Apply(host, {0, 0, 0, 0});
  // These strings match what RecordingKernel logs for a kernel read: "Variable " followed by the
  // variable name.
  const std::string opt = "Variable VERSIONINFOFCHIPDENSFCT";
  const std::string fn = "Variable DENSITYPARADENSFUNCTIONASSIGN";
  const std::string mode = "Variable DENSITYPARAFLEXDENSMODE";
  const std::string lock = "Variable HMISTATELOCKING";
  using Condition = bool (*)(frame::KernelArg);
  struct ReadCase {
    const char* name;
    Condition condition;
    std::vector<std::string> reads;
  };
  // Repeated entries mean the same variable is read again for each term that names it, not cached.
  // For example, Flexible3D reads the option, then the function, then the mode three times.
  const std::vector<ReadCase> cases = {
      {"active", DensityFunctionActive, {opt, fn}},
      {"flexible", FlexibleFunction, {opt, fn}},
      {"flexible3D", Flexible3D, {opt, fn, mode, mode, mode}},
      {"mass", TargetCarrierMass, {mode, mode, fn, fn, opt}},
      {"volume", TargetCarrierVolume, {mode, mode, fn, fn, opt}},
      {"corrected", TargetCarrierCorrectedVolume, {opt, fn}},
      {"fixed", [](frame::KernelArg k) { return FixedScale(k, 5); }, {opt, fn}},
      {"other", OtherScale, {opt, fn, mode, mode}},
      {"reference", TargetCarrierReference, {fn, fn, opt}},
      {"degree", DegreeScale, {opt, fn, fn}},
      {"reftemp", ReferenceTemperature, {fn, fn, opt, fn, lock}},
  };
  for (const auto& c : cases) {
    auto log = NewLog();
    // Each case gets a fresh log and a new RecordingKernel around the host kernel, so the log
    // holds only that one condition's reads.
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    EXPECT_FALSE(c.condition(kernel)) << c.name;
    EXPECT_EQ(*log, c.reads) << c.name;
  }
}

// Nothing is kept between calls: a changed value shows at the next evaluation.
TEST(ConcentrationConditionsTest, FollowsTheCurrentValuesAtEveryCall) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // With function 9 and mode 0, the table above shows that both flexible3D and mass hold.
  Apply(host, {1, 9, 0, 1});
  EXPECT_TRUE(Flexible3D(host.Kernel()));
  // Only the mode changes, to 2, and nothing is reinitialised. As in the {1, 9, 2, 1} row,
  // flexible3D now fails while mass still holds.
  host.SetValue("DENSITYPARAFLEXDENSMODE", Variant::Integer(2));
  EXPECT_FALSE(Flexible3D(host.Kernel()));
  EXPECT_TRUE(TargetCarrierMass(host.Kernel()));
  // Switching the function to 1, with the mode still at 2, makes the corrected-volume condition
  // hold, matching the function 1 rows.
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(1));
  EXPECT_TRUE(TargetCarrierCorrectedVolume(host.Kernel()));
}

}  // namespace
}  // namespace tarvelo::measurement
