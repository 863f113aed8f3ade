// The main frame against the test host: title bar, navigation rail, home page, instance picker, keys,
// themes and REAPER's colours.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <cmath>
#include <set>

#include <QPaintEvent>

#include <QMessageBox>

#include "app/frame/help_menu.h"
#include "app/frame/instance_actions.h"
#include "app/frame/main_frame.h"
#include "app/frame/nav_bar.h"
#include "app/frame/title_bar.h"
#include "app/pages/home_page.h"
#include "app/startup/startup_gate_view.h"
#include "app/support/frame_fixture.h"
#include "app/theme/app_theme.h"
#include "app/theme/theme_builder.h"
#include "app/theme/theme_presets.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "platform/router.h"
#include "support/embedded_test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/documentation_link.h"
#include "ui_kit/fading_label.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/logos.h"
#include "ui_kit/module_card.h"
#include "ui_kit/screen_area_view.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {
namespace {

using namespace std::chrono_literals;
using testing::pumpFor;
using testing::waitUntil;

using testing::childrenOf;
using testing::firstChild;

// Looks the widget up by object name as a plain QWidget and casts afterwards, so T needs no
// meta-object of its own. The result is null both when no child has the name and when the child
// has another type.
template <class T>
T* namedChild(const QObject* root, const char* name) {
  return dynamic_cast<T*>(root->findChild<QWidget*>(QString::fromLatin1(name)));
}

// An instance on a track's FX chain, with zero-based indexes as on the wire: project 0, track 2
// and FX 1 are shown to the user as "Project 1", "Track 3" and "2". The tests change single fields
// of the result to get other cases.
generated::VornakitInstance trackInstance(std::uint32_t id, const std::string& key) {
  generated::VornakitInstance instance;
  instance.mutable_data()->set_id(id);
  instance.mutable_data()->set_key(key);
  instance.mutable_data()->add_tags("live");
  auto* fx = instance.mutable_fx();
  fx->set_index(1);
  fx->set_name("Vornakit");
  auto* track = fx->mutable_fxchain()->mutable_trackfx()->mutable_track();
  track->set_index(2);
  track->set_name("Drums");
  track->mutable_project()->set_index(0);
  track->mutable_project()->set_path("/music/set.rpp");
  return instance;
}

using Frame = testing::FrameFixture;

// Clicks the switcher once per preset and checks id, label and stored setting at each stop. It
// starts on the first preset and has to arrive there again at the end.
TEST_F(Frame, HomePageInEveryThemeAndTheSwitcherCycles) {
  // REAPER's colours, for the preset that uses them.
  generated::OccasionalGlobalUpdate colors;
  auto& map = *colors.mutable_hostcolorscheme()->mutable_colors();
  map["col_main_bg2"].set_color(0x333333);
  map["col_main_text2"].set_color(0xE8E8E8);
  map["col_seltrack2"].set_color(0x3F5F7F);
  map["col_tr1_divline"].set_color(0x202020);
  pushGlobal(colors);
  // The push travels through the test host's stream, so the colours are in place only after the
  // provider has them.
  ASSERT_TRUE(waitUntil([&] { return !container.read(host_api::hostColorSchemeProvider).empty(); }));

  auto* home = frame->findChild<QWidget*>("homePage");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(childrenOf<ui_kit::ModuleCard>(home).size(), 3u);
  // Once connected, the centre shows the logo.
  EXPECT_TRUE(waitUntil([&] { return bar().titleView() && bar().titleView()->objectName() == "appLogo"; }));

  const auto& presets = themePresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const auto& settings = container.read(ui_kit::settingsStateProvider);
    // Before the first click no theme id need be stored, so the default is named here; from i = 1
    // on the preceding click has stored one and the optional can be read.
    const std::string shown = i == 0 ? "neutral-dark" : *settings.main.themeId;
    EXPECT_EQ(shown, presets[i].id);
    EXPECT_EQ(switcherText(), QString::fromStdString(presets[i].label));
    testing::saveScreenshot(&window.window()[0], QString::fromStdString("frame_home_" + presets[i].id));
    click("title-bar/theme-switcher");
    // The modulo wraps the last preset to the first: with 5 presets, index 4 is followed by (4 +
    // 1) % 5 = 0.
    const auto& next = presets[(i + 1) % presets.size()];
    EXPECT_EQ(container.read(ui_kit::settingsStateProvider).main.themeId,
              std::optional<std::string>(next.id));
  }
}

// Collects the help keys in the order of the bar's controls, so the comparison below fails on a
// changed order as well as on an added or lost control.
TEST_F(Frame, EveryTitleBarControlHasItsHelpItem) {
  std::vector<QString> keys;
  for (QWidget* c : bar().controls()) {
    auto* hover = ui_kit::HelpHover::of(c);
    // Asserted rather than expected, since the next line reads through the pointer; the same goes
    // for the optional key below.
    ASSERT_NE(hover, nullptr);
    const auto& item = hover->item();
    ASSERT_TRUE(item.key);
    EXPECT_EQ(item.key->scope, "vornakit");
    EXPECT_TRUE(item.title && !item.title->isEmpty());
    EXPECT_TRUE(item.description && !item.description->isEmpty());
    keys.push_back(item.key->path);
  }
  EXPECT_EQ(keys, (std::vector<QString>{
                      "title-bar/close-window", "title-bar/full-screen", "title-bar/move-window",
                      "title-bar/toggle-nav-bar", "title-bar/theme-mode", "title-bar/dim",
                      "title-bar/settings", "title-bar/refresh", "title-bar/undo", "title-bar/redo",
                      "title-bar/theme-switcher", "title-bar/panic-midi", "title-bar/save-project",
                      "title-bar/play-arrangement", "title-bar/stop-arrangement",
                      "title-bar/pause-arrangement", "title-bar/help", "title-bar/vornakit-info"}));
  EXPECT_EQ(ui_kit::HelpHover::of(control("title-bar/close-window"))->item().description,
            QString("Closes the app window.\n"));
  // The info label: public version and instance id.
  auto* info = frame->findChild<QLabel*>("instanceInfoLabel");
  // The label is looked up again on every try because the title bar may be rebuilt while the
  // instance data arrives, which would leave the earlier pointer dangling.
  ASSERT_TRUE(waitUntil([&] {
    info = frame->findChild<QLabel*>("instanceInfoLabel");
    return info && info->text() == "2.16.0 #0";
  }));
}

