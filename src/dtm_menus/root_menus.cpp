#include "dtm_menus/root_menus.hpp"

#include "frame/conditions.hpp"
#include "frame/evaluation_errors.hpp"
#include "frame/menus.hpp"
#include "frame/methods.hpp"
#include "frame/resolved_refs.hpp"

namespace tarvelo::dtm_menus {

using frame::All;
using frame::Any;
using frame::CheckedMemberOfElement;
using frame::Eq;
using frame::ExpectedKind;
using frame::JoinTexts;
using frame::MenuBuilder;
using frame::Ne;
using frame::OfflineTwin;
using frame::OnlineMenu;
using frame::evaluation_errors::CheckedTexts;

namespace {

// A slot holding 255 is not read out yet: until all three are, the block selection is not offered.
bool SlotsKnown(KernelArg kernel) {
  return All({Ne(kernel, "HWBLOCKTABLEENTRY2", 255), Ne(kernel, "HWBLOCKTABLEENTRY3", 255),
              Ne(kernel, "HWBLOCKTABLEENTRY4", 255)});
}

// The digital value of dynamic variable `index`, found through the dynamic-variable table when the
// menu is built; what cannot be found is logged under the entry's own texts and left without reference.
void DynamicValue(MenuBuilder& m, std::int32_t index, const CheckedTexts& texts) {
  m.Resolved(
      [&] {
        return CheckedMemberOfElement(m.kernel(), m.model(), "dynamic_variables", index, "DIGITAL_VALUE", texts,
                                      ExpectedKind::kMenuEntry);
      },
      {0, 1});
}

// Both root menus list the same entries, online menus included; only the label and the texts under
// which the two dynamic values are logged differ.
void RootEntries(MenuBuilder& m, const CheckedTexts& first_value, const CheckedTexts& second_value) {
  if (SlotsKnown(m.kernel())) m.Menu("MainMenu4Line_Menu");
  m.Menu("DeviceData_Menu");
  m.Menu("flow_root_hart");
  DynamicValue(m, 1, first_value);
  DynamicValue(m, 2, second_value);
  m.Variable("CURROUTPNOMINALCURR1", {0, 1});
  m.Variable("FREQOUTPNOMINALVAL1", {0, 1});
}

void OnlineRoot(MenuBuilder& m) {
  m.Label(JoinTexts("Online", "Exploitation", "Online", "onnrainn"));
  RootEntries(m, frame::evaluation_errors::kAt15595_32, frame::evaluation_errors::kAt15596_40);
}

void OfflineRoot(MenuBuilder& m) {
  m.Label("|en|Offline");
  RootEntries(m, frame::evaluation_errors::kAt15578_40, frame::evaluation_errors::kAt15579_40);
}

void BlockSelection(MenuBuilder& m) {
  m.Label("|en|BLOCK SELECTION|de|BLOCK AUSWAHL|fr|BLOCK SELECTION|it|SELEZIONE BLOCCO");
  m.Menu("GroupSelect_Menu1");
  m.Menu("DeviceData_Menu");
}

// Not a twin of the block selection: it keeps the one device data menu.
void OfflineDtm(MenuBuilder& m) {
  m.Label("Offline");
  m.Menu("GroupSelect_Menu1_OFFLINE");
  m.Menu("DeviceData_Menu");
}

void GroupSelect(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Label("|en|Group Select|de|Gruppenwahl|fr|Fonctions|it|Selez. Gruppo");
  m.Menu("MeasVarMenu_Menu");
  m.Menu("DisplayMenu_Menu");
  m.Menu("TotalizerMenu_Menu");
  m.Menu("OutputMenu_Menu");
  if (Eq(k, "HWBLOCKTABLEENTRY4", 76)) m.Menu("InputMenu_Menu");
  m.Menu("BasicFctMenu_Menu");
  if (Any({Any({Eq(k, "VERSIONINFOFCHIPDENSFCT", 1), Eq(k, "VERSIONINFOFCHIPBATCHFCT", 1)}),
           Eq(k, "VERSIONINFOFCHIPADVDIG", 1)})) {
    m.Menu("SpecialFctMenu_Menu");
  }
  m.Menu("SupervisionMenu_Menu");
  if (Any({Eq(k, "HMISTATELOCKING", 2), Eq(k, "HMISTATELOCKING", 3)})) m.Menu("ServiceMenu_Menu");
}

void DeviceData(MenuBuilder& m) {
  m.Label("|en|Device Data|de|Geraete Daten");
  m.Variable("tag", {0});
  m.Variable("descriptor", {0});
  m.Variable("message", {0});
  m.Variable("date", {0});
}

// Every channel's assignment is listed, whether the channel is fitted or not.
void HotKey(MenuBuilder& m) {
  m.Label(JoinTexts("Hot key", "Touche rapide", "Blitztaste", "holtutoki-"));
  m.Menu("flow_root_status");
  for (const char* assignment : {"TOTASSIGN1", "CURROUTPASSIGN1", "PULSEFREQOUTPOPERATIONMODE1", "FREQOUTPASSIGN1",
                                 "PULSEOUTPASSIGN1", "STATEOUTPASSIGN1", "STATERELOUTPASSIGN1", "STATEINPASSIGN"}) {
    m.Variable(assignment);
  }
  m.Variable("write_protect", {0, 1});
}

void Header(MenuBuilder& m) {
  m.Label("Header");
  for (const char* name : {"device_type", "software_revision", "tag", "MEASVARVOLFLOW", "CURROUTPNOMINALCURR1",
                           "header_status", "write_protect"}) {
    m.Variable(name);
  }
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_root_menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "root_menu", OnlineRoot);
}
Ref<IHartMenu> ComputeMenuAttrs_offline_root_menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "offline_root_menu", OfflineRoot);
}
Ref<IHartMenu> ComputeMenuAttrs_MainMenu4Line_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "MainMenu4Line_Menu", BlockSelection);
}
Ref<IHartMenu> ComputeMenuAttrs_OfflineMenuDTM(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "OfflineMenuDTM", OfflineDtm);
}
Ref<IHartMenu> ComputeMenuAttrs_GroupSelect_Menu1(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "GroupSelect_Menu1", GroupSelect);
}
Ref<IHartMenu> ComputeMenuAttrs_GroupSelect_Menu1_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "GroupSelect_Menu1", GroupSelect);
}
Ref<IHartMenu> ComputeMenuAttrs_DeviceData_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "DeviceData_Menu", DeviceData);
}
Ref<IHartMenu> ComputeMenuAttrs_hot_key(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "hot_key", HotKey);
}
Ref<IHartMenu> ComputeMenuAttrs_menu_Header(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "menu_Header", Header);
}

}  // namespace tarvelo::dtm_menus
