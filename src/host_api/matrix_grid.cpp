/*
 * Derives the clip matrix's grid from a complete matrix and answers lookups into it.
 * deriveMatrixGrid fixes the row count first, because each ColumnEntry needs it to decide which
 * slots fit. Column entries then hold made slots in a list sorted by row, and find adds missing
 * ones on demand. The lookup functions check indexes and return null instead of failing.
 */
#include "host_api/matrix_grid.h"

#include <algorithm>

#include "generated/queries.pb.h"

namespace vornakit::host_api {

// Content without an audio part is never offline; the online flag is consulted only when that part
// exists.
bool isClipOffline(const generated::ClipContentInfo& info) { return info.has_audio() && !info.audio().online(); }

ClipEntry::ClipEntry(ClipAddress address, model::Clip clip) : address(address), clip(std::move(clip)) {}

// The parameter has been moved from by the time settings is initialized, so it reads this->column.
// That relies on column being declared before settings.
ColumnEntry::ColumnEntry(std::int64_t index, model::Column column, std::int64_t rowCount)
    : index(index), column(std::move(column)), settings(columnSettingsOf(this->column)), rowCount_(rowCount) {
  if (!this->column.slots) return;
  std::vector<std::pair<std::int64_t, const model::Slot*>> placed;
  placed.reserve(this->column.slots->size());
  for (const auto& slot : *this->column.slots) {
    if (slot.row >= 0 && slot.row < rowCount) placed.emplace_back(slot.row, &slot);
  }
  // Stability matters: rows 3, 1, 3 become 1, 3, 3 with the two 3s in their listed order, so
  // skipping all but the last of a run keeps the later slot.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  made_.reserve(placed.size());
  for (std::size_t k = 0; k < placed.size(); ++k) {
    const auto [row, slot] = placed[k];
    // A later slot with the same row wins.
    if (k + 1 < placed.size() && placed[k + 1].first == row) continue;
    auto entry = std::make_unique<SlotEntry>(model::SlotAddress{index, row});
    entry->clips.set(clipEntriesOf(*slot, entry->address));
    made_.push_back({row, std::move(entry)});
  }
}

// Although const, this may insert into made_. With rows 1 and 4 made, a lookup of 3 lands on 4 and
// inserts before it, keeping the order the binary search needs. The insert shifts the list, but
// each SlotEntry sits behind its own pointer and keeps its address.
SlotEntry* ColumnEntry::find(std::int64_t row) const {
  if (row < 0 || row >= rowCount_) return nullptr;
  auto it = std::lower_bound(made_.begin(), made_.end(), row,
                             [](const MadeSlot& m, std::int64_t r) { return m.row < r; });
  if (it == made_.end() || it->row != row)
    it = made_.insert(it, {row, std::make_unique<SlotEntry>(model::SlotAddress{index, row})});
  return it->entry.get();
}

model::ColumnSettings columnSettingsOf(const model::Column& column) {
  return model::ColumnSettings{column.name, column.clipPlaySettings, column.clipRecordSettings};
}

ClipEntryList clipEntriesOf(const model::Slot& slot, model::SlotAddress address) {
  ClipEntryList entries;
  if (!slot.clips) return entries;
  entries.reserve(slot.clips->size());
  std::int64_t index = 0;
  // The index grows with each clip, so a clip's address matches its position in the list, which is
  // what clipAt looks up.
  for (const auto& clip : *slot.clips)
    entries.push_back(std::make_shared<ClipEntry>(ClipAddress{address, index++}, clip));
  return entries;
}

std::shared_ptr<MatrixGrid> deriveMatrixGrid(const model::Matrix& matrix) {
  // Static empty lists give the references below something lasting to bind to when the matrix has
  // no columns or rows, without copying the lists that exist.
  static const std::vector<model::Column> noColumns;
  static const std::vector<model::Row> noRows;
  const auto& columns = matrix.columns ? *matrix.columns : noColumns;
  const auto& rows = matrix.rows ? *matrix.rows : noRows;

  // A slot row outside [0, kMaxGridRowCount) has no cell: it neither widens the grid nor shows.
  std::int64_t maxSlotRows = 0;
  for (const auto& column : columns) {
    if (!column.slots) continue;
    for (const auto& slot : *column.slots) {
      if (slot.row >= 0 && slot.row < kMaxGridRowCount) maxSlotRows = std::max(maxSlotRows, slot.row + 1);
    }
  }
  const auto listed = static_cast<std::int64_t>(rows.size());
  // With slots in rows 0 and 5 and three listed rows, maxSlotRows is 6 and the grid gets 6 rows;
  // rows 3 to 5 receive empty row values below.
  const std::int64_t rowCount = maxSlotRows == 0 ? listed : std::max(maxSlotRows, listed);

  std::vector<ColumnEntry> columnEntries;
  // Reserving avoids reallocation, which would copy each entry's whole column, since a const
  // member cannot be moved from.
  columnEntries.reserve(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i)
    columnEntries.emplace_back(static_cast<std::int64_t>(i), columns[i], rowCount);
  std::vector<RowEntry> rowEntries;
  rowEntries.reserve(static_cast<std::size_t>(rowCount));
  for (std::int64_t j = 0; j < rowCount; ++j) {
    rowEntries.emplace_back(j, j < listed ? rows[static_cast<std::size_t>(j)] : model::Row{});
  }
  return std::make_shared<MatrixGrid>(std::move(columnEntries), std::move(rowEntries));
}

namespace {
template <class Vector>
auto* entryAt(Vector& entries, std::int64_t index) {
  // The sign is checked before the cast to size_t, where a negative index would turn into a huge
  // one.
  return index >= 0 && index < static_cast<std::int64_t>(entries.size())
             ? &entries[static_cast<std::size_t>(index)]
             : nullptr;
}
}  // namespace

ColumnEntry* columnAt(MatrixGrid& grid, std::int64_t index) {
  return entryAt(grid.columns(), index);
}
const ColumnEntry* columnAt(const MatrixGrid& grid, std::int64_t index) {
  return entryAt(grid.columns(), index);
}
RowEntry* rowAt(MatrixGrid& grid, std::int64_t index) {
  return entryAt(grid.rows(), index);
}
const RowEntry* rowAt(const MatrixGrid& grid, std::int64_t index) {
  return entryAt(grid.rows(), index);
}

SlotEntry* slotAtAddress(MatrixGrid& grid, model::SlotAddress address) {
  auto* column = columnAt(grid, address.columnIndex);
  return column ? column->slotAt(address.rowIndex) : nullptr;
}
// Even on a const grid, a lookup within range creates the missing slot entry, so do not call this
// while walking that column's madeSlots.
const SlotEntry* slotAtAddress(const MatrixGrid& grid, model::SlotAddress address) {
  const auto* column = columnAt(grid, address.columnIndex);
  return column ? column->slotAt(address.rowIndex) : nullptr;
}

std::shared_ptr<ClipEntry> clipAt(const SlotEntry& slot, std::int64_t clipIndex) {
  const auto& clips = slot.clips.value();
  const auto* entry = entryAt(clips, clipIndex);
  // Returns a shared owner, so the clip entry stays valid for the caller even after the slot's
  // clip list is replaced.
  return entry ? *entry : nullptr;
}

std::shared_ptr<ClipEntry> findClipById(const MatrixGrid& grid, std::string_view clipId) {
  for (const auto& column : grid.columns()) {
    // Slots that were never made hold no clips.
    for (const auto& slot : column.madeSlots()) {
      for (const auto& clip : slot.clips.value()) {
        // The first match in walking order wins if an id occurs twice. The scan is linear over all
        // clips and makes no slot entries.
        if (clip->clip.value().id == clipId) return clip;
      }
    }
  }
  return nullptr;
}

const platform::StateProvider<std::shared_ptr<MatrixGrid>> matrixGridProvider{
    "matrixGridProvider", [] { return deriveMatrixGrid(model::emptyMatrix()); }};

}  // namespace vornakit::host_api
