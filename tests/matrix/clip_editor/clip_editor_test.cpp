// The clip editor pane against the gRPC test host: what it shows for each answer of GetClipDetail,
// the demo mode, the mipmap it picks for its width, the ranges and positions it hands to the waveform,
// the section brackets as drawn, and screenshots.
#include "matrix/clip_editor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "generated/envelope.pb.h"
#include "generated/queries.pb.h"
#include "host_api/connection/connection_test_support.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_state.h"
#include "model/peak_file_writer.h"
#include "support/embedded_test_host.h"
#include "support/test_host.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/demo_key.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

using host_api::testing::pumpFor;
using host_api::testing::waitUntil;
using namespace std::chrono_literals;
using Shows = ClipEditorPanel::Shows;

// The clips differ in nothing but their id, so the tests tell them apart by id and by the grid
// entry they belong to.
model::Clip audioClip(std::string id) {
  model::Clip clip;
  clip.id = std::move(id);
  clip.source.variant = model::Source::File{{"/audio/loop.wav"}};
  return clip;
}

// One column whose first two slots hold the audio clips "clip-a" and "clip-b".
model::Matrix matrixWithClips() {
  model::Matrix matrix;
  model::Column column;
  column.id = "col";
  // The slot list is an optional, so it has to be created before the loop can push into it.
  column.slots.emplace();
  for (int row = 0; row < 2; ++row) {
    model::Slot slot;
    slot.id = "slot-" + std::to_string(row);
    slot.row = row;
    slot.clips = std::vector<model::Clip>{audioClip(row == 0 ? "clip-a" : "clip-b")};
    column.slots->push_back(slot);
  }
  matrix.columns = std::vector<model::Column>{column};
  // Two rows, one for each slot made above, since the slots carry the row numbers 0 and 1.
  matrix.rows = std::vector<model::Row>{model::Row{"r0", {}, {}, {}}, model::Row{"r1", {}, {}, {}}};
  return matrix;
}

// 100 s of mono peaks at 10 kHz with mipmaps of these peak counts (divisors of a million), every
// value `level`.
std::string peakFile(std::vector<std::uint32_t> counts, std::int16_t level = 16000) {
  // The 1 is the channel count and 10000 the sample rate; the mipmaps are filled in below.
  model::PeakFileContent content{"RPKN", 1, 10000, {}};
  for (auto count : counts) {
    // The first field is the number of samples behind one peak, so count times that number gives
    // the million samples back: 400 peaks stand for 2500 samples each. A count that does not
    // divide a million would be rounded down and leave the mipmap shorter than 100 s.
    model::PeakMipmapContent mipmap{1000000 / count, count, {}};
    for (std::uint32_t i = 0; i < count; ++i) {
      // A peak is two values, the upper one and then the lower one, so a mipmap holds twice as
      // many values as its count says. With a level of 0 both are 0, which gives a silent clip.
      mipmap.values.push_back(level);
      mipmap.values.push_back(static_cast<std::int16_t>(-level));
    }
    content.mipmaps.push_back(std::move(mipmap));
  }
  return model::writePeakFile(content);
}

// Without peaks the field stays unset, which is a different reply from one whose field is set to
// an empty string. The table below uses both.
generated::GetClipDetailReply replyWith(std::optional<std::string> peaks) {
  generated::GetClipDetailReply reply;
  if (peaks) reply.set_reapeaks(*peaks);
  return reply;
}

