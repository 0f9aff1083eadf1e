// Value collections: the four members by which HART describes one value of the device (its unit, its
// digital value, the analog output value and the percent of range). They are the elements of
// transmitter_variables; command 2 and the root menus find a member of one by its member name.
#pragma once

#include <string_view>

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartCollection;
using platform::Ref;

// The format every value collection of the device follows, whatever its subsystem: the label, then a new
// member list with DIGITAL_UNITS, DIGITAL_VALUE (`digital_value`), ANALOG_VALUE and PERCENT_RANGE. Only
// the label and the digital value differ between collections; nothing depends on the device's state.
Ref<IHartCollection> ValueCollection(Ref<IHartCollection>& obj, std::string_view label,
                                     std::string_view digital_value);

// Twenty-seven collection procedures follow, one per row of kValueCollectionProcedures and in the
// same order. Each takes the kernel, the model and the collection handle by non-const reference
// and returns a collection handle, which is the signature a CollectionProcedure row holds. Their
// definitions leave kernel and model unnamed and forward straight to ValueCollection.
Ref<IHartCollection> ComputeCollectionAttrs_off_collection(KernelArg kernel, ModelArg model, Ref<IHartCollection>& obj);
// Mass flow, volume flow, density and temperature are the four collections whose definitions give
// a translated label. The rest use an English-only label equal to their own name.
Ref<IHartCollection> ComputeCollectionAttrs_massflow_collection(KernelArg kernel, ModelArg model,
                                                                Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_volumeflow_collection(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartCollection>& obj);
// The standard-volume-flow and standard-density collections pair with volumeflow and density but,
// unlike them, carry no translated label.
Ref<IHartCollection> ComputeCollectionAttrs_stdvolumeflow_collection(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_density_collection(KernelArg kernel, ModelArg model,
                                                               Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_stddensity_collection(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_temperature_collection(KernelArg kernel, ModelArg model,
                                                                   Ref<IHartCollection>& obj);
// Dynamic and kinematic viscosity each get their own collection, named after the
// MEASVARDYNVISCOSITY and MEASVARKINVISCOSITY values they expose.
Ref<IHartCollection> ComputeCollectionAttrs_measvardynviscosity_collection(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvarkinviscosity_collection(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartCollection>& obj);
// The five targ collections cover mass flow, percent mass flow, volume flow, percent volume flow
// and standard volume flow. A sixth, the percent-mass-flow 2 collection, is declared after the
// carr group.
Ref<IHartCollection> ComputeCollectionAttrs_measvartargmassflow_collection(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercmassflow_collection(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvartargvolflow_collection(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercvolflow_collection(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvartargstdvolflow_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
// The five carr collections mirror the targ group one for one, with the carr stem in place of targ
// in name, label and digital value.
Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrmassflow_collection(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrpercmassflow_collection(KernelArg kernel, ModelArg model,
                                                                               Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrvolflow_collection(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrpercvolflow_collection(KernelArg kernel, ModelArg model,
                                                                              Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvarcarrstdvolflow_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
// Its row in the table below also comes right after the carr group rather than with the other targ
// rows.
Ref<IHartCollection> ComputeCollectionAttrs_measvartargpercmassflow2_collection(KernelArg kernel, ModelArg model,
                                                                                Ref<IHartCollection>& obj);
// The six degreespecfct collections run from an unsuffixed first one through 6. Their digital
// values carry the same suffix; for example, the fourth names MEASVARDEGREESPECFCT4.
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct_collection(KernelArg kernel, ModelArg model,
                                                                            Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct2_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct3_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct4_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct5_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
Ref<IHartCollection> ComputeCollectionAttrs_measvardegreespecfct6_collection(KernelArg kernel, ModelArg model,
                                                                             Ref<IHartCollection>& obj);
// This collection is last in both the declarations and the table, with MEASVARDENSFCTOTHER as its
// digital value.
Ref<IHartCollection> ComputeCollectionAttrs_measvardensfctother_collection(KernelArg kernel, ModelArg model,
                                                                           Ref<IHartCollection>& obj);

// Each row joins a collection name to the procedure that fills that collection's attributes. In
// every row the name equals the function's suffix, and for the English-only collections it is also
// the label text after the |en| marker. As an inline constexpr array, the table is one object for
// every translation unit that includes this header. Adding a collection takes a declaration above,
// a definition in value_collections.cpp and one row here.
inline constexpr frame::CollectionProcedure kValueCollectionProcedures[] = {
    {"off_collection", ComputeCollectionAttrs_off_collection},
    {"massflow_collection", ComputeCollectionAttrs_massflow_collection},
    {"volumeflow_collection", ComputeCollectionAttrs_volumeflow_collection},
    {"stdvolumeflow_collection", ComputeCollectionAttrs_stdvolumeflow_collection},
    {"density_collection", ComputeCollectionAttrs_density_collection},
    {"stddensity_collection", ComputeCollectionAttrs_stddensity_collection},
    {"temperature_collection", ComputeCollectionAttrs_temperature_collection},
    {"measvardynviscosity_collection", ComputeCollectionAttrs_measvardynviscosity_collection},
    {"measvarkinviscosity_collection", ComputeCollectionAttrs_measvarkinviscosity_collection},
    {"measvartargmassflow_collection", ComputeCollectionAttrs_measvartargmassflow_collection},
    {"measvartargpercmassflow_collection", ComputeCollectionAttrs_measvartargpercmassflow_collection},
    {"measvartargvolflow_collection", ComputeCollectionAttrs_measvartargvolflow_collection},
    {"measvartargpercvolflow_collection", ComputeCollectionAttrs_measvartargpercvolflow_collection},
    {"measvartargstdvolflow_collection", ComputeCollectionAttrs_measvartargstdvolflow_collection},
    {"measvarcarrmassflow_collection", ComputeCollectionAttrs_measvarcarrmassflow_collection},
    {"measvarcarrpercmassflow_collection", ComputeCollectionAttrs_measvarcarrpercmassflow_collection},
    {"measvarcarrvolflow_collection", ComputeCollectionAttrs_measvarcarrvolflow_collection},
    {"measvarcarrpercvolflow_collection", ComputeCollectionAttrs_measvarcarrpercvolflow_collection},
    {"measvarcarrstdvolflow_collection", ComputeCollectionAttrs_measvarcarrstdvolflow_collection},
    {"measvartargpercmassflow2_collection", ComputeCollectionAttrs_measvartargpercmassflow2_collection},
    {"measvardegreespecfct_collection", ComputeCollectionAttrs_measvardegreespecfct_collection},
    {"measvardegreespecfct2_collection", ComputeCollectionAttrs_measvardegreespecfct2_collection},
    {"measvardegreespecfct3_collection", ComputeCollectionAttrs_measvardegreespecfct3_collection},
    {"measvardegreespecfct4_collection", ComputeCollectionAttrs_measvardegreespecfct4_collection},
    {"measvardegreespecfct5_collection", ComputeCollectionAttrs_measvardegreespecfct5_collection},
    {"measvardegreespecfct6_collection", ComputeCollectionAttrs_measvardegreespecfct6_collection},
    {"measvardensfctother_collection", ComputeCollectionAttrs_measvardensfctother_collection},
};

// Only the collections field is set, so every other SubsystemItems field keeps its default. The
// measurement unit variables come separately through kUnitVariableItems.
inline constexpr frame::SubsystemItems kValueCollectionItems{.collections = kValueCollectionProcedures};

}  // namespace tarvelo::measurement
