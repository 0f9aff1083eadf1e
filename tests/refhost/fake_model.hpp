// A tiny data model for testing the reference host without the component.
//
// It registers a handful of items through the platform's creation service, exactly as a component
// does, and fills some of them on request:
//   variables FLOW, TEMP, SEL, LEVEL, MODE; command cmd_read; menu menu_main; methods m_run, m_abort;
//   refresh relation rel_flow; collection coll (members "PV" -> FLOW, "SV" -> TEMP); item array arr.
// Elements of arr: index 1 names FLOW, or TEMP while SEL is 2; index 2 names TEMP; index 3 has no
// reference; index 4 names an item that is not registered; index 5 names FLOW with the item-array kind.
// MODE gets the enumeration entries 0 and 1, and 2 only while LEVEL is 2; the bit entry 1, and 4 only
// while LEVEL is 2. cmd_read appends one transaction and sets one response code per request.
// A method body runs `body`, with the services of the context it opens.
//
// Raised(f) runs f and gives back the HostError it raised (a test failure when it raised none).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/components.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"

namespace tarvelo::refhost::fake {

namespace clsid = host::clsid;
using host::IDDDataModel;
using host::IHartBitEnumValue;
using host::IHartCollection;
using host::IHartCommand;
using host::IHartComponentModel;
using host::IHartElement;
using host::IHartElementList;
using host::IHartEnumValue;
using host::IHartItemArray;
using host::IHartKernel;
using host::IHartMember;
using host::IHartMemberList;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartMethodServices;
using host::IHartReference;
using host::IHartReferenceList;
using host::IHartRefreshRelation;
using host::IHartResponseCode;
using host::IHartResponseCodeList;
using host::IHartTransaction;
using host::IHartVariable;
using host::kAppend;
using host::kItemCollection;
using host::kItemCommand;
using host::kItemItemArray;
using host::kItemMenu;
using host::kItemMethod;
using host::kItemRefreshRelation;
using host::kItemVariable;
using host::kTypeEnumerated;
using platform::CreateInstance;
using platform::Guid;
using platform::ICollection;
using platform::IUnknown;
using platform::QueryInterface;
using platform::Ref;
using platform::Variant;

// Provides a minimal IDDDataModel for reference-host tests. Each Init* hook logs its arguments to
// init_calls and registers fixed items through CreateInstance. Each Compute* hook fills attributes
// only for its one known item and returns any other object as it was passed in. The attributes
// depend on values read live through the kernel (SEL for arr, LEVEL for MODE), so a test can
// change a value and compute again to see the change. The request counters and body let a test
// observe how the host drives the model, and Raised and NewRef are helpers for tests that use it.
template <class F>
platform::HostError Raised(F&& f) {
  // Only a HostError is caught here; any other exception propagates out of the helper.
  try {
    f();
  } catch (const platform::HostError& error) {
    return error;
  }
  // The test is marked failed but a value is still returned, an S_OK error with empty texts, so a
  // caller can call .code() without crashing.
  ADD_FAILURE() << "no HostError was raised";
  return platform::HostError(platform::S_OK, "", "");
}

// Builds the name-and-kind reference used by every registration, lookup and element in this model.
inline Ref<IHartReference> NewRef(const std::string& name, std::int32_t kind) {
  auto ref = CreateInstance<IHartReference>(clsid::Reference);
  ref->Init(name, kind);
  return ref;
}

class FakeModel : public IDDDataModel {
 public:
  using Body = std::function<void(const Ref<IHartMethodServices>& services, const std::string& name, bool in_abort)>;

  // One record per Init* call, keeping the exact component model and lists handed in, so a test
  // can check that every hook received the same ones.
  struct InitCall {
    std::string member;
    Ref<IHartComponentModel> component_model;
    Ref<IHartReferenceList> command_list;
    Ref<IHartReferenceList> relation_list;
  };

  std::vector<InitCall> init_calls;
  // Incremented only when arr's elements are built; requests for other arrays leave it unchanged.
  int array_requests = 0;
  // Counts only computations of coll's members.
  int collection_requests = 0;
  // Optional; when empty, ExecuteMethodBody opens the context and does nothing else.
  Body body;

  Ref<ICollection> GetCompilerAttrs() override { return platform::NewCollection(); }

