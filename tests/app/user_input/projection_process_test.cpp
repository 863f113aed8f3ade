// The shipped executable on the Projection page, against the gRPC test host, with real clicks under
// Xvfb: the page asks for the projected unit's compartment, a unit chip moves to that unit's page, and
// entering and leaving the edit mode saves the layout once and asks for it again.
#include <gtest/gtest.h>

#include <thread>

#include "app/user_input/frame_replica.h"
#include "controllers/choice_chip_row.h"
#include "controllers/projection/projection_page.h"
#include "generated/commands.pb.h"
#include "generated/global_updates.pb.h"
#include "generated/queries.pb.h"
#include "support/app_driver.h"
#include "support/test_host.h"
#include "support/widget_test_support.h"
#include "ui_kit/toolbar_icon_button.h"

namespace vornakit::app::testing {
namespace {

using namespace std::chrono_literals;
using controllers::projection::ProjectionPage;
using test::AppDriver;
using test::TestHost;

constexpr const char* kPage = "/instance/1/unit/6/projection";
constexpr const char* kLayout =
    R"({"gridSize":32,"gridDivisionCount":2,"controls":[{"id":"c1","mappings":["m1"],"shape":"circle",)"
    R"("x":0,"y":0,"width":64,"height":64,"labelOne":{"position":"aboveTop","sizeConstrained":true,"angle":0},)"
    R"("labelTwo":{"position":"belowBottom","sizeConstrained":true,"angle":0}}]})";

// The instance has two units; every unit's controller compartment holds one mapping and kLayout.
void scriptHost(TestHost& host) {
  host.setStreamOpenedHandler([](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalInstanceUpdates") return {};
    generated::GetOccasionalInstanceUpdatesReply reply;
    auto* units = reply.add_instanceupdates()->mutable_units();
    for (auto [id, key, name] : {std::tuple{4u, "pads", "Drum pads"}, std::tuple{6u, "keys", ""}}) {
      auto* unit = units->add_units();
      unit->set_id(id);
      unit->set_key(key);
      unit->set_name(name);
    }
    return {reply.SerializeAsString()};
  });
  generated::GetCompartmentDataReply data;
  data.set_data(std::string(R"({"mappings":[{"id":"m1","name":"Volume"}],"custom_data":{"companion":)") +
                kLayout + "}}");
  host.setAnswer("GetCompartmentData", test::Answer::of(data));
}

// The unit of each GetCompartmentData query and SaveCustomCompartmentData command, in order:
// "get 6", "save 4".
std::vector<std::string> compartmentCalls(const TestHost& host) {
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
      EXPECT_EQ(r.customdata(), kLayout);
      out.push_back("save " + std::to_string(r.compartmentid().unitid()));
    }
  }
  return out;
}

TEST(ProjectionProcess, UnitChipEditAndSaveReachTheHost) {
  TestHost host;
  TestHost replicaHost;
  scriptHost(host);
  scriptHost(replicaHost);
  AppDriver app(QStringLiteral(VORNAKIT_APP_EXE),
                QStringList{QStringLiteral("--connection"), QString::fromStdString("grpc://" + host.target()),
                            QStringLiteral("--location"), QString::fromLatin1(kPage)},
                {});
  ASSERT_TRUE(app.waitForWindow()) << app.standardError().toStdString();
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host) == std::vector<std::string>{"get 6"}; }))
      << app.standardError().toStdString();

  FrameReplica replica(replicaHost, kPage, app.windowSize());
  ProjectionPage* page = nullptr;
  ASSERT_TRUE(replica.waitUntil([&] {
    page = firstChild<ProjectionPage>(&replica.frame());
    return page && page->unitChips() && page->unitChips()->chips().size() == 2 &&
           page->editToggle()->isVisible();
  }));
  std::this_thread::sleep_for(500ms);

  app.click(replica.centreOf(page->unitChips()->chips()[0]));
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host).size() == 2; }))
      << app.standardError().toStdString();
  EXPECT_EQ(compartmentCalls(host), (std::vector<std::string>{"get 6", "get 4"}));
  std::this_thread::sleep_for(500ms);

  const QPoint toggle = replica.centreOf(page->editToggle());
  app.click(toggle);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(compartmentCalls(host).size(), 2u);  // editing asks nothing
  app.click(toggle);
  ASSERT_TRUE(test::pollUntil([&] { return compartmentCalls(host).size() == 4; }))
      << app.standardError().toStdString();
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(compartmentCalls(host), (std::vector<std::string>{"get 6", "get 4", "save 4", "get 4"}));
  EXPECT_TRUE(app.isRunning()) << app.standardError().toStdString();
}

}  // namespace
}  // namespace vornakit::app::testing
