// JSON views of the host objects the component fills, for tarvelo-dd.
//
// Each function reads one computed host object back through the host-side members and returns it as
// JSON. The rules are the same for every kind, so that a reader of the output learns them once:
//  * keys are camelCase and only attributes the object holds appear: texts (label, help, unit,
//    descriptions) only when non-empty, since a host object cannot tell a never-set text from an
//    empty one; type scalars only when the type says they were set (IHartVarType::HasAttribute);
//    lists only when the object has a list;
//  * a reference prints as the item name it carries, and a null reference as null;
//  * values keep their kind: Byte, Integer and Long print as JSON integers, Single and Double as JSON
//    floats, Boolean as true/false, String as a string, Empty and Null as null.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/components.hpp"
#include "host/hart.hpp"
#include "platform/variant.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::tool {

// Insertion-ordered, so that objects print in the order a reader expects (name first, menus 1 to 12).
using json = nlohmann::ordered_json;
using platform::Ref;

json VariantToJson(const platform::Variant& value);
// The item name of a reference; null for a null reference.
json ReferenceToJson(const Ref<host::IHartReference>& ref);

json VariableToJson(const Ref<host::IHartVariable>& variable);
json VarTypeToJson(const Ref<host::IHartVarType>& type);
json MenuToJson(const Ref<host::IHartMenu>& menu);
json CommandToJson(const Ref<host::IHartCommand>& command);
json MethodToJson(const Ref<host::IHartMethod>& method);
json RelationToJson(const Ref<host::IHartRefreshRelation>& relation);
json CollectionToJson(const Ref<host::IHartCollection>& collection);
json ItemArrayToJson(const Ref<host::IHartItemArray>& array);

// Every answer of the KernelInformation members: the texts, the standard menu entries 1 to 12
// ("stdMenuEntries"), the extension menu entries of indices 0 to 12 ("extMenuEntries", each "" when
// the index has none) and the two icons' sizes.
json KernelInformationToJson(host::IKernelInformation& info);

// A method run as the reference host recorded it.
json ServiceCallsToJson(const std::vector<refhost::ServiceCall>& calls);
json ValuesToJson(const std::map<std::string, platform::Variant>& values);

// Serialises for output: two-space indentation; bytes that are not UTF-8 are replaced rather than
// failing the whole output.
std::string Dump(const json& value);

}  // namespace tarvelo::tool
