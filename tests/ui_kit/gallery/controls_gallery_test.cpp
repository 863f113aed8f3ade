// Every control of the kit rendered to a PNG (for people to look at) with its meaningful pixels checked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QVBoxLayout>

#include "support/contrast_check.h"
#include "ui_kit/animated_title.h"
#include "ui_kit/application_theme.h"
#include "ui_kit/arc_text.h"
#include "ui_kit/beat_counter.h"
#include "ui_kit/child_wrappers.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/db_fader.h"
#include "ui_kit/drag_value_control.h"
#include "ui_kit/feature_status_badge.h"
#include "ui_kit/help_chip.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/level_bar.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/number_field.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/position_strip.h"
#include "ui_kit/rotary_knob.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_views.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/time_signature_field.h"
#include "ui_kit/track_input_pickers.h"
#include "ui_kit/ui_environment.h"
#include "ui_kit/update_notice.h"
#include "ui_kit/value_fields.h"

namespace vornakit::ui_kit {
namespace {

// The folder from the environment variable, or the system's temporary one when it is unset, so the
// images are saved in either case. The folder is created on demand.
QString outputDir() {
  const QString base = qEnvironmentVariable("VORNAKIT_TEST_OUTPUT", QDir::tempPath());
  const QString dir = base + "/ui_kit";
  QDir().mkpath(dir);
  return dir;
}

// Compares channel by channel, limits included, and ignores alpha. With a tolerance of 12, a red
// of 100 matches 88 to 112, provided green and blue are as close.
bool near(const QColor& a, const QColor& b, int tolerance = 40) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// A null `area` stands for the whole image. The loops include bottom() and right(), because QRect
// counts its last row and column as inside: a height of 60 from 0 gives rows 0 to 59. The area
// must lie within the image.
int countPixels(const QImage& image, const std::function<bool(const QColor&)>& match, QRect area = {}) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += match(image.pixelColor(x, y)) ? 1 : 0;
  }
  return n;
}

// Space around the widget in every render. A point of the widget lies this far further right and
// down in the image, and the image is 12 pixels wider and higher than the widget.
constexpr int kMargin = 6;

// Fixture of the gallery: a test builds a control, passes it to render, which takes it over, and
// counts colours in the returned image. `background` is a copy of the theme's surface colour, used
// both to fill the frame and to tell ink from empty space. A test that changes the theme has to
// read it again.
class Gallery : public ::testing::Test {
 protected:
  // Windows of their own take the theme from the application, as in the app.
  Gallery() {
    background = env->currentTheme().colors.surface;
    applyThemeToApplication(env->currentTheme());
  }

  // Renders `widget` on the theme's surface at its size hint (or `size`) and saves it as `name`.png.
  QImage render(const QString& name, QWidget* widget, QSize size = {}) {
    // The frame lives only for this call, and adding the widget to its layout makes it the
    // widget's parent for that time.
    QWidget frame;
    frame.setAutoFillBackground(true);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, background);
    frame.setPalette(palette);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(widget);
    // A default QSize is invalid, which leaves the widget at its size hint.
    if (size.isValid()) widget->setFixedSize(size);
    frame.adjustSize();
    frame.show();
    // One fixed pixel format, whatever the platform's pixmaps use.
    const QImage image = frame.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.save(outputDir() + "/" + name + ".png");
    // The widget must leave the frame before the frame is destroyed, or it would be deleted with
    // it. deleteLater waits for the event loop, so a caller can still ask the widget for its
    // geometry right after the render.
    widget->setParent(nullptr);
    widget->deleteLater();
    return image;
  }

  // Pixels that differ from the surface by more than 12 in some channel. It is a rough proof that
  // something was drawn, without saying what.
  int ink(const QImage& image) {
    return countPixels(image, [this](const QColor& c) { return !near(c, background, 12); });
  }

  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  QColor background;
  // Asked for anew on each call, so it follows a theme change, unlike `background`.
  const ColorScheme& colors() { return env->currentTheme().colors; }
};

