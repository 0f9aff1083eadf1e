// The measured-value menus: the group menu's conditional blocks, the blocks' entries, and the twins.
#include "measurement/measured_value_menus.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using Lines = std::vector<std::string>;

// "name/kind", with " [flags]" when any qualifier flag is set.
Lines Entries(const Ref<host::IHartMenu>& menu) {
  // Unlike the shared view helper, this one folds flags 0 and 1 into a single " [flags]" mark.
  // Expected lists without that mark therefore show that no entry carries a qualifier.
  Lines shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    if (item->get_Flag(0) || item->get_Flag(1)) text += " [flags]";
    shown.push_back(text);
  }
  return shown;
}

// The entries of block 7, which the group menu always offers.
const Lines kMainValues = {"MEASVARMASSFLOW/0",   "MEASVARVOLFLOW/0",    "MEASVARSTDVOLFLOW/0",
                           "MEASVARDENSITY/0",    "MEASVARSTDDENSITY/0", "MEASVARTEMPERATURE/0"};
// The eighteen entries of block 24, offered with an active density function.
const Lines kAdditionalValues = {
    "MEASVARTARGMASSFLOW/0",    "MEASVARTARGPERCMASSFLOW/0", "MEASVARTARGVOLFLOW/0",   "MEASVARTARGPERCVOLFLOW/0",
    "MEASVARTARGSTDVOLFLOW/0",  "MEASVARCARRMASSFLOW/0",     "MEASVARCARRPERCMASSFLOW/0", "MEASVARCARRVOLFLOW/0",
    "MEASVARCARRPERCVOLFLOW/0", "MEASVARCARRSTDVOLFLOW/0",   "MEASVARTARGPERCMASSFLOW2/0", "MEASVARDEGREESPECFCT/0",
    "MEASVARDEGREESPECFCT2/0",  "MEASVARDEGREESPECFCT3/0",   "MEASVARDEGREESPECFCT4/0", "MEASVARDEGREESPECFCT5/0",
    "MEASVARDEGREESPECFCT6/0",  "MEASVARDENSFCTOTHER/0"};
// The two entries of block 25, offered with the viscosity option.
const Lines kViscosityValues = {"MEASVARDYNVISCOSITY/0", "MEASVARKINVISCOSITY/0"};

class MeasuredValueMenusTest : public ::testing::Test {
 protected:
  MeasuredValueMenusTest() { host.InitAll(); }

  // Sets the density option, the chosen density function and the viscosity option, which are the
  // three values the group menu reads.
  void Device(int density_option, int density_function, int viscosity_option) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(density_option)));
    host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(static_cast<std::int16_t>(density_function)));
    host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(static_cast<std::int16_t>(viscosity_option)));
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(MeasuredValueMenusTest, GroupOffersTheAdditionalValuesWithAnActiveDensityFunctionAndViscositiesWithTheOption) {
  struct Case {
    int density_option;
    int density_function;
    int viscosity_option;
    Lines blocks;  // block numbers offered, in order
  };
  // Block 24 needs density option 1 and a function other than 0, and block 25 needs viscosity
  // option 1. The group menu lists blocks in the order 7, 24, 25. For example, row {1, 8, 1}
  // offers all three blocks.
  const Case cases[] = {
      {0, 0, 0, {"7"}},
      {0, 3, 0, {"7"}},  // no density functions: the function chosen does not matter
      {1, 0, 0, {"7"}},  // density functions, none chosen
      {1, 1, 0, {"7", "24"}},
      {1, 9, 0, {"7", "24"}},
      {0, 0, 1, {"7", "25"}},
      {1, 0, 1, {"7", "25"}},
      {1, 8, 1, {"7", "24", "25"}},
      {2, 5, 2, {"7"}},  // an option flag counts only at 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.density_option << " " << c.density_function << " " << c.viscosity_option);
    Device(c.density_option, c.density_function, c.viscosity_option);
    Lines online;
    Lines offline;
    // Builds the expected names from the block numbers, so online and offline differ only by the
    // "_OFFLINE" suffix.
    for (const std::string& block : c.blocks) {
      online.push_back("measVarBlock" + block + "_Menu/2");
      offline.push_back("measVarBlock" + block + "_Menu_OFFLINE/2");
    }
    auto menu = host.ComputeMenuAttrs("MeasValuesGroup_Menu");
    EXPECT_EQ(menu->get_Label(), "|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI");
    EXPECT_EQ(Entries(menu), online);
    auto twin = host.ComputeMenuAttrs("MeasValuesGroup_Menu_OFFLINE");
    EXPECT_EQ(twin->get_Label(), "|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI");
    EXPECT_EQ(Entries(twin), offline);
  }
}

TEST_F(MeasuredValueMenusTest, GroupReadsBothDensityTermsThenTheViscosityOption) {
  Device(0, 0, 0);
  EventLog log = NewLog();
  // Wraps the host's kernel so that every variable read during the computation is appended to the
  // log.
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  // Calls the data model directly with the recording kernel, because the host's own
  // ComputeMenuAttrs would not pass through the log.
  auto model = MakeRef<frame::DDDataModel>();
  for (const char* name : {"MeasValuesGroup_Menu", "MeasValuesGroup_Menu_OFFLINE"}) {
    SCOPED_TRACE(name);
    // Clears the log for each menu, so each one must make the full sequence of reads on its own.
    log->clear();
    auto obj = host.FindItem(name, host::kItemMenu)->AsMenu();
    std::string menu = name;
    model->ComputeMenuAttrs(kernel, host.ComponentModel(), menu, obj);
    // Even with density option 0, the function is read as well. Both density terms are evaluated
    // before the viscosity option is read.
    EXPECT_EQ(*log, (Lines{"Variable VERSIONINFOFCHIPDENSFCT", "Variable DENSITYPARADENSFUNCTIONASSIGN",
                           "Variable VERSIONINFOFCHIPVISCOSITY"}));
  }
}

// The blocks are unconditional and read nothing; their twins are identical and mark nothing read-only.
TEST_F(MeasuredValueMenusTest, BlocksListTheirValuesWhateverTheOptionsOnlineAndOffline) {
  Device(0, 0, 0);
  struct Case {
    const char* menu;
    const char* label;
    // Holds a reference to one of the file-level lists, which outlive the cases array.
    const Lines& entries;
  };
  const Case cases[] = {
      {"measVarBlock7_Menu", "|en|MAIN VALUES|de|HAUPTWERTE|fr|MAIN VALUES|it|VALORI PRINCIP.", kMainValues},
      {"measVarBlock24_Menu", "|en|ADD.VALUES|de|ZUSATZWERTE|fr|ADD.VALUES|it|VALORI ADDIZION.", kAdditionalValues},
      {"measVarBlock25_Menu", "|en|ADD.VALUES VISC.|de|ZUS. WERTE VISK.|fr|ADD.VALUES VISC.|it|ADD.VALUES VISC.",
       kViscosityValues},
  };
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : cases) {
    // Each block and its offline twin must give the same label and entries.
    for (const std::string& name : {std::string(c.menu), std::string(c.menu) + "_OFFLINE"}) {
      SCOPED_TRACE(name);
      auto obj = host.FindItem(name, host::kItemMenu)->AsMenu();
      std::string menu = name;
      model->ComputeMenuAttrs(kernel, host.ComponentModel(), menu, obj);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(Entries(obj), c.entries);
    }
  }
  // After all six computations the log is still empty, so none of the blocks reads any variable.
  EXPECT_TRUE(log->empty());
}

}  // namespace
}  // namespace tarvelo::measurement
