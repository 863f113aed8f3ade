#include "matrix/matrix_page.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QVBoxLayout>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/page_layout_rules.h"
#include "matrix/page_views.h"
#include "matrix/slot_grid_view.h"
#include "matrix/slot_menu.h"
#include "matrix/transport_toolbar.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/text_views.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/themed_surface.h"

namespace vornakit::matrix {

QRect scrollIndicatorStrip(const QRect& area, ui_kit::ScrollDirection direction) {
  // The arrow is 50 wide, 10 from the edge; the rest is room for its antialiasing.
  constexpr int kDepth = 80;
  const int across = std::min(kDepth, area.width());
  const int down = std::min(kDepth, area.height());
  switch (direction) {
    case ui_kit::ScrollDirection::left:
      return {area.left(), area.top(), across, area.height()};
    case ui_kit::ScrollDirection::right:
      return {area.left() + area.width() - across, area.top(), across, area.height()};
    case ui_kit::ScrollDirection::up:
      return {area.left(), area.top(), area.width(), down};
    case ui_kit::ScrollDirection::down:
      return {area.left(), area.top() + area.height() - down, area.width(), down};
  }
  return area;
}

namespace {

const model::Settings& settingsOf(platform::ProviderContainer& container) {
  return container.read(ui_kit::settingsStateProvider);
}

QWidget* emptyBox() {
  auto* box = new QWidget;
  box->setMinimumSize(0, 0);
  return box;
}

QWidget* placeOrStandIn(ui_kit::UiEnvironment& env, const std::function<QWidget*()>& build,
                        const char* name) {
  QWidget* view = build ? build() : nullptr;
  return view ? view : new PlaceholderView(env, QString::fromUtf8(name));
}

// Lays its child out at least `minimum()` wide from the top left, cut off at its own edge.
class MinimumWidthBox : public QWidget {
 public:
  MinimumWidthBox(QWidget* child, std::function<double()> minimum)
      : child_(child), minimum_(std::move(minimum)) {
    child->setParent(this);
    setMinimumSize(0, 0);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    const int w = std::max(width(), static_cast<int>(std::ceil(minimum_())));
    child_->setGeometry(0, 0, w, height());
  }

 private:
  QWidget* child_;
  std::function<double()> minimum_;
};

// The place of the slot grid (or of the scene rows) until its painted view lands: a scroll area as
// large as the grid, drawing empty cells, that scrolls with the linked controllers.
class GridStandIn : public QAbstractScrollArea {
 public:
  using Shape = std::function<std::pair<std::int64_t, std::int64_t>()>;  // columns, rows
  GridStandIn(ui_kit::UiEnvironment& env, QString name, Shape shape)
      : env_(env), name_(std::move(name)), shape_(std::move(shape)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setObjectName(QStringLiteral("gridStandIn"));
    viewport()->setAutoFillBackground(false);
  }
  void setCellSize(double w, double h) {
    w_ = w;
    h_ = h;
    updateRanges();
    viewport()->update();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    const auto& theme = env_.currentTheme();
    const QColor cell = theme.colors.surfaceContainerHigh;
    const auto [columns, rows] = shape_();
    const double x0 = horizontalScrollBar()->value(), y0 = verticalScrollBar()->value();
    if (w_ > 0 && h_ > 0) {
      const auto firstC = static_cast<std::int64_t>(x0 / (w_ + 1)),
                 firstR = static_cast<std::int64_t>(y0 / (h_ + 1));
      for (std::int64_t c = firstC; c < columns && double(c) * (w_ + 1) - x0 < width(); ++c) {
        for (std::int64_t r = firstR; r < rows && double(r) * (h_ + 1) - y0 < height(); ++r) {
          painter.fillRect(QRectF(double(c) * (w_ + 1) - x0, double(r) * (h_ + 1) - y0, w_, h_), cell);
        }
      }
    }
    QColor text = theme.colors.onSurfaceVariant;
    text.setAlphaF(0.55);
    painter.setPen(text);
    painter.setFont(env_.font(theme.text.smallLabel));
    painter.drawText(viewport()->rect(), Qt::AlignCenter, name_);
  }

 private:
  void updateRanges() {
    const auto [columns, rows] = shape_();
    const double contentW = double(columns + 1) * (w_ + 1), contentH = double(rows + 1) * (h_ + 1);
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentW)) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentH)) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
  }

  ui_kit::UiEnvironment& env_;
  QString name_;
  Shape shape_;
  double w_ = 0, h_ = 0;
};

