// Menus and their offline twins.
//
// A menu's content is written once, as a function that fills a MenuBuilder in the description's order;
// conditions are plain C++ conditions around the entries they guard:
//
//   void SupervisionInfoGroupMenu(MenuBuilder& m) {
//     m.Label("...");
//     m.Menu("versionInfoBlock5_Menu");
//     if (SlotHoldsModule(m.kernel(), 2)) m.Menu("versionInfoBlock50_Menu");
//   }
//
// The online procedure builds it with OnlineMenu, the twin `<menu>_OFFLINE` with OfflineTwin, which
// applies the twin rules while the same content function runs: a submenu that has a twin is replaced
// by its twin, a submenu without one is left out, and the twin table leaves out some entries and marks
// others read-only (flag 1). Nothing else differs between a menu and its twin.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::frame {

class MenuBuilder;
using MenuContent = void (*)(MenuBuilder&);

enum class MenuView { kOnline, kOffline };

class MenuBuilder {
 public:
  // `menu_name` is the online menu's name: the twin rules are looked up by it.
  MenuBuilder(KernelArg kernel, ModelArg model, const Ref<IHartMenu>& obj, std::string_view menu_name,
              MenuView view);

  KernelArg kernel() const { return kernel_; }
  ModelArg model() const { return model_; }

  // The label, then a fresh item list. A menu without label calls Items() alone.
  void Label(std::string_view text);
  void Items();

  // Named entries, appended with their qualifier flags (set True, in the order given).
  void Variable(std::string_view name, std::initializer_list<int> flags = {});
  void Menu(std::string_view name, std::initializer_list<int> flags = {});
  void Method(std::string_view name, std::initializer_list<int> flags = {});
  // An entry whose reference is resolved at run time, once its menu item exists (an empty resolver, or a
  // null reference: an entry without reference).
  using Resolver = std::function<Ref<host::IHartReference>()>;
  void Resolved(const Resolver& resolve, std::initializer_list<int> flags = {});

 private:
  // Every entry: a new menu item, then its reference, its flags, and the append.
  void Append(const Resolver& reference, std::initializer_list<int> flags, bool read_only);

  KernelArg kernel_;
  ModelArg model_;
  Ref<IHartMenu> obj_;
  std::string_view menu_name_;
  MenuView view_;
};

// The menu itself, and its offline twin (`menu_name` is the online menu's name).
Ref<IHartMenu> OnlineMenu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, std::string_view menu_name,
                          MenuContent content);
Ref<IHartMenu> OfflineTwin(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj, std::string_view menu_name,
                           MenuContent content);

// Twin rules, exposed for tests and tools.
bool HasOfflineTwin(std::string_view menu_name);
bool LeftOutOfTwin(std::string_view menu_name, std::string_view entry);
bool ReadOnlyInTwin(std::string_view menu_name, std::string_view entry);

}  // namespace tarvelo::frame
