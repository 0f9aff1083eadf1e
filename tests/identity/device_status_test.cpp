// Response code, device and communication status, the header status and its update method, and the
// status and version-information menus.
#include "identity/device_status.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartMenuItem;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;

// Collects the indices of the class flags that are set, checking only 0 through 12, so a flag
// above 12 never shows up in the list. Tests compare the result as a short list, e.g. {7, 10}.
std::vector<int> SetClassFlags(const Ref<IHartVariable>& obj) {
  std::vector<int> flags;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) flags.push_back(i);
  }
  return flags;
}

// "NAME/kind", "NAME/kind [0 1]".
std::string Show(const Ref<IHartMenuItem>& item) {
  auto ref = item->get_Reference();
  std::string text = ref->get_Name() + "/" + std::to_string(ref->get_Kind());
  std::string flags;
  // Only flags 0 and 1 are looked at. Any other flag on a menu item leaves the rendered text
  // unchanged.
  for (int i : {0, 1}) {
    if (item->get_Flag(i)) flags += (flags.empty() ? "" : " ") + std::to_string(i);
  }
  // The bracket part is dropped when neither flag is set, giving e.g. "versionInfoBlock5_Menu/2"
  // rather than "xmtr_specific_status_0/0 [0 1]".
  return flags.empty() ? text : text + " [" + flags + "]";
}

// Renders every item in menu order, so a comparison against an expected list also checks the order
// and the count of entries.
std::vector<std::string> Entries(const Ref<IHartMenu>& menu) {
  std::vector<std::string> shown;
  auto items = menu->get_Items();
  for (std::int32_t i = 0; i < items->get_Count(); ++i) shown.push_back(Show(items->get_Item(i)));
  return shown;
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // The step is the event text up to its first space, or the whole event when it has no space.
    std::string step = event.substr(0, event.find(' '));
    // These two exact events would otherwise count as steps named "put" and "get". Mapping both to
    // "Type" lets reads and writes of the type merge into one step.
    if (event == "put Type" || event == "get Type") step = "Type";
    // Any event that mentions Actions, whatever its kind, counts as the one step "Actions".
    if (step.find("Actions") != std::string::npos) step = "Actions";
    // A step is added only when it differs from the previous one. A run of settings collapses, but
    // the same step coming back after a different one is listed again.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

// One output class of a bit entry's status: its output number and its flags 0 and 1. Equality is
// defaulted so that whole vectors of bits can be compared field by field.
struct Output {
  std::int32_t output;
  bool flag0, flag1;
  bool operator==(const Output&) const = default;
};

// A flattened bit-enumeration entry: value, description, the status class flags reported as set,
// and the output classes in their stored order.
struct Bit {
  std::int32_t value;
  std::string text;
  std::vector<std::int32_t> status_classes;
  std::vector<Output> outputs;
  bool operator==(const Bit&) const = default;
};

// Lets gtest print a mismatching Bit readably, e.g. 4 "text" classes outputs (2, 0, 1), instead of
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Bit& b) {
  out << b.value << " \"" << b.text << "\" classes";
  for (auto c : b.status_classes) out << ' ' << c;
  out << " outputs";
  for (const auto& o : b.outputs) out << " (" << o.output << ", " << o.flag0 << ", " << o.flag1 << ")";
  return out;
}

// Besides collecting the bits, this checks that each entry has empty help, no action and no
// functional class. It uses EXPECT, so those failures are reported without stopping the comparison
// the caller makes.
std::vector<Bit> BitsOf(const Ref<IHartVariable>& obj) {
  std::vector<Bit> bits;
  for (const auto& entry : obj->get_Type()->BitEntries()) {
    EXPECT_EQ(entry->get_Help(), "");
    EXPECT_EQ(entry->get_Action(), nullptr);
    EXPECT_EQ(entry->get_FunctionalClass(), nullptr);
    auto status = entry->get_StatusClasses();
    Bit bit{entry->get_Value(), entry->get_Description(), status->SetFlags(), {}};
    auto outputs = status->get_OutputClasses();
    for (std::int32_t i = 0; i < outputs->get_Count(); ++i) {
      auto o = outputs->get_Item(i);
      bit.outputs.push_back({o->get_Output(), o->get_Flag(0), o->get_Flag(1)});
    }
    bits.push_back(bit);
  }
  return bits;
}

