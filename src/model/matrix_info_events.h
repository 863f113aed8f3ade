#pragma once
// Noteworthy things the host reports about the matrix; each becomes one notification.

#include <string>
#include <variant>

#include "model/json_io.h"
#include "model/notification.h"
#include "model/value_core.h"

namespace vornakit::model {

struct GenericInfoEvent {
  std::string message;
};
VORNAKIT_RECORD(GenericInfoEvent, message)

struct InfoEvent {
  struct Generic {
    GenericInfoEvent value;
    KindText kind;
  };
  struct RecordedMatrixSequence {
    KindText kind;
  };
  struct DiscardedMatrixSequenceBecauseEmpty {
    KindText kind;
  };
  struct RemovedMatrixSequence {
    KindText kind;
  };
  struct WroteMatrixSequenceToArrangement {
    KindText kind;
  };
  std::variant<Generic, RecordedMatrixSequence, DiscardedMatrixSequenceBecauseEmpty, RemovedMatrixSequence,
               WroteMatrixSequenceToArrangement>
      variant;
};
VORNAKIT_UNION(InfoEvent, Generic, RecordedMatrixSequence, DiscardedMatrixSequenceBecauseEmpty,
               RemovedMatrixSequence, WroteMatrixSequenceToArrangement)

// The toast for a matrix info event. Only the removal of a sequence can be undone.
Notification infoEventToNotification(const InfoEvent& event);

}  // namespace vornakit::model
