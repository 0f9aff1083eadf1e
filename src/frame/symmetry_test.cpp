#include "frame/symmetry_test.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "frame/conditions.hpp"

namespace tarvelo::frame {

namespace {
// A range value as the device holds it, in single precision. A value beyond the single range becomes
// the infinity of its sign (it stays on its side of zero) and NaN stays NaN, without relying on an
// out-of-range conversion.
float AsSingle(double value) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}
}  // namespace

void IgnoreCommunication(const Ref<IHartMethodServices>& services) {
  services->SetCommErrorAction(0);
  services->SetDeviceStatusAction(255, 0);
  services->SetXmtrCommErrorAction(0);
  services->SetXmtrStatusAction(255, 0);
}

bool RangeOnOneSide(float low, float high) {
  return Any({All({low <= 0.0F, high <= 0.0F}), All({low >= 0.0F, high >= 0.0F})});
}

void RunSymmetryTest(const SymmetryTest& test, KernelArg kernel, ModelArg model, std::string& name,
                     Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.NewLocal(3);
  run.Begin();
  const std::string flag(test.flag);
  std::int32_t result = 1;
  run->AssignUnsigned(flag, result);
  IgnoreCommunication(run.services());
  if (test.present == nullptr || test.present(run.services())) {
    if (test.qualifies(run.services())) {
      const float low = AsSingle(run->FloatValue(std::string(test.low)));
      const float high = AsSingle(run->FloatValue(std::string(test.high)));
      result = RangeOnOneSide(low, high) ? 1 : 0;
    }
    run->AssignUnsigned(flag, result);
  }
  run->SaveValues();
  IgnoreCommunication(run.services());
}

}  // namespace tarvelo::frame
