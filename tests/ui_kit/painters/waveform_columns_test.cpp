// The column fill of the waveform outline against the polygon fill it replaces, pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "ui_kit/painted_waveform.h"
#include "ui_kit/painters.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// Stereo peaks: a smooth envelope on channel 0, a zigzag jumping between extremes on channel 1.
std::shared_ptr<WaveformMipmap> peaks(std::int64_t frames) {
  auto mipmap = std::make_shared<WaveformMipmap>();
  mipmap->channelCount = 2;
  mipmap->frameCount = frames;
  for (std::int64_t f = 0; f < frames; ++f) {
    const double smooth = 0.8 * std::abs(std::sin(static_cast<double>(f) / 37.0));
    const double zigzag = std::abs(std::sin(static_cast<double>(f) * 200 / 97.0));
    // Upper below lower now and then: the runs cross.
    const double lower = f % 23 == 0 ? 0.3 : -zigzag * 0.9;
    mipmap->samples.insert(mipmap->samples.end(), {smooth, -smooth * 0.7, zigzag, lower});
  }
  return mipmap;
}

QImage blank(QSize size, double ratio) {
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  return image;
}

int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  }
  return count;
}

int filledPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) != 0;
  }
  return count;
}

// Pixels where `actual` differs from `expected` and that do not touch an edge of the expected fill: the
// two rasterisations may only disagree about pixels the outline passes through.
int differencesOffTheEdge(const QImage& expected, const QImage& actual) {
  int count = 0;
  const auto at = [&](int x, int y) {
    return x < 0 || y < 0 || x >= expected.width() || y >= expected.height() ? QRgb(0) : expected.pixel(x, y);
  };
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      const QRgb here = at(x, y);
      const bool edge =
          at(x - 1, y) != here || at(x + 1, y) != here || at(x, y - 1) != here || at(x, y + 1) != here;
      count += !edge;
    }
  }
  return count;
}

