/*
 * Connects update handlers to the host's updates at matrix, instance or global scope. Each
 * subscriber has one of two forms, told apart by whether `streams_` is null. With slots, a request
 * type yields a method name and a stream whose replies are parsed and passed to one method of the
 * handler. Without them, the request goes out as a command through the embedded handle and the
 * handler argument is unused. Each slot carries a generation counter, raised by opening and by
 * cancelling, so a start that had to wait can tell that it is no longer wanted.
 */
#include "host_api/subscribers.h"

#include <google/protobuf/descriptor.h>

#include <functional>
#include <string>
#include <vector>

#include "generated/envelope.pb.h"
#include "host_api/grpc_status_error.h"
#include "host_api/reply_parsing.h"
#include "host_api/update_handlers.h"
#include "host_api/vornakit_service_client.h"
#include "platform/error_sink.h"
#include "platform/logger.h"

namespace vornakit::host_api {

// The stream slots of one gRPC subscriber. Opening a stream waits until the previous stream of its
// slot has ended, so a slot never holds two live streams.
class StreamSlots : public std::enable_shared_from_this<StreamSlots> {
 public:
  // `count` is final: the vector is never resized, so references into it stay valid, and an index
  // outside 0 to count - 1 makes `at` throw std::out_of_range.
  StreamSlots(std::shared_ptr<VornakitServiceClient> client, int count)
      : client_(std::move(client)), slots_(count) {}

  // Either starts the stream at once or hands the start to the previous stream's cancel as its
  // callback. The object must be owned by a shared_ptr: otherwise `weak_from_this` is empty and
  // the start returns without opening anything.
  void open(int index, std::string method, std::string request, std::function<void(std::string)> onReply,
            std::function<void(int, std::string)> onDone) {
    auto& slot = slots_.at(index);
    // The start keeps this number for a later comparison. If open takes 1 and a cancel raises the
    // counter to 2 while the start still waits, the start finds 2 instead of 1 and gives up.
    const auto generation = ++slot.generation;
    // The weak pointer keeps a waiting start from prolonging the life of the slots. The lambda is
    // mutable because it moves the request and callbacks out of its captures, so it is good for
    // one run only.
    auto start = [weak = weak_from_this(), index, generation, method = std::move(method),
                  request = std::move(request), onReply = std::move(onReply),
                  onDone = std::move(onDone)]() mutable {
      auto self = weak.lock();
      if (!self) return;
      auto& current = self->slots_.at(index);
      // A later open of the same slot has taken over.
      if (current.generation != generation) return;
      current.stream = self->client_->channel()->openServerStream(methodPath(method), std::move(request),
                                                                  std::move(onReply), std::move(onDone));
    };
    // Moving the pointer out leaves the slot empty, so isOpen is false until the start stores the
    // new stream.
    if (auto previous = std::move(slot.stream)) {
      previous->cancel(std::move(start));
    } else {
      start();
    }
  }

  // Raising the generation also voids a start that is still waiting, which `slot.stream` cannot
  // show because open has emptied it. The cancelled stream stays in the slot, so the next open
  // passes its start through that stream's cancel.
  void cancel(int index) {
    auto& slot = slots_.at(index);
    ++slot.generation;
    if (slot.stream) slot.stream->cancel();
  }

  // Visits slots without a stream too, since one of them may have a start waiting.
  void cancelAll() {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) cancel(i);
  }

  bool isOpen(int index) const {
    const auto& stream = slots_.at(index).stream;
    return stream && !stream->isCancelled();
  }

 private:
  struct Slot {
    std::shared_ptr<GrpcStream> stream;
    // Counts opens and cancels together and is never reset; a start only tests it for equality.
    std::uint64_t generation = 0;
  };
  std::shared_ptr<VornakitServiceClient> client_;
  std::vector<Slot> slots_;
};

