/*
 * Paints and wires the views of the window around the pages: toolbar and rail buttons, scroll
 * arrows, cards, badges, the title bar, a status panel and a palette picker. Most views keep a
 * reference to the environment and read colours and scale while painting, so a plain update() is
 * enough to show a new state. Clicks go out through callbacks, and selection comes back through
 * setters that repaint without reporting. The environment must outlive the views that store it.
 */
#include "ui_kit/shell_views.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/plain_labels.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

// Icons are drawn as text in the icon font. The painter keeps this font and pen afterwards, so
// callers that go on drawing must set their own.
void drawIcon(QPainter& painter, UiEnvironment& env, Icon icon, const QRectF& rect, double size,
              const QColor& color) {
  painter.setFont(env.iconFont(size));
  painter.setPen(color);
  painter.drawText(rect, Qt::AlignCenter, iconText(icon));
}

}  // namespace

// The base is initialised first and gets a copy of onPressed; only then is the config moved into
// config_. Moving the callback into the base instead would leave config_.onPressed empty, and the
// double-click handler needs it.
ToolbarIconButton::ToolbarIconButton(UiEnvironment& env, Config config, QWidget* parent)
    : TappableWidget(config.onPressed, parent), env_(env), config_(std::move(config)) {
  setCursor(Qt::PointingHandCursor);
  HelpHover::attach(env_, this, config_.helpItem);
}

// Falls back to the normal icon when the button is selected but has no separate icon for that
// state.
Icon ToolbarIconButton::shownIcon() const {
  return config_.selected && config_.selectedIcon ? *config_.selectedIcon : config_.icon;
}

// Disabled wins over selected, and selected over hovered. Hovering a selected button changes
// nothing, as both states use the primary colour.
QColor ToolbarIconButton::iconColor() const {
  const Theme& theme = env_.currentTheme();
  if (!config_.enabled) return theme.disabled;
  if (config_.selected) return theme.colors.primary;
  return isHovered() ? theme.colors.primary : theme.colors.onSurface;
}

// At scale 1 the button is 32 square around an icon of 20, which leaves 6 on each side.
QSize ToolbarIconButton::sizeHint() const {
  const int side = static_cast<int>(std::lround(env_.scaled(32)));
  return {side, side};
}

void ToolbarIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  drawIcon(painter, env_, shownIcon(), rect(), env_.scaled(20), iconColor());
}

// Takes only a right-button release inside the button that has an operation to run; everything
// else, the ordinary left click included, is left to the base class.
void ToolbarIconButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && config_.onSecondary &&
      rect().contains(event->position().toPoint())) {
    config_.onSecondary();
    return;
  }
  TappableWidget::mouseReleaseEvent(event);
}

// Qt delivers the second press of a fast pair as a double click and not as a press. Running the
// operation here lets quick repeated clicks act for that press too.
void ToolbarIconButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && config_.enabled && config_.onPressed) config_.onPressed();
}

ScrollIndicator::ScrollIndicator(UiEnvironment& env, QAbstractScrollArea* area, ScrollDirection direction,
                                 QColor color, int edgeOffset, QWidget* parent)
    : QWidget(parent),
      env_(env),
      area_(area),
      direction_(direction),
      color_(std::move(color)),
      edgeOffset_(edgeOffset) {
  // The indicator lies over the scrolled view, so mouse events have to pass through to what is
  // below it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  if (QScrollBar* b = bar()) {
    // The value changes on scrolling, the range when the content or the viewport is resized;
    // either can make the arrow appear or vanish. Using this as context ends the connections
    // together with the indicator.
    connect(b, &QScrollBar::valueChanged, this, [this] { refresh(); });
    connect(b, &QScrollBar::rangeChanged, this, [this] { refresh(); });
  }
  HelpHover::attach(env_, this, helpItem());
  refresh();
}

