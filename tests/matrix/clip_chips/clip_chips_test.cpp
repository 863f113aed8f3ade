// The clip chips and the slot clip picker: labels, order, picking by clip index, colours, badge and
// progress, the menu, double click per source kind and the drag payload; the slot view model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QTest>
#include <cmath>

#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "host_api/matrix_state.h"
#include "matrix/clip_chip.h"
#include "matrix/drag_payloads.h"
#include "matrix/slot_clip_picker.h"
#include "matrix/slot_colors.h"
#include "matrix/slot_view_model.h"
#include "ui_kit/help_hover.h"

namespace vornakit::matrix::testing {
namespace {

using app::testing::grpcTo;
using app::testing::pumpFor;
using app::testing::waitUntil;

// The source keeps its default, which the double-click test uses as its case of a clip that is not
// MIDI.
model::Clip clip(const char* id, std::optional<std::string> name) {
  model::Clip c;
  c.id = id;
  c.name = std::move(name);
  return c;
}

model::Clip midiClip(const char* id) {
  auto c = clip(id, "Notes");
  c.source.variant = model::Source::MidiChunk{{"<SOURCE MIDI>"}, {}};
  return c;
}

model::ClipColor paletteColor(std::int64_t index) {
  model::ClipColor c;
  c.variant = model::ClipColor::PaletteColor{{index}, {}};
  return c;
}

// The slot is fixed at column 2, row 3. The checks on sent commands and on the drag payload expect
// these numbers, so they change together.
std::shared_ptr<host_api::ClipEntry> entry(std::int64_t index, model::Clip value) {
  return std::make_shared<host_api::ClipEntry>(
      host_api::ClipAddress{{.columnIndex = 2, .rowIndex = 3}, index}, std::move(value));
}

// Clip and content info are read from the entry at the time of the call. A test that wants an
// offline clip in the row therefore sets the content info first, as the screenshot test does.
std::vector<SlotClip> slotClips(const std::vector<std::shared_ptr<host_api::ClipEntry>>& entries) {
  std::vector<SlotClip> out;
  for (const auto& e : entries) out.push_back({e, e->clip.value(), e->contentInfo.value()});
  return out;
}

generated::ClipContentInfo audioInfo(bool online) {
  generated::ClipContentInfo info;
  info.mutable_audio()->set_online(online);
  return info;
}

TEST(ClipChipLabel, NameOrNumberWithTheStarForThePrimaryClip) {
  struct Case {
    std::optional<std::string> name;
    std::int64_t index;
    bool primary;
    const char* expected;
  };
  // Clip indices count from 0 and the labels from 1, so index 1 without a name reads "Clip 2". An
  // empty name still counts as a name and gives an empty label, and markup passes through as plain
  // characters.
  const Case cases[] = {
      {"Kick loop", 0, true, "★ Kick loop"},
      {"Kick loop", 3, false, "Kick loop"},
      {std::nullopt, 1, false, "Clip 2"},
      {std::nullopt, 0, true, "★ Clip 1"},
      {"", 4, false, ""},
      {"<b>x</b>", 1, false, "<b>x</b>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(clipChipLabel(clip("x", c.name), c.index, c.primary), QString::fromUtf8(c.expected));
  }
}

TEST(SlotClipPickerOrder, PrimaryFirstThenByNameInCodeUnitOrder) {
  struct Case {
    const char* name;
    std::vector<std::optional<std::string>> names;  // in slot order
    // Positions in slot order, listed as they are shown: {0, 2, 1} puts the third clip of the slot
    // in second place.
    std::vector<std::size_t> expected;
  };
  const std::vector<Case> cases = {
      {"empty slot", {}, {}},
      {"one clip", {"z"}, {0}},
      {"b and a after the primary", {"p", "b", "a"}, {0, 2, 1}},
      {"the primary stays first", {"z", "a"}, {0, 1}},
      {"no name sorts as empty", {"p", "a", std::nullopt}, {0, 2, 1}},
      {"upper case before lower case", {"p", "b", "B", "a"}, {0, 2, 3, 1}},
      // UTF-16: U+1F600 (a surrogate pair, 0xD83D...) sorts before U+FF5E; UTF-8 bytes say otherwise.
      {"code units, not bytes", {"p", "\xEF\xBD\x9E", "\xF0\x9F\x98\x80"}, {0, 2, 1}},
      {"equal names keep slot order", {"p", "same", "a", "same"}, {0, 2, 1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<host_api::ClipEntry>> entries;
    // The position in the list becomes the clip index, so the first name belongs to the primary
    // clip, which keeps its place even when its name would sort last.
    for (std::size_t i = 0; i < c.names.size(); ++i)
      entries.push_back(entry(static_cast<std::int64_t>(i), clip("c", c.names[i])));
    EXPECT_EQ(slotClipPickerOrder(slotClips(entries)), c.expected);
  }
}

TEST(ClipChipProgress, NoneWhileStoppedOrIgnitedAndHostValuesClamped) {
  const auto at = [](double position, double peak) {
    host_api::ContinuousClipValue v;
    v.proportionalPosition = position;
    v.peak = peak;
    return v;
  };
  // Position and peak are valid here, so the missing progress comes from the play state alone.
  EXPECT_EQ(clipChipProgress(generated::SLOT_PLAY_STATE_STOPPED, at(0.5, 0.5)), std::nullopt);
  EXPECT_EQ(clipChipProgress(generated::SLOT_PLAY_STATE_IGNITED, at(0.5, 0.5)), std::nullopt);
  EXPECT_EQ(clipChipProgress(generated::SLOT_PLAY_STATE_PLAYING, at(0.25, 0.75)),
            (ui_kit::CellProgress{0.25, 0.75}));
  // Each value is limited to 0 to 1 on its own: the position 1.5 becomes 1 and the peak -1 becomes
  // 0.
  EXPECT_EQ(clipChipProgress(generated::SLOT_PLAY_STATE_RECORDING, at(1.5, -1)),
            (ui_kit::CellProgress{1, 0}));
  // Values that are not finite become 0. An infinite peak is therefore not treated as a very large
  // one, which would have given 1.
  EXPECT_EQ(clipChipProgress(generated::SLOT_PLAY_STATE_PLAYING, at(std::nan(""), INFINITY)),
            (ui_kit::CellProgress{0, 0}));
}

// The chips against the gRPC test host, which records what they send.
class ClipChipTest : public ::testing::Test {
 protected:
  // The instance key "5" set here returns as matrix id 5 in the commands the tests inspect. The
  // overrides have to be complete before the container is built from them.
  void SetUp() override {
    auto overrides = grpcTo(host);
    overrides.push_back(
        host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5")));
    container = std::make_unique<platform::ProviderContainer>(overrides);
    // The callback has nothing to do; the subscription is kept in a member so that the listening
    // lasts as long as the fixture.
    client = container->listen(host_api::grpcClientProvider, [](const auto&) {});
    // Index 0 is red and index 1 blue; the colour tests use index 9 as one that is out of range.
    settings.colorPalette.entries = {{{255, 0, 0}}, {{0, 0, 255}}};
    window.resize(400, 120);
    window.show();
  }
  // The cast is unchecked and relies on forTests() installing a manual clock. Tests move this
  // clock forward instead of waiting for real time.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  // The window is the parent and deletes whatever chips are left at the end. Each chip is placed
  // at the same spot, so tests that build several in a loop delete one before making the next.
  ClipChip* chip(std::shared_ptr<host_api::ClipEntry> clip, bool primary = false, bool picked = false) {
    auto* c = new ClipChip(*env, *container,
                           {.clip = std::move(clip),
                            .matrixSettings = settings,
                            .picked = picked,
                            .primary = primary,
                            .onTap = [this] { ++taps; }},
                           &window);
    c->move(10, 10);
    c->show();
    return c;
  }
  // Waits for a fixed time rather than for a condition, because the callers also use it to show
  // that nothing was sent. Only calls with stream id 0 are counted.
  std::vector<std::string> sentNames() {
    pumpFor(std::chrono::milliseconds(150));
    std::vector<std::string> names;
    for (const auto& call : host.calls())
      if (call.streamId == 0) names.push_back(call.name());
    return names;
  }
  // To the chip the first press and release look like a plain click and start a pending pick,
  // which the double click then has to cancel.
  void doubleClick(QWidget* target) {
    // What a real double click delivers: press, release, double-click, release.
    QTest::mousePress(target, Qt::LeftButton);
    QTest::mouseRelease(target, Qt::LeftButton);
    QTest::mouseDClick(target, Qt::LeftButton);
    QTest::mouseRelease(target, Qt::LeftButton);
  }

  // Members are destroyed in reverse order, so the host, declared first, outlives the container
  // whose client talks to it.
  test::TestHost host;
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::unique_ptr<platform::ProviderContainer> container;
  platform::Subscription client;
  model::MatrixSettings settings;
  // Declared after env and container and so destroyed before them: the chips it owns go while the
  // references they were given are still valid.
  QWidget window;
  // Counts the picks that reach onTap, not the raw clicks.
  int taps = 0;
};

TEST_F(ClipChipTest, ADoubleClickEditsByTheKindOfSourceAndDropsThePendingPick) {
  struct Case {
    const char* name;
    model::Clip clip;
    // Names of the commands the host should receive; empty when the double click is handled
    // without it.
    std::vector<std::string> sent;
    std::optional<std::string> edited;
  };
  const Case cases[] = {
      {"MIDI chunk: the host's editor", midiClip("m1"), {"TriggerClip"}, std::nullopt},
      {"file: the waveform view", clip("a1", "Audio"), {}, "a1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.clearCalls();
    // Cleared for each case, so that an id left by another case cannot satisfy the check below.
    container->set(host_api::editedClipIdProvider, std::optional<std::string>());
    taps = 0;
    auto* view = chip(entry(1, c.clip));
    doubleClick(view);
    // Goes 10 ms past the double-click interval. A pick that was still pending would fire now and
    // raise the count.
    clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 10));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(sentNames(), c.sent);
    EXPECT_EQ(container->read(host_api::editedClipIdProvider), c.edited);
    if (!c.sent.empty()) {
      const auto sent = host.calls("TriggerClip")[0].as<generated::TriggerClipRequest>();
      EXPECT_EQ(sent.action(), generated::TRIGGER_CLIP_ACTION_EDIT);
      // The matrix id comes from the instance key in SetUp, the slot and clip index from entry(1,
      // ...).
      EXPECT_EQ(sent.clipaddress().matrixid(), 5u);
      EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().columnindex(), 2u);
      EXPECT_EQ(sent.clipaddress().clipaddress().slotaddress().rowindex(), 3u);
      EXPECT_EQ(sent.clipaddress().clipaddress().clipindex(), 1u);
    }
    delete view;
  }
}

TEST_F(ClipChipTest, AClickPicksOnceTheDoubleClickIntervalHasPassed) {
  auto* view = chip(entry(0, clip("a", "A")), true);
  const auto wait = [&] {
    clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 10));
  };
  QTest::mouseClick(view, Qt::LeftButton);
  // The pick is held back at first, because a second press could still turn this click into a
  // double click.
  EXPECT_EQ(taps, 0);
  wait();
  EXPECT_EQ(taps, 1);
  // A pick stays local: no command goes to the host, and no clip is opened for editing.
  EXPECT_TRUE(sentNames().empty());
  EXPECT_EQ(container->read(host_api::editedClipIdProvider), std::nullopt);
  // A click after a double click picks again.
  doubleClick(view);
  wait();
  EXPECT_EQ(container->read(host_api::editedClipIdProvider), "a");
  QTest::mouseClick(view, Qt::LeftButton);
  wait();
  // The count goes from 1 to 2. Had the double click in between left a pick behind, it would have
  // fired during the wait after it and made this 3.
  EXPECT_EQ(taps, 2);
  // A drag picks nothing (offscreen, the drag ends at once).
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
  // Reports the left button as held, with no button for the move itself. The pointer ends
  // startDragDistance() + 5 px right of the press at x = 5, far enough to count as a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(5 + QApplication::startDragDistance() + 5, 5),
                   view->mapToGlobal(QPointF(30, 5)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &move);
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(30, 5));
  wait();
  EXPECT_EQ(taps, 2);
}

TEST_F(ClipChipTest, TheMenuRemovesAnyClipAndPromotesAllButThePrimary) {
  // Index 0 stands for the primary clip, which has nowhere higher to go; index 2 stands for the
  // others.
  for (const std::int64_t index : {0, 2}) {
    SCOPED_TRACE(index);
    host.clearCalls();
    auto* view = chip(entry(index, clip("c", "C")), index == 0);
    const auto entries = view->menuEntries();
    std::vector<QString> labels;
    for (const auto& e : entries) labels.push_back(e.label);
    if (index == 0) {
      EXPECT_EQ(labels, std::vector<QString>{"Remove clip from slot"});
    } else {
      EXPECT_EQ(labels, (std::vector<QString>{"Remove clip from slot", "Promote clip to top"}));
      EXPECT_EQ(entries[1].helpItem->key->path, "inspector/clip/promote-to-top");
      EXPECT_EQ(
          entries[1].helpItem->description,
          "Makes this clip the primary clip of the slot. That means you will see this one in the matrix.");
    }
    EXPECT_EQ(entries[0].helpItem->key->scope, "rondelay");
    EXPECT_EQ(entries[0].helpItem->key->path, "inspector/clip/remove-from-slot");
    EXPECT_EQ(entries[0].helpItem->description, "Removes the clip from this slot.");
    for (const auto& e : entries) e.action();
    // The commands arrive at the host asynchronously, so the test waits until there is one for
    // each menu entry before it reads them.
    ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerClip") == entries.size(); }));
    std::vector<int> actions;
    for (const auto& call : host.calls("TriggerClip")) {
      const auto sent = call.as<generated::TriggerClipRequest>();
      EXPECT_EQ(sent.clipaddress().clipaddress().clipindex(), static_cast<std::uint32_t>(index));
      actions.push_back(sent.action());
    }
    std::vector<int> expected{generated::TRIGGER_CLIP_ACTION_REMOVE};
    if (index > 0) expected.push_back(generated::TRIGGER_CLIP_ACTION_PROMOTE);
    // The order of arrival is left open. Only the sent actions are sorted, so the expected list
    // has to be in ascending enum order already, with remove ahead of promote.
    std::sort(actions.begin(), actions.end());
    EXPECT_EQ(actions, expected);
    delete view;
  }
}

TEST_F(ClipChipTest, CarriesItsHelpItsDragPayloadAndFollowsTheClip) {
  auto clipEntry = entry(1, clip("c", std::nullopt));
  auto* view = chip(clipEntry);
  const auto* help = ui_kit::HelpHover::of(view);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->item().key->path, "inspector/slot/clip");
  EXPECT_EQ(help->item().title, "Clip");
  EXPECT_EQ(
      help->item().description,
      "This is one of the clips in this slot. Clicking on it will reveal its settings in the area below. "
      "Double-clicking on it opens the clip in the waveform view or MIDI editor.");
  // No drag runs here that could take over the mime data, so the test owns it. What it carries is
  // the address of the clip, column 2, row 3 and index 1, not the clip's contents.
  std::unique_ptr<QMimeData> mime(view->dragMime());
  EXPECT_EQ(readCellDragPayload(*mime),
            std::optional<CellDragPayload>(ClipPayload{{{.columnIndex = 2, .rowIndex = 3}, 1}}));
  EXPECT_EQ(view->label(), "Clip 2");
  // Measured while the label is still the short "Clip 2", to show that the size hint is worked out
  // again when the name changes.
  const int narrow = view->sizeHint().width();
  clipEntry->clip.set(clip("c", "A much longer clip name"));
  EXPECT_EQ(view->label(), "A much longer clip name");
  EXPECT_GT(view->sizeHint().width(), narrow);
  // The badge follows the content info.
  EXPECT_FALSE(view->showsOfflineBadge());
  clipEntry->contentInfo.set(host_api::ProtoValue(audioInfo(false)));
  // Only content info that reports audio as not online brings up the badge; before any info
  // arrives there is none, and it goes away once the file is back.
  EXPECT_TRUE(view->showsOfflineBadge());
  clipEntry->contentInfo.set(host_api::ProtoValue(audioInfo(true)));
  EXPECT_FALSE(view->showsOfflineBadge());
}

