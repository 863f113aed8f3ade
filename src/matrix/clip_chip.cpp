/*
 * Shows one clip as a rounded, draggable chip and offers its tap, double click and menu. The
 * widget keeps no copy of the clip's data: label, colours, badge and progress are worked out from
 * the shared clip entry whenever they are asked for, and listeners on the entry only request a
 * repaint or a new layout. In the mouse handlers pressedAt_ marks a left press that can still
 * become a tap or a drag. Taps go through taps_, which a starting drag cancels.
 */
#include "matrix/clip_chip.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "matrix/drag_payloads.h"
#include "matrix/edit_clip.h"
#include "matrix/slot_cell_model.h"
#include "matrix/slot_colors.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

// Sizes before scaling; each use passes them through env_.scaled.
constexpr double kHorizontalPadding = 12;
constexpr double kHeight = 26;
constexpr double kBadgeGap = 6;
const QString kOfflineBadge = QStringLiteral("!");

// Chips always show their colour in the body, whatever the cells do.
ui_kit::UiSettings chipSettings(ui_kit::UiSettings settings) {
  settings.cellColorPosition = ui_kit::CellColorPosition::fullCell;
  return settings;
}

}  // namespace

// The index counts from zero, so an unnamed clip at index 2 reads "Clip 3". A name that is set but
// empty is used as it is.
QString clipChipLabel(const model::Clip& clip, std::int64_t clipIndex, bool primary) {
  const QString name = clip.name ? QString::fromStdString(*clip.name)
                                 : QStringLiteral("Clip ") + QString::number(clipIndex + 1);
  return primary ? QStringLiteral("★ ") + name : name;
}

std::optional<ui_kit::CellProgress> clipChipProgress(generated::SlotPlayState slotPlayState,
                                                     const host_api::ContinuousClipValue& continuous) {
  // The play state alone decides whether there is progress; the continuous value is read only
  // after that.
  if (slotProgressSource(slotPlayState, false, true) == ProgressSource::none) return std::nullopt;
  return cellProgressOf(continuous);
}

std::vector<ui_kit::MenuEntry> clipChipMenuEntries(platform::ProviderContainer& container,
                                                   const host_api::ClipAddress& clip) {
  // The address and action are copied into each entry, so an entry still works when the chip that
  // built it is gone. The container is held by reference and must outlive the entries.
  const auto send = [&container, clip](generated::TriggerClipAction action) {
    return [&container, clip, action] {
      host_api::triggerClip(host_api::matrixCommandContext(container), clip, action);
    };
  };
  std::vector<ui_kit::MenuEntry> entries;
  entries.push_back(
      {QStringLiteral("Remove clip from slot"),
       ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("inspector/clip/remove-from-slot"))
           .described(QStringLiteral("Removes the clip from this slot.")),
       send(generated::TRIGGER_CLIP_ACTION_REMOVE),
       {}});
  // The clip at index 0 is already at the top, so it gets no promote entry.
  if (clip.clipIndex > 0) {
    entries.push_back(
        {QStringLiteral("Promote clip to top"),
         ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("inspector/clip/promote-to-top"))
             .described(
                 QStringLiteral("Makes this clip the primary clip of the slot. That means you will see "
                                "this one in the matrix.")),
         send(generated::TRIGGER_CLIP_ACTION_PROMOTE),
         {}});
  }
  return entries;
}

ui_kit::HelpItem clipChipHelp() {
  return ui_kit::HelpItem::of(QStringLiteral("rondelay"), QStringLiteral("inspector/slot/clip"))
      .titled(QStringLiteral("Clip"))
      .described(
          QStringLiteral("This is one of the clips in this slot. Clicking on it will reveal its settings in "
                         "the area below. Double-clicking on it opens the clip in the waveform view or "
                         "MIDI editor."));
}

