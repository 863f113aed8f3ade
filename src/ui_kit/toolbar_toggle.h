#pragma once
// The small "Toolbar" tile below the title bar's info label: drawn on or off by showToolbar of the
// main settings; a press flips that setting through the app settings state.
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/state_container.h"
#include "platform/subscription.h"
#include "ui_kit/ui_environment.h"

class QPainter;

namespace vornakit::ui_kit {

// A pane tile as the toolbar toggles draw it: outlined, filled while on, the title centred (shrunk a
// little and elided where the tile is narrow).
void paintPaneTile(QPainter& painter, const UiEnvironment& env, const QRect& rect, bool on,
                   const QString& title);

class ToolbarToggle : public QWidget {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 14;

  ToolbarToggle(UiEnvironment& env, platform::ProviderContainer& container, QWidget* parent = nullptr);
  bool isOn() const { return on_; }
  void toggle();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  UiEnvironment& env_;
  platform::ProviderContainer& container_;
  bool on_ = true;
  platform::Subscription settingsWatch_;
  platform::Subscription lookWatch_;
};

}  // namespace vornakit::ui_kit
