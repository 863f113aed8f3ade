#pragma once
// Hierarchical logging with numbered levels. Loggers are named; only the root carries a level and an
// output, and every record goes to that one output. Safe to call from any thread.
//
//   static auto& log = Logger::named("MatrixService");
//   log.fine("Subscribing to updates");
//   Logger::root().info("Activating embedded mode");
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace vornakit::platform {

struct LogLevel {
  std::string_view name;
  int value;
  friend bool operator==(const LogLevel& a, const LogLevel& b) { return a.value == b.value; }
};

namespace log_levels {
inline constexpr LogLevel kOff{"OFF", 2000};
inline constexpr LogLevel kSevere{"SEVERE", 1000};
inline constexpr LogLevel kWarning{"WARNING", 900};
inline constexpr LogLevel kInfo{"INFO", 800};
inline constexpr LogLevel kFine{"FINE", 500};
inline constexpr LogLevel kFinest{"FINEST", 300};
}  // namespace log_levels

struct LogRecord {
  LogLevel level;
  std::string loggerName;  // empty for the root logger
  std::string message;
  std::chrono::system_clock::time_point time;
};

using LogOutput = std::function<void(const LogRecord&)>;

class Logger {
 public:
  static Logger& root();
  // The child of the root with this name; the same object for the same name.
  static Logger& named(std::string_view name);

  const std::string& name() const { return name_; }

  // The root's level; records below it are dropped before they are formed.
  static void setRootLevel(LogLevel level);
  static LogLevel rootLevel();
  // The root's single output (none: records are dropped).
  static void setOutput(LogOutput output);

  bool isLoggable(LogLevel level) const;
  void log(LogLevel level, std::string_view message) const;
  void severe(std::string_view m) const { log(log_levels::kSevere, m); }
  void warning(std::string_view m) const { log(log_levels::kWarning, m); }
  void info(std::string_view m) const { log(log_levels::kInfo, m); }
  void fine(std::string_view m) const { log(log_levels::kFine, m); }
  void finest(std::string_view m) const { log(log_levels::kFinest, m); }

  explicit Logger(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace vornakit::platform
