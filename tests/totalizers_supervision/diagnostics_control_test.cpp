// The steering parameters of the advanced diagnostics, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Test values are narrowed to a 16-bit Integer Variant; every value used here, 0 through 3, fits.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// These seven steering variables are checked together by every loop below.
const std::vector<std::string> kSteering = {
    "MAINTENANCEACQUSIITIONMODE", "MAINTENANCEACQUSITIONPERIODE", "MAINTENANCEDOACQUISITION",
    "MAINTENANCERESETHISTORY",    "MAINTENANCEREFCONDUSER",       "MAINTENANCESELECTREFCOND",
    "MAINTENANCEWARNINGMODE",
};

class DiagnosticsControlTest : public ::testing::Test {
 protected:
  // The baseline has the diagnostics option present, access state 1 (which later checks show is
  // writable) and acquisition mode 0.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(0));
  }

  // Both procedures must agree.
  bool Valid(const std::string& name) {
    // ComputeVarValidity's answer is returned, and ComputeVarAttrs must set the same validity on
    // the object.
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// With the option absent, all seven are invalid in every mode, including the mode variable itself.
TEST_F(DiagnosticsControlTest, WithoutTheOptionNothingIsValidWhateverTheMode) {
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  for (int mode : {0, 1, 2}) {
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(mode));
    for (const auto& name : kSteering) EXPECT_FALSE(Valid(name)) << name << " in mode " << mode;
  }
}

// Mode 1 enables only the period and mode 2 only the single shot; modes 0 and the undefined 3
// enable neither, while the other five stay valid in every case.
TEST_F(DiagnosticsControlTest, TheAcquisitionModeChoosesBetweenPeriodAndSingleShot) {
  struct Case {
    int mode;
    bool period;
    bool single_shot;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(c.mode));
    EXPECT_EQ(Valid("MAINTENANCEACQUSITIONPERIODE"), c.period);
    EXPECT_EQ(Valid("MAINTENANCEDOACQUISITION"), c.single_shot);
    for (const char* name : {"MAINTENANCEACQUSIITIONMODE", "MAINTENANCERESETHISTORY", "MAINTENANCEREFCONDUSER",
                             "MAINTENANCESELECTREFCOND", "MAINTENANCEWARNINGMODE"}) {
      EXPECT_TRUE(Valid(name)) << name;
    }
  }
}

TEST_F(DiagnosticsControlTest, AllAreClassTwoParametersWritableOnlyWhileUnlocked) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const auto& name : kSteering) {
      SCOPED_TRACE(name + " at access state " + std::to_string(state));
      // The object is spoiled first with a stray class flag 9 and write access, so the checks show
      // that ComputeVarAttrs resets the classes to exactly {2}, clears the help, and sets write
      // access from the state alone.
      auto obj = host.FindItem(name, host::kItemVariable)->AsVariable();
      obj->get_Classes()->put_Flag(9, true);
      obj->put_Handling(host::kHandlingWrite, true);
      host.ComputeVarAttrs(name);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Access state 0 is the only one that makes the parameters read-only.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
    }
  }
}

