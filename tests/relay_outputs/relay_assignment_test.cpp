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

// Narrows the value to a 16-bit integer variant, which is the form every value in these tests
// takes when written to the host.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

// SetUp writes a baseline, and Slots writes the three hardware table entries whose values decide
// which relays are present. Each test then reads attributes or validity from the host.
class RelayAssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.InitAll();
    // Locking state 1 leaves the assignments writable, because AnAbsentRelayStillGetsItsAttributes
    // shows that write handling is granted only for a state above 0.
    host.SetValue("HMISTATELOCKING", Int(1));
    // All option, totalizer, acquisition and density variables start at 0, so only the
    // unconditional entries are offered until a case raises one of them.
    for (const char* name :
         {"VERSIONINFOFCHIPBATCHFCT", "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY",
          "PROCPARAEPD", "TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3", "MAINTENANCEACQUSIITIONMODE",
          "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSMODE"}) {
      host.SetValue(name, Int(0));
    }
    // All six stage variables start at 0, and a batching case raises one of them to add valve
    // entries.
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

// The entries both relays offer whatever the options are, in ascending order. The conditional
// cases add to this list.
const std::vector<std::int32_t> kUnconditional = {0, 1, 2, 3, 4, 6, 7, 8, 14, 15, 16, 17};

// Takes extra by value, appends it to the fixed list and sorts the result, so With({5}) gives 0,
// 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, in the ascending order expected from the host.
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
  // By these expectations, no slot at 72 leaves both relays absent, one slot at 72 in any position
  // gives relay 1 only, and two or three slots at 72 give both. The other values used here, as in
  // the last row, count for neither relay.
  const std::vector<Case> cases = {
      {255, 255, 255, false, false}, {72, 255, 255, true, false}, {255, 72, 255, true, false},
      {255, 255, 72, true, false},   {72, 72, 255, true, true},   {255, 72, 72, true, true},
      {72, 96, 72, true, true},      {72, 72, 72, true, true},    {68, 76, 96, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s2 << "/" << c.s3 << "/" << c.s4);
    Slots(c.s2, c.s3, c.s4);
    // Validity is checked twice, once through the full attribute computation and once through the
    // standalone validity request, and the two must agree for every slot combination.
    EXPECT_EQ(host.ComputeVarAttrs("STATERELOUTPASSIGN1")->get_Validity(), c.relay1);
    EXPECT_EQ(host.ComputeVarValidity("STATERELOUTPASSIGN1"), c.relay1);
    EXPECT_EQ(host.ComputeVarAttrs("STATERELOUTPASSIGN2")->get_Validity(), c.relay2);
    EXPECT_EQ(host.ComputeVarValidity("STATERELOUTPASSIGN2"), c.relay2);
  }
}

TEST_F(RelayAssignmentTest, AnAbsentRelayStillGetsItsAttributes) {
  // With all slots at 255 both relays are absent, so this checks that validity is false while
  // every other attribute is still computed.
  Slots(255, 255, 255);
  for (const char* name : {"STATERELOUTPASSIGN1", "STATERELOUTPASSIGN2"}) {
    // Locking states 0 and 3 show write handling switching with the state while read handling
    // stays on.
    for (int state : {0, 3}) {
      SCOPED_TRACE(testing::Message() << name << " at " << state);
      host.SetValue("HMISTATELOCKING", Int(state));
      auto obj = host.ComputeVarAttrs(name);
      EXPECT_FALSE(obj->get_Validity());
      EXPECT_EQ(obj->get_Label(), "|en|ASSIGN RELAY|de|ZUORDNUNG RELAIS|fr|ASSIGN RELAY|it|ASSEGNAZ. RELE");
      // Class flag 2 is the only one set among flags 0 to 12.
      EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
      EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
      EXPECT_EQ(obj->get_Type()->get_TypeCode(), host::kTypeEnumerated);
      EXPECT_EQ(obj->get_Type()->get_Size(), 1);
      // The enumeration limit stays 901 however many entries are offered, and ConditionalEntries
      // checks this for every case as well.
      EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 901);
      // Even an absent relay offers exactly the unconditional entries under the baseline values.
      EXPECT_EQ(view::EnumValues(obj), kUnconditional);
    }
  }
}

