/*
 * Builds the attributes of the version and option items, and the version menus that the header's
 * tables register. Each variable procedure runs one of five validity rules, then sets a class
 * flag, label and read-only handling through VersionItemHead, then sets a type. Seventeen items
 * are 16-character texts; the chip status, the option list and the four option flags are
 * enumerations. Each validity rule writes true and then overwrites it with its condition. The
 * chip-fitted test reads VERSIONINFOFCTCHIPSTATUS, so that item decides which chip items exist.
 * Menu procedures come in online and offline pairs that share one builder and one menu name.
 */
#include "identity/versions.hpp"

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/variable_attrs.hpp"
#include "identity/module_versions.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

// ---- Access tests and validity rules ----


namespace {
// Status 0 is "no function chip"; every other status counts as fitted.
bool FunctionChipFitted(KernelArg kernel) { return Ne(kernel, "VERSIONINFOFCTCHIPSTATUS", 0); }
}  // namespace

// Writes true and nothing more, so the item exists whatever the kernel holds. The chip status item
// uses this rule, and the chip-fitted rule reads that status, so the status must never be hidden
// by the value it reports.
Ref<IHartVariable> ComputeVarValidity_AlwaysValid(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_ServiceAccess(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // This call replaces the true written just before it, so the result is the access test's result
  // alone.
  SetValidity(obj, ServiceAccess(kernel));
  return obj;
}

// Example: status 0 gives invalid. Status 1 to 9 give valid, from F-CHIP OK through DEVICE ID, so
// even a FAILURE or UNKNOWN status keeps the item.
Ref<IHartVariable> ComputeVarValidity_FunctionChipFitted(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  SetValidity(obj, FunctionChipFitted(kernel));
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_FunctionChipFittedOrServiceAccess(KernelArg kernel, ModelArg,
                                                                        Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Both tests are evaluated as elements of the initializer list before Any runs. Example: status
  // 0 with service access is valid; status 0 without service access is not.
  SetValidity(obj, Any({FunctionChipFitted(kernel), ServiceAccess(kernel)}));
  return obj;
}

Ref<IHartVariable> ComputeVarValidity_AdministratorAccess(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  // Only the four option flags use this rule, and OptionFlag fixes it for all of them.
  SetValidity(obj, AdministratorAccess(kernel));
  return obj;
}

namespace {

// The first steps of every item here: its validity rule, class, label and read-only handling.
void VersionItemHead(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, VarValidityProc validity,
                     int class_flag, std::string_view label) {
  // The Ref returned by the validity procedure is dropped, because the procedure acts on obj
  // through the reference. Validity comes before class, label and read-only handling here. The
  // universal head orders its steps differently and also sets a help text, which no item here
  // gets.
  validity(kernel, model, obj);
  SetClasses(kernel, model, obj, {class_flag});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
}

// A revision, identity or product number of a main module: a 16-character text.
Ref<IHartVariable> VersionText(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, VarValidityProc validity,
                               std::string_view label) {
  // Every text item gets class flag 2, the same as the chip status and the option list; only the
  // option flags use 8.
  VersionItemHead(kernel, model, obj, validity, 2, label);
  AsciiType(obj, 16);
  return obj;
}

// An option flag: visible to the administrator only; other subsystems offer the option's items while
// it is 1.
Ref<IHartVariable> OptionFlag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // The validity rule is written here, not passed in, so the four flags cannot differ in who sees
  // them.
  VersionItemHead(kernel, model, obj, ComputeVarValidity_AdministratorAccess, 8, label);
  // Only 0 and 1 have entries, and these are the two values that VERSIONINFOFCTCHIPSWOPTION's
  // conditions compare against.
  EnumeratedType(obj, 1, {Entry(0, "|en|OFF"), Entry(1, "|en|ON")});
  return obj;
}

}  // namespace

// ---- Sensor ----

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFODEVICEPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Filed with the sensor items and listed first in the sensor menu, despite DEVICE in its name.
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|SERIAL NUMBER|de|SERIENNUMMER");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSTYPE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|SENSOR TYPE|de|SENSORTYP");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|HW-REV. SENSOR|de|HW-REV.AUFNEHMER");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Example: without service access this text and the sensor product number are invalid, while the
  // type and revisions stay.
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|HW-IDENT. SENSOR|de|HW-IDENT. SENSOR");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|PROD-NO. SENSOR|de|PROD-NR.AUFNEHMR");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSDATSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|SW-REV. S-DAT|de|SW-REV. S-DAT");
}

// ---- Amplifier ----

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|HW-REV. AMP.|de|HW-REV. VERSTÄR.");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|HW-IDENT. AMP.|de|HW-IDENT.VERSTÄR");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|SW-REV. AMP.|de|SW-REV. VERSTÄR.");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPSWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|SW-IDENT. AMP.|de|SW-IDENT.VERSTÄR");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|PROD-NO. AMP.|de|PROD-NR.VERSTÄR.");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOTRANSMDATSWREV(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // The T-DAT software revision belongs to the amplifier group and menu, not to the sensor one.
  return VersionText(kernel, model, obj, ComputeVarValidity_AlwaysValid, "|en|SW-REV. T-DAT|de|SW-REV. T-DAT");
}

