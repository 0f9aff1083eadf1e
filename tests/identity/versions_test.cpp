// Version information of sensor, amplifier and function chip, the option flags, and the version menus,
// as a host asks for them.
#include "identity/versions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"
#include "tool/menu_tree.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartMenu;
using host::IHartVariable;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;

// The 23 variables, in registration order.
const std::vector<std::string> kSensor = {"VERSIONINFODEVICEPRODID", "VERSIONINFOSENSTYPE",
                                          "VERSIONINFOSENSHWREV",    "VERSIONINFOSENSHWID",
                                          "VERSIONINFOSENSPRODID",   "VERSIONINFOSENSDATSWREV"};
// Six amplifier names follow the six sensor names; with seven chip names and four flags that is 6
// + 6 + 7 + 4 = 23.
const std::vector<std::string> kAmplifier = {"VERSIONINFOAMPHWREV",  "VERSIONINFOAMPHWID",
                                             "VERSIONINFOAMPSWREV",  "VERSIONINFOAMPSWID",
                                             "VERSIONINFOAMPPRODID", "VERSIONINFOTRANSMDATSWREV"};
// Listed in the same order as the chip menu's items, because the menu test compares against this
// vector directly.
const std::vector<std::string> kChip = {
    "VERSIONINFOFCTCHIPSTATUS", "VERSIONINFOFCTCHIPSWOPTION", "VERSIONINFOFCTCHIPHWREV", "VERSIONINFOFCTCHIPHWID",
    "VERSIONINFOFCTCHIPSWREV",  "VERSIONINFOFCTCHIPSWID",     "VERSIONINFOFCTCHIPPRODID"};
// The four option flags are the only items with class 8 and on/off entries.
const std::vector<std::string> kFlags = {"VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPBATCHFCT",
                                         "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPVISCOSITY"};

// Concatenates the groups as sensor, amplifier, chip, flags, so every loop over the result follows
// registration order.
std::vector<std::string> AllVariables() {
  std::vector<std::string> all;
  for (const auto* group : {&kSensor, &kAmplifier, &kChip, &kFlags})
    all.insert(all.end(), group->begin(), group->end());
  return all;
}

// The validity rules, typed from the item lists.
const std::set<std::string> kAlways = {"VERSIONINFODEVICEPRODID",   "VERSIONINFOSENSTYPE",     "VERSIONINFOSENSHWREV",
                                       "VERSIONINFOSENSDATSWREV",   "VERSIONINFOAMPHWREV",     "VERSIONINFOAMPSWREV",
                                       "VERSIONINFOTRANSMDATSWREV", "VERSIONINFOFCTCHIPSTATUS"};
// The five rule sets cover each of the 23 variables exactly once: 8 + 8 + 1 + 2 + 4. In the cases
// below, these eight are valid only at access state 2.
const std::set<std::string> kServiceData = {
    "VERSIONINFOSENSHWID",  "VERSIONINFOSENSPRODID",  "VERSIONINFOAMPHWID",     "VERSIONINFOAMPSWID",
    "VERSIONINFOAMPPRODID", "VERSIONINFOFCTCHIPHWID", "VERSIONINFOFCTCHIPSWID", "VERSIONINFOFCTCHIPPRODID"};
// In the cases below, this is valid only when the chip status is 1 or 9, never at 0.
const std::set<std::string> kChipFitted = {"VERSIONINFOFCTCHIPHWREV"};
// Valid either with a fitted chip or at access state 2; either one is enough.
const std::set<std::string> kChipFittedOrService = {"VERSIONINFOFCTCHIPSWOPTION", "VERSIONINFOFCTCHIPSWREV"};
// In the cases below, the flags are valid only at access state 3.
const std::set<std::string> kOptionFlags(kFlags.begin(), kFlags.end());

// Merges the given sets; a name found in several of them appears once.
std::set<std::string> Union(std::initializer_list<const std::set<std::string>*> sets) {
  std::set<std::string> all;
  for (const auto* s : sets) all.insert(s->begin(), s->end());
  return all;
}

