#pragma once
// The tempo a clip is shown at: none for a clip in time, 120 for MIDI, else what its beat time base holds.
#include <optional>

#include "model/clip.h"

namespace vornakit::matrix {

std::optional<double> clipDisplayTempo(const model::Clip& clip);

}  // namespace vornakit::matrix
