/*
 * Fills in the attributes of every HART value collection in the measurement subsystem. Four
 * helpers in the unnamed namespace each build one member specification from a member name, a
 * referenced item and texts whose language pieces go through JoinTexts. ValueCollection passes a
 * label and those four members, in a fixed order, to CollectionAttrs on the handle it is given,
 * and returns what that call returns. Each ComputeCollectionAttrs_ function only picks the label
 * and the variable for DIGITAL_VALUE and leaves its kernel and model parameters unnamed, so every
 * call gives the same attributes.
 */
#include "measurement/value_collections.hpp"

#include "frame/item_attrs.hpp"
#include "frame/methods.hpp"

namespace tarvelo::measurement {

using namespace frame;  // the attribute vocabulary

namespace {

// The member texts are kept in their four language pieces and joined when the collection is filled.
MemberSpec DigitalUnits() {
  // DIGITAL_UNITS refers to dummy_unit in every collection, not to one of the unit variables, so
  // the unit member is the same item whichever value the collection stands for. The four language
  // pieces of each text go to JoinTexts in the order English, French, German, then the fourth
  // language, and every JoinTexts call in this file keeps that order.
  return Member("DIGITAL_UNITS", "dummy_unit", JoinTexts("Unit", "Unité phys", "Phys.Einheit", "tanni"),
                JoinTexts("Field Device Variable Unit- Engineering unit to be displayed with the Digital Value "
                          "representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor "
                          "Limit, and Upper Sensor Limit.",
                          "Unité de variable d'instrument- Unité physique à afficher avec la représentation "
                          "numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur "
                          "basse d'échelle, le maxi de gamme et le mini de gamme.",
                          "Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für "
                          "min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere "
                          "Meßbereichsgrenze.",
                          "fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper "
                          ".e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper "
                          ".e.sennsa-rimiltutono hyouzini siyousaremasu."));
}

// The digital value is the one member whose description is empty (set, not left out).
MemberSpec DigitalValue(std::string_view variable) {
  // `variable` is the only input that differs between collections, so this member alone ties a
  // collection to its measured value. For example, the mass-flow collection passes MEASVARMASSFLOW
  // and gets a DIGITAL_VALUE member that names that variable.
  return Member("DIGITAL_VALUE", variable, "",
                JoinTexts("Field Device Variable Value- Digital value that changes magnitude with respect to "
                          "time with no user intervention.",
                          "Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans "
                          "l'intervention de l'utilisateur.",
                          "Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise "
                          "verändert.",
                          "fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no "
                          "kannsyouniha eikyousaremasenn."));
}

// The analog value is always that of current output 1.
MemberSpec AnalogValue() {
  // The referenced variable is fixed, so every collection, off_collection included, reports the
  // same analog output value. Changing this one item name changes all twenty-seven collections at
  // once.
  return Member("ANALOG_VALUE", "CURROUTPNOMINALCURR1", JoinTexts("AO", "AO", "Analogausgang", ".b.AO.e."),
                JoinTexts("Analog Output Value- Value that tracks the Digital Value representation, under normal "
                          "operating modes.",
                          "Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les "
                          "modes de fonctionnement normaux.",
                          "Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen "
                          "Betriebsbedingungen.",
                          ".b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide "
                          "hyouzisimasu."));
}

MemberSpec PercentRange() {
  // Every collection shares flow_percent_range for its percent of range, the density and
  // temperature collections included. As with the analog value, editing this item name changes all
  // collections together.
  return Member("PERCENT_RANGE", "flow_percent_range", JoinTexts("% rnge", "% éch", "% Meßspanne", "% rennzi"),
                JoinTexts("Percent of Range- Variable that tracks the Digital Value representation with respect "
                          "to the range defined by the Lower Range Value and Upper Range Value, for normal "
                          "operating modes. The units of this variable are always in percent.",
                          "Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit "
                          "la représentation numérique sur l'étendue de mesure définie par les valeurs haute et "
                          "basse de l'échelle. Cette variable est toujours exprimée en pourcentage.",
                          "Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, "
                          "die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die "
                          "Einheit ist immer Prozent.",
                          "%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru "
                          "dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu."));
}

}  // namespace

Ref<IHartCollection> ValueCollection(Ref<IHartCollection>& obj, std::string_view label,
                                     std::string_view digital_value) {
  // The four helpers run again on each call, so each collection gets its own member
  // specifications, built in the order units, digital value, analog value, percent of range.
  // Command 2 and the root menus look members up by the names set in the helpers, so those names
  // must stay exactly as written.
  return CollectionAttrs(obj, label, {DigitalUnits(), DigitalValue(digital_value), AnalogValue(), PercentRange()});
}

// Four collections carry a short name in four languages; the others are labelled with their own name.

Ref<IHartCollection> ComputeCollectionAttrs_off_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  // off_collection takes OFFVALUE as its digital value. Like most collections here, its label is
  // the English marker followed by its own collection name.
  return ValueCollection(obj, "|en|off_collection", "OFFVALUE");
}

