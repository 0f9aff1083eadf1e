// Test doubles around the reference host, shared by the tests of the item vocabulary.
//
//   RecordingKernel   forwards every kernel call to the host's kernel and writes one line per call to an
//                     event log ("Variable HMISTATELOCKING", "ItemArray dynamic_variables", ...), so that a
//                     test sees which items a procedure read, how often, in which order and with which
//                     item kind.
//   RecordingVariable a variable object that writes every setting made on it to the event log.
//   RecordingFlags    a class set (variable or method) that writes each put_Flag to the event log.
//   ModelDouble       the component's own data model, with the item-array and collection requests of
//                     chosen names answered by the test instead (for items whose procedures the test
//                     needs to control).
//   Calls(host)       the host's transcript of method services, one readable line per call.
//   TraceVarRequest   one variable request on a recording kernel (and, if asked, a recording variable):
//                     the reads and settings it makes, in the one order they happen.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/entry_classes.hpp"
#include "host/components.hpp"
#include "host/hart.hpp"
#include "platform/com.hpp"
#include "platform/variant.hpp"
#include "refhost/reference_host.hpp"

namespace tarvelo::testing_support {

using platform::Ref;
using platform::Variant;
using platform::VarType;

using EventLog = std::shared_ptr<std::vector<std::string>>;
inline EventLog NewLog() { return std::make_shared<std::vector<std::string>>(); }

// ---- Readable transcripts ----

// "Kind value", so that a transcript shows the kind of every argument as well as its value.
inline std::string Describe(const Variant& v) {
  std::ostringstream text;
  switch (v.type()) {
    case VarType::Integer:
      text << "Integer " << v.asInteger();
      break;
    case VarType::Long:
      text << "Long " << v.asLong();
      break;
    case VarType::Double:
      text << "Double " << v.asDouble();
      break;
    case VarType::String:
      text << "String \"" << v.asString() << '"';
      break;
    case VarType::Boolean:
      text << "Boolean " << (v.asBoolean() ? "true" : "false");
      break;
    case VarType::Empty:
      text << "Empty";
      break;
    default:
      text << "kind " << static_cast<int>(v.type());
      break;
  }
  return text.str();
}

inline std::string Describe(const refhost::ServiceCall& call) {
  std::string text = call.service + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + Describe(call.args[i]);
  return text + ")";
}

inline std::vector<std::string> Calls(const refhost::ReferenceHost& host) {
  std::vector<std::string> calls;
  for (const auto& call : host.Transcript()) calls.push_back(Describe(call));
  return calls;
}

// ---- Kernel ----

// An element index as a transcript shows it: a number in its text form (888, 888.5), a text in double
// quotes, anything else as Describe has it (Empty, kind 1).
inline std::string IndexText(const Variant& index) {
  if (index.isNumeric()) return platform::ToText(index);
  if (index.isString()) return '"' + index.asString() + '"';
  return Describe(index);
}

class RecordingKernel : public refhost::KernelWrapper {
 public:
  RecordingKernel(Ref<host::IHartKernel> target, EventLog log) : KernelWrapper(std::move(target)), log_(std::move(log)) {}

  Ref<host::IHartVariable> Variable(Ref<host::IHartReference> ref) override {
    Note("Variable", ref);
    return KernelWrapper::Variable(ref);
  }
  Ref<host::IHartItemArray> ItemArray(Ref<host::IHartReference> ref) override {
    Note("ItemArray", ref);
    return KernelWrapper::ItemArray(ref);
  }
  Ref<host::IHartCollection> Collection(Ref<host::IHartReference> ref) override {
    Note("Collection", ref);
    return KernelWrapper::Collection(ref);
  }
  Ref<host::IHartMethod> Method(Ref<host::IHartReference> ref) override {
    Note("Method", ref);
    return KernelWrapper::Method(ref);
  }
  Ref<host::IHartItem> ArrayElement(Ref<host::IHartItemArray> array, const Variant& index) override {
    log_->push_back("ArrayElement " + IndexText(index));
    return KernelWrapper::ArrayElement(array, index);
  }
  Ref<host::IHartItem> CollectionMember(Ref<host::IHartCollection> collection, const std::string& name) override {
    log_->push_back("CollectionMember " + name);
    return KernelWrapper::CollectionMember(collection, name);
  }

