// How a command definition is put into the host's command object: its transactions with their request
// and reply layouts. The response codes come from the catalogue (response_codes.hpp).
//
// The host's data-item lists only take an item at the front (position 1), so a list is filled from its
// last wire item to its first and then reads in wire order. Layout tables below are written in wire
// order; DataItems reverses them as it adds them.
//
// The command's transaction list is only appended to: the host hands in the command object it wants
// filled, and emptying it before a second request is the host's matter.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCommand;
using host::IHartDataItemList;
using host::IHartReference;
using host::IHartTransaction;
using platform::Ref;

// One item of a layout: a variable with its bit mask and flags, or a constant byte.
struct LayoutItem {
  std::string_view variable;  // empty for a constant
  std::int16_t constant = 0;
  std::int32_t mask = 0;
  bool info = false;
  bool index = false;
};

// A variable filling whole bytes of its own (mask 0), or sharing one byte with its neighbour (the bits
// it takes of that byte).
constexpr LayoutItem Var(std::string_view name, std::int32_t mask = 0) { return {name, 0, mask, false, false}; }
// A variable that carries information about the exchange rather than a value (INFO).
constexpr LayoutItem InfoVar(std::string_view name) { return {name, 0, 0, true, false}; }
// An index variable: it addresses the parameter (INDEX) and is information too (INFO).
constexpr LayoutItem IndexVar(std::string_view name) { return {name, 0, 0, true, true}; }
// A constant byte.
constexpr LayoutItem Const(std::int16_t value) { return {{}, value, 0, false, false}; }

// A request or a reply without items.
inline constexpr std::span<const LayoutItem> kNoItems{};

// Every reply starts with these two; the layouts of the commands give what follows them.
inline constexpr LayoutItem kReplyStatus[] = {Var("response_code"), Var("device_status")};

// A request or reply list while it is filled; every item goes in at the front.
class DataItems {
 public:
  explicit DataItems(Ref<IHartDataItemList> list) : list_(std::move(list)) {}

  // One layout item.
  void Prepend(const LayoutItem& item);
  // A layout in wire order, its last item added first.
  void Prepend(std::span<const LayoutItem> layout);
  // A variable found at run time through an item array or a collection; null when nothing was found
  // (the item is then given the empty reference). Mask 0, no flag.
  void PrependResolved(Ref<IHartReference> ref);

 private:
  Ref<IHartDataItemList> list_;
};

// The steps of one transaction (AddTransaction strings them together).
Ref<IHartTransaction> NewTransaction(std::int32_t number);
DataItems NewRequest(const Ref<IHartTransaction>& transaction);  // a new, empty list set on the transaction
DataItems NewReply(const Ref<IHartTransaction>& transaction);    // likewise
void AppendTransaction(const Ref<IHartCommand>& command, const Ref<IHartTransaction>& transaction);

namespace detail {
template <class Layout>
void Fill(DataItems& list, Layout&& layout) {
  if constexpr (std::is_invocable_v<Layout, DataItems&>) {
    layout(list);
  } else {
    list.Prepend(std::span<const LayoutItem>(layout));
  }
}
}  // namespace detail

// One transaction: created and numbered; its request filled, then its reply (the two status items
// after what `reply_after_status` adds, so that they stand first); then appended to the command.
// `request` and `reply_after_status` are each a layout table in wire order, or a function that fills
// the list itself (for items found at run time).
template <class Request, class Reply>
void AddTransaction(const Ref<IHartCommand>& command, std::int32_t number, Request&& request,
                    Reply&& reply_after_status) {
  auto transaction = NewTransaction(number);
  DataItems request_items = NewRequest(transaction);
  detail::Fill(request_items, request);
  DataItems reply_items = NewReply(transaction);
  detail::Fill(reply_items, reply_after_status);
  reply_items.Prepend(kReplyStatus);
  AppendTransaction(command, transaction);
}

}  // namespace tarvelo::commands
