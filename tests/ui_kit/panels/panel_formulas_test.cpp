// The texts and arithmetic behind the panels, badges and the beat counter, by tables.
#include <gtest/gtest.h>

#include <cmath>

#include "ui_kit/animated_title.h"
#include "ui_kit/beat_counter.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/info_panel_contents.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/update_notice.h"

namespace vornakit::ui_kit {
namespace {

// Runs the formulas behind the panels on plain values, mostly from tables of inputs and expected
// results. Warnings are counted by severity and turned into markdown, latencies become levels and
// help items, and song positions become beat texts and fractions. The remaining cases cover the
// update notice, the title animation, the engine statistics rows and the help panel content. Rows
// with nullopt stand for states in which nothing is shown, so the loops check for a value before
// they read it.
TEST(WarningCount, CountsEachSeverityOnItsOwn) {
  struct Case {
    std::vector<int> severities;
    std::size_t low, medium, high;
  };
  const std::vector<Case> cases = {
      {{}, 0, 0, 0},
      {{kSeverityHigh}, 0, 0, 1},
      {{kSeverityLow, kSeverityHigh, kSeverityLow, kSeverityMedium}, 2, 1, 1},
      {{kSeverityMedium, kSeverityMedium, kSeverityMedium}, 0, 3, 0},
      {{7, -1, kSeverityLow}, 1, 0, 0},  // unknown severities count for none
  };
  for (const auto& c : cases) {
    std::vector<IssueWarning> warnings;
    for (int severity : c.severities) warnings.push_back({severity, QStringLiteral("w")});
    EXPECT_EQ(warningCount(warnings, kSeverityLow), c.low) << c.severities.size();
    EXPECT_EQ(warningCount(warnings, kSeverityMedium), c.medium) << c.severities.size();
    EXPECT_EQ(warningCount(warnings, kSeverityHigh), c.high) << c.severities.size();
  }
}

TEST(LatencyBadgeFormulas, LevelsAndTitles) {
  struct Case {
    double latency;
    std::optional<LatencyLevel> level;
    QString title;
  };
  // Latencies are in seconds and each threshold belongs to the higher level: 0.01 is already
  // noticeable, 0.1 already critical. The level comes from the unrounded value, so 0.0999 stays
  // noticeable although its title rounds to 100ms. NaN has to end up critical with 0ms in the
  // title.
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
    // Zero latency has no level, so there is no help item to build for it.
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

TEST(BeatCounterFormulas, BeatsFractionsAndCycles) {
  struct Case {
    int numerator;
    double position;
    std::optional<int> cycle;
    QString text;
    double fraction;
    std::optional<double> ring;
  };
  // Position counts beats from 0 while the text counts from 1. Negative positions wrap into the
  // bar before: -1.5 becomes 2.5 of 4 beats, hence text 3 and fraction 2.5 / 4 = 0.625. The ring
  // shows the bar within the cycle: beat 20 in 4/4 starts bar 5 counted from 0, and 5 mod 4 = 1
  // bar of 4 gives 0.25. A cycle of one bar has no ring.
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
    // This has to be an ASSERT, because the block below dereferences the state's fraction whenever
    // the table has one.
    ASSERT_EQ(state.cycleFraction.has_value(), c.ring.has_value()) << c.position;
    if (c.ring) {
      EXPECT_NEAR(*state.cycleFraction, *c.ring, 1e-12);
    }
  }
  using T = model::ClipPlayStartTiming;
  // A cycle needs denominator 1 and more than one bar. The fraction is not reduced, so 8/2 gives
  // none although it equals 4.
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{4, 1}, {}}}), 4);
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{1, 1}, {}}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{1, 4}, {}}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(T{T::Quantized{{8, 2}, {}}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(T{T::Immediately{}}), std::nullopt);
  EXPECT_EQ(beatCounterCycleBars(std::nullopt), std::nullopt);
}

TEST(PanelTexts, IssuesMarkdownAndSeverityWords) {
  const QString intro =
      "Please take note of the following issues. They might cause problems for you when using Vornakit!\n\n";
  EXPECT_EQ(issuesMarkdown({}), intro);
  // The issues keep the order they were passed in; they are not sorted by severity.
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
  // The first character appears at 1000 and one more every 30 after that: (1030 - 1000) / 30 + 1 =
  // 2. The count stops at the title length, here 8.
  EXPECT_EQ(animatedTitleVisibleCount(999, 8), 0);
  EXPECT_EQ(animatedTitleVisibleCount(1000, 8), 1);
  EXPECT_EQ(animatedTitleVisibleCount(1029, 8), 1);
  EXPECT_EQ(animatedTitleVisibleCount(1030, 8), 2);
  EXPECT_EQ(animatedTitleVisibleCount(100000, 8), 8);
}

TEST(InfoPanelFormulas, StatsRowsAndHelpContent) {
  const auto rows = engineStatsRows({});
  ASSERT_EQ(rows.size(), 6u);
  for (const auto& row : rows) EXPECT_EQ(row.value, 0u);
  // The distinct values reveal the row order, which differs from the field order: the fourth field
  // comes first, and the last two fields swap places.
  const auto filled = engineStatsRows({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(filled[0].label, "Tempo buffer size (in blocks)");
  EXPECT_EQ(filled[0].value, 4u);
  EXPECT_EQ(filled[4].value, 6u);  // fallbacks
  EXPECT_EQ(filled[5].value, 5u);  // misses
  EXPECT_EQ(filled[5].help.key->path, "info-panel/stats/pre-buffer-miss-count");

  const auto titleOnly = helpPanelContent(HelpItem::titledOnly("Undo"));
  EXPECT_EQ(titleOnly.title, "Undo");
  EXPECT_EQ(titleOnly.markdown, "");
  // The F1 hint is absent for an item made from a title alone and present for the one below, which
  // has a scope and path.
  EXPECT_FALSE(titleOnly.pressF1);
  auto full = HelpItem::of("rondelay", "x").titled("T").described("D").withDetail("E");
  full.developmentStatus = "beta";
  const auto content = helpPanelContent(full);
  // Description and detail are joined by a blank line, which makes them separate markdown
  // paragraphs.
  EXPECT_EQ(content.markdown, "D\n\nE");
  EXPECT_TRUE(content.pressF1);
  EXPECT_EQ(content.developmentStatusMarkdown, "**Development status**: beta");
}

}  // namespace
}  // namespace vornakit::ui_kit
