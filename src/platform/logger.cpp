/*
 * Filters records by one atomic level, then passes them to one shared output. The level is read
 * without a lock, so dropped records cost little; the mutex covers the logger map and the output
 * pointer.
 */
#include "platform/logger.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace vornakit::platform {
namespace {

std::atomic<int> gRootLevel{log_levels::kOff.value};

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
  // Shared so that a log call still using an output keeps it alive while setOutput replaces it.
  std::shared_ptr<const LogOutput> output;
};

Registry& registry() {
  static Registry* r = new Registry();  // never destroyed: loggers may be used during exit
  return *r;
}

LogLevel levelFromValue(int value) {
  using namespace log_levels;
  for (const auto& l : {kOff, kSevere, kWarning, kInfo, kFine, kFinest}) {
    if (l.value == value) return l;
  }
  // A value outside the table keeps its number: 850 becomes LEVEL with 850.
  return LogLevel{"LEVEL", value};
}

}  // namespace

Logger& Logger::root() {
  static Logger* r = new Logger("");
  return *r;
}

Logger& Logger::named(std::string_view name) {
  if (name.empty()) return root();
  auto& reg = registry();
  std::lock_guard lock(reg.mutex);
  auto it = reg.loggers.find(name);
  if (it == reg.loggers.end()) {
    // The map owns loggers through pointers and nothing here erases them, so returned references
    // stay valid.
    it = reg.loggers.emplace(std::string(name), std::make_unique<Logger>(std::string(name))).first;
  }
  return *it->second;
}

void Logger::setRootLevel(LogLevel level) { gRootLevel.store(level.value, std::memory_order_relaxed); }

LogLevel Logger::rootLevel() { return levelFromValue(gRootLevel.load(std::memory_order_relaxed)); }

void Logger::setOutput(LogOutput output) {
  auto& reg = registry();
  std::lock_guard lock(reg.mutex);
  reg.output = output ? std::make_shared<const LogOutput>(std::move(output)) : nullptr;
}

bool Logger::isLoggable(LogLevel level) const {
  const int root = gRootLevel.load(std::memory_order_relaxed);
  // With the root at 800, 900 passes and 500 does not; at kOff nothing passes, not even a level of
  // 2000.
  return root < log_levels::kOff.value && level.value >= root;
}

void Logger::log(LogLevel level, std::string_view message) const {
  if (!isLoggable(level)) return;
  std::shared_ptr<const LogOutput> out;
  {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    out = reg.output;
  }
  // Called after the lock is released, so an output may use named or setOutput; calls from several
  // threads can overlap in it.
  if (out) (*out)(LogRecord{level, name_, std::string(message), std::chrono::system_clock::now()});
}

}  // namespace vornakit::platform
