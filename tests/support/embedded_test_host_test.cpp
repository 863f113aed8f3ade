/*
 * The tests take the app's side by hand: they pass serialized requests to the host's send function
 * and announce appReceive as the callback for replies. Sending is synchronous, so its effects are
 * there when the call returns, while replies arrive on the delivery thread and have to be waited
 * for. What arrives is kept in process-wide vectors that outlast a test.
 */
#include "support/embedded_test_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "generated/commands.pb.h"
#include "generated/matrix_updates.pb.h"

namespace vornakit::test {
namespace {

// Plays the app's receive callback: keeps what arrives and releases the block as the bridge does.
std::mutex receivedMutex;
std::vector<std::string> received;
std::vector<std::thread::id> receivingThreads;

void appReceive(std::uint8_t* data, std::int32_t length) {
  {
    std::lock_guard lock(receivedMutex);
    // Copied before releaseBlock() frees the data.
    received.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    receivingThreads.push_back(std::this_thread::get_id());
  }
  EmbeddedTestHost::releaseBlock(data);
}

void sendToHost(VornakitNativeMessageFn send, const generated::Request& request) {
  // This buffer lives only as long as the call, so the host must have decoded it by the time
  // send() returns.
  std::string bytes = request.SerializeAsString();
  send(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
}

std::int64_t hostCallback(const EmbeddedTestHost& host) {
  std::int64_t result = 0;
  const VornakitEmbeddingChannel* channel = host.channel();
  EXPECT_EQ(channel->invoke(channel->context, "getHostCallback", &result), 1);
  return result;
}

TEST(EmbeddedTestHost, GivesItsSendFunctionThroughTheChannelOrFails) {
  EmbeddedTestHost host;
  EXPECT_STREQ(host.channel()->name, "vornakit/embedding");
  EXPECT_EQ(hostCallback(host), reinterpret_cast<std::intptr_t>(EmbeddedTestHost::sendFunction()));

  host.setHostCallbackAvailable(false);
  std::int64_t result = 0;
  EXPECT_EQ(host.channel()->invoke(host.channel()->context, "getHostCallback", &result), 0);
  EXPECT_EQ(host.channel()->invoke(host.channel()->context, "somethingElse", &result), 0);
  // Calls that failed are recorded too, in the order they were made.
  EXPECT_EQ(host.invokedMethods(),
            (std::vector<std::string>{"getHostCallback", "getHostCallback", "somethingElse"}));
}

TEST(EmbeddedTestHost, RecordsRequestsAndDeliversRepliesFromAnotherThread) {
  EmbeddedTestHost host;
  auto send = reinterpret_cast<VornakitNativeMessageFn>(static_cast<std::intptr_t>(hostCallback(host)));
  // No request has named a callback yet, so there is nowhere to deliver to.
  EXPECT_THROW(host.deliver(generated::Reply()), std::logic_error);

  generated::Request announcement;
  generated::NotifyAppIsReadyRequest* ready =
      announcement.mutable_commandrequest()->mutable_notifyappisready();
  ready->set_matrixid(5);
  ready->set_appcallbackaddress(reinterpret_cast<std::uintptr_t>(&appReceive));
  sendToHost(send, announcement);
  generated::Request trigger;
  trigger.set_instanceid(5);
  trigger.mutable_commandrequest()->mutable_triggermatrix()->set_matrixid(5);
  sendToHost(send, trigger);
  std::uint8_t junk[] = {0x0a, 0x05, 0x61};
  // These bytes don't parse as a Request, so they raise only the undecodable count and requests()
  // stays at two.
  send(junk, sizeof junk);

  ASSERT_TRUE(host.waitForRequests(2));
  const std::vector<generated::Request> requests = host.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[0].commandrequest().has_notifyappisready());
  // Only the matrix id inside the command was set; the request's own instance id keeps its default
  // of 0.
  EXPECT_EQ(requests[0].instanceid(), 0u);
  EXPECT_TRUE(requests[1].commandrequest().has_triggermatrix());
  EXPECT_EQ(host.undecodableRequestCount(), 1u);
  EXPECT_EQ(host.appCallback(), &appReceive);

  // The release count is process-wide and never reset, so the test waits for two more than it
  // finds here: from 7 it would wait for 9.
  const std::size_t releasedBefore = EmbeddedTestHost::releasedBlocks();
  generated::Reply reply;
  reply.mutable_eventreply()->mutable_occasionalmatrixupdatesreply()->add_matrixupdates()->set_tempo(128.0);
  host.deliver(reply);
  host.deliver(generated::Reply());  // an empty reply is an empty block
  // A delivery counts once the callback has returned, so appReceive has stored both blocks by
  // then.
  ASSERT_TRUE(host.waitForDeliveries(2));
  ASSERT_TRUE(EmbeddedTestHost::waitForReleasedBlocks(releasedBefore + 2));
  std::lock_guard lock(receivedMutex);
  ASSERT_EQ(received.size(), 2u);
  generated::Reply decoded;
  ASSERT_TRUE(decoded.ParseFromString(received[0]));
  EXPECT_EQ(decoded.eventreply().occasionalmatrixupdatesreply().matrixupdates(0).tempo(), 128.0);
  EXPECT_TRUE(received[1].empty());
  for (std::thread::id id : receivingThreads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(EmbeddedTestHost, AnswersQueriesThroughARequestHandler) {
  EmbeddedTestHost host;
  auto send = EmbeddedTestHost::sendFunction();
  // Runs inside send(), on the test's thread. deliver() throws before an announcement, which is
  // why the announcement goes out ahead of the query; it holds no query itself and so gets no
  // answer.
  host.setRequestHandler([&](const generated::Request& request) {
    if (!request.has_queryrequest()) return;
    generated::Reply reply;
    reply.mutable_queryreply()->set_id(request.queryrequest().id());
    reply.mutable_queryreply()->mutable_result()->set_error("not here");
    host.deliver(reply);
  });
  generated::Request announcement;
  announcement.mutable_commandrequest()->mutable_notifyappisready()->set_appcallbackaddress(
      reinterpret_cast<std::uintptr_t>(&appReceive));
  sendToHost(send, announcement);
  {
    std::lock_guard lock(receivedMutex);
    // Drops what an earlier test left, so that the reply to the query is the only entry.
    received.clear();
  }
  generated::Request query;
  query.set_instanceid(5);
  query.mutable_queryrequest()->set_id(41);
  query.mutable_queryrequest()->mutable_query()->mutable_gethostinfo();
  sendToHost(send, query);
  ASSERT_TRUE(host.waitForDeliveries(1));
  std::lock_guard lock(receivedMutex);
  ASSERT_EQ(received.size(), 1u);
  generated::Reply decoded;
  ASSERT_TRUE(decoded.ParseFromString(received[0]));
  EXPECT_EQ(decoded.queryreply().id(), 41u);
  EXPECT_EQ(decoded.queryreply().result().error(), "not here");
}

}  // namespace
}  // namespace vornakit::test
