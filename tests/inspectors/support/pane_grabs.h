#pragma once
// Grabs of inspector panels as the side pane shows them (on its surface), in the light and the dark
// theme: <name>_light.png and <name>_dark.png in the test output.
#include <chrono>
#include <functional>
#include <utility>

#include <QColor>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include "support/widget_test_support.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_environment.h"

namespace vornakit::inspectors::test {

// `build` makes the panel for the theme now set; `check` looks at it once it is laid out.
inline void grabOnPaneInBothThemes(ui_kit::UiEnvironment& env, const QString& name,
                                   const std::function<QWidget*()>& build,
                                   const std::function<void(QWidget*)>& check = {}) {
  for (const auto& [brightness, suffix] :
       {std::pair{ui_kit::Brightness::light, "light"}, std::pair{ui_kit::Brightness::dark, "dark"}}) {
    env.theme.set(ui_kit::buildSeedTheme(QColor(0x60, 0x7D, 0x8B), brightness));
    QWidget pane;
    pane.setAutoFillBackground(true);
    QPalette palette = pane.palette();
    palette.setColor(QPalette::Window, env.currentTheme().colors.surface);
    pane.setPalette(palette);
    auto* layout = new QVBoxLayout(&pane);
    QWidget* view = build();
    layout->addWidget(view);
    pane.resize(420, pane.sizeHint().height());
    pane.show();
    app::testing::pumpFor(std::chrono::milliseconds(20));
    pane.resize(420, pane.sizeHint().height());
    app::testing::pumpFor(std::chrono::milliseconds(20));
    app::testing::saveScreenshot(&pane, name + QStringLiteral("_") + QString::fromLatin1(suffix));
    if (check) check(view);
  }
}

}  // namespace vornakit::inspectors::test