  // Every reference handed to Variable, ItemArray, Collection or Method, in call order.
  const std::vector<Ref<host::IHartReference>>& references() const { return references_; }
  // How many kernel calls of `what` ("Variable", ...) named `name`.
  int Count(const std::string& what, const std::string& name) const {
    int n = 0;
    for (const auto& line : *log_) n += line == what + " " + name ? 1 : 0;
    return n;
  }

 private:
  // "Variable NAME" for item kind 0, "Variable NAME/kind" for any other kind: a wrong kind shows.
  void Note(const std::string& what, const Ref<host::IHartReference>& ref) {
    references_.push_back(ref);
    const std::int32_t expected = what == "Variable"    ? host::kItemVariable
                                  : what == "ItemArray" ? host::kItemItemArray
                                  : what == "Collection" ? host::kItemCollection
                                                         : host::kItemMethod;
    std::string line = what + " " + ref->get_Name();
    if (ref->get_Kind() != expected) line += "/" + std::to_string(ref->get_Kind());
    log_->push_back(line);
  }

  EventLog log_;
  std::vector<Ref<host::IHartReference>> references_;
};

// ---- Variables ----

// A variable object that writes every setting made on it to the event log ("Validity true", "Classes",
// "Label", "Help", "Unit", "Handling 0 false", "put Type", "get Type", "PreEditActions", ...) and keeps
// everything in a host variable underneath.
class RecordingVariable : public host::IHartVariable {
 public:
  RecordingVariable(Ref<host::IHartVariable> inner, EventLog log) : inner_(std::move(inner)), log_(std::move(log)) {}

  void put_Reference(Ref<host::IHartReference> ref) override { inner_->put_Reference(ref); }
  Ref<host::IHartReference> get_Reference() override { return inner_->get_Reference(); }
  Ref<host::IHartItem> get_Item() override { return inner_->get_Item(); }
  void put_Validity(bool v) override {
    log_->push_back(std::string("Validity ") + (v ? "true" : "false"));
    inner_->put_Validity(v);
  }
  bool get_Validity() override { return inner_->get_Validity(); }
  Ref<host::IHartClassSet> get_Classes() override {
    log_->push_back("Classes");
    return inner_->get_Classes();
  }
  void put_Label(const std::string& text) override {
    log_->push_back("Label");
    inner_->put_Label(text);
  }
  std::string get_Label() override { return inner_->get_Label(); }
  void put_Help(const std::string& text) override {
    log_->push_back("Help");
    inner_->put_Help(text);
  }
  std::string get_Help() override { return inner_->get_Help(); }
  void put_Unit(const std::string& text) override {
    log_->push_back("Unit");
    inner_->put_Unit(text);
  }
  std::string get_Unit() override { return inner_->get_Unit(); }
  void put_Handling(std::int32_t index, bool v) override {
    log_->push_back("Handling " + std::to_string(index) + (v ? " true" : " false"));
    inner_->put_Handling(index, v);
  }
  bool get_Handling(std::int32_t index) override { return inner_->get_Handling(index); }
  void put_Type(Ref<host::IHartVarType> type) override {
    log_->push_back("put Type");
    inner_->put_Type(type);
  }
  Ref<host::IHartVarType> get_Type() override {
    log_->push_back("get Type");
    return inner_->get_Type();
  }
  void put_PreEditActions(Ref<host::IHartReferenceList> list) override {
    log_->push_back("PreEditActions");
    inner_->put_PreEditActions(list);
  }
  Ref<host::IHartReferenceList> get_PreEditActions() override { return inner_->get_PreEditActions(); }
  void put_PostEditActions(Ref<host::IHartReferenceList> list) override {
    log_->push_back("PostEditActions");
    inner_->put_PostEditActions(list);
  }
  Ref<host::IHartReferenceList> get_PostEditActions() override { return inner_->get_PostEditActions(); }
  void put_PostReadActions(Ref<host::IHartReferenceList> list) override {
    log_->push_back("PostReadActions");
    inner_->put_PostReadActions(list);
  }
  Ref<host::IHartReferenceList> get_PostReadActions() override { return inner_->get_PostReadActions(); }
  void put_PostWriteActions(Ref<host::IHartReferenceList> list) override {
    log_->push_back("PostWriteActions");
    inner_->put_PostWriteActions(list);
  }
  Ref<host::IHartReferenceList> get_PostWriteActions() override { return inner_->get_PostWriteActions(); }
  void put_Value(const Variant& v) override { inner_->put_Value(v); }
  Variant get_Value() override { return inner_->get_Value(); }

