/*
 * Builds the menus the host opens for its own functions, plus the DTMData collection. Each menu
 * has a builder that adds a label, variables, methods or submenus, and every menu is registered
 * through OnlineMenu, including the offline print menu. Simulation reads output assignments and
 * hardware table entries to decide which channel submenus to offer. The connection menu fetches
 * TAG and ADDRESSNr from the DTMData collection, whose member list is defined at the end of this
 * file.
 */
#include "dtm_menus/host_menus.hpp"

#include <string>

#include "frame/conditions.hpp"
#include "frame/item_attrs.hpp"
#include "frame/menus.hpp"
#include "frame/resolved_refs.hpp"

namespace tarvelo::dtm_menus {

using frame::All;
using frame::Any;
using frame::CollectionAttrs;
using frame::Eq;
using frame::Member;
using frame::MenuBuilder;
using frame::Ne;
using frame::OnlineMenu;
using frame::UncheckedCollectionMember;

namespace {

// The print menus: the group selection of their view and the one device data menu.
void PrintOffline(MenuBuilder& m) {
  // Both print builders open with Items() and no label, and they differ only in which group
  // selection menu they link.
  m.Items();
  m.Menu("GroupSelect_Menu1_OFFLINE");
  m.Menu("DeviceData_Menu");
}

void PrintOnline(MenuBuilder& m) {
  m.Items();
  m.Menu("GroupSelect_Menu1");
  m.Menu("DeviceData_Menu");
}

void ObserveTrend(MenuBuilder& m) {
  m.Label("Observe");
  for (const char* name : {"MEASVARMASSFLOW", "MEASVARVOLFLOW", "MEASVARSTDVOLFLOW", "MEASVARDENSITY",
                           "MEASVARSTDDENSITY", "MEASVARTEMPERATURE", "TOTSUM1", "TOTSUM2", "TOTSUM3",
                           "CURROUTPNOMINALCURR1", "CURROUTPNOMINALCURR2", "CURROUTPNOMINALCURR3",
                           "SERVICECORIOLISEXCITERCURRENT"}) {
    // Each of the thirteen variables gets the {1} option, the same one the connection menu passes
    // for its read-only address.
    m.Variable(name, {1});
  }
}

// A current output is offered for simulation while it is fitted and assigned; the assignment of a
// further output is read only when that output is fitted.
void Simulation(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Label("Simulation");
  m.Variable("SUPERVISIONSIMFAILSAFEMODE");
  m.Variable("SUPERVISIONSIMMEASVAR");
  m.Variable("SUPERVISIONSIMVAL");
  // Channel 1 needs no hardware test, only a non-zero assignment.
  if (Ne(k, "CURROUTPASSIGN1", 0)) m.Menu("menu_Simulation_Output_CH_1");
  // Output 2 counts as fitted when either slot entry equals 96. For example, entry 2 at 96 and
  // entry 3 at 0 passes here but fails the test for output 3.
  if (Any({Eq(k, "HWBLOCKTABLEENTRY2", 96), Eq(k, "HWBLOCKTABLEENTRY3", 96)})) {
    if (Ne(k, "CURROUTPASSIGN2", 0)) m.Menu("menu_Simulation_Output_CH_2");
  }
  // Output 3 requires both entries to equal 96.
  if (All({Eq(k, "HWBLOCKTABLEENTRY2", 96), Eq(k, "HWBLOCKTABLEENTRY3", 96)})) {
    if (Ne(k, "CURROUTPASSIGN3", 0)) m.Menu("menu_Simulation_Output_CH_3");
  }
}

void SimulationChannel1(MenuBuilder& m) {
  m.Label("|en|CURRENT OUTPUT 1|de|STROMAUSGANG   1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1");
  m.Variable("CURROUTPSIMMODE1");
  m.Variable("CURROUTPSIMVAL1");
}

void SimulationChannel2(MenuBuilder& m) {
  m.Label("|en|CURRENT OUTPUT 2|de|STROMAUSGANG   2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2");
  m.Variable("CURROUTPSIMMODE2");
  m.Variable("CURROUTPSIMVAL2");
}

void SimulationChannel3(MenuBuilder& m) {
  m.Label("|en|CURRENT OUTPUT 3|de|STROMAUSGANG   3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3");
  m.Variable("CURROUTPSIMMODE3");
  m.Variable("CURROUTPSIMVAL3");
}

// The tag and the polling address are taken from the connection data, which always holds both; the
// address is shown read only.
void Connection(MenuBuilder& m) {
  m.Label("Communication|de|Kommunikation");
  // The lambda reads m.kernel() when it runs, and the member names it asks for must match those
  // listed in ComputeCollectionAttrs_DTMData.
  m.Resolved([&] { return UncheckedCollectionMember(m.kernel(), "DTMData", "TAG"); });
  m.Resolved([&] { return UncheckedCollectionMember(m.kernel(), "DTMData", "ADDRESSNr"); }, {1});
  // The three connection settings defined with the DTM settings variables follow the two
  // connection data items.
  m.Variable("__KVX__DynAvailTime");
  m.Variable("__KVX__StaticAvailTime");
  m.Variable("__KVX__RefreshOnConnect");
}

void Diagnosis(MenuBuilder& m) {
  m.Label("Diagnosis");
  m.Method("__KVX__ResetCCFMethod");
  m.Variable("device_status");
  // Adds 23 variables, xmtr_specific_status_0 through xmtr_specific_status_22, by appending the
  // index to the name.
  for (int i = 0; i <= 22; ++i) m.Variable("xmtr_specific_status_" + std::to_string(i));
}

void Reset(MenuBuilder& m) {
  m.Label("Reset");
  m.Variable("SUPERVISIONRST");
}

}  // namespace

// Registered through OnlineMenu like every other menu here, even though its builder links the
// offline group selection.
Ref<IHartMenu> ComputeMenuAttrs_menu_Print_Offline(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Print_Offline", PrintOffline);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Print_Online(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Print_Online", PrintOnline);
}
Ref<IHartMenu> ComputeMenuAttrs_menuObserveTrend(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menuObserveTrend", ObserveTrend);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Simulation", Simulation);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_1(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Simulation_Output_CH_1", SimulationChannel1);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_2(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Simulation_Output_CH_2", SimulationChannel2);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Simulation_Output_CH_3(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Simulation_Output_CH_3", SimulationChannel3);
}
Ref<IHartMenu> ComputeMenuAttrs___KVX__connection_menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "__KVX__connection_menu", Connection);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Diagnosis(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Diagnosis", Diagnosis);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Reset(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Reset", Reset);
}

// No value is passed for the optional argument. The two members map TAG to tag and ADDRESSNr to
// polling_address, the names the connection menu looks up.
Ref<IHartCollection> ComputeCollectionAttrs_DTMData(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  return CollectionAttrs(obj, std::nullopt, {Member("TAG", "tag"), Member("ADDRESSNr", "polling_address")});
}

}  // namespace tarvelo::dtm_menus
