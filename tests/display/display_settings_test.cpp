// The general display settings, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "recorded_requests.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Every value the tests store goes through here, so access states reach the host as 16-bit integer
// variants.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class DisplaySettingsTest : public ::testing::Test {
 protected:
  // Only InitAll; each test sets whatever access state it needs.
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The same checks run at four access states, so any difference between states shows up only in
// write handling.
TEST_F(DisplaySettingsTest, AllFourAreValidClassTwoAndWritableOnlyWhileUnlocked) {
  struct Case {
    std::string name;
    std::string label;
    std::string unit;
    std::vector<std::string> post_edit;
  };
  const std::vector<Case> cases = {
      {"HMILANGUAGE", "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA", "", {"give_update_notice/4"}},
      {"HMIDAMPING", "|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY", "|en|s", {}},
      {"HMILCDCONTRAST", "|en|CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD", "|en|%", {}},
      {"HMITST", "|en|TEST DISPLAY|de|TEST ANZEIGE|fr|TEST AFFICHEUR|it|TEST DISPLAY", "", {"give_update_notice/4"}},
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " at access state " + std::to_string(state));
      auto obj = host.FindItem(c.name, host::kItemVariable)->AsVariable();
      // Validity is set false, the unit emptied and class flag 12 set before the request. The
      // checks after it then show that the computation overwrites each of these rather than
      // leaving what was there.
      obj->put_Validity(false);
      obj->put_Unit("");
      obj->get_Classes()->put_Flag(12, true);
      host.ComputeVarAttrs(c.name);
      EXPECT_TRUE(obj->get_Validity());
      EXPECT_TRUE(host.ComputeVarValidity(c.name));
      // Exactly {2} shows that the stale flag 12 was cleared and not just joined by 2.
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_EQ(obj->get_Unit(), c.unit);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Write handling is granted only at a nonzero access state; read handling is granted at
      // every state.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), c.post_edit);
    }
  }
}

// Both settings use the same float layout; only the lower bound differs, 0 for damping and 10 for
// contrast.
TEST_F(DisplaySettingsTest, DampingAndContrastRanges) {
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("HMIDAMPING")),
            "code 0, 3.0f/3.0f, Integer 0 .. Integer 100, scaling Integer 1, numeric 0");
  EXPECT_EQ(view::FloatShape(host.ComputeVarAttrs("HMILCDCONTRAST")),
            "code 0, 3.0f/3.0f, Integer 10 .. Integer 100, scaling Integer 1, numeric 0");
}

// Twelve languages with values 0..11, so the enum limit of 11 is the highest value, and each entry
// label has only an English section.
TEST_F(DisplaySettingsTest, LanguagesAreNamedInEnglishSectionsOnly) {
  auto language = host.ComputeVarAttrs("HMILANGUAGE");
  EXPECT_EQ(language->get_Type()->get_TypeCode(), 4);
  EXPECT_EQ(language->get_Type()->get_Size(), 1);
  EXPECT_EQ(language->get_Type()->get_EnumLimit(), 11);
  EXPECT_EQ(view::EnumEntries(language),
            (std::vector<std::string>{"0 |en|ENGLISH", "1 |en|DEUTSCH", "2 |en|FRANCAIS", "3 |en|ESPANOL",
                                      "4 |en|ITALIANO", "5 |en|NEDERLANDS", "6 |en|DANSK", "7 |en|NORSK",
                                      "8 |en|SVENSKA", "9 |en|SUOMI", "10 |en|BAHASA INDONESIA",
                                      "11 |en|JAPANESE"}));
  // The display test switch has two entries, 0 and 1, so its limit is 1.
  auto test = host.ComputeVarAttrs("HMITST");
  EXPECT_EQ(test->get_Type()->get_EnumLimit(), 1);
  EXPECT_EQ(view::EnumEntries(test), (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
                                                                "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}));
}

// A relation reads nothing: it is built without the kernel and the component model.
TEST_F(DisplaySettingsTest, TheDisplayTestReReadsItself) {
  // The display test is both the trigger and the refreshed item of its own relation.
  auto rel = host.ComputeRefreshSpecifier("HMITST_Refresh");
  EXPECT_EQ(view::Side(rel->get_RefreshedItems()), std::vector<std::string>{"HMITST/0"});
  EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{"HMITST/0"});
  // A fresh model is called directly with empty kernel and component model references, on the
  // object the host already holds.
  auto model = platform::MakeRef<frame::DDDataModel>();
  std::string name = "HMITST_Refresh";
  platform::Ref<host::IHartRefreshRelation> obj = host.FindItem(name, host::kItemRefreshRelation)->AsRefreshRelation();
  model->ComputeRefreshSpecifier(platform::Ref<host::IHartKernel>{}, platform::Ref<host::IHartComponentModel>{}, name,
                                 obj);
  // The trigger side is still HMITST after the direct call, with no kernel to read from.
  EXPECT_EQ(view::Side(obj->get_TriggerItems()), std::vector<std::string>{"HMITST/0"});
}

// The access state is read once, after the handling is cleared and before the read flag is set.
TEST_F(DisplaySettingsTest, AttributeStepsAndReads) {
  using recorded::Log;
  using recorded::operator+;
  using recorded::Record;
  using recorded::Request;
  using Steps = std::vector<std::string>;
  // All four settings share these steps: validity set, classes, label, both handlings cleared,
  // then one read of the access state.
  const Steps head = {"Validity true",    "Classes",          "Label",
                      "Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING"};
  for (int state : {0, 2}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    // At state 0 only one handling is set after the read; above 0 a second follows, which matches
    // the first test, where write handling appears only when the state is above 0.
    const Steps handling = state > 0 ? Steps{"Handling 1 true", "Handling 0 true"} : Steps{"Handling 1 true"};
    // The enumerated settings end by setting post-edit actions and then reading their existing
    // type, while the numeric ones set a unit and then put a new type.
    const Steps enumerated = head + handling + Steps{"PostEditActions", "get Type"};
    const Steps numeric = head + handling + Steps{"Unit", "put Type"};
    for (const std::string name : {"HMILANGUAGE", "HMITST"}) {
      EXPECT_EQ(Log(host, name, Request::kAttrs, Record::kReadsAndSettings), enumerated) << name << " " << state;
    }
    for (const std::string name : {"HMIDAMPING", "HMILCDCONTRAST"}) {
      EXPECT_EQ(Log(host, name, Request::kAttrs, Record::kReadsAndSettings), numeric) << name << " " << state;
    }
    // The validity procedure reads nothing and only sets validity true, whatever the access state.
    for (const std::string name : {"HMILANGUAGE", "HMIDAMPING", "HMILCDCONTRAST", "HMITST"}) {
      EXPECT_EQ(Log(host, name, Request::kValidity, Record::kReadsAndSettings), Steps{"Validity true"}) << name;
    }
  }
}

}  // namespace
}  // namespace tarvelo::display
