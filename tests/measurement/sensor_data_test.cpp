// The sensor data, their refresh relations and the sensor group menus, as a host asks for them.
#include "measurement/sensor_data.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;
using view::ClassFlags;
using view::EnumEntries;
using view::EnumValues;
using view::FloatShape;
using view::MenuEntries;
using view::Side;

// C0 to C5 are writable only in access state 2 and are listed in block 29, which is read-only
// offline.
const std::vector<std::string> kCoefficients = {"SENSCORIOLISPARAC0", "SENSCORIOLISPARAC1", "SENSCORIOLISPARAC2",
                                                "SENSCORIOLISPARAC3", "SENSCORIOLISPARAC4", "SENSCORIOLISPARAC5"};
// The ORIG copies are valid only in access state 2, are never writable, and are listed in block 36
// with the temperature limits.
const std::vector<std::string> kCopies = {"SENSCORIOLISPARAC0ORIG", "SENSCORIOLISPARAC1ORIG", "SENSCORIOLISPARAC2ORIG",
                                          "SENSCORIOLISPARAC3ORIG", "SENSCORIOLISPARAC4ORIG", "SENSCORIOLISPARAC5ORIG"};
// The four limits take their unit from SYSUNITTEMPERATURE.
const std::vector<std::string> kTemperatureLimits = {"SENSCORIOLISPARAMINTEMPMEAS", "SENSCORIOLISPARAMAXTEMPMEAS",
                                                     "SENSCORIOLISPARAMINTEMPCARR", "SENSCORIOLISPARAMAXTEMPCARR"};
// The five flow coefficients are always read-only and have fixed exponent units.
const std::vector<std::string> kFlowCoefficients = {"SENSCORIOLISPARAKM", "SENSCORIOLISPARAKM2", "SENSCORIOLISPARAKT",
                                                    "SENSCORIOLISPARAKD1", "SENSCORIOLISPARAKD2"};

// Collects all 25 sensor data variables: four configuration items, five flow coefficients, six
// coefficients, six copies and four temperature limits, in that order.
std::vector<std::string> AllSensorData() {
  std::vector<std::string> all = {"SENSCORIOLISPARACALFACTOR", "SENSCORIOLISPARAZEROPOINT",
                                  "SENSCORIOLISPARANOMINALDIAMETERMM", "SENSCORIOLISPARANOMINALDIAMETERINCH"};
  for (const auto* list : {&kFlowCoefficients, &kCoefficients, &kCopies, &kTemperatureLimits}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  return all;
}

// A linear search is enough here, since the lists hold at most six names.
bool In(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

class SensorDataTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // Returns the host's own variable object, so presets written to it are what the next attribute
  // pass starts from.
  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Narrows to a 16-bit integer; the codes used here range from -1 to 25.
  void Set(const std::string& name, int value) {
    host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value)));
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Validity, handling, classes ----

TEST_F(SensorDataTest, ValidityFollowsTheDiameterUnitForTheTwoViewsAndServiceAccessForTheCopies) {
  // Covers every combination of 4 access states and 3 diameter units. The mm view is valid only
  // with unit 0 and the inch view only with unit 1, so unit 2 makes both invalid. The copies are
  // valid only in state 2, and all other items are always valid.
  const auto all = AllSensorData();
  for (int state : {0, 1, 2, 3}) {
    for (int diameter_unit : {0, 1, 2}) {
      Set("HMISTATELOCKING", state);
      Set("SYSUNITNOMINALDIAMETER", diameter_unit);
      for (const std::string& name : all) {
        SCOPED_TRACE(name + " at state " + std::to_string(state) + ", diameter unit " + std::to_string(diameter_unit));
        bool expected = true;
        if (name == "SENSCORIOLISPARANOMINALDIAMETERMM") expected = diameter_unit == 0;
        if (name == "SENSCORIOLISPARANOMINALDIAMETERINCH") expected = diameter_unit == 1;
        if (In(kCopies, name)) expected = state == 2;
        auto obj = Variable(name);
        // The opposite validity is preset before each query, and again before the attribute pass,
        // so each result shows what that call itself wrote.
        obj->put_Validity(!expected);
        EXPECT_EQ(host.ComputeVarValidity(name), expected);
        obj->put_Validity(!expected);
        host.ComputeVarAttrs(name);
        EXPECT_EQ(obj->get_Validity(), expected);
      }
    }
  }
}