// Each test gets a new ReferenceHost over a new DDDataModel, and SetUp runs InitAll before every
// test, so values set in one test never reach another.
class DeviceStatusTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // Returns the variable object the host holds before any attribute computation. Tests change it
  // first to see which attributes a later computation keeps or replaces.
  Ref<IHartVariable> Registered(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  // Values are written as Long variants. Tests that read results back compare them against 16-bit
  // Integer variants.
  void Set(const std::string& name, int value) { host.SetValue(name, Variant::Long(value)); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Response code and communication status ----

TEST_F(DeviceStatusTest, TheResponseCodeHasOnlyItsSuccessEntryAndNeitherLabelNorHandling) {
  // Label and write handling are preset on the held object. The assertions below show that
  // computing the response code's attributes leaves both as the host set them.
  auto before = Registered("response_code");
  before->put_Label("host label");
  before->put_Handling(host::kHandlingWrite, true);
  auto obj = host.ComputeVarAttrs("response_code");
  EXPECT_EQ(obj->get_Label(), "host label");
  EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
  // rfind with position 0 returns 0 only when the help starts with this text. The trailing "|fr|"
  // shows that further language sections follow the English one.
  EXPECT_EQ(obj->get_Help().rfind(
                "Command Specific Response Code- Data that is returned in the Field Device response, that indicates "
                "the relative success of the Command sent in the Host request. This information may relate to the "
                "Data of the Host request or to the command itself.|fr|",
                0),
            0u);
  // The response code's help carries a German section but no "|kt|" section. The device status
  // help, by contrast, does have one.
  EXPECT_NE(obj->get_Help().find("|de|"), std::string::npos);
  EXPECT_EQ(obj->get_Help().find("|kt|"), std::string::npos);
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{7, 10}));
  auto type = obj->get_Type();
  EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(type->get_Size(), 1);
  // An enum limit of 0 matches the single entry, whose value is 0.
  EXPECT_EQ(type->get_EnumLimit(), 0);
  auto entries = type->EnumEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]->get_Value(), 0);
  EXPECT_EQ(entries[0]->get_Description(), "Success|fr|Succès|de|Erfolg|kt|seikou");
  EXPECT_EQ(entries[0]->get_Help(), "");
}

TEST_F(DeviceStatusTest, TheCommunicationStatusHasFiveBitsUpToSixtyFourAndNoHandling) {
  // As with the response code, the preset label and read handling must survive the computation.
  auto before = Registered("comm_status");
  before->put_Label("host label");
  before->put_Handling(host::kHandlingRead, true);
  auto obj = host.ComputeVarAttrs("comm_status");
  EXPECT_EQ(obj->get_Label(), "host label");
  EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
  EXPECT_EQ(obj->get_Help().rfind("Communications Error Summary- The Field Device has detected the following error "
                                  "condition while attempting to receive the Host request. Therefore the Command "
                                  "was not accepted, and the Host request caused no change to occur in the Field "
                                  "Device.|fr|",
                                  0),
            0u);
  // The communication status adds class 9 to the response code's 7 and 10.
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{7, 9, 10}));
  EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeBitEnumerated);
  // The bit limit is 64, the highest bit among the entries. Values 0x01 and 0x04 have no entry,
  // and each of the five entries has status classes 0 and 9 and no outputs.
  EXPECT_EQ(obj->get_Type()->get_BitLimit(), 64);
  EXPECT_EQ(BitsOf(obj),
            (std::vector<Bit>{
                {0x02, "Buffer overflow|fr|Débordement tampon|de|Pufferüberlauf|kt|baltufwa- o-ba-huro-", {0, 9}, {}},
                {0x08, "Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler", {0, 9}, {}},
                {0x10, "Framing error|fr|Erreur trame|de|Formfehler|kt|hure-mu era-", {0, 9}, {}},
                {0x20, "Overrun error|fr|Erreur cadence|de|Ueberlauffehler|kt|o-ba-rann era-", {0, 9}, {}},
                {0x40, "Vertical parity error|fr|Erreur parité verticale|de|Vertikalparitätsfehl", {0, 9}, {}},
            }));
}

