#pragma once
// A demo instance served by a TestHost, so that the app can be run and looked at without REAPER:
// one instance with an 8 x 16 matrix of audio and MIDI clips (some playing, one scheduled, one
// recording, one offline), its settings, and streams that stay open. A few commands have a visible
// effect (tempo, playing and stopping slots, the metronome, stored settings); the others are only
// recorded. In load mode the matrix is generated at any size, with as many slots playing as asked.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/test_host.h"

namespace vornakit::test {

// A generated matrix: every fourth row holds one clip in each column, and the first `playing` of
// those clips (row by row) play. Columns are not exclusive, so that several slots of one column play.
struct DemoLoad {
  int columns = 64;
  int rows = 256;
  int playing = 128;
};

class DemoHost {
 public:
  static constexpr std::uint32_t kInstanceId = 1;
  // The size of the demo matrix without a load.
  static constexpr int kColumns = 8;
  static constexpr int kRows = 16;

  // Installs the demo's answers and stream contents on `host`, which must outlive this object.
  explicit DemoHost(TestHost& host, std::optional<DemoLoad> load = std::nullopt);
  ~DemoHost();

  // The documents the demo sends, as JSON text.
  static std::string matrixJson(const std::optional<DemoLoad>& load = std::nullopt);
  static std::string matrixSettingsJson();
  static std::string instanceSettingsJson(bool globalControlEnabled);
  static std::string engineSettingsJson();

  // Advances the demo's clock by `seconds` and sends the continuous updates (positions of the
  // playing, scheduled and recording slots, the matrix position, the column levels) while
  // something plays; the executable calls it at its update rate.
  void tick(double seconds);

 private:
  struct State;
  TestHost& host_;
  std::shared_ptr<State> state_;
};

}  // namespace vornakit::test
