// The shipped executable on the Projection page, against the gRPC test host, with real clicks under
// Xvfb: the page asks for the projected unit's compartment, a unit chip moves to that unit's page, and
// entering and leaving the edit mode saves the layout once and asks for it again; a control changed
// in the control editor while editing is saved so.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include <QApplication>
#include <QTest>

#include "app/user_input/frame_replica.h"
#include "controllers/choice_chip_row.h"
#include "controllers/projection/control_editor_dialog.h"
#include "controllers/projection/projection_page.h"
#include "controllers/projection/projection_viewer.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/queries.pb.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/icon_text_button.h"
#include "ui_kit/toolbar_icon_button.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using controllers::projection::ProjectionPage;
using test::AppDriver;
using test::TestHost;

// Unit 6 has to be among the units scripted below, and instance 1 is the one compartmentCalls
// checks. The app and the replica both open here, so the first query of a run is "get 6".
constexpr const char* kPage = "/instance/1/unit/6/projection";
// A saved layout is compared with this text byte for byte, so key order, spacing and number format
// must be just what the app writes. The control is tied to mapping m1, which the scripted
// compartment has to contain.
constexpr const char* kLayout =
    R"({"gridSize":32,"gridDivisionCount":2,"controls":[{"id":"c1","mappings":["m1"],"shape":"rectangle",)"
    R"("x":0,"y":0,"width":64,"height":32,"labelOne":{"position":"aboveTop","sizeConstrained":true,"angle":0},)"
    R"("labelTwo":{"position":"belowBottom","sizeConstrained":true,"angle":0}}]})";

// The instance has two units; every unit's controller compartment holds one mapping and kLayout.
TestHost& scriptHost(TestHost& host) {
  // Runs for an opened stream and returns the messages to send on it at once; streams other than
  // the instance updates start with none.
  host.setStreamOpenedHandler([](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalInstanceUpdates") return {};
    generated::GetOccasionalInstanceUpdatesReply reply;
    auto* units = reply.add_instanceupdates()->mutable_units();
    // The order matters: the first test takes chip 0 to be unit 4. Unit 6 has an empty name and
    // just a key.
    for (auto [id, key, name] : {std::tuple{4u, "pads", "Drum pads"}, std::tuple{6u, "keys", ""}}) {
      auto* unit = units->add_units();
      unit->set_id(id);
      unit->set_key(key);
      unit->set_name(name);
    }
    return {reply.SerializeAsString()};
  });
  generated::GetCompartmentDataReply data;
  // The JSON is joined by hand: kLayout goes in as a nested object, not as a quoted string, and
  // the closing "}}" ends custom_data and then the whole compartment.
  data.set_data(std::string(R"({"mappings":[{"id":"m1","name":"Volume"}],"custom_data":{"companion":)") +
                kLayout + "}}");
  // One fixed answer serves both units, and nothing here updates it after a save, so the query
  // that follows a save is answered with the old layout.
  host.setAnswer("GetCompartmentData", test::Answer::of(data));
  return host;
}

// The unit of each GetCompartmentData query and SaveCustomCompartmentData command, in order:
// "get 6", "save 4"; every save must carry the layout `saved`.
std::vector<std::string> compartmentCalls(const TestHost& host, const std::string& saved = kLayout) {
  // The list is rebuilt from the whole record on every call, so it can be polled. The EXPECTs
  // inside then run on every poll too: once a save with another layout may have arrived, the
  // caller must pass that layout as `saved`, or each poll adds a failure.
  std::vector<std::string> out;
  for (const auto& call : host.calls()) {
    if (call.name() == "GetCompartmentData") {
      const auto r = call.as<generated::GetCompartmentDataRequest>();
      EXPECT_EQ(r.compartmentid().instanceid(), 1u);
      out.push_back("get " + std::to_string(r.compartmentid().unitid()));
    } else if (call.name() == "SaveCustomCompartmentData") {
      const auto r = call.as<generated::SaveCustomCompartmentDataRequest>();
      EXPECT_EQ(r.compartmentid().instanceid(), 1u);
      EXPECT_EQ(r.customkey(), "companion");
      EXPECT_EQ(r.customdata(), saved);
      out.push_back("save " + std::to_string(r.compartmentid().unitid()));
    }
  }
  return out;
}

// The app on kPage against a scripted host, and the replica's host scripted alike.
class ProjectionProcess : public ::testing::Test {
 protected:
  // The body runs after all member initialisers, so replicaHost exists by now; `host` was already
  // scripted while `driver` was being built.
  ProjectionProcess() { scriptHost(replicaHost); }
  // Keep the hosts above `driver`: its initialiser uses `host`, and members are destroyed in
  // reverse order, so the driver goes before the host it talks to.
  TestHost host;
  TestHost replicaHost;
  std::unique_ptr<AppDriver> driver =
      std::make_unique<AppDriver>(QStringLiteral(VORNAKIT_APP_EXE),
                                  QStringList{QStringLiteral("--connection"),
                                              QString::fromStdString("grpc://" + scriptHost(host).target()),
                                              QStringLiteral("--location"), QString::fromLatin1(kPage)});
  // Bound once to the object `driver` holds; resetting or replacing `driver` would leave it
  // dangling.
  AppDriver& app = *driver;
};

