/*
 * Computes the attributes of the sum and overflow of totalizers 1 to 3, and of the inventory total
 * and its overflow. A totalizer's unit comes from its assignment: TOTASSIGNn selects mass, volume
 * or corrected volume, and TotalizerUnitOf turns the matching unit variable's code into a text.
 * The overflow form puts "E7 " into that text. Per-totalizer totals are valid while their
 * totalizer is assigned, and writable only for service or administrator access. The inventory
 * items use fixed units, are always read-only, and are valid only for those users. Every attribute
 * procedure runs validity, classes, label, handling, unit and type, in that order.
 */
#include "totalizers_supervision/totalizer_sums.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/variable_attrs.hpp"
#include "platform/variant.hpp"
#include "totalizers_supervision/parameter_steps.hpp"
#include "totalizers_supervision/totalizer_units.hpp"

namespace tarvelo::totalizers_supervision {

using namespace frame;  // the attribute vocabulary

namespace {

// Tag that starts a fixed unit text. OverflowText inserts after it so that the tag stays first.
constexpr std::string_view kLanguageTag = "|en|";

// The unit variable that applies to totalizer n: read its assignment once; OFF and unknown assignments
// have no unit.
std::optional<TotalizedQuantity> SummedQuantity(KernelArg kernel, int n) {
  // QuantityOfAssignment accepts only codes 1 to 9, so OFF or any other value gives nullopt, and
  // with it no unit.
  return QuantityOfAssignment(ValueOf(kernel, TotalizerItem("TOTASSIGN", n)));
}

// The overflow counts in units of 1e7: "E7 " goes in front of the unit name, after the language tag of
// a fixed name; a name the user chose carries no tag, so "E7 " starts the text.
std::string OverflowText(const TotalizerUnitText& unit) {
  // Example: a customer-defined text "bbX" gives "E7 bbX".
  if (unit.customer_defined) return "E7 " + unit.text;
  std::string text = unit.text;
  // Example: "|en|m³" becomes "|en|E7 m³". A fixed text that does not start with the tag is
  // returned unchanged, with no "E7 " at all.
  if (text.starts_with(kLanguageTag)) text.insert(kLanguageTag.size(), "E7 ");
  return text;
}

// Selects the unit form and display format: kSum uses the plain unit and 7.4f, while kOverflow
// uses the "E7 " unit and 7.0f.
enum class Total { kSum, kOverflow };

void TotalizerUnit(KernelArg kernel, const Ref<IHartVariable>& obj, int n, Total total) {
  // Cleared first, so either early return leaves an empty unit rather than one left over from an
  // earlier computation. The unassigned case and a unit code outside the table both end that way.
  SetUnit(obj, "");
  const auto quantity = SummedQuantity(kernel, n);
  if (!quantity) return;
  // Reached only with a valid quantity. The unit variable read is the one for that quantity and
  // this totalizer n.
  const auto unit = TotalizerUnitOf(kernel, *quantity, n);
  if (!unit) return;
  SetUnit(obj, total == Total::kSum ? unit->text : OverflowText(*unit));
}

// The inventory counter is for service staff only.
Ref<IHartVariable> ValidForServiceStaff(KernelArg kernel, Ref<IHartVariable>& obj) {
  return ValidWhile(obj, [&] { return ServiceOrAdministrator(kernel); });
}

// A totalizer's totals may be preset by service staff.
Ref<IHartVariable> TotalizerTotal(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n,
                                  std::string_view label, Total total) {
  ValidWhileAssigned(kernel, obj, n);
  // Classes 2 and 9 are set for every total here, the same pair the inventory items use.
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  // Here the read flag comes before the access state is read.
  ResetVarHandling(kernel, model, obj);
  obj->put_Handling(host::kHandlingRead, true);
  // Write is granted only when ServiceOrAdministrator holds. Otherwise write stays as
  // ResetVarHandling left it.
  if (ServiceOrAdministrator(kernel)) obj->put_Handling(host::kHandlingWrite, true);
  TotalizerUnit(kernel, obj, n, total);
  // Both forms use the full float range; only the format differs, with four decimals for the sum
  // and none for the overflow count.
  FloatType(obj, {.format = total == Total::kSum ? "7.4f" : "7.0f", .range = FullFloatRange()});
  return obj;
}

// Unlike TotalizerTotal, this reads no assignment. The caller passes in the unit and format, and
// handling is read-only whatever the access. Only validity depends on ServiceOrAdministrator.
Ref<IHartVariable> InventoryTotal(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                                  std::string_view unit, std::string_view format) {
  ValidForServiceStaff(kernel, obj);
  SetClasses(kernel, model, obj, {2, 9});
  SetLabel(obj, label);
  ReadOnlyHandling(kernel, model, obj);
  SetUnit(obj, unit);
  FloatType(obj, {.format = format, .range = FullFloatRange()});
  return obj;
}

// Shared by the three overflow items. Their unit and format are what set them apart from the sums.
constexpr std::string_view kOverflowLabel = "|en|OVERFLOW|de|ÜBERLAUF|fr|SUR DEBIT|it|SUPERAMENTO PORT";

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_TOTSUM1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The label is fixed per totalizer, while the unit follows its assignment each time the
  // attributes are computed.
  return TotalizerTotal(kernel, model, obj, 1, "|en|SUM 1|de|SUMME 1|fr|SUM 1|it|SOMMA 1", Total::kSum);
}
Ref<IHartVariable> ComputeVarValidity_TOTSUM1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // Must use the same index as ComputeVarAttrs_TOTSUM1 so that the two procedures agree.
  return ValidWhileAssigned(kernel, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TotalizerTotal(kernel, model, obj, 1, kOverflowLabel, Total::kOverflow);
}
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 1);
}

