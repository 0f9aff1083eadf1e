#include "identity/module_versions.hpp"

#include <optional>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/variable_attrs.hpp"
#include "identity/versions.hpp"

namespace tarvelo::identity {

using namespace frame;  // the attribute vocabulary

namespace {

constexpr std::string_view kIoModuleLabels[kVersionQuantities] = {
    "|en|I/O TYPE|de|A/E TYP|fr|TYPE E/S|it|TIPO I/O",
    "|en|HW-REV. I/O|de|HW-REV. A/E",
    "|en|HW-IDENT. I/O|de|HW-IDENT. A/E",
    "|en|SW-REV. I/O|de|SW-REV. A/E",
    "|en|SW-IDENT. I/O|de|SW-IDENT. A/E",
    "|en|PROD-NO. I/O|de|PROD-NR. A/E",
};

// The four sub-modules share their labels; the menu that shows a sub-module carries its number.
constexpr std::string_view kSubModuleLabels[kVersionQuantities] = {
    "|en|SUB-I/O TYPE|de|SUB-A/E TYP|fr|SUB-I/O TYPE|it|TIPO I/O SUB",
    "|en|HW-REV. SUB-I/O|de|HW-REV. SUB-A/E",
    "|en|HW-IDENT.SUB-I/O|de|HW-IDENT.SUB-A/E",
    "|en|SW-REV. SUB-I/O|de|SW-REV. SUB-A/E",
    "|en|SW-IDENT.SUB-I/O|de|SW-IDENT.SUB-A/E",
    "|en|PROD-NO.SUB-I/O|de|PROD-NR.SUB-A/E",
};

std::string_view LabelOf(ModuleGroup group, VersionQuantity quantity) {
  const auto& labels = group == ModuleGroup::kIoModule ? kIoModuleLabels : kSubModuleLabels;
  return labels[static_cast<std::size_t>(quantity)];
}

// The I/O slot whose module code decides whether the group exists. The I/O module and sub-module 1 are
// always fitted and tied to no slot.
std::optional<int> SlotOf(ModuleGroup group) {
  switch (group) {
    case ModuleGroup::kSubModule2:
      return 2;
    case ModuleGroup::kSubModule3:
      return 3;
    case ModuleGroup::kSubModule4:
      return 4;
    default:
      return std::nullopt;
  }
}

// Hardware identity, software identity and production number are service data.
bool IsIdentity(VersionQuantity quantity) {
  return quantity == VersionQuantity::kHardwareIdentity || quantity == VersionQuantity::kSoftwareIdentity ||
         quantity == VersionQuantity::kProductionNumber;
}

// The module types as the device numbers them: not the slot codes, and every entry whatever the slot
// holds.
void ModuleTypeEnumeration(const Ref<IHartVariable>& obj) {
  EnumeratedType(obj, 1,
                 {
                     Entry(0, "|en|UNKNOWN|de|UNBEKANNT|fr|INCONNUE|it|SCONOSCIUTO"),
                     Entry(1, "|en|PROFIBUS DP"),
                     Entry(2, "|en|PROFIBUS PA"),
                     Entry(3, "|en|FF MODULE"),
                     Entry(4, "|en|CURRENT OUTPUT|de|STROMAUSGANG|fr|SORTIE COURANT|it|USCITA CORRENTE"),
                     Entry(5, "|en|PULS/FREQ.OUT.|de|IMP/FREQ.AUSG.|fr|SORT.PULS/FREQ|it|USCITA IMP/FREQ"),
                     Entry(6, "|en|STATUS/REL.OUT.|de|STATUS/REL.AUSG|fr|SORTIE REL/ETAT|it|STATO USC.RELE"),
                     Entry(7, "|en|STATUS INPUT|de|STATUSEINGANG|fr|ENTREE AUX.|it|INGRESSO STATO"),
                     Entry(8, "|en|CURRENT INPUT|de|STROMEINGANG|fr|ENTREE COURANT|it|INGRES.CORRENTE"),
                     Entry(9, "|en|I/O Halvek23"),
                     Entry(10, "|en|I/O X0"),
                     Entry(11, "|en|I/O X3"),
                 });
}

}  // namespace

// Valid; then, for a sub-module in a slot, while the slot holds a module (its four codes read in turn),
// and for an identity quantity at service access, read after the slot.
Ref<IHartVariable> ModuleVersionValidity(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj, ModuleGroup group,
                                         VersionQuantity quantity) {
  SetValidity(obj, true);
  const std::optional<int> slot = SlotOf(group);
  if (slot && IsIdentity(quantity)) {
    SetValidity(obj, All({SlotHoldsModule(kernel, *slot), ServiceAccess(kernel)}));
  } else if (slot) {
    SetValidity(obj, SlotHoldsModule(kernel, *slot));
  } else if (IsIdentity(quantity)) {
    SetValidity(obj, ServiceAccess(kernel));
  }
  return obj;
}

Ref<IHartVariable> ModuleVersionAttrs(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, ModuleGroup group,
                                      VersionQuantity quantity) {
  ModuleVersionValidity(kernel, model, obj, group, quantity);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, LabelOf(group, quantity));
  ReadOnlyHandling(kernel, model, obj);
  if (quantity == VersionQuantity::kType) {
    ModuleTypeEnumeration(obj);
  } else {
    AsciiType(obj, 17);
  }
  return obj;
}

}  // namespace tarvelo::identity
