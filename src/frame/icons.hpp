// Icon resources of the component's file: 100 (maker's logo, 32 x 32) and 101 (device, 48 x 48), both
// 24-bit colour. Each load makes a new picture object.
#pragma once

#include <cstdint>

#include "platform/com.hpp"

namespace tarvelo::frame {

// A new picture of icon resource `id`; raises E_INVALIDARG for an id the file does not hold.
platform::Ref<platform::IPicture> LoadIcon(std::int32_t id);

}  // namespace tarvelo::frame
