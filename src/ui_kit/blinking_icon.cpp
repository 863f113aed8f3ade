/*
 * Fades a child widget through an opacity effect that follows a phase. Construction, setMode() and
 * changes of the still display all go through resubscribe(), which picks the phase source; phases
 * from either source end in applyPhase().
 */
#include "ui_kit/blinking_icon.h"

#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

#include "ui_kit/blink_clock.h"

namespace vornakit::ui_kit {

namespace {
double positiveMod(double x, double m) {
  const double r = std::fmod(x, m);
  return r < 0 ? r + m : r;
}
}  // namespace

double blinkOpacity(BlinkMode mode, double x) {
  switch (mode) {
    case BlinkMode::off:
      return 1;
    case BlinkMode::pulsating: {
      // The quarter shift puts the peak at phase 0.75 and the trough at 1.75; phase 0 gives a =
      // 0.125, then 0.25, and an opacity of 0.625.
      double a = positiveMod(x + 0.25, 2) / 2;
      a = a > 0.5 ? 2 * (1 - a) : 2 * a;
      return 0.5 + 0.5 * a;
    }
    case BlinkMode::falling:
      return 0.25 + 0.75 * (1 - positiveMod(x, 2) / 2);
    case BlinkMode::fastBlinking:
      return 1 - positiveMod(4 * x, 1);
  }
  return 1;
}

BlinkingIcon::BlinkingIcon(UiEnvironment& env, QWidget* child, BlinkMode mode, PhaseStream* ownPhase,
                           QWidget* parent)
    : QWidget(parent), env_(env), child_(child), mode_(mode), ownPhase_(ownPhase) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child_) {
    layout->addWidget(child_);
    effect_ = new QGraphicsOpacityEffect(child_);
    effect_->setOpacity(1);
    effect_->setEnabled(false);
    child_->setGraphicsEffect(effect_);
  }
  stillWatch_ = env_.stillDisplay.listen([this](bool) { resubscribe(); });
  resubscribe();
}

void BlinkingIcon::setMode(BlinkMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  resubscribe();
}

void BlinkingIcon::resubscribe() {
  // The old source is dropped before the new one is chosen, so two sources never drive the opacity
  // together.
  phaseWatch_.reset();
  if (mode_ == BlinkMode::off || env_.stillDisplay.value()) {
    opacity_ = 1;
    if (effect_) effect_->setEnabled(false);
    return;
  }
  if (effect_) effect_->setEnabled(true);
  if (ownPhase_ && mode_ != BlinkMode::fastBlinking) {
    applyPhase(ownPhase_->value().value_or(1.0));
    phaseWatch_ =
        ownPhase_->listen([this](const std::optional<double>& phase) { applyPhase(phase.value_or(1.0)); });
  } else {
    // The clock sends its first phase with a later tick. Until then phase 1 stands in, at which
    // fast blinking is fully opaque.
    applyPhase(1.0);
    phaseWatch_ = env_.blinkClock().listen([this](double phase) { applyPhase(phase); });
  }
}

void BlinkingIcon::applyPhase(double phase) {
  opacity_ = blinkOpacity(mode_, phase);
  if (effect_) effect_->setOpacity(opacity_);
}

}  // namespace vornakit::ui_kit
