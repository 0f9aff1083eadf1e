// The component's fixed identity: COM identifiers, registered names and the resources of its file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/com.hpp"

namespace tarvelo::frame {

using platform::Guid;

inline constexpr std::string_view kProjectName = "KVXQRT_H27640201";
inline constexpr std::string_view kServerFileName = "KVXQRT_H27640201.dll";
inline constexpr std::string_view kKernelInformationProgId = "KVXQRT_H27640201.KernelInformation";
inline constexpr std::string_view kDDDataModelProgId = "KVXQRT_H27640201.DDDataModel";
inline constexpr std::string_view kThreadingModel = "Apartment";

inline constexpr Guid kTypeLibraryId = Guid::Literal("{454BD3A9-59D9-481D-BF9F-85D60D960B41}");
inline constexpr std::string_view kTypeLibraryVersion = "1.0";
inline constexpr Guid kKernelInformationClassId = Guid::Literal("{E240D27B-B097-4A49-8355-91317A304BB5}");
inline constexpr Guid kKernelInformationDefaultIid = Guid::Literal("{F8B25C23-38F2-41AB-AE67-B25FC610E9D8}");
inline constexpr Guid kIKernelInformationIid = Guid::Literal("{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}");
inline constexpr Guid kDDDataModelClassId = Guid::Literal("{B566547F-A75E-4174-A1F0-B46ED09EE222}");
inline constexpr Guid kDDDataModelDefaultIid = Guid::Literal("{1C1FCE58-91A0-4BDF-93EB-807448B5D066}");
inline constexpr Guid kIDDDataModelIid = Guid::Literal("{A2BFC9E3-753C-4753-9783-141CAB744611}");
inline constexpr Guid kHostTypeLibraryId = Guid::Literal("{5E86A626-92F9-11D4-80F3-00E0291221F9}");

// ---- Resources of the component's file ----

inline constexpr std::int32_t kManufacturerIconId = 100;
inline constexpr std::int32_t kDeviceIconId = 101;
inline constexpr std::int32_t kMakerNameStringId = 1000;
inline constexpr std::string_view kMakerNameString = "VORSTEG";  // string 1000; no member reads it

struct VersionBlock {
  std::string_view language = "US English, Unicode";
  std::string_view company_name = "Vorsteg";
  std::string_view product_name = "Tarvelo / 47 / V1.04.0x";
  std::string_view file_version = "1.04.0188";
  std::string_view product_version = "1.4.188.39";
  std::string_view internal_name = "KVXQRT_H27640201";
  std::string_view original_filename = "KVXQRT_H27640201.dll";
  std::string_view ole_self_register = "";  // present and empty: the file registers itself
  std::array<std::uint16_t, 4> numeric_file_version{1, 4, 188, 39};
  std::array<std::uint16_t, 4> numeric_product_version{1, 4, 0, 188};
};
inline constexpr VersionBlock kVersionBlock{};

// The resources _IID_KERNELINFORMATION and _IID_DDDATAMODEL: the 32-bit number 16, then the identifier
// of the class's default interface as 16 bytes (platform layout). No member reads them.
std::array<std::uint8_t, 20> IidResource(const Guid& default_interface);

}  // namespace tarvelo::frame
