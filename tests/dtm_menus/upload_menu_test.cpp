// The upload menu: the same flat list of the parameter set whatever the device holds.
#include "dtm_menus/upload_menu.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::dtm_menus {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::view::MenuEntries;

// SetUp registers every item so that ComputeMenuAttrs can find UploadMenuDTM by name.
class UploadMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

// The entries are compared as formatted text. The name comes before '/', and the test counts an
// entry ending in " [1]" as read-only.
TEST_F(UploadMenuTest, ListsTheParameterSetWithTheReadOnlyEntriesMarked) {
  // Nothing fitted, no option, locked: the list does not change.
  for (const char* slot : {"HWBLOCKTABLEENTRY2", "HWBLOCKTABLEENTRY3", "HWBLOCKTABLEENTRY4"}) {
    // No code matches 255, so every module slot is reported empty. The conditions tests check
    // this.
    host.SetValue(slot, Variant::Integer(255));
  }
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  auto menu = host.ComputeMenuAttrs("UploadMenuDTM");
  EXPECT_EQ(menu->get_Label(), "UPLOAD_MENU_DTM");
  auto entries = MenuEntries(menu);
  // Asserting the size keeps the indexed checks below, up to entry 557, inside the list.
  ASSERT_EQ(entries.size(), 558u);
  EXPECT_EQ(entries[0], "COMMHARTTAGNAME/0");
  EXPECT_EQ(entries[6], "HMISTATELOCKING/0");
  EXPECT_EQ(entries[42], "TOTSUMINVENT/0 [1]");
  EXPECT_EQ(entries[89], "VERSIONINFOFCTCHIPPRODID/0 [1]");
  EXPECT_EQ(entries[90], "VERSIONINFOINPOUTPTYPE/0");
  EXPECT_EQ(entries[92], "VERSIONINFOINPOUTPHWID/0 [1]");
  EXPECT_EQ(entries[93], "VERSIONINFOINPOUTPSWREV/0");
  EXPECT_EQ(entries[96], "VERSIONINFOSUBINPOUTPTYPE1/0");
  EXPECT_EQ(entries[115], "VERSIONINFOSUBINPOUTPHWREV4/0");
  EXPECT_EQ(entries[119], "VERSIONINFOSUBINPOUTPPRODID4/0 [1]");
  EXPECT_EQ(entries[120], "SERVICECORIOLISOSCFREQUENCY/0 [1]");
  EXPECT_EQ(entries[232], "tag/0 [1]");
  EXPECT_EQ(entries[557], "SERVICECORIOLISPROCPARAPRESSURE/0 [1]");

  std::set<std::string> names;
  int read_only = 0;
  for (const auto& e : entries) {
    // The name is taken as the text before '/'. The set's size later equals the entry count of
    // 558, which proves that no variable is listed twice.
    names.insert(e.substr(0, e.find('/')));
    // A flag is either absent or " [1]". " [0]" never appears.
    EXPECT_EQ(e.find(" [0]"), std::string::npos) << e;
    read_only += e.find(" [1]") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(names.size(), 558u);
  // 98 of the 558 entries are marked read-only.
  EXPECT_EQ(read_only, 98);
  // Every entry names a registered variable.
  for (const auto& name : names) EXPECT_TRUE(host.FindItem(name, host::kItemVariable)) << name;

  // The lookups are exact string matches, so these names must be spelled exactly as they are
  // registered.
  for (const char* listed : {"CURROUTPASSIGN3", "STATERELOUTPASSIGN2", "STATEINPASSIGN", "BATCHINGBATCHSELECTOR",
                             "MAINTENANCEACQUSIITIONMODE", "MAINTENANCEACQUSITIONPERIODE", "MEASVARDYNVISCOSITY",
                             "SERVICECORIOLISOGAINAMPLIFIER", "PROCPARAPRESSSHOCKSUPRESSION"}) {
    EXPECT_TRUE(names.count(listed)) << listed;
  }
  for (const char* left_out : {"TOTRST1", "SUPERVISIONRST", "COMMHARTBUSADDRESS", "HMIACCESSCODE_LOCAL",
                               "polling_address", "device_type", "RESETING_LOCAL", "__KVX__DTM_is_online",
                               "varIdx11", "is_Curr2Symmetry", "BATCHINGBATCHSUMUPPERCENT"}) {
    EXPECT_FALSE(names.count(left_out)) << left_out;
  }
  // flag_of returns the text from '/' onward, for example "/0 [1]". It returns "missing" for an
  // unlisted name, so a missing entry fails its comparison instead of reading out of range.
  auto flag_of = [&](const std::string& name) {
    for (const auto& e : entries) {
      if (e.substr(0, e.find('/')) == name) return e.substr(e.find('/'));
    }
    return std::string("missing");
  };
  EXPECT_EQ(flag_of("PROCPARARESTOREORIG"), "/0");
  EXPECT_EQ(flag_of("MAINTENANCERESETHISTORY"), "/0");
  EXPECT_EQ(flag_of("BATCHINGRSTBATCHCYCLE"), "/0");
  EXPECT_EQ(flag_of("MAINTENANCEDOACQUISITION"), "/0 [1]");
  EXPECT_EQ(flag_of("BATCHINGSTARTSTOP"), "/0 [1]");
  EXPECT_EQ(flag_of("STATEOUTPNOMINALSTATE1"), "/0");
  EXPECT_EQ(flag_of("STATERELOUTPNOMINALSTATE1"), "/0 [1]");
}

// The second request builds the list anew instead of appending to it: the count stays at 558, not
// 1116.
TEST_F(UploadMenuTest, ASecondRequestReplacesTheList) {
  host.ComputeMenuAttrs("UploadMenuDTM");
  EXPECT_EQ(host.ComputeMenuAttrs("UploadMenuDTM")->get_Items()->get_Count(), 558);
}

}  // namespace
}  // namespace tarvelo::dtm_menus
