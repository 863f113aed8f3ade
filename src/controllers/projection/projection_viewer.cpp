/*
 * Draws a unit's control layout on a canvas that can be panned and zoomed, and turns gestures made
 * in the edit modes into changes of that layout. ProjectionViewer listens to the providers, the
 * editor state and the layout holder; its refresh() picks either a message panel or the canvas and
 * hands the canvas a complete CanvasContent. ProjectionCanvas turns that content into items, keeps
 * their drawings and paints them. A tap, long press or drop does not touch the items: it goes to
 * the editor state or the holder, whose notification schedules the next refresh. Pointers into the
 * item list therefore hold only until the next rebuild, while control ids can be kept longer.
 */
#include "controllers/projection/projection_viewer.h"

#include "controllers/projection/control_editor_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "controllers/projection/palette_view.h"
#include "controllers/projection/projection_page.h"
#include "controllers/projection/projection_state.h"
#include "generated/commands.pb.h"
#include "host_api/global_state.h"
#include "host_api/instance_commands.h"
#include "platform/error_sink.h"
#include "platform/logger.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {

// Pan and zoom live in the container rather than in the widget, so a canvas created later starts
// where the previous one was left: the constructor reads this value and setTransform() writes it
// back.
const platform::StateProvider<CanvasTransform> projectionCanvasTransformProvider{
    "projectionCanvasTransformProvider", [] { return CanvasTransform{}; }};
// Empty until installProjectionViewer() sets it; openEditor() then only logs the request.
const platform::StateProvider<ControlEditorOpener> controlEditorOpenerProvider{
    "controlEditorOpenerProvider", [] { return ControlEditorOpener{}; }};

namespace {

// The limits are applied in setTransform() and also in wheelEvent(), which needs the limited zoom
// before it can work out the matching offset.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 8;
constexpr double kCombineHoverScale = 2.0;
constexpr double kSelectionTintOpacity = 0.4;
// Fewer grid lines than this pitch in pixels would only grey the canvas.
constexpr double kMinGridPitch = 4;
// Controls larger than this (device pixels, at a high zoom) are drawn directly instead of cached.
constexpr double kMaxCachedPixels = 1024.0 * 1024.0;
// The longer side of a drag picture, in pixels, beyond which startControlDrag() shrinks it.
constexpr double kMaxFeedbackExtent = 1024;

// Without routes there is no label at all, which callers can tell apart from a route whose label
// is empty text.
std::optional<QString> summaryOf(const std::vector<model::ControllerRoute>& routes) {
  if (routes.empty()) return std::nullopt;
  return QString::fromStdString(model::routeLabel(routes));
}

// The result refers into the given routing, or to a shared empty list for an unknown mapping id,
// so it must not outlive the routing passed in.
const std::vector<model::ControllerRoute>& routesOf(const model::ControllerRouting& routing,
                                                    const std::string& mappingId) {
  static const std::vector<model::ControllerRoute> none;
  const auto found = routing.routes.find(mappingId);
  return found == routing.routes.end() ? none : found->second;
}

// canvasScale() can answer NaN, infinity or zero for an empty layout or a tiny widget. Nothing is
// laid out or painted at such a scale.
bool usable(double scale) {
  return std::isfinite(scale) && scale > 0;
}

// Serves both the hit test and the selection tint, so that the area that reacts to the pointer is
// the one that gets tinted.
QPainterPath shapePath(const QRectF& rect, ControlShape shape) {
  QPainterPath path;
  if (shape == ControlShape::circle) {
    path.addEllipse(rect);
  } else {
    path.addRoundedRect(rect, 10, 10);
  }
  return path;
}

}  // namespace

// The extent is measured from the layout's origin, not from the leftmost control, so free space to
// the left and above counts. Controls at x 10 with width 50 and at x 100 with width 30 give a
// width of 130. The sums are made in 64 bits, so large coordinates do not overflow a narrower
// type.
LayoutExtent layoutExtent(const ControllerLayout& layout) {
  LayoutExtent extent;
  for (const auto& control : layout.controls) {
    // A circle is as high as it is wide.
    const std::int64_t height = control.shape == ControlShape::circle ? control.width : control.height;
    extent.width = std::max(extent.width, std::int64_t{control.x} + control.width);
    extent.height = std::max(extent.height, std::int64_t{control.y} + height);
  }
  return extent;
}

// The largest scale at which the whole extent still fits. 800 by 600 available for an extent of
// 400 by 200 gives the ratios 2 and 3, hence 2. An empty layout in editing gets 1, because a drop
// needs a finite scale to be turned into a layout point.
double canvasScale(QSizeF available, LayoutExtent extent, bool editing) {
  if (editing && extent.width == 0 && extent.height == 0) return 1;
  const double rx = available.width() / static_cast<double>(extent.width);
  const double ry = available.height() / static_cast<double>(extent.height);
  // Zero divided by zero gives NaN, and std::min with a NaN depends on the order of its arguments,
  // so the case is settled before comparing.
  if (std::isnan(rx) || std::isnan(ry)) return std::numeric_limits<double>::quiet_NaN();
  return std::min(rx, ry);
}

