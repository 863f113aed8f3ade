#pragma once
// What is dragged between the cells of the matrix: a whole slot or one clip, as QMimeData of the
// app's own types, and the local files that the desktop drops. Sources build the data with these
// functions and targets read it back, so tests can make the same data a real drag carries.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QString>

#include "host_api/matrix_grid.h"
#include "model/matrix.h"

class QMimeData;

namespace vornakit::matrix {

inline const QString kSlotMimeType = QStringLiteral("application/x-vornakit-slot");
inline const QString kClipMimeType = QStringLiteral("application/x-vornakit-clip");

struct SlotPayload {
  model::SlotAddress source;
  friend bool operator==(const SlotPayload&, const SlotPayload&) = default;
};
struct ClipPayload {
  host_api::ClipAddress source;
  friend bool operator==(const ClipPayload&, const ClipPayload&) = default;
};
using CellDragPayload = std::variant<SlotPayload, ClipPayload>;

// Caller owns the result (QDrag takes it).
QMimeData* slotDragMime(model::SlotAddress source);
QMimeData* clipDragMime(const host_api::ClipAddress& source);

// One index under a type of the app's own (a column entry or a row being reordered).
QMimeData* indexDragMime(const QString& type, std::int64_t index);
// None for data of another type, or that is no index.
std::optional<std::int64_t> readIndexDragMime(const QMimeData* data, const QString& type);

// The slot or clip payload; none for data of another kind or that does not parse (negative or
// non-numeric indexes included).
std::optional<CellDragPayload> readCellDragPayload(const QMimeData& data);

// The local files of a desktop drop, in the order of the URL list; other URLs are left out.
std::vector<std::string> droppedLocalFiles(const QMimeData& data);
// Whether the data carries at least one local file.
bool hasDroppedLocalFiles(const QMimeData& data);

}  // namespace vornakit::matrix
