/*
 * Keeps linked scroll bars at the same pixel offset and animates their moves. A controller tracks
 * the bar's actual offset apart from the wanted one, which a short range may hold back. Bar
 * signals, jumps and clock ticks lead to a changed offset that notifies listeners; in a linked
 * group the listener stores that offset and jumps the other attached bars, with a flag to stop the
 * echo. A group must keep its address while its controllers live.
 */
#include "matrix/grid_scroll_state.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>

namespace vornakit::matrix {

namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);

QEasingCurve cubicBezierCurve(double x1, double y1, double x2, double y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve;
}

}  // namespace

double cubicBezierTiming(double x1, double y1, double x2, double y2, double x) {
  return cubicBezierCurve(x1, y1, x2, y2).valueForProgress(std::clamp(x, 0.0, 1.0));
}

double easeTiming(double x) {
  return cubicBezierTiming(0.25, 0.1, 0.25, 1.0, x);
}

ScrollController::ScrollController(ui_kit::Clock& clock, double initialOffset,
                                   std::function<double()> attachOffset)
    : clock_(clock),
      offset_(initialOffset),
      attachOffset_(std::move(attachOffset)),
      curve_(cubicBezierCurve(0.25, 0.1, 0.25, 1.0)) {}

ScrollController::~ScrollController() {
  // The bar can outlive the controller, and its connections capture this, so they must be cut
  // here.
  detach();
}

void ScrollController::detach() {
  QObject::disconnect(barConnection_);
  QObject::disconnect(rangeConnection_);
  bar_ = nullptr;
}

void ScrollController::attach(QScrollBar* bar) {
  // The old bar is let go first, so a null bar simply detaches.
  detach();
  if (!bar) return;
  bar_ = bar;
  barConnection_ =
      QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) { barMoved(value); });
  // A view's range often grows only after its first layout: catch up with the wanted offset then.
  rangeConnection_ = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [this](int, int) {
    // With 303 wanted and a maximum of 0 the bar stays at 0; once the maximum grows to 500, it
    // moves to 303.
    if (bar_ && bar_->value() != std::lround(wanted_)) moveBar(wanted_);
  });
  moveBar(attachOffset_ ? attachOffset_() : offset_);
}

void ScrollController::attach(QAbstractScrollArea* area, Qt::Orientation orientation) {
  if (!area) return;
  attach(orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar());
}

double ScrollController::maxOffset() const {
  return bar_ ? bar_->maximum() : 0.0;
}

double ScrollController::viewportExtent() const {
  return bar_ ? bar_->pageStep() : 0.0;
}

void ScrollController::barMoved(int value) {
  // A move made by moveBar may arrive clamped and must not overwrite the wanted offset; a move by
  // the user replaces it.
  if (!movingBar_) wanted_ = value;
  offset_ = value;
  listeners_->notify();
}

void ScrollController::moveBar(double offset) {
  wanted_ = offset;
  movingBar_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{movingBar_};
  bar_->setValue(static_cast<int>(std::lround(offset)));
  // Read back because of rounding and clamping: 303.4 with a maximum of 200 gives an offset of
  // 200, while 303.4 stays wanted.
  offset_ = bar_->value();
}

void ScrollController::jumpTo(double offset) {
  // Ended first, or the next tick would pull the offset back onto the animation's path.
  ticker_.reset();
  if (!bar_) {
    if (offset == offset_) return;
    offset_ = offset;
    listeners_->notify();
    return;
  }
  // A changed value notifies through barMoved; a clamped one keeps the bar's.
  moveBar(offset);
}

void ScrollController::animateTo(double offset) {
  animationFrom_ = offset_;
  animationTo_ = offset;
  animationStart_ = clock_.now();
  if (offset == offset_) {
    ticker_.reset();
    return;
  }
  ticker_ = clock_.every(kFrame, [this] { step(); });
}

// Progress comes from elapsed time, so late ticks skip ahead instead of stretching the run. From 0
// to 303, 150 ms gives progress 0.5, a curve value of about 0.8 and an offset near 243.
void ScrollController::step() {
  const auto elapsed = std::chrono::duration<double>(clock_.now() - animationStart_).count();
  const double progress = elapsed / std::chrono::duration<double>(kScrollAnimationDuration).count();
  const double value =
      animationFrom_ + (animationTo_ - animationFrom_) * curve_.valueForProgress(std::min(progress, 1.0));
  const bool done = progress >= 1.0;
  if (bar_) {
    moveBar(value);
  } else if (value != offset_) {
    offset_ = value;
    listeners_->notify();
  }
  if (done) ticker_.reset();
}

platform::Subscription ScrollController::listen(std::function<void()> listener) {
  return platform::ListenerList<>::listen(listeners_, std::move(listener));
}

ScrollController& addLinkedController(LinkedScrollGroup& group, ui_kit::Clock& clock) {
  auto controller =
      std::make_unique<ScrollController>(clock, group.offset, [&group] { return group.offset; });
  ScrollController& scrolled = *controller;
  group.listeners.push_back(scrolled.listen([&group, &scrolled] {
    // A jumped controller notifies too. Without this return, one clamped at 300 would pull a group
    // scrolled to 500 back to 300.
    if (group.syncing) return;
    group.syncing = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{group.syncing};
    group.offset = scrolled.offset();
    for (auto& other : group.controllers) {
      if (other.get() == &scrolled || !other->hasPosition()) continue;
      other->jumpTo(scrolled.offset());
    }
  }));
  group.controllers.push_back(std::move(controller));
  return scrolled;
}

std::optional<double> keepVisibleOffset(std::int64_t index, double offset, double viewport, double pitch) {
  if (!(pitch > 0)) return std::nullopt;
  const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(offset / pitch)));
  const auto last =
      std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor((offset + viewport) / pitch)));
  if (first <= index && index <= last) return std::nullopt;
  // With pitch 101, offset 0 and viewport 500, first is 0 and last is 4; index 6 gives target 2,
  // so the offset is 202.
  const std::int64_t target = index < first ? index : index - (last - first);
  return static_cast<double>(target) * pitch;
}

void keepCellVisible(std::optional<std::int64_t> index, ScrollController& controller, double pitch) {
  if (!index || !controller.hasPosition()) return;
  const auto target = keepVisibleOffset(*index, controller.offset(), controller.viewportExtent(), pitch);
  if (target) controller.animateTo(*target);
}

GridScrollState::GridScrollState(ui_kit::Clock& clock) {
  // The accessors index the controllers by creation order, so these counts must cover them.
  for (int i = 0; i < 3; ++i) addLinkedController(horizontal, clock);
  for (int i = 0; i < 2; ++i) addLinkedController(vertical, clock);
}

}  // namespace vornakit::matrix
