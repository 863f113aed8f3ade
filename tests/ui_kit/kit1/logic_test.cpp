// The kit's rules without widgets: help items, colours, painter geometry, list navigation, splits.
#include <cmath>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/help_item.h"
#include "ui_kit/painters.h"
#include "ui_kit/selection_list_logic.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/styling.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// The text a reader sees: tags dropped, entities resolved.
QString plain(QString richText) {
  // Line breaks have to become newlines before the next line strips all tags, otherwise they would
  // vanish and two lines would run together.
  richText.replace("<br>", "\n");
  richText.remove(QRegularExpression("<[^>]*>"));
  // The ampersand entity is resolved last. A literal "&lt;" in a text is escaped to "&amp;lt;" and
  // must come back as "&lt;"; resolving the ampersand first would turn it into "<".
  return richText.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

// --- Help items

TEST(MergeHelpItem, OverrideWinsAndAbsentNeverOverwritesPresent) {
  const HelpItem base = HelpItem::titledOnly("Undo").described("Undoes the last step.").withLevel(6);
  // With no override at all the base comes back equal in every field.
  EXPECT_EQ(mergeHelpItem(base, std::nullopt), base);

  // This override carries a key and nothing else, so the key is taken from it while title,
  // description and level 6 must survive from the base.
  const HelpItem keyOnly = HelpItem::of("rondelay", "inspector/clip/tempo");
  const HelpItem merged = mergeHelpItem(base, keyOnly);
  EXPECT_EQ(merged.key, (HelpKey{"rondelay", "inspector/clip/tempo"}));
  EXPECT_EQ(merged.title, QString("Undo"));
  EXPECT_EQ(merged.description, QString("Undoes the last step."));
  EXPECT_EQ(merged.level, 6);

  HelpItem override = HelpItem::titledOnly("Redo");
  // A present false is a value of its own. A merge that tested for truth instead of presence would
  // lose it, which is why the result is compared with false below.
  override.tooltip = false;
  override.flag4 = true;
  override.featureStatus = FeatureStatus::todo;
  const HelpItem both = mergeHelpItem(base, override);
  EXPECT_EQ(both.title, QString("Redo"));
  EXPECT_EQ(both.description, QString("Undoes the last step."));
  EXPECT_EQ(both.tooltip, false);
  EXPECT_EQ(both.flag4, true);
  EXPECT_EQ(both.featureStatus, FeatureStatus::todo);
  // An item without a level still answers with 3, so a reader of the level needs no check of its
  // own.
  EXPECT_EQ(HelpItem{}.levelOrDefault(), 3);
}

TEST(FeatureStatusBadge, EachStatusHasItsLabelSentenceAndColour) {
  struct Case {
    FeatureStatus status;
    const char* label;
    const char* sentence;
    QColor color;
  };
  // Two of the sentences have the contact passed to featureStatusBadge woven into them, so these
  // rows fail if the argument is dropped or placed elsewhere in the text.
  const Case cases[] = {
      {FeatureStatus::todo, "Planned!", "This feature is planned but not available yet.",
       QColor::fromRgbF(1.0f, 0.9216f, 0.2314f)},
      {FeatureStatus::doesntExistAndUnsureIfNecessary, "Interested?",
       "This feature doesn't exist. Do you think it would be useful? Let me know at me@x.org!\nI want to "
       "avoid "
       "features that nobody uses and I'm unsure about this one.",
       QColor::fromRgbF(0.9333f, 0.9333f, 0.9333f)},
      {FeatureStatus::feedbackWanted, "Feedback wanted!",
       "Let me know what you think about this feature at me@x.org!",
       QColor::fromRgbF(0.9333f, 0.9333f, 0.9333f)},
      {FeatureStatus::toBeImproved, "To be improved",
       "This feature is already available but improvements are planned.",
       QColor::fromRgbF(0.2980f, 0.6863f, 0.3137f)},
  };
  for (const auto& c : cases) {
    const auto badge = featureStatusBadge(c.status, "me@x.org");
    EXPECT_EQ(badge.label, QString(c.label));
    EXPECT_EQ(badge.sentence, QString(c.sentence));
    // The label is streamed into the message because all rows share this one line; without it a
    // failure would not tell which status is affected.
    EXPECT_EQ(badge.color, c.color) << c.label;
  }
}

TEST(HelpTooltip, SpansFollowEachOtherInOrder) {
  struct Case {
    HelpItem item;
    const char* text;
  };
  // The title span ends in ": " even when nothing follows, hence the trailing space after "Close
  // window". A detail comes last in parentheses, and a feature status adds its sentence after the
  // title. The last row holds markup in the title: it must arrive escaped, because unescaped tags
  // would be stripped by plain() and leave "x: a & b".
  const Case cases[] = {
      {HelpItem{}.described("Only a description."), "Only a description."},
      {HelpItem::titledOnly("Close window"), "Close window: "},
      {HelpItem::titledOnly("Undo").described("Undoes the last step.").withDetail("Delete clip"),
       "Undo: Undoes the last step. (Delete clip)"},
      {HelpItem::titledOnly("Sync").withFeatureStatus(FeatureStatus::todo),
       "Sync: This feature is planned but not available yet."},
      {HelpItem::titledOnly("<b>x</b>").described("a & b"), "<b>x</b>: a & b"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain(helpTooltipRichText(c.item, "me@x.org")), QString(c.text));
  // The raw rich text is checked here, since plain() drops the very markup that makes the title
  // bold and closes its span before the description.
  const QString rich = helpTooltipRichText(HelpItem::titledOnly("Undo").described("D"), "");
  EXPECT_TRUE(rich.contains("font-weight:700\">Undo: </span>")) << rich.toStdString();
  // The tooltip shows the sentence of a status but not its label, so "Planned!" must not turn up
  // in the visible text.
  EXPECT_FALSE(
      plain(helpTooltipRichText(HelpItem{}.withFeatureStatus(FeatureStatus::todo), "")).contains("Planned!"));
}

// --- Styling

TEST(SelectionTint, OpacityTable) {
  UiSettings crosshair;
  crosshair.showCellSelectionAsCrosshair = true;
  // Copying the first settings keeps the two sets equal except for the crosshair flag, so any
  // difference between their rows comes from that flag alone.
  UiSettings plainSelection = crosshair;
  plainSelection.showCellSelectionAsCrosshair = false;
  struct Case {
    const UiSettings* settings;
    SelectionStatus status;
    bool hovered;
    double opacity;
  };
  // Hovering adds 0.1 to unselected and axis-selected cells but only 0.05 to selected ones: 0.05
  // becomes 0.15, while 0.2 becomes 0.25. Axis selection has its own 0.05 only with the crosshair
  // on; with it off the cell behaves like an unselected one.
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

TEST(SelectionTint, UnselectedUnhoveredKeepsBaseAndIntensityScales) {
  const UiSettings settings;
  const QColor base(40, 90, 200);
  // Opacity 0 must return the base itself, compared exactly, whatever the intensity is. Blending
  // with a zero overlay could already change the stored colour by rounding.
  EXPECT_EQ(selectionTintedColor(settings, false, base, SelectionStatus::unselected, 0.3), base);
  // Selected and hovered at intensity 0.5: white (the base is dark) at 0.125.
  const QColor tinted = selectionTintedColor(settings, true, base, SelectionStatus::selected, 0.5);
  // The table gives 0.25 for selected and hovered, and intensity 0.5 halves it to 0.125. Red
  // starts at 40 / 255 = 0.157 and moves an eighth of the way to 1, to about 0.262. The tolerance
  // of 0.004 allows for one step of an 8-bit channel.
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

TEST(CellCornerRadius, OnlyForColouredBodiesWithoutBottomLine) {
  UiSettings s;
  s.roundness = 0.5;
  // The loops cover all twelve combinations. Four of them are rounded: a full-cell or segmented
  // colour together with a full-cell or cursor progress. The bottom line needs square corners
  // whatever the colour position is.
  for (auto color : {CellColorPosition::fullCell, CellColorPosition::segmented,
                     CellColorPosition::verticalBar, CellColorPosition::progressBar}) {
    for (auto progress :
         {CellProgressPosition::fullCell, CellProgressPosition::bottomLine, CellProgressPosition::cursor}) {
      s.cellColorPosition = color;
      s.cellProgressPosition = progress;
      const bool colouredBody = color == CellColorPosition::fullCell || color == CellColorPosition::segmented;
      const bool rounded = colouredBody && progress != CellProgressPosition::bottomLine;
      EXPECT_DOUBLE_EQ(cellCornerRadius(s), rounded ? 7.5 : 0.0);
      // The full-cell selection follows exactly the same condition as the rounding, so a change to
      // one of the two functions has to be matched in the other.
      EXPECT_EQ(selectionShownAsFullCell(s), rounded);
    }
  }
}

TEST(ColourShifts, LightenDarkenAndNegativeAmounts) {
  const QColor c = QColor::fromRgbF(0.5f, 0.2f, 0.0f, 0.7f);
  EXPECT_EQ(lightenByPercent(c, 0), c);
  // Lightening moves each channel by the given share of its distance to 1: 0.5 becomes 0.75 and
  // 0.2 becomes 0.6. Alpha stays at 0.7, because the shift concerns the colour and not its
  // transparency.
  const QColor lighter = lightenByPercent(c, 50);
  EXPECT_NEAR(lighter.redF(), 0.75, 0.003);
  EXPECT_NEAR(lighter.greenF(), 0.6, 0.003);
  EXPECT_NEAR(lighter.alphaF(), 0.7, 0.003);
  // Darkening goes towards 0 instead, so 50 percent halves red from 0.5 to 0.25.
  const QColor darker = darkenByPercent(c, 50);
  EXPECT_NEAR(darker.redF(), 0.25, 0.003);
  // A negative amount turns the direction round, so callers can pass one signed number instead of
  // choosing between two functions.
  EXPECT_EQ(lightenByPercent(c, -50), darker);
}

TEST(SurfaceColour, ElevationFromContrastAndXlBackdrop) {
  Theme theme = buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::dark);
  // Both colours are overwritten so that the expected numbers do not depend on how the seed theme
  // derives them. With a pure red tint over a nearly black surface, the tint shows up as a rise of
  // the red channel.
  theme.colors.surface = QColor(20, 20, 20);
  theme.colors.surfaceTint = QColor(255, 0, 0);
  UiSettings s;
  s.contrast = Contrast::l;
  EXPECT_EQ(surfaceColorForLevel(s, theme, 0), QColor(20, 20, 20));  // elevation 0: no tint
  s.contrast = Contrast::m;                                          // elevation 2 + 2 = 4 at level 1
  const QColor m1 = surfaceColorForLevel(s, theme, 1);
  // Elevation 4 gives a tint opacity of 0.09. Red goes from 20 / 255 = 0.078 to 0.078 + 0.922 *
  // 0.09, about 0.161.
  EXPECT_NEAR(m1.redF(), 20 / 255.0 + (1 - 20 / 255.0) * surfaceTintOpacity(4), 0.004);
  EXPECT_NEAR(surfaceTintOpacity(4), 0.09, 1e-9);
  EXPECT_NEAR(surfaceTintOpacity(20), 0.14, 1e-9);
  s.contrast = Contrast::xl;  // 0.4 over black
  const QColor xl = surfaceColorForLevel(s, theme, 0);
  // At this contrast the surface keeps 0.4 of its brightness, so red falls from 0.078 to about
  // 0.031.
  EXPECT_NEAR(xl.redF(), 20 / 255.0 * 0.4, 0.004);
}

TEST(Gradients, ProgressFillHasAHardEdgeAtTheFraction) {
  const QColor c(200, 100, 50);
  const auto g = progressFillGradient(c, 0.25);
  EXPECT_EQ(g.colorAt(0.5), c);
  // Position 0.1 lies within the filled quarter, where black with alpha 51, which is 0.2, covers
  // the colour: 200, 100, 50 becomes about 160, 80, 40. Position 0.5 is past the edge and keeps
  // the colour untouched.
  EXPECT_EQ(g.colorAt(0.1), laidOver(QColor(0, 0, 0, 51), c));
  EXPECT_EQ(g.colorAt(2.0), c);  // clamped
}

TEST(Gradients, PlayCursorStopsAreClampedAtTheEdges) {
  const QColor c(30, 30, 30);
  const auto atStart = playCursorGradient(c, 0, Brightness::dark);
  // This has to be an ASSERT, because the loop below indexes seven stops and would read past the
  // end of a shorter list.
  ASSERT_EQ(atStart.stops.size(), 7u);
  // Around a fraction p the stops lie at 0, p - 0.1, twice p - 0.005, twice p + 0.005, and 1. At p
  // = 0 the negative ones are pulled up to 0. The pairs at one position make the hard edges of the
  // cursor, so clamping must keep all seven in ascending order rather than drop any.
  const double positions0[] = {0, 0, 0, 0, 0.005, 0.005, 1};
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(atStart.stops[i].position, positions0[i]);
  const auto atEnd = playCursorGradient(c, 1, Brightness::dark);
  // At p = 1 the stops behind the cursor stay at 0.9 and 0.995, and 1.005 is pulled back to 1. The
  // comparison is a near one because these positions come from subtractions that can be off in the
  // last bit.
  const double positions1[] = {0, 0.9, 0.995, 0.995, 1, 1, 1};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(atEnd.stops[i].position, positions1[i], 1e-12);
  // Dark cell: trail lighter by 20 %, cursor lighter by 60 % of that, opaque.
  const QColor trail = lightenByPercent(c, 20);
  // Stops 2 and 3 share a position: the first ends the trail and the second starts the cursor, so
  // together they show both colours.
  EXPECT_EQ(atEnd.stops[2].color, trail);
  EXPECT_EQ(atEnd.stops[3].color, lightenByPercent(trail, 60));
  // A light cell goes the other way, with a trail darker by 10 percent that keeps the cell's alpha
  // of 0.5. The cursor is still opaque, so that it stays visible on a half-transparent cell.
  const auto light = playCursorGradient(withOpacity(QColor(220, 220, 220), 0.5), 0.5, Brightness::light);
  EXPECT_EQ(light.stops[2].color, darkenByPercent(withOpacity(QColor(220, 220, 220), 0.5), 10));
  EXPECT_DOUBLE_EQ(light.stops[3].color.alphaF(), 1.0);
}

// --- Painters

TEST(WaveformPath, OutlineOfTheRangeAndItsEdges) {
  // One channel with two frames, each stored as an upper and a lower value, which makes four
  // samples.
  WaveformMipmap mipmap{1, 2, {0.5, -0.5, 1.0, -1.0}};
  // An empty range (0 to 0) and a reversed one (2 to 1) both give an empty path instead of a
  // degenerate outline.
  EXPECT_TRUE(buildWaveformPath(mipmap, 0, 0, 0, QSizeF(100, 20)).isEmpty());
  EXPECT_TRUE(buildWaveformPath(mipmap, 0, 2, 1, QSizeF(100, 20)).isEmpty());
  // In a box 100 wide and 20 high the middle is y = 10 and a sample v lies at 10 - 10 * v. Two
  // frames put the x positions 50 apart. The outline starts on the middle line, runs right along
  // the upper values, meets the middle at x = 100 and returns along the lower values in reverse.
  const QPainterPath path = buildWaveformPath(mipmap, 0, 0, 2, QSizeF(100, 20));
  // 2n + 2 points plus the closing element.
  ASSERT_GE(path.elementCount(), 6);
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
  // The steps below change this one object in turn, so their order matters: the value stays 1 and
  // the long line stays on while the centre disc is added.
  KnobPainterConfig k;
  k.value = 0;
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 0);
  k.value = 1;
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 3 * kPi / 2);
  k.indicator = KnobIndicatorStyle::longLine;
  // The long line shortens the full sweep of 270 degrees to 98 percent of it. Once the centre disc
  // is on as well, the full sweep returns.
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 0.98 * 3 * kPi / 2);
  k.centreDisc = true;
  EXPECT_DOUBLE_EQ(knobValueArc(k).sweep, 3 * kPi / 2);
  KnobPainterConfig bipolar;
  bipolar.bipolar = true;
  bipolar.value = 0.5;
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).sweep, 0);
  bipolar.value = 0;
  // A bipolar arc starts at the middle of the travel instead of its beginning, so value 0.5 draws
  // nothing. Value 0 sweeps backwards by 3/4 pi from 3/2 pi and ends at 3/4 pi, the angle that
  // knobIndicatorAngle gives for 0, so arc and indicator meet.
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).start, 3 * kPi / 2);
  EXPECT_DOUBLE_EQ(knobValueArc(bipolar).sweep, -3 * kPi / 4);
  EXPECT_DOUBLE_EQ(knobIndicatorAngle(0), 3 * kPi / 4);
}

