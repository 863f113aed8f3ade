#pragma once
// The grid that the clip matrix shows: derived once from each complete matrix, rectangular (every
// cell has a slot entry, the empty ones too), with observable values inside its entries that the
// update appliers write in place. The shape never changes after derivation; a new complete matrix
// gives a new grid. An empty slot's entry is only made when something first looks it up, so a grid
// of thousands of columns by thousands of rows costs what its content costs.
//
//   auto grid = container.read(matrixGridProvider);
//   if (auto* slot = slotAtAddress(*grid, {.columnIndex = 2, .rowIndex = 5})) slot->playState.value();
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "generated/matrix_updates.pb.h"
#include "host_api/proto_value.h"
#include "model/matrix.h"
#include "platform/observable_value.h"
#include "platform/providers.h"

namespace generated {
class GetClipDetailReply;
}

namespace vornakit::host_api {

// Positions and level of one clip, as the continuous slot updates report them.
struct ContinuousClipValue {
  double proportionalPosition = 0.0;
  double positionInSeconds = 0.0;
  std::int64_t sourcePositionInFrames = 0;
  std::int64_t hypotheticalSourcePositionInFrames = 0;
  double peak = 0.0;
  friend bool operator==(const ContinuousClipValue&, const ContinuousClipValue&) = default;
};

// A recording in progress in one slot: the continuous updates of the slot go here, not to its clips.
struct RecordingProgress {
  platform::ObservableValue<ContinuousClipValue> continuous;
};

struct ClipAddress {
  model::SlotAddress slot;
  std::int64_t clipIndex = 0;  // 0: the slot's primary clip
  friend bool operator==(const ClipAddress&, const ClipAddress&) = default;
};

struct ClipEntry {
  ClipEntry(ClipAddress address, model::Clip clip);

  const ClipAddress address;
  platform::ObservableValue<model::Clip> clip;
  platform::ObservableValue<ProtoValue<generated::ClipContentInfo>> contentInfo;
  platform::ObservableValue<ContinuousClipValue> continuous;
  // Filled by whoever loads the clip's details; none until then.
  platform::ObservableValue<std::shared_ptr<const generated::GetClipDetailReply>> details;
};

// An audio clip whose file is not loaded.
bool isClipOffline(const generated::ClipContentInfo& info);

using ClipEntryList = std::vector<std::shared_ptr<ClipEntry>>;

struct SlotEntry {
  explicit SlotEntry(model::SlotAddress address) : address(address) {}

  const model::SlotAddress address;
  platform::ObservableValue<generated::SlotPlayState> playState{generated::SLOT_PLAY_STATE_STOPPED};
  // None, or the progress of the recording that runs in this slot.
  platform::ObservableValue<std::shared_ptr<RecordingProgress>> recording;
  platform::ObservableValue<ClipEntryList> clips;

  bool isRecording() const { return recording.value() != nullptr; }
};

class ColumnEntry {
 public:
  // Makes the entries of the column's slots (with their clips) at once; those of the empty rows
  // below `rowCount` wait until they are looked up.
  ColumnEntry(std::int64_t index, model::Column column, std::int64_t rowCount);

  const std::int64_t index;
  // The column as the complete matrix gave it; its settings are kept current in `settings`.
  const model::Column column;
  platform::ObservableValue<model::ColumnSettings> settings;

  const std::string& id() const { return column.id; }

  // One slot per row of the grid.
  std::int64_t slotCount() const { return rowCount_; }
  // The slot at `row`, made on first use; null outside [0, slotCount()). The entry then lives as
  // long as the grid, at the same address, so watchers and later updates meet the same entry.
  SlotEntry* slotAt(std::int64_t row) { return find(row); }
  const SlotEntry* slotAt(std::int64_t row) const { return find(row); }

  // The entries made so far, by row: the slots of the column's content and the empty ones that
  // were looked up; the slots not listed here are empty and unwatched. Looking up a slot that is
  // not made yet invalidates a walk over this range.
  auto madeSlots() {
    return made_ | std::views::transform([](MadeSlot& m) -> SlotEntry& { return *m.entry; });
  }
  auto madeSlots() const {
    return made_ | std::views::transform([](const MadeSlot& m) -> const SlotEntry& { return *m.entry; });
  }

 private:
  struct MadeSlot {
    std::int64_t row;
    std::unique_ptr<SlotEntry> entry;
  };
  SlotEntry* find(std::int64_t row) const;

  std::int64_t rowCount_;
  // Sorted by row. Making an entry on a lookup does not change the grid's shape, hence mutable.
  mutable std::vector<MadeSlot> made_;
};

struct RowEntry {
  RowEntry(std::int64_t index, model::Row row) : index(index), row(std::move(row)) {}

  const std::int64_t index;
  platform::ObservableValue<model::Row> row;
};

class MatrixGrid {
 public:
  MatrixGrid(std::vector<ColumnEntry> columns, std::vector<RowEntry> rows)
      : columns_(std::move(columns)), rows_(std::move(rows)) {}
  MatrixGrid(const MatrixGrid&) = delete;
  MatrixGrid& operator=(const MatrixGrid&) = delete;

  std::int64_t columnCount() const { return static_cast<std::int64_t>(columns_.size()); }
  std::int64_t rowCount() const { return static_cast<std::int64_t>(rows_.size()); }
  std::vector<ColumnEntry>& columns() { return columns_; }
  const std::vector<ColumnEntry>& columns() const { return columns_; }
  std::vector<RowEntry>& rows() { return rows_; }
  const std::vector<RowEntry>& rows() const { return rows_; }

 private:
  std::vector<ColumnEntry> columns_;
  std::vector<RowEntry> rows_;
};

// Row indexes of slots are host data: a slot at or beyond this row is not placed (instead of
// allocating a grid of that height).
inline constexpr std::int64_t kMaxGridRowCount = 10000;

// The column settings part of a column (its name and its play and record settings).
model::ColumnSettings columnSettingsOf(const model::Column& column);

// The grid of `matrix`. Rows reach down to the lowest occupied slot even when the row list is
// shorter; such rows get an empty row value.
std::shared_ptr<MatrixGrid> deriveMatrixGrid(const model::Matrix& matrix);

// The clip entries of a slot's clips, in order, carrying `address`.
ClipEntryList clipEntriesOf(const model::Slot& slot, model::SlotAddress address);

// Lookups; null when an index lies outside the grid. Indexes come from the host: any value is safe.
ColumnEntry* columnAt(MatrixGrid& grid, std::int64_t index);
const ColumnEntry* columnAt(const MatrixGrid& grid, std::int64_t index);
RowEntry* rowAt(MatrixGrid& grid, std::int64_t index);
const RowEntry* rowAt(const MatrixGrid& grid, std::int64_t index);
SlotEntry* slotAtAddress(MatrixGrid& grid, model::SlotAddress address);
const SlotEntry* slotAtAddress(const MatrixGrid& grid, model::SlotAddress address);
// The clip entry at `clipIndex` of the slot's current clip list.
std::shared_ptr<ClipEntry> clipAt(const SlotEntry& slot, std::int64_t clipIndex);

// Searches column by column, slot by slot, clip by clip.
std::shared_ptr<ClipEntry> findClipById(const MatrixGrid& grid, std::string_view clipId);

// The grid of the current matrix; before the host's first complete matrix, that of the empty matrix.
extern const platform::StateProvider<std::shared_ptr<MatrixGrid>> matrixGridProvider;

}  // namespace vornakit::host_api
