// The advanced diagnostics menus: one group menu with a configuration block, an acquisition block and
// one block per watched quantity, each with its offline twin.
#pragma once

#include "frame/procedures.hpp"
#include "totalizers_supervision/diagnostics_values.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using platform::Ref;

// These are the group menu procedures. The group lists its eight blocks only while the
// VERSIONINFOFCHIPADVDIG option bit is 1.
Ref<IHartMenu> ComputeMenuAttrs_PredMaintenanceGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_PredMaintenanceGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartMenu>& obj);
// Block 5 holds the configuration variables and block 10 the acquisition variables, each with an
// online and an offline procedure.
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock10_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock10_Menu_OFFLINE(KernelArg kernel, ModelArg model,
                                                                Ref<IHartMenu>& obj);

// The six quantity blocks share one shape (maintenanceBlock15_Menu for kMassFlow, ...).
Ref<IHartMenu> QuantityBlockMenu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, DiagnosticQuantity quantity,
                                 bool offline);
// The quantity is a template argument, so each instance has the plain MenuProcedure signature and
// can sit in the table below.
template <DiagnosticQuantity Q>
Ref<IHartMenu> ComputeMenuAttrs_QuantityBlock(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj) {
  // Passes offline false, so QuantityBlockMenu takes the OnlineMenu branch.
  return QuantityBlockMenu(kernel, model, obj, Q, false);
}
// This is the offline counterpart of the template above. It differs only in passing offline true,
// which makes QuantityBlockMenu call OfflineTwin.
template <DiagnosticQuantity Q>
Ref<IHartMenu> ComputeMenuAttrs_QuantityBlock_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj) {
  return QuantityBlockMenu(kernel, model, obj, Q, true);
}

// Eighteen rows: nine menus, each registered under its own name and again with the _OFFLINE
// suffix. A quantity row's name must equal kQuantityBlocks[q].menu in diagnostics_menus.cpp for
// the quantity it instantiates, for example maintenanceBlock42_Menu with kTemperature.
inline constexpr frame::MenuProcedure kDiagnosticsMenus[] = {
    {"PredMaintenanceGroup_Menu", ComputeMenuAttrs_PredMaintenanceGroup_Menu},
    {"PredMaintenanceGroup_Menu_OFFLINE", ComputeMenuAttrs_PredMaintenanceGroup_Menu_OFFLINE},
    {"maintenanceBlock5_Menu", ComputeMenuAttrs_maintenanceBlock5_Menu},
    {"maintenanceBlock5_Menu_OFFLINE", ComputeMenuAttrs_maintenanceBlock5_Menu_OFFLINE},
    {"maintenanceBlock10_Menu", ComputeMenuAttrs_maintenanceBlock10_Menu},
    {"maintenanceBlock10_Menu_OFFLINE", ComputeMenuAttrs_maintenanceBlock10_Menu_OFFLINE},
    {"maintenanceBlock15_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kMassFlow>},
    {"maintenanceBlock15_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kMassFlow>},
    {"maintenanceBlock24_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kDensity>},
    {"maintenanceBlock24_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kDensity>},
    {"maintenanceBlock33_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kRefDensity>},
    {"maintenanceBlock33_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kRefDensity>},
    {"maintenanceBlock42_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kTemperature>},
    {"maintenanceBlock42_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kTemperature>},
    {"maintenanceBlock51_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kTubeDamping>},
    {"maintenanceBlock51_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kTubeDamping>},
    {"maintenanceBlock60_Menu", ComputeMenuAttrs_QuantityBlock<DiagnosticQuantity::kElDynSensors>},
    {"maintenanceBlock60_Menu_OFFLINE", ComputeMenuAttrs_QuantityBlock_OFFLINE<DiagnosticQuantity::kElDynSensors>},
};

// Only the menus are set; variables and relations are left at their defaults.
inline constexpr frame::SubsystemItems kDiagnosticsMenuItems{.menus = kDiagnosticsMenus};

}  // namespace tarvelo::totalizers_supervision
