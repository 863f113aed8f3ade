#pragma once
// The arrow that tells a scroll area can scroll further.
#include <functional>

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "ui_kit/help_item.h"

class QAbstractScrollArea;
class QScrollBar;

namespace vornakit::ui_kit {

class UiEnvironment;

enum class ScrollDirection { left, right, up, down };

// Whether the area can still scroll that way: back (left, up) above the minimum, forward below the maximum.
bool canScrollFurther(const QAbstractScrollArea* area, ScrollDirection direction);

// Where an indicator over `area` puts ink: the band of its two edge shades and the box of its arrow.
QRect scrollIndicatorShadeBand(const QRect& area, ScrollDirection direction, int edgeOffset);
QRect scrollIndicatorArrowBox(const QRect& area, ScrollDirection direction);

// Paints an indicator over `area` (what lies below is already painted); `exposed` is the part being
// painted, outside of which the glyph is not laid out.
void paintScrollIndicator(QPainter& painter, const UiEnvironment& env, const QRect& area,
                          ScrollDirection direction, const QColor& color, int edgeOffset,
                          Qt::LayoutDirection layout, const QRect& exposed);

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

// The four indicators painted by a scroll area into its own viewport, over its content. A widget laid
// over a viewport stops Qt from blitting it when it scrolls, and every pixel of a scroll is repainted.
// The area paints them after its content and, after each blit, repaints what staleAfterScroll() gives:
// the shades and arrows stay where they are while the content moves below them.
class ViewportScrollIndicators {
 public:
  using Color = std::function<QColor()>;
  ViewportScrollIndicators(UiEnvironment& env, QAbstractScrollArea* area, Color color, int edgeOffset = 0);
  ~ViewportScrollIndicators();
  ViewportScrollIndicators(const ViewportScrollIndicators&) = delete;
  ViewportScrollIndicators& operator=(const ViewportScrollIndicators&) = delete;

  bool shows(ScrollDirection direction) const;
  // Every pixel an indicator of that direction may paint, in viewport coordinates.
  QRegion inkOf(ScrollDirection direction) const;
  // Paints the shown indicators inside `region` of the viewport.
  void paint(QPainter& painter, const QRegion& region) const;
  // What a blit of the viewport by (dx, dy) left wrong. A shade along the scrolling direction is the
  // same all along its edge and blits right; only its arrow moved.
  QRegion staleAfterScroll(int dx, int dy);

 private:
  // The ink of the directions whose visibility changed since the last call.
  QRegion takeToggled();

  UiEnvironment& env_;
  QPointer<QAbstractScrollArea> area_;
  Color color_;
  int edgeOffset_;
  // Shown per direction, as last painted.
  bool shown_[4] = {};
  std::vector<QMetaObject::Connection> connections_;
};

}  // namespace vornakit::ui_kit
