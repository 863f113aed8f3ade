#pragma once
// A short status text on a rounded rectangle.
#include <QColor>
#include <QString>
#include <QWidget>

namespace vornakit::ui_kit {

class UiEnvironment;

// A text on a rounded rectangle; alert chips use the error-container colours.
class StatusChip : public QWidget {
 public:
  StatusChip(UiEnvironment& env, const QString& text, bool alert, QWidget* parent = nullptr);
  QColor background() const { return background_; }
  QColor foreground() const { return foreground_; }
  const QString& text() const { return text_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QColor background_;
  QColor foreground_;
};
using Chip = StatusChip;

}  // namespace vornakit::ui_kit
