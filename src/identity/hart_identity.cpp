/*
 * Fills in the host's attribute objects for the HART universal identity variables and for two
 * online menus. Each ComputeVarAttrs builder takes the host's variable by reference, applies help,
 * label, handling, classes and data type through the frame helpers, and returns that same object.
 * The read-only identity items share one ReadOnlyUniversalHead call and then add only their type,
 * while the remaining items call each step themselves. The tag is the only item with a post-edit
 * action, which ties it to the device's own tag-name method registered in hart_communication.hpp.
 * The menus are built by OnlineMenu from small builder functions kept local to this file.
 */
#include "identity/hart_identity.hpp"

#include "frame/enumerations.hpp"
#include "frame/menus.hpp"
#include "frame/methods.hpp"
#include "frame/variable_attrs.hpp"
#include "identity/universal_steps.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

// The universal items take their steps in the universal description's own orders (help and label
// first, handling before classes), not in the standard order of the device's own items.

// ---- Identity returned by commands 0 and 11: read only ----

Ref<IHartVariable> ComputeVarAttrs_manufacturer_id(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // ReadOnlyUniversalHead takes the host objects, then the help text, the label and a trailing
  // number. Every read-only identity item passes 7 as that number, except the software and
  // hardware revisions, which pass 8.
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Manufacturer Identification Code- References a specific manufacturer, which is usually a "
                "company name, that is responsible for the manufacture of this Field Device.",
                "Code d'identification du fabricant- Désigne un fabricant précis, en général un nom de "
                "société, responsable de la fabrication de cet instrument de terrain.",
                "Herstelleridentifikationscode- Verweist auf einen bestimmten Hersteller, üblicherweise "
                "einen Firmennamen, der für die Herstellung dieses Feldgeräts verantwortlich ist.",
                "me-ka- sikibetu ko-do- kono fi-rudodebaisu no seizou ni sekininn o motu tokutei no me-ka- "
                "(tuuzyou wa kaisyamei) o simesimasu."),
      JoinTexts("Manufacturer", "Fabricant", "Hersteller", "me-ka-"), 7);
  // The maker's own entry, held here as a constant rather than taken from the HART manufacturer list.
  EnumeratedType(obj, 1, {Entry(17, JoinTexts("Vorsteg", "", "", ".b.Vorsteg.e."))});
  // Returns the same Ref it was given, now filled in, as every builder in this file does.
  return obj;
}

// Among the read-only identity items, only this one adds an action after reads; all the others end
// with their type.
Ref<IHartVariable> ComputeVarAttrs_device_type(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Model- References the type of Field Device, usually an advertised model number, that is "
                "unique to a single manufacturer.",
                "Type d'instrument- Désigne le type de l'instrument de terrain, en général une référence "
                "de modèle publiée, propre à un seul fabricant.",
                "Gerätetyp- Verweist auf den Typ des Feldgeräts, üblicherweise eine veröffentlichte "
                "Modellnummer, die bei einem Hersteller nur einmal vorkommt.",
                "moderu- fi-rudodebaisu no taipu (tuuzyou wa koukai sareta moderu banngou) o simesimasu. "
                "hitotu no me-ka- no naka de yuiitu desu."),
      JoinTexts("Model", "Type d'instrument", "Gerätetyp", "moderu"), 7);
  // The single entry's text is one tagged string instead of a JoinTexts call, so it carries only
  // an English part.
  EnumeratedType(obj, 1, {Entry(81, "|en|TARVELO47")});
  // Every read of the device type marks the device online.
  PostReadActions(obj, {"set__KVX__DTM_is_online"});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_device_id(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Field Device Identification- Uniquely identifies the Field Device when combined with the "
                "Manufacturer Identification and Device Type. Therefore, this variable cannot be modified "
                "by the Host user.",
                "Identification de l'instrument- Identifie de façon unique l'instrument de terrain, "
                "associée à l'identification du fabricant et au type d'instrument. C'est pourquoi "
                "l'utilisateur du système hôte ne peut pas modifier cette variable.",
                "Gerätebezeichnung- Kennzeichnet das Feldgerät eindeutig in Verbindung mit der "
                "Herstelleridentifikation und dem Gerätetyp. Deshalb kann der Benutzer des Hostsystems "
                "diese Variable nicht ändern.",
                "debaisu .b.ID.e.- me-ka- sikibetu to debaisu taipu to kumiawasete fi-rudodebaisu o "
                "yuiitu ni sikibetu simasu. sitagatte, hosuto no yu-za- wa kono hennsuu o hennkou "
                "dekimasenn."),
      JoinTexts("Dev id", "Id instrument", "Gerätebezeichnung", "debaisu .b.ID.e."), 7);
  // A size of three bytes with no range set lets the value be anything from 0 to 16777215 (2^24 −
  // 1). That is the same span final_assembly_number sets explicitly.
  UnsignedType(obj, {.size = 3});
  return obj;
}

