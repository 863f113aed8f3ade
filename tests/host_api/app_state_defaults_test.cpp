/*
 * Checks the matrix runtime state's defaults, how single updates change it, and how host colours
 * become opaque ARGB values. An update yields a new state, or nothing if it concerns no field of
 * this state; the test feeds each result into the next update, so earlier changes must survive
 * later ones. Colours are converted one by one and also through the map built from a whole scheme,
 * and both ways must agree.
 */
#include "host_api/app_state_defaults.h"

#include <gtest/gtest.h>

#include <limits>

namespace vornakit::host_api {
namespace {

// Protobuf reads an unset number as 0, so the 4/4 must come from the state's own defaults. The
// labels stay empty, which leaves nothing after "undoLabel: " in the text form.
TEST(MatrixRuntimeState, FirstValueIsNotTheProtobufZero) {
  const MatrixRuntimeState state;
  EXPECT_EQ(state.sequencerPlayState, generated::SEQUENCER_PLAY_STATE_STOPPED);
  EXPECT_FALSE(state.clickEnabled);
  EXPECT_EQ(state.timeSignature.numerator(), 4u);
  EXPECT_EQ(state.timeSignature.denominator(), 4u);
  EXPECT_EQ(state.historyState.undolabel(), "");
  EXPECT_EQ(state.historyState.redolabel(), "");
  EXPECT_EQ(toString(state),
            "MatrixRuntimeState(sequencerPlayState: SEQUENCER_PLAY_STATE_STOPPED, clickEnabled: false, "
            "timeSignature: 4/4, undoLabel: , redoLabel: )");
}

TEST(MatrixRuntimeState, EachMemberReplacesOnlyItsField) {
  const MatrixRuntimeState first;

  generated::OccasionalMatrixUpdate click;
  click.set_clickenabled(true);
  const auto clicked = withRuntimeUpdate(first, click);
  ASSERT_TRUE(clicked);
  // Comparing with a default state that differs only in the click shows that no other field moved.
  MatrixRuntimeState expected;
  expected.clickEnabled = true;
  EXPECT_TRUE(*clicked == expected);
  // Makes sure that equality takes the click into account; without this the check above could pass
  // for an unchanged state.
  EXPECT_FALSE(*clicked == first);

  generated::OccasionalMatrixUpdate history;
  history.mutable_historystate()->set_undolabel("Delete clip");
  const auto undoable = withRuntimeUpdate(*clicked, history);
  ASSERT_TRUE(undoable);
  EXPECT_TRUE(undoable->clickEnabled);
  EXPECT_EQ(undoable->historyState.undolabel(), "Delete clip");

  generated::OccasionalMatrixUpdate signature;
  signature.mutable_timesignature()->set_numerator(7);
  signature.mutable_timesignature()->set_denominator(8);
  const auto sevenEight = withRuntimeUpdate(*undoable, signature);
  ASSERT_TRUE(sevenEight);
  EXPECT_EQ(sevenEight->timeSignature.numerator(), 7u);
  EXPECT_EQ(sevenEight->historyState.undolabel(), "Delete clip");

  generated::OccasionalMatrixUpdate play;
  play.set_sequencerplaystate(generated::SEQUENCER_PLAY_STATE_RECORDING);
  const auto recording = withRuntimeUpdate(*sevenEight, play);
  ASSERT_TRUE(recording);
  EXPECT_EQ(recording->sequencerPlayState, generated::SEQUENCER_PLAY_STATE_RECORDING);
  EXPECT_EQ(recording->timeSignature.denominator(), 8u);
  EXPECT_TRUE(recording->clickEnabled);

  // The tempo is not part of this state, so the result is empty and not a copy of `first`. An
  // update with no member set is treated alike.
  generated::OccasionalMatrixUpdate tempo;
  tempo.set_tempo(120.0);
  EXPECT_FALSE(withRuntimeUpdate(first, tempo));
  EXPECT_FALSE(withRuntimeUpdate(first, generated::OccasionalMatrixUpdate{}));
}

// Only the low 24 bits count, and alpha is always 0xFF: 0x7F123456 is cut to 0x123456 and becomes
// 0xFF123456. The smallest int has only its top bit set, so it turns into opaque black.
TEST(HostColors, BecomeOpaqueWhateverTheHostSends) {
  struct Case {
    std::int32_t rgb;
    model::Argb argb;
  };
  const Case cases[] = {
      {0x336699, 0xFF336699u},  // red 51, green 102, blue 153
      {0x00FF00, 0xFF00FF00u},
      {0, 0xFF000000u},
      {0xFFFFFF, 0xFFFFFFFFu},
      {-1, 0xFFFFFFFFu},          // bits above the colour are dropped
      {0x7F123456, 0xFF123456u},  // never a see-through colour
      {std::numeric_limits<std::int32_t>::min(), 0xFF000000u},
  };
  // Shared by the cases: each pass overwrites the same name, and the map is built again from the
  // scheme.
  generated::HostColorScheme scheme;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rgb);
    EXPECT_EQ(model::hostColorToArgb(c.rgb), c.argb);
    generated::RgbColor color;
    color.set_color(c.rgb);
    (*scheme.mutable_colors())["col_main_bg2"] = color;
    EXPECT_EQ(hostColorMapFrom(scheme).at("col_main_bg2"), c.argb);
  }
  const model::Argb c = model::hostColorToArgb(0x336699);
  EXPECT_EQ(model::argbRed(c), 51);
  EXPECT_EQ(model::argbGreen(c), 102);
  EXPECT_EQ(model::argbBlue(c), 153);
  EXPECT_EQ(model::argbAlpha(c), 255);
}

TEST(HostColors, MapHoldsEveryName) {
  generated::HostColorScheme scheme;
  (*scheme.mutable_colors())["col_main_text2"].set_color(0x010203);
  (*scheme.mutable_colors())["col_seltrack2"].set_color(0x0A0B0C);
  const auto colors = hostColorMapFrom(scheme);
  // Comparing the whole map also catches an extra or a renamed entry.
  EXPECT_EQ(colors, (model::HostColorMap{{"col_main_text2", 0xFF010203u}, {"col_seltrack2", 0xFF0A0B0Cu}}));
  EXPECT_TRUE(hostColorMapFrom(generated::HostColorScheme{}).empty());
}

}  // namespace
}  // namespace vornakit::host_api
