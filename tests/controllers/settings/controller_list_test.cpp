// The controller page over either transport: add and delete (only a "Yes" deletes), and each row of the
// settings dialog sends the whole controller with one member changed, as golden documents; the dialog
// follows the host by id and empties when the controller goes; grabs in both themes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "controllers/controller_list.h"
#include "controllers/controller_settings.h"
#include "controllers/preset_browser.h"
#include "generated/global_updates.pb.h"
#include "host_api/global_state.h"
#include "host_api/matrix_state.h"
#include "inspectors/clip_inspector.h"
#include "inspectors/midi_device_pickers.h"
#include "matrix/color_picker.h"
#include "matrix/support/command_host_rig.h"
#include "support/widget_test_support.h"
#include "ui_kit/application_theme.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/styling.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::controllers {
namespace {

using matrix::test::CommandHostRig;
using matrix::test::commandText;
using matrix::test::Transport;
using model::Controller;
using model::ControllerConnection;

// A controller with everything set, as the host stores it.
Controller padController() {
  Controller c;
  c.id = "c1";
  c.name = "Pad";
  c.enabled = true;
  c.paletteColor = 1;
  c.connection = ControllerConnection{
      ControllerConnection::Midi{{.identityResponse = "F0 7E", .inputPort = 1, .outputPort = 2}}};
  c.defaultMainPreset = "factory/grid";
  return c;
}

Controller oscController() {
  Controller c;
  c.id = "c2";
  c.name = "Phone";
  c.enabled = false;
  c.connection = ControllerConnection{ControllerConnection::Osc{{.oscDeviceId = "osc-1"}}};
  return c;
}

std::string quoted(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out;
}

std::string saveController(const std::string& json) {
  return commandText("SaveController", "controller: \"" + quoted(json) + "\"");
}

template <class Device>
host_api::ProtoList<Device> devices(std::initializer_list<std::tuple<std::uint32_t, const char*>> list) {
  host_api::ProtoList<Device> out;
  for (const auto& [id, name] : list) {
    Device d;
    d.set_id(id);
    d.set_name(name);
    d.set_status(generated::MIDI_DEVICE_STATUS_CONNECTED);
    out.items.push_back(d);
  }
  return out;
}

model::MainPreset mainPreset(const char* id, const char* name) {
  model::MainPreset p;
  p.id = id;
  p.common.name = name;
  return p;
}

model::ControllerPreset controllerPreset(const char* id, const char* name) {
  model::ControllerPreset p;
  p.id = id;
  p.common.name = name;
  return p;
}

class ControllerPageTest : public ::testing::TestWithParam<Transport> {
 protected:
  ControllerPageTest() {
    auto& c = rig.container();
    auto settings = model::defaultMatrixSettings();
    settings.colorPalette.entries = {{{255, 0, 0}}, {{0, 160, 0}}, {{0, 0, 255}}};
    c.set(host_api::matrixSettingsProvider, settings);
    c.set(host_api::controllerConfigNotifier, model::ControllerConfig{{padController(), oscController()}});
    c.set(host_api::midiInputDevicesProvider,
          devices<generated::MidiInputDevice>({{1, "Pad In"}, {5, "Keys In"}}));
    c.set(host_api::midiOutputDevicesProvider,
          devices<generated::MidiOutputDevice>({{2, "Pad Out"}, {6, "Keys Out"}}));
    c.set(host_api::mainPresetsProvider, std::vector<model::MainPreset>{mainPreset("factory/grid", "Grid"),
                                                                        mainPreset("user/mixer", "Mixer")});
    c.set(host_api::controllerPresetsProvider,
          std::vector<model::ControllerPreset>{controllerPreset("user/pad-mk2", "Pad MK2")});
  }
  std::unique_ptr<ControllerSettingsDialog> openDialog(const std::string& id) {
    auto dialog = std::make_unique<ControllerSettingsDialog>(*env, rig.container(), id);
    dialog->show();
    app::testing::pumpFor(std::chrono::milliseconds(10));
    return dialog;
  }

