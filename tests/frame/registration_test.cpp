// Item registration: names, kinds, order, and the two host lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "frame/item_names.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartItem;
using platform::HostError;
using platform::MakeRef;
using refhost::ReferenceHost;

class RegistrationTest : public ::testing::Test {
 protected:
  Ref<DDDataModel> model = MakeRef<DDDataModel>();
  ReferenceHost host{model};

  // Names of the registered items of one kind, in registration order.
  std::vector<std::string> Registered(std::int32_t kind) {
    std::vector<std::string> names;
    auto registry = host.Registry();
    for (std::int32_t i = 0; i < registry->get_Count(); ++i) {
      auto ref = registry->get_ItemAt(i)->get_Reference();
      if (ref->get_Kind() == kind) names.push_back(ref->get_Name());
    }
    return names;
  }
};

TEST_F(RegistrationTest, EveryKindRegistersItsItemsFirstToLast) {
  host.InitAll();
  struct Case {
    std::int32_t kind;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {0, 659, "header_status", "__KVX__InterfaceVersion"},
      {1, 23, "read_unique_identifier", "write_member_of_array_5"},
      {2, 269, "flow_root_hart", "menu_Simulation_Output_CH_3"},
      {4, 41, "header_status_update", "set__KVX__DTM_is_online"},
      {5, 58, "SYSUNITVOLFLOW_Refresh", "MAINTENANCESELECTREFCOND_Refresh"},
      {9, 36, "off_collection", "DTMData"},
      {8, 10, "arrVarParams1SubIdx1", "loop_warning_variables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto names = Registered(c.kind);
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
  EXPECT_EQ(host.Registry()->get_Count(), 1096);
  EXPECT_TRUE(Registered(3).empty());  // no edit displays
}

TEST_F(RegistrationTest, NamesStandAtTheirPositions) {
  host.InitAll();
  struct Case {
    std::int32_t kind;
    std::size_t position;  // counted from 1
    const char* name;
  };
  const Case cases[] = {
      {0, 3, "__KVX__LASTCOMMUNICATIONSTATUS"},
      {0, 74, "OFFVALUE"},
      {0, 83, "dummy_unit"},
      {0, 204, "COMMHARTTAGNAME"},
      {0, 268, "HMILANGUAGE"},
      {0, 307, "MAINTENANCEACQUSIITIONMODE"},
      {0, 308, "MAINTENANCEACQUSITIONPERIODE"},
      {0, 653, "RESETING_LOCAL"},
      {0, 658, "__KVX__RefreshOnConnect"},
      {2, 86, "HartGroup_Menu"},
      {2, 137, "GroupSelect_Menu1_OFFLINE"},
      {2, 260, "__KVX__connection_menu"},
      {4, 23, "TrimmCurrOutp1"},
      {4, 35, "reset_config_change_flag"},
      {4, 36, "Behavior_Reseting"},
      {4, 37, "__KVX__ResetCCFMethod"},
      {5, 22, "TOTRST1_Refresh"},
      {9, 26, "batchingbatchsumuppercent_collection"},
      {8, 9, "dynamic_variables"},
  };
  for (const Case& c : cases) {
    auto names = Registered(c.kind);
    ASSERT_GE(names.size(), c.position);
    EXPECT_EQ(names[c.position - 1], c.name) << "kind " << c.kind << " position " << c.position;
  }
}

TEST_F(RegistrationTest, ReferencesReadBackNameAndKind) {
  host.InitAll();
  struct Case {
    const char* name;
    std::int32_t kind;
  };
  for (const Case& c : {Case{"__KVX__RefreshOnConnect", 0}, Case{"__KVX__connection_menu", 2},
                        Case{"set__KVX__DTM_is_online", 4}, Case{"DTMData", 9}, Case{"CURROUTPASSIGN3", 0},
                        Case{"BATCHINGBATCHSELECTOR", 0}, Case{"StateInp1Group_Menu", 2}}) {
    auto item = host.FindItem(c.name, c.kind);
    ASSERT_TRUE(item) << c.name;
    EXPECT_EQ(item->get_Reference()->get_Name(), c.name);
    EXPECT_EQ(item->get_Reference()->get_Kind(), c.kind);
  }
}

TEST_F(RegistrationTest, NoNameTwiceNorTwoNamesEqualButForCase) {
  std::set<std::string> exact;
  std::set<std::string> folded;
  std::size_t count = 0;
  auto add = [&](const auto& table) {
    for (const ItemName& item : table) {
      std::string name(item.name);
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
      EXPECT_TRUE(exact.insert(name).second) << name;
      EXPECT_TRUE(folded.insert(lower).second) << name;
      EXPECT_GE(name.size(), 3u);
      EXPECT_LE(name.size(), 43u);
      ++count;
    }
  };
  add(kVariableNames);
  add(kCommandNames);
  add(kMenuNames);
  add(kMethodNames);
  add(kRelationNames);
  add(kCollectionNames);
  add(kArrayNames);
  EXPECT_EQ(count, 1096u);
}

TEST_F(RegistrationTest, OnlyCommandsAndRelationsEnterTheHostLists) {
  auto model_ref = host.ComponentModel();
  auto commands = host.CommandList();
  auto relations = host.RelationList();
  model->InitVariables(model_ref, commands, relations);
  model->InitMenus(model_ref, commands, relations);
  model->InitMethods(model_ref, commands, relations);
  model->InitCollections(model_ref, commands, relations);
  model->InitArrays(model_ref, commands, relations);
  const auto before = host.Registry()->get_Count();
  model->InitEditDisplays(model_ref, commands, relations);
  EXPECT_EQ(host.Registry()->get_Count(), before);
  EXPECT_EQ(commands->get_Count(), 0);
  EXPECT_EQ(relations->get_Count(), 0);

  model->InitCommands(model_ref, commands, relations);
  model->InitRelations(model_ref, commands, relations);
  ASSERT_EQ(commands->get_Count(), 23);
  ASSERT_EQ(relations->get_Count(), 58);
  EXPECT_EQ(commands->get_Item(0)->get_Name(), "read_unique_identifier");
  EXPECT_EQ(commands->get_Item(22)->get_Name(), "write_member_of_array_5");
  EXPECT_EQ(relations->get_Item(0)->get_Name(), "SYSUNITVOLFLOW_Refresh");
  EXPECT_EQ(relations->get_Item(57)->get_Name(), "MAINTENANCESELECTREFCOND_Refresh");
  // Each list entry is the very reference object of the registered item.
  for (std::int32_t i = 0; i < commands->get_Count(); ++i) {
    auto entry = commands->get_Item(i);
    auto item = host.FindItem(entry->get_Name(), host::kItemCommand);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->AsCommand()->get_Reference() == entry) << entry->get_Name();
  }
  for (std::int32_t i = 0; i < relations->get_Count(); ++i) {
    auto entry = relations->get_Item(i);
    auto item = host.FindItem(entry->get_Name(), host::kItemRefreshRelation);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->AsRefreshRelation()->get_Reference() == entry) << entry->get_Name();
  }
}

