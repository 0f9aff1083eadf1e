// Menus and their offline twins: fresh item lists, entry kinds and flags, conditional entries, and the
// rules by which a twin differs from its online menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/conditions.hpp"
#include "frame/entry_classes.hpp"
#include "frame/item_names.hpp"
#include "frame/menus.hpp"
#include "platform/com.hpp"
#include "refhost/host_internal.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartMenuItem;
using host::IHartMenuItemList;
using host::IHartReference;
using platform::CreateInstance;
using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
namespace clsid = host::clsid;

// One entry as the host sees it: "NAME/kind", "NAME/kind [0]", "NAME/kind [0 1]"; "none" for an entry
// without reference.
std::string Show(const Ref<IHartMenuItem>& item) {
  // Show reads the reference first, and a null reference prints "none" with its flags still
  // appended, so a run-time entry that found nothing appears as "none [0 1]".
  auto ref = item->get_Reference();
  std::string text = ref ? ref->get_Name() + "/" + std::to_string(ref->get_Kind()) : "none";
  std::string flags;
  // Only flags 0 and 1 are read. An entry with both set gives "comm_status/0 [0 1]", one with only
  // flag 1 gives "device_status/0 [1]", and a flag above index 1 would never show.
  for (int i : {0, 1}) {
    if (item->get_Flag(i)) flags += (flags.empty() ? "" : " ") + std::to_string(i);
  }
  return flags.empty() ? text : text + " [" + flags + "]";
}

// Lists the menu's current item list in host order through get_Count and get_Item, so comparing
// with an expected vector checks both which entries were added and their order.
std::vector<std::string> Entries(const Ref<IHartMenu>& menu) {
  std::vector<std::string> shown;
  // The list is fetched from the menu on each call, so after a new request this reads the list
  // that request installed, not an earlier one.
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) shown.push_back(Show(items->get_Item(i)));
  return shown;
}

// ---- Menu contents, written as a subsystem writes them ----

void Totalizer1Block(MenuBuilder& m) {
  // Each MenuBuilder call after the label appends one entry in call order; online these come back
  // as "TOTSUM1/0", "TOTOVERFLOW1/0", "TOTUNITMASS1/0".
  m.Label("|en|Totalizer 1|de|Zähler 1");
  m.Variable("TOTSUM1");
  m.Variable("TOTOVERFLOW1");
  m.Variable("TOTUNITMASS1");
}

// The middle entry, COMMHARTBUSADDRESS, is one the offline rules leave out under commBlock5_Menu,
// so that twin shows two entries where the online menu shows three.
void CommunicationBlock(MenuBuilder& m) {
  m.Label("|en|HART");
  m.Variable("COMMHARTTAGNAME");
  m.Variable("COMMHARTBUSADDRESS");
  m.Variable("COMMHARTLONGTAG");
}

// Ten entries online. Under procParaBlock21_Menu the twin leaves out four of them and marks five
// read-only, leaving six entries with only PROCPARAPRESSUREMODE unmarked.
void ProcessParameterBlock(MenuBuilder& m) {
  m.Label("|en|Zero point");
  m.Variable("PROCPARAZEROPOINT");
  m.Variable("PROCPARAZEROPOINTADJ");
  m.Variable("PROCPARADENSITYADJMODE");
  m.Variable("PROCPARAMEASUREFLUID");
  m.Variable("PROCPARADENSITYSETVAL");
  m.Variable("PROCPARAMEASUREFLUID2");
  m.Variable("PROCPARADENSITYSETVAL2");
  m.Variable("PROCPARADENSITYADJ");
  m.Variable("PROCPARARESTOREORIG");
  m.Variable("PROCPARAPRESSUREMODE");
}

// Mixes submenus, a variable and a method so that one menu covers several entry kinds; the flag
// list {1} on totBlock141_Menu shows up as "[1]".
void OperationGroup(MenuBuilder& m) {
  m.Label("|en|Operation");
  m.Menu("HartGroup_Menu");
  m.Menu("hmiBlock16_Menu");  // the display test: no twin
  m.Variable("HMILANGUAGE");
  m.Menu("totBlock141_Menu", {1});
  m.Method("__KVX__ResetCCFMethod");
}

