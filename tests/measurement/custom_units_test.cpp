// The customer-defined unit names and factors, and the readers that fetch the names from the device.
#include "measurement/custom_units.hpp"

#include <gtest/gtest.h>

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
using testing_support::Calls;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;

// Names returns the entry names in list order. A null list yields an empty vector, so a missing
// action list compares equal to an empty one.
std::vector<std::string> Names(const Ref<host::IHartReferenceList>& list) {
  std::vector<std::string> names;
  if (!list) return names;
  for (std::int32_t i = 0; i < list->get_Count(); ++i) names.push_back(list->get_Item(i)->get_Name());
  return names;
}

// InitAll runs in SetUp, so every test starts from a freshly initialised host built on the data
// model.
class CustomUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Named gives an item's name and expected label. The unit field is checked only for the factors;
// the name entries leave it empty.
struct Named {
  const char* name;
  const char* label;
  const char* unit;  // factors only
};

const Named kNames[] = {
    {"SYSUNITARBITRARYMASS", "|en|TEXT ARB.MASS|de|TEXT MASSEEINH.", ""},
    {"SYSUNITARBITRARYVOL", "|en|TEXT ARB.VOLUME|de|TEXT VOL.EINH.", ""},
    {"SYSUNITARBITRARYDENSITY", "|en|TEXT ARB.DENSITY|de|TEXT DICHTEEINH.", ""},
    {"SYSUNITARBITRARYCONC", "|en|TEXT ARB.CONC|de|TEXT KONZENTR E.", ""},
};
// The factors follow the same mass, volume, density, concentration order as kNames. Each factor's
// unit is the reciprocal of its base unit.
const Named kFactors[] = {
    {"SYSUNITARBITRARYMASSFACTOR", "|en|FCTOR ARB. MASS|de|FAKTOR MASSEEINH|fr|FCTOR ARB. MASS|it|FATT.SPEC. MASSA",
     "|en|/kg"},
    {"SYSUNITARBITRARYVOLFACTOR", "|en|FCTOR ARB.VOLUME|de|FAKTOR VOL.EINH.|fr|FACTEUR UNITE|it|ALTRE UNITA  VOL",
     "|en|/l"},
    {"SYSUNITARBITRARYDENSITYFACTOR",
     "|en|FCTOR ARB. DENS.|de|FAKTOR DICHTEEHT|fr|FCTOR ARB. DENS.|it|FATT.SPEC.DENSIT", "|en|/gc"},
    {"SYSUNITARBITRARYCONCFACTOR", "|en|FACTOR ARB.CONC|de|FAKT KONZENTR E.|fr|FACTOR ARB.CONC|it|FATT.SPEC.CONC.",
     "|en|/%"},
};

TEST_F(CustomUnitsTest, UnitNamesAreFourCharacterTextsWithTheEditNotice) {
  // Locking 1 is set so the eight items are writable. Their handling under every state is checked
  // separately below.
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const Named& n : kNames) {
    SCOPED_TRACE(n.name);
    auto v = host.ComputeVarAttrs(n.name);
    EXPECT_TRUE(v->get_Validity());
    // Of class flags 0 to 12, only flag 2 may be set.
    for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(v->get_Classes()->get_Flag(flag), flag == 2) << flag;
    EXPECT_EQ(v->get_Label(), n.label);
    EXPECT_EQ(v->get_Unit(), "");
    EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{});
    // The name items carry one post-edit action, give_update_notice, while the factors carry none.
    // Neither has a pre-edit action.
    EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{"give_update_notice"});
    EXPECT_EQ(v->get_Type()->get_TypeCode(), host::kTypeAscii);
    EXPECT_EQ(v->get_Type()->get_Size(), 4);
    EXPECT_TRUE(host.ComputeVarValidity(n.name));
  }
}

TEST_F(CustomUnitsTest, FactorsAreNonNegativeFloatsWithTheirBaseUnitAndNoAction) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  for (const Named& f : kFactors) {
    SCOPED_TRACE(f.name);
    auto v = host.ComputeVarAttrs(f.name);
    EXPECT_TRUE(v->get_Validity());
    for (int flag = 0; flag < 13; ++flag) EXPECT_EQ(v->get_Classes()->get_Flag(flag), flag == 2) << flag;
    EXPECT_EQ(v->get_Label(), f.label);
    EXPECT_EQ(v->get_Unit(), f.unit);
    EXPECT_EQ(Names(v->get_PreEditActions()), std::vector<std::string>{});
    EXPECT_EQ(Names(v->get_PostEditActions()), std::vector<std::string>{});
    auto type = v->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeFloat);
    EXPECT_EQ(type->get_DisplayFormat(), "7.6f");
    EXPECT_EQ(type->get_EditFormat(), "7.6f");
    EXPECT_TRUE(platform::Equal(type->get_ScalingFactor(), Variant::Integer(1)));
    // whole-number limit as a 16-bit integer, "no limit" as a double
    EXPECT_EQ(type->get_MinValue(0).type(), platform::VarType::Integer);
    EXPECT_TRUE(platform::Equal(type->get_MinValue(0), Variant::Integer(0)));
    EXPECT_EQ(type->get_MaxValue(0).type(), platform::VarType::Double);
    EXPECT_TRUE(platform::Equal(type->get_MaxValue(0), Variant::Double(1e21)));
    EXPECT_TRUE(host.ComputeVarValidity(f.name));
  }
}

