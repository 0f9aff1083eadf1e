// The reference host: its state, its requests and the multi-language text resolution.
#include "refhost/reference_host.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "refhost/host_internal.hpp"

namespace tarvelo::refhost {

using host::IHartCollection;
using host::IHartCommand;
using host::IHartItemArray;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::E_FAIL;
using platform::E_INVALIDARG;

namespace {

// The platform's creation service knows one provider per class, so only one host may live at a time.
bool host_exists = false;

// The typed view of the registered item; raises E_INVALIDARG when the item is of another kind.
template <class T>
Ref<T> Typed(Ref<T> view, const std::string& name, const char* what) {
  // The As* view passed in is null when the registered item is of another kind. In that case this
  // raises E_INVALIDARG, with `what` naming the expected kind; otherwise the view is returned
  // unchanged.
  if (!view) throw HostError(E_INVALIDARG, "ReferenceHost", "item '" + name + "' is not " + what);
  return view;
}

}  // namespace

// ---- State -----------------------------------------------------------------------------------------

std::shared_ptr<ReferenceHost::State> LockState(const StateRef& state, const char* source) {
  // StateRef is locked, not owned, so host objects do not keep the state alive. Once the state has
  // gone, every call through them raises E_FAIL naming `source`.
  auto locked = state.lock();
  if (!locked) throw HostError(E_FAIL, source, "the reference host of this object no longer exists");
  return locked;
}

// Unlike ReferenceHost::FindItem, a missing item raises here. For example, a name registered only
// as a variable, asked for as a menu, fails with the menu kind's number in the message.
Ref<IHartItem> ReferenceHost::State::Registered(const std::string& name, std::int32_t kind) const {
  auto item = registry->Find(name, kind);
  if (!item) {
    throw HostError(E_INVALIDARG, "ReferenceHost",
                    "item '" + name + "' of kind " + std::to_string(kind) + " is not registered");
  }
  return item;
}

// Lives on State rather than on ReferenceHost so that the kernel's array and element look-ups,
// which hold only the state, can resolve arrays the same way a direct request does. No lists are
// stripped before the model call.
Ref<IHartItemArray> ReferenceHost::State::ComputeArrayAttrs(const std::string& name) {
  auto obj = Typed(Registered(name, host::kItemItemArray)->AsItemArray(), name, "an item array");
  std::string request_name = name;
  return model->ComputeArrayAttrs(kernel, component_model, request_name, obj);
}

// Same path as the array request: kernel look-ups of collections and their members reach the model
// through here.
Ref<IHartCollection> ReferenceHost::State::ComputeCollectionAttrs(const std::string& name) {
  auto obj = Typed(Registered(name, host::kItemCollection)->AsCollection(), name, "a collection");
  std::string request_name = name;
  return model->ComputeCollectionAttrs(kernel, component_model, request_name, obj);
}

// ---- Construction ----------------------------------------------------------------------------------

ReferenceHost::ReferenceHost(Ref<IDDDataModel> model) : state_(std::make_shared<State>()) {
  // The throw happens before any registration. A constructor that throws runs no destructor, so
  // the existing host's class registration and host_exists stay as they were.
  if (host_exists) throw HostError(E_FAIL, "ReferenceHost", "another reference host exists already");
  state_->model = std::move(model);
  state_->registry = std::make_shared<ItemRegistryObject>();
  // The kernel and component model receive the shared state, so they see the same values,
  // registry, lists, script and records as this host.
  state_->kernel = NewKernel(state_);
  state_->component_model = NewComponentModel(state_);
  state_->command_list = NewReferenceList();
  state_->relation_list = NewReferenceList();
  RegisterHostClasses(state_);
  // Set only after every step above has returned, so a throw from any of them leaves a later
  // construction possible.
  host_exists = true;
}

// Unregisters the host classes and frees the single-host slot, so a new ReferenceHost can be
// constructed afterwards.
ReferenceHost::~ReferenceHost() {
  UnregisterHostClasses();
  host_exists = false;
}

// ---- Device values ---------------------------------------------------------------------------------

void ReferenceHost::SetValue(const std::string& name, const Variant& value) { state_->values[name] = value; }

// Uses find rather than operator[], so reading a name never set does not add an entry to Values().
Variant ReferenceHost::GetValue(const std::string& name) const {
  auto it = state_->values.find(name);
  return it == state_->values.end() ? Variant() : it->second;
}

// The returned reference stays tied to this host's state and shows later SetValue calls.
const std::map<std::string, Variant>& ReferenceHost::Values() const { return state_->values; }

// ---- Registration ----------------------------------------------------------------------------------

void ReferenceHost::InitAll() {
  // The Init members run in this fixed order, all with the same component model and the same two
  // lists.
  const auto& s = *state_;
  s.model->InitVariables(s.component_model, s.command_list, s.relation_list);
  s.model->InitCommands(s.component_model, s.command_list, s.relation_list);
  s.model->InitMenus(s.component_model, s.command_list, s.relation_list);
  s.model->InitEditDisplays(s.component_model, s.command_list, s.relation_list);
  s.model->InitMethods(s.component_model, s.command_list, s.relation_list);
  s.model->InitRelations(s.component_model, s.command_list, s.relation_list);
  s.model->InitCollections(s.component_model, s.command_list, s.relation_list);
  s.model->InitArrays(s.component_model, s.command_list, s.relation_list);
}

// Each accessor returns the object created in the constructor, so repeated calls yield the same
// kernel, component model, lists and registry.
Ref<host::IHartKernel> ReferenceHost::Kernel() { return state_->kernel; }
Ref<host::IHartComponentModel> ReferenceHost::ComponentModel() { return state_->component_model; }
Ref<host::IHartReferenceList> ReferenceHost::CommandList() { return state_->command_list; }
Ref<host::IHartReferenceList> ReferenceHost::RelationList() { return state_->relation_list; }
Ref<host::IHartItemRegistry> ReferenceHost::Registry() { return state_->registry; }

// Returns null for an unknown name or kind instead of raising as the Compute requests do.
Ref<host::IHartItem> ReferenceHost::FindItem(const std::string& name, std::int32_t kind) {
  return state_->registry->Find(name, kind);
}

void ReferenceHost::ComputeAllVariables() {
  auto registry = state_->registry;
  // get_Count is read on each pass and items are taken by index, so the walk follows registration
  // position. A name registered again keeps its first position.
  for (std::int32_t i = 0; i < registry->get_Count(); ++i) {
    auto ref = registry->get_ItemAt(i)->get_Reference();
    // Items of every other kind are passed over; only variables are computed here.
    if (ref->get_Kind() != host::kItemVariable) continue;
    // Only platform::HostError is caught; any other exception ends the loop and leaves the
    // remaining variables uncomputed.
    try {
      ComputeVarAttrs(ref->get_Name());
    } catch (const platform::HostError&) {
      // The variable's own request will raise it again where it matters; a load does not stop.
    }
  }
}

// ---- Requests --------------------------------------------------------------------------------------
// Each request passes the model a copy of the name: the model takes it by reference and may change it.
// The requests that fill lists into an existing object (a variable's enumeration and bit entries, a
// command's transactions and response codes) first strip what an earlier request left there.

Ref<IHartVariable> ReferenceHost::ComputeVarAttrs(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemVariable)->AsVariable(), name, "a variable");
  StripEarlierEntries(obj);
  std::string request_name = name;
  return state_->model->ComputeVarAttrs(state_->kernel, state_->component_model, request_name, obj);
}