// A single mapping fills up to two labels: its first route, then a summary of the remaining ones.
// With two mappings each has its own label. Other counts give the error text in place of labels.
ControlLabels liveControlLabels(const LayoutControl& control, const model::ControllerRouting& routing) {
  ControlLabels out;
  if (control.mappings.size() == 1) {
    const auto& routes = routesOf(routing, control.mappings[0]);
    if (routes.empty()) return out;
    out.labels.push_back(QString::fromStdString(routes.front().label));
    if (routes.size() > 1) out.labels.push_back(summaryOf({routes.begin() + 1, routes.end()}));
  } else if (control.mappings.size() == 2) {
    // A mapping without routes keeps its empty slot, so the label of the second mapping does not
    // move into the first position.
    out.labels = {summaryOf(routesOf(routing, control.mappings[0])),
                  summaryOf(routesOf(routing, control.mappings[1]))};
  } else {
    out.error = QString::fromLatin1(kMappingCountError);
  }
  return out;
}

// Shows mapping names instead of routes, one slot per mapping whatever their number. An id that is
// not in the data, or a mapping without a label, leaves its slot empty.
ControlLabels editControlLabels(const LayoutControl& control, const ProjectionCompartmentData& data) {
  ControlLabels out;
  for (const auto& id : control.mappings) {
    const auto* mapping = mappingById(data, id);
    const auto label = mapping ? mappingLabel(*mapping) : std::nullopt;
    out.labels.push_back(label ? std::optional(QString::fromStdString(*label)) : std::nullopt);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------

struct ProjectionCanvas::Item {
  LayoutControl control;
  ControlLabels labels;
  bool selected = false;
  // This and the two rectangles below are derived by layOut() from the fields above and the
  // current scale.
  ControlViewLayout view;
  QRectF shape;   // canvas coordinates
  QRectF bounds;  // canvas coordinates, labels included
  // The view as drawn at the zoom and pixel ratio it was drawn for; drawn again when they change.
  mutable QPixmap cache;
  mutable double cacheZoom = 0;
  // Compares only what itemInputs() fills in. The derived fields are still blank in a freshly
  // built item, so comparing them would make every control look changed.
  bool sameInputs(const Item& other) const {
    return control == other.control && labels == other.labels && selected == other.selected;
  }
};

// The long press recogniser gets the platform's drag distance, the same threshold mouseMoveEvent()
// uses for starting a drag.
ProjectionCanvas::ProjectionCanvas(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent)
    : QWidget(parent), env_(env), container_(container), longPress_(QApplication::startDragDistance()) {
  setAcceptDrops(true);
  setMouseTracking(false);
  transform_ = container_.read(projectionCanvasTransformProvider);
  // Theme and fonts go into the laid out views and their cached drawings, so a change of look
  // forces a full rebuild even though the inputs of the items are equal.
  lookWatch_ = env_.watchLook([this] { rebuildItems(true); });
}

// Defined here because Item is a complete type only in this source.
ProjectionCanvas::~ProjectionCanvas() = default;

// Mode and settings affect the look of the controls in general, so a change of either lays out
// everything. Other changes are found control by control in rebuildItems(). The comparison has to
// come before the old content is overwritten.
void ProjectionCanvas::setContent(CanvasContent content) {
  const bool shapeChanged = content.mode != content_.mode || content.settings != content_.settings;
  content_ = std::move(content);
  rebuildItems(shapeChanged);
}

void ProjectionCanvas::setTransform(const CanvasTransform& transform) {
  if (transform == transform_) return;
  const bool zoomed = transform.zoom != transform_.zoom;
  transform_ = transform;
  transform_.zoom = std::clamp(transform_.zoom, kMinZoom, kMaxZoom);
  container_.set(projectionCanvasTransformProvider, transform_);
  if (zoomed) {
    // While the zoom moves the controls are shown from their last drawing, roughly scaled; once it rests they
    // are drawn sharp again.
    zoomSettling_ = true;
    // The callback must ask for a repaint itself: once the wheel rests, no other event would
    // replace the scaled drawings with sharp ones.
    zoomSettle_ =
        env_.clock().schedule(std::chrono::duration_cast<ui_kit::Clock::Duration>(kZoomSettleDelay), [this] {
          zoomSettling_ = false;
          update();
        });
  }
  update();
}

// Canvas coordinates are layout units times scale_, before pan and zoom. Hit tests, grab offsets
// and drops work in them.
QPointF ProjectionCanvas::toCanvas(QPointF widgetPoint) const {
  return contentTransform().inverted().map(widgetPoint);
}

QPointF ProjectionCanvas::toWidget(QPointF canvasPoint) const {
  return contentTransform().map(canvasPoint);
}

// The left factor of a QTransform product is applied first, so the margin for labels is added
// before pan and zoom and grows with the zoom. At zoom 2 without pan, canvas x 10 lands at
// (kLabelRoom + 10) * 2.
QTransform ProjectionCanvas::contentTransform() const {
  return QTransform::fromTranslate(kLabelRoom, kLabelRoom) * transform_.toQTransform();
}

// In widget coordinates and without the labels around the control. An unknown id gives an empty
// rectangle, and so does an unusable scale, since no items exist then.
QRectF ProjectionCanvas::controlRect(const std::string& id) const {
  for (const auto& item : items_) {
    if (item.control.id == id) return contentTransform().mapRect(item.shape);
  }
  return {};
}

// Does the cheap half of building an item, enough for sameInputs() to decide whether layOut() is
// needed. The selection counts only in editMulti, so a selection that is still set in another mode
// is not tinted.
ProjectionCanvas::Item ProjectionCanvas::itemInputs(const LayoutControl& control) const {
  Item item;
  item.control = control;
  item.labels = editing() ? editControlLabels(control, content_.data.compartmentData)
                          : liveControlLabels(control, content_.routing);
  item.selected =
      content_.mode == PageMode::editMulti &&
      std::find(content_.selection.begin(), content_.selection.end(), control.id) != content_.selection.end();
  return item;
}

// Must run before an item is painted or hit tested, and again whenever its inputs, the scale, the
// settings or the look change.
void ProjectionCanvas::layOut(Item& item) const {
  const auto& control = item.control;
  ControlViewSpec spec;
  spec.width = control.width;
  spec.height = control.height;
  spec.shape = control.shape;
  spec.scale = scale_;
  spec.labelOne = control.labelOne;
  spec.labelTwo = control.labelTwo;
  spec.appearance = content_.settings.controlAppearance;
  spec.borderStyle = content_.settings.borderStyle;
  spec.fontSize = content_.settings.fontSize;
  // With an error the labels stay out of the view, but the view is still laid out because its size
  // defines the item's shape.
  if (!item.labels.error) spec.labels = item.labels.labels;
  item.view = layoutControlView(spec, env_.currentTheme());
  // The position is scaled here, while the size comes from a view that was already given the same
  // scale.
  item.shape = QRectF(QPointF(control.x * scale_, control.y * scale_), item.view.size);
  if (item.labels.error) {
    // The message stands where the control would be, with room to be read.
    const QSizeF room(std::max(item.shape.width(), 170.0), std::max(item.shape.height(), 60.0));
    // Centred on the shape: a 100 by 40 control at (0, 0) gets a room of 170 by 60 that starts at
    // (-35, -10).
    item.bounds = QRectF(item.shape.center() - QPointF(room.width(), room.height()) / 2, room);
  } else {
    item.bounds = item.view.bounds.translated(item.shape.topLeft());
  }
  // An empty pixmap makes the next paint draw the control anew; without this the old look would
  // stay on screen at an unchanged zoom.
  item.cache = QPixmap();
}

// Expects the painter's origin at the top-left corner of the item's shape, so that the same code
// serves direct painting, the enlarged combine target and the cache.
void ProjectionCanvas::paintItem(QPainter& painter, const Item& item) const {
  const auto& theme = env_.currentTheme();
  if (item.labels.error) {
    const QRectF room = item.bounds.translated(-item.shape.topLeft());
    painter.setPen(theme.colors.error);
    painter.setFont(env_.font(theme.text.bodySmall));
    painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, *item.labels.error);
  } else {
    paintControlView(painter, item.view);
  }
  // Laid over the finished control and limited to its shape; labels outside the shape stay
  // untinted.
  if (item.selected) {
    painter.fillPath(shapePath(QRectF(QPointF(0, 0), item.shape.size()), item.control.shape),
                     ui_kit::withOpacity(theme.selection, kSelectionTintOpacity));
  }
}

// The area an item really covers, which for the combine target is enlarged around the shape's
// centre. With the centre at 50, bounds from 40 to 60 become 30 to 70. Painting and invalidation
// both use it, so the enlarged edges are neither skipped nor left behind.
QRectF ProjectionCanvas::itemBounds(const Item& item) const {
  if (combineTarget_ && *combineTarget_ == item.control.id) {
    const QPointF c = item.shape.center();
    const QRectF b = item.bounds.translated(-c);
    return QRectF(b.topLeft() * kCombineHoverScale, b.size() * kCombineHoverScale).translated(c);
  }
  return item.bounds;
}

void ProjectionCanvas::updateCanvasRect(const QRectF& canvasRect) {
  // The two extra pixels on each side cover antialiased edges and the rounding of the blit
  // position.
  update(contentTransform().mapRect(canvasRect).toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Compares the new items with the present ones and takes the short way when ids, order and scale
// are the same: then only differing items are laid out, and the others keep their cached drawings.
void ProjectionCanvas::rebuildItems(bool forceFull) {
  const auto& layout = content_.data.compartmentData.customData;
  // A widget smaller than the margins counts as having no room. The scale is then not usable and
  // the item list stays empty.
  const QSizeF available(std::max(0, width() - 2 * kLabelRoom), std::max(0, height() - 2 * kLabelRoom));
  const double scale = canvasScale(available, layoutExtent(layout), editing());
  // NaN never equals itself, so two NaN scales are treated as unchanged explicitly; otherwise each
  // call without a usable scale would cause a full rebuild.
  const bool scaleChanged = !(scale == scale_) && !(std::isnan(scale) && std::isnan(scale_));
  scale_ = scale;
  std::vector<Item> items;
  if (usable(scale_)) {
    items.reserve(layout.controls.size());
    for (const auto& control : layout.controls) items.push_back(itemInputs(control));
  }
  // The order matters as much as the ids, because it decides which control is drawn on top.
  bool sameShape = !forceFull && !scaleChanged && items.size() == items_.size();
  for (std::size_t i = 0; sameShape && i < items.size(); ++i)
    sameShape = items[i].control.id == items_[i].control.id;
  if (!sameShape) {
    for (auto& item : items) layOut(item);
    items_ = std::move(items);
    update();
    return;
  }
  // Only the controls whose look changed are laid out and painted again.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].sameInputs(items_[i])) continue;
    layOut(items[i]);
    // Old and new area are both invalidated, since a moved or shrunk control must also vanish from
    // where it was. This has to happen before the old item is replaced.
    updateCanvasRect(itemBounds(items_[i]));
    updateCanvasRect(itemBounds(items[i]));
    items_[i] = std::move(items[i]);
  }
}

void ProjectionCanvas::resizeEvent(QResizeEvent*) {
  rebuildItems(true);
}

void ProjectionCanvas::paintEvent(QPaintEvent* event) {
  if (!usable(scale_)) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QTransform transform = contentTransform();
  painter.setTransform(transform);
  // The exposed area in canvas coordinates, used to limit the grid lines and to skip controls
  // outside it.
  const QRectF dirty = transform.inverted().mapRect(QRectF(event->rect()));

  const auto& layout = content_.data.compartmentData.customData;
  const double pitch = layout.gridSize * scale_;
  // The limit applies to the half cells: a pitch of 10 gives 5 pixels at zoom 1 and is drawn, but
  // 2.5 at zoom 0.5 and is not. It also keeps a grid size of zero out, whose step of zero would
  // never end the loops below.
  if (editing() && content_.settings.gridEnabled && pitch / 2 * transform_.zoom >= kMinGridPitch) {
    // Lines at every grid cell and lighter ones halfway.
    const QColor major = ui_kit::withOpacity(QColor(Qt::gray), 0.5),
                 minor = ui_kit::withOpacity(QColor(Qt::gray), 0.2);
    const double step = pitch / 2;
    // Lines are numbered from the canvas origin, not from the exposed edge, so a partial repaint
    // meets the lines already on screen. With a step of 20 and an edge at 50 the first number is
    // 2, the line at 40.
    const auto first = [&](double from) { return std::floor(from / step); };
    for (double k = first(dirty.left()); k * step <= dirty.right(); ++k) {
      // Even numbers are whole cells, and this holds for negative ones too: the remainder of -3 is
      // -1, which is not zero and so gives a lighter line. A pen of width 0 stays one pixel wide
      // at any zoom.
      painter.setPen(QPen(std::fmod(k, 2) == 0 ? major : minor, 0));
      painter.drawLine(QPointF(k * step, dirty.top()), QPointF(k * step, dirty.bottom()));
    }
    for (double k = first(dirty.top()); k * step <= dirty.bottom(); ++k) {
      painter.setPen(QPen(std::fmod(k, 2) == 0 ? major : minor, 0));
      painter.drawLine(QPointF(dirty.left(), k * step), QPointF(dirty.right(), k * step));
    }
  }

  const double pixelRatio = devicePixelRatioF();
  for (const auto& item : items_) {
    if (dragged_ && *dragged_ == item.control.id) continue;  // its place stays empty while dragged
    if (!itemBounds(item).intersects(dirty)) continue;
    // The enlarged control is painted directly, because its cache holds the drawing at normal size
    // and is wanted again as soon as the pointer leaves.
    if (combineTarget_ && *combineTarget_ == item.control.id) {
      painter.save();
      painter.translate(item.shape.topLeft());
      const QPointF half(item.shape.width() / 2, item.shape.height() / 2);
      // Moving to the centre, scaling and moving back enlarges the control around its middle
      // instead of its top-left corner.
      painter.translate(half);
      painter.scale(kCombineHoverScale, kCombineHoverScale);
      painter.translate(-half);
      paintItem(painter, item);
      painter.restore();
      continue;
    }
    // A frame blits each control as last drawn; only changed controls are drawn again.
    const QSizeF device = item.bounds.size() * transform_.zoom * pixelRatio;
    // Bounds of 600 by 500 at zoom 2 on a screen with pixel ratio 2 would need 2400 by 2000
    // pixels, well above the limit, so such a control costs a full drawing per paint but no
    // memory.
    if (device.width() * device.height() > kMaxCachedPixels) {
      painter.save();
      painter.translate(item.shape.topLeft());
      paintItem(painter, item);
      painter.restore();
      continue;
    }
    // Reuses a drawing made at another zoom while the zoom is still moving: one cached at 1 and
    // shown at 1.5 is stretched by 1.5. The painter's transform is reset first, as the pixmap
    // already contains its own zoom. A drawing made for another pixel ratio is not reused.
    if (!item.cache.isNull() && item.cacheZoom != transform_.zoom && zoomSettling_ &&
        item.cache.devicePixelRatio() == pixelRatio) {
      const QPointF at = transform.map(item.bounds.topLeft());
      const double k = transform_.zoom / item.cacheZoom;
      painter.save();
      painter.resetTransform();
      painter.translate(at);
      painter.scale(k, k);
      painter.drawPixmap(QPointF(0, 0), item.cache);
      painter.restore();
      continue;
    }
    if (item.cache.isNull() || item.cacheZoom != transform_.zoom ||
        item.cache.devicePixelRatio() != pixelRatio) {
      // Sizes are rounded to whole pixels, so one spare pixel keeps a fraction at the right and
      // bottom edges from being cut off. The minimum avoids a null pixmap, which would be drawn
      // again on each paint.
      item.cache = QPixmap(device.toSize().expandedTo(QSize(1, 1)) + QSize(1, 1));
      // Set before a painter is opened on the pixmap, so that drawing on it is measured in widget
      // units rather than device pixels.
      item.cache.setDevicePixelRatio(pixelRatio);
      item.cache.fill(Qt::transparent);
      item.cacheZoom = transform_.zoom;
      QPainter cachePainter(&item.cache);
      cachePainter.setRenderHint(QPainter::Antialiasing);
      cachePainter.setRenderHint(QPainter::TextAntialiasing);
      cachePainter.scale(transform_.zoom, transform_.zoom);
      // The pixmap starts at the corner of the bounds, so the shape is shifted inward by the room
      // its labels take to the left and above.
      cachePainter.translate(item.shape.topLeft() - item.bounds.topLeft());
      paintItem(cachePainter, item);
    }
    const QPointF at = transform.map(item.bounds.topLeft());
    painter.save();
    painter.resetTransform();
    // Whole pixels keep the blit unscaled and sharp.
    painter.drawPixmap(
        QPointF(std::round(at.x() * pixelRatio) / pixelRatio, std::round(at.y() * pixelRatio) / pixelRatio),
        item.cache);
    painter.restore();
  }
}

// Tests the shape itself, so labels and the empty corners of a circle do not react. During a drag,
// except leaves out the dragged control, which would otherwise hide the one below it.
const ProjectionCanvas::Item* ProjectionCanvas::itemAt(QPointF canvasPoint, const std::string* except) const {
  // The topmost first: later controls are drawn over earlier ones.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (except && it->control.id == *except) continue;
    QRectF shape = it->shape;
    if (combineTarget_ && *combineTarget_ == it->control.id) {
      const QPointF c = shape.center();
      // The target keeps reacting over its enlarged area, so the highlight does not flicker at the
      // original edge. A 100 by 40 shape centred at (50, 20) becomes 200 by 80 from (-50, -20).
      // Subtracting the full width and height is right for a factor of 2 only.
      shape = QRectF(c - QPointF(shape.width(), shape.height()), shape.size() * kCombineHoverScale);
    }
    if (shapePath(shape, it->control.shape).contains(canvasPoint)) return &*it;
  }
  return nullptr;
}

// Points into items_, so callers copy the control before doing anything that may rebuild the
// items. Null when the control is gone.
const LayoutControl* ProjectionCanvas::controlOf(const std::string& id) const {
  for (const auto& item : items_) {
    if (item.control.id == id) return &item.control;
  }
  return nullptr;
}

void ProjectionCanvas::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (event->button() == Qt::MiddleButton) {
    // The middle button pans in every mode, also when pressed over a control.
    panFrom_ = at;
    return;
  }
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPointF canvasPoint = toCanvas(at);
  // In view mode the controls take no gestures: a press pans (a tap is the page's).
  if (const Item* item = editing() ? itemAt(canvasPoint) : nullptr) {
    // The id is kept rather than the item, since a refresh between press and release may replace
    // the items.
    pressed_ = item->control.id;
    pressPoint_ = at;
    // In canvas units from the shape's corner. The drag picture and the drop both use it, so the
    // control lands where it was seen under the pointer.
    grabOffset_ = canvasPoint - item->shape.topLeft();
    longPress_.press(at.x(), at.y());
    longPressTimer_ =
        env_.clock().schedule(std::chrono::duration_cast<ui_kit::Clock::Duration>(kLongPressDelay), [this] {
          platform::runGuarded([this] {
            if (longPress_.expire()) longPressed();
          });
        });
    return;
  }
  panFrom_ = at;
}

void ProjectionCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (pressed_) {
    // Once the pointer has moved too far for a long press its timer is dropped, so that a starting
    // drag does not open an editor as well.
    if (!longPress_.move(at.x(), at.y())) longPressTimer_.reset();
    if ((at - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
      const std::string id = *pressed_;
      // The press is ended before the drag starts, because the drag consumes the button's release
      // and mouseReleaseEvent() would not clear it.
      pressed_.reset();
      longPressTimer_.reset();
      longPress_.release();
      startControlDrag(id);
    }
    return;
  }
  if (panFrom_) {
    const QPointF delta = at - *panFrom_;
    // The start moves along with the pointer, so each event adds only its own distance to the
    // offset.
    panFrom_ = at;
    auto moved = transform_;
    moved.dx += delta.x();
    moved.dy += delta.y();
    setTransform(moved);
  }
}

// A release counts as a tap only if the press neither became a drag, which clears pressed_, nor
// was already used by the long press.
void ProjectionCanvas::mouseReleaseEvent(QMouseEvent* event) {
  panFrom_.reset();
  if (!pressed_ || event->button() != Qt::LeftButton) return;
  const std::string id = *pressed_;
  pressed_.reset();
  longPressTimer_.reset();
  if (longPress_.release()) return;  // the long press has acted
  const auto state = container_.read(layoutEditorStateProvider);
  const LayoutControl* control = controlOf(id);
  // The control may have been removed, or the editor state may have gone, while the button was
  // down; the tap is then dropped.
  if (!state || !control) return;
  QString first;
  for (const auto& item : items_) {
    if (item.control.id == id && !item.labels.labels.empty() && item.labels.labels.front())
      first = *item.labels.labels.front();
  }
  // Copied because the pointer refers into items_ and would not survive a rebuild.
  const LayoutControl tapped = *control;
  openEditor(tapControl(*state, tapped, first.toStdString()));
}