// Conditions are evaluated while the builder runs. HasCurrentOutput3 is only asked when
// HasCurrentOutput2 holds, so CURROUTPASSIGN3 can never appear without CURROUTPASSIGN2.
void Outputs(MenuBuilder& m) {
  m.Label("|en|Outputs");
  m.Variable("CURROUTPASSIGN1");
  if (HasCurrentOutput2(m.kernel())) {
    m.Variable("CURROUTPASSIGN2");
    if (HasCurrentOutput3(m.kernel())) m.Variable("CURROUTPASSIGN3");
  }
  m.Variable("HMILANGUAGE");
  if (HasRelayOutput1(m.kernel())) m.Variable("STATERELOUTPASSIGN1");
}

// When both conditions are false, no entry is added at all; the test of a menu whose entries all
// fail relies on this.
void RelaysOnly(MenuBuilder& m) {
  m.Label("|en|Relays");
  if (HasRelayOutput1(m.kernel())) m.Variable("STATERELOUTPASSIGN1");
  if (HasRelayOutput2(m.kernel())) m.Variable("STATERELOUTPASSIGN2");
}

// Flags are given as index lists. The step-log test shows that {1, 0} still writes flag 0 before
// flag 1, so the order inside the list does not matter.
void Flagged(MenuBuilder& m) {
  m.Label("|en|Status");
  m.Variable("tag", {0});
  m.Variable("device_status", {1});
  m.Variable("comm_status", {1, 0});  // flag 0 still goes first
  m.Menu("HartGroup_Menu", {0, 1});
  // Resolved takes a callable that yields the reference while the menu is built. Here it yields an
  // empty reference, giving an entry with no reference but with both flags.
  m.Resolved([] { return Ref<IHartReference>{}; }, {0, 1});  // a run-time reference that found nothing
}

// Items() starts the entry list without setting a label, so the host's label stays, as the
// no-label test checks.
void PrintOnline(MenuBuilder& m) {
  m.Items();  // no label
  m.Variable("tag");
}

class MenusTest : public ::testing::Test {
 protected:
  // InitAll prepares the reference host before each test. Both FindItem and the value writes in
  // Slots go through this host.
  void SetUp() override { host.InitAll(); }

  // Finds the host's own menu object for a name; OnlineMenu and OfflineTwin fill that object in
  // place.
  Ref<IHartMenu> MenuObject(const std::string& name) { return host.FindItem(name, host::kItemMenu)->AsMenu(); }
  // Checks that OnlineMenu returns the very object it was handed, then reads back the entries it
  // wrote.
  std::vector<std::string> Online(const std::string& name, MenuContent content) {
    auto obj = MenuObject(name);
    auto same = obj;
    EXPECT_TRUE(OnlineMenu(kernel, host.ComponentModel(), obj, name, content) == same);
    return Entries(obj);
  }
  // The twin object is found under name + "_OFFLINE", but OfflineTwin is given the online name,
  // because the twin rules are keyed by online menu names; TableRows shows that an "_OFFLINE" name
  // matches no rule.
  std::vector<std::string> Twin(const std::string& name, MenuContent content) {
    auto obj = MenuObject(name + "_OFFLINE");
    auto same = obj;
    EXPECT_TRUE(OfflineTwin(kernel, host.ComponentModel(), obj, name, content) == same);
    return Entries(obj);
  }
  // Writes all three slot variables as 16-bit integers, so every case builds its menus against
  // values it chose itself.
  void Slots(int slot2, int slot3, int slot4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Variant::Integer(static_cast<std::int16_t>(slot2)));
    host.SetValue("HWBLOCKTABLEENTRY3", Variant::Integer(static_cast<std::int16_t>(slot3)));
    host.SetValue("HWBLOCKTABLEENTRY4", Variant::Integer(static_cast<std::int16_t>(slot4)));
  }

  // Members are initialised in declaration order. host comes before kernel, which wraps
  // host.Kernel() and appends each kernel call it passes on to log.
  ReferenceHost host{MakeRef<DDDataModel>()};
  EventLog log = NewLog();
  Ref<IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
};

