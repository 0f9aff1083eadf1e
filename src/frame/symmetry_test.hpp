// The symmetry test behind the SYMMETRY measuring mode of the current, frequency, status and relay
// outputs: a pre-edit method that leaves 1 in its flag unless the output qualifies and its two range
// values lie on different sides of zero.
#pragma once

#include <string>
#include <string_view>

#include "frame/methods.hpp"

namespace tarvelo::frame {

// One output's symmetry test: the flag it leaves, an optional presence test (an absent output keeps
// the flag at 1 without writing it again), the rule by which the output qualifies (one that does not
// writes 1 again), and the two ends of its range. The tests are read through the method's services.
struct SymmetryTest {
  using Rule = bool (*)(const Ref<IHartMethodServices>&);

  std::string_view flag;
  Rule present;  // nullptr: the output is taken as present
  Rule qualifies;
  std::string_view low;
  std::string_view high;
};

// The prologue of the methods that neither send nor ask: every communication error and status bit is
// ignored (SetCommErrorAction 0, SetDeviceStatusAction 255/0, SetXmtrCommErrorAction 0,
// SetXmtrStatusAction 255/0, in that order).
void IgnoreCommunication(const Ref<IHartMethodServices>& services);

// SYMMETRY needs a range on one side of zero; an end at exactly 0 fits either side.
bool RangeOnOneSide(float low, float high);

// The body of a symmetry method: the 3-byte status local sized before the context opens (and never
// used again), flag 1, every communication error and status bit ignored, the test on
// the values as the device holds them (single precision), the result, save, and the communication
// handling once more. The method never sends a command.
void RunSymmetryTest(const SymmetryTest& test, KernelArg kernel, ModelArg model, std::string& name,
                     Ref<IHartMethod>& obj, bool& in_abort);

}  // namespace tarvelo::frame
