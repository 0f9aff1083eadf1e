// The HART code tables and the identity variables whose entry texts are copied from them.
#include "identity/lookup_tables.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartVarType;
using platform::CreateInstance;
using platform::HostError;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;
namespace clsid = host::clsid;

struct Shown {
  std::int32_t value;
  std::string description;
  std::string help;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << s.value << " \"" << s.description << "\" help \"" << s.help << "\"";
}

// Collects every enumerated entry of the variable's current type, in the order EnumEntries yields
// them, so an expected list must give the entries in that same order. Bit entries are not read
// here.
std::vector<Shown> EntriesOf(const Ref<IHartVariable>& obj) {
  std::vector<Shown> shown;
  for (const auto& entry : obj->get_Type()->EnumEntries()) {
    shown.push_back({entry->get_Value(), entry->get_Description(), entry->get_Help()});
  }
  return shown;
}

// Only the codes, for lists too long to spell out with their texts; the order is kept as in
// EntriesOf.
std::vector<std::int32_t> ValuesOf(const Ref<IHartVariable>& obj) {
  std::vector<std::int32_t> values;
  for (const auto& entry : obj->get_Type()->EnumEntries()) values.push_back(entry->get_Value());
  return values;
}

// Probes flags 0 to 12 inclusive and returns the set ones in ascending order. A table variable,
// for example, yields {12}, and a flag above 12 would not show at all.
std::vector<int> SetClassFlags(const Ref<IHartVariable>& obj) {
  std::vector<int> flags;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) flags.push_back(i);
  }
  return flags;
}

// Both ends are included: Range(250, 253) gives 250, 251, 252, 253, and first > last gives an
// empty list.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> values;
  for (std::int32_t v = first; v <= last; ++v) values.push_back(v);
  return values;
}

