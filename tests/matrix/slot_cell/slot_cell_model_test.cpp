// The slot cell's rules without widgets: trigger button by play state and trigger behaviour, what its
// gestures send, count-in, colour, selection status, badge, progress, learning and the slot button.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "generated/commands.pb.h"
#include "matrix/slot_cell_model.h"
#include "matrix/slot_colors.h"

namespace vornakit::matrix {
namespace {

using generated::SlotPlayState;
using B = TriggerBehavior;
using C = TriggerClickAction;
using I = TriggerIcon;
using S = CellTriggerState;

// Each row compares the whole model at once, so one wrong flag fails it. Shape, icon and click are
// separate answers: with a play stop scheduled under retrigger, the button has the stop shape and
// icon, yet a click plays.
TEST(TriggerButtonModel, FollowsThePlayStateAndTheTriggerBehaviour) {
  struct Case {
    SlotPlayState state;
    B behavior;
    // Rows fill this by position. Swapping two of the booleans still compiles, so check a new row
    // against this order.
    TriggerButtonModel expected;  // stopShaped, click, icon, recording, countingIn, state
  };
  // The recording rows differ in small steps. A scheduled start counts in and a click stops; once
  // recording, the count-in flag drops; with the stop scheduled, a click records again and the
  // state turns from active to scheduled.
  const Case cases[] = {
      {generated::SLOT_PLAY_STATE_STOPPED,
       B::togglePlayStop,
       {false, C::play, I::play, false, false, S::inactive}},
      {generated::SLOT_PLAY_STATE_PAUSED, B::retrigger, {false, C::play, I::play, false, false, S::inactive}},
      {generated::SLOT_PLAY_STATE_IGNITED,
       B::togglePlayStop,
       {false, C::play, I::autoPlay, false, false, S::inactive}},
      // Playing and scheduled to play: a stop button, except where a click retriggers.
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START,
       B::togglePlayStop,
       {true, C::stop, I::stop, false, true, S::active}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_START,
       B::retrigger,
       {false, C::play, I::play, false, true, S::active}},
      {generated::SLOT_PLAY_STATE_PLAYING,
       B::togglePlayStop,
       {true, C::stop, I::stop, false, false, S::active}},
      {generated::SLOT_PLAY_STATE_PLAYING,
       B::momentaryPlayStop,
       {true, C::stop, I::stop, false, false, S::active}},
      {generated::SLOT_PLAY_STATE_PLAYING, B::retrigger, {false, C::play, I::play, false, false, S::active}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_RESTART,
       B::momentaryPlayStop,
       {true, C::stop, I::stop, false, false, S::scheduled}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_RESTART,
       B::retrigger,
       {false, C::play, I::play, false, false, S::scheduled}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP,
       B::retrigger,
       {true, C::play, I::stop, false, false, S::scheduled}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_START,
       B::togglePlayStop,
       {false, C::stop, I::record, true, true, S::active}},
      {generated::SLOT_PLAY_STATE_RECORDING,
       B::retrigger,
       {false, C::stop, I::record, true, false, S::active}},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP,
       B::togglePlayStop,
       {false, C::record, I::record, true, false, S::scheduled}},
      // Any other state, also one the host adds later.
      {generated::SLOT_PLAY_STATE_UNKNOWN, B::retrigger, {true, C::stop, I::stop, false, false, S::inactive}},
      {static_cast<SlotPlayState>(42),
       B::togglePlayStop,
       {true, C::stop, I::stop, false, false, S::inactive}},
  };
  for (const auto& c : cases) {
    // All rows share one expectation, so the trace is what identifies the failing one. The state
    // prints as its enum number.
    SCOPED_TRACE(testing::Message() << "state " << c.state << " behaviour " << static_cast<int>(c.behavior));
    EXPECT_EQ(triggerButtonModel(c.state, c.behavior), c.expected);
  }
}

