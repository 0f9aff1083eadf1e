/*
 * Builds the relay-output menus: for each relay, a group menu and three block menus, each
 * registered online and as an offline twin. A RelayMenus record ties together a relay's label,
 * presence check, assignment variable and block menu names, and GroupMenu turns that record into
 * the group's content. The block builders list their variables through BlockMenu. Each public
 * function only pairs a menu name with one builder and hands both to OnlineMenu or OfflineTwin, so
 * a menu's online and offline versions share their content. The name strings here must match the
 * keys in kRelayMenus and the block names held in kRelay1 and kRelay2.
 */
#include "relay_outputs/relay_menus.hpp"

#include <string_view>

#include "frame/conditions.hpp"
#include "frame/menus.hpp"
#include "relay_outputs/block_menus.hpp"

namespace tarvelo::relay_outputs {

using namespace frame;  // the menu vocabulary

namespace {

// Holds one record per relay. The three menu-name fields must name the block menus defined below.
// assignment names the variable whose value decides whether the operation block is shown.
struct RelayMenus {
  std::string_view label;
  bool (*present)(KernelArg);
  std::string_view assignment;
  std::string_view configuration;
  std::string_view operation;
  std::string_view information;
};
// The initialiser order follows the fields: label, presence check, assignment, then the
// configuration, operation and information block names.
constexpr RelayMenus kRelay1{"|en|RELAY OUTPUT 1|de|RELAISAUSGANG 1|fr|RELAIS 1|it|RELE 1",
                             HasRelayOutput1,
                             "STATERELOUTPASSIGN1",
                             "stateRelOutpBlock61_Menu",
                             "stateRelOutpBlock141_Menu",
                             "stateRelOutpBlock181_Menu"};
constexpr RelayMenus kRelay2{"|en|RELAY OUTPUT 2|de|RELAISAUSGANG 2|fr|RELAIS 2|it|RELE 2",
                             HasRelayOutput2,
                             "STATERELOUTPASSIGN2",
                             "stateRelOutpBlock62_Menu",
                             "stateRelOutpBlock142_Menu",
                             "stateRelOutpBlock182_Menu"};

// A relay that is not fitted shows nothing; one assigned to nothing has no operation to show.
void GroupMenu(MenuBuilder& m, const RelayMenus& relay) {
  // The label is set before the presence check, so the group for a relay that is not fitted keeps
  // its label but gets no block menus.
  m.Label(relay.label);
  if (!relay.present(m.kernel())) return;
  m.Menu(relay.configuration);
  // Example: with assignment 7 the group shows configuration, operation and information. With
  // assignment 0 it shows only configuration and information, and since configuration still holds
  // the assignment, it can be set again from there.
  if (Ne(m.kernel(), relay.assignment, 0)) m.Menu(relay.operation);
  m.Menu(relay.information);
}
void Relay1Group(MenuBuilder& m) { GroupMenu(m, kRelay1); }
void Relay2Group(MenuBuilder& m) { GroupMenu(m, kRelay2); }

// Each switch value is followed by its delay.
void Configuration1(MenuBuilder& m) {
  // The assignment comes first because GroupMenu checks it and a change to it re-reads the switch
  // values listed after it.
  BlockMenu(m, kConfigurationLabel,
            {"STATERELOUTPASSIGN1", "STATERELOUTPVALON1", "STATERELOUTPPICKUPDELAY1", "STATERELOUTPVALOFF1",
             "STATERELOUTPDROPOUTDELAY1", "STATERELOUTPMEASURINGMODE1", "STATERELOUTPTIMECONST1"});
}
void Configuration2(MenuBuilder& m) {
  BlockMenu(m, kConfigurationLabel,
            {"STATERELOUTPASSIGN2", "STATERELOUTPVALON2", "STATERELOUTPPICKUPDELAY2", "STATERELOUTPVALOFF2",
             "STATERELOUTPDROPOUTDELAY2", "STATERELOUTPMEASURINGMODE2", "STATERELOUTPTIMECONST2"});
}
// The simulation mode comes before the simulated value, whose validity depends on that mode.
void Operation1(MenuBuilder& m) {
  BlockMenu(m, kOperationLabel, {"STATERELOUTPNOMINALSTATE1", "STATERELOUTPSIMMODE1", "STATERELOUTPSIMVAL1"});
}
void Operation2(MenuBuilder& m) {
  BlockMenu(m, kOperationLabel, {"STATERELOUTPNOMINALSTATE2", "STATERELOUTPSIMMODE2", "STATERELOUTPSIMVAL2"});
}
// The terminal number is the only item in the information block.
void Information1(MenuBuilder& m) { BlockMenu(m, kInformationLabel, {"STATERELOUTPTERMINALNO1"}); }
void Information2(MenuBuilder& m) { BlockMenu(m, kInformationLabel, {"STATERELOUTPTERMINALNO2"}); }

}  // namespace

// Menu name and builder are passed together, and the name must equal the key registered for this
// function in kRelayMenus.
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp1Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "RelayOutp1Group_Menu", Relay1Group);
}
// The offline twin is built by the same Relay1Group, so both versions show the same items.
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp1Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "RelayOutp1Group_Menu", Relay1Group);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock61_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock61_Menu", Configuration1);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock61_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock61_Menu", Configuration1);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock141_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock141_Menu", Operation1);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock141_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock141_Menu", Operation1);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock181_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock181_Menu", Information1);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock181_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock181_Menu", Information1);
}
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp2Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "RelayOutp2Group_Menu", Relay2Group);
}
Ref<IHartMenu> ComputeMenuAttrs_RelayOutp2Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "RelayOutp2Group_Menu", Relay2Group);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock62_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock62_Menu", Configuration2);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock62_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock62_Menu", Configuration2);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock142_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock142_Menu", Operation2);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock142_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock142_Menu", Operation2);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock182_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "stateRelOutpBlock182_Menu", Information2);
}
Ref<IHartMenu> ComputeMenuAttrs_stateRelOutpBlock182_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "stateRelOutpBlock182_Menu", Information2);
}

}  // namespace tarvelo::relay_outputs
