// The two interfaces that a device component implements for the host framework: IKernelInformation
// (who the device is) and IDDDataModel (registration, attribute computation, method execution).
// Members are in the host's slot order. Naming as in host/hart.hpp.
#pragma once

#include <cstdint>
#include <string>

#include "host/hart.hpp"
#include "platform/com.hpp"

namespace tarvelo::host {

using platform::IPicture;

// Every member here is pure virtual, so a class implementing the device component must override
// all twelve before it can be instantiated. The virtual inheritance from IUnknown lets one class
// implement both this interface and IDDDataModel while sharing a single IUnknown base.
class IKernelInformation : public virtual IUnknown {
 public:
  // Overrides IUnknown's virtual destructor, so destroying the component through either interface
  // reaches the implementing class.
  ~IKernelInformation() override;
  virtual Ref<IPicture> get_ManufacturerIcon() = 0;
  virtual std::string get_ManufacturerName() = 0;
  virtual Ref<IPicture> get_DeviceIcon() = 0;
  virtual std::string get_DeviceName() = 0;
  virtual std::string get_DeviceDescription() = 0;
  virtual std::string get_ExternalHelpFile() = 0;
  // menu_id and index are 32-bit values supplied by the host; this interface sets no range for
  // them.
  virtual std::string get_StdMenuEntry(std::int32_t menu_id) = 0;
  virtual std::string get_ExtMenuEntry(std::int32_t index) = 0;
  // Gives three results through reference out-parameters instead of a return value: the
  // application id, the name and the description of the external menu entry at `index`. That is
  // the same index get_ExtMenuEntry takes.
  virtual void GetExtMenuDescription(std::int32_t index, std::int32_t& application_id, std::string& name,
                                     std::string& description) = 0;
  virtual std::string get_ServerPath() = 0;
  virtual std::string get_ServerName() = 0;
  // Following the naming rule of hart.hpp, the host property GetLocalVersion gets the getter name
  // get_GetLocalVersion.
  virtual std::string get_GetLocalVersion() = 0;
};

// The members fall into two groups. Eight Init members share one parameter list: the component
// model and two reference lists. The Compute members and ExecuteMethodBody each receive the
// kernel, the model, an item name and the object to work on.
class IDDDataModel : public virtual IUnknown {
 public:
  ~IDDDataModel() override;
  virtual Ref<ICollection> GetCompilerAttrs() = 0;

  // InitVariables through InitArrays have identical signatures and return nothing, so anything
  // they produce must go through the component model or the two lists.
  virtual void InitVariables(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                             Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitCommands(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                            Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitCollections(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                               Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitMenus(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                         Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitEditDisplays(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                                Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitMethods(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                           Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitRelations(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                             Ref<IHartReferenceList> relation_list) = 0;
  virtual void InitArrays(Ref<IHartComponentModel> component_model, Ref<IHartReferenceList> command_list,
                          Ref<IHartReferenceList> relation_list) = 0;

  // name and obj are taken by non-const reference, and the object is also the return value. The
  // procedures in variable_attrs.hpp follow this pattern: they write onto obj and return that same
  // obj.
  virtual Ref<IHartItemArray> ComputeArrayAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                                std::string& name, Ref<IHartItemArray>& obj) = 0;
  virtual Ref<IHartCommand> ComputeCmdAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                            std::string& name, Ref<IHartCommand>& obj) = 0;
  virtual Ref<IHartCollection> ComputeCollectionAttrs(Ref<IHartKernel> kernel,
                                                      Ref<IHartComponentModel> component_model, std::string& name,
                                                      Ref<IHartCollection>& obj) = 0;
  // The component has no edit displays; the object passes through whatever its interface.
  virtual Ref<IUnknown> ComputeEditDisplayAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                                std::string& name, Ref<IUnknown>& obj) = 0;
  virtual Ref<IHartMenu> ComputeMenuAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                          std::string& name, Ref<IHartMenu>& obj) = 0;
  virtual Ref<IHartMethod> ComputeMethodAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                              std::string& name, Ref<IHartMethod>& obj) = 0;
  // The refresh-relation object has a typed interface in hart.hpp. The unit and write-as-one
  // specifiers below go through IUnknown, like edit displays, because hart.hpp declares no typed
  // interface for them.
  virtual Ref<IHartRefreshRelation> ComputeRefreshSpecifier(Ref<IHartKernel> kernel,
                                                            Ref<IHartComponentModel> component_model,
                                                            std::string& name, Ref<IHartRefreshRelation>& obj) = 0;
  virtual Ref<IUnknown> ComputeUnitSpecifier(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                             std::string& name, Ref<IUnknown>& obj) = 0;
  virtual Ref<IHartVariable> ComputeVarAttrs(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                             std::string& name, Ref<IHartVariable>& obj) = 0;
  virtual Ref<IUnknown> ComputeWriteAsOneSpecifier(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                                   std::string& name, Ref<IUnknown>& obj) = 0;
  // in_abort is a bool passed by reference, so it is visible to both the caller and
  // ExecuteMethodBody.
  virtual void ExecuteMethodBody(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                 std::string& name, Ref<IHartMethod>& obj, bool& in_abort) = 0;
  // Method validity and variable validity are returned as bool. ValidWhile in variable_attrs.hpp,
  // by contrast, records validity on the variable through put_Validity.
  virtual bool ComputeMethodValidity(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                     std::string& name, Ref<IHartMethod>& obj) = 0;
  // ComputeVarType returns the variable, just as ComputeVarAttrs does. The type steps in
  // variable_attrs.hpp (FloatType, UnsignedType and the others) write the type onto that object.
  virtual Ref<IHartVariable> ComputeVarType(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                            std::string& name, Ref<IHartVariable>& obj) = 0;
  virtual bool ComputeVarValidity(Ref<IHartKernel> kernel, Ref<IHartComponentModel> component_model,
                                  std::string& name, Ref<IHartVariable>& obj) = 0;
};

}  // namespace tarvelo::host
