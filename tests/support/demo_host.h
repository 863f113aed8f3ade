#pragma once
// A small demo instance served by a TestHost, so that the app can be run and looked at without
// REAPER: one instance with a 4 x 4 matrix and a few clips, its settings, and streams that stay
// open. A few commands have a visible effect (tempo, playing and stopping slots, the metronome,
// stored settings); the others are only recorded.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/test_host.h"

namespace vornakit::test {

class DemoHost {
 public:
  static constexpr std::uint32_t kInstanceId = 1;
  static constexpr int kColumns = 4;
  static constexpr int kRows = 4;

  // Installs the demo's answers and stream contents on `host`, which must outlive this object.
  explicit DemoHost(TestHost& host);
  ~DemoHost();

  // The documents the demo sends, as JSON text.
  static std::string matrixJson();
  static std::string matrixSettingsJson();
  static std::string instanceSettingsJson(bool globalControlEnabled);
  static std::string engineSettingsJson();

  // Sends the play position while something plays; the executable calls it ten times a second.
  void tick(double seconds);

 private:
  struct State;
  TestHost& host_;
  std::shared_ptr<State> state_;
};

}  // namespace vornakit::test
