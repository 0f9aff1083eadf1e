/*
 * Builds the density-function menus: a group menu that holds the configuration block only when the
 * option flag is 1, and the block listing the nineteen density-function variables. Each builder
 * serves both an online procedure and its offline twin, so one edit to a builder changes both
 * menus.
 */
#include "measurement/density_menus.hpp"

#include "frame/conditions.hpp"
#include "frame/menus.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the menu vocabulary

namespace {

// Without the density-function option the group stays empty; with it, whether a listed variable applies
// is that variable's own validity.
void DensFctGroupMenu(MenuBuilder& m) {
  m.Label("|en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA");
  // The block is linked by its menu name, which must equal the densityParaBlock9_Menu key in
  // kDensityMenus.
  if (Eq(m.kernel(), "VERSIONINFOFCHIPDENSFCT", 1)) m.Menu("densityParaBlock9_Menu");
}

// The carrier items come before the target items. Offline, the reference temperature is read only.
void DensityParaBlock9Menu(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  // The selector comes first, ahead of every value it governs.
  m.Variable("DENSITYPARADENSFUNCTIONASSIGN");
  m.Variable("DENSITYPARACARRIERREFDENS");
  m.Variable("DENSITYPARACAREXPCOEFLIN");
  m.Variable("DENSITYPARACAREXPCOEFSQR");
  m.Variable("DENSITYPARATARGETREFDENS");
  m.Variable("DENSITYPARATAREXPCOEFLIN");
  m.Variable("DENSITYPARATAREXPCOEFSQR");
  // These two coefficients carry neither the carrier nor the target prefix and follow both groups.
  m.Variable("DENSITYPARAEXPCOEFLIN");
  m.Variable("DENSITYPARAEXPCOEFSQR");
  m.Variable("DENSITYPARAREFTEMP");
  // The flexible mode comes right before the eight coefficients that its refresh relation
  // re-reads.
  m.Variable("DENSITYPARAFLEXDENSMODE");
  m.Variable("DENSITYPARAFLEXDENSA0");
  m.Variable("DENSITYPARAFLEXDENSA1");
  m.Variable("DENSITYPARAFLEXDENSA2");
  m.Variable("DENSITYPARAFLEXDENSA3");
  m.Variable("DENSITYPARAFLEXDENSA4");
  m.Variable("DENSITYPARAFLEXDENSB1");
  m.Variable("DENSITYPARAFLEXDENSB2");
  m.Variable("DENSITYPARAFLEXDENSB3");
}

}  // namespace

// The name passed must equal the table key; the online and offline group procedures share
// DensFctGroupMenu.
Ref<IHartMenu> ComputeMenuAttrs_DensFctGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "DensFctGroup_Menu", DensFctGroupMenu);
}
// This is the offline twin under the same base name, built from the same builder.
Ref<IHartMenu> ComputeMenuAttrs_DensFctGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "DensFctGroup_Menu", DensFctGroupMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_densityParaBlock9_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "densityParaBlock9_Menu", DensityParaBlock9Menu);
}
Ref<IHartMenu> ComputeMenuAttrs_densityParaBlock9_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "densityParaBlock9_Menu", DensityParaBlock9Menu);
}

}  // namespace tarvelo::measurement