// Every item gets read handling. The zero point is writable in states 1 to 3, C0 to C5 only in
// state 2, and every other item never. Write, read and class flag 8 are preset to the opposite so
// the pass is seen to reset them, leaving class 2 only, empty help and no actions of any kind.
TEST_F(SensorDataTest, OnlyTheZeroPointAndInServiceAccessTheDensityCoefficientsAreWritable) {
  const auto all = AllSensorData();
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    for (const std::string& name : all) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      bool writable = false;
      if (name == "SENSCORIOLISPARAZEROPOINT") writable = state > 0;
      if (In(kCoefficients, name)) writable = state == 2;
      auto obj = Variable(name);
      obj->put_Handling(host::kHandlingWrite, !writable);
      obj->put_Handling(host::kHandlingRead, false);
      obj->get_Classes()->put_Flag(8, true);
      host.ComputeVarAttrs(name);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), writable);
      EXPECT_EQ(ClassFlags(obj), std::vector<int>{2});
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_EQ(obj->get_PreEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostReadActions(), nullptr);
      EXPECT_EQ(obj->get_PostWriteActions(), nullptr);
    }
  }
}

// ---- Floats ----

TEST_F(SensorDataTest, LabelsUnitsFormatsAndRangesOfTheFloats) {
  struct Case {
    const char* name;
    const char* label;
    const char* unit;
    const char* shape;
  };
  // Shared shape for every float except the K-factor, which has 7.6f formats and lower limit
  // Integer 0.
  const char* k54 = "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0";
  // Unitless floats (K-factor, zero point, C0 and C0 Orig.) report "|en|", not an empty string.
  const Case cases[] = {
      {"SENSCORIOLISPARACALFACTOR", "|en|K-FACTOR|de|K-FAKTOR|fr|FACTEUR K|it|K-FACTOR", "|en|",
       "code 0, 7.6f/7.6f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SENSCORIOLISPARAZEROPOINT", "|en|ZEROPOINT|de|NULLPUNKT|fr|ZERO|it|PUNTO DI ZERO", "|en|", k54},
      {"SENSCORIOLISPARAKM", "|en|KM", "|en|e-6", k54},
      {"SENSCORIOLISPARAKM2", "|en|KM2", "|en|e-9", k54},
      {"SENSCORIOLISPARAKT", "|en|KT", "|en|e-6", k54},
      {"SENSCORIOLISPARAKD1", "|en|KD1", "|en|e-6", k54},
      {"SENSCORIOLISPARAKD2", "|en|KD2", "|en|e-9", k54},
      {"SENSCORIOLISPARAC0", "|en|C0", "|en|", k54},
      {"SENSCORIOLISPARAC1", "|en|C1", "|en|e9", k54},
      {"SENSCORIOLISPARAC2", "|en|C2", "|en|e6", k54},
      {"SENSCORIOLISPARAC3", "|en|C3", "|en|e6", k54},
      {"SENSCORIOLISPARAC4", "|en|C4", "|en|e15", k54},
      {"SENSCORIOLISPARAC5", "|en|C5", "|en|e-3", k54},
      {"SENSCORIOLISPARAC0ORIG", "|en|C0 Orig.", "|en|", k54},
      {"SENSCORIOLISPARAC1ORIG", "|en|C1 Orig.", "|en|e9", k54},
      {"SENSCORIOLISPARAC2ORIG", "|en|C2 Orig.", "|en|e6", k54},
      {"SENSCORIOLISPARAC3ORIG", "|en|C3 Orig.", "|en|e6", k54},
      {"SENSCORIOLISPARAC4ORIG", "|en|C4 Orig.", "|en|e15", k54},
      {"SENSCORIOLISPARAC5ORIG", "|en|C5 Orig.", "|en|e-3", k54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The type object is held before the compute; each float must get a type that compares unequal
    // to it, unlike the diameter views, which keep theirs.
    auto earlier = Variable(c.name)->get_Type();
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Unit(), c.unit);
    EXPECT_FALSE(obj->get_Type() == earlier);
    EXPECT_EQ(FloatShape(obj), c.shape);
  }
}

