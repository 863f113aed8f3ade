#pragma once
// The matrix sequencer: sequences recorded from what the user triggers in the matrix.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/json_io.h"

namespace vornakit::model {

enum class MatrixSequenceMessage {
  panicMatrix,
  stopMatrix,
  panicColumn,
  stopColumn,
  startScene,
  panicSlot,
  startSlot,
  stopSlot,
};
VORNAKIT_ENUM(MatrixSequenceMessage, panicMatrix, stopMatrix, panicColumn, stopColumn, startScene, panicSlot,
              startSlot, stopSlot)

struct MatrixSequenceEvent {
  std::int64_t pulseDiff = 0;  // pulses since the previous event
  MatrixSequenceMessage message = MatrixSequenceMessage::panicMatrix;
};
VORNAKIT_RECORD(MatrixSequenceEvent, pulseDiff, message)

// The part of a sequence that the user edits.
struct MatrixSequenceInfo {
  std::optional<std::string> name;
  std::string createdAt;  // carried through unchanged
};
VORNAKIT_RECORD(MatrixSequenceInfo, name, createdAt)

struct MatrixSequenceData {
  std::int64_t ppq = 0;  // pulses per quarter note of the event timing
  std::int64_t countIn = 0;
  std::vector<MatrixSequenceEvent> events;
};
VORNAKIT_RECORD(MatrixSequenceData, ppq, countIn, events)

struct MatrixSequence {
  std::string id;
  MatrixSequenceInfo info;
  MatrixSequenceData data;
};
VORNAKIT_RECORD(MatrixSequence, id, info, data)

struct MatrixSequencer {
  std::vector<MatrixSequence> sequences;
  std::optional<std::string> activeSequence;  // id of the active sequence
};
VORNAKIT_RECORD(MatrixSequencer, sequences, activeSequence)

}  // namespace vornakit::model
