// Theme colours, tints, gradients, the cell frame's colours, the bundled fonts and the icon table.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QTextLayout>

#include "ui_kit/cell_frame.h"
#include "ui_kit/icons.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// Hovering adds 0.1 to an unselected or axis-selected cell but only 0.05 to a selected one, 0.2 to
// 0.25. Axis selection counts only while the crosshair setting is on; without it the cell is
// tinted like an unselected one.
TEST(SelectionTint, OpacityTable) {
  UiSettings crosshair;
  crosshair.showCellSelectionAsCrosshair = true;
  UiSettings plainSelection = crosshair;
  plainSelection.showCellSelectionAsCrosshair = false;
  struct Case {
    const UiSettings* settings;
    SelectionStatus status;
    bool hovered;
    double opacity;
  };
  const Case cases[] = {
      {&crosshair, SelectionStatus::unselected, false, 0},
      {&crosshair, SelectionStatus::unselected, true, 0.1},
      {&crosshair, SelectionStatus::axisSelected, false, 0.05},
      {&crosshair, SelectionStatus::axisSelected, true, 0.15},
      {&plainSelection, SelectionStatus::axisSelected, false, 0},
      {&plainSelection, SelectionStatus::axisSelected, true, 0.1},
      {&crosshair, SelectionStatus::selected, false, 0.2},
      {&crosshair, SelectionStatus::selected, true, 0.25},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(selectionTintOpacity(*c.settings, c.hovered, c.status), c.opacity);
  }
}

// An opacity of 0 must return the base colour itself, whatever the intensity. Otherwise the
// intensity multiplies the opacity of the table.
TEST(SelectionTint, UnselectedUnhoveredKeepsBaseAndIntensityScales) {
  const UiSettings settings;
  const QColor base(40, 90, 200);
  EXPECT_EQ(selectionTintedColor(settings, false, base, SelectionStatus::unselected, 0.3), base);
  // Selected and hovered at intensity 0.5: white (the base is dark) at 0.125.
  const QColor tinted = selectionTintedColor(settings, true, base, SelectionStatus::selected, 0.5);
  // Selected and hovered gives 0.25, times intensity 0.5 is 0.125. Red goes from 40/255 = 0.157 to
  // 0.157 + 0.843 * 0.125 = 0.262. The tolerance is about one step of an 8-bit channel.
  EXPECT_NEAR(tinted.redF(), base.redF() + (1 - base.redF()) * 0.125, 0.004);
  EXPECT_NEAR(tinted.blueF(), base.blueF() + (1 - base.blueF()) * 0.125, 0.004);
  // A light base gets a black overlay.
  const QColor light(240, 240, 200);
  EXPECT_LT(selectionTintedColor(settings, false, light, SelectionStatus::selected).redF(), light.redF());
  // Axis-selected without crosshair and not hovered: untinted.
  UiSettings noCrosshair;
  noCrosshair.showCellSelectionAsCrosshair = false;
  EXPECT_EQ(selectionTintedColor(noCrosshair, false, base, SelectionStatus::axisSelected), base);
}

// Lightening moves each colour channel towards 1 by the given share of the remaining distance: red
// 0.5 + 0.5 * 0.5 = 0.75, green 0.2 + 0.8 * 0.5 = 0.6. Darkening scales towards 0, so red becomes
// 0.25. Alpha stays as it was, and a negative amount turns one shift into the other.
TEST(ColourShifts, LightenDarkenAndNegativeAmounts) {
  const QColor c = QColor::fromRgbF(0.5f, 0.2f, 0.0f, 0.7f);
  EXPECT_EQ(lightenByPercent(c, 0), c);
  const QColor lighter = lightenByPercent(c, 50);
  EXPECT_NEAR(lighter.redF(), 0.75, 0.003);
  EXPECT_NEAR(lighter.greenF(), 0.6, 0.003);
  EXPECT_NEAR(lighter.alphaF(), 0.7, 0.003);
  const QColor darker = darkenByPercent(c, 50);
  EXPECT_NEAR(darker.redF(), 0.25, 0.003);
  EXPECT_EQ(lightenByPercent(c, -50), darker);
}

