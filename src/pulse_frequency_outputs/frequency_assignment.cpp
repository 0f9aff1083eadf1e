#include "pulse_frequency_outputs/frequency_assignment.hpp"

#include "frame/enumerations.hpp"
#include "frame/item_attrs.hpp"
#include "measurement/concentration_conditions.hpp"

namespace tarvelo::pulse_frequency_outputs {

using namespace frame;

namespace {

constexpr std::string_view kFunction = "DENSITYPARADENSFUNCTIONASSIGN";
constexpr std::string_view kFunctionOption = "VERSIONINFOFCHIPDENSFCT";

// Density function k with the density function option; this list reads the function before the option.
bool DensityFunction(KernelArg kernel, int k) { return All({Eq(kernel, kFunction, k), Eq(kernel, kFunctionOption, 1)}); }

// Both values are read, in this order, because the initializer list is fully built before All sees
// it.
bool DeviationsAcquired(KernelArg kernel) {
  return All({Ne(kernel, "MAINTENANCEACQUSIITIONMODE", 0), Eq(kernel, "VERSIONINFOFCHIPADVDIG", 1)});
}

// Frequency mode is operation mode 1 (kFrequencyMode) of channel n's PULSEFREQOUTPOPERATIONMODE
// item.
bool InFrequencyMode(KernelArg kernel, int n) {
  return Eq(kernel, Numbered("PULSEFREQOUTPOPERATIONMODE", n), kFrequencyMode);
}

Ref<IHartVariable>& AssignmentValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] { return InFrequencyMode(kernel, n); });
}

// The assignment code 0 (OFF) makes both frequencies invalid.
Ref<IHartVariable>& RangeValidity(KernelArg kernel, int n, Ref<IHartVariable>& obj) {
  return ChannelValidity(kernel, n, obj, [&] {
    return All({InFrequencyMode(kernel, n), Ne(kernel, Numbered("FREQOUTPASSIGN", n), 0)});
  });
}

Ref<IHartVariable> Assignment(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n) {
  using measurement::TargetCarrierMass;
  using measurement::TargetCarrierVolume;
  // density(k) yields a condition capturing k by value, so each When gets its own density function
  // number, 1 to 9.
  const auto density = [&](int k) { return [&kernel, k] { return DensityFunction(kernel, k); }; };
  const auto mass = [&] { return TargetCarrierMass(kernel); };
  const auto volume = [&] { return TargetCarrierVolume(kernel); };
  // Validity is set before the other attributes, as in the validity procedure.
  AssignmentValidity(kernel, n, obj);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, "|en|ASSIGN FREQUENCY|de|ZUORDNG.FREQUENZ|fr|AFFECT. FREQ.|it|ASSEGN.FREQUENZA");
  LockDependentHandling(kernel, model, obj);
  PostEditActions(obj, {"give_update_notice"});
  // The codes are not contiguous: 1, 3, 4 and 10 are never listed. The target and carrier entries
  // depend on TargetCarrierMass or TargetCarrierVolume, and codes 21 to 28 each depend on one
  // density function.
  EnumeratedType(
      obj, 1,
      {
          Entry(0, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO"),
          Entry(2, "|en|MASS FLOW|de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"),
          Entry(5, "|en|VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"),
          Entry(6, "|en|COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."),
          Entry(7, "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA"),
          Entry(8, "|en|REF. DENSITY|de|NORMDICHTE|fr|DENSITE NORMEE|it|DENSITA RIFERIM."),
          Entry(9, "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"),
          When(mass, {Entry(11, "|en|TARG.MASS FLOW|de|ZIEL MASSEFLUSS|fr|TARG.MASS FLOW|it|PORT.MASS.TARGET"),
                      Entry(12, "|en|PERC.TARG.M.FL.|de|% ZIEL MASSE FL.|fr|PERC.TARG.M.FL.|it|%POR.MASSA TARG")}),
          When(volume, {Entry(13, "|en|TARG.VOL.FLOW|de|ZIEL VOL. FLUSS|fr|TARG.VOL.FLOW|it|PORT.VOL.TARGET"),
                        Entry(14, "|en|PERC.TARG.V.FL.|de|% ZIEL VOL. FL.|fr|PERC.TARG.V.FL.|it|%PORT.VOL.TARG")}),
          When(density(1), {Entry(15, "|en|COR.TARG.V.FL.|de|ZIEL N. VOL. FL.|fr|COR.TARG.V.FL.|it|POR.VOL.COR.TARG")}),
          When(mass, {Entry(16, "|en|CARR.MASS FLOW|de|TRÄGER MASSE FL.|fr|CARR.MASS FLOW|it|PORT.MASSA CARR"),
                      Entry(17, "|en|PERC.CARR.M.FL|de|%TRÄGER MASSE FL|fr|PERC.CARR.M.FL|it|%PORT.MASSA CARR")}),
          When(volume, {Entry(18, "|en|CARR.VOL.FLOW|de|TRÄGER VOL FLUSS|fr|CARR.VOL.FLOW|it|PORT.VOLUM.CARR."),
                        Entry(19, "|en|PERC.CARR.V.FL.|de|%TRÄGER VOL. FL.|fr|PERC.CARR.V.FL.|it|%PORT.VOL.CARR")}),
          When(density(1), {Entry(20, "|en|COR.CARR.V.FL|de|TRÄGER N. VOL FL|fr|COR.CARR.V.FL|it|POR.VOL.COR.CARR")}),
          When(density(2), {Entry(21, "|en|%-BLACK LIQUOR")}),
          When(density(3), {Entry(22, "|en|°BAUME")}),
          When(density(4), {Entry(23, "|en|°BAUME")}),
          When(density(5), {Entry(24, "|en|°API")}),
          When(density(6), {Entry(25, "|en|°PLATO")}),
          When(density(7), {Entry(26, "|en|°BALLING")}),
          When(density(8), {Entry(27, "|en|°BRIX")}),
          // OTHERS is offered in every flexible mode.
          When(density(9), {Entry(28, "|en|OTHERS|de|ANDERE|fr|AUTRE|it|ALTRI")}),
          When([&] { return DeviationsAcquired(kernel); },
               {Entry(51, "|en|MASSFLOW DEV.|de|ABWEICH. MASSEFL|fr|MASSFLOW DEV.|it|DEV PORT MASS"),
                Entry(52, "|en|DENSITY DEV.|de|ABWEICH. DICHTE|fr|DENSITY DEV.|it|DEV DENSITA"),
                Entry(53, "|en|REF.DENSITY DEV.|de|ABW. NORMDICHTE|fr|REF.DENSITY DEV.|it|DEV DENS RIFER"),
                Entry(54, "|en|TEMPERATURE DEV.|de|ABWEICHUNG TEMP.|fr|TEMPERATURE DEV.|it|DEV.TEMPERATURA"),
                Entry(55, "|en|TUBE DAMP.DEV.|de|ABWEICH.ROHRDÄMP|fr|TUBE DAMP.DEV.|it|DEV DAMP TUBO"),
                Entry(56, "|en|EL.DYN.SENS.DEV.|de|ABW.EL.DY.SENSOR|fr|EL.DYN.SENS.DEV.|it|DEV.SENS.EL.DIN")}),
          When([&] { return Eq(kernel, "VERSIONINFOFCHIPVISCOSITY", 1); },
               {Entry(57, "|en|DYN.VISCOSITY|de|DYN. VISKOSIT.|fr|DYN.VISCOSITY|it|DYN.VISCOSITY"),
                Entry(58, "|en|KIN.VISCOSITY|de|KIN. VISKOSIT.|fr|KIN.VISCOSITY|it|KIN.VISCOSITY")}),
      });
  return obj;
}

