/*
 * Lays out left controls, a title that takes the spare width and right controls in one row, and
 * turns a left press on the title into a system window move.
 */
#include "ui_kit/title_bar_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QWindow>

namespace vornakit::ui_kit {

// A null title is replaced by an empty widget, so there is still an area to drag.
TitleBarView::TitleBarView(UiEnvironment&, const std::vector<QWidget*>& left, QWidget* title,
                           const std::vector<QWidget*>& right, bool titleFromPage, QWidget* parent)
    : QWidget(parent), title_(title ? title : new QWidget()), titleFromPage_(titleFromPage) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  for (QWidget* w : left) row->addWidget(w);
  row->addWidget(title_, 1);
  for (QWidget* w : right) row->addWidget(w);
  title_->installEventFilter(this);
}

bool TitleBarView::isDragArea(const QPoint& local) const {
  return title_->geometry().contains(local);
}

bool TitleBarView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == title_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
      // There is no handle before the native window exists; the press then moves nothing.
      if (QWindow* handle = window()->windowHandle()) handle->startSystemMove();
    }
  }
  // The press is not consumed, so the title view still receives it.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornakit::ui_kit
