// The assignment lists of the display lines, as a host asks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "recorded_requests.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::display {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
namespace view = testing_support::view;

// Narrows to a 16-bit integer Variant, which is the form the host stores these settings in; every
// value this file passes fits that range.
Variant Int(int v) { return Variant::Integer(static_cast<std::int16_t>(v)); }

using Values = std::vector<std::int32_t>;

// Inclusive at both ends, so Range(0, 9) yields ten values, 0 through 9. A `from` greater than
// `to` yields an empty list.
Values Range(int from, int to) {
  Values v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}
// Appends `b` after `a` and keeps the order, which matters because the tests compare offered lists
// element by element. `a` is taken by value, so the caller's vector is never changed.
Values operator+(Values a, const Values& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each test gets a fresh fixture and host, so values set in one test never carry into another.
class LineAssignmentsTest : public ::testing::Test {
 protected:
  // Nothing fitted, nothing assigned, no option.
  void SetUp() override {
    // InitAll has to run before any SetValue, so the items exist when the values are written.
    host.InitAll();
    // Access state 1 is the baseline. As CommonAttributesAndFixedLimits checks, any state above 0
    // makes the lines writable.
    host.SetValue("HMISTATELOCKING", Int(1));
    // With these three slots at 255, none of the output entries 16 to 19 are offered, as
    // WithNothingFittedOnlyThePlainEntriesAreOffered checks.
    for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) {
      host.SetValue(slot, Int(255));
    }
    for (const char* name : {"TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3", "VERSIONINFOFCHIPBATCHFCT",
                             "VERSIONINFOFCHIPDENSFCT", "VERSIONINFOFCHIPADVDIG", "VERSIONINFOFCHIPVISCOSITY",
                             "DENSITYPARADENSFUNCTIONASSIGN", "DENSITYPARAFLEXDENSMODE",
                             "MAINTENANCEACQUSIITIONMODE"}) {
      // Zero switches off every group that depends on these items: the totalizers, batching,
      // concentration, deviations and viscosity.
      host.SetValue(name, Int(0));
    }
  }

  // Returns the enumeration values in the order the computed attribute object lists them, so the
  // comparisons also check that order.
  Values Offered(const std::string& name) { return view::EnumValues(host.ComputeVarAttrs(name)); }

  // The host runs on a newly made data model, so items hold only what SetUp and the test write.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// Each pair is a single variant and a MULT variant of one line. The tests expect both names of a
// pair to offer the same list.
const std::vector<std::string> kMain = {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN"};
const std::vector<std::string> kAdd = {"HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD"};
const std::vector<std::string> kInfo = {"HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO"};

// The attributes must not depend on the access state, except write handling, which is true only
// for states 1 to 3. The limit stays fixed for each line group whatever is offered.
TEST_F(LineAssignmentsTest, CommonAttributesAndFixedLimits) {
  struct Case {
    std::vector<std::string> names;
    std::int32_t limit;
  };
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    // The limit belongs to each line group: the main and addition lines differ by two, and the
    // info lines have their own.
    for (const Case& c : {Case{kMain, 1410}, Case{kAdd, 1412}, Case{kInfo, 1293}}) {
      for (const auto& name : c.names) {
        SCOPED_TRACE(name + " at access state " + std::to_string(state));
        auto obj = host.ComputeVarAttrs(name);
        EXPECT_TRUE(obj->get_Validity());
        EXPECT_TRUE(host.ComputeVarValidity(name));
        // Only class flag 2 may be set; any other flag makes the comparison fail.
        EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
        EXPECT_EQ(obj->get_Label(), "|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
        EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
        EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
        EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
        // Type code 4 with size 1 is the type every assignment line has in every state.
        EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
        EXPECT_EQ(obj->get_Type()->get_Size(), 1);
        EXPECT_EQ(obj->get_Type()->get_EnumLimit(), c.limit);
      }
    }
  }
}

// With nothing fitted the main lines offer 11 values (0 to 9, then 15). The addition lines add 10
// to 12 and 23, and the info lines also add 24 and 26.
TEST_F(LineAssignmentsTest, WithNothingFittedOnlyThePlainEntriesAreOffered) {
  for (const auto& n : kMain) EXPECT_EQ(Offered(n), Range(0, 9) + Values({15})) << n;
  for (const auto& n : kAdd) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23})) << n;
  for (const auto& n : kInfo) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23, 24, 26})) << n;
}