// Runs a real panel and provider container against a gRPC test host. A test first sets the host's
// answer and any settings or clip values it needs, then calls show(), then edit(), and waits with
// settled(). The panel is never handed a clip directly; it follows the providers.
struct EditorFixture {
  EditorFixture() {
    // Fixes the size factor before any panel exists, so that the pixel widths and positions in the
    // tests do not depend on the default setting.
    auto settings = container.read(ui_kit::settingsStateProvider);
    settings.main.globalSizeFactor = 1.0;
    container.set(ui_kit::settingsStateProvider, settings);
    // The grid has to be in its provider before clip() is called, because clip() dereferences what
    // it reads there.
    container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixWithClips()));
  }
  // The panel is made here and not in the constructor, so that a test can still choose demo mode,
  // theme or host answers before the panel first reads them.
  void show(int width = 600, int height = 120) {
    panel = std::make_unique<ClipEditorPanel>(*env, container);
    panel->resize(width, height);
    panel->show();
    // Lets the event loop deliver what showing and resizing have posted before the test looks at
    // the panel.
    pumpFor(10ms);
  }
  // An empty id means that no clip is being edited.
  void edit(std::optional<std::string> id) { container.set(host_api::editedClipIdProvider, std::move(id)); }
  // Once the edited clip's details have come and the panel has shown them.
  bool settled() {
    const auto id = container.read(host_api::editedClipIdProvider);
    // A failed query also ends the loading, so this returns true for errors as well as for peaks.
    // With no edited clip the condition cannot become true, and the wait runs its full 5 s and
    // fails.
    const bool answered =
        waitUntil([&] { return id && !container.read(host_api::clipDetailProvider(*id)).isLoading(); }, 5s);
    // The provider has its value before the panel need have reacted to it, so the loop gets a
    // little more time.
    pumpFor(10ms);
    return answered && panel->shows() != Shows::progress;
  }
  // Returns the grid's own shared entry, not a copy. Setting its clip or continuous value is
  // therefore how a test plays an update from the host to the panel.
  std::shared_ptr<host_api::ClipEntry> clip(const char* id) {
    return host_api::findClipById(*container.read(host_api::matrixGridProvider), id);
  }

  // The member order matters. The host comes first because the container's overrides read its
  // port, and destruction runs the other way round, so the host is the last to go.
  test::TestHost host;
  platform::ProviderContainer container{
      {host_api::connectionTargetProvider.overrideWithValue(
           host_api::ConnectionTarget{host_api::GrpcConnection{"127.0.0.1", host.port()}}),
       host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5"))}};
  // Listens to the gRPC client for as long as the fixture lives; the listener itself has nothing
  // to do.
  platform::Subscription client = container.listen(host_api::grpcClientProvider, [](const auto&) {});
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  // Declared last and so destroyed first, while the environment and the container it was built
  // with still exist.
  std::unique_ptr<ClipEditorPanel> panel;
};

TEST(ClipEditor, ShowsWhatTheHostsAnswerGives) {
  // One answer of the host and what the panel has to make of it.
  struct Case {
    const char* name;
    test::Answer answer;
    Shows shows;
    std::string text;  // a part of the text shown
  };
  // Two mipmaps, so that cutting the last byte off damages the second one. The error counts from
  // zero and calls it mipmap 1.
  const std::string good = peakFile({40, 400});
  for (const auto& c : std::vector<Case>{
           {"peaks", test::Answer::of(replyWith(good)), Shows::waveform, ""},
           {"no peaks", test::Answer::of(replyWith(std::nullopt)), Shows::text,
            "Clip source appears to not have any waveform"},
           {"empty peaks", test::Answer::of(replyWith("")), Shows::text,
            "Clip source appears to not have any waveform"},
           {"old peaks", test::Answer::of(replyWith("RPKM" + std::string(30, '\0'))), Shows::text,
            "v1.0 ReaPeaks not supported, please rebuild peaks in REAPER"},
           {"not peaks", test::Answer::of(replyWith("<html>")), Shows::text,
            "unexpected ReaPeaks file content"},
           {"truncated", test::Answer::of(replyWith(good.substr(0, good.size() - 1))), Shows::text,
            "ReaPeaks file ends early: mipmap 1"},
           {"failed", test::Answer::status(5, "no such clip"), Shows::text, "no such clip"},
           {"garbage", test::Answer::unparsable(), Shows::text, ""},
       }) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case brings its own host and container, so neither a cached reply nor
    // a counted call carries over from the case before.
    EditorFixture f;
    f.host.setAnswer("GetClipDetail", c.answer);
    f.show();
    // The answer is ready on the host, but without an edited clip there is nothing to ask for.
    EXPECT_EQ(f.panel->shows(), Shows::nothing);
    f.edit("clip-a");
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.panel->shows(), c.shows);
    // An empty expected text is found at position 0 and so matches anything. For the garbage case
    // the check that counts is the next one, which wants some text without fixing its wording.
    EXPECT_NE(f.panel->text().toStdString().find(c.text), std::string::npos) << f.panel->text().toStdString();
    if (c.shows == Shows::text) {
      EXPECT_FALSE(f.panel->text().isEmpty());
    }
    // Outside the demo mode no view is wrapped for capture.
    EXPECT_EQ(f.panel->findChild<QWidget*>(QStringLiteral("clipEditorWaveform")), nullptr);
    // One query, for the clip of this instance's matrix; nothing asked again.
    pumpFor(50ms);
    // The pause before this gives a repeated query time to reach the host, where it would raise
    // the count.
    const auto calls = f.host.calls("GetClipDetail");
    ASSERT_EQ(calls.size(), 1u);
    const auto request = calls[0].as<generated::GetClipDetailRequest>();
    EXPECT_EQ(request.clipid().clipid(), "clip-a");
    // The fixture's instance key is the string "5"; in the request it has become a number.
    EXPECT_EQ(request.clipid().matrixid(), 5u);
  }
}

