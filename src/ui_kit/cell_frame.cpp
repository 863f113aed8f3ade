/*
 * Draws the frame around a cell and manages the child widgets on it. Free functions derive
 * colours, body fill and progress bar from settings, theme and cell state; CellFrame feeds them
 * its config_ and hover state. A new config or look goes through rebuild(), which recreates the
 * children, while progress updates just repaint and, if needed, animate the bar's height. The
 * rectangle functions are shared by layoutChildren(), paintEvent() and mouse handling, so
 * children, drawing and click areas agree.
 */
#include "ui_kit/cell_frame.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"

namespace vornakit::ui_kit {

namespace {

bool colorInBody(CellColorPosition p) {
  return p == CellColorPosition::fullCell || p == CellColorPosition::segmented;
}

// A path with rounded corners only on the chosen side.
QPainterPath sideRoundedRect(const QRectF& r, double radius, bool left, bool right) {
  QPainterPath path;
  // The radius is limited to half the shorter side, so that two arcs on one side cannot overlap: a
  // strip 27 wide and 10 high with radius 8 gets 5.
  const double rl = left ? std::min(radius, std::min(r.width(), r.height()) / 2) : 0;
  const double rr = right ? std::min(radius, std::min(r.width(), r.height()) / 2) : 0;
  path.moveTo(r.left() + rl, r.top());
  path.lineTo(r.right() - rr, r.top());
  // arcTo counts degrees counter-clockwise from 3 o'clock, so starting at 90 with a sweep of -90
  // goes clockwise from the top to the right edge. The other corners continue in the same
  // direction.
  if (rr > 0) path.arcTo(QRectF(r.right() - 2 * rr, r.top(), 2 * rr, 2 * rr), 90, -90);
  path.lineTo(r.right(), r.bottom() - rr);
  if (rr > 0) path.arcTo(QRectF(r.right() - 2 * rr, r.bottom() - 2 * rr, 2 * rr, 2 * rr), 0, -90);
  path.lineTo(r.left() + rl, r.bottom());
  if (rl > 0) path.arcTo(QRectF(r.left(), r.bottom() - 2 * rl, 2 * rl, 2 * rl), 270, -90);
  path.lineTo(r.left(), r.top() + rl);
  if (rl > 0) path.arcTo(QRectF(r.left(), r.top(), 2 * rl, 2 * rl), 180, -90);
  path.closeSubpath();
  return path;
}

void colorText(QWidget* view, const QColor& color) {
  // Handles the two label types that can be recoloured here; any other widget, or null, is left as
  // it is.
  if (auto* fading = dynamic_cast<FadingLabel*>(view)) {
    fading->setColor(color);
  } else if (auto* label = dynamic_cast<QLabel*>(view)) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
  }
}

}  // namespace

CellFrameColors cellFrameColors(const UiSettings& settings, const Theme& theme,
                                const std::optional<QColor>& color, SelectionStatus status, bool filled,
                                bool hovered) {
  // In full-cell selection a selected cell is marked by the outline that paintEvent() draws, so
  // its background takes the axis tint instead. The tinted body below still uses the unchanged
  // status.
  const bool fullCellSelection = selectionShownAsFullCell(settings);
  const SelectionStatus effective =
      fullCellSelection && status == SelectionStatus::selected ? SelectionStatus::axisSelected : status;
  CellFrameColors c;
  // An empty cell shows hover in its background, a filled one in tintedBody.
  c.background =
      selectionTintedColor(settings, hovered && !filled, surfaceColorForLevel(settings, theme, 0), effective);
  c.cellColor = color.value_or(theme.cellFallback);
  c.body = filled && colorInBody(settings.cellColorPosition) ? c.cellColor : c.background;
  // Contrast is judged on the body before its own tint. Hovering a filled cell therefore leaves
  // the text colour alone, while hovering an empty one can change it through the background.
  c.text = estimateBrightness(c.body) == Brightness::dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
  c.tintedBody = filled ? selectionTintedColor(settings, hovered, c.body, status) : c.body;
  return c;
}

QColor cellActivityColor(const UiSettings& settings, const CellFrameColors& colors, SelectionStatus status,
                         bool filled, bool hovered, double activity) {
  // A coloured body keeps at least half its opacity: activity 0 gives 0.5 and activity 1 gives 1.
  // When the colour sits elsewhere, the opacity is the activity itself and can go down to 0.
  if (colorInBody(settings.cellColorPosition)) return withOpacity(colors.tintedBody, activity / 2 + 0.5);
  const QColor cell =
      filled ? selectionTintedColor(settings, hovered, colors.cellColor, status) : colors.cellColor;
  return withOpacity(cell, activity);
}

