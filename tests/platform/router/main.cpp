#include <gtest/gtest.h>

#include <QApplication>

#include "platform/router/offscreen_screens.h"

int main(int argc, char** argv) {
  // Two screens side by side: the primary one and a smaller one to its right.
  vornakit::testing::useOffscreenScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)});
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