TEST_F(Gallery, KnobsShowTheirValueArc) {
  RotaryKnobConfig config;
  config.value = 0.75;
  config.onChanged = [](double) {};
  config.formatLabel = [](double v) { return QString::number(v); };
  auto image = render("rotary_knob", new RotaryKnob(*env, config), QSize(69, 60));
  EXPECT_GT(countPixels(image, [&](const QColor& c) { return near(c, colors().primary, 30); }), 80);
  config.bipolar = true;
  config.painterOption = true;
  config.value = 0.3;
  image = render("rotary_knob_bipolar", new RotaryKnob(*env, config), QSize(69, 60));
  EXPECT_GT(countPixels(image, [&](const QColor& c) { return near(c, colors().primary, 30); }), 30);
  // Without a callback the knob is read-only and drawn faded.
  config.onChanged = nullptr;
  image = render("rotary_knob_read_only", new RotaryKnob(*env, config), QSize(69, 60));
  // Half transparent: no pixel reaches the full value colour.
  EXPECT_EQ(countPixels(image, [&](const QColor& c) { return near(c, colors().primary, 8); }), 0);
  // Guards the zero above: an empty image would pass that check as well.
  EXPECT_GT(ink(image), 50);
}

TEST_F(Gallery, FaderShowsBarsMarksAndHandle) {
  platform::ObservableValue<double> volume{-6.0};
  platform::ObservableValue<std::vector<double>> peaks{std::vector<double>{-3, -18}};
  platform::ObservableValue<std::vector<double>> single{std::vector<double>{-3}};
  const LevelMeterColors meter = levelMeterColors(colors());
  // Height of each level bar: rows of the bar's middle column drawn in its colour.
  auto barHeights = [&](platform::ObservableValue<std::vector<double>>& levels, const QString& name) {
    auto* fader = new DbFader(*env, {[](double) {}, &volume, &levels, true, std::nullopt});
    const QImage image = render(name, fader, QSize(60, 300));
    // The rectangle is in the widget's coordinates and only holds once the widget has its size, so
    // it is read after the render and moved by the margin into the image.
    const QRectF gauge = fader->gaugeRect().translated(kMargin, kMargin);
    // The volume text reads on the theme's surface.
    const auto text =
        test::measureContrast(image, QRect(kMargin, kMargin, 60, static_cast<int>(gauge.top()) - kMargin));
    EXPECT_GE(text.ratio, 4.5) << text;
    // A quarter and three quarters of the width are the middles of the two halves, one for each
    // bar.
    const int left = static_cast<int>(gauge.left() + gauge.width() / 4);
    const int right = static_cast<int>(gauge.left() + 3 * gauge.width() / 4);
    // A strip one pixel wide over the gauge's full height, moved to the column wanted. The number
    // of matching pixels in it is then the height of the bar.
    const QRect whole(0, static_cast<int>(gauge.top()), 1, static_cast<int>(gauge.height()));
    const int l = countPixels(
        image, [&](const QColor& c) { return near(c, meter.first, 3); }, whole.translated(left, 0));
    const int r = countPixels(
        image, [&](const QColor& c) { return near(c, meter.second, 3); }, whole.translated(right, 0));
    // Bars stand out from the track above them and from each other.
    const int bottom = static_cast<int>(gauge.bottom()) - 2;
    // Three rows below the top lies above both bars, so this is the bare track; `bottom` is close
    // enough to the lower end to hit even the short bar.
    const QColor track = image.pixelColor(left, static_cast<int>(gauge.top()) + 3);
    EXPECT_GE(contrastRatio(image.pixelColor(left, bottom), track), 3.0) << name.toStdString();
    // With a single level there is no right bar to compare, and the pixel there would be the track
    // itself.
    if (levels.value().size() > 1) {
      EXPECT_GE(contrastRatio(image.pixelColor(right, bottom), track), 3.0) << name.toStdString();
      EXPECT_GE(colorDifference(image.pixelColor(left, bottom), image.pixelColor(right, bottom)), 20.0);
    }
    return std::tuple{l, r, gauge.height()};
  };
  const auto [left, right, height] = barHeights(peaks, "db_fader_gauge");
  // The expected height is the fader position of the level as a fraction of the gauge. Three
  // pixels are allowed for rounding and soft edges.
  EXPECT_NEAR(left, dbToFaderPosition(-3) * height, 3);
  EXPECT_NEAR(right, dbToFaderPosition(-18) * height, 3);
  const auto [oneLeft, oneRight, oneHeight] = barHeights(single, "db_fader_gauge_single");
  EXPECT_NEAR(oneLeft, dbToFaderPosition(-3) * oneHeight, 3);
  // A single level must not be drawn in the second channel's colour at all.
  EXPECT_EQ(oneRight, 0);
  // The same in a light theme.
  env->theme.set(buildSeedTheme(QColor(0x60, 0x7D, 0x8B), Brightness::light));
  background = colors().surface;
  barHeights(peaks, "db_fader_gauge_light");
  env->theme.set(buildSeedTheme());
  background = colors().surface;

  platform::ObservableValue<std::vector<double>> loud{std::vector<double>{0, 0}};
  const QImage compact = render("db_fader_compact",
                                new DbFader(*env, {[](double) {}, &volume, &loud, false, {}}), QSize(90, 26));
  // Half-opaque white over the dark surface.
  const QColor middle = compact.pixelColor(compact.width() / 2, 8);
  // Row 8 is two rows into the widget, below the margin of 6. Lightness runs from 0 to 255.
  EXPECT_GT(middle.lightness(), background.lightness() + 60);
}

