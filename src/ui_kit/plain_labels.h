#pragma once
// Labels that never read their text as rich text (texts from the host are safe in them).
#include <functional>
#include <optional>

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>

#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

class UiEnvironment;

QLabel* makePlainLabel(const QString& text, QWidget* parent = nullptr);
// In the style's font (scaled) and colour: the given one, else the style's, else onSurface.
QLabel* makeStyledLabel(UiEnvironment& env, const QString& text, const TextStyle& style,
                        std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
// Gives `label` that font and colour again (after a change of the look). Without a colour the text
// follows the theme's onSurface from then on.
void applyTextStyle(UiEnvironment& env, QLabel* label, const TextStyle& style,
                    std::optional<QColor> color = std::nullopt);

// Gives `widget`'s text (the palette role) the colour the current theme picks, now and after every change of
// the look, for as long as the widget lives: a colour set once keeps the old theme's after a switch. A later
// call replaces the rule; a colour that other code sets in between stops it.
using ThemeColor = std::function<QColor(const Theme&)>;
void followTextColor(UiEnvironment& env, QWidget* widget, ThemeColor color,
                     QPalette::ColorRole role = QPalette::WindowText);

}  // namespace vornakit::ui_kit
