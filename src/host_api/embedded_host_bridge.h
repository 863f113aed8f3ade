#pragma once
// The bridge to the host process that embeds the app: the host's native send function, the app's
// native receive callback, and the send buffer. One per process; its presence is the embedded mode.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "host_api/connection_target.h"
#include "platform/embedding_channel.h"

namespace generated {
class Request;
class Reply;
}  // namespace generated

namespace vornakit::host_api {

inline constexpr const char* kGetHostCallbackMethod = "getHostCallback";
inline constexpr const char* kActivationFailedMessage =
    "Couldn't obtain host callback. Activation of embedded mode failed.";
inline constexpr const char* kHostNotAvailableWarning =
    "Tried to invoke host but host callback not available yet or not running in embedded mode.";

// A block of C heap memory into which each outgoing message is encoded. It only grows, and then to
// exactly the size needed.
class NativeSendBuffer {
 public:
  static constexpr std::size_t kInitialCapacity = 100;
  NativeSendBuffer();
  ~NativeSendBuffer();
  NativeSendBuffer(const NativeSendBuffer&) = delete;
  NativeSendBuffer& operator=(const NativeSendBuffer&) = delete;

  // Makes room for `size` bytes and returns the block.
  std::uint8_t* reserve(std::size_t size);
  std::uint8_t* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t capacity_ = 0;
};

class EmbeddedHostBridge {
 public:
  // Releases a block that the host handed over; `free` unless a test counts the releases.
  using BlockRelease = void (*)(void*);
  // Receives every decoded `Reply` on the GUI thread.
  using ReplyHandler = std::function<void(const generated::Reply&)>;

  // The bridge of this process, or null in gRPC mode.
  static EmbeddedHostBridge* current();
  // Creates the bridge and places it in the app-wide slot. The host send function is still absent.
  static EmbeddedHostBridge& install(std::uint32_t instanceId, BlockRelease release = nullptr);
  // Tests only: the bridge is never torn down in the app. No host call may be in flight.
  static void uninstall();

  std::uint32_t instanceId() const { return instanceId_; }
  bool hasHostSendFunction() const { return hostSend_ != nullptr; }
  void setHostSendFunction(VornakitNativeMessageFn send) { hostSend_ = send; }
  const NativeSendBuffer& sendBuffer() const { return sendBuffer_; }

  void setReplyHandler(ReplyHandler handler) { replyHandler_ = std::move(handler); }

  // Encodes `request` into the send buffer and hands it synchronously to the host. False when there
  // is no host send function yet (the request is dropped with a warning).
  bool send(const generated::Request& request);

  // The body of the receive callback, on the GUI thread: takes ownership of the block, decodes it
  // as a `Reply` and hands it to the reply handler. A block that does not decode is released and
  // reported.
  void handleHostMessage(std::uint8_t* data, std::int32_t length);

  // The app's receive callback, as handed to the host: callable from any thread, it queues the block
  // to the GUI thread and returns at once.
  static VornakitNativeMessageFn receiveCallback();

  // Runs `fn` on the GUI thread (from any thread); what it throws goes to the error reporter.
  void postToGui(std::function<void()> fn);

  ~EmbeddedHostBridge();

 private:
  EmbeddedHostBridge(std::uint32_t instanceId, BlockRelease release);
  struct Poster;

  std::uint32_t instanceId_;
  BlockRelease release_;
  VornakitNativeMessageFn hostSend_ = nullptr;
  NativeSendBuffer sendBuffer_;
  ReplyHandler replyHandler_;
  std::unique_ptr<Poster> poster_;
};

// Sends `request` to the host; does nothing in gRPC mode, warns and drops it while the host send
// function is unknown. True when the host was handed the request.
bool invokeHost(const generated::Request& request);

// Activates embedded mode: creates the bridge, obtains the host send function through `channel` and
// announces the app with its receive callback. Throws std::runtime_error with
// kActivationFailedMessage when the channel gives no usable address.
void activateEmbeddedMode(const EmbeddedConnection& connection, const VornakitEmbeddingChannel* channel,
                          EmbeddedHostBridge::BlockRelease release = nullptr);

}  // namespace vornakit::host_api
