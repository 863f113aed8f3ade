/*
 * Draws the slot matrix as one scrollable surface and turns mouse, menu and drag input on its
 * cells into commands, with no widget per cell. Provider and slot listeners mark regions of the
 * viewport dirty; the paint event reads the present state into a CellLook per cell and draws from
 * that. Watches exist for the visible range alone, so refreshWatches must follow each change of
 * grid, cell size, scroll position or viewport size. Input goes through hitTest to a cell and a
 * zone, then through press, tap or doubleTap. A single tap may be held until no double click can
 * follow.
 */
#include "matrix/slot_grid_view.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "host_api/track_state_registry.h"
#include "matrix/cell_trigger_style.h"
#include "matrix/drag_payloads.h"
#include "matrix/edit_clip.h"
#include "matrix/page_layout_rules.h"
#include "matrix/slot_cell_model.h"
#include "matrix/slot_colors.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/icons.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {

using host_api::ColumnEntry;
using host_api::SlotEntry;
using model::SlotAddress;

namespace {

using Key = std::pair<std::int64_t, std::int64_t>;
// Column first, row second: refreshWatches and updateAnimation read the pair back in this order,
// so swapping the two would watch and animate the wrong cells.
Key keyOf(SlotAddress a) {
  return {a.columnIndex, a.rowIndex};
}

constexpr double kHandleWidth = 27;    // × size factor
constexpr double kContentPadding = 4;  // × size factor
constexpr double kBadgeHeight = 16;    // × size factor
constexpr double kColorBarWidth = 4;   // × size factor
constexpr double kProgressBarHeight = 2;
constexpr double kScrollArrowOpacity = 0.4;

// The switch has no default, so a compiler that checks enum switches can point out a new
// TriggerIcon. A value outside the four falls through to play.
ui_kit::Icon iconOf(TriggerIcon icon) {
  switch (icon) {
    case TriggerIcon::play:
      return ui_kit::Icon::play;
    case TriggerIcon::autoPlay:
      return ui_kit::Icon::autoPlay;
    case TriggerIcon::stop:
      return ui_kit::Icon::stop;
    case TriggerIcon::record:
      return ui_kit::Icon::record;
  }
  return ui_kit::Icon::play;
}

// Null for a slot without clips and also when the first entry is null, even if others follow it.
// The pointer leads into the clip entry's current value: use it at once and do not keep it across
// a change of the clips.
const model::Clip* primaryClipOf(const SlotEntry& slot) {
  const auto& clips = slot.clips.value();
  return clips.empty() || !clips.front() ? nullptr : &clips.front()->clip.value();
}

}  // namespace

double gridLine(std::int64_t index, double pitch) {
  return std::round(static_cast<double>(index) * pitch);
}

// What one cell shows, read from its slot, its column and the page's state when it is painted.
struct SlotGridView::CellLook {
  SlotAddress address;
  bool filled = false;
  std::optional<QColor> color;
  ui_kit::SelectionStatus status = ui_kit::SelectionStatus::unselected;
  std::optional<ui_kit::CellBadge> badge;
  std::optional<ui_kit::CellProgress> progress;
  SlotButton button = SlotButton::none;
  TriggerButtonModel trigger;
  // Set when the slot shows a trigger button that is counting in and a position is known;
  // paintCell then draws this number in place of the icon.
  std::optional<std::int64_t> countIn;
  QString text;
  bool learning = false;
  bool dragOver = false;
  bool hovered = false;
};

// The subscriptions of one visible cell. Those in `slot` last as long as the watch; those in
// `clips` are replaced whenever the clip list or the recording changes. updateAnimation sets
// `animated`, and the blink clock's listener reads it to choose the buttons to repaint.
struct SlotGridView::CellWatch {
  std::vector<platform::Subscription> slot;
  std::vector<platform::Subscription> clips;
  bool animated = false;
};

// Laid-out texts and the fonts of the cells: shaping a name costs more than painting the whole cell,
// so each text is laid out once for its font and width. Emptied when the look changes.
struct SlotGridView::TextCache {
  // The values index `fonts`, so a further font needs a larger array as well as an entry in
  // ensureFonts.
  enum Font { name, badge, countIn, icon };
  struct TextKey {
    QString text;
    int font;
    long width;  // quarter pixels, -1 for no elision
    QRgb color;
    long dpr;  // hundredths
    friend bool operator==(const TextKey&, const TextKey&) = default;
    friend size_t qHash(const TextKey& k, size_t seed = 0) {
      return qHashMulti(seed, k.text, k.font, k.width, k.color, k.dpr);
    }
  };
  QFont fonts[4];
  double iconPixelSize = -1;
  bool fontsValid = false;
  QHash<TextKey, QImage> texts;