TEST(SmallPainters, DottedLineAndGraphemes) {
  const auto points = dottedLinePoints(QSizeF(25, 4));
  ASSERT_EQ(points.size(), 3u);
  // The third dot is at x = 20, still inside the width of 25, and y is half of the height 4.
  EXPECT_EQ(points[2], QPointF(20, 2));
  // e + combining acute stays one character.
  const auto chars = graphemes(QString::fromUtf8("ae\xCC\x81z"));
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1], QString::fromUtf8("e\xCC\x81"));
  // A width of 10 on a circle of radius 5 is the diameter, so it spans half a turn. Measured along
  // the arc it would be only 10 / 5 = 2 radians, so the width is taken as a chord.
  EXPECT_NEAR(arcAngleForWidth(10, 5), kPi, 1e-12);
}

// --- Selection list logic

std::vector<std::optional<QString>> keysUpTo(int n) {
  std::vector<std::optional<QString>> keys;
  // The number in a key equals its position in the unfiltered list, so "k5" can be read as entry 5
  // in the tests below.
  for (int i = 0; i < n; ++i) keys.emplace_back(QString("k%1").arg(i));
  return keys;
}

TEST(SelectionListLogic, ArrowKeysWrapAndStartFromTheEnds) {
  struct Case {
    std::optional<QString> highlighted;
    SelectionListLogic::Step step;
    QString expected;
  };
  // Without a highlight, up starts at the last entry and down at the first. A key that is not in
  // the list, such as "gone", counts as no highlight, so up gives "k9" again. Stepping past either
  // end wraps round.
  const Case cases[] = {
      {std::nullopt, SelectionListLogic::Step::up, "k9"},
      {std::nullopt, SelectionListLogic::Step::down, "k0"},
      {"k9", SelectionListLogic::Step::down, "k0"},
      {"k0", SelectionListLogic::Step::up, "k9"},
      {"k4", SelectionListLogic::Step::down, "k5"},
      {"k4", SelectionListLogic::Step::up, "k3"},
      {"gone", SelectionListLogic::Step::up, "k9"},
  };
  for (const auto& c : cases) {
    // A new object for each row keeps the highlight and scroll offset of one case out of the next.
    // The null predicate stands for a list without a filter.
    SelectionListLogic logic(keysUpTo(10), nullptr);
    logic.setEntryExtent(40);
    logic.setViewportHeight(200);
    logic.open(c.highlighted);
    logic.move(c.step);
    EXPECT_EQ(logic.highlightedKey(), c.expected);
  }
}

