// Input format, batch stages and maximum batch time of each recipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "batching_view.hpp"

namespace tarvelo::batching_recipes {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing::EnumShown;
using testing::Family;
using testing::Handling;
using testing::Set;
using testing::SetAll;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// Module codes written into the slot variables HWBLOCKTABLEENTRY2..4. The fixture fills all three
// slots with 255, which equals none of these codes.
constexpr int kRelay = 72;
constexpr int kPulse = 68;
constexpr int kCurrent = 96;
constexpr int kStatusInput = 76;

class InputFormatTest : public ::testing::Test {
 protected:
  // Selector 2 with every assignment at 5. With this setup, only recipe 3's input format, stages
  // and maximum time are valid.
  InputFormatTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1},
                  {"HMISTATELOCKING", 1},
                  {"BATCHINGBATCHSELECTOR", 2},
                  {"HWBLOCKTABLEENTRY2", 255},
                  {"HWBLOCKTABLEENTRY3", 255},
                  {"HWBLOCKTABLEENTRY4", 255}});
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 5);
  }

  // The three slots are written in the order 2, 3, 4.
  void Modules(int slot2, int slot3, int slot4) {
    SetAll(host, {{"HWBLOCKTABLEENTRY2", slot2}, {"HWBLOCKTABLEENTRY3", slot3}, {"HWBLOCKTABLEENTRY4", slot4}});
  }

  // Names are collected per family in recipe order, so expected vectors list them in that order.
  std::vector<std::string> Valid() {
    std::vector<std::string> valid;
    for (const std::string stem : {"BATCHINGINPUTFORMAT", "BATCHINGBATCHSTAGES", "BATCHINGMAXBATCHTIME"}) {
      for (const auto& name : Family(stem)) {
        const bool by_validity = host.ComputeVarValidity(name);
        EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), by_validity) << name;
        if (by_validity) valid.push_back(name);
      }
    }
    return valid;
  }

  ReferenceHost host;
};

TEST_F(InputFormatTest, OnlyTheSelectedRecipeInUse) {
  EXPECT_EQ(Valid(),
            (std::vector<std::string>{"BATCHINGINPUTFORMAT3", "BATCHINGBATCHSTAGES3", "BATCHINGMAXBATCHTIME3"}));
  // Clearing recipe 3's assignment, or switching the option off, leaves no valid variable.
  Set(host, "BATCHINGASSIGN3", 0);
  EXPECT_EQ(Valid(), std::vector<std::string>{});
  Set(host, "BATCHINGASSIGN3", 5);
  Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
  EXPECT_EQ(Valid(), std::vector<std::string>{});
}

// The stage entries offered depend on both the modules and the locking level. For example,
// pulse/relay/relay gives {0, 1, 2} only at locking 2 and {0, 1} at 1 or 3. Pulse/pulse/relay
// gives {0, 2} at 2 but {0} at 0. All-relay gives {0, 1} at every level.
TEST_F(InputFormatTest, StageEntriesFollowTheModulesAndServiceAccess) {
  struct Case {
    int slot2, slot3, slot4, locking;
    std::vector<std::int32_t> values;
  };
  const std::vector<Case> cases = {
      {kRelay, kCurrent, kRelay, 1, {0, 1}},
      {kRelay, kRelay, kStatusInput, 1, {0, 1}},
      {kRelay, kCurrent, kStatusInput, 1, {0}},
      {kRelay, kRelay, kRelay, 1, {0, 1}},
      {kRelay, kRelay, kRelay, 0, {0, 1}},
      {kRelay, kRelay, kRelay, 3, {0, 1}},
      // Three valves: two relays and a status output, or a relay and two status outputs.
      {kPulse, kRelay, kRelay, 1, {0, 1}},
      {kPulse, kRelay, kRelay, 3, {0, 1}},
      {kPulse, kRelay, kRelay, 2, {0, 1, 2}},
      {kPulse, kPulse, kRelay, 2, {0, 2}},
      {kPulse, kPulse, kRelay, 0, {0}},
      {kRelay, kRelay, kRelay, 2, {0, 1}},
      {kPulse, kCurrent, kRelay, 2, {0}},
      {kPulse, kPulse, kStatusInput, 2, {0}},
  };
  for (const Case& c : cases) {
    Modules(c.slot2, c.slot3, c.slot4);
    Set(host, "HMISTATELOCKING", c.locking);
    for (const auto& name : Family("BATCHINGBATCHSTAGES")) {
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(view::EnumValues(obj), c.values)
          << name << " modules " << c.slot2 << "," << c.slot3 << "," << c.slot4 << " locking " << c.locking;
      // The enum limit stays 3 however few entries are offered.
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 3);
    }
  }
}

