// The service values, the gas-type relation and the service blocks, as a host asks for them.
#include "measurement/service_values.hpp"

#include <gtest/gtest.h>

#include <map>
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
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Trace;
using testing_support::TraceVarRequest;
using testing_support::VarAspect;
using view::Actions;
using view::ClassFlags;
using view::EnumEntries;
using view::FloatShape;
using view::MenuEntries;
using view::Side;

// The three values that the handling test expects to be read-only, with class flags 2 and 9. In
// service access they stay valid whatever the gas and pressure modes are, and serviceBlock7 lists
// them in this order.
const std::vector<std::string> kTestPoints = {"SERVICECORIOLISOSCFREQUENCY", "SERVICECORIOLISEXCITERCURRENT",
                                              "SERVICECORIOLISCARRTUBEDAMPING"};
// In service access these are valid whatever the modes, and they are writable once the lock state
// is above 0. serviceBlock14 lists them in this order.
const std::vector<std::string> kMonitoring = {"SERVICECORIOLISMONITORINGMODE", "SERVICECORIOLISOSCAMPLITUDE",
                                              "SERVICECORIOLISOGAINAMPLIFIER"};
// Only the gas mode itself is valid in service access for every mode pair in the case table. The
// other five depend on the gas mode and the pressure mode. serviceBlock18 lists them in this
// order.
const std::vector<std::string> kGas = {"SERVICECORIOLISGASMODE",      "SERVICECORIOLISGASTYPE",
                                       "SERVICECORIOLISPARAK3",       "SERVICECORIOLISPARAK2",
                                       "SERVICECORIOLISPRESSUREMODE", "SERVICECORIOLISPROCPARAPRESSURE"};

// Joins test points, then monitoring, then gas: twelve names, so each validity loop covers every
// service value.
std::vector<std::string> AllServiceValues() {
  std::vector<std::string> all = kTestPoints;
  all.insert(all.end(), kMonitoring.begin(), kMonitoring.end());
  all.insert(all.end(), kGas.begin(), kGas.end());
  return all;
}

// A linear membership test; the lists it searches hold at most six names.
bool In(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

class ServiceValuesTest : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture, and InitAll resets every item, so a lock state set by one test
  // never reaches the next.
  void SetUp() override { host.InitAll(); }

  // Returns the host's own variable object, so presets written through it (validity, handling,
  // unit) are what ComputeVarAttrs must overwrite.
  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Narrows to a 16-bit integer before wrapping it as a Variant; every code used here, from -1 to
  // 3, fits.
  void Set(const std::string& name, int value) {
    host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value)));
  }

  // Both procedures, each starting from the opposite of the expected validity.
  void ExpectValidity(const std::string& name, bool expected) {
    SCOPED_TRACE(name);
    auto obj = Variable(name);
    // Starting from the opposite value makes a procedure that leaves the flag untouched fail,
    // instead of passing by luck.
    obj->put_Validity(!expected);
    EXPECT_EQ(host.ComputeVarValidity(name), expected);
    // The validity is preset again, because ComputeVarValidity may have stored the expected value
    // already; then the attribute procedure must set the flag itself.
    obj->put_Validity(!expected);
    host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Validity(), expected);
  }

  // The host runs over a data model made new for each fixture, so no state is shared between
  // tests.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Validity ----

TEST_F(ServiceValuesTest, NothingIsValidOutsideServiceAccessAdministratorAccessIncluded) {
  // These modes do make the pressure values valid in state 2 (see the next test's last case), so
  // any failure below comes from the lock state alone.
  Set("SERVICECORIOLISGASMODE", 3);
  Set("SERVICECORIOLISPRESSUREMODE", 1);
  // Every tried state except 2, the one in which the next test finds service values valid.
  for (int state : {0, 1, 3}) {
    SCOPED_TRACE("state " + std::to_string(state));
    Set("HMISTATELOCKING", state);
    for (const std::string& name : AllServiceValues()) ExpectValidity(name, false);
  }
}