  // Leaves the fonts as they are until the next ensureFonts, so that call has to come before the
  // next text is drawn. paintCells makes it before its first cell.
  void invalidate() {
    fontsValid = false;
    texts.clear();
  }
  // The text fonts depend on the look alone, the icon font on the cell size too, so the two are
  // renewed separately. paintCells passes an icon size of at least 1; the -1 set after a look
  // change therefore differs from it and forces a new icon font.
  void ensureFonts(ui_kit::UiEnvironment& env, double iconSize) {
    if (!fontsValid) {
      const auto& theme = env.currentTheme();
      fonts[name] = env.font(theme.text.bodySmall);
      fonts[badge] = env.font(theme.text.smallLabel);
      fonts[countIn] = env.font(theme.text.label);
      fonts[countIn].setBold(true);
      fontsValid = true;
      iconPixelSize = -1;
    }
    if (iconSize != iconPixelSize) {
      fonts[icon] = env.iconFont(iconSize);
      iconPixelSize = iconSize;
      // Icon texts of the old size go.
      texts.removeIf([](const auto& entry) { return entry.key().font == icon; });
    }
  }
  // A text drawn once into an image of its own, in its colour, then blitted: far cheaper than
  // shaping and drawing the glyphs of every visible name on every frame. Plain text (a name is never
  // read as markup), elided to `width` when it is given.
  const QImage& image(const QString& value, Font font, const QColor& color, double dpr, double width = -1) {
    // Rounding lets nearly equal widths share an image: 50.0 and 50.1 both give 200. The default
    // width of -1 becomes -4, which no width of zero or more can produce, so elided and whole
    // texts do not mix. The colour and the pixel ratio belong to the key because both are fixed in
    // the drawn image.
    const TextKey key{value, font, std::lround(width * 4), color.rgba(), std::lround(dpr * 100)};
    auto it = texts.find(key);
    // The reference points into the hash. A later call that inserts or clears can invalidate it,
    // so use it before asking for another text.
    if (it != texts.end()) return *it;
    // Resizing the cells creates new keys for the same names, so the cache needs a bound. It is
    // emptied before the insertion, which keeps the image returned below alive.
    if (texts.size() > 8192) texts.clear();
    const QFontMetricsF metrics(fonts[font]);
    const QString shown = width < 0 ? value : metrics.elidedText(value, Qt::ElideRight, width);
    // The advance width can be a little less than the ink of the glyphs, so two more pixels keep
    // the outer edges from being cut off.
    const QSizeF size(std::ceil(metrics.horizontalAdvance(shown)) + 2, std::ceil(metrics.height()));
    // A painter cannot open an image without pixels, hence the minimum of one by one. At a pixel
    // ratio of 2, a text of 40 by 16 gets an image of 80 by 32.
    QImage image((size * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(fonts[font]);
    painter.setPen(color);
    painter.drawText(QRectF(QPointF(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine, shown);
    // Ended before the image is stored: QImage copies its pixels when it is copied while a painter
    // is active, and shares them otherwise.
    painter.end();
    return *texts.insert(key, image);
  }
  // Measures by drawing the whole text into the cache. A draw that follows with the same text,
  // font, colour and ratio and no width finds that image again, as the badge in paintCell does.
  QSizeF size(const QString& value, Font font, const QColor& color, double dpr) {
    return image(value, font, color, dpr).deviceIndependentSize();
  }
  void draw(QPainter& painter, const QRectF& rect, const QString& value, Font font, const QColor& color,
            double width = -1) {
    const double dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QImage& t = image(value, font, color, dpr, width);
    const QSizeF size = t.deviceIndependentSize();
    // Centred, then rounded to whole coordinates so that the blit does not blur the text on a
    // fraction of a pixel. A text 31 wide around x = 50 would start at 34.5 and is drawn from 35.
    painter.drawImage(QPointF(std::round(rect.center().x() - size.width() / 2),
                              std::round(rect.center().y() - size.height() / 2)),
                      t);
  }
};

// The state that all cells of one paint share, read once instead of once per cell.
// `matrixSettings` is a reference and not a copy, so a PageState serves one paint or one lookup
// and must not be kept.
struct SlotGridView::PageState {
  const model::MatrixSettings& matrixSettings;
  host_api::MatrixSelection selection;
  std::optional<model::SimpleMappingTarget> learnTarget;
  double tempo;
  std::int64_t denominator;
  std::shared_ptr<host_api::TrackStateRegistry> registry;
  // The control units whose frames the cells show; empty while the settings hide them.
  std::vector<model::ControlUnit> units;
};

// The subscriptions of one visible column: its settings, the colour of its play track and the
// armed state of its record track.
struct SlotGridView::ColumnWatch {
  std::vector<platform::Subscription> subscriptions;
};

SlotGridView::SlotGridView(platform::ProviderContainer& container, ui_kit::UiEnvironment& env,
                           QWidget* parent)
    : QAbstractScrollArea(parent), container_(container), env_(env), texts_(std::make_unique<TextCache>()) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Drag, mouse and context menu events arrive at the viewport, and the scroll area passes them on
  // to the handlers of this class. The attributes therefore belong on the viewport, not on the
  // view.
  viewport()->setAcceptDrops(true);
  // Without tracking, move events come only while a button is down and the hover mark would not
  // follow the pointer.
  viewport()->setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintCells has to cover each pixel of
  // the region it is given. That is why paintGaps fills the lines and the area past the last cell,
  // and why a view without a grid is filled as a whole.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setContextMenuPolicy(Qt::DefaultContextMenu);
  // Takes the focus by click and by Tab; the menu key needs it to reach contextMenuEvent.
  setFocusPolicy(Qt::StrongFocus);

  // For state that pageState or the painting reads for all cells: a change may alter any of them,
  // so the whole viewport is repainted.
  auto repaintAll = [this](const auto&) { viewport()->update(); };
  stateWatches_.push_back(
      container_.listen(host_api::matrixGridProvider, [this](const auto&) { gridChanged(); }));
  stateWatches_.push_back(container_.listen(
      host_api::cellSelectionProvider, [this](const host_api::MatrixSelection& s) { selectionChanged(s); }));
  stateWatches_.push_back(container_.listen(host_api::learnTargetProvider, repaintAll));
  stateWatches_.push_back(container_.listen(host_api::matrixSettingsProvider, repaintAll));
  stateWatches_.push_back(container_.listen(host_api::matrixTempoProvider, repaintAll));
  stateWatches_.push_back(container_.listen(host_api::controlUnitConfigProvider, repaintAll));
  stateWatches_.push_back(container_.listen(ui_kit::settingsStateProvider, repaintAll));
  stateWatches_.push_back(container_.listen(host_api::matrixRuntimeStateProvider, repaintAll));
  stateWatches_.push_back(container_.listen(host_api::trackStateRegistryProvider, [this](const auto&) {
    // Another registry: the columns' track colours and arm states are new values to watch.
    columnWatches_.clear();
    refreshWatches();
    viewport()->update();
  }));
  stateWatches_.push_back(env_.watchLook([this] {
    // The cached images hold the old fonts and colours, so they go before the repaint that would
    // use them.
    texts_->invalidate();
    viewport()->update();
  }));
  stateWatches_.push_back(env_.stillDisplay.listen([this](bool) {
    // The clock stops or starts with this setting. The repaint then shows the icons at full
    // opacity, or at the present phase.
    updateAnimation();
    viewport()->update();
  }));
  // updateScrollBars and refreshWatches both work from `grid_`, so it is set first.
  // `paintedSelection_` is the starting point that selectionChanged compares the next selection
  // with.
  grid_ = container_.read(host_api::matrixGridProvider);
  paintedSelection_ = container_.read(host_api::cellSelectionProvider);
  updateScrollBars();
  refreshWatches();
}

SlotGridView::~SlotGridView() {
  // Listeners reach into this view: end them before its members go.
  cellWatches_.clear();
  columnWatches_.clear();
  stateWatches_.clear();
  indicators_.reset();
  animationWatch_ = {};
  pendingTap_ = {};
}

// Takes the size without the one-pixel gap; the pitch used elsewhere is this size plus 1. Negative
// values become 0, and with a size of 0 hitTest finds nothing and visibleRange returns its
// default. A new size changes which cells are visible, so the watches are renewed too.
void SlotGridView::setCellSize(double width, double height) {
  width = std::max(0.0, width);
  height = std::max(0.0, height);
  if (width == cellWidth_ && height == rowHeight_) return;
  cellWidth_ = width;
  rowHeight_ = height;
  updateScrollBars();
  refreshWatches();
  viewport()->update();
}

// Counts one column and one row more than the grid has, which leaves free space after the last
// cell. Eight columns of width 100 give 9 × 101 = 909 pixels. Empty without a grid.
QSizeF SlotGridView::contentSize() const {
  if (!grid_) return {};
  return {static_cast<double>(grid_->columnCount() + 1) * (cellWidth_ + 1),
          static_cast<double>(grid_->rowCount() + 1) * (rowHeight_ + 1)};
}

// In viewport coordinates, so the result moves with the scroll bars and may lie outside the view.
// Each edge comes from a rounded line, the far one less the gap: with a width of 99.5 the pitch is
// 100.5, column 0 spans 0 to 100 and column 1 spans 101 to 200. The address need not exist in the
// grid; paintGaps asks for the one just past the end.
QRectF SlotGridView::cellRect(SlotAddress a) const {
  const double x = gridLine(a.columnIndex, cellWidth_ + 1);
  const double y = gridLine(a.rowIndex, rowHeight_ + 1);
  const double right = gridLine(a.columnIndex + 1, cellWidth_ + 1) - 1;
  const double bottom = gridLine(a.rowIndex + 1, rowHeight_ + 1) - 1;
  return QRectF(x - horizontalScrollBar()->value(), y - verticalScrollBar()->value(),
                std::max(0.0, right - x), std::max(0.0, bottom - y));
}

// The strip at the left that takes button clicks. With a vertical colour bar at size factor 1, it
// runs from 4 to 31 in a cell 100 wide; in a cell 20 wide it takes the 16 pixels that are left.
QRectF SlotGridView::buttonRect(SlotAddress a) const {
  QRectF cell = cellRect(a);
  const auto& settings = env_.uiSettings();
  if (settings.cellColorPosition == model::CellColorPosition::verticalBar)
    cell.setLeft(cell.left() + env_.scaled(kColorBarWidth));
  cell.setWidth(std::min(cell.width(), env_.scaled(kHandleWidth)));
  return cell;
}

// Gives the cell and zone under a viewport position, or none for a gap, the area past the grid or
// a view without cells. Dividing by the pitch yields just a first guess, because the drawn lines
// are rounded: with a pitch of 100.4, x = 100.2 divides to column 0, but column 1 is drawn from
// 100 on. The neighbours are therefore tried against their real rectangles.
std::optional<SlotGridView::Hit> SlotGridView::hitTest(QPointF pos) const {
  if (!grid_ || cellWidth_ <= 0 || rowHeight_ <= 0) return std::nullopt;
  const double x = pos.x() + horizontalScrollBar()->value();
  const double y = pos.y() + verticalScrollBar()->value();
  if (x < 0 || y < 0) return std::nullopt;
  auto column = static_cast<std::int64_t>(std::floor(x / (cellWidth_ + 1)));
  auto row = static_cast<std::int64_t>(std::floor(y / (rowHeight_ + 1)));
  // Rounding moves lines by up to half a pixel: settle on the cell whose rectangle holds the point.
  for (std::int64_t c : {column - 1, column, column + 1}) {
    for (std::int64_t r : {row - 1, row, row + 1}) {
      if (c < 0 || r < 0 || c >= grid_->columnCount() || r >= grid_->rowCount()) continue;
      const QRectF rect = cellRect({c, r});
      // The right and bottom edges are excluded, so the one-pixel gap between two cells belongs to
      // neither.
      if (pos.x() >= rect.left() && pos.x() < rect.right() && pos.y() >= rect.top() &&
          pos.y() < rect.bottom()) {
        const bool onButton = buttonRect({c, r}).contains(pos);
        return Hit{{c, r}, onButton ? Zone::button : Zone::content};
      }
    }
  }
  return std::nullopt;
}

// Columns and rows that a viewport region may touch, as half-open ranges with one spare cell on
// each side for the rounding of the lines. At a pitch of 101, a scroll value of 303 and a width of
// 404, columns 3 to 6 are in view and the range is 2 to 8, the 8 excluded. Clamping both ends to
// the count makes the range empty when the region lies well past the last cell.
SlotGridView::VisibleRange SlotGridView::visibleRange(const QRectF& region) const {
  VisibleRange range;
  if (!grid_ || cellWidth_ <= 0 || rowHeight_ <= 0) return range;
  const double left = region.left() + horizontalScrollBar()->value();
  const double top = region.top() + verticalScrollBar()->value();
  const double px = cellWidth_ + 1;
  const double py = rowHeight_ + 1;
  auto clampTo = [](double v, std::int64_t hi) {
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(v), 0, hi);
  };
  range.firstColumn = clampTo(std::floor(left / px) - 1, grid_->columnCount());
  range.endColumn = clampTo(std::ceil((left + region.width()) / px) + 1, grid_->columnCount());
  range.firstRow = clampTo(std::floor(top / py) - 1, grid_->rowCount());
  range.endRow = clampTo(std::ceil((top + region.height()) / py) + 1, grid_->rowCount());
  return range;
}

// Runs when the grid provider reports a change and does nothing if the grid is still the same one.
void SlotGridView::gridChanged() {
  auto grid = container_.read(host_api::matrixGridProvider);
  if (grid == grid_) return;
  // The old grid's values go with it: unwatch them before it is dropped.
  cellWatches_.clear();
  columnWatches_.clear();
  // The clock, the held tap, the press, the hover and the drag mark all refer to cells by address,
  // and the same address may be another slot in the new grid. refreshWatches starts the clock
  // again if a visible slot needs it.
  animationWatch_ = {};
  pendingTap_ = {};
  press_.reset();
  hover_.reset();
  dragOver_.reset();
  grid_ = std::move(grid);
  updateScrollBars();
  refreshWatches();
  viewport()->update();
}

// The range is what the content exceeds the view by: 909 pixels in a view of 500 give 0 to 409,
// and content that fits gives 0 to 0. Narrowing a range can move the bar's value, which calls
// scrollContentsBy and through it refreshWatches, so the grid and the cell size must be the new
// ones before this runs.
void SlotGridView::updateScrollBars() {
  const QSizeF content = contentSize();
  const QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0,
                                  std::max(0, static_cast<int>(std::ceil(content.width())) - view.width()));
  verticalScrollBar()->setRange(0,
                                std::max(0, static_cast<int>(std::ceil(content.height())) - view.height()));
  horizontalScrollBar()->setPageStep(std::max(1, view.width()));
  verticalScrollBar()->setPageStep(std::max(1, view.height()));
  // A horizontal step is 0.3 of a column, 30 pixels at a width of 100; a vertical step is about
  // one row. The minimum of 1 keeps the bars movable when cells have no size.
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(0.3 * cellWidth_))));
  verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(rowHeight_))));
}

