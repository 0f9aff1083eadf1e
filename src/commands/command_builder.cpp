/*
 * Creates the host's transaction and data-item objects and fills the item lists that
 * AddTransaction assembles. Every item is inserted at the front of its list, so the Prepend
 * overloads are what turn a wire-order layout into a list that reads in wire order. NewRequest and
 * NewReply return wrappers over the list the transaction actually holds.
 */
#include "commands/command_builder.hpp"

#include <string>

#include "frame/conditions.hpp"
#include "platform/com.hpp"

namespace tarvelo::commands {

using host::IHartDataItem;
using platform::CreateInstance;
using platform::Variant;

namespace {

Ref<IHartDataItemList> NewDataItemList() { return CreateInstance<IHartDataItemList>(host::clsid::DataItemList); }

}  // namespace

void DataItems::Prepend(const LayoutItem& item) {
  auto data_item = CreateInstance<IHartDataItem>(host::clsid::DataItem);
  // An empty variable name marks a constant, and the constant's mask and flags are not written.
  if (item.variable.empty()) {
    data_item->put_Kind(host::kDataItemConstant);
    data_item->put_Constant(Variant::Integer(item.constant));
  } else {
    data_item->put_Kind(host::kDataItemReference);
    data_item->put_Reference(frame::NewReference(item.variable, host::kItemVariable));
    data_item->put_Mask(item.mask);
    if (item.info) data_item->put_InfoFlag(true);
    if (item.index) data_item->put_IndexFlag(true);
  }
  // Inserting at the front: after adding a and then b, the list reads b, a.
  list_->Add(data_item, host::kInsertFront, 0);
}

void DataItems::Prepend(std::span<const LayoutItem> layout) {
  // Walks the layout from its end: for {a, b, c} it adds c, then b, then a, which leaves the list
  // as a, b, c.
  for (auto item = layout.rbegin(); item != layout.rend(); ++item) Prepend(*item);
}

void DataItems::PrependResolved(Ref<IHartReference> ref) {
  auto data_item = CreateInstance<IHartDataItem>(host::clsid::DataItem);
  data_item->put_Kind(host::kDataItemReference);
  data_item->put_Reference(std::move(ref));
  data_item->put_Mask(0);
  list_->Add(data_item, host::kInsertFront, 0);
}

Ref<IHartTransaction> NewTransaction(std::int32_t number) {
  auto transaction = CreateInstance<IHartTransaction>(host::clsid::Transaction);
  transaction->put_Number(number);
  return transaction;
}

// The items go into the list as the transaction holds it, read back after it was set: the host's
// transaction may keep a list of its own rather than the one handed to it.
DataItems NewRequest(const Ref<IHartTransaction>& transaction) {
  transaction->put_Request(NewDataItemList());
  return DataItems(transaction->get_Request());
}

DataItems NewReply(const Ref<IHartTransaction>& transaction) {
  transaction->put_Reply(NewDataItemList());
  return DataItems(transaction->get_Reply());
}

void AppendTransaction(const Ref<IHartCommand>& command, const Ref<IHartTransaction>& transaction) {
  command->get_Transactions()->Add(transaction);
}

}  // namespace tarvelo::commands
