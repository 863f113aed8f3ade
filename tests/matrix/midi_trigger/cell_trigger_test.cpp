// The cell trigger button: its colour and animation rules by state (shared with the painted grid),
// its gestures (a press held back for a double press, momentary press and release, the secondary
// button), the phase it blinks at and what it draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "matrix/cell_trigger_button.h"
#include "matrix/cell_trigger_style.h"
#include "ui_kit/blink_clock.h"
#include "ui_kit/cell_frame.h"

namespace vornakit::matrix {
namespace {

using std::chrono::milliseconds;
using ui_kit::Brightness;

// The state alone picks the animation here, and the opacity and the choice of clock are then
// checked per animation. The painted grid and the button widget share these rules, so a changed
// number alters both.
TEST(CellTriggerStyle, AnimatesActiveAndScheduledStates) {
  EXPECT_EQ(cellTriggerAnimation(CellTriggerState::inactive), CellTriggerAnimation::none);
  EXPECT_EQ(cellTriggerAnimation(CellTriggerState::active), CellTriggerAnimation::falling);
  EXPECT_EQ(cellTriggerAnimation(CellTriggerState::scheduled), CellTriggerAnimation::fastBlinking);
  struct Case {
    CellTriggerAnimation animation;
    double phase;
    double opacity;
  };
  // Falling drops in a straight line from 1.0 to 0.625 over one beat. A whole phase above zero
  // reads as the end of the fall and does not wrap to its start, so both 1.0 and 3.0 give 0.625.
  // Fast blinking does wrap, four times per unit of phase: 1.2 * 4 = 4.8, the fraction is 0.8, and
  // 1 - 0.8 leaves 0.2.
  for (const auto& c : std::vector<Case>{{CellTriggerAnimation::none, 0.3, 1.0},
                                         {CellTriggerAnimation::falling, 0.0, 1.0},
                                         {CellTriggerAnimation::falling, 1.0, 0.625},
                                         {CellTriggerAnimation::falling, 3.0, 0.625},
                                         {CellTriggerAnimation::fastBlinking, 0.0, 1.0},
                                         {CellTriggerAnimation::fastBlinking, 0.125, 0.5},
                                         {CellTriggerAnimation::fastBlinking, 1.2, 0.2}}) {
    EXPECT_NEAR(cellTriggerIconOpacity(c.animation, c.phase), c.opacity, 1e-9) << c.phase;
  }
  // Fast blinking keeps the app-wide rhythm; falling follows the owner's beat when it has one.
  EXPECT_TRUE(cellTriggerUsesBlinkClock(CellTriggerAnimation::fastBlinking, true));
  // Without a beat from its owner a falling icon needs the blink clock, or nothing would move its
  // phase.
  EXPECT_TRUE(cellTriggerUsesBlinkClock(CellTriggerAnimation::falling, false));
  EXPECT_FALSE(cellTriggerUsesBlinkClock(CellTriggerAnimation::falling, true));
  // A still icon must not ask for the clock even when it has no beat, since that would keep the
  // clock ticking for nothing.
  EXPECT_FALSE(cellTriggerUsesBlinkClock(CellTriggerAnimation::none, false));
}

// Red needs both the accent and a state other than inactive, and then wins over whatever the cell
// colour is. Otherwise a missing cell colour gives the theme's icon colour, the theme's default
// cell colour gives its primary colour, and other cells get white or black, whichever contrasts.
TEST(CellTriggerStyle, IconColourByAccentCellColourAndTheme) {
  const QColor red = ui_kit::kMappingHighlightRed;
  const QColor darkCell(30, 30, 90), lightCell(240, 230, 120);
  for (auto brightness : {Brightness::dark, Brightness::light}) {
    const auto theme = ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness);
    SCOPED_TRACE(brightness == Brightness::dark ? "dark theme" : "light theme");
    struct Case {
      const char* what;
      CellTriggerState state;
      bool accent;
      std::optional<QColor> cell;
      QColor expected;
    };
    // The accented inactive rows matter as much as the red ones: on the dark cell they expect
    // white and without a cell colour the theme's icon colour, so an accent by itself never turns
    // the icon red.
    const std::vector<Case> cases = {
        {"recording, active", CellTriggerState::active, true, darkCell, red},
        {"recording, scheduled, on a light cell", CellTriggerState::scheduled, true, lightCell, red},
        {"recording, scheduled, no cell colour", CellTriggerState::scheduled, true, std::nullopt, red},
        {"accent but inactive", CellTriggerState::inactive, true, darkCell, QColor(255, 255, 255)},
        {"playing, no accent: no red", CellTriggerState::active, false, darkCell, QColor(255, 255, 255)},
        {"light cell", CellTriggerState::scheduled, false, lightCell, QColor(0, 0, 0)},
        {"the theme's default cell colour", CellTriggerState::active, false, theme.cellFallback,
         theme.colors.primary},
        {"no cell colour", CellTriggerState::active, false, std::nullopt, theme.icon},
        {"no cell colour, inactive", CellTriggerState::inactive, true, std::nullopt, theme.icon},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      // Comparing rgba() values compares the 8-bit channels. QColor's own equality also looks at
      // the colour model and the 16-bit components, so two colours that look alike could differ.
      EXPECT_EQ(cellTriggerIconColor(c.state, c.accent, c.cell, theme).rgba(), c.expected.rgba());
    }
    // The text colour function takes neither state nor accent, so a text follows the contrast with
    // its cell and has no way to become red.
    EXPECT_EQ(cellTriggerTextColor(darkCell, theme).rgba(), QColor(255, 255, 255).rgba());
    EXPECT_EQ(cellTriggerTextColor(lightCell, theme).rgba(), QColor(0, 0, 0).rgba());
  }
}

// A real double click as the platform delivers it: press, release, double click, release.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  // The centre is inside the widget at whatever size it has, so a release sent from here counts as
  // a release on the button.
  const QPointF pos(w->width() / 2.0, w->height() / 2.0);
  // Qt reports the buttons still held after the event. On a release the one button is already up,
  // so the set is empty, while a press or double click includes it.
  const Qt::MouseButtons buttons =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}
