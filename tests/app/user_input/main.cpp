#include <gtest/gtest.h>

#include <QApplication>

#include "ui_kit/ui_environment.h"

// The frame replicas need the app's fonts, as the app registers them.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vornakit::ui_kit::registerBundledFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
