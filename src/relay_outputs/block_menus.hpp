// The block menus of the relay outputs and the status input: each lists its variables under one of
// three headings, whatever their validity (each variable decides that for itself).
#pragma once

#include <initializer_list>
#include <string_view>

#include "frame/menus.hpp"

namespace tarvelo::relay_outputs {

inline constexpr std::string_view kConfigurationLabel =
    "|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE";
inline constexpr std::string_view kOperationLabel = "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE";
inline constexpr std::string_view kInformationLabel = "|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI";

// The label, a fresh item list, then the variables in order.
inline void BlockMenu(frame::MenuBuilder& m, std::string_view label,
                      std::initializer_list<std::string_view> variables) {
  m.Label(label);
  for (std::string_view variable : variables) m.Variable(variable);
}

}  // namespace tarvelo::relay_outputs
