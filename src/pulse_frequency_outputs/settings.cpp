/*
 * Holds the setup shared by the pulse output settings: WritableSetting applies class 2, the label
 * and lock-dependent handling in that order.
 */
#include "pulse_frequency_outputs/settings.hpp"

#include "frame/enumerations.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

void WritableSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
}

// Fills the four signal entries, codes 0 to 3, with no conditions.
void OutputSignalType(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1,
                 {Entry(0, "|en|PASSIVE/POSITIVE|de|PASSIV-POSITIV|fr|PASSIF / POSITIF|it|PASSIVA/POSITIVA"),
                  Entry(1, "|en|PASSIVE/NEGATIVE|de|PASSIV-NEGATIV|fr|PASSIF / NEGATIF|it|PASSIVA/NEGATIVA"),
                  Entry(2, "|en|ACTIVE/POSITIVE|de|AKTIV-POSITIV|fr|ACTIF / POSITIF|it|ATTIVA/POSITIVA"),
                  Entry(3, "|en|ACTIVE/NEGATIVE|de|AKTIV-NEGATIV|fr|ACTIF / NEGATIF|it|ATTIVA/NEGATIVA")});
}

}  // namespace tarvelo::pulse_frequency_outputs