void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonPress, button);
  sendMouse(w, QEvent::MouseButtonRelease, button);
}
void doubleClick(QWidget* w) {
  click(w);
  // Qt sends the double click event in place of the second press, so a widget that handles only
  // press events would miss half of a fast pair.
  sendMouse(w, QEvent::MouseButtonDblClick);
  sendMouse(w, QEvent::MouseButtonRelease);
}

// Time moves in these tests only when they advance the manual clock, so held-back presses and
// blinking can be checked without waiting. The callbacks append to one list, which shows both what
// ran and in which order.
class CellTriggerButtons : public ::testing::Test {
 protected:
  // The cast is unchecked and relies on the test environment having been built with a manual
  // clock.
  ui_kit::ManualClock& clock() { return static_cast<ui_kit::ManualClock&>(env->clock()); }
  // Read from the application, because the setting differs between platforms and a fixed number
  // would put the advances on the wrong side of the wait.
  milliseconds interval() const { return milliseconds(QApplication::doubleClickInterval()); }
  std::unique_ptr<CellTriggerButton> button(CellTriggerButtonConfig config) {
    // Tests about gestures need not name an icon: an empty one becomes stop, while an icon that
    // was given is kept.
    config.content.icon = config.content.icon.value_or(ui_kit::Icon::stop);
    auto b = std::make_unique<CellTriggerButton>(*env, std::move(config));
    b->resize(24, 24);
    return b;
  }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  std::vector<std::string> fired;
  std::function<void()> record(std::string what) {
    // The text is copied into the callback, but the list is reached through the fixture, which
    // outlives the buttons that the test bodies hold.
    return [this, what] { fired.push_back(what); };
  }
};

TEST_F(CellTriggerButtons, WithADoublePressASinglePressWaitsAndADoubleClickDropsIt) {
  auto b = button({.onPress = record("press"), .onDoublePress = record("double")});
  click(b.get());
  EXPECT_TRUE(fired.empty());
  // The two advances bracket the deadline: one millisecond short of the interval nothing may have
  // run, and the next two milliseconds end one past it.
  clock().advance(interval() - milliseconds(1));
  EXPECT_TRUE(fired.empty());
  clock().advance(milliseconds(2));
  EXPECT_EQ(fired, std::vector<std::string>{"press"});

  fired.clear();
  doubleClick(b.get());
  // Three intervals are far more than the first press would have waited, so a press that was
  // merely delayed and not dropped would show up after the double.
  clock().advance(interval() * 3);
  EXPECT_EQ(fired, std::vector<std::string>{"double"});
}