// Brings the watches in line with the visible range: those outside it are dropped, those still
// inside are kept, new ones are added. Repeated calls are therefore cheap and create no second
// watch for a cell.
void SlotGridView::refreshWatches() {
  if (!grid_) return;
  const VisibleRange range = visibleRange(QRectF(viewport()->rect()));
  auto visible = [&](Key k) {
    return k.first >= range.firstColumn && k.first < range.endColumn && k.second >= range.firstRow &&
           k.second < range.endRow;
  };
  std::erase_if(cellWatches_, [&](const auto& entry) { return !visible(entry.first); });
  std::erase_if(columnWatches_, [&](const auto& entry) {
    return entry.first < range.firstColumn || entry.first >= range.endColumn;
  });
  for (std::int64_t c = range.firstColumn; c < range.endColumn; ++c) {
    ColumnEntry* column = host_api::columnAt(*grid_, c);
    if (!column) continue;
    if (!columnWatches_.contains(c)) {
      auto watch = std::make_unique<ColumnWatch>();
      watch->subscriptions.push_back(column->settings.listen([this, c](const auto&) {
        // The tracks may have changed with the settings: watch the new ones.
        columnWatches_.erase(c);
        refreshWatches();
        repaintColumn(c);
      }));
      const auto& settings = column->settings.value();
      // The track listeners are bound to the registry of this moment, which is why the
      // constructor's registry listener clears all column watches before it calls this method.
      auto registry = container_.read(host_api::trackStateRegistryProvider);
      if (registry && settings.clipPlaySettings.track) {
        auto& track = registry->trackStateFor(*settings.clipPlaySettings.track);
        watch->subscriptions.push_back(track.color.listen([this, c](const auto&) { repaintColumn(c); }));
      }
      // The record track falls back to the play track. recordArmed uses the same rule; if the two
      // differed, a button could depend on a track whose armed state nobody watches.
      const auto& recordTrack = settings.clipRecordSettings.track ? settings.clipRecordSettings.track
                                                                  : settings.clipPlaySettings.track;
      if (registry && recordTrack) {
        auto& track = registry->trackStateFor(*recordTrack);
        watch->subscriptions.push_back(track.armed.listen([this, c](const auto&) { repaintColumn(c); }));
      }
      columnWatches_.emplace(c, std::move(watch));
    }
    for (std::int64_t r = range.firstRow; r < range.endRow; ++r)
      if (!cellWatches_.contains({c, r})) watchCell({c, r});
  }
  // The set of watched cells may have changed, and with it whether any of them moves.
  updateAnimation();
}

// Subscribes to one slot and its clips. An address without a slot gets no entry and is simply
// tried again at the next refresh.
void SlotGridView::watchCell(SlotAddress address) {
  SlotEntry* slot = host_api::slotAtAddress(*grid_, address);
  if (!slot) return;
  auto watch = std::make_unique<CellWatch>();
  // The listeners keep this plain pointer. It stays valid when the unique_ptr moves into the map,
  // and the listeners themselves live inside the watch, so they end with it.
  CellWatch* raw = watch.get();
  auto repaint = [this, address](const auto&) { repaintCell(address); };
  // Positions and levels change with every continuous update: drawn with the next animation frame.
  auto repaintMoving = [this, address](const auto&) { repaintMovingCell(address); };
  // Replaces the clip subscriptions as a whole. It runs once below and again after each change of
  // the clip list or the recording, since the entries it listens to may be others by then. The
  // captured slot belongs to the grid, so gridChanged ends the watches before it lets the grid go.
  auto watchClips = [this, slot, raw, address, repaint, repaintMoving] {
    raw->clips.clear();
    for (const auto& clip : slot->clips.value()) {
      if (!clip) continue;
      raw->clips.push_back(clip->clip.listen(repaint));
      raw->clips.push_back(clip->contentInfo.listen(repaint));
      raw->clips.push_back(clip->continuous.listen(repaintMoving));
    }
    if (const auto& recording = slot->recording.value())
      raw->clips.push_back(recording->continuous.listen(repaintMoving));
  };
  // A new play state may turn the icon into a moving one or back, so the clock is checked as well
  // as the cell repainted.
  raw->slot.push_back(slot->playState.listen([this, address](const auto&) {
    repaintCell(address);
    updateAnimation();
  }));
  raw->slot.push_back(slot->clips.listen([watchClips, repaint](const auto& clips) {
    watchClips();
    repaint(clips);
  }));
  raw->slot.push_back(slot->recording.listen([watchClips, repaint](const auto& recording) {
    watchClips();
    repaint(recording);
  }));
  watchClips();
  cellWatches_.emplace(keyOf(address), std::move(watch));
}

void SlotGridView::repaintCell(SlotAddress address) {
  // toAlignedRect rounds outwards, so a cell edge on a fraction is still covered. Qt gathers such
  // updates into a later paint event.
  viewport()->update(cellRect(address).toAlignedRect());
}

