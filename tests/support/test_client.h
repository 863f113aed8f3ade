#pragma once
// A plain gRPC client of any method of the host service by name, with raw bytes, for testing test
// hosts. gRPC stays out of this header.
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vornakit::test {

struct CallResult {
  int code = 0;
  std::string message;
  std::string reply;
};

class TestClientStream {
 public:
  virtual ~TestClientStream() = default;
  virtual std::vector<std::string> replies() const = 0;
  virtual bool waitForReplies(std::size_t count,
                              std::chrono::milliseconds timeout = std::chrono::seconds(5)) = 0;
  // The final status once the stream has ended; false if it is still open after the timeout.
  virtual bool waitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(5)) = 0;
  virtual int code() const = 0;
  virtual std::string message() const = 0;
  virtual void cancel() = 0;
};

class TestClient {
 public:
  explicit TestClient(const std::string& target);
  ~TestClient();

  // Method names ("GetHostInfo") or full paths. Every call has a deadline of `timeout`.
  CallResult call(std::string_view method, const std::string& request,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
  template <typename Message>
  CallResult call(std::string_view method, const Message& request) {
    return call(method, request.SerializeAsString());
  }
  std::unique_ptr<TestClientStream> openStream(std::string_view method, const std::string& request);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornakit::test
