/*
 * Maps the theme's surface, text and accent colours onto the palette roles that Qt widgets paint
 * with.
 */
#include "app/theme_palette.h"

#include <QPalette>

namespace vornakit::app {

void applyThemePalette(QWidget* widget, const ui_kit::Theme& theme) {
  // Starts from the widget's own palette, so roles not set below keep their colours.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, theme.colors.surfaceContainerLow);
  palette.setColor(QPalette::WindowText, theme.colors.onSurface);
  palette.setColor(QPalette::Base, theme.colors.surfaceContainerLow);
  palette.setColor(QPalette::AlternateBase, theme.colors.surfaceContainer);
  palette.setColor(QPalette::Text, theme.colors.onSurface);
  palette.setColor(QPalette::Button, theme.colors.surfaceContainerHigh);
  palette.setColor(QPalette::ButtonText, theme.colors.onSurface);
  palette.setColor(QPalette::Highlight, theme.colors.primary);
  palette.setColor(QPalette::HighlightedText, theme.colors.onPrimary);
  palette.setColor(QPalette::PlaceholderText, theme.colors.onSurfaceVariant);
  widget->setPalette(palette);
  // A child widget does not paint its Window colour by itself; this makes Qt fill it.
  widget->setAutoFillBackground(true);
}

}  // namespace vornakit::app