// Leaves pressed_ set: the button is still down, and the later release clears it without acting a
// second time.
void ProjectionCanvas::longPressed() {
  if (!pressed_) return;
  const auto state = container_.read(layoutEditorStateProvider);
  const LayoutControl* control = controlOf(*pressed_);
  if (!state || !control) return;
  const LayoutControl pressed = *control;
  openEditor(longPressControl(*state, pressed));
}

void ProjectionCanvas::openEditor(const std::optional<ControlEditorRequest>& request) {
  if (!request) return;
  if (const auto opener = container_.read(controlEditorOpenerProvider)) {
    (*opener)(this, *request);
  } else {
    platform::Logger::root().fine("No control editor to open for \"" + request->title + "\"");
  }
}

void ProjectionCanvas::wheelEvent(QWheelEvent* event) {
  const QPointF at = event->position();
  if (event->modifiers() & Qt::ControlModifier) {
    // Zoom around the pointer: the canvas point under it stays there.
    const QPointF anchor = transform_.toQTransform().inverted().map(at);
    auto zoomed = transform_;
    // One wheel step of 120 changes the zoom by about 1.2, and a step back undoes it. Limiting it
    // before the offsets are computed keeps the canvas still when the zoom is already at its
    // limit.
    zoomed.zoom = std::clamp(transform_.zoom * std::pow(1.0015, event->angleDelta().y()), kMinZoom, kMaxZoom);
    // Solves offset + anchor * zoom = pointer. With the pointer at 100, going from zoom 1 without
    // offset to zoom 2 gives an offset of -100, and 100 * 2 - 100 is 100 again.
    zoomed.dx = at.x() - anchor.x() * zoomed.zoom;
    zoomed.dy = at.y() - anchor.y() * zoomed.zoom;
    setTransform(zoomed);
  } else {
    // Touchpads report pixels, which are used as they are. A plain wheel gives only angles, of
    // which a step of 120 becomes 40 pixels.
    const QPointF delta =
        event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 3 : QPointF(event->pixelDelta());
    auto moved = transform_;
    moved.dx += delta.x();
    moved.dy += delta.y();
    setTransform(moved);
  }
  event->accept();
}