// ---- Function chip ----

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSTATUS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Always valid, so FunctionChipFitted can read it for the other chip items whatever the access
  // state.
  VersionItemHead(kernel, model, obj, ComputeVarValidity_AlwaysValid, 2,
                  "|en|STATUS F-CHIP|de|STATUS F-CHIP|fr|VER.OPTIO.F-CHIP|it|STATO F-CHIP");
  // Ten entries, 0 to 9, each with four language texts, where the text items carry two or one.
  // Only entry 0 makes FunctionChipFitted false.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|NO F-CHIP HW|de|KEINE F-CHIP HW|fr|NO F-CHIP HW|it|NO F-CHIP HW"),
                     Entry(1, "|en|F-CHIP OK|de|F-CHIP OK|fr|F-CHIP OK|it|F-CHIP OK"),
                     Entry(2, "|en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION"),
                     Entry(3, "|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI"),
                     Entry(4, "|en|P-TYPE F-CHIP|de|P-TYPE F-CHIP|fr|P-TYPE F-CHIP|it|P-TYPE F-CHIP"),
                     Entry(5, "|en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO"),
                     Entry(6, "|en|SER. NUM. WRONG|de|SER. NUM. FALSCH|fr|SER. NUM. WRONG|it|NUM SERIE ERR"),
                     Entry(7, "|en|FAILURE|de|STÖRUNG|fr|DEFAUT|it|GUASTO"),
                     Entry(8, "|en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO"),
                     Entry(9, "|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC."),
                 });
  return obj;
}

// The software options the chip enables. Each flag is read once for "no option at all" and once more for
// its own entry; an option counts only at 1, "no option" only when all three are 0, and viscosity has no
// entry here.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWOPTION(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj) {
  // With no chip and no service access the whole list is invalid, whatever the flags below hold.
  VersionItemHead(kernel, model, obj, ComputeVarValidity_FunctionChipFittedOrServiceAccess, 2,
                  "|en|SYSTEM OPTION|de|SYSTEM OPTIONEN|fr|OPTION SYSTEME|it|OPZIONI SISTEMA");
  EnumeratedType(
      obj, 1,
      {
          When(
              [&] {
                // The lambdas capture kernel by reference, so they must not run after this
                // procedure returns. Example: DENSFCT 1, ADVDIG 0, BATCH 1 fails this test and
                // leaves entries 4 and 6. Values 1 to 3 appear in no entry.
                return All({Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 0), Eq(kernel, "VERSIONINFOFCHIPADVDIG", 0),
                            Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 0)});
              },
              {Entry(0, "|en|NO ENTRY|de|KEIN EINTRAG|fr|PAS DONN.ENTR.|it|NO INGRESSO")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPDENSFCT", 1); },
               {Entry(4, "|en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1); },
               {Entry(5, "|en|ADV. DIAGNOSTIC|de|ERWEIT. DIAGNOSE|fr|ADV. DIAGNOSTIC|it|DIAGNOST. AVANZ.")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); },
               {Entry(6, "|en|BATCH FUNCTION|de|ABFÜLLFUNKTION|fr|BATCH FUNCTION|it|FUNZIONE BATCH")}),
      });
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The only item that uses the chip-fitted rule alone, so its revision shows for any nonzero
  // status even without service access.
  return VersionText(kernel, model, obj, ComputeVarValidity_FunctionChipFitted, "|en|HW-REV. F-CHIP|de|HW-REV. F-CHIP");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|HW-IDENT. F-CHIP|de|HW-IDENT. F-CHIP");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Unlike the hardware revision, service access alone also shows it when the status is 0.
  return VersionText(kernel, model, obj, ComputeVarValidity_FunctionChipFittedOrServiceAccess,
                     "|en|SW-REV. F-CHIP|de|SW-REV. F-CHIP");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The chip's identity and product number follow the service rule, like those of sensor and
  // amplifier, and do not depend on the chip status.
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|SW-IDENT. F-CHIP|de|SW-IDENT. F-CHIP");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return VersionText(kernel, model, obj, ComputeVarValidity_ServiceAccess, "|en|PROD-NO. F-CHIP|de|PROD-NUM. F-CHIP");
}

// ---- Option flags ----

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPADVDIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Its value 1 adds entry 5 to the option list.
  return OptionFlag(kernel, model, obj, "|en|SYSTEM OPTION ADV. DIAG");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPBATCHFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OptionFlag(kernel, model, obj, "|en|SYSTEM OPTION BATCH FCT.");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPDENSFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return OptionFlag(kernel, model, obj, "|en|SYSTEM OPTION DENS. FCT.");
}

Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPVISCOSITY(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // Built like the other three flags, but no condition in the option list reads this one.
  return OptionFlag(kernel, model, obj, "|en|SYSTEM OPTION VISCOSITY");
}

// ---- Version menus ----
//
// No entry is conditional: each item's own validity decides what a host shows. The menu that lists the
// version menus offers those of sub-modules 2 to 4 only while their slots hold a module.

