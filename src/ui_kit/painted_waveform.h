#pragma once
// The peaks of an audio source, one strip per channel stacked top to bottom, the clip's section marked
// by brackets, and up to two position cursors from a stream of play positions. The strips are painted
// once per build (or size) into a cache; position updates repaint only the cursors over it.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/observable_value.h"
#include "platform/subscription.h"
#include "ui_kit/painters.h"

namespace vornakit::ui_kit {

class UiEnvironment;

struct WaveformPositions {
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> second;
  friend bool operator==(const WaveformPositions&, const WaveformPositions&) = default;
};

struct FrameRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
  friend bool operator==(const FrameRange&, const FrameRange&) = default;
};

struct PaintedWaveformConfig {
  std::shared_ptr<const WaveformMipmap> peaks;
  // Must outlive the view; none: no cursors.
  platform::ObservableValue<std::optional<WaveformPositions>>* positions = nullptr;
  FrameRange fullRange;
  FrameRange sectionRange;
  QColor waveformColor;
  QColor firstCursorColor;
};

// Where the section and the cursors lie, as fractions of the width.
struct WaveformGeometry {
  double sectionStart;
  double sectionEnd;
  bool leftEdge;
  bool rightEdge;
};
WaveformGeometry waveformGeometry(const FrameRange& full, const FrameRange& section);
// The cursor's x fraction, none when the position is absent or before the section start.
std::optional<double> waveformCursorFraction(std::optional<std::int64_t> position, const FrameRange& full,
                                             const FrameRange& section);

// At most `buckets` frames that keep each bucket's highest upper and lowest lower values, so a long
// source draws the same outline with a bounded number of points.
WaveformMipmap reduceMipmap(const WaveformMipmap& mipmap, std::int64_t start, std::int64_t end,
                            std::int64_t buckets);

class PaintedWaveform : public QWidget {
  Q_OBJECT

 public:
  PaintedWaveform(UiEnvironment& env, PaintedWaveformConfig config, QWidget* parent = nullptr);
  void setConfig(PaintedWaveformConfig config);
  // Number of times the strips were painted into the cache.
  int stripPaintCount() const { return stripPaints_; }
  // Number of times the peaks were reduced to the width.
  int reductionCount() const { return reductions_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build();
  void paintStrips();

  UiEnvironment& env_;
  PaintedWaveformConfig config_;
  std::shared_ptr<const WaveformMipmap> reduced_;
  FrameRange reducedRange_;
  std::shared_ptr<const WaveformMipmap> reducedFrom_;
  FrameRange reducedRangeFrom_;
  std::int64_t reducedBuckets_ = 0;
  QImage strips_;
  bool stripsValid_ = false;
  int stripPaints_ = 0;
  int reductions_ = 0;
  platform::Subscription positionsWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
