// The assignment lists of the display lines, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

using Values = std::vector<std::int32_t>;

Values Range(int from, int to) {
  Values v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
Values operator+(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LineAssignmentsTest : public ::testing::Test {
 protected:
  // Nothing fitted, nothing assigned, no option.
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) {
      host.SetValue(slot, Int(255));
    }
    for (const char* name : {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3", "VERSIONINFOFCHIPBATCHFCT",
                             "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY",
                             "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSMODE",
                             "MAINTENANCEACQUSIITIONMODE"}) {
      host.SetValue(name, Int(0));
    }
  }

  Values Offered(const std::string& name) { return view::EnumValues(host.ComputeVarAttrs(name)); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

const std::vector<std::string> kMain = {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN"};
const std::vector<std::string> kAdd = {"HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD"};
const std::vector<std::string> kInfo = {"HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO"};

TEST_F(LineAssignmentsTest, CommonAttributesAndFixedLimits) {
  struct Case {
    std::vector<std::string> names;
    std::int32_t limit;
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    for (const Case& c : {Case{kMain, 1410}, Case{kAdd, 1412}, Case{kInfo, 1293}}) {
      for (const auto& name : c.names) {
        SCOPED_TRACE(name + " at access state " + std::to_string(state));
        auto obj = host.ComputeVarAttrs(name);
        EXPECT_TRUE(obj->get_Validity());
        EXPECT_TRUE(host.ComputeVarValidity(name));
        EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
        EXPECT_EQ(obj->get_Label(), "|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
        EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
        EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
        EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
        EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
        EXPECT_EQ(obj->get_Type()->get_Size(), 1);
        EXPECT_EQ(obj->get_Type()->get_EnumLimit(), c.limit);
      }
    }
  }
}

TEST_F(LineAssignmentsTest, WithNothingFittedOnlyThePlainEntriesAreOffered) {
  for (const auto& n : kMain) EXPECT_EQ(Offered(n), Range(0, 9) + Values({15})) << n;
  for (const auto& n : kAdd) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23})) << n;
  for (const auto& n : kInfo) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23, 24, 26})) << n;
}

TEST_F(LineAssignmentsTest, SomeTextsWordForWord) {
  auto obj = host.ComputeVarAttrs("HMIASSIGNLINEINFO");
  const auto entries = view::EnumEntries(obj);
  EXPECT_EQ(entries.front(), "0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
  EXPECT_EQ(entries.back(), "26 |en|DISPL. FLOW DIR.|de|ANZ.DURCHFLRICHT|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO");
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(1));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(4));
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("HMIASSIGNLINE")).back(), "73 |en|°BAUME");
}

TEST_F(LineAssignmentsTest, OutputsFollowTheModulesInSlotsTwoAndThree) {
  struct Case {
    int slot2, slot3;
    Values offered;
  };
  for (const Case& c : {Case{96, 68, {16, 18}}, Case{96, 96, {16, 17}}, Case{68, 68, {18, 19}},
                        Case{72, 76, {}}}) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(c.slot2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(c.slot3));
    for (const auto& names : {kMain, kInfo}) {
      const auto base = names == kMain ? Range(0, 9) + Values({15}) : Range(0, 12) + Values({15});
      const auto tail = names == kMain ? Values({}) : Values({23, 24, 26});
      EXPECT_EQ(Offered(names[0]), base + c.offered + tail) << c.slot2 << "/" << c.slot3;
    }
  }
}

TEST_F(LineAssignmentsTest, TotalizersAreOfferedOnTheMainAndAdditionLinesOnly) {
  host.SetValue("TOTASSIGN2", Int(5));
  EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15, 21}));
  EXPECT_EQ(Offered("HMIASSIGNLINEMULTADD"), Range(0, 12) + Values({15, 21, 23}));
  EXPECT_EQ(Offered("HMIASSIGNLINEINFO"), Range(0, 12) + Values({15, 23, 24, 26}));
}

