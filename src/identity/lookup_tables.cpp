/*
 * Builds enumeration types for identification codes in two ways. Four lookup variables carry full
 * code lists with multilingual descriptions written out in place. Four more variables build their
 * enumerations by reference: for each code they accept, EnumeratedByReference or
 * BitEnumeratedByReference reads the description from the matching lookup variable through the
 * kernel when the attributes are computed. Local constants fix which codes each referencing
 * variable accepts, and they hold the closing texts that two of the lists share. Texts join their
 * languages with pipe markers, the English part coming first without a marker.
 */
#include "identity/lookup_tables.hpp"

#include <array>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"
#include "identity/universal_steps.hpp"
#include "platform/com.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary
using platform::CreateInstance;

// ---- Enumeration by reference ----

std::string LookupDescription(KernelArg kernel, std::string_view lookup_variable, std::int32_t value) {
  // Resolves the named variable through the kernel, takes the item behind it as a variable, and
  // reads the description of the entry whose value equals the code; for code 38 the description of
  // entry 38 in that table is returned.
  auto table = LiveVariable(kernel, lookup_variable)->get_Item()->AsVariable();
  return table->get_Type()->get_EnumEntry(value)->get_Description();
}

void EnumeratedByReference(KernelArg kernel, const Ref<IHartVariable>& obj, std::int32_t limit,
                           std::string_view lookup_variable, std::span<const std::int32_t> values) {
  // Rewrites the type of obj as an enumeration of size 1 with the given limit, then adds one new
  // entry for each listed value; codes the lookup table has but the span lacks get no entry.
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeEnumerated);
  type->put_Size(1);
  type->put_EnumLimit(limit);
  for (std::int32_t value : values) {
    // Each entry is a new host enum-value object; only the description is copied from the lookup
    // table, and help is set to an empty text.
    auto entry = CreateInstance<host::IHartEnumValue>(host::clsid::EnumValue);
    entry->put_Value(value);
    entry->put_Description(LookupDescription(kernel, lookup_variable, value));
    entry->put_Help("");
    type->put_EnumEntry(value, entry);
  }
}

void BitEnumeratedByReference(KernelArg kernel, const Ref<IHartVariable>& obj, std::int32_t bit_limit,
                              std::string_view lookup_variable, std::span<const std::int32_t> bits) {
  // Same pattern as EnumeratedByReference for a bit enumeration: the limit is a bit limit, and
  // each listed mask, such as 1, 2 or 4 for device_flags, is looked up as a plain code in the
  // lookup table.
  auto type = obj->get_Type();
  type->put_TypeCode(host::kTypeBitEnumerated);
  type->put_Size(1);
  type->put_BitLimit(bit_limit);
  for (std::int32_t bit : bits) {
    auto entry = CreateInstance<host::IHartBitEnumValue>(host::clsid::BitEnumValue);
    entry->put_Value(bit);
    entry->put_Description(LookupDescription(kernel, lookup_variable, bit));
    entry->put_Help("");
    // Action, functional class and status classes are set to null on each new bit entry; the plain
    // enum entries above set none of these.
    entry->put_Action(nullptr);
    entry->put_FunctionalClass(nullptr);
    entry->put_StatusClasses(nullptr);
    type->put_BitEntry(bit, entry);
  }
}

namespace {

// ---- Texts of the manufacturer list ----

// The usual form: the name, and the same name as Latin script inside the Japanese part.
std::string Maker(std::string_view name) {
  // Maker("Abc") builds "Abc|kt|.b.Abc.e.": the name, the marker, then the name again between the
  // two wrappers.
  std::string text(name);
  return text.append("|kt|.b.").append(name).append(".e.");
}

// A name with its own Japanese transliteration.
std::string Maker(std::string_view name, std::string_view japanese) {
  // The second text follows the marker unchanged, so Maker("Abc", "xyz") gives "Abc|kt|xyz" with
  // no wrapper added.
  std::string text(name);
  return text.append("|kt|").append(japanese);
}

// The four closing codes, shared by the manufacturer list and the write-protect codes.
constexpr std::string_view kNotUsed = "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
constexpr std::string_view kNone = "None|fr|Néant|de|Kein|kt|nasi";
constexpr std::string_view kUnknown = "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
constexpr std::string_view kSpecial = "Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

// ---- The codes each enumeration by reference accepts ----

// 1 to 74, 100, 250 to 253: not the whole manufacturer list.
constexpr auto kDistributorCodes = [] {
  // Runs at compile time and fills 74 + 1 + 4 = 79 slots in order, exactly the array size; any
  // slot left unfilled would stay 0 and be looked up as code 0.
  std::array<std::int32_t, 79> codes{};
  std::size_t i = 0;
  for (std::int32_t code = 1; code <= 74; ++code) codes[i++] = code;
  codes[i++] = 100;
  for (std::int32_t code = 250; code <= 253; ++code) codes[i++] = code;
  return codes;
}();
// Codes 0 to 2 only, so codes 3 and 6 of physical_signaling_codes never reach the referencing
// variable.
constexpr std::array<std::int32_t, 3> kSignalingCodes{0, 1, 2};
// Bit masks rather than bit positions: each is a power of two matching one entry of
// flag_assignment.
constexpr std::array<std::int32_t, 3> kDeviceFlagBits{1, 2, 4};
// All six codes of write_protect_code, so the referencing variable mirrors that list in full.
constexpr std::array<std::int32_t, 6> kWriteProtectCodes{0, 1, 250, 251, 252, 253};

}  // namespace