namespace {

using google::protobuf::Message;

// Sets the scope id (`matrixId` or `instanceId`) of a subscription request, when it has one.
void setScopeId(Message& request, std::uint32_t id) {
  const auto* descriptor = request.GetDescriptor();
  for (const char* name : {"matrixId", "instanceId"}) {
    // Requests with neither field are left as they are, because the lookup then gives null. A
    // field found here must be a singular uint32, which SetUInt32 insists on.
    if (const auto* field = descriptor->FindFieldByName(name))
      request.GetReflection()->SetUInt32(&request, field, id);
  }
}

// `report` passes a failed end to platform::reportError and ignores a normal one; `logOnly` writes
// both to the root logger.
enum class StreamErrors { report, logOnly };

// Opens one gRPC stream whose replies go to `op` of the handler (while it lives).
template <class Request, class Reply, class Handler>
void openStream(StreamSlots& streamSet, int index, const platform::Logger& log, const std::string& kind,
                std::uint32_t id, const std::shared_ptr<Handler>& handler, void (Handler::*op)(const Reply&),
                StreamErrors errors = StreamErrors::report) {
  log.fine("Subscribing to " + kind + " updates...");
  // Callers name only Request; Reply and Handler are deduced from `op` and `handler`. Nothing
  // checks that the request and the handler method belong together, so a wrong pair still
  // compiles.
  Request request;
  setScopeId(request, id);
  // The method is named after the request type without its suffix:
  // GetOccasionalMatrixUpdatesRequest, 33 characters, is cut by 7 to GetOccasionalMatrixUpdates.
  // The cut only counts characters, so the type name has to end in "Request".
  std::string method = Request::descriptor()->name();
  method.resize(method.size() - std::string_view("Request").size());
  // The caller has to keep the handler alive. Once it is gone, replies are dropped, but this
  // callback does not end the stream.
  auto onReply = [weak = std::weak_ptr<Handler>(handler), op](std::string bytes) {
    auto live = weak.lock();
    if (!live) return;
    // `live` holds the handler for the length of the call. A false result is turned into a
    // data-loss status instead of being passed over in silence.
    if (!useParsedReply<Reply>(bytes, [&](const Reply& reply) { ((*live).*op)(reply); }))
      throw GrpcStatusError(kStatusDataLoss, kErrorParsingResponse);
  };
  // Captures the error mode but not the handler, so a failed end is still reported after the
  // handler is gone.
  auto onDone = [errors](int code, std::string message) {
    // The texts below name the continuous matrix updates, so this mode fits that stream alone;
    // another stream using it would be logged under the wrong name.
    if (errors == StreamErrors::logOnly) {
      auto& root = platform::Logger::root();
      if (code == 0) {
        root.fine("Continuous matrix updates finished");
      } else {
        root.fine("Error listening to continuous matrix updates: " +
                  std::string(GrpcStatusError(code, message).what()));
      }
      return;
    }
    // Code 0 is the gRPC status OK, so a normal end stays silent here.
    if (code != 0) platform::reportError(std::make_exception_ptr(GrpcStatusError(code, std::move(message))));
  };
  // The request is serialized before any waiting, so a delayed start carries finished bytes.
  streamSet.open(index, std::move(method), request.SerializeAsString(), std::move(onReply),
                 std::move(onDone));
}

// The embedded counterpart of openStream: the same request with the same scope id, but wrapped in
// a CommandRequest and sent through the handle.
template <class Request>
void sendSubscriptionCommand(const EmbeddedHostHandle& handle, std::uint32_t id) {
  Request request;
  setScopeId(request, id);
  generated::CommandRequest command;
  setCommandMember(command, request);
  handle.sendCommand(command);
}

const platform::Logger& matrixLog() {
  return platform::Logger::named("MatrixSubscriber");
}
const platform::Logger& instanceLog() {
  return platform::Logger::named("InstanceSubscriber");
}
const platform::Logger& globalLog() {
  return platform::Logger::named("GlobalSubscriber");
}

// Holds all ten MatrixStream values. subscribeToAll opens them in this order and
// cancelMatrixStreams walks the same list, so a stream left out would be neither opened nor
// cancelled there.
constexpr MatrixStream kMatrixScopeStart[] = {MatrixStream::engine,           MatrixStream::occasionalMatrix,
                                              MatrixStream::continuousMatrix, MatrixStream::occasionalColumn,
                                              MatrixStream::continuousColumn, MatrixStream::occasionalTrack,
                                              MatrixStream::occasionalRow,    MatrixStream::occasionalSlot,
                                              MatrixStream::continuousSlot,   MatrixStream::occasionalClip};
// Embedded, the host pushes the continuous, column and row updates without a command.
constexpr MatrixStream kEmbeddedMatrixScopeStart[] = {
    MatrixStream::engine, MatrixStream::occasionalMatrix, MatrixStream::occasionalTrack,
    MatrixStream::occasionalSlot, MatrixStream::occasionalClip};
// The embedded start list without the engine. Each of the four has a case in sendSubscription, so
// resubscribing takes effect in both forms.
constexpr MatrixStream kRuntimeStreams[] = {MatrixStream::occasionalMatrix, MatrixStream::occasionalTrack,
                                            MatrixStream::occasionalSlot, MatrixStream::occasionalClip};

}  // namespace

