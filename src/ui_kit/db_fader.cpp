/*
 * Draws a volume with its peaks and turns gestures into new volumes. Geometry works on positions
 * from 0 to 1, which are converted to and from dB where values enter and leave. A gesture ends in
 * onChanged with a dB value and does not change the drawn volume itself; the handle moves once the
 * observed volume changes. Peak changes take a shorter path: the strip between old and new bar
 * levels is invalidated, and the paint event then draws the bars without the texts. Font heights
 * and meter colours are cached until the look changes.
 */
#include "ui_kit/db_fader.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <numeric>

#include "ui_kit/db_curve.h"
#include "ui_kit/help_attach.h"
#include "ui_kit/number_field.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

constexpr double kAllMarks[] = {12, 6, 0, -6, -12, -18, -24, -30, -36, -42};
constexpr double kFewMarks[] = {12, 6, 0, -6, -12, -24, -36};
constexpr double kDragRange = 500;
constexpr double kWheelRange = 5000;
// Pixels of one wheel notch (Qt reports 120 angle units per notch).
constexpr double kWheelNotchPixels = 50;

}  // namespace

std::vector<FaderMark> faderScaleMarks(double gaugeHeight) {
  std::vector<FaderMark> marks{{QStringLiteral("-inf"), 0.0}};
  // Generic because the two mark arrays differ in length and so in type.
  auto add = [&](const auto& values) {
    for (double db : values)
      marks.push_back({QString::fromStdString(formatDb(db, false, 0)), dbToFaderPosition(db)});
  };
  // A gauge of exactly 200 pixels still gets the shorter list.
  if (gaugeHeight > 200) {
    add(kAllMarks);
  } else {
    add(kFewMarks);
  }
  return marks;
}

std::vector<double> peakBarPositions(const std::vector<double>& peaks) {
  std::vector<double> bars;
  // Stops at two values, which paintBars() relies on when it indexes its two colours. The clamp
  // matters for peaks above +12 dB, whose position exceeds 1.
  for (std::size_t i = 0; i < peaks.size() && i < 2; ++i)
    bars.push_back(std::clamp(dbToFaderPosition(peaks[i]), 0.0, 1.0));
  return bars;
}

double compactPeakOpacity(const std::vector<double>& peaks) {
  const double mean =
      peaks.empty() ? 0.0
                    : std::accumulate(peaks.begin(), peaks.end(), 0.0) / static_cast<double>(peaks.size());
  // Without peaks the mean is 0 dB, whose position 0.716 is cut to 0.5, so the background then has
  // its strongest tint.
  return std::clamp(dbToFaderPosition(mean), 0.0, 0.5);
}

double faderDragPosition(double start, double delta) {
  // Widget y grows downwards, hence the minus: 50 pixels down from 0.7 gives 0.7 - 50 / 500 = 0.6.
  return std::clamp(start - delta / kDragRange, 0.0, 1.0);
}

double faderWheelPosition(double volumeDb, double delta) {
  // One notch up is a delta of -50 pixels, which raises the position by 50 / 5000 = 0.01.
  return std::clamp(dbToFaderPosition(volumeDb) - delta / kWheelRange, 0.0, 1.0);
}

DbFader::DbFader(UiEnvironment& env, DbFaderConfig config, QWidget* parent)
    : QWidget(parent), env_(env), config_(std::move(config)) {
  if (config_.volume)
    volumeWatch_ = config_.volume->listen([this](const double& db) {
      // Null in the gauge form, where the repaint below is enough. The field holds a fader
      // position, so the dB value is converted first.
      if (numberField_) {
        auto field = numberField_->fieldConfig();
        field.value = dbToFaderPosition(db);
        numberField_->setFieldConfig(std::move(field));
      }
      update();
    });
  if (config_.peaks) {
    // The peaks change many times a second: the gauge repaints only its bars' track, the compact
    // form its whole background.
    peaksWatch_ = config_.peaks->listen([this](const std::vector<double>& peaks) {
      // A meter scrolled out of sight asks for nothing: it is painted afresh when it comes back.
      if (visibleRegion().isEmpty()) return;
      // An unchanged level yields an empty rectangle, and update() with an empty rectangle
      // repaints nothing.
      if (config_.showGauge) {
        update(changedBarsRect(peaks).toAlignedRect());
      } else {
        update();
      }
    });
  }
  lookWatch_ = env_.watchLook([this] {
    // Both caches depend on the theme or the size factor and are refilled on next use. The size
    // hint scales too, so the layout has to ask for it again.
    meterColors_.reset();
    textHeights_.reset();
    updateGeometry();
    update();
  });
  if (!config_.showGauge) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto field = dbNumberFieldConfig(volume(), config_.onChanged, true);
    numberField_ = new NumberField(env_, std::move(field), this);
    layout->addWidget(numberField_);
  } else {
    setCursor(Qt::ArrowCursor);
    // Without tracking, moves arrive only while a button is held, and the handle could not light
    // up under a hovering pointer.
    setMouseTracking(true);
  }
  setHelpItemOf(env_, this, config_.help);
}

