// The zero-point and density adjustments, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Ref;
using platform::Variant;
using refhost::ReferenceHost;

// Wraps an int as a 16-bit Integer variant, the form these tests use for choice and lock values;
// the value must fit in 16 bits.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// The two entries, 0 and 1, expected for each choice that starts an action. Each string is the
// entry value, a space, and then its description in four languages.
const std::vector<std::string> kStart = {"0 |en|CANCEL|de|ABBRECHEN|fr|ANNULATION|it|ANNULLA",
                                         "1 |en|START|de|START|fr|DEPART|it|AVVIO"};

class AdjustmentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // All items are registered before each test. The lock is set to 1, a state in which the first
    // test expects write handling on writable items.
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
  }

  Ref<host::IHartVariable> Variable(const std::string& name) {
    // Returns the host's own variable object, so values a test presets on it are the ones the
    // computation then overwrites or keeps.
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  // Validity by both procedures, which must agree.
  bool Valid(const std::string& name) {
    // EXPECT_EQ records a mismatch between the two procedures without stopping the test; the
    // caller checks the ComputeVarValidity result.
    const bool by_validity = host.ComputeVarValidity(name);
    EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
    return by_validity;
  }

  // gtest builds a new fixture for each test, so each test starts with a new data model and host.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(AdjustmentsTest, LabelsClassesAndHandling) {
  struct Case {
    std::string name;
    std::string label;
    bool writable_when_unlocked;
  };
  const std::vector<Case> cases = {
      {"PROCPARAZEROPOINTADJ", "|en|ZEROPOINT ADJUST|de|NULLPUNKT ABGL.|fr|AJUSTEMENT ZERO|it|CORR.STATIC.ZERO", true},
      {"PROCPARAZEROPOINT", "|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO", false},
      {"PROCPARADENSITYADJMODE", "|en|DENS.ADJ.MODE|de|M DICHTEABGLEICH|fr|DENS.ADJ.MODE|it|MODO REGOL. DENS", true},
      {"PROCPARADENSITYSETVAL", "|en|DENSITY SET VAL1|de|SOLLWERT DICHTE1|fr|DENSITY SET VAL1|it|SET VAL.DENSIT.1",
       true},
      {"PROCPARAMEASUREFLUID", "|en|MEASURE FLUID 1|de|MESST.AUSMESSEN1|fr|MEASURE FLUID 1|it|MISURA FLUIDO 1", true},
      {"PROCPARADENSITYSETVAL2", "|en|DENSITY SET VAL2|de|SOLLWERT DICHTE2|fr|DENSITY SET VAL2|it|SET VAL.DENSIT.2",
       true},
      {"PROCPARAMEASUREFLUID2", "|en|MEASURE FLUID 2|de|MESST.AUSMESSEN2|fr|MEASURE FLUID 2|it|MISURA FLUIDO 2", true},
      {"PROCPARADENSITYADJ", "|en|DENSITY ADJUST|de|DICHTEABGLEICH|fr|DENSITE AJUST.|it|CORREZ.DENSITA", true},
      {"PROCPARARESTOREORIG", "|en|RESTORE ORIGINAL|de|ORIG.WIEDERHERST|fr|RESTORE ORIGINAL|it|RIPR.DATI ORIG.", true},
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + " at access state " + std::to_string(state));
      auto obj = Variable(c.name);
      // Class flag 5 and write handling are preset to show that the computation replaces stale
      // values: only flag 2 may remain, and write must come out as the table expects.
      obj->get_Classes()->put_Flag(5, true);
      obj->put_Handling(host::kHandlingWrite, true);
      host.ComputeVarAttrs(c.name);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Write handling is on only when the variable is writable and the lock state is above 0. At
      // state 0 every variable here is read-only, and the zero point is read-only at every state.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.writable_when_unlocked && state > 0);
      // Every edit is followed by the notice, except on the zero point, which is never edited.
      if (c.name == "PROCPARAZEROPOINT") {
        EXPECT_EQ(obj->get_PostEditActions(), nullptr);
      } else {
        EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      }
      EXPECT_EQ(obj->get_PreEditActions(), nullptr);
    }
  }
}

