/*
 * Implements the two objects the host talks to. KernelInformation answers identity questions with
 * fixed values: names, icons, server path, version and the standard menu names. DDDataModel
 * forwards each host request to a registration or per-name function of the frame. The Init methods
 * hand the model and both lists to the Register function of their item kind. The Compute and
 * Execute methods pass the kernel, model, name and the caller's object to the matching ByName
 * function and return its result as it is. The shown methods read no member state, so each answer
 * is computed or forwarded afresh.
 */
#include "frame/entry_classes.hpp"

#include "frame/icons.hpp"
#include "frame/identity_constants.hpp"
#include "frame/lookup.hpp"
#include "frame/registration.hpp"

namespace tarvelo::frame {

// ---- KernelInformation ----

Ref<IPicture> KernelInformation::get_ManufacturerIcon() { return LoadIcon(kManufacturerIconId); }

// The identity texts are literals in the code, not values read at run time.
std::string KernelInformation::get_ManufacturerName() { return "Vorsteg"; }

Ref<IPicture> KernelInformation::get_DeviceIcon() { return LoadIcon(kDeviceIconId); }

std::string KernelInformation::get_DeviceName() { return "Tarvelo / 47 / V1.04.0x"; }

std::string KernelInformation::get_DeviceDescription() { return "Flow (Coriolis - Mass)"; }

std::string KernelInformation::get_ExternalHelpFile() { return ""; }

// Maps the host's standard menu numbers to menu names. Numbers 4 and 5 share one menu, and any
// number not listed, for example 7 or 10, gives an empty name.
std::string KernelInformation::get_StdMenuEntry(std::int32_t menu_id) {
  switch (menu_id) {
    case 1:
      return "UploadMenuDTM";
    case 2:
      return "menu_Print_Offline";
    case 3:
      return "menu_Print_Online";
    case 4:
    case 5:
      return "menuObserveTrend";
    case 6:
      return "__KVX__status_display";  // no menu carries this name; hosts get the object back unchanged
    case 11:
      return "menu_Simulation";
    case 12:
      return "__KVX__connection_menu";
    default:
      return "";
  }
}

// No extended menus are offered. Every id gives an empty name, and GetExtMenuDescription leaves
// its out-parameters as they were passed.
std::string KernelInformation::get_ExtMenuEntry(std::int32_t) { return ""; }

void KernelInformation::GetExtMenuDescription(std::int32_t, std::int32_t&, std::string&, std::string&) {}

std::string KernelInformation::get_ServerPath() {
  // The folder of the file that holds this code, not the host program's.
  const std::string file = platform::ModuleFileOf(reinterpret_cast<const void*>(&LoadIcon));
  // Only '/' is searched for. For example, '/opt/x/lib.so' gives '/opt/x', and '/lib.so' gives
  // '/'.
  const auto slash = file.find_last_of('/');
  // A path without any '/' has no folder part to cut off, so the result is empty.
  if (slash == std::string::npos) return "";
  return slash == 0 ? std::string("/") : file.substr(0, slash);  // the root folder keeps its slash
}

// The name comes from a compile-time constant, not from the file actually loaded.
std::string KernelInformation::get_ServerName() { return std::string(kServerFileName); }

// The version is prefixed with one space; a product_version of 1.2 would come back as ' 1.2'.
std::string KernelInformation::get_GetLocalVersion() { return " " + std::string(kVersionBlock.product_version); }

// ---- DDDataModel ----

Ref<ICollection> DDDataModel::GetCompilerAttrs() { return platform::NewCollection(); }

// Each Init method adds nothing of its own; the three arguments reach the Register function
// unchanged.
void DDDataModel::InitVariables(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterVariables(component_model, command_list, relation_list);
}

void DDDataModel::InitCommands(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterCommands(component_model, command_list, relation_list);
}

void DDDataModel::InitCollections(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterCollections(component_model, command_list, relation_list);
}

void DDDataModel::InitMenus(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterMenus(component_model, command_list, relation_list);
}

void DDDataModel::InitEditDisplays(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterEditDisplays(component_model, command_list, relation_list);
}

void DDDataModel::InitMethods(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterMethods(component_model, command_list, relation_list);
}

void DDDataModel::InitRelations(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterRelations(component_model, command_list, relation_list);
}

void DDDataModel::InitArrays(ModelArg component_model, ListArg command_list, ListArg relation_list) {
  RegisterArrays(component_model, command_list, relation_list);
}

Ref<IHartItemArray> DDDataModel::ComputeArrayAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                                   Ref<IHartItemArray>& obj) {
  // obj is passed on by reference, so whatever the ByName function stores in it is what the host's
  // variable holds afterwards, alongside the returned object.
  return ComputeArrayAttrsByName(kernel, component_model, name, obj);
}

