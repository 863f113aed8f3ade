/*
 * Handles a drop on a slot in three stages: a quick test whether the data could be dropped, a
 * decision that yields a SlotDrop value, and the step that sends the command. The decision has no
 * side effects, so it can be made without performing the drop.
 */
#include "matrix/slot_drop.h"

#include <QMimeData>

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/drag_payloads.h"
#include "model/overloaded.h"

namespace vornakit::matrix {

// Knows no destination, so data accepted here can still yield no drop in slotDropFor, for instance
// over its own source slot.
bool isSlotDropCandidate(const QMimeData& data) {
  return readCellDragPayload(data).has_value() || hasDroppedLocalFiles(data);
}

std::optional<SlotDrop> slotDropFor(const QMimeData& data, Qt::KeyboardModifiers modifiers,
                                    std::optional<model::SlotAddress> destination) {
  if (!destination) return std::nullopt;
  // The cell payload is tried before files, so data carrying both is treated as a cell drag.
  if (const auto payload = readCellDragPayload(data)) {
    // Let go where it was picked up: nothing moves. A move of a slot onto itself must not reach the
    // host, which could empty the slot it moves from.
    const model::SlotAddress source =
        std::visit(model::Overloaded{[](const SlotPayload& slot) { return slot.source; },
                                     [](const ClipPayload& clip) { return clip.source.slot; }},
                   *payload);
    if (source == *destination) return std::nullopt;
    return std::visit(
        model::Overloaded{
            [&](const SlotPayload& slot) -> SlotDrop {
              // Control turns a slot move into a copy; a clip drop ignores the modifiers and
              // always moves.
              return SlotMoveDrop{slot.source, *destination, modifiers.testFlag(Qt::ControlModifier)};
            },
            [&](const ClipPayload& clip) -> SlotDrop {
              return ClipMoveDrop{clip.source, *destination};
            },
        },
        *payload);
  }
  auto files = droppedLocalFiles(data);
  if (files.empty()) return std::nullopt;
  return FileImportDrop{*destination, std::move(files)};
}

void performSlotDrop(platform::ProviderContainer& container, const SlotDrop& drop) {
  const auto context = host_api::matrixCommandContext(container);
  std::visit(
      model::Overloaded{
          [&](const SlotMoveDrop& d) {
            host_api::dragSlot(context, d.source, d.destination,
                               d.copy ? generated::DRAG_SLOT_ACTION_COPY : generated::DRAG_SLOT_ACTION_MOVE);
            // The selection follows the slot to its destination. Clip moves and file imports leave
            // it as it is.
            container.set(host_api::cellSelectionProvider,
                          host_api::MatrixSelection{
                              host_api::CellSelection{d.destination.columnIndex, d.destination.rowIndex}});
          },
          [&](const ClipMoveDrop& d) {
            host_api::dragClip(context, d.source, d.destination, generated::DRAG_CLIP_ACTION_MOVE);
          },
          [&](const FileImportDrop& d) { host_api::importFiles(context, d.destination, d.files); },
      },
      drop);
}

}  // namespace vornakit::matrix
