#pragma once
// A slot grid view on a container that talks to a real test host, gRPC or embedded, and the commands
// the host received in a short text form ("TriggerSlot 1,2 STOP", "DragSlot 0,0>1,3 COPY").
#include <memory>
#include <string>
#include <vector>

#include <QPointF>

#include "host_api/matrix_grid.h"
#include "matrix/slot_grid_view.h"
#include "model/matrix.h"
#include "platform/state_container.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::matrix::test {

enum class Transport { grpc, embedded };

// Columns: 0 audio "Bass" (row 0), MIDI "Keys" (row 1), three clips "Pads", "B", "C" (row 2);
// 1 empty; 2 audio "Drums" (row 3). Four rows.
model::Matrix sampleMatrix();
model::Clip audioClip(std::string id, std::string name);
model::Clip midiClip(std::string id, std::string name);

class GridHarness {
 public:
  explicit GridHarness(Transport transport, const model::Matrix& matrix = sampleMatrix());
  ~GridHarness();

  platform::ProviderContainer& container();
  ui_kit::UiEnvironment& env() { return *env_; }
  ui_kit::ManualClock& clock();
  SlotGridView& view() { return *view_; }
  host_api::MatrixGrid& grid() { return *grid_; }
  host_api::SlotEntry& slot(std::int64_t column, std::int64_t row);

  QPoint contentPoint(model::SlotAddress address) const;
  QPoint buttonPoint(model::SlotAddress address) const;
  // Press and release; a real double click (press, release, double click, release).
  void click(QPoint at, Qt::KeyboardModifiers modifiers = {});
  void doubleClick(QPoint at);
  // Past the double-click interval: held taps run.
  void waitOutDoubleClick();

  // Commands received since the last call, in order, once `expected` have arrived (or a short wait
  // for more has passed).
  std::vector<std::string> takeCommands(std::size_t expected);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<ui_kit::UiEnvironment> env_;
  std::shared_ptr<host_api::MatrixGrid> grid_;
  std::unique_ptr<SlotGridView> view_;
};

}  // namespace vornakit::matrix::test
