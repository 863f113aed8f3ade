#pragma once
// The command line: how the app reaches the plug-in and which page it shows first.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host_api/connection_target.h"

namespace vornakit::app {

struct WindowBounds {
  double x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

struct CommandLineResult {
  std::optional<WindowBounds> hostWindowBounds;
  bool hostFullScreen = false;
};

// What the parsed command line asks the start-up to do: go on, or end the process with a status
// after the given text was printed to standard output.
struct CommandLineExit {
  int status;
  std::string output;
};

// The option values, before they are applied.
struct CommandLineOptions {
  std::optional<std::string> connection;
  std::optional<std::string> location;
  bool help = false;
};

// "grpc://HOST[:PORT]" (port 39051 when absent) or "embedded://ANY[:INSTANCE]" (instance 0 when
// absent). Throws std::invalid_argument for any other scheme ("Unknown connection type 'x'") or a
// text that is no URI.
host_api::ConnectionTarget parseConnectionUrl(std::string_view text);

// The usage text generated from the option table.
std::string commandLineUsage();

// Parses the arguments (without the program name). A parse error yields exit 64 with the message,
// "\nUsage:" and the usage; --help yields exit 0 with the usage.
std::variant<CommandLineOptions, CommandLineExit> parseCommandLineOptions(const std::vector<std::string>& args);

}  // namespace vornakit::app