// The action is fixed when the press is made, not when the wait ends. Looking it up late would run
// "stop" for a user who pressed a button showing play.
TEST_F(CellTriggerButtons, AWaitingPressSurvivesARebuildAndRunsWhatWasShown) {
  auto b = button({.onPress = record("play"), .onDoublePress = record("panic")});
  click(b.get());
  // The host reports the slot playing before the interval is out: the button now stops.
  b->setConfig(
      {.onPress = record("stop"), .onDoublePress = record("panic"), .state = CellTriggerState::active});
  clock().advance(interval() + milliseconds(1));
  EXPECT_EQ(fired, std::vector<std::string>{"play"});
  // A double click completed after a rebuild still drops the waiting press.
  fired.clear();
  click(b.get());
  b->setConfig(
      {.onPress = record("stop"), .onDoublePress = record("panic"), .state = CellTriggerState::active});
  // The rebuild falls between the two halves of the double click. The button must still know that
  // a press is waiting, or "play" would run as well as "panic".
  sendMouse(b.get(), QEvent::MouseButtonDblClick);
  sendMouse(b.get(), QEvent::MouseButtonRelease);
  clock().advance(interval() * 2);
  EXPECT_EQ(fired, std::vector<std::string>{"panic"});
}

TEST_F(CellTriggerButtons, WithoutADoublePressEachPressActsAtOnce) {
  auto b = button({.onPress = record("press")});
  click(b.get());
  EXPECT_EQ(fired, std::vector<std::string>{"press"});
  fired.clear();
  // With no double press to wait for, the double click event counts as an ordinary press, so fast
  // tapping loses nothing: one "press" from the click and one from the second half.
  doubleClick(b.get());
  EXPECT_EQ(fired, (std::vector<std::string>{"press", "press"}));
  // A release outside the button is no press.
  fired.clear();
  sendMouse(b.get(), QEvent::MouseButtonPress);
  // The button is 24 by 24, so (100, 100) lies well outside it. The event is built by hand because
  // sendMouse aims at the centre.
  QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(100, 100), b->mapToGlobal(QPointF(100, 100)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b.get(), &outside);
  EXPECT_TRUE(fired.empty());
}

TEST_F(CellTriggerButtons, MomentaryActsOnPressAndReleaseAndSecondaryOnTheRightButton) {
  auto b = button({.onPress = record("press"),
                   .onSecondary = record("secondary"),
                   .pressOnPointerDown = true,
                   .onRelease = record("release")});
  // The list is checked between press and release, since checking only at the end could not tell
  // an action on press from one on release.
  sendMouse(b.get(), QEvent::MouseButtonPress);
  EXPECT_EQ(fired, std::vector<std::string>{"press"});
  sendMouse(b.get(), QEvent::MouseButtonRelease);
  EXPECT_EQ(fired, (std::vector<std::string>{"press", "release"}));
  fired.clear();
  // The right button must not set off the momentary pair, although this button acts on pointer
  // down. The later advance shows that no held-back action follows either.
  click(b.get(), Qt::RightButton);
  EXPECT_EQ(fired, std::vector<std::string>{"secondary"});
  clock().advance(interval() * 2);
  EXPECT_EQ(fired, std::vector<std::string>{"secondary"});
}

