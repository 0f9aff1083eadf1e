/*
 * Builds the totalizer menus: for each of the three totalizers a group, a configuration block and
 * an operation block, plus one inventory block and one handling block. The per-totalizer builders
 * are templates on N and build their item names through TotalizerItem; for example, totBlock7 with
 * N = 2 gives totBlock72_Menu. Each registered entry point hands its builder and menu name to
 * OnlineMenu or OfflineTwin. The group menu links the operation block only while that totalizer's
 * assignment is not 0, and that check runs each time the menu is built.
 */
#include "totalizers_supervision/totalizer_menus.hpp"

#include <string>

#include "frame/conditions.hpp"
#include "frame/menus.hpp"
#include "totalizers_supervision/totalizer_units.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the menu vocabulary

namespace {

// Indexed by N directly. Entry 0 is empty so that N = 1 to 3 selects its own label with no offset.
constexpr const char* kGroupLabels[] = {
    "",
    "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1",
    "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2",
    "|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3",
};

// The operation block shows the sum and overflow, which exist only while the totalizer is assigned.
template <int N>
void TotGroupMenu(MenuBuilder& m) {
  m.Label(kGroupLabels[N]);
  // The configuration block is always linked. For N = 3 the name is totBlock73_Menu, which matches
  // a registered menu.
  m.Menu(TotalizerItem("totBlock7", N) + "_Menu");
  // The test reads the live assignment through m.kernel(). Example: with TOTASSIGN1 at 0 (OFF),
  // totBlock141_Menu is left out; any other value adds it.
  if (Ne(m.kernel(), TotalizerItem("TOTASSIGN", N), 0)) m.Menu(TotalizerItem("totBlock14", N) + "_Menu");
}

// Every unit variable is listed; its own validity decides which one shows.
template <int N>
void TotConfigurationMenu(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  // The assignment comes before the three unit variables, whose validity depends on it.
  m.Variable(TotalizerItem("TOTASSIGN", N));
  m.Variable(TotalizerItem("TOTUNITVOL", N));
  m.Variable(TotalizerItem("TOTUNITMASS", N));
  m.Variable(TotalizerItem("TOTUNITSTDVOL", N));
  // Mode and reset follow the units for every totalizer.
  m.Variable(TotalizerItem("TOTMODE", N));
  m.Variable(TotalizerItem("TOTRST", N));
}

template <int N>
void TotOperationMenu(MenuBuilder& m) {
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  // Shown only through the group's operation link, so these items appear only while TOTASSIGNn is
  // not 0.
  m.Variable(TotalizerItem("TOTSUM", N));
  m.Variable(TotalizerItem("TOTOVERFLOW", N));
}

// Not per totalizer: fixed item names, with no template parameter.
void InventoryMenu(MenuBuilder& m) {
  m.Label("|en|INVENTORY|de|INVENTARZÄHLER|fr|TOTALIS. GENERAL|it|ELENCO");
  m.Variable("TOTSUMINVENT");
  m.Variable("TOTOVERFLOWINVENT");
}

// Resets and fail-safe handling for all totalizers at once.
void HandlingMenu(MenuBuilder& m) {
  m.Label("|en|HANDLING TOTAL.|de|ZÄHLERVERWALTUNG|fr|FONCTIO. TOTAL.|it|GESTIONE TOTAL.");
  m.Variable("TOTALLRST");
  m.Variable("TOTALLFAILSAFEMODE");
}

}  // namespace

// Online group menu of totalizer 1. Its operation link depends on TOTASSIGN1.
Ref<IHartMenu> ComputeMenuAttrs_Tot1Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "Tot1Group_Menu", TotGroupMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_Tot1Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "Tot1Group_Menu", TotGroupMenu<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_Tot2Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "Tot2Group_Menu", TotGroupMenu<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_Tot2Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "Tot2Group_Menu", TotGroupMenu<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_Tot3Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "Tot3Group_Menu", TotGroupMenu<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_Tot3Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "Tot3Group_Menu", TotGroupMenu<3>);
}

// Configuration block of totalizer 1. Its name is the one TotGroupMenu<1> links to.
Ref<IHartMenu> ComputeMenuAttrs_totBlock71_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock71_Menu", TotConfigurationMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock71_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock71_Menu", TotConfigurationMenu<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_totBlock72_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock72_Menu", TotConfigurationMenu<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock72_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock72_Menu", TotConfigurationMenu<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_totBlock73_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock73_Menu", TotConfigurationMenu<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock73_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock73_Menu", TotConfigurationMenu<3>);
}

// Operation block of totalizer 1. It is reachable from the group only while TOTASSIGN1 is not 0.
Ref<IHartMenu> ComputeMenuAttrs_totBlock141_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock141_Menu", TotOperationMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock141_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock141_Menu", TotOperationMenu<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_totBlock142_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock142_Menu", TotOperationMenu<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock142_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock142_Menu", TotOperationMenu<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_totBlock143_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock143_Menu", TotOperationMenu<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock143_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock143_Menu", TotOperationMenu<3>);
}

// Inventory block. No group built here links to it by name.
Ref<IHartMenu> ComputeMenuAttrs_totBlock18_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock18_Menu", InventoryMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock18_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock18_Menu", InventoryMenu);
}

// Handling block for all totalizers.
Ref<IHartMenu> ComputeMenuAttrs_totBlock25_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "totBlock25_Menu", HandlingMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_totBlock25_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "totBlock25_Menu", HandlingMenu);
}

}  // namespace tarvelo::totalizers_supervision