// The values are not contiguous. 5 appears only with empty-pipe detection, and 9 to 13 are offered
// in none of these cases.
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
  // Each case lists only the values it changes from the baseline and the entries it adds. The
  // batching option adds 22 and 25 to 28. Each extra stage adds a valve: a stage value of 1 adds
  // 23, and 2 adds 23 and 24. Stage values without the option add nothing, and the density entries
  // need both the option and a function assignment.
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
    // Calling SetUp again writes the baseline back. Its list covers every variable any case sets,
    // so no value carries over from one case into the next.
    SetUp();
    for (const auto& [name, value] : c.values) host.SetValue(name, Int(value));
    auto relay1 = host.ComputeVarAttrs("STATERELOUTPASSIGN1");
    // The case name is streamed into each failure message, because this loop has no SCOPED_TRACE.
    EXPECT_EQ(view::EnumValues(relay1), With(c.extra)) << c.what;
    EXPECT_EQ(relay1->get_Type()->get_EnumLimit(), 901) << c.what;
    // Relay 2 must offer the same entries, with the same texts, as relay 1 in every case.
    EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("STATERELOUTPASSIGN2")), view::EnumEntries(relay1)) << c.what;
  }
}

// Turns on empty-pipe detection and the density function with assignment 1 to spot-check the
// stored texts of entries 5, 32, 34 and 39. The has lambda tests only membership, not position.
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

