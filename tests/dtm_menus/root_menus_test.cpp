// The root menus, the block selection and the menus beside them, as a host opens them.
#include "dtm_menus/root_menus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::KernelWrapper;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::view::EntryNames;
using testing_support::view::MenuEntries;
using Lines = std::vector<std::string>;

// A kernel whose dynamic-variable table lacks an element, or whose element lacks its digital value, or
// answers with an item of the wrong kind.
class FaultyKernel : public KernelWrapper {
 public:
  // kNoElement hides the array element, kNoMember hides the member looked up after it, and
  // kWrongKind answers that lookup with the given item.
  enum class Fault { kNoElement, kNoMember, kWrongKind };
  // The index selects which element is faulted; the wrong item is used only by kWrongKind.
  FaultyKernel(Ref<host::IHartKernel> target, std::int32_t index, Fault fault, Ref<host::IHartItem> wrong)
      : KernelWrapper(std::move(target)), index_(index), fault_(fault), wrong_(std::move(wrong)) {}

  // Forwards every element request except the faulted one under kNoElement, which returns null.
  Ref<host::IHartItem> ArrayElement(Ref<host::IHartItemArray> array, const Variant& index) override {
    // Records the element index even when that request is forwarded, so the next member lookup can
    // tell which element it belongs to.
    last_index_ = platform::ToInt32(index);  // the menus ask for the constant elements 1 and 2
    if (last_index_ == index_ && fault_ == Fault::kNoElement) return nullptr;
    return KernelWrapper::ArrayElement(array, index);
  }
  // Member lookups are faulted by the last element index seen rather than by the collection passed
  // in, so a lookup after element 1 counts as part of element 1.
  Ref<host::IHartItem> CollectionMember(Ref<host::IHartCollection> collection, const std::string& name) override {
    if (last_index_ == index_ && fault_ == Fault::kNoMember) return nullptr;
    if (last_index_ == index_ && fault_ == Fault::kWrongKind) return wrong_;
    return KernelWrapper::CollectionMember(collection, name);
  }

 private:
  std::int32_t index_;
  Fault fault_;
  Ref<host::IHartItem> wrong_;
  // Starts at 0, which matches neither faulted index, so no member lookup is faulted before the
  // first element request.
  std::int32_t last_index_ = 0;
};

class RootMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // No slot holds 255 here, so the root menus offer the block selection unless a test changes a
    // slot.
    Slots(96, 68, 72);
    for (const char* flag : {"VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPADVDIG"}) {
      host.SetValue(flag, Variant::Integer(0));
    }
    // Access state 1 keeps the service entries out of the group selection by default.
    host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  }
  void Slots(int e2, int e3, int e4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Variant::Integer(static_cast<std::int16_t>(e2)));
    host.SetValue("HWBLOCKTABLEENTRY3", Variant::Integer(static_cast<std::int16_t>(e3)));
    host.SetValue("HWBLOCKTABLEENTRY4", Variant::Integer(static_cast<std::int16_t>(e4)));
  }
  // Returns the registered menu object without computing it, so a test can run a menu procedure on
  // it directly with its own kernel.
  Ref<IHartMenu> Registered(const std::string& name) { return host.FindItem(name, host::kItemMenu)->AsMenu(); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Each root menu lists the optional block selection, then DeviceData_Menu and flow_root_hart, then
// four flagged variables.
TEST_F(RootMenusTest, RootMenusOfferTheBlockSelectionOnlyWhenNoSlotHolds255) {
  struct Case {
    int e2, e3, e4;
    bool block_selection;
  };
  const Case cases[] = {{96, 68, 72, true}, {255, 68, 72, false}, {96, 255, 72, false}, {96, 68, 255, false},
                        {0, 0, 0, true}};
  for (const char* menu : {"root_menu", "offline_root_menu"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(menu) + " " + std::to_string(c.e2) + "/" + std::to_string(c.e3) + "/" +
                   std::to_string(c.e4));
      Slots(c.e2, c.e3, c.e4);
      auto entries = MenuEntries(host.ComputeMenuAttrs(menu));
      Lines names;
      // Drops the "/kind" suffix and any flags, leaving just the names of the leading menu
      // entries.
      for (const auto& e : entries) names.push_back(e.substr(0, e.find('/')));
      Lines expected = {"DeviceData_Menu", "flow_root_hart"};
      if (c.block_selection) expected.insert(expected.begin(), "MainMenu4Line_Menu");
      // With the block selection, 3 menus plus 4 variables give 7 entries; without it, 6.
      ASSERT_EQ(entries.size(), expected.size() + 4);
      EXPECT_EQ(Lines(names.begin(), names.begin() + static_cast<long>(expected.size())), expected);
      // The two fixed menus sit just before the four variables, whether or not the block selection
      // is present.
      EXPECT_EQ(entries[expected.size() - 2], "DeviceData_Menu/2");
      EXPECT_EQ(entries[expected.size() - 1], "flow_root_hart/2");
      // The two dynamic values, then the two nominal values, each with both flags.
      for (std::size_t i = expected.size(); i < entries.size(); ++i) {
        EXPECT_NE(entries[i].find("/0 [0] [1]"), std::string::npos) << entries[i];
      }
      EXPECT_EQ(entries[entries.size() - 2], "CURROUTPNOMINALCURR1/0 [0] [1]");
      EXPECT_EQ(entries[entries.size() - 1], "FREQOUTPNOMINALVAL1/0 [0] [1]");
      EXPECT_TRUE(host.ErrorLog().empty());
    }
  }
  // Both labels are read after the loops; they do not depend on the slot codes.
  EXPECT_EQ(host.ComputeMenuAttrs("root_menu")->get_Label(), "Online|fr|Exploitation|de|Online|kt|onnrainn");
  EXPECT_EQ(host.ComputeMenuAttrs("offline_root_menu")->get_Label(), "|en|Offline");
}

