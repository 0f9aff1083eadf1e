// The value collections of the sum of totalizer 1 (also the device's second dynamic variable) and of the
// six actual deviations of the advanced diagnostics, in the format every value collection follows.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::totalizers_supervision {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCollection;
using platform::Ref;

// Collection procedures fill and return the collection object they are given. The kernel and model
// parameters belong to the common signature, even though these definitions ignore them.
Ref<IHartCollection> ComputeCollectionAttrs_totsum1_collection(KernelArg kernel, ModelArg model,
                                                               Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevmassflow_collection(KernelArg kernel, ModelArg model,
                                                                                 Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevdens_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevstddens_collection(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevtemp_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevtubedamp_collection(KernelArg kernel, ModelArg model,
                                                                                 Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdeveldynsens_collection(KernelArg kernel, ModelArg model,
                                                                                  Ref<IHartCollection>& obj);

// The string in each entry is the collection's item name. It is identical to the suffix of its
// procedure and to the label text after the English tag.
inline constexpr frame::CollectionProcedure kTotSupValueCollections[] = {
    {"totsum1_collection", ComputeCollectionAttrs_totsum1_collection},
    {"maintenanceactdevmassflow_collection", ComputeCollectionAttrs_maintenanceactdevmassflow_collection},
    {"maintenanceactdevdens_collection", ComputeCollectionAttrs_maintenanceactdevdens_collection},
    {"maintenanceactdevstddens_collection", ComputeCollectionAttrs_maintenanceactdevstddens_collection},
    {"maintenanceactdevtemp_collection", ComputeCollectionAttrs_maintenanceactdevtemp_collection},
    {"maintenanceactdevtubedamp_collection", ComputeCollectionAttrs_maintenanceactdevtubedamp_collection},
    {"maintenanceactdeveldynsens_collection", ComputeCollectionAttrs_maintenanceactdeveldynsens_collection},
};

// Registers collections only; this part's variables and relations come from the other item
// bundles.
inline constexpr frame::SubsystemItems kValueCollectionItems{.collections = kTotSupValueCollections};

}  // namespace tarvelo::totalizers_supervision
