#pragma once
// The clip engine's own settings (not the app's UI settings of the same product).

#include <optional>
#include <string>
#include <variant>

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

struct ManualTempoLatency {
  std::int64_t millis = 0;
};
VORNAKIT_RECORD(ManualTempoLatency, millis)

// How much audio the engine buffers ahead: chosen by the engine, or a number of milliseconds.
struct TempoLatency {
  struct Auto {
    KindText kind;
  };
  struct Manual {
    ManualTempoLatency value;
    KindText kind;
  };
  std::variant<Auto, Manual> variant;
};
VORNAKIT_UNION(TempoLatency, Auto, Manual)

struct RondelaySettings {
  std::optional<TempoLatency> tempoLatency;
};
VORNAKIT_RECORD(RondelaySettings, tempoLatency)

// The latency editor's range in milliseconds; 0 stands for the automatic latency.
inline constexpr std::int64_t kMaxTempoLatencyMillis = 5000;

// The editor's value: 0 for automatic or no latency, otherwise the milliseconds.
std::int64_t tempoLatencyEditorValue(const std::optional<TempoLatency>& latency);

// "Automatic" for 0, otherwise e.g. "120ms".
std::string tempoLatencyLabel(std::int64_t millis);

// The latency for a value chosen in the editor: kept in the editor's range, exactly 0 means automatic,
// anything else is rounded to whole milliseconds (halves away from zero).
TempoLatency tempoLatencyFromEditor(double millis);

}  // namespace vornakit::model