TEST_F(Frame, F1OpensTheDocumentationOfTheControlUnderThePointer) {
  QWidget* undo = control("title-bar/undo");
  // With no hovered help F1 must open nothing, which shows that the link opened below comes from
  // the pointer and not from the key alone.
  env->publishHoveredHelp(std::nullopt, false);
  QTest::keyClick(frame, Qt::Key_F1);
  EXPECT_TRUE(launcher().opened().empty());
  // The enter event is sent by hand, as the test does not move a real pointer; the control's help
  // handling reacts to it as to a hover.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(undo, &enter);
  QTest::keyClick(frame, Qt::Key_F1);
  ASSERT_EQ(launcher().opened().size(), 1u);
  EXPECT_EQ(launcher().opened().front().toString().toStdString(),
            *ui_kit::documentationLink("vornakit", "title-bar/undo"));
  // Also in a dialog opened over the frame, such as the settings with their help items.
  click("title-bar/settings");
  auto* settings = frame->findChild<ui_kit::DialogFrame*>("settingsDialog");
  ASSERT_NE(settings, nullptr);
  env->publishHoveredHelp(
      ui_kit::HelpItem::of(QStringLiteral("vornakit"), QStringLiteral("settings/dim-opacity")), true);
  // The key goes to the dialog and not to the frame, so F1 pressed there has to lead to the
  // hovered item published above.
  QTest::keyClick(settings, Qt::Key_F1);
  ASSERT_EQ(launcher().opened().size(), 2u);
  EXPECT_EQ(launcher().opened().back().toString().toStdString(),
            *ui_kit::documentationLink("vornakit", "settings/dim-opacity"));
  settings->reject();
}

TEST_F(Frame, InstanceActionsSendTheirCommands) {
  host.clearCalls();
  click("title-bar/panic-midi");
  click("title-bar/save-project");
  click("title-bar/play-arrangement");
  click("title-bar/stop-arrangement");
  click("title-bar/pause-arrangement");
  // Of the five clicks four are instance commands; panic concerns the whole host and goes out as
  // TriggerGlobal.
  ASSERT_TRUE(host.waitForCalls("TriggerInstance", 4));
  ASSERT_TRUE(host.waitForCalls("TriggerGlobal", 1));
  EXPECT_EQ(host.calls("TriggerGlobal").front().as<generated::TriggerGlobalRequest>().action(),
            generated::TRIGGER_GLOBAL_ACTION_MIDI_PANIC);
  // Paused: the pause control resumes, and pulsates.
  generated::OccasionalGlobalUpdate paused;
  paused.set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING_PAUSED);
  pushGlobal(paused);
  ASSERT_TRUE(waitUntil([&] {
    return container.read(host_api::arrangementPlayStateProvider) ==
           generated::ARRANGEMENT_PLAY_STATE_PLAYING_PAUSED;
  }));
  settle();
  EXPECT_EQ(namedChild<ui_kit::PulsatingView>(frame, "pausePulsation")->mode(), ui_kit::BlinkMode::pulsating);
  EXPECT_EQ(namedChild<ui_kit::PulsatingView>(frame, "playPulsation")->mode(), ui_kit::BlinkMode::pulsating);
  // While paused this click sends ARRANGEMENT_PLAY instead of ARRANGEMENT_PAUSE, which is the
  // fifth action in the list below.
  click("title-bar/pause-arrangement");
  // The plug-in button of the rail and the Knobwire card.
  QTest::mouseClick(frame->navBar()->pluginButton(), Qt::LeftButton);
  auto cards = childrenOf<ui_kit::ModuleCard>(frame->findChild<QWidget*>("homePage"));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_TRUE(cards[0]->isClickable());
  EXPECT_FALSE(cards[2]->isClickable());
  QTest::mouseClick(cards[0], Qt::LeftButton);
  // Seven in total: the four from above, the resume, the rail's plug-in button and the first card.
  ASSERT_TRUE(host.waitForCalls("TriggerInstance", 7));
  // Leaves time for a surplus command to arrive, which would then lengthen the list and fail the
  // comparison.
  pumpFor(50ms);
  using A = generated::TriggerInstanceAction;
  EXPECT_EQ(instanceActions(), (std::vector<A>{generated::TRIGGER_INSTANCE_ACTION_SAVE_PROJECT,
                                               generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY,
                                               generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_STOP,
                                               generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PAUSE,
                                               generated::TRIGGER_INSTANCE_ACTION_ARRANGEMENT_PLAY,
                                               generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN,
                                               generated::TRIGGER_INSTANCE_ACTION_SHOW_VORNAKIT_PLUGIN}));
  // Global control: the instance settings with the flag negated.
  QTest::mouseClick(frame->navBar()->globalControlButton(), Qt::LeftButton);
  ASSERT_TRUE(host.waitForCalls("SetInstanceSettings", 1));
  const auto settings = host.calls("SetInstanceSettings").front().as<generated::SetInstanceSettingsRequest>();
  // The flag is off at first, so negating it sends true. The settings travel as JSON text and are
  // compared character by character, spacing included.
  EXPECT_EQ(settings.settings(), R"({"control":{"global_control_enabled":true}})");
  // Refresh opens the global stream again.
  const auto streams = host.callCount("GetOccasionalGlobalUpdates");
  click("title-bar/refresh");
  EXPECT_TRUE(host.waitForCalls("GetOccasionalGlobalUpdates", streams + 1));
}

