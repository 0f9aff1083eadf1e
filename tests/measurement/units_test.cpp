// The unit variables as a host asks for them, and how their entries relate to the unit texts that
// values in those units show.
#include "measurement/units.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "measurement/unit_selection.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;

// One unit variable's expected sheet: label, highest code, optional pre-edit action, and a few
// entry texts to spot-check.
struct Member {
  const char* name;
  const char* label;
  int limit;
  const char* pre_edit;  // "" for none
  // A sample of entries only. Each code maps to the exact description expected at that position.
  std::map<int, std::string> some_entries;
};

// Typed from the unit-variable list.
const std::vector<Member> kMembers = {
    {"SYSUNITMASSFLOW",
     "|en|UNIT MASS FLOW|de|EINHT.MASSEFLUSS|fr|UNITE DEBIT MASS|it|UNITA  PORT.MASS",
     27,
     "rd_SYSUNITARBITRARYMASS",
     {{0, "|en|g/s"},
      {12, "|en|oz/s (US)"},
      {23, "|en|ton/d"},
      {24, "|en|Cust.U. MASS /s"},
      {27, "|en|Cust.U. MASS /d"}}},
    {"SYSUNITVOLFLOW",
     "|en|UNIT VOLUME FLOW|de|EINHT.VOL.FLUSS|fr|UNITE DEBIT VOL.|it|UNITA  PORT.VOL",
     87,
     "rd_SYSUNITARBITRARYVOL",
     {{0, "|en|cm³/s"},
      {40, "|en|ozf/s"},
      {63, "|en|US bbl/d PETR."},
      {84, "|en|Cust.U. Vol 1"},
      {87, "|en|Cust.U. Vol 4"}}},
    {"SYSUNITSTDVOLFLOW",
     "|en|UNIT COR.VOL.FL|de|EINHT.NORMVOL.FL|fr|UNIT COR.VOL.FL|it|UNITPOR.VOL.COM",
     15,
     "",
     {{0, "|en|Nl/s"}, {15, "|en|Scf/d"}}},
    {"SYSUNITMASS",
     "|en|UNIT MASS|de|EINHEIT MASSE|fr|UNITE MASSE|it|UNITA  MASSA",
     6,
     "rd_SYSUNITARBITRARYMASS",
     {{3, "|en|oz (US)"}, {6, "|en|Cust.U. MASS"}}},
    {"SYSUNITVOL",
     "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|fr|UNITE VOLUME|it|UNITA   VOLUME",
     21,
     "rd_SYSUNITARBITRARYVOL",
     {{10, "|en|oz f"}, {21, "|en|Cust.U. Vol"}}},
    {"SYSUNITSTDVOL",
     "|en|UNIT COR.VOLUME|de|EINHT.NORMVOL.|fr|UNIT COR.VOLUME|it|UNITA VOL.COMP.",
     3,
     "",
     {{0, "|en|Nl"}, {3, "|en|Scf"}}},
    {"SYSUNITDENSITY",
     "|en|UNIT DENSITY|de|EINHEIT DICHTE|fr|UNITE DENSITE|it|UNITA  DENSITA",
     20,
     "rd_SYSUNITARBITRARYDENSITY",
     {{5, "|en|SD4°C"}, {11, "|en|lb/ft³"}, {20, "|en|Cust.U. DENSITY"}}},
    {"SYSUNITSTDDENSITY",
     "|en|UNIT REF.DENSITY|de|EINHT.NORMDICHTE|fr|UNITE DENSIT.STD|it|UNITA DENS.RIFER",
     4,
     "",
     {{0, "|en|g/Scc"}, {4, "|en|lb/Scf"}}},
    {"SYSUNITTEMPERATURE",
     "|en|UNIT TEMPERATURE|de|EINHT.TEMPERATUR|fr|UNITE TEMP.|it|UNITA  TEMPERAT.",
     3,
     "",
     {{0, "|en|°C (CELSIUS)"}, {3, "|en|R (RANKINE)"}}},
    {"SYSUNITPRESSURE",
     "|en|UNIT PRESSURE|de|EINHEIT DRUCK|fr|UNIT PRESSURE|it|UNITA  PRESSIONE",
     3,
     "",
     {{0, "|en|BAR A"}, {3, "|en|PSI G"}}},
    {"SYSUNITVISCOSITY",
     "|en|UNIT DYN.VISCOSITY|de|EINH. DYN. VISK|fr|UNIT DYN.VISCOSITY|it|UNIT DYN.VISCOSITY",
     3,
     "",
     {{0, "|en|cP"}, {3, "|en|mPas"}}},
    {"SYSUNITCINVISCOSITY",
     "|en|UNIT KIN.VISCOSITY|de|EINH. KIN. VISK|fr|UNIT KIN.VISCOSITY|it|UNIT KIN.VISCOSITY",
     3,
     "",
     {{0, "|en|m²/s"}, {3, "|en|St"}}},
    {"SYSUNITNOMINALDIAMETER",
     "|en|UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA LUNGHEZZA",
     1,
     "",
     {{0, "|en|MILLIMETER"}, {1, "|en|INCH"}}},
};

