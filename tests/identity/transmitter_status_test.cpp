// The 23 transmitter-specific status bytes: their shared shape, their bit entries and status classes.
#include "identity/transmitter_status.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingVariable;

// Builds the item name of a status byte from its index: 7 gives "xmtr_specific_status_7". The
// tests use indexes 0 to 22.
std::string ByteName(int byte) { return "xmtr_specific_status_" + std::to_string(byte); }

// Lists the set class flags in ascending order. Only flags 0 to 12 are asked, so a flag above 12
// never shows up here, and an empty result means none of those thirteen is set.
std::vector<int> SetClassFlags(const Ref<IHartVariable>& obj) {
  std::vector<int> flags;
  for (int i = 0; i <= 12; ++i) {
    if (obj->get_Classes()->get_Flag(i)) flags.push_back(i);
  }
  return flags;
}

// The help of bytes 0 to 16; `n` stands at the same four places in every language.
std::string StatusHelp(const std::string& n) {
  // Only the number varies. English comes first with no marker of its own, and each later language
  // segment opens with its marker. The last segment has a space before the dash where the other
  // three do not, so the spacing must be kept exactly.
  return "Field Device Specific Status Byte " + n +
         "- Data that has Field Device status information relating to: failures / warnings / status of "
         "process's.|fr|Octet d'état d'instrument " +
         n +
         "- Octet contenant des informations d'état relatives à des défaillances / des avertissements / des "
         "procédés.|de|Feldgerätspezifischer Zustand Byte " +
         n +
         "- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / Prozeßzustand.|kt|"
         "fwi-rudodebaisu supesifwiltuku sute-tasu baito " +
         n + " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// The steps a procedure takes, in order: consecutive settings of one attribute count as one step.
std::vector<std::string> Steps(const std::vector<std::string>& events) {
  std::vector<std::string> steps;
  for (const std::string& event : events) {
    // The step is the event's first word. An event with no space is taken whole, because find then
    // gives npos and substr runs to the end.
    std::string step = event.substr(0, event.find(' '));
    // The two exact events for reading and replacing the type both become the step Type, so a get
    // followed by a put merges into one step.
    if (event == "put Type" || event == "get Type") step = "Type";
    // Only a change of step starts a new entry: ["Label a", "Label b", "Handling c"] gives
    // ["Label", "Handling"]. A step that comes back later, after another one, is listed again.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  return steps;
}

// Each test gets a new reference host over a fresh data model. SetUp initialises all its items
// before the test body runs, so no value set in one test reaches another.
class TransmitterStatusTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(TransmitterStatusTest, TheHelpOfByteZeroReadsAsGiven) {
  // Spelled out in full rather than through StatusHelp, so a slip in that helper cannot hide a
  // wrong help text; byte 0 carries the number 1, not 0.
  EXPECT_EQ(host.ComputeVarAttrs("xmtr_specific_status_0")->get_Help(),
            "Field Device Specific Status Byte 1- Data that has Field Device status information relating to: "
            "failures / warnings / status of process's.|fr|Octet d'état d'instrument 1- Octet contenant des "
            "informations d'état relatives à des défaillances / des avertissements / des procédés.|de|"
            "Feldgerätspezifischer Zustand Byte 1- Daten über feldgerätespezifische Informationen wie: Ausfall / "
            "Warnungen / Prozeßzustand.|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 1 - kosyou / keikoku / "
            "purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.");
}

TEST_F(TransmitterStatusTest, EveryByteSharesTheShapeAndDiffersInLabelHelpBitLimitAndBits) {
  struct Case {
    int byte;
    const char* help_number;  // null: the byte sets no help
    std::int32_t bit_limit;
    std::vector<std::int32_t> bits;
  };
  const std::vector<std::int32_t> all = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  // Up to byte 5 the help number is the byte plus one. From byte 6 to 16 it is the byte plus nine,
  // so byte 6 carries "15" and byte 16 carries "25". Byte 12 lacks 0x08 and 0x04. Byte 22 has a
  // bit limit of 32 and only its six bits from 0x20 down to 0x01.
  const Case cases[] = {
      {0, "1", 128, all},
      {1, "2", 128, all},
      {2, "3", 128, all},
      {3, "4", 128, all},
      {4, "5", 128, all},
      {5, "6", 128, all},
      {6, "15", 128, all},
      {7, "16", 128, all},
      {8, "17", 128, all},
      {9, "18", 128, all},
      {10, "19", 128, all},
      {11, "20", 128, all},
      {12, "21", 128, {0x80, 0x40, 0x20, 0x10, 0x02, 0x01}},
      {13, "22", 128, all},
      {14, "23", 128, all},
      {15, "24", 128, all},
      {16, "25", 128, all},
      {17, nullptr, 128, all},
      {18, nullptr, 128, all},
      {19, nullptr, 128, all},
      {20, nullptr, 128, all},
      {21, nullptr, 128, all},
      {22, nullptr, 32, {0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    const std::string name = ByteName(c.byte);
    // Seeds the host's own variable with a help text, write access and class flag 2 before
    // computing. The checks below then show what the procedure replaces and what it leaves alone.
    auto before = host.FindItem(name, host::kItemVariable)->AsVariable();
    before->put_Help("host help");
    before->put_Handling(host::kHandlingWrite, true);
    before->get_Classes()->put_Flag(2, true);

    auto obj = host.ComputeVarAttrs(name);
    EXPECT_EQ(obj->get_Label(), "|en|STATUS " + std::to_string(c.byte));
    // Bytes 17 to 22 set no help, so the seeded host help must still be there after the
    // computation.
    EXPECT_EQ(obj->get_Help(), c.help_number ? StatusHelp(c.help_number) : "host help");
    // Exactly flags 8, 9 and 10 must be set. The seeded flag 2 must be gone, so the procedure
    // replaces the class set rather than adding to it.
    EXPECT_EQ(SetClassFlags(obj), (std::vector<int>{8, 9, 10}));
    EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
    // The write access seeded above is cleared, which leaves every byte read-only.
    EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
    auto type = obj->get_Type();
    EXPECT_EQ(type->get_TypeCode(), host::kTypeBitEnumerated);
    EXPECT_EQ(type->get_Size(), 1);
    EXPECT_EQ(type->get_BitLimit(), c.bit_limit);
    std::vector<std::int32_t> bits;
    // Bits are collected in the order the type lists its entries, and the expected lists run from
    // the highest bit down.
    for (const auto& entry : type->BitEntries()) {
      bits.push_back(entry->get_Value());
      // rfind from position 0 can match only at the start, so this checks that the description
      // begins with the English marker.
      EXPECT_EQ(entry->get_Description().rfind("|en|", 0), 0u);
      // No second marker may follow the first, so each bit description has exactly one language.
      EXPECT_EQ(entry->get_Description().find('|', 4), std::string::npos);  // English only
      EXPECT_EQ(entry->get_Help(), "");
      EXPECT_EQ(entry->get_Action(), nullptr);
      EXPECT_EQ(entry->get_FunctionalClass(), nullptr);
      // A missing status-class object ends the whole test here, not just this byte, because a
      // failed ASSERT returns from the test body.
      ASSERT_NE(entry->get_StatusClasses(), nullptr);
      // Every entry carries status classes but no output classes.
      EXPECT_EQ(entry->get_StatusClasses()->get_OutputClasses()->get_Count(), 0);
    }
    EXPECT_EQ(bits, c.bits);
  }
}

TEST_F(TransmitterStatusTest, EntriesAreKnownByByteAndBitWithTheirOwnStatusClasses) {
  struct Case {
    int byte;
    std::int32_t bit;
    const char* text;
    std::vector<std::int32_t> classes;
  };
  const Case cases[] = {
      {0, 0x80, "|en|COM HW-ROM/RAM", {0}},
      {0, 0x40, "|en|COM SW-EEPROM", {1}},
      {0, 0x01, "|en|CRITICAL FAIL", {0}},
      {3, 0x80, "|en|SAVE T-DAT", {7}},
      {4, 0x20, "|en|COMMUNIC I/O", {0}},
      {4, 0x10, "|en|COMMUNIC I/O", {0}},
      {5, 0x80, "|en|STACK CURR 1", {7, 9}},
      // Equal texts, unequal classes.
      {9, 0x08, "|en|FLUIDTEMP. LIM", {2, 7, 9}},
      {9, 0x04, "|en|FLUIDTEMP. LIM", {2, 7}},
      {9, 0x20, "|en|CARR.TEMP.LIM", {2, 7, 9}},
      {10, 0x04, "|en|AMP.FAULT", {0}},
      {10, 0x01, "|en|EL.DYN.SENSOR", {0}},
      // One character apart.
      {11, 0x20, "|en|EPD FULL?EMPTY", {7, 9}},
      {11, 0x10, "|en|EPD FULL=EMPTY", {7, 9}},
      {11, 0x04, "|en|EPD ADJ. NOT OK", {6, 9}},
      {11, 0x02, "|en|ZERO ADJ. NOT OK", {6, 9}},
      {20, 0x20, "|en|ZERO ADJ.NOT OK", {6, 9}},
      {12, 0x10, "|en|SOUND VELOC.RANGE 90", {7, 9}},
      {12, 0x02, "|en|BATCH TIME", {7, 9}},
      {14, 0x40, "|en|POS.ZERO-RET.CH1&CH2 93", {7, 9}},
      {18, 0x80, "|en|SIM.MEASUR.CH2", {1, 7}},
      {18, 0x40, "|en|SIM.MEASUR.CH1", {1, 7}},
      {19, 0x04, "|en|FLUID INHOM.", {2}},
      {19, 0x01, "|en|EMPTY PIPE", {7, 9}},
      {21, 0x80, "|en|WALL THICKNESS CALIBR.RUN CH1 93", {7, 9}},
      {22, 0x20, "|en|SW-F-CHIP", {7, 9}},
      {22, 0x08, "|en|2ND MODULE NO APP.", {7}},
      {22, 0x02, "|en|WALL THICKNESS CALIBR.CH1 NOT OK", {6, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.byte) + " bit " + std::to_string(c.bit));
    // Entries are looked up by bit value, not by position, so 0x01 of byte 0 is that byte's last
    // entry.
    auto entry = host.ComputeVarAttrs(ByteName(c.byte))->get_Type()->get_BitEntry(c.bit);
    EXPECT_EQ(entry->get_Description(), c.text);
    // The expected class lists are written in ascending order of class index.
    EXPECT_EQ(entry->get_StatusClasses()->SetFlags(), c.classes);
  }
}

// Over all 180 entries the status-class sets occur as often as the description counts them.
TEST_F(TransmitterStatusTest, TheStatusClassSetsOfAllEntriesAddUpAsDescribed) {
  // Keys are whole class sets, so {7, 9} and {2, 7, 9} are counted apart even though one contains
  // the other.
  std::map<std::vector<std::int32_t>, int> counts;
  int entries = 0;
  for (int byte = 0; byte <= 22; ++byte) {
    for (const auto& entry : host.ComputeVarAttrs(ByteName(byte))->get_Type()->BitEntries()) {
      ++counts[entry->get_StatusClasses()->SetFlags()];
      ++entries;
    }
  }
  // Twenty-one bytes with all eight bits give 168, and bytes 12 and 22 add six entries each, for
  // 180.
  EXPECT_EQ(entries, 180);
  // The counts add up to the same total: 108 + 45 + 8 + 7 + 5 + 3 + 2 + 1 + 1 = 180.
  EXPECT_EQ(counts, (std::map<std::vector<std::int32_t>, int>{{{7, 9}, 108},
                                                              {{0}, 45},
                                                              {{6, 9}, 8},
                                                              {{1}, 7},
                                                              {{7}, 5},
                                                              {{2, 7, 9}, 3},
                                                              {{1, 7}, 2},
                                                              {{2, 7}, 1},
                                                              {{2}, 1}}));
}

// The same steps in three orders: bytes 0 to 16, 17 to 19 and 20 to 22.
TEST_F(TransmitterStatusTest, TheBytesTakeTheirStepsInThreeOrders) {
  const std::vector<std::string> with_help = {"Help", "Label", "Handling", "Classes", "Type"};
  const std::vector<std::string> classes_first = {"Label", "Classes", "Handling", "Type"};
  const std::vector<std::string> handling_first = {"Label", "Handling", "Classes", "Type"};
  // A fresh model is called directly with the host's kernel and component model. Every attribute
  // the procedure touches therefore passes through the recording wrapper and lands in the log.
  auto model = MakeRef<frame::DDDataModel>();
  for (int byte = 0; byte <= 22; ++byte) {
    SCOPED_TRACE(byte);
    EventLog log = NewLog();
    Ref<IHartVariable> obj{
        std::make_shared<RecordingVariable>(host.FindItem(ByteName(byte), host::kItemVariable)->AsVariable(), log)};
    std::string name = ByteName(byte);
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    // Bytes 17 to 22 take no Help step, which matches their lack of help. The three orders
    // otherwise differ only in whether Classes or Handling comes first.
    EXPECT_EQ(Steps(*log), byte <= 16 ? with_help : byte <= 19 ? classes_first : handling_first);
  }
}

TEST_F(TransmitterStatusTest, TheValidityIsTheHostsOwn) {
  // Running with both values shows that the result follows the flag stored on the variable rather
  // than a fixed answer.
  for (bool held : {true, false}) {
    auto obj = host.FindItem("xmtr_specific_status_7", host::kItemVariable)->AsVariable();
    obj->put_Validity(held);
    // Both procedures must report the value put here: one returns it, and the other leaves it on
    // the computed variable.
    EXPECT_EQ(host.ComputeVarValidity("xmtr_specific_status_7"), held);
    EXPECT_EQ(host.ComputeVarAttrs("xmtr_specific_status_7")->get_Validity(), held);
  }
}

}  // namespace
}  // namespace tarvelo::identity