TEST_F(ServiceValuesTest, InServiceAccessTheGasModeAndThePressureModeDecideWhichGasValuesExist) {
  // State 2 is the service-access state; only here can any service value be valid.
  Set("HMISTATELOCKING", 2);
  struct Case {
    int gas_mode;
    int pressure_mode;
    std::vector<std::string> valid_gas_values;
  };
  // Gas mode 0 or 1 leaves only the gas mode valid. Mode 2 adds gas type, K3 and K2. Mode 3 adds
  // the pressure mode, and the process pressure only when the pressure mode is 1. So (3, 0) gives
  // two valid gas values and (3, 1) gives three.
  const Case cases[] = {
      {0, 1, {"SERVICECORIOLISGASMODE"}},
      {1, 1, {"SERVICECORIOLISGASMODE"}},
      {2, 1, {"SERVICECORIOLISGASMODE", "SERVICECORIOLISGASTYPE", "SERVICECORIOLISPARAK3", "SERVICECORIOLISPARAK2"}},
      {3, 0, {"SERVICECORIOLISGASMODE", "SERVICECORIOLISPRESSUREMODE"}},
      {3, 1, {"SERVICECORIOLISGASMODE", "SERVICECORIOLISPRESSUREMODE", "SERVICECORIOLISPROCPARAPRESSURE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gas mode " + std::to_string(c.gas_mode) + ", pressure mode " + std::to_string(c.pressure_mode));
    Set("SERVICECORIOLISGASMODE", c.gas_mode);
    Set("SERVICECORIOLISPRESSUREMODE", c.pressure_mode);
    for (const std::string& name : AllServiceValues()) {
      // Test points and monitoring values are valid in every row; a gas value is valid only when
      // its row lists it.
      ExpectValidity(name, In(c.valid_gas_values, name) || In(kTestPoints, name) || In(kMonitoring, name));
    }
  }
}

// In state 0 the lock term already makes the rule false, yet the gas-mode and pressure-mode terms
// must still be read: the rule does not short-circuit.
TEST_F(ServiceValuesTest, EveryTermOfTheProcessPressureRuleIsReadEvenWhenTheFirstFails) {
  Set("HMISTATELOCKING", 0);
  // The same rule is traced once through the validity procedure and once through the attribute
  // procedure.
  for (bool attrs : {false, true}) {
    SCOPED_TRACE(attrs ? "attributes" : "validity");
    // Gives the pressure unit a known code before the attribute pass, which reads it last.
    if (attrs) Set("SYSUNITPRESSURE", 0);
    // Collects the variable reads made while the host evaluates this one aspect, in order, each as
    // "Variable NAME".
    const std::vector<std::string> reads = TraceVarRequest(
        host, "SERVICECORIOLISPROCPARAPRESSURE", attrs ? VarAspect::kAttrs : VarAspect::kValidity, Trace::kReads);
    // The validity rule's three reads, in the order they happen: lock, gas mode, pressure mode.
    std::vector<std::string> expected = {"Variable HMISTATELOCKING", "Variable SERVICECORIOLISGASMODE",
                                         "Variable SERVICECORIOLISPRESSUREMODE"};
    if (attrs) {
      // then the handling's lock test and the pressure unit
      expected.push_back("Variable HMISTATELOCKING");
      expected.push_back("Variable SYSUNITPRESSURE");
    }
    EXPECT_EQ(reads, expected);
  }
}

// ---- Handling, classes, actions ----

TEST_F(ServiceValuesTest, TestPointsAreReadOnlyTheOthersLockDependentAndOnlyTheGasModeHasAnAction) {
  // All four lock states, since write access depends on the state.
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    for (const std::string& name : AllServiceValues()) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      const bool test_point = In(kTestPoints, name);
      auto obj = Variable(name);
      // Write on, read off and class flag 4 set are the opposite of the expected result, so
      // ComputeVarAttrs must reset each one.
      obj->put_Handling(host::kHandlingWrite, true);
      obj->put_Handling(host::kHandlingRead, false);
      obj->get_Classes()->put_Flag(4, true);
      host.ComputeVarAttrs(name);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      // Only a value that is not a test point, at a state above 0, may be written. For example,
      // the gas mode is read-only at state 0 and writable at state 1.
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), !test_point && state > 0);
      // The class set is replaced, not merged: preset flag 4 must be gone, and test points carry
      // flag 9 as well as 2.
      EXPECT_EQ(ClassFlags(obj), (test_point ? std::vector<int>{2, 9} : std::vector<int>{2}));
      EXPECT_EQ(obj->get_Help(), "");
      // Actions returns an empty vector for a null list too, so the other values pass with either
      // no list or an empty one. The gas mode must name give_update_notice of kind 4.
      EXPECT_EQ(Actions(obj->get_PostEditActions()), name == "SERVICECORIOLISGASMODE"
                                                         ? std::vector<std::string>{"give_update_notice/4"}
                                                         : std::vector<std::string>{});
      // These three action lists must be absent altogether, not just empty.
      EXPECT_EQ(obj->get_PreEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostReadActions(), nullptr);
      EXPECT_EQ(obj->get_PostWriteActions(), nullptr);
    }
  }
}

// ---- Types ----

