// The relay switch values: presence over three slots, the limit windows and the unit rule, including
// the totalizer limits.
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

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// Fixture with the access state at 1, slots 72, 72, 255 and the mass flow unit code 6, the setting
// under which assignment 7 gives |en|kg/h.
class RelayValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    Slots(72, 72, 255);
    host.SetValue("SYSUNITMASSFLOW", Int(6));
  }

  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  // Gives both relays the same code, so each check can run for relay 1 and relay 2 alike.
  void Assign(int code) {
    host.SetValue("STATERELOUTPASSIGN1", Int(code));
    host.SetValue("STATERELOUTPASSIGN2", Int(code));
  }

  // Writes "stale" into the stored unit first, so any other result shows that the attribute
  // procedure set the unit itself; an empty result means it cleared the unit rather than leaving
  // it as it was.
  std::string UnitOf(const std::string& name) {
    host.FindItem(name, host::kItemVariable)->AsVariable()->put_Unit("stale");
    return host.ComputeVarAttrs(name)->get_Unit();
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(RelayValuesTest, CommonAttributesWhateverThePresence) {
  // All three slots at 255 leave every switch value invalid, and the checks below expect the
  // remaining attributes to come out the same anyway.
  Slots(255, 255, 255);
  Assign(7);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"STATERELOUTPVALON1", "|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ."},
      {"STATERELOUTPVALOFF1", "|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT."},
      {"STATERELOUTPVALON2", "|en|ON-VALUE|de|EINSCHALTPUNKT|fr|POINT ENCLENCH|it|VALORE ECCITAZ."},
      {"STATERELOUTPVALOFF2", "|en|OFF-VALUE|de|AUSSCHALTPUNKT|fr|POINT DECLENCH|it|VALORE DISECCIT."},
  };
  for (const auto& [name, label] : cases) {
    for (int state : {0, 2}) {
      SCOPED_TRACE(name + " at " + std::to_string(state));
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_FALSE(obj->get_Validity());
      EXPECT_EQ(obj->get_Label(), label);
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Write handling follows the access state: off at 0 and on at 2.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      // With the relays absent the unit is empty and the float carries no bounds, matching
      // view::kUnboundedFloat.
      EXPECT_EQ(obj->get_Unit(), "");
      EXPECT_EQ(view::FloatShape(obj), view::kUnboundedFloat);
    }
  }
}

TEST_F(RelayValuesTest, PresenceDecidesPerRelay) {
  Assign(7);
  // These slots leave relay 1 present and relay 2 absent, so only relay 1 gets the mass flow unit
  // and relay 2's unit is cleared.
  Slots(255, 255, 72);
  EXPECT_TRUE(host.ComputeVarValidity("STATERELOUTPVALON1"));
  EXPECT_EQ(UnitOf("STATERELOUTPVALOFF1"), "|en|kg/h");
  EXPECT_FALSE(host.ComputeVarValidity("STATERELOUTPVALON2"));
  EXPECT_EQ(UnitOf("STATERELOUTPVALON2"), "");
  // Changing the slots to 96, 72, 72 is enough to make relay 2 present.
  Slots(96, 72, 72);
  EXPECT_TRUE(host.ComputeVarValidity("STATERELOUTPVALOFF2"));
  EXPECT_EQ(UnitOf("STATERELOUTPVALOFF2"), "|en|kg/h");
}

