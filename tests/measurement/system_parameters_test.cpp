// The system parameters and their menus, as a host asks for them.
#include "measurement/system_parameters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using view::ClassFlags;
using view::EnumEntries;
using view::FloatShape;
using view::MenuEntries;

// Unlike the service values, these four are valid in every lock state; they are writable whenever
// the state is above 0.
const std::vector<std::string> kParameters = {"SYSPARAFLOWDAMPING", "SYSPARADENSITYDAMPING",
                                              "SYSPARAINSTALLEDDIRECTION", "SYSPARAPOSITIVEZERORETURN"};

class SystemParametersTest : public ::testing::Test {
 protected:
  // A fresh fixture and InitAll for each test, so a lock state set here never reaches another
  // test.
  void SetUp() override { host.InitAll(); }

  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Narrows the state to a 16-bit integer for HMISTATELOCKING; states 0 to 3 fit.
  void Lock(int state) { host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state))); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(SystemParametersTest, WritableInEveryStateButLockedAndAlwaysValid) {
  for (int state : {0, 1, 2, 3}) {
    Lock(state);
    for (const std::string& name : kParameters) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      auto obj = Variable(name);
      // Each preset is the opposite of the expected result, with class flag 9 as an extra flag
      // that must be removed.
      obj->put_Validity(false);
      obj->put_Handling(host::kHandlingWrite, true);
      obj->put_Handling(host::kHandlingRead, false);
      obj->get_Classes()->put_Flag(9, true);
      host.ComputeVarAttrs(name);
      EXPECT_TRUE(obj->get_Validity());
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Writable at states 1 to 3, read-only at state 0.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_EQ(obj->get_PreEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostReadActions(), nullptr);
      EXPECT_EQ(obj->get_PostWriteActions(), nullptr);
      // Reset first, so that the true returned next comes from the validity rule and not from the
      // flag ComputeVarAttrs just set.
      obj->put_Validity(false);
      EXPECT_TRUE(host.ComputeVarValidity(name));
    }
  }
}

TEST_F(SystemParametersTest, DampingsAreSecondsFromZeroToHundred) {
  const std::pair<const char*, const char*> labels[] = {
      {"SYSPARAFLOWDAMPING", "|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA"},
      {"SYSPARADENSITYDAMPING", "|en|DENSITY DAMPING|de|DÄMPFUNG DICHTE|fr|DENSITY DAMPING|it|SMORZ. DENSITA"},
  };
  for (const auto& [name, label] : labels) {
    SCOPED_TRACE(name);
    // The old type is kept, to show that each damping gets a new type object.
    auto earlier = Variable(name)->get_Type();
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Label(), label);
    EXPECT_EQ(obj->get_Unit(), "|en|s");
    EXPECT_FALSE(obj->get_Type() == earlier);
    // Both limits are Integer, 0 and 100, unlike the Double limits of the service floats.
    EXPECT_EQ(FloatShape(obj), "code 0, 5.2f/5.2f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0");
  }
}

TEST_F(SystemParametersTest, DirectionAndZeroReturnAreTwoEntryEnumerations) {
  struct Case {
    const char* name;
    const char* label;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"SYSPARAINSTALLEDDIRECTION",
       "|en|INSTL.DIR.SENSOR|de|EINBAURICHT.AUFN|fr|SENS INSTAL.CAPT|it|INST.DIR.SENSORE",
       {"0 |en|NORMAL FORWARD|de|NORMAL|fr|NORMAL POSITIF|it|NORMALE AVANTI",
        "1 |en|INVERS REVERSE|de|INVERS RÜCKW.|fr|INVERSENEGATIF|it|INVERSOINDIETRO"}},
      {"SYSPARAPOSITIVEZERORETURN",
       "|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|RITOR.ZERO POSIT",
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto earlier = Variable(c.name)->get_Type();
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Unit(), "");
    // Both enumerations keep their type object; each has two entries, so the limit is 1.
    EXPECT_TRUE(obj->get_Type() == earlier);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
    EXPECT_EQ(EnumEntries(obj), c.entries);
  }
}

TEST_F(SystemParametersTest, MenusOnlineAndOfflineListTheDensityDampingFirstAndMarkNothingReadOnly) {
  const std::string group_label = "|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA";
  const std::string block_label = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
  // Density damping comes before flow damping here, unlike the order of kParameters.
  const std::vector<std::string> block = {"SYSPARAINSTALLEDDIRECTION/0", "SYSPARADENSITYDAMPING/0",
                                          "SYSPARAFLOWDAMPING/0", "SYSPARAPOSITIVEZERORETURN/0"};

  auto group = host.ComputeMenuAttrs("SystemGroup_Menu");
  EXPECT_EQ(group->get_Label(), group_label);
  // The group's only entry is the block menu, of kind 2, and the offline group points at the
  // offline block.
  EXPECT_EQ(MenuEntries(group), std::vector<std::string>{"sysParaBlock5_Menu/2"});
  auto group_twin = host.ComputeMenuAttrs("SystemGroup_Menu_OFFLINE");
  EXPECT_EQ(group_twin->get_Label(), group_label);
  EXPECT_EQ(MenuEntries(group_twin), std::vector<std::string>{"sysParaBlock5_Menu_OFFLINE/2"});

  // Online and offline blocks must list the same entries with no read-only mark, unlike the
  // service blocks' offline twins.
  for (const char* name : {"sysParaBlock5_Menu", "sysParaBlock5_Menu_OFFLINE"}) {
    SCOPED_TRACE(name);
    auto menu = host.ComputeMenuAttrs(name);
    EXPECT_EQ(menu->get_Label(), block_label);
    EXPECT_EQ(MenuEntries(menu), block);
  }
}

}  // namespace
}  // namespace tarvelo::measurement