TEST_F(ServiceValuesTest, LabelsUnitsFormatsAndRangesOfTheFloats) {
  struct Case {
    const char* name;
    const char* label;
    const char* unit;
    const char* shape;
  };
  // The shape strings also pin the kind of each limit: the frequency and the two percentages start
  // at an Integer minimum, while the current, K3 and K2 run from Double -1e+21.
  const Case cases[] = {
      {"SERVICECORIOLISOSCFREQUENCY", "|en|OSCILL. FREQ.|de|SCHWINGFREQUENZ|fr|OSCILL. FREQ.|it|FREQ. OSCILLAZ.",
       "|en|Hz", "code 0, 5.4f/5.4f, Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SERVICECORIOLISEXCITERCURRENT", "|en|EXCITER CURR.|de|ERREGERSTROM|fr|EXCITER CURR.|it|CORR. ECCITAZ.",
       "|en|mA", "code 0, 5.1f/5.1f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SERVICECORIOLISOSCAMPLITUDE", "|en|OSC.AMPLITUDE|de|SCHWINGAMPLITUDE|fr|OSC.AMPLITUDE|it|AMPIEZZA OSCILL.",
       "|en|%", "code 0, 4.0f/4.0f, Integer 50 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SERVICECORIOLISOGAINAMPLIFIER", "|en|GAIN AMPLIFIER|de|VERSTÄRK.ELEKTR.|fr|GAIN AMPLIFIER|it|GUADAG.AMPLIFIC.",
       "|en|%", "code 0, 4.0f/4.0f, Integer 25 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SERVICECORIOLISPARAK3", "|en|SONIC VELOCITY|de|SCHALLGESCHW.|fr|SONIC VELOCITY|it|VELOCITA  SONICA", "|en|",
       "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
      {"SERVICECORIOLISPARAK2", "|en|T.COEFF.SON.VEL.|de|T.KOEFF.SCH.GE.|fr|T.COEFF.SON.VEL.|it|COEFF.T.VEL.SON.",
       "|en|", "code 0, 5.4f/5.4f, Double -1e+21 .. Double 1e+21, scaling Integer 1, numeric 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The type before computing is kept, to show that a float gets a new type object on each
    // attribute computation.
    auto earlier = Variable(c.name)->get_Type();
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Unit(), c.unit);
    EXPECT_FALSE(obj->get_Type() == earlier);
    EXPECT_EQ(FloatShape(obj), c.shape);
  }
}

// The unit text comes from another variable's code: codes 0 to 3 map to texts, and any other code,
// such as 4 or -1, gives an empty unit.
TEST_F(ServiceValuesTest, CarrierTubeTemperatureAndProcessPressureTakeTheirUnitVariablesText) {
  struct Case {
    const char* name;
    const char* label;
    const char* unit_variable;
    const char* format;
    std::map<int, std::string> units;
  };
  const Case cases[] = {
      {"SERVICECORIOLISCARRTUBEDAMPING",
       "|en|CARR. TUBE TEMP.|de|TRÄGERROHRTEMP.0|fr|CARR. TUBE TEMP.|it|TEMP.CONTENITORE",
       "SYSUNITTEMPERATURE",
       "5.1f",
       {{0, "|en|°C"}, {1, "|en|K"}, {2, "|en|°F"}, {3, "|en|R"}, {4, ""}, {-1, ""}}},
      {"SERVICECORIOLISPROCPARAPRESSURE",
       "|en|PRESSURE|de|DRUCK|fr|PRESSURE|it|PRESSIONE",
       "SYSUNITPRESSURE",
       "5.4f",
       {{0, "|en|bar a"}, {1, "|en|psi a"}, {2, "|en|bar g"}, {3, "|en|psi g"}, {4, ""}, {-1, ""}}},
  };
  for (const Case& c : cases) {
    for (const auto& [code, unit] : c.units) {
      SCOPED_TRACE(std::string(c.name) + " with unit code " + std::to_string(code));
      Set(c.unit_variable, code);
      // A stale unit is planted so that codes 4 and -1 prove the unit is cleared, not left as it
      // was.
      Variable(c.name)->put_Unit("stale");
      auto obj = host.ComputeVarAttrs(c.name);
      EXPECT_EQ(obj->get_Label(), c.label);
      EXPECT_EQ(obj->get_Unit(), unit);
      // Display and edit formats are the same here, and both values share the range Integer 0 ..
      // Double 1e+21.
      EXPECT_EQ(FloatShape(obj), std::string("code 0, ") + c.format + "/" + c.format +
                                     ", Integer 0 .. Double 1e+21, scaling Integer 1, numeric 0");
    }
  }
}

// Unlike the floats, these keep their type object and set neither a unit nor a new type.
TEST_F(ServiceValuesTest, EnumeratedSettings) {
  struct Case {
    const char* name;
    const char* label;
    std::int32_t limit;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"SERVICECORIOLISMONITORINGMODE",
       "|en|MONITORING MODE|de|ÜBERW.MODUS|fr|MONITORING MODE|it|MODO MONITORAG.",
       1,
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}},
      {"SERVICECORIOLISGASMODE",
       "|en|GAS MODE|de|GASMODUS|fr|GAS MODE|it|MODALITA  GAS",
       3,
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|MODE 1|de|MODUS 1|fr|MODE 1|it|MODO 1",
        "2 |en|MODE 2|de|MODUS 2|fr|MODE 2|it|MODO 2", "3 |en|ETHYLEN|de|ETHYLEN|fr|ETHYLEN|it|ETILENE"}},
      {"SERVICECORIOLISGASTYPE",
       "|en|GAS TYPE|de|GASART|fr|GAS TYPE|it|TIPO DI GAS",
       8,
       {"0 |en|AIR|de|LUFT|fr|AIR|it|ARIA", "1 |en|NITROGEN|de|STICKSTOFF|fr|NITROGEN|it|AZOTO",
        "2 |en|ARGON|de|ARGON|fr|ARGON|it|ARGON", "3 |en|HELIUM|de|HELIUM|fr|HELIUM|it|ELIO",
        "4 |en|CO2|de|CO2|fr|CO2|it|ANIDR. CARBONICA", "5 |en|OXYGEN|de|SAUERSTOFF|fr|OXYGEN|it|OSSIGENO",
        "6 |en|METHANE|de|METHAN|fr|METHANE|it|METANO", "7 |en|AMMONIA|de|AMMONIAK|fr|AMMONIAQUE|it|AMMONIACA",
        "8 |en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI"}},
      {"SERVICECORIOLISPRESSUREMODE",
       "|en|PRESSURE MODE|de|DRUCKMODUS|fr|PRESSURE MODE|it|MODAL. PRESSIONE",
       1,
       {"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO", "1 |en|FIX|de|FIX|fr|FIX|it|FISSA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = Variable(c.name);
    auto earlier = obj->get_Type();
    obj->put_Unit("kept");  // these set no unit
    host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(obj->get_Unit(), "kept");
    // The same type object before and after: an enumeration's type is not rebuilt.
    EXPECT_TRUE(obj->get_Type() == earlier);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(obj->get_Type()->get_Size(), 1);
    // The limit is the highest entry value. For example, the gas type has nine entries, 0 to 8, so
    // its limit is 8.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), c.limit);
    // EnumEntries adds help text only when it is not empty, so an exact match also proves that
    // every help is empty.
    EXPECT_EQ(EnumEntries(obj), c.entries);
  }
}

