/*
 * Describes twelve service values of the device for the host. Each value has an attribute
 * procedure that sets its validity, classes, label, handling, unit and type, and a validity
 * procedure that only recomputes whether it is shown. Validity comes from four rule functions. All
 * four require service access, and three of them also read the gas mode or the pressure mode, so
 * the gas mode the operator writes decides which gas settings appear. A refresh relation ties the
 * two sonic-velocity values to the gas type, and three menu builders each feed an online menu and
 * its offline twin.
 */
#include "measurement/service_values.hpp"

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/menus.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/process_settings.hpp"
#include "measurement/unit_selection.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// ---- Validity rules ----
//
// Every service value exists in service access only; administrator access does not show them. The gas
// values further depend on the gas mode, and the process pressure on the pressure mode as well. Every
// term is read, whatever the earlier ones gave.

using ValidityRule = bool (*)(KernelArg);

// The base rule for the three test points, the three monitoring values and the gas mode itself; it
// adds no device value to the test.
bool InServiceAccess(KernelArg kernel) { return ServiceAccess(kernel); }

// Gates the gas type and both sonic-velocity values. Example: in service access with gas mode 2
// the rule holds. With gas mode 0, 1 or 3 it fails and those three values are invalid, while mode
// 3 makes the pressure mode valid instead.
bool GasModeTwo(KernelArg kernel) { return All({ServiceAccess(kernel), Eq(kernel, "SERVICECORIOLISGASMODE", 2)}); }

// Gates the pressure mode: only gas mode 3, the ethylene entry, makes it valid.
bool GasModeThree(KernelArg kernel) { return All({ServiceAccess(kernel), Eq(kernel, "SERVICECORIOLISGASMODE", 3)}); }

bool FixedProcessPressure(KernelArg kernel) {
  // The inner All repeats the GasModeThree pair, so the pressure needs service access, gas mode 3
  // and pressure mode 1 together. Example: gas mode 3 with pressure mode 0 gives false, and a
  // pressure mode of 1 still stored on the device gives false once the gas mode is set to 2.
  return All({All({ServiceAccess(kernel), Eq(kernel, "SERVICECORIOLISGASMODE", 3)}),
              Eq(kernel, "SERVICECORIOLISPRESSUREMODE", 1)});
}

// ---- Shapes ----

// Test points are measured by the sensor: shown, never written.
void TestPointHead(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label) {
  // Test points take the service-access rule without further terms, matching their three validity
  // procedures below.
  ValidWhile(kernel, obj, InServiceAccess);
  // Test points carry class 9 beside the class 2 that SettingHead gives every setting.
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
}

// Monitoring and gas settings: writable unless the device is locked.
void SettingHead(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label, ValidityRule rule) {
  // Each attribute procedure passes the same rule that its ComputeVarValidity procedure uses; a
  // rule changed at one call must be changed at the other, or the value's visibility would differ
  // between the two paths.
  ValidWhile(kernel, obj, rule);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
}

// The sonic velocity and its temperature coefficient are plain factors.
Ref<IHartVariable> SonicVelocityValue(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                      std::string_view label) {
  // Both sonic-velocity values share the gas mode 2 rule with the gas type that the refresh
  // relation ties them to.
  SettingHead(kernel, model, obj, label, GasModeTwo);
  SetUnit(obj, "|en|");
  // Four decimals over FullFloatRange, unlike the floats in this file that have a 0 floor.
  FloatType(obj, {.format = "5.4f", .range = FullFloatRange()});
  return obj;
}

// Used only by the monitoring mode: entry 0 is OFF and 1 is ON. The gas mode and pressure mode
// build their own lists because their entries differ.
void OffOnEntries(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO"),
                 });
}

}  // namespace

