// The menu tree of tarvelo-dd: a menu as a host shows it to the user.
//
// One line per entry, indented two spaces per level. Labels are resolved to the chosen language
// (an item without a label shows its name). Variables and methods whose validity is false are
// hidden, as a host hides them. A variable line carries its current value (the text of the matching
// enumeration entry for an enumerated variable), its unit in brackets, and "(read-only)" when the
// variable is not writable or the menu marks the entry read-only (menu-item flag 1). Submenus are
// expanded in place; a submenu that is already being expanded higher up the same branch is shown
// with "(cycle)" and not expanded again. An entry without a reference shows as "<no reference>".
#pragma once

#include <ostream>
#include <string>

#include "refhost/reference_host.hpp"

namespace tarvelo::tool {

// Raises platform::HostError when a host call fails.
void PrintMenuTree(refhost::ReferenceHost& host, const std::string& menu, const std::string& language,
                   std::ostream& out);

}  // namespace tarvelo::tool
