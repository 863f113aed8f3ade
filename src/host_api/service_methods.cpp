/*
 * Turns the generated stub's member signatures into a table of method rows and an index from
 * request type to row. Each name in the list goes through `shapeOf`, whose matching overload gives
 * request type, reply type and call kind at compile time; `methodOf` then fills a row from that
 * shape. The table is built on the first call of `serviceMethods()` and the index on the first
 * call of `serviceMethodFor()`. The index stores pointers into the table, so the table must stay
 * unchanged once it is built.
 */
#include "host_api/service_methods.h"

#include <functional>
#include <unordered_map>

#include "generated/service.grpc.pb.h"
#include "host_api/vornakit_service_client.h"

namespace vornakit::host_api {
namespace {

// The callback interface of the generated stub: one signature per method, unary or streaming.
using StubCalls = generated::VornakitService::StubInterface::async_interface;

// Carries a signature's two message types and its call kind as a type. No object of it is made:
// `methodOf` reads its members through `S`.
template <class Request, class Reply, GrpcCallKind Kind>
struct Shape {
  using RequestType = Request;
  using ReplyType = Reply;
  static constexpr GrpcCallKind kind = Kind;
};

// Only declared: the overload that matches a stub method's signature names its shape. A unary method
// takes a reply pointer and a completion; a server stream takes a read reactor.
template <class Request, class Reply>
Shape<Request, Reply, GrpcCallKind::unary> shapeOf(void (StubCalls::*)(grpc::ClientContext*, const Request*,
                                                                       Reply*,
                                                                       std::function<void(grpc::Status)>));
// A signature that fits neither overload, such as a client stream, does not compile. gRPC's
// callback interface also declares each unary method with a reactor in place of the completion;
// since the unary overload asks for the `std::function`, just one of the two matches and
// `&StubCalls::Name` stays unambiguous.
template <class Request, class Reply>
Shape<Request, Reply, GrpcCallKind::serverStreaming> shapeOf(
    void (StubCalls::*)(grpc::ClientContext*, const Request*, grpc::ClientReadReactor<Reply>*));

// `name` must outlive the row, because `ServiceMethod::name` is a view and copies nothing. The
// macro passes a string literal, which lasts as long as the process; a view of a temporary string
// would dangle.
template <class S>
ServiceMethod methodOf(std::string_view name) {
  return ServiceMethod{name, methodPath(name), S::RequestType::descriptor(), S::ReplyType::descriptor(),
                       S::kind};
}

// A name that the stub lacks does not compile; the schema test checks that none is missing.
#define VORNAKIT_METHOD(Name) methodOf<decltype(shapeOf(&StubCalls::Name))>(#Name)

// For example, `TriggerSlot` yields the name "TriggerSlot", the path
// "/generated.VornakitService/TriggerSlot" and the two descriptors taken from that stub method's
// signature. A new entry needs nothing but its name here.
std::vector<ServiceMethod> buildTable() {
  return {
      VORNAKIT_METHOD(TriggerGlobal),
      VORNAKIT_METHOD(TriggerInstance),
      VORNAKIT_METHOD(TriggerMatrix),
      VORNAKIT_METHOD(TriggerTrack),
      VORNAKIT_METHOD(TriggerColumn),
      VORNAKIT_METHOD(TriggerRow),
      VORNAKIT_METHOD(TriggerSlot),
      VORNAKIT_METHOD(TriggerClip),
      VORNAKIT_METHOD(TriggerSequence),
      VORNAKIT_METHOD(SetMatrixSettings),
      VORNAKIT_METHOD(SetMatrixTempo),
      VORNAKIT_METHOD(SetMatrixPlayRate),
      VORNAKIT_METHOD(SetMatrixVolume),
      VORNAKIT_METHOD(SetMatrixPan),
      VORNAKIT_METHOD(SetTrackVolume),
      VORNAKIT_METHOD(SetTrackPan),
      VORNAKIT_METHOD(SetTrackName),
      VORNAKIT_METHOD(SetTrackColor),
      VORNAKIT_METHOD(SetTrackInput),
      VORNAKIT_METHOD(SetTrackInputMonitoring),
      VORNAKIT_METHOD(OpenTrackFx),
      VORNAKIT_METHOD(SetColumnTrack),
      VORNAKIT_METHOD(SetColumnSettings),
      VORNAKIT_METHOD(InsertColumns),
      VORNAKIT_METHOD(DragColumn),
      VORNAKIT_METHOD(DragRow),
      VORNAKIT_METHOD(DragSlot),
      VORNAKIT_METHOD(DragClip),
      VORNAKIT_METHOD(SetRowData),
      VORNAKIT_METHOD(SetClipName),
      VORNAKIT_METHOD(SetClipData),
      VORNAKIT_METHOD(SetSequenceInfo),
      VORNAKIT_METHOD(ImportFiles),
      VORNAKIT_METHOD(SetInstanceSettings),
      VORNAKIT_METHOD(SetCustomInstanceData),
      VORNAKIT_METHOD(SaveCustomCompartmentData),
      VORNAKIT_METHOD(SaveController),
      VORNAKIT_METHOD(DeleteController),
      VORNAKIT_METHOD(SetAppSettings),
      VORNAKIT_METHOD(SetRondelayEngineSettings),
      VORNAKIT_METHOD(ProveAuthenticity),
      VORNAKIT_METHOD(GetClipDetail),
      VORNAKIT_METHOD(GetProjectDir),
      VORNAKIT_METHOD(GetHostInfo),
      VORNAKIT_METHOD(GetArrangementInfo),
      VORNAKIT_METHOD(GetAppSettings),
      VORNAKIT_METHOD(GetCompartmentData),
      VORNAKIT_METHOD(GetCustomInstanceData),
      VORNAKIT_METHOD(GetOccasionalGlobalUpdates),
      VORNAKIT_METHOD(GetOccasionalRondelayEngineUpdates),
      VORNAKIT_METHOD(GetOccasionalInstanceUpdates),
      VORNAKIT_METHOD(GetOccasionalUnitUpdates),
      VORNAKIT_METHOD(GetOccasionalMatrixUpdates),
      VORNAKIT_METHOD(GetOccasionalTrackUpdates),
      VORNAKIT_METHOD(GetOccasionalSlotUpdates),
      VORNAKIT_METHOD(GetOccasionalClipUpdates),
      VORNAKIT_METHOD(GetOccasionalColumnUpdates),
      VORNAKIT_METHOD(GetOccasionalRowUpdates),
      VORNAKIT_METHOD(GetContinuousMatrixUpdates),
      VORNAKIT_METHOD(GetContinuousColumnUpdates),
      VORNAKIT_METHOD(GetContinuousSlotUpdates),
  };
}

#undef VORNAKIT_METHOD

}  // namespace

// Compares descriptors by address, which works because a generated message type has one descriptor
// per process. A stream is no command, even if its messages were Empty.
bool ServiceMethod::isCommand() const {
  return kind == GrpcCallKind::unary && reply == generated::Empty::descriptor();
}

const std::vector<ServiceMethod>& serviceMethods() {
  // A function-local static is initialised once, also when several threads make the first call.
  // The rows keep their addresses from then on, so a pointer to one stays valid.
  static const std::vector<ServiceMethod> table = buildTable();
  return table;
}

const ServiceMethod* serviceMethodFor(const google::protobuf::Descriptor* requestType) {
  static const auto byRequest = [] {
    std::unordered_map<const google::protobuf::Descriptor*, const ServiceMethod*> map;
    // The loop variable has to be a reference: with a copy, the map would hold the address of the
    // loop variable instead of the row. `emplace` keeps the first entry for a key, so if two
    // methods shared a request type, the one listed earlier would be found.
    for (const auto& method : serviceMethods()) map.emplace(method.request, &method);
    return map;
  }();
  // The key is the descriptor's address, not its name: a message built from another descriptor
  // pool is not found, even under the same full name. A null `requestType` matches no row and
  // gives null.
  const auto it = byRequest.find(requestType);
  return it == byRequest.end() ? nullptr : it->second;
}

}  // namespace vornakit::host_api