TEST(SelectionListLogic, FilteringHighlightsTheFirstMatch) {
  // The predicate receives the index in the full list, not the position among the matches.
  const auto matches = [](int index, const QString& filter) {
    return QString::number(index).contains(filter);
  };
  SelectionListLogic logic(keysUpTo(12), matches);
  logic.open(QString("k5"));
  EXPECT_EQ(logic.filtered().size(), 12u);
  EXPECT_EQ(logic.highlightedPosition(), 5);
  // The highlighted "k5" does not match "1" and drops out, so the highlight moves to the first
  // match instead of pointing at a hidden entry.
  logic.setSearchText("1");  // 1, 10, 11
  EXPECT_EQ(logic.filtered(), (std::vector<int>{1, 10, 11}));
  EXPECT_EQ(logic.highlightedKey(), QString("k1"));
  logic.setSearchText("x");
  EXPECT_TRUE(logic.filtered().empty());
  EXPECT_EQ(logic.highlightedKey(), std::nullopt);
  // With no match there is nothing to step to: move must report no entry and must not wrap within
  // an empty list.
  EXPECT_EQ(logic.move(SelectionListLogic::Step::down), std::nullopt);
}

TEST(SelectionListLogic, EnsureVisibleJumpsOrGoesToTopWhenAllFit) {
  SelectionListLogic logic(keysUpTo(10), nullptr);
  logic.setEntryExtent(40);
  logic.setViewportHeight(200);  // five entries
  EXPECT_EQ(logic.visibleEntryCount(), 5);
  logic.ensureEntryVisible(7, 0.5);
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 200);  // clamped to the end: 400 - 200
  // Ten entries of 40 are 400 high. At offset 200 the viewport shows 200 to 400, and entry 7
  // covers 280 to 320.
  EXPECT_TRUE(logic.isEntryVisible(7));
  // Entry 6 covers 240 to 280 and is already in view, so the offset must stay as it is; otherwise
  // the list would jump on every arrow key.
  logic.ensureEntryVisible(6);  // visible: nothing moves
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 200);
  logic.move(SelectionListLogic::Step::down);  // none highlighted: the first, at the top
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 0);
  logic.open(QString("k9"));
  logic.move(SelectionListLogic::Step::down);  // wraps to the first, visible at the top
  EXPECT_EQ(logic.highlightedKey(), QString("k0"));
  EXPECT_DOUBLE_EQ(logic.scrollOffset(), 0);

  // All five fit in a viewport of five: any entry made visible leaves the list at the top.
  SelectionListLogic few(keysUpTo(5), nullptr);
  few.setEntryExtent(40);
  few.setViewportHeight(200);
  few.ensureEntryVisible(3);
  EXPECT_DOUBLE_EQ(few.scrollOffset(), 0);
}

