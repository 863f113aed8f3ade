/*
 * Pins how the level specification is read, how a record becomes one line of text, and how loggers
 * filter by the root level. Parsing and formatting are tested on plain values, but the logger test
 * changes the output and root level that all loggers share, so it ends with logging off and the
 * output cleared.
 */
#include "app/startup/logging_config.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

namespace vornakit::app {
namespace {

using namespace platform::log_levels;

struct SpecCase {
  const char* spec;  // nullptr: variable unset
  platform::LogLevel expected;
};

// An entry for vornakit_app wins over a bare level in either order, and entries with another
// target or an unknown level are skipped: "vornakit_app=loud,warn" gives kWarning. Between two
// entries of the same sort the last counts, so "warn,debug" gives kFine. Case and spaces must
// match exactly.
TEST(ParseLogLevelSpec, Table) {
  const SpecCase cases[] = {
      {nullptr, kOff},
      {"", kOff},
      {"loud,quiet", kOff},
      {"info", kInfo},
      {"error", kSevere},
      {"trace", kFinest},
      {"off", kOff},
      {"info,vornakit_app=trace", kFinest},
      {"vornakit_app=trace,info", kFinest},
      {"other=trace", kOff},
      {"other=trace,warn", kWarning},
      {"warn,debug", kFine},
      {"INFO", kOff},
      {" info", kOff},
      {"info ", kOff},
      {"vornakit_app=trace=x", kOff},
      {"vornakit_app=loud,warn", kWarning},
      {"vornakit_app=info,vornakit_app=debug", kFine},
      {"vornakit_app= debug", kOff},
  };
  for (const auto& c : cases) {
    const auto spec = c.spec ? std::optional<std::string_view>(c.spec) : std::nullopt;
    EXPECT_EQ(parseLogLevelSpec(spec).value, c.expected.value) << (c.spec ? c.spec : "<unset>");
  }
}

TEST(LogLevelFromName, OnlyTheSixNames) {
  EXPECT_EQ(logLevelFromName("debug")->value, 500);
  EXPECT_EQ(logLevelFromName("warn")->value, 900);
  EXPECT_FALSE(logLevelFromName("Debug"));
  // Records of this level print as FINE, but the specification calls it "debug".
  EXPECT_FALSE(logLevelFromName("fine"));
  EXPECT_FALSE(logLevelFromName(""));
}

std::chrono::system_clock::time_point localTime(int y, int mo, int d, int h, int mi, int s, long micros) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // Lets mktime find out whether daylight saving time applies on that date; a fixed 0 could shift
  // the hour.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::microseconds(micros);
}

// 89000 microseconds are 89 whole milliseconds and print as .089, while 89012 leaves 12 over and
// prints as .089012.
TEST(FormatLogRecord, MicrosecondsOnlyWhenNotZero) {
  platform::LogRecord r{kFine, "MatrixService", "Subscribing", localTime(2026, 3, 4, 5, 6, 7, 89000)};
  EXPECT_EQ(formatLogRecord(r), "2026-03-04T05:06:07.089 FINE [vornakit_app.MatrixService]: Subscribing");
  r.time = localTime(2026, 3, 4, 5, 6, 7, 89012);
  EXPECT_EQ(formatLogRecord(r), "2026-03-04T05:06:07.089012 FINE [vornakit_app.MatrixService]: Subscribing");
}

TEST(FormatLogRecord, RootLoggerShowsNothingBeforeTheBracket) {
  platform::LogRecord r{kInfo, "", "Activating embedded mode", localTime(2026, 12, 31, 23, 59, 59, 0)};
  EXPECT_EQ(formatLogRecord(r), "2026-12-31T23:59:59.000 INFO [vornakit_app.]: Activating embedded mode");
}

TEST(Logger, RecordsBelowTheRootLevelAreDropped) {
  std::vector<std::string> lines;
  platform::Logger::setOutput([&](const platform::LogRecord& r) { lines.push_back(r.loggerName + ":" + r.message); });
  platform::Logger::setRootLevel(kInfo);
  auto& log = platform::Logger::named("BackboneService");
  log.fine("hidden");
  log.info("shown");
  platform::Logger::root().warning("root");
  platform::Logger::setRootLevel(kOff);
  log.severe("off");
  // The output function refers to `lines`, so it must not stay set after this test.
  platform::Logger::setOutput(nullptr);
  EXPECT_EQ(lines, (std::vector<std::string>{"BackboneService:shown", ":root"}));
  EXPECT_EQ(&platform::Logger::named("BackboneService"), &log);
}

}  // namespace
}  // namespace vornakit::app
