// The device's HART communication settings, the tag synchronisation methods and the HART menu group,
// as a host asks for them.
#include "identity/hart_communication.hpp"

#include <gtest/gtest.h>

#include <memory>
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
using host::IHartMethod;
using host::IHartVariable;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::Calls;
using testing_support::Describe;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;

// The six communication settings that the handling and action tests loop over; their order only
// decides which scoped trace a failure reports.
const std::vector<std::string> kSettings = {"COMMHARTTAGNAME",      "COMMHARTBUSADDRESS", "COMMHARTPROTOCOL",
                                            "COMMHARTWRITEPROTECT", "COMMHARTMANUFACTID", "COMMHARTDEVICEID"};

// Renders each reference in a list as "name/kind", so a method reference of kind 4 becomes
// "sync_COMMHARTTAGNAME_with_tag/4". The loop tests the list before reading its count, so a null
// list gives an empty vector and can be compared with an empty expectation.
std::vector<std::string> Names(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; list && i < list->get_Count(); ++i) {
    names.push_back(list->get_Item(i)->get_Name() + "/" + std::to_string(list->get_Item(i)->get_Kind()));
  }
  return names;
}

// Renders each menu item as "name/kind", with " [0]" and " [1]" added for the two item flags, so
// one vector comparison covers the reference, its kind and both flags. Unlike Names, it needs a
// non-null menu and item list.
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

// Each test gets its own ReferenceHost over a new DDDataModel, so values set in one test do not
// carry into the next. Variable and Method look an item up by name and kind and use the result
// unchecked, so the item must exist.
class HartCommunicationTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }
  Ref<IHartMethod> Method(const std::string& name) { return host.FindItem(name, host::kItemMethod)->AsMethod(); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// ---- Settings ----

TEST_F(HartCommunicationTest, TagNameAndBusAddressAreWritableUnlessLockedTheOthersNever) {
  // Every locking state from 0 to 3 is tried against every setting. Write ends on only for the tag
  // name and the bus address above state 0. At state 2 COMMHARTTAGNAME ends readable and writable,
  // and at state 0 it is read-only. COMMHARTPROTOCOL is read-only at every state.
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const std::string& name : kSettings) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      auto obj = Variable(name);
      // Write is preset on and read off, so the read expectation holds only if the procedure sets
      // read itself, and a locked write only if it clears write.
      obj->put_Handling(host::kHandlingWrite, true);
      obj->put_Handling(host::kHandlingRead, false);
      host.ComputeVarAttrs(name);
      const bool lock_dependent = name == "COMMHARTTAGNAME" || name == "COMMHARTBUSADDRESS";
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), lock_dependent && state > 0);
    }
  }
}

TEST_F(HartCommunicationTest, EverySettingIsAValidDeviceParameterWithItsLabel) {
  const std::pair<const char*, const char*> labels[] = {
      {"COMMHARTTAGNAME", "|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG"},
      {"COMMHARTBUSADDRESS", "|en|FIELDBUS ADDRESS|de|BUS-ADRESSE|fr|ADRESSE BUS|it|INDIRIZZO BUS"},
      {"COMMHARTPROTOCOL", "|en|HART PROTOCOL|de|HART PROTOKOLL|fr|HART PROTOCOL|it|PROTOCOLLO HART"},
      {"COMMHARTWRITEPROTECT", "|en|WRITE PROTECT|de|SCHREIBSCHUTZ|fr|PROTEG.EN ECRIT|it|PROTEZ.SCRITTURA"},
      {"COMMHARTMANUFACTID", "|en|MANUFACT ID|de|HERSTELLER ID|fr|MANUFACT ID|it|IDENT.COSTRUT."},
      {"COMMHARTDEVICEID", "|en|DEVICE ID|de|GERÄTE ID|fr|IDENT. APPAREIL|it|IDENTIF.APPAREC."},
  };
  for (const auto& [name, label] : labels) {
    SCOPED_TRACE(name);
    auto obj = Variable(name);
    // Validity is cleared and class flag 8 is set first. The checks then show that the validity
    // request answers true on its own, and that the attribute request sets validity and replaces
    // the class set instead of adding to it.
    obj->put_Validity(false);
    obj->get_Classes()->put_Flag(8, true);
    EXPECT_TRUE(host.ComputeVarValidity(name));
    obj->put_Validity(false);
    host.ComputeVarAttrs(name);
    EXPECT_TRUE(obj->get_Validity());
    // Of flags 0 to 12 only flag 2 may remain, so flag 8 set above must have been cleared.
    for (int i = 0; i <= 12; ++i) EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 2) << "class " << i;
    EXPECT_EQ(obj->get_Label(), label);
    EXPECT_EQ(obj->get_Help(), "");
  }
}

