/*
 * Turns each host object the component computed into an ordered JSON value by reading it back
 * through its get_ members. The public converters at the end build on the helpers in the unnamed
 * namespace above them. References reduce to their item names through ReferenceToJson, values go
 * through VariantToJson, texts pass PutText, and flag sets become arrays of the indices that are
 * set. Nested lists are walked by index from 0 to get_Count() - 1. Most absent sublists leave
 * their key out, while a missing flag set prints as []. Dump is the last step and turns the built
 * tree into text.
 */
#include "tool/json_output.hpp"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace tarvelo::tool {

namespace {

using platform::Variant;
using platform::VarType;

// Flag counts of the host's class sets and menu items.
constexpr std::int32_t kVariableClassFlags = 13;
constexpr std::int32_t kMethodClassFlags = 11;
constexpr std::int32_t kMenuItemFlags = 2;

// A float printed through a double would show its binary error (0.1f as 0.10000000149011612); going
// through the float's own shortest text keeps the digits the value was given with.
double SingleAsDouble(float value) {
  char buffer[64];
  // For 0.1f, to_chars writes the shortest text that reads back as the same float, "0.1", and
  // from_chars turns that text into the double 0.1 rather than 0.10000000149011612.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // If to_chars reports an error, or from_chars cannot parse the text, result keeps this plain
  // widened value, so the function always returns a number.
  double result = value;
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, result);
  return result;
}

// Skips empty texts entirely, so a key such as "help" is absent rather than "" when the host
// object holds no text.
void PutText(json& object, const char* key, const std::string& text) {
  if (!text.empty()) object[key] = text;
}

// Lists the indices 0 to count - 1 whose get_Flag is true; flags 0 and 3 set give [0, 3]. A null
// set gives [] rather than null, so the key still appears. Any type with get_Flag works, menu
// items included.
template <class FlagSet>
json SetFlags(const Ref<FlagSet>& set, std::int32_t count) {
  json indices = json::array();
  if (!set) return indices;
  for (std::int32_t i = 0; i < count; ++i) {
    if (set->get_Flag(i)) indices.push_back(i);
  }
  return indices;
}

// Expects a non-null list, and PutActions checks for null before calling it. Each entry becomes
// its item name, or null for a null reference.
json ReferenceListToJson(const Ref<host::IHartReferenceList>& list) {
  json names = json::array();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) names.push_back(ReferenceToJson(list->get_Item(i)));
  return names;
}

// An action list the object does not have leaves the key out, while a list with no entries prints
// as [].
void PutActions(json& object, const char* key, const Ref<host::IHartReferenceList>& list) {
  if (list) object[key] = ReferenceListToJson(list);
}

// ---- Type description ----

json EnumEntryToJson(const Ref<host::IHartEnumValue>& entry) {
  json out = {{"value", entry->get_Value()}};
  PutText(out, "description", entry->get_Description());
  PutText(out, "help", entry->get_Help());
  return out;
}

json OutputClassesToJson(const Ref<host::IHartOutputClassList>& list) {
  json out = json::array();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) {
    const auto entry = list->get_Item(i);
    // Only flags 0 and 1 of each output class are read, printed as flag0 and flag1.
    out.push_back({{"output", entry->get_Output()}, {"flag0", entry->get_Flag(0)}, {"flag1", entry->get_Flag(1)}});
  }
  return out;
}

json BitEntryToJson(const Ref<host::IHartBitEnumValue>& entry) {
  json out = {{"value", entry->get_Value()}};
  PutText(out, "description", entry->get_Description());
  PutText(out, "help", entry->get_Help());
  // Each optional part is read once and tested before use. The functional classes use the variable
  // class count.
  if (const auto action = entry->get_Action()) out["action"] = ReferenceToJson(action);
  if (const auto functional = entry->get_FunctionalClass()) {
    out["functionalClasses"] = SetFlags(functional, kVariableClassFlags);
  }
  // outputClasses is only reached through the status classes, so an entry without status classes
  // never prints output classes either.
  if (const auto status = entry->get_StatusClasses()) {
    // This array comes from the status classes' own SetFlags member, not from the SetFlags helper
    // above.
    out["statusClasses"] = status->SetFlags();
    if (const auto outputs = status->get_OutputClasses()) out["outputClasses"] = OutputClassesToJson(outputs);
  }
  return out;
}

json ValueListToJson(const Ref<host::IHartValueList>& list) {
  json out = json::array();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) out.push_back(VariantToJson(list->get_Item(i)));
  return out;
}

