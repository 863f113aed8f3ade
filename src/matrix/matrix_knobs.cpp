/*
 * Converts pan and play-rate values to a knob position in 0 ... 1 and back, and builds rotary
 * knobs on those mappings. The knob's config holds only a position: a host value goes in through
 * toPosition_, and a turn goes through the inverse mapping before the caller's change operation
 * sees it. Both mappings put their neutral value at 0.5, which is also the reset position.
 */
#include "matrix/matrix_knobs.h"

#include <algorithm>
#include <cmath>

#include "ui_kit/styling.h"

namespace vornakit::matrix {

namespace {

// The finite test has to come first, because std::clamp hands a NaN straight back. An infinity
// also gives the fallback, not the nearer end of the range.
double clampedFinite(double value, double low, double high, double fallback) {
  if (!std::isfinite(value)) return fallback;
  return std::clamp(value, low, high);
}

}  // namespace

double panKnobPosition(double pan) {
  return (clampedFinite(pan, -1.0, 1.0, 0.0) + 1.0) / 2.0;
}

double panAtKnobPosition(double position) {
  return 2.0 * clampedFinite(position, 0.0, 1.0, 0.5) - 1.0;
}

QString panKnobLabel(double position) {
  const double x = clampedFinite(position, 0.0, 1.0, 0.5);
  // Position 0.25 reads "50%L". A position just left of the middle, such as 0.499, rounds to
  // "0%L"; only exactly 0.5 reads "center".
  if (x < 0.5) return QString::number(std::lround((1.0 - 2.0 * x) * 100.0)) + QStringLiteral("%L");
  if (x > 0.5) return QString::number(std::lround((x - 0.5) * 2.0 * 100.0)) + QStringLiteral("%R");
  return QStringLiteral("center");
}

double playRateKnobPosition(double rate) {
  const double r = clampedFinite(rate, kMinPlayRate, kMaxPlayRate, 1.0);
  // Each side of 1.0 fills half of the travel: rate 2.5 gives 0.5 + 1.5 / 3 / 2 = 0.75, and rate
  // 0.625 gives 0.375 / 0.75 / 2 = 0.25.
  if (r >= 1.0) return 0.5 + (r - 1.0) / (kMaxPlayRate - 1.0) / 2.0;
  return (r - kMinPlayRate) / (1.0 - kMinPlayRate) / 2.0;
}

double playRateAtKnobPosition(double position) {
  const double x = clampedFinite(position, 0.0, 1.0, 0.5);
  if (x >= 0.5) return (x - 0.5) * 2.0 * (kMaxPlayRate - 1.0) + 1.0;
  return x * 2.0 * (1.0 - kMinPlayRate) + kMinPlayRate;
}

QString playRateKnobLabel(double position) {
  return QString::number(playRateAtKnobPosition(position), 'f', 2) + QStringLiteral("x");
}

ValueKnob::ValueKnob(ui_kit::UiEnvironment& env, ui_kit::RotaryKnobConfig config,
                     std::function<double(double)> toPosition, QWidget* parent)
    : ui_kit::RotaryKnob(env, std::move(config), parent), env_(env), toPosition_(std::move(toPosition)) {
  followTheme();
  themeWatch_ = env.watchLook([this] { followTheme(); });
}

void ValueKnob::followTheme() {
  const QColor color = ui_kit::surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 2);
  if (knobConfig().color == color) return;
  auto config = knobConfig();
  config.color = color;
  setKnobConfig(std::move(config));
}

// Takes a pan or a rate, not a position; copying the whole config keeps the label and the change
// operation.
void ValueKnob::setValue(double value) {
  auto config = knobConfig();
  config.value = toPosition_(value);
  setKnobConfig(std::move(config));
}

namespace {

// A knob at `position` whose change operation receives the value at the new position.
ui_kit::RotaryKnobConfig mappedKnobConfig(double position, QString (*label)(double),
                                          double (*valueAt)(double), std::function<void(double)> onChanged) {
  ui_kit::RotaryKnobConfig config;
  config.value = position;
  config.resetValue = 0.5;
  config.formatLabel = label;
  // Without a caller's operation the config's own stays empty, which playRate tests to disable its
  // knob.
  if (onChanged)
    config.onChanged = [onChanged = std::move(onChanged), valueAt](double x) { onChanged(valueAt(x)); };
  return config;
}

}  // namespace

ValueKnob* ValueKnob::pan(ui_kit::UiEnvironment& env, double pan, std::function<void(double)> onChanged,
                          QWidget* parent) {
  return new ValueKnob(
      env, mappedKnobConfig(panKnobPosition(pan), panKnobLabel, panAtKnobPosition, std::move(onChanged)),
      panKnobPosition, parent);
}

ValueKnob* ValueKnob::playRate(ui_kit::UiEnvironment& env, double rate, std::function<void(double)> onChanged,
                               QWidget* parent) {
  auto* knob = new ValueKnob(env,
                             mappedKnobConfig(playRateKnobPosition(rate), playRateKnobLabel,
                                              playRateAtKnobPosition, std::move(onChanged)),
                             playRateKnobPosition, parent);
  knob->setEnabled(static_cast<bool>(knob->knobConfig().onChanged));
  return knob;
}

}  // namespace vornakit::matrix