// --- Split panes

TEST(SplitPaneState, CollapseAndRestoreGiveBackExactAreas) {
  auto state = initSplitPaneState(true, 150, 300);
  // The sizes are passed to initSplitPaneState in the opposite order to twoAreas: 150, 300 here
  // gives 300, 150 there.
  EXPECT_EQ(state->controller->areas(), twoAreas(true, 300, 150));
  // The user drags to 320.
  auto dragged = state->controller->areas();
  // With true as the first argument the size belongs to the second area; the test with false below
  // changes the first one.
  dragged[1].size = 320;
  state->controller->setAreas(dragged);
  setCollapsedPane(*state, 0);
  EXPECT_EQ(state->controller->areas(), twoAreas(true, 0));
  // Saving again at this point would replace the good areas with the collapsed ones, and the
  // restore on the next line would bring back a size of 0.
  setCollapsedPane(*state, 1);  // already collapsed: keeps the first saved areas
  setCollapsedPane(*state, std::nullopt);
  // The restore returns the dragged 320 and not the initial 300, since the areas are saved at the
  // moment of collapsing.
  EXPECT_EQ(state->controller->areas(), dragged);
  setCollapsedPane(*state, std::nullopt);  // nothing saved: nothing changes
  EXPECT_EQ(state->controller->areas(), dragged);

  // A state can start out collapsed. Its regular areas are kept from the beginning, so the first
  // restore gives 100 and 50 although they were never shown.
  auto startsCollapsed = initSplitPaneState(false, 50, 100, 1);
  EXPECT_EQ(startsCollapsed->controller->areas(), twoAreas(false, 0));
  setCollapsedPane(*startsCollapsed, std::nullopt);
  EXPECT_EQ(startsCollapsed->controller->areas(), twoAreas(false, 100, 50));
}