HelpItem ScrollIndicator::helpItem() {
  return HelpItem::of("rondelay", "matrix/scroll-indicator")
      .withLevel(3)
      .titled("Scroll indicator")
      .described(
          "This arrow tells that you are seeing only a part of the matrix and that you can scroll in the "
          "indicated direction to see more of it!");
}

// Gives the scroll bar of the axis that direction_ lies on, or null without an area; callers must
// check for null.
QScrollBar* ScrollIndicator::bar() const {
  if (!area_) return nullptr;
  const bool horizontal = direction_ == ScrollDirection::left || direction_ == ScrollDirection::right;
  return horizontal ? area_->horizontalScrollBar() : area_->verticalScrollBar();
}

// True while there is something left to scroll to in this direction. With a range of 0 to 300,
// value 0 shows only right or down, 120 shows both ways, and 300 only left or up. When everything
// fits, minimum equals maximum and nothing shows.
bool ScrollIndicator::shouldShow() const {
  const QScrollBar* b = bar();
  if (!b) return false;
  const bool back = direction_ == ScrollDirection::left || direction_ == ScrollDirection::up;
  return back ? b->value() > b->minimum() : b->value() < b->maximum();
}

// Only asks for a repaint. The widget itself stays visible, and paintEvent decides whether
// anything is drawn.
void ScrollIndicator::refresh() {
  update();
}

void ScrollIndicator::paintEvent(QPaintEvent* event) {
  if (!shouldShow()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(rect());
  const QRectF r = rect();
  // Edge shades: one at the edge (depth 10), one at the offset (depth 5).
  auto shade = [&](double offset, double depth) {
    QRectF band;
    QPointF from;
    QPointF to;
    switch (direction_) {
      case ScrollDirection::left:
        band = QRectF(r.left() + offset, r.top(), depth, r.height());
        from = band.topLeft();
        to = band.topRight();
        break;
      case ScrollDirection::right:
        band = QRectF(r.right() - offset - depth, r.top(), depth, r.height());
        from = band.topRight();
        to = band.topLeft();
        break;
      case ScrollDirection::up:
        band = QRectF(r.left(), r.top() + offset, r.width(), depth);
        from = band.topLeft();
        to = band.bottomLeft();
        break;
      case ScrollDirection::down:
        band = QRectF(r.left(), r.bottom() - offset - depth, r.width(), depth);
        from = band.bottomLeft();
        to = band.topLeft();
        break;
    }
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, withOpacity(QColor(0, 0, 0), 0.35));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(band, gradient);
  };
  shade(0, 10);
  shade(edgeOffset_, 5);
  const double size = 50;
  // The icon box is 50 square and starts 10 from the edge, so its centre is 35 inwards, and it is
  // centred along the other axis. These are plain pixels that do not follow the scale.
  QRectF icon(0, 0, size, size);
  switch (direction_) {
    case ScrollDirection::left:
      icon.moveCenter(QPointF(r.left() + 10 + size / 2, r.center().y()));
      break;
    case ScrollDirection::right:
      icon.moveCenter(QPointF(r.right() - 10 - size / 2, r.center().y()));
      break;
    case ScrollDirection::up:
      icon.moveCenter(QPointF(r.center().x(), r.top() + 10 + size / 2));
      break;
    case ScrollDirection::down:
      icon.moveCenter(QPointF(r.center().x(), r.bottom() - 10 - size / 2));
      break;
  }
  // In a right-to-left layout only the glyph of a horizontal arrow is swapped; shades and position
  // still follow direction_.
  const bool mirrored = layoutDirection() == Qt::RightToLeft &&
                        (direction_ == ScrollDirection::left || direction_ == ScrollDirection::right);
  Icon arrow = direction_ == ScrollDirection::left    ? Icon::arrowLeft
               : direction_ == ScrollDirection::right ? Icon::arrowRight
               : direction_ == ScrollDirection::up    ? Icon::arrowUp
                                                      : Icon::arrowDown;
  if (mirrored) arrow = arrow == Icon::arrowLeft ? Icon::arrowRight : Icon::arrowLeft;
  // Laid over a view that repaints parts of itself often: lay out the glyph only where it shows.
  if (event->rect().intersects(icon.toAlignedRect().adjusted(-2, -2, 2, 2)))
    drawIcon(painter, env_, arrow, icon, size, color_);
}