void ProjectionCanvas::startControlDrag(const std::string& id) {
  const Item* item = nullptr;
  for (const auto& candidate : items_) {
    if (candidate.control.id == id) item = &candidate;
  }
  if (!item) return;
  // Relative to the shape's corner, so labels to the left or above have negative coordinates.
  const QRectF local = item->bounds.translated(-item->shape.topLeft());
  // The feedback follows the zoom, but stays of a size a drag can carry.
  const double largest = std::max(local.width(), local.height()) * transform_.zoom;
  // If the longer side would be 2048 pixels, the zoom is halved. The inner minimum of 1 prevents a
  // division by zero.
  const double zoom = transform_.zoom * std::min(1.0, kMaxFeedbackExtent / std::max(1.0, largest));
  QPixmap feedback((local.size() * zoom).toSize().expandedTo(QSize(1, 1)));
  feedback.fill(Qt::transparent);
  {
    QPainter painter(&feedback);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(zoom, zoom);
    painter.translate(-local.topLeft());
    if (!item->labels.error) paintControlView(painter, item->view);
  }
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setData(QString::fromLatin1(kLayoutControlMimeType), QByteArray::fromStdString(id));
  drag->setMimeData(mime);
  drag->setPixmap(feedback);
  // From the shape's corner to the picture's corner: a grab at (10, 5) with labels reaching out to
  // (-4, -6) gives (28, 22) at zoom 2.
  drag->setHotSpot(((grabOffset_ - local.topLeft()) * zoom).toPoint());
  // Set before the drag runs, as painting leaves this control out and dropEvent() uses it to
  // recognise a drag that began on this canvas.
  dragged_ = id;
  updateCanvasRect(item->bounds);
  QPointer<ProjectionCanvas> self(this);
  if (dragRunner_) {
    dragRunner_(*drag);
  } else {
    drag->exec(Qt::MoveAction);
  }
  drag->deleteLater();
  // The drag runs its own event loop, in which the canvas may be destroyed; its members must not
  // be touched then. The items may have been rebuilt as well, so item is not used after the drag.
  if (!self) return;
  dragged_.reset();
  setCombineTarget(std::nullopt);
  update();
}