// A one-byte count bounded at both ends, unlike the revision items, which only cap the top.
Ref<IHartVariable> ComputeVarAttrs_request_preambles(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Number of Request Preambles- Number of Preambles required from the Host request by the "
                "Field Device.",
                "Nombre de préambules requis- Nombre de préambules que l'instrument de terrain exige dans "
                "la requête du système hôte.",
                "Anzahl benötigter Einleitungszeichen- Anzahl der Einleitungszeichen (Präambeln), die das "
                "Feldgerät in der Anfrage des Hostsystems benötigt.",
                "puriannburusuu- fi-rudodebaisu ga hosuto no youkyuu ni hituyou to suru puriannburu no "
                "kazu desu."),
      JoinTexts("Num req preams", "Nbr préamb requis", "Anz.ben.Einleit.", "puriannburusuu"), 7);
  // A single byte could hold 0 to 255, but here the min is 2 and the max is 20. So a value of 2 or
  // 20 is in range, and 1 or 21 is not.
  UnsignedType(obj, {.size = 1, .range = {.min = 2, .max = 20}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_universal_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Universal Revision- Revision of the Universal Device Description, that the Field Device "
                "conforms to.",
                "Indice universel- Indice de révision de la description d'appareil universelle à laquelle "
                "l'instrument de terrain est conforme.",
                "Universal Revision- Revisionsstand der universellen Gerätebeschreibung, der das "
                "Feldgerät entspricht.",
                "yuniba-saru rebizyonn- fi-rudodebaisu ga zyunnkyo suru yuniba-saru debaisu "
                "disukuriptusyonn no rebizyonn desu."),
      JoinTexts("Universal rev", "Indice universel", "Universal Rev.", "yuniba-saru rebizyonn"), 7);
  // Only an upper bound is set. One byte could hold 255, but 254 and 255 lie above this range's
  // max of 253.
  UnsignedType(obj, {.size = 1, .range = {.max = 253}});
  return obj;
}

Ref<IHartVariable> ComputeVarAttrs_transmitter_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Field Device Revision- Revision of the Field Device Specific Device Description, that the "
                "Field Device conforms to.",
                "Indice instrument- Indice de révision de la description d'appareil spécifique à "
                "l'instrument de terrain, à laquelle l'instrument de terrain est conforme.",
                "Feldgeräte Revision- Revisionsstand der gerätespezifischen Gerätebeschreibung, der das "
                "Feldgerät entspricht.",
                "fwi-rudodebaisu rebizyonn- fi-rudodebaisu ga zyunnkyo suru debaisu koyuu no debaisu "
                "disukuriptusyonn no rebizyonn desu."),
      JoinTexts("Fld dev rev", "Indice instrument", "Feldgeräte Rev.", "fwi-rudodebaisu rebizyonn"), 7);
  // Both ends are set, so of a byte's 256 values only 3, 4 and 5 fall between min 3 and max 5.
  UnsignedType(obj, {.size = 1, .range = {.min = 3, .max = 5}});
  return obj;
}

