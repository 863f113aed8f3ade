// The grid derived from a matrix and its lookups; the track registry.
#include <gtest/gtest.h>

#include "appliers_fixture.h"
#include "host_api/matrix_grid.h"
#include "host_api/track_state_registry.h"

namespace vornakit::host_api::testing {
namespace {

// An empty matrix still offers eight rows to show. Their row values are filled in, with the index
// as decimal text for the id, "0" to "7".
TEST(MatrixGrid, TheEmptyMatrixGivesNoColumnsAndEightRows) {
  const auto grid = deriveMatrixGrid(model::emptyMatrix());
  EXPECT_EQ(grid->columnCount(), 0);
  ASSERT_EQ(grid->rowCount(), 8);
  for (std::int64_t j = 0; j < 8; ++j) {
    EXPECT_EQ(rowAt(*grid, j)->index, j);
    EXPECT_EQ(rowAt(*grid, j)->row.value().id, std::to_string(j));
  }
}

// The row count is the larger of the listed rows and the lowest placed slot's index plus one. With
// 4 listed rows and a slot at row 6 it is 7; with 5 listed rows and slots at 0 and 4 it stays 5.
TEST(MatrixGrid, RowCountFollowsTheRowListAndTheLowestSlot) {
  struct Case {
    const char* name;
    int listedRows;
    std::vector<std::int64_t> slotRows;
    std::int64_t expectedRows;
  };
  // Slots with a negative row or a row of kMaxGridRowCount are ignored when counting, so one
  // absurd index in a document cannot blow up the grid. The limit itself is already refused.
  const std::vector<Case> cases = {
      {"slot below the list widens", 4, {6}, 7},  {"no slots keeps the list", 5, {}, 5},
      {"slots inside the list", 5, {0, 4}, 5},    {"no rows, slot at 2", 0, {2}, 3},
      {"negative row is not placed", 3, {-1}, 3}, {"absurd row is not placed", 3, {kMaxGridRowCount}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<SlotSpec> slots;
    for (auto row : c.slotRows) slots.push_back({row, {"x" + std::to_string(row)}});
    // The second column has no slots at all, which lets the loop below check that a column takes
    // the height of the whole grid and not that of its own content.
    const auto grid = deriveMatrixGrid(
        matrixWith({columnWith("c0", std::nullopt, slots), columnWith("c1", "t")}, c.listedRows));
    ASSERT_EQ(grid->rowCount(), c.expectedRows);
    for (const auto& column : grid->columns()) EXPECT_EQ(column.slotCount(), c.expectedRows);
    // Rows past the list exist, with an empty row value.
    for (std::int64_t j = c.listedRows; j < c.expectedRows; ++j)
      EXPECT_EQ(rowAt(*grid, j)->row.value(), model::Row{});
  }
}

// Addresses are column first, then row. Each cell of the 3 by 4 grid has an entry, with or without
// content, and the entry carries the address it was looked up with.
TEST(MatrixGrid, SlotEntriesKnowTheirAddressAndStartStopped) {
  const auto grid = deriveMatrixGrid(smallMatrix());
  ASSERT_EQ(grid->columnCount(), 3);
  ASSERT_EQ(grid->rowCount(), 4);
  for (std::int64_t i = 0; i < 3; ++i) {
    for (std::int64_t j = 0; j < 4; ++j) {
      const auto* slot = slotAtAddress(*grid, {i, j});
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->address, (model::SlotAddress{i, j}));
      EXPECT_EQ(slot->playState.value(), generated::SLOT_PLAY_STATE_STOPPED);
      EXPECT_FALSE(slot->isRecording());
    }
  }
  const auto& clips = slotAtAddress(*grid, {0, 2})->clips.value();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->clip.value().id, "b");
  EXPECT_EQ(clips[1]->clip.value().id, "c");
  // A clip address nests the slot address and adds the position in the slot: clip "c" is the
  // second one in column 0, row 2.
  EXPECT_EQ(clips[1]->address, (ClipAddress{{0, 2}, 1}));
  EXPECT_EQ(clips[0]->continuous.value(), ContinuousClipValue{});
  // A slot without content is an entry with an empty clip list, not a null result; null is kept
  // for addresses outside the grid.
  EXPECT_TRUE(slotAtAddress(*grid, {1, 0})->clips.value().empty());
  EXPECT_EQ(columnAt(*grid, 2)->settings.value().clipPlaySettings.track, "t2");
  EXPECT_EQ(columnAt(*grid, 2)->id(), "c2");
}

TEST(MatrixGrid, ThreeClipsGiveIndexesZeroToTwo) {
  const auto grid = deriveMatrixGrid(matrixWith({columnWith("c", std::nullopt, {{0, {"x", "y", "z"}}})}, 1));
  const auto& clips = slotAtAddress(*grid, {0, 0})->clips.value();
  ASSERT_EQ(clips.size(), 3u);
  for (std::int64_t k = 0; k < 3; ++k)
    EXPECT_EQ(clips[static_cast<std::size_t>(k)]->address, (ClipAddress{{0, 0}, k}));
}

// Two slots of one column may name the same row in a document. The later one decides the content,
// so "second" is found at the front.
TEST(MatrixGrid, ALaterSlotOfTheSameRowWins) {
  const auto grid =
      deriveMatrixGrid(matrixWith({columnWith("c", std::nullopt, {{1, {"first"}}, {1, {"second"}}})}, 2));
  EXPECT_EQ(slotAtAddress(*grid, {0, 1})->clips.value().front()->clip.value().id, "second");
}

// The first index past the end and negative indexes both give null, for columns, rows, slots and
// clips alike. Callers can therefore pass an unchecked address but have to check the result.
TEST(MatrixGrid, LookupsOutsideTheGridGiveNone) {
  const auto grid = deriveMatrixGrid(smallMatrix());
  EXPECT_EQ(columnAt(*grid, 3), nullptr);
  EXPECT_EQ(columnAt(*grid, -1), nullptr);
  EXPECT_EQ(rowAt(*grid, 4), nullptr);
  EXPECT_EQ(slotAtAddress(*grid, {3, 0}), nullptr);
  EXPECT_EQ(slotAtAddress(*grid, {0, 4}), nullptr);
  EXPECT_EQ(slotAtAddress(*grid, {0, -1}), nullptr);
  EXPECT_EQ(clipAt(*slotAtAddress(*grid, {0, 1}), 1), nullptr);
}

// Looking a slot up can create its entry, and pointers handed out earlier must survive that. The
// test holds on to two entries, adds others before and between them and compares the addresses.
TEST(MatrixGrid, EmptySlotsAreMadeWhenLookedUpAndKeepTheirPlace) {
  // A tall column holds entries for its content only, until other slots are looked up.
  const auto grid =
      deriveMatrixGrid(matrixWith({columnWith("c", std::nullopt, {{7000, {"x"}}, {3, {"y"}}})}, 10000));
  const auto& column = grid->columns().front();
  EXPECT_EQ(column.slotCount(), 10000);
  // slotCount gives the height of the column, while madeSlots walks only over the entries that
  // exist: 2 out of 10000 here.
  ASSERT_EQ(std::ranges::distance(column.madeSlots()), 2);
  const auto* content = slotAtAddress(*grid, {0, 7000});
  EXPECT_EQ(content->clips.value().front()->clip.value().id, "x");

  auto* empty = slotAtAddress(*grid, {0, 9999});
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->address, (model::SlotAddress{0, 9999}));
  EXPECT_EQ(empty->playState.value(), generated::SLOT_PLAY_STATE_STOPPED);
  EXPECT_TRUE(empty->clips.value().empty());
  // Entries made before and between others stay where they are; every lookup meets the same one.
  const MatrixGrid& constGrid = *grid;
  // A lookup through a const grid creates the entry as well, and both kinds of lookup share the
  // same entries.
  EXPECT_NE(slotAtAddress(constGrid, {0, 0}), nullptr);
  EXPECT_NE(slotAtAddress(*grid, {0, 5000}), nullptr);
  EXPECT_EQ(slotAtAddress(*grid, {0, 9999}), empty);
  EXPECT_EQ(slotAtAddress(constGrid, {0, 9999}), empty);
  EXPECT_EQ(slotAtAddress(*grid, {0, 7000}), content);
  std::vector<std::int64_t> made;
  for (const auto& slot : column.madeSlots()) made.push_back(slot.address.rowIndex);
  // The entries come in row order, although they were made in the order of content first, then
  // 9999, 0 and 5000.
  EXPECT_EQ(made, (std::vector<std::int64_t>{0, 3, 5000, 7000, 9999}));
  // Row 10000 is one past the end. The lookup gives null and makes nothing, so the count below
  // stays at five.
  EXPECT_EQ(slotAtAddress(*grid, {0, 10000}), nullptr);
  EXPECT_EQ(std::ranges::distance(column.madeSlots()), 5);
}

