// The small shared views, driven by synthetic input, and the arithmetic behind them.
#include <gtest/gtest.h>

#include <cmath>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/controller_connection_label.h"
#include "ui_kit/level_bar.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/settings_row.h"
#include "ui_kit/styling_views.h"
#include "ui_kit/support/widget_test_support.h"
#include "ui_kit/text_entry_dialog.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/track_input_pickers.h"

namespace vornakit::ui_kit {
namespace {

using std::chrono::milliseconds;
using testing::click;
using testing::hover;
using testing::TestEnv;

// Each test builds one of the small views in its own TestEnv, feeds it events, settings or
// observable values, and reads the state back through accessors; the last two check plain
// functions without widgets. Time comes from the test clock, so blinking, scrolling, delayed taps
// and growth move on when a test advances it. Observable values passed by pointer are declared
// before the view, which keeps them alive for as long as the view uses them. Layout and visibility
// are checked after the event loop has run.
TEST(SmallViews, BlinkingIconFollowsPhaseAndStillDisplay) {
  TestEnv t;
  PhaseStream phase{std::nullopt};
  BlinkingIcon icon(*t.env, new QLabel("o"), BlinkMode::pulsating, &phase);
  // Without a phase the icon shows the opacity of phase 1.0.
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), blinkOpacity(BlinkMode::pulsating, 1.0));
  phase.set(0.0);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 0.625);
  phase.set(0.75);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 1.0);
  t.env->stillDisplay.set(true);
  // Phase 0.0 gave 0.625 above. With the still display on, the same phase leaves the icon at full
  // opacity.
  phase.set(0.0);
  EXPECT_DOUBLE_EQ(icon.currentOpacity(), 1.0);
  t.env->stillDisplay.set(false);
  // Fast blinking always takes the app-wide clock.
  icon.setMode(BlinkMode::fastBlinking);
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  icon.setMode(BlinkMode::off);
  // Switching the blinking off must also release the shared clock, or it would go on ticking for
  // nobody.
  EXPECT_FALSE(t.env->blinkClock().isTicking());
}

TEST(SmallViews, ToolbarRowDropsTheMiddleBelow850) {
  TestEnv t;
  auto* middle = new QLabel("middle");
  ToolbarRow row(*t.env, new QLabel("lead"), middle, new QLabel("trail"));
  row.setImportantNotification(true);
  row.resize(850, 40);
  row.show();
  QApplication::processEvents();
  EXPECT_TRUE(row.isWide());
  EXPECT_TRUE(middle->isVisible());
  // The notification is set from the start, but its icon stays hidden while the row is wide. It
  // appears at 849, one pixel below the limit, when the middle part goes.
  EXPECT_FALSE(row.notificationIcon()->isVisible());
  row.resize(849, 40);
  QApplication::processEvents();
  EXPECT_FALSE(row.isWide());
  EXPECT_FALSE(middle->isVisible());
  EXPECT_TRUE(row.notificationIcon()->isVisible());
  hover(row.notificationIcon());
  // Hovering doesn't open anything here: it publishes the help item in the environment, where the
  // test reads it.
  EXPECT_EQ(t.env->hoveredHelp.value()->item->title, QString("Important notification!"));
}

TEST(SmallViews, ScrollIndicatorShowsOnlyWhereScrollingIsLeft) {
  TestEnv t;
  // The content is 1000 wide in a view of 200, so it starts at the left end with plenty left to
  // scroll to the right.
  auto owned = testing::scrollAreaOver(QSize(1000, 100), QSize(200, 140));
  QScrollArea& area = *owned;
  ScrollIndicator left(*t.env, &area, ScrollDirection::left, Qt::white, 20);
  ScrollIndicator right(*t.env, &area, ScrollDirection::right, Qt::white, 20);
  EXPECT_FALSE(left.shouldShow());
  EXPECT_TRUE(right.shouldShow());
  // A single pixel away from the start is enough for the left indicator.
  area.horizontalScrollBar()->setValue(1);
  EXPECT_TRUE(left.shouldShow());
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
  EXPECT_FALSE(right.shouldShow());
}

