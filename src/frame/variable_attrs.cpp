/*
 * Writes a variable's attributes into host objects: class flags, read and write handling, method
 * action lists, and the value type with its code, size, formats, range and scaling. The class and
 * handling helpers clear every bit first and then set the chosen ones, so the result does not
 * depend on what the variable held before. FloatType and SignedType create a new type object and
 * attach it to the variable. The other type helpers change the type the variable already holds, so
 * that type must exist before they are called.
 */
#include "frame/variable_attrs.hpp"

#include <limits>

#include "platform/com.hpp"

namespace tarvelo::frame {

using host::IHartVarType;
using platform::CreateInstance;
using platform::Variant;

void ResetVarClass(KernelArg, ModelArg, const Ref<host::IHartClassSet>& class_set) {
  // Flags 0 through 12, thirteen in all, are cleared.
  for (std::int32_t flag = 0; flag <= 12; ++flag) class_set->put_Flag(flag, false);
}

void SetClasses(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::initializer_list<int> flags) {
  auto class_set = obj->get_Classes();
  // Clearing first means a call with {2, 5} leaves exactly flags 2 and 5 set.
  ResetVarClass(kernel, model, class_set);
  for (int flag : flags) class_set->put_Flag(flag, true);
}

void ResetVarHandling(KernelArg, ModelArg, const Ref<IHartVariable>& obj) {
  obj->put_Handling(host::kHandlingWrite, false);
  obj->put_Handling(host::kHandlingRead, false);
}

void ReadOnlyHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj) {
  ResetVarHandling(kernel, model, obj);
  obj->put_Handling(host::kHandlingRead, true);
}

void ReadWriteHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj) {
  ResetVarHandling(kernel, model, obj);
  obj->put_Handling(host::kHandlingRead, true);
  obj->put_Handling(host::kHandlingWrite, true);
}

void WriteOnlyHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj) {
  ResetVarHandling(kernel, model, obj);
  obj->put_Handling(host::kHandlingWrite, true);
}

void LockDependentHandling(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj) {
  HandlingWhen(kernel, model, obj, [&] { return Unlocked(kernel); });
}

Ref<host::IHartReferenceList> ActionList(std::initializer_list<std::string_view> methods) {
  auto list = CreateInstance<host::IHartReferenceList>(host::clsid::ReferenceList);
  // Walking the names backwards while inserting each at the front leaves them in the given order:
  // for {A, B}, B goes in first and A goes in front of it.
  for (auto it = std::rbegin(methods); it != std::rend(methods); ++it) {
    list->Add(NewReference(*it, host::kItemMethod), host::kInsertFront, 0);
  }
  return list;
}

// Values within the int16 range become an Integer variant and all others a Long: -5 is an Integer,
// 40000 a Long.
Number::Number(int v)
    : value(v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max()
                ? Variant::Integer(static_cast<std::int16_t>(v))
                : Variant::Long(v)) {}

Number::Number(double v) : value(Variant::Double(v)) {}

Range FullFloatRange() { return Range{Number(-1e21), Number(1e21)}; }

namespace {

Ref<IHartVarType> NewType(const Ref<IHartVariable>& obj) {
  auto type = CreateInstance<IHartVarType>(host::clsid::VarType);
  obj->put_Type(type);
  return type;
}

void NumericDefaults(const Ref<IHartVarType>& type) {
  type->put_ScalingFactor(Variant::Integer(1));
  type->put_DisplayFormat("%G");
  type->put_EditFormat("%G");
  type->put_NumericFlag(0);
}

void SetRange(const Ref<IHartVarType>& type, const Range& range) {
  // An absent end leaves that bound as the host has it.
  if (range.min) type->put_MinValue(0, range.min->value);
  if (range.max) type->put_MaxValue(0, range.max->value);
}

}  // namespace

void FloatType(const Ref<IHartVariable>& obj, const FloatSpec& spec) {
  auto type = NewType(obj);
  type->put_TypeCode(host::kTypeFloat);
  NumericDefaults(type);
  if (!spec.format.empty()) {
    type->put_DisplayFormat(std::string(spec.format));
    type->put_EditFormat(std::string(spec.format));
  }
  SetRange(type, spec.range);
  // Applied after the defaults, so it replaces the scaling factor 1.
  if (spec.scaling) type->put_ScalingFactor(spec.scaling->value);
}

void SignedType(const Ref<IHartVariable>& obj) {
  auto type = NewType(obj);
  type->put_TypeCode(host::kTypeSigned);
  type->put_Size(1);
  NumericDefaults(type);
}

void UnsignedType(const Ref<IHartVariable>& obj, const UnsignedSpec& spec) {
  // Reads the variable's existing type instead of making a new one.
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeUnsigned);
  type->put_Size(spec.size);
  NumericDefaults(type);
  SetRange(type, spec.range);
  // Only the edit format is replaced; the display format stays %G.
  if (!spec.edit_format.empty()) type->put_EditFormat(std::string(spec.edit_format));
}

namespace {
void CodeAndSize(const Ref<IHartVariable>& obj, std::int32_t code, std::int16_t size) {
  auto type = obj->get_Type();
  type->put_TypeCode(code);
  type->put_Size(size);
}
}  // namespace

void AsciiType(const Ref<IHartVariable>& obj, std::int16_t size) { CodeAndSize(obj, host::kTypeAscii, size); }
void PackedAsciiType(const Ref<IHartVariable>& obj, std::int16_t size) {
  CodeAndSize(obj, host::kTypePackedAscii, size);
}
void DateType(const Ref<IHartVariable>& obj, std::int16_t size) { CodeAndSize(obj, host::kTypeDate, size); }

void IndexType(KernelArg kernel, const Ref<IHartVariable>& obj, std::string_view array_name) {
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeIndex);
  type->put_Size(2);
  // The array is looked up through the kernel by name when the type is set, in the same way as
  // LiveItemArray.
  type->put_IndexedArray(kernel->ItemArray(NewReference(array_name, host::kItemItemArray))->get_Item()->AsItemArray());
  type->put_ValidIndices(CreateInstance<host::IHartValueList>(host::clsid::ValueList));
  // Both are read back from the type: a host may keep its own copy of what it is given, and the valid
  // indices belong to the array the type holds, in the list the type holds. Nothing read back raises
  // E_POINTER where it is used.
  auto elements = type->get_IndexedArray()->get_Elements();
  if (!elements) return;  // an array the host holds no elements for offers no index
  auto valid = type->get_ValidIndices();
  for (std::int32_t i = 0; i < elements->get_Count(); ++i) {
    // Each element's index becomes an Integer through SaturateToInt16 before it joins the valid
    // indices.
    valid->Add(Variant::Integer(platform::SaturateToInt16(elements->get_Item(i)->get_Index())));
  }
}

}  // namespace tarvelo::frame
