/*
 * Builds a 20-byte resource by putting the fixed prefix in its first four bytes and copying the
 * interface identifier's bytes, in Guid::Bytes order, after it.
 */
#include "frame/identity_constants.hpp"

namespace tarvelo::frame {

std::array<std::uint8_t, 20> IidResource(const Guid& default_interface) {
  std::array<std::uint8_t, 20> resource{16, 0, 0, 0};  // the 32-bit number 16, little-endian
  const auto bytes = default_interface.Bytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) resource[4 + i] = bytes[i];
  return resource;
}

}  // namespace tarvelo::frame
