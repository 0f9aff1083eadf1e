// Name lookups: the routing from a request by item name to the one procedure of that item and aspect.
//
// Names compare exactly (case-sensitive, no trimming). A name that no item of the aspect carries is no
// error: the object lookups return `obj` as passed, the validity lookups the validity `obj` already
// has, and the method-body lookup does nothing at all (no host call). Errors raised inside an item
// procedure pass through unchanged; `obj` then keeps what the procedure had set.
#pragma once

#include <string>

#include "frame/procedures.hpp"

namespace tarvelo::frame {

using platform::IUnknown;

Ref<IHartVariable> ComputeVarAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartVariable>& obj);
bool ComputeVarValidityByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartVariable>& obj);
Ref<IHartMenu> ComputeMenuAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMenu>& obj);
Ref<IHartCommand> ComputeCmdAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartCommand>& obj);
void ExecuteMethodBodyByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj,
                             bool& in_abort);
Ref<IHartMethod> ComputeMethodAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj);
bool ComputeMethodValidityByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IHartMethod>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifierByName(KernelArg kernel, ModelArg model, std::string& name,
                                                        Ref<IHartRefreshRelation>& obj);
Ref<IHartCollection> ComputeCollectionAttrsByName(KernelArg kernel, ModelArg model, std::string& name,
                                                  Ref<IHartCollection>& obj);
Ref<IHartItemArray> ComputeArrayAttrsByName(KernelArg kernel, ModelArg model, std::string& name,
                                            Ref<IHartItemArray>& obj);
// The component has no edit displays, unit relations or write-as-one relations.
Ref<IUnknown> ComputeEditDisplayAttrsByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IUnknown>& obj);
Ref<IUnknown> ComputeUnitSpecifierByName(KernelArg kernel, ModelArg model, std::string& name, Ref<IUnknown>& obj);
Ref<IUnknown> ComputeWriteAsOneSpecifierByName(KernelArg kernel, ModelArg model, std::string& name,
                                               Ref<IUnknown>& obj);

// Whether an item procedure is built for the name (for tools and tests; the lookups do not need it).
bool HasVariableProcedures(std::string_view name);
bool HasMenuProcedure(std::string_view name);
bool HasCommandProcedure(std::string_view name);
bool HasMethodProcedures(std::string_view name);
bool HasRelationProcedure(std::string_view name);
bool HasCollectionProcedure(std::string_view name);
bool HasArrayProcedure(std::string_view name);

}  // namespace tarvelo::frame
