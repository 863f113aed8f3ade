/*
 * Runs an in-process gRPC server that accepts any method generically and lets a test script its
 * behaviour. Each incoming call becomes a reactor that reads one request and passes it to the
 * host, which records it and then answers it, holds it or keeps it open as a stream. Test threads
 * reach live calls through the host's maps, taking a reference to each and acting on it after the
 * host lock is released. The host lock may be held while a call's lock is taken, never the
 * reverse. Stopping ends the live calls and waits until each has reported its end.
 */
#include "support/test_host.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/support/byte_buffer.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include <set>
#include "support/byte_buffers.h"

#include "generated/queries.pb.h"
#include "support/service_schema.h"

namespace vornakit::test {

std::string methodPath(std::string_view methodNameOrPath) {
  if (methodNameOrPath.starts_with('/')) return std::string(methodNameOrPath);
  return std::string(kServicePath) + std::string(methodNameOrPath);
}

std::string RecordedCall::name() const {
  // A path outside the service comes back whole, since it has no prefix to strip.
  return method.starts_with(kServicePath) ? method.substr(kServicePath.size()) : method;
}

namespace {

// Only the exact service prefix counts: "/generated.VornakitService/GetHostInfo" is looked up as
// "GetHostInfo", while a path of another service is unknown without a lookup.
MethodKind kindOfPath(const std::string& path) {
  if (!path.starts_with(kServicePath)) return MethodKind::unknown;
  return methodKind(std::string_view(path).substr(kServicePath.size()));
}

}  // namespace

// One call of any method. gRPC owns it until OnDone; the host and pushing threads keep it alive
// beyond that with references. No gRPC operation is started while a lock is held: gRPC may run a
// reaction inline, and the reaction takes the same locks.
class Call final : public grpc::ServerGenericBidiReactor {
 public:
  Call(TestHost::Impl& host, std::string method, MethodKind kind, std::uint64_t id)
      : host_(host), method_(std::move(method)), kind_(kind), id_(id) {}

  void begin() {
    if (kind_ == MethodKind::unknown) {
      finish(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "unknown method " + method_), true);
      return;
    }
    // Only one read is ever started, as unary calls and server streams both carry a single
    // request.
    StartRead(&readBuffer_);
  }

  const std::string& method() const { return method_; }
  MethodKind kind() const { return kind_; }
  std::uint64_t id() const { return id_; }

