#pragma once
// The card of a module on the home page.
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui_kit/tappable_widget.h"

namespace vornakit::ui_kit {

class UiEnvironment;

// A card with logo, title, subtitle, description, optional badge and note; clickable only with a tap action.
class ModuleCard : public TappableWidget {
 public:
  struct Config {
    QString title;
    QString subtitle;
    QString description;
    QWidget* logo = nullptr;  // owned by the card
    std::optional<QString> badge;
    std::optional<QString> note;
    std::function<void()> onTap;
  };
  ModuleCard(UiEnvironment& env, Config config, QWidget* parent = nullptr);
  bool isClickable() const { return isTappable(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  UiEnvironment& env_;
};

}  // namespace vornakit::ui_kit