TEST_F(LineAssignmentsTest, SomeTextsWordForWord) {
  // Each entry reads as the value, a space, then the language-tagged text.
  auto obj = host.ComputeVarAttrs("HMIASSIGNLINEINFO");
  const auto entries = view::EnumEntries(obj);
  EXPECT_EQ(entries.front(), "0 |en|OFF|de|AUS|fr|ARRET|it|INATTIVO");
  EXPECT_EQ(entries.back(), "26 |en|DISPL. FLOW DIR.|de|ANZ.DURCHFLRICHT|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO");
  // Density option 1 with function 4 adds 73 as the last main entry, matching the {1, 4, 0, {73}}
  // concentration case below.
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(1));
  host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(4));
  EXPECT_EQ(view::EnumEntries(host.ComputeVarAttrs("HMIASSIGNLINE")).back(), "73 |en|°BAUME");
}

// Across the four cases, each slot holding 96 adds the next free value of 16 and 17, and each
// holding 68 adds the next of 18 and 19. 72/76 adds nothing, so 96/68 gives {16, 18} and 68/68
// gives {18, 19}.
TEST_F(LineAssignmentsTest, OutputsFollowTheModulesInSlotsTwoAndThree) {
  struct Case {
    int slot2, slot3;
    Values offered;
  };
  for (const Case& c : {Case{96, 68, {16, 18}}, Case{96, 96, {16, 17}}, Case{68, 68, {18, 19}},
                        Case{72, 76, {}}}) {
    host.SetValue("HWBLOCKTABLEENTRY2", Int(c.slot2));
    host.SetValue("HWBLOCKTABLEENTRY3", Int(c.slot3));
    // Only the single variant of each pair is checked here.
    for (const auto& names : {kMain, kInfo}) {
      // Output entries are placed right after 15. On the info line they come before the tail 23,
      // 24, 26; the main line has no tail.
      const auto base = names == kMain ? Range(0, 9) + Values({15}) : Range(0, 12) + Values({15});
      const auto tail = names == kMain ? Values({}) : Values({23, 24, 26});
      EXPECT_EQ(Offered(names[0]), base + c.offered + tail) << c.slot2 << "/" << c.slot3;
    }
  }
}

// A non-zero TOTASSIGN2 adds 21 after 15 on the main and addition lines. The info list stays as in
// the baseline, with no totalizer.
TEST_F(LineAssignmentsTest, TotalizersAreOfferedOnTheMainAndAdditionLinesOnly) {
  host.SetValue("TOTASSIGN2", Int(5));
  EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15, 21}));
  EXPECT_EQ(Offered("HMIASSIGNLINEMULTADD"), Range(0, 12) + Values({15, 21, 23}));
  EXPECT_EQ(Offered("HMIASSIGNLINEINFO"), Range(0, 12) + Values({15, 23, 24, 26}));
}

TEST_F(LineAssignmentsTest, BatchingValuesWithTheDripValuesForTheAdministratorFirst) {
  host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(1));
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Int(state));
    // Only access state 3 adds the drip values 58 and 59, placed before the batching values rather
    // than after them.
    const Values drip = state == 3 ? Values({58, 59}) : Values({});
    for (const auto& n : kMain) EXPECT_EQ(Offered(n), Range(0, 9) + Values({15}) + drip + Range(52, 55)) << state;
    for (const auto& n : kAdd) {
      EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23}) + drip + Range(52, 57)) << state;
    }
    for (const auto& n : kInfo) EXPECT_EQ(Offered(n), Range(0, 12) + Values({15, 23, 24, 26, 60})) << state;
  }
}

