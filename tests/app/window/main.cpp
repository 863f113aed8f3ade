#include <gtest/gtest.h>

#include <QApplication>

#include "platform/router/offscreen_screens.h"

int main(int argc, char** argv) {
  // The primary screen at the origin, a second one to its right, lower and smaller.
  vornakit::testing::useOffscreenScreens({QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)});
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
