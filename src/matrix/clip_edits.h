#pragma once
// The clip inspector's field edits: each builds a changed copy of the whole clip (every other field
// kept), which the caller then sends with setClipData. A nullable value passed as std::nullopt sets
// the field absent; that is a change, not "keep": to keep a field, don't call its edit.
#include <cstdint>
#include <optional>

#include "model/clip.h"

namespace vornakit::matrix {

// The source cut with the new length and the old start (nullopt: up to the end of the source).
model::Clip withSourceCutLength(const model::Clip& clip, std::optional<double> length);
// The source cut with the new start and the old length.
model::Clip withSourceCutStart(const model::Clip& clip, double startPos);
// The MIDI settings with the new destination channel (nullopt: the events' own channels) and the old
// reset settings.
model::Clip withMidiChannel(const model::Clip& clip, std::optional<std::int64_t> destinationChannel);
// The MIDI settings with the new reset settings and the old destination channel.
model::Clip withMidiResetSettings(const model::Clip& clip, const model::ClipMidiResetSettings& resetSettings);

}  // namespace vornakit::matrix
