// Serves the demo instance until interrupted: vornakit-test-host [--port N] [--log]
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "support/demo_host.h"
#include "support/test_host.h"

namespace {

std::atomic<bool> stopRequested{false};

void requestStop(int) {
  stopRequested = true;
}

int usage() {
  std::fprintf(
      stderr,
      "usage: vornakit-test-host [--port N] [--log]   (default port 39051; --log prints each call)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 39051;
  bool log = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || value < 1 || value > 65535) return usage();
      port = static_cast<int>(value);
    } else if (arg == "--log") {
      log = true;
    } else {
      return usage();
    }
  }
  try {
    vornakit::test::TestHost host(port);
    vornakit::test::DemoHost demo(host);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("Demo host serving on %s (development key; stop with Ctrl+C)\n", host.target().c_str());
    std::fflush(stdout);
    constexpr auto kTick = std::chrono::milliseconds(100);
    std::size_t logged = 0;
    while (!stopRequested) {
      std::this_thread::sleep_for(kTick);
      demo.tick(std::chrono::duration<double>(kTick).count());
      if (!log) continue;
      const std::vector<vornakit::test::RecordedCall> calls = host.calls();
      for (; logged < calls.size(); ++logged) {
        std::printf("%s (%zu bytes)\n", calls[logged].name().c_str(), calls[logged].request.size());
      }
      std::fflush(stdout);
    }
    host.stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornakit-test-host: %s\n", error.what());
    return 1;
  }
  return 0;
}
