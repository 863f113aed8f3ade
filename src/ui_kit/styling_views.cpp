/*
 * Implements a toolbar row that arranges its parts by width, a title bar area that dims and
 * pulses, a tile that grows when hovered or selected, and a close button that fades in. Events,
 * observable values and the blink clock change a little state in each widget, and a relayout or
 * repaint then reads it. The animation callbacks only place a child or ask for a repaint.
 */
#include "ui_kit/styling_views.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icons.h"
#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

// Built at the first call and kept until the program ends, so the reference stays valid for the
// help attached to the icon.
const HelpItem& importantNotificationHelp() {
  static const HelpItem item =
      HelpItem::titledOnly("Important notification!")
          .described(
              "Double-click here to enlarge the window and view an important message. Double-click again to "
              "restore the original size.");
  return item;
}

}  // namespace

ToolbarRow::ToolbarRow(UiEnvironment& env, QWidget* leading, QWidget* middle, QWidget* trailing,
                       QWidget* parent)
    : QWidget(parent), env_(env), leading_(leading), middle_(middle), trailing_(trailing) {
  for (QWidget* w : {leading_, middle_}) {
    if (w) w->setParent(this);
  }
  trailingScroll_ = new QScrollArea(this);
  trailingScroll_->setFrameShape(QFrame::NoFrame);
  trailingScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  trailingScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // relayout() gives the trailing widget its full width; fitting it to the view would squeeze it
  // instead of letting it reach beyond the edge.
  trailingScroll_->setWidgetResizable(false);
  auto* icon = new QLabel(iconText(Icon::notificationImportant));
  icon->setFont(env_.iconFont(24));
  QPalette palette = icon->palette();
  palette.setColor(QPalette::WindowText, withOpacity(env_.currentTheme().colors.error, 0.5));
  icon->setPalette(palette);
  notice_ = new BlinkingIcon(env_, icon, BlinkMode::pulsating, nullptr, this);
  HelpHover::attach(env_, notice_, importantNotificationHelp());
  notice_->installEventFilter(this);
  notice_->hide();
  relayout();
}

void ToolbarRow::setImportantNotification(bool present) {
  notification_ = present;
  // The flag alone shows nothing: relayout() brings the icon up only in the narrow layout.
  relayout();
}

void ToolbarRow::setOnNotificationDoubleClicked(std::function<void()> action) {
  onNoticeDoubleClicked_ = std::move(action);
}

QWidget* ToolbarRow::notificationIcon() const {
  return notice_;
}

