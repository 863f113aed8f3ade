#pragma once
// Canvas painters: immutable configurations with a paint operation over a canvas of a given size (origin
// top left, y down, angles in radians clockwise from the positive x axis). PainterView repaints only when
// a new configuration differs from the previous one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <QWidget>

#include "ui_kit/icons.h"

namespace vornakit::ui_kit {

// Per frame and channel an upper and a lower value in -1 ... 1: channel k of frame f lies at
// f * 2C + 2k (upper) and f * 2C + 2k + 1 (lower).
struct WaveformMipmap {
  int channelCount = 1;
  std::int64_t frameCount = 0;
  std::vector<double> samples;
  friend bool operator==(const WaveformMipmap&, const WaveformMipmap&) = default;
};

// The outline of one channel over the frames [start, end): upper values forward, lower values back.
// Empty for an empty or reversed range; values outside the mipmap count as 0.
QPainterPath buildWaveformPath(const WaveformMipmap& mipmap, int channel, std::int64_t start,
                               std::int64_t end, QSizeF size);

struct WaveformPainterConfig {
  std::shared_ptr<const WaveformMipmap> mipmap;
  int channel = 0;
  std::int64_t startFrame = 0;
  std::int64_t endFrame = 0;
  QColor color;
  bool filled = true;  // false: stroked
  double strokeWidth = 1;
  friend bool operator==(const WaveformPainterConfig& a, const WaveformPainterConfig& b) {
    const bool sameMipmap = a.mipmap == b.mipmap || (a.mipmap && b.mipmap && *a.mipmap == *b.mipmap);
    return sameMipmap && a.channel == b.channel && a.startFrame == b.startFrame && a.endFrame == b.endFrame &&
           a.color == b.color && a.filled == b.filled && a.strokeWidth == b.strokeWidth;
  }
};
void paintWaveform(QPainter& painter, const WaveformPainterConfig& config, QSizeF size);

// The filled outline of one channel, drawn into `area` (logical pixels) of a canvas with `pixelRatio`
// device pixels per logical one, sampled at the centre of each device pixel column: the extent that
// filling the path of buildWaveformPath without antialiasing covers there, as [top, bottom) in device
// pixels. Where the outline lies on the middle line alone, top == bottom.
struct WaveformColumn {
  int x = 0;
  double top = 0;
  double bottom = 0;
  friend bool operator==(const WaveformColumn&, const WaveformColumn&) = default;
};
std::vector<WaveformColumn> waveformColumns(const WaveformMipmap& mipmap, int channel, std::int64_t start,
                                            std::int64_t end, const QRectF& area, double pixelRatio);
// Fills the outline of `config` into `area` (logical pixels) of an ARGB32 premultiplied image, column by
// column, covering the pixels that fillPath() of the outline without antialiasing covers. Unlike the
// polygon fill, its cost does not grow with how much the outline zigzags.
void fillWaveformColumns(QImage& image, const WaveformPainterConfig& config, const QRectF& area);

enum class KnobIndicatorStyle { dot, shortLine, longLine };

struct KnobPainterConfig {
  double diameter = 40;
  double strokeWidth = 4;
  double value = 0;  // 0 ... 1
  bool bipolar = false;
  bool centreDisc = false;
  KnobIndicatorStyle indicator = KnobIndicatorStyle::dot;
  QColor trackColor, valueColor, indicatorColor, discColor;
  friend bool operator==(const KnobPainterConfig&, const KnobPainterConfig&) = default;
};

struct ArcSpan {
  double start;  // radians, clockwise from +x
  double sweep;  // negative: anticlockwise
};
inline constexpr double kPi = 3.14159265358979323846;
// The track: from 3π/4 sweeping 3π/2.
ArcSpan knobTrackArc();
// The value arc (its sweep is 0 when nothing is drawn).
ArcSpan knobValueArc(const KnobPainterConfig& config);
// Angle of the indicator: value × 3π/2 + 3π/4.
double knobIndicatorAngle(double value);
void paintKnob(QPainter& painter, const KnobPainterConfig& config);

struct ProgressPieConfig {
  QColor color;
  double fraction = 0;
  friend bool operator==(const ProgressPieConfig&, const ProgressPieConfig&) = default;
};
void paintProgressPie(QPainter& painter, const ProgressPieConfig& config, QSizeF size);

struct PositionMarkerConfig {
  QColor color;
  double fraction = 0;
  friend bool operator==(const PositionMarkerConfig&, const PositionMarkerConfig&) = default;
};
void paintPositionMarker(QPainter& painter, const PositionMarkerConfig& config, QSizeF size);

struct DottedLineConfig {
  QColor color;
  friend bool operator==(const DottedLineConfig&, const DottedLineConfig&) = default;
};
// Centres of the dots: x = 0, 10, 20, ... below the width, at half the height.
std::vector<QPointF> dottedLinePoints(QSizeF size);
void paintDottedLine(QPainter& painter, const DottedLineConfig& config, QSizeF size);

struct TextOnArcConfig {
  QString text;
  QFont font;
  QColor color;
  double radius = 50;
  int direction = 1;  // +1 clockwise, -1 anticlockwise
  double verticalOffset = 0;
  double initialAngle = 0;
  friend bool operator==(const TextOnArcConfig&, const TextOnArcConfig&) = default;
};
// The user-perceived characters of a text, never splitting a combined character.
std::vector<QString> graphemes(const QString& text);
// Angle a character of width w spans on the circle: 2 asin(w / 2r).
double arcAngleForWidth(double width, double radius);
void paintTextOnArc(QPainter& painter, const TextOnArcConfig& config, QSizeF size);

// A widget that paints one configuration; setConfig() repaints only when the value changed.
template <class Config>
class PainterView : public QWidget {
 public:
  using Paint = std::function<void(QPainter&, const Config&, QSizeF)>;
  PainterView(Config config, Paint paint, QWidget* parent = nullptr)
      : QWidget(parent), config_(std::move(config)), paint_(std::move(paint)) {
    setAttribute(Qt::WA_TranslucentBackground);
  }
  const Config& config() const { return config_; }
  // True when the new configuration caused a repaint.
  bool setConfig(Config config) {
    if (config == config_) return false;
    config_ = std::move(config);
    update();
    return true;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint_(painter, config_, QSizeF(size()));
  }

 private:
  Config config_;
  Paint paint_;
};

// A glyph of the icon table centred in `rect`, in the given icon font and colour.
void paintIcon(QPainter& painter, const QFont& iconFont, Icon icon, const QRectF& rect, const QColor& color);

}  // namespace vornakit::ui_kit
