// Span, time constant, failsafe mode, terminal number and actual current.
#include "current_outputs/settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "current_view.hpp"

namespace tarvelo::current_outputs {
namespace {

using namespace testview;  // NOLINT(google-build-using-namespace)
using testing_support::view::EnumValues;
using platform::MakeRef;
using refhost::ReferenceHost;

// The four families that are valid only while their output is assigned; the terminal number,
// tested apart, stays valid through assignment 0.
const char* const kAssignedFamilies[] = {"CURROUTPSPAN", "CURROUTPTIMECONST", "CURROUTPFAILSAFEMODE",
                                         "CURROUTPNOMINALCURR"};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // State 1, in which span, time constant and failsafe mode can be written.
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(host, 255, 255);
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(SettingsTest, OutputOneOffLeavesOnlyTheTerminalNumberValid) {
  host.SetValue("CURROUTPASSIGN1", Int(0));
  for (const char* family : kAssignedFamilies) {
    EXPECT_FALSE(host.ComputeVarValidity(std::string(family) + "1")) << family;
    EXPECT_FALSE(host.ComputeVarAttrs(std::string(family) + "1")->get_Validity()) << family;
  }
  // The terminal number does not follow the assignment.
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPTERMINALNO1"));
  // Any non-zero assignment, here 9, makes all four valid again.
  host.SetValue("CURROUTPASSIGN1", Int(9));
  for (const char* family : kAssignedFamilies) EXPECT_TRUE(host.ComputeVarValidity(std::string(family) + "1"));
}

TEST_F(SettingsTest, AbsentOutputInvalidatesAllFiveWhateverItsAssignment) {
  host.SetValue("CURROUTPASSIGN2", Int(5));
  host.SetValue("CURROUTPASSIGN3", Int(5));
  // Neither slot holds 96, so output 2 is absent and even its terminal number is invalid.
  Slots(host, 68, 72);
  for (const char* family : kAssignedFamilies) EXPECT_FALSE(host.ComputeVarValidity(std::string(family) + "2"));
  EXPECT_FALSE(host.ComputeVarValidity("CURROUTPTERMINALNO2"));
  // With both slots at 96, output 3 is present and assigned 5, so all five are valid.
  Slots(host, 96, 96);
  for (const char* family : kAssignedFamilies) EXPECT_TRUE(host.ComputeVarValidity(std::string(family) + "3"));
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPTERMINALNO3"));
  // Assignment 0 on a present output invalidates the four families but keeps the terminal number
  // valid.
  host.SetValue("CURROUTPASSIGN3", Int(0));
  for (const char* family : kAssignedFamilies) EXPECT_FALSE(host.ComputeVarValidity(std::string(family) + "3"));
  EXPECT_TRUE(host.ComputeVarValidity("CURROUTPTERMINALNO3"));
}

TEST_F(SettingsTest, SpansOfTheHartOutputAndOfTheModules) {
  Slots(host, 96, 96);
  auto first = host.ComputeVarAttrs("CURROUTPSPAN1");
  EXPECT_EQ(first->get_Label(), "|en|CURRENT SPAN|de|STROMBEREICH|fr|GAMME COURANT|it|CAMPO USC.CORREN");
  // Output 1 offers 2, 5, 7 and 9 while the modules offer 0, 1, 3, 4, 6 and 8: the sets do not
  // overlap, and each enum limit is the largest value of its set.
  EXPECT_EQ(EnumValues(first), (std::vector<std::int32_t>{2, 5, 7, 9}));
  EXPECT_EQ(first->get_Type()->get_EnumLimit(), 9);
  EXPECT_EQ(first->get_Type()->get_EnumEntry(2)->get_Description(), "|en|4-20mA(25mA)HART");
  for (const char* name : {"CURROUTPSPAN2", "CURROUTPSPAN3"}) {
    auto v = host.ComputeVarAttrs(name);
    EXPECT_EQ(EnumValues(v), (std::vector<std::int32_t>{0, 1, 3, 4, 6, 8})) << name;
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 8) << name;
    EXPECT_EQ(v->get_Type()->get_EnumEntry(0)->get_Description(), "|en|0-20mA(25 mA)");
    EXPECT_EQ(v->get_Type()->get_EnumEntry(1)->get_Description(), "|en|4-20mA(25 mA)");
  }
}

TEST_F(SettingsTest, FailsafeAndTerminalLists) {
  auto failsafe = host.ComputeVarAttrs("CURROUTPFAILSAFEMODE1");
  // The failsafe and terminal lists both run from 0 to 3; entry 3 of each is checked by its
  // description.
  EXPECT_EQ(EnumValues(failsafe), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(failsafe->get_Type()->get_EnumLimit(), 3);
  EXPECT_EQ(failsafe->get_Type()->get_EnumEntry(3)->get_Description(),
            "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE");
  auto terminal = host.ComputeVarAttrs("CURROUTPTERMINALNO3");
  EXPECT_EQ(terminal->get_Label(), "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
  EXPECT_EQ(EnumValues(terminal), (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(terminal->get_Type()->get_EnumEntry(3)->get_Description(), "|en|20+ / 21-");
}

TEST_F(SettingsTest, HandlingByAccessState) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const char* name : {"CURROUTPSPAN1", "CURROUTPTIMECONST1", "CURROUTPFAILSAFEMODE1"}) {
      auto v = host.ComputeVarAttrs(name);
      EXPECT_TRUE(v->get_Handling(host::kHandlingRead)) << name << state;
      // Span, time constant and failsafe mode can be written in any state above 0; the terminal
      // number and actual current below stay read-only in all four states.
      EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0) << name << state;
    }
    for (const char* name : {"CURROUTPTERMINALNO1", "CURROUTPNOMINALCURR1"}) {
      auto v = host.ComputeVarAttrs(name);
      EXPECT_TRUE(v->get_Handling(host::kHandlingRead)) << name << state;
      EXPECT_FALSE(v->get_Handling(host::kHandlingWrite)) << name << state;
    }
  }
}

TEST_F(SettingsTest, TimeConstantAndActualCurrentRanges) {
  auto time = host.ComputeVarAttrs("CURROUTPTIMECONST2");
  EXPECT_EQ(time->get_Unit(), "|en|s");
  EXPECT_EQ(time->get_Type()->get_TypeCode(), host::kTypeFloat);
  EXPECT_EQ(time->get_Type()->get_DisplayFormat(), "5.2f");
  // The time constant runs from 0.01 to 100 seconds; the limits are held as a double and an
  // integer.
  EXPECT_TRUE(platform::Equal(time->get_Type()->get_MinValue(0), Variant::Double(0.01)));
  EXPECT_TRUE(platform::Equal(time->get_Type()->get_MaxValue(0), Variant::Integer(100)));
  auto current = host.ComputeVarAttrs("CURROUTPNOMINALCURR1");
  EXPECT_EQ(current->get_Label(), "|en|ACTUAL CURRENT|de|ISTWERT STROM|fr|COURANT NOM.|it|CORRENTENOMIN.");
  // Of class flags 0 to 12, only flags 2 and 9 are set on the actual current.
  for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(current->get_Classes()->get_Flag(flag), flag == 2 || flag == 9);
  EXPECT_EQ(current->get_Unit(), "|en|mA");
  EXPECT_EQ(current->get_Type()->get_EditFormat(), "5.2f");
  EXPECT_TRUE(platform::Equal(current->get_Type()->get_MinValue(0), Variant::Integer(0)));
  // The actual current ranges from 0 to 1e21 mA.
  EXPECT_TRUE(platform::Equal(current->get_Type()->get_MaxValue(0), Variant::Double(1e21)));
}

}  // namespace
}  // namespace tarvelo::current_outputs
