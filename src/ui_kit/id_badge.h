#pragma once
// A small box with a short id.
#include <QString>
#include <QWidget>

namespace vornakit::ui_kit {

class UiEnvironment;

// A small box with a short text (25 by 25 in the instance list).
class IdBadge : public QWidget {
 public:
  IdBadge(UiEnvironment& env, QString text, int side = 25, QWidget* parent = nullptr);
  const QString& text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
  QString text_;
};

}  // namespace vornakit::ui_kit