// The painted slot grid, scrolling with the header and track rows and the scene rows; its cells open
// the slot menu.
// Arrows laid over the grid while it can scroll that way, each over its edge's strip of the grid (over
// the whole grid, each would be repainted with every changed cell); they follow the grid's size.
class ScrollIndicatorOverlay : public QObject {
 public:
  ScrollIndicatorOverlay(ui_kit::UiEnvironment& env, QAbstractScrollArea* area)
      : QObject(area), env_(env), area_(area) {
    area->installEventFilter(this);
    build();
    // The arrows take the theme's colour when they are made: made anew when the look changes.
    lookWatch_ = env_.watchLook([this] { build(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && event->type() == QEvent::Resize) place();
    return false;
  }

 private:
  void build() {
    using ui_kit::ScrollDirection;
    for (auto& [indicator, direction] : indicators_) delete indicator;
    indicators_.clear();
    const QColor arrow = env_.currentTheme().colors.onSurface;
    for (auto direction :
         {ScrollDirection::left, ScrollDirection::right, ScrollDirection::up, ScrollDirection::down}) {
      // Children of the area, not of its viewport: scrolling blits the viewport's children along.
      auto* indicator = new ui_kit::ScrollIndicator(env_, area_, direction, arrow, 0, area_);
      indicator->show();
      indicators_.emplace_back(indicator, direction);
    }
    place();
  }

  void place() {
    for (auto [indicator, direction] : indicators_) {
      indicator->setGeometry(scrollIndicatorStrip(area_->rect(), direction));
      indicator->raise();
    }
  }

  ui_kit::UiEnvironment& env_;
  QAbstractScrollArea* area_;
  std::vector<std::pair<QWidget*, ui_kit::ScrollDirection>> indicators_;
  platform::Subscription lookWatch_;
};

GridAreaView buildSlotGrid(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                           GridScrollState& scroll) {
  auto* view = new SlotGridView(container, env);
  // The rows above and below span the same width: the grid scrolls by wheel and drag, shown by indicators.
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new ScrollIndicatorOverlay(env, view);
  view->setMenuEntries([env = &env, container = &container, view](model::SlotAddress slot) {
    return slotMenuEntries({*env, *container, view}, slot);
  });
  scroll.gridHorizontal().attach(view, Qt::Horizontal);
  scroll.gridVertical().attach(view, Qt::Vertical);
  return {view, [view](double w, double h) { view->setCellSize(w, h); }};
}

ui_kit::HelpItem templateHelp(const char* topic, const char* description) {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QString::fromUtf8(topic))
      .described(QString::fromUtf8(description));
}

}  // namespace

MatrixPageSplits::MatrixPageSplits()
    : scene(ui_kit::initSplitPaneState(false, 100, 200)),
      clipEditor(ui_kit::initSplitPaneState(false, 50, 100, 1)),
      sideArea(ui_kit::initSplitPaneState(true, 200, 270)),
      sceneColumnBody(ui_kit::initSplitPaneState(true, 150, 300)) {
  matrixBody = std::make_shared<ui_kit::SplitPaneState>();
  matrixBody->layout = sceneColumnBody->layout;
  matrixBody->controller = ui_kit::createSplitController(sceneColumnBody->layout);
}

bool bodySplitResizable(const model::RondelayUiSettings& r) {
  return (r.showScenePane || r.showMatrixPane) && (r.showMainOutput || r.showTrackPane);
}

void setSplitResizable(ui_kit::SplitView* split, bool resizable) {
  if (!split) return;
  for (int i = 1; i < split->count(); ++i) split->handle(i)->setEnabled(resizable);
}

QWidget* buildColumnHeaderStandIn(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                                  host_api::ColumnEntry& column, host_api::TrackLiveState* track,
                                  std::int64_t /*columnCount*/) {
  auto* cell =
      new ui_kit::ThemedSurface(env, [](const ui_kit::Theme& theme) { return theme.colors.surfaceContainer; });
  cell->setObjectName(QStringLiteral("columnHeaderStandIn"));
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(4, 0, 0, 0);
  layout->setSpacing(0);
  QString name;
  if (const auto& own = column.settings.value().name) {
    name = QString::fromStdString(*own);
  } else if (track && track->info.value()) {
    name = QString::fromStdString(track->info.value()->name);
  }
  auto* title = ui_kit::makePlainLabel(env, name, env.currentTheme().text.label);
  title->setObjectName(QStringLiteral("columnName"));
  title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  layout->addWidget(new ColumnDragHandle(env, column.index));
  layout->addWidget(title, 1);
  layout->addWidget(new ColumnStatusLights(env, container, column, nullptr));
  auto* number =
      ui_kit::makePlainLabel(env, QString::number(column.index + 1), env.currentTheme().text.smallLabel);
  number->setAlignment(Qt::AlignCenter);
  return wrapInColumnNumberStrip(env, number, settingsOf(container).rondelay.showColumnNumbers, cell);
}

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