// An indexed type prints the array's item name here, not its elements; ItemArrayToJson gives the
// full view.
json ItemArrayName(const Ref<host::IHartItemArray>& array) { return ReferenceToJson(array->get_Reference()); }

// ---- Commands ----

json DataItemToJson(const Ref<host::IHartDataItem>& item) {
  json out = json::object();
  // Any kind other than the constant kind is read as a reference, so each item prints either
  // "constant" or "name", never both; mask, index and info follow in every case.
  if (item->get_Kind() == host::kDataItemConstant) {
    out["constant"] = VariantToJson(item->get_Constant());
  } else {
    out["name"] = ReferenceToJson(item->get_Reference());
  }
  out["mask"] = item->get_Mask();
  out["index"] = item->get_IndexFlag();
  out["info"] = item->get_InfoFlag();
  return out;
}

json DataItemListToJson(const Ref<host::IHartDataItemList>& list) {
  json out = json::array();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) out.push_back(DataItemToJson(list->get_Item(i)));
  return out;
}

json TransactionToJson(const Ref<host::IHartTransaction>& transaction) {
  json out = {{"number", transaction->get_Number()}};
  // Request and reply are each left out when the transaction has no such list.
  if (const auto request = transaction->get_Request()) out["request"] = DataItemListToJson(request);
  if (const auto reply = transaction->get_Reply()) out["reply"] = DataItemListToJson(reply);
  return out;
}

json ResponseCodeToJson(const Ref<host::IHartResponseCode>& code) {
  json out = {{"value", code->get_Value()}, {"class", code->get_Class()}};
  PutText(out, "description", code->get_Description());
  PutText(out, "help", code->get_Help());
  return out;
}

// ---- Menus, relations, collections, arrays ----

json MenuItemToJson(const Ref<host::IHartMenuItem>& item) {
  const auto ref = item->get_Reference();
  // A menu item without a reference prints both name and kind as null, so the kind is only asked
  // of a reference that exists.
  json out = {{"name", ReferenceToJson(ref)}, {"kind", ref ? json(ref->get_Kind()) : json(nullptr)}};
  out["flags"] = SetFlags(item, kMenuItemFlags);
  return out;
}

json RelationSideToJson(const Ref<host::IHartRelationSide>& side) {
  json out = json::array();
  for (std::int32_t i = 0; i < side->get_Count(); ++i) out.push_back(ReferenceToJson(side->get_Item(i)));
  return out;
}

json MemberToJson(const Ref<host::IHartMember>& member) {
  json out = {{"name", member->get_Name()}, {"item", ReferenceToJson(member->get_Reference())}};
  PutText(out, "description", member->get_Description());
  PutText(out, "help", member->get_Help());
  return out;
}

json ElementToJson(const Ref<host::IHartElement>& element) {
  json out = {{"index", element->get_Index()}, {"item", ReferenceToJson(element->get_Reference())}};
  PutText(out, "description", element->get_Description());
  PutText(out, "help", element->get_Help());
  return out;
}

json PictureToJson(const Ref<platform::IPicture>& picture) {
  // A missing icon prints as null; otherwise only its width, height and depth appear, never its
  // pixels.
  if (!picture) return nullptr;
  return {{"width", picture->Width()}, {"height", picture->Height()}, {"bitsPerPixel", picture->BitsPerPixel()}};
}

}  // namespace

json VariantToJson(const Variant& value) {
  // Each kind maps to its own JSON type, and Single goes through SingleAsDouble to keep its given
  // digits. Empty, Null and any kind not listed leave the switch and reach the null at the end.
  switch (value.type()) {
    case VarType::Byte:
      return value.asByte();
    case VarType::Integer:
      return value.asInteger();
    case VarType::Long:
      return value.asLong();
    case VarType::Single:
      return SingleAsDouble(value.asSingle());
    case VarType::Double:
      return value.asDouble();
    case VarType::Boolean:
      return value.asBoolean();
    case VarType::String:
      return value.asString();
    case VarType::Object:
      // Objects only reach the output as arguments of method services (locals, the locals
      // collection); their content is the method's business, their presence is what matters here.
      return "<object>";
    case VarType::Empty:
    case VarType::Null:
      break;
  }
  return nullptr;
}

json ReferenceToJson(const Ref<host::IHartReference>& ref) {
  if (!ref) return nullptr;
  return ref->get_Name();
}