 private:
  Ref<host::IHartVariable> inner_;
  EventLog log_;
};

// ---- Class sets ----

template <class Interface>
class RecordingFlags : public Interface {
 public:
  explicit RecordingFlags(EventLog log) : log_(std::move(log)) {}
  void put_Flag(std::int32_t index, bool value) override {
    log_->push_back("Flag " + std::to_string(index) + (value ? " true" : " false"));
    flags_[index] = value;
  }
  bool get_Flag(std::int32_t index) override { return flags_[index]; }

 private:
  EventLog log_;
  std::map<std::int32_t, bool> flags_;
};

// ---- Data model ----

// The component's data model; the item-array and collection requests of the names in `arrays` and
// `collections` are answered by those functions instead.
class ModelDouble : public host::IDDDataModel {
 public:
  using ArrayFill = std::function<void(const Ref<host::IHartItemArray>&)>;
  using CollectionFill = std::function<void(const Ref<host::IHartCollection>&)>;

  std::map<std::string, ArrayFill> arrays;
  std::map<std::string, CollectionFill> collections;

  using ModelArg = Ref<host::IHartComponentModel>;
  using ListArg = Ref<host::IHartReferenceList>;
  using KernelArg = Ref<host::IHartKernel>;

  Ref<platform::ICollection> GetCompilerAttrs() override { return inner_->GetCompilerAttrs(); }
  void InitVariables(ModelArg m, ListArg c, ListArg r) override { inner_->InitVariables(m, c, r); }
  void InitCommands(ModelArg m, ListArg c, ListArg r) override { inner_->InitCommands(m, c, r); }
  void InitCollections(ModelArg m, ListArg c, ListArg r) override { inner_->InitCollections(m, c, r); }
  void InitMenus(ModelArg m, ListArg c, ListArg r) override { inner_->InitMenus(m, c, r); }
  void InitEditDisplays(ModelArg m, ListArg c, ListArg r) override { inner_->InitEditDisplays(m, c, r); }
  void InitMethods(ModelArg m, ListArg c, ListArg r) override { inner_->InitMethods(m, c, r); }
  void InitRelations(ModelArg m, ListArg c, ListArg r) override { inner_->InitRelations(m, c, r); }
  void InitArrays(ModelArg m, ListArg c, ListArg r) override { inner_->InitArrays(m, c, r); }

  Ref<host::IHartItemArray> ComputeArrayAttrs(KernelArg k, ModelArg m, std::string& name,
                                              Ref<host::IHartItemArray>& obj) override {
    auto own = arrays.find(name);
    if (own == arrays.end()) return inner_->ComputeArrayAttrs(k, m, name, obj);
    own->second(obj);
    return obj;
  }
  Ref<host::IHartCollection> ComputeCollectionAttrs(KernelArg k, ModelArg m, std::string& name,
                                                    Ref<host::IHartCollection>& obj) override {
    auto own = collections.find(name);
    if (own == collections.end()) return inner_->ComputeCollectionAttrs(k, m, name, obj);
    own->second(obj);
    return obj;
  }
  Ref<host::IHartCommand> ComputeCmdAttrs(KernelArg k, ModelArg m, std::string& n,
                                          Ref<host::IHartCommand>& o) override {
    return inner_->ComputeCmdAttrs(k, m, n, o);
  }
  Ref<platform::IUnknown> ComputeEditDisplayAttrs(KernelArg k, ModelArg m, std::string& n,
                                                  Ref<platform::IUnknown>& o) override {
    return inner_->ComputeEditDisplayAttrs(k, m, n, o);
  }
  Ref<host::IHartMenu> ComputeMenuAttrs(KernelArg k, ModelArg m, std::string& n, Ref<host::IHartMenu>& o) override {
    return inner_->ComputeMenuAttrs(k, m, n, o);
  }
  Ref<host::IHartMethod> ComputeMethodAttrs(KernelArg k, ModelArg m, std::string& n,
                                            Ref<host::IHartMethod>& o) override {
    return inner_->ComputeMethodAttrs(k, m, n, o);
  }
  Ref<host::IHartRefreshRelation> ComputeRefreshSpecifier(KernelArg k, ModelArg m, std::string& n,
                                                          Ref<host::IHartRefreshRelation>& o) override {
    return inner_->ComputeRefreshSpecifier(k, m, n, o);
  }
  Ref<platform::IUnknown> ComputeUnitSpecifier(KernelArg k, ModelArg m, std::string& n,
                                               Ref<platform::IUnknown>& o) override {
    return inner_->ComputeUnitSpecifier(k, m, n, o);
  }
  Ref<host::IHartVariable> ComputeVarAttrs(KernelArg k, ModelArg m, std::string& n,
                                           Ref<host::IHartVariable>& o) override {
    return inner_->ComputeVarAttrs(k, m, n, o);
  }
  Ref<platform::IUnknown> ComputeWriteAsOneSpecifier(KernelArg k, ModelArg m, std::string& n,
                                                     Ref<platform::IUnknown>& o) override {
    return inner_->ComputeWriteAsOneSpecifier(k, m, n, o);
  }
  void ExecuteMethodBody(KernelArg k, ModelArg m, std::string& n, Ref<host::IHartMethod>& o, bool& a) override {
    inner_->ExecuteMethodBody(k, m, n, o, a);
  }
  bool ComputeMethodValidity(KernelArg k, ModelArg m, std::string& n, Ref<host::IHartMethod>& o) override {
    return inner_->ComputeMethodValidity(k, m, n, o);
  }
  Ref<host::IHartVariable> ComputeVarType(KernelArg k, ModelArg m, std::string& n,
                                          Ref<host::IHartVariable>& o) override {
    return inner_->ComputeVarType(k, m, n, o);
  }
  bool ComputeVarValidity(KernelArg k, ModelArg m, std::string& n, Ref<host::IHartVariable>& o) override {
    return inner_->ComputeVarValidity(k, m, n, o);
  }

