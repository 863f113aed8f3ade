// The segmented choice bar: which segment draws which border, the layout in bounded and unbounded
// parents, hovering and what a tap reports.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTest>
#include <memory>
#include <string>

#include "matrix/segmented_bar.h"
#include "shots.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

// The table fixes the borders and corners segment by segment; the loop after it checks the same
// rule pair by pair for three to seven segments.
TEST(SegmentedBar, EveryEdgeIsDrawnOnceAndTwoSegmentsDrawHalfWidthAllRound) {
  struct Case {
    int index, count;
    SegmentBorders borders;
    SegmentCorners corners;
  };
  // Borders read left, top, right, bottom. In a bar of four the first segment draws the edge after
  // it, segment 1 draws its right edge, and the last draws the edge before it, so segment 2 is
  // left with top and bottom only.
  const Case cases[] = {
      {0, 1, {1, 1, 1, 1}, {true, true}},
      {0, 2, {0.5, 0.5, 0.5, 0.5}, {true, false}},
      {1, 2, {0.5, 0.5, 0.5, 0.5}, {false, true}},
      {0, 3, {1, 1, 1, 1}, {true, false}},
      {1, 3, {0, 1, 0, 1}, {false, false}},  // before the last: the last draws that edge
      {2, 3, {1, 1, 1, 1}, {false, true}},
      {1, 4, {0, 1, 1, 1}, {false, false}},
      {2, 4, {0, 1, 0, 1}, {false, false}},
      {3, 4, {1, 1, 1, 1}, {false, true}},
      {3, 3, {}, {}},  // out of range: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
    EXPECT_EQ(segmentBorders(c.index, c.count), c.borders);
    EXPECT_EQ(segmentCorners(c.index, c.count), c.corners);
  }
  // Each inner edge of longer bars: exactly one of the two neighbours draws it (two: both, at half width).
  for (int count = 3; count <= 7; ++count) {
    // A bar of count segments has count - 1 inner edges; edge is the index of the segment to its
    // left.
    for (int edge = 0; edge + 1 < count; ++edge) {
      // Each comparison adds 0 or 1: a sum of 0 would be a gap between the neighbours, 2 a doubled
      // line.
      const int drawers =
          (segmentBorders(edge, count).right > 0) + (segmentBorders(edge + 1, count).left > 0);
      EXPECT_EQ(drawers, 1) << "edge " << edge << " of " << count;
    }
  }
}

enum class Quant { bar, beat, off };

struct BarFixture {
  // The member initialisers run before this body, so env is ready although it is declared below.
  // The tap callback keeps this, so the fixture must stay at its address while the bar lives.
  explicit BarFixture(std::optional<Quant> current) {
    bar = makeSegmentedBar<Quant>(
        *env,
        {{Quant::bar, "Bar", ui_kit::HelpItem::titledOnly("Bar").described("Per bar")},
         {Quant::beat, "Beat", std::nullopt},
         {Quant::off, "Off", std::nullopt}},
        current, [this](const Quant& q) { taps.push_back(q); });
  }
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::vector<Quant> taps;
  // Not deleted here: each test gives the bar an owner declared after the fixture, so that the bar
  // goes before env.
  SegmentedBarView* bar;
};

TEST(SegmentedBar, ATapReportsItsValueAlsoWhenCurrentAndAnUnknownValueChoosesNothing) {
  BarFixture f(Quant::beat);
  std::unique_ptr<QWidget> owner(f.bar);
  f.bar->resize(f.bar->sizeHint());
  f.bar->show();
  EXPECT_EQ(f.bar->chosen(), 1);
  // Segment 1 is already the chosen one, and its tap has to be reported like the other.
  QTest::mouseClick(f.bar, Qt::LeftButton, {}, f.bar->segmentRect(1).center().toPoint());
  QTest::mouseClick(f.bar, Qt::LeftButton, {}, f.bar->segmentRect(2).center().toPoint());
  EXPECT_EQ(f.taps, (std::vector{Quant::beat, Quant::off}));

  BarFixture none(std::nullopt);
  std::unique_ptr<QWidget> noneOwner(none.bar);
  EXPECT_EQ(none.bar->chosen(), std::nullopt);
}

