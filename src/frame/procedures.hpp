// Item procedures and the tables by which a subsystem offers them.
//
// Every item has one procedure per aspect (ComputeVarAttrs_HMILANGUAGE, ExecuteMethodBody_TrimmCurrOutp1,
// ...). A subsystem folder owns its procedures: each source file lists its items in one constant table of
// type SubsystemItems, and the folder's `items.hpp` lists those tables (kParts). The frame owns the registration order
// (item_names.hpp) and the lookups; it lays the subsystem tables out by registration order at compile time
// (lookup.cpp), so adding an item's procedures means adding them to the subsystem's own table and nothing else.
//
// An item whose procedures are not built yet is simply absent from its subsystem's table: its
// requests come back unchanged, as for a name that no item carries.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/hart.hpp"

namespace tarvelo::frame {

using host::IHartCollection;
using host::IHartCommand;
using host::IHartComponentModel;
using host::IHartItemArray;
using host::IHartKernel;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

using KernelArg = const Ref<IHartKernel>&;
using ModelArg = const Ref<IHartComponentModel>&;

using VarAttrsProc = Ref<IHartVariable> (*)(KernelArg, ModelArg, Ref<IHartVariable>& obj);
using VarValidityProc = Ref<IHartVariable> (*)(KernelArg, ModelArg, Ref<IHartVariable>& obj);
using MenuAttrsProc = Ref<IHartMenu> (*)(KernelArg, ModelArg, Ref<IHartMenu>& obj);
using CmdAttrsProc = Ref<IHartCommand> (*)(KernelArg, ModelArg, Ref<IHartCommand>& obj);
using MethodBodyProc = void (*)(KernelArg, ModelArg, std::string& name, Ref<IHartMethod>& obj, bool& in_abort);
using MethodAttrsProc = Ref<IHartMethod> (*)(KernelArg, ModelArg, Ref<IHartMethod>& obj);
using MethodValidityProc = Ref<IHartMethod> (*)(KernelArg, ModelArg, Ref<IHartMethod>& obj);
using RefreshSpecifierProc = Ref<IHartRefreshRelation> (*)(KernelArg, ModelArg, Ref<IHartRefreshRelation>& obj);
using CollectionAttrsProc = Ref<IHartCollection> (*)(KernelArg, ModelArg, Ref<IHartCollection>& obj);
using ArrayAttrsProc = Ref<IHartItemArray> (*)(KernelArg, ModelArg, Ref<IHartItemArray>& obj);

struct VariableProcedures {
  std::string_view name;
  VarAttrsProc attrs;
  VarValidityProc validity;
};

struct MethodProcedures {
  std::string_view name;
  MethodBodyProc body;
  MethodAttrsProc attrs;
  MethodValidityProc validity;
};

template <class Proc>
struct ItemProcedure {
  std::string_view name;
  Proc proc;
};

using MenuProcedure = ItemProcedure<MenuAttrsProc>;
using CommandProcedure = ItemProcedure<CmdAttrsProc>;
using RelationProcedure = ItemProcedure<RefreshSpecifierProc>;
using CollectionProcedure = ItemProcedure<CollectionAttrsProc>;
using ArrayProcedure = ItemProcedure<ArrayAttrsProc>;

// The table rows of a family of `N` variables whose procedures are instances of one template: the
// family type's `Row<I>()` gives the row of its I-th member.
template <class Family, std::size_t... I>
constexpr std::array<VariableProcedures, sizeof...(I)> FamilyRowsOf(std::index_sequence<I...>) {
  return {Family::template Row<I>()...};
}
template <class Family, std::size_t N>
constexpr std::array<VariableProcedures, N> FamilyRows() {
  return FamilyRowsOf<Family>(std::make_index_sequence<N>{});
}

// The procedures one subsystem offers, kind by kind, in any order. Each name must be registered with
// that kind and may stand in one table only; both are checked when the component is compiled.
struct SubsystemItems {
  std::span<const VariableProcedures> variables{};
  std::span<const MenuProcedure> menus{};
  std::span<const CommandProcedure> commands{};
  std::span<const MethodProcedures> methods{};
  std::span<const RelationProcedure> relations{};
  std::span<const CollectionProcedure> collections{};
  std::span<const ArrayProcedure> arrays{};
};

}  // namespace tarvelo::frame