void SlotGridView::repaintMovingCell(SlotAddress address) {
  // While the animation clock runs, one repaint a frame carries both the moving icons and the moving
  // positions, instead of one for each.
  if (animationWatch_.active()) {
    // The region waits for the next clock tick. If the clock stops before that, updateAnimation
    // hands it to the viewport, so the last position is still drawn.
    pendingMoves_ += cellRect(address).toAlignedRect();
    return;
  }
  repaintCell(address);
}

void SlotGridView::repaintButton(SlotAddress address) {
  viewport()->update(buttonRect(address).toAlignedRect());
}

// Covers the full height of the viewport, for changes such as a track colour that show in all
// cells of the column.
void SlotGridView::repaintColumn(std::int64_t column) {
  if (!grid_) return;
  viewport()->update(columnStrip(column));
}

// None unless the selection names both a column and a row and neither is negative, so a selection
// of a whole column or row gives none. The upper bounds are not checked here; selectionAxes
// compares them with the grid.
std::optional<SlotAddress> SlotGridView::selectedSlot(const host_api::MatrixSelection& selection) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  if (!cell || !cell->columnIndex || !cell->rowIndex || *cell->columnIndex < 0 || *cell->rowIndex < 0) {
    return std::nullopt;
  }
  return SlotAddress{*cell->columnIndex, *cell->rowIndex};
}

QRect SlotGridView::columnStrip(std::int64_t column) const {
  const QRectF top = cellRect({column, 0});
  return QRectF(top.left(), 0, top.width(), viewport()->height()).toAlignedRect();
}

QRect SlotGridView::rowStrip(std::int64_t row) const {
  const QRectF first = cellRect({0, row});
  return QRectF(0, first.top(), viewport()->width(), first.height()).toAlignedRect();
}

// The part of the viewport that takes its tint from a selection: the column strip, the row strip
// or both, as the flags ask. Empty when the selection names no slot of the grid.
QRegion SlotGridView::selectionAxes(const host_api::MatrixSelection& selection, bool column, bool row) const {
  const auto slot = selectedSlot(selection);
  if (!grid_ || !slot || slot->columnIndex >= grid_->columnCount() || slot->rowIndex >= grid_->rowCount()) {
    return {};
  }
  // Unit frames reach a pixel into the gaps around a cell.
  QRegion axes;
  if (column) axes += columnStrip(slot->columnIndex).adjusted(-1, 0, 1, 0);
  if (row) axes += rowStrip(slot->rowIndex).adjusted(0, -1, 0, 1);
  return axes & viewport()->rect();
}

// Repaints what differs between the selection last painted and the new one. From column 2, row 3
// to column 2, row 5 the column is shared, so rows 3 and 5 suffice; a move to column 4, row 5
// repaints columns 2 and 4 and rows 3 and 5. The same slot again gives an empty region and no
// repaint.
void SlotGridView::selectionChanged(const host_api::MatrixSelection& selection) {
  // Only a slot selection tints slots. A column (row) that both selections share keeps its look except
  // in the two rows (columns), which are repainted anyway.
  const auto before = selectedSlot(paintedSelection_);
  const auto after = selectedSlot(selection);
  const bool sameColumn = before && after && before->columnIndex == after->columnIndex;
  const bool sameRow = before && after && before->rowIndex == after->rowIndex;
  const QRegion changed = selectionAxes(paintedSelection_, !sameColumn, !sameRow) +
                          selectionAxes(selection, !sameColumn, !sameRow);
  // Replaced after the old strips have been worked out from it; the next change starts here.
  paintedSelection_ = selection;
  if (!changed.isEmpty()) viewport()->update(changed);
}

// Decides for each watched cell whether its icon moves, then starts or stops the blink clock. The
// grid is dereferenced without a check: cells are watched only while there is a grid, because
// refreshWatches returns early without one and gridChanged clears the watches first.
void SlotGridView::updateAnimation() {
  // Only the trigger icons of active and scheduled slots move; the clock runs while one is visible.
  bool any = false;
  for (auto& [key, watch] : cellWatches_) {
    const SlotEntry* slot = host_api::slotAtAddress(*grid_, {key.first, key.second});
    const auto state = slot ? slot->playState.value() : generated::SLOT_PLAY_STATE_STOPPED;
    watch->animated =
        slot && state != generated::SLOT_PLAY_STATE_STOPPED && state != generated::SLOT_PLAY_STATE_PAUSED &&
        state != generated::SLOT_PLAY_STATE_IGNITED && state != generated::SLOT_PLAY_STATE_UNKNOWN;
    any = any || watch->animated;
  }
  // While the shell draws still, icons are shown as they are.
  if (!any || env_.stillDisplay.value()) {
    animationWatch_ = {};
    blinkPhase_ = 0;
    // No tick will come to carry the waiting cells, so they are passed on now.
    if (!pendingMoves_.isEmpty()) viewport()->update(pendingMoves_);
    pendingMoves_ = {};
    return;
  }
  // A running subscription is kept, so a further active slot joins the present rhythm. The
  // listener goes through the watches at each tick and finds it there.
  if (animationWatch_.active()) return;
  animationWatch_ = env_.blinkClock().listen([this](double phase) {
    blinkPhase_ = phase;
    // One tick repaints the whole cells whose position moved and, for animated cells, just the
    // button strip. The waiting region is taken out before the update, so later moves collect for
    // the next tick.
    QRegion frame = pendingMoves_;
    pendingMoves_ = {};
    for (const auto& [key, watch] : cellWatches_)
      if (watch->animated) frame += buttonRect({key.first, key.second}).toAlignedRect();
    viewport()->update(frame);
  });
}

std::optional<QColor> SlotGridView::columnColor(const ColumnEntry& column, const PageState& page) const {
  return columnTrackColor(column, page.registry.get());
}

// Three results: none when the column has no track, false when its track is not armed or the
// registry has no state for it, true when it is armed. slotButtonChoice receives the result as it
// is.
std::optional<bool> SlotGridView::recordArmed(const ColumnEntry& column, const PageState& page) const {
  const host_api::TrackStateRegistry* registry = page.registry.get();
  const auto& settings = column.settings.value();
  const auto& track =
      settings.clipRecordSettings.track ? settings.clipRecordSettings.track : settings.clipPlaySettings.track;
  if (!track) return std::nullopt;
  const host_api::TrackLiveState* state = registry ? registry->find(*track) : nullptr;
  return state ? state->armed.value() : false;
}

SlotGridView::PageState SlotGridView::pageState() const {
  const auto& runtime = container_.read(host_api::matrixRuntimeStateProvider);
  // Initialised by position, so the order here must follow the members of PageState.
  return PageState{container_.read(host_api::matrixSettingsProvider),
                   container_.read(host_api::cellSelectionProvider),
                   container_.read(host_api::learnTargetProvider),
                   container_.read(host_api::matrixTempoProvider),
                   runtime.timeSignature.denominator(),
                   container_.read(host_api::trackStateRegistryProvider),
                   container_.read(ui_kit::settingsStateProvider).rondelay.showControlUnits
                       ? container_.read(host_api::controlUnitConfigProvider).controlUnits
                       : std::vector<model::ControlUnit>{}};
}

// For a single cell outside a paint, such as a click, a help text or a drag image. The paint loop
// passes its own PageState instead of reading the providers again for each cell.
SlotGridView::CellLook SlotGridView::lookOf(const SlotEntry& slot, const ColumnEntry& column) const {
  return lookOf(slot, column, pageState());
}

