/*
 * Carries raw byte messages over one gRPC channel through a generic stub and hands results,
 * messages and state changes to the GUI thread by way of a poster object. Unfinished calls sit in
 * a registry shared with the calls themselves, so that closing can cancel them and the destructor
 * can wait for them. A separate thread watches the connectivity state. Closing depends on order:
 * the watcher stops first, then calls are cancelled, and the poster must outlive the last gRPC
 * callback.
 */
#include "host_api/grpc_channel.h"

#include <grpcpp/create_channel.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "platform/error_sink.h"
#include "platform/listener_list.h"
#include "platform/main_thread.h"

namespace vornakit::host_api {
namespace {

// Upper bound on one blocking wait of the watcher, and so roughly on how long stopping it can hold
// up the caller.
constexpr auto kStateWatchSlice = std::chrono::milliseconds(50);

ConnectionState fromGrpc(grpc_connectivity_state state) {
  switch (state) {
    case GRPC_CHANNEL_CONNECTING:
      return ConnectionState::connecting;
    case GRPC_CHANNEL_READY:
      return ConnectionState::ready;
    case GRPC_CHANNEL_TRANSIENT_FAILURE:
      return ConnectionState::transientFailure;
    case GRPC_CHANNEL_SHUTDOWN:
      return ConnectionState::shutdown;
    // Idle shares the final return, which also catches a value outside the listed ones.
    case GRPC_CHANNEL_IDLE:
      break;
  }
  return ConnectionState::idle;
}

// A received message may be spread over several slices, which are joined in order. A buffer that
// cannot be dumped gives an empty string, the same as an empty message.
std::string toString(const grpc::ByteBuffer& buffer) {
  std::vector<grpc::Slice> slices;
  std::string out;
  if (!buffer.Dump(&slices).ok()) return out;
  out.reserve(buffer.Length());
  for (const auto& slice : slices) out.append(reinterpret_cast<const char*>(slice.begin()), slice.size());
  return out;
}

grpc::ByteBuffer toBuffer(const std::string& bytes) {
  // The slice copies the bytes, so the string may go away while gRPC still sends.
  grpc::Slice slice(bytes);
  return grpc::ByteBuffer(&slice, 1);
}

// A call that terminate() can cancel.
class Call {
 public:
  virtual ~Call() = default;
  virtual void cancelCall() = 0;
};

// Calls that gRPC has not finished. Shared by the channel and its calls; thread-safe.
class CallRegistry {
 public:
  void add(const std::shared_ptr<Call>& call) {
    std::lock_guard lock(mutex_);
    calls_.insert(call);
  }
  void remove(Call* call) {
    std::lock_guard lock(mutex_);
    // The set is keyed by shared_ptr but the caller has a raw pointer, hence the search. A call
    // that is not registered is ignored.
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->get() == call) {
        calls_.erase(it);
        break;
      }
    }
    if (calls_.empty()) idle_.notify_all();
  }
  void cancelAll() {
    // The copies keep each call alive while it is cancelled, even if it removes itself from the
    // set meanwhile.
    std::vector<std::shared_ptr<Call>> calls;
    {
      std::lock_guard lock(mutex_);
      calls.assign(calls_.begin(), calls_.end());
    }
    // Outside the lock: gRPC may finish a call inline while it is cancelled.
    for (auto& call : calls) call->cancelCall();
  }
  void waitUntilEmpty() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return calls_.empty(); });
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::unordered_set<std::shared_ptr<Call>> calls_;
};

// Every result reaches the app on the GUI thread; dropped when the channel is gone by then.
void post(QObject* context, std::function<void()> fn) {
  platform::postToMainThread(context, std::move(fn));
}

class UnaryCall final : public Call {
 public:
  // gRPC uses the context and both buffers until its callback runs, so they live in an object that
  // the callback keeps alive.
  grpc::ClientContext context;
  grpc::ByteBuffer request;
  grpc::ByteBuffer response;
  std::atomic<bool> cancelledByChannel{false};
  void cancelCall() override {
    // Set before cancelling, because the completion callback may run right away and reads this
    // flag to choose the status it reports.
    cancelledByChannel = true;
    context.TryCancel();
  }
};

