#include "dtm_menus/upload_list.hpp"

#include <initializer_list>
#include <string_view>

#include "frame/conditions.hpp"
#include "frame/menus.hpp"

namespace tarvelo::dtm_menus {

using frame::All;
using frame::Any;
using frame::Eq;
using frame::Ge;
using frame::Le;
using frame::MenuBuilder;
using frame::Ne;
using frame::OnlineMenu;

namespace {

// `name` equals one of `values`: one fresh read per value, every comparison made, in the order given.
bool OneOf(KernelArg k, std::string_view name, std::initializer_list<int> values) {
  bool any = false;
  for (int value : values) {
    const bool equal = Eq(k, name, value);
    any = any || equal;
  }
  return any;
}

bool Between(KernelArg k, std::string_view name, int low, int high) {
  return All({Ge(k, name, low), Le(k, name, high)});
}

// The display-line assignments that show a value with a number format.
bool HasFormat(KernelArg k, std::string_view line) {
  return Any({Between(k, line, 1, 8), Between(k, line, 13, 22), Eq(k, line, 53), Between(k, line, 55, 59),
              Between(k, line, 61, 86)});
}

void SystemUnits(MenuBuilder& m) {
  for (const char* name : {"SYSUNITMASSFLOW", "SYSUNITMASS", "SYSUNITVOLFLOW", "SYSUNITVOL", "SYSUNITSTDVOLFLOW",
                           "SYSUNITSTDVOL", "SYSUNITDENSITY", "SYSUNITSTDDENSITY", "SYSUNITTEMPERATURE",
                           "SYSUNITNOMINALDIAMETER", "SYSUNITPRESSURE", "SYSUNITARBITRARYMASS",
                           "SYSUNITARBITRARYMASSFACTOR", "SYSUNITARBITRARYVOL", "SYSUNITARBITRARYVOLFACTOR",
                           "SYSUNITARBITRARYDENSITY", "SYSUNITARBITRARYDENSITYFACTOR", "SYSUNITARBITRARYCONC",
                           "SYSUNITARBITRARYCONCFACTOR"}) {
    m.Variable(name);
  }
}

// The main line and its multiplex variant: percent of mass or volume flow (2, 4), percent of corrected
// volume flow (6), a number format. The multiplex assignment itself is listed only with the percent
// full scale.
void MainLines(MenuBuilder& m) {
  KernelArg k = m.kernel();
  if (OneOf(k, "HMIASSIGNLINE", {2, 4})) m.Variable("HMIHUNDREDPERCENTVAL");
  if (Eq(k, "HMIASSIGNLINE", 6)) m.Variable("HMIHUNDREDPERCVALSTDVOLFL");
  if (HasFormat(k, "HMIASSIGNLINE")) m.Variable("HMIFORMAT");
  if (OneOf(k, "HMIASSIGNLINEMULTMAIN", {2, 4})) {
    m.Variable("HMIASSIGNLINEMULTMAIN");
    m.Variable("HMIHUNDREDPERCENTVALMULTMAIN");
  }
  if (Eq(k, "HMIASSIGNLINEMULTMAIN", 6)) m.Variable("HMIHUNDREDPERCVALSTDVOLFLMULTMAIN");
  if (HasFormat(k, "HMIASSIGNLINEMULTMAIN")) m.Variable("HMIFORMATMULTMAIN");
}

// What follows the percent full scale on the additional and information lines: the corrected-volume
// percent (6, and its bar graph 12), the number format, and the display mode of the bar graphs (10 to 12).
void LineTail(MenuBuilder& m, std::string_view assignment, std::string_view std_percent, std::string_view format,
              std::string_view display_mode) {
  KernelArg k = m.kernel();
  if (OneOf(k, assignment, {6, 12})) m.Variable(std_percent);
  if (HasFormat(k, assignment)) m.Variable(format);
  if (Between(k, assignment, 10, 12)) m.Variable(display_mode);
}

void AdditionalLines(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Variable("HMIASSIGNLINEADD");
  if (OneOf(k, "HMIASSIGNLINEADD", {2, 4, 10, 11})) m.Variable("HMIHUNDREDPERCENTVALADD");
  LineTail(m, "HMIASSIGNLINEADD", "HMIHUNDREDPERCVALSTDVOLFLADD", "HMIFORMATADD", "HMIDISPLAYMODEADD");
  m.Variable("HMIASSIGNLINEMULTADD");
  if (OneOf(k, "HMIASSIGNLINEMULTADD", {2, 4, 10, 11})) m.Variable("HMIHUNDREDPERCENTVALMULTADD");
  LineTail(m, "HMIASSIGNLINEMULTADD", "HMIHUNDREDPERCVALSTDVOLFLMULTADD", "HMIFORMATMULTADD",
           "HMIDISPLAYMODEMULTADD");
}

// The information lines list their assignment only together with the percent full scale.
void InformationLines(MenuBuilder& m) {
  KernelArg k = m.kernel();
  if (OneOf(k, "HMIASSIGNLINEINFO", {2, 4, 10, 11})) {
    m.Variable("HMIASSIGNLINEINFO");
    m.Variable("HMIHUNDREDPERCENTVALINFO");
  }
  LineTail(m, "HMIASSIGNLINEINFO", "HMIHUNDREDPERCVALSTDVOLFLINFO", "HMIFORMATINFO", "HMIDISPLAYMODEINFO");
  if (OneOf(k, "HMIASSIGNLINEMULTINFO", {2, 4, 10, 11})) {
    m.Variable("HMIASSIGNLINEMULTINFO");
    m.Variable("HMIHUNDREDPERCENTVALMULTINFO");
  }
  LineTail(m, "HMIASSIGNLINEMULTINFO", "HMIHUNDREDPERCVALSTDVOLFLMULTINFO", "HMIFORMATMULTINFO",
           "HMIDISPLAYMODEMULTINFO");
}

// A totalizer's unit for the quantity it counts (mass 1, 4, 7; volume 2, 5, 8; corrected volume 3, 6,
// 9) and its mode while it counts at all.
void TotalizerUnits(MenuBuilder& m, std::string_view assignment, std::string_view mass, std::string_view std_vol,
                    std::string_view mode) {
  KernelArg k = m.kernel();
  if (OneOf(k, assignment, {1, 4, 7})) m.Variable(mass);
  if (OneOf(k, assignment, {3, 6, 9})) m.Variable(std_vol);
  if (Ne(k, assignment, 0)) m.Variable(mode);
}

void Totalizers(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Variable("TOTASSIGN1");
  if (OneOf(k, "TOTASSIGN1", {2, 5, 8})) m.Variable("TOTUNITVOL1");
  TotalizerUnits(m, "TOTASSIGN1", "TOTUNITMASS1", "TOTUNITSTDVOL1", "TOTMODE1");
  // The volume unit of totalizer 2 is listed whatever it counts.
  m.Variable("TOTASSIGN2");
  m.Variable("TOTUNITVOL2");
  TotalizerUnits(m, "TOTASSIGN2", "TOTUNITMASS2", "TOTUNITSTDVOL2", "TOTMODE2");
  m.Variable("TOTASSIGN3");
  if (OneOf(k, "TOTASSIGN3", {2, 5, 8})) m.Variable("TOTUNITVOL3");
  TotalizerUnits(m, "TOTASSIGN3", "TOTUNITMASS3", "TOTUNITSTDVOL3", "TOTMODE3");
}

void CurrentOutput1(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Variable("CURROUTPASSIGN1");
  if (Ne(k, "CURROUTPASSIGN1", 0)) m.Variable("CURROUTPSPAN1");
  if (Ne(k, "CURROUTPASSIGN1", 0)) {
    m.Variable("CURROUTPASSIGNEDVAL04MA1");
    m.Variable("CURROUTPASSIGNEDVAL20MA1");
    m.Variable("CURROUTPMEASURINGMODE1");
    m.Variable("CURROUTPTIMECONST1");
    m.Variable("CURROUTPFAILSAFEMODE1");
    m.Variable("CURROUTPSIMMODE1");
    if (Eq(k, "CURROUTPSIMMODE1", 1)) m.Variable("CURROUTPSIMVAL1");
  }
}

void ProcessParameters(MenuBuilder& m) {
  KernelArg k = m.kernel();
  m.Variable("PROCPARAASSIGNLOWFLOW");
  if (Ne(k, "PROCPARAASSIGNLOWFLOW", 0)) {
    m.Variable("PROCPARALOWFLOWCUTONVAL");
    m.Variable("PROCPARALOWFLOWCUTHYST");
    m.Variable("PROCPARAPRESSSHOCKSUPRESSION");
  }
  m.Variable("PROCPARAEPD");
  if (Eq(k, "PROCPARAEPD", 1)) {
    m.Variable("PROCPARAEPDEMPTYADJUST");
    m.Variable("PROCPARAEPDFULLADJUST");
    m.Variable("PROCPARAEPDRESPONSETIME");
  }
  // A fixed reference density (1), or one calculated from the expansion coefficients (0).
  m.Variable("PROCPARAREFERENCEMODE");
  if (Eq(k, "PROCPARAREFERENCEMODE", 1)) m.Variable("PROCPARAFIXREFDENSITY");
  if (Eq(k, "PROCPARAREFERENCEMODE", 0)) {
    m.Variable("PROCPARAEXPCOEFLIN");
    m.Variable("PROCPARAEXPCOEFSQR");
    m.Variable("PROCPARAREFERENCETEMP");
  }
}

void UploadVariables(MenuBuilder& m) {
  m.Label("|en|Upload variables");
  SystemUnits(m);
  for (const char* name : {"HMILANGUAGE", "HMIDAMPING", "HMILCDCONTRAST", "HMIPRIVATECODE", "HMIASSIGNLINE"}) {
    m.Variable(name);
  }
  MainLines(m);
  AdditionalLines(m);
  InformationLines(m);
  Totalizers(m);
  CurrentOutput1(m);
  m.Variable("COMMHARTTAGNAME");
  m.Variable("COMMHARTBUSADDRESS");
  ProcessParameters(m);
  for (const char* name : {"SYSPARAINSTALLEDDIRECTION", "SYSPARADENSITYDAMPING", "SYSPARAFLOWDAMPING",
                           "SYSPARAPOSITIVEZERORETURN", "SUPERVISIONRECEIPTFAILURE", "SUPERVISIONALARMDELAY"}) {
    m.Variable(name);
  }
}

}  // namespace

Ref<IHartMenu> ComputeMenuAttrs_upload_variables(KernelArg k, ModelArg m, Ref<IHartMenu>& obj) {
  return OnlineMenu(k, m, obj, "upload_variables", UploadVariables);
}

}  // namespace tarvelo::dtm_menus
