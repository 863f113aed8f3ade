/*
 * Stores the window's bounds and full-screen flag with the host and turns window events into app
 * state. applyHostWindowState() connects to the host and reads the stored state; when embedded,
 * saves follow before full screen is entered and when the window closes.
 * lastWindowedBoundsProvider links the two: loading usable bounds and saving a windowed state fill
 * it, and a full-screen save falls back on it when the host's copy cannot be read. The callbacks
 * refer to the container and the window without owning them, so both must outlive pending replies
 * and timers.
 */
#include "app/window/window_state.h"

#include <QTimer>
#include <stdexcept>

#include "app/window/window_geometry.h"
#include "generated/commands.pb.h"
#include "host_api/connection_providers.h"
#include "host_api/embedded_host_bridge.h"
#include "host_api/instance_commands.h"
#include "model/json_io_impl.h"
#include "platform/logger.h"

namespace vornakit::app {

VORNAKIT_INSTANTIATE_DOCUMENTS(WindowBounds, InstanceAppSettings)
namespace {

using platform::Future;
using platform::Promise;
using platform::ProviderContainer;
using Done = std::monostate;

class WindowStateTimeout : public std::runtime_error {
 public:
  WindowStateTimeout() : std::runtime_error("The host did not answer the window-state query in time") {}
};

// The outcome of `future`, or a time-out error once `timeout` has passed.
template <class T>
Future<T> withTimeout(const Future<T>& future, std::chrono::milliseconds timeout, QObject* context) {
  // An answer does not stop the timer, and the time-out does not cancel the query, so both
  // callbacks can reach this promise. The function counts on the first outcome being the one that
  // stands.
  Promise<T> promise;
  auto result = promise.future();
  future.whenComplete(context,
                      [promise](const platform::AsyncValue<T>& outcome) { promise.complete(outcome); });
  // Passing `context` ties the timer to that object: once it is destroyed, the callback no longer
  // runs.
  QTimer::singleShot(timeout, context,
                     [promise] { promise.setError(std::make_exception_ptr(WindowStateTimeout())); });
  return result;
}

void sendWindowState(ProviderContainer& container, const InstanceAppSettings& settings) {
  // Sending comes first, so an exception here leaves the remembered bounds as they were.
  host_api::setCustomInstanceData(host_api::instanceCommandContext(container), kWindowStateKey,
                                  instanceAppSettingsText(settings));
  // A save without bounds must not wipe the remembered ones, and a full-screen save merely passes
  // older bounds on.
  if (settings.windowBounds && !settings.fullScreen) {
    container.set(lastWindowedBoundsProvider, settings.windowBounds);
  }
}

}  // namespace

InstanceAppSettings readInstanceAppSettings(std::string_view json) {
  return model::readJsonText<InstanceAppSettings>(json);
}

std::string instanceAppSettingsText(const InstanceAppSettings& settings) {
  return model::toJsonText(settings);
}

// The window counts as focused until a blur event says otherwise.
const platform::StateProvider<bool> windowFocusedProvider{"windowFocusedProvider", [] { return true; }};
// Empty means that no full-screen event has arrived yet, which differs from a known windowed
// state.
const platform::StateProvider<std::optional<bool>> windowFullScreenProvider{
    "windowFullScreenProvider", [] { return std::optional<bool>{}; }};
const platform::StateProvider<std::optional<WindowBounds>> lastWindowedBoundsProvider{
    "lastWindowedBoundsProvider", [] { return std::optional<WindowBounds>{}; }};

// Keeps two cases apart: an empty value when the host has no state, and an error when the query
// fails or takes too long. saveWindowState() depends on the difference, as only the error makes it
// use the remembered bounds.
Future<std::optional<InstanceAppSettings>> loadWindowState(ProviderContainer& container) {
  auto reply = host_api::customInstanceDataQuery(container, kWindowStateKey);
  return withTimeout(reply, kWindowStateQueryTimeout, container.context())
      .then(container.context(),
            [](const std::optional<std::string>& data) -> std::optional<InstanceAppSettings> {
              if (!data) return std::nullopt;
              return readInstanceAppSettings(*data);
            });
}

// The windowed case sends at once, and an exception leaves the function directly. The full-screen
// case has to ask the host first and reports through the future. Success means that the command
// was handed over, not that the host confirmed it.
Future<Done> saveWindowState(ProviderContainer& container, platform::WindowFacade& window) {
  if (!window.isFullScreen()) {
    sendWindowState(container, InstanceAppSettings{toWindowBounds(window.bounds()), false});
    return Future<Done>::ready({});
  }
  // In full screen the window's own bounds are the screen's: keep the windowed ones stored before.
  Promise<Done> done;
  auto result = done.future();
  loadWindowState(container).whenComplete(
      container.context(),
      [&container, done](const platform::AsyncValue<std::optional<InstanceAppSettings>>& stored) {
        std::optional<WindowBounds> bounds;
        // There are two levels here: the pointer is null when loading failed, and the optional
        // behind it is empty when the host has no state. In the second case full screen is saved
        // without bounds.
        if (const auto* value = stored.valueOrNull()) {
          if (*value) bounds = (*value)->windowBounds;
        } else {
          platform::Logger::root().warning("Saving the window state with the bounds known to this run: " +
                                           stored.errorText());
          bounds = container.read(lastWindowedBoundsProvider);
        }
        // The caller waits on the future, so an exception has to become its error. Otherwise
        // closeApp() would get no outcome and would not go on to close.
        try {
          sendWindowState(container, InstanceAppSettings{bounds, true});
          done.setValue({});
        } catch (...) {
          done.setError(std::current_exception());
        }
      });
  return result;
}

Future<CommandLineResult> applyHostWindowState(ProviderContainer& container, platform::WindowFacade& window,
                                               const host_api::EmbeddedConnection& connection,
                                               const VornakitEmbeddingChannel* channel,
                                               CommandLineResult result) {
  // The mode and the bridge come before loadWindowState(), whose query needs the connection to the
  // host. The future yields a result even when that query fails, so the start-up waits no longer
  // than the time-out.
  host_api::activateEmbeddedMode(connection, channel);
  host_api::connectEmbeddedBridge(container);
  // With closing held back, the close event leaves AppWindowListener time to save the state and to
  // ask the host to close the app.
  window.setPreventClose(true);
  Promise<CommandLineResult> done;
  auto future = done.future();
  loadWindowState(container).whenComplete(
      container.context(),
      [&container, &window, done,
       result](const platform::AsyncValue<std::optional<InstanceAppSettings>>& stored) mutable {
        if (stored.hasError()) {
          // Start without the stored state rather than not at all.
          platform::Logger::root().warning("Couldn't read the window state from the host: " +
                                           stored.errorText());
        } else if (const auto& settings = stored.value(); settings && settings->windowBounds) {
          const WindowBounds bounds = *settings->windowBounds;
          // The stored full-screen flag counts only together with usable bounds. With a single
          // display of 1920 x 1080 at the origin, bounds at x = 2500 are refused, and `result`
          // keeps the bounds and flag it came with.
          if (areUsableHostBounds(bounds, platform::allDisplays())) {
            result.hostWindowBounds = bounds;
            window.setBounds(toRect(bounds));
            result.hostFullScreen = settings->fullScreen;
            // Gives a later full-screen save its windowed bounds even if the host does not answer
            // then.
            container.set(lastWindowedBoundsProvider, std::optional<WindowBounds>(bounds));
          }
        }
        done.setValue(result);
      });
  return future;
}

Future<Done> toggleFullScreen(ProviderContainer& container, platform::WindowFacade& window) {
  const bool target = !window.isFullScreen();
  const bool embedded = host_api::isEmbeddedMode(container);
  if (target && embedded) {
    // Entering full screen waits for the save, because afterwards window.bounds() would describe
    // the screen. As the window is still windowed here, saveWindowState() takes its direct path.
    return saveWindowState(container, window).then(window.window(), [&window](const Done&) {
      window.setFullScreen(true);
    });
  }
  window.setFullScreen(target);
  if (!target && embedded) window.focus();
  return Future<Done>::ready({});
}

AppWindowListener::AppWindowListener(ProviderContainer& container, platform::WindowFacade& window)
    : container_(container), window_(window) {}

platform::Subscription AppWindowListener::attach(ProviderContainer& container,
                                                 platform::WindowFacade& window) {
  // The callback owns the listener, so the caller keeps just the subscription.
  auto listener = std::make_shared<AppWindowListener>(container, window);
  return window.listen([listener](platform::WindowEvent event) { listener->onWindowEvent(event); });
}

void AppWindowListener::onWindowEvent(platform::WindowEvent event) {
  using platform::WindowEvent;
  switch (event) {
    case WindowEvent::focus:
      container_.set(windowFocusedProvider, true);
      break;
    case WindowEvent::blur:
      container_.set(windowFocusedProvider, false);
      break;
    case WindowEvent::enterFullScreen:
      container_.set(windowFullScreenProvider, std::optional<bool>(true));
      break;
    case WindowEvent::leaveFullScreen:
      container_.set(windowFullScreenProvider, std::optional<bool>(false));
      break;
    case WindowEvent::close:
      // The flag ignores further close events while a save is pending, so one closing sends one
      // request. Outside embedded mode the event is left alone here.
      if (host_api::isEmbeddedMode(container_) && !*closing_) closeApp();
      break;
    default:
      break;
  }
}

void AppWindowListener::closeApp() {
  *closing_ = true;
  auto& container = container_;
  // The callbacks hold this pointer and the container instead of `this`, so they do not need the
  // listener to exist when they run.
  auto closing = closing_;
  saveWindowState(container_, window_)
      .whenComplete(container_.context(), [&container, closing](const platform::AsyncValue<Done>& saved) {
        if (saved.hasError()) {
          platform::Logger::root().warning("Couldn't save the window state: " + saved.errorText());
        }
        // The host closes the app; a failed save must not keep the window open.
        QTimer::singleShot(kCloseAppDelay, container.context(), [&container, closing] {
          *closing = false;
          // The flag is already cleared at this point, so if the host leaves the window open, the
          // next close event starts a new save and request.
          host_api::triggerInstance(host_api::instanceCommandContext(container),
                                    generated::TRIGGER_INSTANCE_ACTION_CLOSE_APP);
        });
      });
}

}  // namespace vornakit::app
