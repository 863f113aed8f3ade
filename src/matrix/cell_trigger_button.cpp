/*
 * Draws one small icon or text button and turns mouse events into the actions of its config.
 * setConfig stores the config first, because resubscribe, the size hint and painting all read
 * config_. resubscribe picks where the animation phase comes from, and setPhase stores each value
 * that iconOpacity and paintEvent then use. Left clicks act on the pointer going down, on its
 * release, or after the double-click interval held in pendingPress_, depending on the config.
 */
#include "matrix/cell_trigger_button.h"

#include <chrono>
#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "ui_kit/blink_clock.h"
#include "ui_kit/help_attach.h"

namespace vornakit::matrix {

CellTriggerButton::CellTriggerButton(ui_kit::UiEnvironment& env, CellTriggerButtonConfig config,
                                     QWidget* parent)
    : QWidget(parent), env_(env) {
  setCursor(Qt::PointingHandCursor);
  // Still display decides whether there is a phase source at all, so a change of it goes through
  // resubscribe and not just a repaint.
  stillWatch_ = env_.stillDisplay.listen([this](bool) { resubscribe(); });
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
  setConfig(std::move(config));
}

void CellTriggerButton::setConfig(CellTriggerButtonConfig config) {
  // A press waiting out the double-click interval survives the owner's rebuilds (the host's next play
  // state): it runs the action that was shown when the user pressed.
  config_ = std::move(config);
  ui_kit::setHelpItemOf(env_, this, config_.helpItem);
  resubscribe();
  updateGeometry();
  update();
}

void CellTriggerButton::resubscribe() {
  // The icon stays at phase 1.0 without a source, which is the case for an inactive cell and for a
  // still display.
  const auto animation = cellTriggerAnimation(config_.state);
  PhaseSource source = PhaseSource::none;
  if (animation != CellTriggerAnimation::none && !env_.stillDisplay.value())
    source = cellTriggerUsesBlinkClock(animation, config_.phase != nullptr) ? PhaseSource::blinkClock
                                                                            : PhaseSource::own;
  // The same source keeps its phase running: leaving the blink clock, even for a moment, could stop it
  // and restart every icon's blinking from the top.
  if (source == phaseSource_ && (source != PhaseSource::own || config_.phase == watchedPhase_)) return;
  phaseSource_ = source;
  watchedPhase_ = source == PhaseSource::own ? config_.phase : nullptr;
  // The old watch ends before the new phase is set, so the former source can no longer overwrite
  // it.
  phaseWatch_.reset();
  if (source == PhaseSource::none) {
    setPhase(1.0);
    return;
  }
  if (source == PhaseSource::blinkClock) {
    setPhase(1.0);
    phaseWatch_ = env_.blinkClock().listen([this](double phase) { setPhase(phase); });
  } else {
    // Takes the stream's present value at once, so the icon need not wait for the next change. A
    // stream without a value counts as phase 1.0.
    setPhase(config_.phase->value().value_or(1.0));
    phaseWatch_ =
        config_.phase->listen([this](const std::optional<double>& phase) { setPhase(phase.value_or(1.0)); });
  }
}

void CellTriggerButton::setPhase(double phase) {
  if (phase == phase_) return;
  phase_ = phase;
  // Content with a text does not blink, so a new phase costs it no repaint.
  if (config_.content.icon && !config_.content.text) update();
}

double CellTriggerButton::iconOpacity() const {
  if (env_.stillDisplay.value()) return 1.0;
  return cellTriggerIconOpacity(cellTriggerAnimation(config_.state), phase_);
}

QColor CellTriggerButton::iconColor() const {
  return cellTriggerIconColor(config_.state, config_.accent, config_.cellColor, env_.currentTheme());
}

QSize CellTriggerButton::sizeHint() const {
  const double side = env_.scaled(24);
  if (!config_.content.text)
    return QSize(static_cast<int>(std::ceil(side)), static_cast<int>(std::ceil(side)));
  QFont font = env_.font(env_.currentTheme().text.label);
  font.setBold(true);
  // The text is measured in bold and the width never falls below the height. With a scale of 1, a
  // text 30 wide gives 38 by 24, and one 10 wide gives 24 by 24.
  const double width = QFontMetricsF(font).horizontalAdvance(*config_.content.text) + env_.scaled(8);
  return QSize(static_cast<int>(std::ceil(std::max(width, side))), static_cast<int>(std::ceil(side)));
}

void CellTriggerButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintCellTrigger(painter, QRectF(rect()), env_, config_.content, config_.state, config_.accent,
                   config_.cellColor, phase_);
}

void CellTriggerButton::run(const std::function<void()>& action) {
  if (action) action();
}

void CellTriggerButton::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::RightButton) return run(config_.onSecondary);
  if (event->button() != Qt::LeftButton) return;
  if (config_.pressOnPointerDown) run(config_.onPress);
}

void CellTriggerButton::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  if (config_.onRelease) {
    // The owner may rebuild the cell, and this button with it, from inside its action.
    const QPointer<CellTriggerButton> alive(this);
    // Runs a copy, since an action that calls setConfig would replace the stored function while it
    // is still running.
    run(std::function<void()>(config_.onRelease));
    if (!alive) return;
  }
  if (releaseEndsDoubleClick_) {
    // The release that ends a double click is no press of its own.
    releaseEndsDoubleClick_ = false;
    return;
  }
  // With pressOnPointerDown the press has already run, and a release outside the button abandons
  // the click.
  if (config_.pressOnPointerDown || !rect().contains(event->position().toPoint())) return;
  if (!config_.onDoublePress) return run(config_.onPress);
  const auto interval = std::chrono::milliseconds(QApplication::doubleClickInterval());
  pendingPress_ = env_.clock().schedule(interval, [press = config_.onPress] { run(press); });
}

void CellTriggerButton::mouseDoubleClickEvent(QMouseEvent* event) {
  // Without a double-press action the second press of a fast pair counts as an ordinary one, so
  // quick clicking loses no presses.
  if (event->button() != Qt::LeftButton || !config_.onDoublePress) return mousePressEvent(event);
  event->accept();
  // The first click's release left a press waiting; dropping it here keeps a double click from
  // running both actions.
  pendingPress_.reset();
  releaseEndsDoubleClick_ = true;
  run(config_.onDoublePress);
}

}  // namespace vornakit::matrix
