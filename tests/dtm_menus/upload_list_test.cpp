// The conditional upload list: which configuration variables it lists under which settings.
#include "dtm_menus/upload_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::view::EntryNames;
using testing_support::view::MenuEntries;
using Lines = std::vector<std::string>;

// The 42 unconditional entries, in order.
const Lines kAlways = {
    "SYSUNITMASSFLOW", "SYSUNITMASS", "SYSUNITVOLFLOW", "SYSUNITVOL", "SYSUNITSTDVOLFLOW", "SYSUNITSTDVOL",
    "SYSUNITDENSITY", "SYSUNITSTDDENSITY", "SYSUNITTEMPERATURE", "SYSUNITNOMINALDIAMETER", "SYSUNITPRESSURE",
    "SYSUNITARBITRARYMASS", "SYSUNITARBITRARYMASSFACTOR", "SYSUNITARBITRARYVOL", "SYSUNITARBITRARYVOLFACTOR",
    "SYSUNITARBITRARYDENSITY", "SYSUNITARBITRARYDENSITYFACTOR", "SYSUNITARBITRARYCONC", "SYSUNITARBITRARYCONCFACTOR",
    "HMILANGUAGE", "HMIDAMPING", "HMILCDCONTRAST", "HMIPRIVATECODE", "HMIASSIGNLINE", "HMIASSIGNLINEADD",
    "HMIASSIGNLINEMULTADD", "TOTASSIGN1", "TOTASSIGN2", "TOTUNITVOL2", "TOTASSIGN3", "CURROUTPASSIGN1",
    "COMMHARTTAGNAME", "COMMHARTBUSADDRESS", "PROCPARAASSIGNLOWFLOW", "PROCPARAEPD", "PROCPARAREFERENCEMODE",
    "SYSPARAINSTALLEDDIRECTION", "SYSPARADENSITYDAMPING", "SYSPARAFLOWDAMPING", "SYSPARAPOSITIVEZERORETURN",
    "SUPERVISIONRECEIPTFAILURE", "SUPERVISIONALARMDELAY"};

// Fixture for the conditional list. Each test starts from a host on which every setting that
// switches conditional entries reads 0 and the reference mode reads 1. In that state the list is
// the 42 unconditional entries plus the fixed reference density, and every other test measures its
// expectations against that state.
class UploadListTest : public ::testing::Test {
 protected:
  // InitAll runs first so that the variables exist before any value is written to them. The test
  // of totalizers and process settings calls this method again by hand to return to the baseline
  // between its cases.
  void SetUp() override {
    host.InitAll();
    for (const char* setting : {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN", "HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD",
                                "HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO", "TOTASSIGN1", "TOTASSIGN2", "TOTASSIGN3",
                                "CURROUTPASSIGN1", "CURROUTPSIMMODE1", "PROCPARAASSIGNLOWFLOW", "PROCPARAEPD"}) {
      // Each selector is written as a 16-bit Integer 0, the value under which its conditional
      // entries stay out of the list.
      Set(setting, 0);
    }
    // Reference mode 1 is the only baseline value that adds PROCPARAFIXREFDENSITY. Mode 0 swaps it
    // for three other entries, and mode 2 adds nothing at all.
    Set("PROCPARAREFERENCEMODE", 1);
  }
  // Set narrows the value to int16_t. Every value used in these tests is at most 87, so none of
  // them changes on the cast.
  void Set(const char* name, int value) { host.SetValue(name, Variant::Integer(static_cast<std::int16_t>(value))); }

  // The conditional entries that the list holds beyond the unconditional ones.
  Lines Extra() {
    // Extra looks up each name in kAlways and keeps the names it does not find, in the order the
    // menu gives them. A selector that is not in kAlways appears here when its condition lists it.
    // For example, HMIASSIGNLINEMULTMAIN = 4 yields the selector itself followed by its two
    // dependent entries.
    Lines names = EntryNames(host.ComputeMenuAttrs("upload_variables"));
    Lines extra;
    for (const auto& n : names) {
      if (std::find(kAlways.begin(), kAlways.end(), n) == kAlways.end()) extra.push_back(n);
    }
    return extra;
  }