// ---- Device status ----

TEST_F(DeviceStatusTest, TheDeviceStatusBitsCarryTheirOutputAndStatusClasses) {
  // Nothing is preset here: label, help and both handling flags all come from the computation
  // itself.
  auto obj = host.ComputeVarAttrs("device_status");
  EXPECT_EQ(obj->get_Label(), "Device status|de|Gerätestatus");
  EXPECT_EQ(obj->get_Help().rfind("Field Device Status- Data indicating that the Field Device has detected "
                                  "condition(s) in the Field Device relating to: its hardware / the validity of a "
                                  "variable / its operating status / an internal process.|fr|",
                                  0),
            0u);
  EXPECT_NE(obj->get_Help().find("|kt|"), std::string::npos);
  EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
  EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
  EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{7, 9, 10}));
  EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeBitEnumerated);
  EXPECT_EQ(obj->get_Type()->get_Size(), 1);
  // A bit limit of 128 covers the eight entries 0x01 to 0x80. Note that SetFlags reports status
  // classes such as 13 and 15, above the range SetClassFlags checks.
  EXPECT_EQ(obj->get_Type()->get_BitLimit(), 128);
  // Bits 0x01 and 0x02 map to output 0 with flag 1, and 0x04 to output 2 with flag 1. Bit 0x08
  // maps to output 2 with flag 0. The other four bits carry status classes instead: 13, 5, 5 and
  // 15, and 13.
  EXPECT_EQ(
      BitsOf(obj),
      (std::vector<Bit>{
          {0x01,
           "Process applied to the primary variable is outside the operating limits of the field device|fr|Variable "
           "primaire hors limites|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts|kt|"
           "purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
           {},
           {{0, false, true}}},
          {0x02,
           "Process applied to the non-primary variable is outside the operating limits of the field device|fr|"
           "Variable non primaire hors lim.|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des "
           "Feldgeräts|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
           {},
           {{0, false, true}}},
          {0x04,
           "Analog output 1 and its digital representation are outside the operating range limits, and not "
           "responding to input|fr|Var prim & sortie analog 1 sat|de|Analogausgang 1 und der digitale Wert sind "
           "außerhalb Meßbereich, keine Reaktion auf Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
           "opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
           {},
           {{2, false, true}}},
          {0x08,
           "Analog output 1 and its digital representation are in fixed mode, and not responsive to input "
           "changes|fr|Var prim & sortie analog 1 const|de|Analogausgang 1 und der digitale Wert sind auf "
           "Festwert, keine Uebereinstimmung mit Eingangswert|kt|anarogusyuturyoku1to dezitaruhyouziga "
           "koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
           {},
           {{2, true, false}}},
          {0x10,
           "Field device has more status available|fr|Il y a d'autres infos d'état|de|Feldgerät hat mehr "
           "Statusinformationen|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
           {13},
           {}},
          {0x20,
           "A reset or self test of the field device has occurred, or power has been removed and reapplied|fr|"
           "Démarrage initial|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war "
           "unterbrochen|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
           {5},
           {}},
          {0x40,
           "A modification has been made to the configuration of the field device|fr|La configuration a "
           "changé|de|Feldgerät Konfiguration wurde verändert",
           {5, 15},
           {}},
          {0x80,
           "Field device has malfunctioned due to a hardware error or failure|fr|Mauvais fonctionnement "
           "instr.|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall|kt|fwi-rudodebaisuha ha-dowheaera- mataha "
           "kosyounotame seizyounidousasimasenn",
           {13},
           {}},
      }));
}

