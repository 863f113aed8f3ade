#pragma once
// Opening a clip for editing (a double click on its chip or on a filled slot cell).
#include "host_api/matrix_grid.h"
#include "model/clip.h"
#include "platform/state_container.h"

namespace vornakit::matrix {

// A MIDI-chunk clip opens in the host's MIDI editor (TriggerClip EDIT); any other clip becomes the
// edited clip, whose waveform view the page opens.
void editClip(platform::ProviderContainer& container, const host_api::ClipAddress& address,
              const model::Clip& clip);

}  // namespace vornakit::matrix
