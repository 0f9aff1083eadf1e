// The menu tree as a host shows it, on a small made-up device so that every rule shows.
#include "tool/menu_tree.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/components.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::tool {
namespace {

using host::IHartMenu;
using host::IHartMethod;
using host::IHartVariable;
using platform::CreateInstance;
using platform::MakeRef;
using platform::Ref;
using platform::Variant;
namespace clsid = host::clsid;

using Model = Ref<host::IHartComponentModel>;
using Kernel = Ref<host::IHartKernel>;
using List = Ref<host::IHartReferenceList>;

Ref<host::IHartReference> NewRef(const std::string& name, std::int32_t kind) {
  auto ref = CreateInstance<host::IHartReference>(clsid::Reference);
  ref->Init(name, kind);
  return ref;
}

// Only names registered here are known to the host; "ghost" is listed in the root menu but never
// registered.
template <class Item>
void Register(const Model& model, const platform::Guid& item_class, const std::string& name, std::int32_t kind) {
  auto item = CreateInstance<Item>(item_class);
  item->put_Reference(NewRef(name, kind));
  // The model stores the generic item view of the typed object, not the typed object itself.
  model->get_Items()->Add(item->get_Item());
}

// A device of two menus, four variables and two methods:
//   root "Device Data": temp, hidden (invalid), locked (read only), temp again marked read-only by the
//   menu, mode (enumerated), an entry without reference, trim, hidden_method (invalid), ghost (never
//   registered), sub
//   sub (no label): temp, root (a cycle)
class FakeModel : public host::IDDDataModel {
 public:
  // The model returns an empty compiler attribute collection.
  Ref<platform::ICollection> GetCompilerAttrs() override { return platform::NewCollection(); }
  // The two list arguments are ignored; only the four variables are registered, all with default
  // attributes until ComputeVarAttrs runs.
  void InitVariables(Model model, List, List) override {
    for (const char* name : {"temp", "hidden", "locked", "mode"}) {
      Register<IHartVariable>(model, clsid::Variable, name, host::kItemVariable);
    }
  }
  // Commands, collections, edit displays, relations and arrays register nothing on this device.
  void InitCommands(Model, List, List) override {}
  void InitCollections(Model, List, List) override {}
  void InitMenus(Model model, List, List) override {
    for (const char* name : {"root", "sub"}) Register<IHartMenu>(model, clsid::Menu, name, host::kItemMenu);
  }
  void InitEditDisplays(Model, List, List) override {}
  void InitMethods(Model model, List, List) override {
    for (const char* name : {"trim", "hidden_method"}) {
      Register<IHartMethod>(model, clsid::Method, name, host::kItemMethod);
    }
  }
  void InitRelations(Model, List, List) override {}
  void InitArrays(Model, List, List) override {}

  // The unused compute hooks hand the object back untouched, so items of those kinds keep their
  // default attributes.
  Ref<host::IHartItemArray> ComputeArrayAttrs(Kernel, Model, std::string&, Ref<host::IHartItemArray>& obj) override {
    return obj;
  }
  Ref<host::IHartCommand> ComputeCmdAttrs(Kernel, Model, std::string&, Ref<host::IHartCommand>& obj) override {
    return obj;
  }
  Ref<host::IHartCollection> ComputeCollectionAttrs(Kernel, Model, std::string&,
                                                    Ref<host::IHartCollection>& obj) override {
    return obj;
  }
  Ref<platform::IUnknown> ComputeEditDisplayAttrs(Kernel, Model, std::string&, Ref<platform::IUnknown>& obj) override {
    return obj;
  }
  Ref<host::IHartRefreshRelation> ComputeRefreshSpecifier(Kernel, Model, std::string&,
                                                          Ref<host::IHartRefreshRelation>& obj) override {
    return obj;
  }
  Ref<platform::IUnknown> ComputeUnitSpecifier(Kernel, Model, std::string&, Ref<platform::IUnknown>& obj) override {
    return obj;
  }
  Ref<platform::IUnknown> ComputeWriteAsOneSpecifier(Kernel, Model, std::string&,
                                                     Ref<platform::IUnknown>& obj) override {
    return obj;
  }
  void ExecuteMethodBody(Kernel, Model, std::string&, Ref<IHartMethod>&, bool&) override {}
  Ref<IHartVariable> ComputeVarType(Kernel, Model, std::string&, Ref<IHartVariable>& obj) override { return obj; }

