#include "host_api/matrix_commands.h"

#include "generated/commands.pb.h"
#include "generated/queries.pb.h"
#include "host_api/addresses.h"
#include "host_api/requests.h"
#include "host_api/service_providers.h"
#include "model/json_io.h"

namespace vornakit::host_api {

HostCommandContext matrixCommandContext(platform::ProviderContainer& container) {
  return container.read(hostCommandContextProvider);
}

void setClipName(const HostCommandContext& context, model::SlotAddress slot, std::int64_t clipIndex,
                 const std::string& name) {
  context.send(setClipNameRequest(
      fullClipAddress(context.matrixId, slot.columnIndex, slot.rowIndex, clipIndex), name));
}

void setColumnSettings(const HostCommandContext& context, std::int64_t columnIndex,
                       const model::ColumnSettings& settings) {
  context.send(setColumnSettingsRequest(fullColumnAddress(context.matrixId, columnIndex),
                                        model::toJsonText(settings)));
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

void undoMatrix(const HostCommandContext& context) {
  triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_UNDO);
}

void setAppIsInTextEntryMode(const HostCommandContext& context, bool isInTextEntryMode) {
  if (context.transport->isGrpc()) return;
  context.send(setAppIsInTextEntryModeRequest(context.matrixId, isInTextEntryMode));
}

platform::Future<std::string> projectDirQuery(platform::ProviderContainer& container) {
  return container.read(matrixServiceProvider)->getProjectDir();
}

platform::Future<bool> arrangementIsCleanQuery(platform::ProviderContainer& container) {
  return container.read(matrixServiceProvider)
      ->getArrangementInfo()
      .then([](const generated::GetArrangementInfoReply& reply) { return reply.clean(); });
}

}  // namespace vornakit::host_api