TEST_F(HartCommunicationTest, TypesOfTheSettings) {
  // The bus address is left out because its type object is replaced, which the next test covers.
  struct Case {
    const char* name;
    std::int32_t code;
    std::int16_t size;
  };
  const Case cases[] = {{"COMMHARTTAGNAME", host::kTypeAscii, 8},
                        {"COMMHARTMANUFACTID", host::kTypeAscii, 16},
                        {"COMMHARTDEVICEID", host::kTypeAscii, 16},
                        {"COMMHARTPROTOCOL", host::kTypeEnumerated, 1},
                        {"COMMHARTWRITEPROTECT", host::kTypeEnumerated, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = Variable(c.name);
    auto earlier_type = obj->get_Type();
    host.ComputeVarAttrs(c.name);
    // The type object is the one the variable held before, so for these settings the procedure
    // fills the existing type rather than installing a new one.
    EXPECT_TRUE(obj->get_Type() == earlier_type);
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), c.code);
    EXPECT_EQ(obj->get_Type()->get_Size(), c.size);
    EXPECT_EQ(obj->get_Unit(), "");
    // Both enumerated settings have the same shape: limit 1 and the two entries 0 and 1, each with
    // empty help.
    if (c.code == host::kTypeEnumerated) {
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 1);
      std::vector<std::string> shown;
      for (const auto& e : obj->get_Type()->EnumEntries()) {
        EXPECT_EQ(e->get_Help(), "");
        shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description());
      }
      EXPECT_EQ(shown, (std::vector<std::string>{"0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
                                                 "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO"}));
    }
  }
}

TEST_F(HartCommunicationTest, BusAddressIsAWholeNumberFromZeroToFifteenWithAnEmptyEnglishUnit) {
  auto obj = Variable("COMMHARTBUSADDRESS");
  // Captured before the request to show that, unlike the other settings, the bus address ends with
  // a different type object.
  auto earlier_type = obj->get_Type();
  host.ComputeVarAttrs("COMMHARTBUSADDRESS");
  // The unit is an English tag with no text, not an empty string.
  EXPECT_EQ(obj->get_Unit(), "|en|");
  auto type = obj->get_Type();
  EXPECT_FALSE(type == earlier_type);
  EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
  // As a float the type has no Size attribute at all. Its range is the integers 0 to 15, with
  // scaling 1 and the same display and edit format.
  EXPECT_FALSE(type->HasAttribute("Size"));
  EXPECT_EQ(Describe(type->get_ScalingFactor()), "Integer 1");
  EXPECT_EQ(type->get_NumericFlag(), 0);
  EXPECT_EQ(type->get_DisplayFormat(), "5.0f");
  EXPECT_EQ(type->get_EditFormat(), "5.0f");
  EXPECT_EQ(Describe(type->get_MinValue(0)), "Integer 0");
  EXPECT_EQ(Describe(type->get_MaxValue(0)), "Integer 15");
}

TEST_F(HartCommunicationTest, OnlyTheTagNameHasActionsBothRunningTheCopyIntoTheUniversalTag) {
  for (const std::string& name : kSettings) {
    SCOPED_TRACE(name);
    // ComputeVarAttrs returns the filled object, so its action lists are read straight from the
    // result. Only COMMHARTTAGNAME has post-edit and post-read lists, both naming one method of
    // kind 4. The others have null lists, which Names turns into the empty vector.
    auto obj = host.ComputeVarAttrs(name);
    const std::vector<std::string> sync = name == "COMMHARTTAGNAME"
                                              ? std::vector<std::string>{"sync_COMMHARTTAGNAME_with_tag/4"}
                                              : std::vector<std::string>{};
    EXPECT_EQ(Names(obj->get_PostEditActions()), sync);
    EXPECT_EQ(Names(obj->get_PostReadActions()), sync);
    EXPECT_EQ(obj->get_PreEditActions(), nullptr);
    EXPECT_EQ(obj->get_PostWriteActions(), nullptr);
  }
}

