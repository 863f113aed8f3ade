#pragma once
// The one application object of a widget benchmark: offscreen, with the bundled fonts.
#include <QApplication>

#include "ui_kit/ui_environment.h"

namespace vornakit::bench {

inline QApplication& offscreenApp() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* app = new QApplication(argc, argv);
    ui_kit::registerBundledFonts();
    return app;
  }();
  return *instance;
}

}  // namespace vornakit::bench