// A registry that refuses the n-th item, as a failing host would.
class FailingRegistry : public host::IHartItemRegistry {
 public:
  FailingRegistry(Ref<host::IHartItemRegistry> target, int fail_at) : target_(std::move(target)), fail_at_(fail_at) {}
  void Add(Ref<IHartItem> item) override {
    if (++added_ == fail_at_) throw HostError(platform::E_FAIL, "FailingRegistry", "registry full");
    target_->Add(item);
  }
  Ref<IHartItem> Item(Ref<host::IHartReference> ref) override { return target_->Item(ref); }
  std::int32_t get_Count() override { return target_->get_Count(); }
  Ref<IHartItem> get_ItemAt(std::int32_t index) override { return target_->get_ItemAt(index); }

 private:
  Ref<host::IHartItemRegistry> target_;
  int fail_at_;
  int added_ = 0;
};

class ModelWithRegistry : public host::IHartComponentModel {
 public:
  ModelWithRegistry(Ref<host::IHartComponentModel> target, Ref<host::IHartItemRegistry> registry)
      : target_(std::move(target)), registry_(std::move(registry)) {}
  Ref<host::IHartItemRegistry> get_Items() override { return registry_; }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return target_->get_ErrorLog(); }
  Ref<host::IHartMethodContext> BeginMethod(Ref<host::IHartMethod> method, const std::string& name) override {
    return target_->BeginMethod(method, name);
  }

 private:
  Ref<host::IHartComponentModel> target_;
  Ref<host::IHartItemRegistry> registry_;
};

