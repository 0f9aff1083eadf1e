/*
 * Builds HART menus and their offline twins from one content function. OnlineMenu and OfflineTwin
 * differ only in the MenuView given to MenuBuilder. In the offline view the builder consults the
 * twin rules keyed by the online menu's name: it drops listed variables and methods, forces flag 1
 * on listed variables, and replaces each submenu by its twin or drops it when the menu table has
 * none. Every entry goes through Append, which appends to the item list the menu holds at that
 * moment.
 */
#include "frame/menus.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "frame/conditions.hpp"
#include "frame/name_table.hpp"
#include "platform/com.hpp"

namespace tarvelo::frame {
namespace {

using platform::CreateInstance;

// Appended to an online menu's name to form its twin's name: totBlock71_Menu becomes
// totBlock71_Menu_OFFLINE.
constexpr std::string_view kTwinSuffix = "_OFFLINE";

// What an offline twin leaves out of its online menu, or shows read-only (flag 1). Every other twin only
// replaces its submenus by their twins.
struct TwinRule {
  std::string_view menu;
  // Entries dropped in the offline view; only Variable and Method consult this list.
  std::span<const std::string_view> left_out;
  // Entries given flag 1 in the offline view; only Variable consults this list.
  std::span<const std::string_view> read_only;
};

// Fixed-size name arrays that convert to TwinRule's spans; an empty {} in a rule gives an empty
// span, which matches nothing.
template <std::size_t N>
using Names = std::array<std::string_view, N>;

constexpr Names<1> kOperationLeftOut{"hmiBlock16_Menu"};
constexpr Names<1> kTot71LeftOut{"TOTRST1"};
constexpr Names<1> kTot72LeftOut{"TOTRST2"};
constexpr Names<1> kTot73LeftOut{"TOTRST3"};
constexpr Names<1> kTot25LeftOut{"TOTALLRST"};
constexpr Names<2> kTot141ReadOnly{"TOTSUM1", "TOTOVERFLOW1"};
constexpr Names<2> kTot142ReadOnly{"TOTSUM2", "TOTOVERFLOW2"};
constexpr Names<2> kTot143ReadOnly{"TOTSUM3", "TOTOVERFLOW3"};
constexpr Names<1> kComm5LeftOut{"COMMHARTBUSADDRESS"};
constexpr Names<4> kCurr151ReadOnly{"CURROUTPSIMMODE1", "CURROUTPSIMVAL1", "CURROUTPADJSEL1", "CURROUTPADJVAL1"};
constexpr Names<4> kCurr152ReadOnly{"CURROUTPSIMMODE2", "CURROUTPSIMVAL2", "CURROUTPADJSEL2", "CURROUTPADJVAL2"};
constexpr Names<4> kCurr153ReadOnly{"CURROUTPSIMMODE3", "CURROUTPSIMVAL3", "CURROUTPADJSEL3", "CURROUTPADJVAL3"};
constexpr Names<4> kPulse321ReadOnly{"FREQOUTPSIMMODE1", "FREQOUTPSIMVAL1", "STATEOUTPSIMSWITCHPOINT1",
                                     "STATEOUTPSIMVAL1"};
constexpr Names<4> kPulse322ReadOnly{"FREQOUTPSIMMODE2", "FREQOUTPSIMVAL2", "STATEOUTPSIMSWITCHPOINT2",
                                     "STATEOUTPSIMVAL2"};
constexpr Names<3> kRel141ReadOnly{"STATERELOUTPNOMINALSTATE1", "STATERELOUTPSIMMODE1", "STATERELOUTPSIMVAL1"};
constexpr Names<3> kRel142ReadOnly{"STATERELOUTPNOMINALSTATE2", "STATERELOUTPSIMMODE2", "STATERELOUTPSIMVAL2"};
constexpr Names<2> kInp10ReadOnly{"STATEINPSIM", "STATEINPSIMVAL"};
constexpr Names<4> kProc21LeftOut{"PROCPARAZEROPOINTADJ", "PROCPARAMEASUREFLUID", "PROCPARAMEASUREFLUID2",
                                  "PROCPARADENSITYADJ"};
constexpr Names<5> kProc21ReadOnly{"PROCPARAZEROPOINT", "PROCPARADENSITYADJMODE", "PROCPARADENSITYSETVAL",
                                   "PROCPARADENSITYSETVAL2", "PROCPARARESTOREORIG"};
constexpr Names<6> kSens29ReadOnly{"SENSCORIOLISPARAC0", "SENSCORIOLISPARAC1", "SENSCORIOLISPARAC2",
                                   "SENSCORIOLISPARAC3", "SENSCORIOLISPARAC4", "SENSCORIOLISPARAC5"};
constexpr Names<1> kDens9ReadOnly{"DENSITYPARAREFTEMP"};
constexpr Names<1> kBatch163ReadOnly{"BATCHINGSTARTSTOP"};
constexpr Names<1> kMaint5ReadOnly{"MAINTENANCEREFCONDUSER"};
constexpr Names<1> kMaint10ReadOnly{"MAINTENANCEDOACQUISITION"};
constexpr Names<4> kSuper5ReadOnly{"SUPERVISIONASSIGNSYSERROR", "SUPERVISIONCATEGORYSYSERROR",
                                   "SUPERVISIONASSIGNPROCERROR", "SUPERVISIONCATEGORYPROCERROR"};
constexpr Names<2> kSuper12LeftOut{"SUPERVISIONRST", "SUPERVISIONRSTFCTBLOCKFAILURE"};
constexpr Names<3> kSuper12ReadOnly{"SUPERVISIONSIMFAILSAFEMODE", "SUPERVISIONSIMMEASVAR", "SUPERVISIONSIMVAL"};
constexpr Names<3> kServ7ReadOnly{"SERVICECORIOLISOSCFREQUENCY", "SERVICECORIOLISEXCITERCURRENT",
                                  "SERVICECORIOLISCARRTUBEDAMPING"};
constexpr Names<3> kServ14ReadOnly{"SERVICECORIOLISMONITORINGMODE", "SERVICECORIOLISOSCAMPLITUDE",
                                   "SERVICECORIOLISOGAINAMPLIFIER"};
constexpr Names<6> kServ18ReadOnly{"SERVICECORIOLISGASMODE",       "SERVICECORIOLISGASTYPE",
                                   "SERVICECORIOLISPARAK3",        "SERVICECORIOLISPARAK2",
                                   "SERVICECORIOLISPRESSUREMODE",  "SERVICECORIOLISPROCPARAPRESSURE"};

// One rule per online menu. The array size is written by hand and has to match the number of rules
// listed. A menu that has no rule here keeps every entry in its twin and gets no forced flag.
constexpr std::array<TwinRule, 28> kTwinRules{{
    {"OperationGroup_Menu", kOperationLeftOut, {}},
    {"totBlock71_Menu", kTot71LeftOut, {}},
    {"totBlock72_Menu", kTot72LeftOut, {}},
    {"totBlock73_Menu", kTot73LeftOut, {}},
    {"totBlock25_Menu", kTot25LeftOut, {}},
    {"totBlock141_Menu", {}, kTot141ReadOnly},
    {"totBlock142_Menu", {}, kTot142ReadOnly},
    {"totBlock143_Menu", {}, kTot143ReadOnly},
    {"commBlock5_Menu", kComm5LeftOut, {}},
    {"currOutpBlock151_Menu", {}, kCurr151ReadOnly},
    {"currOutpBlock152_Menu", {}, kCurr152ReadOnly},
    {"currOutpBlock153_Menu", {}, kCurr153ReadOnly},
    {"pulseFreqOutpBlock321_Menu", {}, kPulse321ReadOnly},
    {"pulseFreqOutpBlock322_Menu", {}, kPulse322ReadOnly},
    {"stateRelOutpBlock141_Menu", {}, kRel141ReadOnly},
    {"stateRelOutpBlock142_Menu", {}, kRel142ReadOnly},
    {"stateInpBlock10_Menu", {}, kInp10ReadOnly},
    {"procParaBlock21_Menu", kProc21LeftOut, kProc21ReadOnly},
    {"sensParaBlock29_Menu", {}, kSens29ReadOnly},
    {"densityParaBlock9_Menu", {}, kDens9ReadOnly},
    // The batching block keeps its cycle reset offline; only the start is read-only there.
    {"batchingBlock163_Menu", {}, kBatch163ReadOnly},
    {"maintenanceBlock5_Menu", {}, kMaint5ReadOnly},
    {"maintenanceBlock10_Menu", {}, kMaint10ReadOnly},
    {"supervisionBlock5_Menu", {}, kSuper5ReadOnly},
    {"supervisionBlock12_Menu", kSuper12LeftOut, kSuper12ReadOnly},
    {"serviceBlock7_Menu", {}, kServ7ReadOnly},
    {"serviceBlock14_Menu", {}, kServ14ReadOnly},
    {"serviceBlock18_Menu", {}, kServ18ReadOnly},
}};

// A linear search that returns the first rule whose name matches, or nullptr.
const TwinRule* RuleOf(std::string_view menu) {
  for (const TwinRule& rule : kTwinRules) {
    if (rule.menu == menu) return &rule;
  }
  return nullptr;
}

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The builder holds a view of menu_name, which stays valid because the builder does not outlive
// this call; content fills obj through the builder, and obj itself is returned.
Ref<IHartMenu> Build(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, std::string_view menu_name,
                     MenuContent content, MenuView view) {
  MenuBuilder builder(kernel, model, obj, menu_name, view);
  content(builder);
  return obj;
}

}  // namespace

// Forms the twin name and looks it up in the menu name table; Find gives a negative index when the
// name is absent.
bool HasOfflineTwin(std::string_view menu_name) {
  std::string twin(menu_name);
  twin += kTwinSuffix;
  return kMenuTable.Find(twin) >= 0;
}

// Gives false for a menu without a rule, so such a twin keeps every entry.
bool LeftOutOfTwin(std::string_view menu_name, std::string_view entry) {
  const TwinRule* rule = RuleOf(menu_name);
  return rule != nullptr && Contains(rule->left_out, entry);
}

bool ReadOnlyInTwin(std::string_view menu_name, std::string_view entry) {
  const TwinRule* rule = RuleOf(menu_name);
  return rule != nullptr && Contains(rule->read_only, entry);
}

MenuBuilder::MenuBuilder(KernelArg kernel, ModelArg model, const Ref<IHartMenu>& obj, std::string_view menu_name,
                         MenuView view)
    : kernel_(kernel), model_(model), obj_(obj), menu_name_(menu_name), view_(view) {}

// A labelled menu always gets a fresh item list right after its label.
void MenuBuilder::Label(std::string_view text) {
  obj_->put_Label(std::string(text));
  Items();
}

// Replaces whatever item list the menu held; entries added after this call go to the new list.
void MenuBuilder::Items() { obj_->put_Items(CreateInstance<host::IHartMenuItemList>(host::clsid::MenuItemList)); }

void MenuBuilder::Variable(std::string_view name, std::initializer_list<int> flags) {
  // In the online view the twin rules are never consulted. In the offline view a left-out variable
  // produces no menu item at all.
  if (view_ == MenuView::kOffline && LeftOutOfTwin(menu_name_, name)) return;
  // Read-only is passed on to Append, where it sets flag 1 even when the entry names no flags.
  const bool read_only = view_ == MenuView::kOffline && ReadOnlyInTwin(menu_name_, name);
  Append([&] { return NewReference(name, host::kItemVariable); }, flags, read_only);
}

void MenuBuilder::Menu(std::string_view name, std::initializer_list<int> flags) {
  if (view_ == MenuView::kOffline) {
    if (!HasOfflineTwin(name)) return;  // e.g. the display test block: no offline counterpart
    // `twin` outlives the lambda because Append calls it before returning. Submenus are never
    // forced read-only.
    std::string twin(name);
    twin += kTwinSuffix;
    Append([&] { return NewReference(twin, host::kItemMenu); }, flags, false);
    return;
  }
  Append([&] { return NewReference(name, host::kItemMenu); }, flags, false);
}

void MenuBuilder::Method(std::string_view name, std::initializer_list<int> flags) {
  // Methods follow only the left-out list; the read-only list is not applied to them.
  if (view_ == MenuView::kOffline && LeftOutOfTwin(menu_name_, name)) return;
  Append([&] { return NewReference(name, host::kItemMethod); }, flags, false);
}

// No twin rule applies to resolved entries, in either view.
void MenuBuilder::Resolved(const Resolver& resolve, std::initializer_list<int> flags) { Append(resolve, flags, false); }

void MenuBuilder::Append(const Resolver& reference, std::initializer_list<int> flags, bool read_only) {
  // The item exists before the resolver runs, so anything the resolver reads or fails on happens
  // after the item is made. An empty resolver gives a null reference.
  auto item = CreateInstance<host::IHartMenuItem>(host::clsid::MenuItem);
  item->put_Reference(reference ? reference() : nullptr);
  // Flag 0 before flag 1, whatever order the entry names them in.
  bool flag0 = false;
  bool flag1 = read_only;
  // Any value other than 0 counts as flag 1, and repeats collapse: {1, 0} and {0, 1, 1} both set
  // flag 0, then flag 1.
  for (int flag : flags) (flag == 0 ? flag0 : flag1) = true;
  if (flag0) item->put_Flag(0, true);
  if (flag1) item->put_Flag(1, true);
  obj_->get_Items()->Add(item, host::kAppend, 0);
}

Ref<IHartMenu> OnlineMenu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, std::string_view menu_name,
                          MenuContent content) {
  return Build(kernel, model, obj, menu_name, content, MenuView::kOnline);
}

// Runs the same content as OnlineMenu; only the offline view changes what reaches Append.
Ref<IHartMenu> OfflineTwin(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, std::string_view menu_name,
                           MenuContent content) {
  return Build(kernel, model, obj, menu_name, content, MenuView::kOffline);
}

}  // namespace tarvelo::frame