TEST_F(DeviceStatusTest, EveryReadOfTheDeviceStatusRunsTheHeaderStatusUpdate) {
  // Exactly one post-read action is attached, and it refers by name to the method item
  // header_status_update.
  auto actions = host.ComputeVarAttrs("device_status")->get_PostReadActions();
  ASSERT_EQ(actions->get_Count(), 1);
  EXPECT_EQ(actions->get_Item(0)->get_Name(), "header_status_update");
  EXPECT_EQ(actions->get_Item(0)->get_Kind(), host::kItemMethod);
}

// ---- The header status ----

TEST_F(DeviceStatusTest, TheWorkingValuesAreLocalSignedBytesWithoutHandling) {
  struct Case {
    const char* name;
    const char* label;
  };
  // Both working values must compute identically apart from the label, so one loop checks them
  // with SCOPED_TRACE naming the failing one.
  for (const Case& c : {Case{"header_state", "Device status|de|Gerätestatus"},
                        Case{"__KVX__LASTCOMMUNICATIONSTATUS", "Last Communication Status"}}) {
    SCOPED_TRACE(c.name);
    auto before = Registered(c.name);
    // Write handling is preset to prove the computation does not reset it, while the type is
    // replaced.
    before->put_Handling(host::kHandlingWrite, true);
    auto old_type = before->get_Type();
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
    EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));  // untouched
    auto type = obj->get_Type();
    EXPECT_FALSE(type == old_type);  // a new type object
    EXPECT_EQ(type->get_TypeCode(), host::kTypeSigned);
    EXPECT_EQ(type->get_Size(), 1);
    EXPECT_EQ(type->get_DisplayFormat(), "%G");
    EXPECT_EQ(type->get_EditFormat(), "%G");
    // Neither range attribute is present on the new signed one-byte type.
    EXPECT_FALSE(type->HasAttribute("MinValue"));
    EXPECT_FALSE(type->HasAttribute("MaxValue"));
  }
}

TEST_F(DeviceStatusTest, TheHeaderStatusIsSystemOkOrErrors) {
  auto obj = host.ComputeVarAttrs("header_status");
  EXPECT_EQ(obj->get_Label(), "Device status|de|Gerätestatus");
  EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
  auto type = obj->get_Type();
  EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
  // The enum limit 1 equals the highest entry value. The first entry's value is left unchecked
  // here.
  EXPECT_EQ(type->get_EnumLimit(), 1);
  auto entries = type->EnumEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->get_Description(), "System OK");
  EXPECT_EQ(entries[1]->get_Description(), "Errors, see menu Diagnosis|de|Fehler, siehe Menü Diagnose");
  EXPECT_EQ(entries[1]->get_Value(), 1);
  EXPECT_EQ(entries[0]->get_Help(), "");
  EXPECT_EQ(entries[1]->get_Help(), "");
}

// Three outcomes: last communication 0 with state 0 gives write only, and last communication 0
// with state 1 gives read only. A nonzero last communication, such as 3 or -1, gives both, and in
// that case header_state is never looked up.
TEST_F(DeviceStatusTest, TheHeaderStatusHandlingHasThreeOutcomesAndReadsTheStateOnlyAfterAGoodCommunication) {
  struct Case {
    int last_communication;
    int header_state;
    bool read, write;
    std::vector<std::string> reads;
  };
  // Each string is the entry the recording kernel logs for one variable lookup, so the log shows
  // which variables were read and in what order.
  const std::vector<std::string> both = {"Variable __KVX__LASTCOMMUNICATIONSTATUS", "Variable header_state"};
  const std::vector<std::string> first = {"Variable __KVX__LASTCOMMUNICATIONSTATUS"};
  const Case cases[] = {
      {0, 0, false, true, both},  // write only
      {0, 1, true, false, both}, {3, 0, true, true, first}, {3, 1, true, true, first}, {-1, 0, true, true, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last_communication) + " " + std::to_string(c.header_state));
    Set("__KVX__LASTCOMMUNICATIONSTATUS", c.last_communication);
    Set("header_state", c.header_state);
    EventLog log = NewLog();
    // Wraps the host's kernel so every lookup is logged. The generated function is then called
    // directly with this wrapper rather than through the host.
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    auto obj = Registered("header_status");
    // Left over from an earlier request: both flags are cleared first.
    obj->put_Handling(host::kHandlingRead, !c.read);
    obj->put_Handling(host::kHandlingWrite, !c.write);
    ComputeVarAttrs_header_status(kernel, host.ComponentModel(), obj);
    EXPECT_EQ(obj->get_Handling(host::kHandlingRead), c.read);
    EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), c.write);
    EXPECT_EQ(*log, c.reads);
  }
}