TEST(ClipEditor, ProgressWhileWaitingThenTheErrorOfAHostThatWentAway) {
  EditorFixture f;
  // The host takes the call but keeps back the answer, which holds the panel in its waiting state
  // for as long as the test needs.
  f.host.holdCalls("GetClipDetail", true);
  f.show();
  f.edit("clip-a");
  // Waits until the query has reached the host. Stopping the host earlier would test a call that
  // could not be made, not one that was cut off.
  ASSERT_TRUE(waitUntil([&] { return f.host.heldCallCount("GetClipDetail") == 1; }));
  EXPECT_EQ(f.panel->shows(), Shows::progress);
  f.host.stop();
  // The broken call ends the loading with an error, which is what settled() waits for.
  ASSERT_TRUE(f.settled());
  EXPECT_EQ(f.panel->shows(), Shows::text);
  // UNAVAILABLE is gRPC's name for the status of a call whose server cannot be reached.
  EXPECT_NE(f.panel->text().indexOf("UNAVAILABLE"), -1) << f.panel->text().toStdString();
}

TEST(ClipEditor, AReplyForAClipNoLongerEditedIsDroppedAndClosingEmptiesAtOnce) {
  EditorFixture f;
  f.host.holdCalls("GetClipDetail", true);
  // Only clip-b has peaks. If the reply for clip-a were shown after all, the panel would switch to
  // a text, and the checks for a waveform would notice.
  f.host.setAnswerHandler("GetClipDetail", [&](const std::string& bytes) {
    generated::GetClipDetailRequest request;
    request.ParseFromString(bytes);
    return test::Answer::of(
        replyWith(request.clipid().clipid() == "clip-b" ? std::optional(peakFile({40})) : std::nullopt));
  });
  f.show();
  f.edit("clip-a");
  ASSERT_TRUE(waitUntil([&] { return f.host.heldCallCount("GetClipDetail") == 1; }));
  // The edited clip changes while the first query is still held, so two calls are open at the same
  // time.
  f.edit("clip-b");
  ASSERT_TRUE(waitUntil([&] { return f.host.heldCallCount("GetClipDetail") == 2; }));
  // Both answers are let go together, so the outcome must not depend on which of them arrives
  // first.
  f.host.releaseHeldCalls("GetClipDetail");
  ASSERT_TRUE(waitUntil([&] { return f.panel->shows() == Shows::waveform; }));
  // The waveform may have appeared before the reply for clip-a came in. This leaves a late reply
  // time to do its damage before the second look.
  pumpFor(50ms);
  EXPECT_EQ(f.panel->shows(), Shows::waveform);
  // Compares the shared entries themselves, so the box has to follow the grid's clip and not an
  // equal copy.
  EXPECT_EQ(f.panel->waveformBox()->clip(), f.clip("clip-b"));
  // The close button ends the editing; the panel empties at once.
  ASSERT_TRUE(f.panel->closeButton()->isVisible());
  QTest::mouseClick(f.panel->closeButton(), Qt::LeftButton);
  EXPECT_EQ(f.container.read(host_api::editedClipIdProvider), std::nullopt);
  pumpFor(5ms);
  EXPECT_EQ(f.panel->shows(), Shows::nothing);
  EXPECT_EQ(f.panel->waveformBox(), nullptr);
  // Asks for visibility and not for absence, because a box can still be a child of the panel after
  // waveformBox() has become null.
  for (auto* box : f.panel->findChildren<ClipWaveformBox*>()) EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(f.panel->closeButton()->isVisible());
}

TEST(ClipEditor, AClipThatIsNotInTheMatrixShowsNothing) {
  EditorFixture f;
  // The host does have peaks for this id, so the empty panel can come only from the clip missing
  // in the grid.
  f.host.setAnswer("GetClipDetail", test::Answer::of(replyWith(peakFile({40}))));
  f.show();
  f.edit("clip-gone");
  ASSERT_TRUE(f.settled());
  EXPECT_EQ(f.panel->shows(), Shows::nothing);
  // The query needs nothing but the id, so it is made although the grid does not know the clip.
  EXPECT_EQ(f.host.callCount("GetClipDetail"), 1u);
}