// The fields get ordinary values, empty optionals and, in the last beats field, no callback, so
// that the image shows these states side by side. The ink counts only prove that the rows were
// drawn.
TEST_F(Gallery, NumberFieldsAndValueFields) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->addWidget(new NumberField(*env, beatsFieldConfig(1.5, [](double) {})));
  layout->addWidget(new NumberField(*env, barsFieldConfig(4, [](double) {})));
  layout->addWidget(
      new NumberField(*env, lengthFieldConfig(std::nullopt, std::nullopt, [](std::optional<double>) {})));
  layout->addWidget(new NumberField(*env, dbNumberFieldConfig(
                                              -6, [](double) {}, true)));
  layout->addWidget(new NumberField(*env, tempoLatencyFieldConfig(std::nullopt, [](model::TempoLatency) {})));
  layout->addWidget(new NumberField(*env, percentageFieldConfig(0.42, true, [](std::optional<double>) {})));
  layout->addWidget(new NumberField(*env, beatsFieldConfig(2, nullptr)));
  const QImage image = render("number_fields", row);
  EXPECT_GT(ink(image), 400);

  auto* composite = new QWidget;
  auto* column = new QVBoxLayout(composite);
  column->addWidget(new TimeSignatureField(*env, {{7, 8}, [](TimeSignatureValue) {}, true}));
  column->addWidget(makeTempoField(
      *env, 120, [](double) {}, true));
  column->addWidget(makeLengthHalveDoublePair(*env, 3.0, 120.0, [](std::optional<double>) {}));
  column->addWidget(new TempoRangeField(*env, {80, 160}, [](model::TempoRange) {}));
  const QImage composites = render("composite_fields", composite);
  EXPECT_GT(ink(composites), 600);
  // The halve/double buttons sit on the container colour.
  EXPECT_GT(countPixels(composites, [&](const QColor& c) { return near(c, colors().secondaryContainer, 6); }),
            100);
}

TEST_F(Gallery, DragValueControlDrawsThroughItsPainter) {
  auto* control = new DragValueControl;
  control->setConfig({.value = 0.6, .onChanged = [](double) {}});
  // The painter gets the rectangle and the state and draws everything itself, so the filled width
  // can be worked out exactly from the value.
  control->setPainter([](QPainter& p, const QRectF& r, const DragValueViewState& s) {
    p.fillRect(QRectF(r.left(), r.top(), r.width() * s.value, r.height()), Qt::magenta);
  });
  const QImage image = render("drag_value_control", control, QSize(100, 20));
  const int magenta = countPixels(image, [](const QColor& c) { return near(c, Qt::magenta, 10); });
  // 0.6 of 100 pixels is 60 columns of 20 rows, or 1200 pixels. The tolerance of 40 is two
  // columns.
  EXPECT_NEAR(magenta, 60 * 20, 40);
}