json VarTypeToJson(const Ref<host::IHartVarType>& type) {
  json out = json::object();
  // Each scalar is printed only when HasAttribute reports it set, so a size that was set to 0
  // still shows while an unset one stays out.
  if (type->HasAttribute("TypeCode")) out["code"] = type->get_TypeCode();
  if (type->HasAttribute("Size")) out["size"] = type->get_Size();
  if (type->HasAttribute("NumericFlag")) out["numericFlag"] = type->get_NumericFlag();
  if (type->HasAttribute("DisplayFormat")) out["displayFormat"] = type->get_DisplayFormat();
  if (type->HasAttribute("EditFormat")) out["editFormat"] = type->get_EditFormat();
  if (type->HasAttribute("ScalingFactor")) out["scaling"] = VariantToJson(type->get_ScalingFactor());
  // Limits read back Empty when never set, which says all we need.
  if (const auto min = type->get_MinValue(0); !min.isEmpty()) out["min"] = VariantToJson(min);
  if (const auto max = type->get_MaxValue(0); !max.isEmpty()) out["max"] = VariantToJson(max);
  if (type->HasAttribute("EnumLimit")) out["enumLimit"] = type->get_EnumLimit();
  // The enum and bits arrays are built only when the type has entries. The key is created as an
  // empty array before the entries are pushed onto it.
  if (const auto entries = type->EnumEntries(); !entries.empty()) {
    out["enum"] = json::array();
    for (const auto& entry : entries) out["enum"].push_back(EnumEntryToJson(entry));
  }
  if (type->HasAttribute("BitLimit")) out["bitLimit"] = type->get_BitLimit();
  if (const auto entries = type->BitEntries(); !entries.empty()) {
    out["bits"] = json::array();
    for (const auto& entry : entries) out["bits"].push_back(BitEntryToJson(entry));
  }
  if (const auto array = type->get_IndexedArray()) out["indexedArray"] = ItemArrayName(array);
  if (const auto indices = type->get_ValidIndices()) out["validIndices"] = ValueListToJson(indices);
  return out;
}

json VariableToJson(const Ref<host::IHartVariable>& variable) {
  // Name and validity lead the object. Classes always follow, as [] when the variable has no class
  // set.
  json out = {{"name", ReferenceToJson(variable->get_Reference())}, {"validity", variable->get_Validity()}};
  out["classes"] = SetFlags(variable->get_Classes(), kVariableClassFlags);
  PutText(out, "label", variable->get_Label());
  PutText(out, "help", variable->get_Help());
  // Read and write handling are always printed together as one pair.
  out["handling"] = {{"read", variable->get_Handling(host::kHandlingRead)},
                     {"write", variable->get_Handling(host::kHandlingWrite)}};
  PutText(out, "unit", variable->get_Unit());
  PutActions(out, "preEdit", variable->get_PreEditActions());
  PutActions(out, "postEdit", variable->get_PostEditActions());
  PutActions(out, "postRead", variable->get_PostReadActions());
  PutActions(out, "postWrite", variable->get_PostWriteActions());
  // The type comes last and is nested whole, so a variable without a type only lacks the "type"
  // key.
  if (const auto type = variable->get_Type()) out["type"] = VarTypeToJson(type);
  return out;
}

json MenuToJson(const Ref<host::IHartMenu>& menu) {
  json out = {{"name", ReferenceToJson(menu->get_Reference())}};
  PutText(out, "label", menu->get_Label());
  if (const auto items = menu->get_Items()) {
    out["items"] = json::array();
    for (std::int32_t i = 0; i < items->get_Count(); ++i) out["items"].push_back(MenuItemToJson(items->get_Item(i)));
  }
  return out;
}

json CommandToJson(const Ref<host::IHartCommand>& command) {
  json out = {{"name", ReferenceToJson(command->get_Reference())},
              {"number", command->get_Number()},
              {"operation", command->get_Operation()}};
  // A command without transactions or without response codes leaves that key out, and each list
  // keeps the host's index order.
  if (const auto transactions = command->get_Transactions()) {
    out["transactions"] = json::array();
    for (std::int32_t i = 0; i < transactions->get_Count(); ++i) {
      out["transactions"].push_back(TransactionToJson(transactions->get_Item(i)));
    }
  }
  if (const auto codes = command->get_ResponseCodes()) {
    out["responseCodes"] = json::array();
    for (std::int32_t i = 0; i < codes->get_Count(); ++i) {
      out["responseCodes"].push_back(ResponseCodeToJson(codes->get_Item(i)));
    }
  }
  return out;
}

