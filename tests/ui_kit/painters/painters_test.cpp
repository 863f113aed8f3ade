// Painter geometry without widgets: waveform outlines, knob arcs, dotted lines, text on an arc.
#include <gtest/gtest.h>

#include <QFont>

#include "ui_kit/arc_text.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/painters.h"

namespace vornakit::ui_kit {
namespace {

// Compares the numbers painters draw from with values worked out by hand. The waveform cases start
// from (upper, lower) peak pairs and go on to outlines, section fractions, cursor positions and
// reduced peaks. The knob and arc text cases work in radians. Text height and sweep depend on the
// font at hand, so the arc text case checks how its results relate to each other instead of fixed
// sizes.
TEST(WaveformPath, OutlineOfTheRangeAndItsEdges) {
  WaveformMipmap mipmap{1, 2, {0.5, -0.5, 1.0, -1.0}};
  EXPECT_TRUE(buildWaveformPath(mipmap, 0, 0, 0, QSizeF(100, 20)).isEmpty());
  EXPECT_TRUE(buildWaveformPath(mipmap, 0, 2, 1, QSizeF(100, 20)).isEmpty());
  const QPainterPath path = buildWaveformPath(mipmap, 0, 0, 2, QSizeF(100, 20));
  // 2n + 2 points plus the closing element.
  ASSERT_GE(path.elementCount(), 6);
  // Each of the two frames takes 50 of the 100 units, and y is 10 - value × 10. The upper values
  // run left to right, then the lower ones come back right to left.
  EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(0, 10));
  EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(0, 5));   // upper 0.5
  EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(50, 0));  // upper 1.0
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(100, 10));
  EXPECT_EQ(QPointF(path.elementAt(4)), QPointF(50, 20));  // lower -1.0
  EXPECT_EQ(QPointF(path.elementAt(5)), QPointF(0, 15));   // lower -0.5
  // Beyond the mipmap: the middle line.
  const QPainterPath beyond = buildWaveformPath(mipmap, 0, 5, 7, QSizeF(100, 20));
  ASSERT_GT(beyond.elementCount(), 2);
  for (int i = 0; i < beyond.elementCount(); ++i) EXPECT_EQ(beyond.elementAt(i).y, 10.0);
}

TEST(KnobGeometry, ValueArcs) {
  KnobPainterConfig k;
  k.value = 0;
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 0);
  k.value = 1;
  // A full knob sweeps 270 degrees.
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 3 * kPi / 2);
  k.indicator = KnobIndicatorStyle::longLine;
  // The long line indicator ends the arc 2 % early; with a centre disc the arc has its full length
  // again.
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 0.98 * 3 * kPi / 2);
  k.centreDisc = true;
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 3 * kPi / 2);
  KnobPainterConfig bipolar;
  bipolar.bipolar = true;
  bipolar.value = 0.5;
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).sweep, 0);
  bipolar.value = 0;
  // A bipolar arc grows from the centre angle, 3π/4 + 3π/4 = 3π/2. Value 0 therefore sweeps
  // backwards by 3π/4 and ends at the indicator angle for 0.
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).start, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).sweep, -3 * kPi / 4);
  EXPECT_DOUBLE_EQ(knobIndicatorAngle(0), 3 * kPi / 4);
}