TEST_F(AdjustmentsTest, ChoicesAndTheirEntries) {
  struct Case {
    std::string name;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {"PROCPARAZEROPOINTADJ", kStart},
      {"PROCPARAMEASUREFLUID", kStart},
      {"PROCPARAMEASUREFLUID2", kStart},
      {"PROCPARADENSITYADJ", kStart},
      {"PROCPARARESTOREORIG", {"0 |en|NO|de|NEIN|fr|NON|it|NO", "1 |en|YES|de|JA|fr|OUI|it|SI"}},
      // The mode offers no two-point entry.
      {"PROCPARADENSITYADJMODE",
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|1-POINT|de|1 - PUNKT|fr|1-POINT|it|1-PUNTO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = Variable(c.name);
    // A stale unit is planted to show that a choice leaves the unit untouched.
    obj->put_Unit("stale");
    host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
    // Size 1 and limit 1 match the two entries, 0 and 1, that each case lists.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
    EXPECT_EQ(view::EnumEntries(obj), c.entries);
    EXPECT_EQ(obj->get_Unit(), "stale") << "a choice sets no unit";
  }
}

TEST_F(AdjustmentsTest, ZeroPointIsAnUnboundedFloatWithAnEmptyEnglishUnit) {
  auto obj = host.ComputeVarAttrs("PROCPARAZEROPOINT");
  // The shape string comes from the view helper: type code 0, the two format strings, bounds of
  // minus and plus 1e21 as doubles, scaling 1 and numeric flag 0.
  EXPECT_EQ(view::FloatShape(obj), "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0");
  // The unit is an English text that is itself empty, not an empty string.
  EXPECT_EQ(obj->get_Unit(), "|en|");
}

TEST_F(AdjustmentsTest, ZeroPointIsShownWhileTheAdjustmentIsStarted) {
  // In kStart, 0 is cancel and 1 is start, so the zero point is valid only while its adjustment is
  // started.
  host.SetValue("PROCPARAZEROPOINTADJ", Int(0));
  EXPECT_FALSE(Valid("PROCPARAZEROPOINT"));
  host.SetValue("PROCPARAZEROPOINTADJ", Int(1));
  EXPECT_TRUE(Valid("PROCPARAZEROPOINT"));
  EXPECT_TRUE(Valid("PROCPARAZEROPOINTADJ"));
}

TEST_F(AdjustmentsTest, SetValuesAreUnboundedFloatsInTheDensityUnit) {
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("g/Becher"));
  struct Case {
    int code;
    std::string unit;
  };
  // Codes 0 and 11 give fixed units, 20 takes the arbitrary density text verbatim, and 21 gives an
  // empty unit. The stale preset shows that even the empty result overwrites it.
  const std::vector<Case> cases = {{0, "|en|g/cm³"}, {11, "|en|lb/cf"}, {20, "g/Becher"}, {21, ""}};
  for (const Case& c : cases) {
    host.SetValue("SYSUNITDENSITY", Int(c.code));
    for (const std::string name : {"PROCPARADENSITYSETVAL", "PROCPARADENSITYSETVAL2"}) {
      SCOPED_TRACE(name + " with density unit " + std::to_string(c.code));
      auto obj = Variable(name);
      obj->put_Unit("stale");
      host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Unit(), c.unit);
      EXPECT_EQ(view::FloatShape(obj),
                "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0");
    }
  }
}

