#include "app/startup/startup.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/frame/root_view.h"
#include "app/pages/routes.h"
#include "app/startup/command_line.h"
#include "app/startup/error_reporter.h"
#include "app/startup/logging_config.h"
#include "app/window/settings_store.h"
#include "app/window/window_geometry.h"
#include "app/window/window_state.h"
#include "host_api/connection_providers.h"
#include "platform/app_container.h"
#include "platform/error_sink.h"
#include "platform/future.h"
#include "platform/guarded_application.h"
#include "platform/logger.h"
#include "platform/window_facade.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::app {
namespace {

StartupStepRecorder gRecorder;

void step(int number, std::string_view name) {
  if (gRecorder) gRecorder(number, name);
}

// What lives from the start-up to the end of the event loop.
struct RunningApp {
  platform::ProviderContainer* container = nullptr;
  platform::WindowFacade* window = nullptr;
  std::unique_ptr<ui_kit::UiEnvironment> env;
  CommandLineResult commandLine;
  std::shared_ptr<SettingsStore> store;
  platform::Subscription settingsSaving;
  platform::Subscription windowListener;
  bool failed = false;  // before the event loop runs, exit() would not end it
};

// A failed start-up step must not leave a process without a window behind: report, say it on
// standard error and end the event loop with status 1.
void failStartup(RunningApp& app, std::exception_ptr error) {
  const std::string message = platform::describeError(error);
  platform::Logger::root().severe(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  app.failed = true;
  QCoreApplication::exit(1);
}

// Steps 9 to 14: after the settings were loaded.
void finishStartup(RunningApp& app) {
  auto& container = *app.container;
  step(9, "settings save subscription");
  app.settingsSaving = saveSettingsChanges(container, app.store);

  step(10, "initial window size");
  const QSizeF size = initialWindowSize(app.commandLine.hostWindowBounds);

  step(11, "window options");
  const WindowOptions options = startupWindowOptions(size, app.commandLine);

  step(12, "window show");
  // Not awaited. It runs once the root view is mounted, so that the first frame has its content,
  // and right then, so that the window does not wait for a turn of the event loop.
  auto show = [&app, options] {
    platform::runGuarded([&] { runShowSequence(*app.window, options, app.commandLine.hostWindowBounds); });
  };

  step(13, "window listener");
  app.windowListener = AppWindowListener::attach(container, *app.window);

  step(14, "root view");
  app.window->setContent(createRootView(*app.env, container, *app.window));
  show();
}

// Step 8: the settings of the store (file or host) replace the defaults before anything saves.
void loadSettings(RunningApp& app, QObject* context) {
  step(8, "settings load");
  app.store = app.container->read(settingsStoreProvider);
  const auto loading = app.store->load();
  const auto loaded = [&app](const platform::AsyncValue<std::optional<model::Settings>>& result) {
    if (result.hasError()) return failStartup(app, result.error());
    if (const auto& settings = result.value()) replaceSettingsAtStart(*app.container, *settings);
    try {
      finishStartup(app);
    } catch (...) {
      failStartup(app, std::current_exception());
    }
  };
  // The local file is read at once: no turn of the event loop before the window shows.
  if (const auto* result = loading.peek()) return loaded(*result);
  loading.whenComplete(context, loaded);
}

}  // namespace

void setStartupStepRecorder(StartupStepRecorder recorder) { gRecorder = std::move(recorder); }

int runApp(int argc, char** argv, const VornakitEmbeddingChannel* channel) {
  // Help and a malformed command line end the process before any window system is needed, so that
  // they work on a machine without a display; the options themselves are applied in step 7.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto parsed = parseCommandLineOptions(args);
  if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
    std::fwrite(exit->output.data(), 1, exit->output.size(), stdout);
    std::fflush(stdout);
    return exit->status;
  }
  const auto options = std::get<CommandLineOptions>(parsed);

  // Fonts come from the app's own assets only; nothing is fetched over the network.
  step(1, "fonts");
  step(2, "ui binding");
  platform::GuardedApplication application(argc, argv);
  ui_kit::registerBundledFonts();
  RunningApp app;
  app.env = std::make_unique<ui_kit::UiEnvironment>();

  step(3, "error reporter");
  platform::setErrorHandler([](std::exception_ptr e) { reportUncaughtError(e); });

  step(4, "logging");
  configureLogging();

  step(5, "state container");
  app.container = &platform::installAppContainer(std::make_unique<platform::ProviderContainer>());

  step(6, "window manager");
  app.window = &platform::WindowFacade::initialize();

  step(7, "command line");
  try {
    if (options.location) app.container->set(initialLocationProvider, *options.location);
    if (options.connection) {
      const auto target = parseConnectionUrl(*options.connection);
      app.container->set(host_api::connectionTargetProvider, target);
      if (const auto* embedded = std::get_if<host_api::EmbeddedConnection>(&target)) {
        applyHostWindowState(*app.container, *app.window, *embedded, channel, app.commandLine)
            .whenComplete(&application, [&](const platform::AsyncValue<CommandLineResult>& result) {
              if (result.hasError()) return failStartup(app, result.error());
              app.commandLine = result.value();
              loadSettings(app, &application);
            });
      } else {
        loadSettings(app, &application);
      }
    } else {
      loadSettings(app, &application);
    }
  } catch (...) {
    failStartup(app, std::current_exception());
    return 1;
  }

  const int status = app.failed ? 1 : application.exec();
  // Tear down while the application object still exists: the views first (they use the environment
  // and the container), then what is in flight.
  if (QWidget* content = app.window->content()) {
    app.window->setContent(nullptr);
    delete content;
  }
  app.windowListener.reset();
  app.settingsSaving.reset();
  app.store.reset();
  platform::destroyAppContainer();
  app.env.reset();
  return status;
}

}  // namespace vornakit::app

extern "C" int vornakit_app_main(int argc, char** argv, const VornakitEmbeddingChannel* channel) {
  return vornakit::app::runApp(argc, argv, channel);
}