bool ToolbarRow::eventFilter(QObject* watched, QEvent* event) {
  // Without an action the double click goes on to the icon as usual; with one it is consumed.
  if (watched == notice_ && event->type() == QEvent::MouseButtonDblClick && onNoticeDoubleClicked_) {
    onNoticeDoubleClicked_();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolbarRow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

// Places the parts by hand. Wide: leading, middle and trailing side by side. Narrow: the middle
// gives way to the notification icon, if one is due, and the trailing part moves into the scroll
// area. Each branch has to undo the other, as the width can cross the limit in both directions.
void ToolbarRow::relayout() {
  wide_ = width() >= kWideWidth;
  const int h = height();
  int x = 0;
  if (leading_) {
    const int w = leading_->sizeHint().width();
    leading_->setGeometry(0, 0, w, h);
    leading_->show();
    x = w;
  }
  const int trailingWidth = trailing_ ? trailing_->sizeHint().width() : 0;
  if (wide_) {
    notice_->hide();
    // Taken out before the reparenting below, so that the scroll area gives up its hold on the
    // widget. setParent() hides a widget whose parent changes, hence the show() after it.
    if (trailingScroll_->widget() == trailing_ && trailing_) trailingScroll_->takeWidget();
    trailingScroll_->hide();
    if (trailing_) {
      trailing_->setParent(this);
      trailing_->setGeometry(width() - trailingWidth, 0, trailingWidth, h);
      trailing_->show();
    }
    if (middle_) {
      // If the row counts as wide at 1000, a leading part of 200 and a trailing one of 300 leave
      // 500; where those two overlap, the middle gets 0.
      middle_->setGeometry(x, 0, std::max(0, width() - trailingWidth - x), h);
      middle_->show();
    }
    return;
  }
  if (middle_) middle_->hide();
  if (notification_) {
    const int w = notice_->sizeHint().width();
    notice_->setGeometry(x, 0, w, h);
    notice_->show();
    x += w;
  } else {
    notice_->hide();
  }
  if (trailing_ && trailingScroll_->widget() != trailing_) trailingScroll_->setWidget(trailing_);
  if (trailing_) trailing_->resize(trailingWidth, h);
  trailingScroll_->setGeometry(x, 0, std::max(0, width() - x), h);
  trailingScroll_->show();
}

TitleBarArea::TitleBarArea(UiEnvironment& env, QWidget* child,
                           platform::ObservableValue<bool>* recordingScheduled, QWidget* parent)
    : QWidget(parent), env_(env), child_(child), recordingScheduled_(recordingScheduled) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child_) layout->addWidget(child_);
  // Created without a child too, so refresh() can set it unchecked.
  effect_ = new QGraphicsOpacityEffect(this);
  if (child_) child_->setGraphicsEffect(effect_);
  activeWatch_ = env_.titleBarAreaActive.listen([this](bool) { refresh(); });
  if (recordingScheduled_) recordingWatch_ = recordingScheduled_->listen([this](bool) { refresh(); });
  refresh();
}

double TitleBarArea::childOpacity() const {
  return env_.titleBarAreaActive.value() ? 1.0 : 0.4;
}

bool TitleBarArea::showsRecordingHighlight() const {
  return recordingScheduled_ && recordingScheduled_->value();
}

void TitleBarArea::refresh() {
  // Qt cannot paint an effect inside another one (the pulsing buttons in the bar have their own): the
  // opacity effect is only on while it dims.
  effect_->setOpacity(childOpacity());
  effect_->setEnabled(!env_.titleBarAreaActive.value());
  if (showsRecordingHighlight()) {
    // refresh() also runs when only the active state changed; the test keeps a running pulse on
    // the subscription it has.
    if (!pulse_.active()) {
      pulse_ = env_.blinkClock().listen([this](double phase) {
        pulseOpacity_ = blinkOpacity(BlinkMode::pulsating, phase);
        update();
      });
    }
  } else {
    pulse_.reset();
  }
  update();
}

void TitleBarArea::paintEvent(QPaintEvent*) {
  if (!showsRecordingHighlight()) return;
  QPainter painter(this);
  // Painted by the parent and so behind the child; a pulse opacity of 0.6 gives an alpha of 0.3.
  painter.fillRect(rect(), withOpacity(QColor::fromRgbF(1.0f, 0.3216f, 0.3216f), 0.5 * pulseOpacity_));
}

OutlinedSelectableTile::OutlinedSelectableTile(UiEnvironment& env, bool selected, std::function<void()> onTap,
                                               std::function<void()> onDoubleTap,
                                               std::function<QWidget*(const QPen&)> builder, QWidget* parent)
    : QWidget(parent),
      env_(env),
      selected_(selected),
      taps_(env, std::move(onTap), std::move(onDoubleTap)),
      scale_(env.clock(), kScaleAnimation, selected ? 1.1 : 1.0, [this] {
        placeChild();
        update();
      }) {
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  // Runs after the members are set, since border() reads env_ and selected_. The builder may
  // return null; the tile then paints nothing.
  if (builder) {
    child_ = builder(border());
    if (child_) child_->setParent(this);
  }
}

QPen OutlinedSelectableTile::border() const {
  QPen pen(withOpacity(env_.currentTheme().colors.outline, selected_ ? 1.0 : 0.2), env_.scaled(1.5));
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void OutlinedSelectableTile::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  animateScale();
  update();
}

