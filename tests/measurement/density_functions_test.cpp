// The density function and the flexible mode, and the two relations that re-read what depends on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using namespace testing_support::view;  // NOLINT
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

// Fixture that builds a reference host over a fresh data model, initialises every item and then
// starts each test with density option 1, function 0 (OFF), mode 0 and locking state 1.
class DensityFunctionsTest : public ::testing::Test {
 protected:
  DensityFunctionsTest() : host_(MakeRef<frame::DDDataModel>()) {
    // InitAll runs before Set, so the four values written by Set are the starting state each test
    // sees.
    host_.InitAll();
    Set(1, 0, 0, 1);
  }
  // Writes the four variables these tests vary, each as a 16-bit integer Variant. The later
  // arguments shadow nothing, so one call replaces all four values at once.
  void Set(int option, int function, int mode, int locking) {
    host_.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(option)));
    host_.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Variant::Integer(static_cast<std::int16_t>(function)));
    host_.SetValue("DENSITYPARAFLEXDENSMODE", Variant::Integer(static_cast<std::int16_t>(mode)));
    host_.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(locking)));
  }
  ReferenceHost host_;
};

TEST_F(DensityFunctionsTest, DensityFunctionOffersAllTenFunctionsWritableWhileUnlocked) {
  auto v = host_.ComputeVarAttrs("DENSITYPARADENSFUNCTIONASSIGN");
  EXPECT_TRUE(v->get_Validity());
  // Only class flag 2 is set; ClassFlags scans flags 0 to 12 and collects the indices that are on.
  EXPECT_EQ(ClassFlags(v), std::vector<int>{2});
  EXPECT_EQ(v->get_Label(), "|en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA");
  // Locking state 1 from the fixture leaves the function writable.
  EXPECT_EQ(HandlingWord(v), "rw");
  EXPECT_EQ(Actions(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(v->get_Type()->get_Size(), 1);
  // The enum limit is the highest value and not a count: 9 here matches the ten entries 0 to 9
  // listed below.
  EXPECT_EQ(v->get_Type()->get_EnumLimit(), 9);
  const std::vector<std::string> entries = {
      "0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
      "1 |en|%-MASS/%-VOLUME",
      "2 |en|%-BLACK LIQUOR",
      "3 |en|°BAUME >1.0 SG",
      "4 |en|°BAUME <1.0 SG",
      "5 |en|°API",
      "6 |en|°PLATO",
      "7 |en|°BALLING",
      "8 |en|°BRIX",
      "9 |en|FLEXIBLE|de|FLEXIBEL|fr|FLEXIBLE|it|FLESSIBILE",
  };
  EXPECT_EQ(EnumEntries(v), entries);

  // Locked: read only, and the list still offers every function.
  Set(1, 9, 0, 0);
  v = host_.ComputeVarAttrs("DENSITYPARADENSFUNCTIONASSIGN");
  EXPECT_EQ(HandlingWord(v), "r");
  EXPECT_EQ(EnumEntries(v), entries);
}

TEST_F(DensityFunctionsTest, FlexibleModeOffersItsSixModes) {
  // Function 9 (FLEXIBLE) makes the mode valid, and locking 3 keeps it writable.
  Set(1, 9, 0, 3);
  auto v = host_.ComputeVarAttrs("DENSITYPARAFLEXDENSMODE");
  EXPECT_TRUE(v->get_Validity());
  EXPECT_EQ(ClassFlags(v), std::vector<int>{2});
  EXPECT_EQ(v->get_Label(), "|en|MODE|de|MODUS|fr|MODE|it|MODO");
  EXPECT_EQ(HandlingWord(v), "rw");
  EXPECT_EQ(Actions(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
  EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(v->get_Type()->get_Size(), 1);
  // Limit 5 matches the six modes 0 to 5.
  EXPECT_EQ(v->get_Type()->get_EnumLimit(), 5);
  EXPECT_EQ(EnumEntries(v), (std::vector<std::string>{
                                "0 |en|%MASS 3D|de|%MASSE 3D|fr|%MASS 3D|it|%MASSA 3D",
                                "1 |en|%VOL 3D|de|%VOLUMEN 3D|fr|%VOL 3D|it|%VOL 3D",
                                "2 |en|%MASS 2D|de|%MASSE 2D|fr|%MASS 2D|it|%MASSA 2D",
                                "3 |en|%VOL 2D|de|%VOLUMEN 2D|fr|%VOL 2D|it|%VOL 2D",
                                "4 |en|OTHER 3D|de|ANDERE 3D|fr|OTHER 3D|it|ALTRE 3D",
                                "5 |en|OTHER 2D|de|ANDERE 2D|fr|OTHER 2D|it|ALTRE 2D",
                            }));
}

// Both procedures of each selector give the same validity.
TEST_F(DensityFunctionsTest, ValidityFollowsTheOptionAndForTheModeTheFlexibleFunction) {
  // One row per device state: the three inputs, then the validity expected for the function and
  // for the mode.
  struct Case {
    int option, function, mode;
    bool function_valid, mode_valid;
  };
  // The function is valid only with option 1. The mode is also valid only when function 9 is
  // chosen. Mode 7 lies outside its six entries and still counts as valid, and option 2 behaves
  // like option 0.
  const std::vector<Case> cases = {
      {1, 0, 0, true, false}, {1, 1, 4, true, false}, {1, 8, 0, true, false}, {1, 9, 0, true, true},
      {1, 9, 7, true, true},  {0, 9, 0, false, false}, {0, 0, 0, false, false}, {2, 9, 0, false, false},
  };
  for (const auto& c : cases) {
    // Locking is held at 2 for every row, so only the three inputs vary.
    Set(c.option, c.function, c.mode, 2);
    // Labels each failure with the row's option and function, because the loop otherwise gives no
    // row context.
    const std::string at = "option " + std::to_string(c.option) + ", function " + std::to_string(c.function);
    EXPECT_EQ(host_.ComputeVarValidity("DENSITYPARADENSFUNCTIONASSIGN"), c.function_valid) << at;
    // The attribute computation must set the same validity as the separate validity request, so
    // both results are checked.
    EXPECT_EQ(host_.ComputeVarAttrs("DENSITYPARADENSFUNCTIONASSIGN")->get_Validity(), c.function_valid) << at;
    EXPECT_EQ(host_.ComputeVarValidity("DENSITYPARAFLEXDENSMODE"), c.mode_valid) << at;
    EXPECT_EQ(host_.ComputeVarAttrs("DENSITYPARAFLEXDENSMODE")->get_Validity(), c.mode_valid) << at;
  }
}

// Each relation lists what is re-read on one side and its own selector as the single trigger.
TEST_F(DensityFunctionsTest, RelationsReReadTheAssignmentsAndTheCoefficients) {
  auto r = host_.ComputeRefreshSpecifier("DENSITYPARADENSFUNCTIONASSIGN_Refresh");
  // A function change re-reads the three current-output assignments, the six batching assignments
  // and the reference temperature, in this order.
  EXPECT_EQ(Side(r->get_RefreshedItems()),
            (std::vector<std::string>{"CURROUTPASSIGN1/0", "CURROUTPASSIGN2/0", "CURROUTPASSIGN3/0",
                                      "BATCHINGASSIGN1/0", "BATCHINGASSIGN2/0", "BATCHINGASSIGN3/0",
                                      "BATCHINGASSIGN4/0", "BATCHINGASSIGN5/0", "BATCHINGASSIGN6/0",
                                      "DENSITYPARAREFTEMP/0"}));
  EXPECT_EQ(Side(r->get_TriggerItems()), std::vector<std::string>{"DENSITYPARADENSFUNCTIONASSIGN/0"});

  r = host_.ComputeRefreshSpecifier("DENSITYPARAFLEXDENSMODE_Refresh");
  // A mode change re-reads the eight flexible coefficients A0 to A4 and B1 to B3.
  EXPECT_EQ(Side(r->get_RefreshedItems()),
            (std::vector<std::string>{"DENSITYPARAFLEXDENSA0/0", "DENSITYPARAFLEXDENSA1/0", "DENSITYPARAFLEXDENSA2/0",
                                      "DENSITYPARAFLEXDENSA3/0", "DENSITYPARAFLEXDENSA4/0", "DENSITYPARAFLEXDENSB1/0",
                                      "DENSITYPARAFLEXDENSB2/0", "DENSITYPARAFLEXDENSB3/0"}));
  EXPECT_EQ(Side(r->get_TriggerItems()), std::vector<std::string>{"DENSITYPARAFLEXDENSMODE/0"});

  // A second request gives the same lists, not twice as many.
  r = host_.ComputeRefreshSpecifier("DENSITYPARAFLEXDENSMODE_Refresh");
  // A count of 8 rather than 16 shows that recomputing rebuilds the refreshed side instead of
  // appending to the earlier result.
  EXPECT_EQ(r->get_RefreshedItems()->get_Count(), 8);
}

}  // namespace
}  // namespace tarvelo::measurement