TEST_F(Frame, RailFollowsThePageAndItsSettings) {
  auto destinations = frame->navBar()->destinations();
  ASSERT_EQ(destinations.size(), 3u);
  EXPECT_TRUE(destinations[0]->isSelected());
  EXPECT_NE(frame->navBar()->pickerButton(), nullptr);
  EXPECT_EQ(frame->navBar()->globalControlButton()->badge(), std::nullopt);
  QTest::mouseClick(destinations[2], Qt::LeftButton);
  ASSERT_TRUE(waitUntil(
      [&] { return std::holds_alternative<RondelayLocation>(container.read(currentPageProvider)); }));
  settle();
  // Fetched again because the page change may have replaced the rail's buttons, and the vector
  // holds plain pointers.
  destinations = frame->navBar()->destinations();
  EXPECT_FALSE(destinations[0]->isSelected());
  EXPECT_TRUE(destinations[2]->isSelected());
  // The clip launcher adds the toolbar toggle below the info label.
  auto* toggle = bar().toolbarToggle();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->size(), QSize(80, 14));
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_FALSE(container.read(ui_kit::settingsStateProvider).main.showToolbar);
  // Hiding the rail gives the page the full width.
  click("title-bar/toggle-nav-bar");
  EXPECT_FALSE(container.read(ui_kit::settingsStateProvider).main.showNavBar);
  EXPECT_FALSE(frame->navBar()->isVisible());
  EXPECT_EQ(frame->gate()->width(), frame->width());
}

TEST_F(Frame, ThemeModeDimAndScreenAreasFromTheTitleBar) {
  std::vector<model::AppThemeMode> modes;
  // From dark, three clicks pass through system and light back to dark; the fourth further down
  // reaches system again.
  for (int i = 0; i < 3; ++i) {
    click("title-bar/theme-mode");
    modes.push_back(container.read(ui_kit::settingsStateProvider).main.themeMode);
  }
  using M = model::AppThemeMode;
  EXPECT_EQ(modes, (std::vector<M>{M::system, M::light, M::dark}));
  // The system mode follows the system: light here.
  click("title-bar/theme-mode");
  EXPECT_EQ(env->currentTheme().brightness(), ui_kit::Brightness::light);

  setSettings([](model::Settings& s) { s.main.dimOpacity = 0.1; });
  click("title-bar/dim");
  // A setting of 0.1 still leaves the window at 0.2, so it does not fade as far as asked. The
  // comparison allows for rounding of the stored opacity.
  EXPECT_NEAR(window.opacity(), 0.2, 0.01);
  click("title-bar/dim");
  EXPECT_DOUBLE_EQ(window.opacity(), 1.0);

  auto* help = static_cast<ui_kit::MenuButton*>(control("title-bar/help"));
  ASSERT_EQ(help->entries().size(), 4u);
  // Builds the menu without showing it, so the test can trigger its actions directly; it is
  // deleted by hand below.
  QMenu* menu = help->buildMenu(frame);
  ASSERT_EQ(menu->actions().size(), 4);
  EXPECT_EQ(menu->actions()[2]->text(), "Highlight screen areas");
  EXPECT_FALSE(menu->actions()[2]->isChecked());
  menu->actions()[2]->trigger();
  EXPECT_TRUE(container.read(ui_kit::highlightScreenAreasProvider));
  settle();
  // The checked mark is part of the entries, so they are read from the control as it stands after
  // the update.
  help = static_cast<ui_kit::MenuButton*>(control("title-bar/help"));
  EXPECT_EQ(help->entries()[2].checked, std::optional<bool>(true));
  delete menu;
  // About opens over the frame.
  help->entries()[3].action();
  EXPECT_TRUE(waitUntil([&] { return frame->findChild<ui_kit::DialogFrame*>("aboutDialog") != nullptr; }));
}

TEST_F(Frame, ClipLauncherKeysUndoAndRedo) {
  platform::navigateToPath(container, "/instance/3/rondelay");
  ASSERT_TRUE(waitUntil(
      [&] { return std::holds_alternative<RondelayLocation>(container.read(currentPageProvider)); }));
  // Space depends on silence mode: while it is on, the key plays the ignited clips, and once it is
  // off, it enters silence mode. The test sets the provider itself to reach both.
  container.set(host_api::silenceModeProvider, true);
  settle();
  auto* undo = static_cast<ui_kit::IconTextButton*>(control("title-bar/undo"));
  EXPECT_FALSE(undo->hasAction());
  EXPECT_EQ(ui_kit::HelpHover::of(undo)->item().detail, QString(""));

  auto state = container.read(host_api::matrixRuntimeStateProvider);
  state.historyState.set_undolabel("Clear slot");
  state.historyState.set_redolabel("Move clip");
  container.set(host_api::matrixRuntimeStateProvider, state);
  settle();
  undo = static_cast<ui_kit::IconTextButton*>(control("title-bar/undo"));
  EXPECT_TRUE(undo->hasAction());
  EXPECT_EQ(ui_kit::HelpHover::of(undo)->item().detail, QString("Clear slot"));
  EXPECT_EQ(ui_kit::HelpHover::of(control("title-bar/redo"))->item().detail, QString("Move clip"));

  host.clearCalls();
  QTest::mouseClick(undo, Qt::LeftButton);
  settle();
  click("title-bar/redo");
  QTest::keyClick(frame, Qt::Key_M);
  QTest::keyClick(frame, Qt::Key_Space);
  QTest::keyClick(frame, Qt::Key_T);
  // Held down, T does not repeat; Space does.
  QTest::keyPress(frame, Qt::Key_T, Qt::NoModifier);
  QKeyEvent repeatT(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QString("t"), true);
  QApplication::sendEvent(frame, &repeatT);
  container.set(host_api::silenceModeProvider, false);
  QKeyEvent repeatSpace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "), true);
  QApplication::sendEvent(frame, &repeatSpace);
  // With a text field focused the keys stay with it.
  auto* field = new QLineEdit(frame->gate());
  field->show();
  field->setFocus();
  // A widget gets the application's focus only in an active window, and the test has to activate
  // it because no user does.
  QApplication::setActiveWindow(window.window());
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == field; }));
  QTest::keyClick(field, Qt::Key_M);
  QTest::keyClick(field, Qt::Key_Space);
  // The two characters prove that the keys reached the field; the command count below proves that
  // they triggered nothing besides.
  EXPECT_EQ(field->text(), "m ");
  // Seven commands: undo, redo, M, Space, T twice and the repeated Space.
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 7));
  pumpFor(100ms);
  // Commands go out without waiting, so they may arrive in any order.
  std::multiset<int> actions;
  for (const auto& call : host.calls("TriggerMatrix")) {
    const auto request = call.as<generated::TriggerMatrixRequest>();
    EXPECT_EQ(request.matrixid(), 3u);
    actions.insert(request.action());
  }
  // A multiset keeps duplicates, so the two taps have to be there twice; a plain set would accept
  // one.
  EXPECT_EQ(
      actions,
      (std::multiset<int>{
          generated::TRIGGER_MATRIX_ACTION_UNDO, generated::TRIGGER_MATRIX_ACTION_REDO,
          generated::TRIGGER_MATRIX_ACTION_TOGGLE_CLICK,
          generated::TRIGGER_MATRIX_ACTION_PLAY_ALL_IGNITED_CLIPS, generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO,
          generated::TRIGGER_MATRIX_ACTION_TAP_TEMPO, generated::TRIGGER_MATRIX_ACTION_ENTER_SILENCE_MODE}));
  testing::saveScreenshot(window.window(), "frame_clip_launcher");
}

