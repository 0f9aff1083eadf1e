// How a display line shows its value: the number format of each line and multiplex assignment, and the
// standard or symmetric bar graph of the addition and information lines.
#pragma once

#include <array>
#include <string_view>

#include "display/family_procedures.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::display {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

struct LineDisplaySetting {
  std::string_view name;
  std::string_view assignment;  // the line assignment it belongs to
  bool display_mode;            // a bar graph display mode, else a number format
};

inline constexpr std::array<LineDisplaySetting, 10> kLineDisplaySettings{{
    {"HMIFORMAT", "HMIASSIGNLINE", false},
    {"HMIFORMATMULTMAIN", "HMIASSIGNLINEMULTMAIN", false},
    {"HMIFORMATADD", "HMIASSIGNLINEADD", false},
    {"HMIFORMATMULTADD", "HMIASSIGNLINEMULTADD", false},
    {"HMIFORMATINFO", "HMIASSIGNLINEINFO", false},
    {"HMIFORMATMULTINFO", "HMIASSIGNLINEMULTINFO", false},
    {"HMIDISPLAYMODEADD", "HMIASSIGNLINEADD", true},
    {"HMIDISPLAYMODEMULTADD", "HMIASSIGNLINEMULTADD", true},
    {"HMIDISPLAYMODEINFO", "HMIASSIGNLINEINFO", true},
    {"HMIDISPLAYMODEMULTINFO", "HMIASSIGNLINEMULTINFO", true},
}};

Ref<IHartVariable> LineDisplayAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                    const LineDisplaySetting& setting);
Ref<IHartVariable> LineDisplayValidity(KernelArg kernel, Ref<IHartVariable>& obj, const LineDisplaySetting& setting);

// One procedure pair per setting, e.g. FamilyProcedures<...>::Attrs<6> for HMIDISPLAYMODEADD.
inline constexpr auto& kLineDisplayVariables =
    FamilyProcedures<kLineDisplaySettings, LineDisplayAttrs, LineDisplayValidity>::kRows;

inline constexpr frame::SubsystemItems kLineDisplayItems{.variables = kLineDisplayVariables};

}  // namespace tarvelo::display