TEST(SplitPaneState, SharedLayoutKeepsControllersInStepWithoutLooping) {
  auto state = initSplitPaneState(false, 100, 200);
  auto second = createSplitController(state->layout);
  int notifications = 0;
  // The result is held until the end of the test, so the listener is there when the areas change.
  auto watch = second->listen([&] { ++notifications; });
  auto moved = state->controller->areas();
  moved[0].size = 260;
  // The change goes from the first controller into the shared layout and on to the second one. The
  // second must not send it back as a change of its own: a single notification shows that the
  // chain stops there, and the syncing flag has to be down again afterwards or later changes could
  // be held back.
  state->controller->setAreas(moved);
  EXPECT_EQ(second->areas(), moved);
  EXPECT_EQ(state->layout->areas, moved);
  EXPECT_EQ(notifications, 1);
  EXPECT_FALSE(state->layout->syncing);
  // The first pane takes its 260 pixels and the other one gets the rest, 1000 - 260 = 740.
  EXPECT_EQ(splitPixelSizes(moved, 1000), (std::vector<int>{260, 740}));
}

// --- Blinking

TEST(BlinkOpacity, Modes) {
  // Pulsating starts at 0.625 and has reached full opacity at phase 0.75. Falling starts at full
  // opacity and is down to 0.625 at phase 1. With blinking off the phase has no influence.
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::pulsating, 0.0), 0.625);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::pulsating, 0.75), 1.0);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::falling, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::falling, 1.0), 0.625);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::fastBlinking, 0.125), 0.5);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::off, 0.3), 1.0);
}

