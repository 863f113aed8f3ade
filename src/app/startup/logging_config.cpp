/*
 * Derives one log level from an environment value and formats the records that are written.
 * configureLogging ties both halves together: the parsed level goes to the root logger, then
 * printLogRecord becomes its output. Names that are not recognised are skipped without a message,
 * and if nothing usable remains, logging is off.
 */
#include "app/startup/logging_config.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace vornakit::app {
namespace {

// Keeps empty parts and returns at least one part: "a,,b" gives "a", "" and "b". The parts are
// views into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t pos = text.find(sep, start);
    if (pos == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

}  // namespace

std::optional<platform::LogLevel> logLevelFromName(std::string_view name) {
  using namespace platform::log_levels;
  if (name == "off") return kOff;
  if (name == "error") return kSevere;
  if (name == "warn") return kWarning;
  if (name == "info") return kInfo;
  if (name == "debug") return kFine;
  if (name == "trace") return kFinest;
  return std::nullopt;
}

// An entry for vornakit_app beats a bare level wherever it stands: "vornakit_app=debug,error"
// gives kFine. Among entries of the same kind the last recognised one wins. Nothing is trimmed, so
// " info" with a leading space is ignored.
platform::LogLevel parseLogLevelSpec(std::optional<std::string_view> spec) {
  if (!spec) return platform::log_levels::kOff;
  std::optional<platform::LogLevel> target;
  std::optional<platform::LogLevel> bare;
  for (std::string_view item : split(*spec, ',')) {
    const auto parts = split(item, '=');
    if (parts.size() == 2) {
      if (parts[0] == "vornakit_app") {
        if (auto level = logLevelFromName(parts[1])) target = level;
      }
    } else if (auto level = logLevelFromName(item)) {
      bare = level;
    }
  }
  if (target) return *target;
  if (bare) return *bare;
  return platform::log_levels::kOff;
}

std::string formatLogRecord(const platform::LogRecord& record) {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<microseconds>(record.time.time_since_epoch());
  auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
  long long micros = (sinceEpoch - seconds).count();
  // The cast to seconds rounds towards zero. One microsecond before the epoch gives 0 s and -1,
  // which becomes -1 s and 999999, so the fraction printed is never negative.
  if (micros < 0) {  // times before the epoch
    micros += 1000000;
    seconds -= std::chrono::seconds(1);
  }
  const std::time_t t = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  char head[96];
  std::snprintf(head, sizeof head, "%04d-%02d-%02dT%02d:%02d:%02d.%03lld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, micros / 1000);
  std::string line = head;
  // The fraction is printed in two groups of three digits: 123456 gives ".123" and then "456",
  // while 123000 stops after ".123".
  if (micros % 1000 != 0) {
    char tail[8];
    std::snprintf(tail, sizeof tail, "%03lld", micros % 1000);
    line += tail;
  }
  line += ' ';
  line += record.level.name;
  line += " [vornakit_app.";
  line += record.loggerName;
  line += "]: ";
  line += record.message;
  return line;
}

void printLogRecord(const platform::LogRecord& record) {
  const std::string line = formatLogRecord(record) + '\n';
  // Writing by length keeps percent signs and null characters in a message as they are. The flush
  // makes the line appear at once even when standard output is a pipe.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void configureLogging() {
  const char* value = std::getenv("VORNAKIT_LOG");
  platform::Logger::setRootLevel(parseLogLevelSpec(value ? std::optional<std::string_view>(value) : std::nullopt));
  platform::Logger::setOutput(printLogRecord);
}

}  // namespace vornakit::app
