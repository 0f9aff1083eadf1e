// Item registration: names, kinds, order, and the two host lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "frame/item_names.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using host::IHartItem;
using platform::HostError;
using platform::MakeRef;
using refhost::ReferenceHost;

class RegistrationTest : public ::testing::Test {
 protected:
  // The model is kept as its own member so tests can call its Init steps directly against host
  // objects.
  Ref<DDDataModel> model = MakeRef<DDDataModel>();
  ReferenceHost host{model};

  // Names of the registered items of one kind, in registration order.
  std::vector<std::string> Registered(std::int32_t kind) {
    std::vector<std::string> names;
    auto registry = host.Registry();
    for (std::int32_t i = 0; i < registry->get_Count(); ++i) {
      auto ref = registry->get_ItemAt(i)->get_Reference();
      if (ref->get_Kind() == kind) names.push_back(ref->get_Name());
    }
    return names;
  }
};

// The seven counts add up to the registry's 1096. Kinds are given by number: 0 variables, 1
// commands, 2 menus, 4 methods, 5 relations, 9 collections, 8 arrays.
TEST_F(RegistrationTest, EveryKindRegistersItsItemsFirstToLast) {
  host.InitAll();
  struct Case {
    std::int32_t kind;
    std::size_t count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {0, 659, "header_status", "__KVX__InterfaceVersion"},
      {1, 23, "read_unique_identifier", "write_member_of_array_5"},
      {2, 269, "flow_root_hart", "menu_Simulation_Output_CH_3"},
      {4, 41, "header_status_update", "set__KVX__DTM_is_online"},
      {5, 58, "SYSUNITVOLFLOW_Refresh", "MAINTENANCESELECTREFCOND_Refresh"},
      {9, 36, "off_collection", "DTMData"},
      {8, 10, "arrVarParams1SubIdx1", "loop_warning_variables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto names = Registered(c.kind);
    // ASSERT rather than EXPECT, so front and back are never taken from a shorter list.
    ASSERT_EQ(names.size(), c.count);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
  EXPECT_EQ(host.Registry()->get_Count(), 1096);
  EXPECT_TRUE(Registered(3).empty());  // no edit displays
}

// Positions count from 1, so position p is names[p - 1]; ASSERT_GE keeps that index in range.
TEST_F(RegistrationTest, NamesStandAtTheirPositions) {
  host.InitAll();
  struct Case {
    std::int32_t kind;
    std::size_t position;  // counted from 1
    const char* name;
  };
  const Case cases[] = {
      {0, 3, "__KVX__LASTCOMMUNICATIONSTATUS"},
      {0, 74, "OFFVALUE"},
      {0, 83, "dummy_unit"},
      {0, 204, "COMMHARTTAGNAME"},
      {0, 268, "HMILANGUAGE"},
      {0, 307, "MAINTENANCEACQUSIITIONMODE"},
      {0, 308, "MAINTENANCEACQUSITIONPERIODE"},
      {0, 653, "RESETING_LOCAL"},
      {0, 658, "__KVX__RefreshOnConnect"},
      {2, 86, "HartGroup_Menu"},
      {2, 137, "GroupSelect_Menu1_OFFLINE"},
      {2, 260, "__KVX__connection_menu"},
      {4, 23, "TrimmCurrOutp1"},
      {4, 35, "reset_config_change_flag"},
      {4, 36, "Behavior_Reseting"},
      {4, 37, "__KVX__ResetCCFMethod"},
      {5, 22, "TOTRST1_Refresh"},
      {9, 26, "batchingbatchsumuppercent_collection"},
      {8, 9, "dynamic_variables"},
  };
  for (const Case& c : cases) {
    auto names = Registered(c.kind);
    ASSERT_GE(names.size(), c.position);
    EXPECT_EQ(names[c.position - 1], c.name) << "kind " << c.kind << " position " << c.position;
  }
}

// The registration order in runs: each run belongs to one subsystem, whose folder holds the procedures of
// its items. The first and last name of every run stand at the run's positions, the runs follow one
// another without gap, and each item of a run is owned by the run's subsystem.
TEST_F(RegistrationTest, EveryRunOfItemsStandsAtItsPositionsWithItsSubsystem) {
  // Registration must happen before the registry can be walked per kind.
  host.InitAll();
  struct Run {
    std::int32_t kind;
    std::size_t first, last;  // positions counted from 1
    int subsystem;
    const char* first_name;
    const char* last_name;
  };
  const Run runs[] = {
      {0, 1, 53, 2, "header_status", "xmtr_specific_status_22"},
      {0, 54, 55, 5, "is_Curr2Symmetry", "is_Curr3Symmetry"},
      {0, 56, 59, 6, "is_Freq1Symmetry", "is_State2Symmetry"},
      {0, 60, 61, 7, "is_Rel1Symmetry", "is_Rel2Symmetry"},
      {0, 62, 67, 6, "is_PulseAssign1", "is_StateAssign2"},
      {0, 68, 73, 2, "ALARMSELECTCODEDUMMY", "HWBLOCKTABLEENTRY4"},
      {0, 74, 74, 4, "OFFVALUE", "OFFVALUE"},
      {0, 75, 82, 3, "varSubIdx", "varIdx16"},
      {0, 83, 83, 2, "dummy_unit", "dummy_unit"},
      {0, 84, 96, 10, "BATCHINGBATCHSELECTOR", "BATCHINGASSIGN6"},
      {0, 97, 108, 11, "BATCHINGBATCHQTY1", "BATCHINGCOMPENSATIONQTY6"},
      {0, 109, 138, 10, "BATCHINGCOMPENSATIONMODE1", "BATCHINGINPUTFORMAT6"},
      {0, 139, 169, 12, "BATCHINGOPENVALVE11", "BATCHINGCLOSEVALVE36"},
      {0, 170, 175, 10, "BATCHINGMAXBATCHTIME1", "BATCHINGMAXBATCHTIME6"},
      {0, 176, 193, 11, "BATCHINGMINBATCHQTY1", "BATCHINGPROGRESSNOTEQTY6"},
      {0, 194, 203, 10, "BATCHINGSTARTSTOP", "BATCHINGBATCHSUMUPPERCENT"},
      {0, 204, 209, 2, "COMMHARTTAGNAME", "COMMHARTDEVICEID"},
      {0, 210, 248, 5, "CURROUTPASSIGN1", "CURROUTPTERMINALNO3"},
      {0, 249, 267, 4, "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSB3"},
      {0, 268, 303, 9, "HMILANGUAGE", "HMIDISPLAYMODEMULTINFO"},
      {0, 304, 352, 8, "MAINTENANCEREFCONDUSER", "MAINTENANCEWARNLEVELELDYNSENS"},
      {0, 353, 402, 4, "MEASVARMASSFLOW", "PROCPARAPRESSURE"},
      {0, 403, 464, 6, "PULSEFREQOUTPOPERATIONMODE1", "PULSEFREQOUTPTERMINALNO2"},
      {0, 465, 501, 4, "SENSCORIOLISPARACALFACTOR", "SERVICECORIOLISPROCPARAPRESSURE"},
      {0, 502, 530, 7, "STATEINPASSIGN", "STATERELOUTPTERMINALNO2"},
      {0, 531, 544, 8, "SUPERVISIONASSIGNSYSERROR", "SUPERVISIONOPERATIONHOURS"},
      {0, 545, 569, 4, "SYSPARAINSTALLEDDIRECTION", "SYSUNITARBITRARYCONCFACTOR"},
      {0, 570, 597, 8, "TOTASSIGN1", "TOTALLFAILSAFEMODE"},
      {0, 598, 650, 2, "VERSIONINFODEVICEPRODID", "VERSIONINFOSUBINPOUTPPRODID4"},
      {0, 651, 659, 13, "__KVX__PatchRev", "__KVX__InterfaceVersion"},
      {1, 1, 23, 3, "read_unique_identifier", "write_member_of_array_5"},
      {2, 1, 3, 2, "flow_root_hart", "flow_root_device_revisions"},
      {2, 4, 8, 13, "upload_variables", "DeviceData_Menu"},
      {2, 9, 17, 4, "measVarBlock7_Menu", "SpecUnitGroup_Menu"},
      {2, 18, 30, 9, "hmiBlock5_Menu", "InfoLineGroup_Menu"},
      {2, 31, 41, 8, "totBlock71_Menu", "totBlock25_Menu"},
      {2, 42, 50, 5, "currOutpBlock71_Menu", "currOutpBlock223_Menu"},
      {2, 51, 56, 6, "pulseFreqOutpBlock71_Menu", "pulseFreqOutpBlock422_Menu"},
      {2, 57, 62, 7, "stateRelOutpBlock61_Menu", "stateRelOutpBlock182_Menu"},
      {2, 63, 65, 5, "CurrOutp1Group_Menu", "CurrOutp3Group_Menu"},
      {2, 66, 67, 6, "FreqOutp1Group_Menu", "FreqOutp2Group_Menu"},
      {2, 68, 73, 7, "RelayOutp1Group_Menu", "StateInp1Group_Menu"},
      {2, 74, 75, 2, "commBlock5_Menu", "commBlock14_Menu"},
      {2, 76, 85, 4, "procParaBlock5_Menu", "sensParaBlock36_Menu"},
      {2, 86, 86, 2, "HartGroup_Menu", "HartGroup_Menu"},
      {2, 87, 90, 4, "ProcessGroup_Menu", "densityParaBlock9_Menu"},
      {2, 91, 95, 10, "batchingBlock17_Menu", "batchingBlock170_Menu"},
      {2, 96, 103, 8, "maintenanceBlock5_Menu", "maintenanceBlock60_Menu"},
      {2, 104, 104, 4, "DensFctGroup_Menu", "DensFctGroup_Menu"},
      {2, 105, 105, 10, "BatchingGroup_Menu", "BatchingGroup_Menu"},
      {2, 106, 108, 8, "PredMaintenanceGroup_Menu", "supervisionBlock12_Menu"},
      {2, 109, 116, 2, "versionInfoBlock5_Menu", "versionInfoBlock64_Menu"},
      {2, 117, 117, 8, "SupervisionSysGroup_Menu", "SupervisionSysGroup_Menu"},
      {2, 118, 118, 2, "SupervisionInfoGroup_Menu", "SupervisionInfoGroup_Menu"},
      {2, 119, 121, 4, "serviceBlock7_Menu", "serviceBlock18_Menu"},
      {2, 122, 138, 13, "ApplicationGroup_Menu", "MeasVarMenu_Menu_OFFLINE"},
      {2, 139, 141, 4, "MeasValuesGroup_Menu_OFFLINE", "SpecUnitGroup_Menu_OFFLINE"},
      {2, 142, 149, 13, "DisplayMenu_Menu_OFFLINE", "ServiceMenu_Menu_OFFLINE"},
      {2, 150, 155, 4, "measVarBlock7_Menu_OFFLINE", "sysUnitBlock21_Menu_OFFLINE"},
      {2, 156, 159, 9, "OperationGroup_Menu_OFFLINE", "InfoLineGroup_Menu_OFFLINE"},
      {2, 160, 164, 8, "Tot1Group_Menu_OFFLINE", "totBlock25_Menu_OFFLINE"},
      {2, 165, 167, 5, "CurrOutp1Group_Menu_OFFLINE", "CurrOutp3Group_Menu_OFFLINE"},
      {2, 168, 169, 6, "FreqOutp1Group_Menu_OFFLINE", "FreqOutp2Group_Menu_OFFLINE"},
      {2, 170, 172, 7, "RelayOutp1Group_Menu_OFFLINE", "StateInp1Group_Menu_OFFLINE"},
      {2, 173, 173, 2, "HartGroup_Menu_OFFLINE", "HartGroup_Menu_OFFLINE"},
      {2, 174, 177, 4, "ProcessGroup_Menu_OFFLINE", "DensFctGroup_Menu_OFFLINE"},
      {2, 178, 178, 10, "BatchingGroup_Menu_OFFLINE", "BatchingGroup_Menu_OFFLINE"},
      {2, 179, 180, 8, "PredMaintenanceGroup_Menu_OFFLINE", "SupervisionSysGroup_Menu_OFFLINE"},
      {2, 181, 181, 2, "SupervisionInfoGroup_Menu_OFFLINE", "SupervisionInfoGroup_Menu_OFFLINE"},
      {2, 182, 182, 13, "ApplicationGroup_Menu_OFFLINE", "ApplicationGroup_Menu_OFFLINE"},
      {2, 183, 190, 9, "hmiBlock5_Menu_OFFLINE", "hmiBlock50_Menu_OFFLINE"},
      {2, 191, 196, 8, "totBlock71_Menu_OFFLINE", "totBlock143_Menu_OFFLINE"},
      {2, 197, 205, 5, "currOutpBlock71_Menu_OFFLINE", "currOutpBlock223_Menu_OFFLINE"},
      {2, 206, 211, 6, "pulseFreqOutpBlock71_Menu_OFFLINE", "pulseFreqOutpBlock422_Menu_OFFLINE"},
      {2, 212, 220, 7, "stateRelOutpBlock61_Menu_OFFLINE", "stateInpBlock14_Menu_OFFLINE"},
      {2, 221, 222, 2, "commBlock5_Menu_OFFLINE", "commBlock14_Menu_OFFLINE"},
      {2, 223, 233, 4, "procParaBlock5_Menu_OFFLINE", "densityParaBlock9_Menu_OFFLINE"},
      {2, 234, 238, 10, "batchingBlock27_Menu_OFFLINE", "batchingBlock17_Menu_OFFLINE"},
      {2, 239, 248, 8, "maintenanceBlock5_Menu_OFFLINE", "supervisionBlock12_Menu_OFFLINE"},
      {2, 249, 256, 2, "versionInfoBlock5_Menu_OFFLINE", "versionInfoBlock64_Menu_OFFLINE"},
      {2, 257, 259, 4, "serviceBlock7_Menu_OFFLINE", "serviceBlock18_Menu_OFFLINE"},
      {2, 260, 269, 13, "__KVX__connection_menu", "menu_Simulation_Output_CH_3"},
      {4, 1, 2, 2, "header_status_update", "sync_tag_with_COMMHARTTAGNAME"},
      {4, 3, 3, 5, "return_to_normal", "return_to_normal"},
      {4, 4, 4, 2, "sync_COMMHARTTAGNAME_with_tag", "sync_COMMHARTTAGNAME_with_tag"},
      {4, 5, 5, 9, "set_locking_state_offline", "set_locking_state_offline"},
      {4, 6, 6, 2, "give_update_notice", "give_update_notice"},
      {4, 7, 12, 10, "rd_BATCHINGBATCHNAME1", "rd_BATCHINGBATCHNAME6"},
      {4, 13, 15, 9, "send_HMIACCESSCODE", "rd_HMISTATELOCKING"},
      {4, 16, 19, 4, "SetFloatValToZero", "rd_SYSUNITARBITRARYDENSITY"},
      {4, 20, 27, 5, "IsCurr2Symmetry", "TrimmCurrOutp3"},
      {4, 28, 31, 6, "IsFreq1Symmetry", "IsState2Symmetry"},
      {4, 32, 33, 7, "IsRel1Symmetry", "IsRel2Symmetry"},
      {4, 34, 34, 6, "IsPulseFreqAssign", "IsPulseFreqAssign"},
      {4, 35, 35, 2, "reset_config_change_flag", "reset_config_change_flag"},
      {4, 36, 36, 13, "Behavior_Reseting", "Behavior_Reseting"},
      {4, 37, 37, 2, "__KVX__ResetCCFMethod", "__KVX__ResetCCFMethod"},
      {4, 38, 41, 13, "GlobalBehavior_InvokeRefreshAfterReset", "set__KVX__DTM_is_online"},
      {5, 1, 12, 4, "SYSUNITVOLFLOW_Refresh", "SYSUNITCINVISCOSITY_Refresh"},
      {5, 13, 19, 9, "HMIASSIGNLINE_Refresh", "HMITST_Refresh"},
      {5, 20, 25, 8, "TOTASSIGN_Refresh", "TOTRSTALL_Refresh"},
      {5, 26, 31, 5, "CURROUTPASSIGN1_Refresh", "CURROUTPSIMMODE3_Refresh"},
      {5, 32, 39, 6, "FREQOUTPASSIGN1_Refresh", "STATEOUTPASSIGN2_Refresh"},
      {5, 40, 43, 7, "STATERELOUTPASSIGN1_Refresh", "STATERELOUTPSIMMODE2_Refresh"},
      {5, 44, 52, 4, "PROCPARAASSIGNLOWFLOW_Refresh", "SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh"},
      {5, 53, 53, 8, "SUPERVISIONSIMMEASVAR_Refresh", "SUPERVISIONSIMMEASVAR_Refresh"},
      {5, 54, 56, 4, "SERVICECORIOLISGASTYPE_Refresh", "DENSITYPARAFLEXDENSMODE_Refresh"},
      {5, 57, 57, 10, "BATCHINGSTARTSTOP_Refresh", "BATCHINGSTARTSTOP_Refresh"},
      {5, 58, 58, 8, "MAINTENANCESELECTREFCOND_Refresh", "MAINTENANCESELECTREFCOND_Refresh"},
      {9, 1, 25, 4, "off_collection", "measvardensfctother_collection"},
      {9, 26, 26, 10, "batchingbatchsumuppercent_collection", "batchingbatchsumuppercent_collection"},
      {9, 27, 32, 8, "maintenanceactdevmassflow_collection", "maintenanceactdeveldynsens_collection"},
      {9, 33, 34, 4, "measvardynviscosity_collection", "measvarkinviscosity_collection"},
      {9, 35, 35, 8, "totsum1_collection", "totsum1_collection"},
      {9, 36, 36, 13, "DTMData", "DTMData"},
      {8, 1, 10, 3, "arrVarParams1SubIdx1", "loop_warning_variables"},
  };
  // The static name tables, copied per kind, supply the subsystem of each position. The check
  // compares table subsystems by position with the registry's names at the run ends.
  const std::map<std::int32_t, std::vector<ItemName>> tables = {
      {0, {kVariableNames.begin(), kVariableNames.end()}}, {1, {kCommandNames.begin(), kCommandNames.end()}},
      {2, {kMenuNames.begin(), kMenuNames.end()}},         {4, {kMethodNames.begin(), kMethodNames.end()}},
      {5, {kRelationNames.begin(), kRelationNames.end()}}, {9, {kCollectionNames.begin(), kCollectionNames.end()}},
      {8, {kArrayNames.begin(), kArrayNames.end()}},
  };
  // operator[] starts each kind at 0, so the first run of every kind must begin at position 1.
  std::map<std::int32_t, std::size_t> end_of_last_run;
  for (const Run& run : runs) {
    SCOPED_TRACE(std::string(run.first_name) + " .. " + run.last_name);
    const auto registered = Registered(run.kind);
    const auto& table = tables.at(run.kind);
    // Each run must start right after the previous run of its kind, so runs may neither overlap
    // nor leave a gap. This also requires the runs of a kind to be listed in order.
    EXPECT_EQ(run.first, end_of_last_run[run.kind] + 1);
    end_of_last_run[run.kind] = run.last;
    // Guards both indexings below; a run reaching past the registered items stops this run's
    // checks.
    ASSERT_LE(run.last, registered.size());
    EXPECT_EQ(registered[run.first - 1], run.first_name);
    EXPECT_EQ(registered[run.last - 1], run.last_name);
    for (std::size_t position = run.first; position <= run.last; ++position) {
      // Every position inside the run, not only its ends, must carry the run's subsystem in the
      // table.
      EXPECT_EQ(table[position - 1].subsystem, run.subsystem) << table[position - 1].name;
    }
  }
  // The last run of each kind must end at the table's size, so together the runs cover every table
  // entry exactly once.
  for (const auto& [kind, table] : tables) EXPECT_EQ(end_of_last_run[kind], table.size()) << "kind " << kind;
}

// Items per subsystem and kind.
TEST(ItemNamesTest, EachSubsystemOwnsItsCountOfItemsOfEachKind) {
  struct Row {
    int subsystem;
    std::size_t variables, commands, menus, methods, relations, collections, arrays;
  };
  const Row rows[] = {
      {2, 119, 0, 27, 6, 0, 0, 0}, {3, 8, 23, 0, 0, 0, 0, 10}, {4, 132, 0, 54, 4, 24, 27, 0},
      {5, 41, 0, 24, 9, 6, 0, 0},  {6, 72, 0, 16, 5, 8, 0, 0}, {7, 31, 0, 24, 2, 4, 0, 0},
      {8, 91, 0, 46, 0, 8, 7, 0},  {9, 36, 0, 25, 4, 7, 0, 0}, {10, 59, 0, 12, 6, 1, 1, 0},
      {11, 30, 0, 0, 0, 0, 0, 0},  {12, 31, 0, 0, 0, 0, 0, 0}, {13, 9, 0, 41, 5, 0, 1, 0},
  };
  // Generic over the table type, so the same count serves all seven name tables.
  auto owned = [](const auto& table, int subsystem) {
    return static_cast<std::size_t>(std::count_if(
        table.begin(), table.end(), [subsystem](const ItemName& item) { return item.subsystem == subsystem; }));
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("subsystem " + std::to_string(row.subsystem));
    EXPECT_EQ(owned(kVariableNames, row.subsystem), row.variables);
    EXPECT_EQ(owned(kCommandNames, row.subsystem), row.commands);
    EXPECT_EQ(owned(kMenuNames, row.subsystem), row.menus);
    EXPECT_EQ(owned(kMethodNames, row.subsystem), row.methods);
    EXPECT_EQ(owned(kRelationNames, row.subsystem), row.relations);
    EXPECT_EQ(owned(kCollectionNames, row.subsystem), row.collections);
    EXPECT_EQ(owned(kArrayNames, row.subsystem), row.arrays);
  }
}

// 123 menus are offline twins "<menu>_OFFLINE" of a registered menu; of the other 146, these 23 have none.
TEST(ItemNamesTest, OfflineTwinsPairWithTheirOnlineMenus) {
  const std::string suffix = "_OFFLINE";
  std::set<std::string> online;
  std::vector<std::string> twins;
  for (const ItemName& menu : kMenuNames) {
    const std::string name(menu.name);
    // The name must be longer than the suffix, so a bare "_OFFLINE" would count as an online menu.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      twins.push_back(name.substr(0, name.size() - suffix.size()));
    } else {
      online.insert(name);
    }
  }
  // 123 twins plus 146 others make up all 269 menus.
  EXPECT_EQ(twins.size(), 123u);
  EXPECT_EQ(online.size(), 146u);
  // erase returns 1 only if the base menu is still in the set. A base named by two twins therefore
  // fails on its second erase, as does a twin without a base.
  for (const std::string& base : twins) EXPECT_EQ(online.erase(base), 1u) << base << "_OFFLINE has no online menu";
  const std::set<std::string> without_twin = {"flow_root_hart",
                                              "flow_root_status",
                                              "flow_root_device_revisions",
                                              "upload_variables",
                                              "hot_key",
                                              "offline_root_menu",
                                              "root_menu",
                                              "DeviceData_Menu",
                                              "hmiBlock16_Menu",
                                              "MainMenu4Line_Menu",
                                              "menuObserveTrend",
                                              "UploadMenuDTM",
                                              "OfflineMenuDTM",
                                              "__KVX__connection_menu",
                                              "menu_Diagnosis",
                                              "menu_Header",
                                              "menu_Print_Online",
                                              "menu_Print_Offline",
                                              "menu_Reset",
                                              "menu_Simulation",
                                              "menu_Simulation_Output_CH_1",
                                              "menu_Simulation_Output_CH_2",
                                              "menu_Simulation_Output_CH_3"};
  // What remains are the 146 - 123 = 23 menus that no twin names.
  EXPECT_EQ(online, without_twin);
}

// FindItem looks an item up by name and kind; its reference must give back exactly that name and
// kind.
TEST_F(RegistrationTest, ReferencesReadBackNameAndKind) {
  host.InitAll();
  struct Case {
    const char* name;
    std::int32_t kind;
  };
  for (const Case& c : {Case{"__KVX__RefreshOnConnect", 0}, Case{"__KVX__connection_menu", 2},
                        Case{"set__KVX__DTM_is_online", 4}, Case{"DTMData", 9}, Case{"CURROUTPASSIGN3", 0},
                        Case{"BATCHINGBATCHSELECTOR", 0}, Case{"StateInp1Group_Menu", 2}}) {
    auto item = host.FindItem(c.name, c.kind);
    ASSERT_TRUE(item) << c.name;
    EXPECT_EQ(item->get_Reference()->get_Name(), c.name);
    EXPECT_EQ(item->get_Reference()->get_Kind(), c.kind);
  }
}

// Checks the static tables without InitAll: each name is unique both exactly and after lowering
// its case, and its length is between 3 and 43.
TEST_F(RegistrationTest, NoNameTwiceNorTwoNamesEqualButForCase) {
  std::set<std::string> exact;
  std::set<std::string> folded;
  std::size_t count = 0;
  auto add = [&](const auto& table) {
    for (const ItemName& item : table) {
      std::string name(item.name);
      std::string lower = name;
      // The cast to unsigned char keeps tolower and isalnum defined for bytes above 127.
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
      // insert reports false on a name already present, which marks the duplicate.
      EXPECT_TRUE(exact.insert(name).second) << name;
      EXPECT_TRUE(folded.insert(lower).second) << name;
      EXPECT_GE(name.size(), 3u);
      EXPECT_LE(name.size(), 43u);
      // ASCII letters, digits and underscores only.
      EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char ch) {
        return std::isalnum(ch) != 0 || ch == '_';
      })) << name;
      ++count;
    }
  };
  add(kVariableNames);
  add(kCommandNames);
  add(kMenuNames);
  add(kMethodNames);
  add(kRelationNames);
  add(kCollectionNames);
  add(kArrayNames);
  // The seven tables together hold 1096 names, the same count as the registry holds after InitAll.
  EXPECT_EQ(count, 1096u);
}

