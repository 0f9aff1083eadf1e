// Unit tables and unit text selection.
//
// Every value whose unit follows one of the device-wide unit variables computes its unit text afresh on
// each request from that variable's current code and the variable's unit table; customer-defined codes
// take the current text of an arbitrary-unit variable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

// The twelve unit tables, each belonging to one unit variable.
enum class UnitTable {
  kMassFlow,             // SYSUNITMASSFLOW
  kVolumeFlow,           // SYSUNITVOLFLOW
  kCorrectedVolumeFlow,  // SYSUNITSTDVOLFLOW
  kMass,                 // SYSUNITMASS
  kVolume,               // SYSUNITVOL
  kCorrectedVolume,      // SYSUNITSTDVOL
  kDensity,              // SYSUNITDENSITY
  kReferenceDensity,     // SYSUNITSTDDENSITY
  kTemperature,          // SYSUNITTEMPERATURE
  kPressure,             // SYSUNITPRESSURE
  kViscosity,            // SYSUNITVISCOSITY
  kKinematicViscosity,   // SYSUNITCINVISCOSITY
};

// The unit text of the table's unit variable's current code: reads the unit variable once (and, for a
// customer-defined code, the arbitrary-unit variable); "" when the code is in no case of the table.
std::string UnitTextOf(KernelArg kernel, UnitTable table);

// The same selection, telling a code that matched (even a customer-defined code whose text is empty)
// from one that no case of the table has: nullopt then.
std::optional<std::string> MatchUnitText(KernelArg kernel, UnitTable table);

// The name of the table's unit variable ("SYSUNITMASSFLOW" for kMassFlow).
std::string_view UnitVariableOf(UnitTable table);

// The unit step of a value that follows one table: the empty text first, then the selected text when a
// case matches.
void SelectUnitText(KernelArg kernel, const Ref<IHartVariable>& obj, UnitTable table);

}  // namespace tarvelo::measurement