  void ref() {
    std::lock_guard lock(mutex_);
    ++refs_;
  }
  void unref() {
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --refs_ == 0;
    }
    // The deletion happens after the lock scope, because the mutex is a member of the object being
    // deleted.
    if (last) delete this;
  }

  // Queues a reply of a stream; false when the stream has ended or is ending.
  bool write(std::string bytes) {
    {
      std::lock_guard lock(mutex_);
      // Checked under the same lock that finish takes, so no reply can join the queue once an end
      // has been requested.
      if (finishRequested_) return false;
      queue_.push_back(std::move(bytes));
    }
    flush();
    return true;
  }

  // Queues replies without starting to write them.
  void preload(std::vector<std::string> replies) {
    // The host calls this with its own lock held, so it must not start a write; onRequest flushes
    // later.
    std::lock_guard lock(mutex_);
    for (std::string& reply : replies) queue_.push_back(std::move(reply));
  }

  // Starts writing the queue unless a write is under way.
  void flush() {
    {
      std::lock_guard lock(mutex_);
      // Tests finished_ rather than finishRequested_, so replies queued before a graceful end are
      // still written. The writing_ flag keeps to gRPC's limit of one outstanding write.
      if (writing_ || finished_ || queue_.empty()) return;
      writing_ = true;
      // The buffer belongs to the write in progress until OnWriteDone, which is why waiting
      // replies stay in the queue as strings.
      writeBuffer_ = toBuffer(queue_.front());
      queue_.pop_front();
    }
    StartWrite(&writeBuffer_);
  }

  // Ends the call after the queued replies, or at once when `dropQueued`; false if already ending.
  bool finish(grpc::Status status, bool dropQueued) {
    {
      std::lock_guard lock(mutex_);
      if (finishRequested_) return false;
      finishRequested_ = true;
      finishStatus_ = status;
      if (dropQueued) queue_.clear();
      // With a write or queued replies outstanding, the end is only noted and OnWriteDone
      // completes it. For example, if A is being written and B is queued, A's completion starts B,
      // and B's completion sends the status. True here means the end was accepted, not that it was
      // already sent.
      if (writing_ || !queue_.empty()) return true;
      finished_ = true;
    }
    Finish(status);
    return true;
  }

  // The single answer of a unary call.
  void answer(const Answer& answer) {
    // An error status goes out without a message; only code 0 carries reply bytes.
    if (answer.code != 0) {
      finish(grpc::Status(static_cast<grpc::StatusCode>(answer.code), answer.message), true);
      return;
    }
    {
      std::lock_guard lock(mutex_);
      if (finishRequested_) return;
      // Both flags are set at once because the write below also carries the status, so a later
      // cancel or host stop finds the call already ended.
      finishRequested_ = finished_ = true;
      writeBuffer_ = toBuffer(answer.reply);
    }
    StartWriteAndFinish(&writeBuffer_, grpc::WriteOptions(), grpc::Status::OK);
  }

  void OnReadDone(bool ok) override;
  void OnWriteDone(bool ok) override {
    bool writeNext = false;
    bool finishNow = false;
    grpc::Status status;
    {
      std::lock_guard lock(mutex_);
      writing_ = false;
      if (!ok) {
        // The client is gone: nothing more reaches it.
        queue_.clear();
        // An end requested earlier keeps its status; cancellation is filled in only when there was
        // none.
        if (!finishRequested_) {
          finishRequested_ = true;
          finishStatus_ = grpc::Status::CANCELLED;
        }
      }
      // Queued replies take precedence over a requested end, and finished_ ensures that Finish is
      // called once.
      if (!queue_.empty()) {
        writing_ = writeNext = true;
        writeBuffer_ = toBuffer(queue_.front());
        queue_.pop_front();
      } else if (finishRequested_ && !finished_) {
        finished_ = finishNow = true;
        status = finishStatus_;
      }
    }
    if (writeNext) StartWrite(&writeBuffer_);
    if (finishNow) Finish(status);
  }
  // This also covers held calls and idle streams, which have no operation in progress that would
  // notice the client leaving.
  void OnCancel() override { finish(grpc::Status::CANCELLED, true); }
  void OnDone() override;

 private:
  TestHost::Impl& host_;
  const std::string method_;
  const MethodKind kind_;
  const std::uint64_t id_;
  std::mutex mutex_;
  int refs_ = 1;  // gRPC's, dropped in OnDone
  std::deque<std::string> queue_;
  bool writing_ = false;
  bool finishRequested_ = false;
  bool finished_ = false;
  grpc::Status finishStatus_;
  grpc::ByteBuffer readBuffer_;
  grpc::ByteBuffer writeBuffer_;
};

// mutex_ guards the records, the maps and the scripted behaviour, while lifecycleMutex_ guards the
// server, service and port. Stop takes the lifecycle lock first and mutex_ inside it. User
// handlers run with mutex_ released, so they may query or push through the host.
class TestHost::Impl {
 public:
  explicit Impl(int port) : port_(port) {}
  ~Impl() { stop(); }

  class Service final : public grpc::CallbackGenericService {
   public:
    explicit Service(Impl& host) : host_(host) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
      return host_.createCall(context->method());
    }