TEST_F(RelayValuesTest, ValidityAndUnitByAssignment) {
  // Unit codes for the other quantities, so each assignment below shows which unit it picks up.
  host.SetValue("SYSUNITVOLFLOW", Int(17));
  host.SetValue("SYSUNITSTDVOLFLOW", Int(14));
  host.SetValue("SYSUNITDENSITY", Int(5));
  host.SetValue("SYSUNITSTDDENSITY", Int(4));
  host.SetValue("SYSUNITTEMPERATURE", Int(2));
  host.SetValue("SYSUNITVISCOSITY", Int(1));
  host.SetValue("SYSUNITCINVISCOSITY", Int(3));
  host.SetValue("SYSUNITARBITRARYCONC", Variant::String("%Sol"));
  struct Case {
    int assignment;
    bool on_valid, off_valid;
    std::string on_unit, off_unit;
  };
  // Code 6 makes only the on-value valid, while 0 to 5, 22 to 28 and 92 make both invalid. 18 and
  // 60 stay valid with an empty unit, and 47 returns the custom concentration string "%Sol" as it
  // stands, without a language tag.
  const std::vector<Case> cases = {
      {0, false, false, "", ""},
      {5, false, false, "", ""},
      {6, true, false, "|en|kg/h", ""},
      {7, true, true, "|en|kg/h", "|en|kg/h"},
      {8, true, true, "|en|l/m", "|en|l/m"},
      {14, true, true, "|en|Scf/h", "|en|Scf/h"},
      {15, true, true, "|en|SD4°C", "|en|SD4°C"},
      {16, true, true, "|en|lb/Scf", "|en|lb/Scf"},
      {17, true, true, "|en|°F", "|en|°F"},
      {18, true, true, "", ""},
      {22, false, false, "", ""},
      {28, false, false, "", ""},
      {30, true, true, "|en|kg/h", "|en|kg/h"},
      {33, true, true, "|en|%", "|en|%"},
      {34, true, true, "|en|Scf/h", "|en|Scf/h"},
      {37, true, true, "|en|l/m", "|en|l/m"},
      {40, true, true, "|en|%", "|en|%"},
      {41, true, true, "|en|°BAUME", "|en|°BAUME"},
      {42, true, true, "|en|°BAUME", "|en|°BAUME"},
      {43, true, true, "|en|°API", "|en|°API"},
      {44, true, true, "|en|°PLATO", "|en|°PLATO"},
      {45, true, true, "|en|°BALLING", "|en|°BALLING"},
      {46, true, true, "|en|°BRIX", "|en|°BRIX"},
      {47, true, true, "%Sol", "%Sol"},
      {60, true, true, "", ""},
      {84, true, true, "|en|kg/h", "|en|kg/h"},
      {85, true, true, "|en|%", "|en|%"},
      {87, true, true, "|en|°F", "|en|°F"},
      {89, true, true, "|en|%", "|en|%"},
      {90, true, true, "|en|P", "|en|P"},
      {91, true, true, "|en|St", "|en|St"},
      {92, false, false, "", ""},
  };
  for (const Case& c : cases) {
    Assign(c.assignment);
    for (const char* n : {"1", "2"}) {
      SCOPED_TRACE(testing::Message() << "assignment " << c.assignment << " relay " << n);
      EXPECT_EQ(host.ComputeVarAttrs(std::string("STATERELOUTPVALON") + n)->get_Validity(), c.on_valid);
      EXPECT_EQ(host.ComputeVarValidity(std::string("STATERELOUTPVALON") + n), c.on_valid);
      EXPECT_EQ(host.ComputeVarAttrs(std::string("STATERELOUTPVALOFF") + n)->get_Validity(), c.off_valid);
      EXPECT_EQ(host.ComputeVarValidity(std::string("STATERELOUTPVALOFF") + n), c.off_valid);
      // UnitOf resets the unit to "stale" before each request, so the on- and off-values are
      // judged separately.
      EXPECT_EQ(UnitOf(std::string("STATERELOUTPVALON") + n), c.on_unit);
      EXPECT_EQ(UnitOf(std::string("STATERELOUTPVALOFF") + n), c.off_unit);
    }
  }
}

TEST_F(RelayValuesTest, CustomerAndUnknownMassFlowUnits) {
  Assign(7);
  // Mass flow code 25 takes the custom mass unit string as it stands, here "Sack".
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("Sack"));
  host.SetValue("SYSUNITMASSFLOW", Int(25));
  EXPECT_EQ(UnitOf("STATERELOUTPVALON1"), "Sack");
  // Code 28 yields an empty unit rather than keeping "stale".
  host.SetValue("SYSUNITMASSFLOW", Int(28));
  EXPECT_EQ(UnitOf("STATERELOUTPVALON1"), "");
}

