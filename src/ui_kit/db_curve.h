#pragma once
// The app's mapping between decibels and fader positions (0 bottom, 1 top = +12 dB) and its dB text.
#include <string>

namespace vornakit::ui_kit {

// Stands for silence; shown as "-inf".
inline constexpr double kSilenceDb = -1000.0;

// "-inf dB" / "-inf" for silence, else the number followed directly by "dB" ("-6.00dB").
std::string formatDb(double db, bool withUnit = true, int fractionDigits = 2);

double dbToFaderPosition(double db);
double faderPositionToDb(double position);

// The position of 0 dB (the snap point, 0.716).
double zeroDbFaderPosition();

}  // namespace vornakit::ui_kit
