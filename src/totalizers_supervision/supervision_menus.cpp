/*
 * Builds the system supervision menus: a group menu that links two blocks by name, a configuration
 * block listing the error assignment and alarm variables, and an operation block listing
 * simulation, reset, condition and operating hours variables. Each menu has an online and an
 * offline entry point. Both hand the same builder function, with the menu's name, to OnlineMenu or
 * OfflineTwin, so the two forms are built from one item list. The names the group links to must be
 * the ones registered in kSupervisionMenus.
 */
#include "totalizers_supervision/supervision_menus.hpp"

#include "frame/menus.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the menu vocabulary

namespace {

// Links the configuration block (supervisionBlock5_Menu) and then the operation block
// (supervisionBlock12_Menu), in that order. It refers to them only by these strings, so they must
// match the names registered for those menus.
void SupervisionSysGroupMenu(MenuBuilder& m) {
  m.Label("|en|SYSTEM|de|SYSTEM|fr|SYSTEME|it|SISTEMA");
  m.Menu("supervisionBlock5_Menu");
  m.Menu("supervisionBlock12_Menu");
}

// Lists every error assignment, category, receipt and alarm delay variable without a condition.
// Any hiding is left to each variable's own validity.
void ConfigurationMenu(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("SUPERVISIONASSIGNSYSERROR");
  m.Variable("SUPERVISIONCATEGORYSYSERROR");
  m.Variable("SUPERVISIONASSIGNPROCERROR");
  m.Variable("SUPERVISIONCATEGORYPROCERROR");
  m.Variable("SUPERVISIONRECEIPTFAILURE");
  m.Variable("SUPERVISIONALARMDELAY");
}

// Every entry is listed; the troubleshooting and the operating hours show only while valid.
void OperationMenu(MenuBuilder& m) {
  // No entry is guarded here. Whether the troubleshooting and operating hours entries appear
  // depends only on their validity, not on this builder.
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  m.Variable("SUPERVISIONPRESENTSYSCONDSTRING");
  m.Variable("SUPERVISIONPREVIOUSSYSCONDSTRING");
  m.Variable("SUPERVISIONSIMFAILSAFEMODE");
  m.Variable("SUPERVISIONSIMMEASVAR");
  m.Variable("SUPERVISIONSIMVAL");
  m.Variable("SUPERVISIONRST");
  m.Variable("SUPERVISIONRSTFCTBLOCKFAILURE");
  m.Variable("SUPERVISIONOPERATIONHOURS");
}

}  // namespace

// The online group menu. It shares its builder with the offline twin below, so a change to the
// item list reaches both.
Ref<IHartMenu> ComputeMenuAttrs_SupervisionSysGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SupervisionSysGroup_Menu", SupervisionSysGroupMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_SupervisionSysGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SupervisionSysGroup_Menu", SupervisionSysGroupMenu);
}

// The configuration block, registered as supervisionBlock5_Menu. That is the first name the group
// menu links to.
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "supervisionBlock5_Menu", ConfigurationMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "supervisionBlock5_Menu", ConfigurationMenu);
}

// The operation block, registered as supervisionBlock12_Menu. That is the second name the group
// menu links to.
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock12_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "supervisionBlock12_Menu", OperationMenu);
}
Ref<IHartMenu> ComputeMenuAttrs_supervisionBlock12_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "supervisionBlock12_Menu", OperationMenu);
}

}  // namespace tarvelo::totalizers_supervision
