// The device's own HART communication settings (tag name, bus address, protocol, write protection,
// manufacturer and device identifiers as text), the two methods that keep its tag name and the universal
// tag equal, and the HART menu group with its offline twins.
#pragma once

#include <string>

#include "frame/procedures.hpp"
#include "identity/io_slots.hpp"
#include "identity/versions.hpp"

namespace tarvelo::identity {

using frame::KernelArg;
using frame::ModelArg;
using host::IHartMenu;
using host::IHartMethod;
using host::IHartVariable;
using platform::Ref;

// Each of the six attribute builders below takes the host's variable object by reference and is
// bound to its variable name only through its row in kHartCommunicationVariables, so a new builder
// has no effect until it gets a row there.
Ref<IHartVariable> ComputeVarAttrs_COMMHARTTAGNAME(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_COMMHARTBUSADDRESS(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_COMMHARTPROTOCOL(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_COMMHARTWRITEPROTECT(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_COMMHARTMANUFACTID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);
Ref<IHartVariable> ComputeVarAttrs_COMMHARTDEVICEID(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj);

// Runs as the post-edit action of the universal tag, which names it by the string
// "sync_tag_with_COMMHARTTAGNAME" in ComputeVarAttrs_tag. The name, obj and in_abort parameters
// are non-const references, so the body can change them for its caller.
void ExecuteMethodBody_sync_tag_with_COMMHARTTAGNAME(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort);
// Registered under its own name next to the other tag method, and it shares that method's
// attribute and validity procedures in kHartCommunicationMethods.
void ExecuteMethodBody_sync_COMMHARTTAGNAME_with_tag(KernelArg kernel, ModelArg model, std::string& name,
                                                     Ref<IHartMethod>& obj, bool& in_abort);
// The tag methods have no label, help or class: the host's object stays as it is.
Ref<IHartMethod> ComputeMethodAttrs_TagSync(KernelArg kernel, ModelArg model, Ref<IHartMethod>& obj);

// The three online menus and their _OFFLINE twins are separate builders with separate registered
// names. A change to one menu's contents needs the same change in its twin if both should still
// match.
Ref<IHartMenu> ComputeMenuAttrs_HartGroup_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_commBlock5_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_commBlock14_Menu(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_HartGroup_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_commBlock5_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);
Ref<IHartMenu> ComputeMenuAttrs_commBlock14_Menu_OFFLINE(KernelArg kernel, ModelArg model, Ref<IHartMenu>& obj);

// Every setting is valid at all times (ComputeVarValidity_AlwaysValid).
inline constexpr frame::VariableProcedures kHartCommunicationVariables[] = {
    {"COMMHARTTAGNAME", ComputeVarAttrs_COMMHARTTAGNAME, ComputeVarValidity_AlwaysValid},
    {"COMMHARTBUSADDRESS", ComputeVarAttrs_COMMHARTBUSADDRESS, ComputeVarValidity_AlwaysValid},
    {"COMMHARTPROTOCOL", ComputeVarAttrs_COMMHARTPROTOCOL, ComputeVarValidity_AlwaysValid},
    {"COMMHARTWRITEPROTECT", ComputeVarAttrs_COMMHARTWRITEPROTECT, ComputeVarValidity_AlwaysValid},
    {"COMMHARTMANUFACTID", ComputeVarAttrs_COMMHARTMANUFACTID, ComputeVarValidity_AlwaysValid},
    {"COMMHARTDEVICEID", ComputeVarAttrs_COMMHARTDEVICEID, ComputeVarValidity_AlwaysValid},
};

// The strings in this table are the names callers use. The first one must stay equal to the action
// string in ComputeVarAttrs_tag's PostEditActions, and both rows share ComputeMethodAttrs_TagSync.
inline constexpr frame::MethodProcedures kHartCommunicationMethods[] = {
    {"sync_tag_with_COMMHARTTAGNAME", ExecuteMethodBody_sync_tag_with_COMMHARTTAGNAME, ComputeMethodAttrs_TagSync,
     ComputeMethodValidity_Unchanged},
    {"sync_COMMHARTTAGNAME_with_tag", ExecuteMethodBody_sync_COMMHARTTAGNAME_with_tag, ComputeMethodAttrs_TagSync,
     ComputeMethodValidity_Unchanged},
};

// Each entry's string is the menu's registered name and matches its builder's suffix. Keep both
// _OFFLINE names in step with their online names.
inline constexpr frame::MenuProcedure kHartCommunicationMenus[] = {
    {"HartGroup_Menu", ComputeMenuAttrs_HartGroup_Menu},
    {"commBlock5_Menu", ComputeMenuAttrs_commBlock5_Menu},
    {"commBlock14_Menu", ComputeMenuAttrs_commBlock14_Menu},
    {"HartGroup_Menu_OFFLINE", ComputeMenuAttrs_HartGroup_Menu_OFFLINE},
    {"commBlock5_Menu_OFFLINE", ComputeMenuAttrs_commBlock5_Menu_OFFLINE},
    {"commBlock14_Menu_OFFLINE", ComputeMenuAttrs_commBlock14_Menu_OFFLINE},
};

// Designated initialisers must follow the member order of SubsystemItems (variables, menus,
// methods). Unlike kHartIdentityItems, this set also fills the methods member.
inline constexpr frame::SubsystemItems kHartCommunicationItems{
    .variables = kHartCommunicationVariables,
    .menus = kHartCommunicationMenus,
    .methods = kHartCommunicationMethods,
};

}  // namespace tarvelo::identity
