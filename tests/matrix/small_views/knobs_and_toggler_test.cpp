// The pan and play-rate knobs (mappings, labels, host values out of range) and the pane toggler's
// stores against the app's settings state.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "matrix/matrix_knobs.h"
#include "matrix/pane_toggler.h"
#include "shots.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/pane_visibility.h"
#include "ui_kit/styling.h"

namespace vornakit::matrix {
namespace {

// Positions follow (pan + 1) / 2, so pan -0.5 gives 0.25. The label shows the distance from the
// centre in percent: -0.004 is 0.4 percent to the left, which rounds to "0%L", while "center"
// belongs to the exact middle.
TEST(PanKnob, MapsPanToPositionAndLabelsBothSides) {
  struct Case {
    double pan, position;
    const char* label;
  };
  const Case cases[] = {
      {-1.0, 0.0, "100%L"}, {-0.5, 0.25, "50%L"}, {0.0, 0.5, "center"},
      {0.5, 0.75, "50%R"},  {1.0, 1.0, "100%R"},  {-0.004, 0.498, "0%L"},  // rounds, but is not the centre
      {3.0, 1.0, "100%R"},  {-7.0, 0.0, "100%L"},                          // host values clamped first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pan);
    EXPECT_NEAR(panKnobPosition(c.pan), c.position, 1e-12);
    EXPECT_EQ(panKnobLabel(panKnobPosition(c.pan)), c.label);
    // The way back yields the clamped pan, so a host value of 3.0 returns as 1.0.
    EXPECT_NEAR(panAtKnobPosition(c.position), std::clamp(c.pan, -1.0, 1.0), 1e-12);
  }
  // NaN needs a case of its own, because std::clamp would let it through. It lands on the centre.
  EXPECT_DOUBLE_EQ(panKnobPosition(std::numeric_limits<double>::quiet_NaN()), 0.5);
}

// Rates from 0.25 to 1 fill the lower half and rates from 1 to 4 the upper. 0.625 is halfway
// through the first range and gives 0.25; 2.5 is halfway through the second and gives 0.75.
TEST(PlayRateKnob, PutsOneInTheMiddleAndMapsBothHalvesLinearly) {
  struct Case {
    double rate, position;
    const char* label;
  };
  const Case cases[] = {
      {0.25, 0.0, "0.25x"}, {0.625, 0.25, "0.63x"}, {1.0, 0.5, "1.00x"},
      {2.5, 0.75, "2.50x"}, {4.0, 1.0, "4.00x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_DOUBLE_EQ(playRateKnobPosition(c.rate), c.position);
    EXPECT_DOUBLE_EQ(playRateAtKnobPosition(c.position), c.rate);
    // 0.625 lies exactly between two hundredths and has to print as "0.63x"; a formatter that
    // rounds ties to even would give 0.62.
    EXPECT_EQ(playRateKnobLabel(c.position), c.label);
  }
  // Out of range from the host: at the ends, never past them.
  EXPECT_DOUBLE_EQ(playRateKnobPosition(0.0), 0.0);
  EXPECT_DOUBLE_EQ(playRateKnobPosition(-3.0), 0.0);
  EXPECT_DOUBLE_EQ(playRateKnobPosition(100.0), 1.0);
  // Infinity is not clamped to the end as 100 is: it goes to the middle, the position of the
  // normal rate.
  EXPECT_DOUBLE_EQ(playRateKnobPosition(std::numeric_limits<double>::infinity()), 0.5);
}

TEST(ValueKnobs, ReportMappedValuesAndThePlayRateKnobWithoutAnOperationIsDisabled) {
  auto env = ui_kit::UiEnvironment::forTests();
  // Declared before the knobs, whose callbacks hold references to these vectors.
  std::vector<double> pans, rates;
  std::unique_ptr<ValueKnob> pan(ValueKnob::pan(*env, 2.0, [&](double p) { pans.push_back(p); }));
  // The knob's config works in positions from 0 to 1, while the factory and callback work in pan
  // values. The pan of 2.0 is clamped to 1.0, which is position 1.0.
  EXPECT_DOUBLE_EQ(pan->knobConfig().value, 1.0);
  EXPECT_DOUBLE_EQ(pan->knobConfig().resetValue, 0.5);
  EXPECT_EQ(pan->knobConfig().formatLabel(0.25), "50%L");
  EXPECT_EQ(pan->knobConfig().color, ui_kit::surfaceColorForLevel(env->uiSettings(), env->currentTheme(), 2));
  // Calling the config's callback directly takes the place of a drag: position 0.25 must be
  // reported as pan -0.5.
  pan->knobConfig().onChanged(0.25);
  EXPECT_EQ(pans, std::vector{-0.5});
  // setValue takes a pan, not a position, so -0.5 is stored as 0.25.
  pan->setValue(-0.5);
  EXPECT_DOUBLE_EQ(pan->knobConfig().value, 0.25);

  std::unique_ptr<ValueKnob> rate(ValueKnob::playRate(*env, 1.0, [&](double r) { rates.push_back(r); }));
  EXPECT_TRUE(rate->isEnabled());
  rate->knobConfig().onChanged(0.75);
  EXPECT_EQ(rates, std::vector{2.5});
  // Without a callback the knob is disabled but still shows its rate, here 8.0 clamped to the
  // upper end.
  std::unique_ptr<ValueKnob> fixed(ValueKnob::playRate(*env, 8.0, nullptr));
  EXPECT_FALSE(fixed->isEnabled());
  EXPECT_DOUBLE_EQ(fixed->knobConfig().value, 1.0);

  // The colour follows the theme.
  env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), ui_kit::Brightness::light));
  EXPECT_EQ(pan->knobConfig().color, ui_kit::surfaceColorForLevel(env->uiSettings(), env->currentTheme(), 2));
}

