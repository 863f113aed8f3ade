#pragma once
// A child whose opacity blinks by a phase: pulsating (a triangle between 0.5 and 1, period 2), falling (from
// 1 down to 0.25, period 2) or fast blinking (four falls per unit). The phase comes from the view's own
// stream or from the app-wide blink clock; while the shell draws still, the child is shown as it is.
#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

class QGraphicsOpacityEffect;

namespace vornakit::ui_kit {

enum class BlinkMode { off, pulsating, falling, fastBlinking };

double blinkOpacity(BlinkMode mode, double phase);

// A stream of phase values (its newest value is the phase); none before the first item.
using PhaseStream = platform::ObservableValue<std::optional<double>>;

class BlinkingIcon : public QWidget {
 public:
  // `ownPhase` (not owned) is used unless the mode is fastBlinking; otherwise the blink clock.
  BlinkingIcon(UiEnvironment& env, QWidget* child, BlinkMode mode, PhaseStream* ownPhase = nullptr,
               QWidget* parent = nullptr);
  void setMode(BlinkMode mode);
  BlinkMode mode() const { return mode_; }
  // The opacity the child is drawn with now.
  double currentOpacity() const { return opacity_; }
  QWidget* child() const { return child_; }

 private:
  void resubscribe();
  void applyPhase(double phase);

  UiEnvironment& env_;
  QWidget* child_;
  BlinkMode mode_;
  PhaseStream* ownPhase_;
  QGraphicsOpacityEffect* effect_ = nullptr;
  double opacity_ = 1;
  platform::Subscription phaseWatch_;
  platform::Subscription stillWatch_;
};

// The shell's name: pulsating or off.
using PulsatingView = BlinkingIcon;

}  // namespace vornakit::ui_kit
