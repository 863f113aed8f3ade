#pragma once
// The pan knob and the play-rate knob on the kit's rotary knob, with the mappings between their values
// and the knob's position (0 ... 1). Host values are clamped to the knob's range first.
#include <functional>
#include <optional>

#include <QString>

#include "ui_kit/rotary_knob.h"

namespace vornakit::matrix {

inline constexpr double kMinPlayRate = 0.25;
inline constexpr double kMaxPlayRate = 4.0;

// Pan −1 (left) ... 1 (right) ↔ position 0 ... 1.
double panKnobPosition(double pan);
double panAtKnobPosition(double position);
// "100%L" ... "center" ... "100%R".
QString panKnobLabel(double position);

// Rate 0.25 ... 4.0, piecewise linear so that 1.0 sits in the middle.
double playRateKnobPosition(double rate);
double playRateAtKnobPosition(double position);
// The rate with two decimals and "x": "1.00x".
QString playRateKnobLabel(double position);

// A rotary knob whose value is a pan or a play rate; its colour follows the theme.
class ValueKnob : public ui_kit::RotaryKnob {
 public:
  // Pan: the change operation receives the new pan.
  static ValueKnob* pan(ui_kit::UiEnvironment& env, double pan, std::function<void(double)> onChanged,
                        QWidget* parent = nullptr);
  // Play rate: without a change operation the knob is disabled.
  static ValueKnob* playRate(ui_kit::UiEnvironment& env, double rate, std::function<void(double)> onChanged,
                             QWidget* parent = nullptr);

  // A new value from the host (pan or rate, as the knob was made).
  void setValue(double value);

 private:
  ValueKnob(ui_kit::UiEnvironment& env, ui_kit::RotaryKnobConfig config,
            std::function<double(double)> toPosition, QWidget* parent);
  void followTheme();

  ui_kit::UiEnvironment& env_;
  std::function<double(double)> toPosition_;
  platform::Subscription themeWatch_;
};

}  // namespace vornakit::matrix