CellBodyDecoration cellBodyDecoration(const UiSettings& settings, const CellFrameColors& colors,
                                      SelectionStatus status, bool filled, bool hovered,
                                      const std::optional<CellProgress>& progress) {
  CellBodyDecoration d;
  d.cornerRadius = filled ? cellCornerRadius(settings) : 0;
  d.color = colors.tintedBody;
  if (!progress) return d;
  const auto position = settings.cellProgressPosition;
  const Brightness cellBrightness = estimateBrightness(colors.cellColor);
  // The full-cell fill takes precedence and ignores the activity setting. Otherwise activity
  // colours either the cursor or, without a cursor, the whole body; with activity switched off
  // just the cursor remains.
  if (position == CellProgressPosition::fullCell) {
    d.gradient = progressFillGradient(colors.tintedBody, progress->fraction);
  } else if (settings.showClipActivity) {
    const QColor activity = cellActivityColor(settings, colors, status, filled, hovered, progress->activity);
    if (position == CellProgressPosition::cursor) {
      d.gradient = playCursorGradient(activity, progress->fraction, cellBrightness);
    } else {
      d.color = activity;
    }
  } else if (position == CellProgressPosition::cursor) {
    d.gradient = playCursorGradient(colors.tintedBody, progress->fraction, cellBrightness);
  }
  return d;
}

bool cellProgressBarShown(const UiSettings& settings, bool hasProgress, bool filled) {
  // The bottom line needs progress to be present, whereas a cell colour placed in the progress bar
  // keeps the bar's space for a filled cell even while nothing plays.
  return (settings.cellProgressPosition == CellProgressPosition::bottomLine && hasProgress) ||
         (settings.cellColorPosition == CellColorPosition::progressBar && filled);
}

QColor cellProgressBarColor(const UiSettings& settings, const Theme& theme,
                            const std::optional<QColor>& color, const CellFrameColors&) {
  if (settings.cellProgressPosition == CellProgressPosition::bottomLine &&
      settings.cellColorPosition == CellColorPosition::progressBar && color) {
    return *color;
  }
  return theme.progress;
}

// config_ is declared before progressBarHeight_ and so is already set when the height is
// initialised; the parameter has been moved from by then. Starting at the fitting height spares a
// new frame the opening animation.
CellFrame::CellFrame(UiEnvironment& env, CellFrameConfig config, QWidget* parent)
    : QWidget(parent),
      env_(env),
      config_(std::move(config)),
      progressBarHeight_(env.clock(), kProgressBarAnimation,
                         cellProgressBarShown(env.uiSettings(), config_.progress && config_.progress->value(),
                                              config_.filled)
                             ? env.scaled(2)
                             : 0,
                         [this] {
                           layoutChildren();
                           update();
                         }) {
  setAttribute(Qt::WA_Hover);
  lookWatch_ = env_.watchLook([this] { rebuild(); });
  rebuild();
}

void CellFrame::setConfig(CellFrameConfig config) {
  config_ = std::move(config);
  rebuild();
}

CellFrameColors CellFrame::colors() const {
  return cellFrameColors(env_.uiSettings(), env_.currentTheme(), config_.color, config_.selectionStatus,
                         config_.filled, hovered_ || config_.showAsHovered);
}

CellBodyDecoration CellFrame::bodyDecoration() const {
  const std::optional<CellProgress> progress = config_.progress ? config_.progress->value() : std::nullopt;
  return cellBodyDecoration(env_.uiSettings(), colors(), config_.selectionStatus, config_.filled,
                            hovered_ || config_.showAsHovered, progress);
}

