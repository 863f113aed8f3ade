/*
 * Builds small matrices in memory and has a test host serve one of them as JSON when the matrix
 * stream opens. The filled matrix starts from the empty grid and replaces the slot lists of two
 * columns.
 */
#include "app/user_input/gesture_matrix.h"

#include <string>

#include "generated/matrix_updates.pb.h"
#include "model/json_io.h"

namespace vornakit::app::testing {

model::Matrix matrixOf(int columns) {
  model::Matrix matrix;
  // The list is optional in the model: with columns 0 it is present but empty.
  matrix.columns.emplace();
  for (int c = 0; c < columns; ++c) {
    model::Column column;
    column.id = "col-" + std::to_string(c);
    column.name = "Column " + std::to_string(c + 1);
    matrix.columns->push_back(column);
  }
  matrix.rows.emplace(4, model::Row{});
  for (int r = 0; r < 4; ++r) (*matrix.rows)[r].id = "row-" + std::to_string(r);
  return matrix;
}

namespace {

// One slot with one clip: "bass" gives "slot-bass" with the file "/audio/bass.wav". The slot knows
// its row; its column is the one whose list it is put in.
model::Slot slotWith(std::int64_t row, std::string clipId, bool midi) {
  model::Clip clip;
  clip.id = clipId;
  clip.name = clipId;
  if (midi)
    clip.source.variant = model::Source::MidiChunk{{"<SOURCE MIDI>"}, {}};
  else
    clip.source.variant = model::Source::File{{"/audio/" + clipId + ".wav"}, {}};
  model::Slot slot;
  slot.id = "slot-" + clipId;
  slot.row = row;
  slot.clips = std::vector<model::Clip>{clip};
  return slot;
}

}  // namespace

model::Matrix gestureMatrix() {
  model::Matrix matrix = matrixOf(4);
  (*matrix.columns)[0].slots = std::vector<model::Slot>{
      slotWith(0, "bass", false), slotWith(1, "loop", false), slotWith(2, "keys", true)};
  (*matrix.columns)[2].slots = std::vector<model::Slot>{slotWith(0, "drums", false)};
  return matrix;
}

void withMatrix(test::TestHost& host, const model::Matrix& matrix) {
  // Serialised once and captured by value, so matrix need not outlive this call.
  const std::string text = model::toJsonText(matrix);
  host.setStreamOpenedHandler([text](const test::RecordedCall& call) -> std::vector<std::string> {
    if (call.name() != "GetOccasionalMatrixUpdates") return {};
    generated::GetOccasionalMatrixUpdatesReply reply;
    reply.add_matrixupdates()->set_matrixexists(true);
    reply.add_matrixupdates()->set_completepersistentdata(text);
    return {reply.SerializeAsString()};
  });
}

}  // namespace vornakit::app::testing