TEST_F(ClipChipTest, ColoursComeFromTheClipElseTheThemeAndPickingTintsThem) {
  const auto& theme = env->currentTheme();
  // Returns the plain body colour first and the tinted one second. Both are copied out of the chip
  // before it is deleted.
  const auto bodyOf = [&](model::ClipColor color, bool picked) {
    auto c = clip("c", "C");
    c.color = color;
    auto* view = chip(entry(1, c), false, picked);
    const QColor body = view->colors().body;
    const QColor tinted = view->colors().tintedBody;
    delete view;
    return std::make_pair(body, tinted);
  };
  // Worked out with the environment's own intensity and brightness, so the expectation holds
  // whichever theme the tests start with.
  const QColor red = cellTintColor(QColor(255, 0, 0), env->uiSettings().colorIntensity, theme.isDark());
  EXPECT_EQ(bodyOf(paletteColor(0), false).first, red);
  // Out of the palette, or the track colour without a column: the theme's slot colour.
  EXPECT_EQ(bodyOf(paletteColor(9), false).first, theme.cellFallback);
  EXPECT_EQ(bodyOf(model::ClipColor{}, false).first, theme.cellFallback);
  // Both chips have the same palette colour, so the difference can only come from being picked.
  EXPECT_NE(bodyOf(paletteColor(0), true).second, bodyOf(paletteColor(0), false).second);
}

