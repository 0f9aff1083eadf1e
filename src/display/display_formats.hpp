// How a display line shows its value: the number format of each line and multiplex assignment, and the
// standard or symmetric bar graph of the addition and information lines.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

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

// The procedures of one setting, e.g. ComputeVarAttrs_LineDisplay<6> for HMIDISPLAYMODEADD.
template <std::size_t I>
Ref<IHartVariable> ComputeVarAttrs_LineDisplay(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineDisplayAttrs(kernel, model, obj, kLineDisplaySettings[I]);
}
template <std::size_t I>
Ref<IHartVariable> ComputeVarValidity_LineDisplay(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return LineDisplayValidity(kernel, obj, kLineDisplaySettings[I]);
}

namespace display_formats_detail {

template <std::size_t... I>
constexpr std::array<frame::VariableProcedures, sizeof...(I)> Rows(std::index_sequence<I...>) {
  return {frame::VariableProcedures{kLineDisplaySettings[I].name, ComputeVarAttrs_LineDisplay<I>,
                                    ComputeVarValidity_LineDisplay<I>}...};
}

}  // namespace display_formats_detail

inline constexpr auto kLineDisplayVariables =
    display_formats_detail::Rows(std::make_index_sequence<kLineDisplaySettings.size()>{});

inline constexpr frame::SubsystemItems kLineDisplayItems{.variables = kLineDisplayVariables};

}  // namespace tarvelo::display
