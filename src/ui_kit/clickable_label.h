#pragma once
// A text that runs a tap operation.
#include <QString>
#include <functional>
#include <optional>

#include "ui_kit/help_item.h"
#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {

class UiEnvironment;

class FadingLabel;

// A help-wrapped text that runs a tap operation; highlighted in the accent text colour.
class ClickableLabel : public TappableWidget {
 public:
  ClickableLabel(UiEnvironment& env, const QString& text, std::function<void()> onTap, bool highlight,
                 const std::optional<HelpItem>& helpItem, QWidget* parent = nullptr);
  FadingLabel* label() const { return label_; }

 private:
  FadingLabel* label_;
};

}  // namespace vornakit::ui_kit
