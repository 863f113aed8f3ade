// The arithmetic and texts behind the views, by tables.
#include <gtest/gtest.h>

#include <QFont>
#include <cmath>

#include "ui_kit/animated_title.h"
#include "ui_kit/arc_text.h"
#include "ui_kit/beat_counter.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/level_bar.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/track_input_pickers.h"
#include "ui_kit/update_notice.h"
#include "ui_kit/value_fields.h"

namespace vornakit::ui_kit {
namespace {

TEST(FaderViewFormulas, MarksBarsAndCompactOpacity) {
  const auto few = faderScaleMarks(200);
  ASSERT_EQ(few.size(), 8u);
  EXPECT_EQ(few[0], (FaderMark{"-inf", 0.0}));
  QStringList labels;
  for (const auto& m : few) labels << m.label;
  // The marks start with silence at the bottom and then run from the top downwards. At a height of
  // 200 there are eight of them, and one pixel more brings the longer set of eleven, so 200 still
  // belongs to the short one.
  EXPECT_EQ(labels, (QStringList{"-inf", "12", "6", "0", "-6", "-12", "-24", "-36"}));
  EXPECT_EQ(faderScaleMarks(201).size(), 11u);
  EXPECT_EQ(faderScaleMarks(201)[3].position, 0.716);

  EXPECT_TRUE(peakBarPositions({}).empty());
  EXPECT_EQ(peakBarPositions({-6}).size(), 1u);
  const auto bars = peakBarPositions({0, 20, -3});
  // Two bars are the most that is shown: the third peak, -3, is dropped, while a single peak gives
  // a single bar.
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0], 0.716);
  EXPECT_EQ(bars[1], 1.0);  // +20 dB is past the top

  EXPECT_EQ(compactPeakOpacity({}), 0.5);  // no peaks count as 0 dB
  EXPECT_EQ(compactPeakOpacity({kSilenceDb, kSilenceDb}), dbToFaderPosition(kSilenceDb));
  // The opacity comes from the average of the peaks in decibels: -30 and -42 give -36, which then
  // goes through the fader curve.
  EXPECT_NEAR(compactPeakOpacity({-30, -42}), dbToFaderPosition(-36), 1e-12);
  EXPECT_EQ(faderDragPosition(0.716, -50), 0.816);
  EXPECT_EQ(faderDragPosition(0.9, -100), 1.0);
  EXPECT_EQ(faderWheelPosition(0, 5000), 0.0);
}

TEST(LatencyBadgeFormulas, LevelsAndTitles) {
  struct Case {
    double latency;
    std::optional<LatencyLevel> level;
    QString title;
  };
  // Latencies are in seconds and each limit belongs to the higher level, so 0.01 is already
  // noticeable. The level is chosen from the unrounded value: 0.0999 is titled 100ms but stays
  // below critical. NaN fails every comparison, so it ends up as critical and is shown as 0ms.
  const Case cases[] = {
      {0, std::nullopt, {}},
      {0.005, LatencyLevel::unnoticeable, "Tiny latency: 5ms"},
      {0.01, LatencyLevel::noticeable, "Significant latency: 10ms"},
      {0.023, LatencyLevel::noticeable, "Significant latency: 23ms"},
      {0.0999, LatencyLevel::noticeable, "Significant latency: 100ms"},
      {0.1, LatencyLevel::critical, "Critical latency: 100ms"},
      {std::nan(""), LatencyLevel::critical, "Critical latency: 0ms"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(latencyLevel(c.latency), c.level) << c.latency;
    // Rows without a level have no badge and so no help to look at; this also keeps the
    // dereference below valid.
    if (!c.level) continue;
    const auto help = latencyHelpItem(*c.level, c.latency);
    EXPECT_EQ(help.title, c.title);
    EXPECT_EQ(help.level, 8);
    EXPECT_EQ(help.key->scope, "rondelay");
  }
  EXPECT_EQ(latencyHelpItem(LatencyLevel::critical, 0.2).key->path, "track-panel/pdc-critical");
  EXPECT_FALSE(latencySwatch(LatencyLevel::unnoticeable));
  EXPECT_TRUE(latencySwatch(LatencyLevel::noticeable));
}

TEST(PickerFormulas, MidiChannelEntriesAndInputMonitoringOptions) {
  const auto entries =
      midiChannelEntries("All", HelpItem::titledOnly("x").described("Accepts input from all MIDI channels"));
  // One entry for all channels comes before the sixteen single ones. Values count from 0 and
  // labels from 1, so entry 16 holds value 15 and reads "Channel 16".
  ASSERT_EQ(entries.size(), 17u);
  EXPECT_FALSE(entries[0].value);
  EXPECT_EQ(entries[0].label, "All");
  // The caller's help wins over the title from the label.
  EXPECT_EQ(entries[0].help.title, "x");
  EXPECT_EQ(entries[0].help.description, "Accepts input from all MIDI channels");
  EXPECT_EQ(entries[1].value, 0);
  EXPECT_EQ(entries[1].label, "Channel 1");
  EXPECT_EQ(entries[1].shortLabel, "1");
  EXPECT_EQ(entries[16].value, 15);
  EXPECT_EQ(entries[16].label, "Channel 16");
  // Without help from the caller the label serves as the help title.
  EXPECT_EQ(midiChannelEntries("Original", std::nullopt)[0].help.title, "Original");

  const auto& options = inputMonitoringOptions();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].value, TrackInputMonitoring::off);
  EXPECT_EQ(options[1].value, TrackInputMonitoring::automatic);
  EXPECT_EQ(options[2].value, TrackInputMonitoring::on);
  EXPECT_EQ(options[1].help.title, "Input monitoring auto");
  EXPECT_EQ(options[1].help.level, 4);
  EXPECT_EQ(inputMonitoringHelpItem().tooltip, false);
}

