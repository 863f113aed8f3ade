// The home page in a narrow and a wide window: it never widens the window, and its three module cards
// share one layout.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/support/frame_fixture.h"
#include "platform/router.h"
#include "ui_kit/module_card.h"

namespace vornakit::app {
namespace {

using testing::childrenOf;
using testing::waitUntil;

class HomeLayout : public testing::FrameFixture {
 protected:
  // Those of the home page shown (a page left is deleted after the event).
  std::vector<ui_kit::ModuleCard*> cards() {
    for (QWidget* page : frame->findChildren<QWidget*>("homePage")) {
      if (page->isVisible()) return childrenOf<ui_kit::ModuleCard>(page);
    }
    return {};
  }
  void resizeTo(int width) {
    window.setSize(QSizeF(width, 560));
    settle();
  }
  // The top of each label of a card, measured from the card's top.
  static std::vector<int> labelTops(ui_kit::ModuleCard* card) {
    std::vector<int> tops;
    for (QLabel* label : card->findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty())
        tops.push_back(label->mapTo(card, QPoint(0, 0)).y());
    }
    std::sort(tops.begin(), tops.end());
    return tops;
  }
};

TEST_F(HomeLayout, GoingHomeInANarrowWindowKeepsItsWidth) {
  platform::navigateToPath(container, "/instance/1/rondelay");
  settle();
  resizeTo(520);
  const int narrow = window.window()->width();
  ASSERT_LE(narrow, 520);
  platform::navigateToPath(container, "/");
  ASSERT_TRUE(waitUntil([&] { return cards().size() == 3u; }));
  settle();
  EXPECT_EQ(window.window()->width(), narrow);
  testing::saveScreenshot(window.window(), "home_520");
  // One below the other, each as wide as the page allows.
  const auto all = cards();
  for (auto* card : all) {
    EXPECT_EQ(card->x(), all[0]->x());
    EXPECT_LE(card->mapTo(window.window(), QPoint(card->width(), 0)).x(), narrow);
  }
  EXPECT_LT(all[0]->y(), all[1]->y());
  EXPECT_LT(all[1]->y(), all[2]->y());
}

TEST_F(HomeLayout, CardsShareOneLayout) {
  resizeTo(1280);
  const auto all = cards();
  ASSERT_EQ(all.size(), 3u);
  testing::saveScreenshot(window.window(), "home_1280");
  // Side by side, equally wide, their texts packed at the top the same way: the title line, the
  // subtitle and the description start at the same heights in every card (the Rondelay card has no
  // badge and no note, which must not open gaps between its lines).
  EXPECT_EQ(all[0]->y(), all[1]->y());
  EXPECT_EQ(all[1]->y(), all[2]->y());
  EXPECT_LE(std::abs(all[0]->width() - all[1]->width()), 1);
  EXPECT_LE(std::abs(all[1]->width() - all[2]->width()), 1);
  const auto rondelay = labelTops(all[1]);
  ASSERT_EQ(rondelay.size(), 3u);  // title, subtitle, description
  for (auto* card : {all[0], all[2]}) {
    const auto tops = labelTops(card);
    ASSERT_GE(tops.size(), 3u);
    // Title (and badge) first, then subtitle and description at the same offsets.
    EXPECT_LE(std::abs(tops.front() - rondelay.front()), 3);
    const auto subtitleAt =
        std::find_if(tops.begin(), tops.end(), [&](int y) { return y > tops.front() + 8; });
    ASSERT_NE(subtitleAt, tops.end());
    EXPECT_LE(std::abs(*subtitleAt - rondelay[1]), 4);
    EXPECT_LE(std::abs(*(subtitleAt + 1) - rondelay[2]), 4);
  }
}

}  // namespace
}  // namespace vornakit::app
