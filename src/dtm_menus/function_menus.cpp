/*
 * Builds the top-level function menus. Each menu has one builder that sets a four-language label
 * and adds submenus by name. The online procedure passes that builder to OnlineMenu, and the
 * offline procedure passes the same builder and the same menu name to OfflineTwin, so both views
 * test the same conditions. A submenu is added only when its kernel test holds: service or
 * administrator access, a fitted output or input, or a function-chip flag equal to 1. Menus
 * without such tests list fixed content.
 */
#include "dtm_menus/function_menus.hpp"

#include "frame/conditions.hpp"
#include "frame/menus.hpp"

namespace tarvelo::dtm_menus {

using frame::AdministratorAccess;
using frame::Any;
using frame::Eq;
using frame::MenuBuilder;
using frame::OfflineTwin;
using frame::OnlineMenu;
using frame::ServiceAccess;

namespace {

// Service or administrator access: the access state is read once for each of the two tests.
bool ServiceOrAdministrator(KernelArg kernel) { return Any({ServiceAccess(kernel), AdministratorAccess(kernel)}); }

// Unconditional: the same three submenus appear in every state.
void MeasuredVariables(MenuBuilder& m) {
  m.Label("|en|MEASURED VARIABL|de|MESSGRÖSSEN|fr|VALEURS MESUREES|it|VARIAB.PROCESSO");
  m.Menu("MeasValuesGroup_Menu");
  m.Menu("SysUnitGroup_Menu");
  m.Menu("SpecUnitGroup_Menu");
}

// Four unconditional groups.
void UserInterface(MenuBuilder& m) {
  m.Label("|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE");
  m.Menu("OperationGroup_Menu");
  m.Menu("MainLineGroup_Menu");
  m.Menu("AddLineGroup_Menu");
  m.Menu("InfoLineGroup_Menu");
}

void Totalizers(MenuBuilder& m) {
  m.Label("|en|TOTALIZERS|de|SUMMENZÄHLER|fr|TOTALISATEURS|it|TOTALIZZATORI");
  m.Menu("Tot1Group_Menu");
  m.Menu("Tot2Group_Menu");
  m.Menu("Tot3Group_Menu");
  // Block 18 is added only with service or administrator access, while block 25 after it is always
  // added; each call reads the access state twice.
  if (ServiceOrAdministrator(m.kernel())) m.Menu("totBlock18_Menu");
  m.Menu("totBlock25_Menu");
}

// One group per channel that the modules in slots 2 to 4 provide; current output 1 is always there.
void Outputs(MenuBuilder& m) {
  // The kernel is fetched once and reused for all six presence tests.
  KernelArg k = m.kernel();
  m.Label("|en|OUTPUTS|de|AUSGÄNGE|fr|SORTIES|it|USCITE");
  m.Menu("CurrOutp1Group_Menu");
  // Each test stands alone, so any mix of the six optional groups may appear; with none fitted,
  // the menu holds only current output 1.
  if (frame::HasCurrentOutput2(k)) m.Menu("CurrOutp2Group_Menu");
  if (frame::HasCurrentOutput3(k)) m.Menu("CurrOutp3Group_Menu");
  if (frame::HasPulseFreqOutput1(k)) m.Menu("FreqOutp1Group_Menu");
  if (frame::HasPulseFreqOutput2(k)) m.Menu("FreqOutp2Group_Menu");
  if (frame::HasRelayOutput1(k)) m.Menu("RelayOutp1Group_Menu");
  if (frame::HasRelayOutput2(k)) m.Menu("RelayOutp2Group_Menu");
}

void Inputs(MenuBuilder& m) {
  m.Label("|en|INPUTS|de|EINGÄNGE|fr|ENTREES|it|INGRESSI");
  // Without a status input the menu has its label and no items.
  if (frame::HasStatusInput(m.kernel())) m.Menu("StateInp1Group_Menu");
}

void BasicFunctions(MenuBuilder& m) {
  m.Label("|en|BASIC FUNCTION|de|GRUNDFUNKTION|fr|FONCT. DE BASE|it|FUNZIONI BASE");
  m.Menu("HartGroup_Menu");
  m.Menu("ProcessGroup_Menu");
  m.Menu("SystemGroup_Menu");
  m.Menu("SensorGroup_Menu");
}

// One group per option of the function chip.
void SpecialFunctions(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Label("|en|SPECIAL FUNCTION|de|SPEZIALFUNKTION|fr|FONCT. SPECIALES|it|FUNZIONI SPECIALI");
  // Each flag must equal exactly 1, so 0 or any other value hides its group. With all three flags
  // off, the menu holds only its label.
  if (Eq(k, "VERSIONINFOFCHIPDENSFCT", 1)) m.Menu("DensFctGroup_Menu");
  if (Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1)) m.Menu("BatchingGroup_Menu");
  if (Eq(k, "VERSIONINFOFCHIPADVDIG", 1)) m.Menu("PredMaintenanceGroup_Menu");
}

void Supervision(MenuBuilder& m) {
  m.Label("|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE");
  m.Menu("SupervisionSysGroup_Menu");
  m.Menu("SupervisionInfoGroup_Menu");
}

void ServiceAndAnalysis(MenuBuilder& m) {
  m.Label("|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI");
  // Without service or administrator access the menu is empty. With access, its only item is the
  // application group, whose own builder repeats the same test.
  if (ServiceOrAdministrator(m.kernel())) m.Menu("ApplicationGroup_Menu");
}

// One test guards all three blocks.
void Application(MenuBuilder& m) {
  m.Label("|en|APPLICATION|de|ANWENDUNG|fr|APPLICATION|it|APPLICAZIONE");
  // The test is repeated here, so the group stays empty without access even when the frame
  // computes this menu directly.
  if (ServiceOrAdministrator(m.kernel())) {
    m.Menu("serviceBlock7_Menu");
    m.Menu("serviceBlock14_Menu");
    m.Menu("serviceBlock18_Menu");
  }
}

}  // namespace

