// Compensation mode, calculation mode and averaging range of each recipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Selector 1 with every assignment at 2 and every compensation mode at 1. With this setup, only
// recipe 2's three variables are valid.
class CompensationTest : public ::testing::Test {
 protected:
  CompensationTest() : host(MakeRef<frame::DDDataModel>()) {
    host.InitAll();
    SetAll(host, {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"HMISTATELOCKING", 1}, {"BATCHINGBATCHSELECTOR", 1}});
    for (const auto& name : Family("BATCHINGASSIGN")) Set(host, name, 2);
    for (const auto& name : Family("BATCHINGCOMPENSATIONMODE")) Set(host, name, 1);
  }

  // The valid variables of the three families, each checked by both procedures.
  std::vector<std::string> Valid() {
    std::vector<std::string> valid;
    for (const std::string stem : {"BATCHINGCOMPENSATIONMODE", "BATCHINGCALCULATIONMODE", "BATCHINGCALCULATIONRANGE"}) {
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

// Starting from the fixture, the valid variables are exactly recipe 2's three.
TEST_F(CompensationTest, OnlyTheSelectedRecipeInUseAndCompensationOnForTheCalculation) {
  EXPECT_EQ(Valid(), (std::vector<std::string>{"BATCHINGCOMPENSATIONMODE2", "BATCHINGCALCULATIONMODE2",
                                               "BATCHINGCALCULATIONRANGE2"}));
  // Any mode but OFF counts, also one outside the list; the calculation mode does not matter.
  SetAll(host, {{"BATCHINGCOMPENSATIONMODE2", 7}, {"BATCHINGCALCULATIONMODE2", 0}});
  // Mode 7 lies outside the enum's 0..2 entries, yet still counts as compensation on. Calculation
  // mode 0 does not affect the count either.
  EXPECT_EQ(Valid().size(), 3U);

  Set(host, "BATCHINGCOMPENSATIONMODE2", 0);
  // With compensation OFF, only the mode itself remains valid. The calculation mode and averaging
  // range both need a non-zero compensation mode.
  EXPECT_EQ(Valid(), std::vector<std::string>{"BATCHINGCOMPENSATIONMODE2"});

  Set(host, "BATCHINGASSIGN2", 0);
  // Clearing recipe 2's assignment removes all three, including the compensation mode.
  EXPECT_EQ(Valid(), std::vector<std::string>{});

  // Another recipe's compensation is never looked at.
  SetAll(host, {{"BATCHINGASSIGN2", 5}, {"BATCHINGCOMPENSATIONMODE2", 0}, {"BATCHINGCOMPENSATIONMODE3", 2}});
  // With assignment 5 restored but recipe 2 OFF, recipe 3's mode 2 does not bring back recipe 2's
  // calculation variables.
  EXPECT_EQ(Valid(), std::vector<std::string>{"BATCHINGCOMPENSATIONMODE2"});

  Set(host, "VERSIONINFOFCHIPBATCHFCT", 0);
  Set(host, "BATCHINGCOMPENSATIONMODE2", 1);
  // With the option off, nothing is valid, even with compensation back on.
  EXPECT_EQ(Valid(), std::vector<std::string>{});
}

TEST_F(CompensationTest, InvalidVariablesAreStillDescribedInFull) {
  // All six recipes are described at every locking level, whichever recipe is selected. The
  // attributes below must not depend on validity.
  Set(host, "BATCHINGBATCHSELECTOR", 5);
  for (int locking = 0; locking <= 3; ++locking) {
    Set(host, "HMISTATELOCKING", locking);
    for (int k = 1; k <= 6; ++k) {
      const std::string n = std::to_string(k);
      SCOPED_TRACE("recipe " + n + " locking " + std::to_string(locking));
      auto mode = host.ComputeVarAttrs("BATCHINGCOMPENSATIONMODE" + n);
      EXPECT_EQ(mode->get_Label(), "|en|COMPENSAT. MODE|de|KORREKTUR MODUS|fr|COMPENSAT. MODE|it|COMPENSAT. MODE");
      EXPECT_EQ(view::ClassFlags(mode), std::vector<int>{2});
      EXPECT_EQ(testing::HandlingOf(mode), (Handling{locking > 0, true}));
      // Only the compensation mode carries a post-edit action. The calculation mode and range have
      // none.
      EXPECT_EQ(view::Actions(mode->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(mode->get_Type()->get_TypeCode(), 4);
      // Enum limit 2 matches the three entries 0..2. The type code is 4, whereas the averaging
      // range below uses type code 0.
      EXPECT_EQ(mode->get_Type()->get_EnumLimit(), 2);
      EXPECT_EQ(testing::EnumEntries(mode),
                (std::vector<EnumShown>{{0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO", ""},
                                        {1, "|en|MODE 1|de|MODUS 1|fr|MODE 1|it|MODO 1", ""},
                                        {2, "|en|MODE 2|de|MODUS 2|fr|MODE 2|it|MODO 2", ""}}));

      auto calc = host.ComputeVarAttrs("BATCHINGCALCULATIONMODE" + n);
      EXPECT_EQ(calc->get_Label(), "|en|CALCULATION MODE|de|NACHLAUFKORREKT.|fr|CALCULATION MODE|it|CALCULATION MODE");
      EXPECT_EQ(testing::HandlingOf(calc), (Handling{locking > 0, true}));
      EXPECT_EQ(view::Actions(calc->get_PostEditActions()), std::vector<std::string>{});
      EXPECT_EQ(calc->get_Type()->get_EnumLimit(), 1);
      EXPECT_EQ(testing::EnumEntries(calc),
                (std::vector<EnumShown>{{0, "|en|ALL|de|ALLE|fr|ALL|it|ALL", ""},
                                        {1, "|en|SELECTION|de|AUSWAHL|fr|SELECTION|it|SELECTION", ""}}));

      auto range = host.ComputeVarAttrs("BATCHINGCALCULATIONRANGE" + n);
      EXPECT_EQ(range->get_Label(), "|en|AVERAGING DRIP|de|BERECH. NACHLAUF|fr|AVERAGING DRIP|it|AVERAGING DRIP");
      EXPECT_EQ(testing::HandlingOf(range), (Handling{locking > 0, true}));
      EXPECT_EQ(range->get_Unit(), "|en|Cycle");
      EXPECT_EQ(view::Actions(range->get_PostEditActions()), std::vector<std::string>{});
      auto type = range->get_Type();
      EXPECT_EQ(type->get_TypeCode(), 0);
      EXPECT_EQ(type->get_DisplayFormat(), "7.6f");
      EXPECT_EQ(type->get_EditFormat(), "7.6f");
      // Integer bounds 0..100 with a 7.6f format. The variant kind of each bound is part of the
      // comparison.
      EXPECT_EQ(type->get_MinValue(0), Variant::Integer(0));
      EXPECT_EQ(type->get_MaxValue(0), Variant::Integer(100));
    }
  }
}

}  // namespace
}  // namespace tarvelo::batching_recipes