  void InitVariables(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitVariables", cm, cl, rl});
    for (const char* name : {"FLOW", "TEMP", "SEL", "LEVEL", "MODE"}) {
      // Variables are registered without a list; only cmd_read and rel_flow are also added to a
      // reference list.
      Register<IHartVariable>(cm, clsid::Variable, name, kItemVariable);
    }
  }
  void InitCommands(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitCommands", cm, cl, rl});
    Register<IHartCommand>(cm, clsid::Command, "cmd_read", kItemCommand, cl);
  }
  void InitCollections(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitCollections", cm, cl, rl});
    Register<IHartCollection>(cm, clsid::Collection, "coll", kItemCollection);
  }
  void InitMenus(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitMenus", cm, cl, rl});
    Register<IHartMenu>(cm, clsid::Menu, "menu_main", kItemMenu);
  }
  void InitEditDisplays(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    // Registers nothing; only the call itself is logged.
    init_calls.push_back({"InitEditDisplays", cm, cl, rl});
  }
  void InitMethods(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitMethods", cm, cl, rl});
    Register<IHartMethod>(cm, clsid::Method, "m_run", kItemMethod);
    Register<IHartMethod>(cm, clsid::Method, "m_abort", kItemMethod);
  }
  void InitRelations(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitRelations", cm, cl, rl});
    Register<IHartRefreshRelation>(cm, clsid::RefreshRelation, "rel_flow", kItemRefreshRelation, rl);
  }
  void InitArrays(Ref<IHartComponentModel> cm, Ref<IHartReferenceList> cl, Ref<IHartReferenceList> rl) override {
    init_calls.push_back({"InitArrays", cm, cl, rl});
    Register<IHartItemArray>(cm, clsid::ItemArray, "arr", kItemItemArray);
  }