// Totalizer limits take the unit the totalizer shows: mass for the mass flows 1, 4, 7, volume (ounces
// as "ozf") for the volume flows 2, 5, 8, the corrected volume unit for anything else.
TEST_F(RelayValuesTest, TotalizerLimitsTakeTheTotalizersUnit) {
  struct Case {
    int totalizer, assignment;
    std::vector<std::pair<std::string, Variant>> units;
    std::string unit;
  };
  // In the row where totalizer 1 sums 9 with a volume unit set, the corrected volume unit still
  // wins, so 9 does not count as a volume flow. The last two rows also set totalizer 1's unit to
  // check that only the matching totalizer's unit is used.
  const std::vector<Case> cases = {
      {1, 1, {{"TOTUNITMASS1", Int(1)}}, "|en|kg"},
      {1, 1, {{"TOTUNITMASS1", Int(6)}, {"SYSUNITARBITRARYMASS", Variant::String("Fass")}}, "Fass"},
      {1, 1, {{"TOTUNITMASS1", Int(7)}}, ""},
      {1, 2, {{"TOTUNITVOL1", Int(10)}}, "|en|ozf"},
      {1, 2, {{"TOTUNITVOL1", Int(20)}}, "|en|imp.bbl PETROCH."},
      {1, 2, {{"TOTUNITVOL1", Int(21)}, {"SYSUNITARBITRARYVOL", Variant::String("Eimer")}}, "Eimer"},
      {1, 4, {{"TOTUNITMASS1", Int(2)}, {"TOTUNITSTDVOL1", Int(1)}}, "|en|t"},
      {1, 7, {{"TOTUNITMASS1", Int(4)}, {"TOTUNITSTDVOL1", Int(1)}}, "|en|lb"},
      {1, 5, {{"TOTUNITVOL1", Int(10)}, {"TOTUNITSTDVOL1", Int(1)}}, "|en|ozf"},
      {1, 8, {{"TOTUNITVOL1", Int(21)}, {"SYSUNITARBITRARYVOL", Variant::String("Eimer")}}, "Eimer"},
      {1, 0, {{"TOTUNITSTDVOL1", Int(3)}}, "|en|Scf"},
      {1, 3, {{"TOTUNITSTDVOL1", Int(0)}}, "|en|Nl"},
      {1, 6, {{"TOTUNITMASS1", Int(1)}, {"TOTUNITSTDVOL1", Int(2)}}, "|en|Sm³"},
      {1, 9, {{"TOTUNITVOL1", Int(2)}, {"TOTUNITSTDVOL1", Int(1)}}, "|en|Nm³"},
      {1, 10, {{"TOTUNITSTDVOL1", Int(1)}}, "|en|Nm³"},
      {1, 9, {{"TOTUNITSTDVOL1", Int(4)}}, ""},
      {2, 1, {{"TOTUNITMASS2", Int(5)}, {"TOTUNITMASS1", Int(0)}}, "|en|ton"},
      {3, 2, {{"TOTUNITVOL3", Int(2)}, {"TOTUNITVOL1", Int(0)}}, "|en|m³"},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case, because the unit variables a row sets would otherwise carry
    // over into later rows.
    SetUp();
    // The relay assignment is 18 plus the totalizer number, so totalizers 1, 2 and 3 are selected
    // with codes 19, 20 and 21.
    Assign(18 + c.totalizer);
    // The totalizer's own assignment picks which quantity it sums, and that quantity decides which
    // unit variable is used.
    host.SetValue("TOTASSIGN" + std::to_string(c.totalizer), Int(c.assignment));
    for (const auto& [name, value] : c.units) host.SetValue(name, value);
    SCOPED_TRACE(testing::Message() << "totalizer " << c.totalizer << " assigned " << c.assignment);
    // Relay 1's on-value and relay 2's off-value must both show the same totalizer unit.
    EXPECT_EQ(UnitOf("STATERELOUTPVALON1"), c.unit);
    EXPECT_EQ(UnitOf("STATERELOUTPVALOFF2"), c.unit);
  }
}

// Relay 2's presence reads each slot twice, the windows read the assignment at each bound, and the unit
// reads the assignment once more, then the totalizer's assignment once and only the unit variable of
// the quantity it sums.
TEST_F(RelayValuesTest, ReadsInOrder) {
  // Assignment 20 selects totalizer 2; its three unit variables differ, so the unit shows which
  // one was read.
  Assign(20);
  host.SetValue("TOTUNITMASS2", Int(1));
  host.SetValue("TOTUNITVOL2", Int(4));
  host.SetValue("TOTUNITSTDVOL2", Int(0));
  const struct {
    int totalized;
    const char* unit_variable;
    const char* unit;
  } cases[] = {{2, "TOTUNITVOL2", "|en|l"},
               {5, "TOTUNITVOL2", "|en|l"},
               {7, "TOTUNITMASS2", "|en|kg"},
               {0, "TOTUNITSTDVOL2", "|en|Nl"}};
  const std::string name = "STATERELOUTPVALON2";
  const std::vector<std::string> presence = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                                             "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4",
                                             "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY4"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "totalizer 2 sums " << c.totalized);
    host.SetValue("TOTASSIGN2", Int(c.totalized));
    // Only reads are traced, in the order the attribute request makes them.
    const std::vector<std::string> reads = TraceVarRequest(host, name, VarAspect::kAttrs, Trace::kReads);
    std::vector<std::string> expected = presence;
    // The two limit windows read the assignment once for each bound, four reads in all.
    for (int i = 0; i < 4; ++i) expected.push_back("Variable STATERELOUTPASSIGN2");
    // The access state is read once, between the windows and the second presence check.
    expected.push_back("Variable HMISTATELOCKING");
    expected.insert(expected.end(), presence.begin(), presence.end());
    // The unit step reads the assignment, then TOTASSIGN2, then just the one unit variable of the
    // quantity totalizer 2 sums.
    expected.insert(expected.end(), {"Variable STATERELOUTPASSIGN2", "Variable TOTASSIGN2",
                                     std::string("Variable ") + c.unit_variable});
    EXPECT_EQ(reads, expected);
    // The unit stored after the traced request is the totalizer's unit, for example |en|l when it
    // sums 2 and TOTUNITVOL2 is 4.
    EXPECT_EQ(host.FindItem(name, host::kItemVariable)->AsVariable()->get_Unit(), c.unit);
  }
}

}  // namespace
}  // namespace tarvelo::relay_outputs
