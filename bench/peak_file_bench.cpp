// The peak file of a 60-minute stereo clip at 44.1 kHz, with the three resolutions of a usual peak
// file (100, 10 and 1 peaks a second). Targets: reading it and converting the mipmap chosen for
// 1200 px under 0.5 ms (only that mipmap is converted); the clip editor's first frame and a frame
// after a resize under a few milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <memory>

#include "host_api/matrix_grid.h"
#include "matrix/clip_editor.h"
#include "model/peak_file.h"
#include "model/peak_file_writer.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix {
namespace {

constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kSeconds = 3600;

QApplication& app() {
  static int argc = 1;
  static char name[] = "peak_file_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *instance;
}

const std::shared_ptr<const std::string>& hourOfStereoPeaks() {
  static const auto bytes = [] {
    model::PeakFileContent content{"RPKN", 2, kRate, {}};
    for (std::uint32_t division : {441u, 4410u, 44100u}) {
      const std::uint32_t count = kSeconds * kRate / division;
      model::PeakMipmapContent mipmap{division, count, {}};
      mipmap.values.reserve(std::size_t{count} * 4);
      for (std::uint32_t i = 0; i < count; ++i) {
        const auto level = static_cast<std::int16_t>(20000 * std::fabs(std::sin(i * 0.01)));
        for (int channel = 0; channel < 2; ++channel) {
          mipmap.values.push_back(level);
          mipmap.values.push_back(static_cast<std::int16_t>(-level));
        }
      }
      content.mipmaps.push_back(std::move(mipmap));
    }
    return std::make_shared<const std::string>(model::writePeakFile(content));
  }();
  return bytes;
}

void BM_ReadPeakFileAndConvertFor1200px(benchmark::State& state) {
  const auto& bytes = hourOfStereoPeaks();
  for (auto _ : state) {
    auto data = model::pickMipmap(bytes, 1200);
    benchmark::DoNotOptimize(data->samples.data());
  }
  state.counters["file MB"] = static_cast<double>(bytes->size()) / 1e6;
}
BENCHMARK(BM_ReadPeakFileAndConvertFor1200px)->Unit(benchmark::kMicrosecond);

// The editor of the clip: a grid with the one clip, and a box made anew or resized per iteration.
struct EditorRig {
  EditorRig() {
    app();
    model::Matrix matrix;
    model::Column column;
    column.id = "col";
    model::Slot slot;
    slot.id = "slot";
    model::Clip clip;
    clip.id = "long";
    clip.source.variant = model::Source::File{{"/audio/long.wav"}};
    clip.dynamicSection = {600.0, 1200.0};
    slot.clips = std::vector<model::Clip>{clip};
    column.slots = std::vector<model::Slot>{slot};
    matrix.columns = std::vector<model::Column>{column};
    container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrix));
    entry = host_api::findClipById(*container.read(host_api::matrixGridProvider), "long");
  }
  platform::ProviderContainer container;
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::shared_ptr<host_api::ClipEntry> entry;
};

// The bytes arrive: read, pick, convert, reduce to the width and paint the strips.
void BM_ClipEditorFirstFrame(benchmark::State& state) {
  EditorRig rig;
  QImage image(1200, 200, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    ClipWaveformBox box(*rig.env, rig.container, rig.entry, model::readPeakFile(hourOfStereoPeaks()));
    box.resize(1200, 200);
    box.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ClipEditorFirstFrame)->Unit(benchmark::kMicrosecond);

// Dragging the pane's divider: each width picks again (the same mipmap) and paints the strips anew.
void BM_ClipEditorResizeFrame(benchmark::State& state) {
  EditorRig rig;
  ClipWaveformBox box(*rig.env, rig.container, rig.entry, model::readPeakFile(hourOfStereoPeaks()));
  QImage image(1300, 200, QImage::Format_ARGB32_Premultiplied);
  int step = 0;
  for (auto _ : state) {
    box.resize(1200 + (++step % 50), 200);
    box.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ClipEditorResizeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::matrix
