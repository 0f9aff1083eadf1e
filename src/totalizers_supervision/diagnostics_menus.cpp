/*
 * Builds the advanced diagnostics menus as content functions that fill a MenuBuilder. Each is
 * handed, with its menu name, to OnlineMenu for the live menu and to OfflineTwin for its offline
 * counterpart. The group menu links the eight blocks, the configuration and acquisition blocks
 * list the control variables, and each quantity block lists that quantity's seven values from
 * kDiagnosticValueNames. QuantityBlockMenu picks a quantity block's name and content from two
 * tables indexed by the quantity's position, so kQuantityBlocks and kQuantityBlockContents must
 * both keep the order of DiagnosticQuantity.
 */
#include "totalizers_supervision/diagnostics_menus.hpp"

#include <cstddef>

#include "frame/conditions.hpp"
#include "frame/menus.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the menu vocabulary

namespace {

void PredMaintenanceGroup(MenuBuilder& m) {
  m.Label("|en|ADV. DIAGNOSTIC|de|ERWEIT. DIAGNOSE|fr|ADV. DIAGNOSTIC|it|DIAGNOST. AVANZ.");
  // Without the option the group shows its label only.
  if (!Eq(m.kernel(), "VERSIONINFOFCHIPADVDIG", 1)) return;
  // Block 5 (configuration) and block 10 (acquisition) come first. Blocks 15 to 60 follow in the
  // same order as kQuantityBlocks, from kMassFlow to kElDynSensors.
  m.Menu("maintenanceBlock5_Menu");
  m.Menu("maintenanceBlock10_Menu");
  m.Menu("maintenanceBlock15_Menu");
  m.Menu("maintenanceBlock24_Menu");
  m.Menu("maintenanceBlock33_Menu");
  m.Menu("maintenanceBlock42_Menu");
  m.Menu("maintenanceBlock51_Menu");
  m.Menu("maintenanceBlock60_Menu");
}

void ConfigurationBlock(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("MAINTENANCEREFCONDUSER");
  m.Variable("MAINTENANCESELECTREFCOND");
  m.Variable("MAINTENANCEWARNINGMODE");
}

void AcquisitionBlock(MenuBuilder& m) {
  m.Label("|en|ACQUISITION|de|AKQOUISITION|fr|ACQUISITION|it|ACQUISIZIONE");
  m.Variable("MAINTENANCEACQUSIITIONMODE");
  m.Variable("MAINTENANCEACQUSITIONPERIODE");
  m.Variable("MAINTENANCEDOACQUISITION");
  m.Variable("MAINTENANCERESETHISTORY");
}

// Pairs a quantity block's menu name with its multilingual label. Both views refer to string
// literals, so the table needs no storage of its own.
struct QuantityBlockSpec {
  std::string_view menu;
  std::string_view label;
};

// By quantity, in the order of DiagnosticQuantity.
constexpr QuantityBlockSpec kQuantityBlocks[kDiagnosticQuantities] = {
    {"maintenanceBlock15_Menu", "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"},
    {"maintenanceBlock24_Menu", "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"},
    {"maintenanceBlock33_Menu", "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."},
    {"maintenanceBlock42_Menu", "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"},
    {"maintenanceBlock51_Menu", "|en|TUBE DAMPING|de|ROHRDÄMPFUNG|fr|TUBE DAMPING|it|SMORZAM. TUBI"},
    {"maintenanceBlock60_Menu", "|de|EL.DYN.SENS.|fr|EL.DYN.SENS.|it|SENS.ELETTRODIN.|en|EL.DYN.SENS."},
};

// A content function takes no arguments beyond the builder, so each quantity gets its own.
template <DiagnosticQuantity Q>
void QuantityBlock(MenuBuilder& m) {
  // The enumerator's position doubles as the table index. For example, kRefDensity gives 2, which
  // selects maintenanceBlock33_Menu, the label REF. DENSITY and the STDDENS row of names.
  const auto q = static_cast<std::size_t>(Q);
  m.Label(kQuantityBlocks[q].label);
  // Adds seven variables in DiagnosticKind order, factory reference first and warning level last.
  for (std::string_view value : kDiagnosticValueNames[q]) m.Variable(value);
}

// The template instances turn the quantity into separate plain functions that fit MenuContent.
// Entry q must be the instance for enumerator q, because QuantityBlockMenu uses the same index for
// both tables.
constexpr MenuContent kQuantityBlockContents[kDiagnosticQuantities] = {
    QuantityBlock<DiagnosticQuantity::kMassFlow>,    QuantityBlock<DiagnosticQuantity::kDensity>,
    QuantityBlock<DiagnosticQuantity::kRefDensity>,  QuantityBlock<DiagnosticQuantity::kTemperature>,
    QuantityBlock<DiagnosticQuantity::kTubeDamping>, QuantityBlock<DiagnosticQuantity::kElDynSensors>,
};

}  // namespace

// The online and offline procedures share one name string and one content function. OfflineTwin
// gets the base name, not the _OFFLINE name this pair is registered under.
Ref<IHartMenu> ComputeMenuAttrs_PredMaintenanceGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "PredMaintenanceGroup_Menu", PredMaintenanceGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_PredMaintenanceGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "PredMaintenanceGroup_Menu", PredMaintenanceGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "maintenanceBlock5_Menu", ConfigurationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "maintenanceBlock5_Menu", ConfigurationBlock);
}

Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock10_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "maintenanceBlock10_Menu", AcquisitionBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_maintenanceBlock10_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "maintenanceBlock10_Menu", AcquisitionBlock);
}

Ref<IHartMenu> QuantityBlockMenu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, DiagnosticQuantity quantity,
                                 bool offline) {
  // quantity must be one of the six enumerators, because q indexes both six-entry tables directly.
  const auto q = static_cast<std::size_t>(quantity);
  if (offline) return OfflineTwin(kernel, model, obj, kQuantityBlocks[q].menu, kQuantityBlockContents[q]);
  return OnlineMenu(kernel, model, obj, kQuantityBlocks[q].menu, kQuantityBlockContents[q]);
}

}  // namespace tarvelo::totalizers_supervision