   private:
    Impl& host_;
  };

  grpc::ServerGenericBidiReactor* createCall(const std::string& method) {
    std::uint64_t id;
    {
      std::lock_guard lock(mutex_);
      id = nextId_++;
      // Counted before the call exists and taken back in callDone, so stop can wait for every
      // reactor, including those in neither map.
      ++liveCalls_;
    }
    auto* call = new Call(*this, method, kindOfPath(method), id);
    // An unknown method is refused before its request is read; it is still a call that was made.
    if (call->kind() == MethodKind::unknown) recordUnreadCall(*call);
    call->begin();
    return call;
  }

  void onRequest(Call& call, std::string request) {
    const bool stream = call.kind() == MethodKind::stream;
    // Unary calls get stream id 0, which no stream can have because ids start at 1.
    RecordedCall recorded{call.method(), std::move(request), stream ? call.id() : 0};
    // A new stream's first replies are queued before the stream can be pushed to, so that they
    // always come first.
    std::vector<std::string> initial;
    std::string failure;
    if (stream) {
      std::function<std::vector<std::string>(const RecordedCall&)> opened;
      {
        std::lock_guard lock(mutex_);
        // The handler is copied under the lock and run outside it, so it can use the host and a
        // test can replace it meanwhile.
        opened = streamOpened_;
      }
      try {
        if (opened) initial = opened(recorded);
      } catch (const std::exception& error) {
        failure = std::string("test host handler failed: ") + error.what();
      }
    }
    {
      std::lock_guard lock(mutex_);
      // Recording the call and registering it as open or held happen under one lock, so a test
      // woken by the new record can push to the stream or release the call at once.
      calls_.push_back(recorded);
      changed_.notify_all();
      if (stream && failure.empty()) {
        call.preload(std::move(initial));
        openStreams_[call.id()] = &call;
      } else if (!stream && holding_.contains(call.method())) {
        // The call stays unanswered after this return; releaseHeldCalls or stop ends it later,
        // unless the client cancels first.
        held_[call.id()] = {&call, recorded.request};
        return;
      }
    }
    // A stream whose opening handler threw was never entered in openStreams_, so it is recorded
    // but cannot be pushed to.
    if (!failure.empty()) {
      call.finish(grpc::Status(grpc::StatusCode::INTERNAL, failure), true);
    } else if (stream) {
      // Sends the preloaded replies; with none queued this does nothing and the stream simply
      // stays open.
      call.flush();
    } else {
      call.answer(answerFor(call.method(), recorded.request));
    }
  }

  void recordUnreadCall(Call& call) {
    std::lock_guard lock(mutex_);
    calls_.push_back({call.method(), {}, 0});
    changed_.notify_all();
  }

  void callDone(Call& call) {
    // The maps hold raw pointers, so the entries must go before OnDone drops gRPC's reference. The
    // notification also wakes stop when the last live call ends.
    std::lock_guard lock(mutex_);
    openStreams_.erase(call.id());
    held_.erase(call.id());
    --liveCalls_;
    changed_.notify_all();
  }

  Answer answerFor(const std::string& method, const std::string& request) {
    std::function<Answer(const std::string&)> handler;
    Ed25519TestKey key;
    {
      std::lock_guard lock(mutex_);
      // Handler and key are copied so that neither user code nor signing runs under the lock. A
      // handler set for a method takes precedence over the built-in answers below.
      if (auto it = answers_.find(method); it != answers_.end()) handler = it->second;
      key = key_;
    }
    if (handler) {
      // A handler's exception must not unwind into gRPC's thread: it becomes the call's status.
      try {
        return handler(request);
      } catch (const std::exception& error) {
        // 13 is gRPC's INTERNAL.
        return Answer::status(13, std::string("test host handler failed: ") + error.what());
      }
    }
    if (method == methodPath("ProveAuthenticity")) {
      generated::ProveAuthenticityRequest challenge;
      // 3 is gRPC's INVALID_ARGUMENT.
      if (!challenge.ParseFromString(request)) return Answer::status(3, "challenge does not parse");
      generated::ProveAuthenticityReply reply;
      reply.set_signature(signEd25519(key, challenge.challenge()));
      return Answer::of(reply);
    }
    if (method == methodPath("GetHostInfo")) {
      generated::GetHostInfoReply reply;
      reply.set_publicversion("2.16.0");
      reply.set_apiversion("16.0.0");
      return Answer::of(reply);
    }
    // Code 0 with no bytes decodes as a message with every field at its default, which serves both
    // as Empty and as an empty query reply.
    return {};
  }

  // Runs `action` on each selected call, outside the lock, holding a reference to it.
  template <typename Select, typename Action>
  std::size_t forCalls(Select select, Action action) {
    std::vector<Call*> selected;
    {
      std::lock_guard lock(mutex_);
      select(selected);
      // A call found in a map still has gRPC's reference, because callDone needs this lock to
      // remove it first. The extra reference taken here then covers the action after the lock is
      // gone, even if OnDone runs meanwhile.
      for (Call* call : selected) call->ref();
    }
    std::size_t reached = 0;
    for (Call* call : selected) {
      // Only calls that accepted the action count, so a stream that is already ending is not
      // reported as reached.
      if (action(*call)) ++reached;
      call->unref();
    }
    return reached;
  }

  std::size_t forStreams(const std::string& method, const std::function<bool(Call&)>& action) {
    return forCalls(
        [&](std::vector<Call*>& out) {
          for (auto& [id, call] : openStreams_)
            if (call->method() == method) out.push_back(call);
        },
        action);
  }

  void start() {
    std::lock_guard lifecycle(lifecycleMutex_);
    // Starting a running host changes nothing.
    if (server_) return;
    auto service = std::make_unique<Service>(*this);
    grpc::ServerBuilder builder;
    int selectedPort = 0;
    builder.AddListeningPort("127.0.0.1:" + std::to_string(port_), grpc::InsecureServerCredentials(),
                             &selectedPort);
    // A second server on a port in use must fail, not share it.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    builder.RegisterCallbackGenericService(service.get());
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    // On failure the members stay unset, so the host remains stopped and a later start can try
    // again.
    if (!server || selectedPort == 0) {
      throw std::runtime_error("test host cannot listen on 127.0.0.1:" + std::to_string(port_));
    }
    // With port 0 the system's choice is stored: if it picks 50123, the next start asks for 50123,
    // and clients keep their target.
    port_ = selectedPort;
    service_ = std::move(service);
    server_ = std::move(server);
  }

  void stop() {
    std::lock_guard lifecycle(lifecycleMutex_);
    // Makes repeated stops harmless, including the destructor's stop after an explicit one.
    if (!server_) return;
    // Open streams and held calls would otherwise last until the shutdown deadline; ending them
    // first gives their clients UNAVAILABLE instead of a cancellation.
    forCalls(
        [&](std::vector<Call*>& out) {
          for (auto& [id, call] : openStreams_) out.push_back(call);
          for (auto& [id, held] : held_) out.push_back(held.first);
        },
        [](Call& call) {
          return call.finish(grpc::Status(grpc::StatusCode::UNAVAILABLE, "host stopped"), true);
        });
    // Calls still running after two seconds are cancelled by gRPC.
    server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    server_->Wait();
    {
      std::unique_lock lock(mutex_);
      // Reactors refer to this host until callDone, so the server and service are released only
      // after the count reaches zero.
      changed_.wait(lock, [&] { return liveCalls_ == 0; });
    }
    // The server goes before the service registered with it, which it may use for as long as it
    // exists.
    server_.reset();
    service_.reset();
  }

  template <typename Predicate>
  bool waitFor(std::chrono::milliseconds timeout, Predicate predicate) const {
    std::unique_lock lock(mutex_);
    // The predicate runs with mutex_ held, so it must read the members directly and not call
    // methods that lock.
    return changed_.wait_for(lock, timeout, predicate);
  }

  // The caller holds mutex_; a null method counts every record.
  std::size_t countCalls(const std::string* method) const {
    std::size_t count = 0;
    for (const RecordedCall& call : calls_)
      if (!method || call.method == *method) ++count;
    return count;
  }

  // The caller holds mutex_ here too.
  std::size_t countOpen(const std::string& method) const {
    std::size_t count = 0;
    for (auto& [id, call] : openStreams_)
      if (call->method() == method) ++count;
    return count;
  }

  std::mutex lifecycleMutex_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  // The requested port until the first successful start, then the bound one.
  int port_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<grpc::Server> server_;
  std::uint64_t nextId_ = 1;
  int liveCalls_ = 0;
  std::vector<RecordedCall> calls_;
  std::map<std::uint64_t, Call*> openStreams_;
  std::map<std::uint64_t, std::pair<Call*, std::string>> held_;  // with the request each answers
  // Full paths of the unary methods whose new calls are held.
  std::set<std::string> holding_;
  std::map<std::string, std::function<Answer(const std::string&)>> answers_;
  std::function<std::vector<std::string>(const RecordedCall&)> streamOpened_;
  Ed25519TestKey key_ = testHostKey();
};