namespace {

// The label comes first, then the six sensor items in the order of the sensor section,
// service-only ones included.
void SensorVersions(MenuBuilder& m) {
  m.Label("|en|SENSOR|de|AUFNEHMER|fr|CAPTEUR|it|SENSORE");
  m.Variable("VERSIONINFODEVICEPRODID");
  m.Variable("VERSIONINFOSENSTYPE");
  m.Variable("VERSIONINFOSENSHWREV");
  m.Variable("VERSIONINFOSENSHWID");
  m.Variable("VERSIONINFOSENSPRODID");
  m.Variable("VERSIONINFOSENSDATSWREV");
}

void AmplifierVersions(MenuBuilder& m) {
  m.Label("|en|AMPLIFIER|de|VERSTÄRKER|fr|AMPLIFICATEUR|it|AMPLIFICATORE");
  m.Variable("VERSIONINFOAMPHWREV");
  m.Variable("VERSIONINFOAMPHWID");
  m.Variable("VERSIONINFOAMPSWREV");
  m.Variable("VERSIONINFOAMPSWID");
  m.Variable("VERSIONINFOAMPPRODID");
  m.Variable("VERSIONINFOTRANSMDATSWREV");
}

// The status comes first, then the option list, then the five chip texts.
void FunctionChipVersions(MenuBuilder& m) {
  m.Label("|en|F-CHIP");
  m.Variable("VERSIONINFOFCTCHIPSTATUS");
  m.Variable("VERSIONINFOFCTCHIPSWOPTION");
  m.Variable("VERSIONINFOFCTCHIPHWREV");
  m.Variable("VERSIONINFOFCTCHIPHWID");
  m.Variable("VERSIONINFOFCTCHIPSWREV");
  m.Variable("VERSIONINFOFCTCHIPSWID");
  m.Variable("VERSIONINFOFCTCHIPPRODID");
}

// An I/O module group's six items, in their table order.
void ModuleVersions(MenuBuilder& m, std::string_view label, ModuleGroup group) {
  m.Label(label);
  // The item names come from ModuleVersionNames, so this file names no module item, and the table
  // decides how many items each menu lists.
  for (std::string_view item : ModuleVersionNames(group)) m.Variable(item);
}

void IoModuleVersions(MenuBuilder& m) {
  // The main I/O module and the four sub-modules share this builder; only the label text and the
  // group differ.
  ModuleVersions(m, "|en|I/O MODULE|de|A/E MODULE|fr|CARTE E/S|it|MODULO I/O", ModuleGroup::kIoModule);
}
void SubModule1Versions(MenuBuilder& m) {
  ModuleVersions(m, "|en|I/O SUB MODULE 1|de|A/E SUBMODUL 1|fr|MODULE E/S 1|it|SUBMODULO 1 I/O",
                 ModuleGroup::kSubModule1);
}
void SubModule2Versions(MenuBuilder& m) {
  ModuleVersions(m, "|en|I/O SUB MODULE 2|de|A/E SUBMODUL 2|fr|MODULE E/S 2|it|SUBMODULO 2 I/O",
                 ModuleGroup::kSubModule2);
}
void SubModule3Versions(MenuBuilder& m) {
  ModuleVersions(m, "|en|I/O SUB MODULE 3|de|A/E SUBMODUL 3|fr|MODULE E/S 3|it|SUBMODULO 3 I/O",
                 ModuleGroup::kSubModule3);
}
void SubModule4Versions(MenuBuilder& m) {
  ModuleVersions(m, "|en|I/O SUB MODULE 4|de|A/E SUBMODUL 4|fr|MODULE E/S 4|it|SUBMODULO 4 I/O",
                 ModuleGroup::kSubModule4);
}

}  // namespace

// The online menu and its offline twin get the same name string and builder, so a change to
// SensorVersions changes both.
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock5_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock5_Menu", SensorVersions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock5_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // The OFFLINE procedure passes the online menu's name, not its own table key.
  return OfflineTwin(k, m, obj, "versionInfoBlock5_Menu", SensorVersions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock15_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock15_Menu", AmplifierVersions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock15_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock15_Menu", AmplifierVersions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock22_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // The chip menu lists the chip items even when the status is 0, because no entry here is
  // conditional.
  return OnlineMenu(k, m, obj, "versionInfoBlock22_Menu", FunctionChipVersions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock22_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock22_Menu", FunctionChipVersions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock36_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock36_Menu", IoModuleVersions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock36_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock36_Menu", IoModuleVersions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock43_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // From here on each sub-module menu pairs its block name with one ModuleGroup; the numbering of
  // blocks and of groups is not the same.
  return OnlineMenu(k, m, obj, "versionInfoBlock43_Menu", SubModule1Versions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock43_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock43_Menu", SubModule1Versions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock50_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock50_Menu", SubModule2Versions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock50_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock50_Menu", SubModule2Versions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock57_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock57_Menu", SubModule3Versions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock57_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock57_Menu", SubModule3Versions);
}

Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock64_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "versionInfoBlock64_Menu", SubModule4Versions);
}
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock64_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "versionInfoBlock64_Menu", SubModule4Versions);
}

}  // namespace tarvelo::identity
