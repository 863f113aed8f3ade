#pragma once
// Applies the updates below the matrix level (tracks, columns, rows, slots, clips) and the
// continuous ones. Each changes single observable values inside the grid's entries or a track's live
// state; none rebuilds the grid.
//
// Addressed replies (columns, rows, slots, clips, continuous slots) are applied in list order; an
// address outside the current grid ends the reply there, silently. A document that does not read
// throws; the updates after it are not applied.
#include <vector>

#include "generated/matrix_updates.pb.h"
#include "platform/state_container.h"

namespace vornakit::host_api {

class MatrixUpdateHandler;

void applyTrackUpdates(platform::ProviderContainer& container,
                       const generated::GetOccasionalTrackUpdatesReply& reply);
void applyColumnUpdates(platform::ProviderContainer& container,
                        const generated::GetOccasionalColumnUpdatesReply& reply);
void applyRowUpdates(platform::ProviderContainer& container,
                     const generated::GetOccasionalRowUpdatesReply& reply);
// A slot's complete data reopens the occasional clip subscription through `handler`.
void applySlotUpdates(MatrixUpdateHandler& handler, const generated::GetOccasionalSlotUpdatesReply& reply);
void applyClipUpdates(platform::ProviderContainer& container,
                      const generated::GetOccasionalClipUpdatesReply& reply);

void applyContinuousMatrixUpdates(platform::ProviderContainer& container,
                                  const generated::GetContinuousMatrixUpdatesReply& reply);

// The continuous column and slot updates arrive many times a second: they allocate nothing once the
// peak lists have reached their size (the scratch list is reused between replies).
class ContinuousAppliers {
 public:
  void applyColumnUpdates(platform::ProviderContainer& container,
                          const generated::GetContinuousColumnUpdatesReply& reply);
  void applySlotUpdates(platform::ProviderContainer& container,
                        const generated::GetContinuousSlotUpdatesReply& reply);

 private:
  std::vector<double> peaks_;
};

}  // namespace vornakit::host_api
