// The main of every widget test: bundled fonts at a fixed size and the pointer out of the way,
// so that metrics and hover never depend on the machine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include "ui_kit/ui_environment.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Metrics come from the bundled fonts, never from the machine.
  if (!vornakit::ui_kit::registerBundledFonts()) return 2;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  QApplication::setFont(font);
  // Keep the pointer away from the test windows, so that nothing is hovered by accident.
  QCursor::setPos(-10000, -10000);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
