/*
 * Runs the shared parameter read and write methods from their rows: the body assigns the row's
 * parameter index to its index variable, then sends the row's command; the attribute procedures
 * set online-only validity, the row's label and class 1.
 */
#include "commands/parameter_methods.hpp"

#include "frame/methods.hpp"

namespace tarvelo::commands {

using namespace frame;  // the method vocabulary

void ExecuteParameterMethodBody(const ParameterMethod& row, KernelArg kernel, ModelArg model, std::string& name,
                                Ref<IHartMethod>& obj, bool& in_abort) {
  MethodRun run(kernel, model, name, obj, in_abort);
  run.Begin();
  run->AssignInteger(std::string(row.index_variable), row.parameter_index);
  // Only rows of commands 180 to 183 carry a transaction, 1 or 2; the others send the command
  // plainly.
  if (row.transaction) {
    run->SendCommandTrans(row.command, *row.transaction);
  } else {
    run->SendCommand(row.command);
  }
  if (run.Aborted()) return;
}

Ref<IHartMethod> ComputeParameterMethodAttrs(const ParameterMethod& row, KernelArg kernel, ModelArg model,
                                             Ref<IHartMethod>& obj) {
  OnlineOnlyValidity(kernel, obj);
  obj->put_Label(std::string(row.label));
  SetMethodClass(kernel, model, obj, 1);
  return obj;
}

Ref<IHartMethod> ComputeParameterMethodValidity(KernelArg kernel, ModelArg, Ref<IHartMethod>& obj) {
  OnlineOnlyValidity(kernel, obj);
  return obj;
}

}  // namespace tarvelo::commands