// itemBounds() depends on combineTarget_, so each affected control is invalidated once under the
// old target and once under the new one. Going from one control to another repaints the first as
// it shrinks and the second as it grows.
void ProjectionCanvas::setCombineTarget(std::optional<std::string> id) {
  if (id == combineTarget_) return;
  for (const auto& item : items_) {
    if ((combineTarget_ && item.control.id == *combineTarget_) || (id && item.control.id == *id)) {
      const auto before = combineTarget_;
      updateCanvasRect(itemBounds(item));
      combineTarget_ = id;
      updateCanvasRect(itemBounds(item));
      // Restored so that the next affected control in the loop is also measured under the old
      // target first.
      combineTarget_ = before;
    }
  }
  combineTarget_ = std::move(id);
}

void ProjectionCanvas::dragEnterEvent(QDragEnterEvent* event) {
  const auto* mime = event->mimeData();
  if (editing() && (mime->hasFormat(QString::fromLatin1(kMappingIdMimeType)) ||
                    mime->hasFormat(QString::fromLatin1(kLayoutControlMimeType)))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void ProjectionCanvas::dragMoveEvent(QDragMoveEvent* event) {
  const auto* mime = event->mimeData();
  if (!editing()) {
    event->ignore();
    return;
  }
  // Only a dragged control can be combined with another one. A mapping from the palette is
  // accepted anywhere and highlights nothing.
  if (mime->hasFormat(QString::fromLatin1(kLayoutControlMimeType))) {
    const std::string draggedId = mime->data(QString::fromLatin1(kLayoutControlMimeType)).toStdString();
    const auto state = container_.read(layoutEditorStateProvider);
    const LayoutControl* dragged = controlOf(draggedId);
    const Item* target = itemAt(toCanvas(event->position()), &draggedId);
    // A control id that is not among this canvas's items finds no dragged control and so never
    // combines.
    const bool combines = state && dragged && target && canCombineControls(*state, *dragged, target->control);
    setCombineTarget(combines ? std::optional(target->control.id) : std::nullopt);
  }
  event->acceptProposedAction();
}

void ProjectionCanvas::dragLeaveEvent(QDragLeaveEvent*) {
  setCombineTarget(std::nullopt);
}

void ProjectionCanvas::dropEvent(QDropEvent* event) {
  const auto* mime = event->mimeData();
  const auto state = container_.read(layoutEditorStateProvider);
  const auto holder = container_.read(controllerLayoutHolderProvider);
  // Taken before the highlight is cleared, since it decides between combining and moving. What was
  // highlighted at the last move is what gets combined.
  const auto target = combineTarget_;
  setCombineTarget(std::nullopt);
  if (!editing() || !state || !holder) {
    event->ignore();
    return;
  }
  const QPointF at = toCanvas(event->position());
  // The return inside leaves only this function, so the drop is still accepted below after a
  // combine.
  platform::runGuarded([&] {
    if (mime->hasFormat(QString::fromLatin1(kLayoutControlMimeType))) {
      const std::string id = mime->data(QString::fromLatin1(kLayoutControlMimeType)).toStdString();
      if (target) {
        combineControls(*state, *holder, id, *target);
        return;
      }
      // Where the dragged control's top-left corner was dropped.
      const QPointF topLeft = dragged_ && *dragged_ == id ? at - grabOffset_ : at;
      // A position that yields no layout point changes nothing.
      if (const auto point = layoutPointFromCanvas(topLeft.x(), topLeft.y(), scale_))
        moveControls(*state, *holder, id, *point);
    } else if (mime->hasFormat(QString::fromLatin1(kMappingIdMimeType))) {
      const std::string mappingId = mime->data(QString::fromLatin1(kMappingIdMimeType)).toStdString();
      if (const auto point = layoutPointFromCanvas(at.x(), at.y(), scale_))
        addControlForMapping(*holder, mappingId, *point);
    }
  });
  event->setDropAction(Qt::MoveAction);
  event->accept();
}

// ---------------------------------------------------------------------------------------------------

ProjectionViewer::ProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   ProjectionViewerSources sources, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), sources_(sources) {
  stack_ = new QStackedLayout(this);
  stack_->setContentsMargins(0, 0, 0, 0);
  canvas_ = new ProjectionCanvas(env_, container_, this);
  stack_->addWidget(canvas_);
  // The sources are held as pointers, so the providers passed in must outlive the viewer.
  watcher_.watch(container_, *sources_.data, *sources_.projectedUnitId, ui_kit::settingsStateProvider);
  // The provider announces another state object, while the object itself announces changes inside
  // it. Both have to be followed, so the inner listener is set up again for whichever object is
  // current.
  watcher_.watchThrough(container_, layoutEditorStateProvider,
                        [this](const std::shared_ptr<LayoutEditorState>& state, ui_kit::WatchSet&) {
                          stateWatch_ = state ? state->listen([this] { watcher_.schedule(); })
                                              : platform::Subscription();
                        });
  watcher_.watchThrough(container_, controllerLayoutHolderProvider,
                        [this](const std::shared_ptr<ControllerLayoutHolder>& holder, ui_kit::WatchSet&) {
                          holderWatch_ = holder ? holder->listen([this] { watcher_.schedule(); })
                                                : platform::Subscription();
                        });
  // Builds the first view at once instead of waiting for a notification. Whatever was scheduled
  // during the setup is then discarded, as this refresh has already covered it.
  refresh();
  watcher_.discardPending();
}

ProjectionViewer::ProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                   QWidget* parent)
    : ProjectionViewer(env, container,
                       ProjectionViewerSources{&projectionDataProvider, &projectedUnitIdProvider}, parent) {}