// ---- MatrixSubscriber ----

std::shared_ptr<MatrixSubscriber> MatrixSubscriber::grpc(std::shared_ptr<VornakitServiceClient> client,
                                                         std::uint32_t matrixId) {
  // The constructor is private, so make_shared cannot reach it. StreamSlots does come from
  // make_shared, which gives `weak_from_this` the owner it needs.
  return std::shared_ptr<MatrixSubscriber>(new MatrixSubscriber(
      std::make_shared<StreamSlots>(std::move(client), kMatrixStreamCount), {}, matrixId));
}

std::shared_ptr<MatrixSubscriber> MatrixSubscriber::embedded(EmbeddedHostHandle handle,
                                                             std::uint32_t matrixId) {
  // The null streams pointer is what marks the embedded form in isGrpc and in the branches below.
  return std::shared_ptr<MatrixSubscriber>(new MatrixSubscriber(nullptr, handle, matrixId));
}

MatrixSubscriber::MatrixSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle,
                                   std::uint32_t matrixId)
    : streams_(std::move(streams)), handle_(handle), matrixId_(matrixId) {}

MatrixSubscriber::~MatrixSubscriber() {
  // Voids starts that are still waiting as well as cancelling live streams. The embedded form
  // sends nothing here.
  if (streams_) streams_->cancelAll();
}

void MatrixSubscriber::open(MatrixStream stream, const std::shared_ptr<MatrixUpdateHandler>& handler) {
  if (!streams_) {
    sendSubscription(stream);
    return;
  }
  auto& streamSet = *streams_;
  // The enumerator is the slot number, from engine at 0 to occasionalClip at 9. A new enumerator
  // needs kMatrixStreamCount raised with it, or `at` throws.
  const int index = static_cast<int>(stream);
  const auto& log = matrixLog();
  using H = MatrixUpdateHandler;
  namespace g = generated;
  switch (stream) {
    case MatrixStream::engine:
      return openStream<g::GetOccasionalRondelayEngineUpdatesRequest>(
          streamSet, index, log, "occasional engine", matrixId_, handler, &H::engineUpdates);
    case MatrixStream::occasionalMatrix:
      return openStream<g::GetOccasionalMatrixUpdatesRequest>(
          streamSet, index, log, "occasional matrix", matrixId_, handler, &H::occasionalMatrixUpdates);
    // The one stream opened with logOnly: its failures go to the log and not to
    // platform::reportError.
    case MatrixStream::continuousMatrix:
      return openStream<g::GetContinuousMatrixUpdatesRequest>(streamSet, index, log, "continuous matrix",
                                                              matrixId_, handler, &H::continuousMatrixUpdates,
                                                              StreamErrors::logOnly);
    case MatrixStream::occasionalColumn:
      return openStream<g::GetOccasionalColumnUpdatesRequest>(
          streamSet, index, log, "occasional column", matrixId_, handler, &H::occasionalColumnUpdates);
    case MatrixStream::continuousColumn:
      return openStream<g::GetContinuousColumnUpdatesRequest>(
          streamSet, index, log, "continuous column", matrixId_, handler, &H::continuousColumnUpdates);
    case MatrixStream::occasionalTrack:
      return openStream<g::GetOccasionalTrackUpdatesRequest>(streamSet, index, log, "occasional track",
                                                             matrixId_, handler, &H::trackUpdates);
    case MatrixStream::occasionalRow:
      return openStream<g::GetOccasionalRowUpdatesRequest>(streamSet, index, log, "occasional row", matrixId_,
                                                           handler, &H::rowUpdates);
    case MatrixStream::occasionalSlot:
      return openStream<g::GetOccasionalSlotUpdatesRequest>(streamSet, index, log, "occasional slot",
                                                            matrixId_, handler, &H::occasionalSlotUpdates);
    case MatrixStream::continuousSlot:
      return openStream<g::GetContinuousSlotUpdatesRequest>(streamSet, index, log, "continuous slot",
                                                            matrixId_, handler, &H::continuousSlotUpdates);
    case MatrixStream::occasionalClip:
      return openStream<g::GetOccasionalClipUpdatesRequest>(streamSet, index, log, "occasional clip",
                                                            matrixId_, handler, &H::clipUpdates);
  }
}

