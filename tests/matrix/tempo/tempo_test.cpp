// The tempo settings dialog, the visual metronome and the logo around it, over the gRPC and the embedded
// test host: the exact command of each dialog row, the host's values shown and followed in place, the tap
// sent at the press, and what the logo shows with and without the name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "host_api/matrix_state.h"
#include "host_api/requests.h"
#include "matrix/support/command_host_rig.h"
#include "matrix/tempo_settings.h"
#include "matrix/visual_metronome.h"
#include "model/json_io.h"
#include "platform/runtime/runtime_test_support.h"
#include "support/widget_test_support.h"
#include "ui_kit/beat_counter.h"
#include "ui_kit/click_sound_help.h"
#include "ui_kit/db_curve.h"
#include "ui_kit/help_hover.h"
#include "ui_kit/number_field.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/support/events.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::matrix {
namespace {

using app::testing::openDialogs;
using app::testing::saveScreenshot;
using test::CommandHostRig;
using test::commandText;
using test::Transport;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using platform::testing::settle;

// A press, release or double click at the middle of `w`.
void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
  vornakit::testing::sendMouse(w, type, QPointF(w->width() / 2.0, w->height() / 2.0),
                               vornakit::testing::mouse(), {}, button);
}

// The children of type T: the kit's section, row and box views carry no meta-object of their own, so
// findChild<T> would take any widget for one.
template <class T>
std::vector<T*> childrenOf(QWidget* root) {
  std::vector<T*> out;
  // Searches the whole tree below root, without root itself. dynamic_cast goes by the C++ type,
  // which needs no meta-object.
  for (auto* w : root->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(w)) out.push_back(t);
  return out;
}

