// The order in which the relay and status input variables fill their items, interleaved with the values
// they read for that: one trace per shape of procedure.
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
using Lines = std::vector<std::string>;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

const Lines kRelay1Slots = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                            "Variable HWBLOCKTABLEENTRY4"};
const Lines kRelay2Slots = {"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3",
                            "Variable HWBLOCKTABLEENTRY3", "Variable HWBLOCKTABLEENTRY4",
                            "Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY4"};
const Lines kClearHandling = {"Handling 0 false", "Handling 1 false"};
const Lines kUnlocked = {"Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true",
                         "Handling 0 true"};
const Lines kLocked = {"Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING", "Handling 1 true"};

// Joins pieces of a trace.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
Lines Times(int n, const Lines& part) {
  Lines all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class RelayStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    host.SetValue("HWBLOCKTABLEENTRY2", Int(72));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(255));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(72));
    host.SetValue("STATERELOUTPASSIGN1", Int(7));
    host.SetValue("STATERELOUTPASSIGN2", Int(7));
    host.SetValue("STATERELOUTPSIMMODE1", Int(1));
    host.SetValue("SYSUNITMASSFLOW", Int(6));
  }

  // Every setting the attributes procedure of `name` makes and every value it reads, in one order.
  Lines Trace(const std::string& name) { return testing_support::TraceVarRequest(host, name); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Every block of the relay assignment list evaluates its own condition where it stands, reading every
// term afresh: the two blocks of each concentration condition read their items twice.
TEST_F(RelayStepsTest, AssignmentReadsEveryBlockConditionInListOrder) {
  const Lines batch_valve = {"Variable BATCHINGBATCHSTAGES1",    "Variable BATCHINGBATCHSTAGES2",
                             "Variable BATCHINGBATCHSTAGES3",    "Variable BATCHINGBATCHSTAGES4",
                             "Variable BATCHINGBATCHSTAGES5",    "Variable BATCHINGBATCHSTAGES6",
                             "Variable VERSIONINFOFCHIPBATCHFCT"};
  const Lines flexible = {"Variable DENSITYPARAFLEXDENSMODE", "Variable DENSITYPARAFLEXDENSMODE",
                          "Variable DENSITYPARADENSFUNCTIONASSIGN", "Variable DENSITYPARADENSFUNCTIONASSIGN",
                          "Variable VERSIONINFOFCHIPDENSFCT"};
  const Lines function = {"Variable VERSIONINFOFCHIPDENSFCT", "Variable DENSITYPARADENSFUNCTIONASSIGN"};
  const Lines expected = Join({
      {"Validity true"},
      kRelay2Slots,
      {"Validity true", "Classes", "Label"},
      kLocked,
      {"PostEditActions", "get Type", "Variable PROCPARAEPD", "Variable TOTASSIGN1", "Variable TOTASSIGN2",
       "Variable TOTASSIGN3", "Variable VERSIONINFOFCHIPBATCHFCT"},
      batch_valve,
      batch_valve,
      {"Variable VERSIONINFOFCHIPBATCHFCT"},
      flexible,
      flexible,
      function,
      flexible,
      flexible,
      function,
      Times(8, function),
      {"Variable VERSIONINFOFCHIPADVDIG", "Variable MAINTENANCEACQUSIITIONMODE", "Variable VERSIONINFOFCHIPVISCOSITY"},
  });
  host.SetValue("HMISTATELOCKING", Int(0));
  EXPECT_EQ(Trace("STATERELOUTPASSIGN2"), expected);
}

// Validity, classes, label, handling, the edit notice, then the unit with the presence test read again
// and the assignment once more, and last the new float type.
TEST_F(RelayStepsTest, SwitchValueSetsItsUnitAfterTheEditNotice) {
  const Lines expected = Join({
      {"Validity true"},
      kRelay1Slots,
      Times(4, {"Variable STATERELOUTPASSIGN1"}),
      {"Validity true", "Classes", "Label"},
      kUnlocked,
      {"PostEditActions", "Unit"},
      kRelay1Slots,
      {"Variable STATERELOUTPASSIGN1", "Variable SYSUNITMASSFLOW", "Unit", "put Type"},
  });
  EXPECT_EQ(Trace("STATERELOUTPVALOFF1"), expected);
}

TEST_F(RelayStepsTest, SwitchingParameters) {
  const Lines valid2 = Join({{"Validity true"}, kRelay2Slots, Times(4, {"Variable STATERELOUTPASSIGN2"})});
  // The delays and the time constant: seconds, then a new float type.
  EXPECT_EQ(Trace("STATERELOUTPPICKUPDELAY2"),
            Join({valid2, {"Validity true", "Classes", "Label"}, kUnlocked, {"Unit", "put Type"}}));
  // The measuring mode: the symmetry test as pre-edit action, then the entries, the flag read for the
  // second one.
  EXPECT_EQ(Trace("STATERELOUTPMEASURINGMODE2"), Join({valid2,
                                                       {"Validity true", "Classes", "Label"},
                                                       kUnlocked,
                                                       {"PreEditActions", "get Type", "Variable is_Rel2Symmetry"}}));
  // The actual state reads no access state.
  EXPECT_EQ(Trace("STATERELOUTPNOMINALSTATE1"),
            Join({{"Validity true"},
                  kRelay1Slots,
                  {"Variable STATERELOUTPASSIGN1", "Validity true", "Classes", "Label"},
                  kClearHandling,
                  {"Handling 1 true", "get Type"}}));
}

TEST_F(RelayStepsTest, SimulationAndTerminal) {
  EXPECT_EQ(Trace("STATERELOUTPSIMMODE1"), Join({{"Validity true"},
                                                 kRelay1Slots,
                                                 {"Variable STATERELOUTPASSIGN1", "Validity true", "Classes", "Label"},
                                                 kUnlocked,
                                                 {"PostEditActions", "get Type"}}));
  EXPECT_EQ(
      Trace("STATERELOUTPSIMVAL1"),
      Join({{"Validity true"},
            kRelay1Slots,
            {"Variable STATERELOUTPASSIGN1", "Variable STATERELOUTPSIMMODE1", "Validity true", "Classes", "Label"},
            kUnlocked,
            {"get Type"}}));
  EXPECT_EQ(Trace("STATERELOUTPTERMINALNO2"), Join({{"Validity true"},
                                                    kRelay2Slots,
                                                    {"Validity true", "Classes", "Label"},
                                                    kClearHandling,
                                                    {"Handling 1 true", "get Type"}}));
}

// The flag sets no validity and no handling: the host keeps what it holds.
TEST_F(RelayStepsTest, SymmetryFlagSetsLabelClassesAndTypeOnly) {
  EXPECT_EQ(Trace("is_Rel2Symmetry"), (Lines{"Label", "Classes", "get Type"}));
  auto type = host.ComputeVarAttrs("is_Rel1Symmetry")->get_Type();
  EXPECT_EQ(type->get_TypeCode(), host::kTypeUnsigned);
  EXPECT_EQ(type->get_Size(), 1);
  EXPECT_EQ(testing_support::Describe(type->get_ScalingFactor()), "Integer 1");
  EXPECT_EQ(type->get_DisplayFormat(), "%G");
  EXPECT_EQ(type->get_EditFormat(), "%G");
  EXPECT_EQ(type->get_NumericFlag(), 0);

  for (bool held : {false, true}) {
    for (const char* n : {"1", "2"}) {
      host.FindItem(std::string("is_Rel") + n + "Symmetry", host::kItemVariable)->AsVariable()->put_Validity(held);
      EXPECT_EQ(host.ComputeVarValidity(std::string("is_Rel") + n + "Symmetry"), held);
      host.FindItem(std::string("IsRel") + n + "Symmetry", host::kItemMethod)->AsMethod()->put_Validity(held);
      EXPECT_EQ(host.ComputeMethodValidity(std::string("IsRel") + n + "Symmetry"), held);
      EXPECT_EQ(host.ComputeMethodAttrs(std::string("IsRel") + n + "Symmetry")->get_Validity(), held);
    }
  }
}

// The assignment list reads the access state a second time for its administrator entry, then the
// batching option; the assignment itself is never read.
TEST_F(RelayStepsTest, StatusInput) {
  host.SetValue("HWBLOCKTABLEENTRY4", Int(76));
  host.SetValue("STATEINPASSIGN", Int(4));
  host.SetValue("STATEINPSIM", Int(1));
  EXPECT_EQ(Trace("STATEINPASSIGN"),
            Join({{"Validity true", "Variable HWBLOCKTABLEENTRY4", "Validity true", "Classes", "Label"},
                  kUnlocked,
                  {"PostEditActions", "get Type", "Variable HMISTATELOCKING", "Variable VERSIONINFOFCHIPBATCHFCT"}}));
  EXPECT_EQ(Trace("STATEINPMINPULSEWIDTH"), Join({{"Validity true", "Variable HWBLOCKTABLEENTRY4",
                                                   "Variable STATEINPASSIGN", "Validity true", "Classes", "Label"},
                                                  kUnlocked,
                                                  {"Unit", "put Type"}}));
  EXPECT_EQ(Trace("STATEINPSIMVAL"), Join({{"Validity true", "Variable HWBLOCKTABLEENTRY4", "Variable STATEINPASSIGN",
                                            "Variable STATEINPSIM", "Validity true", "Classes", "Label"},
                                           kUnlocked,
                                           {"get Type"}}));
  EXPECT_EQ(Trace("STATEINPNOMINALSTATE"), Join({{"Validity true", "Variable HWBLOCKTABLEENTRY4",
                                                  "Variable STATEINPASSIGN", "Validity true", "Classes", "Label"},
                                                 kClearHandling,
                                                 {"Handling 1 true", "get Type"}}));
}

}  // namespace
}  // namespace tarvelo::relay_outputs
