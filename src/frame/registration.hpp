// Item registration: the lists behind the Init members.
//
// Each list registers every item of its kind, in registration order, unconditionally: it creates the
// host's item object, gives it a fresh reference (name and kind) and adds its generic view to the
// item registry. Commands and refresh relations also enter that very reference into CommandList and
// RelationList. An error of a host call ends the list at that item; what was registered stays.
#pragma once

#include <string>

#include "host/hart.hpp"

namespace tarvelo::frame {

using ModelRef = const platform::Ref<host::IHartComponentModel>&;
using ListRef = const platform::Ref<host::IHartReferenceList>&;

void RegisterVariable(ModelRef component_model, const std::string& name);
void RegisterVariables(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterCommands(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterMenus(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterMethods(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterRelations(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterCollections(ModelRef component_model, ListRef command_list, ListRef relation_list);
void RegisterArrays(ModelRef component_model, ListRef command_list, ListRef relation_list);
// The description has no edit displays: registers nothing.
void RegisterEditDisplays(ModelRef component_model, ListRef command_list, ListRef relation_list);

}  // namespace tarvelo::frame
