// The parameter read and write methods: one template for the fifteen methods that read one device
// parameter from the device (rd_<variable>) or write one to it (send_<variable>). Each assigns the
// parameter's index to the index variable of the array holding the variable and sends that array's
// member-of-array command, whose reply or request then carries the variable.
//
// The methods belong to the subsystems of their variables, which instantiate the template in their own
// named procedures:
//
//   void ExecuteMethodBody_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, std::string& name,
//                                           Ref<IHartMethod>& obj, bool& in_abort) {
//     commands::ExecuteParameterMethodBody(commands::ParameterMethodRow("rd_HMIACCESSCODE"), kernel, model,
//                                          name, obj, in_abort);
//   }
//   Ref<IHartMethod> ComputeMethodAttrs_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj) {
//     return commands::ComputeParameterMethodAttrs(commands::ParameterMethodRow("rd_HMIACCESSCODE"), kernel,
//                                                  model, obj);
//   }
//   Ref<IHartMethod> ComputeMethodValidity_rd_HMIACCESSCODE(KernelArg kernel, ModelArg model,
//                                                           Ref<IHartMethod>& obj) {
//     return commands::ComputeParameterMethodValidity(kernel, model, obj);
//   }
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMethod;
using platform::Ref;

// What one instance reads or writes and how it sends it.
//
// An instance follows from its variable: a reader is "rd_" and the variable's name, a writer "send_"
// and that name; the index variable is that of the parameter array holding the variable, the
// parameter index the variable's index there. The index variable fixes the command and transaction:
//
//   index variable  read  write  transaction     label digits
//   varIdx11        174   175    none            11
//   varIdx21        176   177    none            21
//   varIdx12        178   179    none            12
//   varIdx13        180   181    1               13
//   varIdx14        180   181    2               14
//   varIdx15        182   183    1               15
//   varIdx16        182   183    2               16
//
// and the label is "READ_FROM_DEVICE" (reader) or "SEND_TO_DEVICE" (writer) followed by the digits.
struct ParameterMethod {
  std::string_view method;
  std::string_view index_variable;
  std::int16_t parameter_index;
  std::int32_t command;
  std::optional<std::int32_t> transaction;  // none: the command is sent plainly
  std::string_view label;
};

inline constexpr ParameterMethod kParameterMethodRows[] = {
    // customer-defined unit texts
    {"rd_SYSUNITARBITRARYMASS", "varIdx11", 888, 174, std::nullopt, "READ_FROM_DEVICE11"},
    {"rd_SYSUNITARBITRARYVOL", "varIdx11", 890, 174, std::nullopt, "READ_FROM_DEVICE11"},
    {"rd_SYSUNITARBITRARYDENSITY", "varIdx11", 892, 174, std::nullopt, "READ_FROM_DEVICE11"},
    // local display: access code and locking state
    {"rd_HMIACCESSCODE", "varIdx11", 1646, 174, std::nullopt, "READ_FROM_DEVICE11"},
    {"rd_HMISTATELOCKING", "varIdx11", 1648, 174, std::nullopt, "READ_FROM_DEVICE11"},
    {"send_HMIACCESSCODE", "varIdx11", 1646, 175, std::nullopt, "SEND_TO_DEVICE11"},
    // batch names of recipes 1 to 6: one parameter index at six subindexes
    {"rd_BATCHINGBATCHNAME1", "varIdx21", 9317, 176, std::nullopt, "READ_FROM_DEVICE21"},
    {"rd_BATCHINGBATCHNAME2", "varIdx12", 9317, 178, std::nullopt, "READ_FROM_DEVICE12"},
    {"rd_BATCHINGBATCHNAME3", "varIdx13", 9317, 180, 1, "READ_FROM_DEVICE13"},
    {"rd_BATCHINGBATCHNAME4", "varIdx14", 9317, 180, 2, "READ_FROM_DEVICE14"},
    {"rd_BATCHINGBATCHNAME5", "varIdx15", 9317, 182, 1, "READ_FROM_DEVICE15"},
    {"rd_BATCHINGBATCHNAME6", "varIdx16", 9317, 182, 2, "READ_FROM_DEVICE16"},
    // adjustment selection of current outputs 1 to 3
    {"send_CURROUTPADJSEL1", "varIdx11", 2926, 175, std::nullopt, "SEND_TO_DEVICE11"},
    {"send_CURROUTPADJSEL2", "varIdx11", 3182, 175, std::nullopt, "SEND_TO_DEVICE11"},
    {"send_CURROUTPADJSEL3", "varIdx11", 3438, 175, std::nullopt, "SEND_TO_DEVICE11"},
};

// The row of a method by its name; a name without a row does not compile.
consteval const ParameterMethod& ParameterMethodRow(std::string_view method) {
  for (const ParameterMethod& row : kParameterMethodRows) {
    if (row.method == method) return row;
  }
  throw "no parameter read or write method of this name";
}

// Body: open the context, assign the parameter index, send the command, abort test. Nothing is saved:
// the assignment only feeds the command.
void ExecuteParameterMethodBody(const ParameterMethod& row, KernelArg kernel, ModelArg model, std::string& name,
                                Ref<IHartMethod>& obj, bool& in_abort);

// Attributes: validity (online only), label, class 1.
Ref<IHartMethod> ComputeParameterMethodAttrs(const ParameterMethod& row, KernelArg kernel, ModelArg model,
                                             Ref<IHartMethod>& obj);

// Validity: valid while the DTM is online (__KVX__DTM_is_online > 0), the same for every instance.
Ref<IHartMethod> ComputeParameterMethodValidity(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

}  // namespace tarvelo::commands