// Each limit is tried with temperature codes 0 to 4 and -1. Codes 0 to 3 give their table units,
// and both 4 and the negative code give an empty unit. The format is 5.0f, with no decimals.
TEST_F(SensorDataTest, TemperatureLimitsTakeTheTemperatureUnitAndAnEmptyTextForUnknownCodes) {
  const std::pair<const char*, const char*> labels[] = {
      {"SENSCORIOLISPARAMINTEMPMEAS", "|en|MIN.TEMP MEAS.|de|MIN.TEMP MESSROH|fr|MIN.TEMP MEAS.|it|MIN.TEMP.MISUR."},
      {"SENSCORIOLISPARAMAXTEMPMEAS", "|en|MAX.TEMP MEAS.|de|MAX.TEMP MESSROH|fr|MAX.TEMP MEAS.|it|MAX.TEMP MISUR"},
      {"SENSCORIOLISPARAMINTEMPCARR", "|en|MIN.TEMP CARR.|de|MIN.TEMP TRÄGER|fr|MIN.TEMP CARR.|it|MIN.TEMP.CONT"},
      {"SENSCORIOLISPARAMAXTEMPCARR", "|en|MAX.TEMP CARR.|de|MAX.TEMP TRÄGER|fr|MAX.TEMP CARR.|it|MAX.TEMP CONT."},
  };
  const std::pair<int, const char*> units[] = {{0, "|en|°C"}, {1, "|en|K"}, {2, "|en|°F"},
                                               {3, "|en|R"},  {4, ""},      {-1, ""}};
  for (const auto& [name, label] : labels) {
    for (const auto& [code, unit] : units) {
      SCOPED_TRACE(std::string(name) + " with unit code " + std::to_string(code));
      Set("SYSUNITTEMPERATURE", code);
      // A "stale" preset makes an empty expected unit prove the unit was overwritten.
      Variable(name)->put_Unit("stale");
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Label(), label);
      EXPECT_EQ(obj->get_Unit(), unit);
      EXPECT_EQ(FloatShape(obj), "code 0, 5.0f/5.0f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0");
    }
  }
}

// ---- Nominal diameter ----

TEST_F(SensorDataTest, NominalDiameterOffersElevenMoreSizesInAdministratorAccessOnly) {
  // States 0 to 2 offer the fifteen codes in everyone. State 3 offers all 26 codes from 0 to 25,
  // which is eleven more, while the enum limit stays 102.
  const std::vector<std::int32_t> everyone = {0, 1, 4, 6, 8, 9, 11, 12, 14, 15, 16, 17, 19, 20, 22};
  std::vector<std::int32_t> administrator;
  for (std::int32_t v = 0; v <= 25; ++v) administrator.push_back(v);
  // Diameter unit 0 is chosen so the mm view is valid throughout.
  Set("SYSUNITNOMINALDIAMETER", 0);
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    for (const char* name : {"SENSCORIOLISPARANOMINALDIAMETERMM", "SENSCORIOLISPARANOMINALDIAMETERINCH"}) {
      SCOPED_TRACE(std::string(name) + " at state " + std::to_string(state));
      auto earlier = Variable(name)->get_Type();
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_EQ(obj->get_Label(), "|en|NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.");
      EXPECT_EQ(obj->get_Unit(), "");
      // Both diameter views keep the type object they had before the pass, unlike the floats.
      EXPECT_TRUE(obj->get_Type() == earlier);
      EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
      EXPECT_EQ(obj->get_Type()->get_Size(), 1);
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 102);
      EXPECT_EQ(EnumValues(obj), state == 3 ? administrator : everyone);
    }
  }
}