TEST_F(Frame, HostUpdatesChangeTheBarAndTheRailInPlaceAndAnotherPageBuildsTheBarAgain) {
  platform::navigateToPath(container, "/instance/3/rondelay");
  ASSERT_TRUE(waitUntil(
      [&] { return std::holds_alternative<RondelayLocation>(container.read(currentPageProvider)); }));
  settle();
  // QPointer turns null when its widget is destroyed. That lets the test tell a kept control from
  // a new one, even if the new one lands at the same address, and later see that the bar was
  // rebuilt.
  QPointer<QWidget> undo = control("title-bar/undo");
  QPointer<QWidget> redo = control("title-bar/redo");
  QPointer<QWidget> play = namedChild<QWidget>(frame, "playPulsation");
  QPointer<QWidget> toggle = bar().toolbarToggle();
  QPointer<ui_kit::NavRailButton> globalControl = frame->navBar()->globalControlButton();
  ASSERT_TRUE(undo && redo && play && toggle && globalControl);
  EXPECT_FALSE(static_cast<ui_kit::IconTextButton*>(redo.data())->hasAction());
  // The pointer is held down on redo while the host reports.
  QTest::mousePress(redo, Qt::LeftButton, {}, redo->rect().center());
  auto state = container.read(host_api::matrixRuntimeStateProvider);
  state.historyState.set_undolabel("Clear slot");
  state.historyState.set_redolabel("Move clip");
  container.set(host_api::matrixRuntimeStateProvider, state);
  generated::OccasionalGlobalUpdate playing;
  playing.set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING);
  pushGlobal(playing);
  ASSERT_TRUE(host.waitForOpenStreams("GetOccasionalInstanceUpdates", 1));
  generated::GetOccasionalInstanceUpdatesReply instance;
  instance.add_instanceupdates()->set_settings(R"({"control":{"global_control_enabled":true}})");
  host.push("GetOccasionalInstanceUpdates", instance);
  // Both streams feed this wait: the play state comes through the global one, the selected button
  // through the instance one.
  ASSERT_TRUE(waitUntil([&] {
    return namedChild<ui_kit::PulsatingView>(frame, "playPulsation")->mode() ==
               ui_kit::BlinkMode::pulsating &&
           frame->navBar()->globalControlButton()->isSelected();
  }));
  settle();
  EXPECT_EQ(control("title-bar/undo"), undo.data());
  EXPECT_EQ(control("title-bar/redo"), redo.data());
  EXPECT_EQ(namedChild<QWidget>(frame, "playPulsation"), play.data());
  EXPECT_EQ(bar().toolbarToggle(), toggle.data());
  EXPECT_EQ(frame->navBar()->globalControlButton(), globalControl.data());
  EXPECT_EQ(ui_kit::HelpHover::of(undo)->item().detail, QString("Clear slot"));
  EXPECT_EQ(ui_kit::HelpHover::of(redo)->item().detail, QString("Move clip"));
  // The press that started before the update completes the click.
  host.clearCalls();
  QTest::mouseRelease(redo, Qt::LeftButton, {}, redo->rect().center());
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 1));
  EXPECT_EQ(host.calls("TriggerMatrix").front().as<generated::TriggerMatrixRequest>().action(),
            generated::TRIGGER_MATRIX_ACTION_REDO);

  // Another page has other controls: the bar is built again.
  platform::navigateToPath(container, "/");
  // The page that contributed goes after the new one is shown: the bar follows it then.
  ASSERT_TRUE(waitUntil([&] { return undo.isNull() && bar().toolbarToggle() == nullptr; }));
  // The matrix state was given an undo label above, but the home page contributes no undo, so the
  // new control has no action.
  EXPECT_FALSE(static_cast<ui_kit::IconTextButton*>(control("title-bar/undo"))->hasAction());
  // The rail belongs to the frame and not to a page, so its button survives the change and just
  // follows the selection.
  EXPECT_EQ(frame->navBar()->globalControlButton(), globalControl.data());
  EXPECT_TRUE(frame->navBar()->destinations()[0]->isSelected());
}

TEST_F(Frame, ClipLauncherStatusIndicators) {
  platform::navigateToPath(container, "/instance/3/rondelay");
  ASSERT_TRUE(waitUntil(
      [&] { return std::holds_alternative<RondelayLocation>(container.read(currentPageProvider)); }));
  container.set(host_api::silenceModeProvider, true);
  auto settings = container.read(host_api::matrixSettingsProvider);
  // With this setting on and the metronome off the title shows the hint; the last part of the test
  // leaves the setting on and switches the metronome on to make the hint go.
  settings.clipRecordSettings.allowTempoDetectionRecording = true;
  container.set(host_api::matrixSettingsProvider, settings);
  settle();
  EXPECT_EQ(bar().titleView()->objectName(), "tempoDetectionHint");
  EXPECT_EQ(ui_kit::HelpHover::of(bar().titleView())->item().key->path,
            "title-bar/tempo-detection-recording-hint");
  EXPECT_TRUE(
      ui_kit::HelpHover::of(bar().titleView())
          ->item()
          .description->contains("rondelay/goto#inspector-matrix-recording-allow-tempo-detection-recording"));
  testing::saveScreenshot(window.window(), "frame_tempo_detection_hint");
  // Offline clips win over the hint.
  container.set(host_api::offlineClipIdsProvider, std::set<std::string>{"clip-1"});
  settle();
  EXPECT_EQ(bar().titleView()->objectName(), "offlineClipsNotice");
  testing::saveScreenshot(window.window(), "frame_offline_clips");
  host.clearCalls();
  auto buttons = childrenOf<ui_kit::IconTextButton>(bar().titleView());
  ASSERT_EQ(buttons.size(), 1u);
  QTest::mouseClick(buttons.front(), Qt::LeftButton);
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 1));
  EXPECT_EQ(host.calls("TriggerMatrix").front().as<generated::TriggerMatrixRequest>().action(),
            generated::TRIGGER_MATRIX_ACTION_RELOAD_ALL_CLIPS);
  // The metronome on and no offline clips: the logo again.
  container.set(host_api::offlineClipIdsProvider, std::set<std::string>{});
  auto state = container.read(host_api::matrixRuntimeStateProvider);
  state.clickEnabled = true;
  container.set(host_api::matrixRuntimeStateProvider, state);
  settle();
  EXPECT_EQ(bar().titleView()->objectName(), "appLogo");
}

