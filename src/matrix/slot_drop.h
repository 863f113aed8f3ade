#pragma once
// What a drop onto a slot cell does, decided from the dropped data alone: a slot moves (or, with the
// command key, copies), a clip moves, local files are imported in their order. Anything else, or a drop
// beside the grid, does nothing. Qt cannot tell the left command key from the right one: the event's
// ControlModifier (Command on macOS) counts.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <Qt>

#include "host_api/command_context.h"
#include "host_api/matrix_grid.h"
#include "model/matrix.h"

class QMimeData;

namespace vornakit::matrix {

struct SlotMoveDrop {
  model::SlotAddress source;
  model::SlotAddress destination;
  bool copy = false;
  friend bool operator==(const SlotMoveDrop&, const SlotMoveDrop&) = default;
};
struct ClipMoveDrop {
  host_api::ClipAddress source;
  model::SlotAddress destination;
  friend bool operator==(const ClipMoveDrop&, const ClipMoveDrop&) = default;
};
struct FileImportDrop {
  model::SlotAddress destination;
  std::vector<std::string> files;
  friend bool operator==(const FileImportDrop&, const FileImportDrop&) = default;
};
using SlotDrop = std::variant<SlotMoveDrop, ClipMoveDrop, FileImportDrop>;

// Whether a slot cell would take this data (a slot, a clip or at least one local file).
bool isSlotDropCandidate(const QMimeData& data);

// None for data of another kind, an empty file list or no destination.
std::optional<SlotDrop> slotDropFor(const QMimeData& data, Qt::KeyboardModifiers modifiers,
                                    std::optional<model::SlotAddress> destination);

// Sends what the drop does. A moved or copied slot becomes the selected cell; a clip leaves the
// selection as it is.
void performSlotDrop(platform::ProviderContainer& container, const SlotDrop& drop);

}  // namespace vornakit::matrix
