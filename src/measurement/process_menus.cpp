#include "measurement/process_menus.hpp"

#include "frame/menus.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the menu vocabulary

namespace {

// The blocks list every entry whatever the values; an entry that is not valid at the moment is the
// host's to hide.

void ProcessGroup(MenuBuilder& m) {
  m.Label("|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO");
  m.Menu("procParaBlock5_Menu");
  m.Menu("procParaBlock10_Menu");
  m.Menu("procParaBlock15_Menu");
  m.Menu("procParaBlock21_Menu");
  m.Menu("procParaBlock32_Menu");
}

// The low-flow cut-off.
void ProcParaBlock5(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("PROCPARAASSIGNLOWFLOW");
  m.Variable("PROCPARALOWFLOWCUTONVAL");
  m.Variable("PROCPARALOWFLOWCUTHYST");
  m.Variable("PROCPARAPRESSSHOCKSUPRESSION");
}

// The empty-pipe detection.
void ProcParaBlock10(MenuBuilder& m) {
  m.Label("|en|EPD PARAMETER|de|MSÜ PARAMETER|fr|PARAMETRE DPP|it|PARAM.TUBO VUOTO");
  m.Variable("PROCPARAEPD");
  m.Variable("PROCPARAEPDEMPTYADJUST");
  m.Variable("PROCPARAEPDFULLADJUST");
  m.Variable("PROCPARAEPDRESPONSETIME");
}

// The reference conditions: the fixed reference density first, then the values of the calculated one.
void ProcParaBlock15(MenuBuilder& m) {
  m.Label("|en|REF.PARAMETER|de|REF.PARAMETER|fr|REF.PARAMETER|it|PARAMET.RIFER.");
  m.Variable("PROCPARAREFERENCEMODE");
  m.Variable("PROCPARAFIXREFDENSITY");
  m.Variable("PROCPARAEXPCOEFLIN");
  m.Variable("PROCPARAEXPCOEFSQR");
  m.Variable("PROCPARAREFERENCETEMP");
}

// The adjustments, each density point's set value followed by its fluid measurement. Offline there is
// no device to start anything on: the twin leaves the start items out and shows the rest read-only.
void ProcParaBlock21(MenuBuilder& m) {
  m.Label("|en|ADJUSTMENT|de|ABGLEICH|fr|REGLAGE|it|CALIBRAZIONE");
  m.Variable("PROCPARAZEROPOINTADJ");
  m.Variable("PROCPARAZEROPOINT");
  m.Variable("PROCPARADENSITYADJMODE");
  m.Variable("PROCPARADENSITYSETVAL");
  m.Variable("PROCPARAMEASUREFLUID");
  m.Variable("PROCPARADENSITYSETVAL2");
  m.Variable("PROCPARAMEASUREFLUID2");
  m.Variable("PROCPARADENSITYADJ");
  m.Variable("PROCPARARESTOREORIG");
}

// The pressure correction.
void ProcParaBlock32(MenuBuilder& m) {
  m.Label("|en|PRESSURE CORREC.|de|DRUCKKORREKTUR|fr|PRESSURE CORREC.|it|CORREZ.PRESSIONE");
  m.Variable("PROCPARAPRESSUREMODE");
  m.Variable("PROCPARAPRESSURE");
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_ProcessGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "ProcessGroup_Menu", ProcessGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_ProcessGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "ProcessGroup_Menu", ProcessGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_procParaBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "procParaBlock5_Menu", ProcParaBlock5);
}
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "procParaBlock5_Menu", ProcParaBlock5);
}

Ref<IHartMenu> ComputeMenuAttrs_procParaBlock10_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "procParaBlock10_Menu", ProcParaBlock10);
}
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock10_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "procParaBlock10_Menu", ProcParaBlock10);
}

Ref<IHartMenu> ComputeMenuAttrs_procParaBlock15_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "procParaBlock15_Menu", ProcParaBlock15);
}
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock15_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "procParaBlock15_Menu", ProcParaBlock15);
}

Ref<IHartMenu> ComputeMenuAttrs_procParaBlock21_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "procParaBlock21_Menu", ProcParaBlock21);
}
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock21_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "procParaBlock21_Menu", ProcParaBlock21);
}

Ref<IHartMenu> ComputeMenuAttrs_procParaBlock32_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "procParaBlock32_Menu", ProcParaBlock32);
}
Ref<IHartMenu> ComputeMenuAttrs_procParaBlock32_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "procParaBlock32_Menu", ProcParaBlock32);
}

}  // namespace tarvelo::measurement