Ref<IHartCommand> DDDataModel::ComputeCmdAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                               Ref<IHartCommand>& obj) {
  return ComputeCmdAttrsByName(kernel, component_model, name, obj);
}

Ref<IHartCollection> DDDataModel::ComputeCollectionAttrs(KernelArg kernel, ModelArg component_model,
                                                         std::string& name, Ref<IHartCollection>& obj) {
  return ComputeCollectionAttrsByName(kernel, component_model, name, obj);
}

Ref<IUnknown> DDDataModel::ComputeEditDisplayAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                                   Ref<IUnknown>& obj) {
  return ComputeEditDisplayAttrsByName(kernel, component_model, name, obj);
}

Ref<IHartMenu> DDDataModel::ComputeMenuAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                             Ref<IHartMenu>& obj) {
  return ComputeMenuAttrsByName(kernel, component_model, name, obj);
}

Ref<IHartMethod> DDDataModel::ComputeMethodAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                                 Ref<IHartMethod>& obj) {
  return ComputeMethodAttrsByName(kernel, component_model, name, obj);
}

Ref<IHartRefreshRelation> DDDataModel::ComputeRefreshSpecifier(KernelArg kernel, ModelArg component_model,
                                                               std::string& name, Ref<IHartRefreshRelation>& obj) {
  return ComputeRefreshSpecifierByName(kernel, component_model, name, obj);
}

Ref<IUnknown> DDDataModel::ComputeUnitSpecifier(KernelArg kernel, ModelArg component_model, std::string& name,
                                                Ref<IUnknown>& obj) {
  return ComputeUnitSpecifierByName(kernel, component_model, name, obj);
}

Ref<IHartVariable> DDDataModel::ComputeVarAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                                Ref<IHartVariable>& obj) {
  return ComputeVarAttrsByName(kernel, component_model, name, obj);
}

Ref<IUnknown> DDDataModel::ComputeWriteAsOneSpecifier(KernelArg kernel, ModelArg component_model, std::string& name,
                                                      Ref<IUnknown>& obj) {
  return ComputeWriteAsOneSpecifierByName(kernel, component_model, name, obj);
}

void DDDataModel::ExecuteMethodBody(KernelArg kernel, ModelArg component_model, std::string& name,
                                    Ref<IHartMethod>& obj, bool& in_abort) {
  // in_abort is a reference, so a change the method body makes to it is seen by the host after the
  // call.
  ExecuteMethodBodyByName(kernel, component_model, name, obj, in_abort);
}

bool DDDataModel::ComputeMethodValidity(KernelArg kernel, ModelArg component_model, std::string& name,
                                        Ref<IHartMethod>& obj) {
  return ComputeMethodValidityByName(kernel, component_model, name, obj);
}

// The host asks for the type alone, but the description computes a variable as a whole.
Ref<IHartVariable> DDDataModel::ComputeVarType(KernelArg kernel, ModelArg component_model, std::string& name,
                                               Ref<IHartVariable>& obj) {
  // A type request therefore costs a full attribute computation and returns what ComputeVarAttrs
  // would return for the same name.
  return ComputeVarAttrs(kernel, component_model, name, obj);
}

bool DDDataModel::ComputeVarValidity(KernelArg kernel, ModelArg component_model, std::string& name,
                                     Ref<IHartVariable>& obj) {
  // Validity goes to its own per-name function rather than through ComputeVarAttrs, unlike the
  // type request.
  return ComputeVarValidityByName(kernel, component_model, name, obj);
}

}  // namespace tarvelo::frame