// A null list gives an empty vector, so a variable with no pre-edit actions passes whether the
// host returns null or an empty list.
std::vector<std::string> Names(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  if (!list) return names;
  for (std::int32_t i = 0; i < list->get_Count(); ++i) names.push_back(list->get_Item(i)->get_Name());
  return names;
}

// The viscosity option is set to 1 for every test here, so the two viscosity units count as valid
// unless a test changes it.
class UnitVariablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(1));
  }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The locking state is fixed at 1 so that the whole sheet, handling aside, can be compared for
// every member.
TEST_F(UnitVariablesTest, EachMemberHasItsSheet) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    auto v = host.ComputeVarAttrs(m.name);
    EXPECT_TRUE(v->get_Validity());
    // Of the 13 class flags probed, only flag 2 may be set, and any other set flag fails with its
    // index printed.
    for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(v->get_Classes()->get_Flag(flag), flag == 2) << flag;
    EXPECT_EQ(v->get_Label(), m.label);
    EXPECT_EQ(v->get_Help(), "");
    EXPECT_EQ(v->get_Unit(), "");
    // The first character of pre_edit is tested, so "" means no pre-edit action at all.
    const std::vector<std::string> pre =
        *m.pre_edit ? std::vector<std::string>{m.pre_edit} : std::vector<std::string>{};
    EXPECT_EQ(Names(v->get_PreEditActions()), pre);
    EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
    auto type = v->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(type->get_Size(), 1);
    // The enum limit is the highest code. SYSUNITMASSFLOW with limit 27 must have 28 entries,
    // valued 0 to 27 in order.
    EXPECT_EQ(type->get_EnumLimit(), m.limit);
    auto entries = type->EnumEntries();
    // ASSERT rather than EXPECT, because the loop below indexes the entries up to their count, and
    // a wrong count would make the spot checks meaningless.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(m.limit + 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i]->get_Value(), static_cast<std::int32_t>(i));
      EXPECT_EQ(entries[i]->get_Help(), "");
    }
    // get_EnumEntry is looked up by code, and the description must match the spot-checked text.
    for (const auto& [code, text] : m.some_entries) EXPECT_EQ(type->get_EnumEntry(code)->get_Description(), text);
    // Validity is checked again through the separate validity request, and both must agree.
    EXPECT_TRUE(host.ComputeVarValidity(m.name));
  }
}

// Read access holds at all four states tested. Write access is off only at state 0, and validity
// never changes with the state.
TEST_F(UnitVariablesTest, WritableOnlyWhileNotLocked) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const Member& m : kMembers) {
      SCOPED_TRACE(std::string(m.name) + " at " + std::to_string(state));
      auto v = host.ComputeVarAttrs(m.name);
      EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
      EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_TRUE(v->get_Validity());
    }
  }
}

// Options 0, 1 and 2 are tried. Only option 1 makes the two viscosity units valid, through both
// the attribute and the validity requests.
TEST_F(UnitVariablesTest, ViscosityUnitsExistOnlyWithTheViscosityOption) {
  for (int option : {0, 1, 2}) {
    host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(static_cast<std::int16_t>(option)));
    for (const char* name : {"SYSUNITVISCOSITY", "SYSUNITCINVISCOSITY"}) {
      SCOPED_TRACE(std::string(name) + " option " + std::to_string(option));
      EXPECT_EQ(host.ComputeVarValidity(name), option == 1);
      auto v = host.ComputeVarAttrs(name);
      EXPECT_EQ(v->get_Validity(), option == 1);
      // the rest of the attributes are filled whatever the option
      EXPECT_FALSE(v->get_Label().empty());
      // Four entries, for codes 0 to 3, are present even when the unit is not valid.
      EXPECT_EQ(v->get_Type()->EnumEntries().size(), 4u);
      EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
    }
    // the other units do not depend on it
    EXPECT_TRUE(host.ComputeVarValidity("SYSUNITTEMPERATURE"));
  }
}

// Each sheet step is recorded by the RecordingVariable. The order of those steps is checked, not
// their values.
TEST_F(UnitVariablesTest, StepsComeInTheSheetsOrder) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  auto model = MakeRef<frame::DDDataModel>();
  for (const char* name : {"SYSUNITMASSFLOW", "SYSUNITVISCOSITY", "SYSUNITPRESSURE"}) {
    SCOPED_TRACE(name);
    EventLog log = NewLog();
    Ref<host::IHartVariable> obj{
        std::make_shared<RecordingVariable>(host.FindItem(name, host::kItemVariable)->AsVariable(), log)};
    std::string item = name;
    // A separate model fills the host's own variable through the recording wrapper, so every get
    // and put of the sheet is logged.
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), item, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // An event's first word names its step, except "get Type" and "put Type", which would
      // otherwise become "get" and "put". Repeats in a row are collapsed, so a step that is read
      // and then written counts once.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    std::vector<std::string> expected = {"Validity", "Classes", "Label", "Handling"};
    // Of the three names, only SYSUNITMASSFLOW has a pre-edit action in kMembers, so only it gains
    // that step.
    if (std::string(name) == "SYSUNITMASSFLOW") expected.push_back("PreEditActions");
    expected.push_back("PostEditActions");
    expected.push_back("Type");
    EXPECT_EQ(steps, expected);
  }
}

