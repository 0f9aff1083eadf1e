/*
 * Builds the display and operation menus. Content functions write a label, then sub-menu names or
 * variable names, into a MenuBuilder. Each exported ComputeMenuAttrs_ procedure passes its menu
 * name and one content function to OnlineMenu, and its _OFFLINE counterpart passes the same name
 * and the same function to OfflineTwin, so both menus of a pair list the same items. The six line
 * blocks share one template content function that reads a row of kLineBlocks. Group menus refer to
 * their blocks by name only, so renaming a block means changing the group content, the block's
 * procedure pair and the kDisplayMenus table together.
 */
#include "display/display_menus.hpp"

#include <cstddef>
#include <string_view>

#include "frame/menus.hpp"

namespace tarvelo::display {

using namespace frame;  // the menu vocabulary

namespace {

// ---- Operation ----

void OperationGroup(MenuBuilder& m) {
  // The three sub-menus appear in this order: basic settings, locking, then the display test. Each
  // name matches an entry registered in kDisplayMenus.
  m.Label("|en|CONTROL|de|BEDIENUNG|fr|CONTR0LE|it|CONTROLLO");
  m.Menu("hmiBlock5_Menu");
  m.Menu("hmiBlock12_Menu");
  m.Menu("hmiBlock16_Menu");  // the display test: online only
}

// Content of hmiBlock5_Menu, shared by its online and offline procedures; the three variables get
// their attributes in display_settings.cpp.
void BasicSettingsBlock(MenuBuilder& m) {
  m.Label("|en|BASIC CONFIG.|de|GRUNDEINSTELLUNG|fr|CONFIG. DE BASE|it|CONFIGURAZ. BASE");
  m.Variable("HMILANGUAGE");
  m.Variable("HMIDAMPING");
  m.Variable("HMILCDCONTRAST");
}

// The entry field, not the device's own code: the entry sets the access state.
void LockingBlock(MenuBuilder& m) {
  m.Label("|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO");
  m.Variable("HMIACCESSCODE_LOCAL");
  m.Variable("HMIPRIVATECODE");
  // The state follows the two code fields, so it sits directly below the place where a code is
  // entered.
  m.Variable("HMISTATELOCKING");
}

// Content of hmiBlock16_Menu, which has only an online procedure; HMITST is the switch that
// HMITST_Refresh reads back.
void DisplayTestBlock(MenuBuilder& m) {
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  m.Variable("HMITST");
}

// ---- Display lines ----

void MainLineGroup(MenuBuilder& m) {
  // Every line group holds two blocks: its configuration row of kLineBlocks, then its multiplex
  // row, here rows 0 and 1.
  m.Label("|en|MAIN LINE|de|HAUPTZEILE|fr|LIGNE PRINCIPALE|it|LINEA PRINCIPALE");
  m.Menu("hmiBlock20_Menu");
  m.Menu("hmiBlock26_Menu");
}

void AddLineGroup(MenuBuilder& m) {
  m.Label("|en|ADDITION LINE|de|ZUSATZZEILE|fr|LIGNE ADDITIONN.|it|LINEA  ADDIZION.");
  // Rows 2 and 3 of kLineBlocks.
  m.Menu("hmiBlock32_Menu");
  m.Menu("hmiBlock38_Menu");
}

void InfoLineGroup(MenuBuilder& m) {
  m.Label("|en|INFORMATION LINE|de|INFOZEILE|fr|INFORMAT. LIGNE|it|LINEA INFORMAZ.");
  // Rows 4 and 5 of kLineBlocks.
  m.Menu("hmiBlock44_Menu");
  m.Menu("hmiBlock50_Menu");
}

// The three configuration blocks share this label and the three multiplex blocks share the next
// one, so every line group shows the same two headings.
constexpr std::string_view kConfigurationLabel = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
constexpr std::string_view kMultiplexLabel = "|en|MULTIPLEX|de|MULTIPLEX|fr|MULTIPLEXAGE|it|MULTIPLEX";

// One block of a line: its assignment, its two 100 % values, its format and, where the line draws bar
// graphs, its display mode.
struct LineBlock {
  // The name under which the block's procedures are registered; it must equal the string that its
  // line group passes to Menu.
  std::string_view menu;
  std::string_view label;
  std::string_view assignment;
  // Both 100 % variables are listed in every block, the plain one first.
  std::string_view hundred_percent;
  std::string_view corrected_hundred_percent;
  std::string_view format;
  std::string_view display_mode;  // empty on the main line
};

// The row order is the template index: 0 and 1 belong to the main line, 2 and 3 to the addition
// line, 4 and 5 to the information line, with configuration before multiplex in each pair.
// Inserting a row shifts the index that every later LineBlockMenu and LineBlockTwin call depends
// on. The format and display mode names match kLineDisplaySettings, where their attributes are
// computed.
constexpr LineBlock kLineBlocks[] = {
    {"hmiBlock20_Menu", kConfigurationLabel, "HMIASSIGNLINE", "HMIHUNDREDPERCENTVAL", "HMIHUNDREDPERCVALSTDVOLFL",
     "HMIFORMAT", ""},
    {"hmiBlock26_Menu", kMultiplexLabel, "HMIASSIGNLINEMULTMAIN", "HMIHUNDREDPERCENTVALMULTMAIN",
     "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN", "HMIFORMATMULTMAIN", ""},
    {"hmiBlock32_Menu", kConfigurationLabel, "HMIASSIGNLINEADD", "HMIHUNDREDPERCENTVALADD",
     "HMIHUNDREDPERCVALSTDVOLFLADD", "HMIFORMATADD", "HMIDISPLAYMODEADD"},
    {"hmiBlock38_Menu", kMultiplexLabel, "HMIASSIGNLINEMULTADD", "HMIHUNDREDPERCENTVALMULTADD",
     "HMIHUNDREDPERCVALSTDVOLFLMULTADD", "HMIFORMATMULTADD", "HMIDISPLAYMODEMULTADD"},
    {"hmiBlock44_Menu", kConfigurationLabel, "HMIASSIGNLINEINFO", "HMIHUNDREDPERCENTVALINFO",
     "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIFORMATINFO", "HMIDISPLAYMODEINFO"},
    {"hmiBlock50_Menu", kMultiplexLabel, "HMIASSIGNLINEMULTINFO", "HMIHUNDREDPERCENTVALMULTINFO",
     "HMIHUNDREDPERCVALSTDVOLFLMULTINFO", "HMIFORMATMULTINFO", "HMIDISPLAYMODEMULTINFO"},
};

template <std::size_t I>
void LineBlockContent(MenuBuilder& m) {
  // For example, row 2 lists HMIASSIGNLINEADD, HMIHUNDREDPERCENTVALADD,
  // HMIHUNDREDPERCVALSTDVOLFLADD, HMIFORMATADD, then HMIDISPLAYMODEADD.
  const LineBlock& b = kLineBlocks[I];
  m.Label(b.label);
  m.Variable(b.assignment);
  m.Variable(b.hundred_percent);
  m.Variable(b.corrected_hundred_percent);
  m.Variable(b.format);
  // Both main-line rows have an empty display_mode, so those blocks end with the format and list
  // five variables instead of six.
  if (!b.display_mode.empty()) m.Variable(b.display_mode);
}

template <std::size_t I>
Ref<IHartMenu> LineBlockMenu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, kLineBlocks[I].menu, LineBlockContent<I>);
}
template <std::size_t I>
Ref<IHartMenu> LineBlockTwin(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, kLineBlocks[I].menu, LineBlockContent<I>);
}

}  // namespace

