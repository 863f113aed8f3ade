/*
 * Requests come in through the static send(), which finds the live host and has receive() decode
 * and record them and run the handler, all on the caller's thread. Replies go the other way:
 * deliver() queues bytes, and the host's own thread hands them to the callback that a
 * notifyAppIsReady request named, so that request has to come first. One mutex guards a host's
 * state, and one condition variable wakes both the delivery thread and waiting tests.
 */
#include "support/embedded_test_host.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace vornakit::test {

namespace {

// send() holds this for the whole of receive(), handler included, so that the host can't go away
// in the middle of a request. A handler must therefore not call send() or create or destroy a
// host: the mutex is not recursive.
std::mutex currentMutex;
EmbeddedTestHost* current = nullptr;

std::atomic<std::size_t> released{0};
std::mutex releasedMutex;
std::condition_variable releasedChanged;

}  // namespace

EmbeddedTestHost::EmbeddedTestHost(std::string channelName) : channelName_(std::move(channelName)) {
  channel_.name = channelName_.c_str();
  channel_.context = this;
  channel_.invoke = &EmbeddedTestHost::invoke;
  {
    std::lock_guard lock(currentMutex);
    if (current) throw std::logic_error("only one embedded test host at a time");
    current = this;
  }
  deliveryThread_ = std::thread([this] { deliveryLoop(); });
}

EmbeddedTestHost::~EmbeddedTestHost() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
  }
  // Joined before currentMutex is taken: a callback still running may call send(), which needs
  // that mutex, and the join would never end.
  deliveryThread_.join();
  std::lock_guard lock(currentMutex);
  current = nullptr;
}

void EmbeddedTestHost::setHostCallbackAvailable(bool available) {
  std::lock_guard lock(mutex_);
  callbackAvailable_ = available;
}

std::vector<std::string> EmbeddedTestHost::invokedMethods() const {
  std::lock_guard lock(mutex_);
  return invoked_;
}

VornakitNativeMessageFn EmbeddedTestHost::sendFunction() {
  return &EmbeddedTestHost::send;
}

int EmbeddedTestHost::invoke(void* context, const char* method, std::int64_t* result) {
  auto* host = static_cast<EmbeddedTestHost*>(context);
  const std::string name = method ? method : "";
  std::lock_guard lock(host->mutex_);
  host->invoked_.push_back(name);
  if (name != "getHostCallback" || !host->callbackAvailable_ || !result) return 0;
  *result = static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&EmbeddedTestHost::send));
  return 1;
}

void EmbeddedTestHost::send(std::uint8_t* data, std::int32_t length) {
  // The block is the app's and is reused after this returns: decode it now.
  std::lock_guard lock(currentMutex);
  if (current) current->receive(data, length);
}

void EmbeddedTestHost::receive(const std::uint8_t* data, std::int32_t length) {
  generated::Request request;
  // A null pointer passes only with length 0, which parses as a Request with nothing set and is
  // recorded like the others.
  const bool decoded = length >= 0 && (length == 0 || data) && request.ParseFromArray(data, length);
  std::function<void(const generated::Request&)> handler;
  {
    std::lock_guard lock(mutex_);
    if (!decoded) {
      ++undecodable_;
      changed_.notify_all();
      return;
    }
    requests_.push_back(request);
    if (request.has_commandrequest() && request.commandrequest().has_notifyappisready()) {
      appCallback_ = reinterpret_cast<VornakitNativeMessageFn>(
          static_cast<std::uintptr_t>(request.commandrequest().notifyappisready().appcallbackaddress()));
    }
    // Copied under the lock but run after its release, because a handler may call deliver(), which
    // locks mutex_ itself.
    handler = handler_;
    changed_.notify_all();
  }
  if (handler) handler(request);
}

std::vector<generated::Request> EmbeddedTestHost::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t EmbeddedTestHost::requestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

std::size_t EmbeddedTestHost::undecodableRequestCount() const {
  std::lock_guard lock(mutex_);
  return undecodable_;
}

bool EmbeddedTestHost::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void EmbeddedTestHost::clearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
  undecodable_ = 0;
}

void EmbeddedTestHost::setRequestHandler(std::function<void(const generated::Request&)> handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

VornakitNativeMessageFn EmbeddedTestHost::appCallback() const {
  std::lock_guard lock(mutex_);
  return appCallback_;
}

void EmbeddedTestHost::deliver(const generated::Reply& reply) {
  deliverBytes(reply.SerializeAsString());
}

void EmbeddedTestHost::deliverBytes(std::string bytes) {
  std::lock_guard lock(mutex_);
  if (!appCallback_) throw std::logic_error("the app has not announced its receive callback yet");
  outgoing_.push_back(std::move(bytes));
  changed_.notify_all();
}

std::size_t EmbeddedTestHost::deliveredBlocks() const {
  std::lock_guard lock(mutex_);
  return delivered_;
}

// `count` runs from the host's construction, not from this call: after two deliveries, waiting for
// one more takes a count of 3.
bool EmbeddedTestHost::waitForDeliveries(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return delivered_ >= count; });
}

void EmbeddedTestHost::deliveryLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !outgoing_.empty(); });
    // The queue is empty here only when stopping, so replies queued before the destructor still go
    // out.
    if (outgoing_.empty()) return;
    std::string bytes = std::move(outgoing_.front());
    outgoing_.pop_front();
    VornakitNativeMessageFn callback = appCallback_;
    // Unlocked during the callback, which may send a request and so need mutex_ in receive().
    lock.unlock();
    // The block becomes the app's, which frees it.
    auto* block = static_cast<std::uint8_t*>(std::malloc(bytes.empty() ? 1 : bytes.size()));
    // An empty reply still gets one byte, so null means that the allocation failed; that reply is
    // dropped and not counted.
    if (block) {
      std::memcpy(block, bytes.data(), bytes.size());
      callback(block, static_cast<std::int32_t>(bytes.size()));
    }
    lock.lock();
    if (block) ++delivered_;
    changed_.notify_all();
  }
}

void EmbeddedTestHost::releaseBlock(void* block) {
  std::free(block);
  {
    // The count is atomic for releasedBlocks(), but changing it under the mutex keeps a waiter
    // from missing the notification between its check and its sleep.
    std::lock_guard lock(releasedMutex);
    ++released;
  }
  releasedChanged.notify_all();
}

std::size_t EmbeddedTestHost::releasedBlocks() {
  return released.load();
}

bool EmbeddedTestHost::waitForReleasedBlocks(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock lock(releasedMutex);
  return releasedChanged.wait_for(lock, timeout, [&] { return released.load() >= count; });
}

}  // namespace vornakit::test
