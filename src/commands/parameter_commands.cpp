#include "commands/parameter_commands.hpp"

#include <cstdint>
#include <span>
#include <string_view>

#include "commands/command_builder.hpp"
#include "commands/response_codes.hpp"
#include "frame/conditions.hpp"
#include "frame/evaluation_errors.hpp"
#include "frame/resolved_refs.hpp"
#include "platform/variant.hpp"

namespace tarvelo::commands {

namespace {

using enum ResponseCode;
using host::kOperationRead;
using host::kOperationWrite;
using namespace frame::evaluation_errors;

// One transaction of a parameter command. Each place where the parameter's variable is looked up has
// its own evaluation-error text: the request's (write commands only) and the reply's.
struct ParameterTransaction {
  std::int32_t command;
  std::int32_t operation;
  std::int32_t transaction;
  std::string_view index_variable;
  std::int16_t subindex;
  std::string_view parameter_array;
  std::string_view request_nothing;
  std::string_view reply_nothing;
};

constexpr std::string_view kNoRequestElement{};

// The single-transaction commands use transaction 0; 180 to 183 carry two parameters, as transactions 1
// and 2.
// clang-format off
constexpr ParameterTransaction kParameterTransactions[] = {
    // cmd operation        trans. index var.  sub. parameter array         request element    reply element
    {174,  kOperationRead,  0,     "varIdx11", 1,   "arrVarParams1SubIdx1", kNoRequestElement, kAt694_27},
    {175,  kOperationWrite, 0,     "varIdx11", 1,   "arrVarParams1SubIdx1", kAt719_27,         kAt728_27},
    {176,  kOperationRead,  0,     "varIdx21", 1,   "arrVarParams2SubIdx1", kNoRequestElement, kAt763_27},
    {177,  kOperationWrite, 0,     "varIdx21", 1,   "arrVarParams2SubIdx1", kAt788_27,         kAt797_27},
    {178,  kOperationRead,  0,     "varIdx12", 2,   "arrVarParams1SubIdx2", kNoRequestElement, kAt832_27},
    {179,  kOperationWrite, 0,     "varIdx12", 2,   "arrVarParams1SubIdx2", kAt857_27,         kAt866_27},
    {180,  kOperationRead,  1,     "varIdx13", 3,   "arrVarParams1SubIdx3", kNoRequestElement, kAt901_27},
    {180,  kOperationRead,  2,     "varIdx14", 4,   "arrVarParams1SubIdx4", kNoRequestElement, kAt920_27},
    {181,  kOperationWrite, 1,     "varIdx13", 3,   "arrVarParams1SubIdx3", kAt945_27,         kAt954_27},
    {181,  kOperationWrite, 2,     "varIdx14", 4,   "arrVarParams1SubIdx4", kAt965_27,         kAt974_27},
    {182,  kOperationRead,  1,     "varIdx15", 5,   "arrVarParams1SubIdx5", kNoRequestElement, kAt1009_27},
    {182,  kOperationRead,  2,     "varIdx16", 6,   "arrVarParams1SubIdx6", kNoRequestElement, kAt1027_27},
    {183,  kOperationWrite, 1,     "varIdx15", 5,   "arrVarParams1SubIdx5", kAt1052_27,        kAt1061_27},
    {183,  kOperationWrite, 2,     "varIdx16", 6,   "arrVarParams1SubIdx6", kAt1072_27,        kAt1081_27},
};
// clang-format on

// A write request carries the parameter, a read request does not.
constexpr bool RequestTextsMatchOperations() {
  for (const auto& t : kParameterTransactions) {
    if ((t.operation == kOperationWrite) == t.request_nothing.empty()) return false;
  }
  return true;
}
static_assert(RequestTextsMatchOperations());

constexpr ResponseCode kReadCodes[] = {kNoSpecificError, kInvalidSelection, kTooFewDataBytes, kInvalidValueSelection,
                                       kDeviceIsBusy};
constexpr ResponseCode kWriteCodes[] = {kNoSpecificError, kInvalidSelection,      kValueTooHigh,     kValueTooLow,
                                        kTooFewDataBytes, kInvalidValueSelection, kWriteProtectMode, kDeviceIsBusy};

// The parameter's variable: the element of the parameter array whose index is the index variable's
// current value, looked up afresh each time. The value goes to the kernel as read, unconverted, so that
// 888.5 finds no parameter instead of the neighbour 888 that a write would then change. Whatever item
// the element is, its reference is taken; when there is none, this place's text goes to the
// evaluation-error log and the data item gets none.
// The kernel is asked in the description's order: the array, then the index, then the element.
Ref<IHartReference> ParameterElement(KernelArg kernel, ModelArg model, const ParameterTransaction& t,
                                     std::string_view nothing_text) {
  auto array = frame::LiveItemArray(kernel, t.parameter_array);
  const platform::Variant index = frame::ValueOf(kernel, t.index_variable);
  auto element = kernel->ArrayElement(array, index);
  if (!element) {
    frame::LogEvaluationError(model, nothing_text);
    return nullptr;
  }
  return element->get_Reference();
}

void AddParameterTransaction(KernelArg kernel, ModelArg model, const Ref<IHartCommand>& obj,
                             const ParameterTransaction& t) {
  // The request addresses the parameter; a write request adds the unit byte and the value.
  const LayoutItem read_request[] = {IndexVar(t.index_variable), Const(t.subindex)};
  const LayoutItem write_request[] = {IndexVar(t.index_variable), Const(t.subindex), InfoVar("dummy_unit")};
  // The reply repeats the address (the subindex into varSubIdx), the unit byte and the parameter.
  const LayoutItem reply_address[] = {IndexVar(t.index_variable), InfoVar("varSubIdx"), InfoVar("dummy_unit")};

  AddTransaction(
      obj, t.transaction,
      [&](DataItems& request) {
        if (t.operation == kOperationWrite) {
          request.PrependResolved(ParameterElement(kernel, model, t, t.request_nothing));
          request.Prepend(write_request);
        } else {
          request.Prepend(read_request);
        }
      },
      [&](DataItems& reply) {
        reply.PrependResolved(ParameterElement(kernel, model, t, t.reply_nothing));
        reply.Prepend(reply_address);
      });
}

// Read or write: the same for every transaction of a command.
constexpr std::int32_t OperationOf(std::int32_t command) {
  for (const auto& t : kParameterTransactions) {
    if (t.command == command) return t.operation;
  }
  return kOperationRead;
}

// The shape all ten commands share: number, operation, their transactions in order, response codes.
Ref<IHartCommand> MemberOfArrayCommand(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj, std::int32_t number) {
  const std::int32_t operation = OperationOf(number);
  obj->put_Number(number);
  obj->put_Operation(operation);
  for (const auto& t : kParameterTransactions) {
    if (t.command == number) AddParameterTransaction(kernel, model, obj, t);
  }
  SetResponseCodes(obj, operation == kOperationWrite ? std::span<const ResponseCode>(kWriteCodes)
                                                     : std::span<const ResponseCode>(kReadCodes));
  return obj;
}

}  // namespace

Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 174);
}
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 175);
}
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_2(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 176);
}
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_2(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 177);
}
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_3(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 178);
}
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_3(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 179);
}
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_4(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 180);
}
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_4(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 181);
}
Ref<IHartCommand> ComputeCmdAttrs_read_member_of_array_5(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 182);
}
Ref<IHartCommand> ComputeCmdAttrs_write_member_of_array_5(KernelArg kernel, ModelArg model, Ref<IHartCommand>& obj) {
  return MemberOfArrayCommand(kernel, model, obj, 183);
}

}  // namespace tarvelo::commands