// Each pair below differs only in calling OnlineMenu or OfflineTwin; the name string is identical
// in both.
Ref<IHartMenu> ComputeMenuAttrs_OperationGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "OperationGroup_Menu", OperationGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_OperationGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "OperationGroup_Menu", OperationGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "hmiBlock5_Menu", BasicSettingsBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "hmiBlock5_Menu", BasicSettingsBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock12_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "hmiBlock12_Menu", LockingBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock12_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "hmiBlock12_Menu", LockingBlock);
}
// The display test is the only menu here with no _OFFLINE procedure.
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock16_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "hmiBlock16_Menu", DisplayTestBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_MainLineGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "MainLineGroup_Menu", MainLineGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_MainLineGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "MainLineGroup_Menu", MainLineGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_AddLineGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "AddLineGroup_Menu", AddLineGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_AddLineGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "AddLineGroup_Menu", AddLineGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_InfoLineGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "InfoLineGroup_Menu", InfoLineGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_InfoLineGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "InfoLineGroup_Menu", InfoLineGroup);
}

// The template index selects the kLineBlocks row; 0 is the main-line configuration block.
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock20_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockMenu<0>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock20_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<0>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock26_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockMenu<1>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock26_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<1>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock32_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockMenu<2>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock32_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<2>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock38_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockMenu<3>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock38_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<3>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock44_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockMenu<4>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock44_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<4>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock50_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // Row 5, the multiplex block of the information line and the last row of kLineBlocks.
  return LineBlockMenu<5>(k, m, obj);
}
Ref<IHartMenu> ComputeMenuAttrs_hmiBlock50_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return LineBlockTwin<5>(k, m, obj);
}

}  // namespace tarvelo::display
