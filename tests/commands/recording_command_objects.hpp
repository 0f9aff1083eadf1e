// Host objects of a command definition that write what is done to them to an event log, so that a test
// sees the steps by which a transaction and its data items are built and where each item is added:
//
//   "Number 0", "Request set", "Request read", "Reply set", "Reply read"   on the transaction
//   "New list", "Add <item> at <position>, <reserved>"                     on the data-item lists
//   "Kind 1", "Constant Integer 254", "Reference tag", "Mask 248",
//   "INFO true", "INDEX true"                                              on the data items
//
// <item> is the item as command_view.hpp shows it. The transaction keeps request and reply lists of its
// own instead of the lists handed to it, as a host may: items arrive only when they are added to the list
// that the transaction gives back.
//
// RecordCommandObjects registers these classes with the creation service; the next reference host
// that is created registers its own again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "command_view.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"

namespace tarvelo::commands::testing {

using testing_support::EventLog;

class RecordingDataItem : public host::IHartDataItem {
 public:
  explicit RecordingDataItem(EventLog log) : log_(std::move(log)) {}
  void put_Kind(std::int32_t kind) override {
    log_->push_back("Kind " + std::to_string(kind));
    kind_ = kind;
  }
  std::int32_t get_Kind() override { return kind_; }
  void put_Constant(const platform::Variant& v) override {
    log_->push_back("Constant " + testing_support::Describe(v));
    constant_ = v;
  }
  platform::Variant get_Constant() override { return constant_; }
  void put_Reference(Ref<host::IHartReference> ref) override {
    log_->push_back("Reference " + (ref ? ref->get_Name() : std::string("none")));
    ref_ = std::move(ref);
  }
  Ref<host::IHartReference> get_Reference() override { return ref_; }
  void put_Mask(std::int32_t mask) override {
    log_->push_back("Mask " + std::to_string(mask));
    mask_ = mask;
  }
  std::int32_t get_Mask() override { return mask_; }
  void put_InfoFlag(bool v) override {
    log_->push_back(std::string("INFO ") + (v ? "true" : "false"));
    info_ = v;
  }
  bool get_InfoFlag() override { return info_; }
  void put_IndexFlag(bool v) override {
    log_->push_back(std::string("INDEX ") + (v ? "true" : "false"));
    index_ = v;
  }
  bool get_IndexFlag() override { return index_; }

 private:
  EventLog log_;
  std::int32_t kind_ = -1;
  platform::Variant constant_;
  Ref<host::IHartReference> ref_;
  std::int32_t mask_ = 0;
  bool info_ = false;
  bool index_ = false;
};

// Adds where it is told (0 appends, 1 inserts at the front) and notes each addition.
class RecordingDataItemList : public host::IHartDataItemList {
 public:
  explicit RecordingDataItemList(EventLog log) : log_(std::move(log)) {}
  void Add(Ref<host::IHartDataItem> item, std::int32_t position, std::int32_t reserved) override {
    log_->push_back("Add " + Show(item) + " at " + std::to_string(position) + ", " + std::to_string(reserved));
    if (position == host::kInsertFront) {
      items_.insert(items_.begin(), std::move(item));
    } else {
      items_.push_back(std::move(item));
    }
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(items_.size()); }
  Ref<host::IHartDataItem> get_Item(std::int32_t index) override { return items_.at(static_cast<std::size_t>(index)); }

 private:
  EventLog log_;
  std::vector<Ref<host::IHartDataItem>> items_;
};

class RecordingTransaction : public host::IHartTransaction {
 public:
  explicit RecordingTransaction(EventLog log) : log_(std::move(log)) {}
  void put_Number(std::int32_t n) override {
    log_->push_back("Number " + std::to_string(n));
    number_ = n;
  }
  std::int32_t get_Number() override { return number_; }
  void put_Request(Ref<host::IHartDataItemList>) override {
    log_->push_back("Request set");
    request_ = std::make_shared<RecordingDataItemList>(log_);
  }
  Ref<host::IHartDataItemList> get_Request() override {
    log_->push_back("Request read");
    return request_;
  }
  void put_Reply(Ref<host::IHartDataItemList>) override {
    log_->push_back("Reply set");
    reply_ = std::make_shared<RecordingDataItemList>(log_);
  }
  Ref<host::IHartDataItemList> get_Reply() override {
    log_->push_back("Reply read");
    return reply_;
  }

 private:
  EventLog log_;
  std::int32_t number_ = -1;
  Ref<host::IHartDataItemList> request_;
  Ref<host::IHartDataItemList> reply_;
};

inline void RecordCommandObjects(const EventLog& log) {
  platform::RegisterClass(host::clsid::DataItem,
                          [log] { return Ref<platform::IUnknown>(std::make_shared<RecordingDataItem>(log)); });
  platform::RegisterClass(host::clsid::DataItemList, [log] {
    log->push_back("New list");
    return Ref<platform::IUnknown>(std::make_shared<RecordingDataItemList>(log));
  });
  platform::RegisterClass(host::clsid::Transaction,
                          [log] { return Ref<platform::IUnknown>(std::make_shared<RecordingTransaction>(log)); });
}

}  // namespace tarvelo::commands::testing
