/*
 * Turns matrix-scope edits, triggers and drags into protobuf requests and passes them to the
 * command context, which carries the matrix id and the transport. Single commands go through send,
 * while the two batch functions build a list first and give it to sendInOrder. The queries at the
 * end bypass the context and ask the matrix service from the container. Nothing here touches the
 * local grid, so a sent command changes no local state in this code.
 */
#include "host_api/matrix_commands.h"

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/addresses.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "model/json_io.h"

namespace vornakit::host_api {

HostCommandContext matrixCommandContext(platform::ProviderContainer& container) {
  // The context is a value from the container at this moment. Code that keeps it goes on
  // addressing the same matrix id, so take a new one when the current matrix may have changed.
  return container.read(hostCommandContextProvider);
}

void setClipName(const HostCommandContext& context, model::SlotAddress slot, std::int64_t clipIndex,
                 const std::string& name) {
  // A slot address names only column and row, so the clip index comes separately here; triggerClip
  // and setClipData get all three from one ClipAddress.
  context.send(setClipNameRequest(
      fullClipAddress(context.matrixId, slot.columnIndex, slot.rowIndex, clipIndex), name));
}

void setColumnSettings(const HostCommandContext& context, std::int64_t columnIndex,
                       const model::ColumnSettings& settings) {
  // The settings travel as one JSON document, so a caller changing a single field starts from the
  // column's current settings and sends them all.
  context.send(setColumnSettingsRequest(fullColumnAddressOf(context, columnIndex), model::toJsonText(settings)));
}

void setColumnTrack(const HostCommandContext& context, std::int64_t columnIndex,
                    const std::optional<std::string>& trackId) {
  // The message is filled in by hand here because the track field has to be able to stay unset.
  generated::SetColumnTrackRequest request;
  *request.mutable_columnaddress() = fullColumnAddressOf(context, columnIndex);
  // Only the optional's presence counts: an engaged but empty string still sets the field, while
  // none leaves it untouched.
  if (trackId) request.set_trackid(*trackId);
  context.send(request);
}

// Also serves callers outside this file that need the address without sending anything;
// setColumnSettings and setColumnTrack build theirs through it.
generated::FullColumnAddress fullColumnAddressOf(const HostCommandContext& context, std::int64_t columnIndex) {
  return fullColumnAddress(context.matrixId, columnIndex);
}

void setRowData(const HostCommandContext& context, std::int64_t rowIndex, const model::Row& row) {
  context.send(setRowDataRequest(fullRowAddress(context.matrixId, rowIndex), model::toJsonText(row)));
}

void setTrackName(const HostCommandContext& context, const std::string& trackId, const std::string& name) {
  context.send(setTrackNameRequest(fullTrackAddress(context.matrixId, trackId), name));
}

void importFiles(const HostCommandContext& context, model::SlotAddress slot,
                 const std::vector<std::string>& files) {
  context.send(importFilesRequest(fullSlotAddress(context.matrixId, slot.columnIndex, slot.rowIndex), files));
}

void triggerMatrix(const HostCommandContext& context, generated::TriggerMatrixAction action) {
  context.send(triggerMatrixRequest(context.matrixId, action));
}

// Use this rather than repeated triggerMatrix calls when one action depends on the result of the
// one before, since separate sends do not wait for each other.
void triggerMatrixInOrder(const HostCommandContext& context,
                          const std::vector<generated::TriggerMatrixAction>& actions) {
  // Shared pointers to the message base class keep the requests alive after this function returns,
  // while later ones still wait for their turn.
  std::vector<std::shared_ptr<const google::protobuf::Message>> requests;
  for (const auto action : actions)
    requests.push_back(
        std::make_shared<generated::TriggerMatrixRequest>(triggerMatrixRequest(context.matrixId, action)));
  // The list is moved into the call and is not used afterwards. An empty action list still reaches
  // sendInOrder, with no requests in it.
  context.sendInOrder(std::move(requests));
}

void setMatrixVolume(const HostCommandContext& context, generated::MatrixVolumeKind kind, double db) {
  context.send(setMatrixVolumeRequest(context.matrixId, kind, db));
}

void setMatrixPan(const HostCommandContext& context, double pan) {
  context.send(setMatrixPanRequest(context.matrixId, pan));
}

void triggerSlot(const HostCommandContext& context, model::SlotAddress slot,
                 generated::TriggerSlotAction action) {
  context.send(
      triggerSlotRequest(fullSlotAddress(context.matrixId, slot.columnIndex, slot.rowIndex), action));
}

void triggerClip(const HostCommandContext& context, const ClipAddress& clip,
                 generated::TriggerClipAction action) {
  // All three indexes are needed: the matrix id from the context, column and row from the clip's
  // slot, and the position within that slot.
  context.send(triggerClipRequest(
      fullClipAddress(context.matrixId, clip.slot.columnIndex, clip.slot.rowIndex, clip.clipIndex), action));
}

void triggerColumn(const HostCommandContext& context, std::int64_t columnIndex,
                   generated::TriggerColumnAction action) {
  context.send(triggerColumnRequest(fullColumnAddress(context.matrixId, columnIndex), action));
}

void triggerRow(const HostCommandContext& context, std::int64_t rowIndex,
                generated::TriggerRowAction action) {
  context.send(triggerRowRequest(fullRowAddress(context.matrixId, rowIndex), action));
}

void triggerSequence(const HostCommandContext& context, const std::string& sequenceId,
                     generated::TriggerSequenceAction action) {
  context.send(triggerSequenceRequest(fullSequenceId(context.matrixId, sequenceId), action));
}

void setSequenceInfo(const HostCommandContext& context, const std::string& sequenceId,
                     const model::MatrixSequenceInfo& info) {
  // The sequence is addressed by the matrix id together with its own id, and the info replaces
  // name and creation time together.
  context.send(setSequenceInfoRequest(fullSequenceId(context.matrixId, sequenceId), model::toJsonText(info)));
}

void setClipData(const HostCommandContext& context, const ClipAddress& clip, const model::Clip& value) {
  context.send(setClipDataRequest(
      fullClipAddress(context.matrixId, clip.slot.columnIndex, clip.slot.rowIndex, clip.clipIndex),
      model::toJsonText(value)));
}

void dragSlot(const HostCommandContext& context, model::SlotAddress source, model::SlotAddress destination,
              generated::DragSlotAction action) {
  // The matrix id is given once for the whole request, so both ends are plain slot addresses
  // without it. A drag therefore stays within one matrix.
  context.send(dragSlotRequest(context.matrixId, slotAddress(source.columnIndex, source.rowIndex),
                               slotAddress(destination.columnIndex, destination.rowIndex), action));
}

void dragClip(const HostCommandContext& context, const ClipAddress& source, model::SlotAddress destination,
              generated::DragClipAction action) {
  // The source names one clip but the destination only a slot, so the caller cannot choose the
  // clip's position in the target slot.
  context.send(dragClipRequest(context.matrixId,
                               clipAddress(source.slot.columnIndex, source.slot.rowIndex, source.clipIndex),
                               slotAddress(destination.columnIndex, destination.rowIndex), action));
}

void dragColumn(const HostCommandContext& context, std::int64_t sourceColumnIndex,
                std::int64_t destinationColumnIndex, generated::DragColumnAction action) {
  // Columns need no address message here; the two bare indexes go next to the matrix id, as they
  // do for rows in dragRow.
  context.send(dragColumnRequest(context.matrixId, sourceColumnIndex, destinationColumnIndex, action));
}

void dragRow(const HostCommandContext& context, std::int64_t sourceRowIndex, std::int64_t destinationRowIndex,
             generated::DragRowAction action) {
  context.send(dragRowRequest(context.matrixId, sourceRowIndex, destinationRowIndex, action));
}

void insertColumns(const HostCommandContext& context, std::int64_t columnIndex, std::int64_t count,
                   generated::ColumnKind kind) {
  context.send(insertColumnsRequest(fullColumnAddress(context.matrixId, columnIndex), count, kind));
}

// Order the inserts with shifting in mind. To put one column before each of the present columns 2
// and 5, pass index 2 and then 6, because the first insert moves old column 5 to 6.
void insertColumnsInOrder(const HostCommandContext& context, const std::vector<ColumnInsert>& inserts) {
  std::vector<std::shared_ptr<const google::protobuf::Message>> requests;
  // Every request is built before any is sent. If the third insert has an index out of range, the
  // exception leaves this loop and the first two are not sent either.
  for (const auto& insert : inserts)
    requests.push_back(std::make_shared<generated::InsertColumnsRequest>(insertColumnsRequest(
        fullColumnAddress(context.matrixId, insert.columnIndex), insert.count, insert.kind)));
  context.sendInOrder(std::move(requests));
}

void setMatrixTempo(const HostCommandContext& context, double bpm) {
  context.send(setMatrixTempoRequest(context.matrixId, bpm));
}

void setMatrixPlayRate(const HostCommandContext& context, double playRate) {
  context.send(setMatrixPlayRateRequest(context.matrixId, playRate));
}

void setMatrixSettings(const HostCommandContext& context, const model::MatrixSettings& settings) {
  context.send(setMatrixSettingsRequest(context.matrixId, model::toJsonText(settings)));
}

generated::FullTrackAddress fullTrackAddress(const HostCommandContext& context, const std::string& trackId) {
  // Passing the matrix id instead of the context selects the other overload, so this call does not
  // recurse.
  return host_api::fullTrackAddress(context.matrixId, trackId);
}

void undoMatrix(const HostCommandContext& context) {
  triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_UNDO);
}

void setAppIsInTextEntryMode(const HostCommandContext& context, bool isInTextEntryMode) {
  // The check comes before the request is built, so over gRPC the call does nothing at all.
  if (context.transport->isGrpc()) return;
  context.send(setAppIsInTextEntryModeRequest(context.matrixId, isInTextEntryMode));
}

platform::Future<std::string> projectDirQuery(platform::ProviderContainer& container) {
  return container.read(matrixServiceProvider)->getProjectDir();
}

platform::Future<bool> arrangementIsCleanQuery(platform::ProviderContainer& container) {
  // The callback reduces the reply to one flag, so callers need not include the generated reply
  // type.
  return container.read(matrixServiceProvider)
      ->getArrangementInfo()
      .then([](const generated::GetArrangementInfoReply& reply) { return reply.clean(); });
}

}  // namespace vornakit::host_api