 private:
  Ref<frame::DDDataModel> inner_ = platform::MakeRef<frame::DDDataModel>();
};

// ---- Hand-made host objects (only while a ReferenceHost lives) ----

inline Ref<host::IHartReference> Reference(const std::string& name, std::int32_t kind) {
  auto ref = platform::CreateInstance<host::IHartReference>(host::clsid::Reference);
  ref->Init(name, kind);
  return ref;
}

// An element list of (index, reference) pairs; a null reference leaves the element without one.
inline Ref<host::IHartElementList> Elements(
    const std::vector<std::pair<std::int32_t, Ref<host::IHartReference>>>& entries) {
  auto list = platform::CreateInstance<host::IHartElementList>(host::clsid::ElementList);
  for (const auto& [index, ref] : entries) {
    auto element = platform::CreateInstance<host::IHartElement>(host::clsid::Element);
    element->put_Index(index);
    if (ref) element->put_Reference(ref);
    list->Add(element, host::kAppend, 0);
  }
  return list;
}

// A member list of (member name, reference) pairs.
inline Ref<host::IHartMemberList> Members(
    const std::vector<std::pair<std::string, Ref<host::IHartReference>>>& entries) {
  auto list = platform::CreateInstance<host::IHartMemberList>(host::clsid::MemberList);
  for (const auto& [name, ref] : entries) {
    auto member = platform::CreateInstance<host::IHartMember>(host::clsid::Member);
    member->put_Name(name);
    member->put_Reference(ref);
    list->Add(member);
  }
  return list;
}

enum class VarAspect { kAttrs, kValidity };
enum class Trace { kReads, kReadsAndSettings };

// What one request for variable `name` does: every kernel read ("Variable NAME") and, with
// kReadsAndSettings, every setting on the item ("Validity true", "Label", "Handling 0 false", ...),
// interleaved in the order they happen.
inline std::vector<std::string> TraceVarRequest(refhost::ReferenceHost& host, const std::string& name,
                                                VarAspect aspect = VarAspect::kAttrs,
                                                Trace trace = Trace::kReadsAndSettings) {
  EventLog log = NewLog();
  Ref<host::IHartKernel> kernel{std::make_shared<RecordingKernel>(host.Kernel(), log)};
  Ref<host::IHartVariable> obj = host.FindItem(name, host::kItemVariable)->AsVariable();
  if (trace == Trace::kReadsAndSettings) obj = Ref<host::IHartVariable>{std::make_shared<RecordingVariable>(obj, log)};
  auto model = platform::MakeRef<frame::DDDataModel>();
  std::string item = name;
  if (aspect == VarAspect::kAttrs) {
    model->ComputeVarAttrs(kernel, host.ComponentModel(), item, obj);
  } else {
    model->ComputeVarValidity(kernel, host.ComponentModel(), item, obj);
  }
  return *log;
}

}  // namespace tarvelo::testing_support
