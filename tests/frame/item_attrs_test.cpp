// Refresh relations, collections, item arrays and unit selection.
#include "frame/item_attrs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/conditions.hpp"
#include "frame/entry_classes.hpp"
#include "frame/resolved_refs.hpp"
#include "platform/com.hpp"
#include "platform/error.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::frame {
namespace {

using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;

// Works for any side that has get_Count and get_Item. It checks that every item refers to a
// variable. EXPECT_EQ keeps going after a failure, so the names are still collected for the
// caller's comparison.
template <class List>
std::vector<std::string> Names(const List& side) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < side->get_Count(); ++i) {
    EXPECT_EQ(side->get_Item(i)->get_Kind(), host::kItemVariable);
    names.push_back(side->get_Item(i)->get_Name());
  }
  return names;
}

class ItemAttrsTest : public ::testing::Test {
 protected:
  // Each test gets a new host over a fresh data model, so attributes set in one test do not reach
  // another.
  ReferenceHost host{MakeRef<DDDataModel>()};
  void SetUp() override { host.InitAll(); }
};

TEST_F(ItemAttrsTest, ARelationGetsTwoFreshSidesReReadFirst) {
  auto obj = host.FindItem("TOTRST1_Refresh", host::kItemRefreshRelation)->AsRefreshRelation();
  // The first list becomes the refreshed items and the second the trigger items, each kept in the
  // order given.
  RefreshRelation(obj, {"TOTSUM1", "TOTOVERFLOW1"}, {"TOTRST1"});
  // Holding the first side lets the second call be checked by object identity, not only by its
  // contents.
  auto first_refreshed = obj->get_RefreshedItems();
  EXPECT_EQ(Names(first_refreshed), (std::vector<std::string>{"TOTSUM1", "TOTOVERFLOW1"}));
  EXPECT_EQ(Names(obj->get_TriggerItems()), (std::vector<std::string>{"TOTRST1"}));

  // Asked again: new sides with the same entries, not the old ones grown.
  RefreshRelation(obj, {"TOTSUM1", "TOTOVERFLOW1"}, {"TOTRST1"});
  EXPECT_FALSE(obj->get_RefreshedItems() == first_refreshed);
  EXPECT_EQ(Names(obj->get_RefreshedItems()), (std::vector<std::string>{"TOTSUM1", "TOTOVERFLOW1"}));
}

TEST_F(ItemAttrsTest, ACollectionHasItsLabelAndMembersInOrder) {
  auto obj = host.FindItem("DTMData", host::kItemCollection)->AsCollection();
  // The label is set beforehand, so the call with nullopt can be seen to leave it in place.
  obj->put_Label("kept");
  // A Member given only a name and a reference gets an empty description and help, as the checks
  // on member 1 show.
  CollectionAttrs(obj, std::nullopt, {Member("TAG", "tag"), Member("ADDRESSNr", "polling_address")});
  EXPECT_EQ(obj->get_Label(), "kept");  // a collection without label leaves the host's
  auto members = obj->get_Members();
  ASSERT_EQ(members->get_Count(), 2);
  EXPECT_EQ(members->get_Item(0)->get_Name(), "TAG");
  EXPECT_EQ(members->get_Item(0)->get_Reference()->get_Name(), "tag");
  EXPECT_EQ(members->get_Item(0)->get_Reference()->get_Kind(), host::kItemVariable);
  EXPECT_EQ(members->get_Item(1)->get_Name(), "ADDRESSNr");
  EXPECT_EQ(members->get_Item(1)->get_Description(), "");
  EXPECT_EQ(members->get_Item(1)->get_Help(), "");

  // A second call replaces the member list: the count goes from 2 to 1, and the label given here
  // overrides the earlier one.
  CollectionAttrs(obj, "|en|MASS FLOW", {Member("DIGITAL_VALUE", "MEASVARMASSFLOW", "|en|value", "|en|help")});
  EXPECT_EQ(obj->get_Label(), "|en|MASS FLOW");
  ASSERT_EQ(obj->get_Members()->get_Count(), 1);
  EXPECT_EQ(obj->get_Members()->get_Item(0)->get_Description(), "|en|value");
  EXPECT_EQ(obj->get_Members()->get_Item(0)->get_Help(), "|en|help");
}