TEST_F(Frame, InstancePickerListsTheHostsInstancesAndPicks) {
  // Before the host has listed any instances.
  QTest::mouseClick(frame->navBar()->pickerButton(), Qt::LeftButton);
  auto* empty = frame->findChild<ui_kit::DialogFrame*>();
  ASSERT_NE(empty, nullptr);
  ASSERT_EQ(childrenOf<ui_kit::SelectionListView>(empty).size(), 1u);
  EXPECT_TRUE(childrenOf<ui_kit::SelectionListView>(empty).front()->showsEmptyText());
  EXPECT_FALSE(empty->findChildren<QLabel*>().isEmpty());
  bool saysNotAvailable = false;
  for (auto* label : empty->findChildren<QLabel*>()) saysNotAvailable |= label->text() == kNoInstancesText;
  EXPECT_TRUE(saysNotAvailable);
  empty->reject();
  // The closed dialog may go away with a delay. Without this wait the search for a DialogFrame
  // further down could find the old one.
  ASSERT_TRUE(waitUntil([&] { return frame->findChild<ui_kit::DialogFrame*>() == nullptr; }));

  generated::OccasionalGlobalUpdate update;
  *update.mutable_instances()->add_instances() = trackInstance(1, "myabc");
  auto monitoring = trackInstance(2, "monitor");
  // Location kinds exclude each other: choosing monitoring FX clears the track location that
  // trackInstance filled in.
  monitoring.mutable_fx()->mutable_fxchain()->mutable_monitoringfx();
  *update.mutable_instances()->add_instances() = monitoring;
  *update.mutable_instances()->add_instances() = trackInstance(3, "other");
  pushGlobal(update);
  ASSERT_TRUE(waitUntil([&] { return container.read(host_api::instancesProvider).items.size() == 3; }));
  platform::navigateToPath(container, "/instance/other/rondelay");
  settle();

  QTest::mouseClick(control("title-bar/vornakit-info"), Qt::LeftButton);
  auto* dialog = frame->findChild<ui_kit::DialogFrame*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Vornakit instances");
  auto lists = childrenOf<ui_kit::SelectionListView>(dialog);
  ASSERT_EQ(lists.size(), 1u);
  auto* list = lists.front();
  ASSERT_NE(list, nullptr);
  pumpFor(50ms);
  EXPECT_EQ(container.read(host_api::currentInstanceKeyProvider), std::optional<std::string>("other"));
  ASSERT_EQ(list->entries().size(), 3u);
  // Entries follow the order in which the host listed the instances, so "other" is at index 2.
  EXPECT_EQ(list->entries()[2]->isSelected(), true);
  testing::saveScreenshot(dialog, "instance_picker");
  // The open list follows the current instance itself.
  platform::navigateToPath(container, "/instance/monitor/rondelay");
  pumpFor(50ms);
  // Equal vectors of pointers mean that the list view is the same object and was not built again.
  ASSERT_EQ(childrenOf<ui_kit::SelectionListView>(dialog), lists);
  EXPECT_TRUE(list->entries()[1]->isSelected());
  EXPECT_FALSE(list->entries()[2]->isSelected());
  // The search ignores case: "AB" leaves "myabc" and drops "monitor" and "other".
  QTest::keyClicks(list->searchField(), "AB");
  pumpFor(50ms);
  ASSERT_EQ(list->entries().size(), 1u);
  QTest::mouseClick(list->entries()[0], Qt::LeftButton);
  // Picking replaces the instance in the page's location, keeps the clip launcher open and closes
  // the dialog.
  ASSERT_TRUE(waitUntil(
      [&] { return container.read(currentPageProvider) == PageLocation{RondelayLocation{"myabc"}}; }));
  EXPECT_TRUE(waitUntil([&] { return frame->findChild<ui_kit::DialogFrame*>() == nullptr; }));
}

