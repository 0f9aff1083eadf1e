// The totalizers' own unit tables. Each totalizer picks its unit independently of the system units and
// of the other totalizers; which of its three unit variables applies follows from what it sums.
#pragma once

#include <optional>
#include <string>

#include "frame/item_attrs.hpp"
#include "frame/procedures.hpp"
#include "platform/variant.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;

// The flow quantity a totalizer sums, and with it the unit variable that applies.
enum class TotalizedQuantity { kMass, kVolume, kCorrectedVolume };

// What an assignment code sums: the mass flows 1, 4, 7 (total, target, carrier), the volume flows
// 2, 5, 8 and the corrected volume flows 3, 6, 9; nullopt for OFF and any other code.
std::optional<TotalizedQuantity> QuantityOfAssignment(const platform::Variant& assignment);

// "TOTASSIGN2", "TOTUNITVOL3", ...: the item names of totalizer n.
std::string TotalizerItem(const char* prefix, int n);
std::string TotalizerUnitVariable(TotalizedQuantity quantity, int n);

// A unit text as a value carries it: a fixed text, or the user's customer-defined unit name.
using TotalizerUnitText = frame::MatchedUnit;

// Reads totalizer n's unit variable for `quantity` once and gives the unit text of its code; a
// customer-defined code reads the matching arbitrary-unit variable at that moment. nullopt for a code
// outside the table.
std::optional<TotalizerUnitText> TotalizerUnitOf(KernelArg kernel, TotalizedQuantity quantity, int n);

}  // namespace tarvelo::totalizers_supervision
