#pragma once
// The main window's frame, the root view of the app: the title bar on top, the navigation rail at the
// left (while showNavBar is on) and the routed page behind the start-up gate; the frame's keyboard
// shortcuts, the notification toasts, and the theme kept in step with the settings.
//
//   UiEnvironment env;                         // after the QApplication and registerBundledFonts()
//   auto* frame = new MainFrame(env, container, &WindowFacade::instance(),
//                               {[&](QWidget* parent) { openSettingsDialog(env, container, parent); }});
//   WindowFacade::instance().setContent(frame);
//
// The container carries host_api::updateApplierOverrides(). The frame shows routerProvider's router,
// giving it shellPageViews() unless it was built before (then with the page views it was built with).
#include <functional>
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/pages/routes.h"
#include "platform/router.h"
#include "platform/state_container.h"
#include "platform/subscription.h"
#include "platform/window_facade.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {

class AppThemeBinding;
class NavBar;
class StartupGateView;
class TitleBar;
class ToastHost;

// The page views with the shell's home page (the other pages as pageViewsProvider gives them).
PageViews shellPageViews(ui_kit::UiEnvironment& env, platform::ProviderContainer& container);

struct MainFrameOptions {
  // Opens the "Settings" dialog over the frame; without it a dialog with `settingsPage` (or a
  // placeholder) opens.
  std::function<void(QWidget* parent)> openSettings;
  std::function<QWidget*()> settingsPage;
  // The system's dark mode for "system"; none reads it from the desktop.
  std::optional<bool> systemPrefersDark;
};

class MainFrame : public QWidget {
 public:
  // `window` may be null in tests of the parts that do not act on the window. The environment, the
  // container and the window must outlive the frame.
  MainFrame(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
            platform::WindowFacade* window, MainFrameOptions options = {}, QWidget* parent = nullptr);
  ~MainFrame() override;

  TitleBar* titleBar() const { return titleBar_; }
  NavBar* navBar() const { return navBar_; }
  StartupGateView* gate() const { return gate_; }
  ToastHost* toasts() const { return toasts_; }
  AppThemeBinding& theme() const { return *theme_; }
  platform::Router& router() const { return *router_; }

  void openSettings();
  void openInstancePicker();
  void openAbout();

  // Runs the frame's or the page's binding of a key press; true when one ran.
  bool handleKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                 const class QKeyEvent* event = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void applySettings();
  // The widget is in the frame's window or in a dialog opened over it.
  bool isOpenedOverFrame(const QWidget* widget) const;

  ui_kit::UiEnvironment& env_;
  platform::ProviderContainer& container_;
  QPointer<platform::WindowFacade> window_;
  MainFrameOptions options_;
  std::unique_ptr<AppThemeBinding> theme_;
  std::shared_ptr<platform::Router> router_;
  TitleBar* titleBar_ = nullptr;
  NavBar* navBar_ = nullptr;
  StartupGateView* gate_ = nullptr;
  ToastHost* toasts_ = nullptr;
  platform::ObservableValue<bool> recordingScheduled_{false};
  std::vector<platform::Subscription> watches_;
};

}  // namespace vornakit::app