// Has the same one-byte cap of 253 as universal_revision, but its head call passes 8 instead of 7.
Ref<IHartVariable> ComputeVarAttrs_software_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Field Device Software Revision- This revision corresponds to the software or firmware, "
                "that is embedded in the Field Device.",
                "Indice logiciel de l'instrument- Cet indice correspond au logiciel ou au micrologiciel "
                "intégré dans l'instrument de terrain.",
                "Software Revision des Feldgeräts- Dieser Revisionsstand entspricht der Software oder "
                "Firmware, die im Feldgerät eingebettet ist.",
                "fi-rudodebaisu sohutowhea rebizyonn- kono rebizyonn wa fi-rudodebaisu ni kumikomareta "
                "sohutowhea mataha fa-muwhea ni taiou simasu."),
      JoinTexts("Software rev", "Indice logiciel", "Software Rev.", "sohutowhea rebizyonn"), 8);
  UnsignedType(obj, {.size = 1, .range = {.max = 253}});
  return obj;
}

// The only revision item with no range, and the only one that DeviceRevisions does not list.
Ref<IHartVariable> ComputeVarAttrs_hardware_revision(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  ReadOnlyUniversalHead(
      kernel, model, obj,
      JoinTexts("Hardware Revision- Revision that corresponds to the electronics hardware of the Field "
                "Device.",
                "Indice matériel- Indice de révision correspondant au matériel électronique de "
                "l'instrument de terrain.",
                "Hardware Revision- Revisionsstand der Elektronik-Hardware des Feldgeräts.",
                "ha-dowhea rebizyonn- fi-rudodebaisu no dennsi ha-dowhea ni taiou suru rebizyonn desu."),
      JoinTexts("Hardware rev", "Indice matériel", "Hardware Rev.", "ha-dowhea rebizyonn"), 8);
  // With no range given, the whole byte is open.
  UnsignedType(obj, {.size = 1});
  return obj;
}

// ---- Polling address (command 6): the host writes it and never reads it back ----

Ref<IHartVariable> ComputeVarAttrs_polling_address(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Built step by step instead of through ReadOnlyUniversalHead, because this item gets write-only
  // handling rather than the read-only head.
  SetHelp(obj, JoinTexts("Polling Address- Address used by the Host to identify a Field Device, and changeable by "
                         "the User to control: the Multidrop Mode for Analog Output 1), and the Analog Output "
                         "Fixed Mode of Analog Output 1).",
                         "Adresse d'interrogation- Adresse utilisée par le système hôte pour identifier un "
                         "instrument de terrain, modifiable par l'utilisateur pour commander le mode multipoint de "
                         "la sortie analogique 1 et le mode de courant fixe de la sortie analogique 1.",
                         "Aufrufadresse- Adresse, mit der das Hostsystem ein Feldgerät erkennt; der Benutzer kann "
                         "sie ändern, um den Multidrop-Betrieb und den Festwertbetrieb des Analogausgangs 1 zu "
                         "steuern.",
                         "po-ru adoresu- hosuto ga fi-rudodebaisu o sikibetu suru tame no adoresu desu. yu-za- ga "
                         "hennkou suru koto de, anarogu syuturyoku 1 no marutidoroltupu mo-do to koteiti mo-do o "
                         "seigyo dekimasu."));
  SetLabel(obj, JoinTexts("Poll addr", "Adresse", "Aufrufadresse", "po-ru adoresu"));
  WriteOnlyHandling(kernel, model, obj);
  // SetClasses takes a list. This item passes one class, while flow_percent_range passes two.
  SetClasses(kernel, model, obj, {7});
  // One byte with only a max of 15: 16 is out of range even though a byte could hold it.
  UnsignedType(obj, {.size = 1, .range = {.max = 15}});
  return obj;
}

// ---- Final assembly number (commands 16 and 19): no handling of its own ----

Ref<IHartVariable> ComputeVarAttrs_final_assembly_number(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Only help, label, classes and type are set here. No handling step is called for this item.
  SetHelp(obj, JoinTexts("Final Assembly Number- Number that is used for identification purposes, and is "
                         "associated with the overall Field Device.",
                         "Numéro d'ensemble final- Numéro utilisé à des fins d'identification et associé à "
                         "l'ensemble de l'instrument de terrain.",
                         "Werknummer- Nummer, die der Identifikation dient und dem Feldgerät als Ganzem zugeordnet "
                         "ist.",
                         "seizoubanngou- sikibetu no mokuteki de siyou sare, fi-rudodebaisu zenntai ni kannrenn "
                         "zukerareta banngou desu."));
  SetLabel(obj, JoinTexts("Final asmbly num", "Numéro ens final", "Werknummer", "seizoubanngou"));
  SetClasses(kernel, model, obj, {8});
  // A 24-bit number: the upper limit is a 32-bit constant; only editing uses the "8u" format.
  UnsignedType(obj, {.size = 3, .range = {.max = 16777215}, .edit_format = "8u"});
  return obj;
}

