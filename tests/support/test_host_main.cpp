// Serves the demo instance until interrupted:
//   vornakit-test-host [--port N] [--log] [--load COLUMNSxROWS [--playing N]] [--rate N]
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/demo_host.h"
#include "support/test_host.h"

namespace {

// Shared by the signal handler, which sets it, and the serving loop in main, which checks it once
// a round.
std::atomic<bool> stopRequested{false};

// Does nothing but set the flag, because printing or stopping a server is not allowed inside a
// signal handler; main does that after its loop.
void requestStop(int) {
  stopRequested = true;
}

int usage() {
  std::fprintf(stderr,
               "usage: vornakit-test-host [--port N] [--log] [--load COLUMNSxROWS [--playing N]] [--rate N]\n"
               "  --port N           port to serve on (default 39051)\n"
               "  --log              print each call\n"
               "  --load 64x256      a generated matrix of that size instead of the demo's\n"
               "  --playing N        slots playing in the generated matrix (default 128)\n"
               "  --rate N           continuous updates a second (default 10)\n");
  return 2;
}

// A whole decimal number in [low, high], or none.
std::optional<long> parseNumber(const std::string& text, long low, long high) {
  // strtol reads an empty text as 0 and stops at its end, so without this check "--playing ''"
  // would count as 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // "12a" fails because parsing stops at the "a". A number too big for long comes back as the
  // largest long, which is above the upper bounds used here.
  if (!end || *end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 39051;
  bool log = false;
  long rate = 10;
  std::optional<vornakit::test::DemoLoad> load;
  std::optional<long> playing;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of the branches and ends in the
    // usage text.
    const bool hasValue = i + 1 < argc;
    if (arg == "--port" && hasValue) {
      const auto value = parseNumber(argv[++i], 1, 65535);
      if (!value) return usage();
      port = static_cast<int>(*value);
    } else if (arg == "--log") {
      log = true;
    } else if (arg == "--load" && hasValue) {
      const std::string size = argv[++i];
      // Splits at the first "x": "64x256" gives 64 and 256, while "64x2x3" leaves "2x3", which
      // parseNumber refuses.
      const auto x = size.find('x');
      if (x == std::string::npos) return usage();
      const auto columns = parseNumber(size.substr(0, x), 1, 1024);
      const auto rows = parseNumber(size.substr(x + 1), 1, 10000);
      if (!columns || !rows) return usage();
      load = vornakit::test::DemoLoad{.columns = static_cast<int>(*columns), .rows = static_cast<int>(*rows)};
    } else if (arg == "--playing" && hasValue) {
      playing = parseNumber(argv[++i], 0, 10'000'000);
      if (!playing) return usage();
    } else if (arg == "--rate" && hasValue) {
      const auto value = parseNumber(argv[++i], 1, 1000);
      if (!value) return usage();
      rate = *value;
    } else {
      return usage();
    }
  }
  // Checked after the loop so that --playing may stand before --load.
  if (playing && !load) return usage();
  if (load && playing) load->playing = static_cast<int>(*playing);
  try {
    vornakit::test::TestHost host(port);
    vornakit::test::DemoHost demo(host, load);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::printf("Demo host serving on %s (development key; stop with Ctrl+C)\n", host.target().c_str());
    if (load)
      std::printf("Load: %d x %d, %d playing, %ld updates a second\n", load->columns, load->rows,
                  load->playing, rate);
    std::fflush(stdout);
    // A rate of 10 gives a tick of 0.1 s.
    const auto tick = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / static_cast<double>(rate)));
    // Paced by the clock, not by sleeping a tick after each send, so that the rate holds under load.
    auto next = std::chrono::steady_clock::now();
    auto last = next;
    std::size_t logged = 0;
    while (!stopRequested) {
      next += tick;
      std::this_thread::sleep_until(next);
      const auto now = std::chrono::steady_clock::now();
      // With a tick of 0.1 s, waking 0.25 s late restarts the schedule from now; waking 0.05 s
      // late keeps it, and the next sleep is shorter.
      if (now - next > tick) next = now;  // fell behind (stopped in a debugger, say): no burst
      // Passes the time that really went by, not the nominal tick, so skipped ticks don't slow the
      // demo down.
      demo.tick(std::chrono::duration<double>(now - last).count());
      last = now;
      if (!log) continue;
      const std::vector<vornakit::test::RecordedCall> calls = host.calls();
      // The list holds the earlier calls too; `logged` counts those already printed, so each is
      // printed once. This relies on nothing clearing the calls meanwhile.
      for (; logged < calls.size(); ++logged) {
        std::printf("%s (%zu bytes)\n", calls[logged].name().c_str(), calls[logged].request.size());
      }
      std::fflush(stdout);
    }
    // Stops serving while `demo` still exists; at the end of the scope `demo` is destroyed before
    // `host`.
    host.stop();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vornakit-test-host: %s\n", error.what());
    return 1;
  }
  return 0;
}
