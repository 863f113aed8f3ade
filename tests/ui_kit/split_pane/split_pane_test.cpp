// Split panes: collapsing, restoring and views that share one layout.
#include <gtest/gtest.h>

#include "ui_kit/split_pane_state.h"
#include "ui_kit/support/widget_test_support.h"

namespace vornakit::ui_kit {
namespace {

using testing::TestEnv;

// Saving happens at the moment of collapsing, so a restore gives back the dragged 320 and not the
// sizes the state started with. Only the first collapse saves; a second one in a row must not
// overwrite the saved areas with the collapsed ones.
TEST(SplitPaneState, CollapseAndRestoreGiveBackExactAreas) {
  auto state = initSplitPaneState(true, 150, 300);
  EXPECT_EQ(state->controller->areas(), twoAreas(true, 300, 150));
  // The user drags to 320.
  auto dragged = state->controller->areas();
  dragged[1].size = 320;
  state->controller->setAreas(dragged);
  setCollapsedPane(*state, 0);
  EXPECT_EQ(state->controller->areas(), twoAreas(true, 0));
  setCollapsedPane(*state, 1);  // already collapsed: keeps the first saved areas
  setCollapsedPane(*state, std::nullopt);
  EXPECT_EQ(state->controller->areas(), dragged);
  setCollapsedPane(*state, std::nullopt);  // nothing saved: nothing changes
  EXPECT_EQ(state->controller->areas(), dragged);

  // The last argument starts the state with pane 1 collapsed. The sizes 50 and 100 still count as
  // the saved areas, so the first restore has something to go back to.
  auto startsCollapsed = initSplitPaneState(false, 50, 100, 1);
  EXPECT_EQ(startsCollapsed->controller->areas(), twoAreas(false, 0));
  setCollapsedPane(*startsCollapsed, std::nullopt);
  EXPECT_EQ(startsCollapsed->controller->areas(), twoAreas(false, 100, 50));
}

// A change made through one controller reaches the other by way of the shared layout. Exactly one
// notification shows that the change does not echo back and forth, and syncing must be off again
// afterwards, ready for the next change.
TEST(SplitPaneState, SharedLayoutKeepsControllersInStepWithoutLooping) {
  auto state = initSplitPaneState(false, 100, 200);
  auto second = createSplitController(state->layout);
  int notifications = 0;
  auto watch = second->listen([&] { ++notifications; });
  auto moved = state->controller->areas();
  moved[0].size = 260;
  state->controller->setAreas(moved);
  EXPECT_EQ(second->areas(), moved);
  EXPECT_EQ(state->layout->areas, moved);
  EXPECT_EQ(notifications, 1);
  EXPECT_FALSE(state->layout->syncing);
  // The pane with a size of its own gets its 260 pixels and the other takes the rest, 1000 - 260 =
  // 740.
  EXPECT_EQ(splitPixelSizes(moved, 1000), (std::vector<int>{260, 740}));
}

TEST(SmallViews, SplitViewsSharingALayoutMoveTogether) {
  TestEnv t;
  auto state = initSplitPaneState(true, 150, 300);
  SplitView a(state->controller, Qt::Horizontal, new QWidget(), new QWidget());
  SplitView b(createSplitController(state->layout), Qt::Horizontal, new QWidget(), new QWidget());
  a.resize(1000, 100);
  b.resize(1000, 100);
  a.show();
  b.show();
  QApplication::processEvents();
  // QSplitter does not emit splitterMoved for sizes set by code, so the signal is emitted by hand
  // to stand for a user's drag. The handle's width is taken off so that both panes and the handle
  // add up to 1000.
  a.setSizes({600, 400 - a.handleWidth()});
  Q_EMIT a.splitterMoved(600, 1);
  EXPECT_EQ(b.controller().areas(), a.controller().areas());
  EXPECT_EQ(b.sizes()[1], a.sizes()[1]);
}

}  // namespace
}  // namespace vornakit::ui_kit
