// Version information of the I/O module and its sub-modules 1 to 4: when each item exists, and what
// it looks like, as a host asks for it.
#include "identity/module_versions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../support/host_doubles.hpp"
#include "frame/entry_classes.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::identity {
namespace {

using host::IHartVariable;
using platform::MakeRef;
using platform::Variant;
using refhost::ReferenceHost;
using testing_support::EventLog;
using testing_support::NewLog;
using testing_support::RecordingKernel;
using testing_support::RecordingVariable;

// The order matters: the label arrays in the label test are indexed by the same position q.
const char* const kQuantities[] = {"TYPE", "HWREV", "HWID", "SWREV", "SWID", "PRODID"};

// "IO" for the I/O module, "1" to "4" for the sub-modules.
std::string Item(const std::string& group, const std::string& quantity) {
  // Item("IO", "HWID") gives "VERSIONINFOINPOUTPHWID" and Item("3", "SWREV") gives
  // "VERSIONINFOSUBINPOUTPSWREV3"; any group other than "IO" takes the sub-module form.
  return group == "IO" ? "VERSIONINFOINPOUTP" + quantity : "VERSIONINFOSUBINPOUTP" + quantity + group;
}

std::vector<std::string> AllItems() {
  // 30 names: five groups times six quantities, the I/O module first.
  std::vector<std::string> all;
  for (const char* group : {"IO", "1", "2", "3", "4"}) {
    for (const char* quantity : kQuantities) all.push_back(Item(group, quantity));
  }
  return all;
}

// The items of the given groups and quantities.
std::set<std::string> Items(std::initializer_list<const char*> groups, std::initializer_list<const char*> quantities) {
  std::set<std::string> items;
  for (const char* group : groups) {
    for (const char* quantity : quantities) items.insert(Item(group, quantity));
  }
  return items;
}

std::set<std::string> Union(std::initializer_list<std::set<std::string>> sets) {
  std::set<std::string> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

// The plain quantities are valid whenever their module is fitted; the identity ones also need the
// service access state, 2 in the cases below.
const auto kPlain = {"TYPE", "HWREV", "SWREV"};
const auto kIdentity = {"HWID", "SWID", "PRODID"};

class ModuleVersionsTest : public ::testing::Test {
 protected:
  void SetUp() override { host.InitAll(); }

  Ref<IHartVariable> Variable(const std::string& name) {
    return host.FindItem(name, host::kItemVariable)->AsVariable();
  }

  void Set(const std::string& name, std::optional<int> value) {
    // nullopt writes an empty Variant, modelling a value not read yet; any other value is narrowed
    // to a 16-bit integer.
    host.SetValue(name, value ? Variant::Integer(static_cast<std::int16_t>(*value)) : Variant());
  }
  void Slots(std::optional<int> slot2, std::optional<int> slot3, std::optional<int> slot4) {
    // The module codes held in slots 2, 3 and 4, which decide whether sub-modules 2, 3 and 4
    // exist.
    Set("HWBLOCKTABLEENTRY2", slot2);
    Set("HWBLOCKTABLEENTRY3", slot3);
    Set("HWBLOCKTABLEENTRY4", slot4);
  }

  // The items both procedures call valid; they must agree.
  std::set<std::string> Valid() {
    std::set<std::string> valid;
    for (const std::string& name : AllItems()) {
      const bool by_validity = host.ComputeVarValidity(name);
      // ComputeVarAttrs sets the validity too, so both paths are checked against each other for
      // each of the 30 items.
      const bool by_attrs = host.ComputeVarAttrs(name)->get_Validity();
      EXPECT_EQ(by_validity, by_attrs) << name;
      if (by_validity) valid.insert(name);
    }
    return valid;
  }

  ReferenceHost host{MakeRef<frame::DDDataModel>()};
};

TEST_F(ModuleVersionsTest, ValidityFollowsTheSlotCodesAndServiceAccess) {
  struct Case {
    const char* what;
    std::optional<int> slot2, slot3, slot4, state;
    std::set<std::string> valid;
  };
  const auto fitted_plain = Items({"IO", "1"}, kPlain);
  const auto all_items = AllItems();
  // 255, 0, 1 and codes such as 95, 69 or 77 name no module; 96, 68, 72 and 76 do. The I/O module
  // and sub-module 1 are treated as fitted in every case.
  const Case cases[] = {
      {"no modules, locked", 255, 255, 255, 0, fitted_plain},
      {"no modules, customer", 255, 255, 255, 1, fitted_plain},
      {"no modules, administrator", 255, 255, 255, 3, fitted_plain},
      {"no modules, service", 255, 255, 255, 2,
       Items({"IO", "1"}, {"TYPE", "HWREV", "HWID", "SWREV", "SWID", "PRODID"})},
      {"three modules, service", 96, 68, 72, 2, std::set<std::string>(all_items.begin(), all_items.end())},
      // Administrator access is not service access: every identity item is gone.
      {"three modules, administrator", 96, 68, 76, 3, Items({"IO", "1", "2", "3", "4"}, kPlain)},
      {"status input in slot 2 only, service", 76, 255, 0, 2,
       Union({Items({"IO", "1", "2"}, kPlain), Items({"IO", "1", "2"}, kIdentity)})},
      {"relay in slot 4 only, customer", 0, 1, 72, 1, Union({fitted_plain, Items({"4"}, kPlain)})},
      // Codes that name no module, in every slot, even at service access.
      {"other codes, service", 95, 69, 77, 2, Union({Items({"IO", "1"}, kPlain), Items({"IO", "1"}, kIdentity)})},
      {"nothing read yet", std::nullopt, std::nullopt, std::nullopt, std::nullopt, fitted_plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Slots and access state are overwritten at the start of each case, so no case depends on the
    // one before.
    Slots(c.slot2, c.slot3, c.slot4);
    Set("HMISTATELOCKING", c.state);
    EXPECT_EQ(Valid(), c.valid);
  }
}

TEST_F(ModuleVersionsTest, EachModuleCodeValidatesTheSubModuleOfItsSlotInAnySlot) {
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  const char* const groups[] = {"2", "3", "4"};
  // Each module code is put into each of slots 2 to 4 in turn, with 255 in the other two, at
  // service access so the identity items count as well.
  for (int code : {96, 68, 72, 76}) {
    for (int slot = 0; slot < 3; ++slot) {
      SCOPED_TRACE("code " + std::to_string(code) + " in slot " + std::to_string(slot + 2));
      Slots(slot == 0 ? code : 255, slot == 1 ? code : 255, slot == 2 ? code : 255);
      const auto valid = Valid();
      for (int g = 0; g < 3; ++g) {
        for (const char* quantity : kQuantities) {
          // All six items of group g are valid exactly when g is the slot holding the code; the
          // other two groups have none.
          EXPECT_EQ(valid.count(Item(groups[g], quantity)), g == slot ? 1u : 0u) << Item(groups[g], quantity);
        }
      }
    }
  }
}

TEST_F(ModuleVersionsTest, ASubModulesIdentityReadsItsSlotFourTimesThenTheAccessState) {
  // Only slot 3 holds a module, so sub-module 3 is fitted and service access is on.
  Slots(255, 96, 255);
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  struct Case {
    const char* item;
    std::vector<std::string> reads;
  };
  const std::string slot3 = "Variable HWBLOCKTABLEENTRY3";
  const Case cases[] = {
      // The first comparison already holds; the other three are still made.
      {"VERSIONINFOSUBINPOUTPHWID3", {slot3, slot3, slot3, slot3, "Variable HMISTATELOCKING"}},
      {"VERSIONINFOSUBINPOUTPSWREV3", {slot3, slot3, slot3, slot3}},
      {"VERSIONINFOSUBINPOUTPPRODID1", {"Variable HMISTATELOCKING"}},
      {"VERSIONINFOINPOUTPTYPE", {}},
  };
  auto model = MakeRef<frame::DDDataModel>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EventLog log = NewLog();
    Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
    auto obj = Variable(c.item);
    std::string name = c.item;
    EXPECT_TRUE(model->ComputeVarValidity(kernel, host.ComponentModel(), name, obj));
    EXPECT_EQ(*log, c.reads);
    log->clear();
    // The attribute procedure makes exactly the same reads as the validity procedure, so it
    // decides validity the same way.
    model->ComputeVarAttrs(kernel, host.ComponentModel(), name, obj);
    EXPECT_EQ(*log, c.reads);
  }
}

TEST_F(ModuleVersionsTest, EveryItemIsAReadOnlyDeviceParameterInEveryState) {
  // Modules are in every slot, so every item is valid whatever the state; the state loop then
  // checks that none of the attributes below depends on it.
  Slots(96, 96, 96);
  for (int state : {0, 1, 2, 3}) {
    host.SetValue("HMISTATELOCKING", Variant::Integer(static_cast<std::int16_t>(state)));
    for (const std::string& name : AllItems()) {
      SCOPED_TRACE(name + " at state " + std::to_string(state));
      auto obj = Variable(name);
      // Write handling and class 8 are set first, so the test sees the procedure clear them.
      obj->put_Handling(host::kHandlingWrite, true);
      obj->get_Classes()->put_Flag(8, true);
      host.ComputeVarAttrs(name);
      EXPECT_TRUE(obj->get_Handling(host::kHandlingRead));
      EXPECT_FALSE(obj->get_Handling(host::kHandlingWrite));
      // Every item ends with class 2 alone among flags 0 to 12.
      for (int i = 0; i <= 12; ++i) EXPECT_EQ(obj->get_Classes()->get_Flag(i), i == 2) << "class " << i;
      EXPECT_EQ(obj->get_Help(), "");
      EXPECT_EQ(obj->get_Unit(), "");
      auto type = obj->get_Type();
      // None of these items carries a format, scaling or limit.
      for (const char* attribute : {"DisplayFormat", "EditFormat", "ScalingFactor", "MinValue", "MaxValue"}) {
        EXPECT_FALSE(type->HasAttribute(attribute)) << attribute;
      }
    }
  }
}

TEST_F(ModuleVersionsTest, TextsAreSeventeenCharactersAndTypesListTwelveModuleTypes) {
  const std::vector<std::string> types = {
      "0 |en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO",
      "1 |en|PROFIBUS DP",
      "2 |en|PROFIBUS PA",
      "3 |en|FF MODULE",
      "4 |en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE",
      "5 |en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ",
      "6 |en|STATUS/REL.OUT.|de|STATUS/REL.AUSG|fr|SORTIE REL/ETAT|it|STATO USC.RELE",
      "7 |en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO",
      "8 |en|CURRENT INPUT|de|STROMEINGANG|fr|ENTREE COURANT|it|INGRES.CORRENTE",
      "9 |en|I/O Halvek23",
      "10 |en|I/O X0",
      "11 |en|I/O X3",
  };
  // Whatever the slot holds and whatever the access state.
  Slots(255, 68, 0);
  host.SetValue("HMISTATELOCKING", Variant::Integer(0));
  for (const std::string& name : AllItems()) {
    SCOPED_TRACE(name);
    auto type = host.ComputeVarAttrs(name)->get_Type();
    // Only the six type items contain "TYPE"; the other 24 are texts.
    if (name.find("TYPE") != std::string::npos) {
      EXPECT_EQ(type->get_TypeCode(), host::kTypeEnumerated);
      EXPECT_EQ(type->get_Size(), 1);
      // The limit 11 is the highest of the twelve codes 0 to 11.
      EXPECT_EQ(type->get_EnumLimit(), 11);
      std::vector<std::string> shown;
      for (const auto& e : type->EnumEntries()) {
        EXPECT_EQ(e->get_Help(), "");
        // Value and text are joined into one string, so a failure shows both next to each other.
        shown.push_back(std::to_string(e->get_Value()) + " " + e->get_Description());
      }
      EXPECT_EQ(shown, types);
    } else {
      EXPECT_EQ(type->get_TypeCode(), host::kTypeAscii);
      EXPECT_EQ(type->get_Size(), 17);
    }
  }
}

TEST_F(ModuleVersionsTest, SubModulesShareTheirLabelsWithoutTheirNumber) {
  const char* const io_labels[] = {"|en|I/O TYPE|de|A/E TYP|fr|TYPE E/S|it|TIPO I/O",
                                   "|en|HW-REV. I/O|de|HW-REV. A/E",
                                   "|en|HW-IDENT. I/O|de|HW-IDENT. A/E",
                                   "|en|SW-REV. I/O|de|SW-REV. A/E",
                                   "|en|SW-IDENT. I/O|de|SW-IDENT. A/E",
                                   "|en|PROD-NO. I/O|de|PROD-NR. A/E"};
  const char* const sub_labels[] = {"|en|SUB-I/O TYPE|de|SUB-A/E TYP|fr|SUB-I/O TYPE|it|TIPO I/O SUB",
                                    "|en|HW-REV. SUB-I/O|de|HW-REV. SUB-A/E",
                                    "|en|HW-IDENT.SUB-I/O|de|HW-IDENT.SUB-A/E",
                                    "|en|SW-REV. SUB-I/O|de|SW-REV. SUB-A/E",
                                    "|en|SW-IDENT.SUB-I/O|de|SW-IDENT.SUB-A/E",
                                    "|en|PROD-NO.SUB-I/O|de|PROD-NR.SUB-A/E"};
  // q indexes kQuantities and both label arrays together; sub-modules 1 to 4 share one label per
  // quantity.
  for (int q = 0; q < 6; ++q) {
    EXPECT_EQ(host.ComputeVarAttrs(Item("IO", kQuantities[q]))->get_Label(), io_labels[q]);
    for (const char* group : {"1", "2", "3", "4"}) {
      EXPECT_EQ(host.ComputeVarAttrs(Item(group, kQuantities[q]))->get_Label(), sub_labels[q]) << group;
    }
  }
}

TEST_F(ModuleVersionsTest, ProceduresTakeValidityClassesLabelHandlingTypeInThisOrder) {
  Slots(96, 96, 96);
  host.SetValue("HMISTATELOCKING", Variant::Integer(2));
  auto model = MakeRef<frame::DDDataModel>();
  for (const std::string& item : AllItems()) {
    SCOPED_TRACE(item);
    EventLog log = NewLog();
    Ref<IHartVariable> obj{std::make_shared<RecordingVariable>(Variable(item), log)};
    std::string name = item;
    model->ComputeVarAttrs(host.Kernel(), host.ComponentModel(), name, obj);
    std::vector<std::string> steps;
    for (const std::string& event : *log) {
      // The same step folding as in the lookup tables test, without the Actions case.
      std::string step = event == "get Type" || event == "put Type" ? "Type" : event.substr(0, event.find(' '));
      if (steps.empty() || steps.back() != step) steps.push_back(step);
    }
    // The type object is the variable's own: no new one is put.
    EXPECT_EQ(steps, (std::vector<std::string>{"Validity", "Classes", "Label", "Handling", "Type"}));
    // Reading the type is allowed, but putting a new one would replace the variable's own type
    // object.
    EXPECT_EQ(std::count(log->begin(), log->end(), "put Type"), 0);
  }
}

}  // namespace
}  // namespace tarvelo::identity
