/*
 * Creates the host's item objects for the names of a registration list and enters each into the
 * component model's item registry. Each public Register function picks the host interface, class
 * id, name list and kind, then RegisterAll walks the list in order and calls RegisterItem once per
 * name. Only commands use the first list argument and only relations the second.
 */
#include "frame/registration.hpp"

#include "frame/conditions.hpp"
#include "frame/item_names.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartReference;
using platform::CreateInstance;
using platform::Guid;
using platform::Ref;

// Registers one item of the host class `Item`. `list`, when given, receives the item's reference
// before the item has it, as the host expects of commands and relations.
template <class Item>
void RegisterItem(ModelRef component_model, const Guid& item_class, std::string_view name, std::int32_t kind,
                  const Ref<host::IHartReferenceList>* list = nullptr) {
  // The object is made before its reference exists, so a failure here leaves nothing of this item
  // in the list or the registry.
  auto item = CreateInstance<Item>(item_class);
  auto ref = NewReference(name, kind);
  // The list takes the reference before put_Reference, so a host error at any later step leaves
  // the reference in the list with no item in the registry.
  if (list != nullptr) (*list)->Add(ref, host::kAppend, 0);
  item->put_Reference(ref);
  auto view = item->get_Item();
  component_model->get_Items()->Add(view);
}

template <class Item, class Names>
void RegisterAll(ModelRef component_model, const Guid& item_class, const Names& names, std::int32_t kind,
                 const Ref<host::IHartReferenceList>* list = nullptr) {
  // Nothing here catches a host error, so the names before a failing one stay registered and the
  // later ones are never tried.
  for (const ItemName& item : names) RegisterItem<Item>(component_model, item_class, item.name, kind, list);
}

}  // namespace

void RegisterVariable(ModelRef component_model, const std::string& name) {
  RegisterItem<host::IHartVariable>(component_model, host::clsid::Variable, name, host::kItemVariable);
}

void RegisterVariables(ModelRef component_model, ListRef, ListRef) {
  for (const ItemName& item : kVariableNames) RegisterVariable(component_model, std::string(item.name));
}

void RegisterCommands(ModelRef component_model, ListRef command_list, ListRef) {
  // The address of the parameter, which refers to the caller's Ref, is used only during this call.
  RegisterAll<host::IHartCommand>(component_model, host::clsid::Command, kCommandNames, host::kItemCommand,
                                  &command_list);
}

void RegisterMenus(ModelRef component_model, ListRef, ListRef) {
  RegisterAll<host::IHartMenu>(component_model, host::clsid::Menu, kMenuNames, host::kItemMenu);
}

void RegisterMethods(ModelRef component_model, ListRef, ListRef) {
  RegisterAll<host::IHartMethod>(component_model, host::clsid::Method, kMethodNames, host::kItemMethod);
}

void RegisterRelations(ModelRef component_model, ListRef, ListRef relation_list) {
  RegisterAll<host::IHartRefreshRelation>(component_model, host::clsid::RefreshRelation, kRelationNames,
                                          host::kItemRefreshRelation, &relation_list);
}

void RegisterCollections(ModelRef component_model, ListRef, ListRef) {
  RegisterAll<host::IHartCollection>(component_model, host::clsid::Collection, kCollectionNames,
                                     host::kItemCollection);
}

void RegisterArrays(ModelRef component_model, ListRef, ListRef) {
  RegisterAll<host::IHartItemArray>(component_model, host::clsid::ItemArray, kArrayNames, host::kItemItemArray);
}

void RegisterEditDisplays(ModelRef, ListRef, ListRef) {}

}  // namespace tarvelo::frame
