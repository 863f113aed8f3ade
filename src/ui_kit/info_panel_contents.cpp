/*
 * Stacks the first piece, which stretches, above up to two optional pieces, each wrapped in a
 * frame that supplies its margins. The frames own the optional pieces, so replacing them means
 * dropping the frames.
 */
#include "ui_kit/info_panel_contents.h"

#include <algorithm>

#include <QVBoxLayout>

#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

constexpr int kPieceSpace = 8;

}  // namespace

std::size_t warningCount(const std::vector<IssueWarning>& warnings, int severity) {
  return static_cast<std::size_t>(std::count_if(
      warnings.begin(), warnings.end(), [severity](const auto& w) { return w.severity == severity; }));
}

InfoPanelContents::InfoPanelContents(UiEnvironment& env, QWidget* firstPiece, QWidget* parent)
    : ThemedSurface(
          env, [&env](const Theme& theme) { return surfaceColorForLevel(env.uiSettings(), theme, 0); },
          parent),
      first_(firstPiece) {
  setObjectName(QStringLiteral("infoPanelContents"));
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  if (firstPiece) column_->addWidget(firstPiece, 1);
}

void InfoPanelContents::setPieces(QWidget* updateNotice, QWidget* warningsSummary) {
  // Deleting a frame also deletes the piece inside it. Deletion waits for the event loop, so the
  // frame is taken out of the layout and hidden now. A piece passed in again survives, because
  // adding it to its new frame reparents it first.
  for (const auto& frame : frames_) {
    if (!frame) continue;
    column_->removeWidget(frame);
    frame->hide();
    frame->deleteLater();
  }
  frames_.clear();
  notice_ = updateNotice;
  summary_ = warningsSummary;
  for (QWidget* piece : {updateNotice, warningsSummary}) {
    if (!piece) continue;
    auto* frame = new QWidget(this);
    auto* box = new QVBoxLayout(frame);
    box->setContentsMargins(kPieceSpace, kPieceSpace, kPieceSpace, kPieceSpace);
    box->addWidget(piece);
    column_->addWidget(frame);
    frames_.emplace_back(frame);
  }
}

}  // namespace vornakit::ui_kit
