// The relay assignments: presence of the two relays, the offered entries and the re-reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::relay_outputs {
namespace {

namespace view = testing_support::view;

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

class RelayAssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    host.SetValue("HMISTATELOCKING", Int(1));
    for (const char* name :
         {"VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY",
          "PROCPARAEPD", "TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3", "MAINTENANCEACQUSIITIONMODE",
          "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSMODE"}) {
      host.SetValue(name, Int(0));
    }
    for (int r = 1; r <= 6; ++r) host.SetValue("BATCHINGBATCHSTAGES" + std::to_string(r), Int(0));
  }

  void Slots(int s2, int s3, int s4) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(s2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(s3));
    host.SetValue("HWBLOCKTABLEENTRY4", Int(s4));
  }

  std::vector<std::int32_t> Offered() { return view::EnumValues(host.ComputeVarAttrs("STATERELOUTPASSIGN1")); }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

const std::vector<std::int32_t> kUnconditional = {0, 1, 2, 3, 4, 6, 7, 8, 14, 15, 16, 17};

std::vector<std::int32_t> With(std::vector<std::int32_t> extra) {
  std::vector<std::int32_t> all = kUnconditional;
  all.insert(all.end(), extra.begin(), extra.end());
  std::sort(all.begin(), all.end());
  return all;
}

TEST_F(RelayAssignmentTest, PresenceOfTheTwoRelays) {
  struct Case {
    int s2, s3, s4;
    bool relay1, relay2;
  };
  const std::vector<Case> cases = {
      {255, 255, 255, false, false}, {72, 255, 255, true, false}, {255, 72, 255, true, false},
      {255, 255, 72, true, false},   {72, 72, 255, true, true},   {255, 72, 72, true, true},
      {72, 96, 72, true, true},      {72, 72, 72, true, true},    {68, 76, 96, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s2 << "/" << c.s3 << "/" << c.s4);
    Slots(c.s2, c.s3, c.s4);
    EXPECT_EQ(host.ComputeVarAttrs("STATERELOUTPASSIGN1")->get_Validity(), c.relay1);
    EXPECT_EQ(host.ComputeVarValidity("STATERELOUTPASSIGN1"), c.relay1);
    EXPECT_EQ(host.ComputeVarAttrs("STATERELOUTPASSIGN2")->get_Validity(), c.relay2);
    EXPECT_EQ(host.ComputeVarValidity("STATERELOUTPASSIGN2"), c.relay2);
  }
}

TEST_F(RelayAssignmentTest, AnAbsentRelayStillGetsItsAttributes) {
  Slots(255, 255, 255);
  for (const char* name : {"STATERELOUTPASSIGN1", "STATERELOUTPASSIGN2"}) {
    for (int state : {0, 3}) {
      SCOPED_TRACE(testing::Message() << name << " at " << state);
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_FALSE(obj->get_Validity());
      EXPECT_EQ(obj->get_Label(), "|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSEGNAZ. RELE");
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
      EXPECT_EQ(obj->get_Type()->get_Size(), 1);
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 901);
      EXPECT_EQ(view::EnumValues(obj), kUnconditional);
    }
  }
}

TEST_F(RelayAssignmentTest, TheFullTextsOfTheFixedEntries) {
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("STATERELOUTPASSIGN2")),
            (std::vector<std::string>{
                "0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO",
                "1 |en|ON|de|EIN|fr|MARCHE|it|ATTIVO",
                "2 |en|FAULT MESSAGE|de|STöRMELDUNG|fr|MESSAGE DEFAUT|it|MESSAGGIO GUASTO",
                "3 |en|NOTICE MESSAGE|de|HINWEISMELDUNG|fr|MESSAGE AVERTIS.|it|MESSAGGIO SEGNAL",
                "4 |en|FAULT & NOTICE|de|STöR&HINWEISMELD|fr|DEFAUT / AVERT.|it|GUASTO & INDICAZ",
                "6 |en|FLOW DIRECTION|de|DURCHFL.RICHTUNG|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO",
                "7 |en|LIMIT MASS FLOW|de|GRENZW.MASSEFL.|fr|SEUIL DEBIT MASS|it|SOGLIA PORT.MASS",
                "8 |en|LIMIT VOL. FLOW|de|GRENZWERT VOL.FL|fr|SEUIL DEBIT VOL.|it|SOGLIA PORT.VOL.",
                "14 |en|LIMIT COR.VOL.FL|de|GRZW.NORMVOL.FL.|fr|SEUIL Q.VOL.STD.|it|SOGL.POR.VOL.STD",
                "15 |en|LIMIT DENSITY|de|GRENZW.DICHTE|fr|SEUIL DENSITE|it|SOGLIA DENSITA",
                "16 |en|LIM.REF.DENSITY|de|GRZW.NORMDICHTE|fr|LIM.REF.DENSITY|it|SOGLIA DENS.RIF.",
                "17 |en|LIMIT TEMPERAT.|de|GRENZW.TEMPERAT.|fr|SEUIL TEMPERAT.|it|SOGLIA TEMPERAT.",
            }));
}