// A server stream run as a bidirectional one: a single last write, then reads. Only one read is
// open at a time, and the next starts after the GUI thread has handled the previous message, so a
// slow GUI slows the stream instead of piling up messages.
class StreamCall final : public Call,
                         public GrpcStream,
                         public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
 public:
  StreamCall(QObject* poster, std::shared_ptr<CallRegistry> registry,
             std::function<void(std::string)> onMessage, std::function<void(int, std::string)> onDone)
      : poster_(poster),
        registry_(std::move(registry)),
        onMessage_(std::move(onMessage)),
        onDone_(std::move(onDone)) {}

  void start(grpc::GenericStub& stub, const std::string& method, const std::string& request,
             std::shared_ptr<StreamCall> self) {
    self_ = std::move(self);
    // The call waits for a connection instead of failing while there is none.
    context_.set_wait_for_ready(true);
    request_ = toBuffer(request);
    stub.PrepareBidiStreamingCall(&context_, method, grpc::StubOptions(), this);
    // The hold keeps the call open while the GUI thread applies a reply; reads resume from there.
    AddHold();
    // The last write also closes the sending side. It reads from the member buffer after this
    // method has returned.
    StartWriteLast(&request_, grpc::WriteOptions());
    StartRead(&buffer_);
    StartCall();
  }

  // GUI thread.
  void cancel(std::function<void()> whenDone) override {
    // Set first, so a message already queued for the GUI thread is dropped when its turn comes.
    cancelled_ = true;
    bool finished;
    {
      // Testing for the end and storing the callback under one lock means OnDone either collects
      // the callback or has already finished, in which case it is posted below. It is not lost in
      // between.
      std::lock_guard lock(mutex_);
      finished = done_;
      if (!finished && whenDone) whenDone_.push_back(std::move(whenDone));
    }
    if (finished) {
      if (whenDone) post(poster_, std::move(whenDone));
      return;
    }
    // A repeated cancel only adds its callback; the call is cancelled once.
    if (!std::exchange(cancelledByApp_, true)) cancelCall();
  }
  bool isCancelled() const override { return cancelled_; }

  // Any thread (terminate). A stream that the channel ends delivers nothing more either.
  void cancelCall() override {
    cancelled_ = true;
    context_.TryCancel();
    releaseHoldIfOwed();
  }

  void OnReadDone(bool ok) override {
    if (!ok) {
      // No more messages follow a failed read. Without giving up the hold, OnDone would not be
      // called.
      RemoveHold();
      return;
    }
    auto self = self_;
    auto bytes = toString(buffer_);
    {
      // The debt is recorded before posting, since the GUI thread may run the handler immediately
      // and would then find no read to resume.
      std::lock_guard lock(mutex_);
      guiOwesRead_ = true;
    }
    post(poster_, [self = std::move(self), bytes = std::move(bytes)]() mutable {
      // The destructor resumes reading even if the message handler throws or the message is
      // skipped.
      struct Resume {
        StreamCall* call;
        ~Resume() { call->resumeRead(); }
      } resume{self.get()};
      if (!self->cancelled_ && self->onMessage_) self->onMessage_(std::move(bytes));
    });
  }

  void OnDone(const grpc::Status& status) override {
    // This may be the last reference: the call is gone when OnDone returns.
    auto self = std::move(self_);
    auto registry = registry_;
    std::vector<std::function<void()>> whenDone;
    {
      std::lock_guard lock(mutex_);
      done_ = true;
      whenDone.swap(whenDone_);
    }
    post(poster_, [self, code = static_cast<int>(status.error_code()), message = status.error_message(),
                   whenDone = std::move(whenDone)]() mutable {
      // A cancelled stream reports only to those waiting for the cancellation; the done callback
      // is for streams that ended by themselves.
      if (!self->cancelled_) {
        if (self->onDone_) self->onDone_(code, std::move(message));
      } else {
        for (auto& fn : whenDone) fn();
      }
      // Break the cycle of callbacks that may hold this call.
      self->onMessage_ = nullptr;
      self->onDone_ = nullptr;
    });
    // Comes after the post: once the registry is empty, the channel's destructor may go on and
    // destroy the poster that the post uses.
    registry->remove(this);
  }

 private:
  // gRPC may run reactions inline from StartRead and RemoveHold: call them without the lock.
  void resumeRead() {
    if (!takeOwedRead()) return;
    if (cancelled_) {
      RemoveHold();
    } else {
      StartRead(&buffer_);
    }
  }
  void releaseHoldIfOwed() {
    if (takeOwedRead()) RemoveHold();
  }
  bool takeOwedRead() {
    // Reading and clearing in one step lets just one of the GUI thread and a cancelling thread act
    // on the owed read, so the hold is not removed twice.
    std::lock_guard lock(mutex_);
    return std::exchange(guiOwesRead_, false);
  }

  QObject* poster_;
  std::shared_ptr<CallRegistry> registry_;
  std::function<void(std::string)> onMessage_;
  std::function<void(int, std::string)> onDone_;
  grpc::ClientContext context_;
  grpc::ByteBuffer request_;
  grpc::ByteBuffer buffer_;
  std::shared_ptr<StreamCall> self_;  // gRPC's reference, dropped in OnDone
  std::mutex mutex_;
  bool guiOwesRead_ = false;
  bool done_ = false;
  std::atomic<bool> cancelled_{false};
  bool cancelledByApp_ = false;  // GUI thread
  std::vector<std::function<void()>> whenDone_;
};

}  // namespace