void MatrixBodyView::refresh() {
  if (shape_ != currentShape()) rebuild();
}

void MatrixBodyView::rebuild() {
  shape_ = currentShape();
  const Shape& s = *shape_;
  if (layout_) {
    layout_->hide();
    layout_->deleteLater();
  }
  cellWidth_ = cellWidthFor(width(), s.cellAspectRatio, s.cellBaseHeight, s.factor);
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
      insertDelay_ = env_.clock().schedule(std::chrono::milliseconds(200), [this] {
        auto& first = *scroll_.horizontal.controllers.front();
        if (first.hasPosition()) first.jumpTo(first.maxOffset());
      });
    };
    return config;
  };

  QWidget* top = nullptr;
  headerRow_ = nullptr;
  if (s.showMatrixPane) {
    auto build = places_.headerCell
                     ? places_.headerCell
                     : ReorderableCellBuilder([this](host_api::ColumnEntry& column,
                                                     host_api::TrackLiveState* track, std::int64_t count) {
                         return buildColumnHeaderStandIn(env_, container_, column, track, count);
                       });
    headerRow_ = new ReorderableRow(env_, container_, rowConfig(scroll_.headerRow(), std::move(build)));
    headerRow_->setProperty("pageArea", QStringLiteral("matrixArea"));
    top = headerRow_;
  } else {
    top = emptyBox();
  }

  gridArea_ = {};
  gridHasColumns_ = false;
  if (!s.showMatrixPane) {
    gridArea_.widget = emptyBox();
  } else if (!s.grid || s.grid->columnCount() == 0) {
    gridArea_.widget = buildTemplatePanel(env_, container_);
  } else {
    gridHasColumns_ = true;
    gridArea_ = places_.slotGrid ? places_.slotGrid(env_, container_, scroll_)
                                 : buildSlotGrid(env_, container_, scroll_);
    if (!gridArea_.widget) gridArea_.widget = emptyBox();
    gridArea_.widget->setProperty("pageArea", QStringLiteral("matrixArea"));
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

  layout_ =
      new ColumnLayoutView(split_, top, headerBoxHeight(s.showColumnNumbers, s.factor), gridArea_.widget,
                           bottom, [this](double available) { fitRowHeight(available); });
  setSplitResizable(layout_->split(), bodySplitResizable(settingsOf(container_).rondelay));
  outer_->addWidget(layout_);
  fitWidth();
}

void MatrixBodyView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitWidth();
}

void MatrixBodyView::fitWidth() {
  if (!shape_) return;
  cellWidth_ = cellWidthFor(width(), shape_->cellAspectRatio, shape_->cellBaseHeight, shape_->factor);
  scroll_.columnPitch = 1.0 + cellWidth_;
  if (headerRow_) headerRow_->setCellWidth(cellWidth_);
  if (trackRow_) trackRow_->setCellWidth(cellWidth_);
  fitRowHeight(layout_ ? layout_->middleArea()->height() : 0);
}

void MatrixBodyView::fitRowHeight(double available) {
  if (!shape_) return;
  rowHeight_ = rowHeightFor(available, shape_->cellBaseHeight, shape_->factor);
  if (!gridHasColumns_) return;
  scroll_.rowPitch = 1.0 + rowHeight_;
  if (gridArea_.setCellSize) gridArea_.setCellSize(cellWidth_, rowHeight_);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(gridArea_.widget)) {
    area->verticalScrollBar()->setSingleStep(std::max(1, int(std::lround(rowHeight_))));
    area->horizontalScrollBar()->setSingleStep(std::max(1, int(std::lround(0.3 * cellWidth_))));
  }
}

MatrixPageView::MatrixPageView(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                               const MatrixPagePlaces& places, GridScrollState& scroll,
                               MatrixPageSplits& splits, QWidget* parent)
    : QWidget(parent), container_(container) {
  // One focus area: a press anywhere on the page that no control takes gives the page the focus.
  setFocusPolicy(Qt::ClickFocus);
  const auto& settings = settingsOf(container);
  QWidget* sceneRows = places.sceneRows ? places.sceneRows(scroll) : nullptr;
  std::function<void(double)> sceneRowHeight;
  if (!sceneRows) {
    // One column of rows, as many as the grid has, at the body's row height.
    auto* standIn = new GridStandIn(env, QStringLiteral("Scene column"), [&container] {
      const auto grid = container.read(host_api::matrixGridProvider);
      return std::pair<std::int64_t, std::int64_t>{1, grid ? grid->rowCount() : 0};
    });
    scroll.sceneRows().attach(standIn, Qt::Vertical);
    sceneRowHeight = [standIn, &container](double available) {
      const auto& s = settingsOf(container);
      standIn->setCellSize(standIn->viewport()->width(),
                           rowHeightFor(available, s.rondelay.cellBaseHeight, s.main.globalSizeFactor));
    };
    sceneRows = standIn;
  }
  sceneColumn_ = new ColumnLayoutView(
      splits.sceneColumnBody, placeOrStandIn(env, places.matrixCell, "Matrix cell"),
      headerBoxHeight(settings.rondelay.showColumnNumbers, settings.main.globalSizeFactor), sceneRows,
      placeOrStandIn(env, places.mainOutput, "Main output"), std::move(sceneRowHeight));
  body_ = new MatrixBodyView(env, container, places, scroll, splits.matrixBody);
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
  setSplitResizable(split_, (r.showScenePane || r.showMainOutput) && (r.showMatrixPane || r.showTrackPane));
  setSplitResizable(sceneColumn_->split(), bodySplitResizable(r));
}

