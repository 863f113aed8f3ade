// The clip-launcher gate against the test host: "Checking if matrix exists..." until the host says,
// then the create prompt (whose button asks the host for a matrix) or the matrix page; the services
// live as long as the gate.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/pages/clip_launcher_gate.h"
#include "matrix/missing_matrix_view.h"
#include "support/widget_test_support.h"
#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"
#include "host_api/connection/connection_test_support.h"
#include "host_api/connection_providers.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "ui_kit/status_panel.h"
#include "ui_kit/themed_dialog.h"
#include "ui_kit/title_bar_contribution.h"

namespace vornakit::app::testing {
namespace {

// Builds the reply that the host streams when it reports whether the matrix exists; a reply can
// carry several updates, and this one holds a single one.
generated::GetOccasionalMatrixUpdatesReply matrixExists(bool exists) {
  generated::GetOccasionalMatrixUpdatesReply reply;
  reply.add_matrixupdates()->set_matrixexists(exists);
  return reply;
}

using matrix::MissingMatrixView;
using host_api::testing::LogCapture;

TEST(ClipLauncherGate, StateFollowsMatrixExists) {
  EXPECT_EQ(clipLauncherGateState(std::nullopt), ClipLauncherGateState::checking);
  EXPECT_EQ(clipLauncherGateState(false), ClipLauncherGateState::missing);
  EXPECT_EQ(clipLauncherGateState(true), ClipLauncherGateState::present);
}

// Takes one gate through its three states in order, driven by what the host pushes; matrixPages
// counts the calls of the page factory.
TEST(ClipLauncherGate, ChecksThenPromptsThenShowsTheMatrixWithoutNavigation) {
  LogCapture log;
  test::TestHost host;
  auto overrides = grpcTo(host);
  // The current instance has the page's key, which the gate requires before it builds services.
  // The numeric key "5" works without a list of known instances and comes back below as matrix id
  // 5.
  overrides.push_back(
      host_api::currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("5")));
  platform::ProviderContainer container(overrides);
  auto env = ui_kit::UiEnvironment::forTests();
  int matrixPages = 0;
  auto gate = std::make_unique<ClipLauncherGateView>(*env, container, "5", [&]() -> QWidget* {
    ++matrixPages;
    auto* page = new QLabel(QStringLiteral("Matrix page"));
    page->setObjectName(QStringLiteral("matrixPage"));
    return page;
  });
  gate->resize(600, 400);
  gate->show();

  auto* status = dynamic_cast<ui_kit::StatusPanel*>(gate->content());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text(), "Checking if matrix exists...");
  EXPECT_TRUE(status->showsProgress());
  // Both services are built and subscribed while the gate is shown.
  ASSERT_TRUE(waitUntil([&] {
    return !host.openStreams("GetOccasionalMatrixUpdates").empty() &&
           !host.openStreams("GetOccasionalInstanceUpdates").empty();
  }));

  // Other matrix updates leave the gate waiting.
  generated::GetOccasionalMatrixUpdatesReply tempo;
  tempo.add_matrixupdates()->set_tempo(99.0);
  host.push("GetOccasionalMatrixUpdates", tempo);
  // waitUntil cannot show that nothing happens, so the test gives the update 150 ms to arrive and
  // then checks that the state stayed.
  pumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(gate->state(), ClipLauncherGateState::checking);

  host.push("GetOccasionalMatrixUpdates", matrixExists(false));
  ASSERT_TRUE(waitUntil([&] { return gate->state() == ClipLauncherGateState::missing; }));
  auto* prompt = dynamic_cast<MissingMatrixView*>(gate->content());
  ASSERT_NE(prompt, nullptr);
  QTest::mouseClick(prompt->createButton(), Qt::LeftButton);
  // The click asks the host for a matrix; the matrix page then appears after the report that the
  // test pushes further down.
  ASSERT_TRUE(waitUntil([&] { return host.callCount("TriggerMatrix") == 1; }));
  const auto sent = host.calls("TriggerMatrix")[0].as<generated::TriggerMatrixRequest>();
  EXPECT_EQ(sent.matrixid(), 5u);
  EXPECT_EQ(sent.action(), generated::TRIGGER_MATRIX_ACTION_CREATE_MATRIX);

  host.push("GetOccasionalMatrixUpdates", matrixExists(true));
  ASSERT_TRUE(waitUntil([&] { return gate->state() == ClipLauncherGateState::present; }));
  EXPECT_EQ(gate->content()->objectName(), "matrixPage");
  // A repeated report does not rebuild the page.
  host.push("GetOccasionalMatrixUpdates", matrixExists(true));
  pumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(matrixPages, 1);

  // Nothing may be disposed while the gate lives; a count above 0 here would make the check for
  // exactly one disposal after the reset meaningless.
  EXPECT_EQ(log.count("Disposing matrix service"), 0u);
  gate.reset();
  ASSERT_TRUE(waitUntil([&] { return log.count("Disposing matrix service") == 1; }));
  EXPECT_EQ(log.count("Disposing instance service"), 1u);
}

