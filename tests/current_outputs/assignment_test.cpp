// The current output assignments: presence of outputs 2 and 3, the option-dependent list, and the
// re-reads of a new assignment.
#include "current_outputs/assignment.hpp"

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

using CodeList = std::vector<std::int32_t>;
// Codes offered with every option off; they are also the first seven codes of
// transmitter_variables.
const CodeList kPlain{0, 2, 5, 6, 7, 8, 9};

// Appends extra after the base codes, so every expected list assumes option entries follow the
// base entries in ascending code order.
CodeList With(CodeList extra) {
  CodeList all = kPlain;
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

class AssignmentTest : public ::testing::Test {
 protected:
  // Starts from state 1 with all seven option variables 0 and slots two and three at 255. In this
  // state output 1 offers only the base list and outputs 2 and 3 are absent.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    for (const char* option : {"VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPADVDIG",
                               "VERSIONINFOFCHIPVISCOSITY", "DENSITYPARADENSFUNCTIONASSIGN",
                               "DENSITYPARAFLEXDENSMODE", "MAINTENANCEACQUSIITIONMODE"}) {
      host.SetValue(option, Int(0));
    }
    Slots(host, 255, 255);
  }
  // Enumerated values of output 1's assignment at the current state, in list order.
  CodeList List() { return EnumValues(host.ComputeVarAttrs("CURROUTPASSIGN1")); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Output 2 is present when either slot two or slot three is 96, and output 3 only when both are.
// Slot four and the values 68 and 72 make no output present.
TEST_F(AssignmentTest, PresenceOfOutputsTwoAndThreeFollowsSlotsTwoAndThree) {
  struct Case {
    int slot2, slot3, slot4;
    bool second, third;
  };
  const Case cases[] = {
      {96, 68, 255, true, false}, {68, 96, 255, true, false}, {96, 96, 255, true, true},
      {255, 255, 96, false, false}, {68, 72, 76, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + "/" + std::to_string(c.slot3) + "/" + std::to_string(c.slot4));
    Slots(host, c.slot2, c.slot3);
    host.SetValue("HWBLOCKTABLEENTRY4", Int(c.slot4));
    // Output 1 is valid in every case, including when no slot is 96.
    EXPECT_TRUE(host.ComputeVarValidity("CURROUTPASSIGN1"));
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPASSIGN2"), c.second);
    EXPECT_EQ(host.ComputeVarValidity("CURROUTPASSIGN3"), c.third);
    // The validity carried in the attributes agrees with the separate validity request.
    EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGN2")->get_Validity(), c.second);
    auto absent_or_not = host.ComputeVarAttrs("CURROUTPASSIGN3");
    EXPECT_EQ(absent_or_not->get_Validity(), c.third);
    // an absent output still gets its full attributes
    EXPECT_EQ(absent_or_not->get_Label(),
              "|en|ASSIGN CURRENT|de|ZUORDNUNG STROM|fr|AFFECT.SOR.COUR.|it|ASSEGN. CORRENTE");
    // Even an absent output offers the base list.
    EXPECT_EQ(EnumValues(absent_or_not), kPlain);
  }
}

// With both outputs present, all three assignments carry identical attributes. Among class flags 0
// to 12 only flag 2 is set, and there is one post-edit action and no pre-edit action.
TEST_F(AssignmentTest, AttributesOfAllThree) {
  Slots(host, 96, 96);
  for (const char* name : {"CURROUTPASSIGN1", "CURROUTPASSIGN2", "CURROUTPASSIGN3"}) {
    SCOPED_TRACE(name);
    auto v = host.ComputeVarAttrs(name);
    EXPECT_TRUE(v->get_Validity());
    for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(v->get_Classes()->get_Flag(flag), flag == 2) << flag;
    EXPECT_EQ(v->get_Help(), "");
    EXPECT_EQ(v->get_Unit(), "");
    EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
    EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{});
    auto type = v->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(type->get_Size(), 1);
    // The limit stays 499 whichever entries are offered, as the testpoint test also checks.
    EXPECT_EQ(type->get_EnumLimit(), 499);
    EXPECT_EQ(type->get_EnumEntry(0)->get_Description(), "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
    EXPECT_EQ(type->get_EnumEntry(9)->get_Description(),
              "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA");
    EXPECT_EQ(type->get_EnumEntry(9)->get_Help(), "");
  }
}

// Read is always allowed, and write only for states greater than 0, checked for states 0 through
// 3.
TEST_F(AssignmentTest, WriteOnlyWhileUnlocked) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    auto v = host.ComputeVarAttrs("CURROUTPASSIGN1");
    EXPECT_TRUE(v->get_Handling(host::kHandlingRead)) << state;
    EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0) << state;
  }
}