// Concatenates the parts in argument order without sorting or removing duplicates, so the parts
// must be passed already ascending to match what the variable lists.
std::vector<std::int32_t> Join(std::initializer_list<std::vector<std::int32_t>> parts) {
  std::vector<std::int32_t> values;
  for (const auto& part : parts) values.insert(values.end(), part.begin(), part.end());
  return values;
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // Most events begin with the attribute's name, so the first word names the step. The type is
    // logged as "get Type" or "put Type" and would otherwise count as "get" or "put".
    std::string step = event.substr(0, event.find(' '));
    if (event == "put Type" || event == "get Type") step = "Type";
    // Any first word containing "Actions" folds into a single "Actions" step.
    if (step.find("Actions") != std::string::npos) step = "Actions";
    // Only runs collapse: Classes, Classes, Type gives Classes, Type, but returning to Classes
    // later adds a second Classes step, so a changed order still shows.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

class LookupTablesTest : public ::testing::Test {
 protected:
  // Every test gets a fresh host, and InitAll runs before the body so that the items looked up by
  // name exist.
  void SetUp() override { host.InitAll(); }

  // The registered object, as the kernel hands it out.
  Ref<IHartVariable> Registered(const std::string& name) {
    // The host's own object: changes made through it, such as put_Label or put_Validity, are what
    // a later ComputeVarAttrs of the same name starts from.
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  // The host computes the four tables, as it does before it shows the identity.
  void ComputeTables() {
    // The enumerations by reference copy their entries from these four tables; without this step
    // the tables hold nothing and those requests throw HostError, as the missing-code test shows.
    for (const char* table :
         {"company_identification_code", "physical_signaling_codes", "flag_assignment", "write_protect_code"}) {
      host.ComputeVarAttrs(table);
    }
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- The lookup table variables ----

TEST_F(LookupTablesTest, ATableIsAPlainEnumerationOfClassTwelveAndTouchesNothingElse) {
  struct Case {
    const char* name;
    // The expected EnumLimit is the highest code of each list: 253, 6, 4 and 253, the last value
    // in each values list.
    std::int32_t limit;
    std::vector<std::int32_t> values;
  };
  const Case cases[] = {
      {"company_identification_code", 253, Join({Range(1, 113), Range(250, 253)})},
      {"physical_signaling_codes", 6, {0, 1, 2, 3, 6}},
      {"flag_assignment", 4, {1, 2, 4}},
      {"write_protect_code", 253, {0, 1, 250, 251, 252, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto before = Registered(c.name);
    // Label, help, validity, read handling and class flag 2 are set on the host's object first, to
    // see which of them the table's procedure replaces.
    before->put_Label("host label");
    before->put_Help("host help");
    before->put_Validity(true);
    before->put_Handling(host::kHandlingRead, true);
    before->get_Classes()->put_Flag(2, true);

    auto obj = host.ComputeVarAttrs(c.name);
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(type->get_Size(), 1);
    EXPECT_EQ(type->get_EnumLimit(), c.limit);
    EXPECT_EQ(ValuesOf(obj), c.values);
    // Flag 2 set above is gone, so the procedure rewrites the class flags as a whole.
    EXPECT_EQ(SetClassFlags(obj), std::vector<int>{12});
    // No label, help, validity or handling of its own.
    EXPECT_EQ(obj->get_Label(), "host label");
    EXPECT_EQ(obj->get_Help(), "host help");
    EXPECT_TRUE(obj->get_Validity());
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    // Validity is not computed by the table's procedure: it follows whatever the host object
    // holds, true here and false once put_Validity(false) is applied.
    EXPECT_TRUE(host.ComputeVarValidity(c.name));
    before->put_Validity(false);
    EXPECT_FALSE(host.ComputeVarValidity(c.name));
  }
}

TEST_F(LookupTablesTest, TheManufacturerListHasThreeTextFormsAndNoHelp) {
  auto obj = host.ComputeVarAttrs("company_identification_code");
  auto type = obj->get_Type();
  struct Case {
    // A code with its full expected description; helps are checked separately over all entries.
    std::int32_t value;
    const char* description;
  };
  const Case cases[] = {
      // The name, then the name as Latin script in the Japanese part.
      {1, "Acromag|kt|.b.Acromag.e."},
      {17, "Vorsteg|kt|.b.Vorsteg.e."},
      {27, "Leeds & Northrup|kt|.b.Leeds & Northrup.e."},
      {89, "HELIOS|kt|.b.HELIOS.e."},
      // A transliterated Japanese part.
      {6, "Beckman|kt|beltukumann"},
      {29, "M-System Co.|kt|.b.M-.e.sisutemu"},
      {54, "Yamatake|kt|yamatake hanewheru"},
      {100, "Oval|kt|o-baru"},
      // The name alone; three codes read the same.
      {5, "Elsag Bailey"},
      {18, "Elsag Bailey"},
      {22, "Elsag Bailey"},
      {63, "FOXBORO ECKARDT"},
      {95, "Flow Measurement, Inc."},
      {105, "rittmeyer instrumentation"},
      {113, "Apparatebau Hundsbach"},
      // The closing codes in four languages.
      {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
      {251, "None|fr|Néant|de|Kein|kt|nasi"},
      {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
      {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
  };
  for (const Case& c : cases) {
    // The trace names the code whose text differs.
    SCOPED_TRACE(c.value);
    EXPECT_EQ(type->get_EnumEntry(c.value)->get_Description(), c.description);
  }
  // Checks every entry, 117 of them (codes 1 to 113 plus 250 to 253), not only the sampled ones.
  for (const auto& entry : type->EnumEntries()) EXPECT_EQ(entry->get_Help(), "") << entry->get_Value();
}

TEST_F(LookupTablesTest, TheSmallTablesCarryTheirTextsAndTheFewHelps) {
  // Whole lists are compared, so an extra, missing or reordered entry fails as well as a wrong
  // text or help.
  EXPECT_EQ(EntriesOf(host.ComputeVarAttrs("physical_signaling_codes")),
            (std::vector<Shown>{
                {0, "Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu", ""},
                {1, "Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", ""},
                {2, "RS-485|fr|RS 485|kt|.b.RS-485.e.", ""},
                {3, "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
                 "Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
                {6, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
            }));
  EXPECT_EQ(EntriesOf(host.ComputeVarAttrs("flag_assignment")),
            (std::vector<Shown>{
                {1, "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu",
                 "Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|marutisennsa- "
                 "fwi-rudodebaisu"},
                {2,
                 "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
                 "benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
                 ""},
                {4, "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", ""},
            }));
  EXPECT_EQ(EntriesOf(host.ComputeVarAttrs("write_protect_code")),
            (std::vector<Shown>{
                {0, "No|fr|Non|de|Nein|kt|.b.No.e.",
                 "Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini "
                 "naltuteimasenn"},
                {1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
                 "Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"},
                {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
                {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
                {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
                {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
            }));
}

TEST_F(LookupTablesTest, TablesSetTheirTypeBeforeTheClassesAndIdentityVariablesTheirHelpFirst) {
  // The identity variables read the tables, so the tables must be computed first or their
  // procedures throw before logging their full sequence.
  ComputeTables();
  const std::vector<std::string> table = {"Type", "Classes"};
  // Items whose entries come from a table start with their help and end with the type, the reverse
  // of the tables' own Type then Classes.
  const std::vector<std::string> by_reference = {"Help", "Label", "Handling", "Classes", "Type"};
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"company_identification_code", table},
      {"physical_signaling_codes", table},
      {"flag_assignment", table},
      {"write_protect_code", table},
      {"private_label_distributor", by_reference},
      {"physical_signaling_code", by_reference},
      {"device_flags", by_reference},
      {"write_protect", by_reference},
  };
  // A separate model runs the procedures directly, while the kernel and component model still come
  // from the host, so the lookups see the tables computed above.
  auto model = MakeRef<frame::DDDataModel>();
  for (const auto& [item, steps] : cases) {
    SCOPED_TRACE(item);
    EventLog log = NewLog();
    // Wrapping the registered object in a RecordingVariable puts each attribute access into the
    // log, giving the order of steps.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Registered(item), log)};
    std::string name = item;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    EXPECT_EQ(Steps(*log), steps);
    // The log is cleared so only the validity procedure's events remain; the empty log shows it
    // touches no attribute of any of the eight items.
    log->clear();
    model->ComputeVarValidity(host.Kernel(), host.ComponentModel(), name, obj);
    EXPECT_TRUE(log->empty());
  }
}

// ---- The enumerations by reference ----

TEST_F(LookupTablesTest, AnEnumerationByReferenceListsOnlyItsOwnCodesWithCopiedTextsAndNoHelp) {
  ComputeTables();

  auto signaling = host.ComputeVarAttrs("physical_signaling_code");
  EXPECT_EQ(signaling->get_Type()->get_TypeCode(), host::kTypeEnumerated);
  EXPECT_EQ(signaling->get_Type()->get_Size(), 1);
  // The limit is 2, not the table's 6: it follows the highest code this variable offers.
  EXPECT_EQ(signaling->get_Type()->get_EnumLimit(), 2);
  // 3 (RS-232, the one entry with a help) and 6 are not offered.
  EXPECT_EQ(EntriesOf(signaling),
            (std::vector<Shown>{
                {0, "Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu", ""},
                {1, "Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", ""},
                {2, "RS-485|fr|RS 485|kt|.b.RS-485.e.", ""},
            }));

  auto protect = host.ComputeVarAttrs("write_protect");
  EXPECT_EQ(protect->get_Type()->get_EnumLimit(), 253);
  // The helps of 0 and 1 in the table are not copied.
  EXPECT_EQ(EntriesOf(protect), (std::vector<Shown>{
                                    {0, "No|fr|Non|de|Nein|kt|.b.No.e.", ""},
                                    {1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.", ""},
                                    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
                                    {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
                                    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
                                    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
                                }));

  auto distributor = host.ComputeVarAttrs("private_label_distributor");
  EXPECT_EQ(distributor->get_Type()->get_EnumLimit(), 253);
  // Not the whole list: 75 to 99 and 101 to 113 are left out.
  EXPECT_EQ(ValuesOf(distributor), Join({Range(1, 74), {100}, Range(250, 253)}));
  auto type = distributor->get_Type();
  // Spot checks that each kept code has the text of the same code in the table, including one past
  // the gap (100) and one shared text (22).
  EXPECT_EQ(type->get_EnumEntry(17)->get_Description(), "Vorsteg|kt|.b.Vorsteg.e.");
  EXPECT_EQ(type->get_EnumEntry(100)->get_Description(), "Oval|kt|o-baru");
  EXPECT_EQ(type->get_EnumEntry(22)->get_Description(), "Elsag Bailey");
  EXPECT_EQ(type->get_EnumEntry(251)->get_Description(), "None|fr|Néant|de|Kein|kt|nasi");
  for (const auto& entry : type->EnumEntries()) EXPECT_EQ(entry->get_Help(), "") << entry->get_Value();
}

TEST_F(LookupTablesTest, DeviceFlagsAreBitsWithCopiedTextsAndNoStatusClasses) {
  ComputeTables();
  auto obj = host.ComputeVarAttrs("device_flags");
  auto type = obj->get_Type();
  EXPECT_EQ(type->get_TypeCode(), host::kTypeBitEnumerated);
  EXPECT_EQ(type->get_Size(), 1);
  // The bit limit is the highest bit, 4, of the three bits 1, 2 and 4.
  EXPECT_EQ(type->get_BitLimit(), 4);
  const char* const texts[] = {
      "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu",
      ("Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung benöt.|kt|komanndo "
       "#39, .b.EEPROM .e.konntoro-ru, rikuesuto"),
      "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu",
  };
  const std::int32_t bits[] = {1, 2, 4};
  auto entries = type->BitEntries();
  // Asserted rather than expected, so that indexing bits[i] and texts[i] below stays inside the
  // three-element arrays.
  ASSERT_EQ(entries.size(), 3u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(bits[i]);
    EXPECT_EQ(entries[i]->get_Value(), bits[i]);
    EXPECT_EQ(entries[i]->get_Description(), texts[i]);
    EXPECT_EQ(entries[i]->get_Help(), "");  // bit 1's table entry has a help; it is not copied
    // Bits copied from a table carry no action, functional class or status classes.
    EXPECT_EQ(entries[i]->get_Action(), nullptr);
    EXPECT_EQ(entries[i]->get_FunctionalClass(), nullptr);
    EXPECT_EQ(entries[i]->get_StatusClasses(), nullptr);
  }
}

TEST_F(LookupTablesTest, TheIdentityVariablesAreReadOnlyWithTheirLabelsClassesAndHelps) {
  ComputeTables();
  struct Case {
    const char* name;
    const char* label;
    const char* help_start;  // the English part, up to the item's name and dash
    // The single class flag each item is expected to end with: 8 for three of them, 7 for
    // device_flags.
    int class_flag;
  };
  const Case cases[] = {
      {"private_label_distributor", "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-",
       "Private Label Distributor- References the company that is responsible for the distribution of this Field "
       "Device to customers.|fr|",
       8},
      {"physical_signaling_code",
       "Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do",
       "Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that has been "
       "implemented in the hardware that is responsible for the HART Communication port.|fr|",
       8},
      {"write_protect", "Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi",
       "Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether commands that "
       "cause actions, to be performed in the Field Device, can or cannot occur. Depending on the Field Device, this "
       "is a mode that is controllable by the user, either via the Field Device hardware or the HART Protocol.|fr|",
       8},
      {"device_flags", "Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi",
       "Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer.|fr|", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto before = Registered(c.name);
    // Write handling is turned on first to show the procedure clears it; validity is set true, and
    // the procedure leaves it as it is.
    before->put_Handling(host::kHandlingWrite, true);
    before->put_Validity(true);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    // rfind with position 0 only looks for a match starting at the first character, so it is a
    // starts-with test on the English part.
    EXPECT_EQ(obj->get_Help().rfind(c.help_start, 0), 0u) << obj->get_Help();
    EXPECT_EQ(SetClassFlags(obj), std::vector<int>{c.class_flag});
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_TRUE(obj->get_Validity());  // never set
  }
  // The flags' help has a French and a German part, and no Japanese one.
  EXPECT_EQ(host.ComputeVarAttrs("device_flags")->get_Help(),
            "Field Device Flags- Describes special features of the Field Device that affect the Data Link Layer."
            "|fr|Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la couche liaison de "
            "données.|de|Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die "
            "Datenübertrag.schicht betrifft.");
  for (const char* name : {"private_label_distributor", "physical_signaling_code", "write_protect"}) {
    const std::string help = host.ComputeVarAttrs(name)->get_Help();
    const auto fr = help.find("|fr|");
    const auto de = help.find("|de|");
    const auto kt = help.find("|kt|");
    // If "|de|" were missing, de would be npos and de < kt would fail, because kt is checked not
    // to be npos. All three markers must therefore be present and in order.
    EXPECT_TRUE(fr != std::string::npos && fr < de && de < kt && kt != std::string::npos) << name << ": " << help;
  }
}

TEST_F(LookupTablesTest, EveryEntryReadsTheLiveTableAfreshThroughTheKernel) {
  ComputeTables();
  // What the host holds when the request runs is copied, not what the component once put there.
  auto table = Registered("flag_assignment");
  table->get_Type()->get_EnumEntry(2)->put_Description("|en|changed by the host");

  EventLog log = NewLog();
  // The recording kernel logs each item lookup and then passes it on to the host's kernel.
  auto recorder = std::make_shared<RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel{recorder};
  auto obj = Registered("device_flags");
  ComputeVarAttrs_device_flags(kernel, host.ComponentModel(), obj);
  // Three lookups of the same table, one per bit 1, 2 and 4, rather than one per request.
  EXPECT_EQ(*log, (std::vector<std::string>{"Variable flag_assignment", "Variable flag_assignment",
                                            "Variable flag_assignment"}));
  EXPECT_EQ(obj->get_Type()->get_BitEntry(2)->get_Description(), "|en|changed by the host");

  log->clear();
  auto signaling = Registered("physical_signaling_code");
  ComputeVarAttrs_physical_signaling_code(kernel, host.ComponentModel(), signaling);
  // One lookup per offered code 0, 1 and 2, and the log size of 3 shows no other lookups are made.
  EXPECT_EQ(recorder->Count("Variable", "physical_signaling_codes"), 3);
  EXPECT_EQ(log->size(), 3u);
}

TEST_F(LookupTablesTest, ACodeTheHostsTableLacksEndsTheRequestWithAHostErrorKeepingTheEntriesBefore) {
  // The host holds a signaling table with entries 0 and 1 only.
  auto partial = CreateInstance<IHartVarType>(clsid::VarType);
  for (std::int32_t value : {0, 1}) {
    auto entry = CreateInstance<host::IHartEnumValue>(clsid::EnumValue);
    entry->put_Value(value);
    entry->put_Description("|en|code " + std::to_string(value));
    partial->put_EnumEntry(value, entry);
  }
  // Replaces the host's signaling table with the partial one; code 2, which the variable also
  // offers, is now absent.
  Registered("physical_signaling_codes")->put_Type(partial);

  auto obj = Registered("physical_signaling_code");
  // The request fails at code 2, but entries 0 and 1, copied before the failure, stay on the
  // variable.
  EXPECT_THROW(ComputeVarAttrs_physical_signaling_code(host.Kernel(), host.ComponentModel(), obj), HostError);
  EXPECT_EQ(EntriesOf(obj), (std::vector<Shown>{{0, "|en|code 0", ""}, {1, "|en|code 1", ""}}));

  // A table the host never computed holds nothing: the first code already fails.
  EXPECT_THROW(host.ComputeVarAttrs("private_label_distributor"), HostError);
  EXPECT_THROW(host.ComputeVarAttrs("device_flags"), HostError);
}

TEST_F(LookupTablesTest, AMissingLookupVariableIsAHostError) {
  // A fresh variable, not registered with the host; only the lookup is under test here.
  auto obj = CreateInstance<IHartVariable>(clsid::Variable);
  // Both forms take the size, the lookup table's name and the codes to copy; a name the kernel
  // cannot find throws HostError before any entry is copied.
  EXPECT_THROW(EnumeratedByReference(host.Kernel(), obj, 1, "no_such_table", std::vector<std::int32_t>{0}), HostError);
  EXPECT_THROW(BitEnumeratedByReference(host.Kernel(), obj, 1, "no_such_table", std::vector<std::int32_t>{1}),
               HostError);
}

}  // namespace
}  // namespace tarvelo::identity
