/*
 * Shows an editor for the matrix's start timing and keeps it in step with the host. The
 * constructor subscribes to the matrix settings and builds the first editor; later notifications
 * run the same refresh(), which swaps in a new editor when the timing has changed. A choice leaves
 * through sendMatrixStartTiming and does not touch the editor directly.
 */
#include "inspectors/matrix_start_timing_picker.h"

#include <QHBoxLayout>

#include "host_api/matrix_state.h"
#include "inspectors/clip_option_selectors.h"
#include "matrix/transport_toolbar.h"
#include "model/json_io.h"

namespace vornakit::inspectors {

MatrixStartTimingPicker::MatrixStartTimingPicker(ui_kit::UiEnvironment& env,
                                                 platform::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), env_(env), container_(container) {
  setObjectName(QStringLiteral("matrixStartTimingPicker"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  watcher_.watch(container, host_api::matrixSettingsProvider);
  refresh();
}

void MatrixStartTimingPicker::refresh() {
  const auto timing = container_.read(host_api::matrixSettingsProvider).clipPlaySettings.startTiming;
  // Only a new timing replaces the editor: an open drop-down survives the host's other updates.
  const auto text = model::toJsonText(timing);
  if (editor_ && text == shown_) return;
  shown_ = text;
  auto* container = &container_;
  const auto selector = startTimingSelector(
      OptionalStartTiming{timing}, false,
      [container](const OptionalStartTiming& chosen) {
        // The false passed above goes with having no inherited choice, and an empty choice sends
        // nothing.
        if (chosen) matrix::sendMatrixStartTiming(*container, *chosen);
      },
      SelectorViews{&env_, &container_});
  auto* next = ui_kit::valueEditorView(env_, selector.valueOptions(), editorKindOf(selector.kind), false);
  if (editor_) {
    layout()->replaceWidget(editor_, next);
    // Deletion waits for the event loop, so an editor whose own handler led here is not destroyed
    // under it.
    editor_->deleteLater();
  } else {
    layout()->addWidget(next);
  }
  editor_ = next;
}

}  // namespace vornakit::inspectors