TEST_F(HartCommunicationTest, ProceduresTakeTheirStepsInOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  // Four of the six settings share this order. The tag name adds its two action steps after Type,
  // and the bus address adds Unit before Type.
  const std::vector<std::string> standard = {"Validity", "Classes", "Label", "Handling", "Type"};
  const Case cases[] = {
      // Its actions come after its type.
      {"COMMHARTTAGNAME", {"Validity", "Classes", "Label", "Handling", "Type", "PostEditActions", "PostReadActions"}},
      {"COMMHARTBUSADDRESS", {"Validity", "Classes", "Label", "Handling", "Unit", "Type"}},
      {"COMMHARTPROTOCOL", standard},
      {"COMMHARTWRITEPROTECT", standard},
      {"COMMHARTMANUFACTID", standard},
      {"COMMHARTDEVICEID", standard},
  };
  // One locking state is set for all cases, so every recorded run follows the same branch.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  // A separate model runs the procedure directly, so the procedure sees the recording wrapper and
  // not the host's object.
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog log = NewLog();
    // The wrapper stands in for the host's variable and appends one event to log for each access.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(c.name), log)};
    std::string name = c.name;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // Events begin with the attribute name, except type accesses, which are logged as "get Type"
      // or "put Type" and would otherwise count as "get" or "put". Consecutive events of one step
      // collapse, so two Handling events in a row count as one step.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
  }
}

// ---- Tag synchronisation ----

