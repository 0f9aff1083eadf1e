// The component's two public classes.
//
// KernelInformation answers who the device is; DDDataModel registers the items and hands every request
// to the name lookup of its aspect. Both are thin and stateless: every member returns a constant,
// loads a resource, or forwards its arguments unchanged.
#pragma once

#include <string>

#include "host/components.hpp"

namespace tarvelo::frame {

using host::IHartCollection;
using host::IHartCommand;
using host::IHartComponentModel;
using host::IHartItemArray;
using host::IHartKernel;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartReferenceList;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::ICollection;
using platform::IPicture;
using platform::IUnknown;
using platform::Ref;

// Declared final, so no subclass can alter the answers these overrides give the host.
class KernelInformation final : public host::IKernelInformation {
 public:
  // The two icon getters hand back a picture reference; every other getter of this class returns a
  // std::string, and GetExtMenuDescription returns nothing.
  Ref<IPicture> get_ManufacturerIcon() override;
  std::string get_ManufacturerName() override;
  Ref<IPicture> get_DeviceIcon() override;
  std::string get_DeviceName() override;
  std::string get_DeviceDescription() override;
  std::string get_ExternalHelpFile() override;
  // Keyed by a menu identifier, whereas get_ExtMenuEntry and GetExtMenuDescription take a position
  // index.
  std::string get_StdMenuEntry(std::int32_t menu_id) override;
  std::string get_ExtMenuEntry(std::int32_t index) override;
  // Delivers three results through its reference parameters rather than a return value, so the
  // caller must pass existing variables for application_id, name and description.
  void GetExtMenuDescription(std::int32_t index, std::int32_t& application_id, std::string& name,
                             std::string& description) override;
  std::string get_ServerPath() override;
  std::string get_ServerName() override;
  // The doubled Get in get_GetLocalVersion matches the interface's member; with override, any
  // rename stops the class from compiling.
  std::string get_GetLocalVersion() override;
};

// Implements host::IDDDataModel with three groups of members: GetCompilerAttrs, eight Init* calls
// sharing one parameter list, and fourteen per-item calls that each receive the kernel, the
// component model, the item's name and the item object.
class DDDataModel final : public host::IDDDataModel {
 public:
  using ModelArg = Ref<IHartComponentModel>;
  using ListArg = Ref<IHartReferenceList>;
  using KernelArg = Ref<IHartKernel>;

  // The only member that takes no arguments; it returns a collection rather than filling one
  // passed in.
  Ref<ICollection> GetCompilerAttrs() override;
  // Each Init* member takes the component model together with a command list and a relation list,
  // all three as Ref values.
  void InitVariables(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitCommands(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitCollections(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitMenus(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitEditDisplays(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitMethods(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitRelations(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  void InitArrays(ModelArg component_model, ListArg command_list, ListArg relation_list) override;
  // name and obj come by non-const reference and the result has obj's own type, so the signature
  // lets a call both change the caller's object and return one.
  Ref<IHartItemArray> ComputeArrayAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                        Ref<IHartItemArray>& obj) override;
  Ref<IHartCommand> ComputeCmdAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                    Ref<IHartCommand>& obj) override;
  Ref<IHartCollection> ComputeCollectionAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                              Ref<IHartCollection>& obj) override;
  // Edit displays and the unit and write-as-one specifiers pass as plain IUnknown, without a typed
  // interface of their own.
  Ref<IUnknown> ComputeEditDisplayAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                        Ref<IUnknown>& obj) override;
  Ref<IHartMenu> ComputeMenuAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                  Ref<IHartMenu>& obj) override;
  Ref<IHartMethod> ComputeMethodAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                      Ref<IHartMethod>& obj) override;
  Ref<IHartRefreshRelation> ComputeRefreshSpecifier(KernelArg kernel, ModelArg component_model, std::string& name,
                                                    Ref<IHartRefreshRelation>& obj) override;
  Ref<IUnknown> ComputeUnitSpecifier(KernelArg kernel, ModelArg component_model, std::string& name,
                                     Ref<IUnknown>& obj) override;
  Ref<IHartVariable> ComputeVarAttrs(KernelArg kernel, ModelArg component_model, std::string& name,
                                     Ref<IHartVariable>& obj) override;
  Ref<IUnknown> ComputeWriteAsOneSpecifier(KernelArg kernel, ModelArg component_model, std::string& name,
                                           Ref<IUnknown>& obj) override;
  // Returns nothing; apart from any effect on its other arguments, its one out-parameter is
  // in_abort.
  void ExecuteMethodBody(KernelArg kernel, ModelArg component_model, std::string& name, Ref<IHartMethod>& obj,
                         bool& in_abort) override;
  // This and ComputeVarValidity answer with a bool instead of an object.
  bool ComputeMethodValidity(KernelArg kernel, ModelArg component_model, std::string& name,
                             Ref<IHartMethod>& obj) override;
  // Has exactly the same signature as ComputeVarAttrs; only the member name tells the two requests
  // apart.
  Ref<IHartVariable> ComputeVarType(KernelArg kernel, ModelArg component_model, std::string& name,
                                    Ref<IHartVariable>& obj) override;
  bool ComputeVarValidity(KernelArg kernel, ModelArg component_model, std::string& name,
                          Ref<IHartVariable>& obj) override;
};

}  // namespace tarvelo::frame
