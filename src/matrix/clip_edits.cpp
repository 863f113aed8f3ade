/*
 * Each edit gives model::copyWith a lambda that overwrites one field of the copy, so the clip
 * passed in stays unchanged and a second edit must start from the first one's result.
 */
#include "matrix/clip_edits.h"

namespace vornakit::matrix {

model::Clip withSourceCutLength(const model::Clip& clip, std::optional<double> length) {
  return model::copyWith(clip, [&](model::Clip& c) { c.fixedSection.length = length; });
}

model::Clip withSourceCutStart(const model::Clip& clip, double startPos) {
  return model::copyWith(clip, [&](model::Clip& c) { c.fixedSection.startPos = startPos; });
}

model::Clip withMidiChannel(const model::Clip& clip, std::optional<std::int64_t> destinationChannel) {
  return model::copyWith(clip,
                         [&](model::Clip& c) { c.midiSettings.destinationChannel = destinationChannel; });
}

model::Clip withMidiResetSettings(const model::Clip& clip,
                                  const model::ClipMidiResetSettings& resetSettings) {
  // Replaces the reset settings as a whole, so a caller that changes one part must pass the others
  // along.
  return model::copyWith(clip, [&](model::Clip& c) { c.midiSettings.resetSettings = resetSettings; });
}

}  // namespace vornakit::matrix
