// The shipped executable's controller page against the gRPC test host, with real clicks and keys under
// Xvfb: the settings dialog's "Controllers" entry, "Add controller", a controller's settings dialog
// (rename, an input port from the "MIDI input devices" dialog) and delete answered "No", then "Yes".
// The host's record holds exactly the controller documents and the one deletion.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>
#include <thread>

#include "app/pages/settings_page.h"
#include "app/user_input/frame_replica.h"
#include "controllers/controller_list.h"
#include "controllers/controller_settings.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/global_state.h"
#include "model/json_io.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/property_rows.h"
#include "ui_kit/selection_list.h"
#include "ui_kit/text_entry_field.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using test::AppDriver;
using test::TestHost;

constexpr const char* kPage = "/instance/1/rondelay";

// Two controllers and two MIDI inputs; the instance has no matrix.
void script(TestHost& host) {
  model::ControllerConfig config;
  model::Controller pad;
  pad.id = "c1";
  pad.name = "Pad";
  pad.enabled = true;
  pad.connection = model::ControllerConnection{model::ControllerConnection::Midi{}};
  model::Controller phone;
  phone.id = "c2";
  phone.name = "Phone";
  phone.enabled = true;
  phone.connection = model::ControllerConnection{model::ControllerConnection::Osc{}};
  config.controllers = {pad, phone};
  const std::string configText = model::toJsonText(config);
  host.setStreamOpenedHandler([configText](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() == "GetOccasionalMatrixUpdates") {
      generated::GetOccasionalMatrixUpdatesReply reply;
      reply.add_matrixupdates()->set_matrixexists(false);
      return {reply.SerializeAsString()};
    }
    if (call.name() != "GetOccasionalGlobalUpdates") return {};
    generated::GetOccasionalGlobalUpdatesReply reply;
    reply.add_globalupdates()->set_controllerconfig(configText);
    auto* inputs = reply.add_globalupdates()->mutable_midiinputdevices();
    for (const auto& [id, name] : {std::pair{1u, "Pad In"}, std::pair{5u, "Keys In"}}) {
      auto* device = inputs->add_devices();
      device->set_id(id);
      device->set_name(name);
      device->set_status(generated::MIDI_DEVICE_STATUS_CONNECTED);
    }
    return {reply.SerializeAsString()};
  });
}

// The controller commands the host received, in order: "Save <document>" and "Delete <id>".
std::vector<std::string> controllerCommands(const TestHost& host) {
  std::vector<std::string> out;
  for (const auto& call : host.calls()) {
    if (call.name() == "SaveController")
      out.push_back("Save " + call.as<generated::SaveControllerRequest>().controller());
    if (call.name() == "DeleteController")
      out.push_back("Delete " + call.as<generated::DeleteControllerRequest>().controllerid());
  }
  return out;
}

// A dialog of the replica laid out as the app shows it, but never on screen.
void showOffScreen(QWidget* dialog) {
  dialog->setAttribute(Qt::WA_DontShowOnScreen);
  dialog->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

struct OnControllerPage {
  OnControllerPage() {
    script(host);
    script(replicaHost);
    app = std::make_unique<AppDriver>(
        QStringLiteral(VORNAKIT_APP_EXE),
        QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                    QStringLiteral("--location"), QString::fromLatin1(kPage)});
  }
  // A point of a widget of the replica, in window coordinates: dialogs are separate windows, so
  // through global positions.
  QPoint at(const QWidget* widget, std::optional<QPoint> local = std::nullopt) {
    const QPoint global = widget->mapToGlobal(local.value_or(widget->rect().center()));
    const QPoint at = global - replica->frame().window()->mapToGlobal(QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), app->windowSize()).contains(at)) << at.x() << "," << at.y();
    return at;
  }
  std::vector<std::string> takeCommands(std::size_t expected) {
    test::pollUntil([&] { return controllerCommands(host).size() >= seen + expected; });
    std::this_thread::sleep_for(400ms);
    auto all = controllerCommands(host);
    std::vector<std::string> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())),
                                 all.end());
    seen = all.size();
    return out;
  }
  bool waitForTitles(const QStringList& titles) {
    return test::pollUntil([&] { return app->otherWindowTitles() == titles; });
  }

  TestHost host;
  TestHost replicaHost;
  std::unique_ptr<AppDriver> app;
  std::unique_ptr<FrameReplica> replica;
  std::size_t seen = 0;
};