TEST(ClipEditor, DemoModeShowsTheDemoAssetForEveryClipAndAsksNothing) {
  EditorFixture f;
  // Set before the panel is made, so that not even its first clip leads to a query.
  f.container.set(host_api::demoModeProvider, true);
  f.show();
  for (const char* id : {"clip-a", "clip-b"}) {
    SCOPED_TRACE(id);
    f.edit(id);
    // settled() would not do here, as it waits on the detail query that demo mode leaves out. The
    // box is tested for null first because it does not exist until the waveform is shown.
    ASSERT_TRUE(
        waitUntil([&] { return f.panel->waveformBox() && f.panel->waveformBox()->clip() == f.clip(id); }));
    const auto& file = f.panel->waveformBox()->file();
    EXPECT_EQ(file.channelCount, 2);
    EXPECT_EQ(file.sampleRate, 44100u);
    EXPECT_EQ(file.mipmaps.size(), 3u);
    // Found by its key.
    auto* keyed = f.panel->findChild<QWidget*>(QStringLiteral("clipEditorWaveform"));
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(keyed->property(ui_kit::kDemoKeyProperty).toString(), "clipEditorWaveform");
  }
  pumpFor(50ms);
  // Checked after both clips and a pause, so a query sent late would be counted too.
  EXPECT_EQ(f.host.callCount("GetClipDetail"), 0u);
}

TEST(ClipEditor, PicksTheMipmapForItsWidthAndFollowsTheClipInPlace) {
  EditorFixture f;
  f.host.setAnswer("GetClipDetail", test::Answer::of(replyWith(peakFile({400, 4000, 40000}))));
  // At 300 pixels the 400 peaks of mipmap 0 are enough for one peak per pixel. At 500 they are
  // not, and the 4000 peaks of mipmap 1 are taken; the 40000 of mipmap 2 would be finer than
  // needed.
  f.show(300);
  f.edit("clip-a");
  ASSERT_TRUE(f.settled());
  auto* box = f.panel->waveformBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->chosenMipmap(), 0u);
  f.panel->resize(500, 120);
  pumpFor(10ms);
  EXPECT_EQ(box->chosenMipmap(), 1u);
  // 4000 peaks of 250 samples at 10 kHz: 40 peaks a second.
  EXPECT_EQ(box->config().fullRange, (ui_kit::FrameRange{0, 4000}));
  EXPECT_EQ(box->config().sectionRange, (ui_kit::FrameRange{0, 4000}));

  auto clip = f.clip("clip-a");
  // Changes a copy and sets it back as a whole, since it is set() that tells the listeners.
  auto changed = clip->clip.value();
  // Both sections are a start and a length in seconds. At 40 peaks a second the fixed one runs
  // from 1 s to 6 s, peaks 40 to 240. The dynamic one starts 0.5 s into the fixed one, so it runs
  // from 1.5 s to 3.5 s, peaks 60 to 140.
  changed.fixedSection = {1.0, 5.0};
  changed.dynamicSection = {0.5, 2.0};
  clip->clip.set(changed);
  pumpFor(10ms);
  // The same box has to take up the new ranges; a new one would leave the pointer kept above
  // dangling.
  EXPECT_EQ(f.panel->waveformBox(), box);
  EXPECT_EQ(box->config().fullRange, (ui_kit::FrameRange{40, 240}));
  EXPECT_EQ(box->config().sectionRange, (ui_kit::FrameRange{60, 140}));

  // Positions from the continuous updates; the second only with the hypothetical cursor on.
  EXPECT_EQ(box->config().positions->value(), std::nullopt);
  host_api::ContinuousClipValue position;
  position.sourcePositionInFrames = 2625;  // peak 10.5: 11
  // 3001 / 250 is 12.004, so peak 12.
  position.hypotheticalSourcePositionInFrames = 3001;
  clip->continuous.set(position);
  // Read without running the event loop: a new position reaches the waveform within set() itself.
  EXPECT_EQ(box->config().positions->value(), (ui_kit::WaveformPositions{11, std::nullopt}));
  auto settings = f.container.read(ui_kit::settingsStateProvider);
  settings.rondelay.showHypotheticalPlayCursor = true;
  f.container.set(ui_kit::settingsStateProvider, settings);
  pumpFor(10ms);
  EXPECT_EQ(box->config().positions->value(), (ui_kit::WaveformPositions{11, 12}));
}