// Gathers all that paintCell draws, and buttonAt uses the same result to find what a click means,
// so the button shown and the button clicked follow one rule. Besides the slot, column and page it
// reads the view's own hover and drag marks.
SlotGridView::CellLook SlotGridView::lookOf(const SlotEntry& slot, const ColumnEntry& column,
                                            const PageState& page) const {
  const auto& settings = env_.uiSettings();
  const auto& theme = env_.currentTheme();
  const auto& matrixSettings = page.matrixSettings;
  CellLook look;
  look.address = slot.address;
  const model::Clip* primary = primaryClipOf(slot);
  look.filled = primary != nullptr;
  look.color = slotCellColor(primary, matrixSettings.colorPalette, columnColor(column, page),
                             settings.colorIntensity, theme.isDark());
  look.status = slotSelectionStatus(page.selection, slot.address);
  bool offline = false;
  // One offline clip is enough to mark the whole slot; null entries are skipped.
  for (const auto& clip : slot.clips.value()) offline = offline || (clip && isClipOffline(*clip));
  look.badge = slotBadge(slot.clips.value().size(), offline, theme);
  const auto playState = slot.playState.value();
  look.progress = slotProgress(slot, playState);
  // A slot that is recording counts as filled here even before it has a clip, so its button is
  // chosen as for a slot with content.
  look.button = slotButtonChoice(slot.isRecording() || primary != nullptr, recordArmed(column, page));
  const auto behavior = effectiveTriggerBehavior(column.settings.value(), matrixSettings);
  look.trigger = triggerButtonModel(playState, behavior);
  if (look.button == SlotButton::trigger && look.trigger.countingIn) {
    // During a recording the count-in position comes from the recording, otherwise from the first
    // clip. If there is no value yet, `countIn` stays empty and the icon is drawn.
    const auto source = slot.isRecording() ? ProgressSource::recording : ProgressSource::primaryClip;
    if (const auto value = slotContinuousValue(slot, source)) {
      look.countIn = countInNumber(value->positionInSeconds, page.tempo, page.denominator);
    }
  }
  look.text = slotContentText(primary);
  look.learning = isLearningSlot(page.learnTarget, slot.address);
  look.dragOver = dragOver_ && *dragOver_ == slot.address;
  look.hovered = hover_ && hover_->address == slot.address;
  return look;
}

void SlotGridView::paintCells(QPainter& painter, const QRegion& region) {
  const auto& theme = env_.currentTheme();
  if (!grid_) {
    for (const QRect& rect : region) painter.fillRect(rect, theme.background);
    return;
  }
  const double handle = std::min(env_.scaled(kHandleWidth), cellWidth_);
  // The icon takes three quarters of the smaller of strip width and row height: a strip of 27 in a
  // row 20 high gives 15 pixels, in a row 40 high 20. This call must come before the first text,
  // as it also renews fonts dropped by a look change.
  texts_->ensureFonts(env_, std::max(1.0, std::round(std::min(handle, rowHeight_) * 0.75)));
  const PageState page = pageState();
  painter.save();
  // Changed cells come as one region of their rectangles: paint those, not what lies between them.
  for (const QRect& part : region) {
    const QRectF area(part);
    const VisibleRange range = visibleRange(area);
    painter.setClipRect(part);
    // Gaps first, cells after them. Together they cover the whole part, which the opaque viewport
    // requires.
    paintGaps(painter, part, range);
    for (std::int64_t c = range.firstColumn; c < range.endColumn; ++c) {
      const ColumnEntry* column = host_api::columnAt(*grid_, c);
      if (!column) continue;
      for (std::int64_t r = range.firstRow; r < range.endRow; ++r) {
        const QRectF rect = cellRect({c, r});
        // The range carries a spare cell on each side; those that do not touch this part are
        // passed over before their look is worked out.
        if (!rect.intersects(area) || rect.isEmpty()) continue;
        const SlotEntry* slot = host_api::slotAtAddress(*grid_, {c, r});
        if (!slot) continue;
        paintCell(painter, rect, lookOf(*slot, *column, page));
        // Over the finished cell, one frame for each unit that covers it.
        for (const auto index : unitsCoveringCell(page.units, c, r)) {
          paintUnitFrame(painter, rect, page.units[index], c, r, page.matrixSettings.colorPalette);
        }
      }
    }
  }
  painter.restore();
}

void SlotGridView::paintUnitFrame(QPainter& painter, const QRectF& cell, const model::ControlUnit& unit,
                                  std::int64_t column, std::int64_t row,
                                  const model::ColorPalette& palette) const {
  const auto& theme = env_.currentTheme();
  // Falls back to the theme's primary colour both when the unit names no palette colour and when
  // the palette yields none for it.
  const QColor color = (unit.paletteColor ? paletteColor(palette, *unit.paletteColor) : std::nullopt)
                           .value_or(theme.colors.primary);
  // Clipped to the cell: the overlay is part of its cell and paints neither the neighbours nor the gaps.
  painter.save();
  // Intersecting keeps the clip of the region being painted; replacing it would let the frame
  // spill into parts that are not being renewed.
  painter.setClipRect(cell, Qt::IntersectClip);
  painter.fillRect(cell, ui_kit::withOpacity(color, 0.1));
  const UnitFrameSides sides = unitFrameSides(unit, column, row);
  const double width = 3 * env_.uiSettings().globalSizeFactor;
  // One path, filled once, so that the corners where two sides meet are no darker than the sides.
  QPainterPath border;
  // Two sides overlap in a corner. The default odd-even rule would leave that square empty;
  // winding fills it.
  border.setFillRule(Qt::WindingFill);
  if (sides.top) border.addRect(QRectF(cell.left(), cell.top(), cell.width(), width));
  if (sides.bottom) border.addRect(QRectF(cell.left(), cell.bottom() - width, cell.width(), width));
  if (sides.left) border.addRect(QRectF(cell.left(), cell.top(), width, cell.height()));
  if (sides.right) border.addRect(QRectF(cell.right() - width, cell.top(), width, cell.height()));
  painter.fillPath(border, ui_kit::withOpacity(color, 0.5));
  painter.restore();
}

void SlotGridView::paintGaps(QPainter& painter, const QRect& region, const VisibleRange& range) const {
  // The cells cover the rest: only the one-pixel gaps and the area past the last cells are filled.
  const QColor gap = env_.currentTheme().background;
  // Without a cell size there are no cells to cover the region, so all of it is background.
  if (cellWidth_ <= 0 || rowHeight_ <= 0) {
    painter.fillRect(region, gap);
    return;
  }
  const QRectF area(region);
  for (std::int64_t c = range.firstColumn; c < range.endColumn; ++c) {
    const QRectF cell = cellRect({c, 0});
    // A cell's right edge is where its gap starts. The spare column in the range matters here: it
    // brings in the gap of a cell that itself ends just left of the region.
    painter.fillRect(QRectF(cell.right(), area.top(), 1, area.height()).intersected(area), gap);
  }
  for (std::int64_t r = range.firstRow; r < range.endRow; ++r) {
    const QRectF cell = cellRect({0, r});
    painter.fillRect(QRectF(area.left(), cell.bottom(), area.width(), 1).intersected(area), gap);
  }
  // The cell just past the last column and row marks the corner where the free area starts. The
  // two fills below cover all to its right and all beneath it; a corner outside the region leaves
  // them with no size.
  const QRectF end = cellRect({grid_->columnCount(), grid_->rowCount()});
  painter.fillRect(QRectF(end.left(), area.top(), std::max(0.0, area.right() - end.left()), area.height())
                       .intersected(area),
                   gap);
  painter.fillRect(QRectF(area.left(), end.top(), area.width(), std::max(0.0, area.bottom() - end.top()))
                       .intersected(area),
                   gap);
}