// Option 0 suppresses every concentration entry. Function 1 offers 61 to 70 whatever the mode.
// Function 9 chooses by mode: 0 or 2 gives {61, 62, 66, 67}, 1 or 3 gives {63, 64, 68, 69}, 4 or 5
// gives 78, and 6 gives nothing. Functions 2, 4 and 8 give one value each, and 0 and 10 give
// nothing.
TEST_F(LineAssignmentsTest, ConcentrationEntriesFollowTheDensityFunction) {
  struct Case {
    int option, function, mode;
    Values offered;
  };
  const std::vector<Case> cases = {
      {1, 1, 0, Range(61, 70)},  {1, 1, 4, Range(61, 70)},       {1, 9, 0, {61, 62, 66, 67}},
      {1, 9, 2, {61, 62, 66, 67}}, {1, 9, 1, {63, 64, 68, 69}}, {1, 9, 3, {63, 64, 68, 69}},
      {1, 9, 4, {78}},           {1, 9, 5, {78}},               {1, 9, 6, {}},
      {1, 2, 0, {71}},           {1, 4, 0, {73}},               {1, 8, 0, {77}},
      {1, 0, 0, {}},             {1, 10, 0, {}},                {0, 1, 0, {}},
      {0, 4, 0, {}},
  };
  // Every case writes all three items, so earlier cases leave nothing behind. Each check covers
  // one single line and one MULT line.
  for (const Case& c : cases) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Int(c.option));
    host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(c.function));
    host.SetValue("DENSITYPARAFLEXDENSMODE", Int(c.mode));
    SCOPED_TRACE("option " + std::to_string(c.option) + " function " + std::to_string(c.function) + " mode " +
                 std::to_string(c.mode));
    EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}) + c.offered);
    EXPECT_EQ(Offered("HMIASSIGNLINEMULTINFO"), Range(0, 12) + Values({15, 23, 24, 26}) + c.offered);
  }
}

// The deviations 79 to 84 need the option and an acquisition mode of 1 or 2. Mode 0 offers none of
// them, as the first check shows.
TEST_F(LineAssignmentsTest, DeviationsNeedTheOptionAndAnAcquisitionAndViscosityItsOption) {
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(1));
  EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}));
  for (int mode : {1, 2}) {
    host.SetValue("MAINTENANCEACQUSIITIONMODE", Int(mode));
    EXPECT_EQ(Offered("HMIASSIGNLINE"), Range(0, 9) + Values({15}) + Range(79, 84)) << mode;
  }
  // Clearing the deviation option first means the addition list shows only the viscosity pair, 85
  // and 86, after 23.
  host.SetValue("VERSIONINFOFCHIPADVDIG", Int(0));
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Int(1));
  EXPECT_EQ(Offered("HMIASSIGNLINEADD"), Range(0, 12) + Values({15, 23, 85, 86}));
}

// Each assignment line has one refresh relation. That relation has exactly one trigger, the line
// itself, and exactly one refreshed item, that line's own hundred-percent value.
TEST_F(LineAssignmentsTest, EachLineReReadsItsOwnHundredPercentValue) {
  struct Case {
    std::string relation, refreshed, trigger;
  };
  const std::vector<Case> cases = {
      {"HMIASSIGNLINE_Refresh", "HMIHUNDREDPERCENTVAL", "HMIASSIGNLINE"},
      {"HMIASSIGNLINEMULTMAIN_Refresh", "HMIHUNDREDPERCENTVALMULTMAIN", "HMIASSIGNLINEMULTMAIN"},
      {"HMIASSIGNLINEADD_Refresh", "HMIHUNDREDPERCENTVALADD", "HMIASSIGNLINEADD"},
      {"HMIASSIGNLINEMULTADD_Refresh", "HMIHUNDREDPERCENTVALMULTADD", "HMIASSIGNLINEMULTADD"},
      {"HMIASSIGNLINEINFO_Refresh", "HMIHUNDREDPERCENTVALINFO", "HMIASSIGNLINEINFO"},
      {"HMIASSIGNLINEMULTINFO_Refresh", "HMIHUNDREDPERCENTVALMULTINFO", "HMIASSIGNLINEMULTINFO"},
  };
  for (const Case& c : cases) {
    auto rel = host.ComputeRefreshSpecifier(c.relation);
    EXPECT_EQ(view::Side(rel->get_RefreshedItems()), std::vector<std::string>{c.refreshed + "/0"});
    EXPECT_EQ(view::Side(rel->get_TriggerItems()), std::vector<std::string>{c.trigger + "/0"});
  }
}