// Start and end frequency differ in label and lower limit only; neither is tied to the other.
Ref<IHartVariable> Frequency(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj, int n, std::string_view label,
                             int lowest) {
  // Shares its validity with the validity procedures of both frequencies of channel n.
  RangeValidity(kernel, n, obj);
  SetClasses(kernel, model, obj, {2});
  SetLabel(obj, label);
  LockDependentHandling(kernel, model, obj);
  SetUnit(obj, "|en|Hz");
  // With "5.4f" the value is shown with four decimals. The range runs from lowest (0 for start, 2
  // for end) up to 10000 Hz.
  FloatType(obj, {.format = "5.4f", .range = {.min = lowest, .max = 10000}});
  return obj;
}

constexpr std::string_view kStartLabel = "|en|START VALUE FREQ|de|ANFANGSFREQUENZ|fr|FREQUENCE MIN|it|INIZIO SCALA FR.";
constexpr std::string_view kEndLabel = "|en|END VALUE FREQ|de|ENDFREQUENZ|fr|FREQUENCE MAX|it|FONDO SCALA FRE.";

}  // namespace

Ref<IHartVariable> ComputeVarAttrs_FREQOUTPASSIGN1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 1);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPASSIGN2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Assignment(kernel, model, obj, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Frequency(kernel, model, obj, 1, kStartLabel, 0);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPSTARTFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Frequency(kernel, model, obj, 2, kStartLabel, 0);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDFREQ1(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  // The end frequency's lower limit is 2 Hz, against 0 Hz for the start frequency.
  return Frequency(kernel, model, obj, 1, kEndLabel, 2);
}
Ref<IHartVariable> ComputeVarAttrs_FREQOUTPENDFREQ2(KernelArg kernel, ModelArg model, Ref<IHartVariable>& obj) {
  return Frequency(kernel, model, obj, 2, kEndLabel, 2);
}

Ref<IHartVariable> ComputeVarValidity_FREQOUTPASSIGN1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPASSIGN2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return AssignmentValidity(kernel, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTFREQ1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RangeValidity(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPSTARTFREQ2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RangeValidity(kernel, 2, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDFREQ1(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RangeValidity(kernel, 1, obj);
}
Ref<IHartVariable> ComputeVarValidity_FREQOUTPENDFREQ2(KernelArg kernel, ModelArg, Ref<IHartVariable>& obj) {
  return RangeValidity(kernel, 2, obj);
}

// Ties FREQOUTPSTARTVAL1, FREQOUTPENDVAL1 and FREQOUTPSIMMODE1 to FREQOUTPASSIGN1. kernel and
// model are not used.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPASSIGN1_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"FREQOUTPSTARTVAL1", "FREQOUTPENDVAL1", "FREQOUTPSIMMODE1"}, {"FREQOUTPASSIGN1"});
}
// Channel 2 counterpart of the relation above, with the item names ending in 2.
Ref<IHartRefreshRelation> ComputeRefreshSpecifier_FREQOUTPASSIGN2_Refresh(KernelArg, ModelArg,
                                                                          Ref<IHartRefreshRelation>& obj) {
  return RefreshRelation(obj, {"FREQOUTPSTARTVAL2", "FREQOUTPENDVAL2", "FREQOUTPSIMMODE2"}, {"FREQOUTPASSIGN2"});
}

}  // namespace tarvelo::pulse_frequency_outputs