// The five other kind steps run first, and both lists must still be empty afterwards. This shows
// those steps never add to either list.
TEST_F(RegistrationTest, OnlyCommandsAndRelationsEnterTheHostLists) {
  auto model_ref = host.ComponentModel();
  auto commands = host.CommandList();
  auto relations = host.RelationList();
  model->InitVariables(model_ref, commands, relations);
  model->InitMenus(model_ref, commands, relations);
  model->InitMethods(model_ref, commands, relations);
  model->InitCollections(model_ref, commands, relations);
  model->InitArrays(model_ref, commands, relations);
  // Captured so the edit display step can be shown to register nothing at all.
  const auto before = host.Registry()->get_Count();
  model->InitEditDisplays(model_ref, commands, relations);
  EXPECT_EQ(host.Registry()->get_Count(), before);
  EXPECT_EQ(commands->get_Count(), 0);
  EXPECT_EQ(relations->get_Count(), 0);

  model->InitCommands(model_ref, commands, relations);
  model->InitRelations(model_ref, commands, relations);
  // Then the lists hold exactly the 23 commands and 58 relations, each in table order, as the
  // first and last entries show.
  ASSERT_EQ(commands->get_Count(), 23);
  ASSERT_EQ(relations->get_Count(), 58);
  EXPECT_EQ(commands->get_Item(0)->get_Name(), "read_unique_identifier");
  EXPECT_EQ(commands->get_Item(22)->get_Name(), "write_member_of_array_5");
  EXPECT_EQ(relations->get_Item(0)->get_Name(), "SYSUNITVOLFLOW_Refresh");
  EXPECT_EQ(relations->get_Item(57)->get_Name(), "MAINTENANCESELECTREFCOND_Refresh");
  // Each list entry is the very reference object of the registered item.
  for (std::int32_t i = 0; i < commands->get_Count(); ++i) {
    auto entry = commands->get_Item(i);
    auto item = host.FindItem(entry->get_Name(), host::kItemCommand);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->AsCommand()->get_Reference() == entry) << entry->get_Name();
  }
  for (std::int32_t i = 0; i < relations->get_Count(); ++i) {
    auto entry = relations->get_Item(i);
    auto item = host.FindItem(entry->get_Name(), host::kItemRefreshRelation);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->AsRefreshRelation()->get_Reference() == entry) << entry->get_Name();
  }
}

