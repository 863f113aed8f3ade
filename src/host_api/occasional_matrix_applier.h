#pragma once
// Applies the occasional matrix updates: every matrix-level property the plug-in reports, the
// complete matrix included, to the matrix state holders.
#include "generated/matrix_updates.pb.h"
#include "platform/state_container.h"

namespace vornakit::host_api {

class MatrixUpdateHandler;

// Applies the updates of `reply` in order. A document that does not read throws out of here; the
// updates after it are not applied. A large complete matrix is read off the GUI thread (see
// MatrixUpdateHandler::runOffThread): the updates after it, and later replies, wait for it, and its
// read error reaches the error reporter from there.
void applyOccasionalMatrixUpdates(MatrixUpdateHandler& handler,
                                  const generated::GetOccasionalMatrixUpdatesReply& reply);
void applyOccasionalMatrixUpdate(MatrixUpdateHandler& handler,
                                 const generated::OccasionalMatrixUpdate& update);

// Keeps a cell selection inside the current grid (only the upper bounds are enforced).
void fixCellSelection(platform::ProviderContainer& container);
// Clears the edited clip id when the current grid no longer holds that clip.
void checkEditedClip(platform::ProviderContainer& container);

}  // namespace vornakit::host_api
