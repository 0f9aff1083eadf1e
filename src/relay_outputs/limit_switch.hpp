// What the limit-switch outputs share: the relays and the pulse/frequency outputs in status mode.
//
// Both watch a value chosen by an assignment code from one common numbering and switch at two
// thresholds entered in that value's unit. The unit follows the assignment code (the on/off value unit
// rule); the thresholds exist while the output is present and its assignment is a limit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "frame/conditions.hpp"
#include "frame/procedures.hpp"
#include "measurement/unit_selection.hpp"
#include "platform/variant.hpp"

namespace tarvelo::relay_outputs {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// ---- Validity ----

// Every output and input item is valid only while its channel is present: the validity is set True,
// then to the presence test and, read only while the channel is present, the item's further condition.
template <class Further>
Ref<IHartVariable> ValidWhilePresent(KernelArg kernel, Ref<IHartVariable>& obj, bool (*present)(KernelArg),
                                     Further&& further) {
  obj->put_Validity(true);
  obj->put_Validity(frame::If(present(kernel), std::forward<Further>(further)));
  return obj;
}
inline Ref<IHartVariable> ValidWhilePresent(KernelArg kernel, Ref<IHartVariable>& obj, bool (*present)(KernelArg)) {
  obj->put_Validity(true);
  obj->put_Validity(present(kernel));
  return obj;
}

// ---- Units by assignment code ----

// Where the unit of one assignment code comes from.
struct AssignedUnit {
  enum class Source {
    kTable,          // a unit table over its unit variable
    kText,           // a fixed text
    kConcentration,  // the customer's concentration unit (SYSUNITARBITRARYCONC)
    kTotalizer,      // the unit of totalizer `totalizer`
  };
  std::int16_t code;
  Source source;
  measurement::UnitTable table = measurement::UnitTable::kMassFlow;
  std::string_view text{};
  int totalizer = 0;
};

constexpr AssignedUnit TableUnit(std::int16_t code, measurement::UnitTable table) {
  return {code, AssignedUnit::Source::kTable, table, {}, 0};
}
constexpr AssignedUnit TextUnit(std::int16_t code, std::string_view text) {
  return {code, AssignedUnit::Source::kText, measurement::UnitTable::kMassFlow, text, 0};
}
constexpr AssignedUnit ConcentrationUnit(std::int16_t code) {
  return {code, AssignedUnit::Source::kConcentration, measurement::UnitTable::kMassFlow, {}, 0};
}
constexpr AssignedUnit TotalizerUnit(std::int16_t code, int totalizer) {
  return {code, AssignedUnit::Source::kTotalizer, measurement::UnitTable::kMassFlow, {}, totalizer};
}

// The unit of the first row whose code equals `code` (rows compared in their order); nullopt when no
// row names the code or the row's unit variable holds a code outside its table.
std::optional<std::string> AssignedUnitText(KernelArg kernel, const platform::Variant& code,
                                            std::span<const AssignedUnit> rows);

// The unit of a totalizer's sums, so that a limit on a totalizer reads in the unit the totalizer shows:
// its mass unit while it totalizes a mass flow (1, 4, 7), its volume unit while a volume flow (2, 5, 8),
// its corrected volume unit for anything else. Reads the assignment once, then the one unit variable.
std::optional<std::string> TotalizerUnitText(KernelArg kernel, int totalizer);

// ---- Switch values ----

enum class SwitchSide { kOn, kOff };

inline constexpr std::string_view kSwitchOnLabel =
    "|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ.";
inline constexpr std::string_view kSwitchOffLabel =
    "|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT.";

// One switch value: the output's presence test, its operation mode variable (empty for relays, which
// have no operation mode; a status output switches only in mode 2), its assignment variable, its side.
struct SwitchValue {
  bool (*present)(KernelArg);
  std::string_view mode;
  std::string_view assignment;
  SwitchSide side;
};

// The assignment is a limit: 6 (flow direction, switch-on side only) or 7 to 21, or 30 to 91. Each
// bound reads the assignment afresh.
bool LimitAssigned(KernelArg kernel, std::string_view assignment, SwitchSide side);

// The on/off value unit rule: empty; empty again while the output is absent; else the unit of its
// assignment, whether or not the value is valid.
void OnOffValueUnit(KernelArg kernel, const Ref<IHartVariable>& obj, const SwitchValue& value);

// The attribute and validity procedures of a switch value.
Ref<IHartVariable> SwitchValueAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                    const SwitchValue& value);
Ref<IHartVariable> SwitchValueValidity(KernelArg kernel, Ref<IHartVariable>& obj, const SwitchValue& value);

// ---- Enumerations the relays and the status input share ----

// The four contact states, make or break contact, closed or open: the actual state of a relay and its
// simulated one (enumerated, size 1, on the existing type object).
void ContactStateType(const Ref<IHartVariable>& obj);

// The terminal pairs of a module, whichever slot holds it (enumerated, size 1, on the existing type
// object).
void TerminalType(const Ref<IHartVariable>& obj);

}  // namespace tarvelo::relay_outputs