// Procedures come in pairs, and the online one hands the builder to OnlineMenu under the menu's
// own name.
Ref<IHartMenu> ComputeMenuAttrs_MeasVarMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "MeasVarMenu_Menu", MeasuredVariables);
}
// The offline twin passes the base name MeasVarMenu_Menu, not the _OFFLINE key it is registered
// under, together with the same builder.
Ref<IHartMenu> ComputeMenuAttrs_MeasVarMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "MeasVarMenu_Menu", MeasuredVariables);
}

Ref<IHartMenu> ComputeMenuAttrs_DisplayMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "DisplayMenu_Menu", UserInterface);
}
Ref<IHartMenu> ComputeMenuAttrs_DisplayMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "DisplayMenu_Menu", UserInterface);
}

Ref<IHartMenu> ComputeMenuAttrs_TotalizerMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "TotalizerMenu_Menu", Totalizers);
}
Ref<IHartMenu> ComputeMenuAttrs_TotalizerMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "TotalizerMenu_Menu", Totalizers);
}

Ref<IHartMenu> ComputeMenuAttrs_OutputMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "OutputMenu_Menu", Outputs);
}
Ref<IHartMenu> ComputeMenuAttrs_OutputMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "OutputMenu_Menu", Outputs);
}

Ref<IHartMenu> ComputeMenuAttrs_InputMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "InputMenu_Menu", Inputs);
}
Ref<IHartMenu> ComputeMenuAttrs_InputMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "InputMenu_Menu", Inputs);
}

Ref<IHartMenu> ComputeMenuAttrs_BasicFctMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "BasicFctMenu_Menu", BasicFunctions);
}
Ref<IHartMenu> ComputeMenuAttrs_BasicFctMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "BasicFctMenu_Menu", BasicFunctions);
}

Ref<IHartMenu> ComputeMenuAttrs_SpecialFctMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SpecialFctMenu_Menu", SpecialFunctions);
}
Ref<IHartMenu> ComputeMenuAttrs_SpecialFctMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SpecialFctMenu_Menu", SpecialFunctions);
}

Ref<IHartMenu> ComputeMenuAttrs_SupervisionMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "SupervisionMenu_Menu", Supervision);
}
Ref<IHartMenu> ComputeMenuAttrs_SupervisionMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SupervisionMenu_Menu", Supervision);
}

Ref<IHartMenu> ComputeMenuAttrs_ServiceMenu_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "ServiceMenu_Menu", ServiceAndAnalysis);
}
Ref<IHartMenu> ComputeMenuAttrs_ServiceMenu_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "ServiceMenu_Menu", ServiceAndAnalysis);
}

// This group is also added as an item by ServiceAndAnalysis, and it has its own pair of procedures
// like the top-level menus.
Ref<IHartMenu> ComputeMenuAttrs_ApplicationGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "ApplicationGroup_Menu", Application);
}
Ref<IHartMenu> ComputeMenuAttrs_ApplicationGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "ApplicationGroup_Menu", Application);
}

}  // namespace tarvelo::dtm_menus