// Types `text` into a number field after its entry gesture (a secondary press) and presses Return.
void typeInto(ui_kit::NumberField* field, const QString& text) {
  // A failed ASSERT leaves only this helper; the calling test goes on, and its check of the sent
  // commands fails as well.
  ASSERT_NE(field, nullptr);
  sendMouse(field, QEvent::MouseButtonPress, Qt::RightButton);
  sendMouse(field, QEvent::MouseButtonRelease, Qt::RightButton);
  // The editor is fetched after the gesture that opens it, not before.
  auto* edit = qobject_cast<QLineEdit*>(field->editor());
  ASSERT_NE(edit, nullptr);
  // Replaces the whole content, so the value shown before need not be selected or deleted.
  edit->setText(text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Every member away from its default, so that a count-in edit shows whether it keeps them.
model::MatrixSettings hostSettings(std::int64_t preRollBars) {
  model::MatrixSettings s;
  // 4/1 is four whole bars; the metronome test counts on it when it expects a 4 in the beat
  // counter's configuration.
  s.clipPlaySettings.startTiming = {model::ClipPlayStartTiming::Quantized{{4, 1}}};
  s.clipPlaySettings.velocitySensitivity = 0.5;
  s.commonTempoRange = {60, 180};
  s.activateSlotOnTrigger = true;
  s.transportSyncMode = model::TransportSyncMode::full;
  // This member is what the dialog labels "Count-in".
  s.preRollBars = preRollBars;
  return s;
}

std::string settingsSent(const model::MatrixSettings& settings) {
  // The settings travel as one JSON text, so comparing the command as text also catches any other
  // member that was lost or changed on the way.
  return commandText(host_api::setMatrixSettingsRequest(9, model::toJsonText(settings)));
}

// The expected command for a volume typed in dB. Taking the value through the curve and back
// repeats the field's own arithmetic, rounding included, which matters because the numbers are
// compared as text.
std::string volumeSent(generated::MatrixVolumeKind kind, double typedDb) {
  // The field works on fader positions: what arrives is the typed value through the fader curve.
  const double db = ui_kit::faderPositionToDb(ui_kit::dbToFaderPosition(typedDb));
  return commandText(host_api::setMatrixVolumeRequest(9, kind, db));
}

// Opens the dialog over a container that already holds host values, once for each transport. Tests
// reach the rows by their label and read the commands back from the rig.
class TempoSettings : public ::testing::TestWithParam<Transport> {
 protected:
  void SetUp() override {
    // Set before the dialog opens, so its first build already shows them. The tests rely on these
    // numbers: a count-in of 2, the click at -6 dB and the tap at -3 dB.
    rig.container().set(host_api::matrixSettingsProvider, hostSettings(2));
    rig.container().set(host_api::clickVolumeProvider, -6.0);
    rig.container().set(host_api::tempoTapVolumeProvider, -3.0);
    page.resize(800, 600);
    page.show();
    openTempoSettingsDialog(*env, rig.container(), &page);
    settle();
  }
  void TearDown() override {
    // The dialog uses env and the container by reference, so it is closed, and the loop settled,
    // before the members are destroyed.
    for (auto* dialog : openDialogs<QDialog>()) dialog->close();
    settle();
  }
  ui_kit::DialogFrame* dialog() {
    const auto all = openDialogs<ui_kit::DialogFrame>();
    // Null for no dialog and also for more than one, so a check against null catches a second
    // dialog too.
    return all.size() == 1 ? all.front() : nullptr;
  }
  // The row labelled `label`.
  ui_kit::PropertyRowView* row(const QString& label) {
    for (auto* r : childrenOf<ui_kit::PropertyRowView>(dialog()))
      if (r->row().label == label) return r;
    return nullptr;
  }
  ui_kit::NumberField* field(const QString& label) {
    auto* r = row(label);
    // A missing row gives null instead of a crash here; typeInto and the tests check for it.
    return r ? r->findChild<ui_kit::NumberField*>() : nullptr;
  }

  // Declared first and so destroyed last, after the container and the page that were used together
  // with it.
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  QWidget page;
};

TEST_P(TempoSettings, OpensOnceWithTheSectionRowsAndTheClickSoundBox) {
  ASSERT_NE(dialog(), nullptr);
  // Asks again while the first dialog is still open; this must not add a second one.
  openTempoSettingsDialog(*env, rig.container(), &page);
  settle();
  EXPECT_EQ(openDialogs<ui_kit::DialogFrame>().size(), 1u);
  auto* content = dialog()->findChild<QWidget*>(QStringLiteral("tempoSettings"));
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->size(), QSize(600, 400));
  EXPECT_EQ(dialog()->findChildren<QPushButton*>().size(), 1u);  // the frame's own "Dismiss", no actions

  const auto sections = childrenOf<ui_kit::PropertySectionView>(dialog());
  // An ASSERT, because front() on an empty vector is undefined; the row count below is asserted
  // for the same reason, before rows are indexed.
  ASSERT_EQ(sections.size(), 1u);
  auto* section = sections.front();
  EXPECT_EQ(section->headingText(), "Click and tap");
  struct Case {
    const char* label;
    const char* topic;
    const char* description;
  };
  const Case cases[] = {
      {"Click volume", "tempo-settings/click-volume", "Set the volume of the metronome click."},
      {"Tap volume", "tempo-settings/tap-volume", "Set the volume of the tempo tap sound."},
      {"Count-in", "tempo-settings/count-in",
       "Set the number of count-in bars used when doing count-in recording from stopped state."},
  };
  ASSERT_EQ(section->rows().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    const auto& shown = section->rows()[i]->row();
    EXPECT_EQ(shown.label, cases[i].label);
    EXPECT_EQ(shown.placement, ui_kit::RowPlacement::sameLine);
    ASSERT_TRUE(shown.helpItem);
    EXPECT_EQ(shown.helpItem->key, (ui_kit::HelpKey{"rondelay", cases[i].topic}));
    EXPECT_EQ(shown.helpItem->description, cases[i].description);
  }
  EXPECT_EQ(childrenOf<ui_kit::ClickSoundHelpBox>(dialog()).size(), 1u);
  saveScreenshot(dialog(), QStringLiteral("tempo_settings_dialog_dark"));
  // As a second request adds no dialog while one is open, the first is closed so that the light
  // picture shows one built under the new theme.
  dialog()->close();
  settle();
  env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), ui_kit::Brightness::light));
  openTempoSettingsDialog(*env, rig.container(), &page);
  settle();
  ASSERT_NE(dialog(), nullptr);
  saveScreenshot(dialog(), QStringLiteral("tempo_settings_dialog_light"));
}

