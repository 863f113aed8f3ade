// The projection viewer: extent, scale and live labels by table; what it shows for each state of the
// projection data; the canvas's grid, partial repaints and pointer mapping; the editable controls'
// gestures driving the layout editor's rules; the "knobwire" link against both test hosts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

#include "controllers/projection/control_editor_dialog.h"
#include "controllers/projection/projection_viewer.h"
#include "host_api/global_state.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {
namespace {

using app::testing::ErrorCapture;
using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using Data = platform::AsyncValue<std::optional<ProjectionUnitData>>;
using ::testing::ElementsAre;

// Checks the pure rules (extent, scale, labels) as plain functions and the widgets through
// ViewerRig, which feeds a real viewer from a provider container. Tests push data, routing,
// settings or edit content into that container, flush the event queue, then read back the viewer's
// state, painted pixels, edited layout or recorded editor requests. View mode takes its content
// from the test data provider and editing takes it from the layout holder, so a test picks its
// path with show() or edit(). Time moves by a manual clock and drags run through an injected
// runner, so gestures need neither real waiting nor a platform drag.
constexpr std::uint32_t kUnit = 7;
// Starts as loading, so a new rig shows the loading view until show() sets a value. Tests that go
// straight to edit() leave it loading and still get a canvas.
const platform::StateProvider<Data> testDataProvider{"testDataProvider", [] { return Data::loading(); }};
// Has to name the same unit as setRouting(), which writes to the routing provider of kUnit; with
// another unit the viewer would not follow the routings set by the tests.
const platform::StateProvider<std::optional<std::uint32_t>> testUnitProvider{
    "testUnitProvider", [] { return std::optional<std::uint32_t>(kUnit); }};

model::ControllerRouting routingOf(std::vector<std::pair<std::string, std::vector<std::string>>> entries) {
  model::ControllerRouting routing;
  for (auto& [id, labels] : entries) {
    // The index operator creates the entry even when the label list is empty. That keeps a mapping
    // with no routes ("e" in the label table) distinct from one the routing does not know ("x").
    auto& routes = routing.routes[id];
    for (auto& label : labels) routes.push_back({label});
  }
  return routing;
}

// The height stays 32 unless given, for circles too, so a circle made with width 64 still carries
// height 32.
LayoutControl control(std::string id, std::vector<std::string> mappings, ControlShape shape, int x, int y,
                      int w, int h = 32) {
  LayoutControl c;
  c.id = std::move(id);
  c.mappings = std::move(mappings);
  c.shape = shape;
  c.x = x;
  c.y = y;
  c.width = w;
  c.height = h;
  return c;
}

ProjectionMapping mapping(std::string id, std::optional<std::string> name) {
  ProjectionMapping m;
  m.id = std::move(id);
  m.name = std::move(name);
  return m;
}

// Extent 200 x 200: on 800 x 400 the scale is 2.
ProjectionUnitData sampleData() {
  ProjectionUnitData data;
  data.unitId = kUnit;
  data.compartmentData.mappings = {mapping("m1", "Volume"), mapping("m2", "Pan"), mapping("m3", "Cut"),
                                   mapping("m4", "Res"), mapping("m5", "Send")};
  // The width of 200 comes from c2 (136 + 64) and the height of 200 from c3 (136 + 64): a circle
  // counts with its width downwards too, although its height field is 32. The ratios are then 800
  // / 200 = 4 and 400 / 200 = 2, and the smaller one is the scale. Many expected pixel positions
  // below rest on that 2, so changing these numbers moves them all.
  data.compartmentData.customData.controls = {
      control("c1", {"m1"}, ControlShape::circle, 0, 0, 64),
      control("c2", {"m2"}, ControlShape::rectangle, 136, 0, 64),
      control("c3", {"m3", "m4"}, ControlShape::circle, 0, 136, 64),
  };
  return data;
}

TEST(ProjectionViewerRules, LayoutExtentTakesTheFarthestEdgesWithoutOverflow) {
  ControllerLayout layout;
  EXPECT_EQ(layoutExtent(layout), (LayoutExtent{0, 0}));
  // The two edges come from different controls: the right one from b (100 + 16 = 116), the bottom
  // one from a (5 + 40 = 45).
  layout.controls = {control("a", {}, ControlShape::rectangle, 10, 5, 32, 40),
                     control("b", {}, ControlShape::circle, 100, 0, 16)};
  EXPECT_EQ(layoutExtent(layout), (LayoutExtent{116, 45}));
  const int big = std::numeric_limits<int>::max();
  // Position plus size is twice the largest int here, so the sum has to be made in 64 bits; added
  // as int it would overflow, which is undefined behaviour.
  layout.controls = {control("c", {}, ControlShape::rectangle, big, big, big, big)};
  EXPECT_EQ(layoutExtent(layout), (LayoutExtent{2 * std::int64_t{big}, 2 * std::int64_t{big}}));
}

TEST(ProjectionViewerRules, ScaleIsTheSmallerRatio) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_DOUBLE_EQ(canvasScale({800, 400}, {200, 200}, false), 2);
  EXPECT_DOUBLE_EQ(canvasScale({400, 800}, {100, 400}, true), 2);
  // With an empty extent both ratios would divide by zero. Editing needs a usable scale to place
  // the first control, hence 1; the same extent in view mode gives infinity two lines below.
  EXPECT_DOUBLE_EQ(canvasScale({800, 400}, {0, 0}, true), 1) << "an empty layout while editing";
  // Every ordered comparison with NaN is false, so a plain minimum keeps or drops it depending on
  // the argument order. This pins down that a NaN in the width ratio comes through even though the
  // height ratio is a valid 2.
  EXPECT_TRUE(std::isnan(canvasScale({nan, 400}, {200, 200}, false)));
  EXPECT_TRUE(std::isinf(canvasScale({800, 400}, {0, 0}, false)));
  EXPECT_TRUE(std::isnan(canvasScale({0, 0}, {0, 0}, false)));
}