// Entry 1 reads the six relay comparisons; entry 2 the four presence terms, then the access state.
TEST_F(InputFormatTest, StagesReadEveryModuleTermBeforeTheAccessState) {
  Modules(kPulse, kPulse, kRelay);
  Set(host, "HMISTATELOCKING", 2);
  // Records every read made while computing the attributes of BATCHINGBATCHSTAGES3.
  const std::vector<std::string> reads =
      TraceVarRequest(host, "BATCHINGBATCHSTAGES3", VarAspect::kAttrs, Trace::kReads);
  const std::string e2 = "Variable HWBLOCKTABLEENTRY2", e3 = "Variable HWBLOCKTABLEENTRY3",
                    e4 = "Variable HWBLOCKTABLEENTRY4";
  // The whole sequence is compared, duplicates included. Reordering, dropping or short-circuiting
  // any module term fails this test. The locking level is read twice: once for handling, and once
  // at the very end for entry 2.
  EXPECT_EQ(reads, (std::vector<std::string>{"Variable VERSIONINFOFCHIPBATCHFCT",
                                             "Variable BATCHINGBATCHSELECTOR",
                                             "Variable BATCHINGASSIGN3",
                                             "Variable HMISTATELOCKING",  // handling
                                             e2,
                                             e3,
                                             e3,
                                             e4,
                                             e2,
                                             e4,  // entry 1: two relay outputs
                                             e2,
                                             e3,
                                             e3,
                                             e4,
                                             e2,
                                             e4,
                                             e2,
                                             e3,
                                             e2,
                                             e3,
                                             e4,  // entry 2: relay 2, pulse 1, relay 1
                                             e2,
                                             e3,  //          pulse 2
                                             "Variable HMISTATELOCKING"}));
}

// Every recipe must be described identically at every locking level, although only recipe 3 is
// valid.
TEST_F(InputFormatTest, DescribedAlikeForEveryRecipeAndInvalidOnesToo) {
  for (int locking = 0; locking <= 3; ++locking) {
    Set(host, "HMISTATELOCKING", locking);
    for (int k = 1; k <= 6; ++k) {
      const std::string n = std::to_string(k);
      SCOPED_TRACE("recipe " + n + " locking " + std::to_string(locking));
      auto format = host.ComputeVarAttrs("BATCHINGINPUTFORMAT" + n);
      EXPECT_EQ(format->get_Label(), "|en|INPUT FORMAT|de|EINGABEFORMAT|fr|INPUT FORMAT|it|INPUT FORMAT");
      EXPECT_EQ(view::ClassFlags(format), std::vector<int>{2});
      EXPECT_EQ(testing::HandlingOf(format), (Handling{locking > 0, true}));
      EXPECT_EQ(view::Actions(format->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(format->get_Type()->get_EnumLimit(), 1);
      EXPECT_EQ(testing::EnumEntries(format),
                (std::vector<EnumShown>{{0, "|en|VALUE-INPUT|de|WERT-EINGABE|fr|VALUE-INPUT|it|VALUE-INPUT", ""},
                                        {1, "|en|%-INPUT|de|%-EINGABE|fr|%-INPUT|it|%-INPUT", ""}}));

      auto stages = host.ComputeVarAttrs("BATCHINGBATCHSTAGES" + n);
      EXPECT_EQ(stages->get_Label(), "|en|BATCH STAGES|de|FÜLLSTUFEN|fr|BATCH STAGES|it|BATCH STAGES");
      EXPECT_EQ(testing::HandlingOf(stages), (Handling{locking > 0, true}));
      EXPECT_EQ(view::Actions(stages->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      // With all three slots at 255 from the fixture, only the one-stage entry is offered.
      EXPECT_EQ(testing::EnumEntries(stages),
                (std::vector<EnumShown>{{0, "|en|1 STAGE|de|1 STUFIG|fr|1 STAGE|it|1 STAGE", ""}}));

      auto time = host.ComputeVarAttrs("BATCHINGMAXBATCHTIME" + n);
      EXPECT_EQ(time->get_Label(), "|en|MAX. BATCH TIME|de|MAX. FÜLLZEIT|fr|MAX. BATCH TIME|it|MAX. BATCH TIME");
      EXPECT_EQ(testing::HandlingOf(time), (Handling{locking > 0, true}));
      EXPECT_EQ(time->get_Unit(), "|en|s");
      EXPECT_EQ(view::Actions(time->get_PostEditActions()), std::vector<std::string>{});
      auto type = time->get_Type();
      EXPECT_EQ(type->get_TypeCode(), 0);
      EXPECT_EQ(type->get_DisplayFormat(), "5.0f");
      EXPECT_EQ(type->get_EditFormat(), "5.0f");
      EXPECT_EQ(type->get_MinValue(0), Variant::Integer(0));
      // Integer bounds 0..30000 with a 5.0f format and unit s.
      EXPECT_EQ(type->get_MaxValue(0), Variant::Integer(30000));
    }
  }
  // Relay, relay and an empty-coded slot 4 still offer entry 1. Indexing by position means entries
  // 0 and 1 must both be present.
  Modules(kRelay, kRelay, 255);
  EXPECT_EQ(testing::EnumEntries(host.ComputeVarAttrs("BATCHINGBATCHSTAGES1"))[1],
            (EnumShown{1, "|en|2 STAGES|de|2 STUFIG|fr|2 STAGES|it|2 STAGES", ""}));
  // Pulse/relay/relay at locking 2 offers all three entries, as in the table above, so position 2
  // holds the three-stage entry.
  Modules(kPulse, kRelay, kRelay);
  Set(host, "HMISTATELOCKING", 2);
  EXPECT_EQ(testing::EnumEntries(host.ComputeVarAttrs("BATCHINGBATCHSTAGES1"))[2],
            (EnumShown{2, "|en|3 STAGES|de|3 STUFIG|fr|3 STAGES|it|3 STAGES", ""}));
}

}  // namespace
}  // namespace tarvelo::batching_recipes
