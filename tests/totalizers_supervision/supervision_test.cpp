// Simulation, resets, troubleshooting, operating hours and the system condition strings.
#include "totalizers_supervision/supervision.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using Values = std::vector<int>;
using Names = std::vector<std::string>;

// The fixture fixes the inputs that the supervision items read, so each test starts from the same
// locking value, hardware table and option flags.
class SupervisionTest : public ::testing::Test {
 protected:
  // InitAll runs first so that the Set calls below override the initial values rather than being
  // reset by them.
  void SetUp() override {
    host.InitAll();
    // Locking 1 is the state in which the lock test expects "rw", so tests that need another state
    // set it themselves.
    Set("HMISTATELOCKING", 1);
    // These three slot values and the zeroed option flags below give the "bare" troubleshooting
    // list; the troubleshooting test changes them one at a time from here.
    for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) Set(slot, 255);
    for (const char* option : {"VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPADVDIG"}) {
      Set(option, 0);
    }
  }
  // Set narrows every integer to int16 before wrapping it, so only values from -32768 to 32767
  // arrive unchanged; every value used in these tests fits.
  void Set(const std::string& name, int v) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(v))); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(SupervisionTest, SimulatedValueTakesTheSystemUnitOfTheMeasurand) {
  // These three strings are what the custom unit codes resolve to below: mass flow code 25 gives
  // "sack", volume flow code 86 gives "tun" and density code 20 gives "s/t".
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("sack"));
  host.SetValue("SYSUNITARBITRARYVOL", Variant::String("tun"));
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("s/t"));
  struct Case {
    int measurand;
    const char* unit_variable;
    int code;
    const char* unit;
  };
  // Each case sets a measurand and the system unit variable it reads, then expects that unit on
  // the simulated value. Measurand 7 with mass flow code 6 gives "", while measurand 1 with the
  // same code gives "|en|kg/h".
  const Case cases[] = {
      {1, "SYSUNITMASSFLOW", 6, "|en|kg/h"},
      {1, "SYSUNITMASSFLOW", 25, "sack"},
      {1, "SYSUNITMASSFLOW", 28, ""},
      {2, "SYSUNITVOLFLOW", 83, "|en|imp.bbl/d PETR."},
      {2, "SYSUNITVOLFLOW", 86, "tun"},
      {3, "SYSUNITSTDVOLFLOW", 15, "|en|Scf/d"},
      {4, "SYSUNITDENSITY", 11, "|en|lb/cf"},
      {4, "SYSUNITDENSITY", 20, "s/t"},
      {5, "SYSUNITSTDDENSITY", 2, "|en|kg/Nm³"},
      {6, "SYSUNITTEMPERATURE", 2, "|en|°F"},
      {6, "SYSUNITTEMPERATURE", 4, ""},
      {7, "SYSUNITMASSFLOW", 6, ""},
  };
  // The cases run in order with no reset between them, so a unit variable keeps the code from its
  // last case; only the measurand and one unit variable change per pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.measurand << " " << c.unit_variable << "=" << c.code);
    Set("SUPERVISIONSIMMEASVAR", c.measurand);
    Set(c.unit_variable, c.code);
    auto v = host.ComputeVarAttrs("SUPERVISIONSIMVAL");
    // The simulated value stays valid for every measurand from 1 to 7, even where its unit text is
    // empty.
    EXPECT_TRUE(v->get_Validity());
    EXPECT_EQ(v->get_Unit(), c.unit);
  }
  // Measurand 0 makes the value invalid through both the attributes and the direct validity query,
  // and it leaves the unit empty.
  Set("SUPERVISIONSIMMEASVAR", 0);
  auto v = host.ComputeVarAttrs("SUPERVISIONSIMVAL");
  EXPECT_FALSE(v->get_Validity());
  EXPECT_FALSE(host.ComputeVarValidity("SUPERVISIONSIMVAL"));
  EXPECT_EQ(v->get_Unit(), "");
  EXPECT_EQ(v->get_Label(), "|en|VALUE SIM. MEAS.|de|WERT SIM.MESSGR.|fr|SIM.VALEUR.MESU.|it|VAL.MISURA SIMUL");
  // The type stays a float shown as "5.4f" with a maximum of 1e21 whichever measurand is chosen.
  EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeFloat);
  EXPECT_EQ(v->get_Type()->get_DisplayFormat(), "5.4f");
  EXPECT_EQ(platform::ToDouble(v->get_Type()->get_MaxValue(0)), 1e21);
}