TEST_F(RelayAssignmentTest, ConditionalEntries) {
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, int>> values;
    std::vector<std::int32_t> extra;
  };
  const std::vector<Case> cases = {
      {"empty-pipe detection", {{"PROCPARAEPD", 1}}, {5}},
      {"totalizer 2 alone", {{"TOTASSIGN2", 3}}, {20}},
      {"batching, one stage everywhere", {{"VERSIONINFOFCHIPBATCHFCT", 1}}, {22, 25, 26, 27, 28}},
      {"batching, a recipe with two stages",
       {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"BATCHINGBATCHSTAGES4", 1}},
       {22, 23, 25, 26, 27, 28}},
      {"batching, a recipe with three stages, locked",
       {{"VERSIONINFOFCHIPBATCHFCT", 1}, {"BATCHINGBATCHSTAGES6", 2}, {"HMISTATELOCKING", 0}},
       {22, 23, 24, 25, 26, 27, 28}},
      {"stages without batching", {{"BATCHINGBATCHSTAGES1", 2}}, {}},
      {"%-mass/%-volume",
       {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 1}},
       {30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
      {"flexible %mass", {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 9}}, {30, 31, 35, 36, 47}},
      {"flexible %vol 2D",
       {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 9}, {"DENSITYPARAFLEXDENSMODE", 3}},
       {32, 33, 37, 38, 47}},
      {"flexible other",
       {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 9}, {"DENSITYPARAFLEXDENSMODE", 4}},
       {47}},
      {"black liquor", {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 2}}, {40}},
      {"brix", {{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 8}}, {46}},
      {"density function without the option", {{"DENSITYPARADENSFUNCTIONASSIGN", 1}}, {}},
      {"single-shot diagnostics",
       {{"VERSIONINFOFCHIPADVDIG", 1}, {"MAINTENANCEACQUSIITIONMODE", 2}},
       {84, 85, 86, 87, 88, 89}},
      {"diagnostics off", {{"VERSIONINFOFCHIPADVDIG", 1}}, {}},
      {"acquisition without the option", {{"MAINTENANCEACQUSIITIONMODE", 1}}, {}},
      {"viscosity", {{"VERSIONINFOFCHIPVISCOSITY", 1}}, {90, 91}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const auto& [name, value] : c.values) host.SetValue(name, Int(value));
    auto relay1 = host.ComputeVarAttrs("STATERELOUTPASSIGN1");
    EXPECT_EQ(view::EnumValues(relay1), With(c.extra)) << c.what;
    EXPECT_EQ(relay1->get_Type()->get_EnumLimit(), 901) << c.what;
    EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("STATERELOUTPASSIGN2")), view::EnumEntries(relay1)) << c.what;
  }
}

TEST_F(RelayAssignmentTest, TextsOfSomeConditionalEntries) {
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(1));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(1));
  host.SetValue("PROCPARAEPD", Int(1));
  auto entries = view::EnumEntries(host.ComputeVarAttrs("STATERELOUTPASSIGN1"));
  auto has = [&](const std::string& e) { return std::find(entries.begin(), entries.end(), e) != entries.end(); };
  EXPECT_TRUE(has("5 |en|EMPTY PIPE DET.|de|MSÜ|fr|DET.PRES.PRODUIT|it|RILEV.TUBO VUOTO"));
  EXPECT_TRUE(has("32 |en|LIM.TARG.VF.|de|GRENZW ZIEL V FL|fr|LIM.TARG.VF.|it|LIM.POR.VOL.TAR"));
  EXPECT_TRUE(has("34 |en|LIM.TARG.COR.VF|de|GRENZW Z N. V FL|fr|LIM.TARG.COR.VF|it|LIM.POR.VOL.TAR"));
  EXPECT_TRUE(has("39 |en|LIM.CARR.COR.VF|de|GREN.TRÄG.NO.VOL|fr|LIM.CARR.COR.VF|it|LIM.V.P.COR.L.TR"));
}

TEST_F(RelayAssignmentTest, AssignmentChangeRereadsBothValuesAndTheSimulation) {
  for (const char* n : {"1", "2"}) {
    auto rel = host.ComputeRefreshSpecifier(std::string("STATERELOUTPASSIGN") + n + "_Refresh");
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()),
              (std::vector<std::string>{std::string("STATERELOUTPVALON") + n + "/0",
                                        std::string("STATERELOUTPVALOFF") + n + "/0",
                                        std::string("STATERELOUTPSIMMODE") + n + "/0"}));
    EXPECT_EQ(view::Side(rel->get_TriggerItems()),
              std::vector<std::string>{std::string("STATERELOUTPASSIGN") + n + "/0"});
  }
}

}  // namespace
}  // namespace tarvelo::relay_outputs