// The gate starts its services when the container's current key equals the page's key and that key
// leads to an instance id. The test fails one condition at a time, then meets both, then breaks
// the first again.
TEST(ClipLauncherGate, TheServicesWaitUntilThePagesInstanceIsCurrentAndKnown) {
  LogCapture log;
  test::TestHost host;
  platform::ProviderContainer container(grpcTo(host));
  auto env = ui_kit::UiEnvironment::forTests();
  ClipLauncherGateView gate(*env, container, "abc");
  // Each call pumps events first, so services that start late still show up in one of the four
  // signs: the gate's own answer, either stream's calls or the creation log.
  const auto noStreams = [&] {
    pumpFor(std::chrono::milliseconds(150));
    return !gate.keepsServices() && host.calls("GetOccasionalMatrixUpdates").empty() &&
           host.calls("GetOccasionalInstanceUpdates").empty() && log.count("Creating matrix service") == 0;
  };
  EXPECT_TRUE(noStreams()) << "no current instance yet";
  container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>("abc"));
  EXPECT_TRUE(noStreams()) << "no known instance has the key";
  // The key "4" is numeric, so it could serve as an id by itself; it must be refused because this
  // page belongs to "abc".
  container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>("4"));
  EXPECT_TRUE(noStreams()) << "the current instance is another page's";

  // The known instance maps "abc" to id 3, which is the matrix id expected in the request.
  container.set(host_api::knownInstancesProvider, std::vector<host_api::KnownInstance>{{3, "abc"}});
  container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>("abc"));
  ASSERT_TRUE(waitUntil([&] {
    return host.calls("GetOccasionalMatrixUpdates").size() == 1 &&
           host.calls("GetOccasionalInstanceUpdates").size() == 1;
  }));
  EXPECT_TRUE(gate.keepsServices());
  EXPECT_EQ(host.calls("GetOccasionalMatrixUpdates")[0]
                .as<generated::GetOccasionalMatrixUpdatesRequest>()
                .matrixid(),
            3u);
  EXPECT_EQ(log.count("Creating matrix service"), 1u);

  // Another instance becomes current while the page is still up: it lets go.
  container.set(host_api::currentInstanceKeyProvider, std::optional<std::string>("4"));
  ASSERT_TRUE(waitUntil([&] { return log.count("Disposing matrix service") == 1; }));
  EXPECT_FALSE(gate.keepsServices());
}

TEST(ClipLauncherGate, ThePromptTellsWhatIsMissing) {
  platform::ProviderContainer container;
  // No host is used here: the value is set before the gate is built, so its first content is
  // already the prompt.
  container.set(host_api::matrixExistsProvider, std::optional<bool>(false));
  auto env = ui_kit::UiEnvironment::forTests();
  ClipLauncherGateView gate(*env, container, "5");
  ASSERT_NE(dynamic_cast<MissingMatrixView*>(gate.content()), nullptr);
  QStringList texts;
  for (auto* label : gate.content()->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.contains("This Vornakit instance doesn't have a Rondelay Matrix yet."))
      << texts.join("|").toStdString();
  EXPECT_TRUE(texts.contains("Press the following button to create one!")) << texts.join("|").toStdString();
  // Without a matrix page of its own the gate shows an empty view once the matrix exists.
  container.set(host_api::matrixExistsProvider, std::optional<bool>(true));
  pumpFor(std::chrono::milliseconds(20));
  ASSERT_NE(gate.content(), nullptr);
  EXPECT_EQ(dynamic_cast<MissingMatrixView*>(gate.content()), nullptr);
  EXPECT_EQ(gate.state(), ClipLauncherGateState::present);
}

// The gate publishes title bar controls through a provider in its container and takes them back
// when destroyed.
TEST(ClipLauncherGate, ContributesToTheTitleBarWhileShown) {
  // Held by pointer so that the test can destroy the container ahead of a page at the end.
  auto container = std::make_unique<platform::ProviderContainer>();
  auto env = ui_kit::UiEnvironment::forTests();
  auto contribution = [&] { return container->read(ui_kit::titleBarContributionProvider); };
  EXPECT_FALSE(contribution().showToolbarToggle);
  auto first = std::make_unique<ClipLauncherGateView>(*env, *container, "1");
  EXPECT_TRUE(contribution().showToolbarToggle);
  EXPECT_FALSE(contribution().undo);
  // It follows the matrix state.
  auto state = container->read(host_api::matrixRuntimeStateProvider);
  state.historyState.set_undolabel("Clear slot");
  container->set(host_api::matrixRuntimeStateProvider, state);
  ASSERT_TRUE(contribution().undo);
  EXPECT_EQ(contribution().undo->label, "Clear slot");
  // A page replaced by another of its kind goes after the new one is built: the new one's stays.
  auto second = std::make_unique<ClipLauncherGateView>(*env, *container, "1");
  // The second page exists already, so the first one's destructor finds a contribution that is not
  // its own and must leave it in place.
  first.reset();
  EXPECT_TRUE(contribution().showToolbarToggle);
  second.reset();
  EXPECT_FALSE(contribution().showToolbarToggle);
  // A page may outlive the container.
  auto last = std::make_unique<ClipLauncherGateView>(*env, *container, "1");
  // From here on the page's destructor has no container to take its contribution back from.
  container.reset();
  last.reset();
}

}  // namespace
}  // namespace vornakit::app::testing
