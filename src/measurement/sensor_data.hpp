// The sensor data: calibration factor, sensor zero point, nominal diameter (as DN or inch size), the
// flow coefficients, the density coefficients with their factory copies and the temperature limits of
// measuring and carrier tube; the two relations that keep both nominal-diameter views current, and the
// sensor group menu with its four blocks (online and offline).
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::measurement {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartRefreshRelation;
using host::IHartVariable;
using platform::Ref;

// Each variable gets two procedures with the same signature, an attribute one and a validity one,
// and both take the kernel, the model and the variable handle. Because obj is a non-const
// reference, a procedure can reassign the caller's handle as well as return a Ref.
// kSensorDataVariables takes the address of every declaration here, so each one must be defined
// exactly once in the program or linking fails.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARACALFACTOR(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARACALFACTOR(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
// The zero point, like the calibration factor, has only this Attrs and Validity pair. It takes
// part in neither refresh relation declared below.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAZEROPOINT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAZEROPOINT(KernelArg kernel, ModelArg model,
                                                                Ref<IHartVariable>& obj);
// The nominal diameter exists as two separate variables, SENSCORIOLISPARANOMINALDIAMETERMM and
// SENSCORIOLISPARANOMINALDIAMETERINCH, each with its own procedure pair. Nothing in these
// signatures links the two; they are connected only through the two refresh relation procedures
// declared further down.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERMM(KernelArg kernel, ModelArg model,
                                                                     Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERMM(KernelArg kernel, ModelArg model,
                                                                        Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERINCH(KernelArg kernel, ModelArg model,
                                                                       Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERINCH(KernelArg kernel, ModelArg model,
                                                                          Ref<IHartVariable>& obj);
// KM, KM2, KT, KD1 and KD2 form one run of five variables. The variable table lists them in this
// same order, between the nominal diameters and the C coefficients.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKM(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKM2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKD1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKD1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAKD2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAKD2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The six C variables, C0 to C5, are mirrored one to one by six ORIG variables declared right
// after them. The variable table lists both runs in the same index order, so a C variable and its
// ORIG copy sit six rows apart.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC0(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC3(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC4(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC5(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC0ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC0ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC1ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC1ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC2ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC2ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC3ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC3ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC4ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC4ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAC5ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAC5ORIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The four temperature limits form a MIN and MAX pair for MEAS and another for CARR. They close
// the variable table in this same order.
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMINTEMPMEAS(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMINTEMPMEAS(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPMEAS(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMAXTEMPMEAS(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMINTEMPCARR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMINTEMPCARR(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPCARR(KernelArg kernel, ModelArg model,
                                                               Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarValidity_SENSCORIOLISPARAMAXTEMPCARR(KernelArg kernel, ModelArg model,
                                                                  Ref<IHartVariable>& obj);

// Relation procedures take and return Ref<IHartRefreshRelation> instead of a variable handle,
// again with obj by non-const reference. There is one for each nominal-diameter variable and none
// for any other variable in this header.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERMM_Refresh(
    KernelArg kernel, ModelArg model, Ref<IHartRefreshRelation>& obj);
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh(
    KernelArg kernel, ModelArg model, Ref<IHartRefreshRelation>& obj);

// All menu procedures share one signature over Ref<IHartMenu>. The online set is SensorGroup_Menu
// plus four sensParaBlock menus numbered 5, 12, 29 and 36.
Ref<IHartMenu> ComputeMenuAttrs_SensorGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock12_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock29_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock36_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Each online menu has an _OFFLINE counterpart with the same base name, so the offline set also
// has five procedures. A block added to or removed from one set has no automatic effect on the
// other.
Ref<IHartMenu> ComputeMenuAttrs_SensorGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock12_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock29_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_sensParaBlock36_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Registers all 25 variables. Each row holds a name string equal to the suffix its two procedures
// share, then the Attrs procedure, then the Validity procedure; swapping the last two would pass
// type checking, since their signatures are identical. As an inline constexpr array, it is one
// object across every translation unit that includes this header. It can be built at compile time
// because function addresses are constant expressions. Rows follow declaration order and no name
// repeats.
inline constexpr frame::VariableProcedures kSensorDataVariables[] = {
    {"SENSCORIOLISPARACALFACTOR", ComputeVarAttrs_SENSCORIOLISPARACALFACTOR,
     ComputeVarValidity_SENSCORIOLISPARACALFACTOR},
    {"SENSCORIOLISPARAZEROPOINT", ComputeVarAttrs_SENSCORIOLISPARAZEROPOINT,
     ComputeVarValidity_SENSCORIOLISPARAZEROPOINT},
    {"SENSCORIOLISPARANOMINALDIAMETERMM", ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERMM,
     ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERMM},
    {"SENSCORIOLISPARANOMINALDIAMETERINCH", ComputeVarAttrs_SENSCORIOLISPARANOMINALDIAMETERINCH,
     ComputeVarValidity_SENSCORIOLISPARANOMINALDIAMETERINCH},
    {"SENSCORIOLISPARAKM", ComputeVarAttrs_SENSCORIOLISPARAKM, ComputeVarValidity_SENSCORIOLISPARAKM},
    {"SENSCORIOLISPARAKM2", ComputeVarAttrs_SENSCORIOLISPARAKM2, ComputeVarValidity_SENSCORIOLISPARAKM2},
    {"SENSCORIOLISPARAKT", ComputeVarAttrs_SENSCORIOLISPARAKT, ComputeVarValidity_SENSCORIOLISPARAKT},
    {"SENSCORIOLISPARAKD1", ComputeVarAttrs_SENSCORIOLISPARAKD1, ComputeVarValidity_SENSCORIOLISPARAKD1},
    {"SENSCORIOLISPARAKD2", ComputeVarAttrs_SENSCORIOLISPARAKD2, ComputeVarValidity_SENSCORIOLISPARAKD2},
    {"SENSCORIOLISPARAC0", ComputeVarAttrs_SENSCORIOLISPARAC0, ComputeVarValidity_SENSCORIOLISPARAC0},
    {"SENSCORIOLISPARAC1", ComputeVarAttrs_SENSCORIOLISPARAC1, ComputeVarValidity_SENSCORIOLISPARAC1},
    {"SENSCORIOLISPARAC2", ComputeVarAttrs_SENSCORIOLISPARAC2, ComputeVarValidity_SENSCORIOLISPARAC2},
    {"SENSCORIOLISPARAC3", ComputeVarAttrs_SENSCORIOLISPARAC3, ComputeVarValidity_SENSCORIOLISPARAC3},
    {"SENSCORIOLISPARAC4", ComputeVarAttrs_SENSCORIOLISPARAC4, ComputeVarValidity_SENSCORIOLISPARAC4},
    {"SENSCORIOLISPARAC5", ComputeVarAttrs_SENSCORIOLISPARAC5, ComputeVarValidity_SENSCORIOLISPARAC5},
    {"SENSCORIOLISPARAC0ORIG", ComputeVarAttrs_SENSCORIOLISPARAC0ORIG, ComputeVarValidity_SENSCORIOLISPARAC0ORIG},
    {"SENSCORIOLISPARAC1ORIG", ComputeVarAttrs_SENSCORIOLISPARAC1ORIG, ComputeVarValidity_SENSCORIOLISPARAC1ORIG},
    {"SENSCORIOLISPARAC2ORIG", ComputeVarAttrs_SENSCORIOLISPARAC2ORIG, ComputeVarValidity_SENSCORIOLISPARAC2ORIG},
    {"SENSCORIOLISPARAC3ORIG", ComputeVarAttrs_SENSCORIOLISPARAC3ORIG, ComputeVarValidity_SENSCORIOLISPARAC3ORIG},
    {"SENSCORIOLISPARAC4ORIG", ComputeVarAttrs_SENSCORIOLISPARAC4ORIG, ComputeVarValidity_SENSCORIOLISPARAC4ORIG},
    {"SENSCORIOLISPARAC5ORIG", ComputeVarAttrs_SENSCORIOLISPARAC5ORIG, ComputeVarValidity_SENSCORIOLISPARAC5ORIG},
    {"SENSCORIOLISPARAMINTEMPMEAS", ComputeVarAttrs_SENSCORIOLISPARAMINTEMPMEAS,
     ComputeVarValidity_SENSCORIOLISPARAMINTEMPMEAS},
    {"SENSCORIOLISPARAMAXTEMPMEAS", ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPMEAS,
     ComputeVarValidity_SENSCORIOLISPARAMAXTEMPMEAS},
    {"SENSCORIOLISPARAMINTEMPCARR", ComputeVarAttrs_SENSCORIOLISPARAMINTEMPCARR,
     ComputeVarValidity_SENSCORIOLISPARAMINTEMPCARR},
    {"SENSCORIOLISPARAMAXTEMPCARR", ComputeVarAttrs_SENSCORIOLISPARAMAXTEMPCARR,
     ComputeVarValidity_SENSCORIOLISPARAMAXTEMPCARR},
};

// Two rows, one per refresh relation. Each name is the function name with the
// ComputeRefreshSpecifier_ prefix removed; for example,
// ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERMM_Refresh becomes
// SENSCORIOLISPARANOMINALDIAMETERMM_Refresh.
inline constexpr frame::RelationProcedure kSensorDataRelations[] = {
    {"SENSCORIOLISPARANOMINALDIAMETERMM_Refresh", ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERMM_Refresh},
    {"SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh",
     ComputeRefreshSpecifier_SENSCORIOLISPARANOMINALDIAMETERINCH_Refresh},
};

// Ten rows: the five online menus, then their five _OFFLINE counterparts in matching order. As in
// the other tables, each string equals the procedure name minus its ComputeMenuAttrs_ prefix.
inline constexpr frame::MenuProcedure kSensorDataMenus[] = {
    {"SensorGroup_Menu", ComputeMenuAttrs_SensorGroup_Menu},
    {"sensParaBlock5_Menu", ComputeMenuAttrs_sensParaBlock5_Menu},
    {"sensParaBlock12_Menu", ComputeMenuAttrs_sensParaBlock12_Menu},
    {"sensParaBlock29_Menu", ComputeMenuAttrs_sensParaBlock29_Menu},
    {"sensParaBlock36_Menu", ComputeMenuAttrs_sensParaBlock36_Menu},
    {"SensorGroup_Menu_OFFLINE", ComputeMenuAttrs_SensorGroup_Menu_OFFLINE},
    {"sensParaBlock5_Menu_OFFLINE", ComputeMenuAttrs_sensParaBlock5_Menu_OFFLINE},
    {"sensParaBlock12_Menu_OFFLINE", ComputeMenuAttrs_sensParaBlock12_Menu_OFFLINE},
    {"sensParaBlock29_Menu_OFFLINE", ComputeMenuAttrs_sensParaBlock29_Menu_OFFLINE},
    {"sensParaBlock36_Menu_OFFLINE", ComputeMenuAttrs_sensParaBlock36_Menu_OFFLINE},
};

// Bundles the three tables into one SubsystemItems value. C++ requires designated initializers to
// follow the order in which the aggregate declares its members, so variables, menus and relations
// must stay in this sequence or the header stops compiling. Unlike the three arrays, these
// designators are not in the order the tables are defined above.
inline constexpr frame::SubsystemItems kSensorDataItems{
    .variables = kSensorDataVariables,
    .menus = kSensorDataMenus,
    .relations = kSensorDataRelations,
};

}  // namespace tarvelo::measurement