// Only onTap is moved out of the config for the base; the other fields are still intact and are
// read in the body. Title colours and fonts are fixed here, while the background is chosen at each
// repaint.
ModuleCard::ModuleCard(UiEnvironment& env, Config config, QWidget* parent)
    : TappableWidget(std::move(config.onTap), parent), env_(env) {
  const Theme& theme = env_.currentTheme();
  // One layout for every card: logo at the top left; title line, subtitle, description and note packed
  // at the top of the text column, whatever the card holds; spare height stays below them.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 16, 16, 16);
  row->setSpacing(16);
  auto* logoBox = new QWidget(this);
  // The box keeps its size even without a logo, so the text starts at the same place on every
  // card.
  logoBox->setFixedSize(48, 48);
  auto* logoLayout = new QVBoxLayout(logoBox);
  logoLayout->setContentsMargins(0, 0, 0, 0);
  if (config.logo) logoLayout->addWidget(config.logo, 0, Qt::AlignCenter);
  row->addWidget(logoBox, 0, Qt::AlignTop);
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  auto* titleLine = new QHBoxLayout();
  titleLine->setSpacing(8);
  titleLine->addWidget(makeStyledLabel(env_, config.title, theme.text.title, theme.colors.onSurface, this));
  if (config.badge) {
    auto* badge =
        makeStyledLabel(env_, *config.badge, theme.text.smallLabel, theme.colors.onTertiaryContainer, this);
    // A label paints no background of its own by default; with auto fill it uses the palette's
    // Window colour, which is set just below. palette() returns a copy, so the change takes effect
    // only through setPalette.
    badge->setAutoFillBackground(true);
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, theme.colors.tertiaryContainer);
    badge->setPalette(palette);
    badge->setContentsMargins(6, 2, 6, 2);
    titleLine->addWidget(badge, 0, Qt::AlignVCenter);
  }
  // Takes the rest of the line, so the badge stays next to the title instead of moving to the
  // right end.
  titleLine->addStretch(1);
  column->addLayout(titleLine);
  column->addWidget(
      makeStyledLabel(env_, config.subtitle, theme.text.label, theme.colors.onSurfaceVariant, this));
  auto* description =
      makeStyledLabel(env_, config.description, theme.text.body, theme.colors.onSurface, this);
  // Without wrapping, a long description would force the card to be as wide as its text.
  description->setWordWrap(true);
  column->addWidget(description);
  if (config.note) {
    auto* note =
        makeStyledLabel(env_, *config.note, theme.text.bodySmall, theme.colors.onSurfaceVariant, this);
    note->setWordWrap(true);
    column->addWidget(note);
  }
  column->addStretch(1);
  row->addLayout(column, 1);
}

// The hover tint needs both the pointer and a tap operation, so a card that does nothing does not
// look clickable.
void ModuleCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor base = surfaceColorForLevel(env_.uiSettings(), env_.currentTheme(), 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(selectionTintedColor(env_.uiSettings(), isHovered() && isTappable(), base,
                                        SelectionStatus::unselected));
  painter.drawRoundedRect(QRectF(rect()), env_.cornerRadius(), env_.cornerRadius());
}

// The side is used as given, without scaling; the caller passes the final pixel size.
IdBadge::IdBadge(UiEnvironment& env, QString text, int side, QWidget* parent)
    : QWidget(parent), env_(env), text_(std::move(text)) {
  setFixedSize(side, side);
  setFont(env_.font(env_.currentTheme().text.smallLabel));
}

void IdBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& colors = env_.currentTheme().colors;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colors.secondaryContainer);
  // Caps the corner radius at half the width before taking a third: a side of 24 with corner
  // radius 30 gives min(30, 12) / 3 = 4, and with corner radius 6 it gives 2.
  const double radius = std::min(env_.cornerRadius(), width() / 2.0) / 3;
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
  painter.setPen(colors.onSecondaryContainer);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

