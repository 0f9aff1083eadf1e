// The status input: validity by module, assignment and simulation; the assignment list; the menus.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::relay_outputs {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// Each test value goes in as a 16-bit Integer variant. Every value used here lies between 0 and
// 255, so the narrowing cast leaves it unchanged.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// In the order of kValid below.
const std::vector<std::string> kVariables = {"STATEINPASSIGN",        "STATEINPTERMINALNO",   "STATEINPACTIVELEVEL",
                                             "STATEINPMINPULSEWIDTH", "STATEINPNOMINALSTATE", "STATEINPSIM",
                                             "STATEINPSIMVAL"};

// A fresh fixture, and so a fresh reference host over a new data model, is built for each test. No
// host state carries over between tests.
class StatusInputTest : public ::testing::Test {
 protected:
  // The values are set after InitAll, so each test starts from this baseline: locking 1, slot 4
  // holding 76, assignment 1, simulation 0 and batching 0.
  void SetUp() override {
    host.InitAll();
    // A locking state above 0 turns on write handling for the lock-dependent variables (see
    // Attributes), so the baseline is a writable state.
    host.SetValue("HMISTATELOCKING", Int(1));
    // 76 in slot 4 is the value with which the Validity cases can find the variables valid. 72 or
    // 96 there makes all seven invalid.
    host.SetValue("HWBLOCKTABLEENTRY4", Int(76));
    host.SetValue("STATEINPASSIGN", Int(1));
    host.SetValue("STATEINPSIM", Int(0));
    host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(0));
  }

  // Asks each variable's validity in two ways: through the full attribute computation and through
  // the validity-only request. It requires the two to agree, then returns the attribute result in
  // kVariables order.
  std::vector<bool> Valid() {
    std::vector<bool> valid;
    for (const std::string& name : kVariables) {
      const bool attrs = host.ComputeVarAttrs(name)->get_Validity();
      EXPECT_EQ(host.ComputeVarValidity(name), attrs) << name;
      valid.push_back(attrs);
    }
    return valid;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Cases trace the three gates in order: module, then assignment, then simulation. With slot 4 at
// 76, assignment 0 leaves only the assignment and terminal number valid. Assignment 1 with
// simulation 0 adds the other four but not the simulated value. Simulation 2 gives the same result
// as 0, so only 1 turns the simulated value on. Assignment 11 with simulation 1 makes all seven
// valid. The first row puts 76 in slot 2 instead, and everything is invalid.
TEST_F(StatusInputTest, Validity) {
  struct Case {
    int slot2, slot4, assignment, simulation;
    std::vector<bool> valid;
  };
  const std::vector<Case> cases = {
      {76, 72, 1, 1, {false, false, false, false, false, false, false}},
      {255, 96, 1, 1, {false, false, false, false, false, false, false}},
      {255, 76, 0, 1, {true, true, false, false, false, false, false}},
      {255, 76, 1, 0, {true, true, true, true, true, true, false}},
      {255, 76, 1, 2, {true, true, true, true, true, true, false}},
      {255, 76, 11, 1, {true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    // Every case sets all four inputs, so no case depends on what the one before left behind.
    host.SetValue("HWBLOCKTABLEENTRY2", Int(c.slot2));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(c.slot4));
    host.SetValue("STATEINPASSIGN", Int(c.assignment));
    host.SetValue("STATEINPSIM", Int(c.simulation));
    EXPECT_EQ(Valid(), c.valid) << c.slot4 << " assignment " << c.assignment << " simulation " << c.simulation;
  }
}

// With 72 in slot 4, the validity request for the simulated value stops after one read. The exact
// one-line trace shows that neither assignment nor simulation is consulted once the module check
// fails.
TEST_F(StatusInputTest, NoModuleReadsOnlySlotFour) {
  host.SetValue("HWBLOCKTABLEENTRY4", Int(72));
  EXPECT_EQ(TraceVarRequest(host, "STATEINPSIMVAL", VarAspect::kValidity, Trace::kReads),
            std::vector<std::string>{"Variable HWBLOCKTABLEENTRY4"});
}

// Each variable is checked at locking states 0, 1 and 3. Read handling is always on. Write
// handling is on only for lock-dependent variables, and only when the state is above 0. Only
// assignment and simulation carry the post-edit update notice.
TEST_F(StatusInputTest, Attributes) {
  struct Case {
    std::string name, label;
    std::vector<int> classes;
    bool lock_dependent, edit_notice;
  };
  const std::vector<Case> cases = {
      {"STATEINPASSIGN",
       "|en|ASSIGN STATUS IN|de|ZUORD.STATUSEING|fr|AFFECT.ENTR.AUX.|it|ASS.INGRES.STATO",
       {2},
       true,
       true},
      {"STATEINPACTIVELEVEL",
       "|en|ACTIVE LEVEL|de|AKTIVER PEGEL|fr|NIVEAU ACTIVATI.|it|LIVELLO ATTIVO",
       {2},
       true,
       false},
      {"STATEINPMINPULSEWIDTH",
       "|en|MIN.PULSE WIDTH|de|MIN.PULSBREITE|fr|LARG.IMPULS.MINI|it|MIN. AMP.IMPULSO",
       {2},
       true,
       false},
      {"STATEINPNOMINALSTATE",
       "|en|ACT. STATUS IN|de|ISTZ.STATUSEING.|fr|ETAT ENTREE AUX.|it|COND.INGR.STATO",
       {2, 9},
       false,
       false},
      {"STATEINPSIM",
       "|en|SIM. STATUS IN|de|SIMUL.STATUSEING|fr|SIM. ENTREE AUX.|it|SIM.INGRES.STATO",
       {2},
       true,
       true},
      {"STATEINPSIMVAL",
       "|en|VAL.SIM.STAT.IN|de|WERT SIM.ST.EING|fr|VAL.SIM ENT.ETAT|it|SIMUL.INGR.STATO",
       {2},
       true,
       false},
      {"STATEINPTERMINALNO", "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.", {2}, false, false},
  };
  for (const Case& c : cases) {
    // State 0 exercises the write-off branch. States 1 and 3 show that any positive state enables
    // writing, not just one value.
    for (int state : {0, 1, 3}) {
      SCOPED_TRACE(c.name + " at " + std::to_string(state));
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(view::ClassFlags(obj), c.classes);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // For example, STATEINPTERMINALNO is never writable, while STATEINPSIM is writable at 1 and
      // 3 but not at 0.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.lock_dependent && state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()),
                c.edit_notice ? std::vector<std::string>{"give_update_notice/4"} : std::vector<std::string>{});
    }
  }
  // Minimum pulse width is the only float here. The shape string pins its unit, its format and its
  // 20 to 100 limits.
  auto width = host.ComputeVarAttrs("STATEINPMINPULSEWIDTH");
  EXPECT_EQ(width->get_Unit(), "|en|ms");
  EXPECT_EQ(view::FloatShape(width), "code 0, 5.4f/5.4f, Integer 20 .. Integer 100, scaling Integer 1, numeric 0");
  const std::vector<std::string> levels = {"0 |en|LOW|de|TIEF|fr|BAS|it|ATTIVO BASSO",
                                           "1 |en|HIGH|de|HOCH|fr|HAUT|it|ATTIVO ALTO"};
  // The three level variables share one two-entry list, and its enum limit 1 equals the highest
  // value offered.
  for (const char* name : {"STATEINPACTIVELEVEL", "STATEINPNOMINALSTATE", "STATEINPSIMVAL"}) {
    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1) << name;
    EXPECT_EQ(view::EnumEntries(obj), levels) << name;
  }
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("STATEINPSIM")),
            (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}));
  // The terminal number's limit 3 matches its four entries 0 to 3.
  auto terminal = host.ComputeVarAttrs("STATEINPTERMINALNO");
  EXPECT_EQ(terminal->get_Type()->get_EnumLimit(), 3);
  EXPECT_EQ(view::EnumEntries(terminal),
            (std::vector<std::string>{"0 |en|26+ / 27-", "1 |en|24+ / 25-", "2 |en|22+ / 23-", "3 |en|20+ / 21-"}));
}