// Paints one cell from its look in layers: colour bar, background, body, handle strip, button,
// badge, name, progress bar and last the outlines. Each layer relies on those beneath it being
// done.
void SlotGridView::paintCell(QPainter& painter, const QRectF& cell, const CellLook& look) const {
  const auto& settings = env_.uiSettings();
  const auto& theme = env_.currentTheme();
  const double f = settings.globalSizeFactor;
  const bool hovered = look.hovered || look.dragOver;
  const auto colors = ui_kit::cellFrameColors(settings, theme, look.color, look.status, look.filled, hovered);
  // `rest` is the cell without the colour bar and `body` is `rest` without the progress bar. In a
  // filled cell 100 by 40 at factor 1 with both bars shown, `rest` starts at x = 4 and `body` is
  // 38 high.
  QRectF rest = cell;
  if (look.filled && settings.cellColorPosition == model::CellColorPosition::verticalBar) {
    painter.fillRect(QRectF(cell.left(), cell.top(), kColorBarWidth * f, cell.height()), colors.cellColor);
    rest.setLeft(cell.left() + kColorBarWidth * f);
  }
  const bool barShown = ui_kit::cellProgressBarShown(settings, look.progress.has_value(), look.filled);
  QRectF body = rest;
  if (barShown) body.setBottom(rest.bottom() - kProgressBarHeight * f);

  const auto decoration =
      ui_kit::cellBodyDecoration(settings, colors, look.status, look.filled, hovered, look.progress);
  // The background shows only around a rounded body and under the progress bar: fill it only there.
  if (decoration.cornerRadius > 0)
    painter.fillRect(rest, colors.background);
  else if (barShown)
    painter.fillRect(QRectF(rest.left(), body.bottom(), rest.width(), rest.bottom() - body.bottom()),
                     colors.background);
  // Smoothing is for rounded corners alone; straight cells keep hard edges.
  painter.setRenderHint(QPainter::Antialiasing, decoration.cornerRadius > 0);
  // A translucent body colour over the opaque background is one opaque colour: no blending per pixel.
  const bool translucent = !decoration.gradient && decoration.color.alpha() < 255;
  QBrush brush = decoration.gradient ? QBrush(decoration.gradient->toQGradient(body))
                 : translucent       ? QBrush(ui_kit::laidOver(decoration.color, colors.background))
                                     : QBrush(decoration.color);
  if (decoration.gradient) painter.fillRect(body, colors.background);  // stops may be translucent
  if (decoration.cornerRadius > 0) {
    QPainterPath path;
    path.addRoundedRect(body, decoration.cornerRadius, decoration.cornerRadius);
    painter.fillPath(path, brush);
  } else {
    painter.fillRect(body, brush);
  }
  painter.setRenderHint(QPainter::Antialiasing, false);

  const QRectF handle(body.left(), body.top(), std::min(body.width(), kHandleWidth * f), body.height());
  if (look.filled && settings.cellColorPosition == model::CellColorPosition::segmented) {
    // The strip keeps the body's rounded left corners.
    QPainterPath strip;
    // The shape is wider than the strip by one radius, so its rounded right corners fall outside
    // the clip. With a strip of 27 and a radius of 6 it reaches to 33 and is cut straight at 27.
    strip.addRoundedRect(handle.adjusted(0, 0, decoration.cornerRadius, 0), decoration.cornerRadius,
                         decoration.cornerRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, decoration.cornerRadius > 0);
    painter.setClipRect(handle, Qt::IntersectClip);
    painter.fillPath(strip, QColor(0, 0, 0, 13));
    painter.restore();
    painter.fillRect(QRectF(handle.right(), body.top(), 1, body.height()), colors.background);
  }

  // The slot button in the handle strip.
  if (look.button != SlotButton::none && handle.width() > 0) {
    const bool record = look.button == SlotButton::record;
    // An armed record button has no play state of its own: it is drawn as inactive but in the
    // accent colour.
    const auto state = record ? CellTriggerState::inactive : look.trigger.state;
    const bool accent = record || look.trigger.recording;
    std::optional<QColor> iconOn = look.filled ? std::optional<QColor>(colors.tintedBody) : std::nullopt;
    if (look.countIn) {
      texts_->draw(painter, handle, QString::number(*look.countIn), TextCache::countIn, colors.text);
    } else {
      const QColor color = cellTriggerIconColor(state, accent, iconOn, theme);
      // While the display is still, the opacity is fixed at 1, so a stopped clock cannot leave an
      // icon half faded.
      const double opacity =
          env_.stillDisplay.value() ? 1.0 : cellTriggerIconOpacity(cellTriggerAnimation(state), blinkPhase_);
      painter.setOpacity(opacity);
      texts_->draw(painter, handle,
                   ui_kit::iconText(record ? ui_kit::Icon::recordArmed : iconOf(look.trigger.icon)),
                   TextCache::icon, color);
      // The painter goes on to the badge, the name and the next cells, so the opacity must be put
      // back.
      painter.setOpacity(1.0);
    }
  }

  // Badge at the right, then the clip name between the strip and the badge.
  QRectF content(handle.right() + kContentPadding * f, body.top(),
                 body.right() - handle.right() - 2 * kContentPadding * f, body.height());
  // At factor 1, with a body 100 wide and a strip of 27, the name may run from 31 to 96. A badge
  // 20 wide takes 76 to 96, and the name then ends at 72.
  if (look.badge) {
    const double height = std::min(kBadgeHeight * f, body.height());
    const QColor under = look.filled ? colors.tintedBody : colors.background;
    const QColor badgeFill =
        look.badge->color
            ? *look.badge->color
            : ui_kit::laidOver(theme.isDark() ? QColor(0, 0, 0, 51) : QColor(255, 255, 255, 51), under);
    const QColor badgeText = ui_kit::contrastOverlayColor(badgeFill);
    const double dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    // At least as wide as high, so a short text gets a round badge: at factor 1 a text of 6 gives
    // a width of 16, one of 10 gives 18.
    const double width =
        std::max(height, texts_->size(look.badge->text, TextCache::badge, badgeText, dpr).width() + 8 * f);
    const QRectF badge(body.right() - kContentPadding * f - width, body.center().y() - height / 2, width,
                       height);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badgeFill);
    painter.drawRoundedRect(badge, height / 2, height / 2);
    painter.setRenderHint(QPainter::Antialiasing, false);
    texts_->draw(painter, badge, look.badge->text, TextCache::badge, badgeText);
    content.setRight(badge.left() - kContentPadding * f);
  }
  // The width must be positive for a second reason: TextCache takes a negative width as a request
  // for the whole text, which would run over the badge.
  if (!look.text.isEmpty() && content.width() > 0) {
    texts_->draw(painter, content, look.text, TextCache::name, colors.text, content.width());
  }

  if (barShown) {
    const QRectF bar(rest.left(), rest.bottom() - kProgressBarHeight * f, rest.width(),
                     kProgressBarHeight * f);
    // Without progress the filled part has no width and just the background laid down earlier
    // shows. A fraction of 0.25 on a bar 100 wide fills 25 pixels.
    const double fraction = look.progress ? look.progress->fraction : 0.0;
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width() * fraction, bar.height()),
                     ui_kit::cellProgressBarColor(settings, theme, look.color, colors));
  }

  // Marks over the cell: selection outline, something dragged over it, a trigger being learned.
  auto outline = [&](const QColor& color, double width, Qt::PenStyle style) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(color, width, style);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so moving the path in by half the width keeps the whole stroke
    // inside: a 2-pixel line is inset by 1 and covers the outermost 2 pixels. The radius shrinks
    // by the same amount to stay parallel to the body's corner.
    const double inset = width / 2;
    const double radius = std::max(0.0, decoration.cornerRadius - inset);
    painter.drawRoundedRect(rest.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
  };
  if (look.status == ui_kit::SelectionStatus::selected && ui_kit::selectionShownAsFullCell(settings))
    outline(ui_kit::contrastOverlayColor(colors.tintedBody), 1.5 * f, Qt::SolidLine);
  // Drawn after the selection outline and before the learn mark, so where they overlap the dashed
  // line is on top.
  if (look.dragOver) outline(theme.colors.primary, 2 * f, Qt::SolidLine);
  if (look.learning) outline(ui_kit::kMappingHighlightRed, 2 * f, Qt::DashLine);
}

// Three layers in a fixed order: the cells, the scroll indicators over them, and the rounded lower
// corners over both.
void SlotGridView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  paintCells(painter, event->region());
  if (indicators_) indicators_->paint(painter, event->region());
  // The corners lie over the indicators' shades.
  const QRegion corners = lowerCorners() & event->region();
  if (!corners.isEmpty()) {
    painter.setClipRegion(corners);
    const QRect view = viewport()->rect();
    const int radius = lowerCornerRadius();
    for (bool right : {false, true})
      paintLowerCornerPiece(
          painter,
          QRect(right ? view.right() - radius + 1 : view.left(), view.bottom() - radius + 1, radius, radius),
          right, env_.currentTheme().background);
  }
}

int SlotGridView::lowerCornerRadius() const {
  // A radius of 0 makes lowerCorners empty, and with that the corner painting and its share of the
  // repaint after scrolling fall away.
  return roundLowerCorners_ ? static_cast<int>(std::lround(env_.cornerRadius())) : 0;
}

// QRect's right and bottom name the last pixel inside, hence the + 1. In a view 200 wide with a
// radius of 8, the right piece covers x from 192 to 199.
QRegion SlotGridView::lowerCorners() const {
  const int radius = lowerCornerRadius();
  if (radius <= 0) return {};
  const QRect view = viewport()->rect();
  return QRegion(view.left(), view.bottom() - radius + 1, radius, radius) +
         QRegion(view.right() - radius + 1, view.bottom() - radius + 1, radius, radius);
}