// A registry that refuses the n-th item, as a failing host would.
class FailingRegistry : public host::IHartItemRegistry {
 public:
  // fail_at counts calls to Add from 1.
  FailingRegistry(Ref<host::IHartItemRegistry> target, int fail_at) : target_(std::move(target)), fail_at_(fail_at) {}
  void Add(Ref<IHartItem> item) override {
    // The counter rises on every call, including the refused one. With fail_at 3, the first two
    // items are forwarded and the third is thrown away unregistered.
    if (++added_ == fail_at_) throw HostError(platform::E_FAIL, "FailingRegistry", "registry full");
    target_->Add(item);
  }
  Ref<IHartItem> Item(Ref<host::IHartReference> ref) override { return target_->Item(ref); }
  std::int32_t get_Count() override { return target_->get_Count(); }
  Ref<IHartItem> get_ItemAt(std::int32_t index) override { return target_->get_ItemAt(index); }

 private:
  Ref<host::IHartItemRegistry> target_;
  int fail_at_;
  int added_ = 0;
};

// Replaces only the registry handed out by get_Items; error log and BeginMethod go to the wrapped
// model.
class ModelWithRegistry : public host::IHartComponentModel {
 public:
  ModelWithRegistry(Ref<host::IHartComponentModel> target, Ref<host::IHartItemRegistry> registry)
      : target_(std::move(target)), registry_(std::move(registry)) {}
  Ref<host::IHartItemRegistry> get_Items() override { return registry_; }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return target_->get_ErrorLog(); }
  Ref<host::IHartMethodContext> BeginMethod(Ref<host::IHartMethod> method, const std::string& name) override {
    return target_->BeginMethod(method, name);
  }

 private:
  Ref<host::IHartComponentModel> target_;
  Ref<host::IHartItemRegistry> registry_;
};