// The menu starts with a stale one-item list so the test can tell a new list apart from a reused
// or cleared one.
TEST_F(MenusTest, EveryRequestHandsOverANewItemListAndLeavesTheEarlierOneAlone) {
  auto obj = MenuObject("totBlock141_Menu");
  auto stale = CreateInstance<IHartMenuItemList>(clsid::MenuItemList);
  stale->Add(CreateInstance<IHartMenuItem>(clsid::MenuItem), host::kAppend, 0);
  obj->put_Items(stale);

  OnlineMenu(kernel, host.ComponentModel(), obj, "totBlock141_Menu", Totalizer1Block);
  auto first = obj->get_Items();
  EXPECT_FALSE(first == stale);
  // A count still at 1 shows the stale list was neither filled nor emptied.
  EXPECT_EQ(stale->get_Count(), 1);  // neither reused nor cleared
  EXPECT_EQ(obj->get_Label(), "|en|Totalizer 1|de|Zähler 1");
  EXPECT_EQ(Entries(obj), (std::vector<std::string>{"TOTSUM1/0", "TOTOVERFLOW1/0", "TOTUNITMASS1/0"}));

  // A second request with the same content again installs a new list, while the first keeps its 3
  // entries, so a caller still holding it sees no change.
  OnlineMenu(kernel, host.ComponentModel(), obj, "totBlock141_Menu", Totalizer1Block);
  EXPECT_FALSE(obj->get_Items() == first);
  EXPECT_EQ(obj->get_Items()->get_Count(), 3);
  EXPECT_EQ(first->get_Count(), 3);
}

TEST_F(MenusTest, AMenuWithoutLabelLeavesTheHostsLabel) {
  // The host's label is set first so that a label written by PrintOnline would show.
  auto obj = MenuObject("menu_Print_Online");
  obj->put_Label("the host's own");
  OnlineMenu(kernel, host.ComponentModel(), obj, "menu_Print_Online", PrintOnline);
  EXPECT_EQ(obj->get_Label(), "the host's own");
  EXPECT_EQ(Entries(obj), std::vector<std::string>{"tag/0"});
}

TEST_F(MenusTest, EntriesNameTheirItemKindAndCarryTheirFlags) {
  // The expected strings fix the kind numbers reported here: variables 0, menus 2, the method 4.
  // Flags appear only where the content asked for them.
  EXPECT_EQ(Online("OperationGroup_Menu", OperationGroup),
            (std::vector<std::string>{"HartGroup_Menu/2", "hmiBlock16_Menu/2", "HMILANGUAGE/0", "totBlock141_Menu/2 [1]",
                                      "__KVX__ResetCCFMethod/4"}));
  EXPECT_EQ(Online("flow_root_status", Flagged),
            (std::vector<std::string>{"tag/0 [0]", "device_status/0 [1]", "comm_status/0 [0 1]", "HartGroup_Menu/2 [0 1]",
                                      "none [0 1]"}));
}

// A menu item that writes what is done to it to the event log.
class RecordingMenuItem : public IHartMenuItem {
 public:
  // The log is a shared handle, so entries pushed here are visible to the test that made it.
  explicit RecordingMenuItem(EventLog log) : log_(std::move(log)) {}
  void put_Reference(Ref<IHartReference> ref) override {
    log_->push_back("Reference " + (ref ? ref->get_Name() : std::string("none")));
    ref_ = ref;
  }
  Ref<IHartReference> get_Reference() override { return ref_; }
  // Each write is logged before it is stored; flags_ is a map, so a flag never written reads
  // false.
  void put_Flag(std::int32_t index, bool value) override {
    log_->push_back("Flag " + std::to_string(index) + (value ? " true" : " false"));
    flags_[index] = value;
  }
  bool get_Flag(std::int32_t index) override { return flags_[index]; }

