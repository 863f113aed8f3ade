/*
 * Lists the clip document types for the shared JSON templates, with each nested type named before
 * the types that hold it.
 */
#include "model/clip.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(TimeSignature, FileSource, MidiChunkSource, Source, BeatTimeBase,
                               ClipTimeBase, CustomClipColor, PaletteClipColor, ClipColor, Section,
                               ClipAudioSettings, MidiResetMessages, MidiResetMessageRange,
                               ClipMidiResetSettings, ClipMidiSettings, Clip)

}  // namespace vornakit::model