TEST_F(RegistrationTest, AHostErrorEndsTheListAndKeepsWhatWasRegistered) {
  // The failing registry wraps the host's own, so the items it accepts are visible through
  // Registered.
  auto registry = MakeRef<FailingRegistry>(host.Registry(), 3);
  Ref<host::IHartComponentModel> failing = MakeRef<ModelWithRegistry>(host.ComponentModel(), registry);
  auto commands = host.CommandList();
  try {
    model->InitCommands(failing, commands, host.RelationList());
    // Reached only if InitCommands returns normally, which would mean the error was swallowed.
    FAIL() << "the registry's error did not reach the caller";
  } catch (const HostError& e) {
    // Code and description must arrive exactly as the registry threw them.
    EXPECT_EQ(e.code(), platform::E_FAIL);
    EXPECT_EQ(e.description(), "registry full");
  }
  EXPECT_EQ(Registered(host::kItemCommand), (std::vector<std::string>{"read_unique_identifier",
                                                                      "read_pv_current_and_percent_range"}));
  // The third command entered CommandList before the registry refused it; the rest never came.
  ASSERT_EQ(commands->get_Count(), 3);
  // The command list therefore holds one more entry than the registry, because a command enters
  // the list before it is registered.
  EXPECT_EQ(commands->get_Item(2)->get_Name(), "write_polling_address");
}

