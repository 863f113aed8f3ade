/*
 * Draws the peaks of a source with section brackets and position cursors, in layers that are
 * renewed at different rates. The peaks are first reduced to about one frame per device pixel, and
 * that result is kept until the peaks, the full range or the pixel width change. Strips and
 * brackets are then painted into an image, which is renewed after a new configuration, look or
 * size. A position update just schedules a repaint, which copies the image and draws the cursors
 * over it. The x coordinates are fractions of the full range, so strips, brackets and cursors line
 * up.
 */
#include "ui_kit/painted_waveform.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/logger.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

const QColor kSecondCursorColor = QColor::fromRgbF(0.9569f, 0.2627f, 0.2118f);
constexpr double kBracketArm = 10;
constexpr double kBracketWidth = 1;
constexpr double kCursorWidth = 2;

// The fraction is not clamped: in a range from 0 to 1000, frame 250 gives 0.25 and frame 1200
// gives 1.2. An empty or reversed range gives 0 and avoids a division by zero.
double fractionOf(std::int64_t frame, const FrameRange& full) {
  const double span = static_cast<double>(full.end - full.start);
  return span > 0 ? static_cast<double>(frame - full.start) / span : 0.0;
}

}  // namespace

// An edge is marked only where the section really cuts the source. For a full range 0 to 1000 and
// a section 250 to 1000 the result is 0.25, 1, with a left edge and no right one.
WaveformGeometry waveformGeometry(const FrameRange& full, const FrameRange& section) {
  return {fractionOf(section.start, full), fractionOf(section.end, full), section.start != full.start,
          section.end != full.end};
}

// There is no upper limit: a position past the section end still gets a fraction, and one past the
// full range gives more than 1.
std::optional<double> waveformCursorFraction(std::optional<std::int64_t> position, const FrameRange& full,
                                             const FrameRange& section) {
  if (!position || *position < section.start) return std::nullopt;
  return fractionOf(*position, full);
}

// Samples are stored frame by frame, with an upper and a lower value per channel: in stereo, frame
// 5 of the second channel has its upper value at index 5 * 4 + 2 = 22 and its lower one at 23. The
// result uses the same layout, with its frames counted from 0.
WaveformMipmap reduceMipmap(const WaveformMipmap& mipmap, std::int64_t start, std::int64_t end,
                            std::int64_t buckets) {
  const int channels = std::max(1, mipmap.channelCount);
  const std::int64_t n = end - start;
  WaveformMipmap reduced;
  reduced.channelCount = channels;
  if (n <= 0 || buckets <= 0) return reduced;
  // Never more buckets than frames, so each bucket covers at least one.
  const std::int64_t count = std::min(n, buckets);
  reduced.frameCount = count;
  reduced.samples.assign(static_cast<std::size_t>(count * 2 * channels), 0.0);
  const auto total = static_cast<std::int64_t>(mipmap.samples.size());
  for (std::int64_t b = 0; b < count; ++b) {
    // Integer division spreads the remainder without gaps or overlaps: 10 frames in 4 buckets are
    // split at 0, 2, 5, 7 and 10.
    const std::int64_t from = start + b * n / count;
    const std::int64_t to = std::max(from + 1, start + (b + 1) * n / count);
    for (int k = 0; k < channels; ++k) {
      double upper = 0;
      double lower = 0;
      bool any = false;
      for (std::int64_t f = from; f < to; ++f) {
        const std::int64_t at = f * 2 * channels + 2 * k;
        // Frames outside the data count as silence, as the painter treats them.
        const double u = at >= 0 && at < total ? mipmap.samples[static_cast<std::size_t>(at)] : 0.0;
        const double l =
            at + 1 >= 0 && at + 1 < total ? mipmap.samples[static_cast<std::size_t>(at + 1)] : 0.0;
        // The first frame sets the extremes. Starting from 0 would lose an upper value that stays
        // negative: -0.3 and -0.2 must give -0.2.
        upper = any ? std::max(upper, u) : u;
        lower = any ? std::min(lower, l) : l;
        any = true;
      }
      // Damaged values (NaN, infinite) draw as silence.
      reduced.samples[static_cast<std::size_t>(b * 2 * channels + 2 * k)] =
          std::isfinite(upper) ? upper : 0.0;
      reduced.samples[static_cast<std::size_t>(b * 2 * channels + 2 * k + 1)] =
          std::isfinite(lower) ? lower : 0.0;
    }
  }
  return reduced;
}

PaintedWaveform::PaintedWaveform(UiEnvironment& env, PaintedWaveformConfig config, QWidget* parent)
    : QWidget(parent), env_(env) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  lookWatch_ = env_.watchLook([this] {
    // The brackets take their colour from the theme, so the image is stale after a look change;
    // the reduced peaks are not.
    stripsValid_ = false;
    update();
  });
  setConfig(std::move(config));
}

void PaintedWaveform::setConfig(PaintedWaveformConfig config) {
  config_ = std::move(config);
  // Dropped even when the new configuration has no positions, or the old source would go on
  // triggering repaints.
  positionsWatch_.reset();
  if (config_.positions) {
    positionsWatch_ =
        config_.positions->listen([this](const std::optional<WaveformPositions>&) { update(); });
  }
  build();
}