  CommandHostRig rig{GetParam()};
  std::unique_ptr<ui_kit::UiEnvironment> env = ui_kit::UiEnvironment::forTests();
};

ui_kit::PropertyRowView* findRow(const std::vector<ui_kit::PropertyRowView*>& rows, const QString& label) {
  for (auto* r : rows) {
    if (r->row().label == label) return r;
    if (auto* nested = findRow(r->nestedRows(), label)) return nested;
  }
  return nullptr;
}

ui_kit::PropertyRowView* rowOf(const ControllerSettingsView& view, const QString& label) {
  for (auto* s : view.sections()) {
    s->setExpanded(true);
    if (auto* r = findRow(s->rows(), label)) return r;
  }
  ADD_FAILURE() << "no row " << label.toStdString();
  return nullptr;
}

template <class W>
W* in(QWidget* root) {
  auto* found = app::testing::firstChild<W>(root);
  EXPECT_NE(found, nullptr);
  return found;
}

void click(QWidget* widget) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  app::testing::pumpFor(std::chrono::milliseconds(5));
}

// Taps the entry with `key` (none: the none entry) in the newest dialog's list.
void pickInNewestDialog(const std::optional<QString>& key) {
  const auto dialogs = app::testing::openDialogs<QDialog>();
  ASSERT_FALSE(dialogs.empty());
  auto* list = app::testing::firstChild<ui_kit::SelectionListView>(dialogs.back());
  ASSERT_NE(list, nullptr);
  for (auto* entry : list->entries()) {
    if (entry->key() == key) return click(entry);
  }
  FAIL() << "no entry " << key.value_or(QStringLiteral("<none>")).toStdString();
}

TEST_P(ControllerPageTest, AddSendsTheNewControllerAndOnlyYesDeletes) {
  ControllerListView page(*env, rig.container());
  page.resize(600, 400);
  page.show();
  app::testing::pumpFor(std::chrono::milliseconds(10));
  ASSERT_EQ(page.list()->entries().size(), 2u);

  click(page.addButton());
  EXPECT_EQ(rig.takeCommands(1),
            std::vector<std::string>{saveController(
                R"({"id":"","name":"New controller","enabled":true,"palette_color":null,"connection":null,)"
                R"("default_controller_preset":null,"default_main_preset":null})")});

  for (const auto& [answer, expected] :
       {std::pair{QStringLiteral("false"), std::vector<std::string>{}},
        std::pair{QStringLiteral("true"),
                  std::vector<std::string>{commandText("DeleteController", "controllerId: \"c2\"")}}}) {
    click(page.deleteButton("c2"));
    const auto choices = app::testing::openDialogs<ui_kit::ChoiceDialog>();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices.front()->windowTitle(), QStringLiteral("Attention"));
    EXPECT_EQ(choices.front()->choiceButton(QStringLiteral("false"))->text(), QStringLiteral("No"));
    click(choices.front()->choiceButton(answer));
    EXPECT_EQ(rig.takeCommands(expected.size()), expected) << answer.toStdString();
  }
}

TEST_P(ControllerPageTest, ListFiltersByNameAndOpensTheSettings) {
  ControllerListView page(*env, rig.container());
  page.show();
  QTest::keyClicks(page.list()->searchField(), QStringLiteral("PHO"));
  app::testing::pumpFor(std::chrono::milliseconds(10));
  ASSERT_EQ(page.list()->entries().size(), 1u);
  EXPECT_EQ(page.list()->entries().front()->key(), QStringLiteral("c2"));
  QTest::keyClicks(page.list()->searchField(), QStringLiteral("x"));
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(page.list()->showsEmptyText());
  rig.container().set(host_api::controllerConfigNotifier, model::ControllerConfig{});
  page.list()->searchField()->selectAll();
  QTest::keyClick(page.list()->searchField(), Qt::Key_Backspace);
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_TRUE(page.list()->showsEmptyText());

  rig.container().set(host_api::controllerConfigNotifier, model::ControllerConfig{{padController()}});
  app::testing::pumpFor(std::chrono::milliseconds(10));
  ASSERT_EQ(page.list()->entries().size(), 1u);
  click(page.list()->entries().front());
  auto* dialog = dynamic_cast<ControllerSettingsDialog*>(page.openDialog());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title(), QStringLiteral("Controller \"Pad\""));
  dialog->close();
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

