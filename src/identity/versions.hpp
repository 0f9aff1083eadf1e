// Version information of sensor, amplifier and function chip, the device's option flags, and the
// version menus of every module.
//
// All these items are read-only device parameters; what changes from request to request is only whether
// they exist. The access tests are equalities: service access is HMISTATELOCKING = 2 alone and
// administrator access HMISTATELOCKING = 3 alone, so an item reserved to service access is gone at
// state 3 and an option flag is gone at state 2.
#pragma once

#include "frame/procedures.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartVariable;
using platform::Ref;

// ---- Validity rules: each procedure sets valid, then, but for the first, its condition ----

Ref<IHartVariable> ComputeVarValidity_AlwaysValid(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Used by the hardware identity, software identity and product number items of sensor, amplifier
// and chip: eight rows in the table below.
Ref<IHartVariable> ComputeVarValidity_ServiceAccess(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// VERSIONINFOFCTCHIPSTATUS <> 0: any status but "no function chip".
Ref<IHartVariable> ComputeVarValidity_FunctionChipFitted(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Used by VERSIONINFOFCTCHIPSWOPTION and VERSIONINFOFCTCHIPSWREV. Both tests are evaluated every
// time, and either being true is enough.
Ref<IHartVariable> ComputeVarValidity_FunctionChipFittedOrServiceAccess(KernelArg kernel, ModelArg model,
                                                                        Ref<IHartVariable>& obj);
// Used by exactly the four option flags, so none of them is visible under the service rule.
Ref<IHartVariable> ComputeVarValidity_AdministratorAccess(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- Sensor ----
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFODEVICEPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Each attrs procedure also runs its own validity rule, and that rule must match the one its table
// row names.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSTYPE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOSENSDATSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- Amplifier ----
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPSWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOAMPPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Declared with the amplifier items and shown in the amplifier menu.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOTRANSMDATSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- Function chip ----
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSTATUS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// Its enumeration entries depend on three option flags at each call, not only on its validity.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWOPTION(KernelArg kernel, ModelArg model,
                                                              Ref<IHartVariable>& obj);
// The one item whose validity is the chip-fitted test alone.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPHWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPHWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWREV(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPSWID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCTCHIPPRODID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- Option flags ----
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPADVDIG(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPBATCHFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPDENSFCT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
// The only option flag that no enumeration condition reads.
Ref<IHartVariable> ComputeVarAttrs_VERSIONINFOFCHIPVISCOSITY(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// ---- Version menus and their offline twins ----
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Each online menu is listed in the table under its own name; the builder behind it is private to
// the source file.
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock15_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock22_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// Blocks 36 to 64 list I/O module items whose names come from the module version table, not from
// this header.
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock36_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock43_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock50_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock57_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock64_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
// The offline twins are registered under their names with the _OFFLINE suffix. Each one builds the
// same entries as its online menu under the online name.
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock15_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock22_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock36_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock43_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock50_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock57_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_versionInfoBlock64_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Each row joins an item name to its attrs procedure and its validity procedure. In every row, the
// validity procedure is the one the attrs procedure runs itself, so a change of access for an item
// needs both edits. The 23 rows follow the order of the declarations: sensor, amplifier, chip,
// then flags.
inline constexpr frame::VariableProcedures kVersionVariables[] = {
    {"VERSIONINFODEVICEPRODID", ComputeVarAttrs_VERSIONINFODEVICEPRODID, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOSENSTYPE", ComputeVarAttrs_VERSIONINFOSENSTYPE, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOSENSHWREV", ComputeVarAttrs_VERSIONINFOSENSHWREV, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOSENSHWID", ComputeVarAttrs_VERSIONINFOSENSHWID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOSENSPRODID", ComputeVarAttrs_VERSIONINFOSENSPRODID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOSENSDATSWREV", ComputeVarAttrs_VERSIONINFOSENSDATSWREV, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOAMPHWREV", ComputeVarAttrs_VERSIONINFOAMPHWREV, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOAMPHWID", ComputeVarAttrs_VERSIONINFOAMPHWID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOAMPSWREV", ComputeVarAttrs_VERSIONINFOAMPSWREV, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOAMPSWID", ComputeVarAttrs_VERSIONINFOAMPSWID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOAMPPRODID", ComputeVarAttrs_VERSIONINFOAMPPRODID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOTRANSMDATSWREV", ComputeVarAttrs_VERSIONINFOTRANSMDATSWREV, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOFCTCHIPSTATUS", ComputeVarAttrs_VERSIONINFOFCTCHIPSTATUS, ComputeVarValidity_AlwaysValid},
    {"VERSIONINFOFCTCHIPSWOPTION", ComputeVarAttrs_VERSIONINFOFCTCHIPSWOPTION,
     ComputeVarValidity_FunctionChipFittedOrServiceAccess},
    {"VERSIONINFOFCTCHIPHWREV", ComputeVarAttrs_VERSIONINFOFCTCHIPHWREV, ComputeVarValidity_FunctionChipFitted},
    {"VERSIONINFOFCTCHIPHWID", ComputeVarAttrs_VERSIONINFOFCTCHIPHWID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOFCTCHIPSWREV", ComputeVarAttrs_VERSIONINFOFCTCHIPSWREV,
     ComputeVarValidity_FunctionChipFittedOrServiceAccess},
    {"VERSIONINFOFCTCHIPSWID", ComputeVarAttrs_VERSIONINFOFCTCHIPSWID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOFCTCHIPPRODID", ComputeVarAttrs_VERSIONINFOFCTCHIPPRODID, ComputeVarValidity_ServiceAccess},
    {"VERSIONINFOFCHIPADVDIG", ComputeVarAttrs_VERSIONINFOFCHIPADVDIG, ComputeVarValidity_AdministratorAccess},
    {"VERSIONINFOFCHIPBATCHFCT", ComputeVarAttrs_VERSIONINFOFCHIPBATCHFCT, ComputeVarValidity_AdministratorAccess},
    {"VERSIONINFOFCHIPDENSFCT", ComputeVarAttrs_VERSIONINFOFCHIPDENSFCT, ComputeVarValidity_AdministratorAccess},
    {"VERSIONINFOFCHIPVISCOSITY", ComputeVarAttrs_VERSIONINFOFCHIPVISCOSITY, ComputeVarValidity_AdministratorAccess},
};

// Sixteen rows: the eight online menus first, then their offline twins in the same block order.
// Each key is the procedure's own name without its prefix.
inline constexpr frame::MenuProcedure kVersionMenus[] = {
    {"versionInfoBlock5_Menu", ComputeMenuAttrs_versionInfoBlock5_Menu},
    {"versionInfoBlock15_Menu", ComputeMenuAttrs_versionInfoBlock15_Menu},
    {"versionInfoBlock22_Menu", ComputeMenuAttrs_versionInfoBlock22_Menu},
    {"versionInfoBlock36_Menu", ComputeMenuAttrs_versionInfoBlock36_Menu},
    {"versionInfoBlock43_Menu", ComputeMenuAttrs_versionInfoBlock43_Menu},
    {"versionInfoBlock50_Menu", ComputeMenuAttrs_versionInfoBlock50_Menu},
    {"versionInfoBlock57_Menu", ComputeMenuAttrs_versionInfoBlock57_Menu},
    {"versionInfoBlock64_Menu", ComputeMenuAttrs_versionInfoBlock64_Menu},
    {"versionInfoBlock5_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock5_Menu_OFFLINE},
    {"versionInfoBlock15_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock15_Menu_OFFLINE},
    {"versionInfoBlock22_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock22_Menu_OFFLINE},
    {"versionInfoBlock36_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock36_Menu_OFFLINE},
    {"versionInfoBlock43_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock43_Menu_OFFLINE},
    {"versionInfoBlock50_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock50_Menu_OFFLINE},
    {"versionInfoBlock57_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock57_Menu_OFFLINE},
    {"versionInfoBlock64_Menu_OFFLINE", ComputeMenuAttrs_versionInfoBlock64_Menu_OFFLINE},
};

// Joins the variable and menu tables into one value. Being inline constexpr, the arrays and this
// object have one definition however many sources include the header.
inline constexpr frame::SubsystemItems kVersionItems{.variables = kVersionVariables, .menus = kVersionMenus};

}  // namespace tarvelo::identity