TEST(ClipEditor, BracketsMarkTheSectionWhereItLies) {
  EditorFixture f;
  // Silence: the strips leave the box's colour everywhere but on the middle line.
  f.host.setAnswer("GetClipDetail", test::Answer::of(replyWith(peakFile({1000}, 0))));
  auto clip = f.clip("clip-a");
  auto value = clip->clip.value();
  value.dynamicSection = {25.0, 50.0};  // peaks 250 to 750 of 1000: x 150 to 450 of 600
  // Set before the panel is shown, so the first drawing already has the section.
  clip->clip.set(value);
  f.show(600, 100);
  f.edit("clip-a");
  ASSERT_TRUE(f.settled());
  ASSERT_EQ(f.panel->shows(), Shows::waveform);
  const QImage image = f.panel->waveformBox()->waveform()->grab().toImage();
  const QColor outline = f.env->currentTheme().colors.outline;
  // Compares by rgb(), which leaves the alpha out on both sides.
  const auto isOutline = [&](int x, int y) { return image.pixelColor(x, y).rgb() == outline.rgb(); };
  // Near the top, in the middle and near the bottom, as the edges of the bracket have to run the
  // full height.
  for (int y : {10, 50, 90}) {
    SCOPED_TRACE(y);
    EXPECT_TRUE(isOutline(150, y));
    // The section ends at x 450, so its last pixel column is 449 and the closing edge lies inside
    // the section.
    EXPECT_TRUE(isOutline(449, y));
    EXPECT_FALSE(isOutline(300, y));
    EXPECT_FALSE(isOutline(1, y));
  }
  // The arms reach inwards along the top and the bottom.
  EXPECT_TRUE(isOutline(155, 0));
  EXPECT_TRUE(isOutline(445, 99));
  // Five pixels to the left of the opening edge there is no arm, so the arms do not point
  // outwards.
  EXPECT_FALSE(isOutline(145, 0));

  // A section equal to the cut has no edges.
  value.dynamicSection = {0, std::nullopt};
  // The section now starts at 0 and has no length, so it reaches to the end of the clip.
  clip->clip.set(value);
  pumpFor(10ms);
  const QImage whole = f.panel->waveformBox()->waveform()->grab().toImage();
  // Row 30 keeps clear of the middle line, on which even silence is drawn.
  for (int x : {0, 150, 599}) EXPECT_NE(whole.pixelColor(x, 30).rgb(), outline.rgb()) << x;
}

TEST(ClipEditor, ScreenshotsOfTheDemoWaveformInBothThemes) {
  // Without this variable no file is written, but the colour check below still runs.
  const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
  for (const auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    EditorFixture f;
    f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    f.container.set(host_api::demoModeProvider, true);
    auto clip = f.clip("clip-a");
    auto value = clip->clip.value();
    value.dynamicSection = {1.0, 4.0};
    value.color.variant = model::ClipColor::CustomColor{{{0x4c, 0xaf, 0x50}}};
    clip->clip.set(value);
    auto settings = f.container.read(ui_kit::settingsStateProvider);
    settings.rondelay.showHypotheticalPlayCursor = true;
    f.container.set(ui_kit::settingsStateProvider, settings);
    f.show(900, 180);
    f.edit("clip-a");
    ASSERT_TRUE(waitUntil([&] { return f.panel->shows() == Shows::waveform; }));
    host_api::ContinuousClipValue position;
    // The demo asset has 44100 samples a second, so the first cursor stands at 3 s and the
    // hypothetical one about 0.45 s after it.
    position.sourcePositionInFrames = 44100 * 3;
    position.hypotheticalSourcePositionInFrames = 44100 * 3 + 20000;
    clip->continuous.set(position);
    pumpFor(20ms);
    // A plain widget in the theme's background colour, which gives the picture a margin around the
    // panel.
    QWidget frame;
    QPalette palette;
    palette.setColor(QPalette::Window, f.env->currentTheme().background);
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
    // 16 is the margin of 8 on both sides, matching the move to (8, 8).
    frame.resize(f.panel->size() + QSize(16, 16));
    // Done before the frame is shown, because changing the parent hides a widget; showing the
    // frame then shows the panel with it.
    f.panel->setParent(&frame);
    f.panel->move(8, 8);
    frame.show();
    pumpFor(20ms);
    const QImage image = frame.grab().toImage();
    // The clip's green fills the strips somewhere in the middle of each channel.
    const QColor green(0x4c, 0xaf, 0x50);
    // The 8 is the margin. The point lies a quarter of the way across the 900 pixels and a quarter
    // of the way down the 180, in the upper half of the panel.
    EXPECT_EQ(image.pixelColor(8 + 225, 8 + 45).rgb(), green.rgb());
    if (!root.isEmpty()) {
      const QString dir = QString::fromLocal8Bit(root) + QStringLiteral("/matrix");
      // Creates missing parent folders too and is content if the folder is already there.
      QDir().mkpath(dir);
      const QString name = brightness == ui_kit::Brightness::light ? "clip_editor_light" : "clip_editor_dark";
      EXPECT_TRUE(image.save(dir + "/" + name + ".png"));
    }
    // The frame would delete a panel that is still its child, and the fixture's unique_ptr would
    // then delete it a second time. Taking the panel out first leaves it with one owner.
    f.panel->setParent(nullptr);
    f.panel.reset();
  }
}

