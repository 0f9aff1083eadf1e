// What the host re-reads after a unit variable changes.
#include "measurement/unit_relations.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
using Names = std::vector<std::string>;

// a is taken by value, b is appended to that copy, and the copy is returned. This keeps order, so
// kDisplay + kOutputs gives the 6 display names followed by the 18 output names.
Names operator+(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The 18 output values re-read after every unit in kRelations except the three totaling units and
// SYSUNITPRESSURE.
const Names kOutputs = {"CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL04MA2", "CURROUTPASSIGNEDVAL04MA3",
                        "CURROUTPASSIGNEDVAL20MA1", "CURROUTPASSIGNEDVAL20MA2", "CURROUTPASSIGNEDVAL20MA3",
                        "FREQOUTPSTARTVAL1",        "FREQOUTPENDVAL1",          "FREQOUTPSTARTVAL2",
                        "FREQOUTPENDVAL2",          "STATEOUTPONVAL1",          "STATEOUTPOFFVAL1",
                        "STATEOUTPONVAL2",          "STATEOUTPOFFVAL2",         "STATERELOUTPVALON1",
                        "STATERELOUTPVALOFF1",      "STATERELOUTPVALON2",       "STATERELOUTPVALOFF2"};
// The display list used only by SYSUNITMASSFLOW and SYSUNITVOLFLOW.
const Names kDisplay = {"HMIHUNDREDPERCENTVAL",        "HMIHUNDREDPERCENTVALMULTMAIN", "HMIHUNDREDPERCENTVALADD",
                        "HMIHUNDREDPERCENTVALMULTADD", "HMIHUNDREDPERCENTVALINFO",     "HMIHUNDREDPERCENTVALMULTINFO"};
// The display list used in place of kDisplay by SYSUNITSTDVOLFLOW.
const Names kDisplayCorrected = {"HMIHUNDREDPERCVALSTDVOLFL",     "HMIHUNDREDPERCVALSTDVOLFLMULTMAIN",
                                 "HMIHUNDREDPERCVALSTDVOLFLADD",  "HMIHUNDREDPERCVALSTDVOLFLMULTADD",
                                 "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO"};
// This is the whole refresh list for SYSUNITMASS, SYSUNITVOL and SYSUNITSTDVOL.
const Names kPulse = {"PULSEOUTPVAL1", "PULSEOUTPVAL2"};

// Unit variable -> the values re-read after it changes, in order.
const std::map<std::string, Names> kRelations = {
    {"SYSUNITMASSFLOW", kDisplay + kOutputs +
                            Names{"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL", "MAINTENANCEFACREFVALMASSFLOW",
                                  "MAINTENANCEUSERREFVALMASSFLOW", "MAINTENANCEWARNLEVELMASSFLOW"}},
    {"SYSUNITVOLFLOW", kDisplay + kOutputs + Names{"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"}},
    {"SYSUNITSTDVOLFLOW", kDisplayCorrected + kOutputs + Names{"PROCPARALOWFLOWCUTONVAL", "SUPERVISIONSIMVAL"}},
    {"SYSUNITDENSITY",
     kOutputs + Names{"PROCPARAEPDEMPTYADJUST", "PROCPARAEPDFULLADJUST", "PROCPARADENSITYSETVAL",
                      "PROCPARADENSITYSETVAL2", "SUPERVISIONSIMVAL", "DENSITYPARACARRIERREFDENS",
                      "DENSITYPARATARGETREFDENS", "MAINTENANCEFACREFVALDENS", "MAINTENANCEUSERREFVALDENS"}},
    {"SYSUNITSTDDENSITY", kOutputs + Names{"PROCPARAFIXREFDENSITY", "SUPERVISIONSIMVAL", "MAINTENANCEFACREFVALSTDDENS",
                                           "MAINTENANCEUSERREFVALSTDDENS"}},
    {"SYSUNITTEMPERATURE",
     kOutputs + Names{"PROCPARAREFERENCETEMP", "SENSCORIOLISPARAMINTEMPMEAS", "SENSCORIOLISPARAMAXTEMPMEAS",
                      "SENSCORIOLISPARAMINTEMPCARR", "SENSCORIOLISPARAMAXTEMPCARR", "SUPERVISIONSIMVAL",
                      "SERVICECORIOLISCARRTUBEDAMPING", "DENSITYPARAREFTEMP", "MAINTENANCEFACREFVALTEMP",
                      "MAINTENANCEUSERREFVALTEMP", "MAINTENANCEWARNLEVELTEMP"}},
    {"SYSUNITVISCOSITY", kOutputs},
    {"SYSUNITCINVISCOSITY", kOutputs},
    {"SYSUNITMASS", kPulse},
    {"SYSUNITVOL", kPulse},
    {"SYSUNITSTDVOL", kPulse},
    {"SYSUNITPRESSURE", Names{"PROCPARAPRESSURE", "SERVICECORIOLISPROCPARAPRESSURE"}},
};

// Names and kinds are kept in parallel, so index i of each describes the same item.
struct Side {
  Names names;
  std::vector<std::int32_t> kinds;
};
// Copies one side of a relation in the host's order, so tests can compare it with a plain vector.
Side Read(const Ref<host::IHartRelationSide>& side) {
  Side s;
  for (std::int32_t i = 0; i < side->get_Count(); ++i) {
    s.names.push_back(side->get_Item(i)->get_Name());
    s.kinds.push_back(side->get_Item(i)->get_Kind());
  }
  return s;
}

// The host member is built when the fixture is constructed, and SetUp initialises it once per test
// because gtest creates a new fixture for each TEST_F.
class UnitRelationsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(UnitRelationsTest, EachUnitRelationReReadsItsValuesAndIsTriggeredByItsUnitAlone) {
  // A std::map keeps only one row per key, so a repeated unit in the table would shrink it
  // silently. This assert catches that before the loop runs.
  ASSERT_EQ(kRelations.size(), 12u);
  for (const auto& [unit, refreshed] : kRelations) {
    SCOPED_TRACE(unit);
    // Each relation is looked up by its unit's name with "_Refresh" added, for example
    // SYSUNITVOLFLOW_Refresh.
    auto relation = host.ComputeRefreshSpecifier(unit + "_Refresh");
    const Side items = Read(relation->get_RefreshedItems());
    EXPECT_EQ(items.names, refreshed);
    // Every refreshed item must be a variable, one kind per name.
    EXPECT_EQ(items.kinds, std::vector<std::int32_t>(refreshed.size(), host::kItemVariable));
    const Side triggers = Read(relation->get_TriggerItems());
    // The trigger side must hold exactly the unit variable itself, with nothing else that could
    // fire the refresh.
    EXPECT_EQ(triggers.names, Names{unit});
    EXPECT_EQ(triggers.kinds, std::vector<std::int32_t>{host::kItemVariable});
  }
}

TEST_F(UnitRelationsTest, NoRelationListsAUnitVariableOrAMeasuredValue) {
  for (const auto& [unit, refreshed] : kRelations) {
    const Names items = Read(host.ComputeRefreshSpecifier(unit + "_Refresh")->get_RefreshedItems()).names;
    for (const std::string& item : items) {
      // rfind(prefix, 0) returns 0 only when the name starts with the prefix. Requiring it to
      // differ from 0 therefore forbids any name that begins with SYSUNIT or MEASVAR.
      EXPECT_NE(item.rfind("SYSUNIT", 0), 0u) << unit << ": " << item;
      EXPECT_NE(item.rfind("MEASVAR", 0), 0u) << unit << ": " << item;
    }
  }
}

TEST_F(UnitRelationsTest, ListsDoNotDependOnTheDeviceAndReadNothing) {
  // These three entries are set to 255 before the list is computed. A relation that depended on
  // them would have to read them, and that read would land in the log.
  host.SetValue("HWBLOCKTABLEENTRY2", Variant::Integer(255));
  host.SetValue("HWBLOCKTABLEENTRY3", Variant::Integer(255));
  host.SetValue("HWBLOCKTABLEENTRY4", Variant::Integer(255));
  // A separate model is filled through a RecordingKernel that logs every kernel read. The host's
  // own model is left out of it.
  auto model = MakeRef<frame::DDDataModel>();
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  std::string name = "SYSUNITVOLFLOW_Refresh";
  auto obj = host.FindItem(name, host::kItemRefreshRelation)->AsRefreshRelation();
  // The relation object comes from the host, and this call fills it in place.
  model->ComputeRefreshSpecifier(kernel, host.ComponentModel(), name, obj);
  // An empty log means computing the list read no value at all.
  EXPECT_TRUE(log->empty());
  const Names items = Read(obj->get_RefreshedItems()).names;
  // A spot check that the list was really filled despite the changed entries.
  // CURROUTPASSIGNEDVAL04MA2 comes from kOutputs.
  EXPECT_NE(std::find(items.begin(), items.end(), "CURROUTPASSIGNEDVAL04MA2"), items.end());
  EXPECT_TRUE(host.ErrorLog().empty());
}

}  // namespace
}  // namespace tarvelo::measurement