// The builders run again on each rebuild, so they have to return a new widget every time: the
// frame takes ownership by reparenting and deletes the previous ones here. The QPointers turn null
// on deletion, so a part that is not built again stays null and is skipped by layout and painting.
void CellFrame::rebuild() {
  const CellFrameColors c = colors();
  const Brightness bodyBrightness = estimateBrightness(c.body);
  delete handle_;
  delete contentWrapper_;
  delete badge_;
  delete mapping_;
  if (config_.handle) {
    if (QWidget* h = config_.handle(bodyBrightness)) {
      h->setParent(this);
      handle_ = h;
    }
  }
  QWidget* content = config_.content ? config_.content(c.text) : nullptr;
  // An empty widget stands in for missing content, so additionalLayers and the layout have
  // something to work on.
  if (!content) content = new QWidget();
  // From here on the frame holds just the widget returned, which must not be null and should
  // contain the content so that both are deleted together.
  if (config_.additionalLayers) content = config_.additionalLayers(content);
  content->setParent(this);
  content->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  contentWrapper_ = content;
  if (config_.badge) {
    auto* label = new QLabel(config_.badge->text, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    const QColor overlay = env_.currentTheme().isDark() ? QColor(0, 0, 0) : QColor(255, 255, 255);
    // Without a colour of its own the badge takes the cell colour with a 20 percent layer of black
    // over it in a dark theme, or of white in a light one.
    const QColor bg = config_.badge->color.value_or(laidOver(withOpacity(overlay, 0.2), c.cellColor));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, bg);
    palette.setColor(QPalette::WindowText, contrastOverlayColor(bg));
    label->setPalette(palette);
    label->setFont(env_.font(env_.currentTheme().text.smallLabel));
    label->setContentsMargins(4, 0, 4, 0);
    HelpHover::attach(env_, label, config_.badge->helpItem);
    badge_ = label;
  }
  if (env_.uiSettings().showMappings && config_.mappingLabel) {
    if (QWidget* m = config_.mappingLabel(bodyBrightness)) {
      m->setParent(this);
      const QColor text =
          config_.mappingHighlighted
              ? QColor(255, 255, 255)
              : withOpacity(env_.currentTheme().isDark() ? QColor(255, 255, 255) : QColor(0, 0, 0), 0.3);
      colorText(m, text);
      mapping_ = m;
    }
  }
  // The new config may name another progress source or none, so the old subscription has to end
  // before a new one is made.
  progressWatch_.reset();
  if (config_.progress) {
    progressWatch_ =
        config_.progress->listen([this](const std::optional<CellProgress>&) { progressChanged(); });
  }
  layoutChildren();
  // Qt keeps children hidden when they are added to a parent that is already visible, so they need
  // an explicit show(). It comes after the layout, so they appear in their final place.
  for (QWidget* w : {handle_.data(), contentWrapper_.data(), badge_.data(), mapping_.data()}) {
    if (w) w->show();
  }
  animateProgressBar();
  update();
}

QRectF CellFrame::colorBarRect() const {
  const bool bar = config_.filled && env_.uiSettings().cellColorPosition == CellColorPosition::verticalBar;
  return {0, 0, bar ? env_.scaled(4) : 0, static_cast<double>(height())};
}

// The body gives up exactly the height the progress bar has at this moment of its animation. With
// a height of 50 and a bar of 2, the body ends at 48, where progressBarRect() begins.
QRectF CellFrame::bodyRect() const {
  const double left = colorBarRect().width();
  return {left, 0, width() - left, std::max(0.0, height() - progressBarHeight_.value())};
}

QRectF CellFrame::handleRect() const {
  const QRectF body = bodyRect();
  return {body.left(), body.top(), std::min(body.width(), env_.scaled(27)), body.height()};
}

QRectF CellFrame::progressBarRect() const {
  const double left = colorBarRect().width();
  return {left, height() - progressBarHeight_.value(), width() - left, progressBarHeight_.value()};
}

void CellFrame::layoutChildren() {
  const QRectF body = bodyRect();
  const QRectF handle = handleRect();
  if (handle_) handle_->setGeometry(handle.adjusted(0.75, 0, -0.75, 0).toRect());
  const bool segmented =
      config_.filled && env_.uiSettings().cellColorPosition == CellColorPosition::segmented;
  // Leaves room for the one-pixel divider that paintEvent() draws beside the handle of a segmented
  // cell.
  double left = handle.right() + (segmented ? 1 : 0);
  // This edge moves left as parts are placed. If scaled() returned its argument, a cell 200 wide
  // without a colour bar would put the mapping label at 159.5, a badge 20 wide at 135.5, and the
  // content from 31 to 131.5.
  double right = body.right();
  if (mapping_) {
    const double w = env_.scaled(27 * 1.5);
    mapping_->setGeometry(QRectF(right - w, body.top(), w, body.height()).toRect());
    right -= w;
  }
  if (badge_) {
    const double h = env_.scaled(16);
    // At least as wide as it is high, so a single character does not make a narrow badge.
    const double w = std::max<double>(badge_->sizeHint().width(), h);
    const double x = right - env_.scaled(4) - w;
    badge_->setGeometry(QRectF(x, body.center().y() - h / 2, w, h).toRect());
    right = x;
  }
  const double padding = env_.scaled(4);
  if (contentWrapper_) {
    // In a narrow cell the handle, label and badge can use up all the width, so the content's
    // width stops at 0 instead of turning negative.
    contentWrapper_->setGeometry(
        QRectF(left + padding, body.top(), std::max(0.0, right - left - 2 * padding), body.height())
            .toRect());
  }
}

void CellFrame::progressChanged() {
  animateProgressBar();
  update();
}

