#include "ui_kit/application_theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include "ui_kit/styling.h"

namespace vornakit::ui_kit {

namespace {

QString css(const QColor& color) {
  return color.name(QColor::HexRgb);
}

}  // namespace

QPalette themePalette(const Theme& theme) {
  const ColorScheme& c = theme.colors;
  QPalette p;
  // setColor(role, colour) fills all three groups; the disabled group is adjusted after.
  p.setColor(QPalette::Window, c.surfaceContainerLow);
  p.setColor(QPalette::WindowText, c.onSurface);
  p.setColor(QPalette::Base, c.surfaceContainerLow);
  p.setColor(QPalette::AlternateBase, c.surfaceContainer);
  p.setColor(QPalette::Text, c.onSurface);
  p.setColor(QPalette::Button, c.surfaceContainerHigh);
  p.setColor(QPalette::ButtonText, c.onSurface);
  p.setColor(QPalette::BrightText, c.error);
  p.setColor(QPalette::Light, c.surfaceContainerHighest);
  p.setColor(QPalette::Midlight, c.surfaceContainerHigh);
  p.setColor(QPalette::Mid, c.outlineVariant);
  p.setColor(QPalette::Dark, c.outline);
  p.setColor(QPalette::Shadow, c.shadow);
  p.setColor(QPalette::Highlight, c.primary);
  p.setColor(QPalette::HighlightedText, c.onPrimary);
  p.setColor(QPalette::Link, c.primary);
  p.setColor(QPalette::LinkVisited, c.tertiary);
  p.setColor(QPalette::ToolTipBase, c.surfaceContainerHighest);
  p.setColor(QPalette::ToolTipText, c.onSurface);
  p.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
  const QColor disabled = laidOver(theme.disabled, c.surfaceContainerLow);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
    p.setColor(QPalette::Disabled, role, disabled);
  p.setColor(QPalette::Disabled, QPalette::Highlight, c.outline);
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, c.surfaceContainerLow);
  return p;
}

QString applicationStyleSheet(const Theme& theme) {
  const ColorScheme& c = theme.colors;
  // Square corners: these are windows of their own, and without a compositor the corners outside a
  // rounded edge would show garbage.
  return QStringLiteral(
             "QToolTip { color: %1; background-color: %2; border: 1px solid %3; padding: 4px 6px; }\n"
             "QMenu { color: %1; background-color: %4; border: 1px solid %3; padding: 4px 0px; }\n"
             "QMenu::separator { height: 1px; background: %5; margin: 4px 8px; }\n")
      .arg(css(c.onSurface), css(c.surfaceContainerHighest), css(c.outline), css(c.surfaceContainer),
           css(c.outlineVariant));
}

void applyThemeToApplication(const Theme& theme) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  // Fusion draws every control from the palette, so the look is the same on every desktop.
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  }
  const QPalette palette = themePalette(theme);
  if (!(QApplication::palette() == palette)) QApplication::setPalette(palette);
  // Tooltips keep a palette of their own, taken from the platform.
  if (!(QToolTip::palette() == palette)) QToolTip::setPalette(palette);
  const QString sheet = applicationStyleSheet(theme);
  if (app->styleSheet() != sheet) app->setStyleSheet(sheet);
}

}  // namespace vornakit::ui_kit
