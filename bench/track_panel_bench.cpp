// One continuous column reply (peaks and latency of 64 columns) reaching the matrix page at 1920x1080
// with its track row of 64 track panels, about 15 of them visible. Target: under 0.5 ms from applying
// the reply to the painted frame, and nothing painted but the meters. Counters: meters_px is what
// the visible faders' bar tracks cover, painted_px what the frame painted, outside_px the part of it
// outside the meters (a frame that paints outside them is reported as an error), paint_events the
// paint events a frame sends.
#include <benchmark/benchmark.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QPaintEvent>
#include <memory>

#include "generated/matrix_updates.pb.h"
#include "host_api/matrix_grid.h"
#include "host_api/scope_appliers.h"
#include "host_api/track_state_registry.h"
#include "inspectors/track_panel.h"
#include "matrix/matrix_page.h"
#include "platform/state_container.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors {
namespace {

constexpr int kColumns = 64;

// Collects what widgets are asked to paint. Installed on the application, it sees the events of
// all objects, and it returns false so that each event still reaches its target.
class PaintMeter : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    // Objects other than widgets can receive paint events too. The widget check is what makes the
    // cast below valid.
    if (event->type() == QEvent::Paint && target->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(target);
      // A paint region is in the widget's own coordinates. Moving it into the window's lets
      // regions of different widgets be united and compared with the meters. Pixels painted by two
      // overlapping widgets count once in the union.
      painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
      ++events;
    }
    return false;
  }
  QRegion painted;
  std::int64_t events = 0;
};

// The rectangles of a QRegion do not overlap, so their areas add up to the area of the region.
std::int64_t areaOf(const QRegion& region) {
  std::int64_t sum = 0;
  for (const QRect& rect : region) sum += static_cast<std::int64_t>(rect.width()) * rect.height();
  return sum;
}

// Handling one round of events can post new ones, such as a repaint after a layout, so several
// rounds are run.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

model::Matrix matrixOfTracks() {
  model::Matrix matrix = model::emptyMatrix();
  matrix.rows = std::vector<model::Row>(16);
  std::vector<model::Column> columns(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    columns[c].id = "c" + std::to_string(c);
    columns[c].clipPlaySettings.track = "t" + std::to_string(c);
  }
  matrix.columns = columns;
  return matrix;
}

// Spreads the levels over the columns so that the meters differ. At level -6, column 9 gets the
// peaks -6 - 2 = -8 and -6 - 3 - 4 = -13. Two replies with different levels differ in both peaks
// of each column.
generated::GetContinuousColumnUpdatesReply replyWithPeaks(double level) {
  generated::GetContinuousColumnUpdatesReply reply;
  for (int c = 0; c < kColumns; ++c) {
    auto* update = reply.add_columnupdates();
    update->add_peaks(level - c % 7);
    update->add_peaks(level - 3 - c % 5);
    update->set_playlookahead(0.004);
  }
  return reply;
}

// Builds and settles the whole page first, then works out where the visible meters lie, and only
// then starts to record paints. Each timed frame applies one reply and runs the event rounds that
// paint it.
void BM_ContinuousColumnReplyRepaintsOnlyTheMeters(benchmark::State& state) {
  bench::offscreenApp();
  auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  auto settings = container.read(ui_kit::settingsStateProvider);
  settings.main.globalSizeFactor = 1.0;
  settings.rondelay.cellBaseHeight = 30;
  settings.rondelay.cellAspectRatio = 4;
  container.set(ui_kit::settingsStateProvider, settings);
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixOfTracks()));
  const auto registry = container.read(host_api::trackStateRegistryProvider);
  // The track names match those in matrixOfTracks, "t0" to "t63", so each column finds the info
  // set here. It is in place before the page is built.
  for (int c = 0; c < kColumns; ++c)
    registry->trackStateFor("t" + std::to_string(c)).info.set(host_api::TrackInfo{c, "Track " + std::to_string(c), 0});

  matrix::MatrixPagePlaces places;
  places.trackPanel = [&](host_api::ColumnEntry& column, host_api::TrackLiveState*, std::int64_t) -> QWidget* {
    return new ColumnTrackPanel(*env, container, column);
  };
  matrix::ContentColumnView page(*env, container, places);
  page.resize(1920, 1080);
  page.show();
  for (int i = 0; i < 5; ++i) settle();

  const generated::GetContinuousColumnUpdatesReply replies[] = {replyWithPeaks(-6), replyWithPeaks(-12)};
  host_api::ContinuousAppliers appliers;
  // Applies the second reply up front, because the loop begins with the first. From then on the
  // replies alternate, so each frame brings peaks that differ from those before it.
  appliers.applyColumnUpdates(container, replies[1]);
  settle();

  // The meters of the panels on screen.
  QRegion meters;
  int visible = 0;
  const QRect window = page.rect();
  for (auto* fader : page.findChildren<ui_kit::DbFader*>()) {
    const QRect rect = fader->meterRect().toAlignedRect().translated(fader->mapTo(&page, QPoint()));
    // Skips faders that are hidden or whose meter lies wholly outside the page, since they add
    // nothing to the expected area.
    if (!fader->isVisible() || !window.intersects(rect)) continue;
    // A fader may be partly covered or cut off by its parents. visibleRegion is in the fader's
    // coordinates and needs the same shift to the page as the meter rectangle.
    const QRect clipped = rect & fader->visibleRegion().boundingRect().translated(fader->mapTo(&page, QPoint()));
    meters += clipped;
    ++visible;
  }
  // Without a visible fader the benchmark would have no meters to compare with, so it ends before
  // the loop.
  if (visible == 0) {
    state.SkipWithError("no track panel with a fader is visible");
    return;
  }

  PaintMeter meter;
  // Installed after the page has settled, so the paints of its first display are not counted.
  qApp->installEventFilter(&meter);
  std::int64_t painted = 0, outside = 0, frames = 0;
  for (auto _ : state) {
    meter.painted = {};
    appliers.applyColumnUpdates(container, replies[frames % 2]);
    settle();
    // The region arithmetic below is bookkeeping and is kept out of the measured time.
    state.PauseTiming();
    painted += areaOf(meter.painted);
    outside += areaOf(meter.painted - meters);
    ++frames;
    state.ResumeTiming();
  }
  qApp->removeEventFilter(&meter);
  // The sum covers all frames, so a single pixel outside the meters in one frame is enough for the
  // error.
  if (outside > 0) state.SkipWithError("a continuous reply painted outside the meters");
  state.counters["visible_panels"] = visible;
  // The event count is not reset between frames, so dividing by the frames gives the average. The
  // lower bound of 1 avoids a division by zero when no frame ran.
  state.counters["paint_events"] = static_cast<double>(meter.events) / std::max<std::int64_t>(frames, 1);
  state.counters["meters_px"] = static_cast<double>(areaOf(meters));
  state.counters["painted_px"] = benchmark::Counter(static_cast<double>(painted) / std::max<std::int64_t>(frames, 1));
  state.counters["outside_px"] = benchmark::Counter(static_cast<double>(outside) / std::max<std::int64_t>(frames, 1));
}
BENCHMARK(BM_ContinuousColumnReplyRepaintsOnlyTheMeters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornakit::inspectors
