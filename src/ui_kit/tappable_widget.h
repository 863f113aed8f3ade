#pragma once
// A painted control that tracks hovering and runs an action on a primary click inside it, the shape that
// tiles, entries, cards and small buttons share.
#include <functional>

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

namespace vornakit::ui_kit {

class TappableWidget : public QWidget {
 public:
  explicit TappableWidget(std::function<void()> onTap, QWidget* parent = nullptr)
      : QWidget(parent), onTap_(std::move(onTap)) {
    setAttribute(Qt::WA_Hover);
    if (onTap_) setCursor(Qt::PointingHandCursor);
  }
  bool isHovered() const { return hovered_; }
  bool isTappable() const { return static_cast<bool>(onTap_); }

 protected:
  // Called after the hovered flag changed; repaints by default.
  virtual void hoverChanged() { update(); }
  void enterEvent(QEnterEvent* event) override {
    hovered_ = true;
    hoverChanged();
    QWidget::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    hovered_ = false;
    hoverChanged();
    QWidget::leaveEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onTap_)
      event->accept();
    else
      QWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && onTap_ && rect().contains(event->position().toPoint())) {
      onTap_();
      return;
    }
    QWidget::mouseReleaseEvent(event);
  }

  std::function<void()> onTap_;

 private:
  bool hovered_ = false;
};

}  // namespace vornakit::ui_kit