// The update ignores bit 0x40. If any other device status bit is set, the header is 1 without
// reading the communication status; otherwise that status is read, and the header is 1 exactly
// when it is nonzero. For example, 0xC0 leaves 0x80, giving 1 with no read, while 0x40 with last
// communication 3 gives 1 after one read.
TEST_F(DeviceStatusTest, TheUpdateIgnoresTheConfigurationChangedBitAndReadsTheCommunicationOnlyWhenNeeded) {
  struct Case {
    int device_status;
    int last_communication;
    int header;
    bool communication_read;
  };
  const Case cases[] = {
      {0x00, 0, 0, true},  {0x40, 0, 0, true},  {0x40, 3, 1, true},  {0x00, 1, 1, true},  {0x10, 0, 1, false},
      {0x10, 3, 1, false}, {0x80, 0, 1, false}, {0xC0, 0, 1, false}, {0x01, 0, 1, false}, {0xBF, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.device_status) + " " + std::to_string(c.last_communication));
    Set("device_status", c.device_status);
    Set("__KVX__LASTCOMMUNICATIONSTATUS", c.last_communication);
    // Both results start at the opposite of the expected header, so the checks prove that the
    // method writes header_state and header_status on every run.
    Set("header_state", 1 - c.header);  // the earlier result is overwritten
    Set("header_status", 1 - c.header);
    // The transcript is cleared after the Set calls so that Calls holds only the method's own
    // service calls.
    host.ClearTranscript();
    host.ExecuteMethod("header_status_update");
    EXPECT_TRUE(platform::Equal(host.GetValue("header_state"), Variant::Integer(static_cast<std::int16_t>(c.header))));
    EXPECT_TRUE(platform::Equal(host.GetValue("header_status"), Variant::Integer(static_cast<std::int16_t>(c.header))));
    int communication_reads = 0;
    for (const auto& call : Calls(host)) {
      // Counts exact transcript lines, so only reads of the last communication status through
      // IntegerValue2 are counted.
      communication_reads += call == "IntegerValue2(String \"__KVX__LASTCOMMUNICATIONSTATUS\")" ? 1 : 0;
    }
    EXPECT_EQ(communication_reads, c.communication_read ? 1 : 0);
  }
}

TEST_F(DeviceStatusTest, TheUpdateCallsItsServicesInOrderAndSavesLast) {
  // Trace: 0x40 is ignored, so header_state is first assigned 0. The communication status, 3, is
  // then read and header_state becomes 1. The copy into header_status and SaveValues come last.
  Set("device_status", 0x40);
  Set("__KVX__LASTCOMMUNICATIONSTATUS", 3);
  host.ExecuteMethod("header_status_update");
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"header_status_update\")",
                             "IntegerValue2(String \"device_status\")",
                             "AssignInteger(String \"header_state\", Integer 0)",
                             "IntegerValue2(String \"__KVX__LASTCOMMUNICATIONSTATUS\")",
                             "AssignInteger(String \"header_state\", Integer 1)",
                             "CopyValue(String \"header_status\", String \"header_state\")",
                             "SaveValues()",
                         }));

  // A cancel asked for by the user changes nothing: the method has no abort test.
  host.ClearTranscript();
  host.Script().abort_at = 1;
  // After ignoring 0x40, 0x20 still leaves a bit set. The transcript therefore skips the
  // communication read and assigns 1 directly, though header_state is still set to 0 first.
  Set("device_status", 0x20);
  host.ExecuteMethod("header_status_update");
  EXPECT_EQ(Calls(host), (std::vector<std::string>{
                             "BeginMethod(String \"header_status_update\")",
                             "IntegerValue2(String \"device_status\")",
                             "AssignInteger(String \"header_state\", Integer 0)",
                             "AssignInteger(String \"header_state\", Integer 1)",
                             "CopyValue(String \"header_status\", String \"header_state\")",
                             "SaveValues()",
                         }));
}

