/*
 * Assembles the main window's content: a title bar on top, a navigation bar at the side, and the
 * startup gate around the routed pages. The constructor registers the page views before the router
 * is first read, then builds the widgets and subscribes to settings, look and scheduled
 * recordings. Settings and look changes both end in applySettings. Key presses arrive through an
 * application-wide event filter, which picks those meant for this window and passes them to
 * handleKey, where the page's shortcuts come before the frame's own.
 */
#include "app/frame/main_frame.h"

#include "app/pages/clip_launcher_gate.h"

#include <cmath>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/dialogs/about_dialog.h"
#include "app/frame/help_menu.h"
#include "app/frame/instance_actions.h"
#include "app/frame/nav_bar.h"
#include "app/frame/notification_toast.h"
#include "app/frame/title_bar.h"
#include "app/pages/home_page.h"
#include "app/pages/side_pane.h"
#include "app/startup/startup_gate_view.h"
#include "app/theme/app_theme.h"
#include "app/window/window_state.h"
#include "controllers/projection/projection_page.h"
#include "controllers/projection/projection_viewer.h"
#include "host_api/connection_providers.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "host_api/service_providers.h"
#include "inspectors/matrix_start_timing_picker.h"
#include "inspectors/track_panel.h"
#include "matrix/master_output_cell.h"
#include "matrix/matrix_page.h"
#include "matrix/transport_toolbar.h"
#include "ui_kit/app_settings_state.h"
#include "ui_kit/info_panel.h"
#include "ui_kit/shortcut_keys.h"
#include "ui_kit/split_pane_state.h"
#include "ui_kit/styling.h"
#include "ui_kit/styling_views.h"
#include "ui_kit/themed_dialog.h"

namespace vornakit::app {

namespace {

QWidget* settingsPlaceholder() {
  auto* label = new QLabel(QStringLiteral("Settings"));
  label->setAlignment(Qt::AlignCenter);
  label->setObjectName(QStringLiteral("settingsPagePlaceholder"));
  return label;
}

}  // namespace

PageViews shellPageViews(ui_kit::UiEnvironment& env, platform::ProviderContainer& container) {
  // Works on a copy of the registered views: pages not replaced below keep the view they had. The
  // lambdas store pointers, so the environment and the container must outlive the views.
  PageViews views = *container.read(pageViewsProvider);
  views.home = [env = &env, container = &container] { return buildHomePage(*env, *container); };
  views.projection = [env = &env, container = &container](const ProjectionLocation&) -> QWidget* {
    controllers::projection::installProjectionViewer(*env, *container);
    return new controllers::projection::ProjectionPage(*env, *container);
  };
  views.rondelay = [env = &env, container = &container](const RondelayLocation& location) -> QWidget* {
    // The gate receives a function rather than a finished widget, so the matrix page is not built
    // until the gate calls for it. The places inside are factories too, handed on to the page.
    return new ClipLauncherGateView(*env, *container, location.instanceKeyOrId, [env, container]() -> QWidget* {
      matrix::MatrixPagePlaces places;
      places.sideArea = [env, container] { return new SidePane(*env, *container); };
      places.trackPanel = [env, container](host_api::ColumnEntry& column, host_api::TrackLiveState*,
                                           std::int64_t) -> QWidget* {
        return new inspectors::ColumnTrackPanel(*env, *container, column);
      };
      places.mainOutput = [env, container]() -> QWidget* {
        return new matrix::MasterOutputCell(*env, *container, inspectors::trackPanelFactory());
      };
      places.toolbar = [env, container]() -> QWidget* {
        matrix::TransportToolbarParts parts;
        parts.startTimingPicker = [](ui_kit::UiEnvironment& e, platform::ProviderContainer& c) -> QWidget* {
          auto* picker = new inspectors::MatrixStartTimingPicker(e, c);
          picker->setFixedWidth(static_cast<int>(std::lround(e.scaled(130))));
          return picker;
        };
        return new matrix::TransportToolbar(*env, *container, std::move(parts));
      };
      return new matrix::ContentColumnView(*env, *container, std::move(places));
    });
  };
  return views;
}

MainFrame::MainFrame(ui_kit::UiEnvironment& env, platform::ProviderContainer& container,
                     platform::WindowFacade* window, MainFrameOptions options, QWidget* parent)
    : QWidget(parent), env_(env), container_(container), window_(window), options_(std::move(options)) {
  setObjectName(QStringLiteral("mainFrame"));
  if (window) window->window()->setWindowTitle(QStringLiteral("Vornakit"));
  theme_ = std::make_unique<AppThemeBinding>(env, container, options_.systemPrefersDark);

  // The app's router, with the shell's pages unless it was built before (then with its own views).
  if (!container.exists(routerProvider)) {
    // Has to happen before the read below, since a router that does not exist yet is created by
    // that read and takes its pages from this provider.
    container.set(pageViewsProvider, std::make_shared<const PageViews>(shellPageViews(env, container)));
  }
  router_ = container.read(routerProvider);

  // Title bar and navigation bar open dialogs through these callbacks, so the decision which
  // dialog appears stays in the frame.
  FrameDialogs dialogs{[this] { openSettings(); }, [this] { openInstancePicker(); }, [this] { openAbout(); }};
  titleBar_ = new TitleBar(env, container, window, dialogs);
  navBar_ = new NavBar(env, container, [this] { openInstancePicker(); });
  // Captured by value, so the gate can build the router view later without going through the
  // frame.
  auto router = router_;
  gate_ = new StartupGateView(env, container, [router] { return new platform::RouterView(*router); });

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new ui_kit::TitleBarArea(env, titleBar_, &recordingScheduled_));
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  body->addWidget(navBar_);
  body->addWidget(gate_, 1);
  column->addLayout(body, 1);