TEST_F(Gallery, BadgesAndPickers) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->addWidget(new LatencyBadge(*env, 0.005));
  layout->addWidget(new LatencyBadge(*env, 0.05));
  layout->addWidget(new LatencyBadge(*env, 0.2));
  layout->addWidget(new LatencyBadge(*env, 0));
  layout->addWidget(new LetterBadge(*env, "M", std::nullopt, true));
  layout->addWidget(new LetterBadge(*env, "S", std::nullopt, false));
  layout->addWidget(makeNumberBadge(*env, 0));
  layout->addWidget(
      new InputMonitoringChoice(*env, TrackInputMonitoring::automatic, [](TrackInputMonitoring) {}));
  layout->addWidget(new MidiChannelPicker(*env, {"All", std::nullopt, 9, [](std::optional<int>) {}}));
  layout->addWidget(new FeatureStatusBadgeView(*env, FeatureStatus::todo));
  const QImage image = render("badges_and_pickers", row);
  // Red and yellow swatches at 0.6 over the surface.
  const QColor red = laidOver(withOpacity(QColor::fromRgbF(0.9569f, 0.2627f, 0.2118f), 0.6), background);
  const QColor yellow = laidOver(withOpacity(QColor::fromRgbF(1.0f, 0.9216f, 0.2314f), 0.6), background);
  EXPECT_GT(countPixels(image, [&](const QColor& c) { return near(c, red, 10); }), 60);
  EXPECT_GT(countPixels(image, [&](const QColor& c) { return near(c, yellow, 10); }), 60);
}

TEST_F(Gallery, InfoPanelWithHelpAndStats) {
  InfoPanelState state;
  state.engineStats.set({3, 5, 8, 12, 1, 2});
  // Published before the panel is built, so the panel has to take up the help already present and
  // not only later changes.
  env->publishHoveredHelp(HelpItem::of("rondelay", "track-panel/volume")
                              .titled("Volume")
                              .described("Drag to change the **volume**. See [docs](https://example.org).")
                              .withFeatureStatus(FeatureStatus::toBeImproved),
                          true);
  auto* panel = new InfoPanel(*env, state);
  const QImage help = render("info_panel_help", panel, QSize(320, 360));
  EXPECT_GT(ink(help), 1500);
  // The amber status box.
  EXPECT_GT(
      countPixels(help, [](const QColor& c) { return near(c, QColor::fromRgbF(1.0f, 0.7569f, 0.0275f), 6); }),
      1000);
  // The tab is part of the state and not of the panel: a second panel made from the same state
  // opens on the statistics.
  state.selectedInfoTab.set(1);
  const QImage stats = render("info_panel_stats", new InfoPanel(*env, state), QSize(320, 260));
  EXPECT_GT(ink(stats), 1500);
}