TEST(BlinkClock, TicksOnlyWhileListened) {
  ManualClock clock;
  BlinkClock blink(clock);
  EXPECT_FALSE(blink.isTicking());
  // A start value outside the expected result shows that the listener really ran.
  double phase = -1;
  {
    auto a = blink.listen([&](double p) { phase = p; });
    EXPECT_TRUE(blink.isTicking());
    clock.advance(std::chrono::seconds(1));
    // One second gives a phase of about 1.5. The tolerance is needed because the listener hears
    // the phase at ticks and not at the exact second; 0.03 corresponds to 20 ms.
    EXPECT_NEAR(phase, 1.5, 0.03);
  }
  // The handle went out of scope with the block, which ends the listening. No callback may remain
  // scheduled, or an idle interface would keep waking up.
  EXPECT_FALSE(blink.isTicking());
  EXPECT_EQ(clock.pendingCount(), 0u);
}

// --- Cell frame colours

TEST(CellFrameColours, HoverGoesToBackgroundOfEmptyAndBodyOfFilledCells) {
  UiSettings s;  // fullCell, bottomLine
  const Theme theme = buildSeedTheme();
  const QColor clip(30, 120, 200);
  const auto emptyHovered = cellFrameColors(s, theme, clip, SelectionStatus::unselected, false, true);
  const auto emptyPlain = cellFrameColors(s, theme, clip, SelectionStatus::unselected, false, false);
  EXPECT_NE(emptyHovered.background, emptyPlain.background);
  // An empty cell has no body to tint, so the hover goes to the background and the tinted body is
  // that same colour.
  EXPECT_EQ(emptyHovered.tintedBody, emptyHovered.background);
  const auto filledHovered = cellFrameColors(s, theme, clip, SelectionStatus::unselected, true, true);
  // In a filled cell the background stays as if not hovered. The body keeps the raw clip colour
  // and only the tinted body changes, so code that needs the clip's own colour can still get it.
  EXPECT_EQ(filledHovered.background, emptyPlain.background);
  EXPECT_EQ(filledHovered.body, clip);
  EXPECT_NE(filledHovered.tintedBody, clip);
  EXPECT_EQ(filledHovered.text, QColor(255, 255, 255));

  // With the selection shown as a full cell, a selected cell's background gets only the axis tint.
  s.cellProgressPosition = CellProgressPosition::fullCell;
  const auto selected = cellFrameColors(s, theme, clip, SelectionStatus::selected, true, false);
  EXPECT_EQ(selected.background,
            selectionTintedColor(s, false, surfaceColorForLevel(s, theme), SelectionStatus::axisSelected));
}