TEST_F(Frame, TheInstancePickerKeepsTheTypedSearchThroughHostUpdatesAndFollowsTheInstances) {
  // An update carries the complete list of instances, so one that stays has to be included in
  // every push.
  auto listOf = [](std::vector<generated::VornakitInstance> instances) {
    generated::OccasionalGlobalUpdate update;
    for (auto& instance : instances) *update.mutable_instances()->add_instances() = instance;
    return update;
  };
  pushGlobal(listOf({trackInstance(1, "myabc"), trackInstance(2, "monitor"), trackInstance(3, "other")}));
  ASSERT_TRUE(waitUntil([&] { return container.read(host_api::instancesProvider).items.size() == 3; }));
  QTest::mouseClick(frame->navBar()->pickerButton(), Qt::LeftButton);
  auto* dialog = frame->findChild<ui_kit::DialogFrame*>();
  ASSERT_NE(dialog, nullptr);
  auto* list = firstChild<ui_kit::SelectionListView>(dialog);
  ASSERT_NE(list, nullptr);
  QLineEdit* search = list->searchField();
  QApplication::setActiveWindow(dialog);
  ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == search; }));
  // "ot" matches "other" but not "monitor". The cursor is then moved to position 1, between the
  // letters, because a field that was rebuilt or filled again would most likely have it elsewhere.
  QTest::keyClicks(search, "ot");
  QTest::keyClick(search, Qt::Key_Left);
  settle();
  ASSERT_EQ(list->entries().size(), 1u);
  host.clearCalls();
  const PageLocation page = container.read(currentPageProvider);
  // Checks that the typing was not disturbed: same list object, focus still in the field, same
  // text and same cursor position.
  auto typingGoesOn = [&] {
    EXPECT_EQ(firstChild<ui_kit::SelectionListView>(dialog), list);
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_EQ(search->text(), "ot");
    EXPECT_EQ(search->cursorPosition(), 1);
  };
  auto shows = [&](const char* text) {
    for (auto* label : dialog->findChildren<QLabel*>()) {
      if (label->text() == text) return true;
    }
    return false;
  };

  // The same instances, one of them moved to another track, and the arrangement playing meanwhile.
  auto moved = trackInstance(3, "other");
  moved.mutable_fx()->mutable_fxchain()->mutable_trackfx()->mutable_track()->set_name("Bass");
  pushGlobal(listOf({trackInstance(1, "myabc"), trackInstance(2, "monitor"), moved}));
  generated::OccasionalGlobalUpdate playing;
  playing.set_arrangementplaystate(generated::ARRANGEMENT_PLAY_STATE_PLAYING);
  pushGlobal(playing);
  // The new track name in a label is the sign that the update has reached the dialog; before that,
  // the checks would pass without proving much.
  ASSERT_TRUE(waitUntil([&] { return shows("Track 3 \"Bass\""); }));
  settle();
  typingGoesOn();
  EXPECT_EQ(list->entries().size(), 1u);

  // Another instance that matches the search: the list gets its entry.
  pushGlobal(
      listOf({trackInstance(1, "myabc"), trackInstance(2, "monitor"), moved, trackInstance(4, "rotor")}));
  // "rotor" contains "ot" too, so the filtered list grows from one entry to two, with the search
  // still applied.
  ASSERT_TRUE(waitUntil([&] { return list->entries().size() == 2u; }));
  typingGoesOn();
  pumpFor(50ms);
  EXPECT_EQ(container.read(currentPageProvider), page);
  // Neither typing nor the changed list may pick an instance or act on the host.
  for (const char* command : {"TriggerInstance", "SetInstanceSettings", "TriggerMatrix", "TriggerGlobal"}) {
    EXPECT_EQ(host.callCount(command), 0u) << command;
  }
  dialog->reject();
}

TEST(InstanceChips, LocationThenTags) {
  auto track = trackInstance(1, "a");
  const auto chips = instanceChips(track);
  // Three chips describe the location by project, track and FX, and the one tag adds the fourth.
  // Each index is shown one higher than on the wire.
  ASSERT_EQ(chips.size(), 4u);
  EXPECT_EQ(chips[0].text, "Project 1");
  EXPECT_EQ(chips[0].help->title, QString("Project info"));
  EXPECT_EQ(chips[0].help->description, QString("**Path:** `/music/set.rpp`"));
  EXPECT_EQ(chips[1].text, "Track 3 \"Drums\"");
  EXPECT_EQ(chips[2].text, "2 \"Vornakit\"");
  EXPECT_EQ(chips[3].text, "live");
  auto monitoring = track;
  monitoring.mutable_fx()->mutable_fxchain()->mutable_monitoringfx();
  // A monitoring FX belongs to no track, so a single chip replaces the three; the tag stays.
  EXPECT_EQ(instanceChips(monitoring),
            (std::vector<InstanceChip>{{"Monitoring FX", std::nullopt}, {"live", std::nullopt}}));
  generated::VornakitInstance bare;
  EXPECT_TRUE(instanceChips(bare).empty());
  // Unset wire fields read as index 1 and an empty name.
  generated::VornakitInstance unset;
  // The mutable call alone marks the track location as present, so three chips appear although no
  // field below it has a value.
  unset.mutable_fx()->mutable_fxchain()->mutable_trackfx();
  const auto unsetChips = instanceChips(unset);
  ASSERT_EQ(unsetChips.size(), 3u);
  EXPECT_EQ(unsetChips[0].help->description, QString(""));
  EXPECT_EQ(unsetChips[1].text, "Track 1 \"\"");
  // The path is read by presence: an empty one that the host sent is still shown.
  unset.mutable_fx()->mutable_fxchain()->mutable_trackfx()->mutable_track()->mutable_project()->set_path("");
  EXPECT_EQ(instanceChips(unset)[0].help->description, QString("**Path:** ``"));
  EXPECT_TRUE(instanceMatches(trackInstance(1, "myabc"), "AB"));
  EXPECT_FALSE(instanceMatches(trackInstance(1, "myabc"), "xy"));
}

TEST(FrameGate, ConnectingThenThePage) {
  test::TestHost host;
  // The host is stopped before the frame exists, so the frame starts out unable to connect and has
  // to show that in the page area and in the title bar.
  host.stop();
  platform::ProviderContainer container(testing::grpcTo(host));
  auto env = ui_kit::UiEnvironment::forTests();
  platform::WindowFacade window;
  auto* frame = new MainFrame(*env, container, &window, MainFrameOptions{nullptr, nullptr, false});
  window.setContent(frame);
  window.setSize(QSizeF(1000, 600));
  window.show();
  ASSERT_TRUE(waitUntil([&] { return frame->gate()->statusText() == host_api::kConnectingText; }));
  ASSERT_TRUE(waitUntil([&] {
    return frame->titleBar()->titleView() &&
           frame->titleBar()->titleView()->objectName() == "connectingNotice";
  }));
  testing::saveScreenshot(window.window(), "frame_connecting");
  host.start();
  ASSERT_TRUE(waitUntil([&] { return frame->gate()->showsChild(); }));
  ASSERT_TRUE(waitUntil([&] { return frame->titleBar()->titleView()->objectName() == "appLogo"; }));
  EXPECT_NE(frame->findChild<QWidget*>("homePage"), nullptr);
}