TEST(ProjectionViewerRules, LiveLabelsSummariseTheRoutesOfOneOrTwoMappings) {
  const auto routing = routingOf({{"a", {"A", "B", "C"}}, {"b", {"Solo"}}, {"e", {}}});
  struct Case {
    const char* what;
    std::vector<std::string> mappings;
    ControlLabels labels;
  };
  // One mapping spreads its routes over both labels: A goes first, then B with "+1" standing for
  // C. Two mappings get one label each, so a's three routes shrink to "A +2". With two mappings an
  // empty place is kept as nullopt, so the other label stays in its own position, while a single
  // mapping without routes gives an empty list. Zero or three mappings give the error and no
  // labels.
  const Case cases[] = {
      {"three routes of one mapping", {"a"}, {{QString("A"), QString("B +1")}, std::nullopt}},
      {"one route", {"b"}, {{QString("Solo")}, std::nullopt}},
      {"no routes", {"e"}, {}},
      {"a mapping missing from the routing", {"x"}, {}},
      {"two mappings", {"a", "b"}, {{QString("A +2"), QString("Solo")}, std::nullopt}},
      {"the second without routes", {"b", "x"}, {{QString("Solo"), std::nullopt}, std::nullopt}},
      {"the first without routes", {"e", "b"}, {{std::nullopt, QString("Solo")}, std::nullopt}},
      {"no mapping", {}, {{}, QString(kMappingCountError)}},
      {"three mappings", {"a", "b", "e"}, {{}, QString(kMappingCountError)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(liveControlLabels(control("c", c.mappings, ControlShape::circle, 0, 0, 32), routing), c.labels);
  }
}

TEST(ProjectionViewerRules, EditLabelsAreTheMappingLabels) {
  ProjectionCompartmentData data;
  data.mappings = {mapping("m1", "Volume"), mapping("m2", std::nullopt)};
  // Three mappings are no error here, unlike for the live labels. The result has one entry per
  // mapping in the same order; a mapping without a name and an id that is not in the compartment
  // both become nullopt.
  const auto labels =
      editControlLabels(control("c", {"m1", "m2", "gone"}, ControlShape::circle, 0, 0, 32), data);
  EXPECT_EQ(labels.labels,
            (std::vector<std::optional<QString>>{QString("Volume"), std::nullopt, std::nullopt}));
  EXPECT_FALSE(labels.error);
}

void flush() {
  // Handling one event can post others, such as a repaint after a change of layout, so several
  // rounds run. The number is fixed and nothing is awaited: work that depends on the clock still
  // needs clock().advance().
  for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
}

// A viewer whose layout area is 800 x 400 (the label room around it), on a container of its own or a
// host rig's.
class ViewerRig {
 public:
  // Without a container the rig creates and owns one; a container passed in is only borrowed and
  // must outlive the rig.
  explicit ViewerRig(platform::ProviderContainer* container = nullptr,
                     ui_kit::Brightness brightness = ui_kit::Brightness::dark)
      : own_(container ? nullptr : std::make_unique<platform::ProviderContainer>()),
        container_(container ? *container : *own_),
        env_(ui_kit::UiEnvironment::forTests()) {
    // The theme is set before the viewer is built, so the viewer is created with the wanted
    // brightness and the palette below reads the matching background.
    env_->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    viewer_ = std::make_unique<ProjectionViewer>(
        *env_, container_, ProjectionViewerSources{&testDataProvider, &testUnitProvider});
    // On the page's background, as in the app.
    viewer_->setAutoFillBackground(true);
    QPalette palette = viewer_->palette();
    palette.setColor(QPalette::Window, env_->currentTheme().background);
    viewer_->setPalette(palette);
    // The label room is added on both sides, which leaves exactly 800 x 400 for the layout. The
    // scale of 2 for the sample data depends on this.
    viewer_->resize(800 + 2 * ProjectionCanvas::kLabelRoom, 400 + 2 * ProjectionCanvas::kLabelRoom);
    viewer_->show();
    flush();
  }
  platform::ProviderContainer& container() { return container_; }
  ui_kit::UiEnvironment& env() { return *env_; }
  ProjectionViewer& viewer() { return *viewer_; }
  // Call this only in a state that shows the canvas: the expectation records a failure but does
  // not stop the test, and the pointer is dereferenced right after it.
  ProjectionCanvas& canvas() {
    EXPECT_TRUE(viewer_->canvas());
    return *viewer_->canvas();
  }
  LayoutEditorState& state() { return *container_.read(layoutEditorStateProvider); }
  ControllerLayoutHolder& holder() { return *container_.read(controllerLayoutHolderProvider); }
  const ControllerLayout& editedLayout() { return *holder().layout(); }
  void show(Data data) {
    container_.set(testDataProvider, std::move(data));
    flush();
  }
  // Content and mode are both in place before either object notifies, so a listener never sees the
  // new mode with the old layout or the reverse. The data provider is left alone, so a test that
  // goes back to view mode calls show() for the data it wants to see there.
  void edit(ProjectionUnitData data, PageMode mode = PageMode::edit) {
    holder().setContent(std::move(data));
    state().setMode(mode);
    state().notify();
    holder().notify();
    flush();
  }
  void setRouting(model::ControllerRouting routing) {
    container_.set(host_api::controllerRoutingProvider(kUnit), std::move(routing));
    flush();
  }
  void setSettings(const std::function<void(model::KnobwireProjectionSettings&)>& change) {
    // Works on a copy of the current settings and writes the whole value back, so settings changed
    // earlier by a test are kept.
    auto settings = container_.read(ui_kit::settingsStateProvider);
    change(settings.knobwireProjectionSettings);
    container_.set(ui_kit::settingsStateProvider, settings);
    flush();
  }
  // controlRect() is in the canvas's widget coordinates with scale, zoom and pan applied, so the
  // point serves both for mouse events and for reading pixels of a grab.
  QPoint centreOf(const std::string& id) { return canvas().controlRect(id).center().toPoint(); }
  // The cast relies on forTests() supplying a ManualClock; with another clock type it would be
  // undefined behaviour.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env_->clock()); }
  // Records the control editor requests.
  std::vector<ControlEditorRequest>& recordEditorRequests() {
    // Replaces the opener in the container, so a tap or long press adds a request here and no
    // dialog opens. The returned reference is to the rig's own list, which keeps growing as the
    // test goes on, and the lambda holds the rig's address.
    container_.set(controlEditorOpenerProvider,
                   std::make_shared<const std::function<void(QWidget*, const ControlEditorRequest&)>>(
                       [this](QWidget*, const ControlEditorRequest& r) { requests_.push_back(r); }));
    return requests_;
  }

 private:
  // The member order matters. container_ binds to *own_, so own_ has to be initialised first, and
  // the reverse order of destruction takes the viewer down before the environment and the owned
  // container it was built on.
  std::unique_ptr<platform::ProviderContainer> own_;
  platform::ProviderContainer& container_;
  std::unique_ptr<ui_kit::UiEnvironment> env_;
  std::unique_ptr<ProjectionViewer> viewer_;
  std::vector<ControlEditorRequest> requests_;
};

QString panelTitle(QWidget* panel) {
  for (auto* label : app::testing::childrenOf<QLabel>(panel)) {
    if (!label->text().isEmpty()) return label->text();
  }
  return {};
}

TEST(ProjectionViewerStates, EachStateOfTheDataHasItsView) {
  ViewerRig rig;
  using S = ProjectionViewer::Shows;
  EXPECT_EQ(rig.viewer().shows(), S::loading);

  rig.show(Data::data(std::nullopt));
  EXPECT_EQ(rig.viewer().shows(), S::noUnit);
  EXPECT_EQ(panelTitle(rig.viewer().panel()), "No unit to project");

  auto data = sampleData();
  // The controls stay in the data, which shows that missing mappings decide the view before the
  // controls are looked at.
  data.compartmentData.mappings.clear();
  rig.show(Data::data(data));
  EXPECT_EQ(rig.viewer().shows(), S::nothingToProject);
  EXPECT_EQ(panelTitle(rig.viewer().panel()), "Nothing to project!");

  data = sampleData();
  data.compartmentData.customData.controls.clear();
  rig.show(Data::data(data));
  EXPECT_EQ(rig.viewer().shows(), S::buildLayout);
  EXPECT_EQ(panelTitle(rig.viewer().panel()), "You can now build a layout!");
  // The same layout while editing is an empty canvas to build on.
  rig.edit(data);
  EXPECT_EQ(rig.viewer().shows(), S::canvas);
  EXPECT_DOUBLE_EQ(rig.canvas().scale(), 1);
  // While editing the viewer follows the layout holder, so it has to go back to view mode before
  // the data set next can show.
  rig.state().setMode(PageMode::view);
  rig.state().notify();

  rig.show(Data::data(sampleData()));
  EXPECT_EQ(rig.viewer().shows(), S::canvas);
  EXPECT_DOUBLE_EQ(rig.canvas().scale(), 2);
  constexpr int m = ProjectionCanvas::kLabelRoom;
  // The label room shifts the origin and the scale of 2 does the rest: x is 136 * 2 = 272, the
  // width 64 * 2 = 128 and the height 32 * 2 = 64.
  EXPECT_EQ(rig.canvas().controlRect("c2"), QRectF(m + 272, m, 128, 64));
}

TEST(ProjectionViewerStates, AFailedFetchShowsItsTextAndReachesTheErrorReporterOnce) {
  ErrorCapture errors;
  ViewerRig rig;
  rig.show(Data::error(std::make_exception_ptr(std::runtime_error("Unit data unreadable"))));
  EXPECT_EQ(rig.viewer().shows(), ProjectionViewer::Shows::error);
  auto* label = dynamic_cast<QLabel*>(rig.viewer().panel());
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Unit data unreadable");
  // Plain text keeps an error message that happens to contain markup from being rendered as rich
  // text.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  rig.setRouting(routingOf({{"m1", {"A"}}}));  // a rebuild reports nothing new
  EXPECT_THAT(errors.texts(), ElementsAre("Unit data unreadable"));
}

class ViewerLink : public ::testing::TestWithParam<Transport> {};

TEST_P(ViewerLink, TheKnobwireLinkShowsThePlugIn) {
  CommandHostRig host(GetParam());
  // The rig borrows the host's container, so the command sent by the viewer arrives at this host
  // over the transport under test. The host is declared first and so outlives the viewer.
  ViewerRig rig(&host.container());
  auto data = sampleData();
  data.compartmentData.mappings.clear();
  rig.show(Data::data(data));
  auto* panel = dynamic_cast<ui_kit::MessagePanel*>(rig.viewer().panel());
  ASSERT_TRUE(panel && panel->body());
  EXPECT_TRUE(panel->body()->text().contains("knobwire"));
  EXPECT_EQ(panel->body()->activateLink("knobwire"), ui_kit::LinkOutcome::handledByOwner);
  EXPECT_THAT(host.takeCommands(1),
              ElementsAre(commandText("TriggerInstance",
                                      "instanceId: 9 action: TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN")));
  // Other links take their usual way and send nothing.
  EXPECT_NE(panel->body()->activateLink("https://example.org"), ui_kit::LinkOutcome::handledByOwner);
  EXPECT_TRUE(host.takeCommands(0).empty());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, ViewerLink, ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

using app::testing::PaintRecorder;

TEST(ProjectionCanvasPaint, ARoutingUpdateRepaintsOnlyTheControlsWhoseLabelsChanged) {
  ViewerRig rig;
  rig.setRouting(routingOf({{"m1", {"Vol"}}, {"m2", {"Pan"}}}));
  rig.show(Data::data(sampleData()));
  PaintRecorder recorder(&rig.canvas());
  // Drops whatever was painted before the change, so the region holds just what the routing update
  // causes.
  recorder.painted = {};
  // Only m1 gets a new route, and of the three controls only c1 shows m1. c2 keeps its label, and
  // c3's mappings have no routes before or after.
  rig.setRouting(routingOf({{"m1", {"Vol", "Gain"}}, {"m2", {"Pan"}}}));
  ASSERT_FALSE(recorder.painted.isEmpty());
  EXPECT_TRUE(recorder.painted.intersects(rig.canvas().controlRect("c1").toRect()));
  EXPECT_FALSE(recorder.painted.intersects(rig.canvas().controlRect("c2").toRect()));
  EXPECT_FALSE(recorder.painted.intersects(rig.canvas().controlRect("c3").toRect()));
  // The same routing again repaints nothing.
  recorder.painted = {};
  rig.setRouting(routingOf({{"m1", {"Vol", "Gain"}}, {"m2", {"Pan"}}}));
  EXPECT_TRUE(recorder.painted.isEmpty());
}

TEST(ProjectionCanvasPaint, AControlWithTooManyMappingsShowsTheMessageInItsPlace) {
  ViewerRig rig;
  auto data = sampleData();
  data.compartmentData.customData.controls[1].mappings = {"m2", "m3", "m4"};
  rig.show(Data::data(data));
  const QImage image = rig.canvas().grab().toImage();
  // Error-coloured ink in the control's place, the other controls drawn as usual.
  const QRect place = rig.canvas().controlRect("c2").toRect();
  const QColor error = rig.env().currentTheme().colors.error;
  // Counts pixels close to the error colour, since smoothed text edges blend with the background
  // and few pixels match it exactly. The count only has to show that there is text, so its wording
  // and font can change.
  int errorInk = 0;
  for (int x = place.left(); x < place.right(); ++x)
    for (int y = place.top(); y < place.bottom(); ++y)
      errorInk += ui_kit::colorDifference(image.pixelColor(x, y), error) < 25;
  EXPECT_GT(errorInk, 20);
  EXPECT_FALSE(rig.canvas().controlRect("c1").isEmpty());
}

bool hasGridLine(ProjectionViewer& viewer) {
  // The grid's pitch is 32 x 2 = 64 pixels: a line at layout x = 160, none a quarter pitch further.
  const QImage image = viewer.grab().toImage();
  const int line = ProjectionCanvas::kLabelRoom + 320;
  // Each of the 100 rows compares the pixel on the line with one 16 pixels to its right. Rows that
  // lie on a horizontal grid line look the same in both places, so more than 80 differing rows are
  // enough. The column runs through c2's range (136 to 200 in the layout), so the sampled rows
  // have to lie below that control.
  int differing = 0;
  for (int y = 150; y < 250; ++y)
    differing += ui_kit::colorDifference(image.pixelColor(line, y), image.pixelColor(line + 16, y)) > 3;
  return differing > 80;
}

TEST(ProjectionCanvasPaint, TheGridShowsOnlyWhileEditingWithTheGridEnabled) {
  ViewerRig rig;
  // The grid is enabled before the first check in view mode, so its absence there is due to the
  // mode and not to the setting.
  rig.setSettings([](auto& s) { s.gridEnabled = true; });
  rig.show(Data::data(sampleData()));
  EXPECT_FALSE(hasGridLine(rig.viewer()));
  rig.edit(sampleData());
  EXPECT_TRUE(hasGridLine(rig.viewer()));
  rig.setSettings([](auto& s) { s.gridEnabled = false; });
  EXPECT_FALSE(hasGridLine(rig.viewer()));
}

TEST(ProjectionCanvasPaint, ANotANumberScaleDrawsNothingAndTakesNoDrop) {
  const auto env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  ProjectionCanvas canvas(*env, container);
  canvas.resize(0, 0);
  CanvasContent content;
  content.data = sampleData();
  content.data.compartmentData.customData.controls.clear();
  canvas.setContent(content);  // view mode: 0 / 0
  EXPECT_TRUE(std::isnan(canvas.scale()));
  EXPECT_TRUE(canvas.controlRect("c1").isEmpty());
  // Pointer input meets no control and keeps the transform usable.
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(0, 0));
  // A click that put the NaN scale into the transform would leave NaN in the zoom or the offsets,
  // and later arithmetic could not get rid of it.
  EXPECT_EQ(canvas.transform(), CanvasTransform{});
}

TEST(ProjectionCanvasPointer, PanAndZoomGoThroughTheCanvasTransform) {
  ViewerRig rig;
  rig.show(Data::data(sampleData()));
  auto& canvas = rig.canvas();
  // A canvas point becomes a widget point by adding the label room, multiplying by the zoom and
  // then adding the pan. Backwards, x = 300 gives (300 - 100) / 2 - m = 100 - m, and y = 150 gives
  // (150 + 50) / 2 - m, the same value. Canvas units already include the layout scale, so c2 lies
  // at 272 and not at 136.
  canvas.setTransform({2, 100, -50});
  constexpr int m = ProjectionCanvas::kLabelRoom;
  // The layout's origin sits at the label room, then zoomed and panned.
  EXPECT_EQ(canvas.toWidget({0, 0}), QPointF(100 + 2 * m, -50 + 2 * m));
  EXPECT_EQ(canvas.toCanvas({300, 150}), QPointF(100 - m, 100 - m));
  EXPECT_EQ(canvas.controlRect("c2"), QRectF(100 + 2 * (m + 272), -50 + 2 * m, 256, 128));
  // Ctrl + wheel zooms around the pointer; the point under it stays.
  const QPointF at(400, 200), before = canvas.toCanvas(at);
  QWheelEvent wheel(at, canvas.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&canvas, &wheel);
  EXPECT_GT(canvas.transform().zoom, 2);
  EXPECT_NEAR(canvas.toCanvas(at).x(), before.x(), 1e-9);
  EXPECT_NEAR(canvas.toCanvas(at).y(), before.y(), 1e-9);
  // Once the zoom rests the controls are drawn sharp at it, as a canvas opened at that zoom draws them.
  rig.clock().advance(ProjectionCanvas::kZoomSettleDelay);
  const QImage settled = canvas.grab().toImage();
  // The second rig has a container of its own, so it starts without this transform and gets it
  // explicitly. Both clocks pass the settle delay before the grab, otherwise one image could still
  // show the unsettled drawing.
  ViewerRig fresh;
  fresh.show(Data::data(sampleData()));
  fresh.canvas().setTransform(canvas.transform());
  fresh.clock().advance(ProjectionCanvas::kZoomSettleDelay);
  EXPECT_EQ(settled, fresh.canvas().grab().toImage());
  // The transform outlives the canvas, in the container.
  EXPECT_EQ(rig.container().read(projectionCanvasTransformProvider), canvas.transform());
  // A drag on the canvas in view mode pans.
  const auto panned = canvas.transform();
  // The pan moves by the pointer's way in widget pixels, 20 and 10, although the zoom is above 2
  // at this point.
  QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(700, 300));
  QTest::mouseMove(&canvas, QPoint(720, 310));
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(720, 310));
  EXPECT_DOUBLE_EQ(canvas.transform().dx, panned.dx + 20);
  EXPECT_DOUBLE_EQ(canvas.transform().dy, panned.dy + 10);
}