TEST(BeatCounterFormulas, BeatsFractionsAndCycles) {
  struct Case {
    int numerator;
    double position;
    std::optional<int> cycle;
    QString text;
    double fraction;
    std::optional<double> ring;
  };
  // Positions are in beats. With four beats to the bar, 3.5 lies in the fourth beat and 3.5 / 4 =
  // 0.875 of the bar is over. Negative positions wrap upwards: -1.5 becomes 2.5, the third beat.
  // For the ring, 20 beats are 5 bars, and 5 modulo a cycle of 4 leaves 1, so 0.25. A cycle of one
  // bar has no ring, as it would only repeat the bar.
  const Case cases[] = {
      {4, 0.0, std::nullopt, "1", 0.0, std::nullopt},
      {4, 3.5, std::nullopt, "4", 0.875, std::nullopt},
      {4, 4.0, std::nullopt, "1", 0.0, std::nullopt},
      {4, -1.5, std::nullopt, "3", 0.625, std::nullopt},
      {3, 7.0, std::nullopt, "2", 1.0 / 3, std::nullopt},
      {4, 20.0, 4, "1", 0.0, 0.25},
      {4, 8.0, 2, "1", 0.0, 0.0},
      {4, 8.0, 1, "1", 0.0, std::nullopt},
      {0, 2.5, std::nullopt, "1", 0.5, std::nullopt},  // a numerator below 1 counts as 1
  };
  for (const auto& c : cases) {
    const auto state = beatCounterState({c.numerator, c.position, c.cycle});
    EXPECT_EQ(state.text, c.text) << c.position;
    EXPECT_NEAR(state.barFraction, c.fraction, 1e-12) << c.position;
    // A mismatch must stop the test here, because the ring value is dereferenced just below.
    ASSERT_EQ(state.cycleFraction.has_value(), c.ring.has_value()) << c.position;
    if (c.ring) {
      EXPECT_NEAR(*state.cycleFraction, *c.ring, 1e-12);
    }
  }
  using T = model::ClipPlayStartTiming;
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{4, 1}, {}}}), 4);
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{1, 1}, {}}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{1, 4}, {}}}), std::nullopt);
  // Eight halves are as long as four bars, yet they give no cycle: only a count of whole bars
  // above 1 does.
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{8, 2}, {}}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(T{T::Immediately{}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(std::nullopt), std::nullopt);
}

TEST(ArcTextFormulas, LayoutCentresTheTextOnItsAngle) {
  ArcTextConfig config;
  config.radius = 60;
  config.font = QFont(QStringLiteral("DejaVu Sans"));
  config.font.setPixelSize(12);
  config.text = QStringLiteral("Volume");
  config.startAngle = 1.0;
  const auto outside = computeArcTextLayout(config);
  EXPECT_EQ(outside.effectiveRadius, 60);
  EXPECT_GT(outside.sweep, 0);
  // The text starts half its sweep before the requested angle, so its middle lies on that angle.
  EXPECT_NEAR(outside.angle, 1.0 - outside.sweep / 2, 1e-12);
  EXPECT_EQ(outside.sign, 1);
  EXPECT_NEAR(outside.baselineOffset, -60 - outside.height, 1e-12);

  config.placement = ArcTextPlacement::inside;
  const auto inside = computeArcTextLayout(config);
  EXPECT_NEAR(inside.effectiveRadius, 60 - inside.height, 1e-12);
  // Inside, the radius shrinks by the text height, so the baseline comes to -(60 - height) -
  // height = -60. Outside it is -60 - height, which leaves exactly one height between them.
  EXPECT_NEAR(outside.baselineOffset - inside.baselineOffset, -inside.height, 1e-12);
  config.placement = ArcTextPlacement::middle;
  EXPECT_NEAR(computeArcTextLayout(config).effectiveRadius, 60 - inside.height / 2, 1e-12);

  config.placement = ArcTextPlacement::outside;
  config.direction = ArcTextDirection::counterClockwise;
  const auto ccw = computeArcTextLayout(config);
  // Counter-clockwise text starts half a sweep after the angle and is turned by a further half
  // turn, with the sign and the side of the baseline reversed to match.
  EXPECT_NEAR(ccw.angle, 1.0 + ccw.sweep / 2 + kPi, 1e-12);
  EXPECT_EQ(ccw.sign, -1);
  EXPECT_EQ(ccw.baselineOffset, 60);

  config.text.clear();
  // Empty text must give a sweep of 0 rather than fail while measuring.
  EXPECT_EQ(computeArcTextLayout(config).sweep, 0);
}