// Runs the model and the action mapping in sequence, so a row also fails when the model hands on a
// different click. Panic is expected for a toggled slot that is playing or about to stop, but not
// for one that is stopped or ending a recording.
TEST(TriggerButtonActions, DoubleClickPanicsOnlyOnAToggledStopAndMomentaryStopsOnRelease) {
  using A = generated::TriggerSlotAction;
  struct Case {
    SlotPlayState state;
    B behavior;
    A click;
    // An empty optional here and in release means that the gesture has no action of its own.
    std::optional<A> doubleClick;
    std::optional<A> release;
    // Set in the momentary rows alone, where the click action belongs to the press because the
    // release has its own action.
    bool onPress;
  };
  // Momentary from stopped is hold to play: PLAY on press, STOP on release. From playing, press
  // and release are both STOP, so letting go never starts the slot again.
  const Case cases[] = {
      {generated::SLOT_PLAY_STATE_PLAYING, B::togglePlayStop, generated::TRIGGER_SLOT_ACTION_STOP,
       generated::TRIGGER_SLOT_ACTION_PANIC, std::nullopt, false},
      {generated::SLOT_PLAY_STATE_PLAYING, B::momentaryPlayStop, generated::TRIGGER_SLOT_ACTION_STOP,
       std::nullopt, generated::TRIGGER_SLOT_ACTION_STOP, true},
      {generated::SLOT_PLAY_STATE_STOPPED, B::momentaryPlayStop, generated::TRIGGER_SLOT_ACTION_PLAY,
       std::nullopt, generated::TRIGGER_SLOT_ACTION_STOP, true},
      {generated::SLOT_PLAY_STATE_PLAYING, B::retrigger, generated::TRIGGER_SLOT_ACTION_PLAY, std::nullopt,
       std::nullopt, false},
      {generated::SLOT_PLAY_STATE_STOPPED, B::togglePlayStop, generated::TRIGGER_SLOT_ACTION_PLAY,
       std::nullopt, std::nullopt, false},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP, B::togglePlayStop,
       generated::TRIGGER_SLOT_ACTION_PLAY, generated::TRIGGER_SLOT_ACTION_PANIC, std::nullopt, false},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_RECORDING_STOP, B::togglePlayStop,
       generated::TRIGGER_SLOT_ACTION_RECORD, std::nullopt, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " behaviour " << static_cast<int>(c.behavior));
    // The behaviour is passed twice on purpose: the model does not carry it, and the double-click
    // and release actions depend on it.
    const auto actions = triggerButtonActions(triggerButtonModel(c.state, c.behavior), c.behavior);
    EXPECT_EQ(actions.click, c.click);
    EXPECT_EQ(actions.doubleClick, c.doubleClick);
    EXPECT_EQ(actions.release, c.release);
    EXPECT_EQ(actions.clickOnPress, c.onPress);
  }
}

// The expected numbers follow from seconds * tempo / 60 * denominator / 4, with the tempo in
// quarter notes. For -1.15 s at 120 that is 2.3 quarters, so 3; over 8 it is 4.6, so 5.
TEST(CountIn, CountsTheDenominatorsNoteValuesStillToGoRoundedAwayFromZero) {
  // NaN compares false with everything, so a plain "not yet started" test can let it through, and
  // converting it to an integer is undefined. Both inputs are therefore tried with it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    // Seconds are relative to the start: negative before it, zero or more once it has been
    // reached, when there is no number left to show.
    double seconds, tempo;
    std::int64_t denominator;
    std::optional<std::int64_t> expected;
  };
  // The rows tell similar roundings apart: rounding to nearest would give 2 for 2.3 beats, and
  // rounding down plus one would give 3 for exactly 2.
  const Case cases[] = {
      {-2.3 * 0.5, 120, 4, 3},      // 2.3 beats before the start in 4/4
      {-2.3 * 0.5, 120, 8, 5},      // the same seconds in 6/8: 4.6 eighths
      {-0.5, 60, 4, 1},             // half a beat still rounds to one
      {-2.0, 60, 4, 2},             // exactly two beats
      {0.0, 120, 4, std::nullopt},  // started
      {1.5, 120, 4, std::nullopt},
      {nan, 120, 4, std::nullopt},
      {-1.0, nan, 4, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.tempo << " over " << c.denominator);
    EXPECT_EQ(countInNumber(c.seconds, c.tempo, c.denominator), c.expected);
  }
}

