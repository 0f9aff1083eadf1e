/*
 * Gives the index variables of the member-of-array commands their attributes. Each varIdx variable
 * gets a label, class 12 and an IndexType built from one named array, while varSubIdx is a plain
 * signed value in the same class. Their validity procedures set nothing and return the object as
 * it was given.
 */
#include "commands/index_variables.hpp"

#include <string_view>

#include "frame/variable_attrs.hpp"

namespace tarvelo::commands {

using namespace frame;  // the attribute vocabulary

namespace {

// The seven index variables differ only in their labels and arrays. The valid indices are rebuilt from
// the array's elements on every request, in element order; nothing checks a value against them.
Ref<IHartVariable> IndexVariable(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, std::string_view label,
                                 std::string_view array) {
  SetLabel(obj, label);
  SetClasses(kernel, model, obj, {12});
  IndexType(kernel, obj, array);
  return obj;
}

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_varSubIdx(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetLabel(obj, "|en|Subindex");
  SetClasses(kernel, model, obj, {12});
  // Unlike the seven index variables, it has no array behind it, so it gets a signed type and no
  // list of valid values.
  SignedType(obj);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_varIdx11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The name's two digits select the array: the first matches the Params number and the second the
  // SubIdx number. So varIdx21 uses arrVarParams2SubIdx1 and varIdx12 uses arrVarParams1SubIdx2.
  return IndexVariable(kernel, model, obj, "|en|Index 11", "arrVarParams1SubIdx1");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 21", "arrVarParams2SubIdx1");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 12", "arrVarParams1SubIdx2");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 13", "arrVarParams1SubIdx3");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 14", "arrVarParams1SubIdx4");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 15", "arrVarParams1SubIdx5");
}

Ref<IHartVariable> ComputeVarAttrs_varIdx16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return IndexVariable(kernel, model, obj, "|en|Index 16", "arrVarParams1SubIdx6");
}

// The parameters are unnamed because none is used. The object comes back untouched, with whatever
// validity the host had set on it.
Ref<IHartVariable> ComputeVarValidity_varSubIdx(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx11(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx21(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx12(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx13(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx14(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx15(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }
Ref<IHartVariable> ComputeVarValidity_varIdx16(KernelArg, ModelArg, Ref<IHartVariable>& obj) { return obj; }

}  // namespace tarvelo::commands