// The values offered for the assignment depend on locking and batching, while the limit stays 18
// throughout. Value 7 appears only at locking 3: state 2 omits it, and state 0 with batching omits
// it too. Values 9 to 11 appear only when batching is 1.
TEST_F(StatusInputTest, AssignmentListByAccessAndBatching) {
  struct Case {
    int state, batching;
    std::vector<std::int32_t> values;
  };
  const std::vector<Case> cases = {
      {2, 0, {0, 1, 2, 3, 4, 5, 6, 8}},
      {3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {0, 1, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}},
      {3, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    host.SetValue("HMISTATELOCKING", Int(c.state));
    host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(c.batching));
    auto obj = host.ComputeVarAttrs("STATEINPASSIGN");
    EXPECT_EQ(view::EnumValues(obj), c.values) << c.state << "/" << c.batching;
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 18);
  }
  // The last case left locking 3 and batching 1, so the list is 0 to 11 without gaps. That is why
  // entries[6], [7] and [11] hold values 6, 7 and 11.
  auto entries = view::EnumEntries(host.ComputeVarAttrs("STATEINPASSIGN"));
  EXPECT_EQ(entries[6], "6 |en|RESET FAULTMESSG|de|RESET STöRMELD.|fr|RAZ DEFAUT|it|RESET MES.GUASTO");
  EXPECT_EQ(entries[7], "7 |en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY");
  EXPECT_EQ(entries[11], "11 |en|RESET BATCHSUM|de|RESET FÜLLMENGE|fr|RESET BATCHSUM|it|BATCHSUM RESET");
}

