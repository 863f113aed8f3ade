#include "ui_kit/db_curve.h"

#include <cmath>
#include <cstdio>

namespace vornakit::ui_kit {
namespace {

// Linear gain at position p is kA × (p³ + p⁶): +12 dB at the top.
const double kA = std::exp(0.6 * std::log(10.0)) / 2;

double gainToCube(double gain) {
  const double root = kA * kA + 4 * kA * gain;
  if (root < 0) return 0;
  const double y = (-kA + std::sqrt(root)) * 0.5 / kA;
  return y < 0 ? 0 : y;
}

// Whole thousandths of the 0 dB position.
int zeroThousandths() {
  static const int z = static_cast<int>(1000 * std::cbrt(gainToCube(1.0)));
  return z;
}

}  // namespace

std::string formatDb(double db, bool withUnit, int fractionDigits) {
  if (db == kSilenceDb) return withUnit ? "-inf dB" : "-inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", fractionDigits < 0 ? 0 : fractionDigits, db);
  std::string text = buffer;
  // printf keeps the sign of a rounded negative zero ("-0.00"); a fader never shows that.
  if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
  return withUnit ? text + "dB" : text;
}

double zeroDbFaderPosition() {
  return zeroThousandths() / 1000.0;
}

double faderPositionToDb(double position) {
  const double x = 1000 * position;
  if (std::floor(x + 0.5) == zeroThousandths()) return 0.0;
  const double y = std::pow(x / 1000, 3);
  const double gain = kA * (y + y * y);
  double db = -150;
  if (gain >= 2.9802322387695313e-8) db = std::max(std::log(gain) * 8.685889638065037, -150.0);
  return db <= -144 ? kSilenceDb : db;
}

double dbToFaderPosition(double db) {
  if (db == 0) return zeroDbFaderPosition();
  const double y = gainToCube(std::exp(db * 0.11512925464970228));
  return y == 1 ? 1.0 : std::cbrt(y);
}

}  // namespace vornakit::ui_kit