TEST_F(CellTriggerButtons, BlinkAtTheirAnimationsPhase) {
  // The button is handed a pointer to this stream, so the stream is declared first and outlives
  // it.
  ui_kit::PhaseStream beat;
  // Inactive: still, and nothing ticks for it.
  auto b = button({.state = CellTriggerState::inactive, .phase = &beat});
  EXPECT_FALSE(env->blinkClock().isTicking());
  EXPECT_EQ(b->iconOpacity(), 1.0);

  // Active falls with the owner's beat.
  b->setConfig({.state = CellTriggerState::active, .phase = &beat});
  EXPECT_FALSE(env->blinkClock().isTicking());
  beat.set(1.0);
  EXPECT_NEAR(b->iconOpacity(), 0.625, 1e-9);
  // Half a beat gives half the fall: 1 - 0.375 * 0.5 = 0.8125.
  beat.set(0.5);
  EXPECT_NEAR(b->iconOpacity(), 0.8125, 1e-9);

  // Scheduled blinks fast by the blink clock, whatever the beat does.
  b->setConfig({.content = {.icon = ui_kit::Icon::stop},
                .state = CellTriggerState::scheduled,
                .accent = true,
                .phase = &beat});
  EXPECT_TRUE(env->blinkClock().isTicking());
  clock().advance(milliseconds(150));
  const double phase = b->phase();
  // The bounds keep the phase inside the first fast blink, which wraps at 0.25. Past the wrap the
  // opacity would jump back up and the check for a visibly faded icon below could fail.
  EXPECT_GT(phase, 0.1);
  EXPECT_LT(phase, 0.25);
  EXPECT_NEAR(b->iconOpacity(), cellTriggerIconOpacity(CellTriggerAnimation::fastBlinking, phase), 1e-9);
  EXPECT_LT(b->iconOpacity(), 0.99);
  // Moving the beat must leave the phase alone, which shows that a scheduled button no longer
  // listens to it even though it was given one.
  beat.set(0.0);
  EXPECT_EQ(b->phase(), phase);
  // A rebuild in the same state keeps the blink running where it was.
  b->setConfig(
      {.content = {.icon = ui_kit::Icon::stop}, .state = CellTriggerState::scheduled, .accent = false});
  // This rebuild also drops the accent and the beat, yet the phase stays. Restarting it would make
  // the icon flash at each update from the host.
  EXPECT_EQ(b->phase(), phase);
  clock().advance(milliseconds(100));
  EXPECT_GT(b->phase(), phase);

  // Drawn still: no blinking, and the clock may stop.
  env->stillDisplay.set(true);
  EXPECT_EQ(b->iconOpacity(), 1.0);
  EXPECT_FALSE(env->blinkClock().isTicking());
  // Blinking is allowed again before the button is destroyed, so the last check is about
  // destruction releasing the clock and not about the still display.
  env->stillDisplay.set(false);
  b.reset();
  EXPECT_FALSE(env->blinkClock().isTicking());
}

// Pixels within a small distance of `color`, drawn at least half opaque over `background`.
int pixelsNear(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      // The distance is the sum of the three channel differences and ignores alpha. Being off by
      // 13 in each channel gives 39 and counts, while a total of 40 does not.
      if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
              std::abs(p.blue() - color.blue()) <
          40)
        ++count;
    }
  }
  return count;
}

QImage painted(ui_kit::UiEnvironment& env, const CellTriggerContent& content, CellTriggerState state,
               bool accent, std::optional<QColor> cell, double phase, const QColor& background) {
  QImage image(48, 48, QImage::Format_ARGB32);
  // The background is laid down first because a faded icon blends with what is already there. The
  // cell colour passed to the painting routine only steers the choice of colours.
  image.fill(background);
  QPainter painter(&image);
  paintCellTrigger(painter, QRectF(0, 0, 48, 48), env, content, state, accent, cell, phase);
  return image;
}

TEST_F(CellTriggerButtons, TheWidgetAndTheGridDrawWithTheSameRoutine) {
  const QColor cell(30, 30, 90);
  const CellTriggerContent stop{.icon = ui_kit::Icon::stop};
  // Scheduled while recording: red; playing: white on the dark cell.
  const QImage recording = painted(*env, stop, CellTriggerState::scheduled, true, cell, 1.0, cell);
  EXPECT_GT(pixelsNear(recording, ui_kit::kMappingHighlightRed), 40);
  const QImage playing = painted(*env, stop, CellTriggerState::active, false, cell, 0.0, cell);
  EXPECT_EQ(pixelsNear(playing, ui_kit::kMappingHighlightRed), 0);
  EXPECT_GT(pixelsNear(playing, Qt::white), 40);
  // Half-way through a fast blink the icon is faint: no pixel reaches the full red.
  const QImage faint = painted(*env, stop, CellTriggerState::scheduled, true, cell, 0.125, cell);
  EXPECT_EQ(pixelsNear(faint, ui_kit::kMappingHighlightRed), 0);
  // At phase 0.125 the opacity is 0.5, so the icon's pixels should match red at half opacity over
  // the cell. This tells a faded icon from one that was not drawn at all.
  EXPECT_GT(pixelsNear(faint, ui_kit::laidOver(ui_kit::withOpacity(ui_kit::kMappingHighlightRed, 0.5), cell)),
            40);
  // A text stands in for the icon, bold, black on a light cell.
  const QImage text =
      painted(*env, {.icon = ui_kit::Icon::stop, .text = QStringLiteral("3")}, CellTriggerState::active,
              false, QColor(240, 230, 120), 1.0, QColor(240, 230, 120));
  EXPECT_GT(pixelsNear(text, Qt::black), 10);

  // The widget paints the same image through the same routine.
  auto b = button({.content = stop, .state = CellTriggerState::scheduled, .accent = true, .cellColor = cell});
  // The fixture makes buttons 24 pixels wide, and the images can only be equal at the same size.
  b->resize(48, 48);
  QImage grabbed(48, 48, QImage::Format_ARGB32);
  grabbed.fill(cell);
  // Leaving out the window background flag keeps the widget from covering the filled cell colour.
  // The new button stands at the start of its blink, where it is as opaque as at phase 1.0, so the
  // images can match exactly.
  b->render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(grabbed, recording);
}