// Sends the events of a drag that ends at `to` over the canvas; the canvas's own drag runs into it.
void runDragOnto(ProjectionCanvas& canvas, QDrag& drag, QPoint to,
                 const std::function<void()>& whileOver = {}) {
  // The events are sent directly because QDrag::exec() would start a platform drag that waits for
  // real pointer input. The order is that of a real drag, and whileOver runs between move and
  // drop, while the hover state can still be read.
  QDragEnterEvent enter(to, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, {});
  QApplication::sendEvent(&canvas, &enter);
  QDragMoveEvent move(to, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, {});
  QApplication::sendEvent(&canvas, &move);
  if (whileOver) whileOver();
  QDropEvent drop(to, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, {});
  QApplication::sendEvent(&canvas, &drop);
}

// Press on a control at `from`, move past the drag distance: the canvas starts its drag.
void dragControl(ViewerRig& rig, QPoint from, QPoint to, const std::function<void()>& whileOver = {}) {
  auto& canvas = rig.canvas();
  // The runner captures this function's arguments and locals by reference, so it is valid only
  // during this call; a later drag has to set its own.
  canvas.setDragRunner([&](QDrag& drag) {
    runDragOnto(canvas, drag, to, whileOver);
    return Qt::MoveAction;
  });
  QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
  // One pixel beyond the drag distance is enough to start the drag. The runner is called from
  // within this move, so the drop has already been handled when the release follows.
  QTest::mouseMove(&canvas, from + QPoint(QApplication::startDragDistance() + 1, 0));
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
  flush();
}

