// The recipe name readers rd_BATCHINGBATCHNAME1 .. rd_BATCHINGBATCHNAME6: each reads one recipe's name
// from the device (the batch selector runs all six before the user picks a recipe). They are instances
// of the parameter read method: parameter 9317 of each recipe's parameter array.
#pragma once

#include <string>

#include "commands/parameter_methods.hpp"
#include "frame/procedures.hpp"

namespace tarvelo::batching_recipes {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using platform::Ref;

// The readers' rows, recipe by recipe.
inline constexpr const commands::ParameterMethod* kNameReaders[] = {
    &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME1"), &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME2"),
    &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME3"), &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME4"),
    &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME5"), &commands::ParameterMethodRow("rd_BATCHINGBATCHNAME6"),
};

// Runs the shared parameter read method with recipe K's row: K = 3 uses kNameReaders[2], the row
// of rd_BATCHINGBATCHNAME3. K must be 1..6 to stay inside the array.
template <int K>
void ExecuteMethodBody_rd_BATCHINGBATCHNAME(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                                            bool& in_abort) {
  commands::ExecuteParameterMethodBody(*kNameReaders[K - 1], kernel, model, name, obj, in_abort);
}
// Attributes come from the same row as the body, so both describe the same recipe's name
// parameter.
template <int K>
Ref<IHartMethod> ComputeMethodAttrs_rd_BATCHINGBATCHNAME(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodAttrs(*kNameReaders[K - 1], kernel, model, obj);
}
// No row is passed: all six readers share one validity, whatever K is.
template <int K>
Ref<IHartMethod> ComputeMethodValidity_rd_BATCHINGBATCHNAME(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
  return commands::ComputeParameterMethodValidity(kernel, model, obj);
}

// Each reader is found by this name, which is also the name the batch selector lists in its
// pre-edit actions, so renaming one means renaming both.
inline constexpr frame::MethodProcedures kRecipeNameMethods[] = {
    {"rd_BATCHINGBATCHNAME1", ExecuteMethodBody_rd_BATCHINGBATCHNAME<1>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<1>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<1>},
    {"rd_BATCHINGBATCHNAME2", ExecuteMethodBody_rd_BATCHINGBATCHNAME<2>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<2>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<2>},
    {"rd_BATCHINGBATCHNAME3", ExecuteMethodBody_rd_BATCHINGBATCHNAME<3>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<3>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<3>},
    {"rd_BATCHINGBATCHNAME4", ExecuteMethodBody_rd_BATCHINGBATCHNAME<4>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<4>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<4>},
    {"rd_BATCHINGBATCHNAME5", ExecuteMethodBody_rd_BATCHINGBATCHNAME<5>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<5>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<5>},
    {"rd_BATCHINGBATCHNAME6", ExecuteMethodBody_rd_BATCHINGBATCHNAME<6>, ComputeMethodAttrs_rd_BATCHINGBATCHNAME<6>,
     ComputeMethodValidity_rd_BATCHINGBATCHNAME<6>},
};

// Only methods are set; collected with the other tables in kParts.
inline constexpr frame::SubsystemItems kRecipeNameMethodItems{.methods = kRecipeNameMethods};

}  // namespace tarvelo::batching_recipes