// "c" is not the first clip of its slot and "d" lies in the last column, so a search that stopped
// at the first clip or the first column would miss one of them.
TEST(MatrixGrid, FindClipByIdSearchesEveryColumnSlotAndClip) {
  const auto grid = deriveMatrixGrid(smallMatrix());
  ASSERT_NE(findClipById(*grid, "c"), nullptr);
  EXPECT_EQ(findClipById(*grid, "c")->address, (ClipAddress{{0, 2}, 1}));
  EXPECT_EQ(findClipById(*grid, "d")->address, (ClipAddress{{2, 0}, 0}));
  EXPECT_EQ(findClipById(*grid, "nope"), nullptr);
}

// Before any update has arrived, readers already find a grid with no columns and eight rows, the
// same size as one derived from the empty matrix.
TEST(MatrixGrid, TheStateHolderStartsWithTheEmptyMatrixGrid) {
  platform::ProviderContainer container;
  const auto& grid = *container.read(matrixGridProvider);
  EXPECT_EQ(grid.columnCount(), 0);
  EXPECT_EQ(grid.rowCount(), 8);
}

// trackStateFor creates the state on the first request and returns the same object afterwards. The
// values checked here are what a watcher sees until the first track update.
TEST(TrackStateRegistry, CreatesALiveStateOnceWithItsFirstValues) {
  TrackStateRegistry registry;
  auto& state = registry.trackStateFor("t1");
  EXPECT_EQ(&registry.trackStateFor("t1"), &state);
  EXPECT_EQ(registry.size(), 1u);
  EXPECT_EQ(state.id, "t1");
  EXPECT_FALSE(state.info.value());
  EXPECT_FALSE(state.color.value());
  EXPECT_FALSE(state.input.value());
  EXPECT_EQ(state.inputMonitoring.value(), generated::TRACK_INPUT_MONITORING_OFF);
  EXPECT_FALSE(state.armed.value());
  EXPECT_FALSE(state.learningInput.value());
  EXPECT_FALSE(state.mute.value());
  EXPECT_FALSE(state.solo.value());
  EXPECT_EQ(state.normalFxChain.value().message.fxs_size(), 0);
  EXPECT_TRUE(state.peaks.value().empty());
  EXPECT_EQ(state.playLookahead.value(), 0.0);
  EXPECT_EQ(state.volume.value(), 0.0);
  EXPECT_EQ(state.pan.value(), 0.0);
  // Unlike trackStateFor, find does not create anything; an unknown id gives null.
  EXPECT_EQ(registry.find("other"), nullptr);
}

// trackById reads the list in `tracks`, not the live states: no state has been created here and
// "b" is still found. The values of an entry's info are index, name and level.
TEST(TrackStateRegistry, TrackByIdLooksInTheTrackList) {
  TrackStateRegistry registry;
  registry.tracks.set({{"a", {0, "Drums", 0}}, {"b", {1, "Bass", 1}}});
  ASSERT_TRUE(trackById(registry, "b"));
  EXPECT_EQ(trackById(registry, "b")->info.name, "Bass");
  EXPECT_FALSE(trackById(registry, "c"));
}

}  // namespace
}  // namespace vornakit::host_api::testing