  // Rebuilds and replaces the whole element list on each request for arr, so element 1 follows SEL
  // as it stands at that moment.
  Ref<IHartItemArray> ComputeArrayAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel>, std::string& name,
                                        Ref<IHartItemArray>& obj) override {
    if (name != "arr") return obj;
    ++array_requests;
    // The read goes through the kernel on every request, so SEL is never cached between
    // computations.
    const bool sel_is_2 =
        platform::Equal(kernel->Variable(NewRef("SEL", kItemVariable))->get_Value(), Variant::Integer(2));
    auto elements = CreateInstance<IHartElementList>(clsid::ElementList);
    elements->Add(NewElement(1, NewRef(sel_is_2 ? "TEMP" : "FLOW", kItemVariable)), kAppend, 0);
    elements->Add(NewElement(2, NewRef("TEMP", kItemVariable)), kAppend, 0);
    // NewElement skips put_Reference for a null reference, so this element carries no reference at
    // all.
    elements->Add(NewElement(3, nullptr), kAppend, 0);
    elements->Add(NewElement(4, NewRef("GHOST", kItemVariable)), kAppend, 0);
    // Names the registered variable FLOW but with the item-array kind, so name and kind disagree.
    elements->Add(NewElement(5, NewRef("FLOW", kItemItemArray)), kAppend, 0);
    obj->put_Elements(elements);
    return obj;
  }
  Ref<IHartCommand> ComputeCmdAttrs(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string& name,
                                    Ref<IHartCommand>& obj) override {
    // Appends to whatever transaction list the object already carries, while the response codes
    // are always replaced with a new one-entry list.
    if (name != "cmd_read") return obj;
    obj->put_Number(3);
    auto transaction = CreateInstance<IHartTransaction>(clsid::Transaction);
    transaction->put_Number(0);
    obj->get_Transactions()->Add(transaction);
    auto codes = CreateInstance<IHartResponseCodeList>(clsid::ResponseCodeList);
    auto code = CreateInstance<IHartResponseCode>(clsid::ResponseCode);
    code->put_Value(0);
    codes->Add(code);
    obj->put_ResponseCodes(codes);
    return obj;
  }
  Ref<IHartCollection> ComputeCollectionAttrs(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string& name,
                                              Ref<IHartCollection>& obj) override {
    if (name != "coll") return obj;
    ++collection_requests;
    // A new member list replaces the previous one on each request for coll.
    auto members = CreateInstance<IHartMemberList>(clsid::MemberList);
    members->Add(NewMember("PV", "FLOW"));
    members->Add(NewMember("SV", "TEMP"));
    obj->put_Members(members);
    return obj;
  }
  // This and the other unneeded hooks pass the object back unchanged.
  Ref<IUnknown> ComputeEditDisplayAttrs(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                        Ref<IUnknown>& obj) override {
    return obj;
  }
  Ref<IHartMenu> ComputeMenuAttrs(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                  Ref<IHartMenu>& obj) override {
    return obj;
  }
  Ref<IHartMethod> ComputeMethodAttrs(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                      Ref<IHartMethod>& obj) override {
    return obj;
  }
  Ref<IHartRefreshRelation> ComputeRefreshSpecifier(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                                    Ref<IHartRefreshRelation>& obj) override {
    return obj;
  }
  Ref<IUnknown> ComputeUnitSpecifier(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                     Ref<IUnknown>& obj) override {
    return obj;
  }
  Ref<IHartVariable> ComputeVarAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel>, std::string& name,
                                     Ref<IHartVariable>& obj) override {
    // Only MODE gets a type here; every other variable keeps whatever type the host gave it.
    if (name != "MODE") return obj;
    const bool level_is_2 =
        platform::Equal(kernel->Variable(NewRef("LEVEL", kItemVariable))->get_Value(), Variant::Integer(2));
    // Writes into the type object already attached to obj. Entry indexes equal their values, so
    // entry 2 is "auto" with value 2.
    auto type = obj->get_Type();
    type->put_TypeCode(kTypeEnumerated);
    type->put_EnumEntry(0, NewEnum(0, "off"));
    type->put_EnumEntry(1, NewEnum(1, "on"));
    if (level_is_2) type->put_EnumEntry(2, NewEnum(2, "auto"));
    type->put_BitEntry(1, NewBit(1));
    if (level_is_2) type->put_BitEntry(4, NewBit(4));
    return obj;
  }
  Ref<IUnknown> ComputeWriteAsOneSpecifier(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                           Ref<IUnknown>& obj) override {
    return obj;
  }
  void ExecuteMethodBody(Ref<IHartKernel>, Ref<IHartComponentModel> cm, std::string& name, Ref<IHartMethod>& obj,
                         bool& in_abort) override {
    // The context is opened before the body runs, so BeginMethod appears in the transcript even
    // when no body is set.
    auto context = cm->BeginMethod(obj, name);
    // in_abort is forwarded exactly as the host passed it; the body gets the services view of the
    // new context.
    if (body) body(QueryInterface<IHartMethodServices>(context), name, in_abort);
  }
  bool ComputeMethodValidity(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&, Ref<IHartMethod>& obj) override {
    // Validity is whatever the object already carries; the fake computes none.
    return obj->get_Validity();
  }
  Ref<IHartVariable> ComputeVarType(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&,
                                    Ref<IHartVariable>& obj) override {
    return obj;
  }
  bool ComputeVarValidity(Ref<IHartKernel>, Ref<IHartComponentModel>, std::string&, Ref<IHartVariable>& obj) override {
    return obj->get_Validity();
  }

 private:
  // Registers one item as a component does: the list entry, then the reference, then the registry.
  template <class Item>
  static void Register(const Ref<IHartComponentModel>& cm, const Guid& item_class, const std::string& name,
                       std::int32_t kind, const Ref<IHartReferenceList>& list = nullptr) {
    // Works for any item class whose interface offers put_Reference and get_Item.
    auto item = CreateInstance<Item>(item_class);
    auto ref = NewRef(name, kind);
    if (list) list->Add(ref, kAppend, 0);
    item->put_Reference(ref);
    cm->get_Items()->Add(item->get_Item());
  }
  // A null reference leaves the element with only its index.
  static Ref<IHartElement> NewElement(std::int32_t index, const Ref<IHartReference>& ref) {
    auto element = CreateInstance<IHartElement>(clsid::Element);
    element->put_Index(index);
    if (ref) element->put_Reference(ref);
    return element;
  }
  // Every member points at a variable-kind reference named by the second argument.
  static Ref<IHartMember> NewMember(const std::string& member, const std::string& variable) {
    auto entry = CreateInstance<IHartMember>(clsid::Member);
    entry->put_Name(member);
    entry->put_Reference(NewRef(variable, kItemVariable));
    return entry;
  }
  static Ref<IHartEnumValue> NewEnum(std::int32_t value, const std::string& text) {
    auto entry = CreateInstance<IHartEnumValue>(clsid::EnumValue);
    entry->put_Value(value);
    entry->put_Description(text);
    return entry;
  }
  // Bit entries carry only a value, with no description.
  static Ref<IHartBitEnumValue> NewBit(std::int32_t value) {
    auto entry = CreateInstance<IHartBitEnumValue>(clsid::BitEnumValue);
    entry->put_Value(value);
    return entry;
  }
};

}  // namespace tarvelo::refhost::fake