// ---- The lookup table variables: type first, then the class flag ----

Ref<IHartVariable> ComputeVarAttrs_company_identification_code(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj) {
  // Codes 1 to 113 and 250 to 253; every code in kDistributorCodes has an entry here, which
  // private_label_distributor reads by reference. Entries written without Maker carry no Japanese
  // part, and codes 5, 18 and 22 share one plain text.
  EnumeratedType(obj, 1,
                 {
                     Entry(1, Maker("Acromag")),
                     Entry(2, Maker("Allen Bradley")),
                     Entry(3, Maker("Ametek")),
                     Entry(4, Maker("Analog Devices")),
                     Entry(5, "Elsag Bailey"),
                     Entry(6, Maker("Beckman", "beltukumann")),
                     Entry(7, Maker("Bell Microsensor")),
                     Entry(8, Maker("Bourns")),
                     Entry(9, Maker("Bristol Babcock")),
                     Entry(10, Maker("Brooks Instrument", "burultukusu innsuturumennto")),
                     Entry(11, Maker("Chessell")),
                     Entry(12, Maker("Combustion Engineering")),
                     Entry(13, Maker("Daniel Industries")),
                     Entry(14, Maker("Delta")),
                     Entry(15, Maker("Dieterich Standard")),
                     Entry(16, Maker("Dohrmann")),
                     Entry(17, Maker("Vorsteg")),
                     Entry(18, "Elsag Bailey"),
                     Entry(19, Maker("Fisher Controls", "fwiltusya- konntoro-rusu")),
                     Entry(20, Maker("Foxboro")),
                     Entry(21, Maker("Fuji", "huzidennki")),
                     Entry(22, "Elsag Bailey"),
                     Entry(23, Maker("Honeywell")),
                     Entry(24, Maker("ITT Barton")),
                     Entry(25, Maker("Kay Ray/Sensall")),
                     Entry(26, Maker("Kent")),
                     Entry(27, Maker("Leeds & Northrup")),
                     Entry(28, Maker("Leslie")),
                     Entry(29, Maker("M-System Co.", ".b.M-.e.sisutemu")),
                     Entry(30, Maker("Measurex")),
                     Entry(31, Maker("Micro Motion", "maikuro mo-syonn")),
                     Entry(32, Maker("Moore Industries")),
                     Entry(33, Maker("Moore Products")),
                     Entry(34, Maker("Ohkura Electric", "ookuradennki")),
                     Entry(35, Maker("Paine")),
                     Entry(36, Maker("Rochester Instrument Systems")),
                     Entry(37, Maker("Ronan")),
                     Entry(38, Maker("Rosemount", "ro-zumaunnto")),
                     Entry(39, "Peek Measurement"),
                     Entry(40, Maker("Schlumberger")),
                     Entry(41, Maker("Sensall")),
                     Entry(42, Maker("Siemens", "si-mennsu")),
                     Entry(43, Maker("Camille Bauer")),
                     Entry(44, Maker("Toshiba", "tousiba")),
                     Entry(45, Maker("Transmation")),
                     Entry(46, Maker("Rosemount Analytic", "ro-zumaunnto anarithikaru")),
                     Entry(47, Maker("Valmet")),
                     Entry(48, Maker("Valtek")),
                     Entry(49, Maker("Varec")),
                     Entry(50, Maker("Viatran")),
                     Entry(51, Maker("Weed")),
                     Entry(52, Maker("Westinghouse")),
                     Entry(53, Maker("Xomox", "zo-moltukusu")),
                     Entry(54, Maker("Yamatake", "yamatake hanewheru")),
                     Entry(55, Maker("Yokogawa", "yokogawadennki")),
                     Entry(56, Maker("Nuovo Pignone")),
                     Entry(57, Maker("Promac")),
                     Entry(58, Maker("Exac Corporation")),
                     Entry(59, Maker("KDG Mobrey")),
                     Entry(60, Maker("Arcom Control Systems")),
                     Entry(61, Maker("Princo")),
                     Entry(62, Maker("Smar")),
                     Entry(63, "FOXBORO ECKARDT"),
                     Entry(64, Maker("Measurement Technology")),
                     Entry(65, Maker("Applied System Technologies")),
                     Entry(66, Maker("Samson")),
                     Entry(67, Maker("Sparling Instruments")),
                     Entry(68, Maker("Fireye")),
                     Entry(69, Maker("Krohne")),
                     Entry(70, Maker("Betz")),
                     Entry(71, Maker("Druck")),
                     Entry(72, Maker("SOR")),
                     Entry(73, Maker("Elcon Instruments")),
                     Entry(74, Maker("EMCO")),
                     Entry(75, Maker("Termiflex Corporation")),
                     Entry(76, Maker("VAF Instruments")),
                     Entry(77, Maker("Westlock Controls")),
                     Entry(78, Maker("Drexelbrook")),
                     Entry(79, "Saab Tank Control"),
                     Entry(80, Maker("K-TEK")),
                     Entry(81, Maker("Flowdata")),
                     Entry(82, Maker("Draeger")),
                     Entry(83, Maker("Raytek")),
                     Entry(84, Maker("Meridian Instruments")),
                     Entry(85, Maker("BTG")),
                     Entry(86, Maker("Magnetrol")),
                     Entry(87, "Neles Controls"),
                     Entry(88, Maker("Milltronics")),
                     Entry(89, Maker("HELIOS")),
                     Entry(90, "Anderson Instrument Company"),
                     Entry(91, "INOR"),
                     Entry(92, "ROBERTSHAW"),
                     Entry(93, "PEPPERL+FUCHS"),
                     Entry(94, "ACCUTECH"),
                     Entry(95, "Flow Measurement, Inc."),
                     Entry(96, "KAMSTRUP"),
                     Entry(97, "Knick"),
                     Entry(98, "VEGA"),
                     Entry(99, "MTS Systems Corp."),
                     Entry(100, Maker("Oval", "o-baru")),
                     Entry(101, "Masoneilan-Dresser"),
                     Entry(102, "BESTA"),
                     Entry(103, "Ohmart"),
                     Entry(104, "Harold Beck and Sons, Inc."),
                     Entry(105, "rittmeyer instrumentation"),
                     Entry(106, "Rossel Messtechnik"),
                     Entry(107, "WIKA"),
                     Entry(108, "Bopp&Reuther Heinrichs"),
                     Entry(109, "PR Electronics"),
                     Entry(110, "Jordan Controls"),
                     Entry(111, "Valcom s.r.l."),
                     Entry(112, "US ELECTRIC MOTORS"),
                     Entry(113, "Apparatebau Hundsbach"),
                     Entry(250, std::string(kNotUsed)),
                     Entry(251, std::string(kNone)),
                     Entry(252, std::string(kUnknown)),
                     Entry(253, std::string(kSpecial)),
                 });
  // The class list {12} is the same one dummy_unit takes in the I/O slot variables.
  SetClasses(kernel, model, obj, {12});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_physical_signaling_codes(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Entry 3 is the only one here with a help text, given as the third argument; codes 4 and 5 have
  // no entry, and code 2 has no German text.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"),
                     Entry(1, "Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"),
                     Entry(2, "RS-485|fr|RS 485|kt|.b.RS-485.e."),
                     Entry(3, "RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
                           "Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn "
                           "meisyou"),
                     Entry(6, std::string(kSpecial)),
                 });
  SetClasses(kernel, model, obj, {12});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_flag_assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The values are the single-bit masks 1, 2 and 4, so device_flags finds each of its bits here by
  // the mask value.
  EnumeratedType(obj, 1,
                 {
                     Entry(1, "Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu",
                           "Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|"
                           "marutisennsa- fwi-rudodebaisu"),
                     Entry(2,
                           "Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM "
                           "Steuerung benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"),
                     Entry(4,
                           "Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi "
                           "debaisu"),
                 });
  SetClasses(kernel, model, obj, {12});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_write_protect_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Codes 0 and 1 carry help texts; codes 250 to 253 reuse the shared closing texts.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "No|fr|Non|de|Nein|kt|.b.No.e.",
                           "Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|"
                           "kakikomikinnsini naltuteimasenn"),
                     Entry(1, "Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
                           "Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"),
                     Entry(250, std::string(kNotUsed)),
                     Entry(251, std::string(kNone)),
                     Entry(252, std::string(kUnknown)),
                     Entry(253, std::string(kSpecial)),
                 });
  SetClasses(kernel, model, obj, {12});
  return obj;
}

