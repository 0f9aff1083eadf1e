// The value collections of totalizer 1's sum and of the six actual deviations.
#include "totalizers_supervision/value_collections.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::totalizers_supervision {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using Names = std::vector<std::string>;

// Turns each member into "name=referenced name/kind" so that a whole collection can be compared in
// one expectation. The loop checks the member list before reading its count, so a null list gives
// an empty result.
Names Members(const Ref<host::IHartCollection>& c) {
  Names shown;
  auto members = c->get_Members();
  for (std::int32_t i = 0; members && i < members->get_Count(); ++i) {
    auto m = members->get_Item(i);
    shown.push_back(m->get_Name() + "=" + m->get_Reference()->get_Name() + "/" +
                    std::to_string(m->get_Reference()->get_Kind()));
  }
  return shown;
}

TEST(TotSupValueCollectionsTest, EachDescribesItsOwnValueWithTheFourMembers) {
  ReferenceHost host{MakeRef<frame::DDDataModel>()};
  host.InitAll();
  const struct {
    const char* collection;
    const char* value;
  } cases[] = {
      {"totsum1_collection", "TOTSUM1"},
      {"maintenanceactdevmassflow_collection", "MAINTENANCEACTDEVMASSFLOW"},
      {"maintenanceactdevdens_collection", "MAINTENANCEACTDEVDENS"},
      {"maintenanceactdevstddens_collection", "MAINTENANCEACTDEVSTDDENS"},
      {"maintenanceactdevtemp_collection", "MAINTENANCEACTDEVTEMP"},
      {"maintenanceactdevtubedamp_collection", "MAINTENANCEACTDEVTUBEDAMP"},
      {"maintenanceactdeveldynsens_collection", "MAINTENANCEACTDEVELDYNSENS"},
  };
  // The values are not valid: no totalizer assigned, no advanced diagnostics.
  host.SetValue("TOTASSIGN1", Variant::Integer(0));
  // A value of 0 here switches off advanced diagnostics, which leaves the six deviation values
  // invalid.
  host.SetValue("VERSIONINFOFCHIPADVDIG", Variant::Integer(0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.collection);
    auto col = host.ComputeCollectionAttrs(c.collection);
    // The label is the collection's own name behind an "|en|" tag.
    EXPECT_EQ(col->get_Label(), std::string("|en|") + c.collection);
    // The unit, analog and percent members are the same in every collection, and only
    // DIGITAL_VALUE names the row's value. Every reference has kind 0, and the invalid values are
    // still listed.
    EXPECT_EQ(Members(col), (Names{"DIGITAL_UNITS=dummy_unit/0", std::string("DIGITAL_VALUE=") + c.value + "/0",
                                   "ANALOG_VALUE=CURROUTPNOMINALCURR1/0", "PERCENT_RANGE=flow_percent_range/0"}));
    EXPECT_EQ(col->get_Members()->get_Item(0)->get_Description(), "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni");
    // Only the digital value member has an empty description. The other three carry translated
    // texts.
    EXPECT_EQ(col->get_Members()->get_Item(1)->get_Description(), "");
    EXPECT_EQ(col->get_Members()->get_Item(2)->get_Description(), "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.");
    EXPECT_EQ(col->get_Members()->get_Item(3)->get_Description(), "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi");
  }
  // A second request builds a fresh list: still four members.
  EXPECT_EQ(Members(host.ComputeCollectionAttrs("totsum1_collection")).size(), 4u);
}

}  // namespace
}  // namespace tarvelo::totalizers_supervision
