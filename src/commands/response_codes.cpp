/*
 * Builds the response-code lists of commands from one catalogue indexed by the ResponseCode enum.
 * SetResponseCodes puts a new list on the command, then looks up each requested code's catalogue
 * entry by position. For each entry it adds a fresh response-code object carrying the entry's
 * value, class and joined text. The initializer-list overload forwards to the span one.
 */
#include "commands/response_codes.hpp"

#include <cstddef>
#include <string_view>

#include "frame/methods.hpp"
#include "platform/com.hpp"

namespace tarvelo::commands {

namespace {

using host::IHartResponseCode;
using host::IHartResponseCodeList;
using platform::CreateInstance;
using platform::Ref;

// One entry: value, class, and the stored pieces of its text (untagged English, then French, German and
// romanised Japanese; an empty piece is not there).
struct CatalogueEntry {
  // The enumerator this entry stands for; InEnumOrder checks that it equals the entry's position.
  ResponseCode entry;
  std::int32_t value;
  host::HartResponseClass response_class;
  std::string_view english;
  std::string_view french;
  std::string_view german;
  std::string_view japanese;
};

using enum ResponseCode;

// Entries follow the enum's order, not their values: kInvalidValueSelection sits after
// kFieldDeviceSpecificError although both have value 6.
constexpr CatalogueEntry kCatalogue[] = {
    {kNoSpecificError, 0, 0, "No specific error", "Pas d'erreur spécifique", "Kein spez.Fehler",
     "tokuteino era-ha arimasenn"},
    {kInvalidSelection, 2, 3, "Invalid selection", "Mauvaise sélection", "Ungültige Wahl", "mukouna senntakudesu"},
    {kValueTooHigh, 3, 3, "Value was too high", "Val trop haute", "Wert war zu hoch", "suutiga takasugimasu"},
    {kValueTooLow, 4, 3, "Value was too low", "Val trop basse", "Wert w.z.niedrig", "suutiga hikusugimasu"},
    {kTooFewDataBytes, 5, 6, "Too few data bytes received", "Trop peu d'octets reçus", "Zu wenig Datenbytes empfang",
     "tadasiku tuusinnsaremasenndesita"},
    {kFieldDeviceSpecificError, 6, 6, "Field device specific error", "Erreur spécifique instrument",
     "Feldgeräte-spez.Fehler", "fwi-rudodebaisu era-"},
    {kInvalidValueSelection, 6, 3, "INVALID VALUE SELECTION", "", "", ""},
    {kWriteProtectMode, 7, 4, "In write protect mode", "En mode protection d'écriture", "Schreibschutz aktiv",
     "kakikomikinnsi mo-do"},
    {kUpdateFail, 8, 2, "Update fail", "La mise à jour a échoué", "Fehlerbehebung", "altupude-toni siltupaisimasita"},
    {kUpdateInProgress, 8, 2, "Update In progress", "Mise à jour en cours", "Aktualis.in Arbeit",
     "altupude-to ziltukoutyuudesu"},
    {kAccessRestricted, 16, 4, "Access restricted", "Accès limité", "Zugriff eingeschr", "siyouseigennsareteimasu"},
    {kDeviceIsBusy, 32, 2, "Device is busy", "", "Gerät beschäftigt", ""},
};

// The table is looked up by position: every entry must stand at its own place.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
    if (static_cast<std::size_t>(kCatalogue[i].entry) != i) return false;
  }
  return true;
}
// The size check ties the table's length to kDeviceIsBusy + 1, which is twelve entries, so each
// enumerator up to kDeviceIsBusy indexes a present entry.
static_assert(InEnumOrder() && std::size(kCatalogue) == static_cast<std::size_t>(kDeviceIsBusy) + 1);

Ref<IHartResponseCode> NewResponseCode(const CatalogueEntry& entry) {
  auto code = CreateInstance<IHartResponseCode>(host::clsid::ResponseCode);
  code->put_Value(entry.value);
  code->put_Class(entry.response_class);
  code->put_Description(frame::JoinTexts(entry.english, entry.french, entry.german, entry.japanese));
  code->put_Help("");
  return code;
}

}  // namespace

void SetResponseCodes(const Ref<host::IHartCommand>& command, std::span<const ResponseCode> codes) {
  // The list is put first and then fetched back from the command, so entries go into the list the
  // command now holds; any earlier list is replaced.
  command->put_ResponseCodes(CreateInstance<IHartResponseCodeList>(host::clsid::ResponseCodeList));
  auto list = command->get_ResponseCodes();
  // Each code gets its own new object, so a code listed twice is added twice.
  for (ResponseCode code : codes) list->Add(NewResponseCode(kCatalogue[static_cast<std::size_t>(code)]));
}

void SetResponseCodes(const Ref<host::IHartCommand>& command, std::initializer_list<ResponseCode> codes) {
  SetResponseCodes(command, std::span<const ResponseCode>(codes.begin(), codes.size()));
}

}  // namespace tarvelo::commands
