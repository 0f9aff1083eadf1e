// The device parameter map: seven item arrays that tie every parameter index to the variable holding
// that parameter, one array per subindex and two for subindex 1. The member-of-array commands resolve
// their parameter value through them, and the index variables take their valid indices from them.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::commands {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartItemArray;
using platform::Ref;

// The map is the same whatever the device's state: these read nothing through the kernel.
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx1(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams2SubIdx1(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx2(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx3(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx4(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx5(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);
Ref<IHartItemArray> ComputeArrayAttrs_arrVarParams1SubIdx6(KernelArg kernel, ModelArg model, Ref<IHartItemArray>& obj);

inline constexpr frame::ArrayProcedure kParameterMapArrays[] = {
    {"arrVarParams1SubIdx1", ComputeArrayAttrs_arrVarParams1SubIdx1},
    {"arrVarParams2SubIdx1", ComputeArrayAttrs_arrVarParams2SubIdx1},
    {"arrVarParams1SubIdx2", ComputeArrayAttrs_arrVarParams1SubIdx2},
    {"arrVarParams1SubIdx3", ComputeArrayAttrs_arrVarParams1SubIdx3},
    {"arrVarParams1SubIdx4", ComputeArrayAttrs_arrVarParams1SubIdx4},
    {"arrVarParams1SubIdx5", ComputeArrayAttrs_arrVarParams1SubIdx5},
    {"arrVarParams1SubIdx6", ComputeArrayAttrs_arrVarParams1SubIdx6},
};

inline constexpr frame::SubsystemItems kParameterMapItems{.arrays = kParameterMapArrays};

}  // namespace tarvelo::commands