// Embedded in instance 9: the query goes as an envelope whose reply is matched by its id.
TEST(ClipEditor, AsksTheEmbeddingHostWithAQueryEnvelope) {
  test::EmbeddedTestHost host;
  host_api::activateEmbeddedMode(host_api::EmbeddedConnection{9}, host.channel(),
                                 &test::EmbeddedTestHost::releaseBlock);
  // Uninstalls the bridge on every way out of the test, a failed assertion included. Its place
  // among the locals sets the order: panel and container are destroyed first, then the bridge is
  // uninstalled, and the host goes last.
  struct Uninstall {
    ~Uninstall() { host_api::EmbeddedHostBridge::uninstall(); }
  } uninstall;
  platform::ProviderContainer container;
  host_api::connectEmbeddedBridge(container);
  container.set(host_api::matrixGridProvider, host_api::deriveMatrixGrid(matrixWithClips()));
  auto env = ui_kit::UiEnvironment::forTests();
  ClipEditorPanel panel(*env, container);
  panel.resize(600, 120);
  panel.show();
  // The query sent for `clip`, answered with `result`.
  const auto answer = [&](const char* clip, const std::function<void(generated::QueryResult&)>& result) {
    // Changing the edited clip is what makes the panel ask; the rest of the lambda plays the
    // host's part.
    container.set(host_api::editedClipIdProvider, std::optional<std::string>(clip));
    std::optional<generated::QueryRequest> query;
    EXPECT_TRUE(waitUntil([&] {
      // Looks through the requests by clip id, because the list still holds the query for clip-a
      // when the one for clip-b is awaited.
      for (const auto& request : host.requests()) {
        if (request.has_queryrequest() &&
            request.queryrequest().query().getclipdetail().clipid().clipid() == clip)
          query = request.queryrequest();
      }
      return query.has_value();
    }));
    // The EXPECT above does not stop on a timeout, so the empty optional has to be kept from being
    // dereferenced here.
    if (!query) return;
    EXPECT_EQ(query->query().getclipdetail().clipid().matrixid(), 9u);
    generated::Reply reply;
    // The reply carries the id of the query, which is how the bridge finds the caller waiting for
    // it.
    reply.mutable_queryreply()->set_id(query->id());
    result(*reply.mutable_queryreply()->mutable_result());
    host.deliver(reply);
    // Accepts a text as well as a waveform; which of the two it has to be is checked by the
    // caller.
    EXPECT_TRUE(
        waitUntil([&] { return panel.shows() != Shows::progress && panel.shows() != Shows::nothing; }));
  };
  answer("clip-a", [](generated::QueryResult& r) { r.set_error("clip is being recorded"); });
  EXPECT_EQ(panel.shows(), Shows::text);
  EXPECT_NE(panel.text().indexOf("clip is being recorded"), -1) << panel.text().toStdString();
  // Asked after a failed query, so this also shows that one error does not block the next clip.
  answer("clip-b",
         [](generated::QueryResult& r) { r.mutable_getclipdetailreply()->set_reapeaks(peakFile({40})); });
  EXPECT_EQ(panel.shows(), Shows::waveform);
}

}  // namespace
}  // namespace vornakit::matrix