  // A fresh item list is attached on every call and then filled; sub gets no label, so the tree
  // shows it by its name.
  Ref<IHartMenu> ComputeMenuAttrs(Kernel, Model, std::string& name, Ref<IHartMenu>& obj) override {
    auto items = CreateInstance<host::IHartMenuItemList>(clsid::MenuItemList);
    obj->put_Items(items);
    if (name == "root") {
      obj->put_Label("|en|Device Data|de|Geraetedaten");
      Add(items, "temp", host::kItemVariable);
      Add(items, "hidden", host::kItemVariable);
      Add(items, "locked", host::kItemVariable);
      // The second temp carries menu flag 1, which the tree shows as read-only even though the
      // variable itself is writable.
      Add(items, "temp", host::kItemVariable, /*read_only=*/true);
      Add(items, "mode", host::kItemVariable);
      // An item with no reference at all, shown as "<no reference>".
      items->Add(CreateInstance<host::IHartMenuItem>(clsid::MenuItem), host::kAppend, 0);
      Add(items, "trim", host::kItemMethod);
      Add(items, "hidden_method", host::kItemMethod);
      Add(items, "ghost", host::kItemVariable);
      Add(items, "sub", host::kItemMenu);
    } else {
      Add(items, "temp", host::kItemVariable);
      // The root entry inside sub closes the cycle that the tree must cut.
      Add(items, "root", host::kItemMenu);
    }
    return obj;
  }

  // Write access is withheld only from locked, which the tree marks "(read-only)".
  Ref<IHartVariable> ComputeVarAttrs(Kernel, Model, std::string& name, Ref<IHartVariable>& obj) override {
    obj->put_Handling(host::kHandlingRead, true);
    obj->put_Handling(host::kHandlingWrite, name != "locked");
    if (name == "temp") {
      obj->put_Label("|en|Temperature|de|Temperatur");
      obj->put_Unit("|en|degC|de|Grad C");
    } else if (name == "locked") {
      // The label "Locked" has no language markers, and it prints unchanged in both English and
      // German.
      obj->put_Label("Locked");
    } else if (name == "mode") {
      obj->put_Label("|en|Mode|de|Modus");
      auto type = CreateInstance<host::IHartVarType>(clsid::VarType);
      type->put_TypeCode(host::kTypeEnumerated);
      AddEntry(type, 0, "|en|Off|de|Aus");
      AddEntry(type, 1, "|en|On|de|Ein");
      obj->put_Type(type);
    } else {
      // hidden is the only remaining name; it gets a label, but its validity keeps it out of the
      // tree.
      obj->put_Label("Hidden");
    }
    return obj;
  }
  // Invalid variables are left out of the tree.
  bool ComputeVarValidity(Kernel, Model, std::string& name, Ref<IHartVariable>&) override { return name != "hidden"; }

  Ref<IHartMethod> ComputeMethodAttrs(Kernel, Model, std::string& name, Ref<IHartMethod>& obj) override {
    obj->put_Label(name == "trim" ? "|en|Trim output|de|Ausgang abgleichen" : "Hidden method");
    return obj;
  }
  // hidden_method is invalid, so the tree leaves it out.
  bool ComputeMethodValidity(Kernel, Model, std::string& name, Ref<IHartMethod>&) override {
    return name != "hidden_method";
  }

