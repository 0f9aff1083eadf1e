// Which pulse/frequency channels the I/O modules provide, and the two items every channel has.
#include <string>
#include <vector>

#include "pf_fixture.hpp"

namespace tarvelo::pulse_frequency_outputs::testing {
namespace {

// Checks which of the two pulse/frequency channels count as present, and how the two items every
// channel has (operation mode and terminal number) are described. Presence is decided by the
// values of HWBLOCKTABLEENTRY2 and HWBLOCKTABLEENTRY3. The other tests set the locking state or
// the mode and read back validity, label, handling, enum entries, and the variables a validity
// check reads.
class ChannelsTest : public PulseFrequencyTest {};

// The table encodes the presence rule. Channel 1 is present when slot 2 or slot 3 holds 68.
// Channel 2 is present only when both do. A 68 in slot 4 alone, as in the fourth case, makes
// neither channel present.
TEST_F(ChannelsTest, PresenceFollowsSlotsTwoAndThreeOnly) {
  struct Case {
    int slot2, slot3, slot4;
    bool first, second;
  };
  const std::vector<Case> cases = {
      {68, 96, 255, true, false}, {96, 68, 255, true, false}, {68, 68, 255, true, true},
      {96, 96, 68, false, false}, {255, 255, 255, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot2) + "/" + std::to_string(c.slot3) + "/" + std::to_string(c.slot4));
    Slots(c.slot2, c.slot3);
    // Slots takes only two values, so slot 4 is set by name after it.
    Set("HWBLOCKTABLEENTRY4", c.slot4);
    EXPECT_EQ(Valid("PULSEFREQOUTPOPERATIONMODE1"), c.first);
    EXPECT_EQ(Valid("PULSEFREQOUTPTERMINALNO1"), c.first);
    EXPECT_EQ(Valid("PULSEFREQOUTPOPERATIONMODE2"), c.second);
    EXPECT_EQ(Valid("PULSEFREQOUTPTERMINALNO2"), c.second);
  }
}

TEST_F(ChannelsTest, CommonItemsStayValidInEveryModeAndReadOnlyTheSlots) {
  // Mode 1 runs through 0 to 3 to show that neither common item of channel 1 depends on the
  // operation mode.
  for (int mode : {0, 1, 2, 3}) {
    Set("PULSEFREQOUTPOPERATIONMODE1", mode);
    EXPECT_TRUE(Valid("PULSEFREQOUTPOPERATIONMODE1"));
    EXPECT_TRUE(Valid("PULSEFREQOUTPTERMINALNO1"));
  }
  // Validity of channel 2's mode reads only the two slot variables, in this order, and nothing
  // else.
  EXPECT_EQ(ValidityReads("PULSEFREQOUTPOPERATIONMODE2"),
            (std::vector<std::string>{"Variable HWBLOCKTABLEENTRY2", "Variable HWBLOCKTABLEENTRY3"}));
}

TEST_F(ChannelsTest, OperationModeAttributes) {
  for (int state : {0, 1, 2, 3}) {
    Set("HMISTATELOCKING", state);
    auto obj = host.ComputeVarAttrs("PULSEFREQOUTPOPERATIONMODE2");
    EXPECT_EQ(view::ClassFlags(obj), std::vector<int>{2});
    EXPECT_EQ(obj->get_Label(), "|en|OPERATION MODE|de|BETRIEBSART|fr|TYPE COMPTAGE|it|MODO OPERATIVO");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    // Reading is allowed at every locking state. Writing is allowed only above 0: state 0 gives
    // false, and 1 to 3 give true.
    EXPECT_EQ(obj->get_Handling(host::kHandlingWrite), state > 0);
    EXPECT_EQ(view::Actions(obj->get_PostEditActions()), std::vector<std::string>{"give_update_notice/4"});
    EXPECT_EQ(obj->get_Type()->get_TypeCode(), 4);
    // The limit of 2 matches the highest of the three entries, 0 to 2.
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 2);
    EXPECT_EQ(view::EnumEntries(obj), (std::vector<std::string>{"0 |de|IMPULS|fr|IMPULSION|it|IMPULSO|en|PULSE",
                                                                "1 |en|FREQUENCY|de|FREQUENZ|fr|FREQUENCE|it|FREQUENZA",
                                                                "2 |en|STATUS|de|STATUS|fr|ETAT|it|STATO"}));
  }
}

TEST_F(ChannelsTest, TerminalNumberIsReadOnlyAtEveryAccessStateAndStillFilledWhenAbsent) {
  // By the presence table, 96/68 leaves channel 1 present and channel 2 absent. The second
  // terminal number is therefore invalid, yet it keeps its label, read-only handling, limit and
  // four entries.
  Slots(96, 68);
  for (int state : {0, 3}) {
    Set("HMISTATELOCKING", state);
    auto obj = host.ComputeVarAttrs("PULSEFREQOUTPTERMINALNO2");
    EXPECT_FALSE(obj->get_Validity());
    EXPECT_EQ(obj->get_Label(), "|en|TERMINAL NO.|de|KLEMMENNUMMER|fr|NUMEROS BORNES|it|MORSETTO No.");
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    EXPECT_EQ(obj->get_Type()->get_EnumLimit(), 3);
    EXPECT_EQ(view::EnumEntries(obj), (std::vector<std::string>{"0 |en|26+ / 27-", "1 |en|24+ / 25-",
                                                                "2 |en|22+ / 23-", "3 |en|20+ / 21-"}));
  }
}

}  // namespace
}  // namespace tarvelo::pulse_frequency_outputs::testing