// The group menu and its offline twin share one label and list the same three blocks, the twin by
// their offline names.
TEST_F(StatusInputTest, Menus) {
  const std::string label = "|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO";
  auto group = host.ComputeMenuAttrs("StateInp1Group_Menu");
  EXPECT_EQ(group->get_Label(), label);
  EXPECT_EQ(view::MenuEntries(group),
            (std::vector<std::string>{"stateInpBlock6_Menu/2", "stateInpBlock10_Menu/2", "stateInpBlock14_Menu/2"}));
  auto twin = host.ComputeMenuAttrs("StateInp1Group_Menu_OFFLINE");
  EXPECT_EQ(twin->get_Label(), label);
  EXPECT_EQ(view::MenuEntries(twin),
            (std::vector<std::string>{"stateInpBlock6_Menu_OFFLINE/2", "stateInpBlock10_Menu_OFFLINE/2",
                                      "stateInpBlock14_Menu_OFFLINE/2"}));
  // Assignment 0 drops only the operation block (10), the one whose variables need an assignment
  // to be valid.
  host.SetValue("STATEINPASSIGN", Int(0));
  EXPECT_EQ(view::MenuEntries(host.ComputeMenuAttrs("StateInp1Group_Menu")),
            (std::vector<std::string>{"stateInpBlock6_Menu/2", "stateInpBlock14_Menu/2"}));
  // Moving the module out of slot 4 empties both group menus. The 76 in slot 3 does not bring them
  // back, so only slot 4 counts here.
  host.SetValue("HWBLOCKTABLEENTRY4", Int(96));
  host.SetValue("HWBLOCKTABLEENTRY3", Int(76));
  EXPECT_EQ(view::MenuEntries(host.ComputeMenuAttrs("StateInp1Group_Menu")), std::vector<std::string>{});
  EXPECT_EQ(view::MenuEntries(host.ComputeMenuAttrs("StateInp1Group_Menu_OFFLINE")), std::vector<std::string>{});

  // Blocks list everything, whatever the module and assignment.
  for (const std::string suffix : {"", "_OFFLINE"}) {
    // These block menus are read after the module has left slot 4, and they still list all their
    // variables.
    auto configuration = host.ComputeMenuAttrs("stateInpBlock6_Menu" + suffix);
    EXPECT_EQ(configuration->get_Label(), "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
    EXPECT_EQ(view::MenuEntries(configuration),
              (std::vector<std::string>{"STATEINPASSIGN/0", "STATEINPACTIVELEVEL/0", "STATEINPMINPULSEWIDTH/0"}));
    auto information = host.ComputeMenuAttrs("stateInpBlock14_Menu" + suffix);
    EXPECT_EQ(information->get_Label(), "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
    EXPECT_EQ(view::MenuEntries(information), std::vector<std::string>{"STATEINPTERMINALNO/0"});
  }
  auto operation = host.ComputeMenuAttrs("stateInpBlock10_Menu");
  EXPECT_EQ(operation->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  EXPECT_EQ(view::MenuEntries(operation),
            (std::vector<std::string>{"STATEINPNOMINALSTATE/0", "STATEINPSIM/0", "STATEINPSIMVAL/0"}));
  // The offline operation block differs from the online one only by the [1] mark on its two
  // simulation entries.
  EXPECT_EQ(view::MenuEntries(host.ComputeMenuAttrs("stateInpBlock10_Menu_OFFLINE")),
            (std::vector<std::string>{"STATEINPNOMINALSTATE/0", "STATEINPSIM/0 [1]", "STATEINPSIMVAL/0 [1]"}));
}

}  // namespace
}  // namespace tarvelo::relay_outputs