TEST(SegmentedBar, HoverFollowsThePointerAndTintsOnlyThatSegment) {
  BarFixture f(Quant::bar);
  std::unique_ptr<QWidget> owner(f.bar);
  f.bar->resize(f.bar->sizeHint());
  f.bar->show();
  const QPoint beat = f.bar->segmentRect(1).center().toPoint();
  // The same pixel of a segment that is not the chosen one is read again under the pointer, so
  // only the hover can change it.
  const QColor before = f.bar->grab().toImage().pixelColor(beat.x(), 3);
  QTest::mouseMove(f.bar, f.bar->segmentRect(0).center().toPoint());
  ASSERT_TRUE(f.env->hoveredHelp.value());
  EXPECT_EQ(f.env->hoveredHelp.value()->item->description, "Per bar");
  EXPECT_TRUE(f.env->hoveredHelp.value()->hovered);
  QTest::mouseMove(f.bar, beat);
  EXPECT_EQ(f.bar->hovered(), 1);
  // The entry stays in hoveredHelp when the pointer moves on; only its flag drops, so it can still
  // be dereferenced.
  EXPECT_FALSE(f.env->hoveredHelp.value()->hovered);  // "Beat" has no help: the bar's help is gone
  EXPECT_EQ(f.bar->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_NE(f.bar->grab().toImage().pixelColor(beat.x(), 3), before);
  QEvent leave(QEvent::Leave);
  // sendEvent delivers at once, so the result can be read on the next line.
  QApplication::sendEvent(f.bar, &leave);
  EXPECT_EQ(f.bar->hovered(), std::nullopt);
}

TEST(SegmentedBar, IsTwentyFourHighUnboundedAndScalesDownNeverUp) {
  BarFixture f(Quant::bar);
  QScrollArea area;  // an unbounded parent: the bar takes its own height
  // A resizable area would stretch the bar to its viewport and hide its own height.
  area.setWidgetResizable(false);
  area.setWidget(f.bar);
  f.bar->adjustSize();
  EXPECT_EQ(f.bar->height(), 24);
  const double natural = f.bar->segmentRect(2).right() - f.bar->segmentRect(0).left();
  EXPECT_GT(natural, 0);

  // With a natural width of 120 the bar gets 240: the spare 120 is split evenly, so the first
  // segment starts at 60. Height is not held back, the segments fill all 40.
  f.bar->resize(int(natural) * 2, 40);  // wider: stays as narrow as its contents, centred
  EXPECT_DOUBLE_EQ(f.bar->segmentRect(2).right() - f.bar->segmentRect(0).left(), natural);
  EXPECT_NEAR(f.bar->segmentRect(0).left(), natural / 2, 1);
  EXPECT_EQ(f.bar->segmentRect(1).height(), 40);
  f.bar->resize(int(natural / 2), 40);  // narrower: the whole bar shrinks to fit
  EXPECT_NEAR(f.bar->segmentRect(0).left(), 0, 0.5);
  EXPECT_NEAR(f.bar->segmentRect(2).right(), natural / 2, 1);
}

TEST(SegmentedBar, Screenshots) {
  for (const auto brightness : {ui_kit::Brightness::dark, ui_kit::Brightness::light}) {
    BarFixture f(Quant::beat);
    f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    QWidget frame;
    ui_kit::applyThemePalette(&frame, f.env->currentTheme());
    // The layout hands the bar to frame, which is declared after the fixture and so deletes the
    // bar first.
    auto* row = new QHBoxLayout(&frame);
    row->addWidget(f.bar);
    frame.resize(260, 40);
    frame.show();
    // Inside this namespace testing means vornakit::matrix::testing, not the namespace of
    // GoogleTest.
    testing::saveShot(&frame, "segmented_bar", brightness);
  }
}

}  // namespace
}  // namespace vornakit::matrix
