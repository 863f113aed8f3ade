#pragma once
// Keeps the app's cell selection and the host's active cell in step: a selection made in the app
// scrolls its cell into view and tells the host (unless the host already has that cell); a cell the
// host reports becomes the app's selection without a word back. Also shows the clip editor pane only
// while a clip is edited.
//
// The page on screen lends its scroll state and its clip editor through matrixPageLinkProvider; the
// app's root view owns one SelectionSync for the app's lifetime:
//
//   new SelectionSync(container, rootView);   // deleted with the root view
#include <functional>
#include <memory>

#include <QObject>

#include "host_api/matrix_state.h"
#include "platform/providers.h"
#include "platform/subscription.h"

namespace vornakit::matrix {

class GridScrollState;

// What the matrix page on screen lends to the app-wide listeners.
struct MatrixPageLink {
  GridScrollState* scroll = nullptr;
  // Collapses (false) or restores (true) the clip editor pane.
  std::function<void(bool clipEdited)> showClipEditor;
};

// The page on screen's link; none while no matrix page is shown.
extern const platform::StateProvider<std::shared_ptr<MatrixPageLink>> matrixPageLinkProvider;

// Scrolls the page so that the selected cell is in view (once the body has given its pitches).
void keepSelectionVisible(GridScrollState& scroll, const host_api::CellSelection& selection);

// Sends the activate of the selection's target (matrix, column, row or slot) when the target lies in
// the current grid; nothing otherwise.
void sendActivate(platform::ProviderContainer& container, const host_api::CellSelection& selection);

class SelectionSync : public QObject {
 public:
  explicit SelectionSync(platform::ProviderContainer& container, QObject* parent = nullptr);
  ~SelectionSync() override;

 private:
  void selectionChanged(const host_api::MatrixSelection& selection);
  void hostSelectionChanged(const host_api::CellSelection& host);

  platform::ProviderContainer& container_;
  // Made in this order and released in the reverse one.
  platform::Subscription selectionWatch_;
  platform::Subscription hostSelectionWatch_;
  platform::Subscription editedClipWatch_;
};

}  // namespace vornakit::matrix
