// Renders every control of the kit's first part to PNG (kept under $VORNAKIT_TEST_OUTPUT/ui_kit/) and checks
// the pixels that carry meaning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/cell_frame.h"
#include "ui_kit/click_sound_help.h"
#include "ui_kit/clickable_label.h"
#include "ui_kit/controller_connection_label.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/id_badge.h"
#include "ui_kit/logos.h"
#include "ui_kit/module_card.h"
#include "ui_kit/nav_rail_button.h"
#include "ui_kit/painters.h"
#include "ui_kit/palette_picker.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/scroll_indicator.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/settings_row.h"
#include "ui_kit/settings_sections.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/styling.h"
#include "ui_kit/styling_views.h"
#include "ui_kit/support/widget_test_support.h"
#include "ui_kit/text_views.h"
#include "ui_kit/title_bar_view.h"
#include "ui_kit/toolbar_icon_button.h"

namespace vornakit::ui_kit {
namespace {

using testing::colorDistance;
using testing::grabImage;
using testing::saveShot;
using testing::TestEnv;

// Fixture that gives a test one environment with a manually advanced clock, and keeps the stages
// it has shown alive until the test ends. That is why a test can go on using its raw pointer to a
// control, to click it or ask for its state, after shoot() has returned.
class Gallery : public ::testing::Test {
 protected:
  // Shows `child` on the theme's background at `size`, renders it and keeps the PNG.
  QImage shoot(const QString& name, QWidget* child, QSize size) {
    // The stage becomes the owner of the child through the layout, so callers pass a
    // heap-allocated widget and must not delete it themselves.
    auto stage = std::make_unique<QWidget>();
    stage->setAutoFillBackground(true);
    QPalette palette = stage->palette();
    // The theme is read at the time of the call, and the tests compare with the same theme colour:
    // a pixel the control leaves unpainted shows this background exactly.
    palette.setColor(QPalette::Window, t.env->currentTheme().background);
    palette.setColor(QPalette::WindowText, t.env->currentTheme().colors.onSurface);
    palette.setColor(QPalette::Base, t.env->currentTheme().colors.surfaceContainerHigh);
    palette.setColor(QPalette::Text, t.env->currentTheme().colors.onSurface);
    stage->setPalette(palette);
    auto* layout = new QVBoxLayout(stage.get());
    // With no margins the child starts at the stage's origin, so a control's own coordinates are
    // also the image's coordinates. A margin here would shift the pixel positions that the tests
    // check.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    stage->resize(size);
    stage->show();
    // The order matters: the first pass delivers the show and layout events, so animations that
    // start on showing are running before the clock moves. The second pass handles what the
    // advance has triggered, and the grab comes last.
    QApplication::processEvents();
    t.clock().advance(std::chrono::milliseconds(200));  // animations settle
    QApplication::processEvents();
    const QImage image = grabImage(stage.get());
    saveShot(image, name);
    // Destroying the stage here would delete the child, leaving callers with a dangling pointer to
    // it.
    stages_.push_back(std::move(stage));
    return image;
  }
  // The coordinates must lie inside the size given to shoot(): for a 150 × 30 shot the last pixel
  // is (149, 29). Beyond it QImage returns an invalid colour.
  QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