TEST(ProjectionCanvasGestures, TapAndLongPressFollowTheEditorsRules) {
  ViewerRig rig;
  auto& requests = rig.recordEditorRequests();
  rig.edit(sampleData());
  auto tap = [&](const char* id) {
    QTest::mouseClick(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf(id));
    flush();
  };
  auto longPress = [&](const char* id) {
    const auto before = rig.state().selectedControlIds();
    QTest::mousePress(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf(id));
    // Stopping at 499 ms and then adding 1 puts the threshold at exactly 500 ms: the selection
    // must be unchanged before it, and the long press has to fire before the release.
    rig.clock().advance(std::chrono::milliseconds(499));
    EXPECT_EQ(rig.state().selectedControlIds(), before) << "not yet a long press";
    rig.clock().advance(std::chrono::milliseconds(1));
    QTest::mouseRelease(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf(id));
    flush();
  };
  tap("c1");
  ASSERT_EQ(requests.size(), 1u);
  // In edit mode a tap asks for the editor of one control, titled with the name of its mapping m1.
  // The request for a whole selection further down has the number of controls as its title and
  // true as its last value.
  EXPECT_EQ(requests[0], (ControlEditorRequest{"Volume", {"c1"}, false}));

  longPress("c1");
  EXPECT_EQ(rig.state().mode(), PageMode::editMulti);
  EXPECT_THAT(rig.state().selectedControlIds(), ElementsAre("c1"));
  EXPECT_EQ(requests.size(), 1u) << "the release after a long press is no tap";
  tap("c2");
  EXPECT_THAT(rig.state().selectedControlIds(), ElementsAre("c1", "c2"));
  longPress("c2");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1], (ControlEditorRequest{"2 controls", {"c1", "c2"}, true}));
  // In multi-edit a tap toggles the selection. Taking out c1 and then c2 empties it, and with the
  // last control gone the mode falls back to edit.
  tap("c1");
  tap("c2");
  EXPECT_EQ(rig.state().mode(), PageMode::edit);
  EXPECT_TRUE(rig.state().selectedControlIds().empty());
}