// ---- The enumerations by reference: help, label, handling, classes, type ----

Ref<IHartVariable> ComputeVarAttrs_private_label_distributor(KernelArg kernel, ModelArg model,
                                                             Ref<IHartVariable>& obj) {
  // The help is four texts that JoinTexts combines, in the same language order as the label
  // markers; then come the label and a class number.
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Private Label Distributor- References the company that is responsible for the "
                "distribution of this Field Device to customers.",
                "Distributeur- Désigne la société responsable de la distribution de cet instrument "
                "auprès des clients.",
                "Vertreiber- Bezeichnet die Firma, die für den Vertrieb dieses Feldgerätes an die "
                "Kunden verantwortlich ist.",
                "dhisutoribyu-ta- - kono fwi-rudodebaisuwo kokyakuni hannbaisuru kaisyawo simesimasu."),
      "Distributor|fr|Distributeur|de|Vertreiber|kt|dhisutoribyu-ta-", 8);
  // Limit 253 is the highest accepted code; each of the 79 codes takes its description from
  // company_identification_code.
  EnumeratedByReference(kernel, obj, 253, "company_identification_code", kDistributorCodes);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_physical_signaling_code(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(kernel, model, obj,
                        JoinTexts("Physical Signaling Code- The Physical Signaling Code describes the type of Physical "
                                  "Layer that has been implemented in the hardware that is responsible for the HART "
                                  "Communication port.",
                                  "Code signal physique- Le code signal physique décrit le type de couche physique mis "
                                  "en oeuvre dans le matériel chargé du port de communication HART.",
                                  "Code phys. Signal- Der Code des physikalischen Signals beschreibt die Art der "
                                  "physikalischen Schicht, die in der für die HART Kommunikation zuständigen Hardware "
                                  "realisiert ist.",
                                  "fwizikaru sigunaru ko-do - .b.HART.e. tuusinnpo-towo tanntousuru ha-dowheani "
                                  "zissousareta buturisouno syuruiwo simesimasu."),
                        "Physicl signl code|fr|Code signal phys|de|Code phys.Sign.|kt|fwizikaru sigunaru ko-do", 8);
  // Limit 2 is the top code of kSignalingCodes.
  EnumeratedByReference(kernel, obj, 2, "physical_signaling_codes", kSignalingCodes);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_device_flags(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The fourth help text is empty even though the label has a text under the Japanese marker; the
  // number passed is 7 here and 8 for the other three variables.
  ReadOnlyUniversalHead(kernel, model, obj,
                        JoinTexts("Field Device Flags- Describes special features of the Field Device that affect the "
                                  "Data Link Layer.",
                                  "Fanions d'instrument- Décrivent des particularités de l'instrument touchant à la "
                                  "couche liaison de données.",
                                  "Gerätekennzeichen- beschreibt spezielle Bauart des Feldgerätes, die die "
                                  "Datenübertrag.schicht betrifft.",
                                  ""),
                        "Dev flags|fr|Fanions instrument|de|Gerätekennzeichen|kt|debaisu sirusi", 7);
  // Bit limit 4 equals the highest mask in kDeviceFlagBits.
  BitEnumeratedByReference(kernel, obj, 4, "flag_assignment", kDeviceFlagBits);
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_write_protect(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(kernel, model, obj,
                        JoinTexts("Write Protect Mode- Indicates whether variables can be written to the Field Device, "
                                  "or whether commands that cause actions, to be performed in the Field Device, can or "
                                  "cannot occur. Depending on the Field Device, this is a mode that is controllable by "
                                  "the user, either via the Field Device hardware or the HART Protocol.",
                                  "Mode protection en écriture- Indique si des variables peuvent être écrites dans "
                                  "l'instrument, ou si des commandes provoquant des actions dans l'instrument peuvent "
                                  "ou non être exécutées. Selon l'instrument, ce mode peut être commandé par "
                                  "l'utilisateur, soit par le matériel de l'instrument, soit par le protocole HART.",
                                  "Schreibschutz- Zeigt an, ob Variablen in das Feldgerät geschrieben werden können "
                                  "oder ob Befehle, die Aktionen im Feldgerät auslösen, ausgeführt werden können oder "
                                  "nicht. Je nach Feldgerät kann der Anwender diesen Modus über die Hardware des "
                                  "Feldgerätes oder über das HART Protokoll steuern.",
                                  "kakikomikinnsi mo-do - hennsuuwo fwi-rudodebaisuni kakikomerukadouka, mataha "
                                  "fwi-rudodebaisude dousawo okonau komanndoga zikkoudekirukadoukawo simesimasu. "
                                  "fwi-rudodebaisuniyoltute, kono mo-doha fwi-rudodebaisuno ha-dowhea mataha "
                                  ".b.HART.e. purotokoruwo tuuzite yu-zaga seigyodekimasu."),
                        "Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi", 8);
  // Limit 253 is the highest code of kWriteProtectCodes, and every one of its six codes is looked
  // up in write_protect_code.
  EnumeratedByReference(kernel, obj, 253, "write_protect_code", kWriteProtectCodes);
  return obj;
}

}  // namespace tarvelo::identity
