#pragma once
// The frame of an inspector panel in the side pane: a title line above the panel's sections. A panel
// edits one playback or recording half of what it inspects, or the whole of it (no kind).
#include <optional>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/subscription.h"

class QLabel;
class QVBoxLayout;

namespace vornakit::ui_kit {
class UiEnvironment;
}

namespace vornakit::inspectors {

enum class InspectorPanelKind { playback, recording };

class InspectorPanel : public QWidget {
 public:
  InspectorPanel(ui_kit::UiEnvironment& env, QString title, std::optional<InspectorPanelKind> kind,
                 QWidget* parent = nullptr);

  QString title() const;
  std::optional<InspectorPanelKind> kind() const { return kind_; }
  // Where the panel's sections go, top to bottom.
  QVBoxLayout* body() const { return body_; }

 protected:
  ui_kit::UiEnvironment& env_;

 private:
  std::optional<InspectorPanelKind> kind_;
  QLabel* title_;
  QVBoxLayout* body_;
  platform::Subscription lookWatch_;
};

// Takes a view out quietly: its editors lose the focus as they go, which must not count as an edit
// (a caller that passes `quiet` ignores what they report while it is set).
void retireView(QWidget* view, bool* quiet = nullptr);

}  // namespace vornakit::inspectors