// ---- The steps for one item, seen from the host's side ----

using StepLog = std::shared_ptr<std::vector<std::string>>;

class StepReference : public host::IHartReference {
 public:
  StepReference(Ref<host::IHartReference> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  // Logs name and kind before forwarding, so the kind passed by the registration step is visible.
  void Init(const std::string& name, std::int32_t kind) override {
    log_->push_back("Init " + name + " " + std::to_string(kind));
    inner_->Init(name, kind);
  }
  std::string get_Name() override { return inner_->get_Name(); }
  std::int32_t get_Kind() override { return inner_->get_Kind(); }

 private:
  Ref<host::IHartReference> inner_;
  StepLog log_;
};

class StepCommand : public host::IHartCommand {
 public:
  StepCommand(Ref<host::IHartCommand> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  // Logs the name of the reference handed to the command. Because Init has already run, that name
  // is known here.
  void put_Reference(Ref<host::IHartReference> ref) override {
    log_->push_back("Reference " + ref->get_Name());
    inner_->put_Reference(ref);
  }
  Ref<host::IHartReference> get_Reference() override { return inner_->get_Reference(); }
  // Logs each request for the item view that goes to the registry.
  Ref<IHartItem> get_Item() override {
    log_->push_back("Item view");
    return inner_->get_Item();
  }
  void put_Number(std::int32_t n) override { inner_->put_Number(n); }
  std::int32_t get_Number() override { return inner_->get_Number(); }
  void put_Operation(std::int32_t op) override { inner_->put_Operation(op); }
  std::int32_t get_Operation() override { return inner_->get_Operation(); }
  Ref<host::IHartTransactionList> get_Transactions() override { return inner_->get_Transactions(); }
  void put_ResponseCodes(Ref<host::IHartResponseCodeList> list) override { inner_->put_ResponseCodes(list); }
  Ref<host::IHartResponseCodeList> get_ResponseCodes() override { return inner_->get_ResponseCodes(); }

 private:
  Ref<host::IHartCommand> inner_;
  StepLog log_;
};

class StepList : public host::IHartReferenceList {
 public:
  StepList(Ref<host::IHartReferenceList> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  // Logs the position and reserved arguments along with the name.
  void Add(Ref<host::IHartReference> ref, std::int32_t position, std::int32_t reserved) override {
    log_->push_back("CommandList " + ref->get_Name() + " at " + std::to_string(position) + ", " +
                    std::to_string(reserved));
    inner_->Add(ref, position, reserved);
  }
  std::int32_t get_Count() override { return inner_->get_Count(); }
  Ref<host::IHartReference> get_Item(std::int32_t index) override { return inner_->get_Item(index); }

 private:
  Ref<host::IHartReferenceList> inner_;
  StepLog log_;
};

class StepRegistry : public host::IHartItemRegistry {
 public:
  StepRegistry(Ref<host::IHartItemRegistry> inner, StepLog log) : inner_(std::move(inner)), log_(std::move(log)) {}
  // Logs the name through the item's reference, so an item registered before it has its reference
  // would show up here.
  void Add(Ref<IHartItem> item) override {
    log_->push_back("Register " + item->get_Reference()->get_Name());
    inner_->Add(item);
  }
  Ref<IHartItem> Item(Ref<host::IHartReference> ref) override { return inner_->Item(ref); }
  std::int32_t get_Count() override { return inner_->get_Count(); }
  Ref<IHartItem> get_ItemAt(std::int32_t index) override { return inner_->get_ItemAt(index); }