// The settings come first, each block's condition is read where the block stands, every term of it, and
// the drip values' condition only inside the batching group while batching holds.
TEST_F(LineAssignmentsTest, StepsAndReadsInOrder) {
  using recorded::Log;
  using recorded::operator+;
  using recorded::Reads;
  using recorded::Record;
  using recorded::Request;
  using Steps = std::vector<std::string>;
  // Both handlings are first set false. The access state is read, and then write and read are set
  // true. The baseline state 1 is what makes write true.
  const Steps settings = {"Validity true",    "Classes",          "Label",
                          "Handling 0 false", "Handling 1 false", "Variable HMISTATELOCKING",
                          "Handling 1 true",  "Handling 0 true",  "PostEditActions",
                          "get Type"};
  // Slots 2 and 3 are read in alternation, four times each, eight reads in all.
  const Steps outputs = Reads("HWBLOCKTABLEENTRY2") + Reads("HWBLOCKTABLEENTRY3") + Reads("HWBLOCKTABLEENTRY2") +
                        Reads("HWBLOCKTABLEENTRY3") + Reads("HWBLOCKTABLEENTRY2") + Reads("HWBLOCKTABLEENTRY3") +
                        Reads("HWBLOCKTABLEENTRY2") + Reads("HWBLOCKTABLEENTRY3");
  // Each totalizer assignment is read once, in the order 1, 2, 3.
  const Steps totalizers = Reads("TOTASSIGN1") + Reads("TOTASSIGN2") + Reads("TOTASSIGN3");
  // These three reads always close the log, after the concentration blocks.
  const Steps tail = Reads("VERSIONINFOFCHIPADVDIG") + Reads("MAINTENANCEACQUSIITIONMODE") +
                     Reads("VERSIONINFOFCHIPVISCOSITY");
  // The fourteen concentration blocks: five terms for each of the four target and carrier pairs, two
  // for each of 65, 70 and 71 to 77, four for 78.
  const auto concentration_reads = [](const Steps& log) {
    // Counts the reads of each concentration item anywhere in the log, not where they occur. The
    // expected counts 14 + 18 + 10 make up the 42 reads of `concentration_count`, which equals 4 ×
    // 5 + 9 × 2 + 4.
    int option = 0, function = 0, mode = 0;
    for (const auto& step : log) {
      option += step == "Variable VERSIONINFOFCHIPDENSFCT";
      function += step == "Variable DENSITYPARADENSFUNCTIONASSIGN";
      mode += step == "Variable DENSITYPARAFLEXDENSMODE";
    }
    return std::vector<int>{option, function, mode};
  };
  const std::vector<int> concentration = {14, 18, 10};
  const std::size_t concentration_count = 42;

  struct Case {
    std::string name;
    int batching;
    Steps before_concentration;
  };
  // The main line with batching off reads the batching option once. The addition line with
  // batching on reads it twice, then the access state for the drip values. The info line reads no
  // totalizers and reads the batching option only once, even with batching on.
  const std::vector<Case> cases = {
      {"HMIASSIGNLINEMULTMAIN", 0, settings + outputs + totalizers + Reads("VERSIONINFOFCHIPBATCHFCT")},
      {"HMIASSIGNLINEADD", 1,
       settings + outputs + totalizers + Reads("VERSIONINFOFCHIPBATCHFCT") + Reads("VERSIONINFOFCHIPBATCHFCT") +
           Reads("HMISTATELOCKING")},
      {"HMIASSIGNLINEINFO", 1, settings + outputs + Reads("VERSIONINFOFCHIPBATCHFCT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.SetValue("VERSIONINFOFCHIPBATCHFCT", Int(c.batching));
    const Steps log = Log(host, c.name, Request::kAttrs, Record::kReadsAndSettings);
    // ASSERT rather than EXPECT: a wrong size ends the test here, so the prefix and suffix slices
    // below never run past the log.
    ASSERT_EQ(log.size(), c.before_concentration.size() + concentration_count + tail.size());
    EXPECT_EQ(Steps(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(c.before_concentration.size())),
              c.before_concentration);
    EXPECT_EQ(concentration_reads(log), concentration);
    EXPECT_EQ(Steps(log.end() - static_cast<std::ptrdiff_t>(tail.size()), log.end()), tail);
    // A validity request reads nothing and only sets validity true.
    EXPECT_EQ(Log(host, c.name, Request::kValidity, Record::kReadsAndSettings), Steps{"Validity true"});
  }
}


// Every value of the shared numbering carries its own text in every list that offers it. The union of
// a few settings offers each value at least once.
TEST_F(LineAssignmentsTest, EveryTextWordForWord) {
  // Values 71 to 77 carry only an English text, and 72 and 73 share one. The map is keyed by
  // value, so shared texts are fine.
  const std::map<std::int32_t, std::string> texts = {
      {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"},
      {1, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"},
      {2, "|en|MASS FLOW IN %|de|MASSEFLUSS IN %|fr|DEBIT MASSE EN %|it|PORTATA MASSA %"},
      {3, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
      {4, "|en|VOLUME FLOW IN %|de|VOL.FLUSS IN %|fr|DEBIT VOL. EN %|it|PORTATA VOLUME %"},
      {5, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."},
      {6, "|en|COR.VOLFLOW IN %|de|NORMVOL.FL. IN %|fr|COR.VOLFLOW IN %|it|PORT. VOL. STD.%"},
      {7, "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"},
      {8, "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."},
      {9, "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"},
      {10, "|en|MASS.FL.BARGR.%|de|MASSEFL.BARGR.%|fr|DEBIT MASS.BAR.%|it|BARGR%PORT.MASS."},
      {11, "|en|VOL.FLOW BARGR.%|de|VOL.FL. BARGR.%|fr|BARGRAPH% DEBI-V|it|BARG %PORT.VOLUM"},
      {12, "|en|COR.VOL.FL.BAR.%|de|NORMVOL.FL.BAR.%|fr|COR.VOL.FL.BAR.%|it|BARG%PORT.VOL.ST"},
      {15, "|en|ACTUAL CURRENT1|de|ISTWERT STROM 1|fr|COURANT NOM. 1|it|CORRENTENOMIN. 1"},
      {16, "|en|ACTUAL CURRENT2|de|ISTWERT STROM 2|fr|COURANT NOM. 2|it|CORRENTENOMIN. 2"},
      {17, "|en|ACTUAL CURRENT3|de|ISTWERT STROM 3|fr|COURANT NOM. 3|it|CORRENTENOMIN. 3"},
      {18, "|en|ACTUAL FREQ. 1|de|ISTWERT FREQ. 1|fr|LECTURE FREQ. 1|it|FREQ.ATTUALE 1"},
      {19, "|en|ACTUAL FREQ. 2|de|ISTWERT FREQ. 2|fr|LECTURE FREQ. 2|it|FREQ.ATTUALE 2"},
      {20, "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1"},
      {21, "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2"},
      {22, "|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3"},
      {23, "|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG"},
      {24, "|en|OPER/SYS.CONDIT.|de|BETR/SYS.ZUSTAND|fr|CONDIT.FONCT.SYS|it|CONDIZ.OPER/SIST"},
      {26, "|en|DISPL. FLOW DIR.|de|ANZ.DURCHFLRICHT|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO"},
      {52, "|en|BATCH NAME|de|FÜLL NAME|fr|BATCH NAME|it|NOME BATCH"},
      {53, "|en|BATCH QUANTITY|de|FÜLLMENGE|fr|BATCH QUANTITY|it|QUANTITA  BATCH"},
      {54, "|en|BATCH COUNTER|de|FÜLLMENGENZÄHLER|fr|BATCH COUNTER|it|CONTATORE BATCH"},
      {55, "|en|BATCH SUM|de|GESAMT FÜLLMENGE|fr|BATCH SUM|it|SOMMA BATCH"},
      {56, "|en|BATCH UPWARDS|de|FÜLLUNG AUFWÄRTS|fr|BATCH UPWARDS|it|BATCH CRESCENTE"},
      {57, "|en|BATCH DOWNWARDS|de|FÜLLUNG ABWÄRTS|fr|BATCH DOWNWARDS|it|BATCH DECRESCEN"},
      {58, "|en|DRIP.QUANTITY|de|NACHLAUFMENGE|fr|DRIP.QUANTITY|it|QUANTITA  CODA"},
      {59, "|en|EXTREMA DRIP|de|EXTREMA DRIP|fr|EXTREMA DRIP|it|EXTREMA DRIP"},
      {60, "|en|BATCHING KEYS|de|FÜLLBEDIENTASTEN|fr|BATCHING KEYS|it|TASTIERA BATCH"},
      {61, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET"},
      {62, "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG"},
      {63, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET"},
      {64, "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG"},
      {65, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG"},
      {66, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR"},
      {67, "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR"},
      {68, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR."},
      {69, "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR"},
      {70, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR"},
      {71, "|en|%-BLACK LIQUOR"},
      {72, "|en|°BAUME"},
      {73, "|en|°BAUME"},
      {74, "|en|°API"},
      {75, "|en|°PLATO"},
      {76, "|en|°BALLING"},
      {77, "|en|°BRIX"},
      {78, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI"},
      {79, "|en|MASSFLOW DEV.|de|ABWEICH. MASSEFL|fr|MASSFLOW DEV.|it|DEV PORT MASS"},
      {80, "|en|DENSITY DEV.|de|ABWEICH. DICHTE|fr|DENSITY DEV.|it|DEV DENSITA"},
      {81, "|en|REF.DENSITY DEV.|de|ABW. NORMDICHTE|fr|REF.DENSITY DEV.|it|DEV DENS RIFER"},
      {82, "|en|TEMPERATURE DEV.|de|ABWEICHUNG TEMP.|fr|TEMPERATURE DEV.|it|DEV.TEMPERATURA"},
      {83, "|en|TUBE DAMP.DEV.|de|ABWEICH.ROHRDÄMP|fr|TUBE DAMP.DEV.|it|DEV DAMP TUBO"},
      {84, "|en|EL.DYN.SENS.DEV.|de|ABW.EL.DY.SENSOR|fr|EL.DYN.SENS.DEV.|it|DEV.SENS.EL.DIN"},
      {85, "|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY"},
      {86, "|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY"},
  };
  struct Setting {
    std::vector<std::pair<std::string, int>> values;
  };
  // The settings build on each other without a reset. The first turns on every group, with the
  // slots at 96 for 16 and 17 and density function 1 for 61 to 70. The second keeps all of that,
  // moves the slots to 68 for 18 and 19, and selects function 9 with mode 4 for 78.
  const std::vector<Setting> settings = {
      {{{"HWBLOCKTABLEENTRY2", 96}, {"HWBLOCKTABLEENTRY3", 96}, {"TOTASSIGN1", 1}, {"TOTASSIGN2", 1},
        {"TOTASSIGN3", 1}, {"VERSIONINFOFCHIPBATCHFCT", 1}, {"HMISTATELOCKING", 3}, {"VERSIONINFOFCHIPDENSFCT", 1},
        {"DENSITYPARADENSFUNCTIONASSIGN", 1}, {"VERSIONINFOFCHIPADVDIG", 1}, {"MAINTENANCEACQUSIITIONMODE", 1},
        {"VERSIONINFOFCHIPVISCOSITY", 1}}},
      {{{"HWBLOCKTABLEENTRY2", 68}, {"HWBLOCKTABLEENTRY3", 68}, {"DENSITYPARADENSFUNCTIONASSIGN", 9},
        {"DENSITYPARAFLEXDENSMODE", 4}}},
  };
  // Maps each value to the set of texts seen for it. Identical texts from different lists
  // collapse, so a value with one text everywhere ends with a one-element set.
  std::map<std::int32_t, std::set<std::string>> offered;
  const auto collect = [&] {
    // These three lists together cover the main, addition and info groups, so every group's values
    // are collected.
    for (const std::string name : {"HMIASSIGNLINE", "HMIASSIGNLINEMULTADD", "HMIASSIGNLINEINFO"}) {
      auto obj = host.ComputeVarAttrs(name);
      for (std::int32_t value : view::EnumValues(obj)) {
        offered[value].insert(obj->get_Type()->get_EnumEntry(value)->get_Description());
      }
    }
  };
  for (const Setting& setting : settings) {
    for (const auto& [name, value] : setting.values) host.SetValue(name, Int(value));
    collect();
  }
  // With option 1 and mode 4 still set, functions 2 to 8 add one value each from 71 to 77.
  for (int function = 2; function <= 8; ++function) {
    host.SetValue("DENSITYPARADENSFUNCTIONASSIGN", Int(function));
    collect();
  }
  // Equal sizes mean no value outside `texts` was offered. A value that was never offered would
  // get an empty set from operator[] below and fail its comparison.
  ASSERT_EQ(offered.size(), texts.size());
  for (const auto& [value, text] : texts) {
    EXPECT_EQ(offered[value], std::set<std::string>{text}) << value;
  }
}

}  // namespace
}  // namespace tarvelo::display
