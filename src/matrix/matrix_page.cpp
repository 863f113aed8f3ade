/*
 * Builds the matrix page from nested splits: the clip editor above the page, the side area beside
 * both, and within the page the scene column beside the matrix body. ContentColumnView owns the
 * split states and the scroll state that the inner views share, so rows, grid and scenes move
 * together. Column widths are worked out from the body's width and handed down, while row heights
 * start from the height that a column's middle area reports when it is resized. Settings either
 * adjust the existing widgets or, for values that are fixed at construction, cause the body or the
 * toolbar to be built again.
 */
#include "matrix/matrix_page.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/column_header_cell.h"
#include "matrix/clip_editor.h"
#include "matrix/matrix_actions.h"
#include "matrix/page_layout_rules.h"
#include "matrix/master_output_cell.h"
#include "matrix/page_views.h"
#include "matrix/selection_sync.h"
#include "matrix/scene_cells.h"
#include "matrix/slot_grid_view.h"
#include "matrix/slot_menu.h"
#include "matrix/transport_toolbar.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_surface.h"

namespace vornakit::matrix {

namespace {

const model::Settings& settingsOf(platform::ProviderContainer& container) {
  return container.read(ui_kit::settingsStateProvider);
}

// Takes the place of a hidden row or grid, so that the layouts and splits still have a widget to
// hold; the zero minimum lets it shrink to nothing.
QWidget* emptyBox() {
  auto* box = new QWidget;
  box->setMinimumSize(0, 0);
  return box;
}

QWidget* placeOrStandIn(ui_kit::UiEnvironment& env, const std::function<QWidget*()>& build,
                        const char* name) {
  // An empty builder and a builder that returns null both end in the placeholder, so callers can
  // add the result to a layout without a test.
  QWidget* view = build ? build() : nullptr;
  return view ? view : new PlaceholderView(env, QString::fromUtf8(name));
}

// Lays its child out at least `minimum()` wide from the top left, cut off at its own edge.
class MinimumWidthBox : public QWidget {
 public:
  // The box has no layout and a minimum of zero, so a split can squeeze it to nothing although the
  // child needs more room. The minimum is a function because it depends on the size factor; it is
  // asked again at each resize.
  MinimumWidthBox(QWidget* child, std::function<double()> minimum)
      : child_(child), minimum_(std::move(minimum)) {
    child->setParent(this);
    setMinimumSize(0, 0);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // With a minimum of 100 and a box 60 wide, the child is laid out 100 wide and its right 40
    // pixels are cut off. A box 150 wide gives the child all 150.
    const int w = std::max(width(), static_cast<int>(std::ceil(minimum_())));
    child_->setGeometry(0, 0, w, height());
  }

