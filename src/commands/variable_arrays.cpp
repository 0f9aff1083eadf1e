#include "commands/variable_arrays.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/evaluation_errors.hpp"
#include "frame/item_attrs.hpp"
#include "frame/methods.hpp"
#include "frame/resolved_refs.hpp"

namespace tarvelo::commands {

using namespace frame;  // the attribute vocabulary

namespace {

// One element of transmitter_variables: a device-variable code and its value collection.
struct DeviceVariable {
  std::int32_t code;
  std::string_view collection;
};

// Every code of the current-output assignment list except 11 (which has no value collection), plus
// totalizer 1 at 70, which no assignment list offers. Codes 52 and 53 share one collection.
constexpr DeviceVariable kDeviceVariables[] = {
    {0, "off_collection"},
    {2, "massflow_collection"},
    {5, "volumeflow_collection"},
    {6, "stdvolumeflow_collection"},
    {7, "density_collection"},
    {8, "stddensity_collection"},
    {9, "temperature_collection"},
    {12, "measvartargmassflow_collection"},
    {13, "measvartargpercmassflow_collection"},
    {14, "measvartargvolflow_collection"},
    {15, "measvartargpercvolflow_collection"},
    {16, "measvartargstdvolflow_collection"},
    {17, "measvarcarrmassflow_collection"},
    {18, "measvarcarrpercmassflow_collection"},
    {19, "measvarcarrvolflow_collection"},
    {20, "measvarcarrpercvolflow_collection"},
    {21, "measvarcarrstdvolflow_collection"},
    {22, "measvartargpercmassflow2_collection"},
    {23, "measvardegreespecfct_collection"},
    {24, "measvardegreespecfct2_collection"},
    {25, "measvardegreespecfct3_collection"},
    {26, "measvardegreespecfct4_collection"},
    {27, "measvardegreespecfct5_collection"},
    {28, "measvardegreespecfct6_collection"},
    {29, "measvardensfctother_collection"},
    {52, "batchingbatchsumuppercent_collection"},
    {53, "batchingbatchsumuppercent_collection"},
    {58, "maintenanceactdevmassflow_collection"},
    {59, "maintenanceactdevdens_collection"},
    {60, "maintenanceactdevstddens_collection"},
    {61, "maintenanceactdevtemp_collection"},
    {62, "maintenanceactdevtubedamp_collection"},
    {63, "maintenanceactdeveldynsens_collection"},
    {64, "measvardynviscosity_collection"},
    {65, "measvarkinviscosity_collection"},
    {70, "totsum1_collection"},
};

constexpr std::string_view kTransmitterVariables = "transmitter_variables";

// The help of transmitter_variables and dynamic_variables, kept in its four language pieces.
std::string DeviceVariableHelp() {
  return JoinTexts("Field Device Variable- Digital measurement that changes with respect to time without user "
                   "intervention.",
                   "Variable d'instrument- Mesure numérique qui varie dans le temps sans intervention de "
                   "l'utilisateur.",
                   "Feldgeräte Variable- digitaler Meßwert der ohne Zutun des Bedieners zeitweise seinen Wert "
                   "ändern kann.",
                   "fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
                   "eikyousaremasenn.");
}

std::string PrimaryVariableHelp() {
  return JoinTexts("Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number "
                   "1, under normal operating modes.",
                   "Variable primaire- Représentation numérique qui, dans les modes de fonctionnement normaux, "
                   "suit la sortie analogique numéro 1 (si elle existe).",
                   "Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls vorhanden), "
                   "bei normaler Betriebsart.",
                   "itizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.1.e."
                   "no dezitaruhyouzidesu.");
}

std::string SecondaryVariableHelp() {
  return JoinTexts("Secondary Variable- Digital representation that tracks the Analog Output(if it exists) "
                   "Number 2, under normal operating modes.",
                   "Variable secondaire- Représentation numérique qui, dans les modes de fonctionnement "
                   "normaux, suit la sortie analogique numéro 2 (si elle existe).",
                   "Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert (falls "
                   "vorhanden), bei normaler Betriebsart.",
                   "nizi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e."
                   "no dezitaruhyouzidesu.");
}

// The value collection of the device variable whose code is the current value of `code_variable`. The
// kernel is asked in the order the element is written: the array, then the code, then the element. The
// code goes to the kernel as read, unconverted: a value that is no element's code (1.5, a text) finds
// nothing rather than a rounded neighbour. When it finds none, `nothing_text` is logged and the element
// is left without reference.
Ref<IHartReference> DeviceVariableAssignedBy(KernelArg kernel, ModelArg model, std::string_view code_variable,
                                             std::string_view nothing_text) {
  auto array = LiveItemArray(kernel, kTransmitterVariables);
  const Variant code = ValueOf(kernel, code_variable);
  auto element = kernel->ArrayElement(array, code);
  if (!element) {
    LogEvaluationError(model, nothing_text);
    return nullptr;
  }
  return element->get_Reference();
}

}  // namespace

Ref<IHartItemArray> ComputeArrayAttrs_transmitter_variables(KernelArg, ModelArg, Ref<IHartItemArray>& obj) {
  ArrayBuilder array(obj);
  array.Help(DeviceVariableHelp());
  array.Elements();
  for (const DeviceVariable& v : kDeviceVariables) array.Add(Element(v.code, v.collection, host::kItemCollection));
  return obj;
}

Ref<IHartItemArray> ComputeArrayAttrs_dynamic_variables(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj) {
  namespace errors = evaluation_errors;
  ArrayBuilder array(obj);
  array.Help(DeviceVariableHelp());
  array.Elements();
  // An element that finds no collection stays in the list, with its texts and without reference.
  array.Add(ResolvedElement(
      1, [&] { return DeviceVariableAssignedBy(kernel, model, "CURROUTPASSIGN1", errors::kAt2203_30); },
      JoinTexts("PV", "VP", "PV", ".b.PV.e."), PrimaryVariableHelp()));
  array.Add(ResolvedElement(
      2, [&] { return CheckedElementReference(kernel, model, kTransmitterVariables, 70, errors::kAt2204_30); },
      "|en|Tot.1", SecondaryVariableHelp()));
  return obj;
}

Ref<IHartItemArray> ComputeArrayAttrs_loop_warning_variables(KernelArg, ModelArg, Ref<IHartItemArray>& obj) {
  return ArrayAttrs(obj, std::nullopt,
                    {Element(0, "CURROUTPASSIGN1"), Element(1, "CURROUTPASSIGNEDVAL04MA1"),
                     Element(2, "CURROUTPASSIGNEDVAL20MA1"), Element(3, "CURROUTPTIMECONST1"),
                     Element(4, "CURROUTPSIMMODE1")});
}

}  // namespace tarvelo::commands