// Every look of the button in both themes, on the theme's default cell, a dark and a light cell, saved
// as $VORNAKIT_TEST_OUTPUT/matrix/cell_trigger_<theme>.png for people to look at. Red shows exactly
// where a recording slot's button is active or scheduled (drawn at the top of its blink).
TEST(CellTriggerGallery, RedOnlyWhereARecordingButtonIsActiveOrScheduled) {
  struct Tile {
    CellTriggerContent content;
    CellTriggerState state;
    bool accent;
  };
  // The last tile has a text and no icon, with the accent and an active state. It is the case that
  // shows the red belongs to icons and not to texts.
  const std::vector<Tile> tiles = {
      {{.icon = ui_kit::Icon::play}, CellTriggerState::inactive, false},
      {{.icon = ui_kit::Icon::autoPlay}, CellTriggerState::inactive, false},
      {{.icon = ui_kit::Icon::stop}, CellTriggerState::active, false},
      {{.icon = ui_kit::Icon::stop}, CellTriggerState::scheduled, false},
      {{.icon = ui_kit::Icon::record}, CellTriggerState::active, true},
      {{.icon = ui_kit::Icon::record}, CellTriggerState::scheduled, true},
      {{.icon = ui_kit::Icon::record}, CellTriggerState::inactive, true},
      {{.text = QStringLiteral("3")}, CellTriggerState::active, true},
  };
  const int side = 40;
  QString dir = qEnvironmentVariable("VORNAKIT_TEST_OUTPUT", QDir::tempPath()) + "/matrix";
  // Saving does not create directories, so the folder has to exist before the sheet is written.
  QDir().mkpath(dir);
  for (auto brightness : {Brightness::dark, Brightness::light}) {
    auto env = ui_kit::UiEnvironment::forTests();
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    const auto& theme = env->currentTheme();
    const std::vector<QColor> cells = {theme.cellFallback, QColor(30, 30, 90), QColor(240, 230, 120)};
    // One column per tile and one row per cell colour: eight tiles of 40 pixels and three rows
    // make a sheet of 320 by 120.
    QImage sheet(side * static_cast<int>(tiles.size()), side * static_cast<int>(cells.size()),
                 QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (std::size_t row = 0; row < cells.size(); ++row) {
      for (std::size_t column = 0; column < tiles.size(); ++column) {
        const QRectF rect(static_cast<double>(column) * side, static_cast<double>(row) * side, side, side);
        // A new QImage of this size holds undefined pixels, so each tile is filled before drawing.
        // The fills together cover the whole sheet.
        painter.fillRect(rect, cells[row]);
        const auto& t = tiles[column];
        paintCellTrigger(painter, rect, *env, t.content, t.state, t.accent, cells[row], 0.0);
      }
    }
    // Painting has to be finished before the sheet is saved and cut into tiles.
    painter.end();
    const QString name = brightness == Brightness::dark ? "dark" : "light";
    EXPECT_TRUE(sheet.save(dir + "/cell_trigger_" + name + ".png"));
    for (std::size_t row = 0; row < cells.size(); ++row) {
      for (std::size_t column = 0; column < tiles.size(); ++column) {
        const auto& t = tiles[column];
        SCOPED_TRACE(name.toStdString() + " row " + std::to_string(row) + " tile " + std::to_string(column));
        const QImage tile =
            sheet.copy(static_cast<int>(column) * side, static_cast<int>(row) * side, side, side);
        // Derived from the tile's own fields and not listed by hand, so a tile added above gets
        // its expectation without further work.
        const bool red = t.content.icon && t.accent && t.state != CellTriggerState::inactive;
        EXPECT_EQ(pixelsNear(tile, ui_kit::kMappingHighlightRed) > 20, red);
        // Something is drawn in every tile.
        EXPECT_LT(pixelsNear(tile, cells[row]), side * side - 20);
      }
    }
  }
}

}  // namespace
}  // namespace vornakit::matrix
