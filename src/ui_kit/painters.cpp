/*
 * Draws waveforms, knobs, progress pies, markers, dotted lines, curved text and icons from plain
 * configuration values, keeping no state between calls. Geometry is largely computed in separate
 * functions that need no painter, and the paint functions turn the result into strokes and fills.
 * A waveform can be drawn in two ways: as a path through a QPainter, or as pixel columns written
 * directly into an image. Angles are in radians, start at the right and run clockwise, and are
 * converted to Qt's units just before drawing.
 */
#include "ui_kit/painters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include "platform/logger.h"

namespace vornakit::ui_kit {

namespace {

const platform::Logger& kitLog() {
  return platform::Logger::named("ui_kit");
}

// The last argument picks the upper (0) or lower (1) value: in stereo, the lower value of frame 3
// in the second channel is at 3 * 4 + 2 + 1 = 15. Anything outside the data reads as 0, which
// draws on the middle line, so callers may ask for frames beyond either end.
double sampleAt(const WaveformMipmap& mipmap, std::int64_t frame, int channel, int which) {
  if (frame < 0 || channel < 0 || channel >= mipmap.channelCount) return 0;
  const auto index = frame * 2 * mipmap.channelCount + 2 * channel + which;
  if (index < 0 || static_cast<std::uint64_t>(index) >= mipmap.samples.size()) return 0;
  return mipmap.samples[static_cast<std::size_t>(index)];
}

double degrees(double radians) {
  return radians * 180.0 / kPi;
}

// As y grows downwards on a painter, a growing angle moves the point clockwise.
QPointF polar(QPointF centre, double distance, double angle) {
  return centre + QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
}

// Qt measures arcs anticlockwise in degrees; ours run clockwise in radians.
void strokeArc(QPainter& painter, const QRectF& bounds, ArcSpan arc) {
  // Qt expects whole sixteenths of a degree, and the minus sign turns the direction: a start of
  // 135 degrees becomes -2160 and a sweep of 270 degrees becomes -4320.
  painter.drawArc(bounds, static_cast<int>(std::lround(-degrees(arc.start) * 16)),
                  static_cast<int>(std::lround(-degrees(arc.sweep) * 16)));
}

}  // namespace

// The outline runs along the upper values from left to right and back along the lower ones,
// meeting the middle line at both ends. A height of 100 puts the middle at 50, a value of 0.5 at y
// 25 and a value of -1 at y 100. Fewer than one frame gives an empty path.
QPainterPath buildWaveformPath(const WaveformMipmap& mipmap, int channel, std::int64_t start,
                               std::int64_t end, QSizeF size) {
  QPainterPath path;
  const std::int64_t n = end - start;
  if (n < 1) return path;
  const double width = size.width();
  const double mid = size.height() / 2;
  const double frameWidth = width / static_cast<double>(n);
  // Asked first so that the long text isn't put together when nobody logs it.
  if (kitLog().isLoggable(platform::log_levels::kFine)) {
    kitLog().fine("Width: " + std::to_string(width) +
                  "\nTotal mipmap frame count: " + std::to_string(mipmap.frameCount) +
                  "\nTotal mipmap samples: " + std::to_string(mipmap.samples.size()) +
                  "\nStart mipmap frame: " + std::to_string(start) + "\nDisplayed mipmap frame count: " +
                  std::to_string(n) + "\n=> Frame width: " + std::to_string(frameWidth));
  }
  path.moveTo(0, mid);
  for (std::int64_t i = 0; i < n; ++i) {
    path.lineTo(static_cast<double>(i) * frameWidth, mid - sampleAt(mipmap, start + i, channel, 0) * mid);
  }
  path.lineTo(width, mid);
  for (std::int64_t i = n - 1; i >= 0; --i) {
    path.lineTo(static_cast<double>(i) * frameWidth, mid - sampleAt(mipmap, start + i, channel, 1) * mid);
  }
  path.closeSubpath();
  return path;
}

void paintWaveform(QPainter& painter, const WaveformPainterConfig& config, QSizeF size) {
  kitLog().fine("repainting waveform path");
  if (!config.mipmap) return;
  const QPainterPath path =
      buildWaveformPath(*config.mipmap, config.channel, config.startFrame, config.endFrame, size);
  if (config.filled) {
    painter.fillPath(path, config.color);
  } else {
    painter.strokePath(path, QPen(config.color, config.strokeWidth));
  }
}

// Finds where the outline of buildWaveformPath crosses the centre of each pixel column, in device
// pixels, by walking the upper and lower runs together. Just the height at the centre counts, so
// with several frames per column the peaks between two centres are missed; PaintedWaveform reduces
// its peaks beforehand for this reason.
std::vector<WaveformColumn> waveformColumns(const WaveformMipmap& mipmap, int channel, std::int64_t start,
                                            std::int64_t end, const QRectF& area, double pixelRatio) {
  std::vector<WaveformColumn> columns;
  const std::int64_t n = end - start;
  const double width = area.width();
  if (n < 1 || width <= 0 || pixelRatio <= 0) return columns;
  const double mid = area.height() / 2;
  const double frameWidth = width / static_cast<double>(n);
  // The rasteriser places the outline's points on a grid of 1/64 device pixel (rounded half away from
  // zero, without a library call per point).
  const auto snap = [](double v) {
    // Far outside any canvas (values the peaks should never hold) is as good as the limit.
    const double scaled = std::clamp(v, -1e9, 1e9) * 64;
    // For example 1.3 * 64 = 83.2 becomes 83, which gives 1.296875.
    return static_cast<double>(static_cast<std::int64_t>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5)) / 64;
  };
  const auto pointX = [&](std::int64_t i) {
    return snap((area.left() + static_cast<double>(i) * frameWidth) * pixelRatio);
  };
  const auto pointY = [&](double value) { return snap((area.top() + mid - value * mid) * pixelRatio); };
  // A damaged value (NaN, infinite) draws as silence; the polygon fill drops such points.
  const auto value = [&](std::int64_t i, int which) {
    // Index n stands for the closing point on the middle line, so the loop below may look one
    // point past the last frame.
    const double v = i < n ? sampleAt(mipmap, start + i, channel, which) : 0.0;
    return std::isfinite(v) ? v : 0.0;
  };
  const double left = snap(area.left() * pixelRatio);
  const double right = snap(area.right() * pixelRatio);
  // The first column whose centre is not left of the area: a left edge at 10.25 starts with column
  // 10, one at 10.75 with column 11.
  const auto first = static_cast<std::int64_t>(std::ceil(left - 0.5));
  // The segment of the outline from point i to the next one (the last runs to the middle at the right
  // edge), moved along as the columns advance.
  std::int64_t i = 0;
  double x0 = pointX(0);
  double x1 = n > 1 ? pointX(1) : right;
  double upper0 = pointY(value(0, 0));
  double lower0 = pointY(value(0, 1));
  double upper1 = pointY(value(1, 0));
  double lower1 = pointY(value(1, 1));
  for (std::int64_t c = first;; ++c) {
    const double x = static_cast<double>(c) + 0.5;
    // The right edge is excluded, so two areas that touch don't both fill the same column.
    if (x >= right) break;
    if (x < left) continue;
    // A loop, because several frames can lie between two column centres. It stops at the last
    // frame, whose segment reaches to the right edge.
    while (i + 1 < n && x1 <= x) {
      ++i;
      x0 = x1;
      x1 = i + 1 < n ? pointX(i + 1) : right;
      upper0 = upper1;
      lower0 = lower1;
      upper1 = pointY(value(i + 1, 0));
      lower1 = pointY(value(i + 1, 1));
    }
    // Linear interpolation at the column centre: between x 2 and 6, a centre at 3.5 gives 0.375,
    // and heights of 10 and 18 give 13. Two points snapped to the same x would divide by zero,
    // hence the test.
    const double t = x1 > x0 ? (x - x0) / (x1 - x0) : 0.0;
    const double upperY = upper0 + (upper1 - upper0) * t;
    const double lowerY = lower0 + (lower1 - lower0) * t;
    // Where the two runs cross, the odd-even fill still covers what lies between them.
    columns.push_back({static_cast<int>(c), std::min(upperY, lowerY), std::max(upperY, lowerY)});
  }
  return columns;
}

