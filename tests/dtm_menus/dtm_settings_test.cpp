// The DTM's settings and state variables, as a host asks for them.
#include "dtm_menus/dtm_settings.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::NewLog;
using testing_support::RecordingVariable;

// Only flags 0 to 12 are collected, in ascending order.
std::vector<int> Classes(const Ref<IHartVariable>& obj) {
  std::vector<int> set;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) set.push_back(i);
  }
  return set;
}

// Lists the entries in the type's own order, not sorted. An entry with a non-empty help text is
// marked " with help".
std::vector<std::string> Entries(const Ref<IHartVariable>& obj) {
  std::vector<std::string> shown;
  for (const auto& e : obj->get_Type()->EnumEntries()) {
    shown.push_back(std::to_string(e->get_Value()) + " \"" + e->get_Description() + "\"" +
                    (e->get_Help().empty() ? "" : " with help"));
  }
  return shown;
}

// Consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    std::string step = event.substr(0, event.find(' '));
    if (event == "put Type" || event == "get Type") step = "Type";
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

class DtmSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  // The host's registered object is the one that attribute requests fill, so changes made to it,
  // or by a request, show through this reference.
  Ref<IHartVariable> Registered(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  // What the host left in a variable object before the request.
  void Dirty(const Ref<IHartVariable>& obj) {
    for (int i : {0, 2, 9}) obj->get_Classes()->put_Flag(i, true);
    obj->put_Handling(host::kHandlingWrite, true);
    obj->put_Handling(host::kHandlingRead, false);
    obj->put_Help("the host's help");
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Entries keep their declared order; the interface version, for example, lists 252 first. The
// patch revision has a single entry, 0, and limit 0.
TEST_F(DtmSettingsTest, EnumeratedSettingsListTheirEntriesInTheirOwnOrder) {
  struct Case {
    const char* name;
    const char* label;
    std::int16_t size;
    std::int32_t limit;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"__KVX__InterfaceVersion", "Interface Version", 1, 252,
       {"252 \"unknown\"", "0 \"PACTware IDL\"", "1 \"FDT 1.2\""}},
      {"__KVX__RefreshOnConnect", "Refresh on Connect|de|Aktualisierung beim Verbindungsaufbau", 1, 1,
       {"1 \"Refresh Data Set|de|Datensatz Aktualisieren\"", "0 \"No Refresh|de|keine Aktualisierung \""}},
      {"__KVX__StaticAvailTime", "Static Parameter Refresh|de|Aktualisierung statischer Parameter", 2, 3600,
       {"0 \"No Refresh|de|keine Aktualisierung\"", "120 \"after 2 min|de|nach 2 Min.\"",
        "300 \"after 5 min|de|nach 5 Min.\"", "600 \"after 10 min|de|nach 10 Min.\"",
        "1200 \"after 20 min|de|nach 20 Min.\"", "1800 \"after 30 min|de|nach 30 Min.\"",
        "3600 \"after 60 min|de|nach 60 Min.\""}},
      {"__KVX__DynAvailTime", "Dynamic Parameter Refresh|de|Aktualisierung dynamischer Parameter", 1, 60,
       {"0 \"No Refresh|de|keine Aktualisierung\"", "5 \"after 5 sec|de|nach 5 Sek.\"",
        "10 \"after 10 sec|de|nach 10 Sek.\"", "20 \"after 20 sec|de|nach 20 Sek.\"",
        "30 \"after 30 sec|de|nach 30 Sek.\"", "60 \"after 60 sec|de|nach 60 Sek.\""}},
      {"__KVX__DTM_is_online", "", 1, 1, {"0 \"Offline\"", "1 \"Online\""}},
      {"__KVX__PatchRev", "Patch Rev.", 1, 0, {"0 \" \""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(Classes(obj), std::vector<int>{12});
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
    EXPECT_EQ(obj->get_Type()->get_Size(), c.size);
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), c.limit);
    EXPECT_EQ(Entries(obj), c.entries);
  }
}

TEST_F(DtmSettingsTest, HelpTextsOfTheConnectionSettings) {
  EXPECT_EQ(host.ComputeVarAttrs("__KVX__RefreshOnConnect")->get_Help(),
            "Sets the behavior for the connect.\r\n"
            "If refresh is switched off, data that was loaded from the device in a previous session is not "
            "loaded from the device again. Update of the data is then dependend only from the refresh "
            "intervalls.\r\n"
            "If refresh is switched on, all data will be loaded from the device.|de|Legt das Verhalten während "
            "eines Verbindungsaufbaus fest.\r\n"
            "Wird die Aktualisierung ausgeschaltet, werden die zuletzt gelesenen Daten weiter verwendet. Die "
            "Aktualiserung der Daten ist dann abhängig von der Einstellung der Aktualisierungsintervalle.\r\n"
            "Wird die Aktualisierung eingeschaltet, werden alle benötigten Daten direkt vom Gerät neu geladen.");
  EXPECT_EQ(host.ComputeVarAttrs("__KVX__StaticAvailTime")->get_Help(),
            "timer interval for refresh of static parameters|de|Zeitintervall für die Aktualisierung statischer "
            "Parameter");
  EXPECT_EQ(host.ComputeVarAttrs("__KVX__DynAvailTime")->get_Help(),
            "timer interval for refresh of dynamic parameters|de|Zeitintervall für die Aktualisierung dynamischer "
            "Parameter");
}

// The request clears flags 0, 2 and 9, leaving only 12. All settings but the patch revision end up
// write-enabled and not readable; the patch revision is the reverse.
TEST_F(DtmSettingsTest, OnlyThePatchRevisionTouchesHandlingAmongTheEnumeratedSettings) {
  for (const char* name : {"__KVX__InterfaceVersion", "__KVX__RefreshOnConnect", "__KVX__StaticAvailTime",
                           "__KVX__DynAvailTime", "__KVX__DTM_is_online", "__KVX__PatchRev"}) {
    SCOPED_TRACE(name);
    auto obj = Registered(name);
    Dirty(obj);
    host.ComputeVarAttrs(name);
    const bool patch = std::string(name) == "__KVX__PatchRev";
    EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), !patch);
    EXPECT_EQ(obj->get_Handling(host::kHandlingRead), patch);
    EXPECT_EQ(Classes(obj), std::vector<int>{12});
    // Without a help of its own the host's help stays.
    if (patch || std::string(name) == "__KVX__InterfaceVersion" || std::string(name) == "__KVX__DTM_is_online") {
      EXPECT_EQ(obj->get_Help(), "the host's help");
    }
  }
}