TEST(WaveformFormulas, SectionCursorsAndReduction) {
  const FrameRange full{100, 1100};
  const auto whole = waveformGeometry(full, full);
  EXPECT_FALSE(whole.leftEdge);
  EXPECT_FALSE(whole.rightEdge);
  const auto part = waveformGeometry(full, {350, 600});
  // The section is measured against the full range of 1000 frames: (350 - 100) / 1000 = 0.25 and
  // (600 - 100) / 1000 = 0.5. An edge is marked only where the section cuts off part of the full
  // range.
  EXPECT_EQ(part.sectionStart, 0.25);
  EXPECT_EQ(part.sectionEnd, 0.5);
  EXPECT_TRUE(part.leftEdge);
  EXPECT_TRUE(part.rightEdge);
  // A cursor before the section gives no fraction, while the first frame of the section already
  // counts as inside.
  EXPECT_EQ(waveformCursorFraction(349, full, {350, 600}), std::nullopt);
  EXPECT_EQ(waveformCursorFraction(350, full, {350, 600}), 0.25);
  EXPECT_EQ(waveformCursorFraction(1600, full, {350, 600}), 1.5);  // beyond the edge: clipped when drawn
  EXPECT_EQ(waveformCursorFraction(std::nullopt, full, full), std::nullopt);

  WaveformMipmap mipmap;
  mipmap.channelCount = 2;
  mipmap.frameCount = 4;
  // Frames of (upper, lower) for channel 0 then channel 1.
  mipmap.samples = {0.1, -0.1, 0.5, -0.5, 0.3, -0.9, 0.2, -0.2, 0.8, -0.1, 0.1, -0.1, 0.2, -0.4, 0.6, -0.7};
  // Each new frame covers two old ones and keeps, per channel, the highest upper and the lowest
  // lower value. For channel 0 the first two frames, (0.1, -0.1) and (0.3, -0.9), become (0.3,
  // -0.9). Averaging instead would flatten short peaks.
  const auto reduced = reduceMipmap(mipmap, 0, 4, 2);
  EXPECT_EQ(reduced.frameCount, 2);
  EXPECT_EQ(reduced.samples, (std::vector<double>{0.3, -0.9, 0.5, -0.5, 0.8, -0.4, 0.6, -0.7}));
  // Frames past the data count as silence.
  const auto past = reduceMipmap(mipmap, 4, 7, 1);
  // One frame with two channels of two values each makes four zeros.
  EXPECT_EQ(past.samples, (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
  // An empty range gives no frames, however many were asked for.
  EXPECT_EQ(reduceMipmap(mipmap, 2, 2, 10).frameCount, 0);
}

TEST(PanelTexts, IssuesMarkdownAndSeverityWords) {
  const QString intro =
      "Please take note of the following issues. They might cause problems for you when using Vornakit!\n\n";
  EXPECT_EQ(issuesMarkdown({}), intro);
  // Issues keep the order in which they come in and are not sorted by severity. A number outside 0
  // to 2 still gets a line, with the word "Unknown", so that no issue is lost.
  EXPECT_EQ(issuesMarkdown({{2, "Disk full"}, {7, "Odd"}, {0, "Tip"}}),
            intro + "- **High severity:** Disk full\n- **Unknown severity:** Odd\n- **Low severity:** Tip\n");
  EXPECT_EQ(severityWord(1), "Medium");
  EXPECT_EQ(severityWord(-1), "Unknown");
  EXPECT_EQ(updateButtonHelpItem().key->path, "info-panel/update");
  EXPECT_EQ(warningsButtonHelpItem().title, "Warnings");
}

TEST(PanelTexts, UpdateNoticeAndAnimatedTitle) {
  EXPECT_EQ(updateNoticeTitle("2.1.0"), "Vornakit 2.1.0 is available!");
  const QString notice = updateNoticeMarkdown("2.1.0", "https://example.org/changes");
  EXPECT_TRUE(notice.startsWith("To install the update, do this:\n\n1. Go to REAPER\n"));
  EXPECT_TRUE(notice.contains(
      "[changelog](https://example.org/changes) to learn what exactly has improved in version 2.1.0."));
  EXPECT_EQ(animatedTitleVisibleCount(0, 8), 0);
  EXPECT_EQ(animatedTitleVisibleCount(999, 8), 0);
  // The first letter appears after 1000 ms and another one every 30 ms: 1029 ms still shows one,
  // 1030 ms shows two. The count stops at the length of the text.
  EXPECT_EQ(animatedTitleVisibleCount(1000, 8), 1);
  EXPECT_EQ(animatedTitleVisibleCount(1029, 8), 1);
  EXPECT_EQ(animatedTitleVisibleCount(1030, 8), 2);
  EXPECT_EQ(animatedTitleVisibleCount(100000, 8), 8);
}

TEST(SmallViewFormulas, PositionStripAndLevelBar) {
  EXPECT_EQ(playbackStripPosition(4.5, 4, 1), 0.125);
  EXPECT_EQ(playbackStripPosition(4.5, 4, std::nullopt), 0.125);
  // Over two bars of four beats, beat 6 is at 6 / 8 = 0.75. With one bar, 4.5 leaves half a beat,
  // 0.5 / 4 = 0.125, and a missing bar count is treated as one bar. Position -1 wraps to beat 3 of
  // 4.
  EXPECT_EQ(playbackStripPosition(6, 4, 2), 0.75);
  EXPECT_EQ(playbackStripPosition(-1, 4, 1), 0.75);
  EXPECT_EQ(levelBarFilledWidth(100, 0.25), 25);
  // A negative width and a level above 1 are both clamped, so the bar neither turns inside out nor
  // grows past its frame.
  EXPECT_EQ(levelBarFilledWidth(-10, 0.5), 0);
  EXPECT_EQ(levelBarFilledWidth(100, 2), 100);
}

TEST(InfoPanelFormulas, StatsRowsAndHelpContent) {
  const auto rows = engineStatsRows({});
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& row : rows) EXPECT_EQ(row.value, 0u);
  // Six different numbers show which field lands in which row. The rows do not follow the order of
  // the fields: the first row shows the fourth field, and the last two show the sixth and then the
  // fifth.
  const auto filled = engineStatsRows({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(filled[0].label, "Tempo buffer size (in blocks)");
  EXPECT_EQ(filled[0].value, 4u);
  EXPECT_EQ(filled[4].value, 6u);  // fallbacks
  EXPECT_EQ(filled[5].value, 5u);  // misses
  EXPECT_EQ(filled[5].help.key->path, "info-panel/stats/pre-buffer-miss-count");

  const auto titleOnly = helpPanelContent(HelpItem::titledOnly("Undo"));
  EXPECT_EQ(titleOnly.title, "Undo");
  EXPECT_EQ(titleOnly.markdown, "");
  EXPECT_FALSE(titleOnly.pressF1);
  auto full = HelpItem::of("rondelay", "x").titled("T").described("D").withDetail("E");
  full.developmentStatus = "beta";
  const auto content = helpPanelContent(full);
  // Description and detail become separate Markdown paragraphs, joined by an empty line. An item
  // with neither, like the one above, gives an empty text rather than a stray break.
  EXPECT_EQ(content.markdown, "D\n\nE");
  EXPECT_TRUE(content.pressF1);
  EXPECT_EQ(content.developmentStatusMarkdown, "**Development status**: beta");
}

TEST(ValueFieldFormulas, TempoRangeKeepsItsOrder) {
  const model::TempoRange range{100, 140};
  // A minimum of 150 is above the maximum of 140, so the maximum is raised along with it and the
  // range shrinks to one tempo. A maximum of 80 pulls the minimum down in the same way. A new
  // value that fits, such as 120, leaves the other end alone.
  const auto a = tempoRangeWithMin(range, 150);
  EXPECT_EQ(a.min, 150);
  EXPECT_EQ(a.max, 150);
  const auto b = tempoRangeWithMax(range, 80);
  EXPECT_EQ(b.min, 80);
  EXPECT_EQ(b.max, 80);
  const auto c = tempoRangeWithMin(range, 120);
  EXPECT_EQ(c.max, 140);
}

}  // namespace
}  // namespace vornakit::ui_kit
