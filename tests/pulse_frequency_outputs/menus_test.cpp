// The group and block menus of the pulse/frequency outputs, online and offline.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks the group and block menus of both channels through their computed menu attributes. A
// group menu lists a configuration block and an information block, plus an operation block between
// them when the mode and the matching assignment allow it. The blocks themselves list fixed items
// whatever the mode. Entries flattens a computed menu into lines, and Blocks builds the expected
// group lines for a channel, so the online and offline variants are checked against the same
// expectation.
class PulseFrequencyMenusTest : public PulseFrequencyTest {
 protected:
  Lines Entries(const std::string& menu) { return view::MenuEntries(host.ComputeMenuAttrs(menu)); }
  // Block names join 7, 32 or 42 with the channel number. For example, channel 2 gives
  // pulseFreqOutpBlock72, 322 and 422, each with the menu suffix and "/2".
  static Lines Blocks(int n, bool operation, const std::string& suffix) {
    const std::string s = std::to_string(n);
    Lines blocks = {"pulseFreqOutpBlock7" + s + "_Menu" + suffix + "/2"};
    if (operation) blocks.push_back("pulseFreqOutpBlock32" + s + "_Menu" + suffix + "/2");
    blocks.push_back("pulseFreqOutpBlock42" + s + "_Menu" + suffix + "/2");
    return blocks;
  }
};

// The cases show the rule for the operation block. It appears in mode 1 only with a non-zero
// frequency assignment, and in mode 2 only with a non-zero state assignment. Modes 0 and 3 never
// show it, whatever the assignments.
TEST_F(PulseFrequencyMenusTest, GroupMenusOfferTheOperationBlockByModeAndAssignment) {
  struct Case {
    int mode, freq_assign, state_assign;
    bool operation;
  };
  const std::vector<Case> cases = {
      {0, 2, 7, false}, {1, 0, 7, false}, {1, 2, 0, true}, {2, 0, 0, false}, {2, 2, 1, true}, {3, 2, 7, false},
  };
  for (const Case& c : cases) {
    for (int n : {1, 2}) {
      const std::string s = std::to_string(n);
      SCOPED_TRACE("output " + s + " mode " + std::to_string(c.mode));
      Set("PULSEFREQOUTPOPERATIONMODE" + s, c.mode);
      Set("FREQOUTPASSIGN" + s, c.freq_assign);
      // Both assignments are set each time, so a stale value from the other mode's case cannot
      // decide the result.
      Set("STATEOUTPASSIGN" + s, c.state_assign);
      EXPECT_EQ(Entries("FreqOutp" + s + "Group_Menu"), Blocks(n, c.operation, ""));
      // The offline group menu follows the same rule with the offline block names.
      EXPECT_EQ(Entries("FreqOutp" + s + "Group_Menu_OFFLINE"), Blocks(n, c.operation, "_OFFLINE"));
    }
  }
}

TEST_F(PulseFrequencyMenusTest, GroupMenuOfOutputOneNeedsAModuleOutputTwoDoesNotTest) {
  // Slot values 96/96 leave both channels absent.
  Slots(96, 96);
  Set("PULSEFREQOUTPOPERATIONMODE2", 0);
  for (const char* menu : {"FreqOutp1Group_Menu", "FreqOutp1Group_Menu_OFFLINE"}) {
    auto obj = host.ComputeMenuAttrs(menu);
    EXPECT_EQ(obj->get_Label(), "|en|PULS/FREQ.OUT. 1|de|IMP/FREQ.AUSG. 1|fr|SORT.PULS/FREQ 1|it|USCITA IMP/FREQ1");
    // Channel 1's group menus keep their label but list no blocks, online or offline.
    EXPECT_EQ(view::MenuEntries(obj), Lines{});
  }
  auto second = host.ComputeMenuAttrs("FreqOutp2Group_Menu");
  EXPECT_EQ(second->get_Label(), "|en|PULS/FREQ.OUT. 2|de|IMP/FREQ.AUSG. 2|fr|SORT.PULS/FREQ 2|it|USCITA IMP/FREQ2");
  // Channel 2's group menu still lists its configuration and information blocks without a module.
  // Mode 0 leaves out the operation block.
  EXPECT_EQ(view::MenuEntries(second), Blocks(2, false, ""));
  // Slot values 96/68 make channel 1 present, so its group menu lists blocks again.
  Slots(96, 68);
  Set("PULSEFREQOUTPOPERATIONMODE1", 0);
  EXPECT_EQ(Entries("FreqOutp1Group_Menu"), Blocks(1, false, ""));
}

