#include "matrix/grid_scroll_state.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>

namespace vornakit::matrix {

namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);

double bezier(double a, double b, double t) {
  // One coordinate of the curve with end points 0 and 1 and control values a and b.
  const double u = 1 - t;
  return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

}  // namespace

double cubicBezierTiming(double x1, double y1, double x2, double y2, double x) {
  x = std::clamp(x, 0.0, 1.0);
  if (x == 0.0 || x == 1.0) return x;
  // x(t) is monotonic for control x values in [0, 1]: bisect for t, then take y(t).
  double lo = 0, hi = 1, t = x;
  for (int i = 0; i < 60; ++i) {
    t = (lo + hi) / 2;
    if (bezier(x1, x2, t) < x) {
      lo = t;
    } else {
      hi = t;
    }
  }
  return bezier(y1, y2, (lo + hi) / 2);
}

double easeTiming(double x) {
  return cubicBezierTiming(0.25, 0.1, 0.25, 1.0, x);
}

ScrollController::ScrollController(ui_kit::Clock& clock, double initialOffset,
                                   std::function<double()> attachOffset)
    : clock_(clock), offset_(initialOffset), attachOffset_(std::move(attachOffset)) {}

ScrollController::~ScrollController() {
  detach();
}

void ScrollController::detach() {
  QObject::disconnect(barConnection_);
  QObject::disconnect(rangeConnection_);
  bar_ = nullptr;
}

void ScrollController::attach(QScrollBar* bar) {
  detach();
  if (!bar) return;
  bar_ = bar;
  barConnection_ =
      QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) { barMoved(value); });
  // A view's range often grows only after its first layout: catch up with the wanted offset then.
  rangeConnection_ = QObject::connect(bar, &QScrollBar::rangeChanged, bar, [this](int, int) {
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
  offset_ = bar_->value();
}

void ScrollController::jumpTo(double offset) {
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

void ScrollController::step() {
  const auto elapsed = std::chrono::duration<double>(clock_.now() - animationStart_).count();
  const double progress = elapsed / std::chrono::duration<double>(kScrollAnimationDuration).count();
  const double value = animationFrom_ + (animationTo_ - animationFrom_) * easeTiming(progress);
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

GridScrollState::GridScrollState(ui_kit::Clock& clock) {
  for (int i = 0; i < 3; ++i) addLinkedController(horizontal, clock);
  for (int i = 0; i < 2; ++i) addLinkedController(vertical, clock);
}

}  // namespace vornakit::matrix
