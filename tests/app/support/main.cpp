/*
 * Creates the QApplication and registers the fonts once, before any test runs.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "ui_kit/ui_environment.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vornakit::ui_kit::registerBundledFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
