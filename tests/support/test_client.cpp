/*
 * Calls gRPC methods by name with serialized bytes, using the generic stub in place of generated
 * client code. Unary calls block on a promise until the callback delivers the status. Streams are
 * reactors that collect replies on gRPC's threads under a mutex, while the test polls or waits on
 * a condition variable.
 */
#include "support/test_client.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "support/byte_buffers.h"

#include "support/test_host.h"

namespace vornakit::test {

namespace {

// The reactor is also the object handed to the test, so its own lifetime has to cover every gRPC
// callback.
class Stream final : public TestClientStream,
                     public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
 public:
  Stream(grpc::GenericStub& stub, const std::string& method, const std::string& request)
      : request_(toBuffer(request)) {
    stub.PrepareBidiStreamingCall(&context_, method, grpc::StubOptions(), this);
    // The write and the read are registered before StartCall, which sets them going. The
    // last-write form also half-closes, as a server stream takes one request.
    StartWriteLast(&request_, grpc::WriteOptions());
    StartRead(&read_);
    StartCall();
  }
  ~Stream() override {
    // gRPC uses the context, buffers and this reactor until OnDone, so the destructor cancels and
    // then waits for it before the members go away.
    cancel();
    waitForEnd(std::chrono::hours(1));
  }

  void OnReadDone(bool ok) override {
    // A failed read means no further replies; the status still arrives through OnDone.
    if (!ok) return;
    {
      std::lock_guard lock(mutex_);
      replies_.push_back(toBytes(read_));
      changed_.notify_all();
    }
    // The same buffer is reused, so the next read starts only after its bytes were copied out.
    StartRead(&read_);
  }
  void OnDone(const grpc::Status& status) override {
    std::lock_guard lock(mutex_);
    done_ = true;
    code_ = status.error_code();
    message_ = status.error_message();
    // Notifying under the lock keeps a waiting destructor from destroying the condition variable
    // while it is in use here.
    changed_.notify_all();
  }

  std::vector<std::string> replies() const override {
    std::lock_guard lock(mutex_);
    return replies_;
  }
  bool waitForReplies(std::size_t count, std::chrono::milliseconds timeout) override {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return replies_.size() >= count; });
  }
  bool waitForEnd(std::chrono::milliseconds timeout) override {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return done_; });
  }
  int code() const override {
    std::lock_guard lock(mutex_);
    return code_;
  }
  std::string message() const override {
    std::lock_guard lock(mutex_);
    return message_;
  }
  void cancel() override { context_.TryCancel(); }

 private:
  grpc::ClientContext context_;
  grpc::ByteBuffer request_;
  grpc::ByteBuffer read_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> replies_;
  bool done_ = false;
  // Stays -1 until OnDone, which tells an open stream from one that ended with OK (0).
  int code_ = -1;
  std::string message_;
};

}  // namespace

struct TestClient::Impl {
  std::shared_ptr<grpc::Channel> channel;
  std::unique_ptr<grpc::GenericStub> stub;
};

TestClient::TestClient(const std::string& target) : impl_(std::make_unique<Impl>()) {
  impl_->channel = grpc::CreateChannel(target, grpc::InsecureChannelCredentials());
  impl_->stub = std::make_unique<grpc::GenericStub>(impl_->channel);
}

TestClient::~TestClient() = default;

CallResult TestClient::call(std::string_view method, const std::string& request,
                            std::chrono::milliseconds timeout) {
  grpc::ClientContext context;
  // The deadline bounds the wait below, since the callback then comes even if the host never
  // answers.
  context.set_deadline(std::chrono::system_clock::now() + timeout);
  grpc::ByteBuffer requestBuffer = toBuffer(request);
  grpc::ByteBuffer replyBuffer;
  std::promise<grpc::Status> done;
  // The callback and gRPC refer to these locals; blocking on the future keeps them alive long
  // enough.
  impl_->stub->UnaryCall(&context, methodPath(method), grpc::StubOptions(), &requestBuffer, &replyBuffer,
                         [&](grpc::Status status) { done.set_value(std::move(status)); });
  const grpc::Status status = done.get_future().get();
  return {status.error_code(), status.error_message(), status.ok() ? toBytes(replyBuffer) : std::string()};
}

std::unique_ptr<TestClientStream> TestClient::openStream(std::string_view method,
                                                         const std::string& request) {
  return std::make_unique<Stream>(*impl_->stub, methodPath(method), request);
}

}  // namespace vornakit::test
