#pragma once
// The arithmetic behind dragged and scrolled values, kept apart from the widgets so it can be checked
// by tables.
#include <functional>
#include <optional>
#include <string>

namespace vornakit::ui_kit {

using ClampFn = std::function<double(double)>;
using QuantizeFn = std::function<double(double value, bool fine)>;

// The fine-adjust key divides every movement by ten.
inline constexpr double kFineFactor = 0.1;
// Touch, pen and trackpad drags move 0.3 × step per logical pixel; locked mouse deltas move one step.
inline constexpr double kPlainDragFactor = 0.3;
// A burst of wheel notches is committed this long after its last notch.
inline constexpr int kWheelCommitDelayMs = 100;

// The raw value after moving `delta` (down positive) from `start`.
double draggedValue(double start, double delta, double factor, bool fine);

// The sign of a wheel's vertical delta: one notch is one step.
double wheelNotch(double verticalDelta);

// Number fields: the value limited to the optional bounds.
double clampToRange(double value, std::optional<double> min, std::optional<double> max);
// Number fields: steps of 1 or more show whole numbers (rounded down) unless fine.
double quantizeForStep(double value, bool fine, double step);

// Shared text functions of the number fields.
std::string formatFixed2(double value);
std::optional<double> parseNumber(const std::string& text);

}  // namespace vornakit::ui_kit