void Call::OnReadDone(bool ok) {
  if (!ok) {
    // The client went away (or half-closed) before its request arrived.
    host_.recordUnreadCall(*this);
    finish(grpc::Status(grpc::StatusCode::CANCELLED, "no request"), true);
    return;
  }
  host_.onRequest(*this, toBytes(readBuffer_));
}

void Call::OnDone() {
  // The host forgets the call first; the unref may delete it unless a pushing thread still holds a
  // reference.
  host_.callDone(*this);
  unref();
}

namespace {

// Rejects a mistyped name at setup, where it would otherwise configure a method that no call ever
// matches.
std::string checkedPath(std::string_view method) {
  std::string path = methodPath(method);
  if (kindOfPath(path) == MethodKind::unknown)
    throw std::invalid_argument("not a method of the service: " + path);
  return path;
}

}  // namespace

TestHost::TestHost(int port) : impl_(std::make_shared<Impl>(port)) {
  impl_->start();
}

TestHost::~TestHost() {
  impl_->stop();
}

int TestHost::port() const {
  // Start writes the port under this lock, so the read waits for a start or stop in progress.
  std::lock_guard lifecycle(impl_->lifecycleMutex_);
  return impl_->port_;
}

std::string TestHost::target() const {
  return "127.0.0.1:" + std::to_string(port());
}

