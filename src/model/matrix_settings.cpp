/*
 * Instantiates document support for the matrix and column settings types and builds the default
 * matrix settings. The defaults are one aggregate expression with designated initializers, which
 * must follow the declaration order in the header: when a member moves there, its line moves here
 * too. A member left out would silently get its own default instead.
 */
#include "model/matrix_settings.h"

#include "model/json_io_impl.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(MatrixClipPlayAudioSettings, MatrixClipPlaySettings,
                               MatrixClipRecordMidiSettings, MatrixClipRecordAudioSettings,
                               MatrixClipRecordSettings, TempoRange, ColorPaletteEntry, ColorPalette,
                               ContentQuantizationSettings, MatrixSettings, ColumnClipPlayAudioSettings,
                               ColumnClipPlaySettings, ChannelRange, RecordOrigin, ColumnClipRecordSettings,
                               ColumnSettings)

MatrixSettings defaultMatrixSettings() {
  // These values are not those of a plain MatrixSettings{}: there, tempo detection recording is
  // off, the tempo range is 0 to 0 and the pre-roll is 0 bars, while here they are on, 60 to 200
  // and 4. The length mode is openEnd, so the custom length of 1/1 has no effect until the mode is
  // switched to customLength. The palette starts empty, so no colour index refers to an entry yet.
  return MatrixSettings{
      .clipPlaySettings =
          {
              .triggerBehavior = {TriggerSlotBehavior::TogglePlayStop{}},
              .startTiming = {ClipPlayStartTiming::Immediately{}},
              .stopTiming = {ClipPlayStopTiming::Immediately{}},
              .audioSettings =
                  {
                      .resampleMode = {VirtualResampleMode::ProjectDefault{}},
                      .timeStretchMode = {AudioTimeStretchMode::VariSpeed{}},
                      .cacheBehavior = {AudioCacheBehavior::DirectFromDisk{}},
                  },
              .velocitySensitivity = 0.0,
          },
      .clipRecordSettings =
          {
              .startTiming = {ClipRecordStartTiming::Immediately{}},
              .stopTiming = {ClipRecordStopTiming::Immediately{}},
              .lengthMode = RecordLengthMode::openEnd,
              .allowTempoDetectionRecording = true,
              .customLength = {.numerator = 1, .denominator = 1},
              .playStartTiming = {ClipPlayStartTimingOverrideAfterRecording::Inherit{}},
              .playStopTiming = {ClipPlayStopTimingOverrideAfterRecording::Inherit{}},
              .timeBase = {ClipRecordTimeBase::DeriveFromRecordTiming{}},
              .looped = false,
              .midiSettings =
                  {
                      .recordMode = {MidiClipRecordMode::Normal{}},
                      .detectDownbeat = false,
                      .detectInput = false,
                      .autoQuantize = false,
                      .clipSettings = {.destinationChannel = std::nullopt, .resetSettings = {}},
                  },
              .audioSettings = {.detectDownbeat = false, .detectInput = false},
          },
      .commonTempoRange = {.min = 60.0, .max = 200.0},
      .colorPalette = {.entries = {}},
      .contentQuantizationSettings = {.quantization = {.numerator = 1, .denominator = 16}},
      .activateSlotOnTrigger = false,
      .transportSyncMode = TransportSyncMode::partial,
      .preRollBars = 4,
  };
}

}  // namespace vornakit::model