// Every slot holds 255 before the procedure runs, so the block selection is refused already at
// slot two.
TEST_F(RootMenusTest, TheSlotCodesAreEachReadOnceInOrder) {
  EventLog log = NewLog();
  auto kernel = MakeRef<RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> k = kernel;
  auto obj = Registered("root_menu");
  Slots(255, 255, 255);
  ComputeMenuAttrs_root_menu(k, host.ComponentModel(), obj);
  Lines reads;
  // Keeps only the kernel's variable lookups from the recorded log, dropping every other kind of
  // call.
  for (const auto& line : *log) {
    if (line.rfind("Variable ", 0) == 0) reads.push_back(line);
  }
  // All three slot codes are read once each, in the order two, three, four, even though slot two
  // alone already rules out the block selection.
  EXPECT_EQ(reads, (Lines{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4"}));
}

// Faults in one dynamic value are logged, and the menu is still completed with an empty entry in
// that place.
TEST_F(RootMenusTest, UnresolvedDynamicValuesAreLoggedUnderTheirOwnTexts) {
  using Fault = FaultyKernel::Fault;
  const std::string nothing = ": reference evaluates to Nothing";
  const std::string wrong = ": reference must evaluate to variables, menus, edit displays, or methods ";
  struct Case {
    const char* menu;
    std::int32_t index;
    Fault fault;
    Lines log;
  };
  // Each element of each root menu has its own location text, which prefixes the logged message.
  const std::string r1 = "11/51/0301x/qv510301x.ddl:15595, 32";
  const std::string r2 = "11/51/0301x/qv510301x.ddl:15596, 40";
  const std::string o1 = "11/51/0301x/qv510301x.ddl:15578, 40";
  const std::string o2 = "11/51/0301x/qv510301x.ddl:15579, 40";
  // A missing element logs two messages, while a missing member or a wrong kind logs one.
  const Case cases[] = {
      {"root_menu", 1, Fault::kNoElement, {r1 + nothing, r1 + nothing}},
      {"root_menu", 2, Fault::kNoMember, {r2 + nothing}},
      {"root_menu", 1, Fault::kWrongKind, {r1 + wrong}},
      {"root_menu", 2, Fault::kNoElement, {r2 + nothing, r2 + nothing}},
      {"offline_root_menu", 1, Fault::kNoElement, {o1 + nothing, o1 + nothing}},
      {"offline_root_menu", 1, Fault::kNoMember, {o1 + nothing}},
      {"offline_root_menu", 2, Fault::kWrongKind, {o2 + wrong}},
  };
  // An item array is returned under kWrongKind, which the menus reject because an entry must
  // resolve to a variable, menu, edit display or method.
  auto wrong_item = host.FindItem("dynamic_variables", host::kItemItemArray);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + " element " + std::to_string(c.index));
    // The log is cleared per case, so each comparison sees only that case's messages.
    host.ClearErrorLog();
    Ref<host::IHartKernel> k = MakeRef<FaultyKernel>(host.Kernel(), c.index, c.fault, wrong_item);
    auto obj = Registered(c.menu);
    // Both procedures share a signature, so one is picked at run time by the case's menu name.
    auto procedure = std::string(c.menu) == "root_menu" ? ComputeMenuAttrs_root_menu : ComputeMenuAttrs_offline_root_menu;
    procedure(k, host.ComponentModel(), obj);
    EXPECT_EQ(host.ErrorLog(), c.log);
    auto entries = MenuEntries(obj);
    // SetUp's slots 96/68/72 keep the block selection, giving 3 menus, 2 dynamic values and 2
    // nominal values.
    ASSERT_EQ(entries.size(), 7u);
    // Element 1 is the entry after the three menus, at index 3, and element 2 is at index 4.
    const std::size_t faulty = c.index == 1 ? 3 : 4;
    const std::size_t other = c.index == 1 ? 4 : 3;
    // The faulted entry has no reference but keeps both qualifier flags.
    EXPECT_EQ(entries[faulty], "<none> [0] [1]");
    EXPECT_NE(entries[other], "<none> [0] [1]");
    // The first nominal value follows as usual, so one failing element does not stop the rest of
    // the menu.
    EXPECT_EQ(entries[5], "CURROUTPNOMINALCURR1/0 [0] [1]");
  }
}

// Both menus open the group selection followed by the device data; the offline one uses the
// offline group-select twin.
TEST_F(RootMenusTest, BlockSelectionAndOfflineDtmMenu) {
  EXPECT_EQ(MenuEntries(host.ComputeMenuAttrs("MainMenu4Line_Menu")), (Lines{"GroupSelect_Menu1/2", "DeviceData_Menu/2"}));
  EXPECT_EQ(host.ComputeMenuAttrs("MainMenu4Line_Menu")->get_Label(),
            "|en|BLOCK SELECTION|de|BLOCK AUSWAHL|fr|BLOCK SELECTION|it|SELEZIONE BLOCCO");
  auto offline = host.ComputeMenuAttrs("OfflineMenuDTM");
  EXPECT_EQ(offline->get_Label(), "Offline");
  EXPECT_EQ(MenuEntries(offline), (Lines{"GroupSelect_Menu1_OFFLINE/2", "DeviceData_Menu/2"}));
}

// Slot four, the option flags and the access state together decide the group menus; slots two and
// three stay at 96 and 68.
TEST_F(RootMenusTest, GroupSelectionFollowsSlotFourOptionsAndAccess) {
  struct Case {
    const char* what;
    int slot4;
    int dens, batch, advdig;
    int access;
    Lines entries;
  };
  const Lines base = {"MeasVarMenu_Menu", "DisplayMenu_Menu", "TotalizerMenu_Menu", "OutputMenu_Menu",
                      "BasicFctMenu_Menu", "SupervisionMenu_Menu"};
  // From the cases: slot four holding 76 adds the input menu after the outputs, any option flag
  // adds the special-function menu after the basic functions, and access 2 or more appends the
  // service menu.
  const Case cases[] = {
      {"relay in slot 4, no options, customer access", 72, 0, 0, 0, 1, base},
      {"everything", 76, 1, 1, 1, 2,
       {"MeasVarMenu_Menu", "DisplayMenu_Menu", "TotalizerMenu_Menu", "OutputMenu_Menu", "InputMenu_Menu",
        "BasicFctMenu_Menu", "SpecialFctMenu_Menu", "SupervisionMenu_Menu", "ServiceMenu_Menu"}},
      {"batching only, administrator", 72, 0, 1, 0, 3,
       {"MeasVarMenu_Menu", "DisplayMenu_Menu", "TotalizerMenu_Menu", "OutputMenu_Menu", "BasicFctMenu_Menu",
        "SpecialFctMenu_Menu", "SupervisionMenu_Menu", "ServiceMenu_Menu"}},
      {"advanced diagnosis only, locked", 0, 0, 0, 1, 0,
       {"MeasVarMenu_Menu", "DisplayMenu_Menu", "TotalizerMenu_Menu", "OutputMenu_Menu", "BasicFctMenu_Menu",
        "SpecialFctMenu_Menu", "SupervisionMenu_Menu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slots(96, 68, c.slot4);
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(c.dens)));
    host.SetValue("VERSIONINFOFCHIPBATCHFCT", Variant::Integer(static_cast<std::int16_t>(c.batch)));
    host.SetValue("VERSIONINFOFCHIPADVDIG", Variant::Integer(static_cast<std::int16_t>(c.advdig)));
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(c.access)));
    auto online = host.ComputeMenuAttrs("GroupSelect_Menu1");
    EXPECT_EQ(EntryNames(online), c.entries);
    Lines twins;
    // As in the function menus, each offline entry is the online name with "_OFFLINE" appended,
    // and both menus share one label.
    for (const auto& name : c.entries) twins.push_back(name + "_OFFLINE");
    auto offline = host.ComputeMenuAttrs("GroupSelect_Menu1_OFFLINE");
    EXPECT_EQ(EntryNames(offline), twins);
    EXPECT_EQ(offline->get_Label(), "|en|Group Select|de|Gruppenwahl|fr|Fonctions|it|Selez. Gruppo");
    EXPECT_EQ(online->get_Label(), offline->get_Label());
  }
}