TEST_F(DeviceStatusTest, TheUpdateMethodHasItsLabelAndClassZeroOnly) {
  auto method = host.FindItem("header_status_update", host::kItemMethod)->AsMethod();
  // Class 8 and validity are preset. The result keeps only class 0 among flags 0 to 10, while
  // validity follows whatever the host last put.
  method->get_Classes()->put_Flag(8, true);
  method->put_Validity(true);
  auto obj = host.ComputeMethodAttrs("header_status_update");
  EXPECT_EQ(obj->get_Label(), "Updates header Status");
  std::vector<int> flags;
  for (int i = 0; i <= 10; ++i) {
    if (obj->get_Classes()->get_Flag(i)) flags.push_back(i);
  }
  EXPECT_EQ(flags, std::vector<int>{0});
  EXPECT_TRUE(host.ComputeMethodValidity("header_status_update"));
  method->put_Validity(false);
  EXPECT_FALSE(host.ComputeMethodValidity("header_status_update"));
}

TEST_F(DeviceStatusTest, TheVariablesTakeTheirStepsInTheirOwnOrders) {
  // Each variable's setup has a fixed order of attribute steps, and consecutive settings of one
  // attribute count as a single step, as Steps merges them.
  const std::vector<std::string> help_first = {"Help", "Classes", "Type"};
  const std::vector<std::string> working_value = {"Label", "Classes", "Type"};
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"response_code", help_first},
      {"comm_status", help_first},
      {"device_status", {"Label", "Help", "Handling", "Classes", "Type", "Actions"}},
      {"header_state", working_value},
      {"__KVX__LASTCOMMUNICATIONSTATUS", working_value},
      {"header_status", {"Label", "Classes", "Type", "Handling"}},
  };
  // A separate data model computes directly on a recording wrapper around the held variable, so
  // each attribute access is logged without going through the host.
  auto model = MakeRef<frame::DDDataModel>();
  for (const auto& [item, steps] : cases) {
    SCOPED_TRACE(item);
    EventLog log = NewLog();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Registered(item), log)};
    std::string name = item;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    EXPECT_EQ(Steps(*log), steps);
  }
}

// For every item, validity is whatever the host put, both through ComputeVarValidity and on the
// object returned by ComputeVarAttrs.
TEST_F(DeviceStatusTest, TheItemsKeepTheValidityTheHostGaveThem) {
  for (const char* name : {"response_code", "device_status", "comm_status", "header_state", "header_status",
                           "__KVX__LASTCOMMUNICATIONSTATUS"}) {
    for (bool held : {true, false}) {
      SCOPED_TRACE(std::string(name) + (held ? " valid" : " invalid"));
      Registered(name)->put_Validity(held);
      EXPECT_EQ(host.ComputeVarValidity(name), held);
      EXPECT_EQ(host.ComputeVarAttrs(name)->get_Validity(), held);
    }
  }
}

// ---- Menus ----

TEST_F(DeviceStatusTest, TheStatusMenuListsTheTwentyThreeBytesReadOnly) {
  auto menu = host.ComputeMenuAttrs("flow_root_status");
  EXPECT_EQ(menu->get_Label(), "|en|ACTUAL SYS.COND|de|AKT.SYST.ZUSTAND|fr|CONDIT.SYS.ACTU.|it|COND.ATT.SISTEMA");
  // The expected entries are xmtr_specific_status_0 through xmtr_specific_status_22, each of kind
  // 0 with flags 0 and 1 set.
  std::vector<std::string> expected;
  for (int byte = 0; byte <= 22; ++byte)
    expected.push_back("xmtr_specific_status_" + std::to_string(byte) + "/0 [0 1]");
  EXPECT_EQ(Entries(menu), expected);
}

