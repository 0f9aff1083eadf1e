/*
 * Builds the enumeration and bit-enumeration parts of an existing variable's host type object.
 * EnumLimit and AddEntries walk the same EnumNode tree, but they treat blocks differently.
 * EnumLimit counts every block whatever its condition. AddEntries evaluates each block's condition
 * as the walk reaches it and adds only the entries under true ones. Each EnumeratedType call
 * therefore fixes the limit from the whole list before any condition runs.
 */
#include "frame/enumerations.hpp"

#include <algorithm>

#include "platform/com.hpp"

namespace tarvelo::frame {

using platform::CreateInstance;

// Example: {Entry(0), Entry(1), When(c, {Entry(2)}), Entry(3)} first gives a running maximum of 1.
// The block then adds 2 to the sum and resets the maximum. Then 3 becomes the maximum, so the
// limit is 2 + 3 = 5. An empty list gives 0.
std::int32_t EnumLimit(std::span<const EnumNode> nodes) {
  std::int32_t sum = 0;
  std::int32_t running_max = 0;
  for (const EnumNode& node : nodes) {
    if (node.IsBlock()) {
      sum += EnumLimit(node.block);
      // Entries before a block drop out of the result: {Entry(5), When(c, {Entry(2)})} gives 2,
      // not 5.
      running_max = 0;
    } else {
      running_max = std::max(running_max, node.value);
    }
  }
  return sum + running_max;
}

namespace {

void AddEntries(const Ref<host::IHartVarType>& type, std::span<const EnumNode> nodes) {
  for (const EnumNode& node : nodes) {
    if (node.IsBlock()) {
      // A false condition skips the whole block, nested blocks included.
      if (node.condition()) AddEntries(type, node.block);
      continue;
    }
    auto entry = CreateInstance<host::IHartEnumValue>(host::clsid::EnumValue);
    entry->put_Value(node.value);
    entry->put_Description(node.description);
    entry->put_Help(node.help);
    type->put_EnumEntry(node.value, entry);
  }
}

}  // namespace

void EnumeratedType(const Ref<IHartVariable>& obj, std::int16_t size, std::initializer_list<EnumNode> nodes) {
  // The initializer_list's backing array stays alive for the whole call, so the span view stays
  // valid throughout.
  EnumeratedType(obj, size, std::span<const EnumNode>(nodes.begin(), nodes.size()));
}

void EnumeratedType(const Ref<IHartVariable>& obj, std::int16_t size, std::span<const EnumNode> nodes) {
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeEnumerated);
  type->put_Size(size);
  type->put_EnumLimit(EnumLimit(nodes));
  AddEntries(type, nodes);
}

void OffOnType(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1, {Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"), Entry(1, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO")});
}

void BitEnumeratedType(const Ref<IHartVariable>& obj, std::int32_t bit_limit, std::span<const BitEntry> entries) {
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeBitEnumerated);
  type->put_Size(1);
  type->put_BitLimit(bit_limit);
  for (const BitEntry& e : entries) {
    auto entry = CreateInstance<host::IHartBitEnumValue>(host::clsid::BitEnumValue);
    entry->put_Value(e.value);
    entry->put_Description(e.description);
    entry->put_Help("");
    entry->put_Action(nullptr);
    entry->put_FunctionalClass(nullptr);
    auto status = CreateInstance<host::IHartStatusClassSet>(host::clsid::StatusClassSet);
    entry->put_StatusClasses(status);
    // The output-class list is set on the status set here, before the loop below asks
    // get_OutputClasses() for it.
    status->put_OutputClasses(CreateInstance<host::IHartOutputClassList>(host::clsid::OutputClassList));
    for (std::int32_t flag : e.status_classes) status->put_Flag(flag, true);
    for (const OutputClass& oc : e.output_classes) {
      auto output_class = CreateInstance<host::IHartOutputClass>(host::clsid::OutputClass);
      output_class->put_Output(oc.output);
      output_class->put_Flag(0, oc.flag0);
      output_class->put_Flag(1, oc.flag1);
      status->get_OutputClasses()->Add(output_class);
    }
    type->put_BitEntry(e.value, entry);
  }
}

}  // namespace tarvelo::frame
