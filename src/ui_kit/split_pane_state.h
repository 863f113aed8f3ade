#pragma once
// The state the app keeps for a two-area split: its areas (sizes and minimums), collapsing and restoring one
// pane, and several split views that show the same division kept in step through a shared layout.
//
//   auto state = initSplitPaneState(true, 150, 300);   // second pane fixed at 300, at least 150
//   setCollapsedPane(*state, 0);                        // first pane takes all the space
//   setCollapsedPane(*state, std::nullopt);             // back to exactly what was there before
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QSplitter>

#include "platform/listener_list.h"
#include "platform/subscription.h"

namespace vornakit::ui_kit {

struct SplitArea {
  int id = 0;
  std::optional<double> size;  // fixed size in logical pixels; none: flexible
  std::optional<double> minimum;
  double flex = 1;  // weight of a flexible area
  friend bool operator==(const SplitArea&, const SplitArea&) = default;
};

using SplitAreas = std::vector<SplitArea>;

// The facility's controller of one split view: its current areas and listeners to their changes.
class SplitController {
 public:
  explicit SplitController(SplitAreas areas) : areas_(std::move(areas)) {}
  const SplitAreas& areas() const { return areas_; }
  // Replaces the areas and notifies the listeners (a dragged divider does this).
  void setAreas(SplitAreas areas);
  [[nodiscard]] platform::Subscription listen(std::function<void()> listener);

 private:
  SplitAreas areas_;
  std::shared_ptr<platform::ListenerList<>> listeners_;
};

struct SharedSplitLayout {
  SplitAreas areas;
  std::vector<std::shared_ptr<SplitController>> controllers;
  bool syncing = false;
};

struct SplitPaneState {
  std::shared_ptr<SharedSplitLayout> layout;
  std::shared_ptr<SplitController> controller;
  std::optional<SplitAreas> savedAreas;  // present while a pane is collapsed
};

SplitAreas twoAreas(bool secondAreaFixed, double size, std::optional<double> minimum = std::nullopt);

// A controller over the layout's current areas that keeps the layout's other controllers in step.
std::shared_ptr<SplitController> createSplitController(const std::shared_ptr<SharedSplitLayout>& layout);

std::unique_ptr<SplitPaneState> initSplitPaneState(bool secondAreaFixed, std::optional<double> minimum,
                                                   double size,
                                                   std::optional<int> maximisedPane = std::nullopt);

// Index 0 gives the first pane all the space, any other index the second; none restores.
void setCollapsedPane(SplitPaneState& state, std::optional<int> maximisedPane);

// Pixel sizes of the areas in a total length: fixed areas get their size (at least their minimum), the
// rest is shared by flex among the flexible ones (each at least its minimum).
std::vector<int> splitPixelSizes(const SplitAreas& areas, int total);

// A split view over a controller: dragging the divider writes the new sizes back as fixed sizes of the
// areas that were fixed, and a change of the controller's areas moves the divider.
class SplitView : public QSplitter {
 public:
  SplitView(std::shared_ptr<SplitController> controller, Qt::Orientation orientation, QWidget* first,
            QWidget* second, QWidget* parent = nullptr);
  SplitController& controller() { return *controller_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void applyAreas();
  void dividerMoved();

  std::shared_ptr<SplitController> controller_;
  platform::Subscription listener_;
  bool applying_ = false;
};

// The shell's vertical split: areas one above the other.
class VerticalSplitView : public SplitView {
 public:
  VerticalSplitView(std::shared_ptr<SplitController> controller, QWidget* top, QWidget* bottom,
                    QWidget* parent = nullptr)
      : SplitView(std::move(controller), Qt::Vertical, top, bottom, parent) {}
};

}  // namespace vornakit::ui_kit