TEST_F(DeviceStatusTest, TheVersionInfoGroupShowsASubModuleBlockOnlyWhileItsSlotHoldsAModule) {
  struct Case {
    int slot2, slot3, slot4;
    std::vector<std::string> conditional;  // the blocks after the five unconditional ones
  };
  // The cases show that 68, 72, 76 and 96 bring up a slot's block in any of the three slots, while
  // 0, 255 and the neighbours 69, 77 and 97 do not. Slot 2 controls block 50, slot 3 block 57 and
  // slot 4 block 64.
  const Case cases[] = {
      {96, 68, 72, {"versionInfoBlock50", "versionInfoBlock57", "versionInfoBlock64"}},
      {68, 72, 76, {"versionInfoBlock50", "versionInfoBlock57", "versionInfoBlock64"}},
      {96, 255, 76, {"versionInfoBlock50", "versionInfoBlock64"}},
      {255, 255, 255, {}},
      {0, 96, 0, {"versionInfoBlock57"}},
      {97, 69, 77, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + " " + std::to_string(c.slot3) + " " + std::to_string(c.slot4));
    Set("HWBLOCKTABLEENTRY2", c.slot2);
    Set("HWBLOCKTABLEENTRY3", c.slot3);
    Set("HWBLOCKTABLEENTRY4", c.slot4);
    // The five unconditional blocks always come first. The shown conditional ones follow in slot
    // order.
    std::vector<std::string> blocks = {"versionInfoBlock5", "versionInfoBlock15", "versionInfoBlock22",
                                       "versionInfoBlock36", "versionInfoBlock43"};
    blocks.insert(blocks.end(), c.conditional.begin(), c.conditional.end());
    std::vector<std::string> online;
    std::vector<std::string> offline;
    for (const auto& block : blocks) {
      // The online group lists the _Menu items and its offline twin the matching _Menu_OFFLINE
      // items, all of kind 2 with neither flag set. Both groups share one label.
      online.push_back(block + "_Menu/2");
      offline.push_back(block + "_Menu_OFFLINE/2");
    }
    auto menu = host.ComputeMenuAttrs("SupervisionInfoGroup_Menu");
    EXPECT_EQ(menu->get_Label(), "|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE");
    EXPECT_EQ(Entries(menu), online);
    auto twin = host.ComputeMenuAttrs("SupervisionInfoGroup_Menu_OFFLINE");
    EXPECT_EQ(twin->get_Label(), "|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE");
    EXPECT_EQ(Entries(twin), offline);
  }
}

TEST_F(DeviceStatusTest, EachSlotIsReadAfreshForEachOfItsFourComparisons) {
  // Slot 3 holds 96, a matching value, and the other two slots do not match. The expected log
  // still has four reads for every slot, so a match does not cut the reads short.
  Set("HWBLOCKTABLEENTRY2", 255);
  Set("HWBLOCKTABLEENTRY3", 96);
  Set("HWBLOCKTABLEENTRY4", 76);
  EventLog log = NewLog();
  auto recorder = std::make_shared<RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel{recorder};
  auto obj = host.FindItem("SupervisionInfoGroup_Menu", host::kItemMenu)->AsMenu();
  ComputeMenuAttrs_SupervisionInfoGroup_Menu(kernel, host.ComponentModel(), obj);
  std::vector<std::string> expected;
  // The reads come grouped by slot, in the order 2, 3, 4, for twelve lookups in all. The value is
  // looked up again for each comparison rather than kept from the first read.
  for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) {
    for (int term = 0; term < 4; ++term) expected.push_back(std::string("Variable ") + slot);
  }
  EXPECT_EQ(*log, expected);
}

}  // namespace
}  // namespace tarvelo::identity