TEST_F(RootMenusTest, DeviceDataHotKeyAndHeader) {
  auto device = host.ComputeMenuAttrs("DeviceData_Menu");
  EXPECT_EQ(device->get_Label(), "|en|Device Data|de|Geraete Daten");
  // Every device data entry carries flag 0 only.
  EXPECT_EQ(MenuEntries(device), (Lines{"tag/0 [0]", "descriptor/0 [0]", "message/0 [0]", "date/0 [0]"}));

  Slots(0, 0, 0);  // no channel fitted: every assignment is listed all the same
  auto hot = host.ComputeMenuAttrs("hot_key");
  EXPECT_EQ(hot->get_Label(), "Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-");
  EXPECT_EQ(MenuEntries(hot),
            (Lines{"flow_root_status/2", "TOTASSIGN1/0", "CURROUTPASSIGN1/0", "PULSEFREQOUTPOPERATIONMODE1/0",
                   "FREQOUTPASSIGN1/0", "PULSEOUTPASSIGN1/0", "STATEOUTPASSIGN1/0", "STATERELOUTPASSIGN1/0",
                   "STATEINPASSIGN/0", "write_protect/0 [0] [1]"}));

  auto header = host.ComputeMenuAttrs("menu_Header");
  EXPECT_EQ(header->get_Label(), "Header");
  // The header shows write_protect with no flags, unlike in the hot key.
  EXPECT_EQ(MenuEntries(header), (Lines{"device_type/0", "software_revision/0", "tag/0", "MEASVARVOLFLOW/0",
                                        "CURROUTPNOMINALCURR1/0", "header_status/0", "write_protect/0"}));
}

}  // namespace
}  // namespace tarvelo::dtm_menus