// In state 3 both views list the same 26 codes, one name per code in each unit system. For
// example, code 9 is "DN15 FB" in the mm view and "1/2 FB" in the inch view.
TEST_F(SensorDataTest, TheTwoDiameterViewsNameTheSameCodesAsDnAndInchSizes) {
  Set("HMISTATELOCKING", 3);
  const std::vector<std::string> dn = {
      "0 |en|DN01",     "1 |en|DN02",  "2 |en|DN03",   "3 |en|DN3.5",    "4 |en|DN04",   "5 |en|DN06",
      "6 |en|DN08",     "7 |en|DN10",  "8 |en|DN15",   "9 |en|DN15 FB",  "10 |en|DN20",  "11 |en|DN25",
      "12 |en|DN25 FB", "13 |en|DN32", "14 |en|DN40",  "15 |en|DN40 FB", "16 |en|DN50",  "17 |en|DN50 FB",
      "18 |en|DN65",    "19 |en|DN80", "20 |en|DN100", "21 |en|DN125",   "22 |en|DN150", "23 |en|DN200",
      "24 |en|DN250",   "25 |en|DN300"};
  const std::vector<std::string> inch = {
      "0 |en|1/24",   "1 |en|1/12",      "2 |en|1/8",    "3 |en|9/64",  "4 |en|5/32",   "5 |en|1/4",   "6 |en|5/16",
      "7 |en|3/8",    "8 |en|1/2",       "9 |en|1/2 FB", "10 |en|3/4",  "11 |en|1",     "12 |en|1 FB", "13 |en|1 1/4",
      "14 |en|1 1/2", "15 |en|1 1/2 FB", "16 |en|2",     "17 |en|2 FB", "18 |en|2 1/2", "19 |en|3",    "20 |en|4",
      "21 |en|5",     "22 |en|6",        "23 |en|8",     "24 |en|10",   "25 |en|12"};
  EXPECT_EQ(EnumEntries(host.ComputeVarAttrs("SENSCORIOLISPARANOMINALDIAMETERMM")), dn);
  EXPECT_EQ(EnumEntries(host.ComputeVarAttrs("SENSCORIOLISPARANOMINALDIAMETERINCH")), inch);
}

// Each view's refresh specifier has that view as its only trigger and the other view as its only
// refreshed item, so a change to either view makes the host re-read the other.
TEST_F(SensorDataTest, EachDiameterViewReReadsTheOtherWhenItChanges) {
  auto mm = host.ComputeRefreshSpecifier("SENSCORIOLISPARANOMINALDIAMETERMM_Refresh");
  EXPECT_EQ(Side(mm->get_RefreshedItems()), std::vector<std::string>{"SENSCORIOLISPARANOMINALDIAMETERINCH/0"});
  EXPECT_EQ(Side(mm->get_TriggerItems()), std::vector<std::string>{"SENSCORIOLISPARANOMINALDIAMETERMM/0"});
  auto inch = host.ComputeRefreshSpecifier("SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh");
  EXPECT_EQ(Side(inch->get_RefreshedItems()), std::vector<std::string>{"SENSCORIOLISPARANOMINALDIAMETERMM/0"});
  EXPECT_EQ(Side(inch->get_TriggerItems()), std::vector<std::string>{"SENSCORIOLISPARANOMINALDIAMETERINCH/0"});
}

// ---- Step order ----

TEST_F(SensorDataTest, ValidityComesFirstAndTheConditionIsReadAfterTheFirstSetting) {
  // For every item, validity is written true first. Only items whose condition fails get "Validity
  // false" right after it, before any other attribute. Here C3ORIG fails (state 3, not 2) and the
  // inch view fails (diameter unit 0), while C3 and the carrier maximum stay valid. The inch view
  // has no Unit step.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"SENSCORIOLISPARAC3ORIG", {"Validity true", "Validity false", "Classes", "Label", "Handling", "Unit", "Type"}},
      {"SENSCORIOLISPARANOMINALDIAMETERINCH",
       {"Validity true", "Validity false", "Classes", "Label", "Handling", "Type"}},
      {"SENSCORIOLISPARAC3", {"Validity true", "Classes", "Label", "Handling", "Unit", "Type"}},
      {"SENSCORIOLISPARAMAXTEMPCARR", {"Validity true", "Classes", "Label", "Handling", "Unit", "Type"}},
  };
  // These three settings fix each item's outcome: state 3, diameter unit 0, and temperature code
  // 1.
  Set("HMISTATELOCKING", 3);
  Set("SYSUNITNOMINALDIAMETER", 0);
  Set("SYSUNITTEMPERATURE", 1);
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog log = NewLog();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(c.name), log)};
    std::string name = c.name;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // A rfind at position 0 is a prefix test, so every "Validity ..." event keeps its full text.
      // "get Type" and "put Type" both become "Type", and any other event is cut at its first
      // space.
      std::string step = event.rfind("Validity", 0) == 0              ? event
                         : event == "get Type" || event == "put Type" ? "Type"
                                                                      : event.substr(0, event.find(' '));
      // Runs of one step collapse into a single entry.
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
  }
}

// ---- Menus ----

