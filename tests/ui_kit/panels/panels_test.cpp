/*
 * Drives real widgets through their public methods, clicks and sent events, then reads back what
 * they show or report. The fixture supplies the environment that every widget is built on and that
 * also carries the hovered help, the clipboard and the URL launcher. State that has to outlast a
 * widget, such as the selected tab or the cursor positions, lives outside it and is passed in.
 * Such objects are declared before the widgets using them, so they are destroyed after them.
 * Callbacks append to local vectors, which lets a test check what was reported and also that
 * nothing else was.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "ui_kit/child_wrappers.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/latency_badge.h"
#include "ui_kit/markdown_text.h"
#include "ui_kit/message_panel.h"
#include "ui_kit/painted_waveform.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/track_input_pickers.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

// googletest builds a new fixture for each test, so opened links and hovered help do not carry
// over. The environment outlives the widgets declared in a test body.
class PanelsTest : public ::testing::Test {
 protected:
  std::unique_ptr<UiEnvironment> env = UiEnvironment::forTests();
  // The cast is unchecked and relies on forTests() installing a RecordingUrlLauncher.
  const std::vector<QUrl>& opened() {
    return static_cast<RecordingUrlLauncher&>(env->urlLauncher()).opened();
  }
};

TEST_F(PanelsTest, InfoPanelRemembersItsTabAcrossRebuilds) {
  // Declared outside the block so that the selected tab survives the first panel's destruction.
  InfoPanelState state;
  {
    InfoPanel panel(*env, state);
    EXPECT_EQ(panel.currentTab(), 0);
    panel.tabBar()->setCurrentIndex(1);
    EXPECT_EQ(state.selectedInfoTab.value(), 1);
  }
  InfoPanel again(*env, state);
  EXPECT_EQ(again.currentTab(), 1);
  EXPECT_EQ(again.tabBar()->tabText(0), "Help");
  EXPECT_EQ(again.tabBar()->tabText(1), "Stats");
}

TEST_F(PanelsTest, StatsStartAtZeroAndFollowUpdates) {
  InfoPanelState state;
  EngineStatsView view(*env, state.engineStats);
  EXPECT_EQ(view.shownValues(), (std::vector<QString>(6, "0")));
  state.engineStats.set({1, 2, 3, 40, 5, 6});
  // Same order as the statistics rows: the fourth field first, and 6 before 5.
  EXPECT_EQ(view.shownValues(), (std::vector<QString>{"40", "1", "2", "3", "6", "5"}));
}

TEST_F(PanelsTest, HelpPanelShowsTheHoveredItemAndFadesItAfterLeaving) {
  HelpPanelView panel(*env);
  EXPECT_FALSE(panel.hasContent());
  panel.show();
  EXPECT_TRUE(env->helpPanelKey.isShown());
  // The flag tells entering from leaving: true publishes the item as hovered, false ends the
  // hover.
  env->publishHoveredHelp(HelpItem::titledOnly("Volume"), true);
  ASSERT_TRUE(panel.hasContent());
  EXPECT_EQ(panel.contentOpacity(), 1.0);
  auto* section = dynamic_cast<PropertySectionView*>(panel.content());
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->rows().size(), 1u);
  EXPECT_EQ(section->rows()[0]->row().label, "Volume");
  EXPECT_TRUE(section->rows()[0]->usesNextLine());
  QStringList texts;
  for (auto* l : panel.content()->findChildren<QLabel*>()) texts << l->text();
  EXPECT_FALSE(texts.contains("Press F1 to learn more!"));
  env->publishHoveredHelp(HelpItem::titledOnly("Volume"), false);
  // Leaving dims the content to 0.2 but keeps it, so the last help stays readable.
  EXPECT_EQ(panel.contentOpacity(), 0.2);

  env->publishHoveredHelp(HelpItem::of("rondelay", "x").titled("Pan").withFeatureStatus(FeatureStatus::todo),
                          true);
  // The list still holds the labels of the previous item, and content() is asked again because the
  // new item may have replaced the widget.
  texts.clear();
  for (auto* l : panel.content()->findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains("Press F1 to learn more!"));
  EXPECT_TRUE(texts.contains("Planned!"));
}

TEST_F(PanelsTest, MarkdownLinksCopyMailOpenWebAndAskTheOwnerFirst) {
  std::vector<model::Notification> notes;
  QStringList asked;
  MarkdownTextConfig config;
  config.text = "[a](https://example.org)";
  config.onNotify = [&](const model::Notification& n) { notes.push_back(n); };
  // Returning true claims the link and ends its handling; false passes it on to the scheme checks.
  config.onLink = [&](const QString& t) {
    asked << t;
    return t == "app:inner";
  };
  MarkdownText text(*env, config);
  EXPECT_EQ(text.activateLink("mailto:someone@example.org"), LinkOutcome::copiedEmail);
  EXPECT_EQ(env->clipboard().text(), "someone@example.org");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].message, "E-mail address copied to clipboard");
  EXPECT_EQ(notes[0].duration, std::chrono::milliseconds(4000));
  EXPECT_EQ(text.activateLink("app:inner"), LinkOutcome::handledByOwner);
  // The owner declined this one, so it goes to the launcher.
  EXPECT_EQ(text.activateLink("https://example.org/a"), LinkOutcome::opened);
  EXPECT_EQ(text.activateLink("file:///etc/passwd"), LinkOutcome::refused);
  EXPECT_EQ(text.activateLink("javascript:alert(1)"), LinkOutcome::refused);
  EXPECT_EQ(text.activateLink(""), LinkOutcome::ignored);
  // Refused, empty and owner-handled links must not reach the launcher, so exactly one URL is
  // recorded.
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0], QUrl("https://example.org/a"));
  // Mail links are handled before the owner is asked.
  EXPECT_FALSE(asked.contains("mailto:someone@example.org"));
}

TEST_F(PanelsTest, MarkdownKeepsHtmlAsText) {
  const QString html = markdownToRichText("Hello <b>bold</b> **strong**", QFont());
  // Markup typed into the text is escaped and shown literally, while markdown emphasis still
  // becomes bold.
  EXPECT_FALSE(html.contains("<b>bold</b>"));
  EXPECT_TRUE(html.contains("&lt;b&gt;"));
  EXPECT_TRUE(html.contains("font-weight:700"));
}

TEST_F(PanelsTest, LatencyBadgeIsEmptyWithoutLatency) {
  LatencyBadge none(*env, 0);
  EXPECT_EQ(none.sizeHint(), QSize(0, 0));
  LatencyBadge critical(*env, 0.25);
  EXPECT_EQ(critical.level(), LatencyLevel::critical);
  EXPECT_GT(critical.sizeHint().width(), 0);
}

TEST_F(PanelsTest, MidiChannelPickerShowsTheChannelOrTheNoneLabel) {
  std::vector<std::optional<int>> chosen;
  MidiChannelPicker picker(*env,
                           {"All", std::nullopt, 0, [&](std::optional<int> c) { chosen.push_back(c); }});
  // Channels count from 0 but are labelled from 1.
  EXPECT_EQ(picker.currentText(), "Channel 1");
  // Sixteen channels plus the none entry at the front.
  EXPECT_EQ(picker.count(), 17);
  picker.setChannel(std::nullopt);
  EXPECT_EQ(picker.currentText(), "All");
  picker.setChannel(42);  // no such channel: the none entry
  EXPECT_EQ(picker.currentText(), "All");
  // Emitting activated stands in for a user's choice. Entry 3 is channel 2, as entry 0 is the none
  // label. The earlier setChannel calls reported nothing, so 2 is the only value recorded.
  Q_EMIT picker.activated(3);
  EXPECT_EQ(chosen, (std::vector<std::optional<int>>{2}));
}

TEST_F(PanelsTest, InputMonitoringChoiceReportsTheChosenOption) {
  std::vector<TrackInputMonitoring> chosen;
  InputMonitoringChoice choice(*env, TrackInputMonitoring::automatic,
                               [&](TrackInputMonitoring v) { chosen.push_back(v); });
  EXPECT_TRUE(choice.optionButton(TrackInputMonitoring::automatic)->isChecked());
  EXPECT_EQ(choice.optionButton(TrackInputMonitoring::automatic)->text(), "Auto");
  choice.optionButton(TrackInputMonitoring::on)->click();
  EXPECT_EQ(chosen, (std::vector<TrackInputMonitoring>{TrackInputMonitoring::on}));
  // The confirmed value stays marked until the owner passes the new one.
  EXPECT_TRUE(choice.optionButton(TrackInputMonitoring::automatic)->isChecked());
}

TEST_F(PanelsTest, TapWrapperRefusesADoubleTapWithoutATap) {
  // A try block instead of EXPECT_THROW, because the message is checked too.
  try {
    TapWrapper wrapper(new QWidget, nullptr, [] {});
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Either provide onTapDown only or onTapDown and onDoubleTapDown!");
  }
  int taps = 0;
  int doubles = 0;
  TapWrapper wrapper(
      new QWidget, [&] { ++taps; }, [&] { ++doubles; });
  wrapper.resize(20, 20);
  // A real double click: press, release, double click, release.
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                    QEvent::MouseButtonRelease}) {
    // A release carries NoButton as its held buttons, since the button is already up by then.
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the counters can be read right after the loop.
    QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wrapper, &event);
  }
  // The first press makes the single tap. The second press arrives as a double click event and
  // must not count as another tap.
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(PanelsTest, IssuesDialogAndMessagePanel) {
  QWidget window;
  auto* dialog = openIssuesDialog(*env, {{2, "Disk full"}}, &window);
  EXPECT_EQ(dialog->windowTitle(), "Issues");
  EXPECT_EQ(dialog->width(), 600);
  auto* text = dialog->findChild<MarkdownText*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->markdown().contains("- **High severity:** Disk full\n"));
  ASSERT_NE(dialog->actionButton("Dismiss"), nullptr);
  dialog->actionButton("Dismiss")->click();
  // The dialog is still read after the click, so dismissing must hide it without deleting it on
  // the spot.
  EXPECT_FALSE(dialog->isVisible());

  auto* action = new QPushButton("Create");
  MessagePanel panel(*env, {std::nullopt, std::nullopt, std::nullopt, nullptr, action, std::nullopt, true});
  EXPECT_LE(panel.column()->maximumWidth(), 500);
  // Without title or body the column shrinks to the button's own width, below its limit of 500.
  EXPECT_EQ(panel.column()->width(), action->sizeHint().width());
  // The panel reparents the button to its column, so Qt's parent ownership deletes it.
  EXPECT_EQ(action->parentWidget(), panel.column());
  EXPECT_EQ(panel.body(), nullptr);
}

TEST_F(PanelsTest, MessagePanelGivesAWrappedBodyTheHeightItsLinesNeed) {
  for (bool centred : {false, true}) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    // Top alignment keeps the layout from stretching the panel over the page, so the body gets
    // only the height the panel asks for.
    column->setAlignment(Qt::AlignTop);
    MessagePanelConfig config;
    config.title = "Welcome";
    // Thirty repetitions are far more than three lines at the column width of 500, which makes a
    // body cut to a few lines fail below.
    config.body = QString("Every word of this text has to stay readable. ").repeated(30);
    config.centred = centred;
    auto* panel = new MessagePanel(*env, std::move(config), &page);
    column->addWidget(panel);
    page.resize(900, 700);
    page.show();
    // Sizes are read right afterwards, so the layout is activated and pending events are processed
    // first.
    column->activate();
    QApplication::processEvents();
    MarkdownText* body = panel->body();
    EXPECT_EQ(panel->column()->width(), 500) << centred;
    EXPECT_GE(body->height(), body->heightForWidth(body->width())) << centred;
    EXPECT_GT(body->height(), 3 * body->fontMetrics().lineSpacing()) << centred;
  }
}

TEST_F(PanelsTest, ChoiceDialogReturnsTheChosenValue) {
  ChoiceDialog dialog(*env, "Arrangement is not clean", "What now?",
                      {{"replace", "Replace", std::nullopt}, {"merge", "Merge at cursor", std::nullopt}});
  EXPECT_FALSE(dialog.chosen());
  // Buttons are looked up by value, not by label, and the same value comes back from chosen().
  dialog.choiceButton("merge")->click();
  EXPECT_EQ(dialog.chosen(), "merge");
}

TEST_F(PanelsTest, WaveformCursorUpdatesDoNotRepaintTheStrips) {
  auto peaks = std::make_shared<WaveformMipmap>();
  peaks->channelCount = 2;
  peaks->frameCount = 100;
  for (int f = 0; f < 100; ++f) {
    const double v = std::sin(f / 5.0);
    peaks->samples.insert(peaks->samples.end(), {v, -v, v / 2, -v / 2});
  }
  // The view keeps a pointer to this value, so it is declared first and outlives the view.
  platform::ObservableValue<std::optional<WaveformPositions>> positions;
  PaintedWaveform view(*env, {peaks, &positions, {0, 100}, {10, 90}, Qt::white, Qt::green});
  view.resize(200, 80);
  (void)view.grab();
  // Taken after the first grab, which paints the strips once; from here on the count must stay the
  // same.
  const int strips = view.stripPaintCount();
  positions.set(WaveformPositions{50, 60});
  (void)view.grab();
  positions.set(WaveformPositions{55, 65});
  const QImage image = view.grab().toImage();
  EXPECT_EQ(view.stripPaintCount(), strips);
  // The second cursor is red at x = 65 / 100 × 200.
  const QColor red = image.pixelColor(130, 40);
  // Loose bounds leave room for blending at the cursor's edges while still telling red from the
  // white waveform and the green cursor.
  EXPECT_GT(red.red(), 200);
  EXPECT_LT(red.green(), 100);
}

}  // namespace
}  // namespace vornakit::ui_kit