void MatrixSubscriber::sendSubscription(MatrixStream stream) {
  namespace g = generated;
  switch (stream) {
    case MatrixStream::engine:
      return sendSubscriptionCommand<g::GetOccasionalRondelayEngineUpdatesRequest>(handle_, matrixId_);
    case MatrixStream::occasionalMatrix:
      return sendSubscriptionCommand<g::GetOccasionalMatrixUpdatesRequest>(handle_, matrixId_);
    case MatrixStream::occasionalTrack:
      return sendSubscriptionCommand<g::GetOccasionalTrackUpdatesRequest>(handle_, matrixId_);
    case MatrixStream::occasionalSlot:
      return sendSubscriptionCommand<g::GetOccasionalSlotUpdatesRequest>(handle_, matrixId_);
    case MatrixStream::occasionalClip:
      return sendSubscriptionCommand<g::GetOccasionalClipUpdatesRequest>(handle_, matrixId_);
    // Reached by the continuous matrix, column and slot streams and by the occasional column and
    // row streams.
    default:
      return;  // no command: the host pushes these by itself
  }
}

// Can be repeated: in the gRPC form each stream has its fixed slot, so a second call replaces the
// streams of the first.
void MatrixSubscriber::subscribeToAll(const std::shared_ptr<MatrixUpdateHandler>& handler) {
  if (streams_) {
    for (auto stream : kMatrixScopeStart) open(stream, handler);
  } else {
    for (auto stream : kEmbeddedMatrixScopeStart) sendSubscription(stream);
  }
}

// Renews four streams; in the gRPC form the other six slots are not touched.
void MatrixSubscriber::resubscribeToRuntimeUpdates(const std::shared_ptr<MatrixUpdateHandler>& handler) {
  for (auto stream : kRuntimeStreams) open(stream, handler);
}

void MatrixSubscriber::resubscribeToClipUpdates(const std::shared_ptr<MatrixUpdateHandler>& handler) {
  open(MatrixStream::occasionalClip, handler);
}

void MatrixSubscriber::cancelMatrixStreams() {
  if (!streams_) return;
  for (auto stream : kMatrixScopeStart) {
    // The engine stream keeps running until the destructor cancels it.
    if (stream != MatrixStream::engine) streams_->cancel(static_cast<int>(stream));
  }
}

bool MatrixSubscriber::isStreamOpen(MatrixStream stream) const {
  // In the embedded form this is false even after a subscription was sent.
  return streams_ && streams_->isOpen(static_cast<int>(stream));
}

// ---- InstanceSubscriber ----

std::shared_ptr<InstanceSubscriber> InstanceSubscriber::grpc(std::shared_ptr<VornakitServiceClient> client,
                                                             std::uint32_t instanceId) {
  // Two slots, one for each InstanceStream value: occasionalInstance is 0 and occasionalUnit is 1.
  return std::shared_ptr<InstanceSubscriber>(
      new InstanceSubscriber(std::make_shared<StreamSlots>(std::move(client), 2), {}, instanceId));
}

std::shared_ptr<InstanceSubscriber> InstanceSubscriber::embedded(EmbeddedHostHandle handle,
                                                                 std::uint32_t instanceId) {
  return std::shared_ptr<InstanceSubscriber>(new InstanceSubscriber(nullptr, handle, instanceId));
}

