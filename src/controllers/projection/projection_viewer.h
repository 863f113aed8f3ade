#pragma once
// The body of the Projection page: the projected unit's layout drawn on a canvas that fits it into the
// space given, labelled with the live routes of its mappings in view mode and with the mapping names in
// the edit modes, where the controls are tapped, long-pressed, dragged and combined through the layout
// editor's rules. With nothing to draw it shows what to do instead; a failed fetch shows its error.
//
//   auto* viewer = new ProjectionViewer(env, container, parent);  // the page's state holders
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <QWidget>

#include "controllers/projection/control_view.h"
#include "controllers/projection/controller_layout.h"
#include "controllers/projection/layout_editor.h"
#include "model/app_settings.h"
#include "model/control_units.h"
#include "platform/async_value.h"
#include "platform/providers.h"
#include "platform/subscription.h"
#include "ui_kit/state_watcher.h"

class QDrag;
class QPainter;
class QStackedLayout;

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::controllers::projection {

// What the layout needs, in layout units: the largest right and bottom edge of its controls.
struct LayoutExtent {
  std::int64_t width = 0;
  std::int64_t height = 0;
  friend bool operator==(const LayoutExtent&, const LayoutExtent&) = default;
};
LayoutExtent layoutExtent(const ControllerLayout& layout);

// Pixels per layout unit so that the extent fits `available`: the smaller ratio; not-a-number when an
// operand is; 1 for an empty layout while editing.
double canvasScale(QSizeF available, LayoutExtent extent, bool editing);

// The labels of a control in view mode, from the routes of its mappings; a control with no or more
// than two mappings has the error text instead.
inline constexpr const char* kMappingCountError = "control elements with no or more than 2 mappings";
struct ControlLabels {
  std::vector<std::optional<QString>> labels;
  std::optional<QString> error;
  friend bool operator==(const ControlLabels&, const ControlLabels&) = default;
};
ControlLabels liveControlLabels(const LayoutControl& control, const model::ControllerRouting& routing);
// In the edit modes: the mapping label of each mapping id (none for an unknown id or one without label).
ControlLabels editControlLabels(const LayoutControl& control, const ProjectionCompartmentData& data);

// The canvas's pan and zoom, kept for as long as the container lives.
struct CanvasTransform {
  double zoom = 1;
  double dx = 0;
  double dy = 0;
  QTransform toQTransform() const { return QTransform(zoom, 0, 0, zoom, dx, dy); }
  friend bool operator==(const CanvasTransform&, const CanvasTransform&) = default;
};
extern const platform::StateProvider<CanvasTransform> projectionCanvasTransformProvider;

// Opens the control editor dialog for a request of the editor's rules (the dialog lives elsewhere;
// unset, a request is only logged). Shared, so that the state can tell one opener from another.
using ControlEditorOpener =
    std::shared_ptr<const std::function<void(QWidget* parent, const ControlEditorRequest& request)>>;
extern const platform::StateProvider<ControlEditorOpener> controlEditorOpenerProvider;

// The page's state holders the viewer shows.
struct ProjectionViewerSources {
  const platform::ProviderOf<platform::AsyncValue<std::optional<ProjectionUnitData>>>* data = nullptr;
  const platform::ProviderOf<std::optional<std::uint32_t>>* projectedUnitId = nullptr;
};

// Everything the canvas draws, as values.
struct CanvasContent {
  ProjectionUnitData data;
  model::ControllerRouting routing;
  model::KnobwireProjectionSettings settings;
  PageMode mode = PageMode::view;
  std::vector<std::string> selection;
};

// The painted canvas: one widget for all controls; a change repaints only the controls it touches.
class ProjectionCanvas : public QWidget {
 public:
  ProjectionCanvas(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   QWidget* parent = nullptr);
  ~ProjectionCanvas() override;

  void setContent(CanvasContent content);
  const CanvasContent& content() const { return content_; }
  double scale() const { return scale_; }
  const CanvasTransform& transform() const { return transform_; }
  void setTransform(const CanvasTransform& transform);
  // Widget position -> canvas position (before pan and zoom), and back.
  QPointF toCanvas(QPointF widgetPoint) const;
  QPointF toWidget(QPointF canvasPoint) const;
  // Where a control is drawn in widget coordinates (its shape, not its labels); empty when unknown.
  QRectF controlRect(const std::string& id) const;
  // The id of the hovering control drawn enlarged while a dragged control may be dropped onto it.
  const std::optional<std::string>& combineTarget() const { return combineTarget_; }
  const std::optional<std::string>& draggedControl() const { return dragged_; }

  // How a control drag runs; tests replace it to deliver the drag's events themselves.
  using DragRunner = std::function<Qt::DropAction(QDrag& drag)>;
  void setDragRunner(DragRunner runner) { dragRunner_ = std::move(runner); }
  static constexpr std::chrono::milliseconds kLongPressDelay{500};
  // Room around the layout for the labels outside its controls, in pixels before zooming.
  static constexpr int kLabelRoom = 40;
  static constexpr std::chrono::milliseconds kZoomSettleDelay{150};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct Item;
  // Canvas (layout pixels, the layout's origin at 0) to widget: the label room, then pan and zoom.
  QTransform contentTransform() const;
  void rebuildItems(bool forceFull);
  Item itemInputs(const LayoutControl& control) const;
  void layOut(Item& item) const;
  void paintItem(QPainter& painter, const Item& item) const;
  QRectF itemBounds(const Item& item) const;  // canvas coordinates, labels included
  void updateCanvasRect(const QRectF& canvasRect);
  const Item* itemAt(QPointF canvasPoint, const std::string* except = nullptr) const;
  const LayoutControl* controlOf(const std::string& id) const;
  void startControlDrag(const std::string& id);
  void setCombineTarget(std::optional<std::string> id);
  void longPressed();
  void openEditor(const std::optional<ControlEditorRequest>& request);
  bool editing() const { return content_.mode != PageMode::view; }

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  CanvasContent content_;
  std::vector<Item> items_;
  double scale_ = 1;
  CanvasTransform transform_;
  // Gesture state.
  std::optional<std::string> pressed_;
  QPointF pressPoint_;  // widget coordinates
  QPointF grabOffset_;  // canvas coordinates: pointer minus the pressed control's top-left
  LongPressRule longPress_;
  platform::Subscription longPressTimer_;
  std::optional<QPointF> panFrom_;
  std::optional<std::string> dragged_;
  std::optional<std::string> combineTarget_;
  DragRunner dragRunner_;
  bool zoomSettling_ = false;
  platform::Subscription zoomSettle_;
  platform::Subscription lookWatch_;
};

// The palette's item: a small control view labelled with the mapping label, in the projection's look.
QWidget* controlViewPaletteItem(ui_kit::UiEnvironment& env, const model::KnobwireProjectionSettings& settings,
                                const QString& label, QWidget* parent);

// Makes the Projection page draw with this viewer and these palette items.
void installProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);

