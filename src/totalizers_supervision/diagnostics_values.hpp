// The diagnostic values: for each of the six watched quantities a factory and a user reference value,
// the actual, minimum and maximum value, the actual deviation and a warning level. All 42 share one
// shape; what differs is their kind (label, classes, validity, handling) and their quantity (unit and
// number format).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

enum class DiagnosticKind { kFactoryRef, kUserRef, kActual, kMinimum, kMaximum, kDeviation, kWarningLevel };
enum class DiagnosticQuantity { kMassFlow, kDensity, kRefDensity, kTemperature, kTubeDamping, kElDynSensors };

inline constexpr std::size_t kDiagnosticKinds = 7;
inline constexpr std::size_t kDiagnosticQuantities = 6;

// Item names by quantity, then kind, in the order of the quantities' menu blocks.
inline constexpr std::array<std::array<std::string_view, kDiagnosticKinds>, kDiagnosticQuantities>
    kDiagnosticValueNames{{
        {"MAINTENANCEFACREFVALMASSFLOW", "MAINTENANCEUSERREFVALMASSFLOW", "MAINTENANCEACTVALMASSFLOW",
         "MAINTENANCEMINVALMASSFLOW", "MAINTENANCEMAXVALMASSFLOW", "MAINTENANCEACTDEVMASSFLOW",
         "MAINTENANCEWARNLEVELMASSFLOW"},
        {"MAINTENANCEFACREFVALDENS", "MAINTENANCEUSERREFVALDENS", "MAINTENANCEACTVALDENS", "MAINTENANCEMINVALDENS",
         "MAINTENANCEMAXVALDENS", "MAINTENANCEACTDEVDENS", "MAINTENANCEWARNLEVELDENS"},
        {"MAINTENANCEFACREFVALSTDDENS", "MAINTENANCEUSERREFVALSTDDENS", "MAINTENANCEACTVALSTDDENS",
         "MAINTENANCEMINVALSTDDENS", "MAINTENANCEMAXVALSTDDENS", "MAINTENANCEACTDEVSTDDENS",
         "MAINTENANCEWARNLEVELSTDDENS"},
        {"MAINTENANCEFACREFVALTEMP", "MAINTENANCEUSERREFVALTEMP", "MAINTENANCEACTVALTEMP", "MAINTENANCEMINVALTEMP",
         "MAINTENANCEMAXVALTEMP", "MAINTENANCEACTDEVTEMP", "MAINTENANCEWARNLEVELTEMP"},
        {"MAINTENANCEFACREFVALTUBEDAMP", "MAINTENANCEUSERREFVALTUBEDAMP", "MAINTENANCEACTVALTUBEDAMP",
         "MAINTENANCEMINVALTUBEDAMP", "MAINTENANCEMAXVALTUBEDAMP", "MAINTENANCEACTDEVTUBEDAMP",
         "MAINTENANCEWARNLEVELTUBEDAMP"},
        {"MAINTENANCEFACREFVALELDYNSENS", "MAINTENANCEUSERREFVALELDYNSENS", "MAINTENANCEACTVALELDYNSENS",
         "MAINTENANCEMINVALELDYNSENS", "MAINTENANCEMAXVALELDYNSENS", "MAINTENANCEACTDEVELDYNSENS",
         "MAINTENANCEWARNLEVELELDYNSENS"},
    }};

Ref<IHartVariable> DiagnosticValueAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, DiagnosticKind kind,
                                        DiagnosticQuantity quantity);
Ref<IHartVariable> DiagnosticValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, DiagnosticKind kind);

// The procedures of one diagnostic value, e.g. ComputeVarAttrs_DiagnosticValue<kTemperature, kMinimum>
// for MAINTENANCEMINVALTEMP.
template <DiagnosticQuantity Q, DiagnosticKind K>
Ref<IHartVariable> ComputeVarAttrs_DiagnosticValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return DiagnosticValueAttrs(kernel, model, obj, K, Q);
}
template <DiagnosticQuantity Q, DiagnosticKind K>
Ref<IHartVariable> ComputeVarValidity_DiagnosticValue(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return DiagnosticValueValidity(kernel, obj, K);
}

// Member I of the family: quantity I / kinds, value kind I % kinds.
struct DiagnosticValueFamily {
  template <std::size_t I>
  static constexpr frame::VariableProcedures Row() {
    constexpr auto quantity = static_cast<DiagnosticQuantity>(I / kDiagnosticKinds);
    constexpr auto kind = static_cast<DiagnosticKind>(I % kDiagnosticKinds);
    return {kDiagnosticValueNames[I / kDiagnosticKinds][I % kDiagnosticKinds],
            ComputeVarAttrs_DiagnosticValue<quantity, kind>, ComputeVarValidity_DiagnosticValue<quantity, kind>};
  }
};

inline constexpr auto kDiagnosticValueVariables =
    frame::FamilyRows<DiagnosticValueFamily, kDiagnosticQuantities * kDiagnosticKinds>();

inline constexpr frame::SubsystemItems kDiagnosticValueItems{.variables = kDiagnosticValueVariables};

}  // namespace tarvelo::totalizers_supervision
