#pragma once
// The app's gRPC channel to the plug-in: one client channel on plain-text HTTP/2 plus what gRPC C++
// lacks: a connection-state callback on the GUI thread, a `shutdown` state of our own when the channel
// is terminated, and the cancelling of every call made through it. Calls go out as raw bytes through
// gRPC's generic stub; their results arrive as closures on the GUI thread.
//
// No grpcpp header here on purpose: this header is included by the providers and services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host_api/connection_state.h"
#include "host_api/connection_target.h"
#include "platform/subscription.h"

namespace vornakit::host_api {

// The end of a unary call: gRPC status code (0 = OK), its message, and the reply bytes.
struct GrpcCallResult {
  int code = 0;
  std::string message;
  std::string bytes;
  bool ok() const { return code == 0; }
};

// Handle of one open server stream. GUI thread only.
class GrpcStream {
 public:
  virtual ~GrpcStream() = default;
  // Ends the stream: nothing more is delivered from now on. `whenDone` runs on the GUI thread once
  // gRPC has finished the call (not at all when the channel goes away first).
  virtual void cancel(std::function<void()> whenDone = {}) = 0;
  virtual bool isCancelled() const = 0;
};

struct GrpcChannelOptions {
  // The channel goes idle this long after its last call ended.
  int idleTimeoutMs = 100;
  // A plug-in that restarts must be found again soon: keep the reconnect back-off short.
  int initialReconnectBackoffMs = 250;
  int maxReconnectBackoffMs = 2000;
};

class GrpcChannel {
 public:
  // Creates the channel (it connects lazily, on the first call). Call on the GUI thread.
  static std::shared_ptr<GrpcChannel> create(const GrpcConnection& target, GrpcChannelOptions options = {});
  // Terminates the channel and waits until every call has ended.
  ~GrpcChannel();
  GrpcChannel(const GrpcChannel&) = delete;
  GrpcChannel& operator=(const GrpcChannel&) = delete;

  const GrpcConnection& target() const;

  // `listener` receives every transition of the connection state on the GUI thread, the `shutdown`
  // posted by terminate() included. The initial `idle` of a fresh channel is not a transition.
  [[nodiscard]] platform::Subscription listenToState(std::function<void(ConnectionState)> listener);

  // Cancels every call, drops the connection and posts `shutdown` to the state listeners. Calls
  // started afterwards fail at once with status 14 (unavailable).
  void terminate();
  bool isTerminated() const;

  // Unary call on `method` (a full path "/package.Service/Method"); `done` runs on the GUI thread.
  // Wait-for-ready calls wait for the connection instead of failing while it is down.
  void callUnary(std::string_view method, std::string request, bool waitForReady,
                 std::function<void(GrpcCallResult)> done);

  // Server-streaming call with one request, always wait-for-ready. `onMessage` receives each reply on
  // the GUI thread; the next one is read only after it returned. `onDone` receives the final status
  // (not after cancel()).
  std::shared_ptr<GrpcStream> openServerStream(std::string_view method, std::string request,
                                               std::function<void(std::string)> onMessage,
                                               std::function<void(int code, std::string message)> onDone);

  // Number of calls that gRPC has not finished yet.
  std::size_t callsInFlight() const;

  struct Impl;

 private:
  explicit GrpcChannel(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornakit::host_api