TEST_F(HartCommunicationTest, EachSyncMethodCopiesOneTagIntoTheOtherAndSaves) {
  // copy is the transcript line the method must produce, changed is the variable it overwrites and
  // kept is the one it reads from.
  struct Case {
    const char* method;
    const char* copy;
    const char* changed;
    const char* kept;
  };
  const Case cases[] = {
      {"sync_COMMHARTTAGNAME_with_tag", R"(CopyValue(String "tag", String "COMMHARTTAGNAME"))", "tag",
       "COMMHARTTAGNAME"},
      {"sync_tag_with_COMMHARTTAGNAME", R"(CopyValue(String "COMMHARTTAGNAME", String "tag"))", "COMMHARTTAGNAME",
       "tag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    // Cleared for each case so that Calls returns only this method run's calls.
    host.ClearTranscript();
    // The two variables start out different, so both reading "FT-101" afterwards shows the copy
    // went from kept to changed and not the other way.
    host.SetValue(c.kept, Variant::String("FT-101"));
    host.SetValue(c.changed, Variant::String("OLD"));
    host.ExecuteMethod(c.method);
    // No command and no dialog: no abort test. The copy starts nothing further.
    EXPECT_EQ(Calls(host), (std::vector<std::string>{std::string("BeginMethod(String \"") + c.method + "\")", c.copy,
                                                     "SaveValues()"}));
    EXPECT_EQ(Describe(host.GetValue(c.changed)), "String \"FT-101\"");
    EXPECT_EQ(Describe(host.GetValue(c.kept)), "String \"FT-101\"");
  }
}

TEST_F(HartCommunicationTest, ASyncMethodRunningAsAbortMethodOrAfterACancelStillCopiesAndSaves) {
  // abort_at stays 1 for the whole test. The expected transcript shows the sync method makes the
  // same three calls whether the abort flag passed in is true or false.
  host.Script().abort_at = 1;
  host.SetValue("tag", Variant::String("TAG-1"));
  auto model = MakeRef<frame::DDDataModel>();
  for (bool in_abort : {true, false}) {
    SCOPED_TRACE(in_abort);
    host.ClearTranscript();
    auto obj = Method("sync_tag_with_COMMHARTTAGNAME");
    std::string name = "sync_tag_with_COMMHARTTAGNAME";
    bool abort_flag = in_abort;
    model->ExecuteMethodBody(host.Kernel(), host.ComponentModel(), name, obj, abort_flag);
    EXPECT_EQ(Calls(host),
              (std::vector<std::string>{"BeginMethod(String \"sync_tag_with_COMMHARTTAGNAME\")",
                                        R"(CopyValue(String "COMMHARTTAGNAME", String "tag"))", "SaveValues()"}));
    // The tag held "TAG-1" before both runs, so the second run copies the same value again.
    EXPECT_EQ(Describe(host.GetValue("COMMHARTTAGNAME")), "String \"TAG-1\"");
  }
}

TEST_F(HartCommunicationTest, SyncMethodsLeaveTheirMethodObjectsAsTheHostHoldsThem) {
  for (const char* name : {"sync_tag_with_COMMHARTTAGNAME", "sync_COMMHARTTAGNAME_with_tag"}) {
    // Each method is requested with validity true and with validity false, after its label, help
    // and class flag 8 are set. Every attribute must come back exactly as set, and the validity
    // request answers with what the object held.
    for (bool validity : {true, false}) {
      SCOPED_TRACE(name);
      auto obj = Method(name);
      obj->put_Label("the host's label");
      obj->put_Help("the host's help");
      obj->get_Classes()->put_Flag(8, true);
      obj->put_Validity(validity);
      host.ComputeMethodAttrs(name);
      EXPECT_EQ(host.ComputeMethodValidity(name), validity);
      EXPECT_EQ(obj->get_Label(), "the host's label");
      EXPECT_EQ(obj->get_Help(), "the host's help");
      EXPECT_TRUE(obj->get_Classes()->get_Flag(8));
      EXPECT_EQ(obj->get_Validity(), validity);
    }
  }
}

// ---- Menus ----

TEST_F(HartCommunicationTest, HartGroupOnlineAndOffline) {
  struct Case {
    const char* menu;
    const char* label;
    std::vector<std::string> entries;
  };
  // Both configuration menus share one label and both information menus share another, so online
  // and offline show the same headings.
  const char* const configuration = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
  const char* const information = "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI";
  // Group entries refer to submenus with kind 2, and submenu entries refer to variables with kind
  // 0. No entry carries either item flag.
  const Case cases[] = {
      {"HartGroup_Menu", "|en|HART", {"commBlock5_Menu/2", "commBlock14_Menu/2"}},
      {"HartGroup_Menu_OFFLINE", "|en|HART", {"commBlock5_Menu_OFFLINE/2", "commBlock14_Menu_OFFLINE/2"}},
      {"commBlock5_Menu",
       configuration,
       {"COMMHARTTAGNAME/0", "descriptor/0", "COMMHARTBUSADDRESS/0", "COMMHARTPROTOCOL/0", "COMMHARTWRITEPROTECT/0"}},
      // Offline the bus address is left out; nothing is marked read-only.
      {"commBlock5_Menu_OFFLINE",
       configuration,
       {"COMMHARTTAGNAME/0", "descriptor/0", "COMMHARTPROTOCOL/0", "COMMHARTWRITEPROTECT/0"}},
      {"commBlock14_Menu", information, {"COMMHARTMANUFACTID/0", "COMMHARTDEVICEID/0"}},
      {"commBlock14_Menu_OFFLINE", information, {"COMMHARTMANUFACTID/0", "COMMHARTDEVICEID/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    auto menu = host.ComputeMenuAttrs(c.menu);
    EXPECT_EQ(menu->get_Label(), c.label);
    EXPECT_EQ(MenuEntries(menu), c.entries);
  }
}

TEST_F(HartCommunicationTest, AHostShowsTheHartGroupOnlineAndOffline) {
  // Locking state 1 for the online print. Per the expected text, the tag name, descriptor and bus
  // address print editable, while the protocol, write protect and the two identity settings print
  // read-only.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  host.SetValue("COMMHARTTAGNAME", Variant::String("FT-101"));
  // Set as a Double to match the bus address's float type; the expected line shows it printed as
  // 3.
  host.SetValue("COMMHARTBUSADDRESS", Variant::Double(3));
  host.SetValue("COMMHARTPROTOCOL", Variant::Integer(1));
  host.SetValue("COMMHARTWRITEPROTECT", Variant::Integer(0));
  // The universal descriptor keeps the validity its object holds; here the host has it valid.
  host.FindItem("descriptor", host::kItemVariable)->AsVariable()->put_Validity(true);
  host.SetValue("descriptor", Variant::String("MAIN LINE"));
  std::ostringstream online;
  tool::PrintMenuTree(host, "HartGroup_Menu", "en", online);
  EXPECT_EQ(online.str(),
            "HART\n"
            "  CONFIGURATION\n"
            "    TAG NAME: FT-101\n"
            "    Descriptor: MAIN LINE\n"
            "    FIELDBUS ADDRESS: 3\n"
            "    HART PROTOCOL: ON (read-only)\n"
            "    WRITE PROTECT: OFF (read-only)\n"
            "  INFORMATION\n"
            "    MANUFACT ID: <empty> (read-only)\n"
            "    DEVICE ID: <empty> (read-only)\n");
  // State 0 for the offline print, in German. Every entry then prints read-only, the tag name and
  // descriptor included, and the bus address does not appear.
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  std::ostringstream offline;
  tool::PrintMenuTree(host, "HartGroup_Menu_OFFLINE", "de", offline);
  EXPECT_EQ(offline.str(),
            "HART\n"
            "  EINSTELLUNGEN\n"
            "    MESSSTELLENBEZNG: FT-101 (read-only)\n"
            "    Beschreibung: MAIN LINE (read-only)\n"
            "    HART PROTOKOLL: EIN (read-only)\n"
            "    SCHREIBSCHUTZ: AUS (read-only)\n"
            "  INFORMATION\n"
            "    HERSTELLER ID: <empty> (read-only)\n"
            "    GERÄTE ID: <empty> (read-only)\n");
}

}  // namespace
}  // namespace tarvelo::identity