namespace {

// The clip editor's panel: its help, the editor (or its stand-in) filling it.
QWidget* buildClipEditorPanel(ui_kit::UiEnvironment& env, const std::function<QWidget*()>& build) {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("clipEditorPanel"));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(placeOrStandIn(env, build, "Clip editor"));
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
  toolbar_ = places_.toolbar ? placeOrStandIn(env, places_.toolbar, "Transport toolbar")
                             : new TransportToolbar(env, container);
  toolbar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  page_ = new MatrixPageView(env, container, places_, *scroll_, splits_);
  editorSplit_ = new ui_kit::SplitView(splits_.clipEditor->controller, Qt::Vertical,
                                       buildClipEditorPanel(env, places_.clipEditor), page_);
  auto* sideArea = new MinimumWidthBox(placeOrStandIn(env, places_.sideArea, "Side pane"),
                                       [&env] { return env.scaled(150); });
  sideSplit_ = new ui_kit::SplitView(splits_.sideArea->controller, Qt::Horizontal, editorSplit_, sideArea);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(strip_);
  column->addWidget(toolbar_);
  column->addSpacing(0);
  column->addWidget(sideSplit_, 15);

  const auto applyPanes = [this](const ui_kit::PaneVisibility& panes) {
    ui_kit::setCollapsedPane(*splits_.scene, panes.sceneSplit);
    ui_kit::setCollapsedPane(*splits_.sceneColumnBody, panes.bodySplit);
    ui_kit::setCollapsedPane(*splits_.sideArea, panes.sideAreaSplit);
  };
  paneWatch_ = container.listen(ui_kit::paneVisibilityProvider, applyPanes);
  applyPanes(container.read(ui_kit::paneVisibilityProvider));
  const auto applyEditedClip = [this](const std::optional<std::string>& id) {
    ui_kit::setCollapsedPane(*splits_.clipEditor, id ? std::nullopt : std::optional<int>(1));
    setSplitResizable(editorSplit_, id.has_value());
  };
  editedClipWatch_ = container.listen(host_api::editedClipIdProvider, applyEditedClip);
  applyEditedClip(container.read(host_api::editedClipIdProvider));

  watcher_.watch(container, ui_kit::settingsStateProvider);
  positionWatcher_.watch(container, host_api::matrixPositionProvider, host_api::matrixRuntimeStateProvider,
                         host_api::matrixSettingsProvider);
  applySettings();
  applyPosition();
}

ContentColumnView::~ContentColumnView() = default;

void ContentColumnView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), env_.currentTheme().background);
}

void ContentColumnView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  applySettings();
}

void ContentColumnView::applySettings() {
  const auto& m = settingsOf(container_).main;
  const double windowWidth = window() ? window()->width() : width();
  strip_->setVisible(showsPositionStrip(m.showToolbar, windowWidth));
  toolbar_->setVisible(m.showToolbar);
  toolbar_->setFixedHeight(static_cast<int>(std::lround(63 * m.globalSizeFactor)));
  if (auto* column = static_cast<QVBoxLayout*>(layout())) {
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (auto* item = column->itemAt(2); item && item->spacerItem()) {
      item->spacerItem()->changeSize(0, m.showToolbar ? 4 : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
      column->invalidate();
    }
  }
  setSplitResizable(sideSplit_, m.showSidePane || m.showHelpPanel);
}

void ContentColumnView::applyPosition() {
  const auto position = container_.read(host_api::matrixPositionProvider);
  const auto& runtime = container_.read(host_api::matrixRuntimeStateProvider);
  const int beatsPerBar = std::max(1, static_cast<int>(runtime.timeSignature.numerator()));
  const auto bars = quantizationBars(container_.read(host_api::matrixSettingsProvider));
  strip_->setPosition(position.beat, beatsPerBar, bars.value_or(1));
}

}  // namespace vornakit::matrix