// The area is in logical coordinates and is scaled by the image's own pixel ratio. Other image
// formats are left untouched, since the pixels are written as premultiplied 32-bit values.
void fillWaveformColumns(QImage& image, const WaveformPainterConfig& config, const QRectF& area) {
  kitLog().fine("repainting waveform columns");
  if (!config.mipmap || image.format() != QImage::Format_ARGB32_Premultiplied) return;
  const auto columns = waveformColumns(*config.mipmap, config.channel, config.startFrame, config.endFrame,
                                       area, image.devicePixelRatio());
  const QRgb colour = qPremultiply(config.color.rgba());
  const int alpha = qAlpha(colour);
  if (alpha == 0) return;
  const int imageWidth = image.width();
  const int imageHeight = image.height();
  // Rows are stepped by the real line length in pixels, which need not equal the image width.
  const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
  const int keep = 255 - alpha;
  // Adding 127 rounds to the nearest value. With alpha 128, keep is 127: a source of 128 over 200
  // gives 128 + 100 = 228. The sum can't exceed 255, as a premultiplied source is at most alpha
  // and the rest at most keep.
  const auto over = [keep](int src, int dst) { return src + (dst * keep + 127) / 255; };
  for (const WaveformColumn& column : columns) {
    if (column.x < 0 || column.x >= imageWidth) continue;
    // A row is covered when its centre lies in [top, bottom), as in a fill without antialiasing.
    const int from = std::max(0, static_cast<int>(std::ceil(column.top - 0.5)));
    // A top of 3.2 and a bottom of 6.7 fill rows 3 to 6. Silence has equal top and bottom and
    // fills nothing.
    const int to = std::min(imageHeight, static_cast<int>(std::ceil(column.bottom - 0.5)));
    QRgb* pixel = pixels + from * stride + column.x;
    if (alpha == 255) {
      for (int y = from; y < to; ++y, pixel += stride) *pixel = colour;
      continue;
    }
    // Source over, premultiplied.
    for (int y = from; y < to; ++y, pixel += stride) {
      const QRgb under = *pixel;
      *pixel = qRgba(over(qRed(colour), qRed(under)), over(qGreen(colour), qGreen(under)),
                     over(qBlue(colour), qBlue(under)), over(alpha, qAlpha(under)));
    }
  }
}

