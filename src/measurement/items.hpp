// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"
#include "measurement/adjustments.hpp"
#include "measurement/concentration_values.hpp"
#include "measurement/custom_units.hpp"
#include "measurement/density_coefficients.hpp"
#include "measurement/density_functions.hpp"
#include "measurement/density_menus.hpp"
#include "measurement/low_flow_epd.hpp"
#include "measurement/measured_value_menus.hpp"
#include "measurement/measured_values.hpp"
#include "measurement/process_menus.hpp"
#include "measurement/reference_conditions.hpp"
#include "measurement/sensor_data.hpp"
#include "measurement/service_values.hpp"
#include "measurement/system_parameters.hpp"
#include "measurement/unit_menus.hpp"
#include "measurement/unit_relations.hpp"
#include "measurement/units.hpp"
#include "measurement/value_collections.hpp"

namespace tarvelo::measurement {

inline constexpr std::array kParts{
    kDensityFunctionItems,
    kDensityCoefficientItems,
    kConcentrationValueItems,
    kDensityMenuItems,
    kSystemParameterItems,
    kSensorDataItems,
    kServiceValueItems,
    kLowFlowEpdItems,
    kAdjustmentItems,
    kReferenceConditionItems,
    kProcessMenuItems,
    kValueCollectionItems,
    kMeasuredValueItems,
    kMeasuredValueMenuItems,
    kUnitVariableItems,
    kCustomUnitItems,
    kUnitRelationItems,
    kUnitMenuItems,
};

}  // namespace tarvelo::measurement
