// Version information of the I/O electronics: the I/O module and its sub-modules 1 to 4.
//
// Thirty read-only variables in five groups of six quantities. Every group has the same shape, so the
// items are a table: a group and a quantity say everything about an item, and one routine per aspect
// serves all thirty. The sub-modules 2 to 4 exist only while the I/O slot of the same number holds a
// module (code 96, 68, 72 or 76); the identity quantities only at service access.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "frame/procedures.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartVariable;
using platform::Ref;

enum class ModuleGroup : std::size_t { kIoModule, kSubModule1, kSubModule2, kSubModule3, kSubModule4 };

// In the order the version menus and the upload list show them.
enum class VersionQuantity : std::size_t {
  kType,
  kHardwareRevision,
  kHardwareIdentity,
  kSoftwareRevision,
  kSoftwareIdentity,
  kProductionNumber,
};

inline constexpr std::size_t kModuleGroups = 5;
inline constexpr std::size_t kVersionQuantities = 6;

// Group by group (rows), quantity by quantity (columns).
inline constexpr std::string_view kModuleVersionNames[kModuleGroups][kVersionQuantities] = {
    {"VERSIONINFOINPOUTPTYPE", "VERSIONINFOINPOUTPHWREV", "VERSIONINFOINPOUTPHWID", "VERSIONINFOINPOUTPSWREV",
     "VERSIONINFOINPOUTPSWID", "VERSIONINFOINPOUTPPRODID"},
    {"VERSIONINFOSUBINPOUTPTYPE1", "VERSIONINFOSUBINPOUTPHWREV1", "VERSIONINFOSUBINPOUTPHWID1",
     "VERSIONINFOSUBINPOUTPSWREV1", "VERSIONINFOSUBINPOUTPSWID1", "VERSIONINFOSUBINPOUTPPRODID1"},
    {"VERSIONINFOSUBINPOUTPTYPE2", "VERSIONINFOSUBINPOUTPHWREV2", "VERSIONINFOSUBINPOUTPHWID2",
     "VERSIONINFOSUBINPOUTPSWREV2", "VERSIONINFOSUBINPOUTPSWID2", "VERSIONINFOSUBINPOUTPPRODID2"},
    {"VERSIONINFOSUBINPOUTPTYPE3", "VERSIONINFOSUBINPOUTPHWREV3", "VERSIONINFOSUBINPOUTPHWID3",
     "VERSIONINFOSUBINPOUTPSWREV3", "VERSIONINFOSUBINPOUTPSWID3", "VERSIONINFOSUBINPOUTPPRODID3"},
    {"VERSIONINFOSUBINPOUTPTYPE4", "VERSIONINFOSUBINPOUTPHWREV4", "VERSIONINFOSUBINPOUTPHWID4",
     "VERSIONINFOSUBINPOUTPSWREV4", "VERSIONINFOSUBINPOUTPSWID4", "VERSIONINFOSUBINPOUTPPRODID4"},
};

// The six items of a group, in menu order.
constexpr std::span<const std::string_view, kVersionQuantities> ModuleVersionNames(ModuleGroup group) {
  return kModuleVersionNames[static_cast<std::size_t>(group)];
}

// The one routine of each aspect.
Ref<IHartVariable> ModuleVersionAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, ModuleGroup group,
                                      VersionQuantity quantity);
Ref<IHartVariable> ModuleVersionValidity(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, ModuleGroup group,
                                         VersionQuantity quantity);

// The item procedures: one per item and aspect, each the routine for its place in the table.
template <ModuleGroup G, VersionQuantity Q>
Ref<IHartVariable> ComputeVarAttrs_ModuleVersion(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ModuleVersionAttrs(kernel, model, obj, G, Q);
}
template <ModuleGroup G, VersionQuantity Q>
Ref<IHartVariable> ComputeVarValidity_ModuleVersion(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return ModuleVersionValidity(kernel, model, obj, G, Q);
}

// Member I of the family: module group I / quantities, version quantity I % quantities.
struct ModuleVersionFamily {
  template <std::size_t I>
  static constexpr frame::VariableProcedures Row() {
    constexpr auto group = static_cast<ModuleGroup>(I / kVersionQuantities);
    constexpr auto quantity = static_cast<VersionQuantity>(I % kVersionQuantities);
    return {kModuleVersionNames[I / kVersionQuantities][I % kVersionQuantities],
            ComputeVarAttrs_ModuleVersion<group, quantity>, ComputeVarValidity_ModuleVersion<group, quantity>};
  }
};

inline constexpr auto kModuleVersionVariables =
    frame::FamilyRows<ModuleVersionFamily, kModuleGroups * kVersionQuantities>();

inline constexpr frame::SubsystemItems kModuleVersionItems{.variables = kModuleVersionVariables};

}  // namespace tarvelo::identity
