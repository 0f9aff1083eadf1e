/*
 * Implements the concentration predicates from three device values read by name: the option, the
 * function and the flexible mode. Each call reads its terms afresh and combines complete booleans
 * with All and Any.
 */
#include "measurement/concentration_conditions.hpp"

#include <string_view>

#include "frame/conditions.hpp"

namespace tarvelo::measurement {

using frame::All;
using frame::Any;
using frame::Eq;
using frame::Ge;
using frame::KernelArg;
using frame::Le;
using frame::Ne;

namespace {
// Names of the option, function and flexible-mode variables; kFlexible is the function value of
// FLEXIBLE.
constexpr std::string_view kOption = "VERSIONINFOFCHIPDENSFCT";
constexpr std::string_view kFunction = "DENSITYPARADENSFUNCTIONASSIGN";
constexpr std::string_view kMode = "DENSITYPARAFLEXDENSMODE";
constexpr int kFlexible = 9;
}  // namespace

bool DensityFunctionActive(KernelArg k) { return All({Eq(k, kOption, 1), Ne(k, kFunction, 0)}); }

bool FlexibleFunction(KernelArg k) { return All({Eq(k, kOption, 1), Eq(k, kFunction, kFlexible)}); }

// Example: option 1, function 9 and mode 4 give true, while mode 2 or 5 gives false.
bool Flexible3D(KernelArg k) {
  return All({All({Eq(k, kOption, 1), Eq(k, kFunction, kFlexible)}),
              Any({Any({Eq(k, kMode, 0), Eq(k, kMode, 1)}), Eq(k, kMode, 4)})});
}

bool TargetCarrierMass(KernelArg k) {
  // Example: function 1 with option 1 is true in any mode, and function 9 in mode 3 is false.
  return All({Any({All({Any({Eq(k, kMode, 0), Eq(k, kMode, 2)}), Eq(k, kFunction, kFlexible)}), Eq(k, kFunction, 1)}),
              Eq(k, kOption, 1)});
}

bool TargetCarrierVolume(KernelArg k) {
  return All({Any({All({Any({Eq(k, kMode, 1), Eq(k, kMode, 3)}), Eq(k, kFunction, kFlexible)}), Eq(k, kFunction, 1)}),
              Eq(k, kOption, 1)});
}

bool TargetCarrierCorrectedVolume(KernelArg k) { return All({Eq(k, kOption, 1), Eq(k, kFunction, 1)}); }

bool FixedScale(KernelArg k, int function) { return All({Eq(k, kOption, 1), Eq(k, kFunction, function)}); }

bool OtherScale(KernelArg k) {
  return All({All({Eq(k, kOption, 1), Eq(k, kFunction, kFlexible)}), Any({Eq(k, kMode, 4), Eq(k, kMode, 5)})});
}

bool TargetCarrierReference(KernelArg k) {
  return All({Any({Eq(k, kFunction, 1), Eq(k, kFunction, 2)}), Eq(k, kOption, 1)});
}

bool DegreeScale(KernelArg k) {
  return All({All({Eq(k, kOption, 1), Ge(k, kFunction, 3)}), Le(k, kFunction, 8)});
}

bool ReferenceTemperature(KernelArg k) {
  // Function 8 fails the first branch, which requires 1 to 7, so it passes only in service access,
  // whatever the option.
  return Any({All({All({Ge(k, kFunction, 1), Le(k, kFunction, 7)}), Eq(k, kOption, 1)}),
              All({Eq(k, kFunction, 8), frame::ServiceAccess(k)})});
}

}  // namespace tarvelo::measurement