// The viscosity units read the option flag for their validity before the access state; the other units
// read the access state only, and no unit variable reads its own value or a unit text.
TEST_F(UnitVariablesTest, AttributesReadTheOptionFlagOnlyForTheViscosityUnits) {
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    const std::string item = m.name;
    // TraceVarRequest returns the reads made while the attributes are computed for this one
    // variable.
    const std::vector<std::string> reads = TraceVarRequest(host, item, VarAspect::kAttrs, Trace::kReads);
    const bool viscosity = item == "SYSUNITVISCOSITY" || item == "SYSUNITCINVISCOSITY";
    using Lines = std::vector<std::string>;
    // For the viscosity units the option read must come first, then the locking read. Every other
    // unit reads only the locking state.
    const Lines attrs_reads = viscosity ? Lines{"Variable VERSIONINFOFCHIPVISCOSITY", "Variable HMISTATELOCKING"}
                                        : Lines{"Variable HMISTATELOCKING"};
    EXPECT_EQ(reads, attrs_reads);
    const Lines validity_reads = viscosity ? Lines{"Variable VERSIONINFOFCHIPVISCOSITY"} : Lines{};
    // A validity request for a non-viscosity unit must read nothing at all.
    EXPECT_EQ(TraceVarRequest(host, item, VarAspect::kValidity, Trace::kReads), validity_reads);
  }
}

// Where a unit table gives a code its entry text, a value in that unit shows exactly the entry's text;
// the exceptions are typed here.
TEST_F(UnitVariablesTest, UnitTextsAreTheEntryTextsSaveTheNamedExceptions) {
  // Short marker texts make each customer-defined code's result easy to tell apart from the entry
  // descriptions.
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("am"));
  host.SetValue("SYSUNITARBITRARYVOL", Variant::String("av"));
  host.SetValue("SYSUNITARBITRARYDENSITY", Variant::String("ad"));
  // Codes whose unit text is not the entry's description. For example, density code 11 has the
  // entry "|en|lb/ft³" but shows "|en|lb/cf", and every temperature and pressure code differs.
  const std::map<std::string, std::map<int, std::string>> exceptions = {
      {"SYSUNITMASSFLOW", {{24, "am"}, {25, "am"}, {26, "am"}, {27, "am"}}},
      {"SYSUNITVOLFLOW", {{84, "av"}, {85, "av"}, {86, "av"}, {87, "av"}}},
      {"SYSUNITMASS", {{6, "am"}}},
      {"SYSUNITVOL", {{21, "av"}}},
      {"SYSUNITDENSITY", {{11, "|en|lb/cf"}, {20, "ad"}}},
      {"SYSUNITTEMPERATURE", {{0, "|en|°C"}, {1, "|en|K"}, {2, "|en|°F"}, {3, "|en|R"}}},
      {"SYSUNITPRESSURE", {{0, "|en|bar a"}, {1, "|en|psi a"}, {2, "|en|bar g"}, {3, "|en|psi g"}}},
  };
  // The twelve tables listed. SYSUNITNOMINALDIAMETER from kMembers maps to none of them, so it is
  // not checked here.
  const UnitTable tables[] = {UnitTable::kMassFlow, UnitTable::kVolumeFlow,       UnitTable::kCorrectedVolumeFlow,
                              UnitTable::kMass,     UnitTable::kVolume,           UnitTable::kCorrectedVolume,
                              UnitTable::kDensity,  UnitTable::kReferenceDensity, UnitTable::kTemperature,
                              UnitTable::kPressure, UnitTable::kViscosity,        UnitTable::kKinematicViscosity};
  for (UnitTable table : tables) {
    const std::string variable(UnitVariableOf(table));
    // The codes come from the variable's own entries, so every code the sheet offers is tried and
    // none is left out.
    auto entries = host.ComputeVarAttrs(variable)->get_Type()->EnumEntries();
    for (const auto& entry : entries) {
      const int code = entry->get_Value();
      SCOPED_TRACE(variable + " = " + std::to_string(code));
      host.SetValue(variable, Variant::Integer(static_cast<std::int16_t>(code)));
      // A variable with no exceptions gets an empty map, and each of its codes then falls back to
      // the entry text.
      auto special = exceptions.count(variable) ? exceptions.at(variable) : std::map<int, std::string>{};
      // Traced example: SYSUNITMASS at 3 expects "|en|oz (US)" from its entry, while SYSUNITMASS
      // at 6 expects "am" from the exceptions.
      const std::string expected = special.count(code) ? special.at(code) : entry->get_Description();
      EXPECT_EQ(UnitTextOf(host.Kernel(), table), expected);
    }
  }
}

}  // namespace
}  // namespace tarvelo::measurement