ProjectionViewer::~ProjectionViewer() = default;

// Made from the same view and settings as a control on the canvas, but with a fixed size. The font
// is capped to fit the low box: a setting of 20 becomes 14, while 10 stays 10.
QWidget* controlViewPaletteItem(ui_kit::UiEnvironment& env, const model::KnobwireProjectionSettings& settings,
                                const QString& label, QWidget* parent) {
  ControlViewSpec spec;
  spec.shape = ControlShape::rectangle;
  spec.width = 120;
  spec.height = 28;
  spec.labels = {label};
  spec.labelOne = {ControlLabelPosition::center, true, 0};
  spec.appearance = settings.controlAppearance;
  spec.borderStyle = settings.borderStyle;
  spec.fontSize = std::min<std::int64_t>(settings.fontSize, 14);
  return new ControlView(env, std::move(spec), parent);
}

// The stored functions keep pointers to env and container, so both must live as long as these
// functions can be called.
void installProjectionViewer(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  container.set(projectionViewerFactoryProvider,
                std::make_shared<const ProjectionViewerFactory>(
                    [](ui_kit::UiEnvironment& env, platform::ProviderContainer& c,
                       QWidget* parent) -> QWidget* { return new ProjectionViewer(env, c, parent); }));
  auto* c = &container;
  container.set(
      paletteItemFactoryProvider,
      std::make_shared<const PaletteItemFactory>(
          [c](ui_kit::UiEnvironment& env, const ProjectionMapping&, const QString& label, QWidget* parent) {
            // The settings are read when an item is made, so new items follow the settings of that
            // moment.
            return controlViewPaletteItem(
                env, c->read(ui_kit::settingsStateProvider).knobwireProjectionSettings, label, parent);
          }));
  container.set(controlEditorOpenerProvider,
                std::make_shared<const std::function<void(QWidget*, const ControlEditorRequest&)>>(
                    [e = &env, c](QWidget* parent, const ControlEditorRequest& request) {
                      openControlEditorDialog(*e, *c, request, parent);
                    }));
}

// Null while a message panel is shown, although the canvas widget itself exists throughout.
ProjectionCanvas* ProjectionViewer::canvas() const {
  return shows_ == Shows::canvas ? canvas_ : nullptr;
}