 private:
  Ref<host::IHartItemRegistry> inner_;
  StepLog log_;
};

class StepModel : public host::IHartComponentModel {
 public:
  StepModel(Ref<host::IHartComponentModel> inner, Ref<host::IHartItemRegistry> registry, StepLog log)
      : inner_(std::move(inner)), registry_(std::move(registry)), log_(std::move(log)) {}
  // Logged on each call, so the log shows whether the registry is fetched again for every item.
  Ref<host::IHartItemRegistry> get_Items() override {
    log_->push_back("Items");
    return registry_;
  }
  Ref<host::IHartErrorLog> get_ErrorLog() override { return inner_->get_ErrorLog(); }
  Ref<host::IHartMethodContext> BeginMethod(Ref<host::IHartMethod> method, const std::string& name) override {
    return inner_->BeginMethod(method, name);
  }

 private:
  Ref<host::IHartComponentModel> inner_;
  Ref<host::IHartItemRegistry> registry_;
  StepLog log_;
};

// Per item: a new item object, a new reference initialised with name and kind, the CommandList entry,
// then the item gets the very same reference, then its view goes to the registry asked for anew.
TEST_F(RegistrationTest, EachCommandTakesTheSixStepsInOrderAndTheListEntryComesBeforeTheItemHasIt) {
  // One log is shared by all wrappers, so the steps of the command, reference, list, model and
  // registry interleave in true call order.
  auto log = std::make_shared<std::vector<std::string>>();
  // The host's own objects, made before the creation service is made to hand out recording ones.
  std::vector<Ref<host::IHartCommand>> commands;
  std::vector<Ref<host::IHartReference>> references;
  // One inner command and one inner reference per table name. Each creation through the factories
  // below takes the last one left.
  for (std::size_t i = 0; i < kCommandNames.size(); ++i) {
    commands.push_back(platform::CreateInstance<host::IHartCommand>(host::clsid::Command));
    references.push_back(platform::CreateInstance<host::IHartReference>(host::clsid::Reference));
  }
  // The factories capture the vectors by reference, so those vectors must stay alive while
  // InitCommands runs.
  platform::RegisterClass(host::clsid::Command, [&commands, log] {
    log->push_back("New command");
    auto inner = commands.back();
    commands.pop_back();
    return Ref<platform::IUnknown>(std::make_shared<StepCommand>(inner, log));
  });
  platform::RegisterClass(host::clsid::Reference, [&references, log] {
    log->push_back("New reference");
    auto inner = references.back();
    references.pop_back();
    return Ref<platform::IUnknown>(std::make_shared<StepReference>(inner, log));
  });
  auto registry = MakeRef<StepRegistry>(host.Registry(), log);
  Ref<host::IHartComponentModel> component_model = MakeRef<StepModel>(host.ComponentModel(), registry, log);
  Ref<host::IHartReferenceList> command_list = MakeRef<StepList>(host.CommandList(), log);

  // Only the model and the command list are wrapped; the relation list is the host's own.
  model->InitCommands(component_model, command_list, host.RelationList());

  std::vector<std::string> expected;
  for (const ItemName& command : kCommandNames) {
    const std::string name(command.name);
    // Eight log entries per command: the two creations, Init with kind 1, the list entry at
    // position 0 with reserved 0, the reference put, the item view, the registry request, and the
    // registration.
    for (const std::string& step : {std::string("New command"), std::string("New reference"), "Init " + name + " 1",
                                    "CommandList " + name + " at 0, 0", "Reference " + name, std::string("Item view"),
                                    std::string("Items"), "Register " + name}) {
      expected.push_back(step);
    }
  }
  EXPECT_EQ(*log, expected);
  // InitCommands adds nothing to the relation list.
  EXPECT_EQ(host.RelationList()->get_Count(), 0);
}

}  // namespace
}  // namespace tarvelo::frame