TEST_F(LineAssignmentsTest, BatchingValuesWithTheDripValuesForTheAdministratorFirst) {
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(1));
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    const Values drip = state == 3 ? Values({58, 59}) : Values({});
    for (const auto& n : kMain) EXPECT_EQ(Offered(n), Range(0, 9) + Values({15}) + drip + Range(52, 55)) << state;
    for (const auto& n : kAdd) {
      EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23}) + drip + Range(52, 57)) << state;
    }
    for (const auto& n : kInfo) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23, 24, 26, 60})) << state;
  }
}

TEST_F(LineAssignmentsTest, ConcentrationEntriesFollowTheDensityFunction) {
  struct Case {
    int option, function, mode;
    Values offered;
  };
  const std::vector<Case> cases = {
      {1, 1, 0, Range(61, 70)},  {1, 1, 4, Range(61, 70)},       {1, 9, 0, {61, 62, 66, 67}},
      {1, 9, 2, {61, 62, 66, 67}}, {1, 9, 1, {63, 64, 68, 69}}, {1, 9, 3, {63, 64, 68, 69}},
      {1, 9, 4, {78}},           {1, 9, 5, {78}},               {1, 9, 6, {}},
      {1, 2, 0, {71}},           {1, 4, 0, {73}},               {1, 8, 0, {77}},
      {1, 0, 0, {}},             {1, 10, 0, {}},                {0, 1, 0, {}},
      {0, 4, 0, {}},
  };
  for (const Case& c : cases) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(c.option));
    host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(c.function));
    host.SetValue("DENSITYPARAFLEXDENSMODE", Int(c.mode));
    SCOPED_TRACE("option " + std::to_string(c.option) + " function " + std::to_string(c.function) + " mode " +
                 std::to_string(c.mode));
    EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}) + c.offered);
    EXPECT_EQ(Offered("HMIASSIGNLINEMULTINFO"), Range(0, 12) + Values({15, 23, 24, 26}) + c.offered);
  }
}

TEST_F(LineAssignmentsTest, DeviationsNeedTheOptionAndAnAcquisitionAndViscosityItsOption) {
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}));
  for (int mode : {1, 2}) {
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(mode));
    EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}) + Range(79, 84)) << mode;
  }
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Int(1));
  EXPECT_EQ(Offered("HMIASSIGNLINEADD"), Range(0, 12) + Values({15, 23, 85, 86}));
}

TEST_F(LineAssignmentsTest, EachLineReReadsItsOwnHundredPercentValue) {
  struct Case {
    std::string relation, refreshed, trigger;
  };
  const std::vector<Case> cases = {
      {"HMIASSIGNLINE_Refresh", "HMIHUNDREDPERCENTVAL", "HMIASSIGNLINE"},
      {"HMIASSIGNLINEMULTMAIN_Refresh", "HMIHUNDREDPERCENTVALMULTMAIN", "HMIASSIGNLINEMULTMAIN"},
      {"HMIASSIGNLINEADD_Refresh", "HMIHUNDREDPERCENTVALADD", "HMIASSIGNLINEADD"},
      {"HMIASSIGNLINEMULTADD_Refresh", "HMIHUNDREDPERCENTVALMULTADD", "HMIASSIGNLINEMULTADD"},
      {"HMIASSIGNLINEINFO_Refresh", "HMIHUNDREDPERCENTVALINFO", "HMIASSIGNLINEINFO"},
      {"HMIASSIGNLINEMULTINFO_Refresh", "HMIHUNDREDPERCENTVALMULTINFO", "HMIASSIGNLINEMULTINFO"},
  };
  for (const Case& c : cases) {
    auto rel = host.ComputeRefreshSpecifier(c.relation);
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()), std::vector<std::string>{c.refreshed + "/0"});
    EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{c.trigger + "/0"});
  }
}

}  // namespace
}  // namespace tarvelo::display
