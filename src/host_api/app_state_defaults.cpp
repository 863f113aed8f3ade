/*
 * Supplies the first values of the app-side matrix state, then derives each later state from a
 * host update without changing the old one. withRuntimeUpdate returns a new value, which can be
 * compared with the previous one through operator== and logged through toString. The host's colour
 * scheme is converted separately and shares nothing with that state.
 */
#include "host_api/app_state_defaults.h"

#include <google/protobuf/util/message_differencer.h>

namespace vornakit::host_api {

generated::TimeSignature defaultTimeSignature() {
  generated::TimeSignature signature;
  signature.set_numerator(4);
  signature.set_denominator(4);
  return signature;
}

// Generated messages have no operator== of their own, hence MessageDifferencer; the plain members
// come first, so a difference there skips the message comparison.
bool operator==(const MatrixRuntimeState& a, const MatrixRuntimeState& b) {
  using google::protobuf::util::MessageDifferencer;
  return a.sequencerPlayState == b.sequencerPlayState && a.clickEnabled == b.clickEnabled &&
         MessageDifferencer::Equals(a.timeSignature, b.timeSignature) &&
         MessageDifferencer::Equals(a.historyState, b.historyState);
}

std::string toString(const MatrixRuntimeState& state) {
  return "MatrixRuntimeState(sequencerPlayState: " +
         generated::SequencerPlayState_Name(state.sequencerPlayState) +
         ", clickEnabled: " + (state.clickEnabled ? "true" : "false") +
         ", timeSignature: " + std::to_string(state.timeSignature.numerator()) + "/" +
         std::to_string(state.timeSignature.denominator()) +
         ", undoLabel: " + state.historyState.undolabel() + ", redoLabel: " + state.historyState.redolabel() +
         ")";
}

std::optional<MatrixRuntimeState> withRuntimeUpdate(const MatrixRuntimeState& state,
                                                    const generated::OccasionalMatrixUpdate& update) {
  using Update = generated::OccasionalMatrixUpdate;
  // The copy keeps the caller's state intact, and since an update holds one case at a time, one
  // member at most changes.
  MatrixRuntimeState next = state;
  switch (update.update_case()) {
    case Update::kSequencerPlayState:
      next.sequencerPlayState = update.sequencerplaystate();
      return next;
    case Update::kClickEnabled:
      next.clickEnabled = update.clickenabled();
      return next;
    case Update::kTimeSignature:
      next.timeSignature = update.timesignature();
      return next;
    case Update::kHistoryState:
      next.historyState = update.historystate();
      return next;
    default:
      // None means that the update concerns something else; an update that repeats the present
      // value still returns a state, equal to the old one.
      return std::nullopt;
  }
}

model::HostColorMap hostColorMapFrom(const generated::HostColorScheme& scheme) {
  model::HostColorMap colors;
  for (const auto& [name, color] : scheme.colors())
    colors.insert_or_assign(name, model::hostColorToArgb(color.color()));
  return colors;
}

}  // namespace vornakit::host_api
