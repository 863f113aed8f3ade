#pragma once
// The matrix-scope commands and queries that the clip matrix and the shell's small dialogs send: thin
// senders over the matrix service's command context. Each builds its request with the context's
// matrix id and the full address of its target and sends it without waiting (gRPC or host bridge,
// as the transport was made). Indexes out of the wire's range throw Uint32RangeError; nothing is sent.
//
//   auto context = matrixCommandContext(container);
//   setTrackName(context, "track-1", "Drums");
//   projectDirQuery(container).then(widget, [](const std::string& dir) { ... });
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host_api/command_context.h"
#include "host_api/matrix_grid.h"
#include "model/matrix.h"
#include "model/matrix_sequencer.h"
#include "platform/future.h"
#include "platform/state_container.h"

namespace generated {
enum TriggerMatrixAction : int;
enum TriggerSlotAction : int;
enum TriggerClipAction : int;
enum TriggerColumnAction : int;
enum TriggerRowAction : int;
enum DragSlotAction : int;
enum DragClipAction : int;
enum DragColumnAction : int;
enum DragRowAction : int;
enum MatrixVolumeKind : int;
enum ColumnKind : int;
enum TriggerSequenceAction : int;
class FullTrackAddress;
class FullColumnAddress;
}  // namespace generated

namespace vornakit::host_api {

// The value of hostCommandContextProvider: the current matrix's transport and id.
HostCommandContext matrixCommandContext(platform::ProviderContainer& container);

// SetClipName for the clip at `clipIndex` of the slot.
void setClipName(const HostCommandContext& context, model::SlotAddress slot, std::int64_t clipIndex,
                 const std::string& name);
// SetColumnSettings with the settings as JSON text.
void setColumnSettings(const HostCommandContext& context, std::int64_t columnIndex,
                       const model::ColumnSettings& settings);
// SetColumnTrack: the column plays on `trackId`; none leaves the request's track unset.
void setColumnTrack(const HostCommandContext& context, std::int64_t columnIndex,
                    const std::optional<std::string>& trackId);
// SetRowData with the row data as JSON text.
void setRowData(const HostCommandContext& context, std::int64_t rowIndex, const model::Row& row);
void setTrackName(const HostCommandContext& context, const std::string& trackId, const std::string& name);
// ImportFiles with the paths in the given order.
void importFiles(const HostCommandContext& context, model::SlotAddress slot,
                 const std::vector<std::string>& files);
void triggerMatrix(const HostCommandContext& context, generated::TriggerMatrixAction action);
// TriggerMatrix for each action, each once the one before has completed; none after a failure.
void triggerMatrixInOrder(const HostCommandContext& context,
                          const std::vector<generated::TriggerMatrixAction>& actions);
// SetMatrixVolume of the master, the click or the tempo tap, in dB.
void setMatrixVolume(const HostCommandContext& context, generated::MatrixVolumeKind kind, double db);
// SetMatrixPan of the master output.
void setMatrixPan(const HostCommandContext& context, double pan);
void triggerSlot(const HostCommandContext& context, model::SlotAddress slot,
                 generated::TriggerSlotAction action);
void triggerClip(const HostCommandContext& context, const ClipAddress& clip,
                 generated::TriggerClipAction action);
void triggerColumn(const HostCommandContext& context, std::int64_t columnIndex,
                   generated::TriggerColumnAction action);
void triggerRow(const HostCommandContext& context, std::int64_t rowIndex, generated::TriggerRowAction action);
// SetClipData with the whole clip as JSON text.
void setClipData(const HostCommandContext& context, const ClipAddress& clip, const model::Clip& value);
void dragSlot(const HostCommandContext& context, model::SlotAddress source, model::SlotAddress destination,
              generated::DragSlotAction action);
void dragClip(const HostCommandContext& context, const ClipAddress& source, model::SlotAddress destination,
              generated::DragClipAction action);
void dragColumn(const HostCommandContext& context, std::int64_t sourceColumnIndex,
                std::int64_t destinationColumnIndex, generated::DragColumnAction action);
void dragRow(const HostCommandContext& context, std::int64_t sourceRowIndex, std::int64_t destinationRowIndex,
             generated::DragRowAction action);
// InsertColumns: `count` new columns of `kind` from `columnIndex` on.
void insertColumns(const HostCommandContext& context, std::int64_t columnIndex, std::int64_t count,
                   generated::ColumnKind kind);
struct ColumnInsert {
  std::int64_t columnIndex = 0;
  std::int64_t count = 0;
  generated::ColumnKind kind{};
};
// InsertColumns for each insert, each once the one before has completed (a later insert's index
// counts the columns of the earlier ones); none after a failure.
void insertColumnsInOrder(const HostCommandContext& context, const std::vector<ColumnInsert>& inserts);
void triggerSequence(const HostCommandContext& context, const std::string& sequenceId,
                     generated::TriggerSequenceAction action);
// SetSequenceInfo with the info as JSON text: exactly `name` (null when none) and `created_at`.
void setSequenceInfo(const HostCommandContext& context, const std::string& sequenceId,
                     const model::MatrixSequenceInfo& info);
void setMatrixTempo(const HostCommandContext& context, double bpm);
void setMatrixPlayRate(const HostCommandContext& context, double playRate);
// SetMatrixSettings with the whole settings as JSON text.
void setMatrixSettings(const HostCommandContext& context, const model::MatrixSettings& settings);
// The address of a column of the context's matrix.
generated::FullColumnAddress fullColumnAddressOf(const HostCommandContext& context, std::int64_t columnIndex);
// The address of a track of the context's matrix.
generated::FullTrackAddress fullTrackAddress(const HostCommandContext& context, const std::string& trackId);
// TRIGGER_MATRIX_ACTION_UNDO.
void undoMatrix(const HostCommandContext& context);
// Embedded only: over gRPC nothing is sent.
void setAppIsInTextEntryMode(const HostCommandContext& context, bool isInTextEntryMode);

// GetProjectDir for the current matrix: the project directory, empty when the host sends none.
platform::Future<std::string> projectDirQuery(platform::ProviderContainer& container);
// GetArrangementInfo for the current matrix: whether the arrangement is clean (false when the host
// leaves the field unset).
platform::Future<bool> arrangementIsCleanQuery(platform::ProviderContainer& container);

}  // namespace vornakit::host_api