 private:
  EventLog log_;
  Ref<IHartReference> ref_;
  std::map<std::int32_t, bool> flags_;
};

class RecordingMenuItemList : public IHartMenuItemList {
 public:
  explicit RecordingMenuItemList(EventLog log) : log_(std::move(log)) {}
  // Logs the position and reserved arguments; the step test expects "Add at 0, 0" for every entry,
  // so OnlineMenu passes 0 for both.
  void Add(Ref<IHartMenuItem> item, std::int32_t position, std::int32_t reserved) override {
    log_->push_back("Add at " + std::to_string(position) + ", " + std::to_string(reserved));
    items_.push_back(item);
  }
  std::int32_t get_Count() override { return static_cast<std::int32_t>(items_.size()); }
  // at() throws on an index outside the list instead of reading past it.
  Ref<IHartMenuItem> get_Item(std::int32_t index) override { return items_.at(static_cast<std::size_t>(index)); }

 private:
  EventLog log_;
  std::vector<Ref<IHartMenuItem>> items_;
};

TEST_F(MenusTest, AnEntryGetsItsReferenceThenFlagZeroThenFlagOneAndIsAppended) {
  EventLog steps = NewLog();
  // Registers recording factories for items and lists, so every item and list that OnlineMenu
  // creates through CreateInstance writes into steps.
  platform::RegisterClass(clsid::MenuItem,
                          [steps] { return Ref<platform::IUnknown>(std::make_shared<RecordingMenuItem>(steps)); });
  platform::RegisterClass(clsid::MenuItemList, [steps] {
    steps->push_back("New list");
    return Ref<platform::IUnknown>(std::make_shared<RecordingMenuItemList>(steps));
  });
  auto obj = MenuObject("flow_root_status");
  OnlineMenu(kernel, host.ComponentModel(), obj, "flow_root_status", Flagged);
  // One new list, then for each entry: its reference, flag 0 if set, flag 1 if set, then the
  // append. Flags that were never requested are not written at all, so no "false" lines appear.
  EXPECT_EQ(*steps, (std::vector<std::string>{
                        "New list",
                        "Reference tag", "Flag 0 true", "Add at 0, 0",
                        "Reference device_status", "Flag 1 true", "Add at 0, 0",
                        "Reference comm_status", "Flag 0 true", "Flag 1 true", "Add at 0, 0",
                        "Reference HartGroup_Menu", "Flag 0 true", "Flag 1 true", "Add at 0, 0",
                        "Reference none", "Flag 0 true", "Flag 1 true", "Add at 0, 0",
                    }));
}

// A run-time entry's reference is resolved (its values read) once its menu item exists, as a named
// entry's reference is made after its item.
void NamedThenResolved(MenuBuilder& m) {
  m.Items();
  m.Variable("tag");
  // The resolver reads HMISTATELOCKING through the kernel before returning an empty reference, so
  // the read marks where resolving happens in the sequence.
  m.Resolved([&] {
    Eq(m.kernel(), "HMISTATELOCKING", 2);
    return Ref<IHartReference>{};
  });
}

TEST_F(MenusTest, EveryEntryMakesItsItemBeforeItsReference) {
  EventLog steps = NewLog();
  // Logs each item creation; the reference factory below logs each reference creation, so the
  // order of the two is visible.
  platform::RegisterClass(clsid::MenuItem, [steps] {
    steps->push_back("New item");
    return Ref<platform::IUnknown>(std::make_shared<RecordingMenuItem>(steps));
  });
  platform::RegisterClass(clsid::Reference, [steps] {
    steps->push_back("New reference");
    return Ref<platform::IUnknown>(refhost::NewReference("", 0));
  });
  // This kernel writes into the same steps log, so kernel reads interleave with the creation
  // events.
  Ref<IHartKernel> recording{std::make_shared<RecordingKernel>(host.Kernel(), steps)};
  auto obj = MenuObject("flow_root_status");
  OnlineMenu(recording, host.ComponentModel(), obj, "flow_root_status", NamedThenResolved);
  // Named entry: item, reference, then put_Reference. Run-time entry: item, a reference created,
  // the resolver's kernel read, then "Reference none", because the resolver returned nothing.
  EXPECT_EQ(*steps, (std::vector<std::string>{"New item", "New reference", "Reference tag", "New item",
                                              "New reference", "Variable HMISTATELOCKING", "Reference none"}));
}

