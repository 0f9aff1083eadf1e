// The density-function menus and their offline twins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/item_views.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using namespace testing_support::view;  // NOLINT
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

// The online group menu and its offline twin share one label, and so do the block menu and its
// twin.
constexpr const char* kGroupLabel = "|en|DENSITY FUNCTION|de|DICHTEFUNKTIONEN|fr|DENSITE FCTS|it|FUNZIONI DENSITA";
constexpr const char* kBlockLabel = "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";

// The nineteen variables in menu order: the carrier items before the target items.
std::vector<std::string> BlockEntries(bool offline) {
  std::vector<std::string> entries = {
      "DENSITYPARADENSFUNCTIONASSIGN/0", "DENSITYPARACARRIERREFDENS/0", "DENSITYPARACAREXPCOEFLIN/0",
      "DENSITYPARACAREXPCOEFSQR/0",      "DENSITYPARATARGETREFDENS/0",  "DENSITYPARATAREXPCOEFLIN/0",
      "DENSITYPARATAREXPCOEFSQR/0",      "DENSITYPARAEXPCOEFLIN/0",     "DENSITYPARAEXPCOEFSQR/0",
      "DENSITYPARAREFTEMP/0",            "DENSITYPARAFLEXDENSMODE/0",   "DENSITYPARAFLEXDENSA0/0",
      "DENSITYPARAFLEXDENSA1/0",         "DENSITYPARAFLEXDENSA2/0",     "DENSITYPARAFLEXDENSA3/0",
      "DENSITYPARAFLEXDENSA4/0",         "DENSITYPARAFLEXDENSB1/0",     "DENSITYPARAFLEXDENSB2/0",
      "DENSITYPARAFLEXDENSB3/0",
  };
  // Index 9 is DENSITYPARAREFTEMP. Only in the offline block does it carry flag 1, shown as "
  // [1]".
  if (offline) entries[9] += " [1]";
  return entries;
}

// The group menu lists the block only when the option equals 1. Values 0 and 2 both give an empty
// menu, online and offline.
TEST(DensityMenusTest, GroupMenusOfferTheBlockOnlyWithTheOption) {
  // A local host takes the place of a fixture. Each case overwrites the option on the same host,
  // so the cases depend on nothing but that one value.
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  struct Case {
    int option;
    std::vector<std::string> online, offline;
  };
  const std::vector<Case> cases = {
      {1, {"densityParaBlock9_Menu/2"}, {"densityParaBlock9_Menu_OFFLINE/2"}},
      {0, {}, {}},
      {2, {}, {}},
  };
  for (const auto& c : cases) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(c.option)));
    auto online = host.ComputeMenuAttrs("DensFctGroup_Menu");
    EXPECT_EQ(online->get_Label(), kGroupLabel);
    EXPECT_EQ(MenuEntries(online), c.online) << "option " << c.option;
    auto offline = host.ComputeMenuAttrs("DensFctGroup_Menu_OFFLINE");
    EXPECT_EQ(offline->get_Label(), kGroupLabel);
    EXPECT_EQ(MenuEntries(offline), c.offline) << "option " << c.option;
  }
}

// The block carries no condition; offline the reference temperature alone is read only.
TEST(DensityMenusTest, BlockListsTheNineteenVariablesWhateverTheOption) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // Options 1 and 0 give identical block contents, which shows the block itself does not check the
  // option.
  for (int option : {1, 0}) {
    host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(static_cast<std::int16_t>(option)));
    auto online = host.ComputeMenuAttrs("densityParaBlock9_Menu");
    EXPECT_EQ(online->get_Label(), kBlockLabel);
    EXPECT_EQ(MenuEntries(online), BlockEntries(false)) << "option " << option;
    auto offline = host.ComputeMenuAttrs("densityParaBlock9_Menu_OFFLINE");
    EXPECT_EQ(offline->get_Label(), kBlockLabel);
    // The offline list differs from the online one only by the read-only mark on the reference
    // temperature.
    EXPECT_EQ(MenuEntries(offline), BlockEntries(true)) << "option " << option;
  }
}

}  // namespace
}  // namespace tarvelo::measurement