// Validity requests strip nothing: the entries left by the last attribute request stay on the
// object.
bool ReferenceHost::ComputeVarValidity(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemVariable)->AsVariable(), name, "a variable");
  std::string request_name = name;
  return state_->model->ComputeVarValidity(state_->kernel, state_->component_model, request_name, obj);
}

Ref<IHartMenu> ReferenceHost::ComputeMenuAttrs(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemMenu)->AsMenu(), name, "a menu");
  std::string request_name = name;
  return state_->model->ComputeMenuAttrs(state_->kernel, state_->component_model, request_name, obj);
}

Ref<IHartCommand> ReferenceHost::ComputeCmdAttrs(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemCommand)->AsCommand(), name, "a command");
  // Transactions and response codes from an earlier command request are removed before the model
  // fills them again.
  StripEarlierLists(obj);
  std::string request_name = name;
  return state_->model->ComputeCmdAttrs(state_->kernel, state_->component_model, request_name, obj);
}

Ref<IHartMethod> ReferenceHost::ComputeMethodAttrs(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemMethod)->AsMethod(), name, "a method");
  std::string request_name = name;
  return state_->model->ComputeMethodAttrs(state_->kernel, state_->component_model, request_name, obj);
}

bool ReferenceHost::ComputeMethodValidity(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemMethod)->AsMethod(), name, "a method");
  std::string request_name = name;
  return state_->model->ComputeMethodValidity(state_->kernel, state_->component_model, request_name, obj);
}

