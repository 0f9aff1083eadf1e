/*
 * Builds the batching menus: each public procedure hands a builder function to OnlineMenu or
 * OfflineTwin under the menu's name, and the builder adds labels, sub-menus and variables to a
 * MenuBuilder. The group builder reads the batching option and SelectedRecipeInUse to decide which
 * block menus appear. The block builders read no values; they list every recipe's member of each
 * family through RecipeFamilies, so which items show is left to each item's own validity. The name
 * string passed to each wrapper must be the menu's key in kBatchingMenus, without the _OFFLINE
 * suffix for twins.
 */
#include "batching_recipes/menus.hpp"

#include <initializer_list>
#include <string_view>

#include "batching_recipes/recipe_rules.hpp"
#include "frame/menus.hpp"

namespace tarvelo::batching_recipes {

using frame::MenuBuilder;
using frame::OfflineTwin;
using frame::OnlineMenu;

namespace {

// Every recipe's member of each family, family by family, in recipe order.
void RecipeFamilies(MenuBuilder& m, std::initializer_list<std::string_view> families) {
  // Outer loop over families, inner over recipes: families {"BATCHINGOPENVALVE2",
  // "BATCHINGCLOSEVALVE2"} add BATCHINGOPENVALVE21..26, then BATCHINGCLOSEVALVE21..26.
  for (std::string_view family : families) {
    for (int k = 1; k <= kRecipeCount; ++k) m.Variable(RecipeItem(family, k));
  }
}

// The configuration always exists with the batching function; the other blocks only while the selected
// recipe is in use.
void BatchingGroup(MenuBuilder& m) {
  m.Label("|en|BATCH FUNCTION|de|ABFÜLLFUNKTION|fr|BATCH FUNCTION|it|FUNZIONE BATCH");
  // Without the option the group holds only its label; SelectedRecipeInUse below has no option
  // term, so this check is what keeps the blocks out when the device lacks the function.
  if (!BatchingOption(m.kernel())) return;
  m.Menu("batchingBlock17_Menu");
  // Only the selected recipe is tested, so the assignment of a recipe that is not selected does
  // not affect which blocks appear.
  if (SelectedRecipeInUse(m.kernel())) {
    m.Menu("batchingBlock27_Menu");
    m.Menu("batchingBlock239_Menu");
    m.Menu("batchingBlock163_Menu");
    m.Menu("batchingBlock170_Menu");
  }
}

void ConfigurationBlock(MenuBuilder& m) {
  m.Label("|en|CONFIGURATION|de|EINSTELLUNGEN|fr|CONFIGURATION|it|CONFIGURAZIONE");
  // The selector comes first and has no recipe digit; the nine families below add 54 items, of
  // which only the selected recipe's can be valid.
  m.Variable("BATCHINGBATCHSELECTOR");
  RecipeFamilies(m, {"BATCHINGBATCHNAME", "BATCHINGASSIGN", "BATCHINGBATCHQTY", "BATCHINGCOMPENSATIONQTY",
                     "BATCHINGCOMPENSATIONMODE", "BATCHINGCALCULATIONMODE", "BATCHINGCALCULATIONRANGE",
                     "BATCHINGBATCHSTAGES", "BATCHINGINPUTFORMAT"});
}

// The common closing point of valve 1 stands between the opening points of valves 1 and 2.
void ValveBlock(MenuBuilder& m) {
  m.Label("|en|VALVE PARAMETER|de|VENTIL PARAMETER|fr|VALVE PARAMETER|it|PARAMETR.VALVOLA");
  RecipeFamilies(m, {"BATCHINGOPENVALVE1"});
  // A single item without a recipe digit, so it is added directly and not through RecipeFamilies.
  m.Variable("BATCHINGCLOSEVALVE1");
  RecipeFamilies(m, {"BATCHINGOPENVALVE2", "BATCHINGCLOSEVALVE2", "BATCHINGOPENVALVE3", "BATCHINGCLOSEVALVE3"});
}

void SupervisionBlock(MenuBuilder& m) {
  m.Label("|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE");
  RecipeFamilies(m, {"BATCHINGMAXBATCHTIME", "BATCHINGMINBATCHQTY", "BATCHINGMAXBATCHQTY", "BATCHINGPROGRESSNOTEQTY"});
}

// Offline, start/stop is shown read only (twin rules of the frame).
void OperationBlock(MenuBuilder& m) {
  m.Label("|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE");
  // Single items, not per-recipe families, so each is added by its full name.
  m.Variable("BATCHINGSTARTSTOP");
  m.Variable("BATCHINGBATCHSUMUP");
  m.Variable("BATCHINGBATCHSUMDOWN");
  m.Variable("BATCHINGBATCHCYCLE");
  m.Variable("BATCHINGBATCHSUM");
  m.Variable("BATCHINGRSTBATCHCYCLE");
}

void InformationBlock(MenuBuilder& m) {
  m.Label("|en|INFORMATION|de|INFORMATION|fr|INFORMATION|it|INFORMAZIONI");
  m.Variable("BATCHINGINTSWITCHPOINTV1");
  m.Variable("BATCHINGDRIPQUANTITYRAM");
  m.Variable("BATCHINGCLOSETIMEV1");
}

}  // namespace

// Online and offline procedures pass the same name and builder; only the wrapper differs.
Ref<IHartMenu> ComputeMenuAttrs_BatchingGroup_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "BatchingGroup_Menu", BatchingGroup);
}
Ref<IHartMenu> ComputeMenuAttrs_BatchingGroup_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "BatchingGroup_Menu", BatchingGroup);
}

Ref<IHartMenu> ComputeMenuAttrs_batchingBlock17_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "batchingBlock17_Menu", ConfigurationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock17_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "batchingBlock17_Menu", ConfigurationBlock);
}

Ref<IHartMenu> ComputeMenuAttrs_batchingBlock27_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "batchingBlock27_Menu", ValveBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock27_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "batchingBlock27_Menu", ValveBlock);
}

Ref<IHartMenu> ComputeMenuAttrs_batchingBlock239_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "batchingBlock239_Menu", SupervisionBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock239_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "batchingBlock239_Menu", SupervisionBlock);
}

Ref<IHartMenu> ComputeMenuAttrs_batchingBlock163_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "batchingBlock163_Menu", OperationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock163_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "batchingBlock163_Menu", OperationBlock);
}

Ref<IHartMenu> ComputeMenuAttrs_batchingBlock170_Menu(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "batchingBlock170_Menu", InformationBlock);
}
Ref<IHartMenu> ComputeMenuAttrs_batchingBlock170_Menu_OFFLINE(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OfflineTwin(k, m, obj, "batchingBlock170_Menu", InformationBlock);
}

}  // namespace tarvelo::batching_recipes