DbFader::~DbFader() = default;

NumberField* DbFader::numberField() const {
  return numberField_.data();
}

double DbFader::volume() const {
  return config_.volume ? config_.volume->value() : 0.0;
}

std::vector<double> DbFader::peaks() const {
  return config_.peaks ? config_.peaks->value() : std::vector<double>{};
}

QSize DbFader::sizeHint() const {
  if (numberField_) return numberField_->sizeHint();
  return QSize(static_cast<int>(60 * env_.sizeFactor()), static_cast<int>(260 * env_.sizeFactor()));
}

// Leaves room above for the volume text, and half a label's height at both ends so that the labels
// centred on the top and bottom marks are not cut off. A widget too low for this gets a gauge of
// height 0.
QRectF DbFader::gaugeRect() const {
  const double s = env_.sizeFactor();
  // Font metrics are dear for something each peak asks: measured once per look.
  if (!textHeights_) {
    const QFontMetricsF text(env_.font(env_.currentTheme().text.smallLabel));
    QFont labelFont = env_.font(env_.currentTheme().text.smallLabel);
    // Has to match the label font in paintGauge(), or the reserved space no longer fits the
    // labels. The minimum of 1 is there because Qt accepts only pixel sizes above 0.
    labelFont.setPixelSize(std::max(1, static_cast<int>(8 * s)));
    textHeights_ = {text.height(), QFontMetricsF(labelFont).height()};
  }
  const double labelHalf = textHeights_->second / 2;
  const double top = textHeights_->first + 2 + labelHalf;
  const double bottom = height() - labelHalf;
  const double left = 22 * s;
  return QRectF(left, top, 8 * s, std::max(0.0, bottom - top));
}

// Compares the new bars with those last shown and unites the strips between the two levels. A bar
// going from 0.5 to 0.6 on a 200 pixel gauge gives a strip 20 pixels high. A bar missing on one
// side counts as level 0.
QRectF DbFader::changedBarsRect(const std::vector<double>& peaks) {
  const auto bars = peakBarPositions(peaks);
  const auto gauge = gaugeRect();
  const double half = gauge.width() / 2;
  QRectF changed;
  for (std::size_t i = 0; i < std::max(bars.size(), shownBars_.size()); ++i) {
    const double was = i < shownBars_.size() ? shownBars_[i] : 0.0;
    const double now = i < bars.size() ? bars[i] : 0.0;
    if (was == now && i < shownBars_.size() && i < bars.size()) continue;
    const double top = gauge.bottom() - std::max(was, now) * gauge.height();
    const double bottom = gauge.bottom() - std::min(was, now) * gauge.height();
    changed |= QRectF(gauge.left() + static_cast<double>(i) * half, top, half, bottom - top);
  }
  // Remembered now, so the next peak is compared with this one even if no paint came between. The
  // intersection below keeps the result within meterRect(), which paintEvent() tests to choose the
  // bars-only path.
  shownBars_ = bars;
  // A pixel around for the edges the bars are drawn with.
  return changed.isEmpty() ? QRectF() : changed.adjusted(-1, -1, 1, 1) & meterRect();
}

QRectF DbFader::meterRect() const {
  return gaugeRect().adjusted(-1, -1, 1, 1);
}

QRectF DbFader::handleRect() const {
  const auto gauge = gaugeRect();
  const double s = env_.sizeFactor();
  const double size = 14 * s;
  // Centred on the volume's position: at 0 dB on a 200 pixel gauge the centre lies 0.716 * 200 =
  // 143.2 pixels above the bottom.
  const double y = gauge.bottom() - dbToFaderPosition(volume()) * gauge.height();
  return QRectF(gauge.right() + 1, y - size / 2, size, size);
}