TEST_P(TempoSettings, EachRowSendsItsCommand) {
  struct Case {
    const char* label;
    const char* typed;
    std::string sent;
  };
  // Expected settings for a count-in edit: those of SetUp with only the bar count replaced.
  auto counted = [](std::int64_t bars) { return settingsSent(hostSettings(bars)); };
  // Typed counts are rounded and then held within 0 to 16: 2.6 is sent as 3, 40 as 16 and -1 as 0.
  // The host sends no new settings back, so its count stays 2 through all the cases, and typing 2
  // after them is the edit that changes nothing.
  const std::vector<Case> cases = {
      {"Click volume", "-12", volumeSent(generated::MATRIX_VOLUME_KIND_CLICK, -12)},
      {"Tap volume", "-20", volumeSent(generated::MATRIX_VOLUME_KIND_TEMPO_TAP, -20)},
      {"Tap volume", "3", volumeSent(generated::MATRIX_VOLUME_KIND_TEMPO_TAP, 3)},
      // The whole settings as the host sent them, only the count-in changed.
      {"Count-in", "4", counted(4)},
      {"Count-in", "2.6", counted(3)},
      {"Count-in", "40", counted(16)},
      {"Count-in", "-1", counted(0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.typed);
    typeInto(field(c.label), c.typed);
    // takeCommands waits for the command and then forgets it, so each case is compared alone, and
    // ElementsAre with one entry also rejects an extra command.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(c.sent));
  }
  // The count-in the host already has sends nothing.
  typeInto(field("Count-in"), "2");
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(TempoSettings, RowsShowTheHostsValuesAndFollowThemInPlace) {
  // The pointers are kept to show later that the same fields were updated and not replaced by new
  // ones.
  auto* click = field("Click volume");
  auto* tap = field("Tap volume");
  auto* countIn = field("Count-in");
  ASSERT_TRUE(click && tap && countIn);
  // The one display difference: the click's control writes the unit.
  EXPECT_EQ(click->shownText(), "-6.00dB");
  EXPECT_EQ(tap->shownText(), "-3.00");
  EXPECT_EQ(countIn->shownText(), "2");

  auto& c = rig.container();
  c.set(host_api::clickVolumeProvider, -24.0);
  // The silence value has a text of its own, "-inf", in place of a number.
  c.set(host_api::tempoTapVolumeProvider, ui_kit::kSilenceDb);
  c.set(host_api::matrixSettingsProvider, hostSettings(7));
  // The new values reach the widgets through the event loop, so nothing may be read before it has
  // settled.
  settle();
  EXPECT_EQ(field("Click volume"), click);
  EXPECT_EQ(field("Count-in"), countIn);
  EXPECT_EQ(click->shownText(), "-24.00dB");
  EXPECT_EQ(tap->shownText(), "-inf");
  EXPECT_EQ(countIn->shownText(), "7");
  // Counts outside the field's range show clamped.
  for (auto [host, shown] : {std::pair<std::int64_t, const char*>{100, "16"}, {-3, "0"}}) {
    c.set(host_api::matrixSettingsProvider, hostSettings(host));
    settle();
    EXPECT_EQ(countIn->shownText(), shown);
  }
  // A count-in edit starts from the settings the host sent last.
  typeInto(countIn, "1");
  // The host's last count was -3, shown as 0. The typed 1 differs from both, so it counts as a
  // change and is sent.
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(settingsSent(hostSettings(1))));
}

// Runs each TEST_P of the fixture twice, with names ending in /Grpc and /Embedded.
INSTANTIATE_TEST_SUITE_P(Transports, TempoSettings, ::testing::Values(Transport::grpc, Transport::embedded),
                         test::transportTestName);

// Gives each metronome test its own host and the one command a tap must produce.
class Metronome : public ::testing::TestWithParam<Transport> {
 protected:
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{GetParam()};
  // Built by parsing, so a misspelt field or enum name throws when the fixture is created.
  const std::string tap = commandText("TriggerMatrix", "matrixId: 9 action: TRIGGER_MATRIX_ACTION_TAP_TEMPO");
};

TEST_P(Metronome, TapsAtThePressInEitherModeAndNotOnOtherButtons) {
  // Declared after the fixture's members, so the widget is gone before the container and env it
  // was built with.
  std::unique_ptr<QWidget> metronome(buildVisualMetronome(*env, rig.container()));
  metronome->resize(40, 40);
  metronome->show();
  // Read, changed and set back as a whole, so the other members of the runtime state keep their
  // values.
  auto runtime = rig.container().read(host_api::matrixRuntimeStateProvider);
  runtime.sequencerPlayState = generated::SEQUENCER_PLAY_STATE_PLAYING;
  rig.container().set(host_api::matrixRuntimeStateProvider, runtime);
  // Counting comes last on purpose of the press further down: the beat counter is hidden in
  // silence mode and has to be showing by then.
  for (const bool silent : {true, false}) {
    SCOPED_TRACE(silent ? "silence mode" : "counting");
    rig.container().set(host_api::silenceModeProvider, silent);
    settle();
    sendMouse(metronome.get(), QEvent::MouseButtonPress);
    // Taken between press and release: a tap sent only at the release would leave this list empty.
    EXPECT_THAT(rig.takeCommands(1), ElementsAre(tap));  // before the release
    sendMouse(metronome.get(), QEvent::MouseButtonRelease);
    EXPECT_THAT(rig.takeCommands(0), IsEmpty());
  }
  // A press through the window lands on the beat counter in the middle and still taps.
  const QPoint middle = metronome->rect().center();
  // Makes sure a child really covers the middle; without one the press would prove nothing new.
  // childAt skips hidden children.
  ASSERT_NE(metronome->childAt(middle), nullptr);
  QTest::mousePress(metronome.get(), Qt::LeftButton, {}, middle);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(tap));
  QTest::mouseRelease(metronome.get(), Qt::LeftButton, {}, middle);
  // Each press of a real double click is a tap.
  sendMouse(metronome.get(), QEvent::MouseButtonDblClick);
  EXPECT_THAT(rig.takeCommands(1), ElementsAre(tap));
  sendMouse(metronome.get(), QEvent::MouseButtonPress, Qt::RightButton);
  sendMouse(metronome.get(), QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_THAT(rig.takeCommands(0), IsEmpty());
}

TEST_P(Metronome, ShowsTheBeatCounterOutsideSilenceModeAndFollowsTheHost) {
  auto& c = rig.container();
  c.set(host_api::silenceModeProvider, false);
  auto runtime = c.read(host_api::matrixRuntimeStateProvider);
  runtime.timeSignature.set_numerator(3);
  c.set(host_api::matrixRuntimeStateProvider, runtime);
  // Of these three values the last, 4.5, is the one expected in the beat counter.
  c.set(host_api::matrixPositionProvider, host_api::MatrixPosition{2.0, 1, 4.5});
  c.set(host_api::matrixSettingsProvider, hostSettings(0));  // quantized to 4 bars
  std::unique_ptr<QWidget> metronome(buildVisualMetronome(*env, c));
  metronome->show();
  settle();
  auto* counter = metronome->findChild<ui_kit::BeatCounter*>();
  ASSERT_NE(counter, nullptr);
  // Asks whether the counter would show if the metronome does, so the answer does not depend on
  // the state of the window around it.
  EXPECT_TRUE(counter->isVisibleTo(metronome.get()));
  // 3 is the numerator of the time signature, 4.5 comes from the position and 4 from the 4/1
  // quantization.
  EXPECT_EQ(counter->config(), (ui_kit::BeatCounterConfig{3, 4.5, 4}));
  auto* help = ui_kit::HelpHover::of(metronome.get());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->item().key, (ui_kit::HelpKey{"rondelay", "toolbar/visual-metronome"}));
  EXPECT_EQ(help->item().title, "Visual metronome");

  auto settings = hostSettings(0);
  // A quarter of a bar is no whole number of bars, so the configuration below carries no bar
  // count.
  settings.clipPlaySettings.startTiming = {model::ClipPlayStartTiming::Quantized{{1, 4}}};
  c.set(host_api::matrixSettingsProvider, settings);
  c.set(host_api::matrixPositionProvider, host_api::MatrixPosition{3.0, 2, 7.25});
  settle();
  // The same counter object has to take the new values; one built anew would fail here.
  EXPECT_EQ(metronome->findChild<ui_kit::BeatCounter*>(), counter);
  EXPECT_EQ(counter->config(), (ui_kit::BeatCounterConfig{3, 7.25, std::nullopt}));

  c.set(host_api::silenceModeProvider, true);
  settle();
  // Silence mode hides the counter and keeps it alive, which is why the old pointer can still be
  // asked.
  EXPECT_FALSE(counter->isVisibleTo(metronome.get()));
}