InstanceSubscriber::InstanceSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle,
                                       std::uint32_t instanceId)
    : streams_(std::move(streams)), handle_(handle), instanceId_(instanceId) {}

InstanceSubscriber::~InstanceSubscriber() {
  cancelAll();
}

void InstanceSubscriber::open(InstanceStream stream, const std::shared_ptr<BackboneUpdateHandler>& handler) {
  namespace g = generated;
  using H = BackboneUpdateHandler;
  const int index = static_cast<int>(stream);
  // Every value other than occasionalInstance falls through to the unit stream, so a further
  // enumerator would need its own branch.
  if (stream == InstanceStream::occasionalInstance) {
    if (!streams_)
      return sendSubscriptionCommand<g::GetOccasionalInstanceUpdatesRequest>(handle_, instanceId_);
    return openStream<g::GetOccasionalInstanceUpdatesRequest>(
        *streams_, index, instanceLog(), "occasional instance", instanceId_, handler, &H::instanceUpdates);
  }
  if (!streams_) return sendSubscriptionCommand<g::GetOccasionalUnitUpdatesRequest>(handle_, instanceId_);
  openStream<g::GetOccasionalUnitUpdatesRequest>(*streams_, index, instanceLog(), "occasional unit",
                                                 instanceId_, handler, &H::unitUpdates);
}

void InstanceSubscriber::subscribeToAll(const std::shared_ptr<BackboneUpdateHandler>& handler) {
  open(InstanceStream::occasionalInstance, handler);
  open(InstanceStream::occasionalUnit, handler);
}

// Replaces the stream in slot 0 only; the unit stream goes on.
void InstanceSubscriber::resubscribeToInstanceUpdates(const std::shared_ptr<BackboneUpdateHandler>& handler) {
  open(InstanceStream::occasionalInstance, handler);
}

void InstanceSubscriber::resubscribeToUnitUpdates(const std::shared_ptr<BackboneUpdateHandler>& handler) {
  open(InstanceStream::occasionalUnit, handler);
}

// The slots stay usable afterwards, so a later subscription can fill them again. Embedded, the
// host is not told to stop.
void InstanceSubscriber::cancelAll() {
  if (streams_) streams_->cancelAll();
}

bool InstanceSubscriber::isStreamOpen(InstanceStream stream) const {
  return streams_ && streams_->isOpen(static_cast<int>(stream));
}

// ---- GlobalSubscriber ----

std::shared_ptr<GlobalSubscriber> GlobalSubscriber::grpc(std::shared_ptr<VornakitServiceClient> client) {
  return std::shared_ptr<GlobalSubscriber>(
      new GlobalSubscriber(std::make_shared<StreamSlots>(std::move(client), 1), {}));
}

std::shared_ptr<GlobalSubscriber> GlobalSubscriber::embedded(EmbeddedHostHandle handle) {
  return std::shared_ptr<GlobalSubscriber>(new GlobalSubscriber(nullptr, handle));
}

GlobalSubscriber::GlobalSubscriber(std::shared_ptr<StreamSlots> streams, EmbeddedHostHandle handle)
    : streams_(std::move(streams)), handle_(handle) {}

GlobalSubscriber::~GlobalSubscriber() {
  cancel();
}

void GlobalSubscriber::subscribe(const std::shared_ptr<BackboneUpdateHandler>& handler) {
  // There is no scope to name, so 0 just fills the parameter; setScopeId writes it only into a
  // request that has one of the two id fields.
  if (!streams_) return sendSubscriptionCommand<generated::GetOccasionalGlobalUpdatesRequest>(handle_, 0);
  openStream<generated::GetOccasionalGlobalUpdatesRequest>(*streams_, 0, globalLog(), "occasional global", 0,
                                                           handler, &BackboneUpdateHandler::globalUpdates);
}

// Has no effect in the embedded form, where no command is sent to end the updates.
void GlobalSubscriber::cancel() {
  if (streams_) streams_->cancelAll();
}

bool GlobalSubscriber::isStreamOpen() const {
  return streams_ && streams_->isOpen(0);
}

}  // namespace vornakit::host_api
