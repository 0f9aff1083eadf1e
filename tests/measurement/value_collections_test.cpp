// The value collections: one format of four members, differing only in label and digital value.
#include "measurement/value_collections.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::measurement {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;

// One member as the host reads it: name, "reference/kind", description, help.
struct MemberView {
  // The member's own name, such as DIGITAL_VALUE.
  std::string name;
  // The referenced item's name and kind joined as "name/kind", in the same way as the menu test's
  // entries.
  std::string reference;
  std::string description;
  std::string help;
  // The defaulted equality lets EXPECT_EQ compare whole vectors of members field by field.
  friend bool operator==(const MemberView&, const MemberView&) = default;
};

// gtest calls PrintTo when a comparison fails, so a mismatch shows all four fields instead of raw
// bytes.
void PrintTo(const MemberView& m, std::ostream* os) {
  *os << m.name << " " << m.reference << " \"" << m.description << "\" \"" << m.help << "\"";
}

// Members are listed in the host's order, so the comparison with Format also checks their order.
std::vector<MemberView> View(const Ref<host::IHartCollection>& collection) {
  std::vector<MemberView> view;
  auto members = collection->get_Members();
  for (std::int32_t i = 0; i < members->get_Count(); ++i) {
    auto m = members->get_Item(i);
    auto ref = m->get_Reference();
    view.push_back({m->get_Name(), ref->get_Name() + "/" + std::to_string(ref->get_Kind()), m->get_Description(),
                    m->get_Help()});
  }
  return view;
}

// The members every value collection has, with `digital_value` as its DIGITAL_VALUE.
std::vector<MemberView> Format(const std::string& digital_value) {
  // There are always four members in this order. Only DIGITAL_VALUE's reference changes with the
  // argument, and DIGITAL_VALUE alone has an empty description. All texts, every language section
  // included, are compared verbatim, so any change in wording or spacing fails.
  return {
      {"DIGITAL_UNITS", "dummy_unit/0", "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni",
       "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, "
       "Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
       "|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, "
       "l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de "
       "gamme et le mini de gamme."
       "|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, "
       "Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
       "|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, "
       ".b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini "
       "siyousaremasu."},
      {"DIGITAL_VALUE", digital_value + "/0", "",
       "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
       "intervention."
       "|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le temps sans l'intervention de "
       "l'utilisateur."
       "|de|Wert Variable Feldgerät- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise verändert."
       "|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
       "eikyousaremasenn."},
      {"ANALOG_VALUE", "CURROUTPNOMINALCURR1/0", "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.",
       "Analog Output Value- Value that tracks the Digital Value representation, under normal operating modes."
       "|fr|Valeur de sortie analogique- Valeur qui suit la représentation numérique dans les modes de "
       "fonctionnement normaux."
       "|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen "
       "Betriebsbedingungen."
       "|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu."},
      {"PERCENT_RANGE", "flow_percent_range/0", "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi",
       "Percent of Range- Variable that tracks the Digital Value representation with respect to the range "
       "defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this "
       "variable are always in percent."
       "|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la "
       "représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. "
       "Cette variable est toujours exprimée en pourcentage."
       "|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch "
       "Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent."
       "|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. "
       "tanniha tuneni pa-senntodesu."},
  };
}

// One collection's name, its exact label, and the variable its DIGITAL_VALUE must reference.
struct Case {
  const char* collection;
  const char* label;
  const char* digital_value;
};