// Covers the three ways to end up without a colour (no clip, a palette index out of range, a
// column without a colour) next to the two that find one.
TEST(SlotCellColor, IsThePrimaryClipsTintedColourAndNoneWithoutOne) {
  model::ColorPalette palette;
  // One entry, so index 0 is the only valid one and the index 3 used below lies past the end.
  palette.entries = {{{255, 0, 0}}};
  model::Clip inPalette;
  inPalette.color.variant = model::ClipColor::PaletteColor{{0}, {}};
  model::Clip outside;
  outside.color.variant = model::ClipColor::PaletteColor{{3}, {}};
  model::Clip trackColoured;  // the column's colour
  const QColor column(0, 0, 200);
  using model::ColorIntensity;
  // A column colour is passed here too, yet the result is empty: without a clip the column's
  // colour is not used as a substitute.
  EXPECT_EQ(slotCellColor(nullptr, palette, column, ColorIntensity::intense, true), std::nullopt);
  // A bad palette index does not fall back to the column's colour either; it leaves the cell
  // uncoloured.
  EXPECT_EQ(slotCellColor(&outside, palette, column, ColorIntensity::intense, true), std::nullopt);
  // Intense returns the colour unchanged, here in the dark theme and in the next check in the
  // light one.
  EXPECT_EQ(slotCellColor(&inPalette, palette, column, ColorIntensity::intense, true), QColor(255, 0, 0));
  EXPECT_EQ(slotCellColor(&trackColoured, palette, column, ColorIntensity::intense, false), column);
  EXPECT_EQ(slotCellColor(&trackColoured, palette, std::nullopt, ColorIntensity::intense, false),
            std::nullopt);
  // Pastel: laid over white in the light theme, over grey in the dark one.
  EXPECT_EQ(slotCellColor(&inPalette, palette, column, ColorIntensity::pastel, false),
            cellTintColor(QColor(255, 0, 0), ColorIntensity::pastel, false));
  // Asserts only that the themes differ, so the exact grey can be tuned without touching this
  // test.
  EXPECT_NE(slotCellColor(&inPalette, palette, column, ColorIntensity::pastel, true),
            slotCellColor(&inPalette, palette, column, ColorIntensity::pastel, false));
}

