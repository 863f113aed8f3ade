// Control views: the position table, label boxes, quarter turns, rim geometry and colours by table;
// borders, fills and labels by pixels on grabs.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QVBoxLayout>
#include <cmath>

#include "controllers/projection/control_view.h"
#include "ui_kit/painters.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::controllers::projection {
namespace {

using P = ControlLabelPosition;
using ui_kit::ArcTextDirection;
using ui_kit::ArcTextPlacement;
using ui_kit::kPi;

TEST(ControlViewGeometry, PositionTable) {
  struct Case {
    P position;
    LabelPositionRule rule;
    bool inside;
  };
  // A rule holds the shift of the label box in control sizes (x, y), the alignment within that box
  // (x, y) and the angle on the rim in degrees. aboveTop {0, -1, 0, 1, -90} moves the box up by
  // one height, aligns the text with its bottom edge so that it sits next to the control, and
  // centres an arc at -90, the top, as y grows downwards. center has no angle and so no arc.
  const Case cases[] = {
      {P::aboveTop, {0, -1, 0, 1, -90}, false},      {P::belowTop, {0, 0, 0, -1, -90}, true},
      {P::center, {0, 0, 0, 0, std::nullopt}, true}, {P::aboveBottom, {0, 0, 0, 1, 90}, true},
      {P::belowBottom, {0, 1, 0, -1, 90}, false},    {P::leftOfLeft, {-1, 0, 1, 0, 180}, false},
      {P::rightOfLeft, {0, 0, -1, 0, 180}, true},    {P::leftOfRight, {0, 0, 1, 0, 0}, true},
      {P::rightOfRight, {1, 0, -1, 0, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    EXPECT_EQ(labelPositionRule(c.position), c.rule);
    // In this table a label is inside exactly when its box is not shifted, that is, when the first
    // two numbers are 0.
    EXPECT_EQ(isInsideLabelPosition(c.position), c.inside);
  }
}

TEST(ControlViewGeometry, OutsideLabelBoxesMoveByOneControlSizeOrGrowFourfoldTouchingTheControl) {
  const QSizeF size(40, 20);
  struct Case {
    P position;
    bool constrained;
    QRectF box;
  };
  // A constrained box has the control's 40x20, moved by one size. A free one is 160x80, centred on
  // the side it touches: aboveTop starts at x = (40 - 160) / 2 = -60 and y = -80, so its bottom
  // edge is at 0. leftOfLeft starts at y = (20 - 80) / 2 = -30 and ends at x = 0.
  const Case cases[] = {
      {P::aboveTop, true, {0, -20, 40, 20}},        {P::belowBottom, true, {0, 20, 40, 20}},
      {P::leftOfLeft, true, {-40, 0, 40, 20}},      {P::rightOfRight, true, {40, 0, 40, 20}},
      {P::aboveTop, false, {-60, -80, 160, 80}},    {P::belowBottom, false, {-60, 20, 160, 80}},
      {P::leftOfLeft, false, {-160, -30, 160, 80}}, {P::rightOfRight, false, {40, -30, 160, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.position) << (c.constrained ? " f=1" : " f=4"));
    EXPECT_EQ(outsideLabelBox(size, c.position, c.constrained), c.box);
  }
}

TEST(ControlViewGeometry, QuarterTurnsByAngle) {
  // Angles round down to a whole quarter turn: 89 gives 0, 179 gives 1 and 300 gives 3. A negative
  // angle gives 0 and does not wrap around, so -90 is not three turns.
  const std::pair<int, int> cases[] = {{0, 0},   {45, 0},  {89, 0},  {90, 1},  {179, 1},
                                       {180, 2}, {269, 2}, {270, 3}, {300, 3}, {-90, 0}};
  for (const auto& [angle, turns] : cases) EXPECT_EQ(labelQuarterTurns(angle), turns) << angle;
}

TEST(ControlViewGeometry, PlacedLabelsAreTurnedMagnifiedAlignedAndFittedIntoTheirBox) {
  const QRectF box(0, 0, 100, 60);
  const QSizeF text(20, 10);
  struct Case {
    const char* what;
    int turns;
    double scale;
    int alignX, alignY;
    QRectF rect;
  };
  // The text is 20x10 and the box 100x60. Magnified by 2 it is 40x20, so bottom middle starts at x
  // = (100 - 40) / 2 = 30 and y = 60 - 20 = 40. An odd number of turns swaps width and height,
  // giving 10x20 for one turn. At scale 10 the text would be 200x100; the tighter limit is the
  // width, so it is halved to 100x50.
  const Case cases[] = {
      {"centred", 0, 1, 0, 0, {40, 25, 20, 10}},
      {"bottom middle, magnified", 0, 2, 0, 1, {30, 40, 40, 20}},
      {"left middle, one quarter turn", 1, 1, -1, 0, {0, 20, 10, 20}},
      {"right middle, three quarter turns", 3, 2, 1, 0, {80, 10, 20, 40}},
      {"too large: fitted by width", 0, 10, 0, -1, {0, 0, 100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placedLabelRect(box, text, c.turns, c.scale, c.alignX, c.alignY), c.rect);
  }
}

TEST(ControlViewGeometry, CircleLabelsFollowTheRimInsideOrOutsideUprightUnlessTurnedOver) {
  // The radius is 30, and the arcs run one unit off it: at 31 for outside labels and 29 for inside
  // ones.
  const double d = 60;
  struct Case {
    P position;
    bool constrained;
    int angle;
    std::optional<ArcLabelGeometry> arc;
  };
  const auto cw = ArcTextDirection::clockwise, ccw = ArcTextDirection::counterClockwise;
  const auto in = ArcTextPlacement::inside, out = ArcTextPlacement::outside;
  // Top, left and right run clockwise and the bottom counter-clockwise, which keeps the text
  // upright. An angle of 180 reverses the direction, while 90 leaves it alone. A label gets no arc
  // at the center, or when it is outside without the size constraint.
  const Case cases[] = {
      {P::aboveTop, true, 0, ArcLabelGeometry{31, out, -kPi / 2, cw}},
      {P::aboveTop, true, 180, ArcLabelGeometry{31, out, -kPi / 2, ccw}},
      {P::belowTop, false, 90, ArcLabelGeometry{29, in, -kPi / 2, cw}},  // inside: the constraint is moot
      {P::aboveBottom, true, 0, ArcLabelGeometry{29, in, kPi / 2, ccw}},
      {P::belowBottom, true, 0, ArcLabelGeometry{31, out, kPi / 2, ccw}},
      {P::belowBottom, true, 180, ArcLabelGeometry{31, out, kPi / 2, cw}},
      {P::leftOfLeft, true, 0, ArcLabelGeometry{31, out, kPi, cw}},
      {P::rightOfLeft, true, 0, ArcLabelGeometry{29, in, kPi, cw}},
      {P::leftOfRight, true, 0, ArcLabelGeometry{29, in, 0, cw}},
      {P::belowBottom, false, 0, std::nullopt},  // a straight label in the fourfold box
      {P::center, true, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.position) << " angle " << c.angle);
    const auto arc = arcLabelGeometry(d, ControlLabel{c.position, c.constrained, c.angle});
    // Ends the test on a mismatch, so that neither optional is dereferenced empty below.
    ASSERT_EQ(arc.has_value(), c.arc.has_value());
    if (!arc) continue;
    EXPECT_DOUBLE_EQ(arc->radius, c.arc->radius);
    EXPECT_EQ(arc->placement, c.arc->placement);
    // The rim angle is compared with a tolerance because it is a multiple of pi and may carry
    // rounding; the radius is a plain half plus or minus one.
    EXPECT_NEAR(arc->startAngle, c.arc->startAngle, 1e-12);
    EXPECT_EQ(arc->direction, c.arc->direction);
  }
}

TEST(ControlViewColors, ByAppearanceAndTheme) {
  // The roles come in the order accent, on-accent, muted, neutral, then the dark flag. Each has a
  // colour of its own, so a mix-up of two roles shows in the table.
  const ControlColorRoles dark{Qt::blue, Qt::white, Qt::gray, Qt::black, true};
  ControlColorRoles light = dark;
  light.dark = false;
  struct Case {
    ControlAppearance appearance;
    std::optional<QColor> fill;
    QColor border;
    bool solid;
    QColor insideOne, outsideOne, insideTwo;
    bool darkShadow;
  };
  using A = ControlAppearance;
  const QColor accent = Qt::blue, onAccent = Qt::white, muted = Qt::gray, neutral = Qt::black;
  // Labels on an accent fill take the on-accent colour, but one outside stands on the backdrop and
  // takes the neutral one. outlinedMono reverses the roles: a neutral border, with accent for
  // label one and muted for label two. `solid` is false for the filled appearance even though the
  // solid style is asked for, because the fill alone forms its edge.
  const Case cases[] = {
      {A::filled, accent, accent, false, onAccent, neutral, onAccent, false},
      {A::outlined, std::nullopt, accent, true, neutral, neutral, neutral, true},
      {A::filledAndOutlined, accent, neutral, true, onAccent, neutral, onAccent, false},
      {A::outlinedMono, std::nullopt, neutral, true, accent, accent, muted, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.appearance));
    ControlViewSpec spec;
    spec.appearance = c.appearance;
    spec.borderStyle = ControlBorderStyle::solid;
    // Both labels start inside the control, which is what the `insideOne` and `insideTwo` columns
    // describe.
    spec.labelOne.position = P::center;
    spec.labelTwo.position = P::belowTop;
    const auto inside = controlColors(spec, dark);
    EXPECT_EQ(inside.fill, c.fill);
    EXPECT_EQ(inside.border, c.border);
    EXPECT_EQ(inside.solidBorderWidth.has_value(), c.solid);
    EXPECT_FALSE(inside.dottedBorder);
    EXPECT_EQ(inside.labelOne, c.insideOne);
    EXPECT_EQ(inside.labelTwo, c.insideTwo);
    EXPECT_EQ(inside.labelTwoShadow.has_value(), c.darkShadow);
    if (c.darkShadow) {
      EXPECT_EQ(*inside.labelTwoShadow, onAccent);
    }
    // Checked for each appearance, so outlined, which has a shadow in the dark roles, has to lose
    // it here.
    EXPECT_FALSE(controlColors(spec, light).labelTwoShadow.has_value()) << "a shadow only in dark themes";
    // Only label one moves outside; the spec is otherwise unchanged, so a new colour comes from
    // the position alone.
    spec.labelOne.position = P::aboveTop;
    EXPECT_EQ(controlColors(spec, dark).labelOne, c.outsideOne);
    // The dotted style replaces the solid border, for every appearance.
    spec.borderStyle = ControlBorderStyle::dotted;
    const auto dotted = controlColors(spec, dark);
    EXPECT_TRUE(dotted.dottedBorder);
    EXPECT_FALSE(dotted.solidBorderWidth.has_value());
  }
  ControlViewSpec own;
  // A colour of the control's own takes the place of the accent in both the fill and the border.
  own.appearance = A::filled;
  own.color = QColor(Qt::red);
  EXPECT_EQ(controlColors(own, dark).fill, QColor(Qt::red));
  EXPECT_EQ(controlColors(own, dark).border, QColor(Qt::red));
}

TEST(ControlViewColors, DottedPenCountsItsDashesInPenWidths) {
  const QPen pen = dottedBorderPen(Qt::red);
  EXPECT_DOUBLE_EQ(pen.widthF(), 2);
  // Flat caps matter: square or round ones would lengthen each dash by half the pen width, 1 px,
  // at both ends and so close the 1 px gap.
  EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
  EXPECT_EQ(pen.dashPattern(), (QList<qreal>{1.5, 0.5}));  // 3 px on, 1 px off
}

// A control view on a plain backdrop, grabbed.
struct Shot {
  // Builds the view in a bare host widget and grabs it once, so a spec changed later needs a new
  // Shot. The theme has to be set before the view is created and grabbed, as the picture is not
  // refreshed.
  explicit Shot(ControlViewSpec spec, ui_kit::Brightness brightness = ui_kit::Brightness::dark)
      : env(ui_kit::UiEnvironment::forTests()) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, backdrop);
    host.setPalette(palette);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    // The host is the parent and deletes the view; `view` is only a handle.
    view = new ControlView(*env, std::move(spec), &host);
    layout->addWidget(view);
    host.adjustSize();
    // The layout must have given the view its size by now. Converting to RGB32 drops the alpha
    // channel, so pixels can be compared directly with the opaque backdrop.
    image = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The shape's top left corner within the image. Coordinates given to at() and ink() are
    // therefore those of the control itself, with negative ones reaching into the room for labels
    // above or to the left.
    origin = view->pos() + view->shapeOffset().toPoint();
  }
  // Rounds down, also below zero: -0.5 becomes -1, where a plain cast to int would give 0 and land
  // inside the shape.
  QPoint point(double x, double y) const { return origin + QPoint(int(std::floor(x)), int(std::floor(y))); }
  QColor at(double x, double y) const { return image.pixelColor(point(x, y)); }
  // A point beyond the image counts as blank, so a scan may run past the edges. The bounds test
  // has to come first, as at() makes none. Even a faint tint counts as ink.
  bool ink(double x, double y) const { return image.rect().contains(point(x, y)) && at(x, y) != backdrop; }
  const ui_kit::Theme& theme() const { return env->currentTheme(); }