TEST_F(Frame, ReaperColoursFromTheHostDriveTheTheme) {
  setSettings([](model::Settings& s) {
    // apply returns new settings that replace the old ones as a whole, so the theme id is set
    // afterwards.
    s = themeById("reaper")->apply(s);
    s.main.themeId = "reaper";
  });
  // No colours yet: the seed scheme stands.
  EXPECT_EQ(env->currentTheme().colors,
            ui_kit::colorSchemeFromSeed(seedColorFor(0), ui_kit::Brightness::dark));
  generated::OccasionalGlobalUpdate colors;
  auto& map = *colors.mutable_hostcolorscheme()->mutable_colors();
  map["col_main_bg2"].set_color(0x333333);
  map["col_main_text2"].set_color(0xE8E8E8);
  map["col_seltrack2"].set_color(0x806633);
  map["col_tr1_divline"].set_color(0x202020);
  pushGlobal(colors);
  // The three colours checked here come from one entry each of the host's map: primary from
  // col_seltrack2, onSurface from col_main_text2 and the divider from col_tr1_divline.
  ASSERT_TRUE(waitUntil([&] { return env->currentTheme().colors.primary == QColor(0x80, 0x66, 0x33); }));
  EXPECT_EQ(env->currentTheme().colors.onSurface, QColor(0xE8, 0xE8, 0xE8));
  EXPECT_EQ(env->currentTheme().divider, QColor(0x20, 0x20, 0x20));
  testing::saveScreenshot(window.window(), "frame_home_reaper_host_colours");
  // Switching the host colours off returns to the seed scheme.
  setSettings([](model::Settings& s) { s.main.useHostColors = false; });
  EXPECT_EQ(env->currentTheme().colors,
            ui_kit::colorSchemeFromSeed(seedColorFor(0), ui_kit::Brightness::dark));
  // The settings now differ from the preset as applied, and the switcher marks that with the star.
  EXPECT_EQ(switcherText(), QString("REAPER (experimental)*"));
  // A new theme on its own (no settings change) builds the title bar again in its colours, logo too.
  const QPointer<QWidget> logo = frame->titleBar()->titleView();
  auto theme = env->currentTheme();
  theme.colors.onSurface = QColor(0x12, 0x34, 0x56);
  env->theme.set(theme);
  // Either sign proves the rebuild: the old logo is gone, or the bar has another one while the old
  // waits for deletion.
  EXPECT_TRUE(waitUntil([&] { return logo.isNull() || frame->titleBar()->titleView() != logo; }));
}

TEST_F(Frame, WindowControlsSettingsAndEscape) {
  // Escape does nothing standalone.
  host.clearCalls();
  // A false result means that the frame did not take the key as a shortcut.
  EXPECT_FALSE(frame->handleKey(Qt::Key_Escape, Qt::NoModifier, false));
  // F toggles full screen; a modifier makes it no shortcut.
  EXPECT_FALSE(frame->handleKey(Qt::Key_F, Qt::ControlModifier, false));
  QTest::keyClick(frame, Qt::Key_F);
  EXPECT_TRUE(waitUntil([&] { return window.isFullScreen(); }));
  click("title-bar/full-screen");
  EXPECT_TRUE(waitUntil([&] { return !window.isFullScreen(); }));
  // The settings dialog, 800 wide.
  click("title-bar/settings");
  auto* settings = frame->findChild<ui_kit::DialogFrame*>("settingsDialog");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->windowTitle(), "Settings");
  settings->reject();
  // Close.
  click("title-bar/close-window");
  EXPECT_FALSE(window.isVisible());
  pumpFor(50ms);
  // Neither Escape nor closing sends an instance command in a standalone window; the wait gives a
  // stray one time to arrive.
  EXPECT_EQ(host.callCount("TriggerInstance"), 0u);
}

// Runs the main frame in embedded mode, where commands go through the embedded bridge. SetUp
// activates the mode before it builds the frame, so the frame starts out embedded. TearDown has to
// uninstall the bridge, which would otherwise still be there when the next test starts. Members
// are destroyed in reverse order, so the host outlasts the container, and the container outlasts
// the environment and the window.
class EmbeddedFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    host_api::activateEmbeddedMode(host_api::EmbeddedConnection{5}, host.channel());
    host_api::connectEmbeddedBridge(container);
    frame = new MainFrame(*env, container, &window, MainFrameOptions{nullptr, nullptr, false});
    window.setContent(frame);
    window.setSize(QSizeF(1000, 600));
    window.show();
    pumpFor(50ms);
  }
  void TearDown() override {
    // Removes the frame while the container and the environment it refers to still exist.
    window.setContent(nullptr);
    QCoreApplication::processEvents();
    host_api::EmbeddedHostBridge::uninstall();
  }
  std::vector<generated::TriggerInstanceAction> sentInstanceActions() {
    std::vector<generated::TriggerInstanceAction> out;
    for (const auto& request : host.requests()) {
      // Both has checks are needed: protobuf returns a default message for an unset field, so
      // other requests would otherwise count as instance commands.
      if (request.has_commandrequest() && request.commandrequest().has_triggerinstance()) {
        out.push_back(request.commandrequest().triggerinstance().action());
      }
    }
    return out;
  }

  test::EmbeddedTestHost host;
  platform::ProviderContainer container{host_api::updateApplierOverrides()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  platform::WindowFacade window;
  MainFrame* frame = nullptr;
};

TEST_F(EmbeddedFrame, EscapeHidesTheAppOnlyWhileTheSettingSaysSoAndThereIsNoPicker) {
  // Never "Connecting to REAPER..." embedded.
  EXPECT_EQ(frame->gate()->statusText(), host_api::kCheckingVersionText);
  EXPECT_NE(frame->titleBar()->titleView()->objectName(), "connectingNotice");
  EXPECT_EQ(frame->navBar()->pickerButton(), nullptr);
  QWidget* info = frame->titleBar()->control("title-bar/vornakit-info");
  ASSERT_NE(info, nullptr);
  QTest::mouseClick(info, Qt::LeftButton);
  pumpFor(20ms);
  // Embedded, the app belongs to one instance, so a click on the info control opens no picker.
  EXPECT_EQ(frame->findChild<ui_kit::DialogFrame*>(), nullptr);

  // Hiding on Escape is on by default, so the first press sends HIDE_APP; after the setting is
  // turned off, the count has to stay at 1.
  QTest::keyClick(frame, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return !sentInstanceActions().empty(); }));
  EXPECT_EQ(sentInstanceActions(),
            (std::vector<generated::TriggerInstanceAction>{generated::TRIGGER_INSTANCE_ACTION_HIDE_APP}));
  auto settings = container.read(ui_kit::settingsStateProvider);
  settings.main.hideWindowOnEscapeInEmbeddedMode = false;
  container.set(ui_kit::settingsStateProvider, settings);
  QTest::keyClick(frame, Qt::Key_Escape);
  pumpFor(50ms);
  EXPECT_EQ(sentInstanceActions().size(), 1u);
}