TEST_F(RegistrationTest, AHostErrorEndsTheListAndKeepsWhatWasRegistered) {
  auto registry = MakeRef<FailingRegistry>(host.Registry(), 3);
  Ref<host::IHartComponentModel> failing = MakeRef<ModelWithRegistry>(host.ComponentModel(), registry);
  auto commands = host.CommandList();
  try {
    model->InitCommands(failing, commands, host.RelationList());
    FAIL() << "the registry's error did not reach the caller";
  } catch (const HostError& e) {
    EXPECT_EQ(e.code(), platform::E_FAIL);
    EXPECT_EQ(e.description(), "registry full");
  }
  EXPECT_EQ(Registered(host::kItemCommand), (std::vector<std::string>{"read_unique_identifier",
                                                                      "read_pv_current_and_percent_range"}));
  // The third command entered CommandList before the registry refused it; the rest never came.
  ASSERT_EQ(commands->get_Count(), 3);
  EXPECT_EQ(commands->get_Item(2)->get_Name(), "write_polling_address");
}

// ---- The steps for one item, seen from the host's side ----

using StepLog = std::shared_ptr<std::vector<std::string>>;

class StepReference : public host::IHartReference {
 public:
  StepReference(Ref<host::IHartReference> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  void Init(const std::string& name, std::int32_t kind) override {
    log_->push_back("Init " + name + " " + std::to_string(kind));
    inner_->Init(name, kind);
  }
  std::string get_Name() override { return inner_->get_Name(); }
  std::int32_t get_Kind() override { return inner_->get_Kind(); }

 private:
  Ref<host::IHartReference> inner_;
  StepLog log_;
};

class StepCommand : public host::IHartCommand {
 public:
  StepCommand(Ref<host::IHartCommand> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  void put_Reference(Ref<host::IHartReference> ref) override {
    log_->push_back("Reference " + ref->get_Name());
    inner_->put_Reference(ref);
  }
  Ref<host::IHartReference> get_Reference() override { return inner_->get_Reference(); }
  Ref<IHartItem> get_Item() override {
    log_->push_back("Item view");
    return inner_->get_Item();
  }
  void put_Number(std::int32_t n) override { inner_->put_Number(n); }
  std::int32_t get_Number() override { return inner_->get_Number(); }
  void put_Operation(std::int32_t op) override { inner_->put_Operation(op); }
  std::int32_t get_Operation() override { return inner_->get_Operation(); }
  Ref<host::IHartTransactionList> get_Transactions() override { return inner_->get_Transactions(); }
  void put_ResponseCodes(Ref<host::IHartResponseCodeList> list) override { inner_->put_ResponseCodes(list); }
  Ref<host::IHartResponseCodeList> get_ResponseCodes() override { return inner_->get_ResponseCodes(); }

 private:
  Ref<host::IHartCommand> inner_;
  StepLog log_;
};

class StepList : public host::IHartReferenceList {
 public:
  StepList(Ref<host::IHartReferenceList> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  void Add(Ref<host::IHartReference> ref, std::int32_t position, std::int32_t reserved) override {
    log_->push_back("CommandList " + ref->get_Name() + " at " + std::to_string(position) + ", " +
                    std::to_string(reserved));
    inner_->Add(ref, position, reserved);
  }
  std::int32_t get_Count() override { return inner_->get_Count(); }
  Ref<host::IHartReference> get_Item(std::int32_t index) override { return inner_->get_Item(index); }

 private:
  Ref<host::IHartReferenceList> inner_;
  StepLog log_;
};

class StepRegistry : public host::IHartItemRegistry {
 public:
  StepRegistry(Ref<host::IHartItemRegistry> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  void Add(Ref<IHartItem> item) override {
    log_->push_back("Register " + item->get_Reference()->get_Name());
    inner_->Add(item);
  }
  Ref<IHartItem> Item(Ref<host::IHartReference> ref) override { return inner_->Item(ref); }
  std::int32_t get_Count() override { return inner_->get_Count(); }
  Ref<IHartItem> get_ItemAt(std::int32_t index) override { return inner_->get_ItemAt(index); }

 private:
  Ref<host::IHartItemRegistry> inner_;
  StepLog log_;
};

class StepModel : public host::IHartComponentModel {
 public:
  StepModel(Ref<host::IHartComponentModel> inner, Ref<host::IHartItemRegistry> registry, StepLog log)
      : inner_(std::move(inner)), registry_(std::move(registry)), log_(std::move(log)) {}
  Ref<host::IHartItemRegistry> get_Items() override {
    log_->push_back("Items");
    return registry_;
  }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return inner_->get_ErrorLog(); }
  Ref<host::IHartMethodContext> BeginMethod(Ref<host::IHartMethod> method, const std::string& name) override {
    return inner_->BeginMethod(method, name);
  }