// ---- User texts: writable unless the device is locked ----

Ref<IHartVariable> ComputeVarAttrs_tag(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Help, label, classes and type come first. The post-edit action and then the handling are added
  // last.
  SetHelp(obj, JoinTexts("Tag- Text that is associated with the Field Device installation. This text can be used by "
                         "the user in any way. A recommended use is as a unique label to a plant that correlates to "
                         "a Field Device label: a plant drawing, or on a Control System. This variable is also used "
                         "as a type of data link layer address handle.",
                         "Référence- Texte associé à l'installation de l'instrument de terrain. L'utilisateur peut "
                         "employer ce texte à sa guise. Il est recommandé de l'utiliser comme repère unique dans "
                         "l'installation, correspondant au repère de l'instrument de terrain: sur un plan de "
                         "l'installation ou dans un système de contrôle-commande. Cette variable sert aussi "
                         "d'adresse de la couche liaison de données.",
                         "Instrumentenkennzeichen- Text, der der Einbaustelle des Feldgeräts zugeordnet ist. Der "
                         "Benutzer kann diesen Text beliebig verwenden. Empfohlen wird die Verwendung als "
                         "eindeutige Bezeichnung in der Anlage, die der Bezeichnung des Feldgeräts entspricht: in "
                         "einer Anlagenzeichnung oder in einem Leitsystem. Diese Variable dient auch als eine Art "
                         "Adresse der Sicherungsschicht.",
                         "tagu- fi-rudodebaisu no settisyo ni kannrenn zukerareta tekisuto desu. yu-za- wa kono "
                         "tekisuto o ziyuu ni siyou dekimasu. suisyou sareru siyouhou wa, fi-rudodebaisu no hyouzi "
                         "ni taiou suru puranto nai de yuiitu no hyouzi (puranto zumenn mataha seigyo sisutemu "
                         "zyou) desu. kono hennsuu wa de-ta rinnku sou no adoresu to site mo siyou saremasu."));
  SetLabel(obj, JoinTexts("Tag", "Référence", "Instr.kennzeichen", "tagu"));
  // Uses class list {8}, the same as final_assembly_number, message, descriptor and date.
  SetClasses(kernel, model, obj, {8});
  // Packed ASCII keeps six bits per character, so the text is limited to HART's 64-character set,
  // which has no lower-case letters. The tag passes 8 here, against 16 for the descriptor and 32
  // for the message.
  PackedAsciiType(obj, 8);
  // The device keeps the tag twice; an edit here is copied into its own tag name.
  PostEditActions(obj, {"sync_tag_with_COMMHARTTAGNAME"});
  // The same handling call is shared by message, descriptor and date. Of those four items, only
  // the tag also carries a post-edit action.
  LockDependentHandling(kernel, model, obj);
  return obj;
}

// Built the same way as the tag but without a post-edit action, so edits to the message trigger no
// other item.
Ref<IHartVariable> ComputeVarAttrs_message(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetHelp(obj, JoinTexts("Message- Text that is associated with the Field Device. This text can be used by the "
                         "user in any way. There is no recommended use.",
                         "Message- Texte associé à l'instrument de terrain. L'utilisateur peut employer ce texte à "
                         "sa guise. Il n'y a pas d'utilisation recommandée.",
                         "Nachricht- Text, der dem Feldgerät zugeordnet ist. Der Benutzer kann diesen Text "
                         "beliebig verwenden. Es gibt keine Anwendungsempfehlung.",
                         "meltuse-zi- fi-rudodebaisu ni kannrenn zukerareta tekisuto desu. yu-za- wa kono tekisuto "
                         "o ziyuu ni siyou dekimasu. suisyou sareru siyouhou wa arimasenn."));
  SetLabel(obj, JoinTexts("Message", "Message", "Nachricht", "meltuse-zi"));
  SetClasses(kernel, model, obj, {8});
  // The longest of the packed texts at 32, four times the tag's 8.
  PackedAsciiType(obj, 32);
  LockDependentHandling(kernel, model, obj);
  return obj;
}