TEST_F(ClipChipTest, ThePickerMarksAndReportsByClipIndexAndWrapsCentred) {
  std::vector<std::int64_t> picks;
  const auto clips =
      slotClips({entry(0, clip("p", "Primary")), entry(1, clip("b", "b")), entry(2, clip("a", "a"))});
  // No clip has index 7, so in that round no chip may be marked.
  for (const std::int64_t picked : {2, 0, 7}) {
    SCOPED_TRACE(picked);
    SlotClipPicker picker(*env, *container,
                          {.matrixSettings = settings,
                           .clips = clips,
                           .pickedIndex = picked,
                           .onPick = [&](std::int64_t index) { picks.push_back(index); }});
    std::vector<QString> labels;
    std::vector<bool> marks;
    for (auto* c : picker.chips()) {
      labels.push_back(c->label());
      marks.push_back(c->input().picked);
    }
    EXPECT_EQ(labels, (std::vector<QString>{"★ Primary", "a", "b"}));
    // The chips stand in the order of clip indices 0, 2, 1, because "a" sorts before "b". Picked
    // index 2 therefore marks the second chip; the third belongs to index 1, which is not picked
    // in any round.
    EXPECT_EQ(marks, (std::vector<bool>{picked == 0, picked == 2, false}));
  }
  SlotClipPicker picker(*env, *container, {.matrixSettings = settings, .clips = clips, .onPick = [&](auto i) {
                                             picks.push_back(i);
                                           }});
  picker.show();
  for (auto* c : picker.chips()) {
    QTest::mouseClick(c, Qt::LeftButton);
    // A pick is reported only once the interval is over, so each click gets a full wait before the
    // next chip is clicked.
    clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval() + 10));
  }
  // Clicking from left to right yields the clip indices of the chips, not their places in the row.
  EXPECT_EQ(picks, (std::vector<std::int64_t>{0, 2, 1}));

  // Wide: one line, centred, 10 x the size factor apart, 4 px above and below.
  const int gap = static_cast<int>(std::lround(10 * env->sizeFactor()));
  const auto& chips = picker.chips();
  picker.resize(600, picker.heightForWidth(600));
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(chips[0]->y(), 4);
  // QRect::right() is the last pixel inside the rectangle, so the next free one is right() + 1;
  // bottom() works the same way below.
  EXPECT_EQ(chips[1]->x(), chips[0]->geometry().right() + 1 + gap);
  EXPECT_EQ(chips[2]->y(), 4);
  // The space left of the first chip has to match the space right of the last. A last chip whose
  // right() is 549 leaves 600 - 1 - 549 = 50 px. The tolerance of 1 covers an odd remainder.
  EXPECT_NEAR(chips[0]->x(), 600 - 1 - chips[2]->geometry().right(), 1);
  EXPECT_EQ(picker.height(), 4 + chips[0]->height() + 4);
  // Narrow: the short chips "a" and "b" share the second line, the gap between the lines too, each
  // line centred.
  const int narrow = chips[0]->width() + 4;
  // The width exceeds the first chip by only 4 px, too little for the gap and a further chip, so
  // the line breaks after it. The height is asked for at the same width that is then set, since it
  // depends on the number of lines.
  picker.resize(narrow, picker.heightForWidth(narrow));
  pumpFor(std::chrono::milliseconds(10));
  EXPECT_NEAR(chips[0]->x(), narrow - 1 - chips[0]->geometry().right(), 1);
  EXPECT_EQ(chips[1]->y(), chips[0]->geometry().bottom() + 1 + gap);
  EXPECT_EQ(chips[2]->y(), chips[1]->y());
  EXPECT_EQ(chips[2]->x(), chips[1]->geometry().right() + 1 + gap);
  EXPECT_NEAR(chips[1]->x(), narrow - 1 - chips[2]->geometry().right(), 1);
  EXPECT_EQ(picker.height(), chips[2]->geometry().bottom() + 1 + 4);
  // An empty slot: an empty row.
  SlotClipPicker empty(*env, *container, {.matrixSettings = settings});
  EXPECT_TRUE(empty.chips().empty());
}

