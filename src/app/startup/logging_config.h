#pragma once
// Logging from the environment: VORNAKIT_LOG decides, once at start-up, from which level on the
// app writes its diagnostic lines to standard output.
#include <optional>
#include <string>
#include <string_view>

#include "platform/logger.h"

namespace vornakit::app {

// One of the six level names ("off", "error", "warn", "info", "debug", "trace"), compared exactly.
std::optional<platform::LogLevel> logLevelFromName(std::string_view name);

// The level that a value of VORNAKIT_LOG selects; nullopt stands for an unset variable.
platform::LogLevel parseLogLevelSpec(std::optional<std::string_view> spec);

// "2026-12-31T09:45:56.123456 FINE [vornakit_app.MatrixService]: message" (microseconds only when not zero).
std::string formatLogRecord(const platform::LogRecord& record);

// Writes the formatted record as one line to standard output.
void printLogRecord(const platform::LogRecord& record);

// Reads VORNAKIT_LOG, sets the root level and attaches printLogRecord to the root's output.
void configureLogging();

}  // namespace vornakit::app