// The same ascending scan over flags 0 to 12 as for the status bytes.
std::vector<int> Classes(const Ref<IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// Entries as "value text", in the order they were added.
std::vector<std::string> Entries(const Ref<IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    // Appends " ?" to any entry that has help. An expected list without that mark therefore also
    // checks that no entry has help.
    shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description() + (e->get_Help().empty() ? "" : " ?"));
  }
  return shown;
}

// Gives the values alone, for checks where only the presence of entries matters.
std::vector<int> EntryValues(const Ref<IHartVariable>& obj) {
  std::vector<int> values;
  for (const auto& e : obj->get_Type()->EnumEntries()) values.push_back(e->get_Value());
  return values;
}

// Shows each item as its reference name and kind joined by a slash. "[0]" or "[1]" is added for
// flags 0 and 1, so an item of kind 0 with no flags reads "NAME/0".
std::vector<std::string> MenuEntries(const Ref<IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) {
    auto item = items->get_Item(i);
    auto ref = item->get_Reference();
    std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
    if (item->get_Flag(0)) text += " [0]";
    if (item->get_Flag(1)) text += " [1]";
    shown.push_back(text);
  }
  return shown;
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // Same reduction as in the status-byte tests: the first word names the step, and the two exact
    // type events both count as Type.
    std::string step = event.substr(0, event.find(' '));
    if (event == "put Type" || event == "get Type") step = "Type";
    // Repeats of a step in a row collapse into one entry.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

class VersionsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // Fetches the host's own variable, so attributes put on it before a computation are the ones the
  // procedure finds.
  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  void Set(const std::string& name, std::optional<int> value) {
    // An empty optional stores an empty Variant, which the cases treat as nothing read yet. A
    // number is narrowed to 16 bits before it is stored.
    host.SetValue(name, value ? Variant::Integer(static_cast<std::int16_t>(*value)) : Variant());
  }

  // The variables both procedures call valid; they must agree.
  std::set<std::string> Valid() {
    std::set<std::string> valid;
    for (const std::string& name : AllVariables()) {
      // Computes every variable both ways. A mismatch is reported by name but does not stop the
      // loop, and the validity procedure's answer decides membership.
      const bool by_validity = host.ComputeVarValidity(name);
      const bool by_attrs = host.ComputeVarAttrs(name)->get_Validity();
      EXPECT_EQ(by_validity, by_attrs) << name;
      if (by_validity) valid.insert(name);
    }
    return valid;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Validity ----

TEST_F(VersionsTest, ValidityFollowsTheAccessStateAndTheFunctionChipStatus) {
  struct Case {
    const char* what;
    std::optional<int> state;
    std::optional<int> chip_status;
    std::set<std::string> valid;
  };
  // Unions reused across the cases: service without a chip holds 8 + 8 + 2 = 18 names, and
  // chip_only holds 8 + 1 + 2 = 11.
  const auto always = Union({&kAlways});
  const auto service_no_chip = Union({&kAlways, &kServiceData, &kChipFittedOrService});
  const auto chip_only = Union({&kAlways, &kChipFitted, &kChipFittedOrService});
  // Chip status 9 counts as a fitted chip just as 1 does, while 0 does not. Service with a chip
  // makes 19 names valid, and administrator with a chip makes 15.
  const Case cases[] = {
      {"locked, no chip", 0, 0, always},
      {"customer, no chip", 1, 0, always},
      // Service access without chip: every identity and product number, but the chip's hardware
      // revision waits for a chip.
      {"service, no chip", 2, 0, service_no_chip},
      // State 3 does not include state 2: no identity, but the option flags.
      {"administrator, no chip", 3, 0, Union({&kAlways, &kOptionFlags})},
      {"customer, chip OK", 1, 1, chip_only},
      {"locked, chip reports device id", 0, 9, chip_only},
      {"service, chip OK", 2, 1, Union({&kAlways, &kServiceData, &kChipFitted, &kChipFittedOrService})},
      {"administrator, chip OK", 3, 1, Union({&kAlways, &kChipFitted, &kChipFittedOrService, &kOptionFlags})},
      // Any other state is neither access; an empty status counts as 0, an empty state as no access.
      {"state 4, no chip", 4, 0, always},
      {"nothing read yet", std::nullopt, std::nullopt, always},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both inputs are set in every case, so nothing carries over from the previous case on the
    // shared host.
    Set("HMISTATELOCKING", c.state);
    Set("VERSIONINFOFCTCHIPSTATUS", c.chip_status);
    EXPECT_EQ(Valid(), c.valid);
  }
}

TEST_F(VersionsTest, ChipFittedOrServiceAccessReadsBothTermsInOrderEvenWhenTheFirstDecides) {
  // Status 1 alone already makes the item valid, yet the log must still show the access state
  // being read after it.
  host.SetValue("VERSIONINFOFCTCHIPSTATUS", Variant::Integer(1));
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  EventLog log = NewLog();
  // The recording kernel forwards to the host's kernel and logs each variable lookup as "Variable
  // NAME".
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto obj = Variable("VERSIONINFOFCTCHIPSWREV");
  // Called directly with the recording kernel, so only this procedure's own reads reach the log.
  ComputeVarValidity_FunctionChipFittedOrServiceAccess(kernel, host.ComponentModel(), obj);
  EXPECT_TRUE(obj->get_Validity());
  EXPECT_EQ(*log, (std::vector<std::string>{"Variable VERSIONINFOFCTCHIPSTATUS", "Variable HMISTATELOCKING"}));

  // Always-valid items read nothing.
  log->clear();
  auto status = Variable("VERSIONINFOFCTCHIPSTATUS");
  // Validity is put to false first, so a true result shows that the procedure set it.
  status->put_Validity(false);
  ComputeVarAttrs_VERSIONINFOFCTCHIPSTATUS(kernel, host.ComponentModel(), status);
  EXPECT_TRUE(status->get_Validity());
  EXPECT_TRUE(log->empty());
}

// ---- Common attributes ----

TEST_F(VersionsTest, EveryItemIsReadOnlyInEveryStateWithItsOneClassAndType) {
  // States 0 to 3 are the locked, customer, service and administrator cases from the validity
  // test.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const std::string& name : AllVariables()) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      auto obj = Variable(name);
      // Write access is put on before each computation, so a read-only result shows that the
      // procedure clears it every time.
      obj->put_Handling(host::kHandlingWrite, true);
      host.ComputeVarAttrs(name);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
      const bool flag = kOptionFlags.count(name) > 0;
      // The four option flags carry class 8, and every other item carries class 2. No item has any
      // further flag between 0 and 12.
      EXPECT_EQ(Classes(obj), std::vector<int>{flag ? 8 : 2});
      // Six items are enumerated: the four flags, the chip status and the software option. Each is
      // one byte, and the other 17 items are 16-character text.
      const bool enumerated = flag || name == "VERSIONINFOFCTCHIPSTATUS" || name == "VERSIONINFOFCTCHIPSWOPTION";
      // 16 characters: the I/O module texts are 17, these are not.
      EXPECT_EQ(obj->get_Type()->get_TypeCode(), enumerated ? host::kTypeEnumerated : host::kTypeAscii);
      EXPECT_EQ(obj->get_Type()->get_Size(), enumerated ? 1 : 16);
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_EQ(obj->get_Unit(), "");
      EXPECT_EQ(obj->get_PostEditActions(), nullptr);
      EXPECT_EQ(obj->get_PostReadActions(), nullptr);
      // No formats, scaling or range: the device's texts and codes are shown as they are.
      for (const char* attribute : {"DisplayFormat", "EditFormat", "ScalingFactor", "MinValue", "MaxValue"}) {
        // None of these attributes may be present on the type in any of the four states.
        EXPECT_FALSE(obj->get_Type()->HasAttribute(attribute)) << attribute;
      }
    }
  }
}

