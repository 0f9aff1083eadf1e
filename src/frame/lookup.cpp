/*
 * Routes a request by item name to that item's procedure for one aspect. The subsystems' procedure
 * tables are joined at compile time into one array, and one table per aspect is laid out from it
 * against that aspect's name table. Each lookup then hands the request to Dispatch or FindEntry
 * with that pair. Edit displays, unit specifiers and write-as-one specifiers have no tables and
 * hand the object back unchanged.
 */
#include "frame/lookup.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "batching_quantities/items.hpp"
#include "batching_recipes/items.hpp"
#include "batching_valves/items.hpp"
#include "commands/items.hpp"
#include "current_outputs/items.hpp"
#include "display/items.hpp"
#include "dtm_menus/items.hpp"
#include "frame/dispatch.hpp"
#include "identity/items.hpp"
#include "measurement/items.hpp"
#include "pulse_frequency_outputs/items.hpp"
#include "relay_outputs/items.hpp"
#include "totalizers_supervision/items.hpp"

namespace tarvelo::frame {
namespace {

// Every table of item procedures, subsystem by subsystem. The list of subsystems is fixed; items are
// added in the subsystems' own tables.
template <std::size_t... N>
consteval auto Join(const std::array<SubsystemItems, N>&... parts) {
  // The result size is the sum of all part sizes; the trailing + 0 gives an empty array when no
  // part is passed.
  std::array<SubsystemItems, (N + ... + 0)> all{};
  std::size_t i = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
  return all;
}

constexpr auto kTables = Join(identity::kParts, commands::kParts, measurement::kParts, current_outputs::kParts,
                              pulse_frequency_outputs::kParts, relay_outputs::kParts, totalizers_supervision::kParts,
                              display::kParts, batching_recipes::kParts, batching_quantities::kParts,
                              batching_valves::kParts, dtm_menus::kParts);
constexpr std::span<const SubsystemItems> kAll{kTables};

// One table per aspect, built at compile time from every subsystem; the member pointer chooses
// which field of each SubsystemItems is taken.
constexpr auto kVariables = LayOut(kVariableTable, kAll, &SubsystemItems::variables);
constexpr auto kMenus = LayOut(kMenuTable, kAll, &SubsystemItems::menus);
constexpr auto kCommands = LayOut(kCommandTable, kAll, &SubsystemItems::commands);
constexpr auto kMethods = LayOut(kMethodTable, kAll, &SubsystemItems::methods);
constexpr auto kRelations = LayOut(kRelationTable, kAll, &SubsystemItems::relations);
constexpr auto kCollections = LayOut(kCollectionTable, kAll, &SubsystemItems::collections);
constexpr auto kArrays = LayOut(kArrayTable, kAll, &SubsystemItems::arrays);

}  // namespace

Ref<IHartVariable> ComputeVarAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartVariable>& obj) {
  return Dispatch(kVariableTable, kVariables, &VariableProcedures::attrs, kernel, model, name, obj);
}

bool ComputeVarValidityByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartVariable>& obj) {
  // The Dispatch result is dropped: the answer is whatever validity obj holds once Dispatch
  // returns.
  Dispatch(kVariableTable, kVariables, &VariableProcedures::validity, kernel, model, name, obj);
  return obj->get_Validity();
}

Ref<IHartMenu> ComputeMenuAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMenu>& obj) {
  return Dispatch(kMenuTable, kMenus, &MenuProcedure::proc, kernel, model, name, obj);
}

Ref<IHartCommand> ComputeCmdAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartCommand>& obj) {
  return Dispatch(kCommandTable, kCommands, &CommandProcedure::proc, kernel, model, name, obj);
}

void ExecuteMethodBodyByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                             bool& in_abort) {
  const MethodProcedures* entry = FindEntry(kMethodTable, kMethods, name);
  // An entry can exist without a body, so a missing name and a null body both end here with no
  // call; in_abort is passed on as received.
  if (entry != nullptr && entry->body != nullptr) entry->body(kernel, model, name, obj, in_abort);
}

Ref<IHartMethod> ComputeMethodAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj) {
  return Dispatch(kMethodTable, kMethods, &MethodProcedures::attrs, kernel, model, name, obj);
}

bool ComputeMethodValidityByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj) {
  Dispatch(kMethodTable, kMethods, &MethodProcedures::validity, kernel, model, name, obj);
  return obj->get_Validity();
}

Ref<IHartRefreshRelation> ComputeRefreshSpecifierByName(KernelArg kernel, ModelArg model, std::string& name,
                                                        Ref<IHartRefreshRelation>& obj) {
  return Dispatch(kRelationTable, kRelations, &RelationProcedure::proc, kernel, model, name, obj);
}

Ref<IHartCollection> ComputeCollectionAttrsByName(KernelArg kernel, ModelArg model, std::string& name,
                                                  Ref<IHartCollection>& obj) {
  return Dispatch(kCollectionTable, kCollections, &CollectionProcedure::proc, kernel, model, name, obj);
}

Ref<IHartItemArray> ComputeArrayAttrsByName(KernelArg kernel, ModelArg model, std::string& name,
                                            Ref<IHartItemArray>& obj) {
  return Dispatch(kArrayTable, kArrays, &ArrayProcedure::proc, kernel, model, name, obj);
}

// All other parameters are ignored and obj is handed back as received.
Ref<IUnknown> ComputeEditDisplayAttrsByName(KernelArg, ModelArg, std::string&, Ref<IUnknown>& obj) { return obj; }

Ref<IUnknown> ComputeUnitSpecifierByName(KernelArg, ModelArg, std::string&, Ref<IUnknown>& obj) { return obj; }

Ref<IUnknown> ComputeWriteAsOneSpecifierByName(KernelArg, ModelArg, std::string&, Ref<IUnknown>& obj) { return obj; }

// These only test whether an entry exists for the name; they run nothing.
bool HasVariableProcedures(std::string_view name) { return FindEntry(kVariableTable, kVariables, name) != nullptr; }
bool HasMenuProcedure(std::string_view name) { return FindEntry(kMenuTable, kMenus, name) != nullptr; }
bool HasCommandProcedure(std::string_view name) { return FindEntry(kCommandTable, kCommands, name) != nullptr; }
bool HasMethodProcedures(std::string_view name) { return FindEntry(kMethodTable, kMethods, name) != nullptr; }
bool HasRelationProcedure(std::string_view name) { return FindEntry(kRelationTable, kRelations, name) != nullptr; }
bool HasCollectionProcedure(std::string_view name) { return FindEntry(kCollectionTable, kCollections, name) != nullptr; }
bool HasArrayProcedure(std::string_view name) { return FindEntry(kArrayTable, kArrays, name) != nullptr; }

}  // namespace tarvelo::frame
