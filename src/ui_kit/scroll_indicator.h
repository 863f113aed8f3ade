#pragma once
// The arrow that tells a scroll area can scroll further.
#include <QColor>
#include <QPointer>
#include <QWidget>

#include "ui_kit/help_item.h"

class QAbstractScrollArea;
class QScrollBar;

namespace vornakit::ui_kit {

class UiEnvironment;

enum class ScrollDirection { left, right, up, down };

// Shows an arrow (and edge shades) while the scroll area can still scroll that way.
class ScrollIndicator : public QWidget {
 public:
  ScrollIndicator(UiEnvironment& env, QAbstractScrollArea* area, ScrollDirection direction, QColor color,
                  int edgeOffset, QWidget* parent = nullptr);
  // Whether it is shown for the area's current scroll position.
  bool shouldShow() const;
  static HelpItem helpItem();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  QScrollBar* bar() const;

  UiEnvironment& env_;
  QPointer<QAbstractScrollArea> area_;
  ScrollDirection direction_;
  QColor color_;
  int edgeOffset_;
};

}  // namespace vornakit::ui_kit
