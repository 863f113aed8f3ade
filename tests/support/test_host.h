#pragma once
// A real gRPC server of the host's service inside the test process, on 127.0.0.1. It records every
// call, answers commands with Empty and queries with what the test set (or a default), keeps every
// update stream open until the test pushes into it, ends it or fails it, and signs authenticity
// challenges with a test key. gRPC stays out of this header.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_keys.h"

namespace vornakit::test {

inline constexpr std::chrono::milliseconds kDefaultWait{5000};
inline constexpr std::string_view kServicePath = "/generated.VornakitService/";

// Bytes that no message of the schema decodes: a length-delimited field 1 that claims 5 bytes and
// ends after 2.
inline constexpr std::string_view kUnparsableBytes{"\x0a\x05\x61\x62", 4};

// "/generated.VornakitService/TriggerMatrix" for "TriggerMatrix"; a full path is kept as it is.
std::string methodPath(std::string_view methodNameOrPath);

struct RecordedCall {
  std::string method;          // full path
  std::string request;         // request bytes as received
  std::uint64_t streamId = 0;  // the stream that this call opened; 0 for unary calls

  std::string name() const;  // the method name without the service path
  template <typename Message>
  Message as() const {
    Message message;
    if (!message.ParseFromString(request))
      throw std::runtime_error("recorded request does not parse: " + method);
    return message;
  }
};

// How a unary method answers: a status other than 0 (gRPC's OK), or the reply bytes.
struct Answer {
  int code = 0;
  std::string message;
  std::string reply;

  static Answer status(int code, std::string message) { return {code, std::move(message), {}}; }
  // Status 0 with bytes that do not decode: a host that answers garbage.
  static Answer unparsable() { return {0, {}, std::string(kUnparsableBytes)}; }
  template <typename Message>
  static Answer of(const Message& reply) {
    return {0, {}, reply.SerializeAsString()};
  }
};

class TestHost {
 public:
  // Starts at once. Port 0 takes a free ephemeral port, which later restarts keep.
  explicit TestHost(int port = 0);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  int port() const;
  std::string target() const;  // "127.0.0.1:<port>"
  bool isRunning() const;
  // Ends every open call with status 14 (UNAVAILABLE), as a host that goes away, and closes the port.
  void stop();
  // Serves again on the same port; throws std::runtime_error if the port cannot be bound.
  void start();

  // Calls in the order in which they arrived (method names or full paths select).
  std::vector<RecordedCall> calls() const;
  std::vector<RecordedCall> calls(std::string_view method) const;
  std::size_t callCount() const;
  std::size_t callCount(std::string_view method) const;
  bool waitForCalls(std::size_t count, std::chrono::milliseconds timeout = kDefaultWait) const;
  bool waitForCalls(std::string_view method, std::size_t count,
                    std::chrono::milliseconds timeout = kDefaultWait) const;
  void clearCalls();

  // Update streams that are open now.
  std::vector<std::uint64_t> openStreams(std::string_view method) const;
  bool waitForOpenStreams(std::string_view method, std::size_t count,
                          std::chrono::milliseconds timeout = kDefaultWait) const;
  // Each returns the number of streams it reached. Replies queue up behind writes in progress.
  template <typename Message>
  std::size_t push(std::string_view method, const Message& reply) {
    return pushBytes(method, reply.SerializeAsString());
  }
  std::size_t pushBytes(std::string_view method, std::string bytes);
  bool pushBytesTo(std::uint64_t streamId, std::string bytes);
  std::size_t endStreams(std::string_view method);  // status 0 after the queued replies
  std::size_t failStreams(std::string_view method, int code, std::string message);

  // Unary answers. Without one a command returns Empty, ProveAuthenticity signs the challenge with
  // the signing key, GetHostInfo returns publicVersion "2.16.0" and apiVersion "16.0.0", and every
  // other query returns its empty reply.
  void setAnswer(std::string_view method, Answer answer);
  void setAnswerHandler(std::string_view method, std::function<Answer(const std::string& request)> handler);
  void clearAnswer(std::string_view method);
  // Held unary calls stay unanswered until released (answered as set then) or the host stops.
  void holdCalls(std::string_view method, bool hold);
  std::size_t heldCallCount(std::string_view method) const;
  std::size_t releaseHeldCalls(std::string_view method);

  void setSigningKey(const Ed25519TestKey& key);

  // Replies written to every new stream of the method before anything pushed (run on a gRPC thread).
  void setStreamOpenedHandler(std::function<std::vector<std::string>(const RecordedCall& call)> handler);

  class Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace vornakit::test