TEST(SmallViews, TextEntryDialogReturnsTheTextOrNothing) {
  TestEnv t;
  // The outer optional tells whether the callback ran at all, and the inner one is empty when the
  // dialog was cancelled. One level could not tell a cancel from a missing call.
  std::optional<std::optional<QString>> result;
  auto* dialog =
      TextEntryDialog::open(*t.env, "Rename row", "Verse", nullptr, [&](auto text) { result = text; });
  EXPECT_EQ(dialog->field()->text(), QString("Verse"));
  EXPECT_EQ(dialog->field()->width(), 300);
  dialog->field()->setText("Chorus");
  QTest::keyClick(dialog->field(), Qt::Key_Return);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, QString("Chorus"));

  // Cleared so that the first dialog's answer can't pass for the second one's.
  result.reset();
  auto* second =
      TextEntryDialog::open(*t.env, "Rename row", "Verse", nullptr, [&](auto text) { result = text; });
  click(second->cancelButton());
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, std::nullopt);
  // Events left over from closing the dialogs are run while the environment still exists.
  QApplication::processEvents();
}

TEST(SmallViews, DialogsDrawOnTheThemesDialogSurfaceWithAnEdgeAndABarrier) {
  TestEnv t;
  ASSERT_TRUE(t.env->currentTheme().isDark());
  const auto& colors = t.env->currentTheme().colors;
  // The page is the dialogs' parent and is declared before them. As stack objects they are then
  // destroyed first and leave its child list, so the page doesn't try to delete them.
  QWidget page;
  page.resize(600, 400);
  page.show();
  TextEntryDialog text(*t.env, "Rename row", "Verse", &page);
  ChoiceDialog choice(*t.env, "Arrangement is not clean", "What now?", {{"merge", "Merge", std::nullopt}},
                      &page);
  DialogFrame frame(*t.env, QString("Issues"), new QLabel("Disk full"), {}, &page);
  DialogFrame clear(*t.env, QString("Settings"), new QLabel("Roundness"), {}, &page, 0,
                    DialogBarrier::transparent);
  for (ThemedDialog* dialog : std::initializer_list<ThemedDialog*>{&text, &choice, &frame, &clear}) {
    // The four dialogs share the checks below, so a failure names its dialog by the window title.
    SCOPED_TRACE(dialog->windowTitle().toStdString());
    EXPECT_TRUE(dialog->autoFillBackground());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), colors.surfaceContainerHigh);
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), colors.onSurface);
    EXPECT_EQ(dialog->palette().color(QPalette::Base), colors.surfaceContainerLow);
    EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
    // The barrier exists only while the dialog is shown: there is none before show() and none
    // after hide(). It is a child of the page and covers all of it.
    EXPECT_EQ(dialog->barrier(), nullptr);
    dialog->show();
    QApplication::processEvents();
    ASSERT_NE(dialog->barrier(), nullptr);
    EXPECT_EQ(dialog->barrier()->parentWidget(), &page);
    EXPECT_EQ(dialog->barrier()->geometry(), page.rect());
    // Its own edge in the outline colour, the dialog surface inside it.
    const QImage image = testing::grabImage(dialog);
    EXPECT_LT(testing::colorDistance(image.pixelColor(image.width() / 2, 0), colors.outline), 24);
    // Three pixels in, the edge is over and the surface must match almost exactly. The outline
    // itself is given more tolerance.
    EXPECT_LE(testing::colorDistance(image.pixelColor(image.width() / 2, 3), colors.surfaceContainerHigh), 1);
    // The page behind: dimmed by default, as it is behind the transparent barrier; the shadow below
    // the dialog darkens it either way.
    page.setAutoFillBackground(true);
    QPalette palette = page.palette();
    // A light grey page makes the dimming measurable: its lightness is 200, and the dimmed corner
    // must drop below 120.
    palette.setColor(QPalette::Window, QColor(200, 200, 200));
    page.setPalette(palette);
    const QImage behind = testing::grabImage(&page);
    const QColor corner = behind.pixelColor(2, 2);
    if (dialog->barrierKind() == DialogBarrier::dimmed) {
      EXPECT_LT(corner.lightness(), 120);
    } else {
      EXPECT_EQ(corner, QColor(200, 200, 200));
    }
    // The dialog is a window of its own, so its geometry is in screen coordinates and has to be
    // mapped into the page. The point is halfway along the bottom edge and 4 pixels below it,
    // where the shadow falls.
    const QPoint under = page.mapFromGlobal(dialog->geometry().bottomLeft()) + QPoint(dialog->width() / 2, 4);
    EXPECT_LT(behind.pixelColor(under).lightness(), corner.lightness());
    // The barrier has to go before the next dialog is tried, or the transparent one would be
    // measured on a page that is still dimmed.
    dialog->hide();
    EXPECT_EQ(dialog->barrier(), nullptr);
  }
}

