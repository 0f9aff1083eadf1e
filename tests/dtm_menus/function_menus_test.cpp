// The top-level function menus and their offline twins under the modules, options and access state.
#include "dtm_menus/function_menus.hpp"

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
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::view::EntryNames;
using testing_support::view::MenuEntries;
using Lines = std::vector<std::string>;

// Each test starts from SetUp's state, with every slot at 255, every option flag at 0 and access
// state 0, and then changes only what its cases need.
class FunctionMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // As the last output case shows, 255 in all three slots leaves the output menu with just
    // CurrOutp1Group_Menu; the same 255 values fix UnconditionalMenusAndLabels' empty input menu.
    Slots(255, 255, 255);
    Options(0, 0, 0);
    // Access state 0 keeps the service blocks closed, so totBlock18_Menu and the application group
    // stay hidden unless a test raises it to 2 or more.
    host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  }
  // Writes the three slot codes as 16-bit integers. Values outside the int16 range would wrap in
  // the cast, but every case here stays between 0 and 255.
  void Slots(int e2, int e3, int e4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Variant::Integer(static_cast<std::int16_t>(e2)));
    host.SetValue("HWBLOCKTABLEENTRY3", Variant::Integer(static_cast<std::int16_t>(e3)));
    host.SetValue("HWBLOCKTABLEENTRY4", Variant::Integer(static_cast<std::int16_t>(e4)));
  }
  // Sets the three option flags read by the special-function menu; a flag of 1 adds its group and
  // 0 leaves it out.
  void Options(int dens, int batch, int advdig) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(dens)));
    host.SetValue("VERSIONINFOFCHIPBATCHFCT", Variant::Integer(static_cast<std::int16_t>(batch)));
    host.SetValue("VERSIONINFOFCHIPADVDIG", Variant::Integer(static_cast<std::int16_t>(advdig)));
  }
  // The menu's entries, after checking that its twin lists the same entries with the suffix, under the
  // same label.
  Lines Entries(const std::string& menu) {
    // Computes the online menu first, so its label and names serve as the reference for the
    // offline twin.
    auto online = host.ComputeMenuAttrs(menu);
    const std::string label = online->get_Label();
    Lines names = EntryNames(online);
    // No online entry of these menus may carry a qualifier flag, because MenuEntries appends "
    // [0]" or " [1]" only for set flags.
    for (const auto& e : MenuEntries(online)) EXPECT_EQ(e.find(" ["), std::string::npos) << e;
    auto offline = host.ComputeMenuAttrs(menu + "_OFFLINE");
    Lines twins;
    // The twin must list every online entry in the same order, each name with "_OFFLINE" appended;
    // for an empty online menu the twin must be empty too.
    for (const auto& n : names) twins.push_back(n + "_OFFLINE");
    EXPECT_EQ(EntryNames(offline), twins) << menu;
    EXPECT_EQ(offline->get_Label(), label) << menu;
    return names;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Each case is traced through the slot codes alone; options and access stay at their SetUp values.
TEST_F(FunctionMenusTest, OutputsFollowTheModulesInSlotsTwoToFour) {
  struct Case {
    int e2, e3, e4;
    Lines entries;
  };
  // From the table: 96 in both slots two and three gives three current outputs, while the last
  // case shows 96 in slot four adds none and 76 in slots two and three adds nothing to this menu.
  const Case cases[] = {
      {96, 68, 72, {"CurrOutp1Group_Menu", "CurrOutp2Group_Menu", "FreqOutp1Group_Menu", "RelayOutp1Group_Menu"}},
      {72, 96, 72,
       {"CurrOutp1Group_Menu", "CurrOutp2Group_Menu", "RelayOutp1Group_Menu", "RelayOutp2Group_Menu"}},
      {96, 96, 0, {"CurrOutp1Group_Menu", "CurrOutp2Group_Menu", "CurrOutp3Group_Menu"}},
      {68, 68, 76, {"CurrOutp1Group_Menu", "FreqOutp1Group_Menu", "FreqOutp2Group_Menu"}},
      {72, 72, 0, {"CurrOutp1Group_Menu", "RelayOutp1Group_Menu", "RelayOutp2Group_Menu"}},
      {0, 72, 72, {"CurrOutp1Group_Menu", "RelayOutp1Group_Menu", "RelayOutp2Group_Menu"}},
      {255, 255, 255, {"CurrOutp1Group_Menu"}},
      {76, 76, 96, {"CurrOutp1Group_Menu"}},
  };
  // Slots are overwritten on every pass, so no case depends on the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.e2) + "/" + std::to_string(c.e3) + "/" + std::to_string(c.e4));
    Slots(c.e2, c.e3, c.e4);
    EXPECT_EQ(Entries("OutputMenu_Menu"), c.entries);
  }
  // The label is checked once after the loop, so it does not vary with the last slot codes.
  EXPECT_EQ(host.ComputeMenuAttrs("OutputMenu_Menu")->get_Label(), "|en|OUTPUTS|de|AUSGÄNGE|fr|SORTIES|it|USCITE");
}

// The procedure is called directly with a recording kernel, so every kernel lookup it makes is
// counted.
TEST_F(FunctionMenusTest, OutputMenuReadsASlotCodeForEveryComparison) {
  EventLog log = NewLog();
  auto recording = MakeRef<RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel = recording;
  auto obj = host.FindItem("OutputMenu_Menu", host::kItemMenu)->AsMenu();
  ComputeMenuAttrs_OutputMenu_Menu(kernel, host.ComponentModel(), obj);
  // With SetUp's 255/255/255 the three slot variables are read 17 times in total, so a slot code
  // is fetched again for each comparison instead of once per menu computation.
  EXPECT_EQ(recording->Count("Variable", "HWBLOCKTABLEENTRY2") + recording->Count("Variable", "HWBLOCKTABLEENTRY3") +
                recording->Count("Variable", "HWBLOCKTABLEENTRY4"),
            17);
}

