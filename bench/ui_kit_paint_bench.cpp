// Frame times of the kit's live views, painted off screen. Target: under 1 ms per frame each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "ui_kit/db_fader.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "ui_kit_paint_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *instance;
}

UiEnvironment& env() {
  app();
  static auto* environment = UiEnvironment::forTests().release();
  return *environment;
}

// The peak meter: the gauge with two live bars; the peaks change every frame as they do while playing.
void BM_PeakMeterFrame(benchmark::State& state) {
  platform::ObservableValue<double> volume{-6.0};
  platform::ObservableValue<std::vector<double>> peaks{std::vector<double>{-6, -9}};
  DbFader fader(env(), {[](double) {}, &volume, &peaks, true, std::nullopt});
  fader.resize(60, 300);
  QImage image(fader.size(), QImage::Format_ARGB32_Premultiplied);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    peaks.set({-6.0 - (frame % 30), -9.0 - (frame % 17)});
    image.fill(Qt::black);
    fader.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PeakMeterFrame)->Unit(benchmark::kMicrosecond);

void BM_RotaryKnobFrame(benchmark::State& state) {
  RotaryKnobConfig config;
  config.value = 0.3;
  config.onChanged = [](double) {};
  config.formatLabel = [](double v) { return QString::number(v); };
  RotaryKnob knob(env(), config);
  knob.resize(46, 40);
  QImage image(knob.size(), QImage::Format_ARGB32_Premultiplied);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    knob.setValue((frame % 100) / 100.0);
    image.fill(Qt::black);
    knob.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RotaryKnobFrame)->Unit(benchmark::kMicrosecond);

// 10 minutes of stereo peaks at 400 peak frames per second (REAPER's finest peak level). Smooth: a
// slow envelope that reduces to an even outline. Otherwise the level jumps from one pixel column to the
// next, as reduced peaks of drums or speech do.
std::shared_ptr<WaveformMipmap> tenMinutesOfStereoPeaks(bool smooth = true) {
  auto peaks = std::make_shared<WaveformMipmap>();
  peaks->channelCount = 2;
  peaks->frameCount = 10 * 60 * 400;
  peaks->samples.reserve(static_cast<std::size_t>(peaks->frameCount * 4));
  std::uint32_t noise = 12345;
  for (std::int64_t f = 0; f < peaks->frameCount; ++f) {
    double a = 0.8 * std::abs(std::sin(f / 97.0)) * (0.6 + 0.4 * std::sin(f / 1300.0));
    if (!smooth && f % 200 == 0) {
      noise = noise * 1664525u + 1013904223u;
      a = 0.1 + 0.85 * static_cast<double>(noise >> 8) / static_cast<double>(1u << 24);
    } else if (!smooth) {
      a *= 0.1;
    }
    peaks->samples.insert(peaks->samples.end(), {a, -a, a * 0.7, -a * 0.9});
  }
  return peaks;
}

// A play position update: only the cursors are drawn over the cached strips.
void BM_WaveformCursorFrame(benchmark::State& state) {
  auto peaks = tenMinutesOfStereoPeaks();
  platform::ObservableValue<std::optional<WaveformPositions>> positions;
  const std::int64_t frames = peaks->frameCount;
  PaintedWaveform view(
      env(), {peaks, &positions, {0, frames}, {frames / 10, frames * 9 / 10}, Qt::white, Qt::green});
  view.resize(1200, 200);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  view.render(&image);
  std::int64_t position = frames / 10;
  for (auto _ : state) {
    position += 100;
    positions.set(WaveformPositions{position, position + 5000});
    image.fill(Qt::black);
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_WaveformCursorFrame)->Unit(benchmark::kMicrosecond);

// A new section: the strips are painted again from the reduction kept since the peaks came.
// Argument: 1 smooth peaks, 0 jumping ones.
void BM_WaveformRebuildFrame(benchmark::State& state) {
  auto peaks = tenMinutesOfStereoPeaks(state.range(0) != 0);
  platform::ObservableValue<std::optional<WaveformPositions>> positions{WaveformPositions{1000, 2000}};
  const std::int64_t frames = peaks->frameCount;
  PaintedWaveform view(env(), {peaks, &positions, {0, frames}, {0, frames}, Qt::white, Qt::green});
  view.resize(1200, 200);
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  std::int64_t start = 0;
  for (auto _ : state) {
    start = (start + 1000) % (frames / 2);
    view.setConfig({peaks, &positions, {0, frames}, {start, frames}, Qt::white, Qt::green});
    image.fill(Qt::black);
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_WaveformRebuildFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// For comparison in the same run: the strips of one rebuild painted by filling the outline polygons,
// as the view did before it filled column by column, and by the column fill it uses now.
void BM_WaveformStripsByPolygon(benchmark::State& state) {
  const auto peaks = tenMinutesOfStereoPeaks(state.range(0) != 0);
  const auto reduced = std::make_shared<WaveformMipmap>(reduceMipmap(*peaks, 0, peaks->frameCount, 1200));
  QImage image(1200, 200, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int k = 0; k < 2; ++k) {
      painter.save();
      painter.translate(0, k * 100);
      paintWaveform(painter, {reduced, k, 0, reduced->frameCount, Qt::white, true, 1}, QSizeF(1200, 100));
      painter.restore();
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_WaveformStripsByPolygon)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_WaveformStripsByColumns(benchmark::State& state) {
  const auto peaks = tenMinutesOfStereoPeaks(state.range(0) != 0);
  const auto reduced = std::make_shared<WaveformMipmap>(reduceMipmap(*peaks, 0, peaks->frameCount, 1200));
  QImage image(1200, 200, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::transparent);
    for (int k = 0; k < 2; ++k) {
      fillWaveformColumns(image, {reduced, k, 0, reduced->frameCount, Qt::white, true, 1},
                          QRectF(0, k * 100, 1200, 100));
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_WaveformStripsByColumns)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// New peaks: the one-time reduction of the whole source to the width, paid once per peaks and width.
void BM_WaveformReduceNewPeaks(benchmark::State& state) {
  const auto peaks = tenMinutesOfStereoPeaks();
  for (auto _ : state) {
    auto reduced = reduceMipmap(*peaks, 0, peaks->frameCount, 1200);
    benchmark::DoNotOptimize(reduced.samples.data());
  }
}
BENCHMARK(BM_WaveformReduceNewPeaks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::ui_kit
