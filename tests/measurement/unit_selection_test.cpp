// Unit text selection over the unit tables, as every value that follows a unit variable uses it.
#include "measurement/unit_selection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;

// Each arbitrary text gets its own marker string, so a customer-defined code shows which of the
// three texts it took.
class UnitSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // These texts have no language tag, unlike the table texts, so tagged and untagged results can
    // be told apart.
    host.SetValue("SYSUNITARBITRARYMASS", Variant::String("kgX"));
    host.SetValue("SYSUNITARBITRARYVOL", Variant::String("bbX"));
    host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("dnX"));
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// One case pairs a table and its unit variable with a code and the exact text expected for that
// code. An empty text means the table has no such code.
struct Case {
  UnitTable table;
  const char* unit_variable;
  int code;
  const char* text;
};

// The cases cover ordinary codes, customer-defined codes and codes outside every table. The last
// group includes -1 and the first code past each table's end.
TEST_F(UnitSelectionTest, EachTableGivesTheTextOfItsUnitVariablesCode) {
  const Case cases[] = {
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 0, "|en|g/s"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 6, "|en|kg/h"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 15, "|en|oz/d (US)"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 23, "|en|ton/d"},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 10, "|en|m³/h"},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 52, "|en|US bbl/s NORM."},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 83, "|en|imp.bbl/d PETR."},
      {UnitTable::kCorrectedVolumeFlow, "SYSUNITSTDVOLFLOW", 6, "|en|Nm³/h"},
      {UnitTable::kCorrectedVolumeFlow, "SYSUNITSTDVOLFLOW", 15, "|en|Scf/d"},
      {UnitTable::kMass, "SYSUNITMASS", 3, "|en|oz (US)"},
      {UnitTable::kMass, "SYSUNITMASS", 5, "|en|ton"},
      {UnitTable::kVolume, "SYSUNITVOL", 13, "|en|US bbl NORM.FL."},
      {UnitTable::kVolume, "SYSUNITVOL", 20, "|en|imp.bbl PETROCH."},
      {UnitTable::kCorrectedVolume, "SYSUNITSTDVOL", 1, "|en|Nm³"},
      {UnitTable::kDensity, "SYSUNITDENSITY", 5, "|en|SD4°C"},
      {UnitTable::kDensity, "SYSUNITDENSITY", 11, "|en|lb/cf"},
      {UnitTable::kDensity, "SYSUNITDENSITY", 19, "|en|lb/imp.bbl PETR."},
      {UnitTable::kReferenceDensity, "SYSUNITSTDDENSITY", 4, "|en|lb/Scf"},
      {UnitTable::kTemperature, "SYSUNITTEMPERATURE", 0, "|en|°C"},
      {UnitTable::kTemperature, "SYSUNITTEMPERATURE", 3, "|en|R"},
      {UnitTable::kPressure, "SYSUNITPRESSURE", 0, "|en|bar a"},
      {UnitTable::kPressure, "SYSUNITPRESSURE", 3, "|en|psi g"},
      {UnitTable::kViscosity, "SYSUNITVISCOSITY", 3, "|en|mPas"},
      {UnitTable::kKinematicViscosity, "SYSUNITCINVISCOSITY", 0, "|en|m²/s"},
      {UnitTable::kKinematicViscosity, "SYSUNITCINVISCOSITY", 2, "|en|cSt"},
      // customer-defined codes: the user's text alone, no tag and no time base
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 24, "kgX"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 25, "kgX"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 26, "kgX"},
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 27, "kgX"},
      {UnitTable::kMass, "SYSUNITMASS", 6, "kgX"},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 84, "bbX"},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 87, "bbX"},
      {UnitTable::kVolume, "SYSUNITVOL", 21, "bbX"},
      {UnitTable::kDensity, "SYSUNITDENSITY", 20, "dnX"},
      // codes that no table has
      {UnitTable::kMassFlow, "SYSUNITMASSFLOW", 28, ""},
      {UnitTable::kVolumeFlow, "SYSUNITVOLFLOW", 88, ""},
      {UnitTable::kCorrectedVolumeFlow, "SYSUNITSTDVOLFLOW", 16, ""},
      {UnitTable::kCorrectedVolume, "SYSUNITSTDVOL", 4, ""},
      {UnitTable::kTemperature, "SYSUNITTEMPERATURE", 4, ""},
      {UnitTable::kReferenceDensity, "SYSUNITSTDDENSITY", -1, ""},
  };
  // Cases run in order on the same host, and each one overwrites the unit variable, so no case
  // depends on the one before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit_variable) + " = " + std::to_string(c.code));
    // The code is stored as a 16-bit integer variant, the same form the unit variables take in the
    // other tests.
    host.SetValue(c.unit_variable, Variant::Integer(static_cast<std::int16_t>(c.code)));
    // This checks the table-to-variable mapping that UnitTextOf relies on. For kMassFlow it must
    // be "SYSUNITMASSFLOW".
    EXPECT_EQ(UnitVariableOf(c.table), c.unit_variable);
    // Traced example: with SYSUNITMASSFLOW = 24 the result is the fixture's "kgX" with no tag.
    // With 28 it is the empty string.
    EXPECT_EQ(UnitTextOf(host.Kernel(), c.table), c.text);
  }
  EXPECT_TRUE(host.ErrorLog().empty());
}

