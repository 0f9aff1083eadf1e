// The concentration conditions: which density-function items and concentration values exist.
//
// They depend on the density-function option (VERSIONINFOFCHIPDENSFCT), the selected density function
// (DENSITYPARADENSFUNCTIONASSIGN) and, under FLEXIBLE, the flexible mode (DENSITYPARAFLEXDENSMODE). Every
// user reads the current values at the time of its request: each predicate reads all of its terms
// afresh, in the order written below, and combines complete values (no short-circuit).
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

// Option == 1 and function != 0: the concentration block of the measured-value menu.
bool DensityFunctionActive(frame::KernelArg kernel);
// Option == 1 and function == 9 (FLEXIBLE): the mode and coefficients A0..A4.
bool FlexibleFunction(frame::KernelArg kernel);
// FLEXIBLE in a 3D mode (0, 1 or 4): coefficients B1..B3.
bool Flexible3D(frame::KernelArg kernel);
// Target and carrier mass values: function 1, or FLEXIBLE in mode 0 or 2.
bool TargetCarrierMass(frame::KernelArg kernel);
// Target and carrier volume values: function 1, or FLEXIBLE in mode 1 or 3.
bool TargetCarrierVolume(frame::KernelArg kernel);
// Target and carrier corrected volume values: function 1 only, never under FLEXIBLE.
bool TargetCarrierCorrectedVolume(frame::KernelArg kernel);
// Option == 1 and function == k (k = 2 black liquor, 3 to 8 the degree scales).
bool FixedScale(frame::KernelArg kernel, int k);
// FLEXIBLE in mode 4 or 5: the OTHERS value.
bool OtherScale(frame::KernelArg kernel);
// Functions 1 and 2: target and carrier reference densities and expansion coefficients.
bool TargetCarrierReference(frame::KernelArg kernel);
// Functions 3 to 8: the common expansion coefficients.
bool DegreeScale(frame::KernelArg kernel);
// Functions 1 to 7 with the option, or function 8 in service access (which does not test the option).
bool ReferenceTemperature(frame::KernelArg kernel);

}  // namespace tarvelo::measurement