// ---- Test points ----

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOSCFREQUENCY(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  TestPointHead(kernel, model, obj, "|en|OSCILL. FREQ.|de|SCHWINGFREQUENZ|fr|OSCILL. FREQ.|it|FREQ. OSCILLAZ.");
  SetUnit(obj, "|en|Hz");
  // The floor is 0, and 1e21 serves as the ceiling for every float in this file that does not take
  // FullFloatRange.
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISEXCITERCURRENT(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  TestPointHead(kernel, model, obj, "|en|EXCITER CURR.|de|ERREGERSTROM|fr|EXCITER CURR.|it|CORR. ECCITAZ.");
  SetUnit(obj, "|en|mA");
  // One decimal over FullFloatRange, like the sonic-velocity values.
  FloatType(obj, {.format = "5.1f", .range = FullFloatRange()});
  return obj;
}

// Despite its name, the carrier tube temperature.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISCARRTUBEDAMPING(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj) {
  TestPointHead(kernel, model, obj, "|en|CARR. TUBE TEMP.|de|TRÄGERROHRTEMP.0|fr|CARR. TUBE TEMP.|it|TEMP.CONTENITORE");
  // The unit text is picked by SelectUnitText from the temperature table with the kernel, instead
  // of being fixed text. The 0 floor on the next line does not change with the unit chosen.
  SelectUnitText(kernel, obj, UnitTable::kTemperature);
  FloatType(obj, {.format = "5.1f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

// ---- Monitoring ----

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISMONITORINGMODE(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  // Service access alone makes the mode valid; its entries come from the shared OFF/ON list.
  SettingHead(kernel, model, obj, "|en|MONITORING MODE|de|ÜBERW.MODUS|fr|MONITORING MODE|it|MODO MONITORAG.",
              InServiceAccess);
  OffOnEntries(obj);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOSCAMPLITUDE(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  SettingHead(kernel, model, obj, "|en|OSC.AMPLITUDE|de|SCHWINGAMPLITUDE|fr|OSC.AMPLITUDE|it|AMPIEZZA OSCILL.",
              InServiceAccess);
  SetUnit(obj, "|en|%");
  // Whole percentages from 50 upward; anything below 50 lies outside the range.
  FloatType(obj, {.format = "4.0f", .range = {.min = 50, .max = 1e21}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISOGAINAMPLIFIER(KernelArg kernel, ModelArg model,
                                                                 Ref<IHartVariable>& obj) {
  SettingHead(kernel, model, obj, "|en|GAIN AMPLIFIER|de|VERSTÄRK.ELEKTR.|fr|GAIN AMPLIFIER|it|GUADAG.AMPLIFIC.",
              InServiceAccess);
  SetUnit(obj, "|en|%");
  // Same shape as the oscillation amplitude, but the floor is 25 percent.
  FloatType(obj, {.format = "4.0f", .range = {.min = 25, .max = 1e21}});
  return obj;
}

// ---- Gas measurement ----

// A new gas mode changes which gas values exist: the operator is told to send it before editing on.
Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISGASMODE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The rule reads only service access, because each of the other five gas values tests this
  // value.
  SettingHead(kernel, model, obj, "|en|GAS MODE|de|GASMODUS|fr|GAS MODE|it|MODALITA  GAS", InServiceAccess);
  PostEditActions(obj, {"give_update_notice"});
  // Entry 2 is the value GasModeTwo tests and entry 3 the value GasModeThree tests; renumbering
  // these entries changes which gas values appear.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|MODE 1|de|MODUS 1|fr|MODE 1|it|MODO 1"),
                     Entry(2, "|en|MODE 2|de|MODUS 2|fr|MODE 2|it|MODO 2"),
                     Entry(3, "|en|ETHYLEN|de|ETHYLEN|fr|ETHYLEN|it|ETILENE"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISGASTYPE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid only under gas mode 2, the same rule as the two sonic-velocity values it drives.
  SettingHead(kernel, model, obj, "|en|GAS TYPE|de|GASART|fr|GAS TYPE|it|TIPO DI GAS", GasModeTwo);
  // Nine gas kinds numbered 0 to 8, with 8 standing for any other gas.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|AIR|de|LUFT|fr|AIR|it|ARIA"),
                     Entry(1, "|en|NITROGEN|de|STICKSTOFF|fr|NITROGEN|it|AZOTO"),
                     Entry(2, "|en|ARGON|de|ARGON|fr|ARGON|it|ARGON"),
                     Entry(3, "|en|HELIUM|de|HELIUM|fr|HELIUM|it|ELIO"),
                     Entry(4, "|en|CO2|de|CO2|fr|CO2|it|ANIDR. CARBONICA"),
                     Entry(5, "|en|OXYGEN|de|SAUERSTOFF|fr|OXYGEN|it|OSSIGENO"),
                     Entry(6, "|en|METHANE|de|METHAN|fr|METHANE|it|METANO"),
                     Entry(7, "|en|AMMONIA|de|AMMONIAK|fr|AMMONIAQUE|it|AMMONIACA"),
                     Entry(8, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPARAK3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Both sonic values are built by SonicVelocityValue and differ only in their label.
  return SonicVelocityValue(kernel, model, obj,
                            "|en|SONIC VELOCITY|de|SCHALLGESCHW.|fr|SONIC VELOCITY|it|VELOCITA  SONICA");
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPARAK2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return SonicVelocityValue(kernel, model, obj,
                            "|en|T.COEFF.SON.VEL.|de|T.KOEFF.SCH.GE.|fr|T.COEFF.SON.VEL.|it|COEFF.T.VEL.SON.");
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPRESSUREMODE(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  SettingHead(kernel, model, obj, "|en|PRESSURE MODE|de|DRUCKMODUS|fr|PRESSURE MODE|it|MODAL. PRESSIONE", GasModeThree);
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
                     Entry(1, "|en|FIX|de|FIX|fr|FIX|it|FISSA"),
                 });
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_SERVICECORIOLISPROCPARAPRESSURE(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartVariable>& obj) {
  // Valid only with gas mode 3 and pressure mode 1, the FIX entry.
  SettingHead(kernel, model, obj, "|en|PRESSURE|de|DRUCK|fr|PRESSURE|it|PRESSIONE", FixedProcessPressure);
  // Unit text from the pressure table, in the same way the carrier tube temperature takes its unit
  // from the temperature table.
  SelectUnitText(kernel, obj, UnitTable::kPressure);
  FloatType(obj, {.format = "5.4f", .range = {.min = 0, .max = 1e21}});
  return obj;
}

// ---- Validity ----

Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOSCFREQUENCY(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Each validity procedure below reapplies only the rule that its attribute procedure passes to
  // ValidWhile and returns what ValidWhile gives back. The model argument is left unnamed because
  // no rule reads it.
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISEXCITERCURRENT(KernelArg kernel, ModelArg,
                                                                    Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISCARRTUBEDAMPING(KernelArg kernel, ModelArg,
                                                                     Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISMONITORINGMODE(KernelArg kernel, ModelArg,
                                                                    Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOSCAMPLITUDE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISOGAINAMPLIFIER(KernelArg kernel, ModelArg,
                                                                    Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISGASMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, InServiceAccess);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISGASTYPE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // The three gas mode 2 values share one rule, so they become valid or invalid together.
  return ValidWhile(kernel, obj, GasModeTwo);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPARAK3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, GasModeTwo);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPARAK2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, GasModeTwo);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPRESSUREMODE(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Pressure mode and process pressure both need gas mode 3; the pressure additionally needs
  // pressure mode 1.
  return ValidWhile(kernel, obj, GasModeThree);
}
Ref<IHartVariable> ComputeVarValidity_SERVICECORIOLISPROCPARAPRESSURE(KernelArg kernel, ModelArg,
                                                                      Ref<IHartVariable>& obj) {
  return ValidWhile(kernel, obj, FixedProcessPressure);
}

// ---- Refresh relation: the gas type sets the device's sonic-velocity values ----

Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SERVICECORIOLISGASTYPE_Refresh(KernelArg, ModelArg,
                                                                                 Ref<IHartRefreshRelation>& obj) {
  // The first list holds the two sonic-velocity values and the second the gas type. The names must
  // match the variable table in the header, so renaming a variable means renaming it here too.
  return RefreshRelation(obj, {"SERVICECORIOLISPARAK3", "SERVICECORIOLISPARAK2"}, {"SERVICECORIOLISGASTYPE"});
}

// ---- Menus: offline, the twin table shows every service value read-only ----

namespace {

// One builder serves both the online menu and its offline twin, so an item added here shows up in
// both.
void TestPoints(MenuBuilder& m) {
  m.Label("|en|TESTPOINTS|de|TESTPUNKTE|fr|POINTS TEST|it|PUNTI DI PROVA");
  m.Variable("SERVICECORIOLISOSCFREQUENCY");
  m.Variable("SERVICECORIOLISEXCITERCURRENT");
  m.Variable("SERVICECORIOLISCARRTUBEDAMPING");
}

void Monitoring(MenuBuilder& m) {
  m.Label("|en|MONITORING|de|ÜBERWACHUNG|fr|MONITORING|it|MONITORAGGIO");
  m.Variable("SERVICECORIOLISMONITORINGMODE");
  m.Variable("SERVICECORIOLISOSCAMPLITUDE");
  m.Variable("SERVICECORIOLISOGAINAMPLIFIER");
}

// The gas mode is listed first, ahead of the five values whose validity depends on it.
void GasMeasurement(MenuBuilder& m) {
  m.Label("|en|GAS MEASURMENT|de|GAS MESSUNG|fr|GAS MEASURMENT|it|MISURAZIONE GAS");
  m.Variable("SERVICECORIOLISGASMODE");
  m.Variable("SERVICECORIOLISGASTYPE");
  m.Variable("SERVICECORIOLISPARAK3");
  m.Variable("SERVICECORIOLISPARAK2");
  m.Variable("SERVICECORIOLISPRESSUREMODE");
  m.Variable("SERVICECORIOLISPROCPARAPRESSURE");
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_serviceBlock7_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // The online menu and its offline twin pass the same online menu name and the same builder; only
  // the called function differs.
  return OnlineMenu(k, m, obj, "serviceBlock7_Menu", TestPoints);
}
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock7_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  // Registered under the _OFFLINE key in the header table, but it still passes the online menu's
  // name.
  return OfflineTwin(k, m, obj, "serviceBlock7_Menu", TestPoints);
}

Ref<IHartMenu> ComputeMenuAttrs_serviceBlock14_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "serviceBlock14_Menu", Monitoring);
}
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock14_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "serviceBlock14_Menu", Monitoring);
}

Ref<IHartMenu> ComputeMenuAttrs_serviceBlock18_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "serviceBlock18_Menu", GasMeasurement);
}
Ref<IHartMenu> ComputeMenuAttrs_serviceBlock18_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "serviceBlock18_Menu", GasMeasurement);
}

}  // namespace tarvelo::measurement
