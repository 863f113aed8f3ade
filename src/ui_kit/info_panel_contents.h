#pragma once
// What the side pane's info panel shows, top to bottom: its first piece, which takes the height the
// others leave; the update notice, while an update is available; the warnings summary, while there is
// one. The notice and the summary have 8 of space on every side; all of it lies on the panel surface.
//
//   auto* panel = new InfoPanelContents(env, helpPanel);
//   panel->setPieces(updateButton, warningsButton);  // either may be null; the panel takes them over
#include <cstddef>
#include <vector>

#include <QPointer>

#include "ui_kit/message_panel.h"
#include "ui_kit/themed_surface.h"

class QVBoxLayout;

namespace vornakit::ui_kit {

inline constexpr int kSeverityLow = 0;
inline constexpr int kSeverityMedium = 1;
inline constexpr int kSeverityHigh = 2;

// How many of the warnings have the severity.
std::size_t warningCount(const std::vector<IssueWarning>& warnings, int severity);

class InfoPanelContents : public ThemedSurface {
 public:
  InfoPanelContents(UiEnvironment& env, QWidget* firstPiece, QWidget* parent = nullptr);

  // Replaces the update notice and the warnings summary.
  void setPieces(QWidget* updateNotice, QWidget* warningsSummary);
  QWidget* firstPiece() const { return first_; }
  QWidget* updateNotice() const { return notice_; }
  QWidget* warningsSummary() const { return summary_; }

 private:
  QVBoxLayout* column_;
  QPointer<QWidget> first_;
  QPointer<QWidget> notice_;
  QPointer<QWidget> summary_;
  std::vector<QPointer<QWidget>> frames_;
};

}  // namespace vornakit::ui_kit