// Code 11 is offered only at state 3; state 2 still gives the base list.
TEST_F(AssignmentTest, TestpointsOnlyInAdministratorAccess) {
  host.SetValue("HMISTATELOCKING", Int(2));
  EXPECT_EQ(List(), kPlain);
  host.SetValue("HMISTATELOCKING", Int(3));
  EXPECT_EQ(List(), With({11}));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGN1")->get_Type()->get_EnumLimit(), 499);
}

// With the option off (0), no concentration codes appear. Function 1 gives 12 to 21; function 9
// gives 12, 13, 17, 18 for modes 0 and 2, 14, 15, 19, 20 for modes 1 and 3, and 29 for modes 4 and
// 5. Functions 2 to 8 give one code each, from 22 to 28, and function 0 gives none.
TEST_F(AssignmentTest, ConcentrationEntriesFollowTheDensityFunction) {
  struct Case {
    int option, function, mode;
    CodeList extra;
  };
  const Case cases[] = {
      {1, 1, 0, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
      {0, 1, 0, {}},
      {1, 9, 0, {12, 13, 17, 18}},
      {1, 9, 2, {12, 13, 17, 18}},
      {1, 9, 1, {14, 15, 19, 20}},
      {1, 9, 3, {14, 15, 19, 20}},
      {1, 9, 4, {29}},
      {1, 9, 5, {29}},
      {0, 9, 5, {}},
      {1, 2, 0, {22}},
      {1, 3, 0, {23}},
      {1, 4, 0, {24}},
      {1, 5, 0, {25}},
      {1, 6, 0, {26}},
      {1, 7, 0, {27}},
      {1, 8, 0, {28}},
      {0, 8, 0, {}},
      {1, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.function) + "/" + std::to_string(c.mode));
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(c.option));
    host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(c.function));
    host.SetValue("DENSITYPARAFLEXDENSMODE", Int(c.mode));
    EXPECT_EQ(List(), With(c.extra));
  }
}

// Codes 23 (function 3) and 24 (function 4) carry the same description.
TEST_F(AssignmentTest, BothBaumeScalesCarryTheSameText) {
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(1));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(3));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGN1")->get_Type()->get_EnumEntry(23)->get_Description(),
            "|en|°BAUME");
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(4));
  EXPECT_EQ(host.ComputeVarAttrs("CURROUTPASSIGN1")->get_Type()->get_EnumEntry(24)->get_Description(),
            "|en|°BAUME");
}

// Batch adds 52 and 53. Advanced diagnostics adds 58 to 63 only with acquisition mode 1 or 2, and
// viscosity adds 64 and 65.
TEST_F(AssignmentTest, BatchDeviationAndViscosityOptions) {
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(1));
  EXPECT_EQ(List(), With({52, 53}));
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(0));
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  // Acquisition mode is still 0 from SetUp, so the option alone adds nothing.
  EXPECT_EQ(List(), kPlain);  // acquisition off
  for (int mode : {1, 2}) {
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(mode));
    EXPECT_EQ(List(), With({58, 59, 60, 61, 62, 63})) << mode;
  }
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  // Acquisition mode is left at 2 here, so this shows the option itself is also required.
  EXPECT_EQ(List(), kPlain);
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Int(1));
  EXPECT_EQ(List(), With({64, 65}));
}

// With everything enabled, 11 comes first and the option blocks follow in ascending code order.
TEST_F(AssignmentTest, EverythingOfferedAtOnceInListOrder) {
  host.SetValue("HMISTATELOCKING", Int(3));
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(1));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(1));
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(1));
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(2));
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Int(1));
  EXPECT_EQ(List(), With({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 52, 53, 58, 59, 60, 61, 62, 63, 64, 65}));
}

// For each output n, a change of its assignment triggers re-reads of that same output's two scale
// values and its simulation mode.
TEST_F(AssignmentTest, NewAssignmentReReadsScaleValuesAndSimulationOfItsOutput) {
  for (const char* n : {"1", "2", "3"}) {
    auto relation = host.ComputeRefreshSpecifier(std::string("CURROUTPASSIGN") + n + "_Refresh");
    EXPECT_EQ(Names(relation->get_RefreshedItems()),
              (std::vector<std::string>{std::string("CURROUTPASSIGNEDVAL04MA") + n,
                                        std::string("CURROUTPASSIGNEDVAL20MA") + n,
                                        std::string("CURROUTPSIMMODE") + n}));
    EXPECT_EQ(Names(relation->get_TriggerItems()), std::vector<std::string>{std::string("CURROUTPASSIGN") + n});
  }
}

}  // namespace
}  // namespace tarvelo::current_outputs