Ref<IHartCollection> ComputeCollectionAttrs_massflow_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  // Mass flow is one of the collections with a translated label, and that label goes through
  // JoinTexts just as the member texts do. Its digital value stays MEASVARMASSFLOW.
  return ValueCollection(obj, JoinTexts("Mass flo", "Débit masse", "Massefluß", "situryou ryuuryou"),
                         "MEASVARMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_volumeflow_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  return ValueCollection(obj, JoinTexts("Vol flo", "Débit volumique", "Volumenfluß", "taiseki ryuuryou"),
                         "MEASVARVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_stdvolumeflow_collection(KernelArg, ModelArg,
                                                                     Ref<IHartCollection>& obj) {
  // Unlike volume flow above, the standard-volume-flow collection keeps an English-only label
  // equal to its own name.
  return ValueCollection(obj, "|en|stdvolumeflow_collection", "MEASVARSTDVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_density_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  return ValueCollection(obj, JoinTexts("Dens", "Masse volumique", "Dichte", "mitudo"), "MEASVARDENSITY");
}

Ref<IHartCollection> ComputeCollectionAttrs_stddensity_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|stddensity_collection", "MEASVARSTDDENSITY");
}

Ref<IHartCollection> ComputeCollectionAttrs_temperature_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  // Temperature's label pieces are short names, and the English and French pieces are identical.
  // Its digital value is MEASVARTEMPERATURE.
  return ValueCollection(obj, JoinTexts("Temp", "Temp", "Temperatur", "onndo"), "MEASVARTEMPERATURE");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardynviscosity_collection(KernelArg, ModelArg,
                                                                           Ref<IHartCollection>& obj) {
  // The dynamic and kinematic viscosity collections differ only in the digital value they name:
  // MEASVARDYNVISCOSITY here and MEASVARKINVISCOSITY below.
  return ValueCollection(obj, "|en|measvardynviscosity_collection", "MEASVARDYNVISCOSITY");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarkinviscosity_collection(KernelArg, ModelArg,
                                                                           Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvarkinviscosity_collection", "MEASVARKINVISCOSITY");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargmassflow_collection(KernelArg, ModelArg,
                                                                           Ref<IHartCollection>& obj) {
  // This targ collection and the next four each take their label and digital value from one stem.
  // For example, measvartargmassflow_collection is paired with MEASVARTARGMASSFLOW, and the
  // function suffix uses the same stem.
  return ValueCollection(obj, "|en|measvartargmassflow_collection", "MEASVARTARGMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercmassflow_collection(KernelArg, ModelArg,
                                                                               Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvartargpercmassflow_collection", "MEASVARTARGPERCMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargvolflow_collection(KernelArg, ModelArg,
                                                                          Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvartargvolflow_collection", "MEASVARTARGVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercvolflow_collection(KernelArg, ModelArg,
                                                                              Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvartargpercvolflow_collection", "MEASVARTARGPERCVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargstdvolflow_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvartargstdvolflow_collection", "MEASVARTARGSTDVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrmassflow_collection(KernelArg, ModelArg,
                                                                           Ref<IHartCollection>& obj) {
  // The carr collections repeat the targ pattern exactly, one each for mass flow, percent mass
  // flow, volume flow, percent volume flow and standard volume flow.
  return ValueCollection(obj, "|en|measvarcarrmassflow_collection", "MEASVARCARRMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrpercmassflow_collection(KernelArg, ModelArg,
                                                                               Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvarcarrpercmassflow_collection", "MEASVARCARRPERCMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrvolflow_collection(KernelArg, ModelArg,
                                                                          Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvarcarrvolflow_collection", "MEASVARCARRVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrpercvolflow_collection(KernelArg, ModelArg,
                                                                              Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvarcarrpercvolflow_collection", "MEASVARCARRPERCVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrstdvolflow_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvarcarrstdvolflow_collection", "MEASVARCARRSTDVOLFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercmassflow2_collection(KernelArg, ModelArg,
                                                                                Ref<IHartCollection>& obj) {
  // This second percent-mass-flow collection sits apart from the other targ collections and names
  // MEASVARTARGPERCMASSFLOW2.
  return ValueCollection(obj, "|en|measvartargpercmassflow2_collection", "MEASVARTARGPERCMASSFLOW2");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct_collection(KernelArg, ModelArg,
                                                                            Ref<IHartCollection>& obj) {
  // The degreespecfct collections run from this unsuffixed first one up to 6. In each, the label
  // and digital value carry the same suffix as the function; for example, suffix 3 gives
  // MEASVARDEGREESPECFCT3.
  return ValueCollection(obj, "|en|measvardegreespecfct_collection", "MEASVARDEGREESPECFCT");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct2_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvardegreespecfct2_collection", "MEASVARDEGREESPECFCT2");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct3_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvardegreespecfct3_collection", "MEASVARDEGREESPECFCT3");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct4_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvardegreespecfct4_collection", "MEASVARDEGREESPECFCT4");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct5_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvardegreespecfct5_collection", "MEASVARDEGREESPECFCT5");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct6_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return ValueCollection(obj, "|en|measvardegreespecfct6_collection", "MEASVARDEGREESPECFCT6");
}

Ref<IHartCollection> ComputeCollectionAttrs_measvardensfctother_collection(KernelArg, ModelArg,
                                                                           Ref<IHartCollection>& obj) {
  // The last collection follows the same English-only pattern, with MEASVARDENSFCTOTHER as its
  // digital value.
  return ValueCollection(obj, "|en|measvardensfctother_collection", "MEASVARDENSFCTOTHER");
}

}  // namespace tarvelo::measurement
