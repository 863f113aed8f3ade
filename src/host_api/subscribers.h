#pragma once
// The subscribers open the update streams of one scope. The gRPC form holds one slot per stream;
// opening a stream cancels the previous one of its slot first and waits for that. The embedded form
// sends subscription commands; the host then pushes the updates as events.
#include <cstdint>
#include <memory>

#include "host_api/host_transports.h"

namespace vornakit::host_api {

class VornakitServiceClient;
class MatrixUpdateHandler;
class BackboneUpdateHandler;
class StreamSlots;

// Streams of the matrix scope, in the order of the matrix-scope start.
enum class MatrixStream {
  engine,
  occasionalMatrix,
  continuousMatrix,
  occasionalColumn,
  continuousColumn,
  occasionalTrack,
  occasionalRow,
  occasionalSlot,
  continuousSlot,
  occasionalClip,
};
inline constexpr int kMatrixStreamCount = 10;

class MatrixSubscriber {
 public:
  static std::shared_ptr<MatrixSubscriber> grpc(std::shared_ptr<VornakitServiceClient> client,
                                                std::uint32_t matrixId);
  static std::shared_ptr<MatrixSubscriber> embedded(EmbeddedHostHandle handle, std::uint32_t matrixId);
  // Ends every stream it opened, the engine stream included.
  ~MatrixSubscriber();

  bool isGrpc() const { return streams_ != nullptr; }
  std::uint32_t matrixId() const { return matrixId_; }

  void subscribeToAll(const std::shared_ptr<MatrixUpdateHandler>& handler);
  void resubscribeToRuntimeUpdates(const std::shared_ptr<MatrixUpdateHandler>& handler);
  void resubscribeToClipUpdates(const std::shared_ptr<MatrixUpdateHandler>& handler);
  // Cancels every gRPC stream but the engine's. Embedded: nothing to send.
  void cancelMatrixStreams();

  // True while the slot holds a stream that was not cancelled (gRPC form).
  bool isStreamOpen(MatrixStream stream) const;

 private:
  MatrixSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle, std::uint32_t matrixId);
  void open(MatrixStream stream, const std::shared_ptr<MatrixUpdateHandler>& handler);
  void sendSubscription(MatrixStream stream);

  std::shared_ptr<StreamSlots> streams_;
  EmbeddedHostHandle handle_;
  std::uint32_t matrixId_;
};

enum class InstanceStream { occasionalInstance, occasionalUnit };

class InstanceSubscriber {
 public:
  static std::shared_ptr<InstanceSubscriber> grpc(std::shared_ptr<VornakitServiceClient> client,
                                                  std::uint32_t instanceId);
  static std::shared_ptr<InstanceSubscriber> embedded(EmbeddedHostHandle handle, std::uint32_t instanceId);
  ~InstanceSubscriber();

  bool isGrpc() const { return streams_ != nullptr; }
  std::uint32_t instanceId() const { return instanceId_; }

  void subscribeToAll(const std::shared_ptr<BackboneUpdateHandler>& handler);
  void resubscribeToInstanceUpdates(const std::shared_ptr<BackboneUpdateHandler>& handler);
  void resubscribeToUnitUpdates(const std::shared_ptr<BackboneUpdateHandler>& handler);
  void cancelAll();
  bool isStreamOpen(InstanceStream stream) const;

 private:
  InstanceSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle,
                     std::uint32_t instanceId);
  void open(InstanceStream stream, const std::shared_ptr<BackboneUpdateHandler>& handler);

  std::shared_ptr<StreamSlots> streams_;
  EmbeddedHostHandle handle_;
  std::uint32_t instanceId_;
};

class GlobalSubscriber {
 public:
  static std::shared_ptr<GlobalSubscriber> grpc(std::shared_ptr<VornakitServiceClient> client);
  static std::shared_ptr<GlobalSubscriber> embedded(EmbeddedHostHandle handle);
  ~GlobalSubscriber();

  bool isGrpc() const { return streams_ != nullptr; }

  void subscribe(const std::shared_ptr<BackboneUpdateHandler>& handler);
  void cancel();
  bool isStreamOpen() const;

 private:
  GlobalSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle);

  std::shared_ptr<StreamSlots> streams_;
  EmbeddedHostHandle handle_;
};

}  // namespace vornakit::host_api
