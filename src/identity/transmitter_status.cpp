/*
 * Builds the attributes of the 23 transmitter-specific status bytes from constant tables: one
 * table of defined bits per byte, each bit with its mask value, text and status classes, and one
 * row per byte with its help number, bit limit and the order of its attribute steps. Each exported
 * procedure passes its byte number to StatusByteAttrs. That function looks up the row and sets
 * help (bytes 0 to 16 only), label, read-only handling and classes 8, 9 and 10 in the row's order.
 * StatusByteType then turns the bit table into bit entries. Classes packs class indices into a
 * mask at compile time, and ClassIndices unpacks it in ascending order; nothing is cached, so
 * every request rebuilds the entries.
 */
#include "identity/transmitter_status.hpp"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

namespace {

// A status-class set as a mask, bit i for class i; the flags are set in ascending order.
using ClassMask = std::uint32_t;

// Sets bit i of the mask for each listed index i, so duplicates change nothing and the order given
// does not matter. Being consteval, it runs only at compile time, so an index of 32 or more, or a
// negative one, stops the build instead of yielding a mask. Example: {2, 7, 9} gives 0x4 | 0x80 |
// 0x200 = 0x284.
consteval ClassMask Classes(std::initializer_list<int> indices) {
  ClassMask mask = 0;
  for (int index : indices) mask |= ClassMask{1} << index;
  return mask;
}

// The nine class sets the tables use; each name lists its class indices, so k2_7_9 holds classes
// 2, 7 and 9. A new combination needs a new constant built with Classes.
constexpr ClassMask k0 = Classes({0});
constexpr ClassMask k1 = Classes({1});
constexpr ClassMask k2 = Classes({2});
constexpr ClassMask k7 = Classes({7});
constexpr ClassMask k1_7 = Classes({1, 7});
constexpr ClassMask k2_7 = Classes({2, 7});
constexpr ClassMask k6_9 = Classes({6, 9});
constexpr ClassMask k7_9 = Classes({7, 9});
constexpr ClassMask k2_7_9 = Classes({2, 7, 9});

// Scans indices 0 to 31, the whole width of ClassMask, and collects those whose bit is set. The
// result is therefore ascending and has no duplicates, and a zero mask yields an empty vector.
// Example: 0x284 gives {2, 7, 9}.
std::vector<std::int32_t> ClassIndices(ClassMask mask) {
  std::vector<std::int32_t> indices;
  for (std::int32_t index = 0; index < 32; ++index) {
    if ((mask >> index) & 1U) indices.push_back(index);
  }
  return indices;
}

// One defined bit: its value, the name the entry shows, its status classes.
struct StatusBit {
  // The bit's mask value within the byte (0x80 down to 0x01), not its position; it goes unchanged
  // into the bit entry.
  std::int32_t bit;
  // Text without a language marker; StatusByteType prefixes "|en|", so it reaches the host as an
  // English text only. Several bits repeat a text, and each still becomes its own entry.
  std::string_view name;
  // Unpacked by ClassIndices into ascending indices for the bit entry.
  ClassMask classes;
};

// clang-format off
// The bits of each byte, from the highest bit down; a bit not listed is undefined.
constexpr StatusBit kByte0[] = {
    {0x80, "COM HW-ROM/RAM", k0},
    {0x40, "COM SW-EEPROM",  k1},
    {0x20, "COM HW-EEPROM",  k0},
    {0x10, "AMP SW-ROM/RAM", k1},
    {0x08, "AMP HW-ROM/RAM", k0},
    {0x04, "AMP SW-EEPROM",  k1},
    {0x02, "AMP HW-EEPROM",  k0},
    {0x01, "CRITICAL FAIL",  k0},
};
// Bit 0x20 shares its text with byte 3 bit 0x10; both carry class 0, but they are separate entries
// of separate variables.
constexpr StatusBit kByte1[] = {
    {0x80, "HW-0 SUBMODUL",  k0},
    {0x40, "HW-COMMODUL",    k0},
    {0x20, "A/C COMPATIB",   k0},
    {0x10, "TRANSM SW-DAT",  k1},
    {0x08, "TRANSM HW-DAT",  k0},
    {0x04, "SENSOR SW-DAT",  k1},
    {0x02, "SENSOR HW-DAT",  k0},
    {0x01, "COM SW-ROM/RAM", k1},
};
// Every defined bit of this byte carries class 0 alone.
constexpr StatusBit kByte2[] = {
    {0x80, "SENSOR INCOMPATIBLE 90", k0},
    {0x40, "SENSOR UP CH2 93",       k0},
    {0x20, "SENSOR UP CH1 93",       k0},
    {0x10, "SENSOR UP 90",           k0},
    {0x08, "SENSOR DOWN CH2 93",     k0},
    {0x04, "SENSOR DOWN CH1 93",     k0},
    {0x02, "SENSOR DOWN 90",         k0},
    {0x01, "HW-1SUBMODUL",           k0},
};
// The save and load bits carry class 7 alone, as do those of byte 4, rather than the pair 7 and 9.
constexpr StatusBit kByte3[] = {
    {0x80, "SAVE T-DAT",                 k7},
    {0x40, "LOAD T-DAT",                 k7},
    {0x20, "T-DAT NO HW",                k0},
    {0x10, "A/C COMPATIB",               k0},
    {0x08, "CHECKSUM TOT.",              k1},
    {0x04, "GAIN ERROR AMP",             k0},
    {0x02, "SENSOR INCOMPATIBLE CH2 93", k0},
    {0x01, "SENSOR INCOMPATIBLE CH1 93", k0},
};
constexpr StatusBit kByte4[] = {
    {0x80, "REF.VOLT COM",   k0},
    {0x40, "POWER BRK.DWN.", k0},
    {0x20, "COMMUNIC I/O",   k0},
    {0x10, "COMMUNIC I/O",   k0},
    {0x08, "COMMUNIC. SENS", k0},
    {0x04, "SAVE S-DAT",     k7},
    {0x02, "LOAD S-DAT",     k7},
    {0x01, "S-DAT NO HW",    k0},
};
// Only 0x80 carries classes 7 and 9; every other bit here has class 0.
constexpr StatusBit kByte5[] = {
    {0x80, "STACK CURR 1",     k7_9},
    {0x40, "H-VOLT COMMUNIC.", k0},
    {0x20, "L-VOLT COMMUNIC.", k0},
    {0x10, "H-VOLT AMPLIFIER", k0},
    {0x08, "L-VOLT AMPLIFIER", k0},
    {0x04, "H-VOLT P-SUPP",    k0},
    {0x02, "L-VOLT P-SUPP",    k0},
    {0x01, "TOL.COIL CURR.",   k0},
};
constexpr StatusBit kByte6[] = {
    {0x80, "STACK PULSE 1",   k7_9},
    {0x40, "STACK FREQ.OUT4", k7_9},
    {0x20, "STACK FREQ.OUT3", k7_9},
    {0x10, "STACK FREQ.OUT2", k7_9},
    {0x08, "STACK FREQ.OUT1", k7_9},
    {0x04, "STACK CURR.OUT4", k7_9},
    {0x02, "STACK CURR.OUT3", k7_9},
    {0x01, "STACK CURR.OUT2", k7_9},
};
constexpr StatusBit kByte7[] = {
    {0x80, "RANGE FREQ 1",  k7_9},
    {0x40, "RANGE CURR 4",  k7_9},
    {0x20, "RANGE CURR 3",  k7_9},
    {0x10, "RANGE CURR 2",  k7_9},
    {0x08, "RANGE CURR 1",  k7_9},
    {0x04, "STACK PULSE 4", k7_9},
    {0x02, "STACK PULSE 3", k7_9},
    {0x01, "STACK PULSE 2", k7_9},
};
constexpr StatusBit kByte8[] = {
    {0x80, "TOT. OVERFLOW", k7_9},
    {0x40, "RANGE PULSE 4", k7_9},
    {0x20, "RANGE PULSE 3", k7_9},
    {0x10, "RANGE PULSE 2", k7_9},
    {0x08, "RANGE PULSE 1", k7_9},
    {0x04, "RANGE FREQ 4",  k7_9},
    {0x02, "RANGE FREQ 3",  k7_9},
    {0x01, "RANGE FREQ 2",  k7_9},
};
// The pairs of equal texts do not share their status classes: 0x08 has 2, 7 and 9, 0x04 only 2 and 7.
constexpr StatusBit kByte9[] = {
    {0x80, "EL.DYN.SENSOR",  k0},
    {0x40, "EL.DYN.SENSOR",  k0},
    {0x20, "CARR.TEMP.LIM",  k2_7_9},
    {0x10, "CARR.TEMP.LIM",  k2_7_9},
    {0x08, "FLUIDTEMP. LIM", k2_7_9},
    {0x04, "FLUIDTEMP. LIM", k2_7},
    {0x02, "FREQ. LIMIT",    k7_9},
    {0x01, "FREQ. LIMIT",    k7_9},
};
// Three bits share "AMP.FAULT", so the host gets three entries with equal text and distinct
// values.
constexpr StatusBit kByte10[] = {
    {0x80, "EMPTY PIPE",            k7_9},
    {0x40, "SIGNAL TOO LOW CH2 93", k0},
    {0x20, "SIGNAL TOO LOW CH1 93", k0},
    {0x10, "SIGNAL TOO LOW 90",     k0},
    {0x08, "AMP.FAULT",             k0},
    {0x04, "AMP.FAULT",             k0},
    {0x02, "AMP.FAULT",             k0},
    {0x01, "EL.DYN.SENSOR",         k0},
};
// 0x04 and 0x02 carry classes 6 and 9, unlike the 7 and 9 of their neighbours.
constexpr StatusBit kByte11[] = {
    {0x80, "BATCH QUANTITY",   k7_9},
    {0x40, "BATCH TIME",       k7_9},
    {0x20, "EPD FULL?EMPTY",   k7_9},
    {0x10, "EPD FULL=EMPTY",   k7_9},
    {0x08, "EPD FAILURE",      k7_9},
    {0x04, "EPD ADJ. NOT OK",  k6_9},
    {0x02, "ZERO ADJ. NOT OK", k6_9},
    {0x01, "FLOW RANGE",       k7_9},
};
// Bits 0x08 and 0x04 are undefined.
constexpr StatusBit kByte12[] = {
    {0x80, "DOWNLOAD ACTIVE",          k7_9},
    {0x40, "SOUND VELOC.RANGE CH2 93", k7_9},
    {0x20, "SOUND VELOC.RANGE CH1 93", k7_9},
    {0x10, "SOUND VELOC.RANGE 90",     k7_9},
    {0x02, "BATCH TIME",               k7_9},
    {0x01, "PROGRESS NOTE",            k7_9},
};
constexpr StatusBit kByte13[] = {
    {0x80, "NOISE LIMIT",     k7_9},
    {0x40, "TUBE NOT OSC.",   k7_9},
    {0x20, "OSC.AMP.LIM.",    k7_9},
    {0x10, "BATCH RUNNING",   k7_9},
    {0x08, "BATCH HOLD",      k7_9},
    {0x04, "BATCH RUNNING",   k7_9},
    {0x02, "EPD ADJ.RUNNING", k7_9},
    {0x01, "UPLOAD ACTIVE",   k7_9},
};
constexpr StatusBit kByte14[] = {
    {0x80, "SIM.CURR.OUT 1",          k7_9},
    {0x40, "POS.ZERO-RET.CH1&CH2 93", k7_9},
    {0x20, "POS.ZERO-RET.CH2 93",     k7_9},
    {0x10, "POS.ZERO-RET.CH1 93",     k7_9},
    {0x08, "POS.ZERO-RET.",           k7_9},
    {0x04, "INITIALIZATION CH2 93",   k7_9},
    {0x02, "INITIALIZATION CH1 93",   k7_9},
    {0x01, "INITIALIZATION 90",       k7_9},
};
constexpr StatusBit kByte15[] = {
    {0x80, "SIM.PULSE 1",    k7_9},
    {0x40, "SIM.FREQ.OUT 4", k7_9},
    {0x20, "SIM.FREQ.OUT 3", k7_9},
    {0x10, "SIM.FREQ.OUT 2", k7_9},
    {0x08, "SIM.FREQ.OUT 1", k7_9},
    {0x04, "SIM.CURR.OUT 4", k7_9},
    {0x02, "SIM.CURR.OUT 3", k7_9},
    {0x01, "SIM.CURR.OUT 2", k7_9},
};
constexpr StatusBit kByte16[] = {
    {0x80, "SIM.STAT./REL.OUT 1", k7_9},
    {0x40, "SIM.STAT.OUT 4",      k7_9},
    {0x20, "SIM.STAT.OUT 3",      k7_9},
    {0x10, "SIM.STAT.OUT 2",      k7_9},
    {0x08, "SIM.STAT.OUT 1",      k7_9},
    {0x04, "SIM.PULSE 4",         k7_9},
    {0x02, "SIM.PULSE 3",         k7_9},
    {0x01, "SIM.PULSE 2",         k7_9},
};
constexpr StatusBit kByte17[] = {
    {0x80, "SIM.STATUS.IN 1",     k7_9},
    {0x40, "SIM.CURR.IN 4",       k7_9},
    {0x20, "SIM.CURR.IN 3",       k7_9},
    {0x10, "SIM.CURR.IN 2",       k7_9},
    {0x08, "SIM.CURR.IN 1",       k7_9},
    {0x04, "SIM.STAT./REL.OUT 4", k7_9},
    {0x02, "SIM.STAT./REL.OUT 3", k7_9},
    {0x01, "SIM.STAT./REL.OUT 2", k7_9},
};
// The two channel bits 0x80 and 0x40 carry classes 1 and 7; the rest carry 7 and 9.
constexpr StatusBit kByte18[] = {
    {0x80, "SIM.MEASUR.CH2",   k1_7},
    {0x40, "SIM.MEASUR.CH1",   k1_7},
    {0x20, "SIM.MASSFLOW",     k7_9},
    {0x10, "SIM.MEASURAND 90", k7_9},
    {0x08, "SIM.FAILSAFE",     k7_9},
    {0x04, "SIM.STATUS.IN 4",  k7_9},
    {0x02, "SIM.STATUS.IN 3",  k7_9},
    {0x01, "SIM.STATUS.IN 2",  k7_9},
};
// 0x04 is the only bit in this byte with a single class, class 2.
constexpr StatusBit kByte19[] = {
    {0x80, "DENS.DEV. LIMIT", k7_9},
    {0x40, "M.FL.DEV. LIMIT", k7_9},
    {0x20, "FLOW LIMIT",      k7_9},
    {0x10, "NOISE LIMIT",     k7_9},
    {0x08, "NOISE LIMIT",     k7_9},
    {0x04, "FLUID INHOM.",    k2},
    {0x02, "EXC.CURR. LIMIT", k7_9},
    {0x01, "EMPTY PIPE",      k7_9},
};
// 0x20 carries classes 6 and 9, like the other "NOT OK" bits.
constexpr StatusBit kByte20[] = {
    {0x80, "ZERO ADJ.RUNNING CH1 93", k7_9},
    {0x40, "MEAS.FLUID RUNNING",      k7_9},
    {0x20, "ZERO ADJ.NOT OK",         k6_9},
    {0x10, "ZERO ADJ.RUNNING",        k7_9},
    {0x08, "EL.DYN.SENS. LIMIT",      k7_9},
    {0x04, "T.DAMP.DEV. LIMIT",       k7_9},
    {0x02, "TEMP.DEV. LIMIT",         k7_9},
    {0x01, "REF.D.DEV. LIMIT",        k7_9},
};
// The three "NOT OK" bits carry classes 6 and 9; the running bits carry 7 and 9.
constexpr StatusBit kByte21[] = {
    {0x80, "WALL THICKNESS CALIBR.RUN CH1 93", k7_9},
    {0x40, "WALL THICKNESS MEAS.RUN CH2 93",   k7_9},
    {0x20, "WALL THICKNESS MEAS.RUN CH1 93",   k7_9},
    {0x10, "ZERO ADJ.CH1&CH2 NOT OK",          k6_9},
    {0x08, "ZERO ADJ.CH2 NOT OK",              k6_9},
    {0x04, "ZERO ADJ.CH1 NOT OK",              k6_9},
    {0x02, "ZERO ADJ.RUNNING CH1&CH2 93",      k7_9},
    {0x01, "ZERO ADJ.RUNNING CH2 93",          k7_9},
};
// Bits 0x80 and 0x40 are undefined, so the bit limit is 32.
constexpr StatusBit kByte22[] = {
    {0x20, "SW-F-CHIP",                        k7_9},
    {0x10, "HW-F-CHIP",                        k7_9},
    {0x08, "2ND MODULE NO APP.",               k7},
    {0x04, "WALL THICKNESS CALIBR.CH2 NOT OK", k6_9},
    {0x02, "WALL THICKNESS CALIBR.CH1 NOT OK", k6_9},
    {0x01, "WALL THICKNESS CALIBR.RUN CH2 93", k7_9},
};
// clang-format on

// The bytes take the same steps in three orders.
enum class Steps {
  // SetHelp, SetLabel, ReadOnlyHandling, then SetClasses. This is the only order that sets a help,
  // so only rows with this order have their help number read.
  kHelpLabelHandlingClasses,  // bytes 0 to 16
  // SetLabel, SetClasses, then ReadOnlyHandling; no help is set.
  kLabelClassesHandling,      // bytes 17 to 19
  // SetLabel, ReadOnlyHandling, then SetClasses: the first order without its help step.
  kLabelHandlingClasses,      // bytes 20 to 22
};

// One row of kStatusBytes, holding what StatusByteAttrs and StatusByteType need for one byte.
struct StatusByte {
  // Read only when steps is kHelpLabelHandlingClasses. The rows with other orders carry 0, which
  // is never used; the step, not this value, decides whether a help is set.
  int help_number;  // 0: the byte has no help
  // Passed as is to BitEnumeratedType. It is 128 for every byte whose highest defined bit is 0x80,
  // and 32 for byte 22, whose highest defined bit is 0x20.
  std::int32_t bit_limit;
  // Points into one of the constant byte tables, which live for the whole program; entries are
  // produced in its order, highest bit first.
  std::span<const StatusBit> bits;
  // Chooses the branch of the switch in StatusByteAttrs.
  Steps steps;
};

// By byte number. The help numbers skip 7 to 14: byte 6 is "Byte 15".
// clang-format off
constexpr StatusByte kStatusBytes[] = {
    { 1, 128, kByte0,  Steps::kHelpLabelHandlingClasses},
    { 2, 128, kByte1,  Steps::kHelpLabelHandlingClasses},
    { 3, 128, kByte2,  Steps::kHelpLabelHandlingClasses},
    { 4, 128, kByte3,  Steps::kHelpLabelHandlingClasses},
    { 5, 128, kByte4,  Steps::kHelpLabelHandlingClasses},
    { 6, 128, kByte5,  Steps::kHelpLabelHandlingClasses},
    {15, 128, kByte6,  Steps::kHelpLabelHandlingClasses},
    {16, 128, kByte7,  Steps::kHelpLabelHandlingClasses},
    {17, 128, kByte8,  Steps::kHelpLabelHandlingClasses},
    {18, 128, kByte9,  Steps::kHelpLabelHandlingClasses},
    {19, 128, kByte10, Steps::kHelpLabelHandlingClasses},
    {20, 128, kByte11, Steps::kHelpLabelHandlingClasses},
    {21, 128, kByte12, Steps::kHelpLabelHandlingClasses},
    {22, 128, kByte13, Steps::kHelpLabelHandlingClasses},
    {23, 128, kByte14, Steps::kHelpLabelHandlingClasses},
    {24, 128, kByte15, Steps::kHelpLabelHandlingClasses},
    {25, 128, kByte16, Steps::kHelpLabelHandlingClasses},
    { 0, 128, kByte17, Steps::kLabelClassesHandling},
    { 0, 128, kByte18, Steps::kLabelClassesHandling},
    { 0, 128, kByte19, Steps::kLabelClassesHandling},
    { 0, 128, kByte20, Steps::kLabelHandlingClasses},
    { 0, 128, kByte21, Steps::kLabelHandlingClasses},
    { 0,  32, kByte22, Steps::kLabelHandlingClasses},
};
// clang-format on

// The status-byte help; the help number stands at the same place in every language.
std::string StatusByteHelp(int help_number) {
  // The same number goes into all four texts. Example: row 6 gives "15", so STATUS 6 carries the
  // help text of Byte 15.
  const std::string n = std::to_string(help_number);
  // The four texts go to JoinTexts in this order. Only the fourth has a space before its dash, so
  // each text keeps its own spacing around the number.
  return JoinTexts("Field Device Specific Status Byte " + n +
                       "- Data that has Field Device status information relating to: failures / warnings / "
                       "status of process's.",
                   "Octet d'état d'instrument " + n +
                       "- Octet contenant des informations d'état relatives à des défaillances / des "
                       "avertissements / des procédés.",
                   "Feldgerätspezifischer Zustand Byte " + n +
                       "- Daten über feldgerätespezifische Informationen wie: Ausfall / Warnungen / "
                       "Prozeßzustand.",
                   "fwi-rudodebaisu supesifwiltuku sute-tasu baito " + n +
                       " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno "
                       "de-tadesu.");
}

// Builds one BitEntry per defined bit, in table order, and then hands all entries with the row's
// bit limit to BitEnumeratedType in a single call. Undefined bits get no entry, so byte 12 yields
// six entries.
void StatusByteType(const Ref<IHartVariable>& obj, const StatusByte& byte) {
  std::vector<BitEntry> entries;
  for (const StatusBit& bit : byte.bits) {
    // Each entry takes the mask value, the name behind "|en|", the ascending class indices and an
    // empty last member. Example: byte 9 bit 0x04 gives {0x04, "|en|FLUIDTEMP. LIM", {2, 7}, {}}.
    entries.push_back(BitEntry{bit.bit, "|en|" + std::string(bit.name), ClassIndices(bit.classes), {}});
  }
  BitEnumeratedType(obj, byte.bit_limit, entries);
}

// Label, help where the byte has one, read only, classes 8, 9 and 10, and the bit entries.
Ref<IHartVariable> StatusByteAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int number) {
  // number indexes kStatusBytes directly, with no range check; the procedures below pass only 0 to
  // 22, the table's 23 rows.
  const StatusByte& byte = kStatusBytes[number];
  // The label uses the byte number, not the help number. Byte 6 is labelled "|en|STATUS 6" while
  // its help names 15.
  const std::string label = "|en|STATUS " + std::to_string(number);
  // The cases make the same calls apart from SetHelp and differ only in their order. The row's
  // steps value alone picks the sequence, so moving a byte to another order means editing only its
  // row.
  switch (byte.steps) {
    case Steps::kHelpLabelHandlingClasses:
      SetHelp(obj, StatusByteHelp(byte.help_number));
      SetLabel(obj, label);
      ReadOnlyHandling(kernel, model, obj);
      SetClasses(kernel, model, obj, {8, 9, 10});
      break;
    case Steps::kLabelClassesHandling:
      SetLabel(obj, label);
      SetClasses(kernel, model, obj, {8, 9, 10});
      ReadOnlyHandling(kernel, model, obj);
      break;
    case Steps::kLabelHandlingClasses:
      SetLabel(obj, label);
      ReadOnlyHandling(kernel, model, obj);
      SetClasses(kernel, model, obj, {8, 9, 10});
      break;
  }
  // The bit entries come last in every order, after label, handling and classes.
  StatusByteType(obj, byte);
  return obj;
}

}  // namespace

// Each of the 23 procedures binds the number in its name to StatusByteAttrs. That number is both
// the row of kStatusBytes and the number in the label, so a procedure and its registration entry
// must carry the same number.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 0);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 3);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 4);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 5);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_6(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 6);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_7(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 7);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_8(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 8);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_9(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 9);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_10(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 10);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_11(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 11);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_12(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 12);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_13(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 13);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_14(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 14);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_15(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 15);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_16(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 16);
}
// From byte 17 on, the rows carry help number 0 and an order without SetHelp, so these bytes get
// no help text.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_17(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 17);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_18(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 18);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_19(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 19);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_20(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 20);
}
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_21(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 21);
}
// Byte 22 is the one row with bit limit 32; its bits 0x80 and 0x40 have no entry.
Ref<IHartVariable> ComputeVarAttrs_xmtr_specific_status_22(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return StatusByteAttrs(kernel, model, obj, 22);
}

}  // namespace tarvelo::identity