  // Declared before `host` and so destroyed after it, because the view inside the host was built
  // with a reference to this environment.
  std::unique_ptr<ui_kit::UiEnvironment> env;
  QColor backdrop{0x20, 0x30, 0x20};
  QWidget host;
  ControlView* view = nullptr;
  QImage image;
  QPoint origin;
};

// A control of 100x40 without label texts. The pixel positions in the tests rest on this size:
// (50, 20) is the middle and y = 40 the bottom edge.
ControlViewSpec rectangle(ControlAppearance appearance, ControlBorderStyle style) {
  ControlViewSpec spec;
  spec.shape = ControlShape::rectangle;
  spec.width = 100;
  spec.height = 40;
  spec.appearance = appearance;
  spec.borderStyle = style;
  return spec;
}

// Gaps along the straight part of the top edge, one pixel into the 2-pixel line: pixels that look more
// like the backdrop than like the border.
int gapsAlongTop(const Shot& shot, const QColor& border) {
  // Counts entries into a gap, not gap pixels, so a gap spread over two pixels counts once. The
  // range from 15 to 84 keeps clear of the corners.
  int gaps = 0;
  bool inGap = false;
  for (int x = 15; x < 85; ++x) {
    const QColor pixel = shot.at(x, 1);
    // Smoothed dash edges mix both colours, so a pixel goes to whichever it is nearer to; an exact
    // comparison would miss most gaps.
    const bool gap = ui_kit::colorDifference(pixel, shot.backdrop) < ui_kit::colorDifference(pixel, border);
    if (gap && !inGap) ++gaps;
    inGap = gap;
  }
  return gaps;
}