// The surface and tint colours are replaced by a dark grey and pure red, so the share of tint can
// be read straight from the red channel.
TEST(SurfaceColour, ElevationFromContrastAndXlBackdrop) {
  Theme theme = buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::dark);
  theme.colors.surface = QColor(20, 20, 20);
  theme.colors.surfaceTint = QColor(255, 0, 0);
  UiSettings s;
  s.contrast = Contrast::l;
  EXPECT_EQ(surfaceColorForLevel(s, theme, 0), QColor(20, 20, 20));  // elevation 0: no tint
  s.contrast = Contrast::m;                                          // elevation 2 + 2 = 4 at level 1
  const QColor m1 = surfaceColorForLevel(s, theme, 1);
  // At elevation 4 the tint covers 0.09, so red becomes 0.078 + 0.922 * 0.09 = 0.161.
  EXPECT_NEAR(m1.redF(), 20 / 255.0 + (1 - 20 / 255.0) * surfaceTintOpacity(4), 0.004);
  EXPECT_NEAR(surfaceTintOpacity(4), 0.09, 1e-9);
  EXPECT_NEAR(surfaceTintOpacity(20), 0.14, 1e-9);
  s.contrast = Contrast::xl;  // 0.4 over black
  const QColor xl = surfaceColorForLevel(s, theme, 0);
  // Level 0 at this contrast shows only the darkening: 0.078 * 0.4 = 0.031.
  EXPECT_NEAR(xl.redF(), 20 / 255.0 * 0.4, 0.004);
}

// Before the fraction the colour lies under black of alpha 51, which is 0.2; after it the colour
// is unchanged. With the edge at 0.25, position 0.1 is on the dark side and 0.5 on the plain side,
// with no blend between them.
TEST(Gradients, ProgressFillHasAHardEdgeAtTheFraction) {
  const QColor c(200, 100, 50);
  const auto g = progressFillGradient(c, 0.25);
  EXPECT_EQ(g.colorAt(0.5), c);
  EXPECT_EQ(g.colorAt(0.1), laidOver(QColor(0, 0, 0, 51), c));
  EXPECT_EQ(g.colorAt(2.0), c);  // clamped
}

