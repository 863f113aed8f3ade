#pragma once
// A container whose matrix commands go to a real host of either transport: the gRPC test host on
// 127.0.0.1 or the embedded test host through the bridge. The current instance is 9 in both. Commands
// are read back as "Method: <request in text form>", so a test compares exact requests as text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/state_container.h"

namespace google::protobuf {
class Message;
}
namespace generated {
class GetOccasionalUnitUpdatesReply;
}

namespace vornakit::matrix::test {

enum class Transport { grpc, embedded };

class CommandHostRig {
 public:
  explicit CommandHostRig(Transport transport);
  ~CommandHostRig();
  CommandHostRig(const CommandHostRig&) = delete;
  CommandHostRig& operator=(const CommandHostRig&) = delete;

  platform::ProviderContainer& container() { return *container_; }
  // Every command received so far (gRPC calls in flight together may arrive in any order), once `count` have
  // arrived (or after a wait of some seconds); then forgets them. Over gRPC a short grace period lets
  // unexpected extra commands show up.
  std::vector<std::string> takeCommands(std::size_t count);
  // How the host answers GetArrangementInfo from now on: whether the arrangement is clean, or never
  // (none). Queries are read back like commands, as "GetArrangementInfo: matrixId: 9".
  void answerArrangementInfo(std::optional<bool> clean);
  // How the host answers GetCompartmentData from now on: this `data` text, or (none) an error.
  void answerCompartmentData(std::optional<std::string> data);
  // Sends `reply` down the open unit update subscription (over gRPC once it is open); the app takes
  // it on its event loop.
  void pushUnitUpdates(const generated::GetOccasionalUnitUpdatesReply& reply);

 private:
  struct Hosts;
  Transport transport_;
  std::unique_ptr<Hosts> hosts_;
  std::unique_ptr<platform::ProviderContainer> container_;
};

// The text form of a request given in protobuf text format, as takeCommands() writes it: fields
// at their default values (an enum's zero) are left out there, so an expectation may spell them.
std::string commandText(const std::string& method, const std::string& requestText);
std::string commandText(const google::protobuf::Message& request);
// A text (a JSON document, say) escaped to stand between the quotes of a string field of such a request text.
std::string escapedText(const std::string& text);

// "Grpc" or "Embedded", for the names of tests run with either transport.
inline std::string transportTestName(const ::testing::TestParamInfo<Transport>& info) {
  return info.param == Transport::grpc ? "Grpc" : "Embedded";
}

}  // namespace vornakit::matrix::test