// For every locking state 0 to 3, all eight items stay readable, and write access follows state >
// 0.
TEST_F(CustomUnitsTest, AllEightAreReadOnlyWhileLocked) {
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    // Each array decays to a pointer to its first entry, and the inner index stops at 4 because
    // each table holds four entries.
    for (const Named* group : {kNames, kFactors}) {
      for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(std::string(group[i].name) + " at " + std::to_string(state));
        auto v = host.ComputeVarAttrs(group[i].name);
        EXPECT_TRUE(v->get_Handling(host::kHandlingRead));
        EXPECT_EQ(v->get_Handling(host::kHandlingWrite), state > 0);
      }
    }
  }
}

// Consecutive settings of one attribute count as one step; the kernel reads are listed alongside.
TEST_F(CustomUnitsTest, NamesAndFactorsSetTheirAttributesInTheSheetsOrderAndReadOnlyTheAccessState) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(1));
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  // Names set PostEditActions and no unit; factors set a unit and no action list. Either way the
  // remaining steps keep the same order.
  const Case cases[] = {
      {"SYSUNITARBITRARYDENSITY", {"Validity", "Classes", "Label", "Handling", "PostEditActions", "Type"}},
      {"SYSUNITARBITRARYCONCFACTOR", {"Validity", "Classes", "Label", "Handling", "Unit", "Type"}},
  };
  // This separate DDDataModel is called directly, so that a RecordingVariable and a
  // RecordingKernel can wrap the host's real item and kernel.
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog settings = NewLog();
    EventLog reads = NewLog();
    // RecordingVariable writes each attribute setting into the settings log as it forwards the
    // setting to the host's variable.
    Ref<host::IHartVariable> obj{
        std::make_shared<RecordingVariable>(host.FindItem(c.name, host::kItemVariable)->AsVariable(), settings)};
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), reads)};
    std::string item = c.name;
    model->ComputeVarAttrs(kernel, host.ComponentModel(), item, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *settings) {
      // "get Type" and "put Type" both count as the Type step; any other event's step is its first
      // word.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
    // The only kernel read is the locking state, the one input that write handling depends on.
    EXPECT_EQ(*reads, std::vector<std::string>{"Variable HMISTATELOCKING"});
  }
}

// Reader pairs a reader method with the index it assigns to varIdx11 before sending command 174.
struct Reader {
  const char* method;
  int parameter_index;
};
const Reader kReaders[] = {
    {"rd_SYSUNITARBITRARYMASS", 888}, {"rd_SYSUNITARBITRARYVOL", 890}, {"rd_SYSUNITARBITRARYDENSITY", 892}};

// The readers are valid for any nonzero online value. Even offline they keep their label and only
// class flag 1 of flags 0 to 10.
TEST_F(CustomUnitsTest, ReadersExistOnlineOnlyAndKeepLabelAndClassOffline) {
  for (int online : {0, 1, 2}) {
    host.SetValue("__KVX__DTM_is_online", Variant::Integer(static_cast<std::int16_t>(online)));
    for (const Reader& r : kReaders) {
      SCOPED_TRACE(std::string(r.method) + " online " + std::to_string(online));
      EXPECT_EQ(host.ComputeMethodValidity(r.method), online > 0);
      auto m = host.ComputeMethodAttrs(r.method);
      EXPECT_EQ(m->get_Validity(), online > 0);
      EXPECT_EQ(m->get_Label(), "READ_FROM_DEVICE11");
      for (int flag = 0; flag < 11; ++flag) EXPECT_EQ(m->get_Classes()->get_Flag(flag), flag == 1) << flag;
    }
  }
}

TEST_F(CustomUnitsTest, ReaderAssignsItsIndexAndSendsCommand174) {
  for (const Reader& r : kReaders) {
    SCOPED_TRACE(r.method);
    // The transcript is cleared for each reader, so Calls sees only that reader's run, which ends
    // with Aborted().
    host.ClearTranscript();
    host.ExecuteMethod(r.method);
    EXPECT_EQ(Calls(host), (std::vector<std::string>{
                               "BeginMethod(String \"" + std::string(r.method) + "\")",
                               "AssignInteger(String \"varIdx11\", Integer " + std::to_string(r.parameter_index) + ")",
                               "SendCommand(Long 174)", "Aborted()"}));
  }
}

TEST_F(CustomUnitsTest, ACancelledReaderTakesTheAbortPathUnlessItRunsAsAnAbortMethod) {
  // With abort_at at 1, the ordinary run adds two AbortMethods() calls after Aborted().
  host.Script().abort_at = 1;
  host.ExecuteMethod("rd_SYSUNITARBITRARYVOL");
  EXPECT_EQ(Calls(host),
            (std::vector<std::string>{"BeginMethod(String \"rd_SYSUNITARBITRARYVOL\")",
                                      "AssignInteger(String \"varIdx11\", Integer 890)", "SendCommand(Long 174)",
                                      "Aborted()", "AbortMethods()", "AbortMethods()"}));

  host.ClearTranscript();
  std::string name = "rd_SYSUNITARBITRARYVOL";
  auto obj = host.FindItem(name, host::kItemMethod)->AsMethod();
  // in_abort is true and abort_at is still 1, yet the transcript matches the ordinary one, with no
  // AbortMethods() calls.
  bool in_abort = true;
  ExecuteMethodBody_rd_SYSUNITARBITRARYVOL(host.Kernel(), host.ComponentModel(), name, obj, in_abort);
  EXPECT_EQ(Calls(host), (std::vector<std::string>{"BeginMethod(String \"rd_SYSUNITARBITRARYVOL\")",
                                                   "AssignInteger(String \"varIdx11\", Integer 890)",
                                                   "SendCommand(Long 174)", "Aborted()"}));
}

}  // namespace
}  // namespace tarvelo::measurement
