/*
 * Builds the menus of the two pulse/frequency outputs: one group menu per output, holding a
 * configuration, an operation and an information block. Each exported procedure passes the menu's
 * own name and a builder templated on the channel number to OnlineMenu or to OfflineTwin. The
 * group menu refers to its blocks by names made with Numbered, and those names must match the
 * exported block procedures below. The operation block is added only while HasOperation holds for
 * that channel.
 */
#include "pulse_frequency_outputs/menus.hpp"

#include <string>

#include "frame/menus.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

// The OPERATION block is offered only in FREQUENCY or STATUS mode with that mode's assignment other
// than OFF; both assignments are read whatever the mode.
bool HasOperation(KernelArg kernel, int n) {
  const std::string mode = Numbered("PULSEFREQOUTPOPERATIONMODE", n);
  // Either pair of tests opens the block. For instance, FREQUENCY mode with FREQOUTPASSIGN1 at 0
  // and STATEOUTPASSIGN1 at 3 gives false, because the status assignment counts only in STATUS
  // mode.
  return Any({All({Eq(kernel, mode, kFrequencyMode), Ne(kernel, Numbered("FREQOUTPASSIGN", n), 0)}),
              All({Eq(kernel, mode, kStatusMode), Ne(kernel, Numbered("STATEOUTPASSIGN", n), 0)})});
}

void GroupBlocks(MenuBuilder& m, int n) {
  // Numbered appends the channel number, so for n 1 this names "pulseFreqOutpBlock71_Menu", which
  // the procedure of that name below builds with ConfigurationBlock<1>.
  m.Menu(Numbered("pulseFreqOutpBlock7", n) + "_Menu");
  // Without an operation the group holds only the configuration and information blocks, in that
  // order.
  if (HasOperation(m.kernel(), n)) m.Menu(Numbered("pulseFreqOutpBlock32", n) + "_Menu");
  m.Menu(Numbered("pulseFreqOutpBlock42", n) + "_Menu");
}

// Output 2's group menu has no presence test of its own: the outputs menu lists it only while both
// slots hold a pulse/frequency module.
template <int N>
void GroupMenu(MenuBuilder& m) {
  // The channel number is a template argument, so each output's group menu is its own
  // instantiation with its own label.
  if constexpr (N == 1) {
    m.Label("|en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1");
    // Output 1 keeps its label when no module is present, but then lists no blocks.
    if (ChannelPresent(m.kernel(), 1)) GroupBlocks(m, 1);
  } else {
    m.Label("|en|PULS/FREQ.OUT. 2|de|IMP/FREQ.AUSG. 2|fr|SORT.PULS/FREQ 2|it|USCITA IMP/FREQ2");
    GroupBlocks(m, 2);
  }
}

template <int N>
void ConfigurationBlock(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  // Every stem is listed whatever the mode, since the block sets no condition of its own. The
  // items are added in this order: frequency items first, then pulse items, then status items.
  for (std::string_view stem :
       {"PULSEFREQOUTPOPERATIONMODE", "FREQOUTPASSIGN", "FREQOUTPSTARTFREQ", "FREQOUTPENDFREQ", "FREQOUTPSTARTVAL",
        "FREQOUTPENDVAL", "FREQOUTPMEASURINGMODE", "FREQOUTPSIGNAL", "FREQOUTPTIMECONST", "FREQOUTPFAILSAFEMODE",
        "FREQOUTPFAILSAFEVAL", "PULSEOUTPASSIGN", "PULSEOUTPVAL", "PULSEOUTPWIDTH", "PULSEOUTPMEASURINGMODE",
        "PULSEOUTPSIGNAL", "PULSEOUTPFAILSAFEMODE", "STATEOUTPASSIGN", "STATEOUTPONVAL", "STATEOUTPPICKUPDELAY",
        "STATEOUTPOFFVAL", "STATEOUTPDROPOUTDELAY", "STATEOUTPMEASURINGMODE", "STATEOUTPTIMECONST"}) {
    m.Variable(Numbered(stem, N));
  }
}

template <int N>
void OperationBlock(MenuBuilder& m) {
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  // Frequency items come before status items. The block is reached only through GroupBlocks, and
  // only when HasOperation holds.
  for (std::string_view stem : {"FREQOUTPNOMINALVAL", "FREQOUTPSIMMODE", "FREQOUTPSIMVAL", "STATEOUTPNOMINALSTATE",
                                "STATEOUTPSIMSWITCHPOINT", "STATEOUTPSIMVAL"}) {
    m.Variable(Numbered(stem, N));
  }
}

template <int N>
void InformationBlock(MenuBuilder& m) {
  m.Label("|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
  m.Variable(Numbered("PULSEFREQOUTPTERMINALNO", N));
}

}  // namespace

// The online and offline procedures pass the same menu name and builder to OnlineMenu and
// OfflineTwin, so a change to a builder reaches both forms.
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp1Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "FreqOutp1Group_Menu", GroupMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp1Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "FreqOutp1Group_Menu", GroupMenu<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp2Group_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "FreqOutp2Group_Menu", GroupMenu<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_FreqOutp2Group_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "FreqOutp2Group_Menu", GroupMenu<2>);
}
// Each block procedure's name must match the one GroupBlocks builds. For channel 2 the procedures
// pass the template argument 2 and use names ending in 2, such as pulseFreqOutpBlock72_Menu.
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock71_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock71_Menu", ConfigurationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock71_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock71_Menu", ConfigurationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock72_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock72_Menu", ConfigurationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock72_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock72_Menu", ConfigurationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock321_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock321_Menu", OperationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock321_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock321_Menu", OperationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock322_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock322_Menu", OperationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock322_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock322_Menu", OperationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock421_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock421_Menu", InformationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock421_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock421_Menu", InformationBlock<1>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock422_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "pulseFreqOutpBlock422_Menu", InformationBlock<2>);
}
Ref<IHartMenu> ComputeMenuAttrs_pulseFreqOutpBlock422_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "pulseFreqOutpBlock422_Menu", InformationBlock<2>);
}

}  // namespace tarvelo::pulse_frequency_outputs
