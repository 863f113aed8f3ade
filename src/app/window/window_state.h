#pragma once
// The window's focus and full-screen state, and, in embedded mode, its bounds and full-screen flag
// kept in the host per plug-in instance (custom instance data under the key "app"), so that the
// window reopens where it was. In gRPC mode no window state is read or written.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/startup/command_line.h"
#include "host_api/connection_target.h"
#include "model/json_io.h"
#include "platform/embedding_channel.h"
#include "platform/future.h"
#include "platform/providers.h"
#include "platform/subscription.h"
#include "platform/window_facade.h"

namespace vornakit::app {

VORNAKIT_RECORD(WindowBounds, x, y, width, height)

// The document stored in the host: {"windowBounds": {...} or null, "fullScreen": bool}.
struct InstanceAppSettings {
  static constexpr model::KeyStyle kKeyStyle = model::KeyStyle::camelCase;
  static constexpr std::string_view kDefaultedFields[] = {"fullScreen"};

  std::optional<WindowBounds> windowBounds;
  bool fullScreen = false;
  friend bool operator==(const InstanceAppSettings&, const InstanceAppSettings&) = default;
};
VORNAKIT_RECORD(InstanceAppSettings, windowBounds, fullScreen)

inline constexpr const char* kWindowStateKey = "app";
// The host's answer to a window-state query is awaited this long; then the window goes on without
// it (at start-up: opens centred; on close: closes with the bounds known to this run).
inline constexpr std::chrono::milliseconds kWindowStateQueryTimeout{2000};
// Between saving the window state and asking the host to close the app.
inline constexpr std::chrono::milliseconds kCloseAppDelay{1};

// Throws a model read error for text that is no such document.
InstanceAppSettings readInstanceAppSettings(std::string_view json);
// Compact JSON text.
std::string instanceAppSettingsText(const InstanceAppSettings& settings);

// True at first; follows the window's focus and blur.
extern const platform::StateProvider<bool> windowFocusedProvider;
// Unknown until the first full-screen event.
extern const platform::StateProvider<std::optional<bool>> windowFullScreenProvider;
// The last windowed bounds that this run loaded from or stored in the host.
extern const platform::StateProvider<std::optional<WindowBounds>> lastWindowedBoundsProvider;

// GetCustomInstanceData for the current instance and "app"; none when the host has no document.
// Fails when the query fails, times out, or the text is no such document.
platform::Future<std::optional<InstanceAppSettings>> loadWindowState(platform::ProviderContainer& container);

// Sends SetCustomInstanceData with the window's bounds (when full screen: the stored windowed
// bounds, read back from the host, else those known to this run) and its full-screen flag.
platform::Future<std::monostate> saveWindowState(platform::ProviderContainer& container,
                                                 platform::WindowFacade& window);

// Embedded start-up: activates embedded mode (and routes the host's replies into `container`),
// prevents the window from closing on its own and, when the host stored bounds that are usable
// (finite, positive, on a current display), sets the window to them and returns them with the
// stored full-screen flag in `result`. A failing or late window-state query only costs the bounds.
platform::Future<CommandLineResult> applyHostWindowState(platform::ProviderContainer& container,
                                                         platform::WindowFacade& window,
                                                         const host_api::EmbeddedConnection& connection,
                                                         const VornakitEmbeddingChannel* channel,
                                                         CommandLineResult result);

// The title bar's full-screen command and the key F.
platform::Future<std::monostate> toggleFullScreen(platform::ProviderContainer& container,
                                                  platform::WindowFacade& window);

// Follows the window's events: focus, blur and full screen into the providers above; the close
// event, embedded, saves the window state and then asks the host to close the app.
class AppWindowListener final : public platform::WindowListener {
 public:
  AppWindowListener(platform::ProviderContainer& container, platform::WindowFacade& window);
  void onWindowEvent(platform::WindowEvent event) override;

  // Attaches a listener to `window` for as long as the returned handle lives.
  [[nodiscard]] static platform::Subscription attach(platform::ProviderContainer& container,
                                                     platform::WindowFacade& window);

 private:
  void closeApp();

  platform::ProviderContainer& container_;
  platform::WindowFacade& window_;
  std::shared_ptr<bool> closing_ = std::make_shared<bool>(false);  // a close is being handled
};

}  // namespace vornakit::app
