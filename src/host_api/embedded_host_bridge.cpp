/*
 * Exchanges serialized protobuf messages with the host process through a pair of plain function
 * pointers. Activation installs the single global bridge, obtains the host's send function and
 * then announces the app's receive callback, in that order. Outgoing requests are encoded into one
 * reusable buffer, while incoming blocks are posted to the GUI thread, decoded, released and given
 * to the reply handler. The atomic pointer lets the callback find the bridge from the host's
 * thread, and a separate unique_ptr owns it.
 */
#include "host_api/embedded_host_bridge.h"

#include <QObject>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "generated/envelope.pb.h"
#include "host_api/requests.h"
#include "platform/error_sink.h"
#include "platform/logger.h"
#include "platform/main_thread.h"

namespace vornakit::host_api {
namespace {

// Not owning: gBridgeStorage holds the object, and this pointer is cleared before that storage is
// reset or replaced.
std::atomic<EmbeddedHostBridge*> gBridge{nullptr};
std::unique_ptr<EmbeddedHostBridge> gBridgeStorage;

// Used when no release function is given, so such blocks must come from malloc.
void releaseWithFree(void* block) {
  std::free(block);
}

void receiveFromHost(std::uint8_t* data, std::int32_t length);

}  // namespace

NativeSendBuffer::NativeSendBuffer() : data_(static_cast<std::uint8_t*>(std::malloc(kInitialCapacity))) {
  if (!data_) throw std::bad_alloc();
  capacity_ = kInitialCapacity;
}

NativeSendBuffer::~NativeSendBuffer() {
  std::free(data_);
}

// Growing doesn't copy the old contents and invalidates pointers returned earlier. The new block
// is allocated before the old one is freed, so a failed allocation leaves the buffer as it was. It
// never shrinks.
std::uint8_t* NativeSendBuffer::reserve(std::size_t size) {
  if (size <= capacity_) return data_;
  auto* block = static_cast<std::uint8_t*>(std::malloc(size));
  if (!block) throw std::bad_alloc();
  std::free(data_);
  data_ = block;
  capacity_ = size;
  return data_;
}

// Queues work to the GUI thread from the host's calling thread.
struct EmbeddedHostBridge::Poster {
  QObject context;
};

EmbeddedHostBridge::EmbeddedHostBridge(std::uint32_t instanceId, BlockRelease release)
    : instanceId_(instanceId),
      release_(release ? release : releaseWithFree),
      poster_(std::make_unique<Poster>()) {}

// Defined after Poster, because the unique_ptr can destroy it only where its type is complete.
EmbeddedHostBridge::~EmbeddedHostBridge() = default;

EmbeddedHostBridge* EmbeddedHostBridge::current() {
  return gBridge.load(std::memory_order_acquire);
}

EmbeddedHostBridge& EmbeddedHostBridge::install(std::uint32_t instanceId, BlockRelease release) {
  auto bridge = std::unique_ptr<EmbeddedHostBridge>(new EmbeddedHostBridge(instanceId, release));
  auto* raw = bridge.get();
  // The move assignment below destroys any former bridge, so current() must stop returning it
  // first.
  gBridge.store(nullptr, std::memory_order_release);
  gBridgeStorage = std::move(bridge);
  // The release store pairs with the acquire load in current(): a thread that sees the pointer
  // also sees the fully constructed bridge.
  gBridge.store(raw, std::memory_order_release);
  return *raw;
}

void EmbeddedHostBridge::uninstall() {
  gBridge.store(nullptr, std::memory_order_release);
  gBridgeStorage.reset();
}

VornakitNativeMessageFn EmbeddedHostBridge::receiveCallback() {
  return &receiveFromHost;
}

void EmbeddedHostBridge::postToGui(std::function<void()> fn) {
  platform::postToMainThread(&poster_->context, std::move(fn));
}

bool EmbeddedHostBridge::send(const generated::Request& request) {
  // Stays empty until activation has obtained the host's function; until then requests are dropped
  // with a warning.
  if (!hostSend_) {
    platform::Logger::root().warning(kHostNotAvailableWarning);
    return false;
  }
  // This call also caches the nested sizes that the serialization below relies on, so the request
  // must not change in between.
  const auto size = request.ByteSizeLong();
  // The host function takes an int32 length, so 2147483647 bytes is the limit.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("Message too large for the host: " + std::to_string(size) + " bytes");
  }
  auto* block = sendBuffer_.reserve(size);
  if (!request.SerializeWithCachedSizesToArray(block) && size > 0) {
    throw std::runtime_error("Couldn't encode a message for the host");
  }
  // The block still belongs to sendBuffer_ and is overwritten by the next send, so the host must
  // not free it or read it later.
  hostSend_(block, static_cast<std::int32_t>(size));
  return true;
}

void EmbeddedHostBridge::handleHostMessage(std::uint8_t* data, std::int32_t length) {
  // The block is ours from here on, whatever happens below.
  std::unique_ptr<std::uint8_t, BlockRelease> block(data, release_);
  // A null block with length 0 is allowed: it decodes to an empty reply, which is dropped below.
  if (length < 0 || (data == nullptr && length != 0)) {
    throw std::runtime_error("The host sent a message with an invalid length: " + std::to_string(length));
  }
  generated::Reply reply;
  if (length > 0 && !reply.ParseFromArray(data, length)) {
    throw std::runtime_error("Couldn't decode a message of the host (" + std::to_string(length) + " bytes)");
  }
  // The parsed reply has its own copy of the data, so the host's block needn't stay allocated
  // while the handler runs.
  block.reset();
  if (reply.value_case() == generated::Reply::VALUE_NOT_SET) return;
  if (replyHandler_) replyHandler_(reply);
}

bool invokeHost(const generated::Request& request) {
  auto* bridge = EmbeddedHostBridge::current();
  if (!bridge) return false;
  return bridge->send(request);
}

void activateEmbeddedMode(const EmbeddedConnection& connection, const VornakitEmbeddingChannel* channel,
                          EmbeddedHostBridge::BlockRelease release) {
  auto& log = platform::Logger::root();
  log.info("Activating embedded mode");
  auto& bridge = EmbeddedHostBridge::install(connection.instanceId, release);
  // Remains 0 if the channel reports success without writing an address, and the check below then
  // refuses it.
  std::int64_t address = 0;
  const bool obtained =
      channel && channel->invoke && channel->invoke(channel->context, kGetHostCallbackMethod, &address) == 1;
  // An address that is zero or negative is no function.
  if (!obtained || address <= 0) throw std::runtime_error(kActivationFailedMessage);
  // Must come before the announcement, which itself goes out through this function.
  bridge.setHostSendFunction(reinterpret_cast<VornakitNativeMessageFn>(static_cast<std::uintptr_t>(address)));

  // Gives the host the address to call back; the bridge is already installed by now, so an
  // immediate reply finds it.
  invokeHost(announcementRequest(connection.instanceId,
                                 reinterpret_cast<std::uintptr_t>(EmbeddedHostBridge::receiveCallback())));
  log.info("Initialization of embedded mode finished");
}

namespace {

void receiveFromHost(std::uint8_t* data, std::int32_t length) {
  auto* bridge = EmbeddedHostBridge::current();
  if (!bridge) {
    std::free(data);
    return;
  }
  // Only the pointer and length are captured, not the bytes: the block stays allocated until
  // handleHostMessage releases it on the GUI thread.
  bridge->postToGui([bridge, data, length] { bridge->handleHostMessage(data, length); });
}

}  // namespace

}  // namespace vornakit::host_api