TEST_F(ProjectionProcess, UnitChipEditAndSaveReachTheHost) {
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host) == std::vector<std::string>{"get 6"}; }))
      << app.standardError().toStdString();

  // The replica lays out the same page in this process at the app's window size, which gives the
  // points to click. It has a host of its own, so its queries never enter the record under test.
  FrameReplica replica(replicaHost, kPage, app.windowSize());
  ProjectionPage* page = nullptr;
  // The page is looked up afresh each round because it may not exist yet; two chips show that the
  // scripted units have arrived.
  ASSERT_TRUE(replica.waitUntil([&] {
    page = firstChild<ProjectionPage>(&replica.frame());
    return page && page->unitChips() && page->unitChips()->chips().size() == 2 &&
           page->editToggle()->isVisible();
  }));
  // The replica being ready says nothing about the other process, so the app gets time to finish
  // its own layout.
  std::this_thread::sleep_for(500ms);

  app.click(replica.centreOf(page->unitChips()->chips()[0]));
  // Polling on the size and comparing the list afterwards makes a wrong list show up in full in
  // the failure message.
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host).size() == 2; }))
      << app.standardError().toStdString();
  EXPECT_EQ(compartmentCalls(host), (std::vector<std::string>{"get 6", "get 4"}));
  std::this_thread::sleep_for(500ms);

  // Taken once and used for both clicks, so the button must keep its place when the edit mode
  // starts. The replica itself stays on unit 6 and outside the edit mode.
  const QPoint toggle = replica.centreOf(page->editToggle());
  app.click(toggle);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(compartmentCalls(host).size(), 2u);  // editing asks nothing
  app.click(toggle);
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host).size() == 4; }))
      << app.standardError().toStdString();
  // The poll ends as soon as four calls are there; this pause lets a surplus save or query arrive
  // before the exact list is checked.
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(compartmentCalls(host), (std::vector<std::string>{"get 6", "get 4", "save 4", "get 4"}));
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

TEST_F(ProjectionProcess, AControlChangedInTheEditorIsSavedWhenTheEditModeIsLeft) {
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host).size() == 1; }))
      << app.standardError().toStdString();

  FrameReplica replica(replicaHost, kPage, app.windowSize());
  ProjectionPage* page = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    page = firstChild<ProjectionPage>(&replica.frame());
    return page && page->editToggle()->isVisible();
  }));
  std::this_thread::sleep_for(500ms);
  // Both enter the edit mode, so that the replica's canvas sits where the app's does.
  app.click(replica.centreOf(page->editToggle()));
  QTest::mouseClick(page->editToggle(), Qt::LeftButton);
  controllers::projection::ProjectionCanvas* canvas = nullptr;
  // The rectangle of c1 is empty until the control has been laid out, and its centre would be no
  // use as a click point before that.
  ASSERT_TRUE(replica.waitUntil([&] {
    canvas = firstChild<controllers::projection::ProjectionCanvas>(page);
    return canvas && canvas->isVisible() && !canvas->controlRect("c1").isEmpty();
  }));
  std::this_thread::sleep_for(500ms);

  app.click(replica.toWindow(canvas, canvas->controlRect("c1").center()));
  // The title is the name of mapping m1, to which c1 is tied.
  ASSERT_TRUE(test::pollUntil([&] {
    return app.otherWindowTitles() == QStringList{QStringLiteral("Volume")};
  })) << app.otherWindowTitles().join(',').toStdString();
  // The app's dialog lives in another process, so a twin is built here by hand for its button
  // positions. The canvas is its parent, but it is deleted explicitly below.
  auto* dialog = new controllers::projection::ControlEditorDialog(
      replica.env(), replica.container().read(controllers::projection::controllerLayoutHolderProvider),
      {"Volume", {"c1"}, false}, canvas);
  // Must be set before show(): the dialog then gets its layout without a window appearing on the
  // display.
  dialog->setAttribute(Qt::WA_DontShowOnScreen);
  dialog->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // Dialogs are windows of their own: their points go through global positions.
  const auto at = [&](const QWidget* widget) {
    // Gives the offset from the main window's corner: a centre at global (500, 300) with the
    // window at (100, 50) becomes (400, 250). This holds for the app only if its dialog stands at
    // the same offset from its window.
    return widget->mapToGlobal(widget->rect().center()) - replica.frame().window()->mapToGlobal(QPoint(0, 0));
  };
  ui_kit::IconTextButton* increase = nullptr;
  for (auto* button : childrenOf<ui_kit::IconTextButton>(dialog->valueControl(QStringLiteral("Width"))))
    if (button->objectName() == QLatin1String("increase")) increase = button;
  ASSERT_NE(increase, nullptr);
  std::this_thread::sleep_for(300ms);
  // One click is expected to take the width from 64 to 80, a step of 16, which equals gridSize 32
  // divided by gridDivisionCount 2.
  app.click(at(increase));
  std::this_thread::sleep_for(300ms);
  app.click(at(dialog->okButton()));
  ASSERT_TRUE(test::pollUntil([&] { return app.otherWindowTitles().isEmpty(); }))
      << app.otherWindowTitles().join(',').toStdString();
  delete dialog;
  EXPECT_EQ(compartmentCalls(host).size(), 1u) << "editing asks and sends nothing";

  app.click(replica.centreOf(page->editToggle()));
  // The 10 characters replaced are exactly "width":64 with its quotes. The position is found in
  // one temporary copy and used in another, which is fine as both hold the same text.
  const std::string wider =
      std::string(kLayout).replace(std::string(kLayout).find(R"("width":64)"), 10, R"("width":80)");
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host, wider).size() == 3; }))
      << app.standardError().toStdString();
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(compartmentCalls(host, wider), (std::vector<std::string>{"get 6", "save 6", "get 6"}));
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