void SlotGridView::roundLowerCorners() {
  roundLowerCorners_ = true;
  viewport()->update();
}

// Fills the part of a square piece that lies outside a rounded corner. The circle is centred on
// the piece's upper inner corner, the top right one for the left piece and the top left one for
// the right piece; what it does not cover gets the colour.
void paintLowerCornerPiece(QPainter& painter, const QRect& piece, bool right, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(piece);
  QPainterPath outside;
  outside.addRect(r);
  QPainterPath quarter;
  const QPointF centre = right ? r.topLeft() : r.topRight();
  quarter.addEllipse(centre, r.width(), r.height());
  painter.fillPath(outside.subtracted(quarter), color);
  painter.restore();
}

void SlotGridView::showScrollIndicators() {
  // A second call keeps the indicators already there.
  if (indicators_) return;
  // See-through: an arrow in full colour hides the clip name below it, which a player must read.
  indicators_ = std::make_unique<ui_kit::ViewportScrollIndicators>(env_, this, [env = &env_] {
    return ui_kit::withOpacity(env->currentTheme().colors.onSurface, kScrollArrowOpacity);
  });
  viewport()->update();
}

void SlotGridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
  refreshWatches();
}

// Called by the scroll area when a bar's value changes, with the distance the content moves. By
// then the bars hold the new values, so refreshWatches works with the new range.
void SlotGridView::scrollContentsBy(int dx, int dy) {
  // Blit what stays visible; only the uncovered strip is painted. Moved cells still waiting for the
  // next frame move along.
  pendingMoves_.translate(dx, dy);
  viewport()->scroll(dx, dy);
  // The indicators stay put over the moving cells.
  QRegion stale = lowerCorners();
  // The blit has carried the fixed corner pixels along with the cells. Both places need painting:
  // where the corners belong and where their copies have landed.
  stale += stale.translated(dx, dy);
  if (indicators_) stale += indicators_->staleAfterScroll(dx, dy);
  viewport()->update(stale);
  refreshWatches();
}

bool SlotGridView::viewportEvent(QEvent* event) {
  // No move event follows once the pointer has left, so the hover mark and its help are taken back
  // here.
  if (event->type() == QEvent::Leave) setHover(std::nullopt);
  return QAbstractScrollArea::viewportEvent(event);
}

void SlotGridView::sendTrigger(SlotAddress address, generated::TriggerSlotAction action) {
  host_api::triggerSlot(host_api::matrixCommandContext(container_), address, action);
}

// One tap can wait at a time; a later one takes its place.
void SlotGridView::holdTap(std::function<void()> action) {
  // Wait out the double-click interval: a double click that comes drops this tap.
  pendingTap_ = env_.clock().schedule(std::chrono::milliseconds(QApplication::doubleClickInterval()),
                                      [this, action = std::move(action)] {
                                        // Moved out before the action runs, so `pendingTap_` is
                                        // already empty and anything the action puts there stays.
                                        // The local keeps the handle until the callback ends.
                                        auto keep = std::move(pendingTap_);
                                        action();
                                      });
}

// What a click at this place does, worked out from the slot's present state. None on the content
// zone, without a slot or column, or when the strip shows no button; callers then treat the hit as
// content.
std::optional<SlotGridView::ButtonAt> SlotGridView::buttonAt(const Hit& hit) const {
  if (hit.zone != Zone::button || !grid_) return std::nullopt;
  const SlotEntry* slot = host_api::slotAtAddress(*grid_, hit.address);
  const ColumnEntry* column = host_api::columnAt(*grid_, hit.address.columnIndex);
  if (!slot || !column) return std::nullopt;
  const CellLook look = lookOf(*slot, *column);
  switch (look.button) {
    case SlotButton::record:
      return ButtonAt{SlotButton::record, {generated::TRIGGER_SLOT_ACTION_RECORD, {}, {}, false}};
    case SlotButton::trigger: {
      const auto behavior = effectiveTriggerBehavior(column->settings.value(),
                                                     container_.read(host_api::matrixSettingsProvider));
      return ButtonAt{SlotButton::trigger, triggerButtonActions(look.trigger, behavior)};
    }
    case SlotButton::none:
      break;
  }
  // A strip without a button belongs to the content.
  return std::nullopt;
}

void SlotGridView::tap(const Hit& hit) {
  const SlotAddress address = hit.address;
  if (const auto button = buttonAt(hit)) {
    // A press that had fired ends in mouseReleaseEvent before it gets here, so this applies when
    // the button turned momentary between press and release.
    if (button->actions.clickOnPress) return;  // sent on press
    const auto click = button->actions.click;
    // With a double-click action the click has to wait until no second one can follow. Without one
    // it is sent at once, which keeps the delay off plain play and record buttons.
    if (button->actions.doubleClick) {
      holdTap([this, address, click] { sendTrigger(address, click); });
    } else {
      sendTrigger(address, click);
    }
    return;
  }
  // Selecting waits too, so a double click that opens the editor does not first change the
  // selection.
  holdTap([this, address] {
    container_.set(host_api::cellSelectionProvider,
                   host_api::MatrixSelection{host_api::CellSelection{address.columnIndex, address.rowIndex}});
  });
}

void SlotGridView::doubleTap(const Hit& hit) {
  // The first click of the pair may still be waiting; its action must not follow the double
  // click's.
  pendingTap_ = {};
  if (const auto button = buttonAt(hit)) {
    if (button->actions.doubleClick) sendTrigger(hit.address, *button->actions.doubleClick);
    return;
  }
  // On the content, a double click opens the first clip in the editor, and on a slot without one
  // it asks for an empty MIDI clip.
  SlotEntry* slot = grid_ ? host_api::slotAtAddress(*grid_, hit.address) : nullptr;
  if (!slot) return;
  if (const model::Clip* primary = primaryClipOf(*slot)) {
    editClip(container_, {.slot = hit.address, .clipIndex = 0}, *primary);
  } else {
    sendTrigger(hit.address, generated::TRIGGER_SLOT_ACTION_CREATE_EMPTY_MIDI_CLIP);
  }
}

// Starts a press: remembers the hit for the release and for a possible drag, and sends the click
// at once for a momentary button. It also serves the second press of a double click on a button
// without a double-click action.
void SlotGridView::press(QPointF position) {
  // A new press has a release of its own, so a mark left from an earlier double click must not
  // swallow it.
  swallowRelease_ = false;
  const auto hit = hitTest(position);
  if (!hit) {
    press_.reset();
    return;
  }
  press_ = Press{*hit, position};
  const auto button = buttonAt(*hit);
  if (button && button->actions.clickOnPress) {
    // Momentary: the press plays, the release stops.
    sendTrigger(hit->address, button->actions.click);
    // A fired press ends with a stop on release; mouseMoveEvent will not turn it into a drag.
    press_->fired = true;
  }
}

void SlotGridView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  event->accept();
  press(event->position());
}

void SlotGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  // Taken out before any return, so no release can leave a press behind.
  auto press = std::exchange(press_, std::nullopt);
  // The exchange comes first on purpose: it clears the mark even when there is no press, as after
  // a double click. With the operands swapped, the mark would survive.
  if (std::exchange(swallowRelease_, false) || !press) return;
  if (press->fired) {
    // Goes to the slot that was pressed, wherever the pointer is now, so a momentary slot stops
    // even if the button is released beside it.
    sendTrigger(press->hit.address, generated::TRIGGER_SLOT_ACTION_STOP);
    return;
  }
  const auto hit = hitTest(event->position());
  // A tap needs the same cell and zone at press and release; pressing one cell and letting go on
  // another does nothing.
  if (hit && *hit == press->hit) tap(*hit);
}

// Qt sends this event in place of the second press, so a quick second click does not reach
// mousePressEvent.
void SlotGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  press_.reset();
  const auto hit = hitTest(event->position());
  const auto button = hit ? buttonAt(*hit) : std::nullopt;
  // A record button clicked twice quickly thus gets two clicks instead of losing the second.
  if (button && !button->actions.doubleClick && !button->actions.clickOnPress) {
    // Without a double-click action the second press is a click of its own.
    press(event->position());
    return;
  }
  // The release that ends a double click is no tap (in momentary mode no stop either: the double
  // click sends nothing).
  swallowRelease_ = true;
  if (hit) doubleTap(*hit);
}