TEST(ControlViewPaint, DottedAgainstSolidBorders) {
  using A = ControlAppearance;
  const Shot solid(rectangle(A::outlined, ControlBorderStyle::solid));
  const QColor accent = solid.theme().colors.primary;
  EXPECT_EQ(gapsAlongTop(solid, accent), 0);
  // Outlined: no fill, a 2-pixel outline.
  EXPECT_FALSE(solid.ink(50, 20));
  // Rows 0 and 1 carry the line and row 2 does not, so the outline lies wholly within the
  // control's rectangle.
  EXPECT_TRUE(solid.ink(50, 0));
  EXPECT_TRUE(solid.ink(50, 1));
  EXPECT_FALSE(solid.ink(50, 2));

  const Shot dotted(rectangle(A::outlined, ControlBorderStyle::dotted));
  // 3 on, 1 off over 70 pixels: about 17 gaps.
  EXPECT_GE(gapsAlongTop(dotted, accent), 14);
  // A dash and its gap take 4 pixels, and 70 / 4 = 17.5. The limits of 14 and 20 leave room for
  // where the pattern starts and for edges between pixels.
  EXPECT_LE(gapsAlongTop(dotted, accent), 20);

  // Filled keeps a dotted outline, its gaps showing the backdrop around the fill.
  const Shot filledDotted(rectangle(A::filled, ControlBorderStyle::dotted));
  EXPECT_TRUE(filledDotted.ink(50, 20));
  EXPECT_GE(gapsAlongTop(filledDotted, accent), 14);
  const Shot filledSolid(rectangle(A::filled, ControlBorderStyle::solid));
  // No outline is drawn here, but the fill reaches the top edge in the accent colour, so no pixel
  // looks like the backdrop.
  EXPECT_EQ(gapsAlongTop(filledSolid, accent), 0);
}