// Slot four holding 72 gives no input, and 76 in slots two and three gives none either, so only 76
// in slot four adds the status input.
TEST_F(FunctionMenusTest, StatusInputOnlyFromSlotFour) {
  Slots(76, 76, 72);
  EXPECT_TRUE(Entries("InputMenu_Menu").empty());
  Slots(0, 0, 76);
  EXPECT_EQ(Entries("InputMenu_Menu"), Lines{"StateInp1Group_Menu"});
}

TEST_F(FunctionMenusTest, AccessStateOpensTheServiceBlocks) {
  for (int access : {0, 1, 2, 3}) {
    SCOPED_TRACE(access);
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(access)));
    // States 2 and 3 both open the service blocks; 0 and 1 leave them shut.
    const bool service = access >= 2;
    Lines totalizers = {"Tot1Group_Menu", "Tot2Group_Menu", "Tot3Group_Menu"};
    // totBlock18_Menu is inserted before totBlock25_Menu, so the totalizer menu's order is Tot1 to
    // Tot3, then 18, then 25.
    if (service) totalizers.push_back("totBlock18_Menu");
    totalizers.push_back("totBlock25_Menu");
    EXPECT_EQ(Entries("TotalizerMenu_Menu"), totalizers);
    // Below state 2 the service menu and its application group are empty but still exist, and
    // their twins must be empty as well.
    EXPECT_EQ(Entries("ServiceMenu_Menu"), (service ? Lines{"ApplicationGroup_Menu"} : Lines{}));
    EXPECT_EQ(Entries("ApplicationGroup_Menu"),
              (service ? Lines{"serviceBlock7_Menu", "serviceBlock14_Menu", "serviceBlock18_Menu"} : Lines{}));
  }
  EXPECT_EQ(host.ComputeMenuAttrs("ApplicationGroup_Menu")->get_Label(),
            "|en|APPLICATION|de|ANWENDUNG|fr|APPLICATION|it|APPLICAZIONE");
}

// Entries keep the fixed order density, batching, predictive maintenance, whatever combination of
// flags is set.
TEST_F(FunctionMenusTest, SpecialFunctionsFollowTheOptionFlags) {
  struct Case {
    int dens, batch, advdig;
    Lines entries;
  };
  const Case cases[] = {
      {0, 0, 0, {}},
      {0, 0, 1, {"PredMaintenanceGroup_Menu"}},
      {1, 1, 1, {"DensFctGroup_Menu", "BatchingGroup_Menu", "PredMaintenanceGroup_Menu"}},
      {0, 1, 0, {"BatchingGroup_Menu"}},
  };
  // Options are rewritten on each pass; slots and access keep SetUp's values.
  for (const Case& c : cases) {
    Options(c.dens, c.batch, c.advdig);
    EXPECT_EQ(Entries("SpecialFctMenu_Menu"), c.entries);
  }
}

// Checked under SetUp's values, so the menus that depend on slots, options or access show their
// closed state: the input, special-function and service menus are empty and the totalizers lack
// totBlock18_Menu.
TEST_F(FunctionMenusTest, UnconditionalMenusAndLabels) {
  struct Case {
    const char* menu;
    const char* label;
    Lines entries;
  };
  const Case cases[] = {
      {"MeasVarMenu_Menu", "|en|MEASURED VARIABL|de|MESSGRÖSSEN|fr|VALEURS MESUREES|it|VARIAB.PROCESSO",
       {"MeasValuesGroup_Menu", "SysUnitGroup_Menu", "SpecUnitGroup_Menu"}},
      {"DisplayMenu_Menu", "|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE",
       {"OperationGroup_Menu", "MainLineGroup_Menu", "AddLineGroup_Menu", "InfoLineGroup_Menu"}},
      {"BasicFctMenu_Menu", "|en|BASIC FUNCTION|de|GRUNDFUNKTION|fr|FONCT. DE BASE|it|FUNZIONI BASE",
       {"HartGroup_Menu", "ProcessGroup_Menu", "SystemGroup_Menu", "SensorGroup_Menu"}},
      {"SupervisionMenu_Menu", "|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE",
       {"SupervisionSysGroup_Menu", "SupervisionInfoGroup_Menu"}},
      {"TotalizerMenu_Menu", "|en|TOTALIZERS|de|SUMMENZÄHLER|fr|TOTALISATEURS|it|TOTALIZZATORI",
       {"Tot1Group_Menu", "Tot2Group_Menu", "Tot3Group_Menu", "totBlock25_Menu"}},
      {"InputMenu_Menu", "|en|INPUTS|de|EINGÄNGE|fr|ENTREES|it|INGRESSI", {}},
      {"SpecialFctMenu_Menu", "|en|SPECIAL FUNCTION|de|SPEZIALFUNKTION|fr|FONCT. SPECIALES|it|FUNZIONI SPECIALI", {}},
      {"ServiceMenu_Menu", "|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    EXPECT_EQ(Entries(c.menu), c.entries);
    // A second computation after Entries must still give the same label.
    EXPECT_EQ(host.ComputeMenuAttrs(c.menu)->get_Label(), c.label);
  }
}

}  // namespace
}  // namespace tarvelo::dtm_menus
