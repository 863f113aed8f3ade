#pragma once
// The scroll views of the matrix page that move together: the header row, the slot grid and the track
// panel row sideways; the scene rows and the slot grid up and down. Each view attaches its scroll bar
// to a controller of a linked group; scrolling one jumps the others to the same pixel offset.
//
//   GridScrollState scroll(env.clock());
//   scroll.gridHorizontal().attach(grid->horizontalScrollBar());
//   scroll.headerRow().attach(headerRow->horizontalScrollBar());  // starts at the group's offset
//   scroll.headerRow().animateTo(303);                              // 300 ms, CSS "ease"
//
// GUI thread only. Controllers are only added, never removed; a scroll bar that goes away detaches.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QEasingCurve>
#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>

#include "platform/listener_list.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

class QAbstractScrollArea;

namespace vornakit::matrix {

// The y of the cubic Bézier timing curve through (0, 0), (x1, y1), (x2, y2), (1, 1) at progress x
// (clamped to [0, 1]).
double cubicBezierTiming(double x1, double y1, double x2, double y2, double x);
// CSS "ease": (0.25, 0.1, 0.25, 1.0).
double easeTiming(double x);

inline constexpr std::chrono::milliseconds kScrollAnimationDuration{300};

class ScrollController {
 public:
  // `attachOffset` gives the offset that a newly attached position moves to (default: this one's).
  explicit ScrollController(ui_kit::Clock& clock, double initialOffset = 0.0,
                            std::function<double()> attachOffset = {});
  ~ScrollController();
  ScrollController(const ScrollController&) = delete;
  ScrollController& operator=(const ScrollController&) = delete;

  // Attaches a scroll position (replacing the one before) and moves it to the controller's offset.
  void attach(QScrollBar* bar);
  void attach(QAbstractScrollArea* area, Qt::Orientation orientation);
  bool hasPosition() const { return bar_ != nullptr; }
  QScrollBar* scrollBar() const { return bar_; }

  // The last offset in pixels, also while nothing is attached.
  double offset() const { return offset_; }
  // Of the attached position: its largest offset and the visible extent (0 without one).
  double maxOffset() const;
  double viewportExtent() const;

  // Moves at once; stops a running animation. Without a position only the offset is kept.
  void jumpTo(double offset);
  // Moves over 300 ms along the ease curve, paced by the clock.
  void animateTo(double offset);
  bool isAnimating() const { return ticker_.active(); }

  // Runs after every change of the offset (scrolled by the user, a jump or an animation step).
  [[nodiscard]] platform::Subscription listen(std::function<void()> listener);

 private:
  void barMoved(int value);
  // Moves the bar, remembering the offset wanted until the bar's range allows it.
  void moveBar(double offset);
  void step();
  void detach();

  ui_kit::Clock& clock_;
  double offset_;
  std::function<double()> attachOffset_;
  QPointer<QScrollBar> bar_;
  QMetaObject::Connection barConnection_;
  QMetaObject::Connection rangeConnection_;
  double wanted_ = 0;
  bool movingBar_ = false;
  std::shared_ptr<platform::ListenerList<>> listeners_ = std::make_shared<platform::ListenerList<>>();
  QEasingCurve curve_;
  double animationFrom_ = 0;
  double animationTo_ = 0;
  ui_kit::Clock::TimePoint animationStart_{};
  platform::Subscription ticker_;
};

struct LinkedScrollGroup {
  double offset = 0.0;
  bool syncing = false;
  // In order of creation.
  std::vector<std::unique_ptr<ScrollController>> controllers;
  std::vector<platform::Subscription> listeners;
};

// A controller that starts at the group's offset and, when it scrolls, jumps the group's other
// attached controllers to its pixel offset (never feeding back into itself).
ScrollController& addLinkedController(LinkedScrollGroup& group, ui_kit::Clock& clock);

class GridScrollState {
 public:
  explicit GridScrollState(ui_kit::Clock& clock);
  // The groups' listeners refer to the groups by address.
  GridScrollState(const GridScrollState&) = delete;
  GridScrollState& operator=(const GridScrollState&) = delete;

  // Distance from one column (row) to the next: cell width (height) + 1; none until the body is built.
  std::optional<double> columnPitch;
  std::optional<double> rowPitch;

  LinkedScrollGroup horizontal;  // header row, slot grid, track panel row
  LinkedScrollGroup vertical;    // scene rows, slot grid

  ScrollController& headerRow() { return *horizontal.controllers[0]; }
  ScrollController& gridHorizontal() { return *horizontal.controllers[1]; }
  ScrollController& trackRow() { return *horizontal.controllers[2]; }
  ScrollController& sceneRows() { return *vertical.controllers[0]; }
  ScrollController& gridVertical() { return *vertical.controllers[1]; }
};

// Where `keepCellVisible` scrolls for cell `index`: none while the cell counts as visible (also when only
// its start shows at the far edge); otherwise the offset that makes it the first cell in view (when it lies
// before) or the last (when it lies after).
std::optional<double> keepVisibleOffset(std::int64_t index, double offset, double viewport, double pitch);

// Animates `controller` so that cell `index` comes into view; does nothing without an index, without an
// attached position, without a positive pitch, or when the cell is already in view.
void keepCellVisible(std::optional<std::int64_t> index, ScrollController& controller, double pitch);

}  // namespace vornakit::matrix
