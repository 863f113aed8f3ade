#pragma once
// What the matrix page's keys do: each intent becomes one command (or one dependent pair) for what the
// user has selected: a row, a column, a slot, the whole matrix, or a track (which only renames). The
// page binds them for its whole area; the selection, the grid and the command context are read when an
// action runs.
//
//   installMatrixPageActions(env, container, page);   // keys and the focus of the page
//   runMatrixPageIntent({env, container, page}, MatrixPageIntent::activate);
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <QKeySequence>

#include "host_api/matrix_state.h"
#include "matrix/small_dialogs.h"
#include "model/matrix.h"

class QWidget;

namespace vornakit::matrix {

// What a cell selection selects; the matrix when neither index is given.
struct RowTarget {
  std::int64_t rowIndex = 0;
  friend bool operator==(const RowTarget&, const RowTarget&) = default;
};
struct ColumnTarget {
  std::int64_t columnIndex = 0;
  friend bool operator==(const ColumnTarget&, const ColumnTarget&) = default;
};
struct MatrixTarget {
  friend bool operator==(const MatrixTarget&, const MatrixTarget&) = default;
};
using CellTarget = std::variant<RowTarget, ColumnTarget, model::SlotAddress, MatrixTarget>;

CellTarget cellAddressFromIndices(const host_api::CellSelection& selection);

enum class MatrixPageIntent {
  exportSelected,
  editSelectedClip,
  toggleOverdubSelected,
  quantizeSelected,
  renameSelected,
  activate,
  // Removes the row or column and selects the one that moves into its place.
  deleteAndSelectNext,
  deleteSelected,
  copy,
  cut,
  paste,
};

struct MatrixPageKeyBinding {
  QList<QKeySequence> keys;
  MatrixPageIntent intent;
};
// A, E, O, Q, F2; Return and Enter; Delete (selecting the next), Backspace; the platform's copy, cut
// and paste keys.
const std::vector<MatrixPageKeyBinding>& matrixPageKeyBindings();

// Runs `intent` on the current selection. A selection of another kind than the intent needs, or an
// index the current grid does not hold, does nothing.
void runMatrixPageIntent(const SmallDialogContext& context, MatrixPageIntent intent);

// Binds the page's keys for `page` and everything in it, and makes `page` one focus area: a press
// anywhere on it (still reaching the view below) leaves the focus in it.
void installMatrixPageActions(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                              QWidget* page);

}  // namespace vornakit::matrix