// Follows the same steps as message, with a packed length of 16.
Ref<IHartVariable> ComputeVarAttrs_descriptor(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetHelp(obj, JoinTexts("Descriptor- Text that is associated with the Field Device. This text can be used by the "
                         "user in any way. There is no specific recommended use.",
                         "Descripteur- Texte associé à l'instrument de terrain. L'utilisateur peut employer ce "
                         "texte à sa guise. Il n'y a pas d'utilisation recommandée particulière.",
                         "Beschreibung- Text, der dem Feldgerät zugeordnet ist. Der Benutzer kann diesen Text "
                         "beliebig verwenden. Es gibt keine besondere Anwendungsempfehlung.",
                         "kizyutu- fi-rudodebaisu ni kannrenn zukerareta tekisuto desu. yu-za- wa kono tekisuto o "
                         "ziyuu ni siyou dekimasu. tokuni suisyou sareru siyouhou wa arimasenn."));
  SetLabel(obj, JoinTexts("Descriptor", "Descripteur", "Beschreibung", "kizyutu"));
  SetClasses(kernel, model, obj, {8});
  PackedAsciiType(obj, 16);
  LockDependentHandling(kernel, model, obj);
  return obj;
}

// The only user item with a date type instead of packed text. Its handling still comes from the
// same lock-dependent call as the texts.
Ref<IHartVariable> ComputeVarAttrs_date(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  SetHelp(obj, JoinTexts("Date- Gregorian calendar date that is stored in the Field Device. This date can be used by "
                         "the user in any way. There is no specific recommended use.",
                         "Date- Date du calendrier grégorien enregistrée dans l'instrument de terrain. "
                         "L'utilisateur peut employer cette date à sa guise. Il n'y a pas d'utilisation "
                         "recommandée particulière.",
                         "Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldgerät gespeichert "
                         "werden. Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung.",
                         "hiduke- fi-rudodebaisu ni kiroku sareta gureguriworeki no hiduke desu. yu-za- wa kono "
                         "hiduke o ziyuu ni siyou dekimasu. tokuni suisyou sareru siyouhou wa arimasenn."));
  SetLabel(obj, JoinTexts("Date", "Date", "Datum", "hiduke"));
  SetClasses(kernel, model, obj, {8});
  DateType(obj, 3);
  LockDependentHandling(kernel, model, obj);
  return obj;
}

// ---- Transfer function (command 15) ----

Ref<IHartVariable> ComputeVarAttrs_transfer_function(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Read-only handling is applied first and help last, which is a different order from the other
  // items in this file.
  ReadOnlyHandling(kernel, model, obj);
  SetLabel(obj, JoinTexts("Xfer fnctn", "Fonct tr", "Uebertr.funkt.", "dennsou taipu"));
  SetClasses(kernel, model, obj, {4});
  SetHelp(obj, JoinTexts("Transfer Function- Defines the transformation function that will be applied from the Field "
                         "Device Variable to the Analog Output, and Percent Range. The Transfer Function does not "
                         "affect the Digital Value representation.",
                         "Fonction de transfert- Définit la fonction de transformation appliquée de la variable de "
                         "l'instrument de terrain à la sortie analogique et au pourcentage d'échelle. La fonction "
                         "de transfert n'a pas d'effet sur la représentation de la valeur numérique.",
                         "Übertragungsfunktion- Legt die Umwandlungsfunktion fest, die von der Feldgerätevariablen "
                         "auf den Analogausgang und den Prozentwert des Messbereichs angewendet wird. Die "
                         "Übertragungsfunktion hat keinen Einfluss auf die Darstellung des Digitalwerts.",
                         "dennsou taipu- fi-rudodebaisu hennsuu kara anarogu syuturyoku oyobi pa-senntorennzi e "
                         "tekiyou sareru hennkann kannsuu o teigi simasu. dennsou taipu wa dezitaru ti no hyougenn "
                         "ni eikyou simasenn."));
  // Lists three values: 0, 1 and 253. A new entry must use a code that is not already in this
  // list.
  EnumeratedType(obj, 1,
                 {
                     Entry(0, JoinTexts("Linear", "Linéaire", "Linear", "rinia")),
                     Entry(1, JoinTexts("Sq root", "Racine carrée", "Radiziert", "sukuwhea ru-to")),
                     Entry(253, JoinTexts("Spcl", "Spécial", "Sonder", "supesyaru")),
                 });
  return obj;
}