TEST_F(MenusTest, EntriesWhoseConditionFailsAreLeftOutAndTheOthersKeepTheirOrder) {
  struct Case {
    int slot2, slot3, slot4;
    std::vector<std::string> entries;
  };
  // Four slot settings. The first yields only the two entries without conditions; the others add
  // outputs and the relay in their fixed places.
  const Case cases[] = {
      {255, 255, 255, {"CURROUTPASSIGN1/0", "HMILANGUAGE/0"}},
      {96, 255, 255, {"CURROUTPASSIGN1/0", "CURROUTPASSIGN2/0", "HMILANGUAGE/0"}},
      {96, 96, 72, {"CURROUTPASSIGN1/0", "CURROUTPASSIGN2/0", "CURROUTPASSIGN3/0", "HMILANGUAGE/0", "STATERELOUTPASSIGN1/0"}},
      {255, 255, 72, {"CURROUTPASSIGN1/0", "HMILANGUAGE/0", "STATERELOUTPASSIGN1/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + " " + std::to_string(c.slot3) + " " + std::to_string(c.slot4));
    Slots(c.slot2, c.slot3, c.slot4);
    EXPECT_EQ(Online("measVarBlock7_Menu", Outputs), c.entries);
    // The kernel calls logged during the online build are kept, then compared with the twin's, so
    // the twin must read the same variables in the same order.
    auto online_reads = *log;
    // Clearing here leaves the log holding only the twin's reads.
    log->clear();
    // The twin shows the same entries under the same values, read from the same variables.
    EXPECT_EQ(Twin("measVarBlock7_Menu", Outputs), c.entries);
    EXPECT_EQ(*log, online_reads);
    log->clear();
  }
}

TEST_F(MenusTest, AMenuWhoseEntriesAllFailKeepsItsLabelAndAFreshEmptyList) {
  Slots(255, 255, 255);
  // With every condition false, the label is still written and a new, empty list is installed; a
  // second request replaces even that empty list.
  auto obj = MenuObject("measVarBlock7_Menu");
  OnlineMenu(kernel, host.ComponentModel(), obj, "measVarBlock7_Menu", RelaysOnly);
  auto first = obj->get_Items();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get_Count(), 0);
  EXPECT_EQ(obj->get_Label(), "|en|Relays");
  OnlineMenu(kernel, host.ComponentModel(), obj, "measVarBlock7_Menu", RelaysOnly);
  EXPECT_FALSE(obj->get_Items() == first);
}

// ---- Offline twins ----

TEST_F(MenusTest, ATwinNamesTheTwinsOfItsSubmenusAndLeavesOutASubmenuWithoutTwin) {
  // The twin drops hmiBlock16_Menu, renames submenus with "_OFFLINE", keeps their flags, and keeps
  // variables and methods unchanged.
  auto twin = MenuObject("OperationGroup_Menu_OFFLINE");
  OfflineTwin(kernel, host.ComponentModel(), twin, "OperationGroup_Menu", OperationGroup);
  EXPECT_EQ(twin->get_Label(), "|en|Operation");
  EXPECT_EQ(Entries(twin), (std::vector<std::string>{"HartGroup_Menu_OFFLINE/2", "HMILANGUAGE/0",
                                                     "totBlock141_Menu_OFFLINE/2 [1]", "__KVX__ResetCCFMethod/4"}));
}

TEST_F(MenusTest, ATwinMarksItsTableEntriesReadOnly) {
  // Online no entry is flagged; in the twin TOTSUM1 and TOTOVERFLOW1 gain flag 1, while
  // TOTUNITMASS1 stays plain and the label is copied unchanged.
  EXPECT_EQ(Online("totBlock141_Menu", Totalizer1Block),
            (std::vector<std::string>{"TOTSUM1/0", "TOTOVERFLOW1/0", "TOTUNITMASS1/0"}));
  EXPECT_EQ(Twin("totBlock141_Menu", Totalizer1Block),
            (std::vector<std::string>{"TOTSUM1/0 [1]", "TOTOVERFLOW1/0 [1]", "TOTUNITMASS1/0"}));
  EXPECT_EQ(MenuObject("totBlock141_Menu_OFFLINE")->get_Label(), "|en|Totalizer 1|de|Zähler 1");
  // The rules belong to the menu: the same content under another menu's name changes nothing.
  EXPECT_EQ(Twin("totBlock142_Menu", Totalizer1Block),
            (std::vector<std::string>{"TOTSUM1/0", "TOTOVERFLOW1/0", "TOTUNITMASS1/0"}));
}

TEST_F(MenusTest, ATwinLeavesOutItsTableEntries) {
  EXPECT_EQ(Twin("commBlock5_Menu", CommunicationBlock),
            (std::vector<std::string>{"COMMHARTTAGNAME/0", "COMMHARTLONGTAG/0"}));
  EXPECT_EQ(Online("commBlock5_Menu", CommunicationBlock),
            (std::vector<std::string>{"COMMHARTTAGNAME/0", "COMMHARTBUSADDRESS/0", "COMMHARTLONGTAG/0"}));
}

TEST_F(MenusTest, ATwinMayBothLeaveOutAndMarkReadOnly) {
  EXPECT_EQ(Twin("procParaBlock21_Menu", ProcessParameterBlock),
            (std::vector<std::string>{"PROCPARAZEROPOINT/0 [1]", "PROCPARADENSITYADJMODE/0 [1]",
                                      "PROCPARADENSITYSETVAL/0 [1]", "PROCPARADENSITYSETVAL2/0 [1]",
                                      "PROCPARARESTOREORIG/0 [1]", "PROCPARAPRESSUREMODE/0"}));
  EXPECT_EQ(Online("procParaBlock21_Menu", ProcessParameterBlock).size(), 10u);
}

TEST(OfflineTwinRulesTest, TableRows) {
  struct Case {
    const char* menu;
    const char* entry;
    bool left_out;
    bool read_only;
  };
  // Each row is a menu and entry pair. Names must match exactly: a lower-case menu name or one
  // with "_OFFLINE" finds no rule.
  const Case cases[] = {
      {"OperationGroup_Menu", "hmiBlock16_Menu", true, false},
      {"totBlock71_Menu", "TOTRST1", true, false},
      {"totBlock25_Menu", "TOTALLRST", true, false},
      {"totBlock143_Menu", "TOTSUM3", false, true},
      {"totBlock143_Menu", "TOTOVERFLOW3", false, true},
      {"totBlock143_Menu", "TOTSUM1", false, false},
      {"commBlock5_Menu", "COMMHARTBUSADDRESS", true, false},
      {"currOutpBlock152_Menu", "CURROUTPADJVAL2", false, true},
      {"pulseFreqOutpBlock321_Menu", "STATEOUTPSIMSWITCHPOINT1", false, true},
      {"stateRelOutpBlock142_Menu", "STATERELOUTPNOMINALSTATE2", false, true},
      {"stateInpBlock10_Menu", "STATEINPSIMVAL", false, true},
      {"procParaBlock21_Menu", "PROCPARAMEASUREFLUID2", true, false},
      {"procParaBlock21_Menu", "PROCPARADENSITYSETVAL2", false, true},
      {"sensParaBlock29_Menu", "SENSCORIOLISPARAC5", false, true},
      {"densityParaBlock9_Menu", "DENSITYPARAREFTEMP", false, true},
      {"batchingBlock163_Menu", "BATCHINGRSTBATCHCYCLE", false, false},
      {"batchingBlock163_Menu", "BATCHINGSTARTSTOP", false, true},
      {"maintenanceBlock10_Menu", "MAINTENANCEDOACQUISITION", false, true},
      {"supervisionBlock5_Menu", "SUPERVISIONCATEGORYPROCERROR", false, true},
      {"supervisionBlock12_Menu", "SUPERVISIONRSTFCTBLOCKFAILURE", true, false},
      {"supervisionBlock12_Menu", "SUPERVISIONSIMVAL", false, true},
      {"serviceBlock14_Menu", "SERVICECORIOLISOGAINAMPLIFIER", false, true},
      {"serviceBlock18_Menu", "SERVICECORIOLISPROCPARAPRESSURE", false, true},
      // Not in the table: the twin changes nothing.
      {"HartGroup_Menu", "COMMHARTBUSADDRESS", false, false},
      {"serviceBlock7_Menu", "SERVICECORIOLISGASMODE", false, false},
      {"totBlock141_Menu_OFFLINE", "TOTSUM1", false, false},
      {"totblock141_menu", "TOTSUM1", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " " + c.entry);
    // Both rules are checked for every row; no row in the table both leaves out and marks
    // read-only.
    EXPECT_EQ(LeftOutOfTwin(c.menu, c.entry), c.left_out);
    EXPECT_EQ(ReadOnlyInTwin(c.menu, c.entry), c.read_only);
  }
}

TEST(OfflineTwinRulesTest, EveryMenuButTheTwentyThreeHasATwin) {
  // Menus without a twin, named one by one; every other menu that is not itself a twin must have
  // one.
  const std::set<std::string_view> without_twin = {
      "root_menu", "offline_root_menu", "hot_key", "DeviceData_Menu", "MainMenu4Line_Menu", "flow_root_hart",
      "flow_root_status", "flow_root_device_revisions", "hmiBlock16_Menu", "__KVX__connection_menu", "UploadMenuDTM",
      "OfflineMenuDTM", "upload_variables", "menu_Print_Online", "menu_Print_Offline", "menu_Diagnosis",
      "menu_Header", "menu_Reset", "menu_Simulation", "menu_Simulation_Output_CH_1", "menu_Simulation_Output_CH_2",
      "menu_Simulation_Output_CH_3", "menuObserveTrend"};
  // Guards the literal, since a duplicated name would shrink the set below 23.
  ASSERT_EQ(without_twin.size(), 23u);
  int twins = 0;
  int others = 0;
  for (const auto& menu : kMenuNames) {
    const std::string_view name = menu.name;
    SCOPED_TRACE(std::string(name));
    // A twin is told apart only by its "_OFFLINE" suffix.
    if (name.ends_with("_OFFLINE")) {
      ++twins;
      EXPECT_FALSE(HasOfflineTwin(name));  // a twin has no twin of its own
      continue;
    }
    ++others;
    EXPECT_EQ(HasOfflineTwin(name), !without_twin.contains(name));
  }
  // The counts fit together: 146 menus less 23 without a twin leaves 123, the number of "_OFFLINE"
  // names.
  EXPECT_EQ(twins, 123);
  EXPECT_EQ(others, 146);
  // Each listed name must be a real menu name, so a misspelt entry fails here instead of passing
  // unseen.
  for (std::string_view name : without_twin) {
    EXPECT_NE(std::find_if(kMenuNames.begin(), kMenuNames.end(), [&](const ItemName& m) { return m.name == name; }),
              kMenuNames.end())
        << name;
  }
  // An unknown name and the empty name both report no twin.
  EXPECT_FALSE(HasOfflineTwin("no_such_menu"));
  EXPECT_FALSE(HasOfflineTwin(""));
}

}  // namespace
}  // namespace tarvelo::frame
