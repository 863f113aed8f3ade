/*
 * Passes cell selections both ways between two providers, the app's selection and the host's
 * active cell, and stops the echo by comparing the two before acting. An app selection is scrolled
 * into view and sent as an activate command; when the host reports that same cell, nothing more
 * happens. A differing host cell is written into the app's selection, whose listener scrolls but
 * sends nothing once both agree. Grid bounds are checked before scrolling and before sending.
 */
#include "matrix/selection_sync.h"

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_grid.h"
#include "matrix/grid_scroll_state.h"

namespace vornakit::matrix {

const platform::StateProvider<std::shared_ptr<MatrixPageLink>> matrixPageLinkProvider{
    "matrixPageLinkProvider", [] { return std::shared_ptr<MatrixPageLink>(); }};

void keepSelectionVisible(GridScrollState& scroll, const host_api::CellSelection& selection) {
  // Both pitches must be known, even when just a column or a row is selected, since both axes are
  // handled below.
  if (!scroll.columnPitch || !scroll.rowPitch) return;
  keepCellVisible(selection.columnIndex, scroll.headerRow(), *scroll.columnPitch);
  keepCellVisible(selection.rowIndex, scroll.gridVertical(), *scroll.rowPitch);
}

namespace {

// Whether the selection's indices lie in the current grid (none without a grid).
bool inGrid(platform::ProviderContainer& container, const host_api::CellSelection& selection) {
  const auto grid = container.read(host_api::matrixGridProvider);
  if (!grid) return false;
  // An index that is not set is not checked, so a selection with neither index passes as soon as
  // there is a grid.
  if (selection.columnIndex && !host_api::columnAt(*grid, *selection.columnIndex)) return false;
  return !selection.rowIndex || host_api::rowAt(*grid, *selection.rowIndex);
}

}  // namespace

void sendActivate(platform::ProviderContainer& container, const host_api::CellSelection& selection) {
  if (!inGrid(container, selection)) return;
  const auto& column = selection.columnIndex;
  const auto& row = selection.rowIndex;
  const auto context = host_api::matrixCommandContext(container);
  if (column && row) {
    host_api::triggerSlot(context, {*column, *row}, generated::TRIGGER_SLOT_ACTION_ACTIVATE);
  } else if (column) {
    host_api::triggerColumn(context, *column, generated::TRIGGER_COLUMN_ACTION_ACTIVATE);
  } else if (row) {
    host_api::triggerRow(context, *row, generated::TRIGGER_ROW_ACTION_ACTIVATE);
  } else {
    host_api::triggerMatrix(context, generated::TRIGGER_MATRIX_ACTION_ACTIVATE);
  }
}

SelectionSync::SelectionSync(platform::ProviderContainer& container, QObject* parent)
    : QObject(parent), container_(container) {
  selectionWatch_ = container.listen(host_api::cellSelectionProvider,
                                     [this](const host_api::MatrixSelection& s) { selectionChanged(s); });
  hostSelectionWatch_ = container.listen(
      host_api::activeCellProvider, [this](const host_api::CellSelection& s) { hostSelectionChanged(s); });
  editedClipWatch_ =
      container.listen(host_api::editedClipIdProvider, [this](const std::optional<std::string>& id) {
        // Read at each change and not kept, because the page that lends the link can come and go
        // during this object's life.
        const auto link = container_.read(matrixPageLinkProvider);
        if (link && link->showClipEditor) link->showClipEditor(id.has_value());
      });
}

// Assigning empty subscriptions fixes the release order here, while the container reference and
// the other members are still usable by a listener.
SelectionSync::~SelectionSync() {
  editedClipWatch_ = {};
  hostSelectionWatch_ = {};
  selectionWatch_ = {};
}

void SelectionSync::selectionChanged(const host_api::MatrixSelection& selection) {
  const auto* cell = std::get_if<host_api::CellSelection>(&selection);
  if (!cell) return;  // the host knows no track selection
  // A cell the host reports may lie outside the grid: nothing to scroll to then.
  if (const auto link = container_.read(matrixPageLinkProvider);
      link && link->scroll && inGrid(container_, *cell)) {
    keepSelectionVisible(*link->scroll, *cell);
  }
  // The change came from the host, or the host has that cell already.
  if (*cell == container_.read(host_api::activeCellProvider)) return;
  sendActivate(container_, *cell);
}

void SelectionSync::hostSelectionChanged(const host_api::CellSelection& host) {
  const auto& current = container_.read(host_api::cellSelectionProvider);
  // A selection that is not a cell never matches, so the host's cell replaces it.
  if (const auto* cell = std::get_if<host_api::CellSelection>(&current); cell && *cell == host) return;
  container_.set(host_api::cellSelectionProvider, host_api::MatrixSelection{host});
}

}  // namespace vornakit::matrix