void OutlinedSelectableTile::animateScale() {
  // Hover and selection share one target, so a selected tile neither grows further under the
  // pointer nor shrinks when it leaves.
  scale_.animateTo(selected_ || hovered_ ? 1.1 : 1.0);
}

// The unscaled tile fills rect() / 1.1, so the grown one still fits.
void OutlinedSelectableTile::placeChild() {
  if (!child_) return;
  // In a tile 110 wide the base is 100 wide and starts at 5; at scale 1.1 the child grows about
  // the same centre to 110 and starts at 0.
  const QRectF base(rect().width() * (1 - 1 / 1.1) / 2, rect().height() * (1 - 1 / 1.1) / 2,
                    rect().width() / 1.1, rect().height() / 1.1);
  const QPointF c = base.center();
  const QRectF scaled(c.x() - base.width() * scale() / 2, c.y() - base.height() * scale() / 2,
                      base.width() * scale(), base.height() * scale());
  child_->setGeometry(scaled.toRect());
}

void OutlinedSelectableTile::paintEvent(QPaintEvent*) {
  if (!child_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen = border();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // The painter centres a stroke on its path; moving the path in by half the pen keeps the whole
  // outline within the child's rectangle.
  const double half = pen.widthF() / 2;
  painter.drawRect(QRectF(child_->geometry()).adjusted(half, half, -half, -half));
}

void OutlinedSelectableTile::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChild();
}

void OutlinedSelectableTile::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  animateScale();
  QWidget::enterEvent(event);
}

void OutlinedSelectableTile::leaveEvent(QEvent* event) {
  hovered_ = false;
  animateScale();
  QWidget::leaveEvent(event);
}

// Qt delivers a double click as press, release, double click, release, so taps_ hears released()
// both before and after doubleClicked().
void OutlinedSelectableTile::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  taps_.released();
}

void OutlinedSelectableTile::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  taps_.doubleClicked();
}

HoverCloseButton::HoverCloseButton(UiEnvironment& env,
                                   platform::ObservableValue<std::optional<std::string>>* cleared,
                                   QWidget* hoverArea, QWidget* parent)
    : QWidget(parent), env_(env), cleared_(cleared), opacity_(env.clock(), kFade, 0, [this] { update(); }) {
  setCursor(Qt::PointingHandCursor);
  // Without a hover area the parent serves as one; the button watches itself as well, so entering
  // it also fades it in.
  QWidget* area = hoverArea ? hoverArea : parent;
  if (area) area->installEventFilter(this);
  installEventFilter(this);
}

QSize HoverCloseButton::sizeHint() const {
  const int side = static_cast<int>(std::lround(env_.scaled(18)));
  return {side, side};
}

bool HoverCloseButton::eventFilter(QObject* watched, QEvent* event) {
  // A Leave of the button itself does not count: the pointer may still be over the area, which
  // gets its own Leave when the pointer goes.
  if (event->type() == QEvent::Enter) {
    hovered_ = true;
    opacity_.animateTo(1);
  } else if (event->type() == QEvent::Leave && watched != this) {
    hovered_ = false;
    opacity_.animateTo(0);
  }
  return QWidget::eventFilter(watched, event);
}

void HoverCloseButton::paintEvent(QPaintEvent*) {
  if (opacity() <= 0) return;
  QPainter painter(this);
  painter.setOpacity(opacity());
  painter.setFont(env_.iconFont(height()));
  painter.setPen(env_.currentTheme().colors.onSurface);
  painter.drawText(rect(), Qt::AlignCenter, iconText(Icon::closeCircle));
}

void HoverCloseButton::mouseReleaseEvent(QMouseEvent* event) {
  // The widget that took the press also gets the release, wherever the pointer is by then; letting
  // go outside cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && cleared_) {
    cleared_->set(std::nullopt);
  }
}

}  // namespace vornakit::ui_kit