TEST_F(VersionsTest, LabelsKeepTheirLanguagesAndSpelling) {
  // Most labels give English and German. The chip status and software option also give French and
  // Italian, and the four flags give English only.
  const std::pair<const char*, const char*> cases[] = {
      {"VERSIONINFODEVICEPRODID", "|en|SERIAL NUMBER|de|SERIENNUMMER"},
      {"VERSIONINFOSENSTYPE", "|en|SENSOR TYPE|de|SENSORTYP"},
      {"VERSIONINFOSENSHWREV", "|en|HW-REV. SENSOR|de|HW-REV.AUFNEHMER"},
      {"VERSIONINFOSENSHWID", "|en|HW-IDENT. SENSOR|de|HW-IDENT. SENSOR"},
      {"VERSIONINFOSENSPRODID", "|en|PROD-NO. SENSOR|de|PROD-NR.AUFNEHMR"},
      {"VERSIONINFOSENSDATSWREV", "|en|SW-REV. S-DAT|de|SW-REV. S-DAT"},
      {"VERSIONINFOAMPHWREV", "|en|HW-REV. AMP.|de|HW-REV. VERSTÄR."},
      {"VERSIONINFOAMPHWID", "|en|HW-IDENT. AMP.|de|HW-IDENT.VERSTÄR"},
      {"VERSIONINFOAMPSWREV", "|en|SW-REV. AMP.|de|SW-REV. VERSTÄR."},
      {"VERSIONINFOAMPSWID", "|en|SW-IDENT. AMP.|de|SW-IDENT.VERSTÄR"},
      {"VERSIONINFOAMPPRODID", "|en|PROD-NO. AMP.|de|PROD-NR.VERSTÄR."},
      {"VERSIONINFOTRANSMDATSWREV", "|en|SW-REV. T-DAT|de|SW-REV. T-DAT"},
      {"VERSIONINFOFCTCHIPSTATUS", "|en|STATUS F-CHIP|de|STATUS F-CHIP|fr|VER.OPTIO.F-CHIP|it|STATO F-CHIP"},
      {"VERSIONINFOFCTCHIPSWOPTION", "|en|SYSTEM OPTION|de|SYSTEM OPTIONEN|fr|OPTION SYSTEME|it|OPZIONI SISTEMA"},
      {"VERSIONINFOFCTCHIPHWREV", "|en|HW-REV. F-CHIP|de|HW-REV. F-CHIP"},
      {"VERSIONINFOFCTCHIPHWID", "|en|HW-IDENT. F-CHIP|de|HW-IDENT. F-CHIP"},
      {"VERSIONINFOFCTCHIPSWREV", "|en|SW-REV. F-CHIP|de|SW-REV. F-CHIP"},
      {"VERSIONINFOFCTCHIPSWID", "|en|SW-IDENT. F-CHIP|de|SW-IDENT. F-CHIP"},
      {"VERSIONINFOFCTCHIPPRODID", "|en|PROD-NO. F-CHIP|de|PROD-NUM. F-CHIP"},
      {"VERSIONINFOFCHIPADVDIG", "|en|SYSTEM OPTION ADV. DIAG"},
      {"VERSIONINFOFCHIPBATCHFCT", "|en|SYSTEM OPTION BATCH FCT."},
      {"VERSIONINFOFCHIPDENSFCT", "|en|SYSTEM OPTION DENS. FCT."},
      {"VERSIONINFOFCHIPVISCOSITY", "|en|SYSTEM OPTION VISCOSITY"},
  };
  for (const auto& [name, label] : cases) EXPECT_EQ(host.ComputeVarAttrs(name)->get_Label(), label) << name;
}

