/*
 * Builds the group menus and the three blocks of each current output by filling a MenuBuilder from
 * one template per menu shape, instantiated for outputs 1 to 3. Each exported procedure passes the
 * same menu name and builder to OnlineMenu or OfflineTwin, so a menu's online and offline forms
 * list the same entries. Only the group menu tests presence and assignment; the blocks list fixed
 * variables. Block names are built from a stem and the output number and must match the names
 * registered in menus.hpp.
 */
#include "current_outputs/menus.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/menus.hpp"

namespace tarvelo::current_outputs {

using frame::MenuBuilder;
using frame::OfflineTwin;
using frame::OnlineMenu;

namespace {

// The three channels share every shape; only the output number n in the names differs.

// "currOutpBlock<stem><n>_Menu": the block of output n.
std::string Block(std::string_view stem, int n) { return "currOutpBlock" + ItemOf(stem, n) + "_Menu"; }

// The array is indexed by N - 1, so only N from 1 to 3 stays inside it.
constexpr std::array<std::string_view, 3> kGroupLabels{
    "|en|CURRENT OUTPUT 1|de|STROMAUSGANG   1|fr|SORTIE COURANT 1|it|USCITA CORRENTE1",
    "|en|CURRENT OUTPUT 2|de|STROMAUSGANG   2|fr|SORTIE COURANT 2|it|USCITA CORRENTE2",
    "|en|CURRENT OUTPUT 3|de|STROMAUSGANG   3|fr|SORTIE COURANT 3|it|USCITA CORRENTE3",
};

// Output 1 makes no presence test (it reads nothing); outputs 2 and 3 make it first and, while absent,
// keep their label and an empty list. The assignment is read only while the output is present.
template <int N>
void GroupMenu(MenuBuilder& m) {
  m.Label(kGroupLabels[N - 1]);
  // Example: with no module for output 2, GroupMenu<2> stops here with its label and no blocks,
  // and CURROUTPASSIGN2 is never read.
  if (!OutputPresent(m.kernel(), N)) return;
  // Block names are "currOutpBlock" + stem + n + "_Menu"; for example, Block("7", 2) is
  // currOutpBlock72_Menu.
  m.Menu(Block("7", N));
  // With CURROUTPASSIGN1 = 0, output 1 lists only currOutpBlock71_Menu and currOutpBlock221_Menu,
  // so its OPERATION block is not offered.
  if (frame::Ne(m.kernel(), ItemOf("CURROUTPASSIGN", N), 0)) m.Menu(Block("15", N));
  m.Menu(Block("22", N));
}

// A block lists the variables of output n of the given families, in the order given, unconditionally.
void Variables(MenuBuilder& m, int n, std::initializer_list<std::string_view> families) {
  // Each family gets the output number appended, so families must be the item prefixes used
  // elsewhere, such as CURROUTPASSIGN. Nothing is tested here.
  for (std::string_view family : families) m.Variable(ItemOf(family, n));
}

// The assignment is listed first, then the span and the two scale values whose unit follows it,
// then the remaining settings.
template <int N>
void ConfigurationBlock(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  Variables(m, N,
            {"CURROUTPASSIGN", "CURROUTPSPAN", "CURROUTPASSIGNEDVAL04MA", "CURROUTPASSIGNEDVAL20MA",
             "CURROUTPMEASURINGMODE", "CURROUTPTIMECONST", "CURROUTPFAILSAFEMODE"});
}

// Offline, the simulation and trim items are read only (twin rules of the frame).
template <int N>
void OperationBlock(MenuBuilder& m) {
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  // CURROUTPSIMMODE, listed here, is one of the items that a change of CURROUTPASSIGN re-reads
  // through AssignmentRefresh.
  Variables(m, N, {"CURROUTPNOMINALCURR", "CURROUTPSIMMODE", "CURROUTPSIMVAL", "CURROUTPADJSEL", "CURROUTPADJVAL"});
}

template <int N>
void InformationBlock(MenuBuilder& m) {
  // The group menu lists this block whenever the output is present, whatever the assignment.
  m.Label("|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
  Variables(m, N, {"CURROUTPTERMINALNO"});
}

}  // namespace

// The online and offline procedures pass the same name, without the _OFFLINE suffix, and the same
// builder; only OnlineMenu versus OfflineTwin differs.
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp1Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "CurrOutp1Group_Menu", GroupMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp1Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "CurrOutp1Group_Menu", GroupMenu<1>);
}

// GroupMenu<2> is the first instantiation whose presence test reads the kernel.
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp2Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "CurrOutp2Group_Menu", GroupMenu<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp2Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "CurrOutp2Group_Menu", GroupMenu<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_CurrOutp3Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "CurrOutp3Group_Menu", GroupMenu<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_CurrOutp3Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "CurrOutp3Group_Menu", GroupMenu<3>);
}

// The block procedures follow the same pairing. Each template argument must equal the last digit
// of the name passed with it.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock71_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock71_Menu", ConfigurationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock71_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock71_Menu", ConfigurationBlock<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock72_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock72_Menu", ConfigurationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock72_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock72_Menu", ConfigurationBlock<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock73_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock73_Menu", ConfigurationBlock<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock73_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock73_Menu", ConfigurationBlock<3>);
}

// Block 15 procedures answer even while the group menu omits them, because the block itself does
// not test the assignment.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock151_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock151_Menu", OperationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock151_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock151_Menu", OperationBlock<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock152_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock152_Menu", OperationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock152_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock152_Menu", OperationBlock<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock153_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock153_Menu", OperationBlock<3>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock153_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock153_Menu", OperationBlock<3>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock221_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock221_Menu", InformationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock221_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock221_Menu", InformationBlock<1>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock222_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock222_Menu", InformationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock222_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock222_Menu", InformationBlock<2>);
}

Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock223_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "currOutpBlock223_Menu", InformationBlock<3>);
}
// The information blocks end the set. The names here and in kCurrentOutputMenus must agree
// character for character.
Ref<IHartMenu> ComputeMenuAttrs_currOutpBlock223_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "currOutpBlock223_Menu", InformationBlock<3>);
}

}  // namespace tarvelo::current_outputs
