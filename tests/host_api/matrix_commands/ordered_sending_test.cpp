// Commands that depend on each other leave one after the other: over gRPC the next only once the
// host has answered the one before, and none after a failure; embedded all at once, in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "generated/commands.pb.h"
#include "generated/envelope.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_commands.h"
#include "platform/runtime/runtime_test_support.h"
#include "support/embedded_test_host.h"
#include "host_api/matrix_commands/embedded_session.h"
#include "support/test_host.h"

namespace vornakit::host_api {
namespace {

using platform::ProviderContainer;

// Always runs for the full time. It is used to give a command that should not be sent the chance
// to show up before the calls are counted.
void pumpFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Returns as soon as the condition holds, or false after about 5 seconds.
bool pumpUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

constexpr auto kClean = generated::TRIGGER_MATRIX_ACTION_SEQUENCER_CLEAN_ARRANGEMENT;
constexpr auto kWrite = generated::TRIGGER_MATRIX_ACTION_SEQUENCER_WRITE_TO_ARRANGEMENT_AT_START;
constexpr auto kUndo = generated::TRIGGER_MATRIX_ACTION_UNDO;

// Lists the actions in the order the host recorded them, as ints so they compare directly with the
// expected vectors, and checks on the way that each call named matrix 3.
std::vector<int> actionsReceived(const test::TestHost& host) {
  std::vector<int> actions;
  for (const auto& call : host.calls("TriggerMatrix")) {
    const auto request = call.as<generated::TriggerMatrixRequest>();
    EXPECT_EQ(request.matrixid(), 3u);
    actions.push_back(request.action());
  }
  return actions;
}

// Members are built top to bottom and destroyed in reverse: the container needs the host's port,
// and the client subscription needs the container. Keep this order.
class OrderedSendingOverGrpc : public ::testing::Test {
 protected:
  test::TestHost host;
  ProviderContainer container{
      {connectionTargetProvider.overrideWithValue(ConnectionTarget{GrpcConnection{"127.0.0.1", host.port()}}),
       currentInstanceKeyProvider.overrideWithValue(std::optional<std::string>("3"))}};
  platform::Subscription client = container.listen(grpcClientProvider, [](const auto&) {});
};

TEST_F(OrderedSendingOverGrpc, TheSecondLeavesOnlyOnceTheFirstHasBeenAnswered) {
  // Holding must start before anything is sent, or the first call could be answered at once and
  // the second would follow.
  host.holdCalls("TriggerMatrix", true);
  triggerMatrixInOrder(matrixCommandContext(container), {kClean, kWrite});
  ASSERT_TRUE(host.waitForCalls("TriggerMatrix", 1));
  pumpFor(300);
  // Still unanswered: the second has not left.
  EXPECT_EQ(actionsReceived(host), std::vector<int>{kClean});
  // Holding is switched off before the release, so that the second command is answered on arrival
  // instead of being held in its turn. The release count of 1 confirms that only the first was
  // waiting.
  host.holdCalls("TriggerMatrix", false);
  EXPECT_EQ(host.releaseHeldCalls("TriggerMatrix"), 1u);
  ASSERT_TRUE(pumpUntil([&] { return host.callCount("TriggerMatrix") == 2; }));
  pumpFor(100);
  EXPECT_EQ(actionsReceived(host), (std::vector<int>{kClean, kWrite}));
}

TEST_F(OrderedSendingOverGrpc, NothingLeavesAfterAFailedCommand) {
  // One row per run of the same three commands. With kWrite failing, kClean is answered, kWrite
  // reaches the host and is refused, and kUndo never leaves: two calls received, one error.
  struct Case {
    int failing;  // the action the host refuses with status 3, -1 for none
    std::vector<int> received;
    std::size_t errors;
  };
  const std::vector<Case> cases = {
      {-1, {kClean, kWrite, kUndo}, 0},
      {kClean, {kClean}, 1},
      {kWrite, {kClean, kWrite}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // Created anew for each case, so errors from the previous one are not counted.
    platform::testing::ErrorCapture errors;
    host.clearCalls();
    // The failing action is captured by value because the host keeps the handler after this
    // iteration ends.
    host.setAnswerHandler("TriggerMatrix", [failing = c.failing](const std::string& bytes) {
      generated::TriggerMatrixRequest request;
      request.ParseFromString(bytes);
      if (request.action() == failing) return test::Answer::status(3, "refused");
      return test::Answer{};
    });
    triggerMatrixInOrder(matrixCommandContext(container), {kClean, kWrite, kUndo});
    // This only shows that the calls reached the host. The refusal still has to travel back and be
    // reported, hence the separate wait for the error text.
    ASSERT_TRUE(pumpUntil([&] { return host.callCount("TriggerMatrix") == c.received.size(); }));
    if (c.errors) {
      ASSERT_TRUE(pumpUntil([&] { return errors.texts().size() == c.errors; }));
    }
    // Time for a surplus command or a second error to appear; without it the exact counts below
    // could pass too early.
    pumpFor(300);
    EXPECT_EQ(actionsReceived(host), c.received);
    EXPECT_EQ(errors.texts().size(), c.errors);
  }
}

// No event loop is run between sending and reading the requests, so a command deferred to a later
// event would be missing from the count.
TEST(OrderedSendingEmbedded, AllLeaveAtOnceInOrder) {
  test::EmbeddedTestHost host;
  EmbeddedSession session(host, 3);
  auto& container = session.container;
  triggerMatrixInOrder(matrixCommandContext(container), {kClean, kWrite});
  // Synchronous: both are with the host before the call returns.
  const auto requests = host.requests();
  ASSERT_EQ(requests.size(), 2u);
  std::vector<int> actions;
  for (const auto& request : requests) {
    EXPECT_EQ(request.instanceid(), 3u);
    // Checked first because the getter of an unset message field returns a default message, which
    // would hide a command of another kind.
    ASSERT_TRUE(request.commandrequest().has_triggermatrix());
    EXPECT_EQ(request.commandrequest().triggermatrix().matrixid(), 3u);
    actions.push_back(request.commandrequest().triggermatrix().action());
  }
  EXPECT_EQ(actions, (std::vector<int>{kClean, kWrite}));
}

}  // namespace
}  // namespace vornakit::host_api