// The settings are changed before the toggler is built, so it starts from them. The toggler is the
// last member and is therefore destroyed first, while the environment and container it was given
// still exist.
struct TogglerFixture {
  TogglerFixture() {
    // Every pane shown but the track area, so that hiding the other three matrix panes is the last straw.
    auto settings = container.read(ui_kit::settingsStateProvider);
    settings.rondelay.showTrackPane = false;
    container.set(ui_kit::settingsStateProvider, settings);
    toggler = std::make_unique<PaneToggler>(*env, container);
  }
  model::Settings settings() { return container.read(ui_kit::settingsStateProvider); }
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::ProviderContainer container;
  std::unique_ptr<PaneToggler> toggler;
};

TEST(PaneToggler, EachTileFlipsItsOneSettingWithItsOwnTexts) {
  TogglerFixture f;
  struct Case {
    const char* title;
    const char* description;
  };
  const Case texts[] = {
      {"Scenes", "Shows hides the scene column."},
      {"Master output", "Shows or hides the master output control panel."},
      {"Matrix", "Shows or hides the Matrix, which contains all the slots with clips."},
      {"Track area", "Shows or hides the track control panel for each column."},
      {"Inspector",
       "Shows or hides the inspector. The inspector shows settings for the currently selected item."},
      {"Info panel",
       "Shows or hides the info panel. If you hide the info panel, help will by default be shown as tooltip. "
       "This "
       "can be changed in the settings."},
  };
  // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(paneTiles().size(), std::size(texts));
  for (std::size_t i = 0; i < paneTiles().size(); ++i) {
    const auto& tile = paneTiles()[i];
    SCOPED_TRACE(tile.title);
    EXPECT_STREQ(tile.title, texts[i].title);
    EXPECT_STREQ(tile.description, texts[i].description);
    auto* view = f.toggler->tile(static_cast<int>(i));
    const auto before = f.settings();
    auto expected = before;
    // The accessor returns a reference into the settings it is given. Flipping flag therefore
    // edits expected, which then serves as the full state to compare with after the click.
    bool& flag = tile.setting(expected);
    EXPECT_EQ(view->isOn(), flag);
    flag = !flag;
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(f.settings(), expected);  // exactly that one flag changed
    EXPECT_EQ(view->isOn(), flag);
    EXPECT_EQ(f.container.read(ui_kit::paneVisibilityProvider), ui_kit::paneVisibilityFor(expected));
    // Toggling back restores the starting state, so every tile is tested with the same panes shown
    // and no flip hides the last matrix pane.
    view->toggle();
    EXPECT_EQ(f.settings(), before);
  }
}

TEST(PaneToggler, AChangeThatHidesEveryMatrixPaneIsDropped) {
  TogglerFixture f;
  f.toggler->tile(0)->toggle();  // scenes off
  f.toggler->tile(1)->toggle();  // master output off
  const auto before = f.settings();
  ASSERT_TRUE(before.rondelay.showMatrixPane);
  // With the track area already off from the fixture, this would leave no matrix pane. The whole
  // change is dropped, so both the stored settings and the tile must stay as they were.
  f.toggler->tile(2)->toggle();  // the matrix was the last pane of the page
  EXPECT_EQ(f.settings(), before);
  EXPECT_TRUE(f.toggler->tile(2)->isOn());
  f.toggler->tile(4)->toggle();  // the inspector is not a matrix pane
  EXPECT_FALSE(f.settings().main.showSidePane);
}

TEST(PaneToggler, IsEightyWideInColumnsOfOneTwoOneWithUpperTilesTwiceAsHigh) {
  TogglerFixture f;
  // At 80 wide, columns of one, two and one come to about 20, 40 and 20. The tolerances below
  // leave room for gaps and for rounding to whole pixels, which an odd height such as 61 forces.
  f.toggler->resize(PaneToggler::kWidth, 61);
  f.toggler->show();
  EXPECT_EQ(f.toggler->width(), 80);
  const QRect scenes = f.toggler->tile(0)->geometry(), master = f.toggler->tile(1)->geometry();
  const QRect matrix = f.toggler->tile(2)->geometry(), inspector = f.toggler->tile(4)->geometry();
  EXPECT_NEAR(matrix.width(), 2 * scenes.width(), 2);
  EXPECT_NEAR(inspector.width(), scenes.width(), 1);
  EXPECT_NEAR(scenes.height(), 2 * master.height(), 2);
  EXPECT_LT(scenes.x(), matrix.x());
  EXPECT_LT(matrix.x(), inspector.x());
  EXPECT_LT(scenes.y(), master.y());
}

TEST(SmallViews, KnobAndTogglerScreenshots) {
  for (const auto brightness : {ui_kit::Brightness::dark, ui_kit::Brightness::light}) {
    TogglerFixture f;
    f.env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    QWidget frame;
    ui_kit::applyThemePalette(&frame, f.env->currentTheme());
    auto* row = new QHBoxLayout(&frame);
    row->addWidget(ValueKnob::pan(*f.env, -0.3, [](double) {}));
    row->addWidget(ValueKnob::playRate(*f.env, 2.0, [](double) {}));
    // The null callback puts the disabled look of the knob in the picture as well.
    row->addWidget(ValueKnob::playRate(*f.env, 1.0, nullptr));
    f.toggler->setFixedHeight(44);
    // The frame becomes the toggler's parent and deletes it, so the fixture has to give up
    // ownership or the toggler would be deleted twice. The frame is declared after f and goes
    // first, while the environment and container are still alive.
    row->addWidget(f.toggler.release());
    frame.resize(260, 60);
    frame.show();
    testing::saveShot(&frame, "knobs_and_pane_toggler", brightness);
  }
}

}  // namespace
}  // namespace vornakit::matrix