TEST(CellFrameColours, BodyDecorationByProgressPosition) {
  UiSettings s;
  // Clip activity changes the alpha of the body, so it stays off until the gradients have been
  // checked.
  s.showClipActivity = false;
  const Theme theme = buildSeedTheme();
  // The colours are computed once and reused while the settings change below. The expected
  // gradients are built from the same tinted body, so only the decoration is under test.
  const auto colors =
      cellFrameColors(s, theme, QColor(30, 120, 200), SelectionStatus::unselected, true, false);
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
  const auto activity =
      cellBodyDecoration(s, colors, SelectionStatus::unselected, true, false, CellProgress{0.5, 0.4});
  EXPECT_FALSE(activity.gradient);
  // An activity of 0.4 gives 0.4 / 2 + 0.5 = 0.7, so a filled body does not fade below half
  // opacity even when the clip is quiet.
  EXPECT_NEAR(activity.color.alphaF(), 0.7, 0.01);  // fullCell colour position: a / 2 + 0.5
  EXPECT_TRUE(cellProgressBarShown(s, true, true));
  EXPECT_FALSE(cellProgressBarShown(s, false, true));
  s.cellColorPosition = CellColorPosition::progressBar;
  // When the clip colour is shown by the progress bar, the bar appears even in the case that hid
  // it two lines above; otherwise the cell would show no colour. The bar then uses the clip colour
  // unchanged.
  EXPECT_TRUE(cellProgressBarShown(s, false, true));
  EXPECT_EQ(cellProgressBarColor(s, theme, QColor(1, 2, 3), colors), QColor(1, 2, 3));
}

