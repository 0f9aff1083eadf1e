// A command definition as the host reads it back, in short readable lines, for the command tests.
//
// A data item reads "name" (a variable reference, item kind 0, mask 0, no flag), with " mask N",
// " INFO" and " INDEX" where set and "/K" when the reference is of item kind K; "none" for a reference
// item without reference; "const N" for a constant held as a 16-bit integer. Anything unexpected in an
// item's kind or in the value's type shows in the line as well.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/hart.hpp"
#include "platform/variant.hpp"

namespace tarvelo::commands::testing {

using platform::Ref;

inline std::string Show(const Ref<host::IHartDataItem>& item) {
  if (item->get_Kind() == host::kDataItemConstant) {
    const auto value = item->get_Constant();
    std::string text = "const " + platform::ToText(value);
    if (value.type() != platform::VarType::Integer)
      text += " (type " + std::to_string(static_cast<int>(value.type())) + ")";
    if (item->get_Reference() || item->get_Mask() != 0 || item->get_InfoFlag() || item->get_IndexFlag()) {
      text += " (with reference, mask or flag)";
    }
    return text;
  }
  std::string text =
      item->get_Kind() == host::kDataItemReference ? "" : "kind " + std::to_string(item->get_Kind()) + " ";
  const auto ref = item->get_Reference();
  if (!ref) {
    text += "none";
  } else {
    text += ref->get_Name();
    if (ref->get_Kind() != host::kItemVariable) text += "/" + std::to_string(ref->get_Kind());
  }
  if (item->get_Mask() != 0) text += " mask " + std::to_string(item->get_Mask());
  if (item->get_InfoFlag()) text += " INFO";
  if (item->get_IndexFlag()) text += " INDEX";
  return text;
}

inline std::vector<std::string> Show(const Ref<host::IHartDataItemList>& list) {
  std::vector<std::string> shown;
  if (!list) return {"(no list)"};
  for (std::int32_t i = 0; i < list->get_Count(); ++i) shown.push_back(Show(list->get_Item(i)));
  return shown;
}

struct TransactionView {
  std::int32_t number;
  std::vector<std::string> request;
  std::vector<std::string> reply;
  friend bool operator==(const TransactionView&, const TransactionView&) = default;
};

inline void PrintTo(const TransactionView& t, std::ostream* os) {
  *os << "transaction " << t.number << " request [";
  for (const auto& item : t.request) *os << item << "; ";
  *os << "] reply [";
  for (const auto& item : t.reply) *os << item << "; ";
  *os << "]";
}

inline std::vector<TransactionView> Transactions(const Ref<host::IHartCommand>& command) {
  std::vector<TransactionView> shown;
  auto list = command->get_Transactions();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) {
    auto t = list->get_Item(i);
    shown.push_back({t->get_Number(), Show(t->get_Request()), Show(t->get_Reply())});
  }
  return shown;
}

// (value, class) of every response code, in list order.
inline std::vector<std::pair<std::int32_t, std::int32_t>> Codes(const Ref<host::IHartCommand>& command) {
  std::vector<std::pair<std::int32_t, std::int32_t>> shown;
  auto list = command->get_ResponseCodes();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) {
    shown.emplace_back(list->get_Item(i)->get_Value(), list->get_Item(i)->get_Class());
  }
  return shown;
}

// The response code of that value (the first one, should there be two), or null.
inline Ref<host::IHartResponseCode> Code(const Ref<host::IHartCommand>& command, std::int32_t value) {
  auto list = command->get_ResponseCodes();
  for (std::int32_t i = 0; i < list->get_Count(); ++i) {
    if (list->get_Item(i)->get_Value() == value) return list->get_Item(i);
  }
  return nullptr;
}

}  // namespace tarvelo::commands::testing