TEST(WaveformColumns, CoverWhatThePolygonFillCovers) {
  struct Case {
    std::string name;
    std::int64_t frames, start, end;
    int width;
    double height, top, ratio;
    QColor color;
  };
  const Case cases[] = {
      {"a frame per column", 1200, 0, 1200, 1200, 100, 0, 1, Qt::white},
      {"wide frames", 100, 0, 100, 200, 40, 40, 1, Qt::white},
      {"uneven frame width", 700, 30, 530, 613, 77.5, 33.25, 1, Qt::white},
      {"more frames than columns", 3000, 0, 3000, 500, 60, 0, 1, Qt::white},
      {"range past the data", 100, 60, 160, 300, 50, 0, 1, Qt::white},
      {"double density", 600, 0, 600, 300, 50, 50, 2, Qt::white},
      {"fractional density", 500, 0, 500, 401, 60, 12.5, 1.25, Qt::white},
      {"translucent colour", 400, 0, 400, 400, 80, 0, 1, QColor(255, 255, 255, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mipmap = peaks(c.frames);
    const QSize canvas(c.width, static_cast<int>(std::ceil(c.top + c.height)) + 2);
    for (int channel = 0; channel < 2; ++channel) {
      const WaveformPainterConfig config{mipmap, channel, c.start, c.end, c.color, true, 1};
      QImage expected = blank(canvas, c.ratio);
      {
        QPainter painter(&expected);
        painter.translate(0, c.top);
        paintWaveform(painter, config, QSizeF(c.width, c.height));
      }
      QImage actual = blank(canvas, c.ratio);
      fillWaveformColumns(actual, config, QRectF(0, c.top, c.width, c.height));
      // The same fill but for a few pixels on its edge, where the polygon fill rounds its points.
      const int filled = filledPixels(expected);
      EXPECT_GT(filled, c.width) << "channel " << channel;
      EXPECT_EQ(differencesOffTheEdge(expected, actual), 0) << "channel " << channel;
      EXPECT_LE(differingPixels(expected, actual), filled / 100) << "channel " << channel;
    }
  }
}

TEST(WaveformColumns, EmptyRangesMissingAndDamagedPeaks) {
  const auto mipmap = peaks(100);
  EXPECT_TRUE(waveformColumns(*mipmap, 0, 10, 10, QRectF(0, 0, 100, 20), 1).empty());
  EXPECT_TRUE(waveformColumns(*mipmap, 0, 20, 10, QRectF(0, 0, 100, 20), 1).empty());
  // Past the data every column is the middle line alone, which covers no row centre.
  const auto past = waveformColumns(*mipmap, 0, 500, 600, QRectF(0, 0, 100, 20), 1);
  ASSERT_EQ(past.size(), 100u);
  EXPECT_EQ(past[7], (WaveformColumn{7, 10, 10}));
  const auto dense = waveformColumns(*mipmap, 0, 0, 100, QRectF(0, 10, 100, 20), 2);
  ASSERT_EQ(dense.size(), 200u);
  EXPECT_EQ(dense[199].x, 199);
  // Damaged values draw as silence, huge ones stay within the canvas.
  WaveformMipmap damaged{
      1, 4, {std::nan(""), -std::numeric_limits<double>::infinity(), 0, 0, 1e300, -1e300, 0.5, -0.5}};
  const auto columns = waveformColumns(damaged, 0, 0, 4, QRectF(0, 0, 4, 20), 1);
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[0], (WaveformColumn{0, 10, 10}));
  EXPECT_LT(columns[1].top, -1e8);
  EXPECT_GT(columns[1].bottom, 1e8);
  EXPECT_EQ(columns[3], (WaveformColumn{3, 7.5, 12.5}));
  QImage filled = blank(QSize(4, 20), 1);
  fillWaveformColumns(filled, {std::make_shared<WaveformMipmap>(damaged), 0, 0, 4, Qt::white, true, 1},
                      QRectF(0, 0, 4, 20));
  EXPECT_EQ(filledPixels(filled), 0 + 20 + 20 + 5);
  EXPECT_EQ(reduceMipmap(damaged, 0, 1, 1).samples, (std::vector<double>{0.0, 0.0}));

  QImage image = blank(QSize(100, 20), 1);
  fillWaveformColumns(image, {nullptr, 0, 0, 100, Qt::white, true, 1}, QRectF(0, 0, 100, 20));
  EXPECT_EQ(differingPixels(image, blank(QSize(100, 20), 1)), 0);
}

// The view draws the reduced outline as the polygon fill of the full peaks' reduction would, and reduces
// the peaks only when they, the full range or the width change.
TEST(WaveformColumns, ViewReducesOncePerPeaksAndWidth) {
  auto env = UiEnvironment::forTests();
  const auto mipmap = peaks(5000);
  platform::ObservableValue<std::optional<WaveformPositions>> positions;
  PaintedWaveform view(*env, {mipmap, &positions, {0, 5000}, {0, 5000}, Qt::white, Qt::green});
  view.resize(400, 120);
  // The waveform's own pixels, white over the view's background.
  QImage first = blank(QSize(400, 120), 1);
  const QImage shown = view.grab().toImage();
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 400; ++x) {
      if (shown.pixel(x, y) == qRgb(255, 255, 255)) first.setPixel(x, y, qRgb(255, 255, 255));
    }
  }
  EXPECT_EQ(view.reductionCount(), 1);

  // The same strips the polygon fill of the reduced outline paints.
  const auto reduced = std::make_shared<WaveformMipmap>(reduceMipmap(*mipmap, 0, 5000, 400));
  QImage expected = blank(QSize(400, 120), 1);
  {
    QPainter painter(&expected);
    for (int k = 0; k < 2; ++k) {
      painter.save();
      painter.translate(0, k * 60);
      paintWaveform(painter, {reduced, k, 0, 400, Qt::white, true, 1}, QSizeF(400, 60));
      painter.restore();
    }
  }
  EXPECT_EQ(differencesOffTheEdge(expected, first), 0);
  EXPECT_LE(differingPixels(expected, first), filledPixels(expected) / 100);

  // A new section or colour repaints the strips from the same reduction.
  const int strips = view.stripPaintCount();
  view.setConfig({mipmap, &positions, {0, 5000}, {1000, 4000}, Qt::yellow, Qt::green});
  (void)view.grab();
  view.setConfig({mipmap, &positions, {0, 5000}, {2000, 4000}, Qt::yellow, Qt::green});
  (void)view.grab();
  EXPECT_EQ(view.stripPaintCount(), strips + 2);
  EXPECT_EQ(view.reductionCount(), 1);
  // A new height neither; a new width or new peaks reduce again.
  view.resize(400, 160);
  (void)view.grab();
  EXPECT_EQ(view.reductionCount(), 1);
  view.resize(300, 160);
  (void)view.grab();
  EXPECT_EQ(view.reductionCount(), 2);
  view.setConfig({peaks(5000), &positions, {0, 5000}, {2000, 4000}, Qt::yellow, Qt::green});
  (void)view.grab();
  EXPECT_EQ(view.reductionCount(), 3);
}

TEST(WaveformColumns, ReductionReadsTruncatedPeaksAsSilence) {
  WaveformMipmap mipmap;
  mipmap.channelCount = 2;
  mipmap.frameCount = 3;
  // The last frame lacks the lower value of channel 1.
  mipmap.samples = {0.1, -0.2, 0.3, -0.4, 0.5, -0.6, 0.7, -0.8, 0.9, -0.3, 0.2};
  EXPECT_EQ(reduceMipmap(mipmap, 0, 3, 1).samples, (std::vector<double>{0.9, -0.6, 0.7, -0.8}));
  EXPECT_EQ(reduceMipmap(mipmap, 2, 3, 1).samples, (std::vector<double>{0.9, -0.3, 0.2, 0.0}));
  EXPECT_EQ(reduceMipmap(mipmap, -2, 2, 2).samples,
            (std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.5, -0.6, 0.7, -0.8}));
}

}  // namespace
}  // namespace vornakit::ui_kit