// The viewer: the canvas, or the panel that stands in for it.
class ProjectionViewer : public QWidget {
 public:
  // Shows the page's projection data and projected unit.
  ProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   QWidget* parent = nullptr);
  ProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                   ProjectionViewerSources sources, QWidget* parent = nullptr);
  ~ProjectionViewer() override;

  enum class Shows { loading, error, noUnit, nothingToProject, buildLayout, canvas };
  Shows shows() const { return shows_; }
  // The canvas while it is shown, else null.
  ProjectionCanvas* canvas() const;
  // The shown panel (the stand-in for the canvas), else null.
  QWidget* panel() const { return panel_; }

 private:
  void refresh();
  void showState(Shows kind, const QString& errorText = {});
  void watchRouting(std::optional<std::uint32_t> unitId);

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  ProjectionViewerSources sources_;
  QStackedLayout* stack_;
  ProjectionCanvas* canvas_;
  QWidget* panel_ = nullptr;
  Shows shows_ = Shows::loading;
  QString shownError_;
  std::exception_ptr reportedError_;
  std::optional<std::uint32_t> routingUnit_;
  bool routingWatched_ = false;
  platform::Subscription routingWatch_;
  platform::Subscription stateWatch_;
  platform::Subscription holderWatch_;
  ui_kit::StateWatcher watcher_{[this] { refresh(); }};  // last: it goes first
};

}  // namespace vornakit::controllers::projection