// Every case is an enumeration (type code 4, size 1) whose limit is its largest code: 2 for the
// three-entry mode and 1 for the rest.
TEST_F(DiagnosticsControlTest, EnumerationsWithTheirLimitsAndOrder) {
  struct Case {
    std::string name;
    std::string label;
    std::int32_t limit;
    std::vector<std::string> entries;
    std::vector<std::string> post_edit;
  };
  const std::string cancel = "0 |en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA";
  const std::string start = "1 |en|START|de|START|fr|DEPART|it|AVVIO";
  const std::vector<Case> cases = {
      {"MAINTENANCEACQUSIITIONMODE",
       "|en|ACQUISITION MODE|de|AKQUISITION MOD.|fr|ACQUISITION MODE|it|MODO ACQUISIZION",
       2,
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|PERIODICAL|de|PERIODISCH|fr|PERIODICAL|it|PERIODICO",
        "2 |en|SINGLE SHOT|de|MANUELL|fr|SINGLE SHOT|it|MODO SINGOLO F.A"},
       {"give_update_notice/4"}},
      {"MAINTENANCEDOACQUISITION",
       "|en|DO ACQUISITION|de|AKQUISI. MANUELL|fr|DO ACQUISITION|it|ACQUISIZIONE DO",
       1,
       {cancel, start},
       {}},
      {"MAINTENANCERESETHISTORY",
       "|en|RESET HISTORY|de|RESET HISTORIE|fr|RESET HISTORY|it|RESET STORICO",
       1,
       {"0 |en|NO|de|NEIN|fr|NON|it|NO", "1 |en|YES|de|JA|fr|OUI|it|SI"},
       {}},
      {"MAINTENANCEREFCONDUSER",
       "|en|REF.COND.USER|de|REF.ZUST. ANWEND|fr|REF.COND.USER|it|COND USER RIFER",
       1,
       {cancel, start},
       {}},
      {"MAINTENANCESELECTREFCOND",
       "|en|SELECT REF.COND.|de|AUSW REF ZUSTAND|fr|SELECT REF.COND.|it|SELEZ. COND. RIF",
       1,
       {"0 |en|FACTORY|de|WERK|fr|FACTORY|it|FABBRICA", "1 |en|USER|de|ANWENDER|fr|USER|it|USER"},
       {}},
      // ON is code 0, yet OFF comes first.
      {"MAINTENANCEWARNINGMODE",
       "|en|WARNING MODE|de|WARNUNGSMODUS|fr|WARNING MODE|it|MODAL.ATTENZIONE",
       1,
       {"1 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "0 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"},
       {"give_update_notice/4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), c.limit);
    // The entries are expected in their defined order, not sorted by value.
    EXPECT_EQ(view::EnumEntries(obj), c.entries);
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), c.post_edit);
  }
}

TEST_F(DiagnosticsControlTest, ThePeriodIsSecondsFromOneToAMillion) {
  // Mode 1 is the one that makes the period valid.
  host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(1));
  auto obj = host.ComputeVarAttrs("MAINTENANCEACQUSITIONPERIODE");
  EXPECT_EQ(obj->get_Label(), "|en|ACQUISI.PERIODE|de|ACQUISI.PERIODE|fr|ACQUISI.PERIODE|it|ACQUIS.PERIODIC");
  EXPECT_EQ(obj->get_Unit(), "|en|s");
  EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{});
  // The limits mix kinds, an Integer 1 below and a Double 1e+06 above, and each must keep its
  // kind.
  EXPECT_EQ(view::FloatShape(obj), "code 0, 7.6f/7.6f, Integer 1 .. Double 1e+06, scaling Integer 1, numeric 0");
}

// The refresh relation is looked up by the selector's name plus "_Refresh"; the twelve refreshed
// values come in factory and user pairs, and the selector is the only trigger.
TEST_F(DiagnosticsControlTest, ChangingTheReferenceConditionReReadsAllTwelveReferenceValues) {
  auto rel = host.ComputeRefreshSpecifier("MAINTENANCESELECTREFCOND_Refresh");
  EXPECT_EQ(view::Side(rel->get_RefreshedItems()),
            (std::vector<std::string>{
                "MAINTENANCEFACREFVALMASSFLOW/0", "MAINTENANCEUSERREFVALMASSFLOW/0", "MAINTENANCEFACREFVALDENS/0",
                "MAINTENANCEUSERREFVALDENS/0", "MAINTENANCEFACREFVALSTDDENS/0", "MAINTENANCEUSERREFVALSTDDENS/0",
                "MAINTENANCEFACREFVALTEMP/0", "MAINTENANCEUSERREFVALTEMP/0", "MAINTENANCEFACREFVALTUBEDAMP/0",
                "MAINTENANCEUSERREFVALTUBEDAMP/0", "MAINTENANCEFACREFVALELDYNSENS/0",
                "MAINTENANCEUSERREFVALELDYNSENS/0"}));
  EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{"MAINTENANCESELECTREFCOND/0"});
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