// From the lower left (135 degrees) over the top to the lower right, 270 degrees in all, which
// leaves the gap at the bottom.
ArcSpan knobTrackArc() {
  return {3 * kPi / 4, 3 * kPi / 2};
}

ArcSpan knobValueArc(const KnobPainterConfig& config) {
  const double c = config.indicator == KnobIndicatorStyle::longLine && !config.centreDisc ? 0.98 : 1.0;
  if (config.bipolar) return {3 * kPi / 2, c * (2 * config.value - 1) * 3 * kPi / 4};
  return {3 * kPi / 4, c * config.value * 3 * kPi / 2};
}

// Matches the ends of the track: 0 points to 135 degrees, 0.5 straight up at 270, and 1 to 405,
// the same as 45.
double knobIndicatorAngle(double value) {
  return value * 3 * kPi / 2 + 3 * kPi / 4;
}

// Layers go from back to front: track, value, disc, indicator. The arcs are centred on the circle
// of the given diameter, so half the stroke width falls outside it and needs room around the knob.
void paintKnob(QPainter& painter, const KnobPainterConfig& config) {
  const double d = config.diameter;
  const QRectF bounds(0, 0, d, d);
  const QPointF centre(d / 2, d / 2);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  QPen arcPen(config.trackColor, config.strokeWidth, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(arcPen);
  strokeArc(painter, bounds, knobTrackArc());
  const ArcSpan value = knobValueArc(config);
  // Skipped for a zero sweep, where the round cap could still leave a dot.
  if (value.sweep != 0) {
    arcPen.setColor(config.valueColor);
    painter.setPen(arcPen);
    strokeArc(painter, bounds, value);
  }
  double length = d / 2;
  if (config.centreDisc) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(config.discColor);
    painter.drawEllipse(centre, 0.35 * d, 0.35 * d);
    // The indicator then stays on the disc. With a diameter of 48 the usable length falls from 24
    // to 16.8, so a dot moves from 12 to 8.4 away from the centre.
    length = 0.35 * d;
  }
  const double w = knobIndicatorAngle(config.value);
  painter.setBrush(Qt::NoBrush);
  switch (config.indicator) {
    case KnobIndicatorStyle::dot:
      painter.setPen(QPen(config.indicatorColor, d / 8, Qt::SolidLine, Qt::RoundCap));
      painter.drawPoint(polar(centre, length / 2, w));
      break;
    case KnobIndicatorStyle::shortLine:
      painter.setPen(QPen(config.indicatorColor, d / 16));
      painter.drawLine(polar(centre, 0.35 * length, w), polar(centre, 0.65 * length, w));
      break;
    case KnobIndicatorStyle::longLine:
      painter.setPen(QPen(config.indicatorColor, d / 16));
      painter.drawLine(centre, polar(centre, config.centreDisc ? length - d / 16 : length, w));
      break;
  }
  painter.restore();
}