std::vector<FaderMark> DbFader::shownMarks() const {
  return faderScaleMarks(gaugeRect().height());
}

double DbFader::positionAtY(double y) const {
  const auto gauge = gaugeRect();
  // Avoids a division by zero when the widget is too low to hold a gauge.
  if (gauge.height() <= 0) return 0;
  return std::clamp((gauge.bottom() - y) / gauge.height(), 0.0, 1.0);
}

void DbFader::report(double position) {
  // The conversion snaps positions that round to 0.716 to exactly 0 dB, and the bottom reports
  // kSilenceDb.
  if (config_.onChanged) config_.onChanged(faderPositionToDb(position));
}

void DbFader::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (config_.showGauge) {
    // A new peak exposes the bars alone: the texts and the handle around them stay as they are.
    if (meterRect().toAlignedRect().contains(event->rect())) {
      paintBars(painter, event->rect());
      // The handle's tip may reach into the bars' margin.
      if (handleRect().adjusted(-2, -2, 2, 2).intersects(QRectF(event->rect()))) paintHandle(painter);
    } else {
      paintGauge(painter);
    }
  } else {
    paintCompactBackground(painter);
  }
}

void DbFader::paintCompactBackground(QPainter& painter) {
  const auto& theme = env_.currentTheme();
  QColor contrast = theme.isDark() ? QColor(Qt::white) : QColor(Qt::black);
  // The child number field is painted after its parent, so this tint lies behind it.
  contrast.setAlphaF(compactPeakOpacity(peaks()));
  painter.setPen(Qt::NoPen);
  painter.setBrush(contrast);
  const double radius = env_.cornerRadius();
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

void DbFader::paintBars(QPainter& painter, const QRect& exposed) {
  const double s = env_.sizeFactor();
  const auto gauge = gaugeRect();
  // Also recorded here, since a full repaint shows the current peaks without going through
  // changedBarsRect().
  shownBars_ = peakBarPositions(peaks());
  // Choosing the pair of accents weighs many colour pairs: once per look, not per peak.
  if (!meterColors_) meterColors_ = levelMeterColors(env_.currentTheme().colors);
  const LevelMeterColors& meter = *meterColors_;
  // Track: where the exposed part keeps clear of its rounded ends, a plain fill does.
  painter.setPen(Qt::NoPen);
  painter.setBrush(meter.track);
  const double radius = 2 * s;
  // The rounded corners reach one radius into the track, so the plain fill is used only when the
  // exposed part stays more than a pixel clear of them. Otherwise the whole track is drawn,
  // clipped by the paint event's region.
  if (exposed.top() > gauge.top() + radius + 1 && exposed.bottom() < gauge.bottom() - radius - 1) {
    painter.fillRect(gauge & QRectF(exposed), meter.track);
  } else {
    painter.drawRoundedRect(gauge, radius, radius);
  }

  // Level bars: left half for the first channel, right half for the second.
  const auto bars = peakBarPositions(peaks());
  const QColor barColors[] = {meter.first, meter.second};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const double barHeight = bars[i] * gauge.height();
    const double half = gauge.width() / 2;
    painter.setBrush(barColors[i]);
    painter.drawRect(
        QRectF(gauge.left() + static_cast<double>(i) * half, gauge.bottom() - barHeight, half, barHeight));
  }
}

void DbFader::paintGauge(QPainter& painter) {
  const auto& theme = env_.currentTheme();
  const auto& colors = theme.colors;
  const double s = env_.sizeFactor();
  const auto gauge = gaugeRect();

  // The volume as text.
  painter.setFont(env_.font(theme.text.smallLabel));
  painter.setPen(colors.onSurface);
  const QFontMetricsF textMetrics(painter.font());
  painter.drawText(QRectF(0, 0, width(), textMetrics.height()), Qt::AlignCenter | Qt::TextSingleLine,
                   QString::fromStdString(formatDb(volume())));

  // The whole widget counts as exposed here, so the track is drawn with its rounded ends.
  paintBars(painter, rect());

  // Scale labels.
  QFont labelFont = env_.font(theme.text.smallLabel);
  labelFont.setPixelSize(std::max(1, static_cast<int>(8 * s)));
  painter.setFont(labelFont);
  painter.setPen(colors.onSurfaceVariant);
  const double labelHeight = QFontMetricsF(labelFont).height();
  for (const auto& mark : faderScaleMarks(gauge.height())) {
    const double y = gauge.bottom() - mark.position * gauge.height();
    painter.drawText(QRectF(0, y - labelHeight / 2, gauge.left() - 3 * s, labelHeight),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, mark.label);
  }

  // Drawn last so that the arrow lies over the bars and labels.
  paintHandle(painter);
}

