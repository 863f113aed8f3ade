#pragma once
// A compact button that carries a help item.
#include <QColor>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>

#include "ui_kit/help_item.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// A compact raised button with a text label and a background colour, carrying a help item titled with
// the text (merged with the caller's).
class HelpChip : public QPushButton {
  Q_OBJECT

 public:
  HelpChip(UiEnvironment& env, const QString& text, std::optional<QColor> background,
           std::function<void()> onPressed, const std::optional<HelpItem>& help, QWidget* parent = nullptr);
};

}  // namespace vornakit::ui_kit