TEST_F(SupervisionTest, SimulationSwitchesAndTheirRelation) {
  auto failsafe = host.ComputeVarAttrs("SUPERVISIONSIMFAILSAFEMODE");
  EXPECT_EQ(failsafe->get_Label(), "|en|SIM.FAILSAFEMODE|de|SIM.FEHLERVERH.|fr|SIM.MODE DEFAUT|it|SIM.MODO SICUR");
  EXPECT_EQ(view::EnumValues(failsafe), (Values{0, 1}));
  // The enum limit equals the highest offered value here: 1 for the failsafe switch and 6 for the
  // measurand.
  EXPECT_EQ(failsafe->get_Type()->get_EnumLimit(), 1);
  auto measurand = host.ComputeVarAttrs("SUPERVISIONSIMMEASVAR");
  EXPECT_EQ(view::EnumValues(measurand), (Values{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(measurand->get_Type()->get_EnumLimit(), 6);
  EXPECT_EQ(view::EntryText(measurand, 5), "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM.");
  EXPECT_EQ(view::Names(measurand->get_PostEditActions()), Names{"give_update_notice/4"});
  // The refresh relation ties the two items together: writing the measurand re-reads the simulated
  // value, whose unit and validity depend on it.
  auto r = host.ComputeRefreshSpecifier("SUPERVISIONSIMMEASVAR_Refresh");
  EXPECT_EQ(view::Names(r->get_RefreshedItems()), Names{"SUPERVISIONSIMVAL/0"});
  EXPECT_EQ(view::Names(r->get_TriggerItems()), Names{"SUPERVISIONSIMMEASVAR/0"});
}

TEST_F(SupervisionTest, SystemResetOffersMoreWithHigherAccess) {
  const struct {
    int state;
    Values entries;
  } cases[] = {{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1, 3}}, {3, {0, 1, 2, 3, 4, 5, 6, 7}}};
  for (const auto& c : cases) {
    Set("HMISTATELOCKING", c.state);
    auto v = host.ComputeVarAttrs("SUPERVISIONRST");
    EXPECT_EQ(view::EnumValues(v), c.entries) << c.state;
    EXPECT_EQ(v->get_Type()->get_EnumLimit(), 12) << c.state;
    // The reset stays valid in every state, so the locking value only narrows its entries.
    EXPECT_TRUE(host.ComputeVarValidity("SUPERVISIONRST"));
  }
  auto v = host.ComputeVarAttrs("SUPERVISIONRST");
  EXPECT_EQ(v->get_Label(), "|en|SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA");
  EXPECT_EQ(view::EntryText(v, 4), "|en|PRODUCTION RESET");
  EXPECT_EQ(view::Names(v->get_PostEditActions()), Names{"give_update_notice/4"});
  // The post-edit and post-write actions differ: an edit gives the update notice, and a write
  // invokes the refresh after reset.
  EXPECT_EQ(view::Names(v->get_PostWriteActions()), Names{"GlobalBehavior_InvokeRefreshAfterReset/4"});
}

TEST_F(SupervisionTest, TroubleshootingOffersTheFunctionBlocksTheDeviceHas) {
  Set("HMISTATELOCKING", 2);
  // With all three slots at 255 and all three options at 0, entries 3, 8, 9, 10, 11, 16 and 17 are
  // held back from the 0 to 86 range.
  const Values bare{0, 1, 2, 4, 5, 6, 7, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23};
  auto v = host.ComputeVarAttrs("SUPERVISIONRSTFCTBLOCKFAILURE");
  EXPECT_TRUE(v->get_Validity());
  EXPECT_EQ(view::EnumValues(v), bare);
  EXPECT_EQ(v->get_Type()->get_EnumLimit(), 86);
  EXPECT_EQ(v->get_Label(), "|en|TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RICERCA GUASTI");

  // Setting slot 3 to 68 adds entry 8 and nothing else.
  Set("HWBLOCKTABLEENTRY3", 68);
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("SUPERVISIONRSTFCTBLOCKFAILURE")),
            (Values{0, 1, 2, 4, 5, 6, 7, 8, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23}));
  // Slot 3 goes back to 255 before slot 4 changes, so entry 8 drops out again and the added entry
  // 9 comes from slot 4 at 72 alone.
  Set("HWBLOCKTABLEENTRY3", 255);
  Set("HWBLOCKTABLEENTRY4", 72);
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("SUPERVISIONRSTFCTBLOCKFAILURE")),
            (Values{0, 1, 2, 4, 5, 6, 7, 9, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23}));
  // With slot 4 at 76 and all three options set to 1, entries 3, 10, 16 and 17 join. Entry 9 is
  // gone because slot 4 no longer holds 72, and entry 11 never appears in these cases.
  Set("HWBLOCKTABLEENTRY4", 76);
  for (const char* option : {"VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPADVDIG"}) {
    Set(option, 1);
  }
  EXPECT_EQ(view::EnumValues(host.ComputeVarAttrs("SUPERVISIONRSTFCTBLOCKFAILURE")),
            (Values{0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}));
}