void DbFader::paintHandle(QPainter& painter) {
  const auto& colors = env_.currentTheme().colors;
  const double s = env_.sizeFactor();
  // An arrow pointing at the scale.
  const auto handle = handleRect();
  QPainterPath arrow;
  arrow.moveTo(handle.left(), handle.center().y());
  arrow.lineTo(handle.right(), handle.top() + handle.height() * 0.1);
  arrow.lineTo(handle.right() - handle.width() * 0.2, handle.center().y());
  arrow.lineTo(handle.right(), handle.bottom() - handle.height() * 0.1);
  arrow.closeSubpath();
  const QColor tint = handleHovered_ ? colors.primary : colors.onSurface;
  painter.setPen(QPen(tint, 1.5 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(tint);
  painter.drawPath(arrow);
}

void DbFader::mousePressEvent(QMouseEvent* event) {
  if (!config_.showGauge || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Decides how the following moves are read: from the handle the pointer's height gives the
  // position directly, from elsewhere only the distance moved counts.
  press_ = handleRect().contains(event->position()) ? Press::handle : Press::form;
  lastY_ = event->position().y();
  event->accept();
}

void DbFader::mouseMoveEvent(QMouseEvent* event) {
  if (!config_.showGauge) return QWidget::mouseMoveEvent(event);
  const bool overHandle = handleRect().contains(event->position());
  if (overHandle != handleHovered_) {
    handleHovered_ = overHandle;
    setCursor(overHandle ? Qt::SizeVerCursor : Qt::ArrowCursor);
    update();
  }
  const double y = event->position().y();
  const double delta = y - lastY_;
  // Updated on each move, pressed or not, so that delta is the distance since the last event.
  lastY_ = y;
  switch (press_) {
    case Press::handle:
      report(positionAtY(y));
      break;
    case Press::form:
      if (delta != 0) {
        // Builds on the drag's own last position, as the observed volume may not have caught up
        // yet. Two quick moves of 5 pixels up from 0.716 give 0.726 and then 0.736; starting from
        // the old volume both times would lose one of them.
        const double p = faderDragPosition(pendingPosition_.value_or(dbToFaderPosition(volume())), delta);
        pendingPosition_ = p;
        report(p);
      }
      break;
    case Press::none:
      break;
  }
}

void DbFader::mouseReleaseEvent(QMouseEvent* event) {
  if (!config_.showGauge || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  press_ = Press::none;
  // The next drag starts again from the observed volume.
  pendingPosition_.reset();
}

void DbFader::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!config_.showGauge || event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  // Ends the press state, so moves before the final release do not drag the volume away from the
  // reset.
  press_ = Press::none;
  pendingPosition_.reset();
  if (config_.onChanged) config_.onChanged(0);
}

void DbFader::wheelEvent(QWheelEvent* event) {
  if (!config_.showGauge) return QWidget::wheelEvent(event);
  // Qt counts scrolling up as positive, while the position helpers take down as positive. Devices
  // without pixel deltas fall back to the angle, where 120 units make 50 pixels.
  double delta = -event->pixelDelta().y();
  if (delta == 0) delta = -event->angleDelta().y() / 120.0 * kWheelNotchPixels;
  // A purely horizontal scroll has no vertical part and is left to the parent widget.
  if (delta == 0) return event->ignore();
  report(faderWheelPosition(volume(), delta));
  event->accept();
}

void DbFader::leaveEvent(QEvent*) {
  // Once the pointer is outside, no hover move comes to clear the highlight.
  if (handleHovered_) {
    handleHovered_ = false;
    update();
  }
}

}  // namespace vornakit::ui_kit
