/*
 * Builds the host menus for unit selection: a system units group with two nested blocks and a
 * special units group with one. Every menu is registered both online and as an offline twin, built
 * from the same builder. The builders refer to variables and submenus by name only, so each name
 * must match a registered item.
 */
#include "measurement/unit_menus.hpp"

#include "frame/menus.hpp"

namespace tarvelo::measurement {

using frame::MenuBuilder;
using frame::OfflineTwin;
using frame::OnlineMenu;

namespace {

void SysUnitGroup(MenuBuilder& m) {
  m.Label("|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA  SISTEMA");
  // Nested blocks are named by their online menu names, the same names the menu functions below
  // pass.
  m.Menu("sysUnitBlock5_Menu");
  m.Menu("sysUnitBlock12_Menu");
}

// Each flow unit stands right before the unit of its quantity.
void SysUnitBlock5(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("SYSUNITMASSFLOW");
  m.Variable("SYSUNITMASS");
  m.Variable("SYSUNITVOLFLOW");
  m.Variable("SYSUNITVOL");
  m.Variable("SYSUNITSTDVOLFLOW");
  m.Variable("SYSUNITSTDVOL");
}

// The viscosity units stay listed on devices without the option; they are then invalid themselves.
void SysUnitBlock12(MenuBuilder& m) {
  m.Label("|en|ADDITIONAL CONF.|de|ZUSATZ-EINSTELL.|fr|CONFIGURAT. ADD.|it|CONFIGUR. ADDIZ.");
  // Density, temperature, diameter and pressure units come first; the two viscosity units close
  // the block.
  m.Variable("SYSUNITDENSITY");
  m.Variable("SYSUNITSTDDENSITY");
  m.Variable("SYSUNITTEMPERATURE");
  m.Variable("SYSUNITNOMINALDIAMETER");
  m.Variable("SYSUNITPRESSURE");
  m.Variable("SYSUNITVISCOSITY");
  m.Variable("SYSUNITCINVISCOSITY");
}

void SpecUnitGroup(MenuBuilder& m) {
  m.Label("|en|SPECIAL-UNITS|de|SPEZIALEINHEITEN|fr|UNITES SPECIALES|it|UNITA  SPECIALI");
  // Like the system units group, this one holds only its nested block.
  m.Menu("sysUnitBlock21_Menu");
}

// Each customer-defined unit name is followed by its factor.
void SysUnitBlock21(MenuBuilder& m) {
  m.Label("|en|ARBITRARY UNIT|de|FREIE EINHEIT|fr|UNITE UTILISATEU|it|ALTRE UNITA");
  m.Variable("SYSUNITARBITRARYMASS");
  m.Variable("SYSUNITARBITRARYMASSFACTOR");
  m.Variable("SYSUNITARBITRARYVOL");
  m.Variable("SYSUNITARBITRARYVOLFACTOR");
  m.Variable("SYSUNITARBITRARYDENSITY");
  m.Variable("SYSUNITARBITRARYDENSITYFACTOR");
  m.Variable("SYSUNITARBITRARYCONC");
  m.Variable("SYSUNITARBITRARYCONCFACTOR");
}

}  // namespace

// Each online function and its _OFFLINE twin pass the same online menu name and the same builder,
// so editing a builder changes both.
Ref<IHartMenu> ComputeMenuAttrs_SysUnitGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SysUnitGroup_Menu", SysUnitGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_SysUnitGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SysUnitGroup_Menu", SysUnitGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sysUnitBlock5_Menu", SysUnitBlock5);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sysUnitBlock5_Menu", SysUnitBlock5);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock12_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sysUnitBlock12_Menu", SysUnitBlock12);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock12_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sysUnitBlock12_Menu", SysUnitBlock12);
}
Ref<IHartMenu> ComputeMenuAttrs_SpecUnitGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SpecUnitGroup_Menu", SpecUnitGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_SpecUnitGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SpecUnitGroup_Menu", SpecUnitGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock21_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sysUnitBlock21_Menu", SysUnitBlock21);
}
Ref<IHartMenu> ComputeMenuAttrs_sysUnitBlock21_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sysUnitBlock21_Menu", SysUnitBlock21);
}

}  // namespace tarvelo::measurement
