#pragma once
// App-side state filled from host messages: the matrix's runtime state and the host's colours.

#include <optional>
#include <string>

#include "generated/global_updates.pb.h"
#include "generated/matrix_updates.pb.h"
#include "model/host_colors.h"

namespace vornakit::host_api {

// 4/4, the time signature before the host reports one.
generated::TimeSignature defaultTimeSignature();

// The clip matrix's live state that is not part of the matrix document. A default-constructed value is the
// first value: sequencer stopped, click off, 4/4, no undo or redo labels (fresh messages every time).
struct MatrixRuntimeState {
  generated::SequencerPlayState sequencerPlayState = generated::SEQUENCER_PLAY_STATE_STOPPED;
  bool clickEnabled = false;
  generated::TimeSignature timeSignature = defaultTimeSignature();
  generated::HistoryState historyState;

  friend bool operator==(const MatrixRuntimeState& a, const MatrixRuntimeState& b);
};

// MatrixRuntimeState(sequencerPlayState: SEQUENCER_PLAY_STATE_STOPPED, clickEnabled: false, ...), for the
// log.
std::string toString(const MatrixRuntimeState& state);

// The state after an occasional matrix update: a copy with exactly the member that the update carries
// replaced, or none when the update carries no runtime member.
std::optional<MatrixRuntimeState> withRuntimeUpdate(const MatrixRuntimeState& state,
                                                    const generated::OccasionalMatrixUpdate& update);

// The host colour map for a colour scheme: every name with its colour made opaque.
model::HostColorMap hostColorMapFrom(const generated::HostColorScheme& scheme);

}  // namespace vornakit::host_api