// --- Environment services

TEST(UrlLauncher, OpensOnlyWebAddresses) {
  RecordingUrlLauncher launcher;
  EXPECT_TRUE(launcher.open(QUrl("https://docs.example.org/rondelay/goto#x")));
  EXPECT_TRUE(launcher.open(QUrl("http://example.org")));
  EXPECT_FALSE(launcher.open(QUrl("file:///etc/passwd")));
  EXPECT_FALSE(launcher.open(QUrl("javascript:alert(1)")));
  // The scheme alone is not enough: an address without a host is refused too.
  EXPECT_FALSE(launcher.open(QUrl("https://")));
  // Refused addresses are not recorded, so the list holds just the two accepted ones.
  EXPECT_EQ(launcher.opened().size(), 2u);
}

TEST(ManualClock, RunsDueCallbacksInOrderAndCancels) {
  ManualClock clock;
  std::vector<int> order;
  // The callbacks are scheduled out of order, at 20, 10 and 15 ms, so that running them by due
  // time differs from running them in the order they were added. The handles must stay alive,
  // because dropping one cancels its callback.
  auto a = clock.schedule(std::chrono::milliseconds(20), [&] { order.push_back(2); });
  auto b = clock.schedule(std::chrono::milliseconds(10), [&] { order.push_back(1); });
  auto c = clock.schedule(std::chrono::milliseconds(15), [&] { order.push_back(99); });
  c.reset();
  // At 19 ms the cancelled callback would have been due as well, so a 99 in the list would show
  // that the reset had no effect.
  clock.advance(std::chrono::milliseconds(19));
  EXPECT_EQ(order, (std::vector<int>{1}));
  // The clock now stands at exactly 20 ms, and a callback due at that very moment must run.
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vornakit::ui_kit
