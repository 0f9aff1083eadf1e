/*
 * Fills the attributes of seven value collections: the sum of totalizer 1 and six maintenance
 * deviation values. Each takes one call to measurement::ValueCollection with an English-only label
 * and the name of the variable it holds. The label text after the tag repeats the collection's own
 * name, and the member is the upper-case variable name. The kernel and model arguments are unused.
 */
#include "totalizers_supervision/value_collections.hpp"

#include "measurement/value_collections.hpp"

namespace tarvelo::totalizers_supervision {

// Each is labelled with its own name; they read nothing, so the value is described even while invalid.

Ref<IHartCollection> ComputeCollectionAttrs_totsum1_collection(KernelArg, ModelArg, Ref<IHartCollection>& obj) {
  // The second string must be the registered name of the variable, here TOTSUM1 from the sums
  // table. A misspelling would point the collection at an item that does not exist.
  return measurement::ValueCollection(obj, "|en|totsum1_collection", "TOTSUM1");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevmassflow_collection(KernelArg, ModelArg,
                                                                                 Ref<IHartCollection>& obj) {
  // Follows the same pattern for each maintenance deviation: the lower-case collection name in the
  // label and the upper-case variable name as the member.
  return measurement::ValueCollection(obj, "|en|maintenanceactdevmassflow_collection", "MAINTENANCEACTDEVMASSFLOW");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevdens_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return measurement::ValueCollection(obj, "|en|maintenanceactdevdens_collection", "MAINTENANCEACTDEVDENS");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevstddens_collection(KernelArg, ModelArg,
                                                                                Ref<IHartCollection>& obj) {
  return measurement::ValueCollection(obj, "|en|maintenanceactdevstddens_collection", "MAINTENANCEACTDEVSTDDENS");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevtemp_collection(KernelArg, ModelArg,
                                                                             Ref<IHartCollection>& obj) {
  return measurement::ValueCollection(obj, "|en|maintenanceactdevtemp_collection", "MAINTENANCEACTDEVTEMP");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdevtubedamp_collection(KernelArg, ModelArg,
                                                                                 Ref<IHartCollection>& obj) {
  return measurement::ValueCollection(obj, "|en|maintenanceactdevtubedamp_collection", "MAINTENANCEACTDEVTUBEDAMP");
}

Ref<IHartCollection> ComputeCollectionAttrs_maintenanceactdeveldynsens_collection(KernelArg, ModelArg,
                                                                                  Ref<IHartCollection>& obj) {
  return measurement::ValueCollection(obj, "|en|maintenanceactdeveldynsens_collection", "MAINTENANCEACTDEVELDYNSENS");
}

}  // namespace tarvelo::totalizers_supervision