TEST_F(Gallery, MessagePanelButtonsAndSmallViews) {
  MessagePanelConfig config;
  config.title = "No matrix yet";
  config.subtitle = "Create one to start";
  config.body = "Rondelay plays **clips**. Read the [guide](https://example.org).";
  // The action is a finished widget handed over in the config, not a callback.
  config.action = new LabelledHelpButton(*env, "Create matrix", std::nullopt, [] {});
  config.centred = true;
  const QImage panel = render("message_panel", new MessagePanel(*env, config), QSize(520, 260));
  EXPECT_GT(countPixels(panel, [&](const QColor& c) { return near(c, colors().primary, 10); }), 500);

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->addWidget(makeHorizontalStrip(
      {makeUpdateButton(*env, "2.1.0", "https://example.org/c", "https://example.org/u"),
       makeWarningsButton(*env, {QColor(0xFFF44336), "Detected 2 serious issues!"}, {{2, "a"}, {2, "b"}})}));
  layout->addWidget(new HelpChip(
      *env, "Learn", std::nullopt, [] {}, std::nullopt));
  layout->addWidget(new LevelBar(200, 6, 0.4, QColor(Qt::cyan), true));
  auto* strip = new PlaybackPositionStrip(*env, 0);
  strip->setPosition(4.5, 4, 1);
  layout->addWidget(strip);
  auto* gradient = new PlaybackPositionStrip(*env, 1);
  gradient->setPosition(6, 4, 2);
  gradient->setFixedHeight(12);
  layout->addWidget(gradient);
  layout->addWidget(new EllipsisText(*env, "A very long track name that will not fit at all"));
  layout->addWidget(new AnimatedTitle(*env, "vornakit", false));
  // The fixed width of 260 pixels is what makes the long track name too long for its line.
  const QImage views = render("small_views", column, QSize(260, 200));
  // The level bar fills 0.4 of 200 × 6 pixels, which is 480. With 20 taken off for the edges, more
  // than 460 must be cyan.
  EXPECT_GT(countPixels(views, [](const QColor& c) { return near(c, Qt::cyan, 10); }), 200 * 6 * 0.4 - 20);
  EXPECT_GT(countPixels(views, [&](const QColor& c) { return near(c, colors().tertiary, 30); }), 20);
}

TEST_F(Gallery, BeatCounterArcTextAndWaveform) {
  auto* counters = new QWidget;
  auto* row = new QHBoxLayout(counters);
  row->addWidget(new BeatCounter(*env, {4, 2.5, std::nullopt}));
  // A position of 23.9 beats, well past the first bar, against 2.5 in the counter beside it.
  row->addWidget(new BeatCounter(*env, {4, 20.0 + 3.9, 4}));
  const QImage beats = render("beat_counter", counters);
  EXPECT_GT(ink(beats), 900);

  ArcTextConfig arc;
  arc.radius = 50;
  arc.text = "VOLUME";
  arc.font = env->font(env->currentTheme().text.label);
  arc.color = Qt::yellow;
  arc.startAngle = -kPi / 2;  // the top
  auto* arcView = new ArcText(arc);
  const QImage top = render("arc_text", arcView, QSize(160, 160));
  // The image is 160 + 2 × 6 = 172 pixels wide and high. With its centre at 86 and a radius of 50,
  // the circle's top is near row 36 and its bottom near row 136, so the first area holds the text
  // and the second must stay empty. The wide tolerance of 60 also catches softened edges, which
  // makes the zero below stricter.
  const int upper = countPixels(
      top, [](const QColor& c) { return near(c, Qt::yellow, 60); }, QRect(0, 0, 172, 60));
  const int lower = countPixels(
      top, [](const QColor& c) { return near(c, Qt::yellow, 60); }, QRect(0, 100, 172, 72));
  EXPECT_GT(upper, 30);
  EXPECT_EQ(lower, 0);

  auto peaks = std::make_shared<WaveformMipmap>();
  peaks->channelCount = 2;
  peaks->frameCount = 2000;
  for (int f = 0; f < 2000; ++f) {
    // Each frame adds four samples, an upper and a lower value for each of the two channels, the
    // second at 0.6 of the first. The absolute sine keeps the upper values between 0 and 0.9, so
    // upper and lower never swap.
    const double a = 0.9 * std::abs(std::sin(f / 60.0));
    peaks->samples.insert(peaks->samples.end(), {a, -a, a * 0.6, -a * 0.6});
  }
  platform::ObservableValue<std::optional<WaveformPositions>> positions{WaveformPositions{900, 1200}};
  auto* waveform = new PaintedWaveform(
      *env, {peaks, &positions, {0, 2000}, {400, 1600}, QColor(Qt::white), QColor(Qt::green)});
  const QImage wave = render("painted_waveform", waveform, QSize(600, 160));
  EXPECT_GT(countPixels(wave, [](const QColor& c) { return near(c, Qt::white, 20); }), 10000);
  // The widget is 160 rows high, so a line one pixel wide over its full height is enough for more
  // than 150.
  EXPECT_GT(countPixels(wave, [](const QColor& c) { return near(c, Qt::green, 40); }), 150);
  // White and green are given in the config but red is not, so it is tested by ranges of the
  // channels and not against one colour.
  EXPECT_GT(
      countPixels(wave, [](const QColor& c) { return c.red() > 200 && c.green() < 110 && c.blue() < 110; }),
      150);
}