// Validity is first set to the opposite of the expected value, so the check proves the procedure
// sets it. parDisplayHidden comes out invalid, with the label LOCAL.
TEST_F(DtmSettingsTest, StateVariablesAreSignedIntegersReadAndWritten) {
  struct Case {
    const char* name;
    const char* label;
    bool valid;
  };
  const Case cases[] = {{"__KVX__INVOKEFUNCTIONID", "__KVX__INVOKEFUNCTIONID", true},
                        {"RESETING_LOCAL", "RESETING_LOCAL", true},
                        {"parDisplayHidden", "LOCAL", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto registered = Registered(c.name);
    Dirty(registered);
    registered->put_Validity(!c.valid);
    auto obj = host.ComputeVarAttrs(c.name);
    EXPECT_EQ(obj->get_Validity(), c.valid);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(Classes(obj), std::vector<int>{12});
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeSigned);
    EXPECT_EQ(type->get_Size(), 1);
    EXPECT_EQ(type->get_ScalingFactor().asInteger(), 1);
    EXPECT_EQ(type->get_DisplayFormat(), "%G");
    EXPECT_EQ(type->get_EditFormat(), "%G");
    EXPECT_EQ(type->get_NumericFlag(), 0);
    EXPECT_TRUE(type->get_MinValue(0).isEmpty());
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_TRUE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(obj->get_Help(), "the host's help");
  }
}

// The two state variables ignore the host: parDisplayHidden is always invalid and RESETING_LOCAL
// always valid.
TEST_F(DtmSettingsTest, ValidityIsTheHostsForTheEnumeratedSettings) {
  for (bool held : {true, false}) {
    Registered("__KVX__DynAvailTime")->put_Validity(held);
    EXPECT_EQ(host.ComputeVarValidity("__KVX__DynAvailTime"), held);
    Registered("__KVX__DTM_is_online")->put_Validity(held);
    EXPECT_EQ(host.ComputeVarValidity("__KVX__DTM_is_online"), held);
    // The attribute request leaves it alone as well.
    host.ComputeVarAttrs("__KVX__DynAvailTime");
    EXPECT_EQ(Registered("__KVX__DynAvailTime")->get_Validity(), held);
  }
  Registered("parDisplayHidden")->put_Validity(true);
  EXPECT_FALSE(host.ComputeVarValidity("parDisplayHidden"));
  Registered("RESETING_LOCAL")->put_Validity(false);
  EXPECT_TRUE(host.ComputeVarValidity("RESETING_LOCAL"));
}

// Calling each procedure directly on a recording wrapper logs every access in order. Steps then
// reduces the log to the order in which the attributes are first touched.
TEST_F(DtmSettingsTest, StepOrders) {
  struct Case {
    const char* name;
    frame::VarAttrsProc attrs;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"__KVX__InterfaceVersion", ComputeVarAttrs___KVX__InterfaceVersion, {"Label", "Classes", "Type"}},
      {"__KVX__RefreshOnConnect", ComputeVarAttrs___KVX__RefreshOnConnect, {"Label", "Help", "Classes", "Type"}},
      {"__KVX__DTM_is_online", ComputeVarAttrs___KVX__DTM_is_online, {"Classes", "Type"}},
      {"__KVX__PatchRev", ComputeVarAttrs___KVX__PatchRev, {"Label", "Type", "Classes", "Handling"}},
      {"RESETING_LOCAL", ComputeVarAttrs_RESETING_LOCAL, {"Validity", "Label", "Classes", "Type", "Handling"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto log = NewLog();
    // The wrapper forwards to the registered object and appends each access to `log`.
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Registered(c.name), log)};
    c.attrs(host.Kernel(), host.ComponentModel(), obj);
    EXPECT_EQ(Steps(*log), c.steps);
  }
}

}  // namespace
}  // namespace tarvelo::dtm_menus