TEST(SmallViews, SwitchRowReportsNegatedOnRowTapAndNewValueOnSwitch) {
  TestEnv t;
  std::vector<bool> reported;
  SwitchRow row(
      *t.env, "Show toolbar", true, [&](bool v) { reported.push_back(v); }, std::nullopt);
  row.resize(300, 40);
  row.show();
  QApplication::processEvents();
  click(&row, Qt::LeftButton, QPointF(20, 20));
  click(row.switchControl());
  // The value shown is true, so a tap on the row reports its negation, false. The row doesn't take
  // over that value by itself, and the tap on the switch therefore reports false again and not
  // true.
  EXPECT_EQ(reported, (std::vector<bool>{false, false}));
  // The owner shows the new value without rebuilding the row: the next tap negates that.
  row.switchControl()->setValue(false);
  click(&row, Qt::LeftButton, QPointF(20, 20));
  EXPECT_EQ(reported.back(), true);
  hover(&row);
  EXPECT_EQ(t.env->hoveredHelp.value()->item->level, 6);
}

TEST(SmallViews, ConnectionLabelAndChips) {
  TestEnv t;
  ControllerConnectionLabel embedded(*t.env, true, "ignored", false);
  // An embedded connection shows its fixed text, and the name that was passed is left out.
  EXPECT_EQ(embedded.shownText(), QString("Embedded MIDI"));
  EXPECT_EQ(embedded.offlineChip(), nullptr);
  ControllerConnectionLabel offline(*t.env, false, "nanoKONTROL2", true);
  EXPECT_EQ(offline.shownText(), QString("nanoKONTROL2"));
  ASSERT_NE(offline.offlineChip(), nullptr);
  EXPECT_EQ(offline.offlineChip()->text(), QString("offline"));
  EXPECT_EQ(offline.offlineChip()->background(), t.env->currentTheme().colors.errorContainer);
}

TEST(SmallViews, DragAutoScrollZoneScrollsPerFrameWhileSomethingIsOverIt) {
  TestEnv t;
  // The content is 2000 high in a view of 200, so the few steps below stay far from the end of the
  // range.
  auto owned = testing::scrollAreaOver(QSize(100, 2000), QSize(100, 200));
  QScrollArea& area = *owned;
  DragAutoScrollZone zone(*t.env, area.verticalScrollBar(), 5);
  zone.resize(100, 20);
  // The drag events keep a pointer to the data, so it must outlive all of them.
  QMimeData data;
  data.setText("clip");
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&zone, &enter);
  EXPECT_TRUE(zone.isTicking());
  t.clock().advance(std::chrono::microseconds(BlinkClock::kFrameInterval.count() * 3));
  // Three frames at 5 per frame make 15. The scrolling goes on without further move events, for as
  // long as the drag stays over the zone.
  EXPECT_EQ(area.verticalScrollBar()->value(), 15);
  QDragMoveEvent move(QPoint(6, 6), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&zone, &move);
  EXPECT_FALSE(move.isAccepted());  // never takes the drop
  QDragLeaveEvent leave;
  QApplication::sendEvent(&zone, &leave);
  EXPECT_FALSE(zone.isTicking());
  // More time passes after the drag has left, and the unchanged 15 shows that no further step is
  // taken.
  t.clock().advance(std::chrono::milliseconds(100));
  EXPECT_EQ(area.verticalScrollBar()->value(), 15);
}