Ref<IHartRefreshRelation> ReferenceHost::ComputeRefreshSpecifier(const std::string& name) {
  auto obj =
      Typed(state_->Registered(name, host::kItemRefreshRelation)->AsRefreshRelation(), name, "a refresh relation");
  std::string request_name = name;
  return state_->model->ComputeRefreshSpecifier(state_->kernel, state_->component_model, request_name, obj);
}

// Forwards to State so that direct requests and kernel look-ups share one path.
Ref<IHartCollection> ReferenceHost::ComputeCollectionAttrs(const std::string& name) {
  return state_->ComputeCollectionAttrs(name);
}

Ref<IHartItemArray> ReferenceHost::ComputeArrayAttrs(const std::string& name) {
  return state_->ComputeArrayAttrs(name);
}

void ReferenceHost::ExecuteMethod(const std::string& name) {
  auto obj = Typed(state_->Registered(name, host::kItemMethod)->AsMethod(), name, "a method");
  std::string request_name = name;
  // A local flag: the model receives it by reference, and whatever it leaves there is discarded.
  bool in_abort = false;
  state_->model->ExecuteMethodBody(state_->kernel, state_->component_model, request_name, obj, in_abort);
}

// ---- Records ---------------------------------------------------------------------------------------

MethodScript& ReferenceHost::Script() { return state_->script; }
const std::vector<ServiceCall>& ReferenceHost::Transcript() const { return state_->transcript; }
// Clearing between runs lets the next check see only the service calls made after it.
void ReferenceHost::ClearTranscript() { state_->transcript.clear(); }
const std::vector<std::string>& ReferenceHost::ErrorLog() const { return state_->error_log; }
void ReferenceHost::ClearErrorLog() { state_->error_log.clear(); }

// ---- Multi-language texts --------------------------------------------------------------------------

namespace {

// Only ASCII lowercase letters count, so "|EN|" is ordinary text and not a tag.
bool IsLowercaseLetter(char c) { return c >= 'a' && c <= 'z'; }

// Whether a language tag "|xx|" starts at `at`.
bool TagAt(std::string_view text, std::size_t at) {
  // The size check comes first so the reads up to at + 3 stay inside the text. For "|en", at 0
  // needs 4 characters but has 3, so it is not a tag.
  return at + 4 <= text.size() && text[at] == '|' && IsLowercaseLetter(text[at + 1]) &&
         IsLowercaseLetter(text[at + 2]) && text[at + 3] == '|';
}

// Where the next tag at or after `from` starts; the text's end when there is none.
std::size_t NextTag(std::string_view text, std::size_t from) {
  // Each position is tried in turn, so a '|' that does not open a tag is part of the text.
  for (std::size_t at = from; at < text.size(); ++at) {
    if (TagAt(text, at)) return at;
  }
  return text.size();
}

// The part tagged with `language`: the first one, when a text carries that language twice.
std::optional<std::string_view> TaggedPart(std::string_view text, std::string_view language) {
  // A part runs from after its tag to the next tag or the end. For "|en|ON|de|AN" and "de": the
  // tag at 0 is "en", so the scan moves to 6; the tag there is "de", and the part is 10..12, "AN".
  // A language of any length other than two letters never matches.
  for (std::size_t at = NextTag(text, 0); at < text.size();) {
    const std::size_t content = at + 4;
    const std::size_t end = NextTag(text, content);
    if (text.substr(at + 1, 2) == language) return text.substr(content, end - content);
    at = end;
  }
  return std::nullopt;
}

}  // namespace

std::string ReferenceHost::ResolveText(const std::string& text, const std::string& language) {
  // A tagged part that is present but empty still wins. "|de||en|X" resolved for "de" gives "",
  // not "X".
  if (auto part = TaggedPart(text, language)) return std::string(*part);
  // The untagged part is what comes before the first tag. For "Flow|de|Fluss" asked in "fr", there
  // is no "fr" part, so this returns "Flow".
  const std::string_view untagged = std::string_view(text).substr(0, NextTag(text, 0));
  if (!untagged.empty()) return std::string(untagged);
  // Reached only when there is no matching part and nothing before the first tag. "|en|%" asked in
  // "de" gives "%".
  if (auto english = TaggedPart(text, "en")) return std::string(*english);
  // An empty text, or one with neither the requested language nor English, resolves to "".
  return {};
}

}  // namespace tarvelo::refhost