TEST_F(ItemAttrsTest, AnArrayAppendsItsElementsNamedOrResolved) {
  auto obj = host.FindItem("transmitter_variables", host::kItemItemArray)->AsItemArray();
  // Elements are expected in the order given (2, 1, 7), not sorted by index. A ResolvedElement
  // with a null resolver gets no reference but still keeps its description.
  ArrayAttrs(obj, "|en|help", {Element(2, "off_collection", host::kItemCollection), Element(1, "OFFVALUE"),
                               ResolvedElement(7, nullptr, "|en|none")});
  EXPECT_EQ(obj->get_Help(), "|en|help");
  auto elements = obj->get_Elements();
  ASSERT_EQ(elements->get_Count(), 3);
  EXPECT_EQ(elements->get_Item(0)->get_Index(), 2);
  EXPECT_EQ(elements->get_Item(0)->get_Reference()->get_Kind(), host::kItemCollection);
  EXPECT_EQ(elements->get_Item(1)->get_Index(), 1);
  EXPECT_EQ(elements->get_Item(1)->get_Reference()->get_Name(), "OFFVALUE");
  EXPECT_FALSE(elements->get_Item(2)->get_Reference());
  EXPECT_EQ(elements->get_Item(2)->get_Description(), "|en|none");
}

// An element that notes each setting made on it, and its making, in one log with the values read.
class NotedElement : public host::IHartElement {
 public:
  // Logs the moment the element is created. The log can then show when the array asks for a new
  // element relative to the settings made on it.
  explicit NotedElement(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {
    log_->push_back("New element");
  }
  void put_Index(std::int32_t index) override { log_->push_back("Index " + std::to_string(index)); }
  // The getters return empty values, because this test reads only the log.
  std::int32_t get_Index() override { return 0; }
  void put_Reference(Ref<host::IHartReference> ref) override {
    // A null reference would be logged as "none". So a missing "Reference" line shows that
    // put_Reference was never called.
    log_->push_back("Reference " + (ref ? ref->get_Name() : std::string("none")));
  }
  Ref<host::IHartReference> get_Reference() override { return nullptr; }
  void put_Description(const std::string&) override { log_->push_back("Description"); }
  std::string get_Description() override { return {}; }
  void put_Help(const std::string&) override { log_->push_back("Help"); }
  std::string get_Help() override { return {}; }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

// Each element is made and given its index before its reference is made or resolved.
TEST_F(ItemAttrsTest, AnElementIsMadeBeforeItsReference) {
  auto log = std::make_shared<std::vector<std::string>>();
  // Registers a factory for the element class, so the array builder creates NotedElements that all
  // write to the one shared log.
  platform::RegisterClass(host::clsid::Element,
                          [log] { return Ref<platform::IUnknown>(std::make_shared<NotedElement>(log)); });
  auto obj = host.FindItem("dynamic_variables", host::kItemItemArray)->AsItemArray();
  ArrayBuilder array(obj);
  array.Elements();
  array.Add(Element(0, "OFFVALUE"));
  array.Add(ResolvedElement(1, [&] {
    log->push_back(Eq(host.Kernel(), "HMISTATELOCKING", 2) ? "read, 2" : "read, not 2");
    return Ref<host::IHartReference>{};
  }));
  // For each element, creation and index come first, then either the named reference or the
  // resolver run. The resolver's empty result sets no reference, yet Description and Help are
  // still set. The expected "read, not 2" means HMISTATELOCKING is not 2 after InitAll.
  EXPECT_EQ(*log, (std::vector<std::string>{"New element", "Index 0", "Reference OFFVALUE", "Description", "Help",
                                           "New element", "Index 1", "read, not 2", "Description", "Help"}));
}

// An element resolved at run time is made where it stands: a resolution that fails leaves the array with
// its help, its new list and the elements before it, as far as the request got.
TEST_F(ItemAttrsTest, AnArrayBuiltStepByStepIsFilledAsFarAsTheRequestGot) {
  auto obj = host.FindItem("dynamic_variables", host::kItemItemArray)->AsItemArray();
  // A stale value is set first, to show that the Help step overwrites it.
  obj->put_Help("stale");
  ArrayBuilder array(obj);
  array.Help("|en|Dynamic variables");
  array.Elements();
  array.Add(Element(0, "OFFVALUE"));
  // The kernel knows no item array of that name: its error ends the request here.
  EXPECT_THROW(array.Add(ResolvedElement(1,
                                          [&] {
                                            // The kernel has no array of this name, so this throws
                                            // HostError. The "never logged" text must not reach
                                            // the error log.
                                            return CheckedElementReference(host.Kernel(), host.ComponentModel(),
                                                                           "NO_SUCH_ARRAY", 1, "never logged");
                                          })),
               platform::HostError);
  // The help and the first element stay after the throw, because each step writes to the object as
  // soon as it runs.
  EXPECT_EQ(obj->get_Help(), "|en|Dynamic variables");
  auto elements = obj->get_Elements();
  ASSERT_EQ(elements->get_Count(), 1);
  EXPECT_EQ(elements->get_Item(0)->get_Reference()->get_Name(), "OFFVALUE");
  EXPECT_TRUE(host.ErrorLog().empty());

  // Asked again, the array starts from a new list, and an element found nothing for keeps no reference.
  ArrayBuilder again(obj);
  // Elements() on a new builder puts in a new list, not the old one cleared.
  again.Elements();
  again.Add(ResolvedElement(2, nullptr));
  EXPECT_FALSE(obj->get_Elements() == elements);
  ASSERT_EQ(obj->get_Elements()->get_Count(), 1);
  EXPECT_EQ(obj->get_Elements()->get_Item(0)->get_Index(), 2);
  EXPECT_FALSE(obj->get_Elements()->get_Item(0)->get_Reference());
}

TEST_F(ItemAttrsTest, AUnitTableTakesTheFirstEqualCode) {
  struct Case {
    Variant value;
    std::optional<std::string> expected;
  };
  // A match compares numbers across Integer, Long, Double and the numeric string "6". An empty
  // Variant, 99 and the non-numeric "kg" give no match.
  const Case cases[] = {
      {Variant::Integer(6), "|en|kg/h"},      {Variant::Long(7), "|en|kg/min"},
      {Variant::Double(6.0), "|en|kg/h"},     {Variant(), std::nullopt},
      {Variant::Integer(99), std::nullopt},   {Variant::String("6"), "|en|kg/h"},
      {Variant::String("kg"), std::nullopt},
  };
  // The third code repeats 6. Its text would appear only if a later equal code could win over an
  // earlier one.
  constexpr UnitCode kCodes[] = {Fixed(6, "|en|kg/h"), Fixed(7, "|en|kg/min"),
                                 Fixed(6, "|en|never: an earlier code is equal")};
  for (const Case& c : cases) {
    host.SetValue("SYSUNITMASSFLOW", c.value);
    const auto unit = MatchUnitCode(host.Kernel(), "SYSUNITMASSFLOW", kCodes);
    // Both sides are compared as optionals, so a missing match shows up as nullopt instead of
    // dereferencing an empty result.
    EXPECT_EQ(unit ? std::optional<std::string>(unit->text) : std::nullopt, c.expected);
    if (unit) {
      EXPECT_FALSE(unit->customer_defined);
    }
  }
}

// The customer-defined code gives the user's own unit text as it stands, and only that code reads it.
TEST_F(ItemAttrsTest, TheCustomerDefinedCodeGivesTheArbitraryUnitText) {
  constexpr UnitCode kCodes[] = {Fixed(0, "|en|g"), Custom(6)};
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("barrel"));
  host.SetValue("SYSUNITMASS", Variant::Integer(6));
  // The last argument names the variable that holds the user's unit text. It is read only because
  // the matched code is Custom(6).
  const auto unit = MatchUnitCode(host.Kernel(), "SYSUNITMASS", kCodes, "SYSUNITARBITRARYMASS");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->text, "barrel");
  EXPECT_TRUE(unit->customer_defined);
  host.SetValue("SYSUNITMASS", Variant::Integer(0));
  // No arbitrary-unit variable is named: a fixed code never needs one.
  EXPECT_EQ(MatchUnitCode(host.Kernel(), "SYSUNITMASS", kCodes)->text, "|en|g");
}

TEST_F(ItemAttrsTest, AnArbitraryUnitIsTheVariablesCurrentText) {
  host.SetValue("SYSUNITARBITRARYMASS", Variant::String("barrel"));
  EXPECT_EQ(ArbitraryUnitText(host.Kernel(), "SYSUNITARBITRARYMASS"), "barrel");
  // An empty Variant is expected to give an empty string, not an error.
  host.SetValue("SYSUNITARBITRARYMASS", Variant());
  EXPECT_EQ(ArbitraryUnitText(host.Kernel(), "SYSUNITARBITRARYMASS"), "");
}

}  // namespace
}  // namespace tarvelo::frame