// Each row changes one member of the controller the dialog was built with.
TEST_P(ControllerPageTest, EachSettingsRowSendsTheWholeController) {
  const std::string pad =
      R"({"id":"c1","name":"Pad","enabled":true,"palette_color":1,"connection":{"identity_response":"F0 7E",)"
      R"("input_port":1,"output_port":2,"kind":"Midi"},"default_controller_preset":null,)"
      R"("default_main_preset":"factory/grid"})";
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string out = pad;
    const auto at = out.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return out.replace(at, from.size(), to);
  };
  struct Case {
    const char* name;
    std::function<void(ControllerSettingsView&)> act;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"name",
       [](ControllerSettingsView& v) {
         auto* field = in<ui_kit::TextEntryField>(rowOf(v, QStringLiteral("Name")));
         field->setFocus();
         field->selectAll();
         QTest::keyClicks(field, QStringLiteral("Pad \"A\""));
         QTest::keyClick(field, Qt::Key_Return);
       },
       replaced(R"("name":"Pad")", R"("name":"Pad \"A\"")")},
      {"colour set",
       [](ControllerSettingsView& v) {
         // The Auto swatch first, then the palette.
         click(in<matrix::ColorPicker>(rowOf(v, QStringLiteral("Color")))->swatches().at(3));
       },
       replaced(R"("palette_color":1)", R"("palette_color":2)")},
      {"colour cleared",
       [](ControllerSettingsView& v) {
         click(in<matrix::ColorPicker>(rowOf(v, QStringLiteral("Color")))->swatches().at(0));
       },
       replaced(R"("palette_color":1)", R"("palette_color":null)")},
      {"enabled",
       [](ControllerSettingsView& v) {
         auto* toggle = in<QPushButton>(rowOf(v, QStringLiteral("Enabled")));
         EXPECT_EQ(toggle->text(), QStringLiteral("Enabled"));
         click(toggle);
       },
       replaced(R"("enabled":true)", R"("enabled":false)")},
      {"connection OSC",
       [](ControllerSettingsView& v) {
         click(
             app::testing::childrenOf<ui_kit::SelectableTile>(rowOf(v, QStringLiteral("Connection"))).at(1));
       },
       replaced(R"({"identity_response":"F0 7E","input_port":1,"output_port":2,"kind":"Midi"})",
                R"({"osc_device_id":null,"kind":"Osc"})")},
      {"input port",
       [](ControllerSettingsView& v) {
         in<inspectors::MidiDeviceField>(rowOf(v, QStringLiteral("Input port")))->openDialog();
         pickInNewestDialog(QStringLiteral("5"));
       },
       replaced(R"("input_port":1)", R"("input_port":5)")},
      {"output port cleared",
       [](ControllerSettingsView& v) {
         in<inspectors::MidiDeviceField>(rowOf(v, QStringLiteral("Output port")))->openDialog();
         pickInNewestDialog(std::nullopt);
       },
       replaced(R"("output_port":2)", R"("output_port":null)")},
      {"main preset",
       [](ControllerSettingsView& v) {
         click(in<ui_kit::IconTextButton>(rowOf(v, QStringLiteral("Main preset"))));
         pickInNewestDialog(QStringLiteral("user/mixer"));
       },
       replaced(R"("default_main_preset":"factory/grid")", R"("default_main_preset":"user/mixer")")},
      {"default controller preset",
       [](ControllerSettingsView& v) {
         click(in<ui_kit::IconTextButton>(rowOf(v, QStringLiteral("Default controller preset"))));
         pickInNewestDialog(QStringLiteral("user/pad-mk2"));
       },
       replaced(R"("default_controller_preset":null)", R"("default_controller_preset":"user/pad-mk2")")},
  };
  for (const auto& c : cases) {
    auto dialog = openDialog("c1");
    ASSERT_NE(dialog->view(), nullptr);
    c.act(*dialog->view());
    EXPECT_EQ(rig.takeCommands(1), std::vector<std::string>{saveController(c.expected)}) << c.name;
    for (auto* open : app::testing::openDialogs<QDialog>()) {
      if (open != dialog.get()) open->close();
    }
  }
}

TEST_P(ControllerPageTest, ConnectionKindsGiveFreshConnectionsAndTheDialogFollowsTheHost) {
  // OSC back to MIDI: a MIDI connection with nothing set.
  auto dialog = openDialog("c2");
  ASSERT_NE(dialog->view(), nullptr);
  EXPECT_EQ(dialog->title(), QStringLiteral("Controller \"Phone\""));
  for (auto* section : dialog->view()->sections())
    EXPECT_EQ(findRow(section->rows(), QStringLiteral("Input port")), nullptr);
  click(app::testing::childrenOf<ui_kit::SelectableTile>(rowOf(*dialog->view(), QStringLiteral("Connection")))
            .at(0));
  EXPECT_EQ(rig.takeCommands(1),
            std::vector<std::string>{saveController(
                R"({"id":"c2","name":"Phone","enabled":false,"palette_color":null,"connection":{)"
                R"("identity_response":null,"input_port":null,"output_port":null,"kind":"Midi"},)"
                R"("default_controller_preset":null,"default_main_preset":null})")});

  // The host renames it: shown in place; then deletes it: an empty box.
  auto renamed = oscController();
  renamed.name = "Tablet";
  rig.container().set(host_api::controllerConfigNotifier,
                      model::ControllerConfig{{padController(), renamed}});
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(dialog->title(), QStringLiteral("Controller \"Tablet\""));
  rig.container().set(host_api::controllerConfigNotifier, model::ControllerConfig{{padController()}});
  app::testing::pumpFor(std::chrono::milliseconds(10));
  EXPECT_EQ(dialog->view(), nullptr);
  EXPECT_TRUE(rig.takeCommands(0).empty());
}