NavRailButton::NavRailButton(UiEnvironment& env, Icon icon, bool selected, std::function<void()> onPressed,
                             std::optional<HelpItem> helpItem, QWidget* parent)
    : TappableWidget(std::move(onPressed), parent), env_(env), icon_(icon), selected_(selected) {
  HelpHover::attach(env_, this, helpItem);
  // Repaints for new colours and also asks for a new layout, since sizeHint depends on the scale.
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

// Shows a given widget instead of a glyph. It delegates to the icon constructor for help, look
// watch and state; the icon passed there is a placeholder, and resetting icon_ makes paintEvent
// skip it.
NavRailButton::NavRailButton(UiEnvironment& env, QWidget* view, bool selected,
                             std::function<void()> onPressed, std::optional<HelpItem> helpItem,
                             QWidget* parent)
    : NavRailButton(env, Icon::help, selected, std::move(onPressed), std::move(helpItem), parent) {
  icon_.reset();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  view->setParent(this);
  // The view covers part of the button, so presses and hovering must pass through it to reach the
  // button.
  view->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(view, 0, Qt::AlignCenter);
}

void NavRailButton::setSelected(bool selected) {
  selected_ = selected;
  update();
}

// None removes the badge; an empty string still draws it, as a dot without text.
void NavRailButton::setBadge(std::optional<QString> text) {
  badge_ = std::move(text);
  update();
}

void NavRailButton::setIconSize(double size) {
  iconSize_ = size;
  updateGeometry();
  update();
}

QColor NavRailButton::iconColor() const {
  const auto& theme = env_.currentTheme();
  // A button without an operation looks disabled even when it is selected.
  if (!isTappable()) return theme.disabled;
  // A host theme may make the secondary colour the background itself.
  if (selected_)
    return theme.colors.secondary != theme.background ? theme.colors.secondary : theme.colors.onSurface;
  return isHovered() ? theme.colors.onSurface : theme.icon;
}

// Adds 4 on each side of the icon, the same margin as in the layout around a view: a scaled icon
// of 24 gives 32. The size of a given view does not count here, only iconSize_.
QSize NavRailButton::sizeHint() const {
  const int side = static_cast<int>(env_.scaled(iconSize_)) + 2 * 4;
  return {side, side};
}

void NavRailButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if ((isHovered() && isTappable()) || selected_) {
    painter.setPen(Qt::NoPen);
    // Selection and hover share one rounded highlight; when both apply, the stronger selected
    // opacity is used and the two do not add up.
    painter.setBrush(withOpacity(env_.currentTheme().colors.onSurface, selected_ ? 0.12 : 0.08));
    painter.drawRoundedRect(rect(), 4, 4);
  }
  if (icon_) drawIcon(painter, env_, *icon_, rect(), env_.scaled(iconSize_), iconColor());
  if (badge_) {
    const auto& colors = env_.currentTheme().colors;
    QFont font = env_.font(env_.currentTheme().text.smallLabel);
    font.setPixelSize(9);
    const QFontMetrics metrics(font);
    // At least as wide as high, so short texts get a circle: an advance of 5 gives max(12, 11) =
    // 12, an advance of 10 gives 16. The badge grows leftwards from the top right corner, and its
    // sizes are fixed pixels.
    const int w = std::max(12, metrics.horizontalAdvance(*badge_) + 6);
    const QRect badge(width() - w, 0, w, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.error);
    painter.drawRoundedRect(badge, 6, 6);
    painter.setFont(font);
    painter.setPen(colors.onError);
    painter.drawText(badge, Qt::AlignCenter, *badge_);
  }
}