TEST_F(SupervisionTest, TroubleshootingAndOperatingHoursOnlyInServiceAccess) {
  // Only state 2 makes both items valid; states 0, 1 and 3 make both invalid, through the
  // attributes and through the direct query alike.
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    const bool service = state == 2;
    for (const char* name : {"SUPERVISIONRSTFCTBLOCKFAILURE", "SUPERVISIONOPERATIONHOURS"}) {
      EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), service) << name << state;
      EXPECT_EQ(host.ComputeVarValidity(name), service) << name << state;
    }
  }
}

TEST_F(SupervisionTest, OperatingHoursAreHoursOfTheDeviceSeconds) {
  Set("HMISTATELOCKING", 0);
  auto v = host.ComputeVarAttrs("SUPERVISIONOPERATIONHOURS");
  // The class flags are {2, 9}, the same pair the condition strings carry; the handling stays "r"
  // even at locking 0.
  EXPECT_EQ(view::ClassFlags(v), (Values{2, 9}));
  EXPECT_EQ(v->get_Label(), "|en|OPERATION HOURS|de|BETRIEBSSTUNDEN|fr|TEMPS DE FONCTI.|it|ORE DI LAVORO");
  EXPECT_EQ(view::HandlingLetters(v), "r");
  EXPECT_EQ(v->get_Unit(), "|en|hr");
  EXPECT_EQ(v->get_Type()->get_DisplayFormat(), "7.6f");
  EXPECT_EQ(v->get_Type()->get_EditFormat(), "7.6f");
  EXPECT_EQ(platform::ToDouble(v->get_Type()->get_MinValue(0)), 0.0);
  EXPECT_EQ(platform::ToDouble(v->get_Type()->get_MaxValue(0)), 1e21);
  // The scaling factor is 0.00027778, with display and edit formats both "7.6f" and a range from 0
  // to 1e21.
  EXPECT_EQ(platform::ToDouble(v->get_Type()->get_ScalingFactor()), 0.00027778);
  // 3600 × 0.00027778 = 1.000008, so a raw value of 3600 scales to slightly more than one hour;
  // this line pins that the stored factor is a rounded value.
  EXPECT_NE(3600 * platform::ToDouble(v->get_Type()->get_ScalingFactor()), 1.0);
}

TEST_F(SupervisionTest, ConditionStringsAreReadOnlyTextsAndThePresentOneCarriesTheResetOn) {
  // States 0 and 3 are the two extremes, and both give the same result, so the strings do not
  // depend on the locking value.
  for (int state : {0, 3}) {
    Set("HMISTATELOCKING", state);
    auto present = host.ComputeVarAttrs("SUPERVISIONPRESENTSYSCONDSTRING");
    auto previous = host.ComputeVarAttrs("SUPERVISIONPREVIOUSSYSCONDSTRING");
    for (const auto& v : {present, previous}) {
      EXPECT_TRUE(v->get_Validity());
      EXPECT_EQ(view::ClassFlags(v), (Values{2, 9}));
      EXPECT_EQ(view::HandlingLetters(v), "r");
      EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeAscii);
      // Both strings are ASCII of size 17, read-only, and valid in either state.
      EXPECT_EQ(v->get_Type()->get_Size(), 17);
    }
    // Only the present string runs the "Behavior_Reseting" post-read action; the previous string
    // has none.
    EXPECT_EQ(view::Names(present->get_PostReadActions()), Names{"Behavior_Reseting/4"});
    EXPECT_EQ(view::Names(previous->get_PostReadActions()), Names{});
    EXPECT_EQ(present->get_Label(), "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
    EXPECT_EQ(previous->get_Label(), "|en|PREV.SYS.COND|de|ALT.SYST.ZUST|fr|DEFAUTS PREC.|it|COND.SIST.PREC.");
  }
}

// The locking value is set to 0 and then to 1 for each name, so the order of the names cannot
// carry state from one to the next: 0 gives "r" and 1 gives "rw" for all five.
TEST_F(SupervisionTest, LockedDeviceMakesTheSettingsReadOnly) {
  for (const char* name : {"SUPERVISIONSIMFAILSAFEMODE", "SUPERVISIONSIMMEASVAR", "SUPERVISIONSIMVAL", "SUPERVISIONRST",
                           "SUPERVISIONRSTFCTBLOCKFAILURE"}) {
    Set("HMISTATELOCKING", 0);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs(name)), "r") << name;
    Set("HMISTATELOCKING", 1);
    EXPECT_EQ(view::HandlingLetters(host.ComputeVarAttrs(name)), "rw") << name;
  }
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
