#pragma once
// Labels that never read their text as rich text (texts from the host are safe in them).
#include <optional>

#include <QColor>
#include <QLabel>
#include <QString>

#include "ui_kit/theme.h"

namespace vornakit::ui_kit {

class UiEnvironment;

QLabel* makePlainLabel(const QString& text, QWidget* parent = nullptr);
// In the style's font (scaled) and colour: the given one, else the style's, else onSurface.
QLabel* makeStyledLabel(UiEnvironment& env, const QString& text, const TextStyle& style,
                        std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
// Gives `label` that font and colour again (after a change of the look).
void applyTextStyle(UiEnvironment& env, QLabel* label, const TextStyle& style,
                    std::optional<QColor> color = std::nullopt);

}  // namespace vornakit::ui_kit
