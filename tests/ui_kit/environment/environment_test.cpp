// The test environment's clock and URL launcher, and the blink clock.
#include <gtest/gtest.h>

#include "ui_kit/blink_clock.h"
#include "ui_kit/blinking_icon.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::ui_kit {
namespace {

using std::chrono::milliseconds;

TEST(BlinkOpacity, Modes) {
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::pulsating, 0.0), 0.625);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::pulsating, 0.75), 1.0);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::falling, 0.0), 1.0);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::falling, 1.0), 0.625);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::fastBlinking, 0.125), 0.5);
  EXPECT_DOUBLE_EQ(blinkOpacity(BlinkMode::off, 0.3), 1.0);
}

TEST(BlinkClock, TicksOnlyWhileListened) {
  ManualClock clock;
  BlinkClock blink(clock);
  EXPECT_FALSE(blink.isTicking());
  // A start value outside the phases, so that a listener that is never called shows up.
  double phase = -1;
  {
    // The handle keeps the subscription. Its end with the block stops the ticking and leaves
    // nothing scheduled on the clock.
    auto a = blink.listen([&](double p) { phase = p; });
    EXPECT_TRUE(blink.isTicking());
    clock.advance(std::chrono::seconds(1));
    EXPECT_NEAR(phase, 1.5, 0.03);
  }
  EXPECT_FALSE(blink.isTicking());
  EXPECT_EQ(clock.pendingCount(), 0u);
}

TEST(UrlLauncher, OpensOnlyWebAddresses) {
  RecordingUrlLauncher launcher;
  EXPECT_TRUE(launcher.open(QUrl("https://docs.example.org/rondelay/goto#x")));
  EXPECT_TRUE(launcher.open(QUrl("http://example.org")));
  EXPECT_FALSE(launcher.open(QUrl("file:///etc/passwd")));
  EXPECT_FALSE(launcher.open(QUrl("javascript:alert(1)")));
  // The right scheme is not enough: an address without a host is refused too. Refused addresses
  // are not recorded.
  EXPECT_FALSE(launcher.open(QUrl("https://")));
  EXPECT_EQ(launcher.opened().size(), 2u);
}

// Callbacks run by due time, not in the order they were scheduled. Resetting a handle cancels its
// callback, so the one due at 15 ms never runs.
TEST(ManualClock, RunsDueCallbacksInOrderAndCancels) {
  ManualClock clock;
  std::vector<int> order;
  auto a = clock.schedule(std::chrono::milliseconds(20), [&] { order.push_back(2); });
  auto b = clock.schedule(std::chrono::milliseconds(10), [&] { order.push_back(1); });
  auto c = clock.schedule(std::chrono::milliseconds(15), [&] { order.push_back(99); });
  c.reset();
  clock.advance(std::chrono::milliseconds(19));
  EXPECT_EQ(order, (std::vector<int>{1}));
  // 19 + 1 = 20 ms: a callback due exactly now runs.
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vornakit::ui_kit
