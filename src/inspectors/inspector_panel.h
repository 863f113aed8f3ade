#pragma once
// The frame of one inspector panel in the side pane: a heading with the panel's title (after a play or
// record mark for the playback and recording halves of a settings pair), then the panel's sections.
#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui_kit/property_rows.h"

#include "platform/subscription.h"

class QLabel;
class QVBoxLayout;

namespace vornakit::inspectors {

enum class InspectorPanelKind { none, playback, recording };

// One section of a panel: what it shows, as text, and how to build it. A section whose text is the
// one it was built with is kept as it is.
struct PanelSectionPlan {
  std::string signature;
  std::function<ui_kit::PropertySection()> build;
};

class InspectorPanel : public QWidget {
 public:
  InspectorPanel(ui_kit::UiEnvironment& env, const QString& title, InspectorPanelKind kind,
                 QWidget* parent = nullptr);
  QString title() const;
  void setTitle(const QString& title);
  InspectorPanelKind kind() const { return kind_; }
  // The mark before the title; null for a panel of no kind.
  QLabel* kindMark() const { return mark_; }
  // Where the panel's sections go, top to bottom.
  QVBoxLayout* body() const { return body_; }
  // Shows these sections: only those whose signature changed are built again, in their place; a
  // focused text field that is built again keeps what the user is typing.
  void setSections(std::vector<PanelSectionPlan> plans);
  // True while setSections runs: a field that loses the focus then reports no edit (handlers check it).
  bool isRebuilding() const { return rebuilding_; }
  // The sections in the body, top to bottom.
  std::vector<ui_kit::PropertySectionView*> sections() const;

 protected:
  ui_kit::UiEnvironment& env_;

 private:
  void restyle();

  InspectorPanelKind kind_;
  QLabel* mark_ = nullptr;
  QLabel* title_ = nullptr;
  QVBoxLayout* body_ = nullptr;
  struct Shown {
    std::string signature;
    QPointer<ui_kit::PropertySectionView> view;
  };
  std::vector<Shown> shown_;
  bool rebuilding_ = false;
  platform::Subscription lookWatch_;
};

// Takes a view out quietly: its editors lose the focus as they go, which must not count as an edit
// (a caller that passes `quiet` ignores what they report while it is set).
void retireView(QWidget* view, bool* quiet = nullptr);

}  // namespace vornakit::inspectors