// Codes are matched as variants, not as ints only. A double 10.0 matches code 10 and a long 85
// matches a customer code, but 10.5 matches nothing and gives "".
TEST_F(UnitSelectionTest, CodesCompareAsVariants) {
  host.SetValue("SYSUNITVOLFLOW", Variant::Double(10.0));
  EXPECT_EQ(UnitTextOf(host.Kernel(), UnitTable::kVolumeFlow), "|en|m³/h");
  host.SetValue("SYSUNITVOLFLOW", Variant::Double(10.5));
  EXPECT_EQ(UnitTextOf(host.Kernel(), UnitTable::kVolumeFlow), "");
  host.SetValue("SYSUNITVOLFLOW", Variant::Long(85));
  EXPECT_EQ(UnitTextOf(host.Kernel(), UnitTable::kVolumeFlow), "bbX");
}

// One arbitrary text serves both the mass and the mass-flow tables. Its trailing space must come
// back unchanged.
TEST_F(UnitSelectionTest, MassAndMassFlowShareTheArbitraryText) {
  host.SetValue("SYSUNITMASS", Variant::Integer(6));
  host.SetValue("SYSUNITMASSFLOW", Variant::Integer(24));
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("Pfd "));
  EXPECT_EQ(UnitTextOf(host.Kernel(), UnitTable::kMass), "Pfd ");
  EXPECT_EQ(UnitTextOf(host.Kernel(), UnitTable::kMassFlow), "Pfd ");
}

// MatchUnitText separates "matched, text empty" from "no match". Code 20 gives an optional holding
// "", while code 21 gives nullopt.
TEST_F(UnitSelectionTest, AnEmptyArbitraryTextMatchesButGivesTheEmptyText) {
  host.SetValue("SYSUNITDENSITY", Variant::Integer(20));
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String(""));
  EXPECT_EQ(MatchUnitText(host.Kernel(), UnitTable::kDensity), std::optional<std::string>(""));
  host.SetValue("SYSUNITDENSITY", Variant::Integer(21));
  EXPECT_EQ(MatchUnitText(host.Kernel(), UnitTable::kDensity), std::nullopt);
}

// The RecordingKernel logs each variable read. Code 6 must read only the unit variable, while code
// 24 must also read the arbitrary text, once and after it.
TEST_F(UnitSelectionTest, ReadsTheUnitVariableOnceAndTheArbitraryTextOnlyForItsCodes) {
  for (int code : {6, 24}) {
    SCOPED_TRACE(code);
    host.SetValue("SYSUNITMASSFLOW", Variant::Integer(static_cast<std::int16_t>(code)));
    EventLog log = NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    UnitTextOf(kernel, UnitTable::kMassFlow);
    const std::vector<std::string> expected =
        code == 24 ? std::vector<std::string>{"Variable SYSUNITMASSFLOW", "Variable SYSUNITARBITRARYMASS"}
                   : std::vector<std::string>{"Variable SYSUNITMASSFLOW"};
    // The log is compared as a whole, so an extra or repeated read fails the test as surely as a
    // missing one.
    EXPECT_EQ(*log, expected);
  }
}

// The unit is preset to "stale" before each call. If SelectUnitText skipped the clear, the old
// text would survive a non-matching code.
TEST_F(UnitSelectionTest, SelectUnitTextClearsFirstAndSetsOnlyOnAMatch) {
  auto item = host.FindItem("SYSUNITMASSFLOW", host::kItemVariable)->AsVariable();
  // puts is the number of times the unit is written during one call.
  struct Step {
    int code;
    const char* unit;
    long puts;
  };
  // Code 10 clears and then sets "|en|t/h", which is 2 writes. Code 99 matches nothing, so it only
  // clears, which is 1 write, and the unit ends as "".
  for (const Step& s : {Step{10, "|en|t/h", 2}, Step{99, "", 1}}) {
    SCOPED_TRACE(s.code);
    host.SetValue("SYSUNITMASSFLOW", Variant::Integer(static_cast<std::int16_t>(s.code)));
    // The preset goes to the underlying item before it is wrapped, so the "Unit" count below
    // covers only SelectUnitText's own writes.
    item->put_Unit("stale");
    EventLog log = NewLog();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(item, log)};
    SelectUnitText(host.Kernel(), obj, UnitTable::kMassFlow);
    EXPECT_EQ(obj->get_Unit(), s.unit);
    // The wrapper logs every unit write as the event "Unit", and the count checks exactly how many
    // writes happened.
    EXPECT_EQ(std::count(log->begin(), log->end(), "Unit"), s.puts);
  }
}

}  // namespace
}  // namespace tarvelo::measurement
