#pragma once
// The custom title bar's layout.
#include <QPoint>
#include <QWidget>
#include <vector>

namespace vornakit::ui_kit {

class UiEnvironment;

// The custom title bar: left controls, the centre title (also the window's drag area) and right controls.
class TitleBarView : public QWidget {
 public:
  TitleBarView(UiEnvironment& env, const std::vector<QWidget*>& left, QWidget* title,
               const std::vector<QWidget*>& right, bool titleFromPage, QWidget* parent = nullptr);
  QWidget* titleView() const { return title_; }
  bool titleFromPage() const { return titleFromPage_; }
  // Dragging the title moves the window.
  bool isDragArea(const QPoint& local) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* title_;
  bool titleFromPage_;
};

}  // namespace vornakit::ui_kit
