/*
 * Sends a clip to one of two editors, as slotDoubleTap decides: the host receives an edit command
 * for the clip's address, or the clip's id goes into editedClipIdProvider and no command is sent.
 */
#include "matrix/edit_clip.h"

#include "generated/commands.pb.h"
#include "host_api/matrix_commands.h"
#include "host_api/matrix_state.h"
#include "matrix/slot_cell_model.h"

namespace vornakit::matrix {

void editClip(platform::ProviderContainer& container, const host_api::ClipAddress& address,
              const model::Clip& clip) {
  if (slotDoubleTap(&clip) == SlotDoubleTap::editInHost) {
    host_api::triggerClip(host_api::matrixCommandContext(container), address,
                          generated::TRIGGER_CLIP_ACTION_EDIT);
    return;
  }
  container.set(host_api::editedClipIdProvider, std::optional<std::string>(clip.id));
}

}  // namespace vornakit::matrix
