#pragma once
// Shared pieces of the applier tests: small matrix documents, and a container whose update handlers
// run the app's appliers over the embedded transport of a test host, which records the
// subscription commands that the appliers trigger.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../connection/connection_test_support.h"
#include "generated/envelope.pb.h"
#include "host_api/connection_target.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/matrix_grid.h"
#include "host_api/update_appliers.h"
#include "model/matrix.h"
#include "support/embedded_test_host.h"

namespace vornakit::host_api::testing {

inline model::Clip clipWithId(std::string id, std::optional<std::string> name = std::nullopt) {
  model::Clip clip;
  clip.id = std::move(id);
  clip.name = std::move(name);
  return clip;
}

struct SlotSpec {
  std::int64_t row = 0;
  std::vector<std::string> clipIds;
};

inline model::Column columnWith(std::string id, std::optional<std::string> track,
                                std::vector<SlotSpec> slots = {}) {
  model::Column column;
  column.id = std::move(id);
  column.clipPlaySettings.track = std::move(track);
  std::vector<model::Slot> modelSlots;
  for (const auto& spec : slots) {
    model::Slot slot;
    slot.id = column.id + "-" + std::to_string(spec.row);
    slot.row = spec.row;
    std::vector<model::Clip> clips;
    for (const auto& clipId : spec.clipIds) clips.push_back(clipWithId(clipId));
    slot.clips = std::move(clips);
    modelSlots.push_back(std::move(slot));
  }
  column.slots = std::move(modelSlots);
  return column;
}

inline model::Matrix matrixWith(std::vector<model::Column> columns, int rowCount) {
  auto matrix = model::emptyMatrix();
  std::vector<model::Row> rows;
  for (int i = 0; i < rowCount; ++i) rows.push_back(model::Row{.id = "r" + std::to_string(i)});
  matrix.rows = std::move(rows);
  matrix.columns = std::move(columns);
  return matrix;
}

// Three columns by four rows: column 0 plays on track "t0" and has clip "a" at row 1 and clips
// "b", "c" at row 2; column 1 has no track; column 2 plays on "t2" and has clip "d" at row 0.
inline model::Matrix smallMatrix() {
  return matrixWith({columnWith("c0", "t0", {{1, {"a"}}, {2, {"b", "c"}}}), columnWith("c1", std::nullopt),
                     columnWith("c2", "t2", {{0, {"d"}}})},
                    4);
}

// The members of the command requests among `requests`, from index `from` on, by name.
inline std::vector<std::string> commandNames(const std::vector<generated::Request>& requests,
                                             std::size_t from = 0) {
  std::vector<std::string> names;
  for (std::size_t i = from; i < requests.size(); ++i) {
    if (!requests[i].has_commandrequest()) continue;
    const auto& command = requests[i].commandrequest();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    command.GetReflection()->ListFields(command, &fields);
    for (const auto* field : fields) names.push_back(field->name());
  }
  return names;
}

// A test name made of a case's description.
inline std::string caseName(const std::string& text) {
  std::string name;
  for (char ch : text) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// The oneof members that a table of cases fills (each case's `fill` sets one member of `Update`).
template <class Update, class Cases>
std::set<std::string> filledMembers(const Cases& cases) {
  std::set<std::string> members;
  for (const auto& c : cases) {
    Update update;
    c.fill(update);
    members.insert(Update::descriptor()->FindFieldByNumber(static_cast<int>(update.update_case()))->name());
  }
  return members;
}

// Every member of `Update` (all its fields are members of the one oneof).
template <class Update>
std::set<std::string> allMembers() {
  std::set<std::string> members;
  for (int i = 0; i < Update::descriptor()->field_count(); ++i)
    members.insert(Update::descriptor()->field(i)->name());
  return members;
}

// The embedded app of instance 7 with the app's appliers installed.
class AppliersTest : public ::testing::Test {
 public:
  void SetUp() override {
    activateEmbeddedMode(EmbeddedConnection{7}, host.channel(), &test::EmbeddedTestHost::releaseBlock);
    container = std::make_unique<platform::ProviderContainer>(updateApplierOverrides());
    connectEmbeddedBridge(*container);
    notifications = std::make_unique<NotificationCapture>(*container);
    matrixKeep = container->listen(matrixUpdateHandlerProvider, [](const auto&) {});
    backboneKeep = container->listen(backboneUpdateHandlerProvider, [](const auto&) {});
    host.clearRequests();
  }
  void TearDown() override {
    matrixKeep.reset();
    backboneKeep.reset();
    container.reset();
  }

  MatrixUpdateHandler& matrix() { return *container->read(matrixUpdateHandlerProvider); }
  BackboneUpdateHandler& backbone() { return *container->read(backboneUpdateHandlerProvider); }
  template <class T>
  const T& read(const platform::ProviderOf<T>& provider) {
    return container->read(provider);
  }
  MatrixGrid& grid() { return *container->read(matrixGridProvider); }

  // Makes `matrix` the current matrix through a complete-matrix update.
  void loadMatrix(const model::Matrix& value) {
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_completepersistentdata(model::toJsonText(value));
    matrix().occasionalMatrixUpdates(reply);
  }

  // The members of the command requests sent to the host since the last clear, by name.
  std::vector<std::string> sentCommands() const { return commandNames(host.requests()); }

  EmbeddedBridgeGuard guard;
  test::EmbeddedTestHost host;
  std::unique_ptr<platform::ProviderContainer> container;
  std::unique_ptr<NotificationCapture> notifications;
  platform::Subscription matrixKeep;
  platform::Subscription backboneKeep;
};

}  // namespace vornakit::host_api::testing
