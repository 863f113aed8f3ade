// Frame times of the projection canvas at 1920x1080 with 128 controls, two labels each, half of them
// circles whose labels follow the rim. Target: a full frame under 8 ms (controls are blitted as last
// drawn, scaled while a zoom moves); the first frame of a layout draws every control. A routing update
// that changes the labels of one control repaints only that control: the counter gives the pixels
// painted beside the canvas's.
#include <benchmark/benchmark.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <memory>

#include "controllers/projection/projection_viewer.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 8;

ProjectionUnitData layoutOf128() {
  ProjectionUnitData data;
  auto& layout = data.compartmentData.customData;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int i = r * kColumns + c;
      LayoutControl control;
      control.id = "c" + std::to_string(i);
      control.mappings = {"m" + std::to_string(i)};
      control.shape = i % 2 == 0 ? ControlShape::circle : ControlShape::rectangle;
      control.x = c * 96 + 16;
      control.y = r * 104 + 24;
      control.width = 64;
      control.height = i % 2 == 0 ? 64 : 40;
      layout.controls.push_back(control);
      ProjectionMapping mapping;
      mapping.id = control.mappings.front();
      data.compartmentData.mappings.push_back(mapping);
    }
  }
  return data;
}

// Two routes per mapping: label one is the first route, label two the second.
model::ControllerRouting routingOf128(int changed = -1, int revision = 0) {
  model::ControllerRouting routing;
  for (int i = 0; i < kColumns * kRows; ++i) {
    const std::string suffix = i == changed ? " " + std::to_string(revision % 10) : "";
    routing.routes["m" + std::to_string(i)] = {{"Vol " + std::to_string(i) + suffix}, {"Pan"}};
  }
  return routing;
}

struct Fixture {
  explicit Fixture(model::ControlAppearance appearance = model::ControlAppearance::outlinedMono) {
    bench::offscreenApp();
    env = ui_kit::UiEnvironment::forTests();
    canvas = std::make_unique<ProjectionCanvas>(*env, container);
    canvas->resize(1920, 1080);
    content.data = layoutOf128();
    content.routing = routingOf128();
    content.settings.controlAppearance = appearance;
    canvas->setContent(content);
  }
  std::unique_ptr<ui_kit::UiEnvironment> env;
  platform::ProviderContainer container;
  std::unique_ptr<ProjectionCanvas> canvas;
  CanvasContent content;
};

void fullFrames(benchmark::State& state, model::ControlAppearance appearance) {
  Fixture f(appearance);
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::black);
    f.canvas->render(&image);
  }
  state.counters["controls"] = kColumns * kRows;
}

void BM_ProjectionFullFrame(benchmark::State& state) {
  fullFrames(state, model::ControlAppearance::outlinedMono);
}
BENCHMARK(BM_ProjectionFullFrame)->Unit(benchmark::kMillisecond);

// Outlined in a dark theme: label two casts its blurred shadow.
void BM_ProjectionFullFrameWithShadows(benchmark::State& state) {
  fullFrames(state, model::ControlAppearance::outlined);
}
BENCHMARK(BM_ProjectionFullFrameWithShadows)->Unit(benchmark::kMillisecond);

// The first frame of a layout: every control is laid out and drawn (so is every frame after a settings
// change or a resize).
void BM_ProjectionFirstFrame(benchmark::State& state) {
  Fixture f;
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  int step = 0;
  for (auto _ : state) {
    auto content = f.content;
    content.settings.fontSize = 14 + ++step % 2;
    f.canvas->setContent(std::move(content));
    image.fill(Qt::black);
    f.canvas->render(&image);
  }
}
BENCHMARK(BM_ProjectionFirstFrame)->Unit(benchmark::kMillisecond);

// A frame of a zoom that is still moving: the controls' last drawings, scaled.
void BM_ProjectionZoomingFrame(benchmark::State& state) {
  Fixture f;
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  f.canvas->render(&image);
  int step = 0;
  for (auto _ : state) {
    f.canvas->setTransform({1 + (++step % 100) / 1000.0, 0, 0});
    image.fill(Qt::black);
    f.canvas->render(&image);
  }
}
BENCHMARK(BM_ProjectionZoomingFrame)->Unit(benchmark::kMillisecond);

// What a widget is asked to paint.
class PaintMeter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

std::int64_t areaOf(const QRegion& region) {
  std::int64_t sum = 0;
  for (const QRect& rect : region) sum += static_cast<std::int64_t>(rect.width()) * rect.height();
  return sum;
}

void BM_ProjectionRoutingUpdate(benchmark::State& state) {
  Fixture f;
  f.canvas->show();
  QCoreApplication::processEvents();
  PaintMeter meter;
  f.canvas->installEventFilter(&meter);
  int revision = 0;
  std::int64_t painted = 0, frames = 0;
  for (auto _ : state) {
    meter.painted = {};
    auto content = f.content;
    content.routing = routingOf128(37, ++revision);
    f.canvas->setContent(std::move(content));
    QCoreApplication::processEvents();
    painted += areaOf(meter.painted);
    ++frames;
  }
  state.counters["painted_px"] = frames ? static_cast<double>(painted) / frames : 0;
  state.counters["canvas_px"] = 1920.0 * 1080.0;
}
BENCHMARK(BM_ProjectionRoutingUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::controllers::projection