 private:
  QWidget* child_;
  std::function<double()> minimum_;
};

// Rounds the lower corners of the grid area: two small corner pieces over it that paint the page's
// background outside a quarter circle and let every press through.
class LowerCornerRounding : public QObject {
 public:
  // The area is the parent of this object and of both corner pieces, so they go when the area goes
  // and nobody else has to keep a pointer to them.
  LowerCornerRounding(ui_kit::UiEnvironment& env, QWidget* area) : QObject(area), env_(env), area_(area) {
    area->installEventFilter(this);
    for (bool right : {false, true}) corners_.push_back(new Corner(env, right, area));
    place();
    lookWatch_ = env.watchLook([this] { place(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter runs before the area handles its own resize. Queuing the placement lets that
    // finish first, and using this object as the context drops the call if the object is destroyed
    // in the meantime. Returning false leaves the event to the area.
    if (watched == area_ && event->type() == QEvent::Resize)
      QMetaObject::invokeMethod(
          this, [this] { place(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  class Corner : public QWidget {
   public:
    Corner(ui_kit::UiEnvironment& env, bool right, QWidget* parent)
        : QWidget(parent), env_(env), right_(right) {
      // place() tells the two pieces apart by this name, so the names here and there must stay the
      // same.
      setObjectName(right ? QStringLiteral("lowerRightCorner") : QStringLiteral("lowerLeftCorner"));
      setAttribute(Qt::WA_TransparentForMouseEvents);
      setAttribute(Qt::WA_NoSystemBackground);
    }

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      paintLowerCornerPiece(painter, rect(), right_, env_.currentTheme().background);
    }

   private:
    ui_kit::UiEnvironment& env_;
    bool right_;
  };

  // Runs at the start, after each resize of the area and when the look changes, since the radius
  // and the background colour can both be different then. A radius of zero hides the pieces.
  void place() {
    const int radius = static_cast<int>(std::lround(env_.cornerRadius()));
    const QRect area = area_->rect();
    for (auto* corner : corners_) {
      const bool right = corner->objectName() == QStringLiteral("lowerRightCorner");
      corner->setVisible(radius > 0);
      // QRect::right() and bottom() are the last pixel inside, hence the + 1: an area 200 wide
      // with radius 8 puts the right piece at 199 - 8 + 1 = 192, covering 192 to 199.
      corner->setGeometry(right ? area.right() - radius + 1 : area.left(), area.bottom() - radius + 1, radius,
                          radius);
      // Child widgets that the area gained since the last placement would otherwise lie above the
      // piece.
      corner->raise();
      corner->update();
    }
  }

  ui_kit::UiEnvironment& env_;
  QWidget* area_;
  std::vector<QWidget*> corners_;
  platform::Subscription lookWatch_;
};

// The painted slot grid, scrolling with the header and track rows and the scene rows; its cells open
// the slot menu.
GridAreaView buildSlotGrid(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                           GridScrollState& scroll) {
  auto* view = new SlotGridView(container, env);
  // The rows above and below span the same width: the grid scrolls by wheel and drag, shown by indicators.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->showScrollIndicators();
  // The entries are built when the menu asks for them, from plain pointers, so the environment and
  // the container must outlive the view.
  view->setMenuEntries([env = &env, container = &container, view](model::SlotAddress slot) {
    return slotMenuEntries({*env, *container, view}, slot);
  });
  scroll.gridHorizontal().attach(view, Qt::Horizontal);
  scroll.gridVertical().attach(view, Qt::Vertical);
  // The size function holds a bare pointer to the view and is valid only as long as the view is;
  // rebuild() therefore clears the widget and the function together.
  return {view, [view](double w, double h) { view->setCellSize(w, h); }};
}

ui_kit::HelpItem templateHelp(const char* topic, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .described(QString::fromUtf8(description));
}

}  // namespace

// The scene column and the matrix body each have a vertical split, and both use one layout so that
// their dividers stand at the same height. Each has a controller of its own for its own SplitView.
// The pane listener collapses panes through sceneColumnBody alone, so the matrix body depends on
// this sharing.
MatrixPageSplits::MatrixPageSplits()
    : scene(ui_kit::initSplitPaneState(false, 100, 200)),
      clipEditor(ui_kit::initSplitPaneState(false, 50, 100, 1)),
      sideArea(ui_kit::initSplitPaneState(true, 200, 270)),
      sceneColumnBody(ui_kit::initSplitPaneState(true, 150, 300)) {
  matrixBody = std::make_shared<ui_kit::SplitPaneState>();
  matrixBody->layout = sceneColumnBody->layout;
  matrixBody->controller = ui_kit::createSplitController(sceneColumnBody->layout);
}

// The divider is shared by both columns, so one visible pane above it and one below it are enough,
// even in different columns: the scene pane with the track pane makes it movable.
bool bodySplitResizable(const model::RondelayUiSettings& r) {
  return (r.showScenePane || r.showMatrixPane) && (r.showMainOutput || r.showTrackPane);
}

void setSplitResizable(ui_kit::SplitView* split, bool resizable) {
  if (!split) return;
  // Handle 0 of a QSplitter lies before the first widget and is never shown; the handle between
  // widgets i - 1 and i has index i, so two panes have just handle 1.
  for (int i = 1; i < split->count(); ++i) split->handle(i)->setEnabled(resizable);
}

// The source of the row heights: it passes on its own height after each resize, whether the
// window, the divider or the header box caused it.
class ColumnLayoutView::MiddleArea : public QWidget {
 public:
  MiddleArea(QWidget* content, std::function<void(double)> onHeight) : onHeight_(std::move(onHeight)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    setMinimumSize(0, 0);
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    if (onHeight_) onHeight_(height());
  }

 private:
  std::function<void(double)> onHeight_;
};

// Stacks a top box of fixed height over a middle area that takes the rest, with the bottom pane
// below the divider. The scene column and the matrix body both use it with the same header height,
// which keeps scene rows level with slot rows. The top height is set once here, so another height
// needs a new view.
ColumnLayoutView::ColumnLayoutView(std::shared_ptr<ui_kit::SplitPaneState> split, QWidget* top,
                                   double topHeight, QWidget* middle, QWidget* bottom,
                                   std::function<void(double)> onRowHeight, QWidget* parent)
    : QWidget(parent) {
  auto* upper = new QWidget;
  auto* column = new QVBoxLayout(upper);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  topBox_ = new QWidget;
  topBox_->setFixedHeight(static_cast<int>(std::lround(topHeight)));
  auto* topLayout = new QVBoxLayout(topBox_);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->addWidget(top);
  column->addWidget(topBox_);
  // The callback is kept for the view's whole life and runs from resize events, so whatever
  // onRowHeight captures must live at least as long as this view.
  middleArea_ = new MiddleArea(middle, [this, onRowHeight = std::move(onRowHeight)](double available) {
    rowHeight_ = available;
    if (onRowHeight) onRowHeight(available);
  });
  column->addWidget(middleArea_, 5);
  split_ = new ui_kit::SplitView(split->controller, Qt::Vertical, upper, bottom);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(split_);
}

QWidget* buildTemplatePanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  struct Template {
    const char* label;
    const char* topic;
    const char* description;
    std::vector<std::pair<std::int64_t, generated::ColumnKind>> inserts;  // (first column, kind) of 4 or 8
    std::int64_t count;
  };
  // Each template ends with eight columns: Audio and MIDI insert 8 at index 0, while Mixed inserts
  // 4 audio columns at 0 and then 4 MIDI columns at 4. The count applies to each insert, not to
  // the total.
  const std::vector<Template> templates{
      {"Audio",
       "matrix/audio-template-button",
       "Creates a simple matrix with all track inputs set to audio channels.",
       {{0, generated::COLUMN_KIND_AUDIO}},
       8},
      {"MIDI",
       "matrix/midi-template-button",
       "Creates a simple matrix with all track inputs set to MIDI devices.",
       {{0, generated::COLUMN_KIND_MIDI}},
       8},
      {"Mixed",
       "matrix/mixed-template-button",
       "Creates a simple matrix with half of the track inputs set to audio channels and the other half to "
       "MIDI "
       "devices.",
       {{0, generated::COLUMN_KIND_AUDIO}, {4, generated::COLUMN_KIND_MIDI}},
       4},
  };
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addStretch(1);
  for (const auto& t : templates) {
    auto inserts = t.inserts;
    const auto count = t.count;
    // The inserts and the count are captured by value because the template list is local and gone
    // by the time a button is pressed. The container is captured by reference and must outlive the
    // panel.
    auto* button = new ui_kit::LabelledHelpButton(
        env, QString::fromUtf8(t.label), templateHelp(t.topic, t.description), [&container, inserts, count] {
          // The second insert's index counts the first one's columns: it leaves once that has completed.
          std::vector<host_api::ColumnInsert> sent;
          for (const auto& [column, kind] : inserts) sent.push_back({column, count, kind});
          host_api::insertColumnsInOrder(host_api::matrixCommandContext(container), sent);
        });
    button->setObjectName(QString::fromUtf8(t.label));
    row->addWidget(button);
  }
  row->addStretch(1);
  ui_kit::MessagePanelConfig config;
  config.title = QStringLiteral("This Matrix is empty!");
  config.body = QStringLiteral("Do you want to start with a template?");
  config.help = ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("matrix/template-panel"))
                    .titled(QStringLiteral("Template panel"))
                    .described(QStringLiteral("Lets you pick among a bunch of simple matrix templates."));
  config.centred = true;
  config.action = buttons;
  auto* panel = new ui_kit::MessagePanel(env, config);
  panel->setObjectName(QStringLiteral("templatePanel"));
  return panel;
}

MatrixBodyView::MatrixBodyView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               const MatrixPagePlaces& places, GridScrollState& scroll,
                               std::shared_ptr<ui_kit::SplitPaneState> split, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      places_(places),
      scroll_(scroll),
      split_(std::move(split)) {
  outer_ = new QVBoxLayout(this);
  outer_->setContentsMargins(0, 0, 0, 0);
  setMinimumSize(0, 0);
  watcher_.watch(container, host_api::matrixGridProvider, ui_kit::settingsStateProvider);
  rebuild();
}

// Gathers the grid and the settings that decide which rows exist and how large their cells are.
// The size factor belongs here because the header box gets its height at construction. Values are
// copied, so a later change in the container shows up as a difference.
MatrixBodyView::Shape MatrixBodyView::currentShape() const {
  const auto& settings = settingsOf(container_);
  const auto& r = settings.rondelay;
  return {container_.read(host_api::matrixGridProvider),
          r.showMatrixPane,
          r.showTrackPane,
          r.showColumnNumbers,
          r.cellBaseHeight,
          r.cellAspectRatio,
          settings.main.globalSizeFactor};
}

// Building the body again replaces its widgets, so it happens only when the shape differs; other
// settings changes leave the rows and the grid in place.
void MatrixBodyView::refresh() {
  if (shape_ != currentShape()) rebuild();
}

// Replaces the whole column: it records the shape, retires the old layout, computes the cell
// width, then builds header, grid and tracks. The shape comes first because the sizes and the
// choice of widgets are read from it, and fitWidth() comes last because it needs the new widgets.
void MatrixBodyView::rebuild() {
  shape_ = currentShape();
  const Shape& s = *shape_;
  if (layout_) {
    // deleteLater lets a handler of the old widgets that is still running finish. Until then the
    // old layout remains in outer_, and hiding it makes it take no room beside the new one.
    layout_->hide();
    layout_->deleteLater();
  }
  cellWidth_ = cellWidthFor(width(), s.cellAspectRatio, s.cellBaseHeight, s.factor);
  // The pitch is the distance from one column's start to the next, one pixel more than the cell:
  // with cells 120 wide, column 3 starts at 3 * 121 = 363.
  scroll_.columnPitch = 1.0 + cellWidth_;

  const auto rowConfig = [&](ScrollController& controller, ReorderableCellBuilder build) {
    ReorderableRowConfig config;
    config.grid = s.grid;
    config.cellWidth = cellWidth_;
    config.scroll = &controller;
    config.addColumnHelpKey = {QStringLiteral("rondelay"), QStringLiteral("matrix/add-column")};
    config.buildCell = std::move(build);
    // The host adds the column with its next matrix, which may rebuild this row: the body waits.
    config.afterInsert = [this] {
      // The delayed call outlives rebuild(), so it captures only this and looks up the scroll
      // controller when it fires. The row may have been replaced by then, which is why it tests
      // for a position before jumping to the end.
      insertDelay_ = env_.clock().schedule(std::chrono::milliseconds(200), [this] {
        auto& first = *scroll_.horizontal.controllers.front();
        if (first.hasPosition()) first.jumpTo(first.maxOffset());
      });
    };
    return config;
  };

  QWidget* top = nullptr;
  // Cleared before the choice, so that a hidden pane leaves null here and fitWidth() skips the row
  // instead of using the one being deleted.
  headerRow_ = nullptr;
  if (s.showMatrixPane) {
    auto build = places_.headerCell
                     ? places_.headerCell
                     : ReorderableCellBuilder([this](host_api::ColumnEntry& column,
                                                     host_api::TrackLiveState* track, std::int64_t count) {
                         return buildColumnHeaderCell(env_, container_, column, track, count);
                       });
    headerRow_ = new ReorderableRow(env_, container_, rowConfig(scroll_.headerRow(), std::move(build)));
    headerRow_->setProperty("pageArea", QStringLiteral("matrixArea"));
    top = headerRow_;
  } else {
    top = emptyBox();
  }

  gridArea_ = {};
  // Stays false for a hidden pane and for the template panel, which have no cells; fitRowHeight()
  // then leaves the row pitch and the grid's cell size alone.
  gridHasColumns_ = false;
  if (!s.showMatrixPane) {
    gridArea_.widget = emptyBox();
  } else if (!s.grid || s.grid->columnCount() == 0) {
    // An empty matrix offers the templates. Once the host delivers a grid with columns, the shape
    // differs and the next rebuild puts the slot grid here.
    gridArea_.widget = buildTemplatePanel(env_, container_);
  } else {
    gridHasColumns_ = true;
    gridArea_ = places_.slotGrid ? places_.slotGrid(env_, container_, scroll_)
                                 : buildSlotGrid(env_, container_, scroll_);
    // A supplied grid builder may return no widget. The later steps use the widget without a test,
    // so an empty box takes its place.
    if (!gridArea_.widget) gridArea_.widget = emptyBox();
    gridArea_.widget->setProperty("pageArea", QStringLiteral("matrixArea"));
    // The painted grid rounds its corners itself: pieces laid over it would stop it from blitting.
    if (auto* painted = dynamic_cast<SlotGridView*>(gridArea_.widget)) {
      painted->roundLowerCorners();
    } else {
      new LowerCornerRounding(env_, gridArea_.widget);
    }
  }

  QWidget* bottom = nullptr;
  trackRow_ = nullptr;
  if (s.showTrackPane) {
    auto build = places_.trackPanel
                     ? places_.trackPanel
                     : ReorderableCellBuilder([this](host_api::ColumnEntry&, host_api::TrackLiveState*,
                                                     std::int64_t) -> QWidget* {
                         return new PlaceholderView(env_, QStringLiteral("Track panel"));
                       });
    trackRow_ = new ReorderableRow(env_, container_, rowConfig(scroll_.trackRow(), std::move(build)));
    trackRow_->setProperty("pageArea", QStringLiteral("trackArea"));
    bottom = trackRow_;
  } else {
    bottom = emptyBox();
  }

  // The layout reports its middle height back to fitRowHeight(), so moving the divider refits the
  // rows without a rebuild.
  layout_ =
      new ColumnLayoutView(split_, top, headerBoxHeight(s.showColumnNumbers, s.factor), gridArea_.widget,
                           bottom, [this](double available) { fitRowHeight(available); });
  // The split is new after each rebuild, and so are its handles; the state set on the previous
  // ones is lost and has to be applied again.
  setSplitResizable(layout_->split(), bodySplitResizable(settingsOf(container_).rondelay));
  outer_->addWidget(layout_);
  fitWidth();
}

void MatrixBodyView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitWidth();
}

// Recomputes everything that depends on the width without building widgets. The row height does
// not depend on the width, but the grid takes both sizes in one call, so it ends in fitRowHeight()
// with the current middle height.
void MatrixBodyView::fitWidth() {
  if (!shape_) return;
  cellWidth_ = cellWidthFor(width(), shape_->cellAspectRatio, shape_->cellBaseHeight, shape_->factor);
  scroll_.columnPitch = 1.0 + cellWidth_;
  if (headerRow_) headerRow_->setCellWidth(cellWidth_);
  if (trackRow_) trackRow_->setCellWidth(cellWidth_);
  fitRowHeight(layout_ ? layout_->middleArea()->height() : 0);
}

void MatrixBodyView::fitRowHeight(double available) {
  // Without a shape there is no base height or factor to fit to.
  if (!shape_) return;
  rowHeight_ = rowHeightFor(available, shape_->cellBaseHeight, shape_->factor);
  if (!gridHasColumns_) return;
  scroll_.rowPitch = 1.0 + rowHeight_;
  if (gridArea_.setCellSize) gridArea_.setCellSize(cellWidth_, rowHeight_);
  // The cast gives null for a supplied grid that is not a scroll area; such a grid still gets its
  // cell size above, but no scroll steps.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(gridArea_.widget)) {
    area->verticalScrollBar()->setSingleStep(std::max(1, int(std::lround(rowHeight_))));
    // One step moves 0.3 of a column sideways, so cells 120 wide give 36 pixels, while a vertical
    // step is a full row. The lower bound of 1 keeps scrolling possible when the sizes round to
    // zero.
    area->horizontalScrollBar()->setSingleStep(std::max(1, int(std::lround(0.3 * cellWidth_))));
  }
}

MatrixPageView::MatrixPageView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               const MatrixPagePlaces& places, GridScrollState& scroll,
                               MatrixPageSplits& splits, QWidget* parent)
    : QWidget(parent), container_(container) {
  // One focus area with the page's keys.
  installMatrixPageActions(env, container, this);
  const auto& settings = settingsOf(container);
  SceneRowsView rows = places.sceneRows ? places.sceneRows(scroll) : SceneRowsView{};
  // If the supplied builder gives no widget, its height function is dropped as well: widget and
  // function are replaced as a pair, so the function acts on the list that is shown.
  if (!rows.widget) {
    auto* list = new SceneRowList(env, container, scroll);
    rows = {list, [list](double h) { list->setRowHeight(h); }};
  }
  // The scene rows take the body's fitted row height: same nominal height, same available height.
  auto sceneRowHeight = [setRowHeight = rows.setRowHeight, &container](double available) {
    // The settings are read at each call, not captured, so a resize after a settings change uses
    // the new base height and factor.
    const auto& s = settingsOf(container);
    if (setRowHeight)
      setRowHeight(rowHeightFor(available, s.rondelay.cellBaseHeight, s.main.globalSizeFactor));
  };
  QWidget* matrixCell = places.matrixCell ? places.matrixCell() : nullptr;
  if (!matrixCell) matrixCell = new MatrixCellPlace(env, container);
  QWidget* mainOutput = places.mainOutput ? places.mainOutput() : nullptr;
  if (!mainOutput) mainOutput = new MasterOutputCell(env, container);
  sceneColumn_ = new ColumnLayoutView(
      splits.sceneColumnBody, matrixCell,
      headerBoxHeight(settings.rondelay.showColumnNumbers, settings.main.globalSizeFactor), rows.widget,
      mainOutput, std::move(sceneRowHeight));
  body_ = new MatrixBodyView(env, container, places, scroll, splits.matrixBody);
  // The scene column keeps at least 100 scaled units of layout width; when the split makes the
  // pane narrower, its cells are cut off rather than squeezed.
  auto* sceneBox = new MinimumWidthBox(sceneColumn_, [&env] { return env.scaled(100); });
  split_ = new ui_kit::SplitView(splits.scene->controller, Qt::Horizontal, sceneBox, body_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(split_);
  watcher_.watch(container, ui_kit::settingsStateProvider);
  applySettings();
}

void MatrixPageView::applySettings() {
  const auto& r = settingsOf(container_).rondelay;
  // The left side holds the scene pane and the main output, the right side the matrix and the
  // track pane. The divider moves only if each side shows at least one of its two.
  setSplitResizable(split_, (r.showScenePane || r.showMainOutput) && (r.showMatrixPane || r.showTrackPane));
  setSplitResizable(sceneColumn_->split(), bodySplitResizable(r));
}

namespace {

// The clip editor's panel: its help, the editor filling it.
QWidget* buildClipEditorPanel(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              const std::function<QWidget*()>& build) {
  // The wrapper exists so that the help item sits on the same panel whether the editor is a
  // supplied one or the built-in one.
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("clipEditorPanel"));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  QWidget* editor = build ? build() : nullptr;
  layout->addWidget(editor ? editor : new ClipEditorPanel(env, container));
  auto help = ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("waveform-view"))
                  .titled(QStringLiteral("Waveform view"))
                  .described(QStringLiteral("Shows the waveform and the section bounds of a clip."));
  help.developmentStatus = QStringLiteral(
      "In the future, this will probably be enhanced with features such as zooming and editing section "
      "bounds.");
  ui_kit::setHelpItemOf(env, panel, help);
  return panel;
}

}  // namespace

ContentColumnView::ContentColumnView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                     MatrixPagePlaces places, QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      places_(std::move(places)),
      scroll_(std::make_unique<GridScrollState>(env.clock())) {
  setMinimumSize(0, 0);
  strip_ = new ui_kit::PlaybackPositionStrip(env, 0);
  toolbar_ = buildToolbar();
  // The page keeps using the scroll state and the splits passed here, so both must exist before it
  // is built and stay in this view while it lives.
  page_ = new MatrixPageView(env, container, places_, *scroll_, splits_);
  editorSplit_ = new ui_kit::SplitView(splits_.clipEditor->controller, Qt::Vertical,
                                       buildClipEditorPanel(env, container, places_.clipEditor), page_);
  auto* sideArea = new MinimumWidthBox(placeOrStandIn(env, places_.sideArea, "Side pane"),
                                       [&env] { return env.scaled(150); });
  sideSplit_ = new ui_kit::SplitView(splits_.sideArea->controller, Qt::Horizontal, editorSplit_, sideArea);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(strip_);
  column->addWidget(toolbar_);
  // A spacer of zero height that applySettings() finds as item 2 of the column and resizes.
  // Inserting anything above it shifts that index.
  column->addSpacing(0);
  column->addWidget(sideSplit_, 15);

  const auto applyPanes = [this](const ui_kit::PaneVisibility& panes) {
    ui_kit::setCollapsedPane(*splits_.scene, panes.sceneSplit);
    ui_kit::setCollapsedPane(*splits_.sceneColumnBody, panes.bodySplit);
    ui_kit::setCollapsedPane(*splits_.sideArea, panes.sideAreaSplit);
  };
  paneWatch_ = container.listen(ui_kit::paneVisibilityProvider, applyPanes);
  // The listener handles later changes; the state at construction is applied by hand, or the panes
  // would keep their initial layout until something changed.
  applyPanes(container.read(ui_kit::paneVisibilityProvider));
  // The editor pane shrinks to nothing while no clip is edited and comes back at its last size.
  const auto showClipEditor = [this](bool clipEdited) {
    ui_kit::setCollapsedPane(*splits_.clipEditor, clipEdited ? std::nullopt : std::optional<int>(1));
    // While no clip is edited the divider is locked too, so the hidden editor cannot be dragged
    // open.
    setSplitResizable(editorSplit_, clipEdited);
  };
  showClipEditor(container.read(host_api::editedClipIdProvider).has_value());
  // Later changes of the edited clip and of the selection reach the page through the app's listeners.
  link_ = std::make_shared<MatrixPageLink>(MatrixPageLink{scroll_.get(), showClipEditor});
  container.set(matrixPageLinkProvider, link_);

  watcher_.watch(container, ui_kit::settingsStateProvider);
  positionWatcher_.watch(container, host_api::matrixPositionProvider, host_api::matrixRuntimeStateProvider,
                         host_api::matrixSettingsProvider);
  applySettings();
  applyPosition();
}

ContentColumnView::~ContentColumnView() {
  // Withdraws the link only if it is still this view's own. A newer view may have put its link
  // there before this one is destroyed, and clearing that would cut the new page off.
  if (container_.read(matrixPageLinkProvider) == link_) container_.set(matrixPageLinkProvider, nullptr);
}

void ContentColumnView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The lower corner pieces paint this same background colour, which is what makes the grid's
  // corners look rounded against it.
  painter.fillRect(rect(), env_.currentTheme().background);
}

