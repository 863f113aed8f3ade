#include "app/startup.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/error_reporter.h"
#include "app/logging_config.h"
#include "platform/error_sink.h"
#include "platform/logger.h"

namespace vornakit::app {
namespace {

StartupStepRecorder gRecorder;

void step(int number, std::string_view name) {
  if (gRecorder) gRecorder(number, name);
}

// A start-up step failed: the process must not live on without a window.
int failStartup(const std::string& message) {
  platform::Logger::root().severe(message);
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

void setStartupStepRecorder(StartupStepRecorder recorder) { gRecorder = std::move(recorder); }

int runApp(int argc, char** argv, const VornakitEmbeddingChannel* channel) {
  (void)channel;
  // Help and a malformed command line end the process before any window system is needed, so that
  // they work on a machine without a display; the options themselves are applied in step 7.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  auto parsed = parseCommandLineOptions(args);
  if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
    std::fwrite(exit->output.data(), 1, exit->output.size(), stdout);
    std::fflush(stdout);
    return exit->status;
  }
  step(1, "fonts");
  step(2, "ui binding");
  QApplication app(argc, argv);
  step(3, "error reporter");
  platform::setErrorHandler([](std::exception_ptr e) { reportUncaughtError(e); });
  step(4, "logging");
  configureLogging();
  step(5, "state container");
  step(6, "window manager");
  step(7, "command line");
  const auto& options = std::get<CommandLineOptions>(parsed);
  try {
    if (options.connection) parseConnectionUrl(*options.connection);
  } catch (const std::exception& e) {
    return failStartup(e.what());
  }
  step(8, "settings load");
  step(9, "settings save subscription");
  step(10, "initial window size");
  step(11, "window options");
  step(12, "window show");
  auto window = std::make_unique<QWidget>();
  window->resize(1280, 800);
  window->show();
  step(13, "window listener");
  step(14, "root view");
  return app.exec();
}

}  // namespace vornakit::app

extern "C" int vornakit_app_main(int argc, char** argv, const VornakitEmbeddingChannel* channel) {
  return vornakit::app::runApp(argc, argv, channel);
}