 private:
  Ref<host::IHartComponentModel> inner_;
  Ref<host::IHartItemRegistry> registry_;
  StepLog log_;
};

// Per item: a new item object, a new reference initialised with name and kind, the CommandList entry,
// then the item gets the very same reference, then its view goes to the registry asked for anew.
TEST_F(RegistrationTest, EachCommandTakesTheSixStepsInOrderAndTheListEntryComesBeforeTheItemHasIt) {
  auto log = std::make_shared<std::vector<std::string>>();
  // The host's own objects, made before the creation service is made to hand out recording ones.
  std::vector<Ref<host::IHartCommand>> commands;
  std::vector<Ref<host::IHartReference>> references;
  for (std::size_t i = 0; i < kCommandNames.size(); ++i) {
    commands.push_back(platform::CreateInstance<host::IHartCommand>(host::clsid::Command));
    references.push_back(platform::CreateInstance<host::IHartReference>(host::clsid::Reference));
  }
  platform::RegisterClass(host::clsid::Command, [&commands, log] {
    log->push_back("New command");
    auto inner = commands.back();
    commands.pop_back();
    return Ref<platform::IUnknown>(std::make_shared<StepCommand>(inner, log));
  });
  platform::RegisterClass(host::clsid::Reference, [&references, log] {
    log->push_back("New reference");
    auto inner = references.back();
    references.pop_back();
    return Ref<platform::IUnknown>(std::make_shared<StepReference>(inner, log));
  });
  auto registry = MakeRef<StepRegistry>(host.Registry(), log);
  Ref<host::IHartComponentModel> component_model = MakeRef<StepModel>(host.ComponentModel(), registry, log);
  Ref<host::IHartReferenceList> command_list = MakeRef<StepList>(host.CommandList(), log);

  model->InitCommands(component_model, command_list, host.RelationList());

  std::vector<std::string> expected;
  for (const ItemName& command : kCommandNames) {
    const std::string name(command.name);
    for (const std::string& step : {std::string("New command"), std::string("New reference"), "Init " + name + " 1",
                                    "CommandList " + name + " at 0, 0", "Reference " + name, std::string("Item view"),
                                    std::string("Items"), "Register " + name}) {
      expected.push_back(step);
    }
  }
  EXPECT_EQ(*log, expected);
  EXPECT_EQ(host.RelationList()->get_Count(), 0);
}

}  // namespace
}  // namespace tarvelo::frame
