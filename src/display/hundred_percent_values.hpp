// The 100 % values of the display lines: for each of the six line assignments the flow that shows as
// 100 % when the line shows mass or volume flow in per cent, and the corrected volume flow likewise.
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

struct HundredPercentValue {
  std::string_view name;
  std::string_view assignment;  // the line assignment it belongs to
  bool corrected_volume;        // corrected volume flow, else mass or volume flow
  bool bar_graphs;              // the line also shows the flows as bar graphs (addition and information lines)
};

inline constexpr std::array<HundredPercentValue, 12> kHundredPercentValues{{
    {"HMIHUNDREDPERCENTVAL", "HMIASSIGNLINE", false, false},
    {"HMIHUNDREDPERCENTVALMULTMAIN", "HMIASSIGNLINEMULTMAIN", false, false},
    {"HMIHUNDREDPERCENTVALADD", "HMIASSIGNLINEADD", false, true},
    {"HMIHUNDREDPERCENTVALMULTADD", "HMIASSIGNLINEMULTADD", false, true},
    {"HMIHUNDREDPERCENTVALINFO", "HMIASSIGNLINEINFO", false, true},
    {"HMIHUNDREDPERCENTVALMULTINFO", "HMIASSIGNLINEMULTINFO", false, true},
    {"HMIHUNDREDPERCVALSTDVOLFL", "HMIASSIGNLINE", true, false},
    {"HMIHUNDREDPERCVALSTDVOLFLMULTMAIN", "HMIASSIGNLINEMULTMAIN", true, false},
    {"HMIHUNDREDPERCVALSTDVOLFLADD", "HMIASSIGNLINEADD", true, true},
    {"HMIHUNDREDPERCVALSTDVOLFLMULTADD", "HMIASSIGNLINEMULTADD", true, true},
    {"HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIASSIGNLINEINFO", true, true},
    {"HMIHUNDREDPERCVALSTDVOLFLMULTINFO", "HMIASSIGNLINEMULTINFO", true, true},
}};

Ref<IHartVariable> HundredPercentAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj,
                                       const HundredPercentValue& value);
Ref<IHartVariable> HundredPercentValidity(KernelArg kernel, Ref<IHartVariable>& obj, const HundredPercentValue& value);

// One procedure pair per value, e.g. FamilyProcedures<...>::Attrs<2> for HMIHUNDREDPERCENTVALADD.
inline constexpr auto& kHundredPercentVariables =
    FamilyProcedures<kHundredPercentValues, HundredPercentAttrs, HundredPercentValidity>::kRows;

inline constexpr frame::SubsystemItems kHundredPercentItems{.variables = kHundredPercentVariables};

}  // namespace tarvelo::display