TEST(SmallViews, CellMappingLabelOnlyWithShowMappings) {
  TestEnv t;
  CellFrameConfig config;
  config.filled = true;
  config.mappingLabel = [](Brightness) { return new QLabel("C3"); };
  // Both frames use the same config with a label builder. This one is made before showMappings is
  // turned on, so it gets no mapping view.
  CellFrame hidden(*t.env, config);
  EXPECT_EQ(hidden.mappingView(), nullptr);
  UiSettings s;
  s.showMappings = true;
  t.env->settings.set(s);
  CellFrame shown(*t.env, config);
  shown.resize(200, 30);
  ASSERT_NE(shown.mappingView(), nullptr);
  // The width is rounded to the nearest pixel, not cut off: a size factor of 1 gives 27 * 1.5 =
  // 40.5, which lround turns into 41 while a plain cast would give 40.
  EXPECT_EQ(shown.mappingView()->width(), static_cast<int>(std::lround(27 * 1.5 * s.globalSizeFactor)));
}

TEST(SmallViews, CellFrameKeepsItsChildrenWhileAnEnterOrLeaveIsHandedToThem) {
  TestEnv t;
  CellFrameConfig config;
  config.handle = [](Brightness) { return new QLabel(">"); };
  config.content = [](const QColor&) { return new QLabel("Scene"); };
  CellFrame frame(*t.env, config);
  frame.resize(200, 30);
  // The pointer enters the frame and its child at once: the child must still be there for its own enter.
  const QPointer<QWidget> content = frame.contentView();
  hover(&frame);
  EXPECT_FALSE(content.isNull());
  testing::unhover(&frame);
  EXPECT_FALSE(content.isNull());
  QCoreApplication::processEvents();
  // The content is asked for anew here, because the frame may replace it once the event has been
  // handed on. What counts is that it has some.
  EXPECT_NE(frame.contentView(), nullptr);
}

TEST(SmallViews, OutlinedTileWaitsOutTheDoubleClickAndGrowsWhenSelected) {
  TestEnv t;
  int taps = 0;
  int doubleTaps = 0;
  OutlinedSelectableTile tile(
      *t.env, false, [&] { ++taps; }, [&] { ++doubleTaps; }, [](const QPen&) { return new QLabel("Unit"); });
  tile.resize(110, 60);
  tile.show();
  // Where alphaF() returns a float, the expected value has to be a float too: 0.2 as a double
  // differs from 0.2f by more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(tile.border().color().alphaF(), 0.2f);
  click(&tile);
  // The first click could still become a double click, so the tap is held back until the
  // double-click interval has passed on the test clock.
  EXPECT_EQ(taps, 0);
  t.clock().advance(std::chrono::milliseconds(QApplication::doubleClickInterval()));
  EXPECT_EQ(taps, 1);
  // A real double click: press, release, double-click, release.
  click(&tile);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), tile.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&tile, &dbl);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), tile.mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&tile, &release);
  // This gives a waiting tap the time to fire. The count stays at 1, so the double click has
  // cancelled the tap its first press had started.
  t.clock().advance(std::chrono::seconds(1));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(doubleTaps, 1);
  tile.setSelected(true);
  t.clock().advance(std::chrono::milliseconds(50));
  // After 50 ms the tile is still growing, and 60 ms later it has reached its full 1.1.
  EXPECT_GT(tile.scale(), 1.0);
  EXPECT_LT(tile.scale(), 1.1);
  t.clock().advance(std::chrono::milliseconds(60));
  EXPECT_DOUBLE_EQ(tile.scale(), 1.1);
  EXPECT_DOUBLE_EQ(tile.border().color().alphaF(), 1.0f);
}