struct GrpcChannel::Impl {
  GrpcConnection target;
  // Queued functions hold raw pointers to this struct; the poster dies with it, and that is what
  // discards them.
  std::unique_ptr<QObject> poster = std::make_unique<QObject>();
  std::shared_ptr<CallRegistry> registry = std::make_shared<CallRegistry>();
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<grpc::GenericStub> stub;
  std::shared_ptr<platform::ListenerList<ConnectionState>> listeners;
  std::thread watcher;
  std::atomic<bool> stopWatching{false};
  bool terminated = false;

  void watch(std::shared_ptr<grpc::Channel> watched) {
    // A new channel starts idle; comparing with that (not with a first reading) reports a change
    // that a first call made before this thread ran.
    grpc_connectivity_state last = GRPC_CHANNEL_IDLE;
    while (!stopWatching.load()) {
      // False means the wait timed out without a change, and the loop then looks at the stop flag
      // again.
      if (!watched->WaitForStateChange(last, std::chrono::system_clock::now() + kStateWatchSlice)) continue;
      // Passing false only observes; true would make an idle channel connect. A state that came
      // and went between two readings is not reported.
      const auto now = watched->GetState(false);
      if (now == last) continue;
      last = now;
      if (stopWatching.load()) break;  // our own `shutdown` follows
      post(poster.get(), [this, state = fromGrpc(now)] { notify(state); });
    }
  }

  void notify(ConnectionState state) {
    // The list is null as long as no listener has been added.
    if (listeners) listeners->notify(state);
  }

  void stopWatcher() {
    // The flag must be set before the join. A second call, as from the destructor after
    // terminate(), finds nothing to join.
    stopWatching = true;
    if (watcher.joinable()) watcher.join();
  }
};

std::shared_ptr<GrpcChannel> GrpcChannel::create(const GrpcConnection& target, GrpcChannelOptions options) {
  // gRPC shuts itself down whenever its last object goes, which blocks the calling thread for
  // seconds; channels come and go with the connection, so keep the library up for the process.
  static const bool libraryKeptUp = (grpc_init(), true);
  static_cast<void>(libraryKeptUp);
  auto impl = std::make_unique<Impl>();
  impl->target = target;
  grpc::ChannelArguments args;
  args.SetInt(GRPC_ARG_CLIENT_IDLE_TIMEOUT_MS, options.idleTimeoutMs);
  // The complete matrix of a large set is several megabytes: no receive limit.
  args.SetMaxReceiveMessageSize(-1);
  args.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, options.initialReconnectBackoffMs);
  args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, options.initialReconnectBackoffMs);
  args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, options.maxReconnectBackoffMs);
  const auto address = target.host + ":" + std::to_string(target.port);
  impl->channel = grpc::CreateCustomChannel(address, grpc::InsecureChannelCredentials(), args);
  impl->stub = std::make_unique<grpc::GenericStub>(impl->channel);
  // Moving the unique_ptr into the channel does not move the struct, so the thread's pointer stays
  // valid until the watcher is joined.
  auto* raw = impl.get();
  raw->watcher = std::thread([raw, watched = raw->channel] { raw->watch(watched); });
  return std::shared_ptr<GrpcChannel>(new GrpcChannel(std::move(impl)));
}