// ---- Percent of range: the PERCENT_RANGE member of every value collection; no handling of its own ----

Ref<IHartVariable> ComputeVarAttrs_flow_percent_range(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The only item here given two classes. Its order is classes first, then label, help, unit and
  // type.
  SetClasses(kernel, model, obj, {9, 2});
  SetLabel(obj, JoinTexts("PV % rnge", "% échelle VP", "PV % Meßspanne", ".b.PV %.e.rennzi"));
  SetHelp(obj, JoinTexts("Percent of Range- Variable that tracks the Digital Value representation with respect to the "
                         "range defined by the Lower Range Value and Upper Range Value, for normal operating modes. "
                         "The units of this variable are always in percent.",
                         "Pourcentage d'échelle- Variable qui suit la représentation de la valeur numérique par "
                         "rapport à l'échelle définie par le début et la fin d'échelle, dans les modes de "
                         "fonctionnement normaux. L'unité de cette variable est toujours le pourcentage.",
                         "Prozent des Messbereichs- Variable, die im normalen Betrieb den Digitalwert bezogen auf "
                         "den durch Messanfang und Messende festgelegten Messbereich abbildet. Die Einheit dieser "
                         "Variablen ist immer Prozent.",
                         "rennzi pa-senntei- tuuzyou no dousa mo-do de, kagennti to zyougennti de teigi sareta "
                         "rennzi ni taisuru dezitaru ti o simesu hennsuu desu. kono hennsuu no tanni wa tuneni "
                         "pa-sennto desu."));
  SetUnit(obj, JoinTexts("%", "", "", "%"));
  // The format is printf-style, so a value of 45.678 is shown as 45.68.
  FloatType(obj, {.format = ".2f"});
  return obj;
}

// ---- Menus: online only, reached from the root menus or by name ----

namespace {

// These builders run inside OnlineMenu with the MenuBuilder it supplies. The anonymous namespace
// keeps them private to this file.
void HartOutput(MenuBuilder& m) {
  // The label uses the tagged form with only English and German parts, unlike the four-part
  // JoinTexts texts of the variables.
  m.Label("|en|HART output|de|HART Ausgang");
  // Lists the write-only polling_address first, then the read-only preamble count.
  m.Variable("polling_address");
  // request_preambles is given the {0} argument, as are the revisions in DeviceRevisions, while
  // polling_address is listed without it.
  m.Variable("request_preambles", {0});
}

// Lists three of the four revision items, in order: universal, transmitter, then software.
void DeviceRevisions(MenuBuilder& m) {
  // A plain untagged label with no language parts, unlike HartOutput's tagged label.
  m.Label("Revision #'s");
  m.Variable("universal_revision", {0});
  m.Variable("transmitter_revision", {0});
  m.Variable("software_revision", {0});
}

}  // namespace

// The name string passed to OnlineMenu matches this menu's entry in kHartIdentityMenus, and
// HartOutput decides what the menu holds.
Ref<IHartMenu> ComputeMenuAttrs_flow_root_hart(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "flow_root_hart", HartOutput);
}

// Follows the same pattern: the name must match kHartIdentityMenus, and DeviceRevisions supplies
// the entries.
Ref<IHartMenu> ComputeMenuAttrs_flow_root_device_revisions(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "flow_root_device_revisions", DeviceRevisions);
}

}  // namespace tarvelo::identity