TEST(ControlViewPaint, AControlWithoutLabelsDrawsOnlyItsShape) {
  ControlViewSpec spec = rectangle(ControlAppearance::filled, ControlBorderStyle::solid);
  // Here the spec has no label entries, and below it has two empty ones. Both must mean that there
  // is no label.
  const auto bare = layoutControlView(spec, ui_kit::buildSeedTheme());
  EXPECT_TRUE(bare.straight.empty());
  EXPECT_TRUE(bare.arcs.empty());
  spec.labels = {std::nullopt, std::nullopt};
  const Shot shot(spec);
  // Scans 3 pixels above and 3 below the 40-pixel shape, and a little past both sides. Parts of it
  // may fall outside the image, where ink() reports blank.
  for (int x = -3; x < 103; ++x) {
    EXPECT_FALSE(shot.ink(x, -3)) << x;
    EXPECT_FALSE(shot.ink(x, 43)) << x;
  }
}

TEST(ControlViewPaint, LabelsUseTheBundledMonospaceFaceAndAreMagnifiedByTheScale) {
  ControlViewSpec spec = rectangle(ControlAppearance::outlined, ControlBorderStyle::solid);
  spec.labels = {QStringLiteral("Vol"), QStringLiteral("Pan")};
  spec.fontSize = 10;
  const auto theme = ui_kit::buildSeedTheme();
  const auto one = layoutControlView(spec, theme);
  // QFontInfo reports the face that was really matched, not the one asked for, so a bundled font
  // that failed to load shows up here as another family.
  EXPECT_EQ(QFontInfo(one.labelFont).family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_TRUE(QFontInfo(one.labelFont).bold());
  EXPECT_EQ(one.labelFont.pixelSize(), 10);
  EXPECT_TRUE(QFontMetricsF(one.labelFont).inFont(QChar('V')));
  // Guards the two index accesses that follow; on a rectangle both labels are straight.
  ASSERT_EQ(one.straight.size(), 2u);
  // Label one above the control, bottom-aligned on its top edge; label two below, on its bottom edge.
  EXPECT_DOUBLE_EQ(one.straight[0].rect.bottom(), 0);
  EXPECT_DOUBLE_EQ(one.straight[1].rect.top(), 40);
  spec.scale = 1.5;
  spec.width = 200;  // room for the magnified text
  const auto big = layoutControlView(spec, theme);
  // The scale enlarges the laid-out text in proportion, while the font keeps its pixel size.
  EXPECT_NEAR(big.straight[0].rect.width(), one.straight[0].rect.width() * 1.5, 1e-9);
  // Ink where label one stands, none beside it.
  spec.scale = 1;
  const Shot shot(spec);
  const QRectF r = one.straight[0].rect;
  int inked = 0;
  for (int x = int(r.left()); x < int(r.right()); ++x)
    for (int y = int(r.top()); y < int(r.bottom()); ++y) inked += shot.ink(x, y);
  EXPECT_GT(inked, 10);
  EXPECT_FALSE(shot.ink(r.left() - 8, r.center().y()));
}

TEST(ControlViewPaint, ACircleLabelOutsideFollowsTheRimOrSitsInTheFourfoldBox) {
  ControlViewSpec spec;
  spec.width = 80;
  spec.shape = ControlShape::circle;
  spec.appearance = ControlAppearance::outlinedMono;
  spec.labels = {QStringLiteral("Volume"), QStringLiteral("Filter")};
  spec.labelOne = {P::aboveTop, true, 0};
  spec.labelTwo = {P::belowBottom, true, 0};
  const Shot rim(spec);
  const auto laid = layoutControlView(spec, rim.theme());
  // Both labels are outside and constrained, so on a circle they follow the rim and none is laid
  // out straight.
  EXPECT_EQ(laid.arcs.size(), 2u);
  EXPECT_TRUE(laid.straight.empty());
  // Ink just above the top and just below the bottom of the circle, along the middle.
  auto inkIn = [&](const Shot& s, int y0, int y1) {
    int n = 0;
    for (int x = 20; x < 60; ++x)
      for (int y = y0; y < y1; ++y) n += s.ink(x, y);
    return n;
  };
  // The bands start 2 pixels off the circle, which spans 0 to 80, so its own border cannot be
  // counted as label ink.
  EXPECT_GT(inkIn(rim, -16, -2), 20);
  EXPECT_GT(inkIn(rim, 82, 96), 20);
  EXPECT_EQ(inkIn(rim, 30, 50), 0) << "no label inside the outlined circle";

  // Lifting the constraint from label two alone moves it from the arcs to the straight labels;
  // label one has to stay on the rim.
  spec.labelTwo.sizeConstrained = false;
  const auto boxed = layoutControlView(spec, rim.theme());
  ASSERT_EQ(boxed.straight.size(), 1u);
  EXPECT_EQ(boxed.arcs.size(), 1u);
  const QRectF box = outsideLabelBox(QSizeF(80, 80), P::belowBottom, false);
  // Four times 80 is 320, centred on the circle: x = (80 - 320) / 2 = -120, with the box starting
  // at the bottom edge, 80.
  EXPECT_EQ(box, QRectF(-120, 80, 320, 320));
  EXPECT_DOUBLE_EQ(boxed.straight[0].rect.top(), 80);  // top-aligned in the box below the circle
  // The box's middle is -120 + 160 = 40, which is also the middle of the circle.
  EXPECT_NEAR(boxed.straight[0].rect.center().x(), 40, 1e-9);
}

TEST(ControlViewPaint, InsideArcLabelsStayWithinTheCircle) {
  ControlViewSpec spec;
  spec.width = 100;
  spec.appearance = ControlAppearance::filled;
  spec.borderStyle = ControlBorderStyle::solid;
  spec.labels = {QStringLiteral("Cut")};
  spec.labelOne = {P::belowTop, true, 0};
  const Shot shot(spec);
  const QColor fill = shot.theme().colors.primary, text = shot.theme().colors.onPrimary;
  // On-accent ink inside the top of the circle.
  int onAccent = 0;
  // Smoothed glyph edges are rarely the pure text colour, so a pixel counts when it is nearer to
  // the text than to the fill. Row 2 is the first row scanned, leaving out the circle's edge.
  for (int x = 35; x < 65; ++x)
    for (int y = 2; y < 25; ++y)
      onAccent += ui_kit::colorDifference(shot.at(x, y), text) < ui_kit::colorDifference(shot.at(x, y), fill);
  EXPECT_GT(onAccent, 10);
  // Text that broke through the rim would show up on the backdrop 3 pixels above the circle.
  for (int x = 35; x < 65; ++x) EXPECT_FALSE(shot.ink(x, -3)) << x;
}

TEST(ControlViewPaint, LabelTwoOfAnOutlinedControlCastsAShadowOnlyInADarkTheme) {
  ControlViewSpec spec = rectangle(ControlAppearance::outlined, ControlBorderStyle::solid);
  // The empty first entry makes "Mix" label two, the one that can have a shadow. It is also the
  // only label laid out, so it is found at index 0.
  spec.labels = {std::nullopt, QStringLiteral("Mix")};
  spec.labelTwo = {P::center, true, 0};
  const Shot dark(spec, ui_kit::Brightness::dark), light(spec, ui_kit::Brightness::light);
  // Around the text, where no glyph inks, the shadow tints the backdrop in the dark theme only.
  const QRectF r = layoutControlView(spec, dark.theme()).straight[0].rect;
  // Looks along a single row 2 pixels below the text box and up to 4 pixels past its right end,
  // where a shadow reaches but the glyphs do not.
  auto tinted = [&](const Shot& s) {
    int n = 0;
    for (int x = int(r.left()); x < int(r.right()) + 4; ++x) n += s.ink(x, r.bottom() + 2);
    return n;
  };
  EXPECT_GT(tinted(dark), 5);
  // The same row stays blank without a shadow, which confirms that the ink counted in the dark
  // grab is not the text itself.
  EXPECT_EQ(tinted(light), 0);
}

}  // namespace
}  // namespace vornakit::controllers::projection
