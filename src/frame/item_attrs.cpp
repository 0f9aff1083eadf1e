/*
 * Fills host item objects from compact specifications: refresh relations, collections and item
 * arrays. It also holds the lookup that turns a unit code into its display text. Each builder
 * installs a new host list on the object before adding to it, and returns the same object it was
 * given. ArrayBuilder holds the array object between calls, so Elements must come before any Add.
 */
#include "frame/item_attrs.hpp"

#include "frame/conditions.hpp"
#include "platform/com.hpp"

namespace tarvelo::frame {

using platform::CreateInstance;

// Every name on either side becomes a variable reference; an empty span leaves that side with an
// empty list.
Ref<IHartRefreshRelation> RefreshRelation(Ref<IHartRefreshRelation>& obj, std::span<const std::string_view> refreshed,
                                          std::span<const std::string_view> triggers) {
  obj->put_RefreshedItems(CreateInstance<host::IHartRelationSide>(host::clsid::RelationSide));
  for (std::string_view name : refreshed) obj->get_RefreshedItems()->Add(NewReference(name, host::kItemVariable));
  obj->put_TriggerItems(CreateInstance<host::IHartRelationSide>(host::clsid::RelationSide));
  for (std::string_view name : triggers) obj->get_TriggerItems()->Add(NewReference(name, host::kItemVariable));
  return obj;
}

// A missing label leaves obj's label untouched; each member's reference is made with the variable
// kind.
Ref<IHartCollection> CollectionAttrs(Ref<IHartCollection>& obj, std::optional<std::string_view> label,
                                     std::initializer_list<MemberSpec> members) {
  if (label) obj->put_Label(std::string(*label));
  obj->put_Members(CreateInstance<host::IHartMemberList>(host::clsid::MemberList));
  for (const MemberSpec& spec : members) {
    auto member = CreateInstance<host::IHartMember>(host::clsid::Member);
    member->put_Name(std::string(spec.name));
    member->put_Reference(NewReference(spec.item, host::kItemVariable));
    member->put_Description(spec.description);
    member->put_Help(spec.help);
    obj->get_Members()->Add(member);
  }
  return obj;
}

ElementSpec Element(std::int32_t index, std::string_view item, std::int32_t kind, std::string description,
                    std::string help) {
  // The closure keeps its own std::string copy of item, since the viewed characters need not
  // outlive this call; the reference is made only when ArrayBuilder::Add runs.
  return ElementSpec{index, [name = std::string(item), kind] { return NewReference(name, kind); },
                     std::move(description), std::move(help)};
}

void ArrayBuilder::Help(std::string_view text) { obj_->put_Help(std::string(text)); }

void ArrayBuilder::Elements() { obj_->put_Elements(CreateInstance<host::IHartElementList>(host::clsid::ElementList)); }

void ArrayBuilder::Add(const ElementSpec& spec) {
  auto element = CreateInstance<host::IHartElement>(host::clsid::Element);
  element->put_Index(spec.index);
  // An element whose reference resolves to nothing is left without one: no reference is set at all.
  if (auto reference = spec.reference ? spec.reference() : nullptr) element->put_Reference(reference);
  element->put_Description(spec.description);
  element->put_Help(spec.help);
  // Elements are added in the order of the list, independent of spec.index.
  obj_->get_Elements()->Add(element, host::kAppend, 0);
}

Ref<IHartItemArray> ArrayAttrs(Ref<IHartItemArray>& obj, std::optional<std::string_view> help,
                               std::initializer_list<ElementSpec> elements) {
  ArrayBuilder array(obj);
  if (help) array.Help(*help);
  array.Elements();
  for (const ElementSpec& spec : elements) array.Add(spec);
  return obj;
}

// Example: with codes {1, "m", false} and {2, "", true}, a unit value of 2 returns the arbitrary
// variable's text flagged true, 1 returns "m" flagged false, and 3 returns nullopt. On duplicate
// codes the first one wins.
std::optional<MatchedUnit> MatchUnitCode(KernelArg kernel, std::string_view unit_variable,
                                         std::span<const UnitCode> codes, std::string_view arbitrary_variable) {
  const platform::Variant value = ValueOf(kernel, unit_variable);
  for (const UnitCode& c : codes) {
    if (!platform::Equal(value, platform::Variant::Long(c.code))) continue;
    if (c.customer_defined) return MatchedUnit{ArbitraryUnitText(kernel, arbitrary_variable), true};
    return MatchedUnit{std::string(c.text), false};
  }
  return std::nullopt;
}

std::string ArbitraryUnitText(KernelArg kernel, std::string_view variable) {
  // Reads the live variable's value at the moment of the call and converts it to text.
  return platform::ToText(LiveVariable(kernel, variable)->get_Item()->AsVariable()->get_Value());
}

}  // namespace tarvelo::frame