ClipChip::ClipChip(ui_kit::UiEnvironment& env, platform::ProviderContainer& container, ClipChipInput input,
                   QWidget* parent)
    : QWidget(parent),
      env_(env),
      container_(container),
      input_(std::move(input)),
      taps_(
          env,
          [this] {
            if (input_.onTap) input_.onTap();
          },
          [this] { editClip(container_, input_.clip->address, input_.clip->clip.value()); }) {
  // Comes before the first use of the entry in this body. The tap callbacks above also dereference
  // it, but they run only on later clicks and then read the clip's value of that moment.
  if (!input_.clip) throw std::invalid_argument("A clip chip needs a clip");
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  watches_.push_back(env_.watchLook([this] { changed(); }));
  // The name sets the chip's width, so a changed clip needs a new layout besides the repaint.
  watches_.push_back(input_.clip->clip.listen([this](const auto&) { changed(); }));
  watches_.push_back(input_.clip->contentInfo.listen([this](const auto&) { update(); }));
  // Progress changes often but never the size, so a repaint is enough.
  watches_.push_back(input_.clip->continuous.listen([this](const auto&) { update(); }));
  ui_kit::HelpHover::attach(env_, this, clipChipHelp());
}

QString ClipChip::label() const {
  return clipChipLabel(input_.clip->clip.value(), input_.clip->address.clipIndex, input_.primary);
}

bool ClipChip::showsOfflineBadge() const {
  return isClipOffline(*input_.clip);
}

std::optional<ui_kit::CellProgress> ClipChip::progress() const {
  return clipChipProgress(input_.slotPlayState, input_.clip->continuous.value());
}

ui_kit::CellFrameColors ClipChip::colors() const {
  const auto& theme = env_.currentTheme();
  const auto settings = chipSettings(env_.uiSettings());
  // A clip without a colour of its own to resolve falls back to the theme's cell colour, which is
  // left untinted. The column colour is the one passed in with the input.
  const auto own = resolveClipColor(input_.clip->clip.value().color, input_.matrixSettings.colorPalette,
                                    input_.columnColor);
  const QColor color =
      own ? cellTintColor(*own, settings.colorIntensity, theme.isDark()) : theme.cellFallback;
  const auto status = input_.picked ? ui_kit::SelectionStatus::selected : ui_kit::SelectionStatus::unselected;
  return ui_kit::cellFrameColors(settings, theme, color, status, true, hovered_);
}

QMimeData* ClipChip::dragMime() const {
  return clipDragMime(input_.clip->address);
}

std::vector<ui_kit::MenuEntry> ClipChip::menuEntries() const {
  return clipChipMenuEntries(container_, input_.clip->address);
}

QSize ClipChip::sizeHint() const {
  const QFontMetricsF metrics(env_.font(env_.currentTheme().text.label));
  // One pixel of slack on each side: the text must never be elided at the chip's own size.
  double width = metrics.horizontalAdvance(label()) + 2 * env_.scaled(kHorizontalPadding) + 2;
  if (showsOfflineBadge()) width += env_.scaled(kBadgeGap) + metrics.horizontalAdvance(kOfflineBadge);
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(env_.scaled(kHeight)))};
}

void ClipChip::changed() {
  updateGeometry();
  update();
}

void ClipChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto settings = chipSettings(env_.uiSettings());
  const auto status = input_.picked ? ui_kit::SelectionStatus::selected : ui_kit::SelectionStatus::unselected;
  const auto c = colors();
  const auto decoration = ui_kit::cellBodyDecoration(settings, c, status, true, hovered_, progress());
  // The half-pixel inset puts the one-pixel outline on whole pixels and keeps it inside the
  // widget.
  const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(body, decoration.cornerRadius, decoration.cornerRadius);
  if (decoration.gradient) {
    painter.fillPath(path, QBrush(decoration.gradient->toQGradient(body)));
  } else {
    painter.fillPath(path, decoration.color);
  }
  if (input_.picked) {
    painter.setPen(QPen(c.text, 1));
    painter.drawPath(path);
  }
  if (const auto shown = progress(); shown && ui_kit::cellProgressBarShown(settings, true, true)) {
    // The position as a line along the bottom, as the cells show it.
    const double barHeight = std::max(2.0, env_.scaled(2));
    // The bar is inset by half the corner radius on each side to stay clear of the rounding. With
    // a body 100 wide, a radius of 8 and a fraction of 0.5 it starts at 4 and is 46 long; at 1.0
    // it ends 4 before the right edge.
    const QRectF bar(body.left() + decoration.cornerRadius / 2, body.bottom() - barHeight,
                     (body.width() - decoration.cornerRadius) * shown->fraction, barHeight);
    painter.fillRect(bar, ui_kit::cellProgressBarColor(settings, env_.currentTheme(), c.cellColor, c));
  }
  const QFont font = env_.font(env_.currentTheme().text.label);
  painter.setFont(font);
  const double padding = env_.scaled(kHorizontalPadding);
  QRectF text = QRectF(rect()).adjusted(padding, 0, -padding, 0);
  if (showsOfflineBadge()) {
    const QFontMetricsF metrics(font);
    const double badgeWidth = metrics.horizontalAdvance(kOfflineBadge);
    const QRectF badge(text.right() - badgeWidth, text.top(), badgeWidth, text.height());
    painter.setPen(env_.currentTheme().colors.error);
    painter.drawText(badge, Qt::AlignCenter, kOfflineBadge);
    // The badge takes its room from the right of the text area, so the label is centred and elided
    // in what remains and never runs under the badge.
    text.setRight(badge.left() - env_.scaled(kBadgeGap));
  }
  painter.setPen(c.text);
  const QString shown = QFontMetricsF(font).elidedText(label(), Qt::ElideRight, text.width());
  painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, shown);
}

void ClipChip::mousePressEvent(QMouseEvent* event) {
  // Only remembers the place; whether this becomes a tap or a drag is decided by the move and
  // release handlers.
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
  QWidget::mousePressEvent(event);
}

void ClipChip::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
  // The distance is the sum of both axes. With a start distance of 10, a move of 6 and 3 is still
  // a click, while 6 and 4 starts a drag.
  if ((event->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
    return;
  // Both are cleared before startDrag, which blocks until the drop: further moves must not start a
  // second drag, and a tap still waiting must not fire for this gesture.
  pressedAt_.reset();
  taps_.cancel();
  startDrag();
}

void ClipChip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // No tap after a drag, or for a release away from the chip.
  const bool pressed = pressedAt_.has_value();
  pressedAt_.reset();
  if (!pressed || !rect().contains(event->position().toPoint())) return;
  taps_.released();
}

void ClipChip::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The second press of a double click: its release ends the gesture.
  pressedAt_ = event->position().toPoint();
  // Told before the release arrives, so that taps_ can tell the release ending a double click from
  // a new tap.
  taps_.doubleClicked();
}

void ClipChip::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = ui_kit::buildEntryMenu(env_, menuEntries(), this);
  // popup returns at once, so the menu has to delete itself on closing. As a child of the chip it
  // also goes away with it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void ClipChip::enterEvent(QEnterEvent* event) {
  // The flag feeds both the colours and the body decoration, so each change needs a repaint.
  hovered_ = true;
  update();
  QWidget::enterEvent(event);
}

void ClipChip::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QWidget::leaveEvent(event);
}

void ClipChip::startDrag() {
  auto* drag = new QDrag(this);
  // The drag object takes over the mime data, so nothing is freed here.
  drag->setMimeData(dragMime());
  drag->setPixmap(grab());
  // Keeps the chip's picture under the pointer at the spot where it is held.
  drag->setHotSpot(mapFromGlobal(QCursor::pos()));
  drag->exec(Qt::MoveAction);
}

}  // namespace vornakit::matrix