TEST_F(VersionsTest, ProceduresTakeValidityClassesLabelHandlingTypeInThisOrder) {
  // Set to state 2 so that the service items are valid too. The order checked is the same for all
  // 23 items.
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  // A fresh model is called directly, so the recording wrapper sees every step of both procedures.
  auto model = MakeRef<frame::DDDataModel>();
  for (const std::string& name : AllVariables()) {
    SCOPED_TRACE(name);
    EventLog log = NewLog();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(name), log)};
    std::string request = name;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), request, obj);
    // Validity is always decided first, before classes, label, handling and type are touched.
    EXPECT_EQ(Steps(*log), (std::vector<std::string>{"Validity", "Classes", "Label", "Handling", "Type"}));
    log->clear();
    model->ComputeVarValidity(host.Kernel(), host.ComponentModel(), request, obj);
    // The validity procedure touches nothing but validity.
    EXPECT_EQ(Steps(*log), std::vector<std::string>{"Validity"});
  }
}

// ---- Enumerations ----

TEST_F(VersionsTest, FunctionChipStatusListsItsTenStatesWithLimitNine) {
  auto obj = host.ComputeVarAttrs("VERSIONINFOFCTCHIPSTATUS");
  // The limit 9 equals the highest value among the ten entries 0 to 9.
  EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 9);
  EXPECT_EQ(Entries(obj), (std::vector<std::string>{
                              "0 |en|NO F-CHIP HW|de|KEINE F-CHIP HW|fr|NO F-CHIP HW|it|NO F-CHIP HW",
                              "1 |en|F-CHIP OK|de|F-CHIP OK|fr|F-CHIP OK|it|F-CHIP OK",
                              "2 |en|DEMONSTRATION|de|DEMONSTRATION|fr|DEMONSTRATION|it|DEMONSTRATION",
                              "3 |en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI",
                              "4 |en|P-TYPE F-CHIP|de|P-TYPE F-CHIP|fr|P-TYPE F-CHIP|it|P-TYPE F-CHIP",
                              "5 |en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO",
                              "6 |en|SER. NUM. WRONG|de|SER. NUM. FALSCH|fr|SER. NUM. WRONG|it|NUM SERIE ERR",
                              "7 |en|FAILURE|de|STÖRUNG|fr|DEFAUT|it|GUASTO",
                              "8 |en|CRITICAL FAIL.|de|SCHWERER FEHLR|fr|ERR.CRITIQUE|it|GUASTO CRITICO",
                              "9 |en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC.",
                          }));
}

TEST_F(VersionsTest, OptionFlagsAreOffOrOnWithLimitOne) {
  for (const std::string& name : kFlags) {
    auto obj = host.ComputeVarAttrs(name);
    // The limit 1 is the higher of the two values 0 and 1.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1) << name;
    EXPECT_EQ(Entries(obj), (std::vector<std::string>{"0 |en|OFF", "1 |en|ON"})) << name;
  }
}