 private:
  // Menu flag 1 marks an entry read-only; kAppend keeps the entries in the order they are added.
  static void Add(const Ref<host::IHartMenuItemList>& items, const std::string& name, std::int32_t kind,
                  bool read_only = false) {
    auto item = CreateInstance<host::IHartMenuItem>(clsid::MenuItem);
    item->put_Reference(NewRef(name, kind));
    if (read_only) item->put_Flag(1, true);
    items->Add(item, host::kAppend, 0);
  }
  // Each entry is keyed by its own value, so mode 1 displays as "On" or "Ein".
  static void AddEntry(const Ref<host::IHartVarType>& type, std::int32_t value, const std::string& text) {
    auto entry = CreateInstance<host::IHartEnumValue>(clsid::EnumValue);
    entry->put_Value(value);
    entry->put_Description(text);
    type->put_EnumEntry(value, entry);
  }
};

class MenuTreeTest : public ::testing::Test {
 protected:
  // Values are set only after InitAll; locked never gets one and shows "<empty>".
  MenuTreeTest() {
    host_.InitAll();
    host_.SetValue("temp", Variant::Double(21.5));
    host_.SetValue("mode", Variant::Long(1));
  }

  std::string Tree(const std::string& menu, const std::string& language) {
    std::ostringstream out;
    PrintMenuTree(host_, menu, language, out);
    return out.str();
  }

  refhost::ReferenceHost host_{MakeRef<FakeModel>()};
};

// Each level indents two spaces; units go in brackets and methods get "(method)"; the invalid
// entries are gone; the nested root shows its label with "(cycle)" and is not expanded.
TEST_F(MenuTreeTest, ShowsWhatAHostShows) {
  EXPECT_EQ(Tree("root", "en"),
            "Device Data\n"
            "  Temperature: 21.5 [degC]\n"
            "  Locked: <empty> (read-only)\n"
            "  Temperature: 21.5 [degC] (read-only)\n"
            "  Mode: On\n"
            "  <no reference>\n"
            "  Trim output (method)\n"
            "  <unregistered ghost>\n"
            "  sub\n"
            "    Temperature: 21.5 [degC]\n"
            "    Device Data (cycle)\n");
}

// Every marked text resolves to its German part, while the unmarked "Locked" and the unlabelled
// "sub" print as they are.
TEST_F(MenuTreeTest, ResolvesTextsToTheChosenLanguage) {
  EXPECT_EQ(Tree("root", "de"),
            "Geraetedaten\n"
            "  Temperatur: 21.5 [Grad C]\n"
            "  Locked: <empty> (read-only)\n"
            "  Temperatur: 21.5 [Grad C] (read-only)\n"
            "  Modus: Ein\n"
            "  <no reference>\n"
            "  Ausgang abgleichen (method)\n"
            "  <unregistered ghost>\n"
            "  sub\n"
            "    Temperatur: 21.5 [Grad C]\n"
            "    Geraetedaten (cycle)\n");
}

// Starting at sub, the cut falls on the entry for a menu that is already open above it, here sub
// itself two levels down.
TEST_F(MenuTreeTest, ACycleIsCutWhereItClosesFromAnyStart) {
  EXPECT_EQ(Tree("sub", "en").substr(0, 4), "sub\n");
  // Starting at sub, root is expanded once and its sub entry closes the cycle.
  const std::string tree = Tree("sub", "en");
  EXPECT_NE(tree.find("\n  Device Data\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("\n    sub (cycle)\n"), std::string::npos) << tree;
}

// The code 7 has no enum entry, so the raw number is printed in place of a description.
TEST_F(MenuTreeTest, AnEnumeratedValueWithoutEntryShowsAsNumber) {
  host_.SetValue("mode", Variant::Long(7));
  EXPECT_NE(Tree("root", "en").find("  Mode: 7\n"), std::string::npos);
}

}  // namespace
}  // namespace tarvelo::tool