void PaintedWaveform::build() {
  platform::Logger::named("ui_kit").fine("Build PaintedWaveform");
  // The reduced outline depends only on the peaks, the full range and the width; a new section or
  // colour keeps it.
  if (config_.peaks != reducedFrom_ || config_.fullRange != reducedRangeFrom_) reduced_.reset();
  stripsValid_ = false;
  update();
}

void PaintedWaveform::paintStrips() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  // The image is sized in device pixels and carries the ratio, so painting can use widget
  // coordinates: 300 by 100 at a ratio of 2 needs 600 by 200 pixels.
  if (strips_.size() != pixels || strips_.devicePixelRatio() != ratio) {
    strips_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    strips_.setDevicePixelRatio(ratio);
  }
  // A new QImage is uninitialised and a reused one holds the last strips, so it is cleared in both
  // cases.
  strips_.fill(Qt::transparent);
  ++stripPaints_;
  // Set before the early return, so that a view without peaks doesn't come back here on each
  // repaint.
  stripsValid_ = true;
  if (!config_.peaks || width() <= 0 || height() <= 0) return;
  const auto& full = config_.fullRange;
  const std::int64_t n = full.end - full.start;
  // More than one frame per device pixel adds nothing but points: a bucket keeps its extremes.
  const auto buckets = static_cast<std::int64_t>(std::ceil(width() * ratio));
  // Reducing new peaks reads every frame (milliseconds for a long source): done once per peaks, range
  // and width, never per frame.
  if (!reduced_ || reducedBuckets_ != buckets) {
    reducedBuckets_ = buckets;
    reducedFrom_ = config_.peaks;
    reducedRangeFrom_ = full;
    ++reductions_;
    // Reduced frames count from 0, while unreduced peaks are shared without a copy and keep their
    // own numbering, so reducedRange_ has to change together with reduced_. With 600 buckets,
    // 48000 frames shrink to 600, each covering 80.
    if (n > buckets) {
      reduced_ =
          std::make_shared<WaveformMipmap>(reduceMipmap(*config_.peaks, full.start, full.end, buckets));
      reducedRange_ = {0, reduced_->frameCount};
    } else {
      reduced_ = config_.peaks;
      reducedRange_ = full;
    }
  }
  const int channels = std::max(1, config_.peaks->channelCount);
  const double stripHeight = static_cast<double>(height()) / channels;
  for (int k = 0; k < channels; ++k) {
    WaveformPainterConfig strip;
    strip.mipmap = reduced_;
    strip.channel = k;
    strip.startFrame = reducedRange_.start;
    strip.endFrame = reducedRange_.end;
    strip.color = config_.waveformColor;
    strip.filled = true;
    strip.strokeWidth = 1.0;
    // The outline filled column by column, without antialiasing: a polygon of real peaks zigzags
    // with a point per pixel, and filling it costs most of the frame.
    fillWaveformColumns(strips_, strip, QRectF(0, k * stripHeight, width(), stripHeight));
  }
  // Opened after the columns are done, because those are written straight into the image memory.
  QPainter painter(&strips_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The section brackets.
  const auto geometry = waveformGeometry(full, config_.sectionRange);
  const double w = width();
  const double h = height();
  const double left = geometry.sectionStart * w;
  const double right = geometry.sectionEnd * w;
  painter.setPen(QPen(env_.currentTheme().colors.outline, kBracketWidth, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on its line, so moving it in by half its width keeps the whole stroke inside
  // the image.
  const double half = kBracketWidth / 2;
  // The arms point into the section. With a width of 400 and a start at 0.25, the upright stands
  // at 100.5 and the arms end at 110.
  if (geometry.leftEdge) {
    painter.drawPolyline(QPolygonF{QPointF(left + kBracketArm, half), QPointF(left + half, half),
                                   QPointF(left + half, h - half), QPointF(left + kBracketArm, h - half)});
  }
  if (geometry.rightEdge) {
    painter.drawPolyline(QPolygonF{QPointF(right - kBracketArm, half), QPointF(right - half, half),
                                   QPointF(right - half, h - half), QPointF(right - kBracketArm, h - half)});
  }
}

void PaintedWaveform::paintEvent(QPaintEvent*) {
  // Comparing the size in device pixels catches both a resize and a move to a screen with another
  // ratio, so no resize handler is needed.
  if (!stripsValid_ || strips_.size() != (QSizeF(size()) * devicePixelRatioF()).toSize()) paintStrips();
  QPainter painter(this);
  painter.setClipRect(rect());
  painter.drawImage(QPointF(0, 0), strips_);
  if (!config_.positions) return;
  // The value is read at paint time, so when several updates fall between two repaints only the
  // latest is drawn.
  const auto& item = config_.positions->value();
  if (!item) return;
  const auto drawCursor = [&](std::optional<std::int64_t> position, const QColor& color) {
    const auto fraction = waveformCursorFraction(position, config_.fullRange, config_.sectionRange);
    if (!fraction) return;
    const double x = *fraction * width();
    painter.setPen(QPen(color, kCursorWidth));
    painter.drawLine(QPointF(x, 0), QPointF(x, height()));
  };
  drawCursor(item->first, config_.firstCursorColor);
  // Drawn last, so the second cursor covers the first where they meet.
  drawCursor(item->second, kSecondCursorColor);
}

}  // namespace vornakit::ui_kit
