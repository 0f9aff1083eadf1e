#include "frame/symmetry_test.hpp"

#include <cstdint>

#include "frame/conditions.hpp"

namespace tarvelo::frame {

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
      const auto low = static_cast<float>(run->FloatValue(std::string(test.low)));
      const auto high = static_cast<float>(run->FloatValue(std::string(test.high)));
      result = RangeOnOneSide(low, high) ? 1 : 0;
    }
    run->AssignUnsigned(flag, result);
  }
  run->SaveValues();
  IgnoreCommunication(run.services());
}

}  // namespace tarvelo::frame