  toasts_ = new ToastHost(env, container, this);

  // Keeps the global update subscription alive while the app runs.
  watches_.push_back(container.listen(host_api::backboneServiceProvider, [](const auto&) {}));
  watches_.push_back(
      container.listen(ui_kit::settingsStateProvider, [this](const auto&) { applySettings(); }));
  // The title bar area needs to know only whether anything is scheduled, so the set is reduced to
  // a flag.
  watches_.push_back(container.listen(
      host_api::scheduledRecordingSlotsProvider,
      [this](const host_api::SlotAddressSet& slots) { recordingScheduled_.set(!slots.empty()); }, true));
  watches_.push_back(env.watchLook([this] { applySettings(); }));
  // Sets the initial state. It uses navBar_, so it cannot run before the widgets above exist.
  applySettings();
  // Installed on the application so that shortcuts work whichever widget in the window has the
  // focus; the filter sees a key before that widget does.
  qApp->installEventFilter(this);
  // Text fields tell the current matrix's host while they take text (nothing goes over gRPC).
  env.textEntryModeSink = [&container](bool isInTextEntryMode) {
    host_api::setAppIsInTextEntryMode(host_api::matrixCommandContext(container), isInTextEntryMode);
  };
}

MainFrame::~MainFrame() {
  // The sink refers to the container and is stored in an environment the frame does not own, so it
  // must not stay behind.
  env_.textEntryModeSink = nullptr;
  qApp->removeEventFilter(this);
}

void MainFrame::applySettings() {
  navBar_->setVisible(container_.read(ui_kit::settingsStateProvider).main.showNavBar);
  const auto& theme = env_.currentTheme();
  ui_kit::applyThemePalette(this, theme);
  // The window is optional; without one the frame just paints its own background.
  if (window_) window_->setBackgroundColor(theme.background);
  update();
}

void MainFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), env_.currentTheme().background);
}