bool TestHost::isRunning() const {
  std::lock_guard lifecycle(impl_->lifecycleMutex_);
  return impl_->server_ != nullptr;
}

void TestHost::stop() {
  impl_->stop();
}

void TestHost::start() {
  impl_->start();
}

std::vector<RecordedCall> TestHost::calls() const {
  std::lock_guard lock(impl_->mutex_);
  return impl_->calls_;
}

std::vector<RecordedCall> TestHost::calls(std::string_view method) const {
  const std::string path = methodPath(method);
  std::vector<RecordedCall> selected;
  std::lock_guard lock(impl_->mutex_);
  for (const RecordedCall& call : impl_->calls_)
    if (call.method == path) selected.push_back(call);
  return selected;
}

std::size_t TestHost::callCount() const {
  std::lock_guard lock(impl_->mutex_);
  return impl_->countCalls(nullptr);
}

std::size_t TestHost::callCount(std::string_view method) const {
  const std::string path = methodPath(method);
  std::lock_guard lock(impl_->mutex_);
  return impl_->countCalls(&path);
}

bool TestHost::waitForCalls(std::size_t count, std::chrono::milliseconds timeout) const {
  return impl_->waitFor(timeout, [&] { return impl_->countCalls(nullptr) >= count; });
}

bool TestHost::waitForCalls(std::string_view method, std::size_t count,
                            std::chrono::milliseconds timeout) const {
  const std::string path = methodPath(method);
  return impl_->waitFor(timeout, [&] { return impl_->countCalls(&path) >= count; });
}

void TestHost::clearCalls() {
  // Affects only the records; open streams, held calls and scripted answers stay as they are.
  std::lock_guard lock(impl_->mutex_);
  impl_->calls_.clear();
}

std::vector<std::uint64_t> TestHost::openStreams(std::string_view method) const {
  const std::string path = methodPath(method);
  std::vector<std::uint64_t> ids;
  std::lock_guard lock(impl_->mutex_);
  for (auto& [id, call] : impl_->openStreams_)
    if (call->method() == path) ids.push_back(id);
  // Ids come in ascending order, which is the order in which the calls were created.
  return ids;
}

bool TestHost::waitForOpenStreams(std::string_view method, std::size_t count,
                                  std::chrono::milliseconds timeout) const {
  const std::string path = methodPath(method);
  return impl_->waitFor(timeout, [&] { return impl_->countOpen(path) >= count; });
}

std::size_t TestHost::pushBytes(std::string_view method, std::string bytes) {
  // The bytes are copied for each stream, as several may be open.
  return impl_->forStreams(methodPath(method), [&](Call& call) { return call.write(bytes); });
}

