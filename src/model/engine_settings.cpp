#include "model/engine_settings.h"

#include "model/json_io_impl.h"

#include <algorithm>
#include <cmath>

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(ManualTempoLatency, TempoLatency, RondelaySettings)

std::int64_t tempoLatencyEditorValue(const std::optional<TempoLatency>& latency) {
  if (!latency) return 0;
  if (const auto* manual = std::get_if<TempoLatency::Manual>(&latency->variant)) return manual->value.millis;
  return 0;
}

std::string tempoLatencyLabel(std::int64_t millis) {
  if (millis == 0) return "Automatic";
  return std::to_string(millis) + "ms";
}

TempoLatency tempoLatencyFromEditor(double millis) {
  // NaN counts as 0; anything outside the range is pulled into it before rounding. Only 0 itself is
  // automatic: 0.3 is a manual latency that rounds to 0 ms.
  const double clamped = std::isnan(millis) ? 0.0 : std::clamp(millis, 0.0, double(kMaxTempoLatencyMillis));
  if (clamped == 0.0) return TempoLatency{TempoLatency::Auto{}};
  const auto rounded = static_cast<std::int64_t>(std::llround(clamped));
  return TempoLatency{TempoLatency::Manual{ManualTempoLatency{rounded}}};
}

}  // namespace vornakit::model
