/*
 * Describes the host-kept DTM variables to the frame. Each ComputeVarAttrs procedure writes some
 * of label, help text, class, data type and access handling into the host's variable object and
 * returns that same reference. Each ComputeVarValidity procedure may later reset only the object's
 * validity. All nine variables get the class kHostKeptClass. The three state variables share
 * StateCounter, which also sets validity during the attribute pass, so their validity procedures
 * repeat the same boolean; the six enumerated settings set no validity in either pass.
 */
#include "dtm_menus/dtm_settings.hpp"

#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::dtm_menus {

using frame::Entry;
using frame::EnumeratedType;
using frame::ReadOnlyHandling;
using frame::ReadWriteHandling;
using frame::SetClasses;
using frame::SetHelp;
using frame::SetLabel;
using frame::SetValidity;
using frame::SignedType;

namespace {

// Only the data model and the host keep these variables.
constexpr int kHostKeptClass = 12;

// The help of the refresh-on-connect setting: five lines, the German part starting inside the third.
constexpr const char* kRefreshOnConnectHelp =
    "Sets the behavior for the connect.\r\n"
    "If refresh is switched off, data that was loaded from the device in a previous session is not loaded "
    "from the device again. Update of the data is then dependend only from the refresh intervalls.\r\n"
    "If refresh is switched on, all data will be loaded from the device."
    "|de|Legt das Verhalten während eines Verbindungsaufbaus fest.\r\n"
    "Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter verwendet. Die "
    "Aktualiserung der Daten ist dann abhängig von der Einstellung der Aktualisierungsintervalle.\r\n"
    "Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu geladen.";

// The reset state and the hidden display flag: host-kept signed integers that methods read and write.
Ref<IHartVariable> StateCounter(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, bool valid,
                                const char* label) {
  // Validity is set here and again in the ComputeVarValidity procedure of the same variable. The
  // callers pass true, true and false, which match what those procedures set, so a change to one
  // must be made in the other too.
  SetValidity(obj, valid);
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {kHostKeptClass});
  // Unlike the six enumerated settings in this file, these three variables get a signed integer
  // type rather than an entry table.
  SignedType(obj);
  // Read-write handling lets methods write the state back. PatchRev gets read-only handling, and
  // the other five enumerations get no handling call in this file.
  ReadWriteHandling(kernel, model, obj);
  return obj;
}

}  // namespace

// A one-byte enumeration that lists the unknown entry at 252 first, ahead of the interface values
// 0 and 1; help and handling are not set here.
Ref<IHartVariable> ComputeVarAttrs___KVX__InterfaceVersion(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "Interface Version");
  SetClasses(kernel, model, obj, {kHostKeptClass});
  EnumeratedType(obj, 1, {Entry(252, "unknown"), Entry(0, "PACTware IDL"), Entry(1, "FDT 1.2")});
  return obj;
}

// Label, help and each entry text carry English first and German after the |de| marker, the same
// format kRefreshOnConnectHelp uses.
Ref<IHartVariable> ComputeVarAttrs___KVX__RefreshOnConnect(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau");
  SetHelp(obj, kRefreshOnConnectHelp);
  SetClasses(kernel, model, obj, {kHostKeptClass});
  // Value 1 is listed first; a stored 0 selects the no-refresh entry.
  EnumeratedType(obj, 1, {Entry(1, "Refresh Data Set|de|Datensatz Aktualisieren"),
                          Entry(0, "No Refresh|de|keine Aktualisierung ")});
  return obj;
}