INSTANTIATE_TEST_SUITE_P(Transports, Metronome, ::testing::Values(Transport::grpc, Transport::embedded),
                         test::transportTestName);

// These tests look only at layout, names and colours and read no commands, so one transport is
// enough.
class Logo : public ::testing::Test {
 protected:
  QWidget* half(QWidget* logo, const char* name) {
    // Finds a part by its object name and gives null when the logo has none, which is what the
    // test expects without the name.
    return logo->findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Reads the colour from the palette, so it sees a recolouring without any painting.
  QColor colorOf(QWidget* w) { return w->palette().color(QPalette::WindowText); }

  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
  CommandHostRig rig{Transport::grpc};
};

TEST_F(Logo, PutsTheNameHalvesAroundTheMetronomeOnlyWithTheFlag) {
  rig.container().set(host_api::silenceModeProvider, false);
  std::unique_ptr<QWidget> bare(buildLogoWithVisualMetronome(*env, rig.container(), false));
  std::unique_ptr<QWidget> named(buildLogoWithVisualMetronome(*env, rig.container(), true));
  for (auto* logo : {bare.get(), named.get()}) {
    // At a width of 300 the centre lies at 150, the number used in the checks below.
    logo->resize(300, 40);
    logo->show();
  }
  settle();
  EXPECT_EQ(half(bare.get(), "nameBefore"), nullptr);
  EXPECT_EQ(half(bare.get(), "nameAfter"), nullptr);
  auto* metronome = bare->findChild<QWidget*>(QStringLiteral("visualMetronome"));
  ASSERT_NE(metronome, nullptr);
  EXPECT_NEAR(metronome->geometry().center().x(), 150, 2);  // centred

  auto* before = half(named.get(), "nameBefore");
  auto* after = half(named.get(), "nameAfter");
  // From here on the variable means the metronome of the named logo, no longer that of the bare
  // one.
  metronome = named->findChild<QWidget*>(QStringLiteral("visualMetronome"));
  ASSERT_TRUE(before && after && metronome);
  EXPECT_EQ(before->accessibleName(), "Rond");
  EXPECT_EQ(after->accessibleName(), "elay");
  EXPECT_LE(before->geometry().right(), metronome->geometry().left());
  EXPECT_LE(metronome->geometry().right(), after->geometry().left());
  // The group as a whole is centred: edges at 90 and 210, say, average to 150. The halves may
  // differ in width, so the metronome itself need not sit at 150 here.
  EXPECT_NEAR((before->geometry().left() + after->geometry().right()) / 2.0, 150, 2);

  const auto& colors = env->currentTheme().colors;
  EXPECT_EQ(colorOf(before), colors.primary);
  EXPECT_EQ(colorOf(after), colors.tertiary);
  saveScreenshot(named.get(), QStringLiteral("logo_with_visual_metronome_dark"));
  saveScreenshot(bare.get(), QStringLiteral("visual_metronome_dark"));

  // A theme change recolours in place; without a tertiary colour the second half takes the secondary.
  auto light = ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), ui_kit::Brightness::light);
  // Set on logos that are already built; the pointers from before are read again, so the halves
  // must change colour without being replaced.
  env->theme.set(light);
  settle();
  EXPECT_EQ(colorOf(before), light.colors.primary);
  EXPECT_EQ(colorOf(after), light.colors.tertiary);
  saveScreenshot(named.get(), QStringLiteral("logo_with_visual_metronome_light"));
  saveScreenshot(bare.get(), QStringLiteral("visual_metronome_light"));
  // A default QColor is invalid, which is how a theme without a tertiary colour is expressed here.
  light.colors.tertiary = QColor();
  env->theme.set(light);
  settle();
  EXPECT_EQ(colorOf(after), light.colors.secondary);
}

}  // namespace
}  // namespace vornakit::matrix
