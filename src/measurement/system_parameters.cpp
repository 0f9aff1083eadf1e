/*
 * Describes four system parameters for the host: two dampings in seconds, the sensor's
 * installation direction and the positive zero return. None of them depends on any condition. Each
 * attribute procedure starts with ParameterHead and then sets its unit and type, and each validity
 * procedure simply marks the object valid. Two menu builders give a system group that holds one
 * nested configuration block, and each has an online menu and an offline twin.
 */
#include "measurement/system_parameters.hpp"

#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// The first steps of every system parameter: always valid, a device parameter with its label, writable
// unless the device is locked.
void ParameterHead(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  // Validity is set to true here and again by AlwaysValid in the validity procedures, so both
  // paths agree that no condition applies.
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
}

// The two dampings differ only in their labels: seconds, 0 to 100.
Ref<IHartVariable> Damping(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  ParameterHead(kernel, model, obj, label);
  SetUnit(obj, "|en|s");
  // Two decimals from 0 to 100 seconds; unlike the service values, this range has a real ceiling.
  FloatType(obj, {.format = "5.2f", .range = {.min = 0, .max = 100}});
  return obj;
}

}  // namespace

// ---- Variables ----

Ref<IHartVariable> ComputeVarAttrs_SYSPARAFLOWDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Flow and density damping both go through Damping and differ only in their label.
  return Damping(kernel, model, obj, "|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA");
}

Ref<IHartVariable> ComputeVarAttrs_SYSPARADENSITYDAMPING(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Damping(kernel, model, obj, "|en|DENSITY DAMPING|de|DÄMPFUNG DICHTE|fr|DENSITY DAMPING|it|SMORZ. DENSITA");
}

Ref<IHartVariable> ComputeVarAttrs_SYSPARAINSTALLEDDIRECTION(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  ParameterHead(kernel, model, obj, "|en|INSTL.DIR.SENSOR|de|EINBAURICHT.AUFN|fr|SENS INSTAL.CAPT|it|INST.DIR.SENSORE");
  // Entry 0 is the normal forward installation and entry 1 the inverse.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|NORMAL FORWARD|de|NORMAL|fr|NORMAL POSITIF|it|NORMALE AVANTI"),
                     Entry(1, "|en|INVERS REVERSE|de|INVERS RÜCKW.|fr|INVERSENEGATIF|it|INVERSOINDIETRO"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SYSPARAPOSITIVEZERORETURN(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  ParameterHead(kernel, model, obj, "|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|RITOR.ZERO POSIT");
  // The same OFF/ON texts as the service monitoring mode, written out again here because that list
  // lives in the other file's anonymous namespace.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_SYSPARAFLOWDAMPING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  // None of the four validity procedures reads kernel or model.
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarValidity_SYSPARADENSITYDAMPING(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarValidity_SYSPARAINSTALLEDDIRECTION(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

Ref<IHartVariable> ComputeVarValidity_SYSPARAPOSITIVEZERORETURN(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return AlwaysValid(obj);
}

// ---- Menus ----

namespace {

void SystemGroup(MenuBuilder& m) {
  m.Label("|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA");
  // The group holds no variables of its own, only the configuration block, named by its online
  // menu name.
  m.Menu("sysParaBlock5_Menu");
}

// The block lists the density damping before the flow damping.
void SystemConfiguration(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("SYSPARAINSTALLEDDIRECTION");
  m.Variable("SYSPARADENSITYDAMPING");
  m.Variable("SYSPARAFLOWDAMPING");
  m.Variable("SYSPARAPOSITIVEZERORETURN");
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_SystemGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // Both group functions pass the online name; only OnlineMenu or OfflineTwin differs between
  // them.
  return OnlineMenu(k, m, obj, "SystemGroup_Menu", SystemGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_SystemGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "SystemGroup_Menu", SystemGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_sysParaBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "sysParaBlock5_Menu", SystemConfiguration);
}
Ref<IHartMenu> ComputeMenuAttrs_sysParaBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "sysParaBlock5_Menu", SystemConfiguration);
}

}  // namespace tarvelo::measurement