void ProjectionViewer::watchRouting(std::optional<std::uint32_t> unitId) {
  // The flag tells the first call from a later one without a unit, as routingUnit_ is empty in
  // both cases. Refreshes for the same unit keep the present subscription.
  if (routingWatched_ && unitId == routingUnit_) return;
  routingWatched_ = true;
  routingUnit_ = unitId;
  routingWatch_ = unitId ? container_.listen(host_api::controllerRoutingProvider(*unitId),
                                             [this](const model::ControllerRouting&) { watcher_.schedule(); })
                         : platform::Subscription();
}

// The checks run from the most general obstacle to the most specific, and the first that applies
// decides the panel. The canvas gets content only after the last of them.
void ProjectionViewer::refresh() {
  platform::Logger::root().fine("Rebuilding ProjectionViewer");
  const auto state = container_.read(layoutEditorStateProvider);
  const auto holder = container_.read(controllerLayoutHolderProvider);
  const auto unitId = container_.read(*sources_.projectedUnitId);
  watchRouting(unitId);
  const bool editing = state && state->isEditing();
  std::optional<ProjectionUnitData> data;
  if (editing) {
    // While editing the holder's copy is drawn, so every edit shows at once.
    if (holder) data = holder->content();
  } else {
    const auto value = container_.read(*sources_.data);
    if (value.isLoading()) return showState(Shows::loading);
    if (value.hasError()) {
      // A refresh for some other reason meets the same error again; it stays on the panel but is
      // reported once.
      if (value.error() != reportedError_) {
        reportedError_ = value.error();
        platform::reportError(value.error());
      }
      return showState(Shows::error, QString::fromStdString(value.errorText()));
    }
    data = value.value();
  }
  if (!data) return showState(Shows::noUnit);
  if (data->compartmentData.mappings.empty()) return showState(Shows::nothingToProject);
  // Not while editing: an empty canvas is then needed as the place to drop the first mapping.
  if (!editing && data->compartmentData.customData.controls.empty()) return showState(Shows::buildLayout);
  CanvasContent content;
  content.data = std::move(*data);
  if (unitId) content.routing = container_.read(host_api::controllerRoutingProvider(*unitId));
  content.settings = container_.read(ui_kit::settingsStateProvider).knobwireProjectionSettings;
  content.mode = state ? state->mode() : PageMode::view;
  if (state) content.selection = state->selectedControlIds();
  canvas_->setContent(std::move(content));
  showState(Shows::canvas);
}

void ProjectionViewer::showState(Shows kind, const QString& errorText) {
  // Refreshes are frequent, so an unchanged panel is kept instead of rebuilt. The check of panel_
  // lets the first call through, when shows_ has a value but no panel was made yet.
  if (kind == shows_ && (panel_ || kind == Shows::canvas) &&
      (kind != Shows::error || errorText == shownError_))
    return;
  shows_ = kind;
  shownError_ = errorText;
  if (panel_) {
    stack_->removeWidget(panel_);
    // Deleted later rather than at once, because the refresh may have been set off by the panel's
    // own link, whose handler would still be running.
    panel_->deleteLater();
    panel_ = nullptr;
  }
  if (kind == Shows::canvas) {
    stack_->setCurrentWidget(canvas_);
    return;
  }
  auto knobwireLink = [this](const QString& target) {
    // False tells the panel that the link was not handled here. The name matches the link target
    // in the instructions below.
    if (target != QLatin1String("knobwire")) return false;
    platform::runGuarded([this] {
      host_api::triggerInstance(host_api::instanceCommandContext(container_),
                                generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN);
    });
    return true;
  };
  ui_kit::MessagePanelConfig config;
  config.centred = true;
  switch (kind) {
    case Shows::loading:
      panel_ = new ui_kit::StatusPanel(env_, QString(), true, this);
      break;
    case Shows::error: {
      auto* label = new QLabel(this);
      // Error texts may contain angle brackets, which automatic format detection could take for
      // markup.
      label->setTextFormat(Qt::PlainText);
      label->setText(errorText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignCenter);
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, env_.currentTheme().colors.error);
      label->setPalette(palette);
      panel_ = label;
      break;
    }
    case Shows::noUnit:
      config.title = QStringLiteral("No unit to project");
      panel_ = new ui_kit::MessagePanel(env_, config, this);
      break;
    case Shows::nothingToProject:
      config.title = QStringLiteral("Nothing to project!");
      config.subtitle =
          QStringLiteral("This unit's controller compartment doesn't contain any projectable mappings.");
      config.body = QStringLiteral(
          "1. Open the controller compartment of this unit in [Vornakit/Knobwire](knobwire)\n"
          "2. Add at least one mapping. Its target must be virtual.\n"
          "3. Press the refresh button on the top-right.\n");
      config.onLink = knobwireLink;
      panel_ = new ui_kit::MessagePanel(env_, config, this);
      break;
    case Shows::buildLayout:
      config.title = QStringLiteral("You can now build a layout!");
      config.subtitle = QStringLiteral("Awesome! The controller compartment contains projectable mappings.");
      config.body = QStringLiteral(
          "**Here's how you build a layout:**\n\n"
          "1. Press the edit button on the top-right.\n"
          "2. Drag the projectable mappings from the palette on the right onto the canvas.\n"
          "3. Press the edit button again to end the process.\n\n"
          "The layout will automatically be saved into the controller compartment, ready to be saved as a "
          "preset.\n");
      panel_ = new ui_kit::MessagePanel(env_, config, this);
      break;
    // Already handled above with an early return; the case is listed so that the switch names this
    // value too.
    case Shows::canvas:
      break;
  }
  stack_->addWidget(panel_);
  stack_->setCurrentWidget(panel_);
}

}  // namespace vornakit::controllers::projection