TEST(ControllersProcess, AddRenamePickAnInputAndDeleteReachTheHost) {
  OnControllerPage page;
  ASSERT_TRUE(page.app->waitForWindow()) << page.app->standardError().toStdString();
  ASSERT_TRUE(page.host.waitForOpenStreams("GetOccasionalGlobalUpdates", 1, test::kAppWait));
  page.replica = std::make_unique<FrameReplica>(page.replicaHost, kPage, page.app->windowSize());
  auto& env = page.replica->env();
  auto& container = page.replica->container();
  ASSERT_TRUE(page.replica->waitUntil(
      [&] { return container.read(host_api::controllerConfigNotifier).controllers.size() == 2; }));
  std::this_thread::sleep_for(500ms);

  // The settings dialog, as the title bar opens it, and its "Controllers" entry.
  page.app->click(page.replica->titleBarControlCentre(QStringLiteral("title-bar/settings")));
  ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings")}))
      << page.app->otherWindowTitles().join(',').toStdString();
  auto* settings = new SettingsPage(env, container);
  settings->setMinimumHeight(500);
  std::unique_ptr<ui_kit::DialogPanel> settingsDialog(
      new ui_kit::DialogPanel(env, QStringLiteral("Settings"), settings, {}, &page.replica->frame(), 800,
                              ui_kit::DialogBarrier::transparent));
  showOffScreen(settingsDialog.get());
  auto* tree = settings->tree();
  auto* entry = tree->sectionItem(SettingsSectionId::knobwireControllers);
  ASSERT_NE(entry, nullptr);
  page.app->click(page.at(tree->viewport(), tree->visualItemRect(entry).center()));
  container.set(selectedSettingsSectionProvider, SettingsSectionId::knobwireControllers);
  page.replica->waitUntil([] { return true; });
  auto* list = dynamic_cast<controllers::ControllerListView*>(settings->currentContent());
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(page.replica->waitUntil([&] { return list->list()->entries().size() == 2; }));
  std::this_thread::sleep_for(300ms);

  page.app->click(page.at(list->addButton()));
  EXPECT_EQ(
      page.takeCommands(1),
      std::vector<std::string>{
          R"(Save {"id":"","name":"New controller","enabled":true,"palette_color":null,"connection":null,)"
          R"("default_controller_preset":null,"default_main_preset":null})"});

  // Open "Pad", rename it, pick "Keys In" as its input port.
  page.app->click(page.at(list->list()->entries()[0]));
  ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings"), QStringLiteral("Controller \"Pad\"")}))
      << page.app->otherWindowTitles().join(',').toStdString();
  std::unique_ptr<controllers::ControllerSettingsDialog> controllerDialog(
      new controllers::ControllerSettingsDialog(env, container, "c1", list));
  showOffScreen(controllerDialog.get());
  ASSERT_NE(controllerDialog->view(), nullptr);
  const auto rowOf = [&](const QString& label) -> ui_kit::PropertyRowView* {
    for (auto* section : controllerDialog->view()->sections()) {
      for (auto* row : section->rows()) {
        if (row->row().label == label) return row;
        for (auto* nested : row->nestedRows()) {
          if (nested->row().label == label) return nested;
        }
      }
    }
    return nullptr;
  };
  auto* name = firstChild<ui_kit::TextEntryField>(rowOf(QStringLiteral("Name")));
  ASSERT_NE(name, nullptr);
  page.app->click(page.at(name));
  page.app->typeKeys({QStringLiteral("ctrl+a"), QStringLiteral("D"), QStringLiteral("r"), QStringLiteral("u"),
                      QStringLiteral("m"), QStringLiteral("s"), QStringLiteral("Return")});
  const std::string pad = R"({"id":"c1","name":"Pad","enabled":true,"palette_color":null,"connection":{)"
                          R"("identity_response":null,"input_port":null,"output_port":null,"kind":"Midi"},)"
                          R"("default_controller_preset":null,"default_main_preset":null})";
  auto with = [&](const std::string& from, const std::string& to) {
    std::string out = pad;
    return out.replace(out.find(from), from.size(), to);
  };
  EXPECT_EQ(page.takeCommands(1),
            std::vector<std::string>{"Save " + with(R"("name":"Pad")", R"("name":"Drums")")});

  auto* input = rowOf(QStringLiteral("Input port"));
  ASSERT_NE(input, nullptr);
  ASSERT_NE(input->editorView(), nullptr);
  page.app->click(page.at(input->editorView()));
  ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings"), QStringLiteral("Controller \"Pad\""),
                                  QStringLiteral("MIDI input devices")}))
      << page.app->otherWindowTitles().join(',').toStdString();
  std::this_thread::sleep_for(300ms);
  page.app->typeKeys({QStringLiteral("K"), QStringLiteral("e"), QStringLiteral("y"), QStringLiteral("s"),
                      QStringLiteral("Return")});
  EXPECT_EQ(page.takeCommands(1),
            std::vector<std::string>{"Save " + with(R"("input_port":null)", R"("input_port":5)")});
  ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings"), QStringLiteral("Controller \"Pad\"")}));
  page.app->typeKeys({QStringLiteral("Escape")});
  ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings")}))
      << page.app->otherWindowTitles().join(',').toStdString();
  controllerDialog.reset();

  // Delete "Phone": "No" sends nothing, "Yes" deletes it.
  for (const auto& [answer, expected] :
       {std::pair{QStringLiteral("false"), std::vector<std::string>{}},
        std::pair{QStringLiteral("true"), std::vector<std::string>{"Delete c2"}}}) {
    page.app->click(page.at(list->deleteButton("c2")));
    ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings"), QStringLiteral("Attention")}))
        << page.app->otherWindowTitles().join(',').toStdString();
    std::unique_ptr<ui_kit::ChoiceDialog> choice(new ui_kit::ChoiceDialog(
        env, QStringLiteral("Attention"), QString::fromUtf8(controllers::kDeleteQuestion),
        {{QStringLiteral("false"), QStringLiteral("No"), std::nullopt},
         {QStringLiteral("true"), QStringLiteral("Yes"), std::nullopt}},
        list));
    showOffScreen(choice.get());
    page.app->click(page.at(choice->choiceButton(answer)));
    ASSERT_TRUE(page.waitForTitles({QStringLiteral("Settings")}));
    EXPECT_EQ(page.takeCommands(expected.size()), expected) << answer.toStdString();
  }
  EXPECT_TRUE(page.app->isRunning()) << page.app->standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