TEST_F(VersionsTest, SoftwareOptionsListTheOptionsAtOneAndNoEntryOnlyWhenAllThreeAreZero) {
  struct Case {
    std::optional<int> density, diagnostics, batching, viscosity;
    std::vector<int> entries;
  };
  // An option appears only when its flag is exactly 1: density gives 4, diagnostics 5 and batching
  // 6, so {1, 0, 1, 0} yields 4 and 6. Entry 0 appears only when those three flags are all exactly
  // 0.
  const Case cases[] = {
      {0, 0, 0, 1, {0}},  // viscosity has no entry and no part in "no entry"
      {1, 0, 1, 0, {4, 6}},
      {2, 0, 0, 0, {}},  // 2 is neither an option nor its absence
      {1, 1, 1, 1, {4, 5, 6}},
      {0, 1, 0, 0, {5}},
      {0, 0, 1, 0, {6}},
      {0, 0, -1, 0, {}},
      // Flags not read from the device yet compare as 0.
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, {0}},
  };
  for (const Case& c : cases) {
    // All four flags are set in every case, so no value carries over on the shared host.
    Set("VERSIONINFOFCHIPDENSFCT", c.density);
    Set("VERSIONINFOFCHIPADVDIG", c.diagnostics);
    Set("VERSIONINFOFCHIPBATCHFCT", c.batching);
    Set("VERSIONINFOFCHIPVISCOSITY", c.viscosity);
    auto obj = host.ComputeVarAttrs("VERSIONINFOFCTCHIPSWOPTION");
    EXPECT_EQ(EntryValues(obj), c.entries);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 15);  // 0 + 4 + 5 + 6, whatever is present
  }
  // Set directly to check the texts of all three options in one list.
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(1));
  host.SetValue("VERSIONINFOFCHIPADVDIG", Variant::Integer(1));
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Variant::Integer(1));
  EXPECT_EQ(Entries(host.ComputeVarAttrs("VERSIONINFOFCTCHIPSWOPTION")),
            (std::vector<std::string>{
                "4 |en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA",
                "5 |en|ADV. DIAGNOSTIC|de|ERWEIT. DIAGNOSE|fr|ADV. DIAGNOSTIC|it|DIAGNOST. AVANZ.",
                "6 |en|BATCH FUNCTION|de|ABFÜLLFUNKTION|fr|BATCH FUNCTION|it|FUNZIONE BATCH",
            }));
  // With all three flags at 0, only entry 0 remains, carrying its four languages.
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(0));
  host.SetValue("VERSIONINFOFCHIPADVDIG", Variant::Integer(0));
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Variant::Integer(0));
  EXPECT_EQ(Entries(host.ComputeVarAttrs("VERSIONINFOFCTCHIPSWOPTION")),
            std::vector<std::string>{"0 |en|NO ENTRY|de|KEIN EINTRAG|fr|PAS DONN.ENTR.|it|NO INGRESSO"});
}

TEST_F(VersionsTest, SoftwareOptionsReadEachFlagTwiceInWrittenOrder) {
  // State 2 with chip status 1 passes the chip-fitted-or-service validity, whose two reads open
  // the log.
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  host.SetValue("VERSIONINFOFCTCHIPSTATUS", Variant::Integer(1));
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(1));  // decides "no entry" at the first term
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto obj = Variable("VERSIONINFOFCTCHIPSWOPTION");
  ComputeVarAttrs_VERSIONINFOFCTCHIPSWOPTION(kernel, host.ComponentModel(), obj);
  // After the two validity reads, density, diagnostics and batching are read in that order twice.
  // None is skipped, even though density 1 already settles the all-zero test.
  EXPECT_EQ(*log, (std::vector<std::string>{
                      "Variable VERSIONINFOFCTCHIPSTATUS",
                      "Variable HMISTATELOCKING",
                      "Variable VERSIONINFOFCHIPDENSFCT",
                      "Variable VERSIONINFOFCHIPADVDIG",
                      "Variable VERSIONINFOFCHIPBATCHFCT",
                      "Variable VERSIONINFOFCHIPDENSFCT",
                      "Variable VERSIONINFOFCHIPADVDIG",
                      "Variable VERSIONINFOFCHIPBATCHFCT",
                  }));
}

// ---- Menus ----