TEST_F(Frame, PickingAnInstanceKeepsThePageKind) {
  // Home stays home, and the current instance stays as it was.
  container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>("first"));
  // Home has no instance in its location, so the pick has nothing to replace.
  selectInstance(container, "second");
  settle();
  EXPECT_EQ(container.read(currentPageProvider), PageLocation{HomeLocation{}});
  EXPECT_EQ(container.read(host_api::currentInstanceKeyProvider), std::optional<std::string>("first"));
  // The Projection page of unit 3 goes to unit 3 of the picked instance.
  platform::navigateToPath(container, "/instance/first/unit/3/projection");
  ASSERT_TRUE(waitUntil(
      [&] { return std::holds_alternative<ProjectionLocation>(container.read(currentPageProvider)); }));
  selectInstance(container, "second");
  ASSERT_TRUE(waitUntil([&] {
    return container.read(currentPageProvider) == PageLocation{ProjectionLocation{"second", "3"}};
  }));
  // The unit stays at 3 and the router's path follows the page.
  EXPECT_EQ(frame->router().location(), "/instance/second/unit/3/projection");
}

}  // namespace
}  // namespace vornakit::app

namespace vornakit::app {
namespace {

// Destroys the container ahead of the frame that reads from it. The pump between the two lets
// timers and queued events run without a container; passing means that the test got through
// without a crash.
TEST(FrameExit, TheFrameMayGoAfterTheContainer) {
  test::TestHost host;
  auto env = ui_kit::UiEnvironment::forTests();
  platform::WindowFacade window;
  auto container = std::make_unique<platform::ProviderContainer>(testing::grpcTo(host));
  window.setContent(new MainFrame(*env, *container, &window, MainFrameOptions{nullptr, nullptr, false}));
  window.show();
  testing::pumpFor(std::chrono::milliseconds(100));
  container.reset();
  testing::pumpFor(std::chrono::milliseconds(20));
  window.setContent(nullptr);
  QCoreApplication::processEvents();
  SUCCEED();
}

// The area of each paint a widget gets.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
  std::vector<QRect> painted;

 protected:
  // Returning false passes the event on, so the widget still paints. Of a paint with several areas
  // the bounding rectangle is kept.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
    return false;
  }
};

// Steps the logo through one sweep and checks two things: a repaint stays within the band's old
// and new place, and the pixels that differ from the plain word lie inside the band.
TEST_F(Frame, LogoShimmerRepaintsOnlyWhereTheBandMoves) {
  ASSERT_TRUE(waitUntil([&] { return bar().titleView() && bar().titleView()->objectName() == "appLogo"; }));
  QWidget* logo = bar().titleView();
  ASSERT_FALSE(logo->rect().isEmpty());
  // The test environment's clock is a ManualClock; time stands still between calls of advance,
  // which makes each tick exact.
  auto& clock = static_cast<ui_kit::ManualClock&>(env->clock());
  // The manual clock has not moved since the logo was built: its sweep starts now.
  const auto startedAt = clock.now();
  // Position in the sweep from 0 to below 1, starting over after 40 s: 10 s gives 0.25, and so
  // does 50 s.
  const auto phase = [&] {
    return std::fmod(std::chrono::duration<double>(clock.now() - startedAt).count(), 40.0) / 40.0;
  };

  // The word mark without the shimmer, a child like the logo so that neither gets a window background.
  QWidget holder;
  auto* plain = new ui_kit::LogoText(*env, QStringLiteral("vornakit"), env->currentTheme().colors.onSurface,
                                     40, &holder);
  plain->resize(logo->size());
  // The reference image for the pixel comparison, drawn at the logo's size.
  const QImage base = plain->grab().toImage();

  PaintRecorder recorder(logo);
  QRect previousBand = shimmerBandRect(logo->rect(), phase());
  int tintedSamples = 0;
  int quietTicks = 0;
  for (int tick = 1; tick <= 400; ++tick) {  // one sweep of 40 s in ticks of 100 ms
    // Also drops the paint events that grab() caused in the tick before.
    recorder.painted.clear();
    clock.advance(100ms);
    QCoreApplication::processEvents();
    const QRect band = shimmerBandRect(logo->rect(), phase());
    // Repainting the old place erases the band there and repainting the new place draws it; the
    // rectangle around both is the largest area allowed.
    for (const QRect& area : recorder.painted) {
      EXPECT_TRUE((band | previousBand).contains(area)) << "tick " << tick;
      EXPECT_NE(area, logo->rect()) << "tick " << tick;
    }
    // With the band outside the logo before and after the tick there is nothing to draw.
    if (band.isEmpty() && previousBand.isEmpty()) {
      EXPECT_TRUE(recorder.painted.empty()) << "tick " << tick;
      ++quietTicks;
    }
    previousBand = band;
    // Pixels are compared on every fifth tick, 80 times in the sweep, as going over the image
    // costs far more than the checks above.
    if (tick % 5 != 0) continue;
    // What the band adds to the word lies inside it.
    const QImage shown = logo->grab().toImage();
    // Pixels are read from both images at the same positions, so the sizes have to agree.
    ASSERT_EQ(shown.size(), base.size());
    bool tinted = false;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != base.pixel(x, y)) {
          tinted = true;
          EXPECT_TRUE(band.contains(x, y)) << "tick " << tick << " at " << x << "," << y;
        }
    tintedSamples += tinted;
  }
  // The band crossed the word, and was off it for a while.
  EXPECT_GT(tintedSamples, 5);
  // These lower bounds keep the test from passing without evidence, as it could if the band never
  // appeared or never left.
  EXPECT_GT(quietTicks, 50);
}

}  // namespace
}  // namespace vornakit::app