TEST(SmallPainters, DottedLineAndGraphemes) {
  const auto points = dottedLinePoints(QSizeF(25, 4));
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[2], QPointF(20, 2));
  // e + combining acute stays one character.
  const auto chars = graphemes(QString::fromUtf8("ae\xCC\x81z"));
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1], QString::fromUtf8("e\xCC\x81"));
  // The width is taken as a chord: 10 is the whole diameter at radius 5, so 2 × asin(10 / (2 × 5))
  // = π.
  EXPECT_NEAR(arcAngleForWidth(10, 5), kPi, 1e-12);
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
  // Starting half a sweep before the requested angle puts the middle of the text on it.
  EXPECT_NEAR(outside.angle, 1.0 - outside.sweep / 2, 1e-12);
  EXPECT_EQ(outside.sign, 1);
  EXPECT_NEAR(outside.baselineOffset, -60 - outside.height, 1e-12);

  config.placement = ArcTextPlacement::inside;
  const auto inside = computeArcTextLayout(config);
  EXPECT_NEAR(inside.effectiveRadius, 60 - inside.height, 1e-12);
  // Inside, the baseline offset works out as -60, one text height less far out than outside.
  EXPECT_NEAR(outside.baselineOffset - inside.baselineOffset, -inside.height, 1e-12);
  config.placement = ArcTextPlacement::middle;
  EXPECT_NEAR(computeArcTextLayout(config).effectiveRadius, 60 - inside.height / 2, 1e-12);

  config.placement = ArcTextPlacement::outside;
  config.direction = ArcTextDirection::counterClockwise;
  const auto ccw = computeArcTextLayout(config);
  // Counter-clockwise text starts half a sweep after the angle, turned by a further π, and both
  // the sign and the side of the baseline flip.
  EXPECT_NEAR(ccw.angle, 1.0 + ccw.sweep / 2 + kPi, 1e-12);
  EXPECT_EQ(ccw.sign, -1);
  EXPECT_EQ(ccw.baselineOffset, 60);

  config.text.clear();
  EXPECT_EQ(computeArcTextLayout(config).sweep, 0);
}

TEST(WaveformFormulas, SectionCursorsAndReduction) {
  const FrameRange full{100, 1100};
  const auto whole = waveformGeometry(full, full);
  EXPECT_FALSE(whole.leftEdge);
  EXPECT_FALSE(whole.rightEdge);
  const auto part = waveformGeometry(full, {350, 600});
  // Fractions refer to the full range: (350 - 100) / 1000 = 0.25 and (600 - 100) / 1000 = 0.5. An
  // edge is flagged where the section cuts the full range off.
  EXPECT_EQ(part.sectionStart, 0.25);
  EXPECT_EQ(part.sectionEnd, 0.5);
  EXPECT_TRUE(part.leftEdge);
  EXPECT_TRUE(part.rightEdge);
  EXPECT_EQ(waveformCursorFraction(349, full, {350, 600}), std::nullopt);
  EXPECT_EQ(waveformCursorFraction(350, full, {350, 600}), 0.25);
  EXPECT_EQ(waveformCursorFraction(1600, full, {350, 600}), 1.5);  // beyond the edge: clipped when drawn
  EXPECT_EQ(waveformCursorFraction(std::nullopt, full, full), std::nullopt);

  WaveformMipmap mipmap;
  mipmap.channelCount = 2;
  mipmap.frameCount = 4;
  // Frames of (upper, lower) for channel 0 then channel 1.
  mipmap.samples = {0.1, -0.1, 0.5, -0.5, 0.3, -0.9, 0.2, -0.2, 0.8, -0.1, 0.1, -0.1, 0.2, -0.4, 0.6, -0.7};
  const auto reduced = reduceMipmap(mipmap, 0, 4, 2);
  EXPECT_EQ(reduced.frameCount, 2);
  // Each new frame keeps the highest upper and the lowest lower value per channel: channel 0 of
  // frames 0 and 1 gives max(0.1, 0.3) and min(-0.1, -0.9).
  EXPECT_EQ(reduced.samples, (std::vector<double>{0.3, -0.9, 0.5, -0.5, 0.8, -0.4, 0.6, -0.7}));
  // Frames past the data count as silence.
  const auto past = reduceMipmap(mipmap, 4, 7, 1);
  EXPECT_EQ(past.samples, (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(reduceMipmap(mipmap, 2, 2, 10).frameCount, 0);
}

}  // namespace
}  // namespace vornakit::ui_kit
