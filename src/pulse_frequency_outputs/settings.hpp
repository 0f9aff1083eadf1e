// What the settings of the pulse, frequency and status outputs have in common: the class, label and
// handling steps of a writable device setting, and the entry texts that the three modes share.
#pragma once

#include <string_view>

#include "frame/enumerations.hpp"
#include "pulse_frequency_outputs/channels.hpp"

namespace tarvelo::pulse_frequency_outputs {

// Measuring modes.
inline constexpr char kStandardText[] = "|en|STANDARD|de|STANDARD|fr|STANDARD|it|STANDARD";
inline constexpr char kSymmetryText[] = "|en|SYMMETRY|de|SYMMETRIE|fr|SYMETRIQUE|it|SIMMETRICO";
inline constexpr char kPulsatingFlowText[] =
    "|en|PULSATING FLOW|de|PULS.DURCHFLUSS|fr|DEBIT PULSE|it|PORTATA PULSANTE";

// Failsafe modes; the frequency output adds its failsafe level between the first two.
inline constexpr char kFallbackValueText[] =
    "|en|FALLBACK VALUE|de|RUHEPEGEL|fr|FREQUENCE 0 Hz|it|VALORE PREIMP.";
inline constexpr char kHoldValueText[] =
    "|en|HOLD VALUE|de|LETZTER WERT|fr|BLOCAGE DERN.VAL|it|ULTIMO VALORE";
inline constexpr char kActualValueText[] =
    "|en|ACTUAL VALUE|de|AKTUELLER WERT|fr|VAL. INSTANTANEE|it|VALORE ATTUALE";

// Labels that the pulse and the frequency output share.
inline constexpr char kMeasuringModeLabel[] = "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA";
inline constexpr char kOutputSignalLabel[] =
    "|en|OUTPUT SIGNAL|de|AUSGANGSSIGNAL|fr|SIGNAL DE SORTIE|it|SEGNALE USCITA";
inline constexpr char kFailsafeModeLabel[] =
    "|en|FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA";

// Class flag 2, the label, and lock-dependent handling: read always, write while not locked.
void WritableSetting(KernelArg kernel, ModelArg model, const Ref<IHartVariable>& obj, std::string_view label);

// The output signal of a pulse or frequency output: passive or active, positive or negative.
void OutputSignalType(const Ref<IHartVariable>& obj);

// A simulation switch: OFF or ON.
using frame::OffOnType;

}  // namespace tarvelo::pulse_frequency_outputs