TEST_F(ClipChipTest, TheSlotViewModelChangesWithTheClipsNotWithTheirPositions) {
  auto slot = std::make_shared<host_api::SlotEntry>(model::SlotAddress{.columnIndex = 2, .rowIndex = 3});
  container->set(host_api::matrixSettingsProvider, settings);
  int changes = 0;
  SlotViewModelSource source(*env, *container, slot, std::nullopt, [&](const SlotViewModel&) { ++changes; });
  // Building the source reports no change, as the count of 1 after the first clips arrive shows.
  EXPECT_TRUE(source.value().clips.empty());
  EXPECT_EQ(source.value().cellColor, std::nullopt);
  auto c = clip("p", "Primary");
  c.color = paletteColor(1);
  auto primary = entry(0, c);
  slot->clips.set({primary});
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(source.value().clips.size(), 1u);
  EXPECT_EQ(source.value().cellColor,
            cellTintColor(QColor(0, 0, 255), env->uiSettings().colorIntensity, env->currentTheme().isDark()));
  host_api::ContinuousClipValue moving;
  moving.proportionalPosition = 0.5;
  primary->continuous.set(moving);
  // The moving position is not part of the view model, so the count stays at 1 and a playing clip
  // does not cause a steady run of changes.
  EXPECT_EQ(changes, 1);
  primary->clip.set(clip("p", "Renamed"));
  // The list of clips is untouched here; only the entry inside it changes. The source has to
  // follow the entries as well as the slot.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(source.value().clips[0].clip.name, "Renamed");
  EXPECT_EQ(source.value().cellColor, std::nullopt);  // the track colour, and no column colour given
  slot->playState.set(generated::SLOT_PLAY_STATE_PLAYING);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(source.value().playState, generated::SLOT_PLAY_STATE_PLAYING);
}