TitleBarView::TitleBarView(UiEnvironment&, const std::vector<QWidget*>& left, QWidget* title,
                           const std::vector<QWidget*>& right, bool titleFromPage, QWidget* parent)
    : QWidget(parent), title_(title ? title : new QWidget()), titleFromPage_(titleFromPage) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (QWidget* w : left) row->addWidget(w);
  row->addWidget(title_, 1);
  for (QWidget* w : right) row->addWidget(w);
  // The title may be any widget, so its presses are watched from outside by a filter instead of
  // needing a special class.
  title_->installEventFilter(this);
}

// local is in this view's coordinates, the same ones in which the title's geometry is given.
bool TitleBarView::isDragArea(const QPoint& local) const {
  return title_->geometry().contains(local);
}

// Starts a window move by the system on a left press that reaches the title itself. A control
// inside the title that accepts the press keeps it, so it stays usable.
bool TitleBarView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == title_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      // The native window handle is null until the top-level window has been created.
      if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
    }
  }
  // The press is not swallowed, so the title still handles it as usual.
  return QWidget::eventFilter(watched, event);
}

// Equal stretches above and below keep the text, and the bar if there is one, in the vertical
// middle.
StatusPanel::StatusPanel(UiEnvironment& env, const QString& text, bool showProgress, QWidget* parent)
    : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  label_ =
      makeStyledLabel(env, text, env.currentTheme().text.body, env.currentTheme().colors.onSurface, this);
  label_->setAlignment(Qt::AlignCenter);
  column->addWidget(label_);
  if (showProgress) {
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0);  // indeterminate
    bar->setTextVisible(false);
    bar->setFixedWidth(200);
    progress_ = bar;
    column->addWidget(bar, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
}

QString StatusPanel::text() const {
  return label_->text();
}

PalettePicker::PalettePicker(UiEnvironment& env, std::vector<QColor> palette, std::optional<int> selected,
                             std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent),
      env_(env),
      palette_(std::move(palette)),
      selected_(selected),
      onChanged_(std::move(onChanged)) {
  setCursor(Qt::PointingHandCursor);
  lookWatch_ = env_.watchLook([this] {
    updateGeometry();
    update();
  });
}

// None takes the mark off every swatch. Does not call onChanged_, so the owner can use it to
// answer a report.
void PalettePicker::setSelected(std::optional<int> selected) {
  selected_ = selected;
  update();
}

// The one source of swatch positions, shared by painting, size and hit test. At scale 1 swatches
// are 24 wide with gaps of 4, so index 2 starts at 56.
QRect PalettePicker::swatchRect(int index) const {
  const int side = static_cast<int>(std::lround(env_.scaled(24)));
  return {index * (side + 4), 0, side, side};
}

QSize PalettePicker::sizeHint() const {
  // Without this check an empty palette would ask for the rectangle of index -1.
  if (palette_.empty()) return {0, 0};
  const QRect last = swatchRect(swatchCount() - 1);
  // QRect::right() is the last pixel inside, hence the + 1: three swatches end at pixel 79 and
  // need a width of 80.
  return {last.right() + 1, last.height()};
}

void PalettePicker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = env_.cornerRadius() / 3;
  for (int i = 0; i < swatchCount(); ++i) {
    const QRectF r = QRectF(swatchRect(i)).adjusted(1, 1, -1, -1);
    // An optional without a value equals no index, so nothing is marked then.
    const bool selected = selected_ == i;
    painter.setPen(
        QPen(selected ? env_.currentTheme().colors.onSurface : env_.currentTheme().colors.outlineVariant,
             selected ? 2.5 : 1));
    painter.setBrush(palette_[static_cast<std::size_t>(i)]);
    painter.drawRoundedRect(r, radius, radius);
  }
}

// The swatch under the pointer at release counts; a release in a gap or beyond the last one
// reports nothing. The mark does not move here: the owner hears the index, even of the swatch
// already selected, and calls setSelected.
void PalettePicker::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  for (int i = 0; i < swatchCount(); ++i) {
    if (swatchRect(i).contains(event->position().toPoint())) {
      if (onChanged_) onChanged_(i);
      return;
    }
  }
}

}  // namespace vornakit::ui_kit