GrpcChannel::GrpcChannel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GrpcChannel::~GrpcChannel() {
  // The watcher uses the struct and the poster, so it ends before anything is taken apart.
  impl_->stopWatcher();
  impl_->registry->cancelAll();
  // Completion callbacks still use the raw poster pointer, so the struct may not go before the
  // last one has removed its call.
  impl_->registry->waitUntilEmpty();
  if (impl_->listeners) impl_->listeners->close();
}

const GrpcConnection& GrpcChannel::target() const {
  return impl_->target;
}

platform::Subscription GrpcChannel::listenToState(std::function<void(ConnectionState)> listener) {
  return platform::ListenerList<ConnectionState>::listen(impl_->listeners, std::move(listener));
}

void GrpcChannel::terminate() {
  if (impl_->terminated) return;
  impl_->terminated = true;
  // Stopped before the channel is released, which leaves the one shutdown report to the post
  // below.
  impl_->stopWatcher();
  impl_->registry->cancelAll();
  // The stub is null from here on, so code that opens a call has to test the terminated flag
  // first.
  impl_->stub.reset();
  impl_->channel.reset();
  post(impl_->poster.get(), [impl = impl_.get()] { impl->notify(ConnectionState::shutdown); });
}

bool GrpcChannel::isTerminated() const {
  return impl_->terminated;
}

std::size_t GrpcChannel::callsInFlight() const {
  return impl_->registry->size();
}

void GrpcChannel::callUnary(std::string_view method, std::string request, bool waitForReady,
                            std::function<void(GrpcCallResult)> done) {
  if (impl_->terminated) {
    // The refusal arrives through the poster, like any other result, with the same status as a
    // call that terminate() cut short.
    post(impl_->poster.get(), [done = std::move(done)] {
      done(GrpcCallResult{static_cast<int>(grpc::StatusCode::UNAVAILABLE), "Channel shutdown", {}});
    });
    return;
  }
  auto call = std::make_shared<UnaryCall>();
  call->context.set_wait_for_ready(waitForReady);
  call->request = toBuffer(request);
  // Registered before it starts: if it finished first, its removal would find nothing, and the
  // later add would keep the registry from ever becoming empty.
  impl_->registry->add(call);
  impl_->stub->UnaryCall(
      &call->context, std::string(method), grpc::StubOptions(), &call->request, &call->response,
      [call, registry = impl_->registry, poster = impl_->poster.get(),
       done = std::move(done)](grpc::Status status) mutable {
        GrpcCallResult result{static_cast<int>(status.error_code()), status.error_message(), {}};
        // A call that our own terminate() ended failed for want of a connection.
        if (status.error_code() == grpc::StatusCode::CANCELLED && call->cancelledByChannel) {
          result = GrpcCallResult{static_cast<int>(grpc::StatusCode::UNAVAILABLE), "Channel shutdown", {}};
        }
        if (status.ok()) result.bytes = toString(call->response);
        post(poster,
             [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        // Removed after the post, for the poster's sake as in the stream's OnDone.
        registry->remove(call.get());
      });
}

std::shared_ptr<GrpcStream> GrpcChannel::openServerStream(std::string_view method, std::string request,
                                                          std::function<void(std::string)> onMessage,
                                                          std::function<void(int, std::string)> onDone) {
  auto call = std::make_shared<StreamCall>(impl_->poster.get(), impl_->registry, std::move(onMessage),
                                           std::move(onDone));
  if (impl_->terminated) {
    post(impl_->poster.get(),
         [call] { call->OnDone(grpc::Status(grpc::StatusCode::UNAVAILABLE, "Channel shutdown")); });
    return call;
  }
  impl_->registry->add(call);
  // The call is passed to itself as the reference that keeps it alive for gRPC, even if the caller
  // drops the returned stream.
  call->start(*impl_->stub, std::string(method), request, call);
  return call;
}

}  // namespace vornakit::host_api