TEST_F(SensorDataTest, SensorMenusOnlineAndOfflineWhereOnlyTheDensityBlockIsReadOnly) {
  struct Case {
    const char* menu;
    const char* label;
    std::vector<std::string> online;
    std::vector<std::string> offline;
  };
  // The configuration, flow and additional blocks list the same entries online and offline, so
  // each list is shared by both twins.
  const std::vector<std::string> configuration = {"SENSCORIOLISPARACALFACTOR/0", "SENSCORIOLISPARAZEROPOINT/0",
                                                  "SENSCORIOLISPARANOMINALDIAMETERMM/0",
                                                  "SENSCORIOLISPARANOMINALDIAMETERINCH/0"};
  const std::vector<std::string> flow = {"SENSCORIOLISPARAKM/0", "SENSCORIOLISPARAKM2/0", "SENSCORIOLISPARAKT/0",
                                         "SENSCORIOLISPARAKD1/0", "SENSCORIOLISPARAKD2/0"};
  const std::vector<std::string> additional = {"SENSCORIOLISPARAMINTEMPMEAS/0", "SENSCORIOLISPARAMAXTEMPMEAS/0",
                                               "SENSCORIOLISPARAMINTEMPCARR/0", "SENSCORIOLISPARAMAXTEMPCARR/0",
                                               "SENSCORIOLISPARAC0ORIG/0",      "SENSCORIOLISPARAC1ORIG/0",
                                               "SENSCORIOLISPARAC2ORIG/0",      "SENSCORIOLISPARAC3ORIG/0",
                                               "SENSCORIOLISPARAC4ORIG/0",      "SENSCORIOLISPARAC5ORIG/0"};
  // The group points to the online blocks online and to the _OFFLINE blocks offline. Block 29 is
  // the only one whose offline entries are marked read-only.
  const Case cases[] = {
      {"SensorGroup_Menu",
       "|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE",
       {"sensParaBlock5_Menu/2", "sensParaBlock12_Menu/2", "sensParaBlock29_Menu/2", "sensParaBlock36_Menu/2"},
       {"sensParaBlock5_Menu_OFFLINE/2", "sensParaBlock12_Menu_OFFLINE/2", "sensParaBlock29_Menu_OFFLINE/2",
        "sensParaBlock36_Menu_OFFLINE/2"}},
      {"sensParaBlock5_Menu", "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE", configuration,
       configuration},
      {"sensParaBlock12_Menu", "|en|FLOW COEF.|de|DURCHFLUSS KOEF.|fr|FLOW COEF.|it|COEFF. STRUMENTO", flow, flow},
      {"sensParaBlock29_Menu",
       "|en|DENSITY COEF.|de|DICHTE KOEFF.|fr|DENSITY COEF.|it|COEFF. DENSITA",
       {"SENSCORIOLISPARAC0/0", "SENSCORIOLISPARAC1/0", "SENSCORIOLISPARAC2/0", "SENSCORIOLISPARAC3/0",
        "SENSCORIOLISPARAC4/0", "SENSCORIOLISPARAC5/0"},
       {"SENSCORIOLISPARAC0/0 [1]", "SENSCORIOLISPARAC1/0 [1]", "SENSCORIOLISPARAC2/0 [1]", "SENSCORIOLISPARAC3/0 [1]",
        "SENSCORIOLISPARAC4/0 [1]", "SENSCORIOLISPARAC5/0 [1]"}},
      {"sensParaBlock36_Menu", "|en|ADD. COEF.|de|ZUSATZ KOEFF.|fr|ADD. COEF.|it|ALTRI COEFF.", additional, additional},
  };
  for (int state : {0, 2}) {
    Set("HMISTATELOCKING", state);  // no entry depends on the access state
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.menu) + " at state " + std::to_string(state));
      auto online = host.ComputeMenuAttrs(c.menu);
      EXPECT_EQ(online->get_Label(), c.label);
      EXPECT_EQ(MenuEntries(online), c.online);
      // The offline twin's name is the online name with "_OFFLINE" appended; it must have the same
      // label.
      auto offline = host.ComputeMenuAttrs(std::string(c.menu) + "_OFFLINE");
      EXPECT_EQ(offline->get_Label(), c.label);
      EXPECT_EQ(MenuEntries(offline), c.offline);
    }
  }
}

}  // namespace
}  // namespace tarvelo::measurement