TEST(ProjectionCanvasGestures, TheAppsOpenerShowsTheControlEditorWhoseChangesTheCanvasFollows) {
  ViewerRig rig;
  installProjectionViewer(rig.env(), rig.container());
  rig.edit(sampleData());
  const auto onlyDialog = [] {
    const auto dialogs = app::testing::openDialogs<ControlEditorDialog>();
    EXPECT_EQ(dialogs.size(), 1u);
    return dialogs.empty() ? nullptr : dialogs.front();
  };
  QTest::mouseClick(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf("c2"));
  flush();
  // The QPointer turns null when the dialog is destroyed, which is how the test sees below that OK
  // not only hides it.
  QPointer<ControlEditorDialog> dialog = onlyDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->titleLabel()->text(), "Pan");
  // c2 forms the right edge of the layout (136 + 64 = 200), so widening it enlarges the extent and
  // may change the scale. Dividing by the scale compares widths in layout units, whatever the
  // scale becomes.
  const double before = rig.canvas().controlRect("c2").width() / rig.canvas().scale();
  const auto increase = app::testing::childrenOf<ui_kit::IconTextButton>(dialog->valueControl("Width"));
  const auto found = std::find_if(increase.begin(), increase.end(),
                                  [](QWidget* w) { return w->objectName() == QLatin1String("increase"); });
  ASSERT_NE(found, increase.end());
  QTest::mouseClick(*found, Qt::LeftButton, {}, (*found)->rect().center());
  flush();
  // The layout is already changed while the dialog is open; OK has not been pressed yet.
  EXPECT_EQ(controlById(rig.editedLayout(), "c2")->width, 64 + kExtentStep);
  EXPECT_DOUBLE_EQ(rig.canvas().controlRect("c2").width() / rig.canvas().scale(), before + kExtentStep);
  dialog->okButton()->click();
  flush();
  EXPECT_TRUE(dialog.isNull());

  // A long press on a selected control in multi-edit opens it for the whole selection.
  rig.state().setMode(PageMode::editMulti);
  rig.state().select("c1");
  rig.state().select("c3");
  rig.state().notify();
  flush();
  QTest::mousePress(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf("c3"));
  rig.clock().advance(std::chrono::milliseconds(500));
  QTest::mouseRelease(&rig.canvas(), Qt::LeftButton, {}, rig.centreOf("c3"));
  flush();
  dialog = onlyDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->titleLabel()->text(), "2 controls");
  dialog->okButton()->click();
  flush();
}