void SlotGridView::mouseMoveEvent(QMouseEvent* event) {
  // While the left button is down the hover mark stays where it was; the move may be the start of
  // a drag.
  if (!(event->buttons() & Qt::LeftButton)) {
    setHover(hitTest(event->position()));
    return;
  }
  // Just a press on the content can start a drag. One on the button strip remains a click.
  if (!press_ || press_->fired || press_->hit.zone != Zone::content) return;
  // Counts the horizontal and vertical way together: with a start distance of 10, a move of 6
  // right and 5 down makes 11 and starts the drag.
  if ((event->position() - press_->position).manhattanLength() < QApplication::startDragDistance()) return;
  // An empty slot has nothing to drag; its press stays a tap.
  const SlotEntry* slot = grid_ ? host_api::slotAtAddress(*grid_, press_->hit.address) : nullptr;
  if (!slot || !primaryClipOf(*slot)) return;
  // Cleared before the drag begins, so a later release cannot count as a tap. The drag gets the
  // position of the press, not the present one, so the image is held at the point that was
  // grabbed.
  const Press press = *std::exchange(press_, std::nullopt);
  startSlotDrag(press.hit.address, press.position);
}

// A hit includes its zone, so moving from the button to the content of the same cell counts as a
// change and brings another help text.
void SlotGridView::setHover(std::optional<Hit> hit) {
  if (hit == hover_) return;
  const auto old = std::exchange(hover_, hit);
  if (old) repaintCell(old->address);
  if (hit) repaintCell(hit->address);
  auto helpOf = [&](const Hit& h) -> std::optional<ui_kit::HelpItem> {
    if (h.zone == Zone::content) return slotContentHelp();
    const SlotEntry* slot = grid_ ? host_api::slotAtAddress(*grid_, h.address) : nullptr;
    const ColumnEntry* column = grid_ ? host_api::columnAt(*grid_, h.address.columnIndex) : nullptr;
    if (!slot || !column) return std::nullopt;
    switch (lookOf(*slot, *column).button) {
      case SlotButton::trigger:
        return slotTriggerHelp();
      case SlotButton::record:
        return slotRecordHelp();
      case SlotButton::none:
        break;
    }
    return slotContentHelp();
  };
  // The old help is withdrawn before the new one is published; in the other order the withdrawal
  // would come last.
  if (old) env_.publishHoveredHelp(helpOf(*old), false);
  if (hit) env_.publishHoveredHelp(helpOf(*hit), true);
}

// Null when the slot has no first clip to drag. Otherwise the caller owns the data; startSlotDrag
// hands it to the QDrag, which takes ownership.
QMimeData* SlotGridView::slotDragData(SlotAddress address) const {
  const SlotEntry* slot = grid_ ? host_api::slotAtAddress(*grid_, address) : nullptr;
  if (!slot || !primaryClipOf(*slot)) return nullptr;
  return slotDragMime(address);
}

// A rounded rectangle in the cell's colour, slightly see-through, without name or icon. Null when
// the address has no slot or the cell has no area.
QPixmap SlotGridView::slotDragImage(SlotAddress address) const {
  const QRectF rect = cellRect(address);
  const SlotEntry* slot = grid_ ? host_api::slotAtAddress(*grid_, address) : nullptr;
  const ColumnEntry* column = grid_ ? host_api::columnAt(*grid_, address.columnIndex) : nullptr;
  if (!slot || !column || rect.isEmpty()) return {};
  const CellLook look = lookOf(*slot, *column);
  QPixmap pixmap(rect.size().toSize());
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setOpacity(0.9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(look.color.value_or(env_.currentTheme().cellFallback));
  const double radius = env_.cornerRadius();
  painter.drawRoundedRect(QRectF(QPointF(0, 0), rect.size()), radius, radius);
  return pixmap;
}

void SlotGridView::startSlotDrag(SlotAddress address, QPointF position) {
  // A tap still waiting from an earlier click would otherwise run during or after the drag.
  pendingTap_ = {};
  QMimeData* data = slotDragData(address);
  if (!data) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  drag->setPixmap(slotDragImage(address));
  // The image sits where the cell is: no offset from the pointer.
  drag->setHotSpot((position - cellRect(address).topLeft()).toPoint());
  // Blocks until the drag ends. The result is not used: the view that receives the drop sends the
  // command, so nothing is left to do here for a move.
  drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

// Null when no entries were supplied or the list is empty, so no bare menu appears. popup returns
// at once and the menu deletes itself on closing: the returned pointer is good while the menu is
// open.
QMenu* SlotGridView::openSlotMenu(SlotAddress address, QPoint globalPos) {
  if (!menuEntries_) return nullptr;
  auto entries = menuEntries_(address);
  if (entries.empty()) return nullptr;
  QMenu* menu = ui_kit::buildEntryMenu(env_, entries, this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  lastMenu_ = menu;
  menu->popup(globalPos);
  return menu;
}

void SlotGridView::contextMenuEvent(QContextMenuEvent* event) {
  std::optional<SlotAddress> address;
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // The menu key opens the menu of the selected slot.
    const auto selection = container_.read(host_api::cellSelectionProvider);
    // The selection may lack a column or a row or name a slot the grid does not have; then no menu
    // opens. Otherwise it opens at the centre of the cell, as the pointer may be elsewhere.
    if (const auto* cell = std::get_if<host_api::CellSelection>(&selection);
        cell && cell->columnIndex && cell->rowIndex && grid_ &&
        host_api::slotAtAddress(*grid_, {*cell->columnIndex, *cell->rowIndex})) {
      address = SlotAddress{*cell->columnIndex, *cell->rowIndex};
      at = viewport()->mapToGlobal(cellRect(*address).center().toPoint());
    }
  } else if (const auto hit = hitTest(viewport()->mapFromGlobal(event->globalPos()))) {
    address = hit->address;
  }
  if (!address) return;
  event->accept();
  openSlotMenu(*address, at);
}

void SlotGridView::setDragOver(std::optional<SlotAddress> address) {
  // Drag moves arrive for small steps of the pointer; those within one cell need no repaint.
  if (address == dragOver_) return;
  const auto old = std::exchange(dragOver_, address);
  if (old) repaintCell(*old);
  if (address) repaintCell(*address);
}

void SlotGridView::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData() || !isSlotDropCandidate(*event->mimeData())) {
    event->ignore();
    return;
  }
  // Accepted even beside the grid, because Qt sends no move events to a widget that ignored the
  // enter. dragMoveEvent then decides for each position.
  event->acceptProposedAction();
  const auto hit = hitTest(event->position());
  setDragOver(hit ? std::optional(hit->address) : std::nullopt);
}

void SlotGridView::dragMoveEvent(QDragMoveEvent* event) {
  const auto hit = hitTest(event->position());
  if (!event->mimeData() || !isSlotDropCandidate(*event->mimeData()) || !hit) {
    setDragOver(std::nullopt);
    event->ignore();
    return;
  }
  // Shows the copy cursor when a slot is dragged with the command key. Clips and files keep the
  // action their source proposed.
  if (event->modifiers().testFlag(Qt::ControlModifier) && readCellDragPayload(*event->mimeData())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->acceptProposedAction();
  }
  setDragOver(hit->address);
}

void SlotGridView::dragLeaveEvent(QDragLeaveEvent* event) {
  setDragOver(std::nullopt);
  event->accept();
}

void SlotGridView::dropEvent(QDropEvent* event) {
  // No leave event follows a drop, so the mark is removed here, also when the drop turns out to do
  // nothing.
  setDragOver(std::nullopt);
  const auto hit = hitTest(event->position());
  const auto drop = event->mimeData() ? slotDropFor(*event->mimeData(), event->modifiers(),
                                                    hit ? std::optional(hit->address) : std::nullopt)
                                      : std::nullopt;
  if (!drop) {
    event->ignore();
    return;
  }
  // Moving or copying was settled by slotDropFor from the modifiers; the action accepted here does
  // not change what performSlotDrop sends.
  event->acceptProposedAction();
  performSlotDrop(container_, *drop);
}

}  // namespace vornakit::matrix
