/*
 * Builds the measured-value menus: a group menu that links up to three blocks, and the blocks
 * listing the main values, the eighteen additional values and the two viscosities. Each builder
 * serves both an online procedure and its offline twin under the same base name, so the two menus
 * share one list.
 */
#include "measurement/measured_value_menus.hpp"

#include "frame/conditions.hpp"
#include "frame/menus.hpp"
#include "measurement/concentration_conditions.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

void MeasValuesGroup(MenuBuilder& m) {
  m.Label("|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI");
  // The main-values block is added unconditionally.
  m.Menu("measVarBlock7_Menu");
  // This uses DensityFunctionActive, a different test from the option flag that gates the
  // density-function group menu.
  if (DensityFunctionActive(m.kernel())) m.Menu("measVarBlock24_Menu");
  // Only a flag value of 1 adds the block; any other value leaves the viscosities out.
  if (Eq(m.kernel(), "VERSIONINFOFCHIPVISCOSITY", 1)) m.Menu("measVarBlock25_Menu");
}

void MainValues(MenuBuilder& m) {
  m.Label("|en|MAIN VALUES|de|HAUPTWERTE|fr|MAIN VALUES|it|VALORI PRINCIP.");
  // Six values in a fixed order: three flows, two densities, then the temperature.
  m.Variable("MEASVARMASSFLOW");
  m.Variable("MEASVARVOLFLOW");
  m.Variable("MEASVARSTDVOLFLOW");
  m.Variable("MEASVARDENSITY");
  m.Variable("MEASVARSTDDENSITY");
  m.Variable("MEASVARTEMPERATURE");
}

void AdditionalValues(MenuBuilder& m) {
  m.Label("|en|ADD.VALUES|de|ZUSATZWERTE|fr|ADD.VALUES|it|VALORI ADDIZION.");
  // The five target values come first, then the same five for the carrier, then the second target
  // percentage, the six MEASVARDEGREESPECFCT values and MEASVARDENSFCTOTHER, eighteen in all.
  m.Variable("MEASVARTARGMASSFLOW");
  m.Variable("MEASVARTARGPERCMASSFLOW");
  m.Variable("MEASVARTARGVOLFLOW");
  m.Variable("MEASVARTARGPERCVOLFLOW");
  m.Variable("MEASVARTARGSTDVOLFLOW");
  m.Variable("MEASVARCARRMASSFLOW");
  m.Variable("MEASVARCARRPERCMASSFLOW");
  m.Variable("MEASVARCARRVOLFLOW");
  m.Variable("MEASVARCARRPERCVOLFLOW");
  m.Variable("MEASVARCARRSTDVOLFLOW");
  m.Variable("MEASVARTARGPERCMASSFLOW2");
  m.Variable("MEASVARDEGREESPECFCT");
  m.Variable("MEASVARDEGREESPECFCT2");
  m.Variable("MEASVARDEGREESPECFCT3");
  m.Variable("MEASVARDEGREESPECFCT4");
  m.Variable("MEASVARDEGREESPECFCT5");
  m.Variable("MEASVARDEGREESPECFCT6");
  m.Variable("MEASVARDENSFCTOTHER");
}

void ViscosityValues(MenuBuilder& m) {
  m.Label("|en|ADD.VALUES VISC.|de|ZUS. WERTE VISK.|fr|ADD.VALUES VISC.|it|ADD.VALUES VISC.");
  // The group offers this block only when the viscosity flag is 1.
  m.Variable("MEASVARDYNVISCOSITY");
  m.Variable("MEASVARKINVISCOSITY");
}

}  // namespace

// The base name must equal the kMeasuredValueMenuProcedures key; the _OFFLINE row maps to the twin
// below.
Ref<IHartMenu> ComputeMenuAttrs_MeasValuesGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "MeasValuesGroup_Menu", MeasValuesGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_MeasValuesGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "MeasValuesGroup_Menu", MeasValuesGroup);
}

// Each block pairs an online and an offline procedure over one builder, and the names must match
// those the group builder links.
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock7_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "measVarBlock7_Menu", MainValues);
}
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock7_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "measVarBlock7_Menu", MainValues);
}

Ref<IHartMenu> ComputeMenuAttrs_measVarBlock24_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "measVarBlock24_Menu", AdditionalValues);
}
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock24_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "measVarBlock24_Menu", AdditionalValues);
}

Ref<IHartMenu> ComputeMenuAttrs_measVarBlock25_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "measVarBlock25_Menu", ViscosityValues);
}
Ref<IHartMenu> ComputeMenuAttrs_measVarBlock25_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "measVarBlock25_Menu", ViscosityValues);
}

}  // namespace tarvelo::measurement
