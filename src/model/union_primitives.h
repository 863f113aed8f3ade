/*
 * Gives payload-free enumerations for unions and converts a union value to its enumerator. The
 * conversion is by position: the index of the active alternative selects the enumerator, so both
 * lists must keep the same order. A compile-time comparison of names guards this for each pair
 * that primitiveOf is used with; an enumeration without such a use is not compared.
 */
#pragma once
// The variant of a union without its payload, as the pickers of the inspectors offer it. Each enumeration
// lists the variants of the union of the same stem, in the union's order.

#include <cstddef>
#include <variant>

#include "model/json_io.h"
#include "model/value_core.h"

namespace vornakit::model {

enum class ClipRecordTimeBasePrimitive { deriveFromRecordTiming, time, beat };
// The NAMED form keeps the JSON text equal to the value name, so beat is written as "beat" rather
// than "Beat".
VORNAKIT_ENUM_NAMED(ClipRecordTimeBasePrimitive, deriveFromRecordTiming, time, beat)

enum class TriggerSlotBehaviorPrimitive { togglePlayStop, momentaryPlayStop, retrigger };
VORNAKIT_ENUM_NAMED(TriggerSlotBehaviorPrimitive, togglePlayStop, momentaryPlayStop, retrigger)

enum class ClipRecordStartTimingPrimitive { likeClipPlayStartTiming, immediately, quantized };
VORNAKIT_ENUM_NAMED(ClipRecordStartTimingPrimitive, likeClipPlayStartTiming, immediately, quantized)

enum class ClipRecordStopTimingPrimitive { likeClipRecordStartTiming, immediately, quantized };
VORNAKIT_ENUM_NAMED(ClipRecordStopTimingPrimitive, likeClipRecordStartTiming, immediately, quantized)

enum class ClipPlayStartTimingPrimitive { immediately, quantized };
VORNAKIT_ENUM_NAMED(ClipPlayStartTimingPrimitive, immediately, quantized)

enum class ClipPlayStopTimingPrimitive { likeClipStartTiming, immediately, quantized, untilEndOfClip };
VORNAKIT_ENUM_NAMED(ClipPlayStopTimingPrimitive, likeClipStartTiming, immediately, quantized, untilEndOfClip)

enum class ClipPlayStartTimingOverrideAfterRecordingPrimitive { inherit, override, deriveFromRecordTiming };
// C++ reserves override only in certain positions, so it can be an enumerator, and its name still
// pairs with the variant Override.
VORNAKIT_ENUM_NAMED(ClipPlayStartTimingOverrideAfterRecordingPrimitive, inherit, override,
                    deriveFromRecordTiming)

enum class ClipPlayStopTimingOverrideAfterRecordingPrimitive { inherit, override, deriveFromRecordTiming };
VORNAKIT_ENUM_NAMED(ClipPlayStopTimingOverrideAfterRecordingPrimitive, inherit, override,
                    deriveFromRecordTiming)

enum class AudioTimeStretchModePrimitive { variSpeed, keepingPitch };
VORNAKIT_ENUM_NAMED(AudioTimeStretchModePrimitive, variSpeed, keepingPitch)

enum class RecordOriginPrimitive { trackInput, trackAudioOutput, fxAudioInput };
VORNAKIT_ENUM_NAMED(RecordOriginPrimitive, trackInput, trackAudioOutput, fxAudioInput)

enum class SourcePrimitive { file, midiChunk };
VORNAKIT_ENUM_NAMED(SourcePrimitive, file, midiChunk)

enum class ClipTimeBasePrimitive { time, beat };
VORNAKIT_ENUM_NAMED(ClipTimeBasePrimitive, time, beat)

namespace detail {

// The primitive's value names are the union's variant names with a lower-case first letter.
template <DocumentEnum P, DocumentUnion U>
constexpr bool primitiveMatchesUnion() {
  constexpr auto& names = kInfo<P>.valueNames;
  constexpr auto& variants = kInfo<U>.variantNames;
  // Equal sizes let the loop index both arrays with one counter.
  if (names.size() != variants.size()) return false;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string_view n = names[i], v = variants[i];
    if (n.size() != v.size() || n.substr(1) != v.substr(1)) return false;
    // The first letter must be A to Z in the variant and its lower-case form in the primitive: for
    // Quantized, 'Q' - 'A' + 'a' gives 'q', which matches quantized.
    if (n.empty() || v[0] < 'A' || v[0] > 'Z' || n[0] != v[0] - 'A' + 'a') return false;
  }
  return true;
}

}  // namespace detail

// The primitive of a union value: primitiveOf<ClipPlayStartTimingPrimitive>(timing).
template <DocumentEnum P, DocumentUnion U>
P primitiveOf(const U& value) {
  // Reordering or renaming on one side only stops the build here instead of returning a wrong
  // enumerator.
  static_assert(detail::primitiveMatchesUnion<P, U>(),
                "a primitive names the variants of its union, in order");
  // A ClipPlayStopTiming holding UntilEndOfClip has index 3, which selects untilEndOfClip; the
  // payload is never looked at.
  return detail::kInfo<P>.values[value.variant.index()];
}

}  // namespace vornakit::model