// Every conditional entry's stored text, each under a state that offers it.
TEST_F(RelayAssignmentTest, TextsOfEveryConditionalEntry) {
  struct Case {
    std::vector<std::pair<std::string, int>> values;
    std::vector<std::pair<int, std::string>> entries;
  };
  // The first case sets every option at once, so that most conditional entries are checked
  // together. Each later case picks one density function assignment, because each of assignments 2
  // to 8, and flexible mode 5 under assignment 9, brings a different entry among 40 to 47.
  const std::vector<Case> cases = {
      {{{"TOTASSIGN1", 1},
        {"TOTASSIGN2", 2},
        {"TOTASSIGN3", 3},
        {"VERSIONINFOFCHIPBATCHFCT", 1},
        {"BATCHINGBATCHSTAGES2", 2},
        {"VERSIONINFOFCHIPDENSFCT", 1},
        {"DENSITYPARADENSFUNCTIONASSIGN", 1},
        {"VERSIONINFOFCHIPADVDIG", 1},
        {"MAINTENANCEACQUSIITIONMODE", 1},
        {"VERSIONINFOFCHIPVISCOSITY", 1}},
       {
           {19, "|en|LIMIT TOTALIZER1|de|GRENZWERT ZÄHL.1|fr|SEUIL TOTALISAT1|it|LIMITE TOTALIZ.1"},
           {20, "|en|LIMIT TOTALIZER2|de|GRENZWERT ZÄHL.2|fr|SEUIL TOTALISAT2|it|LIMITE TOTALIZ.2"},
           {21, "|en|LIMIT TOTALIZER3|de|GRENZWERT ZÄHL.3|fr|SEUIL TOTALISAT3|it|LIMITE TOTALIZ.3"},
           {22, "|en|BATCH VALVE 1|de|FÜLLVENTIL 1|fr|BATCH VALVE 1|it|VALVOLA BATCH 1"},
           {23, "|en|BATCH VALVE 2|de|FÜLLVENTIL 2|fr|BATCH VALVE 2|it|VALVOLA BATCH 2"},
           {24, "|en|BATCH VALVE 3|de|FÜLLVENTIL 3|fr|BATCH VALVE 3|it|VALVOLA BATCH 3"},
           {25, "|en|BATCH RUNNING|de|ABFÜLLUNG LÄUFT|fr|BATCH RUNNING|it|BATCH IN CORSO"},
           {26, "|en|> BATCH TIME|de|> FÜLLZEIT|fr|> BATCH TIME|it|> TEMPO BATCH"},
           {27, "|en|>< BATCH QUANT.|de|>< FÜLLMENGE|fr|>< BATCH QUANT.|it|>< QUANT. BATCH"},
           {28, "|en|PROGRESS NOTE|de|FÜLLFORTSCHRITT|fr|PROGRESS NOTE|it|AVANZAMEN. BATCH"},
           {30, "|en|LIM.TARG.MASSF.|de|GRENZW ZIEL M FL|fr|LIM.TARG.MASSF.|it|LIM.PORT.MAS.TAR"},
           {31, "|en|LIM.TARG.MF.%|de|GRENZW % Z M FL|fr|LIM.TARG.MF.%|it|LIM.POR.MAS.TAR%"},
           {33, "|en|LIM.TARG.VF.%|de|GRENZW % Z V FL|fr|LIM.TARG.VF.%|it|LIM.POR.VOL.TAR%"},
           {35, "|en|LIM.CARR.MASSF.|de|GRENZW TR M FL|fr|LIM.CARR.MASSF.|it|LIM.POR.MAS.CARR"},
           {36, "|en|LIM.CARR.MF.%|de|GRENZW % TR M FL|fr|LIM.CARR.MF.%|it|LIM.POR.MAS.CAR%"},
           {37, "|en|LIM.CARR.VF.|de|GRENZW TR V FL|fr|LIM.CARR.VF.|it|LIM.POR.VOL.CARR"},
           {38, "|en|LIM.CARR.VF.%|de|GRENZW % TR V FL|fr|LIM.CARR.VF.%|it|LIM.POR.VOL.CAR%"},
           {84, "|en|LIMIT M.FLDev.|de|GRENZ.ABW. MASSE|fr|LIMIT M.FLDev.|it|LIM DEV.POR MASS"},
           {85, "|en|LIM.DENS.DEV|de|GRENZ.ABW.DICHTE|fr|LIM.DENS.DEV|it|LIM.DEV. DENS."},
           {86, "|en|LIM.REF.D.DEV.|de|GRE.ABW.N.DICHTE|fr|LIM.REF.D.DEV.|it|LIM.DEV.DENS.REF"},
           {87, "|en|LIM.TEMP.DEV.|de|GRENZ. ABW. TEMP|fr|LIM.TEMP.DEV.|it|LIM.DEV.TEMP."},
           {88, "|en|LIM.T.DAMP.DEV.|de|GRENZ.ABW.ROHRDÄ|fr|LIM.T.DAMP.DEV.|it|LIM.DEV. T.DAMP."},
           {89, "|en|LIM.E.D.SENS.DEV|de|GZ.ABW.EL.DY.SEN|fr|LIM.E.D.SENS.DEV|it|LIM.DEV.SENS.E.D"},
           {90, "|en|LIM.DYN.VISC.|de|GRENZ.DYN. VISK.|fr|LIM.DYN.VISC.|it|LIM.DYN.VISC."},
           {91, "|en|LIM.KIN.VISC.|de|GRENZ.KIN. VISK.|fr|LIM.KIN.VISC.|it|LIM.KIN.VISC."},
       }},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 2}},
       {{40, "|en|LIM.%BL.LIQUOR|de|GRENZ %BL.LIQUOR|fr|LIM.%BL.LIQUOR|it|LIM.%BL.LIQUOR"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 3}},
       {{41, "|en|LIM BAUME >1|de|GRENZW. BAUME >1|fr|LIM BAUME >1|it|LIM BAUME >1"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 4}},
       {{42, "|en|LIM.BAUME <1|de|GRENZW. BAUME <1|fr|LIM.BAUME <1|it|LIM.BAUME <1"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 5}},
       {{43, "|en|LIM.API|de|GRENZWERT API|fr|LIM.API|it|LIM.API"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 6}},
       {{44, "|en|LIM.PLATO|de|GRENZWERT PLATO|fr|LIM.PLATO|it|LIM.PLATO"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 7}},
       {{45, "|en|LIM.BALLING|de|GRENZW. BALLING|fr|LIM.BALLING|it|LIM.BALLING"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 8}},
       {{46, "|en|LIM.BRIX|de|GRENZWERT BRIX|fr|LIM.BRIX|it|LIM.BRIX"}}},
      {{{"VERSIONINFOFCHIPDENSFCT", 1}, {"DENSITYPARADENSFUNCTIONASSIGN", 9}, {"DENSITYPARAFLEXDENSMODE", 5}},
       {{47, "|en|LIM.OTHER|de|GRENZWERT ANDERE|fr|LIM.OTHER|it|LIM.ALTRI"}}},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const auto& [name, value] : c.values) host.SetValue(name, Int(value));
    for (const char* relay : {"STATERELOUTPASSIGN1", "STATERELOUTPASSIGN2"}) {
      auto obj = host.ComputeVarAttrs(relay);
      // Checks each expected text on both relays and uses the relay name as failure context.
      for (const auto& [value, text] : c.entries) EXPECT_EQ(view::EntryText(obj, value), text) << relay;
    }
  }
}

TEST_F(RelayAssignmentTest, AssignmentChangeRereadsBothValuesAndTheSimulation) {
  for (const char* n : {"1", "2"}) {
    // The refresh specifier is the assignment's name with "_Refresh" added. Changing assignment n
    // must reread that relay's on and off values and its simulation mode, all of kind 0, and the
    // assignment itself is the only trigger.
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