// Twenty-seven collections. Rows whose label is "|en|" followed by the collection's own name have
// that text as their whole expected label.
const Case kCollections[] = {
    {"off_collection", "|en|off_collection", "OFFVALUE"},
    {"massflow_collection", "Mass flo|fr|Débit masse|de|Massefluß|kt|situryou ryuuryou", "MEASVARMASSFLOW"},
    {"volumeflow_collection", "Vol flo|fr|Débit volumique|de|Volumenfluß|kt|taiseki ryuuryou", "MEASVARVOLFLOW"},
    {"stdvolumeflow_collection", "|en|stdvolumeflow_collection", "MEASVARSTDVOLFLOW"},
    {"density_collection", "Dens|fr|Masse volumique|de|Dichte|kt|mitudo", "MEASVARDENSITY"},
    {"stddensity_collection", "|en|stddensity_collection", "MEASVARSTDDENSITY"},
    {"temperature_collection", "Temp|fr|Temp|de|Temperatur|kt|onndo", "MEASVARTEMPERATURE"},
    {"measvardynviscosity_collection", "|en|measvardynviscosity_collection", "MEASVARDYNVISCOSITY"},
    {"measvarkinviscosity_collection", "|en|measvarkinviscosity_collection", "MEASVARKINVISCOSITY"},
    {"measvartargmassflow_collection", "|en|measvartargmassflow_collection", "MEASVARTARGMASSFLOW"},
    {"measvartargpercmassflow_collection", "|en|measvartargpercmassflow_collection", "MEASVARTARGPERCMASSFLOW"},
    {"measvartargvolflow_collection", "|en|measvartargvolflow_collection", "MEASVARTARGVOLFLOW"},
    {"measvartargpercvolflow_collection", "|en|measvartargpercvolflow_collection", "MEASVARTARGPERCVOLFLOW"},
    {"measvartargstdvolflow_collection", "|en|measvartargstdvolflow_collection", "MEASVARTARGSTDVOLFLOW"},
    {"measvarcarrmassflow_collection", "|en|measvarcarrmassflow_collection", "MEASVARCARRMASSFLOW"},
    {"measvarcarrpercmassflow_collection", "|en|measvarcarrpercmassflow_collection", "MEASVARCARRPERCMASSFLOW"},
    {"measvarcarrvolflow_collection", "|en|measvarcarrvolflow_collection", "MEASVARCARRVOLFLOW"},
    {"measvarcarrpercvolflow_collection", "|en|measvarcarrpercvolflow_collection", "MEASVARCARRPERCVOLFLOW"},
    {"measvarcarrstdvolflow_collection", "|en|measvarcarrstdvolflow_collection", "MEASVARCARRSTDVOLFLOW"},
    {"measvartargpercmassflow2_collection", "|en|measvartargpercmassflow2_collection", "MEASVARTARGPERCMASSFLOW2"},
    {"measvardegreespecfct_collection", "|en|measvardegreespecfct_collection", "MEASVARDEGREESPECFCT"},
    {"measvardegreespecfct2_collection", "|en|measvardegreespecfct2_collection", "MEASVARDEGREESPECFCT2"},
    {"measvardegreespecfct3_collection", "|en|measvardegreespecfct3_collection", "MEASVARDEGREESPECFCT3"},
    {"measvardegreespecfct4_collection", "|en|measvardegreespecfct4_collection", "MEASVARDEGREESPECFCT4"},
    {"measvardegreespecfct5_collection", "|en|measvardegreespecfct5_collection", "MEASVARDEGREESPECFCT5"},
    {"measvardegreespecfct6_collection", "|en|measvardegreespecfct6_collection", "MEASVARDEGREESPECFCT6"},
    {"measvardensfctother_collection", "|en|measvardensfctother_collection", "MEASVARDENSFCTOTHER"},
};

class ValueCollectionsTest : public ::testing::Test {
 protected:
  // InitAll runs in the constructor rather than SetUp. Because gtest builds a new fixture for each
  // test, every test still starts from an initialised host.
  ValueCollectionsTest() { host.InitAll(); }
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(ValueCollectionsTest, EachCollectionHasItsLabelAndDigitalValueAndTheCommonMembers) {
  for (const Case& c : kCollections) {
    SCOPED_TRACE(c.collection);
    // The host computes the collection through its own model and kernel, so this test checks the
    // result only, not the reads.
    auto collection = host.ComputeCollectionAttrs(c.collection);
    EXPECT_EQ(collection->get_Label(), c.label);
    EXPECT_EQ(View(collection), Format(c.digital_value));
  }
}

// No option, density function or access state changes a collection, and filling one reads nothing.
TEST_F(ValueCollectionsTest, CollectionsReadNothingAndAreCompleteOnADeviceWithoutOptions) {
  // Every option, the density function and the access state are set to 0, so a collection that
  // depended on any of them would differ from its expected row.
  host.SetValue("VERSIONINFOFCHIPVISCOSITY", Variant::Integer(0));
  host.SetValue("VERSIONINFOFCHIPDENSFCT", Variant::Integer(0));
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  EventLog log = NewLog();
  // Every kernel read during the 27 fills goes into this one log, so a single read by any
  // collection fails the check below.
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : kCollections) {
    SCOPED_TRACE(c.collection);
    auto obj = host.FindItem(c.collection, host::kItemCollection)->AsCollection();
    std::string name = c.collection;
    // The collection object belongs to the host and is filled in place by a separate model through
    // the recording kernel.
    model->ComputeCollectionAttrs(kernel, host.ComponentModel(), name, obj);
    EXPECT_EQ(obj->get_Label(), c.label);
    EXPECT_EQ(View(obj), Format(c.digital_value));
  }
  // Checked only after the loop, so the log covers all 27 collections.
  EXPECT_TRUE(log->empty());
  EXPECT_TRUE(host.ErrorLog().empty());
}

// A second request replaces the member list instead of adding to it.
TEST_F(ValueCollectionsTest, ARepeatedRequestGivesFourMembersAgain) {
  // The same collection object is filled twice by one model. If the member list were appended
  // rather than replaced, it would end with eight members.
  auto model = MakeRef<frame::DDDataModel>();
  auto obj = host.FindItem("massflow_collection", host::kItemCollection)->AsCollection();
  std::string name = "massflow_collection";
  model->ComputeCollectionAttrs(host.Kernel(), host.ComponentModel(), name, obj);
  model->ComputeCollectionAttrs(host.Kernel(), host.ComponentModel(), name, obj);
  // After the second fill there must still be exactly the four members of Format, in order.
  EXPECT_EQ(View(obj), Format("MEASVARMASSFLOW"));
}

}  // namespace
}  // namespace tarvelo::measurement
