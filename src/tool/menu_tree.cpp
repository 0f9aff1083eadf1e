/*
 * Prints a menu as an indented text tree by asking the reference host for each item's computed
 * attributes. TreePrinter walks the tree depth first. PrintMenu prints the menu's label and hands
 * each item to PrintEntry. PrintEntry checks that the item is registered, then sends it back to
 * PrintMenu for a submenu, or to PrintVariable or PrintMethod, both of which ask for validity
 * first. path_ is the state shared across that recursion: it holds the menus open on the current
 * branch, which is how cycles are caught.
 */
#include "tool/menu_tree.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/hart.hpp"
#include "platform/variant.hpp"

namespace tarvelo::tool {

namespace {

using platform::Ref;
using refhost::ReferenceHost;

// Menu-item flag that marks the entry read-only in its menu.
constexpr std::int32_t kReadOnlyFlag = 1;

class TreePrinter {
 public:
  TreePrinter(ReferenceHost& host, std::string language, std::ostream& out)
      : host_(host), language_(std::move(language)), out_(out) {}

  // Attributes are computed before the cycle test, so even a repeated menu shows its label. Only
  // ancestors count: with A listing B and B listing A, the lines are A, B, A (cycle), while a menu
  // reached through two sibling branches is expanded both times.
  void PrintMenu(const std::string& name, int depth) {
    const auto menu = host_.ComputeMenuAttrs(name);
    const std::string label = Label(menu->get_Label(), name);
    if (std::find(path_.begin(), path_.end(), name) != path_.end()) {
      Line(depth) << label << " (cycle)\n";
      return;
    }
    Line(depth) << label << '\n';
    const auto items = menu->get_Items();
    if (!items) return;
    // Pushed only around the children and popped after them, so path_ always equals the chain from
    // the root to this menu.
    path_.push_back(name);
    for (std::int32_t i = 0; i < items->get_Count(); ++i) PrintEntry(items->get_Item(i), depth + 1);
    path_.pop_back();
  }

 private:
  void PrintEntry(const Ref<host::IHartMenuItem>& item, int depth) {
    const auto ref = item->get_Reference();
    if (!ref) {
      Line(depth) << "<no reference>\n";
      return;
    }
    const std::string name = ref->get_Name();
    const std::int32_t kind = ref->get_Kind();
    // A menu may name an item the component never registered; the host then has nothing to show.
    if (!host_.FindItem(name, kind)) {
      Line(depth) << "<unregistered " << name << ">\n";
      return;
    }
    switch (kind) {
      case host::kItemMenu:
        PrintMenu(name, depth);
        break;
      case host::kItemVariable:
        PrintVariable(name, item->get_Flag(kReadOnlyFlag), depth);
        break;
      case host::kItemMethod:
        PrintMethod(name, depth);
        break;
      default:
        Line(depth) << name << '\n';
        break;
    }
  }

  void PrintVariable(const std::string& name, bool read_only_here, int depth) {
    // An invalid variable prints nothing at all, not even an empty line.
    if (!host_.ComputeVarValidity(name)) return;
    const auto variable = host_.ComputeVarAttrs(name);
    std::ostream& line = Line(depth);
    line << Label(variable->get_Label(), name) << ": " << ValueText(variable, host_.GetValue(name));
    const std::string unit = Resolve(variable->get_Unit());
    if (!unit.empty()) line << " [" << unit << ']';
    // Either the menu's read-only flag or missing write handling adds the mark.
    if (read_only_here || !variable->get_Handling(host::kHandlingWrite)) line << " (read-only)";
    line << '\n';
  }

  void PrintMethod(const std::string& name, int depth) {
    if (!host_.ComputeMethodValidity(name)) return;
    const auto method = host_.ComputeMethodAttrs(name);
    Line(depth) << Label(method->get_Label(), name) << " (method)\n";
  }

  // An enumerated value reads as its entry's text, as a host shows it; anything else as the value's
  // own text form.
  std::string ValueText(const Ref<host::IHartVariable>& variable, const platform::Variant& value) {
    if (value.isEmpty()) return "<empty>";
    const auto type = variable->get_Type();
    // Only enumerated types are matched. A value that is not numeric, or that matches no entry,
    // falls through to its plain text; with entries 0 to 2, a value of 3 prints as 3.
    if (type && type->get_TypeCode() == host::kTypeEnumerated) {
      double number = 0;
      if (platform::TryNumber(value, number)) {
        for (const auto& entry : type->EnumEntries()) {
          if (entry->get_Value() == number) return Resolve(entry->get_Description());
        }
      }
    }
    return platform::ToText(value);
  }

  std::string Label(const std::string& text, const std::string& name) const {
    const std::string label = Resolve(text);
    return label.empty() ? name : label;
  }

  std::string Resolve(const std::string& text) const { return ReferenceHost::ResolveText(text, language_); }

  // Two spaces per level, so depth 2 gives four spaces of indent.
  std::ostream& Line(int depth) { return out_ << std::string(static_cast<std::size_t>(depth) * 2, ' '); }

  ReferenceHost& host_;
  std::string language_;
  std::ostream& out_;
  std::vector<std::string> path_;  // the menus being expanded, outermost first
};

}  // namespace

void PrintMenuTree(ReferenceHost& host, const std::string& menu, const std::string& language, std::ostream& out) {
  // A fresh printer for each call, so path_ starts empty every time.
  TreePrinter(host, language, out).PrintMenu(menu, 0);
}

}  // namespace tarvelo::tool