TEST(ConnectionChoice, KeepsItsKindAndReplacesOnePort) {
  using model::ControllerConnectionPrimitive;
  const auto midi = padController().connection;
  EXPECT_EQ(chosenConnection(midi, ControllerConnectionPrimitive::midi), midi);
  EXPECT_EQ(chosenConnection(std::nullopt, ControllerConnectionPrimitive::midi),
            model::newConnection(ControllerConnectionPrimitive::midi));
  EXPECT_EQ(chosenConnection(midi, ControllerConnectionPrimitive::osc),
            model::newConnection(ControllerConnectionPrimitive::osc));
  const model::MidiControllerConnection ports{.identityResponse = "id", .inputPort = 1, .outputPort = 2};
  EXPECT_EQ(withInputPort(ports, 7), (ControllerConnection{ControllerConnection::Midi{
                                         {.identityResponse = "id", .inputPort = 7, .outputPort = 2}}}));
  EXPECT_EQ(withOutputPort(ports, std::nullopt),
            (ControllerConnection{ControllerConnection::Midi{{.identityResponse = "id", .inputPort = 1}}}));
}

TEST(ControllerColor, OutsideThePaletteIsNoColour) {
  const std::vector<QColor> palette{Qt::red, Qt::green};
  Controller c;
  for (const auto& [index, expected] :
       std::vector<std::pair<std::optional<std::int64_t>, std::optional<QColor>>>{
           {std::nullopt, std::nullopt}, {1, QColor(Qt::green)}, {2, std::nullopt}, {-1, std::nullopt}}) {
    c.paletteColor = index;
    EXPECT_EQ(controllerColor(c, palette), expected);
  }
}

TEST_P(ControllerPageTest, GrabsInBothThemes) {
  if (GetParam() != Transport::grpc) GTEST_SKIP() << "one set of pictures";
  auto& c = rig.container();
  auto& inputs = c.read(host_api::midiInputDevicesProvider);
  auto changed = inputs;
  changed.items[0].set_status(generated::MIDI_DEVICE_STATUS_CONNECTED_BUT_DISABLED);
  c.set(host_api::midiInputDevicesProvider, changed);
  auto third = padController();
  third.id = "c3";
  third.name = "Keys";
  third.paletteColor = 7;
  third.defaultMainPreset.reset();
  c.set(host_api::controllerConfigNotifier,
        model::ControllerConfig{{padController(), oscController(), third}});
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    env->theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    // As the shell styles the application.
    ui_kit::applyThemeToApplication(env->currentTheme());
    // On the settings page's surface, as the app shows it.
    QWidget pane;
    pane.setAutoFillBackground(true);
    ui_kit::applyThemePalette(&pane, env->currentTheme());
    auto* layout = new QVBoxLayout(&pane);
    auto* page = new ControllerListView(*env, c);
    layout->addWidget(page);
    pane.resize(640, 360);
    pane.show();
    app::testing::pumpFor(std::chrono::milliseconds(20));
    app::testing::saveScreenshot(&pane, QStringLiteral("controller_list_%1").arg(suffix));
    EXPECT_EQ(page->list()->entries().size(), 3u);

    inspectors::sectionExpansion(c, "controllerAdvanced").set(true);
    auto dialog = openDialog("c1");
    app::testing::pumpFor(std::chrono::milliseconds(20));
    app::testing::saveScreenshot(dialog.get(), QStringLiteral("controller_settings_%1").arg(suffix));
  }
  ui_kit::applyThemeToApplication(ui_kit::buildSeedTheme());
}

INSTANTIATE_TEST_SUITE_P(BothTransports, ControllerPageTest,
                         ::testing::Values(Transport::grpc, Transport::embedded),
                         matrix::test::transportTestName);

}  // namespace
}  // namespace vornakit::controllers