void ContentColumnView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The position strip's visibility depends on the window's width, so a resize has to evaluate the
  // settings again.
  applySettings();
}

QWidget* ContentColumnView::buildToolbar() {
  // Remembers the factor this toolbar was built with; applySettings() compares against it to
  // decide whether to build another.
  toolbarSizeFactor_ = settingsOf(container_).main.globalSizeFactor;
  QWidget* toolbar = places_.toolbar ? placeOrStandIn(env_, places_.toolbar, "Transport toolbar")
                                     : new TransportToolbar(env_, container_);
  toolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return toolbar;
}

void ContentColumnView::applySettings() {
  const auto& m = settingsOf(container_).main;
  // The toolbar's controls are sized when built: a new size factor builds it again.
  if (toolbar_ && m.globalSizeFactor != toolbarSizeFactor_) {
    QWidget* old = toolbar_;
    // buildToolbar() also stores the new factor, so the next call finds no difference and keeps
    // this toolbar.
    toolbar_ = buildToolbar();
    layout()->replaceWidget(old, toolbar_);
    old->hide();
    old->deleteLater();
  }
  const double windowWidth = window() ? window()->width() : width();
  strip_->setVisible(showsPositionStrip(m.showToolbar, windowWidth));
  toolbar_->setVisible(m.showToolbar);
  // The height follows the factor and is rounded to whole pixels: at 1.25 it is 63 * 1.25 = 78.75,
  // so 79.
  toolbar_->setFixedHeight(static_cast<int>(std::lround(63 * m.globalSizeFactor)));
  if (auto* column = static_cast<QVBoxLayout*>(layout())) {
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (auto* item = column->itemAt(2); item && item->spacerItem()) {
      // The gap below the toolbar goes away with it, leaving no empty strip above the page. The
      // layout does not notice a changed spacer by itself, hence the invalidate() that follows.
      item->spacerItem()->changeSize(0, m.showToolbar ? 4 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
      column->invalidate();
    }
  }
  // The side divider can be dragged when the side pane or the help panel is shown; with neither
  // there is nothing beside it to resize.
  setSplitResizable(sideSplit_, m.showSidePane || m.showHelpPanel);
}

void ContentColumnView::applyPosition() {
  const auto position = container_.read(host_api::matrixPositionProvider);
  const auto& runtime = container_.read(host_api::matrixRuntimeStateProvider);
  // A numerator of 0, the default of an unset number field, would leave a bar without beats; the
  // strip gets at least one beat per bar.
  const int beatsPerBar = std::max(1, static_cast<int>(runtime.timeSignature.numerator()));
  const auto bars = quantizationBars(container_.read(host_api::matrixSettingsProvider));
  // Where the matrix settings yield no number of bars, the strip counts over a single bar.
  strip_->setPosition(position.beat, beatsPerBar, bars.value_or(1));
}

}  // namespace vornakit::matrix