TEST_F(ClipChipTest, ScreenshotOfAChipRowInBothThemes) {
  // When the variable is not set, the checks on labels, badge and progress still run and only the
  // images are left out.
  const QByteArray root = qgetenv("VORNAKIT_TEST_OUTPUT");
  auto named = clip("k", "Kick loop");
  named.color = paletteColor(0);
  auto midi = midiClip("m");
  midi.color = paletteColor(1);
  auto offline = entry(3, clip("o", "Missing file"));
  // Has to come before slotClips(), which reads the content info at once.
  offline->contentInfo.set(host_api::ProtoValue(audioInfo(false)));
  auto playing = entry(0, named);
  host_api::ContinuousClipValue position;
  position.proportionalPosition = 0.6;
  position.peak = 0.8;
  playing->continuous.set(position);
  const auto clips = slotClips({playing, entry(1, midi), entry(2, clip("u", std::nullopt)), offline});
  for (const auto brightness : {ui_kit::Brightness::light, ui_kit::Brightness::dark}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    QWidget frame;
    // The frame is filled with the theme's background, so that the image shows the chips as they
    // look on it. A plain widget paints this colour only when autoFillBackground is on.
    QPalette palette;
    palette.setColor(QPalette::Window, env->currentTheme().background);
    frame.setPalette(palette);
    frame.setAutoFillBackground(true);
    auto* picker = new SlotClipPicker(*env, *container,
                                      {.matrixSettings = settings,
                                       .clips = clips,
                                       .slotPlayState = generated::SLOT_PLAY_STATE_PLAYING,
                                       .pickedIndex = 1},
                                      &frame);
    frame.resize(420, picker->heightForWidth(420));
    // The frame has no layout, so the picker must be given its size by hand.
    picker->resize(frame.size());
    frame.show();
    pumpFor(std::chrono::milliseconds(20));
    std::vector<QString> labels;
    for (auto* c : picker->chips()) labels.push_back(c->label());
    // The playing clip has index 0 and stays first. The unnamed clip sorts as an empty name and so
    // comes before "Missing file" and "Notes", although it is shown as "Clip 3". The offline clip,
    // index 3, thus ends up as chip 2.
    EXPECT_EQ(labels, (std::vector<QString>{"★ Kick loop", "Clip 3", "Missing file", "Notes"}));
    EXPECT_TRUE(picker->chips()[2]->showsOfflineBadge());
    EXPECT_TRUE(picker->chips()[0]->progress().has_value());
    if (root.isEmpty()) continue;
    const QString dir = QString::fromLocal8Bit(root) + QStringLiteral("/matrix");
    // Saving an image does not create folders, so the path is made first; an existing one is no
    // error.
    QDir().mkpath(dir);
    const QString name = brightness == ui_kit::Brightness::light ? "clip_chips_light" : "clip_chips_dark";
    EXPECT_TRUE(frame.grab().save(dir + "/" + name + ".png"));
  }
}

}  // namespace
}  // namespace vornakit::matrix::testing
