/*
 * Builds the attribute and refresh procedures for the six display line assignments. Each
 * ComputeVarAttrs entry point hands its line kind to LineAssignment, which sets validity, class,
 * label, lock handling and an update notice, then fills an enumerated type from AssignmentList.
 * AssignmentList draws every entry from the one table kChoices through E and Offered, adding plain
 * entries and conditional blocks whose conditions are kernel-capturing std::function objects. The
 * refresh specifiers pair each assignment with the 100 % value of the same line, so a changed
 * assignment brings that value's unit and meaning back up to date.
 */
#include "display/line_assignments.hpp"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/conditions.hpp"
#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "frame/variable_attrs.hpp"
#include "measurement/concentration_conditions.hpp"

namespace tarvelo::display {

using namespace frame;  // the attribute vocabulary

namespace {

// One numbering for all three lists: a value has the same text wherever it is offered.
struct Choice {
  // The code stored in the assignment; 13, 14, 25 and 27 to 51 have no entry and are never
  // offered.
  int value;
  // Language-tagged label, each language opened by its |xx| tag; some entries carry English only.
  std::string_view text;
};

// Looked up by value, not by position, so the order here does not matter; with a duplicate value
// the first entry would win.
constexpr Choice kChoices[] = {
    {0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"},
    {1, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"},
    {2, "|en|MASS FLOW IN %|de|MASSEFLUSS IN %|fr|DEBIT MASSE EN %|it|PORTATA MASSA %"},
    {3, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {4, "|en|VOLUME FLOW IN %|de|VOL.FLUSS IN %|fr|DEBIT VOL. EN %|it|PORTATA VOLUME %"},
    {5, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."},
    {6, "|en|COR.VOLFLOW IN %|de|NORMVOL.FL. IN %|fr|COR.VOLFLOW IN %|it|PORT. VOL. STD.%"},
    {7, "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"},
    {8, "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."},
    {9, "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"},
    {10, "|en|MASS.FL.BARGR.%|de|MASSEFL.BARGR.%|fr|DEBIT MASS.BAR.%|it|BARGR%PORT.MASS."},
    {11, "|en|VOL.FLOW BARGR.%|de|VOL.FL. BARGR.%|fr|BARGRAPH% DEBI-V|it|BARG %PORT.VOLUM"},
    {12, "|en|COR.VOL.FL.BAR.%|de|NORMVOL.FL.BAR.%|fr|COR.VOL.FL.BAR.%|it|BARG%PORT.VOL.ST"},
    {15, "|en|ACTUAL CURRENT1|de|ISTWERT STROM 1|fr|COURANT NOM. 1|it|CORRENTENOMIN. 1"},
    {16, "|en|ACTUAL CURRENT2|de|ISTWERT STROM 2|fr|COURANT NOM. 2|it|CORRENTENOMIN. 2"},
    {17, "|en|ACTUAL CURRENT3|de|ISTWERT STROM 3|fr|COURANT NOM. 3|it|CORRENTENOMIN. 3"},
    {18, "|en|ACTUAL FREQ. 1|de|ISTWERT FREQ. 1|fr|LECTURE FREQ. 1|it|FREQ.ATTUALE 1"},
    {19, "|en|ACTUAL FREQ. 2|de|ISTWERT FREQ. 2|fr|LECTURE FREQ. 2|it|FREQ.ATTUALE 2"},
    {20, "|en|TOTALIZER 1|de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE 1"},
    {21, "|en|TOTALIZER 2|de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE 2"},
    {22, "|en|TOTALIZER 3|de|SUMMENZÄHLER 3|fr|TOTALISATEUR 3|it|TOTALIZZATORE 3"},
    {23, "|en|TAG NAME|de|MESSSTELLENBEZNG|fr|NOM REPERE|it|NOME TAG"},
    {24, "|en|OPER/SYS.CONDIT.|de|BETR/SYS.ZUSTAND|fr|CONDIT.FONCT.SYS|it|CONDIZ.OPER/SIST"},
    {26, "|en|DISPL. FLOW DIR.|de|ANZ.DURCHFLRICHT|fr|SENS ECOULEMENT|it|DIREZIONE FLUSSO"},
    {52, "|en|BATCH NAME|de|FÜLL NAME|fr|BATCH NAME|it|NOME BATCH"},
    {53, "|en|BATCH QUANTITY|de|FÜLLMENGE|fr|BATCH QUANTITY|it|QUANTITA  BATCH"},
    {54, "|en|BATCH COUNTER|de|FÜLLMENGENZÄHLER|fr|BATCH COUNTER|it|CONTATORE BATCH"},
    {55, "|en|BATCH SUM|de|GESAMT FÜLLMENGE|fr|BATCH SUM|it|SOMMA BATCH"},
    {56, "|en|BATCH UPWARDS|de|FÜLLUNG AUFWÄRTS|fr|BATCH UPWARDS|it|BATCH CRESCENTE"},
    {57, "|en|BATCH DOWNWARDS|de|FÜLLUNG ABWÄRTS|fr|BATCH DOWNWARDS|it|BATCH DECRESCEN"},
    {58, "|en|DRIP.QUANTITY|de|NACHLAUFMENGE|fr|DRIP.QUANTITY|it|QUANTITA  CODA"},
    {59, "|en|EXTREMA DRIP|de|EXTREMA DRIP|fr|EXTREMA DRIP|it|EXTREMA DRIP"},
    {60, "|en|BATCHING KEYS|de|FÜLLBEDIENTASTEN|fr|BATCHING KEYS|it|TASTIERA BATCH"},
    {61, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET"},
    {62, "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG"},
    {63, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET"},
    {64, "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG"},
    {65, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG"},
    {66, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR"},
    {67, "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR"},
    {68, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR."},
    {69, "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR"},
    {70, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR"},
    {71, "|en|%-BLACK LIQUOR"},
    {72, "|en|°BAUME"},
    {73, "|en|°BAUME"},
    {74, "|en|°API"},
    {75, "|en|°PLATO"},
    {76, "|en|°BALLING"},
    {77, "|en|°BRIX"},
    {78, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI"},
    {79, "|en|MASSFLOW DEV.|de|ABWEICH. MASSEFL|fr|MASSFLOW DEV.|it|DEV PORT MASS"},
    {80, "|en|DENSITY DEV.|de|ABWEICH. DICHTE|fr|DENSITY DEV.|it|DEV DENSITA"},
    {81, "|en|REF.DENSITY DEV.|de|ABW. NORMDICHTE|fr|REF.DENSITY DEV.|it|DEV DENS RIFER"},
    {82, "|en|TEMPERATURE DEV.|de|ABWEICHUNG TEMP.|fr|TEMPERATURE DEV.|it|DEV.TEMPERATURA"},
    {83, "|en|TUBE DAMP.DEV.|de|ABWEICH.ROHRDÄMP|fr|TUBE DAMP.DEV.|it|DEV DAMP TUBO"},
    {84, "|en|EL.DYN.SENS.DEV.|de|ABW.EL.DY.SENSOR|fr|EL.DYN.SENS.DEV.|it|DEV.SENS.EL.DIN"},
    {85, "|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY"},
    {86, "|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY"},
};

// The entry of one value of the shared numbering.
EnumNode E(int value) {
  // Linear search, run once for every value each time a list is built.
  for (const Choice& c : kChoices) {
    // The view is copied into an owned std::string, since the entry outlives no table but keeps
    // its own text.
    if (c.value == value) return Entry(value, std::string(c.text));
  }
  return Entry(value, {});  // not reached: every listed value has its text
}

// The values in order, as one conditional block.
EnumNode Offered(std::function<bool()> condition, std::initializer_list<int> values) {
  // The block starts empty and gets the entries appended, so all values share the one condition;
  // with an empty list the caller fills the block itself, as the batching group does.
  EnumNode block = When(std::move(condition), {});
  // block is the conditional node's child list; each value gets its entry from E.
  for (int v : values) block.block.push_back(E(v));
  return block;
}

// Batching values need the batch function option flag at 1.
bool Batching(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1); }
// Also needs HMISTATELOCKING at 3; All receives both comparisons already made.
bool BatchingAdministrator(KernelArg kernel) {
  return All({Eq(kernel, "VERSIONINFOFCHIPBATCHFCT", 1), Eq(kernel, "HMISTATELOCKING", 3)});
}
// Needs the advanced diagnostics option flag at 1 and an acquisition mode other than 0.
bool Deviations(KernelArg kernel) {
  return All({Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1), Ne(kernel, "MAINTENANCEACQUSIITIONMODE", 0)});
}
// Viscosity values need their option flag at 1.
bool Viscosity(KernelArg kernel) { return Eq(kernel, "VERSIONINFOFCHIPVISCOSITY", 1); }

// The three line kinds; a multiplex twin uses the kind of its line.
enum class Line { kMain, kAddition, kInformation };

// The list of a line in its order. Which values a line has at all is fixed; what the device offers of
// them is decided by the blocks' conditions when the type is filled.
std::vector<EnumNode> AssignmentList(KernelArg kernel, Line line) {
  using namespace measurement;
  // Built afresh on every call, in the order the device lists the values.
  std::vector<EnumNode> list;
  // Adds entries with no condition.
  const auto plain = [&list](std::initializer_list<int> values) {
    for (int v : values) list.push_back(E(v));
  };
  // Adds one conditional block holding all the given values.
  const auto offered = [&list](std::function<bool()> condition, std::initializer_list<int> values) {
    list.push_back(Offered(std::move(condition), values));
  };

  // Every line starts with 0 to 9, including the three per cent flows.
  plain({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The main line never offers 10 to 12, matching the 100 % value table, where only addition and
  // information lines have bar_graphs set.
  if (line != Line::kMain) plain({10, 11, 12});  // bar graphs
  // The first current output is always offered; 16 to 19 depend on the fitted outputs.
  plain({15});
  // The kernel is captured by value, so the condition can still run after this function has
  // returned.
  offered([kernel] { return HasCurrentOutput2(kernel); }, {16});
  offered([kernel] { return HasCurrentOutput3(kernel); }, {17});
  offered([kernel] { return HasPulseFreqOutput1(kernel); }, {18});
  offered([kernel] { return HasPulseFreqOutput2(kernel); }, {19});
  // The information line offers no totalizers.
  if (line != Line::kInformation) {
    // A totalizer is offered only while its TOTASSIGN assignment is not 0.
    offered([kernel] { return Ne(kernel, "TOTASSIGN1", 0); }, {20});
    offered([kernel] { return Ne(kernel, "TOTASSIGN2", 0); }, {21});
    offered([kernel] { return Ne(kernel, "TOTASSIGN3", 0); }, {22});
  }
  // The main line has no tag name entry.
  if (line != Line::kMain) plain({23});  // tag name
  // The information line gets 24 and 26 unconditionally and, of the batch values, only the
  // batching keys.
  if (line == Line::kInformation) {
    plain({24, 26});
    offered([kernel] { return Batching(kernel); }, {60});
  } else {
    // The drip values are for the administrator only and come ahead of the batch values.
    EnumNode group = Offered([kernel] { return Batching(kernel); }, {});
    // Inner block inside the batching block: e.g. on the main line with batching on and
    // HMISTATELOCKING 2 the list gets 52 to 55, with 3 it gets 58, 59, then 52 to 55.
    group.block.push_back(Offered([kernel] { return BatchingAdministrator(kernel); }, {58, 59}));
    for (int v : {52, 53, 54, 55}) group.block.push_back(E(v));
    // Batch upwards and downwards only on the addition line.
    if (line == Line::kAddition) {
      for (int v : {56, 57}) group.block.push_back(E(v));
    }
    // Moved, since the group owns the nested block and its functions.
    list.push_back(std::move(group));
  }
  // 61/62 and 66/67 share one condition, as do 63/64 with 68/69 and 65 with 70, but each is its
  // own block so the list order stays target before carrier.
  offered([kernel] { return TargetCarrierMass(kernel); }, {61, 62});
  offered([kernel] { return TargetCarrierVolume(kernel); }, {63, 64});
  offered([kernel] { return TargetCarrierCorrectedVolume(kernel); }, {65});
  offered([kernel] { return TargetCarrierMass(kernel); }, {66, 67});
  offered([kernel] { return TargetCarrierVolume(kernel); }, {68, 69});
  offered([kernel] { return TargetCarrierCorrectedVolume(kernel); }, {70});
  // k is captured by value so each block keeps its own scale; k = 2 guards 71, k = 8 guards 77.
  for (int k = 2; k <= 8; ++k) offered([kernel, k] { return FixedScale(kernel, k); }, {69 + k});  // 71 to 77
  // 78 follows the seven fixed scales under its own condition.
  offered([kernel] { return OtherScale(kernel); }, {78});
  // All six deviation values stand or fall together.
  offered([kernel] { return Deviations(kernel); }, {79, 80, 81, 82, 83, 84});
  offered([kernel] { return Viscosity(kernel); }, {85, 86});
  // Returned by value and handed straight to EnumeratedType.
  return list;
}

// Every assignment: always valid, class 2, writable while not locked, the line's list.
Ref<IHartVariable> LineAssignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, Line line) {
  // Set unconditionally; unlike the 100 % values, no assignment reading decides validity.
  SetValidity(obj, true);
  // Same class 2 as the 100 % values.
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|ASSIGN|de|ZUORDNUNG|fr|AFFECTATION|it|ASSEGNAZIONE");
  LockDependentHandling(kernel, model, obj);
  // give_update_notice runs after each edit of the assignment.
  PostEditActions(obj, {"give_update_notice"});
  // The list is rebuilt for every attribute request, so a change of option or totalizer reaches
  // the next request.
  EnumeratedType(obj, 1, AssignmentList(kernel, line));
  return obj;
}

}  // namespace

// A multiplex assignment offers exactly what its line offers.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINE(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // Main line and its multiplex twin build the same list.
  return LineAssignment(kernel, model, obj, Line::kMain);
}
// Multiplex main uses Line::kMain, same as HMIASSIGNLINE.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTMAIN(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineAssignment(kernel, model, obj, Line::kMain);
}
// Addition line: bar graphs, tag name and the batch values up to 57.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEADD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineAssignment(kernel, model, obj, Line::kAddition);
}
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTADD(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineAssignment(kernel, model, obj, Line::kAddition);
}
// Information line: bar graphs, tag name and only batching keys of the batch values.
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEINFO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineAssignment(kernel, model, obj, Line::kInformation);
}
Ref<IHartVariable> ComputeVarAttrs_HMIASSIGNLINEMULTINFO(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return LineAssignment(kernel, model, obj, Line::kInformation);
}

// Shared by all six assignments; kernel and model are not read.
Ref<IHartVariable> ComputeVarValidity_LineAssignment(KernelArg, ModelArg, Ref<IHartVariable>& obj) {
  SetValidity(obj, true);
  return obj;
}

// A new assignment changes the unit and meaning of the line's 100 % value.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINE_Refresh(KernelArg, ModelArg,
                                                                        Ref<IHartRefreshRelation>& obj) {
  // Only the mass or volume flow 100 % value is named; the corrected volume one takes a fixed unit
  // whatever the line shows, so no relation covers it.
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVAL"}, {"HMIASSIGNLINE"});
}
// Same pairing for the multiplex main line.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTMAIN_Refresh(KernelArg, ModelArg,
                                                                                Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVALMULTMAIN"}, {"HMIASSIGNLINEMULTMAIN"});
}
// Same pairing for the addition line.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEADD_Refresh(KernelArg, ModelArg,
                                                                           Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVALADD"}, {"HMIASSIGNLINEADD"});
}
// Same pairing for the multiplex addition line.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTADD_Refresh(KernelArg, ModelArg,
                                                                               Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVALMULTADD"}, {"HMIASSIGNLINEMULTADD"});
}
// Same pairing for the information line.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEINFO_Refresh(KernelArg, ModelArg,
                                                                            Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVALINFO"}, {"HMIASSIGNLINEINFO"});
}
// Same pairing for the multiplex information line.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_HMIASSIGNLINEMULTINFO_Refresh(KernelArg, ModelArg,
                                                                                Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"HMIHUNDREDPERCENTVALMULTINFO"}, {"HMIASSIGNLINEMULTINFO"});
}

}  // namespace tarvelo::display