  // Declared before stages_ on purpose to be kept in this order: members are destroyed in reverse,
  // so the widgets go first, while the environment they were built with still exists.
  TestEnv t;
  std::vector<std::unique_ptr<QWidget>> stages_;
};

// Builds a cell without progress or badge; tests that need these add them to the returned value.
// The content is a factory and not a widget, because the frame passes in the text colour and the
// label is created with it.
CellFrameConfig cellConfig(std::optional<QColor> color, bool filled, SelectionStatus status) {
  CellFrameConfig c;
  c.color = color;
  c.filled = filled;
  c.selectionStatus = status;
  c.content = [](const QColor& text) {
    auto* label = new FadingLabel("Clip");
    label->setColor(text);
    return label;
  };
  return c;
}

TEST_F(Gallery, CellFrameSelectionTintBadgeAndProgress) {
  UiSettings s;  // fullCell, bottomLine
  t.env->settings.set(s);
  // An opaque colour, so the expected pixels can be worked out by hand in the checks below.
  const QColor clip(30, 120, 200);
  const QImage plain =
      shoot("cell_frame_filled", new CellFrame(*t.env, cellConfig(clip, true, SelectionStatus::unselected)),
            QSize(150, 30));
  const QImage selected =
      shoot("cell_frame_selected", new CellFrame(*t.env, cellConfig(clip, true, SelectionStatus::selected)),
            QSize(150, 30));
  // Selected: the clip colour with white at 0.2 over it.
  EXPECT_LE(colorDistance(at(plain, 100, 15), clip), 2);
  // Worked through per channel, 0.2 of white adds 51 to 0.8 of the clip colour: (30, 120, 200)
  // becomes (75, 147, 211). The tolerance of 2 absorbs rounding in the blend.
  EXPECT_LE(colorDistance(at(selected, 100, 15), laidOver(withOpacity(Qt::white, 0.2), clip)), 2);

  // The source is set to half before the frame is built, so the first picture already shows a
  // running clip.
  CellProgressSource progress{CellProgress{0.5, 1.0}};
  CellFrameConfig playing = cellConfig(clip, true, SelectionStatus::unselected);
  playing.progress = &progress;
  playing.badge = CellBadge{"3", QColor(250, 200, 0), HelpItem::titledOnly("Clips")};
  // Kept in a variable because the bar height and badge are queried after the picture is taken,
  // and again while the bar animates away.
  auto* frame = new CellFrame(*t.env, playing);
  const QImage bottom = shoot("cell_frame_bottom_line", frame, QSize(150, 30));
  // A 2-pixel progress bar along the bottom, filled to half in the progress colour.
  EXPECT_DOUBLE_EQ(frame->progressBarHeight(), 2 * s.globalSizeFactor);
  // Half of 150 pixels is 75, so x = 30 lies in the filled part and x = 120 beyond it. Row 29 is
  // the lowest of the 30 rows and thus inside the bar.
  EXPECT_LE(colorDistance(at(bottom, 30, 29), t.env->currentTheme().progress), 2);
  // A lower bound: the check asks that the unfilled part differs clearly from the progress colour,
  // without fixing what colour it has.
  EXPECT_GT(colorDistance(at(bottom, 120, 29), t.env->currentTheme().progress), 20);
  // The badge, 4 × size factor from the right, on its own colour.
  const QRect badge = frame->badgeView()->geometry();
  // QRect::right() is the last pixel inside the rectangle, hence the extra 1. With a size factor
  // of 1 and a last badge pixel at x = 145, the gap is 150 - 145 - 1 = 4. One pixel of slack
  // allows for rounding with fractional factors.
  EXPECT_LE(std::abs((150 - badge.right() - 1) - 4 * s.globalSizeFactor), 1.0);
  EXPECT_LE(colorDistance(at(bottom, badge.left() + 1, badge.top() + 1), QColor(250, 200, 0)), 2);

  // Stopping the clip hides the bar after the 100 ms animation.
  progress.set(std::nullopt);
  // Half way through the animation the bar must still have some height. The next step brings the
  // total to 110 ms, past the end, where the height has to be exactly 0 and not merely small.
  t.clock().advance(std::chrono::milliseconds(50));
  EXPECT_GT(frame->progressBarHeight(), 0);
  t.clock().advance(std::chrono::milliseconds(60));
  EXPECT_DOUBLE_EQ(frame->progressBarHeight(), 0);
}

TEST_F(Gallery, CellFrameProgressFillAndVerticalBar) {
  UiSettings s;
  // The settings are stored before the frame is built. The size factor is pinned to 1.0 so that
  // the fixed pixel positions further down hold whatever the default factor is.
  s.cellProgressPosition = CellProgressPosition::fullCell;
  s.globalSizeFactor = 1.0;
  t.env->settings.set(s);
  const QColor clip(200, 80, 40);
  CellProgressSource progress{CellProgress{0.5, 1.0}};
  CellFrameConfig playing = cellConfig(clip, true, SelectionStatus::unselected);
  playing.progress = &progress;
  const QImage fill = shoot("cell_frame_progress_fill", new CellFrame(*t.env, playing), QSize(200, 30));
  // Alpha 51 of 255 is 0.2, so black over (200, 80, 40) gives (160, 64, 32). Progress 0.5 of 200
  // pixels ends at x = 100: x = 40 is darkened, while x = 160 keeps the pure clip colour.
  EXPECT_LE(colorDistance(at(fill, 40, 26), laidOver(QColor(0, 0, 0, 51), clip)), 2);
  EXPECT_LE(colorDistance(at(fill, 160, 26), clip), 2);

  // Changes the same settings object, so the size factor of 1.0 carries over. The first frame is
  // still alive in its stage, but its image was taken before this point.
  s.cellColorPosition = CellColorPosition::verticalBar;
  s.cellProgressPosition = CellProgressPosition::cursor;
  t.env->settings.set(s);
  const QImage bar =
      shoot("cell_frame_vertical_bar",
            new CellFrame(*t.env, cellConfig(clip, true, SelectionStatus::unselected)), QSize(200, 30));
  EXPECT_LE(colorDistance(at(bar, 1, 15), clip), 2);
  EXPECT_LE(colorDistance(at(bar, 3, 15), clip), 2);
  // Together the three columns bound the bar's width: x = 3 is coloured and x = 6 is not, so it is
  // at least 4 and at most 6 pixels wide.
  EXPECT_GT(colorDistance(at(bar, 6, 15), clip), 20);
  // The clip colour is still given here, but the cell is not filled, so no bar in that colour may
  // appear at the left edge.
  const QImage empty =
      shoot("cell_frame_vertical_bar_empty",
            new CellFrame(*t.env, cellConfig(clip, false, SelectionStatus::unselected)), QSize(200, 30));
  EXPECT_GT(colorDistance(at(empty, 1, 15), clip), 20);
}

TEST_F(Gallery, PaintersProgressPieKnobAndLines) {
  const QColor red(255, 0, 0);
  // PainterView pairs a configuration with a paint function and turns it into a widget, which lets
  // the bare painters go through shoot() like any control.
  auto* pie = new PainterView<ProgressPieConfig>(ProgressPieConfig{red, 0.25}, paintProgressPie);
  const QImage pieImage = shoot("painter_progress_pie", pie, QSize(40, 40));
  const QColor bg = t.env->currentTheme().background;
  // A quarter wedge from the top, clockwise: the top-right quadrant only.
  EXPECT_LE(colorDistance(at(pieImage, 28, 10), laidOver(withOpacity(red, 0.3), bg)), 3);
  // The centre is (20, 20), so these two points lie in the lower left and lower right quadrants. A
  // wedge that ran anticlockwise or started elsewhere would tint one of the four quadrants other
  // than the top right.
  EXPECT_LE(colorDistance(at(pieImage, 10, 28), bg), 1);
  EXPECT_LE(colorDistance(at(pieImage, 28, 28), bg), 1);
  // setConfig() reports whether the configuration changed: equal values give false, a new fraction
  // gives true.
  EXPECT_FALSE(pie->setConfig(ProgressPieConfig{red, 0.25}));
  EXPECT_TRUE(pie->setConfig(ProgressPieConfig{red, 1.0}));

  KnobPainterConfig knob;
  knob.diameter = 60;
  knob.strokeWidth = 6;
  knob.value = 0.5;
  knob.trackColor = QColor(80, 80, 80);
  knob.valueColor = QColor(0, 200, 0);
  knob.indicatorColor = Qt::white;
  knob.discColor = QColor(40, 40, 40);
  knob.centreDisc = true;
  knob.indicator = KnobIndicatorStyle::longLine;
  // paintKnob takes no size, since the diameter is part of its configuration. The lambda drops the
  // size argument that PainterView supplies.
  const QImage knobImage =
      shoot("painter_knob",
            new PainterView<KnobPainterConfig>(
                knob, [](QPainter& p, const KnobPainterConfig& c, QSizeF) { paintKnob(p, c); }),
            QSize(60, 60));
  // Half way: the arc runs from the lower left up to the top; the right side is still track.
  // The arcs run on the bounds' edge, half of the stroke inside.
  EXPECT_LE(colorDistance(at(knobImage, 1, 30), knob.valueColor), 30);
  // Half of the 6-pixel stroke lies inside, so the arc covers columns 0 to 2 and 57 to 59. Columns
  // 1 and 58 are the middle of those bands, and the tolerance of 30 leaves room for smoothed
  // edges.
  EXPECT_LE(colorDistance(at(knobImage, 58, 30), knob.trackColor), 30);
  EXPECT_LE(colorDistance(at(knobImage, 30, 12), Qt::white), 30);  // the indicator points up

  auto mipmap =
      std::make_shared<WaveformMipmap>(WaveformMipmap{1, 4, {0.9, -0.9, 0.2, -0.2, 0.6, -0.6, 0.1, -0.1}});
  // Like the other shots without an expectation, this one leaves a picture to look at and
  // exercises the painting code; a wrong look alone does not fail the test.
  shoot("painter_waveform",
        new PainterView<WaveformPainterConfig>(
            WaveformPainterConfig{mipmap, 0, 0, 4, QColor(100, 180, 255), true, 1}, paintWaveform),
        QSize(200, 60));
  const QImage dots =
      shoot("painter_dotted_line",
            new PainterView<DottedLineConfig>(DottedLineConfig{Qt::white}, paintDottedLine), QSize(100, 4));
  // The dot may be blended with the background at its edge, so its tolerance is wide. The gap at x
  // = 15 has nothing drawn on it and is held to the background almost exactly.
  EXPECT_LE(colorDistance(at(dots, 10, 2), Qt::white), 60);
  EXPECT_LE(colorDistance(at(dots, 15, 2), bg), 1);
  shoot("painter_position_marker",
        new PainterView<PositionMarkerConfig>(PositionMarkerConfig{Qt::yellow, 0.5}, paintPositionMarker),
        QSize(100, 6));
  QFont arcFont("DejaVu Sans");
  // A size in pixels keeps the text the same size whatever the screen's resolution.
  arcFont.setPixelSize(12);
  shoot("painter_text_on_arc",
        new PainterView<TextOnArcConfig>(TextOnArcConfig{"VOLUME", arcFont, Qt::white, 40, 1, -52, -kPi / 4},
                                         paintTextOnArc),
        QSize(120, 120));
}

TEST_F(Gallery, ButtonsAndSelectionList) {
  IconTextButtonConfig icon;
  icon.icon = Icon::close;
  icon.onPressed = [] {};
  auto* closeButton = new IconTextButton(*t.env, icon);
  shoot("icon_button", closeButton, QSize(26, 26));
  IconTextButtonConfig filled;
  filled.text = "Try reloading clips";
  filled.filled = true;
  shoot("text_button_filled", new IconTextButton(*t.env, filled), QSize(200, 30));

  // The configuration is typed by the value, here QString. toSpec() turns it into the form that
  // the view accepts, so the view itself needs no value type.
  SelectionListConfig<QString> config;
  config.values = {"Vari-speed", "Keeping pitch", "Elastique"};
  config.keyOf = [](const QString& v) { return std::optional<QString>(v); };
  config.matches = [](const QString& v, const QString& f) { return v.contains(f, Qt::CaseInsensitive); };
  config.title = [](int, const QString& v) { return new FadingLabel(v); };
  config.initialKey = QString("Keeping pitch");
  config.noneLabel = QString("<Default>");
  // The pointer is null when there is no value to describe, as for the entry labelled by
  // noneLabel, so it has to be tested before use.
  config.detail = [](const QString* v) { return new QLabel(v ? *v : QString("Nothing")); };
  auto* list = new SelectionListView(*t.env, config.toSpec());
  const QImage listImage = shoot("selection_list", list, QSize(400, 260));
  // The highlighted entry is drawn in the selection colour.
  SelectionListEntry* entry = list->entries()[1];
  // Index 1 is "Keeping pitch", the initial key, so entries() counts from the first value and not
  // from the none entry. The colour check below is meaningless unless this holds, hence the
  // assertion that stops the test.
  ASSERT_TRUE(entry->isSelected());
  // The entry's coordinates are mapped to the top-level stage, which is what the image shows. The
  // point sits 3 pixels in from the top right corner, away from the start of the title.
  const QPoint inside = entry->mapTo(list->window(), QPoint(entry->width() - 3, 3));
  EXPECT_LE(colorDistance(at(listImage, inside.x(), inside.y()),
                          laidOver(t.env->currentTheme().selection, t.env->currentTheme().background)),
            3);
  // The counterpart: an entry that is not selected must leave the plain background visible at the
  // same relative position.
  SelectionListEntry* other = list->entries()[0];
  const QPoint outside = other->mapTo(list->window(), QPoint(other->width() - 3, 3));
  EXPECT_LE(colorDistance(at(listImage, outside.x(), outside.y()), t.env->currentTheme().background), 2);
}

TEST_F(Gallery, PropertySectionsTilesAndSwatches) {
  // Starts at a value that no option has, so a click that never reaches the callback cannot pass
  // as a choice.
  int chosen = -1;
  OptionSet<int> set;
  set.first = {0, "Off", std::nullopt, {}};
  set.second = {1, "On", std::nullopt, {}};
  set.trailingA = FixedOption<int>{2, "Auto", std::nullopt, {}};
  // Matches the value of "On", which is why the second tile is expected to be the selected one.
  set.current = 1;
  set.onValue = [&](const int& v) { chosen = v; };
  UiSettings s;
  // Has to be stored before the section is built, because the row builders below are given the
  // settings.
  s.tidyAppearance = false;
  t.env->settings.set(s);
  PropertySection section;
  section.title = "Playback";
  NameRowSpec name;
  name.name = "Verse";
  name.onChanged = [](const QString&) {};
  // Two rows are made by builders and one is plain data that the view turns into a row itself. The
  // option set is captured by value, so the builder has its own copy whenever it is run.
  section.rows = {
      BuiltRowSpec{[this, set](const UiSettings&) {
        return valueEditorRow(*t.env, set.erase(), ValueEditorKind::normal, QString("Mode"));
      }},
      name, BuiltRowSpec{[this](const UiSettings&) {
        return quickActionsRow(*t.env, {{"Quantize", std::nullopt, [] {}}, {"Reverse", std::nullopt, [] {}}});
      }}};
  auto* view = new PropertySectionView(*t.env, section);
  shoot("property_section", view, QSize(320, 200));
  // The kit's widgets carry no meta-object of their own: filter by type.
  std::vector<SelectableTile*> tiles;
  for (QWidget* w : view->findChildren<QWidget*>()) {
    if (auto* tile = dynamic_cast<SelectableTile*>(w)) tiles.push_back(tile);
  }
  // Only the three options are tiles; the two quick actions must not be counted. The assertion
  // also guards the indexing that follows.
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_TRUE(tiles[1]->isSelected());
  EXPECT_NE(tiles[1]->backgroundColor(), tiles[0]->backgroundColor());
  // The tiles come in the order Off, On, Auto, so the third click target is the trailing option
  // with value 2.
  testing::click(tiles[2]);
  EXPECT_EQ(chosen, 2);

  // The centre is checked because the white 2-pixel outline runs along the rim.
  const QImage swatch = shoot(
      "color_swatch", new ColorSwatch(*t.env, QColor(0, 150, 136), 30, QPen(Qt::white, 2)), QSize(30, 30));
  EXPECT_LE(colorDistance(at(swatch, 15, 15), QColor(0, 150, 136)), 2);
}

TEST_F(Gallery, LogosAndShellViews) {
  auto* logo = new RondelayLogo(*t.env, 64, QColor(255, 128, 0));
  ASSERT_TRUE(logo->isValid());
  EXPECT_EQ(logo->accessibleName(), QString("Rondelay logo"));
  const QImage logoImage = shoot("rondelay_logo", logo, QSize(64, 64));
  EXPECT_LE(colorDistance(at(logoImage, 32, 6), QColor(255, 128, 0)), 3);  // a slot dot, tinted
  // This point lies in a gap of the logo, so it shows that the tint colours just the drawn shapes
  // and not the whole square.
  EXPECT_LE(colorDistance(at(logoImage, 32, 20), t.env->currentTheme().background), 2);
  auto* knobwire = new KnobwireLogo(64);
  EXPECT_TRUE(knobwire->isValid());
  shoot("knobwire_logo", knobwire, QSize(64, 64));
  shoot("logo_text", new LogoText(*t.env, "vornakit", t.env->currentTheme().colors.onSurface, 40),
        QSize(220, 50));

  auto* card = new ModuleCard(
      *t.env, {"Rondelay", "Clip launcher", "Launch clips in a matrix.", new RondelayLogo(*t.env, 40),
               QString("New"), QString("Needs REAPER 7"), [] {}});
  // The card was given a callback as its last value, and that makes it clickable.
  EXPECT_TRUE(card->isClickable());
  shoot("module_card", card, QSize(360, 130));
  shoot("id_badge", new IdBadge(*t.env, "7"), QSize(25, 25));
  auto* nav = new NavRailButton(*t.env, Icon::settings, true, [] {});
  nav->setBadge(QString("2"));
  // At 48 pixels wide, x = 46 is near the right edge, where the badge sits. The wide tolerance
  // allows for smoothing around the badge's outline.
  const QImage navImage = shoot("nav_rail_button", nav, QSize(48, 48));
  // The badge, beside its text.
  EXPECT_LE(colorDistance(at(navImage, 46, 6), t.env->currentTheme().colors.error), 40);
  shoot("status_panel", new StatusPanel(*t.env, "Checking if matrix exists...", true), QSize(300, 120));
  int picked = -1;
  auto* palette = new PalettePicker(*t.env, {Qt::red, Qt::green, Qt::blue}, 1, [&](int i) { picked = i; });
  const QImage paletteImage = shoot("palette_picker", palette, QSize(90, 24));
  // The swatch position is asked for after shoot() has sized the picker. It is in the picker's own
  // coordinates, which serve for both the image and the click.
  EXPECT_LE(colorDistance(at(paletteImage, palette->swatchRect(2).center().x(), 10), Qt::blue), 30);
  testing::click(palette, Qt::LeftButton, palette->swatchRect(2).center());
  EXPECT_EQ(picked, 2);

  // The configuration is filled in by a lambda that is called on the spot, so the button can be
  // created inside the initializer list.
  std::vector<QWidget*> left{new IconTextButton(*t.env, [] {
    IconTextButtonConfig c;
    c.icon = Icon::menu;
    c.onPressed = [] {};
    return c;
  }())};
  shoot("title_bar", new TitleBarView(*t.env, left, new QLabel("Vornakit"), {}, false), QSize(400, 32));
  platform::ObservableValue<bool> recording{true};
  auto* area = new TitleBarArea(*t.env, new QLabel("title"), &recording);
  const QImage areaImage = shoot("title_bar_area_recording", area, QSize(200, 30));
  EXPECT_TRUE(area->showsRecordingHighlight());
  // Checks the hue and not an exact colour: red has to exceed blue by more than 40 in the lower
  // right, away from the title.
  EXPECT_GT(at(areaImage, 190, 25).red(), at(areaImage, 190, 25).blue() + 40);
}

TEST_F(Gallery, SettingsRowsAndSmallViews) {
  // The rows are shown with callbacks that ignore their values, since this part is about looks.
  // The list receives raw pointers to freshly created widgets.
  std::vector<QWidget*> rows{
      new SettingsHeadingRow(*t.env, "Layout"),
      new SwitchRow(
          *t.env, "Show toolbar", true, [](bool) {}, std::nullopt),
      new ChoiceSettingsRow(
          *t.env, "Theme mode", {{"light", "Light", {}}, {"dark", "Dark", {}}}, "dark", [](const QString&) {},
          std::nullopt),
      new ChoiceRow(
          *t.env, "Contrast", {{"s", "S", {}}, {"m", "M", {}}, {"l", "L", {}}}, "m", [](const QString&) {},
          std::nullopt),
      new LabelledRow(*t.env, "Overall size", new QLineEdit("0.9"), std::nullopt),
  };
  shoot("settings_rows", new SettingsSectionList(rows), QSize(360, 220));
  shoot("status_chips", new ControllerConnectionLabel(*t.env, false, "nanoKONTROL2", true), QSize(220, 24));
  shoot("display_text", new DisplayText(*t.env, "120.00\nBPM\nhidden", Qt::white), QSize(120, 50));
  shoot("click_sound_help", new ClickSoundHelpBox(*t.env), QSize(420, 260));
  shoot("clickable_label",
        new ClickableLabel(
            *t.env, "Learn more", [] {}, true, std::nullopt),
        QSize(120, 24));
  shoot("titled_section", new TitledSection(*t.env, QString("Sequences"), new QLabel("content"), true),
        QSize(200, 80));
  bool selected = true;
  shoot("outlined_tile",
        new OutlinedSelectableTile(
            *t.env, selected, [] {}, [] {}, [](const QPen&) { return new QLabel("Unit 1"); }),
        QSize(110, 60));
  platform::ObservableValue<std::optional<std::string>> dropped{std::string("clip")};
  auto* holder = new QWidget();
  auto* close = new HoverCloseButton(*t.env, &dropped, holder, holder);
  // The holder has no layout, so the button gets its size by hand.
  close->resize(18, 18);
  // The pointer enters before the holder is shown. The 200 ms that shoot() then advances let the
  // button fade in, which is why the opacity can be compared with exactly 1.0.
  testing::hover(holder);
  shoot("hover_close_button", holder, QSize(40, 24));
  EXPECT_DOUBLE_EQ(close->opacity(), 1.0);
  // A click empties the observed value itself; the button needs no separate callback.
  testing::click(close);
  EXPECT_EQ(dropped.value(), std::nullopt);
  auto* toolbarButton =
      new ToolbarIconButton(*t.env, {Icon::play, Icon::stop, true, true, [] {}, {}, std::nullopt});
  EXPECT_EQ(toolbarButton->shownIcon(), Icon::stop);
  shoot("toolbar_icon_button", toolbarButton, QSize(32, 32));
  auto* blinking = new BlinkingIcon(*t.env, new QLabel("REC"), BlinkMode::pulsating);
  shoot("blinking_icon", blinking, QSize(50, 20));
  // Checked after the shot, since by then the icon has been shown. The blink clock belongs to the
  // environment and not to the icon.
  EXPECT_TRUE(t.env->blinkClock().isTicking());
  auto* toolbar =
      new ToolbarRow(*t.env, new QLabel("Rondelay"), new QLabel("Tempo 120"), new QLabel("Settings"));
  toolbar->setImportantNotification(true);
  shoot("toolbar_row_narrow", toolbar, QSize(600, 32));
  auto* scroll = new QScrollArea();
  auto* content = new QLabel("wide matrix");
  // The content is 1200 pixels wide in a 300-pixel area and starts unscrolled, so there is
  // something left to reach on the right.
  content->setFixedSize(1200, 200);
  scroll->setWidget(content);
  shoot("scroll_indicator_host", scroll, QSize(300, 200));
  auto* indicator =
      new ScrollIndicator(*t.env, scroll, ScrollDirection::right, Qt::white, 30, scroll->viewport());
  // The viewport has its final size after the shot, so the indicator is fitted to it now. It joins
  // a parent that is already visible, and Qt does not show such a child until show() is called.
  indicator->resize(scroll->viewport()->size());
  indicator->show();
  QApplication::processEvents();
  // Grabbed directly, because the scroll area already belongs to a stage and shoot() would move it
  // into a second one.
  saveShot(grabImage(scroll), "scroll_indicator");
  EXPECT_TRUE(indicator->shouldShow());
}

}  // namespace
}  // namespace vornakit::ui_kit