TEST(ProjectionCanvasGestures, MovingPastTheDragDistanceCancelsTheLongPressAndDragsTheControl) {
  ViewerRig rig;
  rig.edit(sampleData());
  auto& canvas = rig.canvas();
  std::optional<std::string> payload, emptyPlace;
  canvas.setDragRunner([&](QDrag& drag) {
    // The payload and the dragged control are read inside the runner, because the canvas clears
    // its dragged control once the drag is over.
    payload = drag.mimeData()->data(kLayoutControlMimeType).toStdString();
    emptyPlace = canvas.draggedControl();
    return Qt::IgnoreAction;  // cancelled: nothing moves
  });
  const QPoint from = rig.centreOf("c1");
  QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
  QTest::mouseMove(&canvas, from + QPoint(QApplication::startDragDistance() + 1, 0));
  // This goes past the 500 ms of a long press while the button is still down. The mode staying at
  // edit shows that the drag cancelled the press.
  rig.clock().advance(std::chrono::milliseconds(600));
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, from);
  flush();
  EXPECT_EQ(payload, "c1");
  EXPECT_EQ(emptyPlace, "c1");
  EXPECT_FALSE(canvas.draggedControl());
  EXPECT_EQ(rig.state().mode(), PageMode::edit);
  EXPECT_EQ(rig.editedLayout().controls, sampleData().compartmentData.customData.controls);
}