// The circle takes its diameter from the height and sits at the left; the width isn't used. The
// colour keeps 30 percent of its own alpha. A fraction of 0.25 sweeps -1440 sixteenths, a
// clockwise quarter.
void paintProgressPie(QPainter& painter, const ProgressPieConfig& config, QSizeF size) {
  const double h = size.height();
  QColor color = config.color;
  color.setAlphaF(static_cast<float>(color.alphaF() * 0.3));
  const double fraction = std::clamp(config.fraction, 0.0, 1.0);
  if (fraction <= 0) return;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  const QRectF square(0, 0, h, h);
  if (fraction >= 1) {
    painter.drawEllipse(square);
  } else {
    // Start at the top, clockwise.
    painter.drawPie(square, 90 * 16, static_cast<int>(std::lround(-fraction * 360 * 16)));
  }
  painter.restore();
}

// A bar 10 wide, drawn as one thick line along y = 0, so half its height lies above the painter's
// origin and half below. The fraction isn't clamped.
void paintPositionMarker(QPainter& painter, const PositionMarkerConfig& config, QSizeF size) {
  const double x = config.fraction * size.width();
  painter.save();
  painter.setPen(QPen(config.color, size.height(), Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(x - 5, 0), QPointF(x + 5, 0));
  painter.restore();
}

// A width of 25 gives dots at 0, 10 and 20; the right end is excluded, and a width of 0 gives
// none.
std::vector<QPointF> dottedLinePoints(QSizeF size) {
  std::vector<QPointF> points;
  for (double x = 0; x < size.width(); x += 10) points.emplace_back(x, size.height() / 2);
  return points;
}

void paintDottedLine(QPainter& painter, const DottedLineConfig& config, QSizeF size) {
  painter.save();
  painter.setPen(QPen(config.color, size.height(), Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& p : dottedLinePoints(size)) painter.drawPoint(p);
  painter.restore();
}

// Splits by what a reader sees as one character, so a letter with combining marks or a surrogate
// pair stays whole. Empty text gives an empty list.
std::vector<QString> graphemes(const QString& text) {
  std::vector<QString> result;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  qsizetype last = 0;
  while (finder.toNextBoundary() != -1) {
    const qsizetype pos = finder.position();
    if (pos > last) result.push_back(text.mid(last, pos - last));
    last = pos;
  }
  return result;
}

// The angle whose chord has the given width: 10 at a radius of 10 gives 60 degrees. The clamp
// keeps asin defined for text wider than the circle, which gives half a turn.
double arcAngleForWidth(double width, double radius) {
  if (radius <= 0) return 0;
  return 2 * std::asin(std::clamp(width / (2 * radius), -1.0, 1.0));
}

// Turns by half a character before drawing and by the other half afterwards, so each one stands
// upright at the middle of its own angle. The radius sets just the spacing; the distance from the
// centre comes from verticalOffset, and -radius would put the tops of the characters on the
// circle.
void paintTextOnArc(QPainter& painter, const TextOnArcConfig& config, QSizeF size) {
  painter.save();
  painter.translate(size.width() / 2, size.height() / 2);
  painter.rotate(degrees(config.initialAngle));
  painter.setFont(config.font);
  painter.setPen(config.color);
  const QFontMetricsF metrics(config.font);
  for (const QString& character : graphemes(config.text)) {
    const double w = metrics.horizontalAdvance(character);
    const double half = degrees(arcAngleForWidth(w, config.radius) / 2 * config.direction);
    painter.rotate(half);
    // drawText places the baseline, so adding the ascent makes verticalOffset refer to the top of
    // the text.
    painter.drawText(QPointF(-w / 2, config.verticalOffset + metrics.ascent()), character);
    painter.rotate(half);
  }
  painter.restore();
}

// Leaves the font and pen set on the painter, so a caller that draws on afterwards must set its
// own or save the state first.
void paintIcon(QPainter& painter, const QFont& iconFont, Icon icon, const QRectF& rect, const QColor& color) {
  painter.setFont(iconFont);
  painter.setPen(color);
  painter.drawText(rect, Qt::AlignCenter, iconText(icon));
}

}  // namespace vornakit::ui_kit