TEST_F(PulseFrequencyMenusTest, BlocksListTheItemsOfAllModes) {
  for (int n : {1, 2}) {
    const std::string s = std::to_string(n);
    Lines configuration;
    // The configuration block lists frequency, pulse and state items together, in this fixed
    // order, whatever mode is set.
    for (const char* stem :
         {"PULSEFREQOUTPOPERATIONMODE", "FREQOUTPASSIGN", "FREQOUTPSTARTFREQ", "FREQOUTPENDFREQ", "FREQOUTPSTARTVAL",
          "FREQOUTPENDVAL", "FREQOUTPMEASURINGMODE", "FREQOUTPSIGNAL", "FREQOUTPTIMECONST", "FREQOUTPFAILSAFEMODE",
          "FREQOUTPFAILSAFEVAL", "PULSEOUTPASSIGN", "PULSEOUTPVAL", "PULSEOUTPWIDTH", "PULSEOUTPMEASURINGMODE",
          "PULSEOUTPSIGNAL", "PULSEOUTPFAILSAFEMODE", "STATEOUTPASSIGN", "STATEOUTPONVAL", "STATEOUTPPICKUPDELAY",
          "STATEOUTPOFFVAL", "STATEOUTPDROPOUTDELAY", "STATEOUTPMEASURINGMODE", "STATEOUTPTIMECONST"}) {
      configuration.push_back(stem + s + "/0");
    }
    for (const std::string& suffix : {std::string(""), std::string("_OFFLINE")}) {
      auto block = host.ComputeMenuAttrs("pulseFreqOutpBlock7" + s + "_Menu" + suffix);
      EXPECT_EQ(block->get_Label(), "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
      // The online and offline configuration blocks list the same entries, and the same holds for
      // the information blocks.
      EXPECT_EQ(view::MenuEntries(block), configuration);
      auto info = host.ComputeMenuAttrs("pulseFreqOutpBlock42" + s + "_Menu" + suffix);
      EXPECT_EQ(info->get_Label(), "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
      EXPECT_EQ(view::MenuEntries(info), Lines{"PULSEFREQOUTPTERMINALNO" + s + "/0"});
    }
    auto operation = host.ComputeMenuAttrs("pulseFreqOutpBlock32" + s + "_Menu");
    EXPECT_EQ(operation->get_Label(), "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
    // Online, the operation block lists the nominal and simulation items of the frequency and
    // state outputs without any mark.
    EXPECT_EQ(view::MenuEntries(operation),
              (Lines{"FREQOUTPNOMINALVAL" + s + "/0", "FREQOUTPSIMMODE" + s + "/0", "FREQOUTPSIMVAL" + s + "/0",
                     "STATEOUTPNOMINALSTATE" + s + "/0", "STATEOUTPSIMSWITCHPOINT" + s + "/0",
                     "STATEOUTPSIMVAL" + s + "/0"}));
    // Offline, the four simulation entries carry " [1]" while the two nominal entries do not.
    EXPECT_EQ(Entries("pulseFreqOutpBlock32" + s + "_Menu_OFFLINE"),
              (Lines{"FREQOUTPNOMINALVAL" + s + "/0", "FREQOUTPSIMMODE" + s + "/0 [1]", "FREQOUTPSIMVAL" + s + "/0 [1]",
                     "STATEOUTPNOMINALSTATE" + s + "/0", "STATEOUTPSIMSWITCHPOINT" + s + "/0 [1]",
                     "STATEOUTPSIMVAL" + s + "/0 [1]"}));
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