TEST(Gradients, PlayCursorStopsAreClampedAtTheEdges) {
  const QColor c(30, 30, 30);
  const auto atStart = playCursorGradient(c, 0, Brightness::dark);
  ASSERT_EQ(atStart.stops.size(), 7u);
  // For a fraction p the inner stops lie at p - 0.1, twice at p - 0.005 and twice at p + 0.005,
  // each held within 0 to 1. At p = 0 the first three fall together on 0; at p = 1 the last two
  // fall on 1. The number of stops stays seven even when several coincide, so code may address
  // them by index.
  const double positions0[] = {0, 0, 0, 0, 0.005, 0.005, 1};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(atStart.stops[i].position, positions0[i]);
  const auto atEnd = playCursorGradient(c, 1, Brightness::dark);
  const double positions1[] = {0, 0.9, 0.995, 0.995, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(atEnd.stops[i].position, positions1[i], 1e-12);
  // Dark cell: trail lighter by 20 %, cursor lighter by 60 % of that, opaque.
  const QColor trail = lightenByPercent(c, 20);
  // Stops 2 and 3 share one position, which makes a hard edge: stop 2 ends the trail and stop 3
  // begins the cursor.
  EXPECT_EQ(atEnd.stops[2].color, trail);
  EXPECT_EQ(atEnd.stops[3].color, lightenByPercent(trail, 60));
  const auto light = playCursorGradient(withOpacity(QColor(220, 220, 220), 0.5), 0.5, Brightness::light);
  // On a light cell the trail is darker by 10 % and keeps the half opacity of the cell colour,
  // while the cursor is fully opaque all the same.
  EXPECT_EQ(light.stops[2].color, darkenByPercent(withOpacity(QColor(220, 220, 220), 0.5), 10));
  EXPECT_DOUBLE_EQ(light.stops[3].color.alphaF(), 1.0);
}

// Goes through all twelve pairs of colour and progress position. Four of them are rounded, with a
// radius of 7.5 at roundness 0.5; the other eight must give exactly 0. The selection is shown as a
// full cell in the same four, so the two functions have to change together.
TEST(CellCornerRadius, OnlyForColouredBodiesWithoutBottomLine) {
  UiSettings s;
  s.roundness = 0.5;
  for (auto color : {CellColorPosition::fullCell, CellColorPosition::segmented,
                     CellColorPosition::verticalBar, CellColorPosition::progressBar}) {
    for (auto progress :
         {CellProgressPosition::fullCell, CellProgressPosition::bottomLine, CellProgressPosition::cursor}) {
      s.cellColorPosition = color;
      s.cellProgressPosition = progress;
      const bool colouredBody = color == CellColorPosition::fullCell || color == CellColorPosition::segmented;
      const bool rounded = colouredBody && progress != CellProgressPosition::bottomLine;
      EXPECT_DOUBLE_EQ(cellCornerRadius(s), rounded ? 7.5 : 0.0);
      EXPECT_EQ(selectionShownAsFullCell(s), rounded);
    }
  }
}

// The last two arguments of cellFrameColors say whether the cell is filled and whether it is
// hovered. An empty cell has no clip colour to tint, so hovering changes its background and
// tintedBody equals that. In a filled cell the background stays as it is, body keeps the clip
// colour, and only tintedBody takes up the hover.
TEST(CellFrameColours, HoverGoesToBackgroundOfEmptyAndBodyOfFilledCells) {
  UiSettings s;  // fullCell, bottomLine
  const Theme theme = buildSeedTheme();
  const QColor clip(30, 120, 200);
  const auto emptyHovered = cellFrameColors(s, theme, clip, SelectionStatus::unselected, false, true);
  const auto emptyPlain = cellFrameColors(s, theme, clip, SelectionStatus::unselected, false, false);
  EXPECT_NE(emptyHovered.background, emptyPlain.background);
  EXPECT_EQ(emptyHovered.tintedBody, emptyHovered.background);
  const auto filledHovered = cellFrameColors(s, theme, clip, SelectionStatus::unselected, true, true);
  EXPECT_EQ(filledHovered.background, emptyPlain.background);
  EXPECT_EQ(filledHovered.body, clip);
  EXPECT_NE(filledHovered.tintedBody, clip);
  EXPECT_EQ(filledHovered.text, QColor(255, 255, 255));

  // With the selection shown as a full cell, a selected cell's background gets only the axis tint.
  s.cellProgressPosition = CellProgressPosition::fullCell;
  // Leaving the bottom line makes selectionShownAsFullCell true for these settings, so the body
  // carries the selection and the background must not repeat it at full strength.
  const auto selected = cellFrameColors(s, theme, clip, SelectionStatus::selected, true, false);
  EXPECT_EQ(selected.background,
            selectionTintedColor(s, false, surfaceColorForLevel(s, theme), SelectionStatus::axisSelected));
}

TEST(CellFrameColours, BodyDecorationByProgressPosition) {
  UiSettings s;
  // Clip activity fades the body colour, so it is off until the gradients have been checked.
  s.showClipActivity = false;
  const Theme theme = buildSeedTheme();
  const auto colors =
      cellFrameColors(s, theme, QColor(30, 120, 200), SelectionStatus::unselected, true, false);
  // The first number is the fraction that places the gradient's edge or cursor, the second the
  // activity that sets the opacity further down.
  const CellProgress progress{0.5, 1.0};
  EXPECT_FALSE(
      cellBodyDecoration(s, colors, SelectionStatus::unselected, true, false, std::nullopt).gradient);
  s.cellProgressPosition = CellProgressPosition::fullCell;
  EXPECT_EQ(cellBodyDecoration(s, colors, SelectionStatus::unselected, true, false, progress).gradient,
            progressFillGradient(colors.tintedBody, 0.5));
  s.cellProgressPosition = CellProgressPosition::cursor;
  EXPECT_EQ(cellBodyDecoration(s, colors, SelectionStatus::unselected, true, false, progress).gradient,
            playCursorGradient(colors.tintedBody, 0.5, Brightness::dark));
  s.showClipActivity = true;
  s.cellProgressPosition = CellProgressPosition::bottomLine;
  // Activity 0.4 gives an alpha of 0.4 / 2 + 0.5 = 0.7, so even a silent clip would stay half
  // visible. The bottom line shows progress outside the body, hence no gradient.
  const auto activity =
      cellBodyDecoration(s, colors, SelectionStatus::unselected, true, false, CellProgress{0.5, 0.4});
  EXPECT_FALSE(activity.gradient);
  EXPECT_NEAR(activity.color.alphaF(), 0.7, 0.01);  // fullCell colour position: a / 2 + 0.5
  EXPECT_TRUE(cellProgressBarShown(s, true, true));
  EXPECT_FALSE(cellProgressBarShown(s, false, true));
  // With the colour shown in the progress bar, the bar has to be there even in the case that hid
  // it a moment ago, since it carries the cell's colour.
  s.cellColorPosition = CellColorPosition::progressBar;
  EXPECT_TRUE(cellProgressBarShown(s, false, true));
  EXPECT_EQ(cellProgressBarColor(s, theme, QColor(1, 2, 3), colors), QColor(1, 2, 3));
}

// Looks each icon up in two ways, by the ligature of its name and by the code point of the table,
// and expects the same glyph. A wrong code point would otherwise just show another picture without
// any error.
TEST(Icons, EveryTableEntryIsTheGlyphOfItsName) {
  QFont font(QStringLiteral("Material Icons"));
  font.setPixelSize(24);
  const QRawFont raw = QRawFont::fromFont(font);
  // Qt quietly substitutes another font when a family is not found, and every comparison below
  // would then be about the wrong font.
  ASSERT_EQ(raw.familyName(), QString("Material Icons"));
  for (int i = 0; i < kIconCount; ++i) {
    const auto icon = static_cast<Icon>(i);
    const QString name =
        QString::fromLatin1(iconFontName(icon).data(), static_cast<qsizetype>(iconFontName(icon).size()));
    // The font's ligature for the name...
    QTextLayout layout(name, font);
    // Ligatures are formed when the text is laid out, and there are no glyph runs to read until a
    // line has been created.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    ASSERT_EQ(runs.size(), 1) << name.toStdString();
    const auto byName = runs[0].glyphIndexes();
    // ...is the glyph of the table's code point.
    const auto byCode = raw.glyphIndexesForString(iconText(icon));
    ASSERT_EQ(byName.size(), 1) << name.toStdString() << " is not a single ligature";
    ASSERT_EQ(byCode.size(), 1);
    EXPECT_EQ(byName[0], byCode[0]) << name.toStdString();
    // Glyph 0 is the font's sign for a missing character; two missing glyphs would compare as
    // equal above.
    EXPECT_NE(byCode[0], 0u) << name.toStdString();
  }
}

// QFontInfo reports the font really in use, not the one asked for, so a fallback to a system font
// shows up here. The inFont checks make sure that the characters themselves are covered.
TEST(Fonts, BundledFontsAreUsed) {
  QFont text(QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(QFontInfo(text).family(), QString("DejaVu Sans"));
  EXPECT_TRUE(QFontMetrics(text).inFont(QChar(0x21AA)));
  QFont icons(QStringLiteral("Material Icons"));
  EXPECT_EQ(QFontInfo(icons).family(), QString("Material Icons"));
  EXPECT_TRUE(QFontMetrics(icons).inFont(iconText(Icon::search)[0]));
}

}  // namespace
}  // namespace vornakit::ui_kit