void CellFrame::animateProgressBar() {
  const bool shown =
      cellProgressBarShown(env_.uiSettings(), config_.progress && config_.progress->value(), config_.filled);
  const double target = shown ? env_.scaled(2) : 0;
  // Progress updates arrive while the height may still be moving. Comparing with the target rather
  // than the current height keeps them from restarting a running animation.
  if (target != progressBarHeight_.target()) progressBarHeight_.animateTo(target);
}

// Paints from back to front: background, colour bar, body, handle strip, mapping highlight,
// progress bar, selection outline. Later steps cover earlier ones, so their order matters. The
// child widgets are drawn by Qt on top of all this.
void CellFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const UiSettings& settings = env_.uiSettings();
  const CellFrameColors c = colors();
  painter.fillRect(rect(), c.background);
  const QRectF bar = colorBarRect();
  if (bar.width() > 0) painter.fillRect(bar, c.cellColor);
  // Hard-edged clip of everything right of the colour bar.
  painter.save();
  painter.setClipRect(QRectF(bar.right(), 0, width() - bar.right(), height()));
  const QRectF body = bodyRect();
  const CellBodyDecoration d = bodyDecoration();
  QPainterPath bodyPath;
  bodyPath.addRoundedRect(body, d.cornerRadius, d.cornerRadius);
  if (d.gradient) {
    painter.fillPath(bodyPath, QBrush(d.gradient->toQGradient(body)));
  } else {
    painter.fillPath(bodyPath, d.color);
  }
  const bool segmented = config_.filled && settings.cellColorPosition == CellColorPosition::segmented;
  if (segmented) {
    const QRectF handle = handleRect();
    painter.fillPath(sideRoundedRect(handle, cellCornerRadius(settings), true, false), QColor(0, 0, 0, 13));
    // Drawn in the background colour, so the handle looks cut off from the rest of the body.
    painter.fillRect(QRectF(handle.right(), body.top(), 1, body.height()), c.background);
  }
  if (mapping_ && config_.mappingHighlighted) {
    painter.fillPath(sideRoundedRect(QRectF(mapping_->geometry()), cellCornerRadius(settings), false, true),
                     kMappingHighlightRed);
  }
  if (progressBarHeight_.value() > 0) {
    const QRectF track = progressBarRect();
    // Without progress the fraction is 0 and the bar's space shows just the background, as happens
    // while the bar is still shrinking after playback ends.
    const double fraction = config_.progress && config_.progress->value()
                                ? std::clamp(config_.progress->value()->fraction, 0.0, 1.0)
                                : 0;
    painter.fillRect(QRectF(track.left(), track.top(), track.width() * fraction, track.height()),
                     cellProgressBarColor(settings, env_.currentTheme(), config_.color, c));
  }
  if (selectionShownAsFullCell(settings) && config_.selectionStatus == SelectionStatus::selected) {
    const double inset = settings.cellColorPosition == CellColorPosition::verticalBar ? 1 : 0;
    QPen pen(contrastOverlayColor(c.body), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the path, so moving the outline in by 1 on each side keeps
    // the whole stroke inside the clip.
    const QRectF outline =
        QRectF(bar.right() + inset, 0, width() - bar.right() - inset, height()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(outline, d.cornerRadius, d.cornerRadius);
  }
  painter.restore();
}

void CellFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void CellFrame::setHovered(bool hovered) {
  const CellFrameColors before = colors();
  hovered_ = hovered;
  const CellFrameColors after = colors();
  update();
  // Children receive the text colour and body brightness when they are built, so a rebuild is
  // needed only if one of these has changed; otherwise the repaint is enough.
  if (after.text == before.text && estimateBrightness(after.body) == estimateBrightness(before.body)) return;
  // Not while the enter or leave is being handed to the children: that would delete them under it.
  QMetaObject::invokeMethod(
      this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void CellFrame::enterEvent(QEnterEvent* event) {
  setHovered(true);
  QWidget::enterEvent(event);
}

void CellFrame::leaveEvent(QEvent* event) {
  setHovered(false);
  QWidget::leaveEvent(event);
}

void CellFrame::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  // Qt sends the release to the widget that took the press, even if the pointer has left it, so
  // dragging off the cell cancels the click.
  if (!rect().contains(at.toPoint())) return;
  const bool onHandle = handleRect().contains(at);
  if (event->button() == Qt::RightButton) {
    if (config_.onSecondary) config_.onSecondary();
  } else if (event->button() == Qt::LeftButton) {
    // An empty cell's handle acts like a right click. On a filled cell a left click on the handle
    // does nothing here, and in particular does not count as a tap.
    if (onHandle && !config_.filled) {
      if (config_.onSecondary) config_.onSecondary();
    } else if (!onHandle && config_.onTap) {
      config_.onTap();
    }
  }
}

}  // namespace vornakit::ui_kit