TEST(ProjectionCanvasGestures, ADroppedControlMovesByItsTopLeftCornerAndSnaps) {
  ViewerRig rig;
  rig.edit(sampleData());
  // Grabbed 20 px into c1; its top-left lands at canvas (94, 96): layout (47, 48) snaps to (32, 64).
  constexpr int m = ProjectionCanvas::kLabelRoom;
  // The grab offset of 20 is taken off the drop point, 114 - 20 = 94 and 116 - 20 = 96, and halved
  // by the scale. On the 32 grid 47 is nearer to 32 than to 64, while 48 lies exactly between them
  // and goes up to 64.
  dragControl(rig, QPoint(m + 20, m + 20), QPoint(m + 114, m + 116));
  const auto* moved = controlById(rig.editedLayout(), "c1");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->x, 32);
  EXPECT_EQ(moved->y, 64);
}

TEST(ProjectionCanvasGestures, AControlDroppedOnAnotherCombinesTheirMappingsWhereTheRulesAllow) {
  ViewerRig rig;
  rig.edit(sampleData());
  std::optional<std::string> hovered;
  dragControl(rig, rig.centreOf("c1"), rig.centreOf("c2"), [&] { hovered = rig.canvas().combineTarget(); });
  EXPECT_EQ(hovered, "c2");
  EXPECT_FALSE(controlById(rig.editedLayout(), "c1"));
  // The target keeps its own mapping first and the dropped one is added behind it, while the
  // dragged control disappears from the layout.
  EXPECT_THAT(controlById(rig.editedLayout(), "c2")->mappings, ElementsAre("m2", "m1"));

  // c3 shows two mappings already: nothing hovers, the drop is a move.
  rig.edit(sampleData());
  hovered.reset();
  dragControl(rig, rig.centreOf("c2"), rig.centreOf("c3"), [&] { hovered = rig.canvas().combineTarget(); });
  EXPECT_FALSE(hovered);
  EXPECT_THAT(controlById(rig.editedLayout(), "c3")->mappings, ElementsAre("m3", "m4"));
  EXPECT_EQ(rig.editedLayout().controls.size(), 3u);
}

