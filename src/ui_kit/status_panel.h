#pragma once
// A centred status text, optionally with a progress indicator.
#include <QString>
#include <QWidget>

class QLabel;

namespace vornakit::ui_kit {

class UiEnvironment;

// A centred text, optionally with an indeterminate progress indicator.
class StatusPanel : public QWidget {
 public:
  StatusPanel(UiEnvironment& env, const QString& text, bool showProgress, QWidget* parent = nullptr);
  QString text() const;
  bool showsProgress() const { return progress_ != nullptr; }

 private:
  QLabel* label_;
  QWidget* progress_ = nullptr;
};

}  // namespace vornakit::ui_kit
