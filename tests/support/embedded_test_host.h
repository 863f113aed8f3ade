#pragma once
// The host side of the embedded transport, in the test process: an embedding channel whose
// "getHostCallback" gives the address of a send function that decodes and records every Request,
// and deliver(), which hands Reply bytes in a malloc'd block to the app's receive callback from a
// thread of its own, as a real host does. One instance at a time: the send function is a plain C
// function and finds its host through a process-wide pointer.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "generated/envelope.pb.h"
#include "platform/embedding_channel.h"

namespace vornakit::test {

class EmbeddedTestHost {
 public:
  explicit EmbeddedTestHost(std::string channelName = "vornakit/embedding");
  ~EmbeddedTestHost();  // waits for deliveries in progress
  EmbeddedTestHost(const EmbeddedTestHost&) = delete;
  EmbeddedTestHost& operator=(const EmbeddedTestHost&) = delete;

  const VornakitEmbeddingChannel* channel() const { return &channel_; }
  // false: "getHostCallback" fails (the invocation returns 0).
  void setHostCallbackAvailable(bool available);
  std::vector<std::string> invokedMethods() const;

  // The address that "getHostCallback" answers with.
  static VornakitNativeMessageFn sendFunction();

  // Every Request that the app sent and that decoded, in order; undecodable ones are only counted.
  std::vector<generated::Request> requests() const;
  std::size_t requestCount() const;
  std::size_t undecodableRequestCount() const;
  bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
  void clearRequests();
  // Runs on the app's sending thread for every decoded Request, after it is recorded.
  void setRequestHandler(std::function<void(const generated::Request&)> handler);

  // The receive callback that the announcement (notifyAppIsReady) named; null before it.
  VornakitNativeMessageFn appCallback() const;

  // Queued to the delivery thread; throws std::logic_error before the app has announced itself.
  void deliver(const generated::Reply& reply);
  void deliverBytes(std::string bytes);
  // Blocks handed to the app so far, and whether all queued deliveries have been made.
  std::size_t deliveredBlocks() const;
  bool waitForDeliveries(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

  // The release function that the app's bridge uses for delivered blocks in tests: counts, then frees.
  static void releaseBlock(void* block);
  static std::size_t releasedBlocks();
  static bool waitForReleasedBlocks(std::size_t count,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  static int invoke(void* context, const char* method, std::int64_t* result);
  static void send(std::uint8_t* data, std::int32_t length);
  void receive(const std::uint8_t* data, std::int32_t length);
  void deliveryLoop();

  std::string channelName_;
  VornakitEmbeddingChannel channel_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool callbackAvailable_ = true;
  std::vector<std::string> invoked_;
  std::vector<generated::Request> requests_;
  std::size_t undecodable_ = 0;
  std::function<void(const generated::Request&)> handler_;
  VornakitNativeMessageFn appCallback_ = nullptr;
  std::deque<std::string> outgoing_;
  std::size_t delivered_ = 0;
  bool stopping_ = false;
  std::thread deliveryThread_;
};

}  // namespace vornakit::test