// A set value is filled as: validity, class, label, handling, unit (cleared, then chosen), its post-edit
// notice, and last its type; the unit comes before the action list.
TEST_F(AdjustmentsTest, SetValuesTakeTheirUnitBeforeTheirNotice) {
  // Mode 2 makes both set values valid, as the mode test shows, and unit code 0 gives a unit with
  // text.
  host.SetValue("PROCPARADENSITYADJMODE", Int(2));
  host.SetValue("SYSUNITDENSITY", Int(0));
  for (const std::string name : {"PROCPARADENSITYSETVAL", "PROCPARADENSITYSETVAL2"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> steps;
    for (const std::string& event : testing_support::TraceVarRequest(host, name)) {
      // Only these four events are kept from the trace; the two Unit events are the clearing and
      // then the chosen unit.
      if (event == "Label" || event == "Unit" || event == "PostEditActions" || event == "put Type") {
        steps.push_back(event);
      }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Label", "Unit", "Unit", "PostEditActions", "put Type"}));
  }
}

TEST_F(AdjustmentsTest, ModeDecidesWhichDensityItemsExist) {
  // Both set values lie in the window around the measured density.
  host.SetValue("MEASVARDENSITY", Variant::Double(1000));
  host.SetValue("PROCPARADENSITYSETVAL", Variant::Double(1000));
  host.SetValue("PROCPARADENSITYSETVAL2", Variant::Double(1000));
  struct Case {
    int mode;
    bool set1, fluid1, set2, fluid2, adjust;
  };
  const std::vector<Case> cases = {
      // The first fluid measurement does not look at the mode.
      {0, false, true, false, false, false},
      {1, true, true, false, false, true},
      // 2 is not offered by the list, but the device may report it.
      {2, true, true, true, true, true},
  };
  // Per the table, mode 1 adds the first set value and the adjustment, and mode 2 adds the second
  // set value and second fluid; the mode and restore stay valid at every mode.
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    host.SetValue("PROCPARADENSITYADJMODE", Int(c.mode));
    EXPECT_EQ(Valid("PROCPARADENSITYSETVAL"), c.set1);
    EXPECT_EQ(Valid("PROCPARAMEASUREFLUID"), c.fluid1);
    EXPECT_EQ(Valid("PROCPARADENSITYSETVAL2"), c.set2);
    EXPECT_EQ(Valid("PROCPARAMEASUREFLUID2"), c.fluid2);
    EXPECT_EQ(Valid("PROCPARADENSITYADJ"), c.adjust);
    EXPECT_TRUE(Valid("PROCPARADENSITYADJMODE"));
    EXPECT_TRUE(Valid("PROCPARARESTOREORIG"));
  }
}

TEST_F(AdjustmentsTest, FluidCanBeMeasuredWithinTenPercentOfTheMeasuredDensityBoundsIncluded) {
  // Mode 2, so that the mode holds back neither fluid measurement and only the window decides.
  host.SetValue("PROCPARADENSITYADJMODE", Int(2));
  struct Case {
    Variant density;
    Variant set_value;
    bool valid;
  };
  // The window runs from 90 to 110 percent of the measured density, bounds included. For 1000 it
  // is 900 to 1100, so 899.9 and 1100.1 fall outside; for a single 998.2 it is about 898.4 to
  // 1098.0, which holds 1000.
  const std::vector<Case> cases = {
      {Variant::Double(1000), Variant::Double(900), true},
      {Variant::Double(1000), Variant::Double(1100), true},
      {Variant::Double(1000), Variant::Double(899.9), false},
      {Variant::Double(1000), Variant::Double(1100.1), false},
      {Variant::Double(0), Variant::Double(0), true},
      {Variant::Single(998.2f), Variant::Double(1000), true},
      // No measured density yet reads as 0.
      {Variant(), Variant::Double(0), true},
      {Variant(), Variant::Double(1), false},
      // A measured density that is no number fails both bounds.
      {Variant::String("n/a"), Variant::Double(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing_support::Describe(c.density) + " and set value " + testing_support::Describe(c.set_value));
    host.SetValue("MEASVARDENSITY", c.density);
    host.SetValue("PROCPARADENSITYSETVAL", c.set_value);
    host.SetValue("PROCPARADENSITYSETVAL2", c.set_value);
    EXPECT_EQ(Valid("PROCPARAMEASUREFLUID"), c.valid);
    EXPECT_EQ(Valid("PROCPARAMEASUREFLUID2"), c.valid);
  }
}

TEST_F(AdjustmentsTest, WindowReadsEachBoundAfreshAndTheModeLast) {
  host.SetValue("MEASVARDENSITY", Variant::Double(1000));
  host.SetValue("PROCPARADENSITYSETVAL2", Variant::Double(2000));
  auto log = testing_support::NewLog();
  // The recording kernel passes each lookup on to the host's kernel and logs it, so the order of
  // reads can be compared.
  Ref<host::IHartKernel> kernel{std::make_shared<testing_support::RecordingKernel>(host.Kernel(), log)};
  auto obj = Variable("PROCPARAMEASUREFLUID2");
  std::string name = "PROCPARAMEASUREFLUID2";
  // Every term is read, even once the set value is known to be above the window.
  EXPECT_FALSE(MakeRef<frame::DDDataModel>()->ComputeVarValidity(kernel, host.ComponentModel(), name, obj));
  // The set value 2000 lies above the 900 to 1100 window, yet density and set value are each read
  // once per bound, and the mode is read last.
  EXPECT_EQ(*log, (std::vector<std::string>{"Variable MEASVARDENSITY", "Variable PROCPARADENSITYSETVAL2",
                                            "Variable MEASVARDENSITY", "Variable PROCPARADENSITYSETVAL2",
                                            "Variable PROCPARADENSITYADJMODE"}));
}

TEST_F(AdjustmentsTest, EachActionReReadsItselfAndWhatItChanges) {
  const std::vector<std::string> coefficients = {"SENSCORIOLISPARAC0/0", "SENSCORIOLISPARAC1/0",
                                                 "SENSCORIOLISPARAC2/0", "SENSCORIOLISPARAC3/0",
                                                 "SENSCORIOLISPARAC4/0", "SENSCORIOLISPARAC5/0"};
  // Builds the refreshed list of an action that changes the coefficients: the action itself first,
  // then the six coefficients in order.
  auto with_coefficients = [&](const std::string& first) {
    std::vector<std::string> items{first};
    items.insert(items.end(), coefficients.begin(), coefficients.end());
    return items;
  };
  struct Case {
    std::string relation;
    std::vector<std::string> refreshed;
    std::string trigger;
  };
  const std::vector<Case> cases = {
      {"PROCPARAZEROPOINTADJ_Refresh",
       {"PROCPARAZEROPOINTADJ/0", "PROCPARAZEROPOINT/0", "SENSCORIOLISPARAZEROPOINT/0"},
       "PROCPARAZEROPOINTADJ/0"},
      {"PROCPARADENSITYADJMODE_Refresh",
       {"PROCPARADENSITYSETVAL/0", "PROCPARADENSITYSETVAL2/0"},
       "PROCPARADENSITYADJMODE/0"},
      {"PROCPARAMEASUREFLUID_Refresh", {"PROCPARAMEASUREFLUID/0"}, "PROCPARAMEASUREFLUID/0"},
      {"PROCPARAMEASUREFLUID2_Refresh", {"PROCPARAMEASUREFLUID2/0"}, "PROCPARAMEASUREFLUID2/0"},
      {"PROCPARADENSITYADJ_Refresh", with_coefficients("PROCPARADENSITYADJ/0"), "PROCPARADENSITYADJ/0"},
      {"PROCPARARESTOREORIG_Refresh", with_coefficients("PROCPARARESTOREORIG/0"), "PROCPARARESTOREORIG/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    // Each relation must refresh exactly the listed items in that order and be triggered by its
    // action alone.
    auto relation = host.ComputeRefreshSpecifier(c.relation);
    EXPECT_EQ(view::Side(relation->get_RefreshedItems()), c.refreshed);
    EXPECT_EQ(view::Side(relation->get_TriggerItems()), std::vector<std::string>{c.trigger});
  }
}

}  // namespace
}  // namespace tarvelo::measurement