TEST(SmallViews, TitleBarAreaDimsWithTheShellState) {
  TestEnv t;
  platform::ObservableValue<bool> recording{false};
  auto* child = new QLabel("title");
  TitleBarArea area(*t.env, child, &recording);
  // An effect painted inside the child's own effects (pulsing buttons) makes QPainter fail: it is only
  // on while the bar is dimmed.
  auto effectOn = [child] { return child->graphicsEffect() && child->graphicsEffect()->isEnabled(); };
  EXPECT_DOUBLE_EQ(area.childOpacity(), 1.0);
  EXPECT_FALSE(effectOn());
  t.env->titleBarAreaActive.set(false);
  EXPECT_DOUBLE_EQ(area.childOpacity(), 0.4);
  // The next check casts the effect and uses it, so the test stops here if there is none.
  ASSERT_TRUE(effectOn());
  EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(child->graphicsEffect())->opacity(), 0.4);
  t.env->titleBarAreaActive.set(true);
  EXPECT_FALSE(effectOn());
  // The bar is made inactive again to show that this alone brings no highlight. Recording then
  // adds it and starts the shared blink clock, which has to stop when the recording ends.
  t.env->titleBarAreaActive.set(false);
  EXPECT_FALSE(area.showsRecordingHighlight());
  recording.set(true);
  EXPECT_TRUE(area.showsRecordingHighlight());
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  recording.set(false);
  EXPECT_FALSE(t.env->blinkClock().isTicking());
}

TEST(PickerFormulas, MidiChannelEntriesAndInputMonitoringOptions) {
  const auto entries =
      midiChannelEntries("All", HelpItem::titledOnly("x").described("Accepts input from all MIDI channels"));
  // One entry for all channels comes before the sixteen single ones. Its value is empty, and the
  // others count from 0 while their labels count from 1: "Channel 16" has the value 15.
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
  // Without help from the caller the title falls back to the label.
  EXPECT_EQ(midiChannelEntries("Original", std::nullopt)[0].help.title, "Original");

  const auto& options = inputMonitoringOptions();
  // The order is checked as well as the values, since options are picked by index here.
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].value, TrackInputMonitoring::off);
  EXPECT_EQ(options[1].value, TrackInputMonitoring::automatic);
  EXPECT_EQ(options[2].value, TrackInputMonitoring::on);
  EXPECT_EQ(options[1].help.title, "Input monitoring auto");
  EXPECT_EQ(options[1].help.level, 4);
  EXPECT_EQ(inputMonitoringHelpItem().tooltip, false);
}

TEST(SmallViewFormulas, PositionStripAndLevelBar) {
  // The position wraps at the length times the third argument, and a missing one works like 1. So
  // 4.5 wraps to 0.5 of 4, which is 0.125, and 6 of 4 * 2 gives 0.75. A negative position wraps
  // from the end: -1 becomes 3 of 4.
  EXPECT_EQ(playbackStripPosition(4.5, 4, 1), 0.125);
  EXPECT_EQ(playbackStripPosition(4.5, 4, std::nullopt), 0.125);
  EXPECT_EQ(playbackStripPosition(6, 4, 2), 0.75);
  EXPECT_EQ(playbackStripPosition(-1, 4, 1), 0.75);
  EXPECT_EQ(levelBarFilledWidth(100, 0.25), 25);
  // A negative width gives an empty bar, and a level above 1 fills it without going past its
  // width.
  EXPECT_EQ(levelBarFilledWidth(-10, 0.5), 0);
  EXPECT_EQ(levelBarFilledWidth(100, 2), 100);
}

}  // namespace
}  // namespace vornakit::ui_kit
