/*
 * The time base is checked before the source, so even a MIDI clip has no tempo without beat time.
 */
#include "matrix/clip_tempo.h"

namespace vornakit::matrix {

std::optional<double> clipDisplayTempo(const model::Clip& clip) {
  const auto* beat = std::get_if<model::ClipTimeBase::Beat>(&clip.timeBase.variant);
  if (!beat) return std::nullopt;
  if (std::holds_alternative<model::Source::MidiChunk>(clip.source.variant)) return 120.0;
  return beat->value.audioTempo;
}

}  // namespace vornakit::matrix