  // Each test gets its own host, built over a new DDDataModel, so no value survives from one test
  // to the next.
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// With everything off, the list is kAlways plus one entry. Unlike the upload menu, no entry here
// carries a " [" flag suffix.
TEST_F(UploadListTest, AllSettingsOffListsTheUnconditionalEntriesAndTheFixedReferenceDensity) {
  auto menu = host.ComputeMenuAttrs("upload_variables");
  EXPECT_EQ(menu->get_Label(), "|en|Upload variables");
  Lines expected = kAlways;
  // PROCPARAREFERENCEMODE sits at index 35 of kAlways. The density entry therefore goes in at
  // index 36, which makes 43 names in all.
  auto at = std::find(expected.begin(), expected.end(), "PROCPARAREFERENCEMODE");
  expected.insert(at + 1, "PROCPARAFIXREFDENSITY");
  EXPECT_EQ(EntryNames(menu), expected);
  for (const auto& e : MenuEntries(menu)) EXPECT_EQ(e.find(" ["), std::string::npos) << e;
}

// Each case switches one selector, compares the extras and then sets the selector back to 0. The
// values probe the edges of ranges. For example, HMIASSIGNLINE = 53 lists HMIFORMAT but 54 lists
// nothing, and 9 and 10 both list nothing while 2 and 6 list a percentage entry.
TEST_F(UploadListTest, DisplayLinesListWhatTheirAssignmentGivesAMeaning) {
  struct Case {
    const char* setting;
    int value;
    Lines extra;
  };
  const Case cases[] = {
      {"HMIASSIGNLINE", 2, {"HMIHUNDREDPERCENTVAL", "HMIFORMAT"}},
      {"HMIASSIGNLINE", 6, {"HMIHUNDREDPERCVALSTDVOLFL", "HMIFORMAT"}},
      {"HMIASSIGNLINE", 9, {}},
      {"HMIASSIGNLINE", 10, {}},
      {"HMIASSIGNLINE", 53, {"HMIFORMAT"}},
      {"HMIASSIGNLINE", 54, {}},
      {"HMIASSIGNLINE", 86, {"HMIFORMAT"}},
      {"HMIASSIGNLINE", 87, {}},
      {"HMIASSIGNLINEMULTMAIN", 4, {"HMIASSIGNLINEMULTMAIN", "HMIHUNDREDPERCENTVALMULTMAIN", "HMIFORMATMULTMAIN"}},
      {"HMIASSIGNLINEMULTMAIN", 6, {"HMIHUNDREDPERCVALSTDVOLFLMULTMAIN", "HMIFORMATMULTMAIN"}},
      {"HMIASSIGNLINEADD", 11, {"HMIHUNDREDPERCENTVALADD", "HMIDISPLAYMODEADD"}},
      {"HMIASSIGNLINEADD", 12, {"HMIHUNDREDPERCVALSTDVOLFLADD", "HMIDISPLAYMODEADD"}},
      {"HMIASSIGNLINEADD", 13, {"HMIFORMATADD"}},
      {"HMIASSIGNLINEMULTADD", 10, {"HMIHUNDREDPERCENTVALMULTADD", "HMIDISPLAYMODEMULTADD"}},
      {"HMIASSIGNLINEINFO", 6, {"HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIFORMATINFO"}},
      {"HMIASSIGNLINEINFO", 10, {"HMIASSIGNLINEINFO", "HMIHUNDREDPERCENTVALINFO", "HMIDISPLAYMODEINFO"}},
      {"HMIASSIGNLINEMULTINFO", 2,
       {"HMIASSIGNLINEMULTINFO", "HMIHUNDREDPERCENTVALMULTINFO", "HMIFORMATMULTINFO"}},
      {"HMIASSIGNLINEMULTINFO", 12, {"HMIHUNDREDPERCVALSTDVOLFLMULTINFO", "HMIDISPLAYMODEMULTINFO"}},
  };
  for (const Case& c : cases) {
    // The trace labels each failure with the setting and value that produced it.
    SCOPED_TRACE(std::string(c.setting) + " = " + std::to_string(c.value));
    Set(c.setting, c.value);
    Lines expected = c.extra;
    // The density entry comes after every display-line entry in list order, so it belongs at the
    // end of every expected list of extras.
    expected.push_back("PROCPARAFIXREFDENSITY");
    EXPECT_EQ(Extra(), expected);
    // This restores the baseline. Without it, the extras of one case would leak into the lists of
    // the cases after it.
    Set(c.setting, 0);
  }
}

// The menu procedure is called directly with a RecordingKernel wrapped around the host's kernel,
// so every variable it reads is counted. All selectors are at their baseline of 0. The exact
// counts pin down how the conditions are evaluated: evaluation that stopped at the first deciding
// term would lower them.
TEST_F(UploadListTest, TheFormatTestReadsItsLineNineTimes) {
  auto log = testing_support::NewLog();
  auto recording = MakeRef<testing_support::RecordingKernel>(host.Kernel(), log);
  Ref<host::IHartKernel> kernel = recording;
  // This finds the registered menu object. The procedure then fills it through the recording
  // kernel instead of going through host.ComputeMenuAttrs, which would bypass the recorder.
  auto obj = host.FindItem("upload_variables", host::kItemMenu)->AsMenu();
  ComputeMenuAttrs_upload_variables(kernel, host.ComponentModel(), obj);
  // Main line: 2 percent + 1 corrected percent + 9 format comparisons.
  EXPECT_EQ(recording->Count("Variable", "HMIASSIGNLINE"), 12);
  // Additional line: 4 + 2 + 9 + 2.
  EXPECT_EQ(recording->Count("Variable", "HMIASSIGNLINEADD"), 17);
  // Current output 1 off: the simulation switch is not read.
  EXPECT_EQ(recording->Count("Variable", "CURROUTPSIMMODE1"), 0);
  // Current output 1 is off, yet its assignment is still read twice while the list is built.
  EXPECT_EQ(recording->Count("Variable", "CURROUTPASSIGN1"), 2);
}

// Each case can set several variables, so it starts from a fresh SetUp instead of undoing its own
// writes. Some traced outcomes: CURROUTPSIMMODE1 = 1 alone adds nothing, because the simulation
// value needs CURROUTPASSIGN1 = 3 as well. TOTASSIGN3 = 10 lists TOTMODE3 with no unit.
// PROCPARAEPD = 2 lists nothing, while 1 lists three entries.
TEST_F(UploadListTest, TotalizersCurrentOutputAndProcessSettings) {
  struct Case {
    std::map<std::string, int> settings;
    Lines extra;  // with the reference mode left at 1 unless set
  };
  const Case cases[] = {
      {{{"TOTASSIGN1", 1}}, {"TOTUNITMASS1", "TOTMODE1", "PROCPARAFIXREFDENSITY"}},
      {{{"TOTASSIGN1", 5}}, {"TOTUNITVOL1", "TOTMODE1", "PROCPARAFIXREFDENSITY"}},
      {{{"TOTASSIGN2", 1}}, {"TOTUNITMASS2", "TOTMODE2", "PROCPARAFIXREFDENSITY"}},
      {{{"TOTASSIGN3", 9}}, {"TOTUNITSTDVOL3", "TOTMODE3", "PROCPARAFIXREFDENSITY"}},
      {{{"TOTASSIGN3", 10}}, {"TOTMODE3", "PROCPARAFIXREFDENSITY"}},
      {{{"CURROUTPASSIGN1", 3}},
       {"CURROUTPSPAN1", "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL20MA1", "CURROUTPMEASURINGMODE1",
        "CURROUTPTIMECONST1", "CURROUTPFAILSAFEMODE1", "CURROUTPSIMMODE1", "PROCPARAFIXREFDENSITY"}},
      {{{"CURROUTPASSIGN1", 3}, {"CURROUTPSIMMODE1", 1}},
       {"CURROUTPSPAN1", "CURROUTPASSIGNEDVAL04MA1", "CURROUTPASSIGNEDVAL20MA1", "CURROUTPMEASURINGMODE1",
        "CURROUTPTIMECONST1", "CURROUTPFAILSAFEMODE1", "CURROUTPSIMMODE1", "CURROUTPSIMVAL1",
        "PROCPARAFIXREFDENSITY"}},
      {{{"CURROUTPSIMMODE1", 1}}, {"PROCPARAFIXREFDENSITY"}},
      {{{"PROCPARAASSIGNLOWFLOW", 2}},
       {"PROCPARALOWFLOWCUTONVAL", "PROCPARALOWFLOWCUTHYST", "PROCPARAPRESSSHOCKSUPRESSION", "PROCPARAFIXREFDENSITY"}},
      {{{"PROCPARAEPD", 1}},
       {"PROCPARAEPDEMPTYADJUST", "PROCPARAEPDFULLADJUST", "PROCPARAEPDRESPONSETIME", "PROCPARAFIXREFDENSITY"}},
      {{{"PROCPARAEPD", 2}}, {"PROCPARAFIXREFDENSITY"}},
      {{{"PROCPARAREFERENCEMODE", 0}}, {"PROCPARAEXPCOEFLIN", "PROCPARAEXPCOEFSQR", "PROCPARAREFERENCETEMP"}},
      {{{"PROCPARAREFERENCEMODE", 2}}, {}},
  };
  for (const Case& c : cases) {
    // This runs the fixture's SetUp again, which calls InitAll and rewrites the baseline values,
    // so no case inherits the settings of the one before it.
    SetUp();
    std::string what;
    // std::map iterates in name order, so the trace text lists the settings alphabetically,
    // whatever order the case wrote them in.
    for (const auto& [name, value] : c.settings) {
      Set(name.c_str(), value);
      what += name + "=" + std::to_string(value) + " ";
    }
    SCOPED_TRACE(what);
    EXPECT_EQ(Extra(), c.extra);
  }
}

// Every selector is switched on at once, which gives 42 unconditional entries plus 38 conditional
// ones. The slices check that the conditional entries sit inside the list next to the
// unconditional ones they belong to, not after them. HMIASSIGNLINEADD, for example, moves to index
// 29, after the blocks for the main line and the multiple main line.
TEST_F(UploadListTest, EntriesKeepTheirPlaceWhateverTheValues) {
  for (const char* setting : {"HMIASSIGNLINE", "HMIASSIGNLINEMULTMAIN", "HMIASSIGNLINEADD", "HMIASSIGNLINEMULTADD",
                              "HMIASSIGNLINEINFO", "HMIASSIGNLINEMULTINFO"}) {
    Set(setting, 2);
  }
  Set("TOTASSIGN1", 2);
  Set("TOTASSIGN2", 1);
  Set("TOTASSIGN3", 3);
  Set("CURROUTPASSIGN1", 1);
  Set("CURROUTPSIMMODE1", 1);
  Set("PROCPARAASSIGNLOWFLOW", 1);
  Set("PROCPARAEPD", 1);
  Set("PROCPARAREFERENCEMODE", 0);
  Lines names = EntryNames(host.ComputeMenuAttrs("upload_variables"));
  // The size is asserted first so that the fixed slices and back() below never reach past the end.
  ASSERT_EQ(names.size(), 80u);
  EXPECT_EQ(Lines(names.begin() + 24, names.begin() + 32),
            (Lines{"HMIHUNDREDPERCENTVAL", "HMIFORMAT", "HMIASSIGNLINEMULTMAIN", "HMIHUNDREDPERCENTVALMULTMAIN",
                   "HMIFORMATMULTMAIN", "HMIASSIGNLINEADD", "HMIHUNDREDPERCENTVALADD", "HMIFORMATADD"}));
  EXPECT_EQ(Lines(names.begin() + 41, names.begin() + 52),
            (Lines{"TOTASSIGN1", "TOTUNITVOL1", "TOTMODE1", "TOTASSIGN2", "TOTUNITVOL2", "TOTUNITMASS2", "TOTMODE2",
                   "TOTASSIGN3", "TOTUNITSTDVOL3", "TOTMODE3", "CURROUTPASSIGN1"}));
  // SUPERVISIONALARMDELAY stays last: no conditional entry is placed after it, even with every
  // setting on.
  EXPECT_EQ(names.back(), "SUPERVISIONALARMDELAY");
}

}  // namespace
}  // namespace tarvelo::dtm_menus
