// The response-code catalogue as the commands carry it: joined texts, classes, the two entries of codes
// 6 and 8, the empty help and the ascending order.
#include "commands/response_codes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "command_view.hpp"
#include "frame/entry_classes.hpp"
#include "frame/item_names.hpp"
#include "platform/com.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::commands {
namespace {

using platform::MakeRef;
using refhost::ReferenceHost;
using testing::Code;

// Codes 6 and 8 each appear with different entries depending on the command. Some descriptions
// join several texts with "|" separators, while others are one plain text.
TEST(ResponseCodesTest, EachEntryHasItsClassAndItsJoinedText) {
  struct Case {
    const char* command;
    std::int32_t value;
    std::int32_t response_class;
    const char* description;
  };
  const Case cases[] = {
      {"read_message", 0, 0,
       "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
      {"write_polling_address", 2, 3,
       "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
      {"write_member_of_array", 3, 3,
       "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
      {"write_member_of_array_5", 4, 3,
       "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
      {"read_unique_identifier_with_tag", 5, 6,
       "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
       "tuusinnsaremasenndesita"},
      {"read_unique_identifier", 6, 6,
       "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu "
       "era-"},
      {"read_member_of_array", 6, 3, "INVALID VALUE SELECTION"},
      {"write_member_of_array_3", 6, 3, "INVALID VALUE SELECTION"},
      {"reset_configuration_change_flag", 7, 4,
       "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
      {"read_pv_current_and_percent_range", 8, 2,
       "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
      {"read_additional_transmitter_status", 8, 2,
       "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
      {"write_tag_descriptor_date", 16, 4,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
      {"read_member_of_array_4", 32, 2, "Device is busy|de|Gerät beschäftigt"},
  };
  // One initialized host serves every case; ComputeCmdAttrs needs InitAll to have run first.
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  for (const Case& c : cases) {
    // Code picks the entry with this value from the command's attributes; a null result stops the
    // test and names the command and the code.
    auto code = Code(host.ComputeCmdAttrs(c.command), c.value);
    ASSERT_TRUE(code) << c.command << " has no code " << c.value;
    EXPECT_EQ(code->get_Class(), c.response_class) << c.command << ' ' << c.value;
    EXPECT_EQ(code->get_Description(), c.description) << c.command << ' ' << c.value;
  }
}

TEST(ResponseCodesTest, EveryCommandListsItsCodesInAscendingOrderWithTheEmptyHelp) {
  ReferenceHost host(MakeRef<frame::DDDataModel>());
  host.InitAll();
  // Covers every command in kCommandNames. Each must have a non-empty list that starts at code 0,
  // with empty help on every entry.
  for (const auto& name : frame::kCommandNames) {
    auto codes = host.ComputeCmdAttrs(std::string(name.name))->get_ResponseCodes();
    ASSERT_TRUE(codes) << name.name;
    ASSERT_GT(codes->get_Count(), 0) << name.name;
    EXPECT_EQ(codes->get_Item(0)->get_Value(), 0) << name.name;
    for (std::int32_t i = 0; i < codes->get_Count(); ++i) {
      EXPECT_EQ(codes->get_Item(i)->get_Help(), "") << name.name;
      if (i > 0) {
        // Strictly less rather than less-or-equal, so a command listing the same code twice fails
        // too.
        EXPECT_LT(codes->get_Item(i - 1)->get_Value(), codes->get_Item(i)->get_Value()) << name.name;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo::commands