TEST(ProjectionCanvasGestures, AMappingDroppedOnTheCanvasBecomesASnappedControl) {
  ViewerRig rig;
  rig.edit(sampleData());
  QMimeData mime;
  mime.setData(kMappingIdMimeType, "m5");
  constexpr int m = ProjectionCanvas::kLabelRoom;
  // There is no grab offset for a mapping, so the drop point itself becomes the top-left corner:
  // 500 / 2 = 250 and 300 / 2 = 150.
  const QPoint at(m + 500, m + 300);  // layout (250, 150) snaps to (256, 160)
  QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&rig.canvas(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&rig.canvas(), &drop);
  ASSERT_EQ(rig.editedLayout().controls.size(), 4u);
  const auto& added = rig.editedLayout().controls.back();
  EXPECT_THAT(added.mappings, ElementsAre("m5"));
  EXPECT_EQ(added.x, 256);
  EXPECT_EQ(added.y, 160);
  EXPECT_EQ(added.width, 32);
  // In view mode the canvas takes no drops.
  rig.state().setMode(PageMode::view);
  rig.state().notify();
  // The data provider is still loading at this point because the test began with edit(). Without
  // data there would be no canvas in view mode to refuse the drop.
  rig.show(Data::data(sampleData()));
  QDragEnterEvent viewEnter(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&rig.canvas(), &viewEnter);
  EXPECT_FALSE(viewEnter.isAccepted());
}

TEST(ProjectionCanvasPaint, SelectedControlsAreTintedInMultiEdit) {
  ViewerRig rig;
  auto pixelAt = [&](const char* id) { return rig.canvas().grab().toImage().pixelColor(rig.centreOf(id)); };
  rig.edit(sampleData(), PageMode::edit);
  // Both colours are taken before the mode changes. c2 must keep its exact colour afterwards,
  // which shows that the tint comes from the selection and not from multi-edit itself.
  const QColor plain = pixelAt("c1"), other = pixelAt("c2");
  rig.state().setMode(PageMode::editMulti);
  rig.state().select("c1");
  rig.state().notify();
  flush();
  EXPECT_GT(ui_kit::colorDifference(pixelAt("c1"), plain), 5);
  EXPECT_EQ(pixelAt("c2"), other);
}

TEST(ProjectionViewerShots, ViewAndEditModeInLightAndDark) {
  for (const auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    ViewerRig rig(nullptr, brightness);
    const QString theme = brightness == ui_kit::Brightness::dark ? "dark" : "light";
    auto data = sampleData();
    auto& controls = data.compartmentData.customData.controls;
    controls[0].labelTwo = {ControlLabelPosition::belowBottom, true, 0};
    // c4 ends at 88 + 96 = 184 across and 56 + 96 = 152 down, inside the 200 x 200 extent, so the
    // scale stays at 2.
    controls.push_back(control("c4", {"m5"}, ControlShape::circle, 88, 56, 96));
    controls.back().labelOne = {ControlLabelPosition::belowTop, true, 0};
    controls.back().labelTwo = {ControlLabelPosition::aboveBottom, true, 0};
    rig.setRouting(routingOf({{"m1", {"Volume", "Gain", "Trim"}},
                              {"m2", {"Pan"}},
                              {"m3", {"Cutoff"}},
                              {"m4", {"Reso"}},
                              {"m5", {"Send A", "Send B"}}}));
    rig.show(Data::data(data));
    // The pictures are saved for looking at and are not compared with anything; the test itself
    // only asserts that the canvas is shown.
    app::testing::saveScreenshot(&rig.viewer(), "projection-viewer-view-" + theme);
    rig.setSettings([](auto& s) { s.gridEnabled = true; });
    rig.edit(data);
    app::testing::saveScreenshot(&rig.viewer(), "projection-viewer-edit-" + theme);
    EXPECT_EQ(rig.viewer().shows(), ProjectionViewer::Shows::canvas);
  }
}

}  // namespace
}  // namespace vornakit::controllers::projection