// ---- Relation and menus ----

TEST_F(ServiceValuesTest, AChangeOfGasTypeReReadsTheSonicVelocityThenItsCoefficient) {
  // The relation is looked up by the gas type's name with the suffix "_Refresh".
  auto relation = host.ComputeRefreshSpecifier("SERVICECORIOLISGASTYPE_Refresh");
  // The order counts: K3 is refreshed before K2.
  EXPECT_EQ(Side(relation->get_RefreshedItems()),
            (std::vector<std::string>{"SERVICECORIOLISPARAK3/0", "SERVICECORIOLISPARAK2/0"}));
  EXPECT_EQ(Side(relation->get_TriggerItems()), std::vector<std::string>{"SERVICECORIOLISGASTYPE/0"});
}

TEST_F(ServiceValuesTest, ServiceBlocksOnlineAndOfflineWhereEveryEntryIsReadOnly) {
  struct Case {
    const char* menu;
    const char* label;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"serviceBlock7_Menu", "|en|TESTPOINTS|de|TESTPUNKTE|fr|POINTS TEST|it|PUNTI DI PROVA", kTestPoints},
      {"serviceBlock14_Menu", "|en|MONITORING|de|ÜBERWACHUNG|fr|MONITORING|it|MONITORAGGIO", kMonitoring},
      {"serviceBlock18_Menu", "|en|GAS MEASURMENT|de|GAS MESSUNG|fr|GAS MEASURMENT|it|MISURAZIONE GAS", kGas},
  };
  for (int state : {0, 2, 3}) {
    Set("HMISTATELOCKING", state);  // the blocks list their entries in every state
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.menu) + " at state " + std::to_string(state));
      std::vector<std::string> online;
      std::vector<std::string> offline;
      for (const std::string& name : c.entries) {
        // Online entries carry no flags. Each offline entry must carry flag 1 and not flag 0,
        // because MenuEntries would append " [0]" for flag 0.
        online.push_back(name + "/0");
        offline.push_back(name + "/0 [1]");
      }
      auto menu = host.ComputeMenuAttrs(c.menu);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(MenuEntries(menu), online);
      // The offline twin is named by the suffix "_OFFLINE" and shares the online menu's label.
      auto twin = host.ComputeMenuAttrs(std::string(c.menu) + "_OFFLINE");
      EXPECT_EQ(twin->get_Label(), c.label);
      EXPECT_EQ(MenuEntries(twin), offline);
    }
  }
}

}  // namespace
}  // namespace tarvelo::measurement
