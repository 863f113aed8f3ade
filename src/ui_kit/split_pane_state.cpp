/*
 * Keeps a two-pane split as data, one fixed area beside one flexible area, and turns it into pixel
 * sizes for a QSplitter. Every change goes through the controller's setAreas, whose listeners copy
 * it to the other controllers of the shared layout and re-apply it in the views. A dragged divider
 * takes the same path back. Two flags, syncing on the layout and applying_ on the view, stop these
 * paths from re-entering themselves.
 */
#include "ui_kit/split_pane_state.h"

#include <algorithm>
#include <cmath>

namespace vornakit::ui_kit {

void SplitController::setAreas(SplitAreas areas) {
  // Stored before notifying, because listeners get no argument and read areas() instead.
  areas_ = std::move(areas);
  if (listeners_) listeners_->notify();
}

platform::Subscription SplitController::listen(std::function<void()> listener) {
  return platform::ListenerList<>::listen(listeners_, std::move(listener));
}

SplitAreas twoAreas(bool secondAreaFixed, double size, std::optional<double> minimum) {
  // The minimum goes only to the fixed area; the flexible one has neither size nor minimum.
  if (secondAreaFixed) return {SplitArea{0, std::nullopt, std::nullopt, 1}, SplitArea{1, size, minimum, 1}};
  return {SplitArea{0, size, minimum, 1}, SplitArea{1, std::nullopt, std::nullopt, 1}};
}

std::shared_ptr<SplitController> createSplitController(const std::shared_ptr<SharedSplitLayout>& layout) {
  auto controller = std::make_shared<SplitController>(layout->areas);
  std::weak_ptr<SharedSplitLayout> weakLayout = layout;
  std::weak_ptr<SplitController> weakController = controller;
  // The listener lives as long as the controller: controllers are never removed from a layout.
  auto subscription = std::make_shared<platform::Subscription>();
  *subscription = controller->listen([weakLayout, weakController, subscription] {
    auto shared = weakLayout.lock();
    auto changed = weakController.lock();
    // Each setAreas in the loop below runs this same listener for the other controller; syncing
    // makes it return there, otherwise the controllers would update each other endlessly.
    if (!shared || !changed || shared->syncing) return;
    shared->syncing = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{shared->syncing};
    // Controllers created later start from these areas.
    shared->areas = changed->areas();
    for (const auto& other : shared->controllers) {
      if (other != changed) other->setAreas(changed->areas());
    }
  });
  layout->controllers.push_back(controller);
  return controller;
}

std::unique_ptr<SplitPaneState> initSplitPaneState(bool secondAreaFixed, std::optional<double> minimum,
                                                   double size, std::optional<int> maximisedPane) {
  auto state = std::make_unique<SplitPaneState>();
  state->layout = std::make_shared<SharedSplitLayout>();
  state->layout->areas = twoAreas(secondAreaFixed, size, minimum);
  // The controller copies the layout's areas, so they must be set first.
  state->controller = createSplitController(state->layout);
  setCollapsedPane(*state, maximisedPane);
  return state;
}

void setCollapsedPane(SplitPaneState& state, std::optional<int> maximisedPane) {
  // savedAreas doubles as the collapsed flag and changes before setAreas notifies. While a pane is
  // collapsed, another index has no effect, so the saved areas are not overwritten by collapsed
  // ones.
  if (!maximisedPane && state.savedAreas) {
    auto saved = std::move(*state.savedAreas);
    state.savedAreas.reset();
    state.controller->setAreas(std::move(saved));
  } else if (maximisedPane && !state.savedAreas) {
    state.savedAreas = state.controller->areas();
    // Index 0 fixes the second area at 0 with no minimum, leaving all the space to the first.
    state.controller->setAreas(twoAreas(*maximisedPane == 0, 0));
  }
}

std::vector<int> splitPixelSizes(const SplitAreas& areas, int total) {
  std::vector<int> sizes(areas.size(), 0);
  double fixed = 0;
  double flexSum = 0;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].size) {
      sizes[i] = static_cast<int>(std::lround(std::max(*areas[i].size, areas[i].minimum.value_or(0))));
      fixed += sizes[i];
    } else {
      flexSum += std::max(0.0, areas[i].flex);
    }
  }
  // With a total of 1000 and one area fixed at 300, 700 remains; with a total of 200, nothing
  // remains and the fixed area keeps its 300.
  const double rest = std::max(0.0, total - fixed);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].size) continue;
    const double share = flexSum > 0 ? rest * std::max(0.0, areas[i].flex) / flexSum : 0;
    // Rounded separately, so the sum can miss the total: two equal areas in 5 get 3 each.
    sizes[i] = static_cast<int>(std::lround(std::max(share, areas[i].minimum.value_or(0))));
  }
  return sizes;
}

SplitView::SplitView(std::shared_ptr<SplitController> controller, Qt::Orientation orientation, QWidget* first,
                     QWidget* second, QWidget* parent)
    : QSplitter(orientation, parent), controller_(std::move(controller)) {
  setChildrenCollapsible(true);
  addWidget(first);
  addWidget(second);
  listener_ = controller_->listen([this] { applyAreas(); });
  connect(this, &QSplitter::splitterMoved, this, [this] { dividerMoved(); });
  // Needs both widgets added, since applyAreas looks them up by index.
  applyAreas();
}

void SplitView::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  applyAreas();
}

void SplitView::applyAreas() {
  const auto& areas = controller_->areas();
  if (areas.size() != 2) return;
  applying_ = true;
  for (int i = 0; i < 2; ++i) {
    QWidget* w = widget(i);
    const int minimum = static_cast<int>(std::lround(areas[static_cast<std::size_t>(i)].minimum.value_or(0)));
    if (orientation() == Qt::Horizontal) {
      w->setMinimumWidth(minimum);
    } else {
      w->setMinimumHeight(minimum);
    }
    setStretchFactor(i, areas[static_cast<std::size_t>(i)].size ? 0 : 1);
  }
  // The handle takes space that belongs to neither pane.
  const int total = (orientation() == Qt::Horizontal ? width() : height()) - handleWidth();
  const auto pixels = splitPixelSizes(areas, std::max(0, total));
  setSizes({pixels[0], pixels[1]});
  applying_ = false;
}

void SplitView::dividerMoved() {
  if (applying_) return;
  const QList<int> now = sizes();
  SplitAreas areas = controller_->areas();
  if (areas.size() != 2 || now.size() != 2) return;
  for (std::size_t i = 0; i < 2; ++i) {
    // Flexible areas stay flexible: dragging 700/300 to 650/350 with the second fixed stores only
    // 350.
    if (areas[i].size) areas[i].size = now[static_cast<qsizetype>(i)];
  }
  controller_->setAreas(std::move(areas));
}

}  // namespace vornakit::ui_kit