TEST(SlotSelectionStatus, OnlyASelectedSlotSelectsOrAxisSelects) {
  using host_api::CellSelection;
  using host_api::MatrixSelection;
  using ui_kit::SelectionStatus;
  // Column 2, row 5. The indexes differ, so a mix-up of column and row shows up in the rows below.
  const model::SlotAddress slot{2, 5};
  struct Case {
    const char* name;
    MatrixSelection selection;
    SelectionStatus expected;
  };
  // A match on one index counts as axis selection only if the selection names a cell. {0, 5}
  // shares row 5 and gives axisSelected, while {nothing, 5} selects the row itself and leaves the
  // slot unselected.
  const Case cases[] = {
      {"this slot", CellSelection{2, 5}, SelectionStatus::selected},
      {"same row", CellSelection{0, 5}, SelectionStatus::axisSelected},
      {"same column", CellSelection{2, 0}, SelectionStatus::axisSelected},
      {"elsewhere", CellSelection{1, 1}, SelectionStatus::unselected},
      {"its column header", CellSelection{2, std::nullopt}, SelectionStatus::unselected},
      {"its row", CellSelection{std::nullopt, 5}, SelectionStatus::unselected},
      {"nothing", CellSelection{}, SelectionStatus::unselected},
      {"a track", host_api::TrackSelection{"t1"}, SelectionStatus::unselected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(slotSelectionStatus(c.selection, slot), c.expected);
  }
}

TEST(SlotBadge, ShowsOfflineBeforeTheClipCount) {
  const auto theme = ui_kit::buildSeedTheme();
  struct Case {
    std::size_t clips;
    bool offline;
    std::optional<QString> text;
  };
  // A single clip needs no badge, so counting starts at 2. With three clips and offline set, the
  // text is "!" and not "3".
  const Case cases[] = {{0, false, std::nullopt}, {1, false, std::nullopt}, {2, false, "2"},
                        {3, false, "3"},          {1, true, "!"},           {3, true, "!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clips << " clips, offline " << c.offline);
    const auto badge = slotBadge(c.clips, c.offline, theme);
    // Must be an ASSERT: the lines below dereference both optionals, and after this check they are
    // either both set or both empty.
    ASSERT_EQ(badge.has_value(), c.text.has_value());
    if (!badge) continue;
    EXPECT_EQ(badge->text, *c.text);
    // Checks each link before the next line follows it to the path, so a missing help item fails
    // the test instead of crashing it.
    ASSERT_TRUE(badge->helpItem && badge->helpItem->key);
    EXPECT_EQ(badge->helpItem->key->path, c.offline ? "slot-cell/offline" : "slot-cell/clip-count");
    // The offline mark stands out in the scheme's signal colour; the count takes the frame's default.
    EXPECT_EQ(badge->color, c.offline ? std::optional<QColor>(theme.colors.error) : std::nullopt);
  }
}

// The first half checks the choice of source from plain flags, the second reads real values out of
// a slot entry.
TEST(SlotProgress, ComesFromTheRecordingOrThePrimaryClipAndNotWhileStoppedOrIgnited) {
  struct Case {
    SlotPlayState state;
    bool recording, clip;
    ProgressSource expected;
  };
  // The state is decisive: stopped gives none even with a recording and a clip present. While
  // recording, the recording wins over the clip.
  const Case cases[] = {
      {generated::SLOT_PLAY_STATE_PLAYING, false, true, ProgressSource::primaryClip},
      {generated::SLOT_PLAY_STATE_PLAYING, false, false, ProgressSource::none},
      {generated::SLOT_PLAY_STATE_RECORDING, true, true, ProgressSource::recording},
      {generated::SLOT_PLAY_STATE_SCHEDULED_FOR_PLAY_STOP, false, true, ProgressSource::primaryClip},
      {generated::SLOT_PLAY_STATE_PAUSED, false, true, ProgressSource::primaryClip},
      {generated::SLOT_PLAY_STATE_STOPPED, true, true, ProgressSource::none},
      {generated::SLOT_PLAY_STATE_IGNITED, false, true, ProgressSource::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state);
    EXPECT_EQ(slotProgressSource(c.state, c.recording, c.clip), c.expected);
  }

  host_api::SlotEntry slot({0, 0});
  // The only clip in the list, so it is the primary one whose position the slot shows.
  slot.clips.set(host_api::ClipEntryList{
      std::make_shared<host_api::ClipEntry>(host_api::ClipAddress{{0, 0}, 0}, model::Clip{})});
  slot.clips.value().front()->continuous.set({.proportionalPosition = 0.25, .peak = 0.5});
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ(slotProgress(slot, generated::SLOT_PLAY_STATE_PLAYING), (ui_kit::CellProgress{0.25, 0.5}));
  EXPECT_EQ(slotProgress(slot, generated::SLOT_PLAY_STATE_STOPPED), std::nullopt);
  // A position the host got wrong stays inside the cell.
  slot.clips.value().front()->continuous.set({.proportionalPosition = 7.0, .peak = -1});
  // Both values are clamped to 0..1: position 7.0 becomes 1.0 and peak -1 becomes 0.0.
  EXPECT_EQ(slotProgress(slot, generated::SLOT_PLAY_STATE_PLAYING), (ui_kit::CellProgress{1.0, 0.0}));
  auto recording = std::make_shared<host_api::RecordingProgress>();
  recording->continuous.set({.proportionalPosition = 0.75});
  // The clip with position 7.0 stays in the slot, so the 0.75 expected next can come only from the
  // recording. No peak was set for it, hence 0.0.
  slot.recording.set(recording);
  EXPECT_EQ(slotProgress(slot, generated::SLOT_PLAY_STATE_RECORDING), (ui_kit::CellProgress{0.75, 0.0}));
}

TEST(SlotLearning, OnlyATriggerSlotTargetWithTheSameIndexes) {
  using T = model::SimpleMappingTarget;
  auto slotTarget = [](std::int64_t c, std::int64_t r) { return T{T::TriggerSlot{{c, r}, {}}}; };
  const model::SlotAddress slot{1, 3};
  EXPECT_TRUE(isLearningSlot(slotTarget(1, 3), slot));
  // Same numbers with column and row swapped. This is why the slot has unequal indexes.
  EXPECT_FALSE(isLearningSlot(slotTarget(3, 1), slot));
  EXPECT_FALSE(isLearningSlot(slotTarget(1, 2), slot));
  // Learning the slot's column is not learning the slot, although column 1 matches.
  EXPECT_FALSE(isLearningSlot(T{T::TriggerColumn{{1}, {}}}, slot));
  EXPECT_FALSE(isLearningSlot(std::nullopt, slot));
}

TEST(SlotButton, TriggerForContentElseRecordWhileArmed) {
  struct Case {
    bool continuous;
    // Empty and false lead to the same result: without content there is no button unless this is
    // explicitly true.
    std::optional<bool> armed;
    SlotButton expected;
  };
  // The second row sets both conditions and expects trigger, which fixes the order of the checks:
  // content first, then armed.
  const Case cases[] = {{true, std::nullopt, SlotButton::trigger},
                        {true, true, SlotButton::trigger},
                        {false, true, SlotButton::record},
                        {false, false, SlotButton::none},
                        {false, std::nullopt, SlotButton::none}};
  for (const auto& c : cases) EXPECT_EQ(slotButtonChoice(c.continuous, c.armed), c.expected);
}

// The two clips differ only in their source variant, so that alone decides between host and clip
// editor. A null clip stands for the empty slot.
TEST(SlotDoubleTap, EditsMidiInTheHostOpensOtherClipsAndCreatesInEmptySlots) {
  model::Clip midi;
  midi.source.variant = model::Source::MidiChunk{{"chunk"}, {}};
  model::Clip audio;
  audio.source.variant = model::Source::File{{"/a.wav"}, {}};
  EXPECT_EQ(slotDoubleTap(&midi), SlotDoubleTap::editInHost);
  EXPECT_EQ(slotDoubleTap(&audio), SlotDoubleTap::openClipEditor);
  EXPECT_EQ(slotDoubleTap(nullptr), SlotDoubleTap::createEmptyMidiClip);
}

TEST(TriggerBehaviour, TheColumnsOwnWinsOverTheMatrixs) {
  model::MatrixSettings matrix;
  matrix.clipPlaySettings.triggerBehavior.variant = model::TriggerSlotBehavior::Retrigger{};
  model::ColumnSettings column;
  // The column has no behaviour set yet, so the matrix's retrigger comes through.
  EXPECT_EQ(effectiveTriggerBehavior(column, matrix), B::retrigger);
  column.clipPlaySettings.triggerBehavior =
      model::TriggerSlotBehavior{model::TriggerSlotBehavior::MomentaryPlayStop{}};
  // The matrix still says retrigger; setting the column's value is enough to override it.
  EXPECT_EQ(effectiveTriggerBehavior(column, matrix), B::momentaryPlayStop);
}

TEST(CellTriggerStyle, AccentOnlyWhenActiveAndHighlightOnTheDefaultCellColour) {
  const auto theme = ui_kit::buildSeedTheme();
  EXPECT_EQ(cellTriggerIconColor(S::scheduled, true, QColor(Qt::white), theme), ui_kit::kMappingHighlightRed);
  // The icon has to contrast with its cell: black on white here, white on the dark blue of the
  // next check.
  EXPECT_EQ(cellTriggerIconColor(S::inactive, true, QColor(Qt::white), theme), QColor(Qt::black));
  EXPECT_EQ(cellTriggerIconColor(S::active, false, QColor(20, 20, 60), theme), QColor(Qt::white));
  // An active trigger gets the primary colour only on the theme's fallback cell colour. No cell
  // colour at all is a different case and gives the plain icon colour.
  EXPECT_EQ(cellTriggerIconColor(S::active, false, theme.cellFallback, theme), theme.colors.primary);
  EXPECT_EQ(cellTriggerIconColor(S::active, false, std::nullopt, theme), theme.icon);
  // The animation depends on the state alone, so three checks cover it.
  EXPECT_EQ(cellTriggerAnimation(S::active), CellTriggerAnimation::falling);
  EXPECT_EQ(cellTriggerAnimation(S::scheduled), CellTriggerAnimation::fastBlinking);
  EXPECT_EQ(cellTriggerAnimation(S::inactive), CellTriggerAnimation::none);
}

}  // namespace
}  // namespace vornakit::matrix