Ref<IHartVariable> ComputeVarAttrs_TOTSUM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TotalizerTotal(kernel, model, obj, 2, "|en|SUM 2|de|SUMME 2|fr|SUM 2|it|SOMMA 2", Total::kSum);
}
Ref<IHartVariable> ComputeVarValidity_TOTSUM2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TotalizerTotal(kernel, model, obj, 2, kOverflowLabel, Total::kOverflow);
}
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 2);
}

Ref<IHartVariable> ComputeVarAttrs_TOTSUM3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TotalizerTotal(kernel, model, obj, 3, "|en|SUM 3|de|SUMME 3|fr|SUM 3|it|SOMMA 3", Total::kSum);
}
Ref<IHartVariable> ComputeVarValidity_TOTSUM3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOW3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return TotalizerTotal(kernel, model, obj, 3, kOverflowLabel, Total::kOverflow);
}
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOW3(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidWhileAssigned(kernel, obj, 3);
}

Ref<IHartVariable> ComputeVarAttrs_TOTSUMINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The unit is fixed at kilograms, whatever the system or totalizer units are.
  return InventoryTotal(kernel, model, obj, "|en|SUM INVENTORY|de|SUMME INVENTAR|fr|TOTAL GENERAL|it|SOMMA INVENTARIO",
                        "|en|kg", "7.4f");
}
Ref<IHartVariable> ComputeVarValidity_TOTSUMINVENT(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return ValidForServiceStaff(kernel, obj);
}
Ref<IHartVariable> ComputeVarAttrs_TOTOVERFLOWINVENT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The overflow counterpart, with "E7 " already placed after the language tag, just as
  // OverflowText would produce it.
  return InventoryTotal(kernel, model, obj,
                        "|en|OVERFL. INVENT.|de|ÜBERLAUF INVENT.|fr|DEPASS.TOT.GEN.|it|SUPERAM.INVENT.", "|en|E7 kg",
                        "7.0f");
}
Ref<IHartVariable> ComputeVarValidity_TOTOVERFLOWINVENT(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  // The same access rule as the attribute procedure, so an inventory item is invalid for other
  // users.
  return ValidForServiceStaff(kernel, obj);
}

}  // namespace tarvelo::totalizers_supervision
