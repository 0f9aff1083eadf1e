#include "identity/hart_communication.hpp"

#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

namespace {

// The first steps of every setting: valid, a device parameter, its label.
void SettingHead(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label) {
  SetValidity(obj, true);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
}

// Protocol and write protection: switches the host only shows.
Ref<IHartVariable> OnOffSetting(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  SettingHead(kernel, model, obj, label);
  ReadOnlyHandling(kernel, model, obj);
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
                 });
  return obj;
}

// Manufacturer and device identifier, as the device spells them out.
Ref<IHartVariable> IdentifierText(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  SettingHead(kernel, model, obj, label);
  ReadOnlyHandling(kernel, model, obj);
  AsciiType(obj, 16);
  return obj;
}

}  // namespace

// ---- Settings ----

Ref<IHartVariable> ComputeVarAttrs_COMMHARTTAGNAME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SettingHead(kernel, model, obj, "|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG");
  LockDependentHandling(kernel, model, obj);
  AsciiType(obj, 8);
  // The universal tag follows this one after every edit here and after every read from the device.
  PostEditActions(obj, {"sync_COMMHARTTAGNAME_with_tag"});
  PostReadActions(obj, {"sync_COMMHARTTAGNAME_with_tag"});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_COMMHARTBUSADDRESS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SettingHead(kernel, model, obj, "|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS");
  LockDependentHandling(kernel, model, obj);
  SetUnit(obj, "|en|");
  FloatType(obj, {.format = "5.0f", .range = {.min = 0, .max = 15}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_COMMHARTPROTOCOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OnOffSetting(kernel, model, obj, "|en|HART PROTOCOL|de|HART PROTOKOLL|fr|HART PROTOCOL|it|PROTOCOLLO HART");
}

Ref<IHartVariable> ComputeVarAttrs_COMMHARTWRITEPROTECT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OnOffSetting(kernel, model, obj, "|en|WRITE PROTECT|de|SCHREIBSCHUTZ|fr|PROTEG.EN ECRIT|it|PROTEZ.SCRITTURA");
}

Ref<IHartVariable> ComputeVarAttrs_COMMHARTMANUFACTID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IdentifierText(kernel, model, obj, "|en|MANUFACT ID|de|HERSTELLER ID|fr|MANUFACT ID|it|IDENT.COSTRUT.");
}

Ref<IHartVariable> ComputeVarAttrs_COMMHARTDEVICEID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IdentifierText(kernel, model, obj, "|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.");
}

// ---- Tag synchronisation ----
//
// Each method copies one tag into the other and saves. No command and no dialog, so no abort test; the
// copy runs none of the written variable's own actions, so the two methods never call each other.

namespace {

void CopyTag(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj, bool& in_abort,
             const std::string& destination, const std::string& source) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  run->CopyValue(destination, source);
  run->SaveValues();
}

}  // namespace

void ExecuteMethodBody_sync_tag_with_COMMHARTTAGNAME(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort) {
  CopyTag(kernel, model, name, obj, in_abort, "COMMHARTTAGNAME", "tag");
}

void ExecuteMethodBody_sync_COMMHARTTAGNAME_with_tag(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort) {
  CopyTag(kernel, model, name, obj, in_abort, "tag", "COMMHARTTAGNAME");
}

Ref<IHartMethod> ComputeMethodAttrs_TagSync(KernelArg, ModelArg, Ref<IHartMethod>& obj) { return obj; }

// ---- Menus: the HART group of the basic functions ----

namespace {

void HartGroup(MenuBuilder& m) {
  m.Label("|en|HART");
  m.Menu("commBlock5_Menu");
  m.Menu("commBlock14_Menu");
}

// The offline twin leaves the bus address out (the frame's twin rules).
void HartConfiguration(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  m.Variable("COMMHARTTAGNAME");
  m.Variable("descriptor");
  m.Variable("COMMHARTBUSADDRESS");
  m.Variable("COMMHARTPROTOCOL");
  m.Variable("COMMHARTWRITEPROTECT");
}

void HartInformation(MenuBuilder& m) {
  m.Label("|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
  m.Variable("COMMHARTMANUFACTID");
  m.Variable("COMMHARTDEVICEID");
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_HartGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "HartGroup_Menu", HartGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_HartGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "HartGroup_Menu", HartGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_commBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "commBlock5_Menu", HartConfiguration);
}
Ref<IHartMenu> ComputeMenuAttrs_commBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "commBlock5_Menu", HartConfiguration);
}

Ref<IHartMenu> ComputeMenuAttrs_commBlock14_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "commBlock14_Menu", HartInformation);
}
Ref<IHartMenu> ComputeMenuAttrs_commBlock14_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "commBlock14_Menu", HartInformation);
}

}  // namespace tarvelo::identity