TEST_F(VersionsTest, VersionMenusAndTheirTwinsListTheGroupsItemsWithoutFlags) {
  struct Case {
    const char* menu;
    const char* label;
    std::vector<std::string> items;
  };
  // Builds six names from a prefix and a suffix: ("VERSIONINFOSUBINPOUTP", "2") gives
  // VERSIONINFOSUBINPOUTPTYPE2 through VERSIONINFOSUBINPOUTPPRODID2.
  const auto module = [](const std::string& prefix, const std::string& suffix) {
    std::vector<std::string> items;
    for (const char* q : {"TYPE", "HWREV", "HWID", "SWREV", "SWID", "PRODID"}) items.push_back(prefix + q + suffix);
    return items;
  };
  const Case cases[] = {
      {"versionInfoBlock5_Menu", "|en|SENSOR|de|AUFNEHMER|fr|CAPTEUR|it|SENSORE", kSensor},
      {"versionInfoBlock15_Menu", "|en|AMPLIFIER|de|VERSTÄRKER|fr|AMPLIFICATEUR|it|AMPLIFICATORE", kAmplifier},
      {"versionInfoBlock22_Menu", "|en|F-CHIP", kChip},
      {"versionInfoBlock36_Menu", "|en|I/O MODULE|de|A/E MODULE|fr|CARTE E/S|it|MODULO I/O",
       module("VERSIONINFOINPOUTP", "")},
      {"versionInfoBlock43_Menu", "|en|I/O SUB MODULE 1|de|A/E SUBMODUL 1|fr|MODULE E/S 1|it|SUBMODULO 1 I/O",
       module("VERSIONINFOSUBINPOUTP", "1")},
      {"versionInfoBlock50_Menu", "|en|I/O SUB MODULE 2|de|A/E SUBMODUL 2|fr|MODULE E/S 2|it|SUBMODULO 2 I/O",
       module("VERSIONINFOSUBINPOUTP", "2")},
      {"versionInfoBlock57_Menu", "|en|I/O SUB MODULE 3|de|A/E SUBMODUL 3|fr|MODULE E/S 3|it|SUBMODULO 3 I/O",
       module("VERSIONINFOSUBINPOUTP", "3")},
      {"versionInfoBlock64_Menu", "|en|I/O SUB MODULE 4|de|A/E SUBMODUL 4|fr|MODULE E/S 4|it|SUBMODULO 4 I/O",
       module("VERSIONINFOSUBINPOUTP", "4")},
  };
  // The menus carry no condition: a slot without module changes nothing here.
  for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) {
    // Every slot gets 255 before any menu is computed, and the expected lists below still hold
    // every item.
    host.SetValue(slot, Variant::Integer(255));
  }
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    // Every item is expected with kind 0 and neither flag.
    for (const std::string& item : c.items) expected.push_back(item + "/0");
    // Each menu and its _OFFLINE twin must agree on label and items.
    for (const std::string& name : {std::string(c.menu), std::string(c.menu) + "_OFFLINE"}) {
      SCOPED_TRACE(name);
      auto menu = host.ComputeMenuAttrs(name);
      EXPECT_EQ(menu->get_Label(), c.label);
      EXPECT_EQ(MenuEntries(menu), expected);
    }
  }
}

TEST_F(VersionsTest, AHostShowsTheFunctionChipMenuWithTheValidItemsOnly) {
  // Customer access with a chip OK makes valid the always items, the hardware revision and the two
  // chip-or-service items. The three service identities stay out.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  host.SetValue("VERSIONINFOFCTCHIPSTATUS", Variant::Integer(1));
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(1));
  // Value 4 is the density entry, which is present because the density flag is 1, so it prints as
  // its German text.
  host.SetValue("VERSIONINFOFCTCHIPSWOPTION", Variant::Integer(4));
  host.SetValue("VERSIONINFOFCTCHIPSWREV", Variant::String("V2.01.00"));
  std::ostringstream out;
  tool::PrintMenuTree(host, "versionInfoBlock22_Menu_OFFLINE", "de", out);
  // Items print in menu order with German labels. The hardware revision has no value and shows as
  // empty, and HWID, SWID and PRODID are invalid at state 1, so they are left out.
  EXPECT_EQ(out.str(),
            "F-CHIP\n"
            "  STATUS F-CHIP: F-CHIP OK (read-only)\n"
            "  SYSTEM OPTIONEN: DICHTEFUNKTIONEN (read-only)\n"
            "  HW-REV. F-CHIP: <empty> (read-only)\n"
            "  SW-REV. F-CHIP: V2.01.00 (read-only)\n");
}

}  // namespace
}  // namespace tarvelo::identity
