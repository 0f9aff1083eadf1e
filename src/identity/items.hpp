// The item procedures of this subsystem: one table (frame::SubsystemItems) per source file, listed
// here. An item whose procedures are not built yet is in no table; its requests come back unchanged.
#pragma once

#include <array>

#include "frame/procedures.hpp"
#include "identity/device_status.hpp"
#include "identity/hart_communication.hpp"
#include "identity/hart_identity.hpp"
#include "identity/io_slots.hpp"
#include "identity/lookup_tables.hpp"
#include "identity/module_versions.hpp"
#include "identity/transmitter_status.hpp"
#include "identity/versions.hpp"

namespace tarvelo::identity {

inline constexpr std::array kParts{
    kIoSlotItems,
    kLookupTableItems,
    kTransmitterStatusItems,
    kDeviceStatusItems,
    kVersionItems,
    kModuleVersionItems,
    kHartIdentityItems,
    kHartCommunicationItems,
};

}  // namespace tarvelo::identity
