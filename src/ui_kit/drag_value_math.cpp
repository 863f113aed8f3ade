#include "ui_kit/drag_value_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vornakit::ui_kit {

double draggedValue(double start, double delta, double factor, bool fine) {
  return start - delta * (fine ? factor * kFineFactor : factor);
}

double wheelNotch(double verticalDelta) {
  if (verticalDelta > 0) return 1;
  if (verticalDelta < 0) return -1;
  return 0;
}

double clampToRange(double value, std::optional<double> min, std::optional<double> max) {
  if (min && value < *min) value = *min;
  if (max && value > *max) value = *max;
  return value;
}

double quantizeForStep(double value, bool fine, double step) {
  if (step < 1 || fine) return value;
  // A drag sums fractions of a step (1 + ten times 0.3 gives 3.9999999999999996): a rounding error
  // just below a whole number must not floor to the number below it. A thousand summed steps stay
  // within 1024 units in the last place; a millionth of a step is never a real fraction.
  const double nearest = std::round(value);
  const double tolerance =
      std::min(1e-6, 1024 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::abs(value)));
  if (std::abs(value - nearest) <= tolerance) return nearest;
  return std::floor(value);
}

std::string formatFixed2(double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

std::optional<double> parseNumber(const std::string& text) {
  // Surrounding blanks are forgiven; anything else after the number is not. from_chars ignores the
  // process locale, so "1.5" reads the same everywhere.
  auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  if (text[first] == '+') ++first;
  if (first > last) return std::nullopt;
  double value = 0;
  const char* end = text.data() + last + 1;
  const auto result = std::from_chars(text.data() + first, end, value);
  if (result.ec != std::errc() || result.ptr != end || std::isnan(value)) return std::nullopt;
  return value;
}

}  // namespace vornakit::ui_kit