void MainFrame::openSettings() {
  // Three levels: a callback replaces the whole dialog, a page factory supplies only its content,
  // and without either a placeholder is shown.
  if (options_.openSettings) {
    options_.openSettings(this);
    return;
  }
  QWidget* content = options_.settingsPage ? options_.settingsPage() : settingsPlaceholder();
  auto* dialog = new ui_kit::DialogFrame(env_, QStringLiteral("Settings"), content, {}, this, 800,
                                         ui_kit::DialogBarrier::transparent);
  dialog->setObjectName(QStringLiteral("settingsDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void MainFrame::openInstancePicker() {
  // In embedded mode the request is silently ignored.
  if (host_api::isEmbeddedMode(container_)) return;
  // The qualifier is needed: the member function of the same name hides the free one.
  app::openInstancePicker(env_, container_, this);
}

void MainFrame::openAbout() {
  createAboutDialog(env_, this)->open();
}

// Returns true when the key is used up, even if nothing visible happened. `event` may be null; the
// undo and redo bindings then cannot match.
bool MainFrame::handleKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, const QKeyEvent* event) {
  // The keypad flag is ignored, so a key on the numeric pad counts as pressed without modifiers.
  const bool plain = (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && key == Qt::Key_F1) {
    openHoveredHelp(env_);
    return true;
  }
  // Placed after F1 and before everything else: letters typed into a text field must not trigger
  // shortcuts, but help still works there.
  if (ui_kit::isTextEntry(QApplication::focusWidget())) return false;

  // The page's bindings come first: they replace the frame's for the same key.
  const ui_kit::TitleBarContribution& page = titleBar_->contribution();
  for (const ui_kit::KeyBinding& binding : page.shortcuts) {
    bool matches = false;
    switch (binding.match) {
      case ui_kit::KeyBinding::Match::key:
        // Single keys must come without modifiers. Undo and redo are compared with the platform's
        // standard sequences, which include modifiers.
        matches = plain && key == binding.key;
        break;
      case ui_kit::KeyBinding::Match::undo:
        matches = event && event->matches(QKeySequence::Undo);
        break;
      case ui_kit::KeyBinding::Match::redo:
        matches = event && event->matches(QKeySequence::Redo);
        break;
    }
    if (!matches) continue;
    // Holding a key down does not run the action again, yet the key is still used up, so it cannot
    // fall through to a frame shortcut.
    if (autoRepeat && !binding.repeats) return true;
    if (auto it = page.actions.find(binding.intent); it != page.actions.end() && it->second) {
      // The action may change the page and with it the contribution that `page` refers to; the
      // copy stays valid, and the function returns without touching the binding again.
      auto run = it->second;
      run();
    }
    // A bound key whose intent has no action is used up as well.
    return true;
  }
  if (!plain) return false;
  if (key == Qt::Key_Escape) {
    if (host_api::isEmbeddedMode(container_) &&
        container_.read(ui_kit::settingsStateProvider).main.hideWindowOnEscapeInEmbeddedMode) {
      hideApp(container_);
      return true;
    }
    // Otherwise Escape is left to the focused widget.
    return false;
  }
  if (key == Qt::Key_F) {
    // Auto-repeat would switch full screen on and off while F is held. The key is used up even
    // when there is no window.
    if (!autoRepeat && window_) toggleFullScreen(container_, *window_);
    return true;
  }
  return false;
}

bool MainFrame::isOpenedOverFrame(const QWidget* widget) const {
  // Crosses window boundaries: a dialog's parent chain leads to the frame that opened it.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == this || w == window()) return true;
  }
  return false;
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  // This runs for every event of the application, so anything but a key press leaves at once.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // Qt also delivers a key press to the native window object, which is not a widget. The cast
  // gives null there, and the press is handled when it reaches the widget.
  auto* target = qobject_cast<QWidget*>(watched);
  auto* key = static_cast<QKeyEvent*>(event);
  // F1 belongs to the whole app: it also opens the help of a control in a dialog opened over the frame
  // (the settings rows carry help items too).
  if (target && key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      isOpenedOverFrame(target)) {
    openHoveredHelp(env_);
    return true;
  }
  // The other keys only in the frame's window, not in dialogs above it.
  if (!target || (target != this && !isAncestorOf(target) && target != window())) {
    // isAncestorOf does not look past the window boundary, unlike isOpenedOverFrame, so keys
    // pressed in a dialog that belongs to the frame leave here.
    return QWidget::eventFilter(watched, event);
  }
  // Returning true stops the event before the focused widget gets it.
  if (handleKey(key->key(), key->modifiers(), key->isAutoRepeat(), key)) return true;
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornakit::app