// A two-byte enumeration of seven refresh intervals in seconds, where 0 means no refresh.
Ref<IHartVariable> ComputeVarAttrs___KVX__StaticAvailTime(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "Static Parameter Refresh|de|Aktualisierung statischer Parameter");
  SetHelp(obj, "timer interval for refresh of static parameters|de|Zeitintervall für die Aktualisierung statischer "
               "Parameter");
  SetClasses(kernel, model, obj, {kHostKeptClass});
  // Values are seconds, up to an hour: two bytes.
  EnumeratedType(obj, 2, {Entry(0, "No Refresh|de|keine Aktualisierung"), Entry(120, "after 2 min|de|nach 2 Min."),
                          Entry(300, "after 5 min|de|nach 5 Min."), Entry(600, "after 10 min|de|nach 10 Min."),
                          Entry(1200, "after 20 min|de|nach 20 Min."), Entry(1800, "after 30 min|de|nach 30 Min."),
                          Entry(3600, "after 60 min|de|nach 60 Min.")});
  return obj;
}

// One byte is enough because the largest entry, 60 seconds, is below 256, while StaticAvailTime
// needs two bytes for 3600. Any entry above 255 added here would need the size raised to 2.
Ref<IHartVariable> ComputeVarAttrs___KVX__DynAvailTime(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter");
  SetHelp(obj, "timer interval for refresh of dynamic parameters|de|Zeitintervall für die Aktualisierung "
               "dynamischer Parameter");
  SetClasses(kernel, model, obj, {kHostKeptClass});
  EnumeratedType(obj, 1, {Entry(0, "No Refresh|de|keine Aktualisierung"), Entry(5, "after 5 sec|de|nach 5 Sek."),
                          Entry(10, "after 10 sec|de|nach 10 Sek."), Entry(20, "after 20 sec|de|nach 20 Sek."),
                          Entry(30, "after 30 sec|de|nach 30 Sek."), Entry(60, "after 60 sec|de|nach 60 Sek.")});
  return obj;
}

// Gets no label or help, only the class and a one-byte enumeration with 0 for Offline and 1 for
// Online.
Ref<IHartVariable> ComputeVarAttrs___KVX__DTM_is_online(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetClasses(kernel, model, obj, {kHostKeptClass});
  EnumeratedType(obj, 1, {Entry(0, "Offline"), Entry(1, "Online")});
  return obj;
}

// The one entry maps 0 to a blank text, and this is the only variable in the file given read-only
// handling.
Ref<IHartVariable> ComputeVarAttrs___KVX__PatchRev(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "Patch Rev.");
  EnumeratedType(obj, 1, {Entry(0, " ")});
  SetClasses(kernel, model, obj, {kHostKeptClass});
  ReadOnlyHandling(kernel, model, obj);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs___KVX__INVOKEFUNCTIONID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Valid from the attribute pass on, with its own name as its label.
  return StateCounter(kernel, model, obj, true, "__KVX__INVOKEFUNCTIONID");
}

Ref<IHartVariable> ComputeVarAttrs_RESETING_LOCAL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StateCounter(kernel, model, obj, true, "RESETING_LOCAL");
}

Ref<IHartVariable> ComputeVarAttrs_parDisplayHidden(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Labelled LOCAL rather than with its own name, and invalid from the attribute pass on.
  return StateCounter(kernel, model, obj, false, "LOCAL");
}

// Returns obj untouched; its attribute procedure sets no validity either.
Ref<IHartVariable> ComputeVarValidity___KVX__InterfaceVersion(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return obj;
}
Ref<IHartVariable> ComputeVarValidity___KVX__RefreshOnConnect(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return obj;
}
Ref<IHartVariable> ComputeVarValidity___KVX__StaticAvailTime(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  return obj;
}
Ref<IHartVariable> ComputeVarValidity___KVX__DynAvailTime(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity___KVX__DTM_is_online(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity___KVX__PatchRev(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

// Restates the validity that StateCounter set in the attribute pass.
Ref<IHartVariable> ComputeVarValidity___KVX__INVOKEFUNCTIONID(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}
Ref<IHartVariable> ComputeVarValidity_RESETING_LOCAL(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}
// Keeps the variable invalid on every validity recomputation, matching the false passed to
// StateCounter.
Ref<IHartVariable> ComputeVarValidity_parDisplayHidden(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, false);
  return obj;
}

}  // namespace tarvelo::dtm_menus