bool TestHost::pushBytesTo(std::uint64_t streamId, std::string bytes) {
  return impl_->forCalls(
             [&](std::vector<Call*>& out) {
               if (auto it = impl_->openStreams_.find(streamId); it != impl_->openStreams_.end())
                 out.push_back(it->second);
             },
             [&](Call& call) { return call.write(std::move(bytes)); }) == 1;
}

std::size_t TestHost::endStreams(std::string_view method) {
  return impl_->forStreams(methodPath(method),
                           [](Call& call) { return call.finish(grpc::Status::OK, false); });
}

std::size_t TestHost::failStreams(std::string_view method, int code, std::string message) {
  // OK would look like a normal end, which endStreams provides.
  if (code == 0) throw std::invalid_argument("a failed stream needs a status other than OK");
  const grpc::Status status(static_cast<grpc::StatusCode>(code), message);
  // Passing false lets replies that were already queued reach the client before the error.
  return impl_->forStreams(methodPath(method), [&](Call& call) { return call.finish(status, false); });
}

void TestHost::setAnswer(std::string_view method, Answer answer) {
  // A fixed answer is stored as a handler that ignores the request, so answerFor has one path for
  // both kinds.
  setAnswerHandler(method, [answer = std::move(answer)](const std::string&) { return answer; });
}

void TestHost::setAnswerHandler(std::string_view method, std::function<Answer(const std::string&)> handler) {
  std::string path = checkedPath(method);
  if (kindOfPath(path) == MethodKind::stream)
    throw std::invalid_argument("a stream has no single answer: " + path);
  std::lock_guard lock(impl_->mutex_);
  // Replaces any earlier handler; calls already past answerFor's copy keep the old one.
  impl_->answers_[path] = std::move(handler);
}

void TestHost::clearAnswer(std::string_view method) {
  std::lock_guard lock(impl_->mutex_);
  impl_->answers_.erase(methodPath(method));
}

void TestHost::holdCalls(std::string_view method, bool hold) {
  std::string path = checkedPath(method);
  if (kindOfPath(path) == MethodKind::stream) {
    throw std::invalid_argument("streams stay open anyway: " + path);
  }
  std::lock_guard lock(impl_->mutex_);
  if (hold) {
    impl_->holding_.insert(path);
  } else {
    // Ending the hold affects new calls only; those already held wait for releaseHeldCalls.
    impl_->holding_.erase(path);
  }
}

std::size_t TestHost::heldCallCount(std::string_view method) const {
  const std::string path = methodPath(method);
  std::lock_guard lock(impl_->mutex_);
  std::size_t count = 0;
  for (auto& [id, held] : impl_->held_)
    if (held.first->method() == path) ++count;
  return count;
}

std::size_t TestHost::releaseHeldCalls(std::string_view method) {
  const std::string path = methodPath(method);
  // Keyed by call so that the action, which runs after the lock is released, can find the request
  // of each.
  std::map<Call*, std::string> requests;
  return impl_->forCalls(
      [&](std::vector<Call*>& out) {
        for (auto it = impl_->held_.begin(); it != impl_->held_.end();) {
          if (it->second.first->method() != path) {
            ++it;
            continue;
          }
          out.push_back(it->second.first);
          requests[it->second.first] = std::move(it->second.second);
          // Entries leave the map while it is locked, so two concurrent releases cannot both pick
          // the same call.
          it = impl_->held_.erase(it);
        }
      },
      [&](Call& call) {
        // The answer is worked out now, so one set while the call was held applies. If the client
        // has cancelled meanwhile, answer does nothing, yet the call still counts as released.
        call.answer(impl_->answerFor(path, requests[&call]));
        return true;
      });
}

void TestHost::setSigningKey(const Ed25519TestKey& key) {
  std::lock_guard lock(impl_->mutex_);
  // Applies from the next challenge answered, including held calls released later.
  impl_->key_ = key;
}

void TestHost::setStreamOpenedHandler(std::function<std::vector<std::string>(const RecordedCall&)> handler) {
  std::lock_guard lock(impl_->mutex_);
  // One handler serves streams of all methods, so it must look at the recorded method to tell them
  // apart. Streams already open are not affected.
  impl_->streamOpened_ = std::move(handler);
}

}  // namespace vornakit::test