json MethodToJson(const Ref<host::IHartMethod>& method) {
  json out = {{"name", ReferenceToJson(method->get_Reference())}, {"validity", method->get_Validity()}};
  PutText(out, "label", method->get_Label());
  PutText(out, "help", method->get_Help());
  // Methods use their own flag count, so a method's classes only list indices below
  // kMethodClassFlags.
  out["classes"] = SetFlags(method->get_Classes(), kMethodClassFlags);
  return out;
}

json RelationToJson(const Ref<host::IHartRefreshRelation>& relation) {
  json out = {{"name", ReferenceToJson(relation->get_Reference())}};
  // Either side is left out when the relation lacks it; otherwise each side is an array of item
  // names.
  if (const auto refreshed = relation->get_RefreshedItems()) out["refreshed"] = RelationSideToJson(refreshed);
  if (const auto triggers = relation->get_TriggerItems()) out["triggers"] = RelationSideToJson(triggers);
  return out;
}

json CollectionToJson(const Ref<host::IHartCollection>& collection) {
  json out = {{"name", ReferenceToJson(collection->get_Reference())}};
  PutText(out, "label", collection->get_Label());
  if (const auto members = collection->get_Members()) {
    out["members"] = json::array();
    for (std::int32_t i = 0; i < members->get_Count(); ++i)
      out["members"].push_back(MemberToJson(members->get_Item(i)));
  }
  return out;
}

json ItemArrayToJson(const Ref<host::IHartItemArray>& array) {
  json out = {{"name", ReferenceToJson(array->get_Reference())}};
  PutText(out, "help", array->get_Help());
  if (const auto elements = array->get_Elements()) {
    out["elements"] = json::array();
    for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
      out["elements"].push_back(ElementToJson(elements->get_Item(i)));
    }
  }
  return out;
}

json KernelInformationToJson(host::IKernelInformation& info) {
  // The numbers a host opens menus by; the others have no meaning to a host.
  constexpr std::int32_t kFirstStdMenu = 1;
  constexpr std::int32_t kLastStdMenu = 12;
  json menus = json::object();
  // Keys are the menu numbers as strings, inserted in ascending order, which ordered_json keeps,
  // so the output runs from 1 to 12.
  for (std::int32_t id = kFirstStdMenu; id <= kLastStdMenu; ++id) menus[std::to_string(id)] = info.get_StdMenuEntry(id);
  // Extension entries have no fixed numbers; the first few indices, from 0, show what a host that
  // enumerates them finds (this component answers "" for every index: it offers none).
  constexpr std::int32_t kFirstExtMenu = 0;
  constexpr std::int32_t kLastExtMenu = 12;
  json ext_menus = json::object();
  // Indices 0 to 12 inclusive, thirteen calls in all, with the same string keys as above.
  for (std::int32_t index = kFirstExtMenu; index <= kLastExtMenu; ++index) {
    ext_menus[std::to_string(index)] = info.get_ExtMenuEntry(index);
  }
  // Here texts are printed as returned, empty or not, because PutText is not used.
  return {{"manufacturerName", info.get_ManufacturerName()},
          {"deviceName", info.get_DeviceName()},
          {"deviceDescription", info.get_DeviceDescription()},
          {"externalHelpFile", info.get_ExternalHelpFile()},
          {"serverName", info.get_ServerName()},
          {"serverPath", info.get_ServerPath()},
          {"localVersion", info.get_GetLocalVersion()},
          {"stdMenuEntries", menus},
          {"extMenuEntries", ext_menus},
          {"manufacturerIcon", PictureToJson(info.get_ManufacturerIcon())},
          {"deviceIcon", PictureToJson(info.get_DeviceIcon())}};
}

// Calls keep the order of the vector, and each argument goes through VariantToJson, so an object
// argument shows as "<object>".
json ServiceCallsToJson(const std::vector<refhost::ServiceCall>& calls) {
  json out = json::array();
  for (const auto& call : calls) {
    json args = json::array();
    for (const auto& arg : call.args) args.push_back(VariantToJson(arg));
    out.push_back({{"service", call.service}, {"args", args}});
  }
  return out;
}

// The keys come out sorted by name, because the map iterates in key order and ordered_json keeps
// insertion order.
json ValuesToJson(const std::map<std::string, Variant>& values) {
  json out = json::object();
  for (const auto& [name, value] : values) out[name] = VariantToJson(value);
  return out;
}

// ensure_ascii is false, so valid UTF-8 passes through unescaped. With error_handler_t::replace,
// invalid bytes become the replacement character instead of making dump throw.
std::string Dump(const json& value) { return value.dump(2, ' ', false, json::error_handler_t::replace); }

}  // namespace tarvelo::tool
