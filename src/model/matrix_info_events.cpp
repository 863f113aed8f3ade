/*
 * Maps each alternative of the event variant to a finished Notification by visiting it with one
 * lambda per alternative. There is no catch-all lambda, so an alternative added to the variant
 * does not compile here until it gets its own text.
 */
#include "model/matrix_info_events.h"

#include "model/json_io_impl.h"

#include "model/overloaded.h"

namespace vornakit::model {

VORNAKIT_INSTANTIATE_DOCUMENTS(GenericInfoEvent, InfoEvent)

Notification infoEventToNotification(const InfoEvent& event) {
  return std::visit(
      Overloaded{
          [](const InfoEvent::Generic& e) {
            // The one message taken from the event itself; the other alternatives carry no text
            // and get a fixed one here.
            return Notification{e.value.message, NotificationKind::info};
          },
          [](const InfoEvent::RecordedMatrixSequence&) {
            return Notification{"Finished recording the matrix sequence", NotificationKind::success};
          },
          [](const InfoEvent::DiscardedMatrixSequenceBecauseEmpty&) {
            return Notification{"Discarded matrix sequence because empty", NotificationKind::info};
          },
          [](const InfoEvent::RemovedMatrixSequence&) {
            return Notification{"Removed matrix sequence", NotificationKind::success, /*undoable=*/true};
          },
          [](const InfoEvent::WroteMatrixSequenceToArrangement&) {
            return Notification{"Wrote matrix sequence to arrangement", NotificationKind::success};
          },
      },
      event.variant);
}

}  // namespace vornakit::model