TEST_F(Gallery, DialogsAndWrappers) {
  QWidget window;
  window.resize(700, 500);
  auto* notice =
      openUpdateNotice(*env, "2.1.0", "https://example.org/changes", "https://example.org/updates", &window);
  // The size is settled before the grab, which paints the dialog into an image even if it is not
  // on screen.
  notice->adjustSize();
  const QImage noticeImage = notice->grab().toImage();
  noticeImage.save(outputDir() + "/update_notice.png");
  // The top left pixel stands for the background, and whatever differs from it counts as drawn.
  EXPECT_GT(countPixels(noticeImage, [&](const QColor& c) { return c != noticeImage.pixelColor(0, 0); }),
            2000);
  // Buttons are found by their label. The assertion stops the test before a null pointer is used.
  ASSERT_NE(notice->actionButton("Learn more about updates in general"), nullptr);
  notice->actionButton("Learn more about updates in general")->click();
  // The test environment's launcher records addresses and opens no browser, so the cast holds and
  // exactly one address is expected.
  EXPECT_EQ(static_cast<RecordingUrlLauncher&>(env->urlLauncher()).opened().size(), 1u);
  notice->actionButton("Dismiss")->click();

  // This dialog is never shown: adjustSize and grab are enough to lay it out and paint it.
  ChoiceDialog choice(*env, "Arrangement is not clean", "The arrangement already holds material. What now?",
                      {{"replace", "Replace", std::nullopt},
                       {"merge", "Merge at cursor", std::nullopt},
                       {"append", "Append", std::nullopt}});
  choice.adjustSize();
  const QImage choiceImage = choice.grab().toImage();
  choiceImage.save(outputDir() + "/choice_dialog.png");
  EXPECT_GT(countPixels(choiceImage, [&](const QColor& c) { return c != choiceImage.pixelColor(0, 0); }),
            1000);

  // Wrappers show their child as it is.
  auto swatch = [] {
    auto* child = new QWidget;
    child->setAutoFillBackground(true);
    QPalette palette = child->palette();
    palette.setColor(QPalette::Window, Qt::magenta);
    child->setPalette(palette);
    child->setFixedSize(30, 20);
    return child;
  };
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->addWidget(new TapWrapper(swatch(), [] {}));
  layout->addWidget(new WindowGrabHandle(swatch()));
  layout->addWidget(new DragSourceWrapper(swatch(), [] { return new QMimeData; }));
  platform::ObservableValue<std::optional<QString>> name{QString("Row 1")};
  layout->addWidget(new ObservableText(*env, name));
  layout->addWidget(makeCentredText(*env, "No clip"));
  auto* deferred = new DeferredChild(swatch());
  layout->addWidget(deferred);
  // isVisibleTo asks whether the child would show if `deferred` did, so it works although the row
  // is not on screen yet. The child stays hidden until the event loop has run once, and the render
  // comes after that.
  EXPECT_FALSE(deferred->child()->isVisibleTo(deferred));
  QCoreApplication::processEvents();
  EXPECT_TRUE(deferred->child()->isVisibleTo(deferred));
  const QImage wrappers = render("wrappers", row);
  // Four of the six widgets hold a swatch, the other two are texts: 4 × 600 = 2400 pixels. The
  // colour must match exactly, so a wrapper that tinted, covered or shrank its child would fail.
  EXPECT_GE(countPixels(wrappers, [](const QColor& c) { return c == QColor(Qt::magenta); }), 4 * 30 * 20);
}

}  // namespace
}  // namespace vornakit::ui_kit
